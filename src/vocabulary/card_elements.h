#pragma once

#include <cstddef>
#include <ranges>
#include <string>

#include "ui/color_button.h"
#include "ui/elements.h"
#include "ui/node_utils.h"

// What the parts of the word card share.
namespace velunar {

class PageViewExtended;

/// The card is measured in shares of the screen's diagonal, so it suits a screen that is held either way.
float diagonals(double share);

engine::Label* cardLabel(std::string text, FontSize size, engine::Color3B color = engine::kBlack);
engine::Label* boldCardLabel(std::string text, FontSize size);

/// Wraps a label that is wider than `room`, and cuts one that is then higher. Returns the label.
engine::Label* confined(engine::Label* label, engine::Size room);

/// Green, and empty for the caller to fill.
ColorButton* createGreenButton(engine::Size size, double cornerRadius);

/// A green square with a loudspeaker.
ColorButton* createSoundButton(double side, double cornerRadius, const std::string& picture);

inline constexpr double kCardCornerRadius = 15;

/// The share of a band's height that its pages take; its title has the rest.
inline constexpr double kBandPagesHeight = 0.9;

/// Adds a title to `band`, and below it an empty page view, which it returns.
PageViewExtended* addTitledPages(engine::Node& band, const std::string& title, double width,
                                 double scrollThreshold);

/// The items of a list that the card shows. No real word has more, and a reply that has thousands must not
/// stall the application.
template <typename List>
auto shownItems(const List& list) {
    constexpr std::ptrdiff_t kMostItems = 50;
    return std::views::take(list, kMostItems);
}

}  // namespace velunar
