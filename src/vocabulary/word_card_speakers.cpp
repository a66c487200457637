/*
 * Builds the row of speakers on a word card and plays their recordings. `createDictorsLayout`
 * fills `_dictors` with a square for each enabled speaker whose face picture exists. A tap and
 * `playNextDictor` both end in `dictorAction`, which lights the square at `_current_dictor` and
 * dims the one at `_previous_dictor`. Both callers therefore set the current index before that
 * call and the previous one after it.
 */
#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/widgets/scroll_view.h"
#include "vocabulary/card_elements.h"
#include "vocabulary/phrase_audio.h"
#include "vocabulary/word_card.h"

namespace velunar {
using namespace engine;
namespace {

// In heights of the band, which are also the side of a speaker's square.
constexpr Size kAddButtonSize{2.1, 0.7};
// Tops are measured upwards from the bottom of the square. With a side of 100 the flag spans 95
// down to 75, the face 70 down to 30, and the name starts at 25.
constexpr double kFlagHeight = 0.2;
constexpr double kFlagTop = 0.95;
constexpr double kFaceHeight = 0.4;
constexpr double kFaceTop = 0.7;
constexpr double kNameTop = 0.25;

/// Before the list, as a share of the band's width.
constexpr double kListGap = 0.01;

constexpr std::uint8_t kChosenOpacity = 255;
constexpr std::uint8_t kDimmedOpacity = 100;
constexpr double kJumpSeconds = 1.5;
constexpr double kScrollSeconds = 0.5;

/// Null for an accent that has none.
const char* flagOf(const std::string& accent) {
    constexpr std::pair<const char*, const char*> kFlags[] = {
        {"UK", "flags/en.png"}, {"US", "flags/us.png"}, {"AU", "flags/au.png"}};
    for (const auto& [name, picture] : kFlags) {
        if (accent == name) {
            return picture;
        }
    }
    return nullptr;
}

std::string faceOf(const Speaker& voice) {
    return "faces/" + std::to_string(voice.id) + ".png";
}

void setItemOpacity(Node* item, std::uint8_t opacity) {
    NodeUtils::recursiveNodeTask(item, [opacity](Node* part) { part->setOpacity(opacity); });
}

void placeFace(Sprite& face, float side) {
    face.place(anchor::kTop, {side / 2, kFaceTop * side});
}

}  // namespace

Layout* WordInfoBaloon::createDictorsLayout(const Size& size) {
    auto* band = Layout::create(size);
    Size listSize{size.width - kListGap * size.width, size.height};
    if (_need_show_add_button) {
        const Layout* add = addAt(*band, createAddToDictButton(kAddButtonSize * size.height), anchor::kLeft,
                                  {0, size.height / 2});
        // The list gets what the button leaves. A band of 400 by 100 loses 4 to the gap and 210 to
        // a button of the requested size, which leaves 186.
        listSize.width -= add->width();
    }
    _dictors_scroll = addAt(*band, NodeUtils::createScrollView(Axis::Horizontal, listSize, listSize, false),
                            anchor::kBottomRight, {size.width, 0});

    // `addDictor` takes its index from the size of this list, so it must be empty before the loop,
    // and both indexes must point at the first square again.
    _dictors.clear();
    _current_dictor = 0;
    _previous_dictor = 0;
    for (const Speaker& voice : shownItems(_word_info.speakers)) {
        // A speaker without a picture gets no square, so an index into `_dictors` may differ from
        // the position in `_word_info.speakers`.
        if (voice.enabled && files::exists(faceOf(voice))) {
            addDictor(voice, size.height);
        }
    }
    // The number of squares is known only after the loop: three in a band 100 high need an inner
    // width of 300.
    _dictors_scroll->setInnerSize({static_cast<float>(_dictors.size()) * size.height, size.height});
    return band;
}

void WordInfoBaloon::addDictor(const Speaker& voice, float side) {
    // This is the position that the `push_back` at the end will fill. The tap handler keeps it by
    // value, so the order of `_dictors` must not change afterwards.
    const std::size_t index = _dictors.size();
    auto* item = addAt(*_dictors_scroll, Layout::create({side, side}), anchor::kBottomLeft,
                       {static_cast<float>(index) * side, 0});
    if (const char* flag = flagOf(voice.accent)) {
        addAt(*item, iconOfHeight(flag, kFlagHeight * side), anchor::kTop, {side / 2, kFlagTop * side});
    }
    Sprite* face = item->addChild(iconOfHeight(faceOf(voice), kFaceHeight * side));
    placeFace(*face, side);
    addAt(*item, cardLabel(voice.name, FontSize::Step1), anchor::kTop, {side / 2, kNameTop * side});

    setItemOpacity(item, index == 0 ? kChosenOpacity : kDimmedOpacity);
    item->onTap([this, index] {
        _current_dictor = index;
        dictorAction();
        // Moved on last, because `dictorAction` still needs the old index to dim that square.
        _previous_dictor = index;
    });
    _dictors.push_back({item, face, voice.audio_url});
}

// Plays the current speaker and then steps on, wrapping at the end: three speakers play as 0, 1,
// 2, 0.
void WordInfoBaloon::playNextDictor() {
    dictorAction();
    _previous_dictor = _current_dictor;
    if (++_current_dictor >= _dictors.size()) {
        _current_dictor = 0;
    }
}

void WordInfoBaloon::dictorAction() {
    // With no speakers both indexes are 0 and the size is 0, so an empty row also ends here,
    // before any element is touched.
    if (_current_dictor >= _dictors.size() || _previous_dictor >= _dictors.size()) {
        logLine("bad dictor index!");
        return;
    }
    const Dictor& current = _dictors[_current_dictor];
    // Dimming comes first. When the same speaker plays twice both indexes are equal, and the other
    // order would leave the square dimmed.
    setItemOpacity(_dictors[_previous_dictor].item, kDimmedOpacity);
    setItemOpacity(current.item, kChosenOpacity);

    // A jump that began in the middle of another would land in the air.
    current.face->stopAllActions();
    // The item is as high as the side given to `addDictor`, so this is the same resting place as
    // at creation.
    placeFace(*current.face, current.item->height());
    current.face->runAction(act::jump(kJumpSeconds, current.face->scaledSize().height, Ease::ElasticOut));

    scrollToCurrentDictor();
    if (!current.audio_url.empty()) {
        AudioFragmentPlayManager::getInstance()->requestAudioPhrase(current.audio_url, 0);
    }
}

void WordInfoBaloon::scrollToCurrentDictor() {
    const float hiddenWidth = _dictors_scroll->innerSize().width - _dictors_scroll->width();
    if (hiddenWidth > 0) {
        const float middle = _dictors[_current_dictor].item->boundingBox().center().x;
        // Puts the middle of the square in the middle of the view where possible. With an inner
        // width of 500, a view of 300 and a middle at 250, the share is (250 - 150) / 200 = 0.5. A
        // middle at 50 gives -0.5, which is clamped to the left end.
        const double share = (middle - _dictors_scroll->width() / 2) / hiddenWidth;
        _dictors_scroll->scrollToPercentHorizontal(100 * std::clamp(share, 0.0, 1.0), kScrollSeconds);
    }
}

}  // namespace velunar
