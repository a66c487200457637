/*
 * Carries a card from lookup to content. The word comes from what the client already knows or from
 * a request, and content is shown once both the lookup and the opening have ended, in whichever
 * form was asked for. A failed lookup closes the card, and a card that is closing shows nothing
 * more. The growth of the body and the add button, which gives way to a note once the word is
 * added, serve both forms.
 */
#include "vocabulary/word_card.h"

#include "core/string_utils.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/base/notify.h"
#include "engine/scene/stage.h"
#include "vocabulary/card_elements.h"
#include "vocabulary/word_client.h"

namespace velunar {
using namespace engine;
namespace {

constexpr double kGrowSeconds = 0.5;

// As shares of the add button's size.
constexpr double kAddIconHeight = 0.5;
constexpr double kAddMargin = 0.1;

void logError(const TE_Error& error) {
    logLine("%s", error.message.c_str());
}

// The default way to add a word. A failure is only logged: `onAdded` is not called, so the add
// button stays and can be tapped again.
void addToServerDictionary(const WordInfo& /*info*/, const WordQueryParams& query,
                           const std::string& translation, const std::string& partOfSpeech,
                           const Callback& onAdded) {
    VideoDictionaryWordInfoAPIManager::getInstance()->requestAddWordToMyDictionary(
        query, translation, partOfSpeech, onAdded, logError);
}

ColorButton* createAddButton(Size size) {
    auto* button = createGreenButton(size, kCardCornerRadius);
    const double margin = kAddMargin * size.width;
    const auto* icon = addAt(*button, iconOfHeight("add.png", kAddIconHeight * size.height), anchor::kLeft,
                             {margin, size.height / 2});
    addAt(*button, cardLabel("В словарь", FontSize::Step0, kWhite), anchor::kLeft,
          {icon->boundingBox().right() + margin, icon->y()});
    return button;
}

void showAddedNote(Layout& control) {
    // Empties the control but keeps the control itself, so its place in the layout does not
    // change.
    control.removeAllChildren();
    addCentered(control, wrapped(cardLabel("Добавлено в словарь", FontSize::Step1), control.width()));
}

}  // namespace

bool WordInfoBaloon::init(Node* anchorNode, const WordQueryParams& params) {
    if (!AttachedToNodeBaloon::init(anchorNode)) {
        return false;
    }
    _query_params = params;
    _query_params.word = TavrikStringUtils::clearString(params.word);
    setName(_query_params.word);
    setBackground("wordInfoPopupBack.png");
    setTriangleSprite("filterPopupTriangle.png");
    // Replaces the default from the class, so that the big form covers the visible screen.
    _big_size = visibleSize();
    // Set during creation, so a later `setupCustomAddToDictFunction` overrides it.
    _add_to_dict_function = addToServerDictionary;
    return true;
}

void WordInfoBaloon::close() {
    // Must be set before the base class starts to close, so that an answer arriving meanwhile
    // neither shows content nor closes the card again.
    _closing = true;
    AttachedToNodeBaloon::close();
}

void WordInfoBaloon::startDownload(bool big) {
    auto* client = VideoDictionaryWordInfoAPIManager::getInstance();
    const std::string& key = _query_params.lookupKey();
    // An entry counts as known only with both a base word and a translation; with either one empty
    // the word is requested. A known word is taken within this call, before the opening animation
    // has ended.
    if (WordInfo known = client->getWordInfo(key);
        !known.word_base_word.empty() && !known.translation.empty()) {
        takeWordInfo(std::move(known), big);
        return;
    }
    const auto giveUp = whileAlive(this, [this] {
        if (!_closing) {
            close();
        }
    });
    // Both outcomes are tied to the card's life, so a late answer finds either a living card or
    // nothing to do. The key is copied into the callback.
    client->requestWordInfo(_query_params,
                            whileAlive(this, [=, this] { takeWordInfo(client->getWordInfo(key), big); }),
                            [giveUp](const TE_Error& error) {
                                logError(error);
                                giveUp();
                            });
}

void WordInfoBaloon::takeWordInfo(WordInfo info, bool big) {
    _word_info = std::move(info);
    _loaded = true;
    showContentIfReady(big);
}

void WordInfoBaloon::showContentIfReady(bool big) {
    // Called from both the opening and the lookup. The earlier call finds the other flag still
    // unset and returns; the later one shows the content.
    if (!_opened || !_loaded || _closing) {
        return;
    }
    if (big) {
        showBigBaloonContent();
    } else {
        showSmallBaloonContent();
    }
}

void WordInfoBaloon::growBody(Size size, Vec2 anchorPoint, Vec2 position, Callback onGrown) {
    // The body is scaled while it moves: from 300 by 200 to 600 by 300 the scale is 2 by 1.5.
    const Vec2 scale{size.width / _background->width(), size.height / _background->height()};
    // `position` is meant for `anchorPoint`, but the body keeps its old anchor while it moves.
    // From a centre anchor to one at the middle of the bottom edge, with a height of 300 and a
    // position of (400, 100), the centre has to travel to (400, 250).
    const Vec2 destination = position + size.at(_background->anchor() - anchorPoint);
    _background->runAction(act::sequence({
        act::together({act::scaleTo(kGrowSeconds, scale, Ease::BackIn),
                       act::moveTo(kGrowSeconds, destination, Ease::BackIn)}),
        act::call([=, this, onGrown = std::move(onGrown)] {
            // Swaps the scale for a real size of the same extent, so that content added afterwards
            // is not stretched.
            _background->setScale(1);
            _background->setContentSize(size);
            _background->place(anchorPoint, position);
            onGrown();
        }),
    }));
}

Layout* WordInfoBaloon::createAddToDictButton(const Size& size) {
    auto* control = Layout::create(size);
    _add_control = control;
    // The custom check is asked only if it is set and the lookup has not already reported the word
    // as added.
    if (_word_info.is_word_added ||
        (_check_word_in_dict_function && _check_word_in_dict_function(_word_info, _query_params))) {
        showAddedNote(*control);
    } else {
        control->addChild(createAddButton(size))->onTap(whileAlive(this, &WordInfoBaloon::addWord));
    }
    return control;
}

void WordInfoBaloon::addWord() {
    // The note appears only when the add function calls the callback it is given here, so a custom
    // function has to call it on success.
    notify(_add_to_dict_function, _word_info, _query_params, _word_info.translation,
           _word_info.part_of_speech, Callback(whileAlive(this, &WordInfoBaloon::markWordAdded)));
    notify(_added_word_callback);
}

void WordInfoBaloon::markWordAdded() {
    // Kept with the word as well as shown, so that a big form built later starts with the note
    // even if the small form's control is gone by now.
    _word_info.is_word_added = true;
    if (const RefPtr<Layout> control = _add_control.lock()) {
        showAddedNote(*control);
    }
}

}  // namespace velunar
