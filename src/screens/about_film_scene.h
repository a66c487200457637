#pragma once

#include "screens/title_page.h"

namespace engine {
class Label;
}

namespace velunar {

class WatchedToggle;

/// The page of a film or a cartoon: its poster, which plays it, the facts, the description in either
/// language, some stills, and similar titles.
class VelunarAboutDedodAcene : public TitlePage {
protected:
    void showContent(const FullInfo& info) override { showMovie(info); }

    /// The player may have marked the title as watched.
    void onEnter() override;

private:
    void showMovie(const FullInfo& info);
    void startView(engine::Widget* sender, engine::TouchPhase phase);

    engine::Node* createPlayablePoster();
    engine::Layout* createAbout(engine::Size size);
    engine::Layout* createScreens(float width);
    void showDescription(const std::string& text);

    /// Puts the stills and the similar titles below the description, whose height depends on its language.
    void arrangeLowerBlocks(float gapAboveSimilar);

    // All null until the record has arrived.
    engine::ScrollView* scrollView_ = nullptr;
    WatchedToggle* watched_ = nullptr;
    engine::Label* description_ = nullptr;
    engine::Layout* stills_ = nullptr;
    engine::Layout* similar_ = nullptr;
};

}  // namespace velunar
