/*
 * Builds the table of facts about a film and puts durations into words. addFilmFacts first creates
 * a value node for each fact, then places captions from the top down and, once it knows the widest
 * caption, moves the values into a column to the right of them. The create helpers share one
 * convention, that a value's origin is the middle of its left edge, so plain texts, flags, bars
 * and stars line up with their captions in the same way.
 */
#include "screens/film_facts.h"

#include <algorithm>
#include <array>

#include "catalogue/title_strings.h"
#include "screens/title_marks.h"
#include "ui/elements.h"

namespace velunar {
using namespace engine;
namespace {

// Layout units.
constexpr double kFontSize = 22.49991;
constexpr double kGapAboveTable = 12.49995;
constexpr double kColumnGap = 16.6666;
constexpr double kMarkHeight = 24.9999;
constexpr double kBarGap = 5.83331;
constexpr double kGapAfterFlag = 16.6666;
constexpr double kStarHeight = 20.83325;
constexpr double kStarGap = 4.16665;
// Added to the kStarGap that follows the last star, this makes 16.6666, the same distance as
// kGapAfterFlag.
constexpr double kGapAfterStars = 12.49995;

constexpr int kStarCount = 5;
// Five stars of two points each cover a rating out of ten, and one point is half a star.
constexpr int kPointsPerStar = 2;
constexpr Color3B kGold{248, 186, 24};

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

/// The accents count from 1.
constexpr const char* kAccentNames[] = {"английский", "американский", "австралийский"};

/// A row of the table. The value has no size: its parts stand to the right of its origin, level with it.
struct Fact {
    const char* caption;
    Node* value;
};

Label* factLabel(std::string text) {
    return regularLabel(std::move(text), units(kFontSize), palette::kText);
}

// The left anchor centres the text vertically on the origin. `textLeft` leaves room for a mark in
// front of it.
Node* createValue(std::string text, float textLeft = 0) {
    Node* value = Node::create();
    addAt(*value, factLabel(std::move(text)), anchor::kLeft, {textLeft, 0});
    return value;
}

// The mark's scaled size is used because that is the width it takes up on the screen. A mark must
// therefore have its final size before it is passed in.
Node* createMarkedValue(Node* mark, float gap, std::string text) {
    Node* value = createValue(std::move(text), mark->scaledSize().width + gap);
    addAt(*value, mark, anchor::kLeft, {});
    return value;
}

// A difficulty that is neither medium nor hard gets the name for easy, also when the number is
// unknown.
const char* difficultyName(int difficulty) {
    if (difficulty == kMediumDifficulty) {
        return "средняя";
    }
    return difficulty == kHardDifficulty ? "тяжелая" : "легкая";
}

// The bar gap is cut to a whole number first, and the text then stands two of these gaps after the
// bars.
Node* createDifficulty(int difficulty) {
    const int gap = truncateToInt(units(kBarGap));
    return createMarkedValue(createDifficultyBars(difficulty, truncateToInt(units(kMarkHeight)), gap),
                             static_cast<float>(2 * gap), difficultyName(difficulty));
}

/// Null for an accent that is not known.
Node* createAccent(int accent) {
    const char* flag = accentFlag(accent);
    // This test also guards the index below: kAccentNames needs a name for each accent that has a
    // flag. Accent 1 reads element 0.
    if (!flag) {
        return nullptr;
    }
    return createMarkedValue(iconOfHeight(flag, units(kMarkHeight)), units(kGapAfterFlag),
                             kAccentNames[accent - 1]);
}

Node* createStar(Color3B color) {
    return iconOfHeight(kRatingStar, units(kStarHeight), color);
}

// The node is half as wide as the star and clips its children, so the right half of the star is
// cut off. The star has to be at its final scale already.
Node* createLeftHalf(Node* star) {
    Node* half = Node::create();
    half->setContentSize({star->scaledSize().width / 2, star->scaledSize().height});
    half->setClipsChildren(true);
    addAt(*half, star, anchor::kBottomLeft, {});
    return half;
}

Node* createRating(float rating) {
    // Adding 0.5 before truncating rounds to the nearest point: 7.4 gives 7 and 7.5 gives 8. Stars
    // and text both use the rounded number, so they agree.
    const int points = truncateToInt(rating + 0.5);
    Node* stars = Node::create();
    for (int number = 1; number <= kStarCount; ++number) {
        // With 7 points, stars 1 to 3 need 2, 4 and 6 and are gold. Star 4 needs 8 and is one
        // point short, so it gets a gold half, and star 5 stays unlit.
        const int pointsToFill = number * kPointsPerStar;
        const Node* star = addAt(*stars, createStar(points >= pointsToFill ? kGold : kUnlitMarkColor),
                                 anchor::kLeft, {stars->width(), 0});
        if (points == pointsToFill - 1) {
            // The gold half lies over the unlit star, at the same position and with the same
            // anchor, so the right half of the unlit star still shows.
            addAt(*stars, createLeftHalf(createStar(kGold)), anchor::kLeft, star->position());
        }
        // The width grows with each star and is where the next one starts. The height stays 0 to
        // keep the stars level with the origin.
        stars->setContentSize({star->boundingBox().right() + units(kStarGap), 0});
    }
    return createMarkedValue(stars, units(kGapAfterStars), std::to_string(points) + "/10");
}

}  // namespace

void addFilmFacts(Node& block, const PreviewInfo& title, const FullInfo& record, float top) {
    const std::array facts{
        Fact{"Сложность:", createDifficulty(title.difficulty)},
        Fact{"Акцент:", createAccent(title.accent)},
        Fact{"Год:", createValue(std::to_string(title.release_year))},
        Fact{"Страна:", createValue(record.country)},
        Fact{"Жанр:", createValue(VelunarStringUtils::getGenreString(title))},
        Fact{"Длительность:", createValue(durationText(record.duration))},
        Fact{"Рейтинг:", createRating(title.rating)},
    };

    // A row that is left out shortens the table, and does not spread the others.
    const float pitch = top / facts.size();
    // The pitch comes from the full number of facts: a `top` of 350 gives 50 for each of the
    // seven, and still 50 when the accent is missing.
    float rowTop = top - units(kGapAboveTable);
    float widestCaption = 0;
    // The values get a parent of their own, so that the whole column can be moved at once after
    // the captions have been measured.
    Node* values = block.addChild(Node::create());
    for (const auto& [caption, value] : facts) {
        // A null value drops its caption too, and rowTop stays put, so the next fact takes the
        // free row.
        if (value) {
            const Label* label = addAt(block, factLabel(caption), anchor::kTopLeft, {0, rowTop});
            // The caption hangs from rowTop by its top edge, while a value is centred on its
            // origin. Half the label's height brings the two level.
            values->addChild(value)->setY(rowTop - label->height() / 2);
            widestCaption = std::max(widestCaption, label->width());
            rowTop -= pitch;
        }
    }
    values->setX(widestCaption + units(kColumnGap));
}

std::string durationText(int seconds) {
    std::string text;
    // 5400 seconds give 1 hour, and the remainder of 1800 gives 30 minutes. The hour forms end in
    // a space that parts them from the minutes. Left-over seconds are dropped, so 5459 reads the
    // same.
    if (const int hours = seconds / kSecondsPerHour; hours >= 1) {
        text += countText(hours, {" час ", " часа ", " часов "});
    }
    if (const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute; minutes >= 1) {
        text += countText(minutes, {" минута", " минуты", " минут"});
    }
    return text;
}

}  // namespace velunar
