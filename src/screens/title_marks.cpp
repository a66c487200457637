/*
 * Draws the difficulty bars and looks up the flag of an accent.
 */
#include "screens/title_marks.h"

#include <iterator>

#include "engine/scene/layer.h"

namespace velunar {
using namespace engine;

namespace {

constexpr int kBarCount = 3;
constexpr int kBarHeightPerWidth = 3;

constexpr Color3B kEasyColor{121, 193, 119};
constexpr Color3B kMediumColor{255, 181, 52};
constexpr Color3B kHardColor{222, 92, 92};

/// The accents count from 1.
constexpr const char* kFlags[] = {
    "ZudedeVuvorodVelunar/preview_res/flag_en.png",
    "ZudedeVuvorodVelunar/preview_res/flag_us.png",
    "ZudedeVuvorodVelunar/preview_res/flag_au.png",
};

// Anything but easy and hard counts as medium. All lit bars share this one colour.
Color3B colorOf(int difficulty) {
    if (difficulty == kEasyDifficulty) {
        return kEasyColor;
    }
    return difficulty == kHardDifficulty ? kHardColor : kMediumColor;
}

}  // namespace

Node* createDifficultyBars(int difficulty, int height, int gap) {
    // Integer division keeps the width whole. A height of 25 gives bars 8 wide, which with a gap
    // of 8 start at 0, 16 and 32 and take up 40 in all.
    const int barWidth = height / kBarHeightPerWidth;
    Node* bars = Node::create();
    bars->setContentSize({kBarCount * (barWidth + gap) - gap, height});
    for (int index = 0; index < kBarCount; ++index) {
        const Color3B color = index < difficulty ? colorOf(difficulty) : kUnlitMarkColor;
        bars->addChild(ColorLayer::create(color, {barWidth, height}))->setX(index * (barWidth + gap));
    }
    return bars;
}

const char* accentFlag(int accent) {
    // The range is checked before the array is read: 1 gives the first flag, while 0 and 4 give
    // null.
    return accent >= 1 && accent <= std::ssize(kFlags) ? kFlags[accent - 1] : nullptr;
}

}  // namespace velunar
