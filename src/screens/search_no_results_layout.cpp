/*
 * Keeps one named message area on a screen, which ensureOn finds or adds and showText fills with a
 * fresh label.
 */
#include "screens/search_no_results_layout.h"

#include "ui/elements.h"

namespace velunar {
using namespace engine;

namespace {

constexpr char kMessageName[] = "text_lbl";

}  // namespace

SearchNoResultsLayout* SearchNoResultsLayout::ensureOn(Node& screen, Size area) {
    // A layout that is already there is returned as it is, so `area` matters only when a new one
    // is made.
    auto* layout = screen.childByName<SearchNoResultsLayout>(kName);
    if (!layout) {
        layout = addAt(screen, create(), anchor::kBottom, area.at(anchor::kBottom));
        layout->setName(kName);
        layout->setContentSize(area);
    }
    return layout;
}

void SearchNoResultsLayout::showText(const std::string& text) {
    // Without this, a second call would draw its text over the first.
    removeChildByName(kMessageName);
    addCentered(*this, createEmptyListMessage(text))->setName(kMessageName);
}

Node* createEmptyListMessage(const std::string& text) {
    Label* message = regularLabel(text, units(text_size::kTitle), palette::kHint);
    message->setAlignment(TextAlignment::Center);
    return message;
}

}  // namespace velunar
