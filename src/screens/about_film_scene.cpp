/*
 * Lays out the page of a single title from the top down: poster and facts side by side, then the
 * language switch, the description, the stills and the similar titles. Each block is placed from
 * the bottom edge of the one above it, so a change of height has to be passed on downwards.
 * showMovie builds everything once the record is there; choosing a language later replaces only
 * the text and calls arrangeLowerBlocks again. The poster leads to the player, and onEnter brings
 * the watched toggle up to date after a return.
 */
#include "screens/about_film_scene.h"

#include "catalogue/api_manager.h"
#include "catalogue/title_strings.h"
#include "engine/widgets/scroll_view.h"
#include "screens/film_facts.h"
#include "screens/film_stills.h"
#include "screens/poster.h"
#include "screens/title_marks.h"
#include "screens/watched_toggle.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;
namespace {

// Layout units.
constexpr double kPosterWidth = 283.3322;
constexpr double kKindFontSize = 16.6666;
constexpr double kGapAfterKind = 41.6665 * 1.2;
constexpr double kGapAboveEnglishTitle = 8.3333;
constexpr double kGapAboveRussianTitle = 4.16665;
constexpr double kGapAboveFacts = 16.6666;
constexpr double kSwitchHeight = 33.3332;
constexpr double kDescriptionFontSize = 22.49991;

constexpr double kPlayIconWidth = 0.4;         // of the poster's
// This wider gap holds for the first layout only; showDescription passes a plain margin from the
// first choice of language on.
constexpr double kFirstGapAboveSimilar = 1.5;  // margins

constexpr Color3B kRussianTitleColor{174, 186, 195};
constexpr Color3B kSlashColor{125, 135, 142};

/// Anchors `block` at its top-left corner, `gap` below `above` and flush with it on the left.
void placeBelow(Node& block, const Node& above, float gap) {
    // The origin of a bounding box is its bottom-left corner and y grows upwards. With that corner
    // at y = 300 and a gap of 20, the block's top comes to 280. Both nodes need the same parent,
    // or the coordinates do not match.
    block.place(anchor::kTopLeft, above.boundingBox().origin - Vec2{0, gap});
}

template <typename T>
T* addBelow(Node& parent, T* block, const Node& above, float gap) {
    placeBelow(*block, above, gap);
    return parent.addChild(block);
}

std::string kindText(const PreviewInfo& title) {
    // A film with a limit of 16 reads "ФИЛЬМ 16+", provided that the lowest shown limit is not
    // above 16. Whatever is not a Film is named as a cartoon.
    const std::string kind = title.media_type == MediaType::Film ? "ФИЛЬМ" : "МУЛЬТФИЛЬМ";
    return title.age_limit >= kLowestShownAgeLimit ? kind + " " + std::to_string(title.age_limit) + "+"
                                                   : kind;
}

/// Each half chooses a language. The one that is not shown is coloured like a link. Russian at first.
Button* createLanguageSwitch(std::function<void(bool isEnglish)> onChosen) {
    // The area starts with no width. Each append puts its label at the current right edge and then
    // widens the button to the label's end, so the order of the three calls is the order on the
    // screen.
    Button* button = Button::createArea({0, units(kSwitchHeight)});
    const auto append = [button](const char* text, Color3B color) {
        Label* label = addAt(*button, regularLabel(text, units(text_size::kTitle), color), anchor::kLeft,
                             button->contentSize().at(anchor::kRight));
        button->setContentSize({label->boundingBox().right(), button->height()});
        return label;
    };
    Label* russian = append("О фильме ", palette::kText);
    append("/", kSlashColor);
    Label* english = append(" About film", palette::kAccent);

    button->onTap([button, russian, english, onChosen = std::move(onChosen)] {
        // The border between the languages is the middle of the whole button, not the slash. A
        // button 300 wide chooses English from just beyond 150.
        const bool isEnglish = button->toLocal(button->touch().position).x > button->width() / 2;
        russian->setColor(isEnglish ? palette::kAccent : palette::kText);
        english->setColor(isEnglish ? palette::kText : palette::kAccent);
        onChosen(isEnglish);
    });
    return button;
}

}  // namespace

void VelunarAboutDedodAcene::showMovie(const FullInfo& info) {
    scrollView_ = addPageView();
    ScrollView& page = *scrollView_;
    const float margin = units(kMargin);
    const float blockWidth = page.width() - 2 * margin;

    const Node* poster =
        addAt(page, createPlayablePoster(), anchor::kTopLeft, {margin, page.height() - margin});
    // The poster is anchored at its top-left corner, so its position is that corner and both
    // blocks share a top edge. With a block width of 1000, a poster of 280 and a margin of 40, the
    // facts get 680 and end flush with the right margin.
    addAt(page, createAbout({blockWidth - poster->width() - margin, poster->height()}), anchor::kTopLeft,
          poster->position() + Vec2{poster->width() + margin, 0});

    Button* languages = createLanguageSwitch(
        [this](bool isEnglish) { showDescription(isEnglish ? record().descr_en : record().descr_ru); });
    addBelow(page, languages, *poster, margin);
    // The Russian text matches the state in which the switch starts.
    description_ =
        wrapped(regularLabel(info.descr_ru, units(kDescriptionFontSize), palette::kText), blockWidth);
    addBelow(page, description_, *languages, margin / 2);

    // Both blocks must exist before arrangeLowerBlocks, which places them without a check.
    stills_ = page.addChild(createScreens(blockWidth));
    similar_ = page.addChild(NodeUtils::createSimilarLayout(blockWidth));
    arrangeLowerBlocks(units(kFirstGapAboveSimilar * kMargin));
    // The similar titles arrive later and may change the height of their block, so the content is
    // fitted once more, whatever result the callback reports.
    loadSimilar(*similar_, [this](bool) { fitContent(*scrollView_, *similar_); });
}

Node* VelunarAboutDedodAcene::createPlayablePoster() {
    Node* poster = Poster::create(VelunarStringUtils::getPosterUrl(preview()), units(kPosterWidth));
    Button* play = addCentered(*poster, Button::createArea(poster->contentSize()));
    play->addTouchEventListener(std::bind_front(&VelunarAboutDedodAcene::startView, this));
    addCentered(*play, iconOfWidth("ZudedeVuvorodVelunar/play_movie.png", kPlayIconWidth * play->width()));
    return poster;
}

void VelunarAboutDedodAcene::startView(Widget* /*sender*/, TouchPhase phase) {
    // The listener gets each phase of a touch; acting on Ended alone opens the player once per
    // tap.
    if (phase == TouchPhase::Ended) {
        openPlayer();
    }
}

Layout* VelunarAboutDedodAcene::createAbout(Size size) {
    const PreviewInfo& title = preview();
    Layout* about = Layout::create(size);
    about->setName("about");

    const Label* kind = addAt(*about, regularLabel(kindText(title), units(kKindFontSize), palette::kText),
                              anchor::kTopLeft, {0, size.height});
    watched_ = addAt(*about, WatchedToggle::create(title, kind->height()), anchor::kTopLeft,
                     {kind->width() + units(kGapAfterKind), size.height});

    Label* english = regularLabel(title.title_en, units(text_size::kHeading), palette::kAccent);
    // The label is wrapped before it is placed, so that the Russian title below is measured from
    // the final height of the English one.
    addBelow(*about, wrapped(english, size.width), *kind, units(kGapAboveEnglishTitle));
    Label* russian = regularLabel(title.title_ru, units(text_size::kBody), kRussianTitleColor);
    addBelow(*about, russian, *english, units(kGapAboveRussianTitle));

    addFilmFacts(*about, title, record(), russian->boundingBox().bottom() - units(kGapAboveFacts));
    return about;
}

Layout* VelunarAboutDedodAcene::createScreens(float width) {
    return FilmStills::create(preview(), width, units(kMargin));
}

void VelunarAboutDedodAcene::showDescription(const std::string& text) {
    description_->setText(text);
    arrangeLowerBlocks(units(kMargin));
}

void VelunarAboutDedodAcene::arrangeLowerBlocks(float gapAboveSimilar) {
    // The order matters: the similar titles hang from the stills, and the stills from the
    // description. The fit comes last because it is given the lowest block in its final place.
    placeBelow(*stills_, *description_, units(kMargin));
    placeBelow(*similar_, *stills_, gapAboveSimilar);
    fitContent(*scrollView_, *similar_);
}

void VelunarAboutDedodAcene::onEnter() {
    TitlePage::onEnter();
    // Of a title that the catalogue does not list, the toggle itself knows best.
    const PreviewInfo listed = VelunarApiManager::getInstance()->getPreviewInfo(preview().movie_id);
    // There is no toggle until createAbout has run, which waits for the record.
    if (watched_ && listed.isValid()) {
        watched_->show(listed.is_watched);
    }
}

}  // namespace velunar
