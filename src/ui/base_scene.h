#pragma once

#include <functional>
#include <string>

#include "core/screen.h"
#include "engine/widgets/layout.h"

namespace velunar {

/// What every screen has: a background, a top panel, a loader and an answer to the back key.
/// A screen's own `init` runs this one first.
class VelunarBaseScene : public Screen {
public:
    static constexpr int kTopPanelZ = 1;
    static constexpr int kLoaderZ = 1;

    /// The sprite behind the title of a panel with a back button, for a blurred scroll view to fill.
    static constexpr char kBlurSpriteName[] = "blur_sprite";
    static constexpr char kNoConnectionName[] = "disconnect_layout";

    virtual bool init();

    /// Closes the newest balloon that can be seen, or else leaves the screen.
    virtual void back();

    /// On the last screen the application goes to the background instead of going `back`.
    void androidBackKeyCallback() override;
    void androidBack() { androidBackKeyCallback(); }
    void initAndroidBackKeyCallback();

    virtual engine::Color4B getColorBackground() const;
    void removeBackground();

    /// Each of these makes a panel with all that the one before has.
    void createTopPanel();
    void createTopPanelWithBackAction(const std::string& title);
    void createTopPanelWithBackActionAndLike(const std::string& title, int movieId, bool liked);
    /// `onSearch` runs just before the search screen is shown.
    void createTopPanelWithBackActionAndLikeAndSearch(const std::string& title, int movieId, bool liked,
                                                      std::function<void()> onSearch = {});

    /// Null until one is made.
    engine::Layout* topPanel() const { return topPanel_; }

    /// What the top panel leaves of the screen.
    engine::Size sizeBelowTopPanel() const;

    /// Replaces the loader that is showing.
    void showLoader();
    void removeLoader();

    /// Says below the top panel that loading has failed. The button there removes the notice and calls
    /// `retry`, which the screen owns and which therefore may capture `this`.
    void showNoConnection(std::function<void()> retry);

protected:
    void addTopPanelTitle(const std::string& title);

private:
    engine::Layout* topPanel_ = nullptr;
    engine::RefPtr<engine::Node> background_;
    engine::RefPtr<engine::Node> loader_;
};

}  // namespace velunar
