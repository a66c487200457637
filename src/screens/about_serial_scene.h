#pragma once

#include "screens/title_page.h"

namespace engine {
class Button;
class VideoPlayer;
enum class PlaybackEvent;
}  // namespace engine

namespace velunar {

/// Tells what a series is about, with a trailer if it is a premium one. It takes turns with the list of the
/// episodes in one place of the stack.
class VelunarAboutSerialScene : public TitlePage {
public:
    static VelunarAboutSerialScene* create() { return engine::makeAndInit<VelunarAboutSerialScene>(); }

    void back() override;
    void appWentToBackground() override { pauseTrailer(); }
    void appReturnedToForeground() override { createVideoPlayer(); }

protected:
    void showContent(const FullInfo& info) override;
    void onSearch() override { pauseTrailer(); }

private:
    bool isPremium() const { return preview().media_type == MediaType::PremiumSeries; }
    void addTexts(const FullInfo& info);
    void addStartButton();

    /// Replaces the trailer with one that waits behind its picture.
    void createVideoPlayer();
    void onTrailerEvent(engine::PlaybackEvent event);
    void setTrailerShown(bool isShown);
    void pauseTrailer();
    void stopTrailer();

    // Both null while there is no trailer.
    engine::VideoPlayer* videoPlayer_ = nullptr;
    engine::Button* previewButton_ = nullptr;
};

}  // namespace velunar
