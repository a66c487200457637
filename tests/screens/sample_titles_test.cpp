/*
 * Opens title pages from a running sample server and checks that their pictures load, that a still
 * can be enlarged and that a trailer plays. openSample() fetches the record by its slug and starts
 * the page from the callback, so the page exists only after the requests have finished.
 * Screenshots record each stage.
 */
#include "core/deployment.h"
#include "engine/media/video_player.h"
#include "engine/widgets/scroll_view.h"
#include "sample_server/server.h"
#include "screens/serial_preview.h"
#include "screens/title_page_test.h"
#include "ui/screen_popup.h"
#include "ui/sprite_url.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

/// The pages of the sample server's titles, with their real pictures and video.
class SampleTitlePageTest : public TitlePageTest {
protected:
    SampleTitlePageTest() {
        setDeployment({.apiUrl = site_.apiUrl(), .staticUrl = site_.staticUrl()});
        // Comes after setDeployment(), so that the sample server's addresses are in force when the
        // catalogue is set up.
        catalogue.initManager();
    }

    void openSample(const std::string& slug) {
        catalogue.requestFullInfo(
            slug, false, [this](const FullInfo& record) { startOpening(record.info); }, [] {});
        finishRequests();
    }

private:
    sample_server::Server site_{{}};
};

TEST_F(SampleTitlePageTest, AFilmShowsEveryPicture) {
    openSample("night-train-north");
    screenshot("film");
    EXPECT_THAT(findAll<SerialPreview>(), SizeIs(Ge(8)));
    EXPECT_THAT(findAll<SpriteUrl>(), Each(Pointee(Property(&SpriteUrl::isLoaded, true))));

    ScrollView* page = find<ScrollView>();
    page->scrollChildren(0, page->height());
    screenshot("film-stills");
    // Takes the sixth picture found after scrolling down by one page height; at() throws if there
    // are fewer.
    tap(findAll<SpriteUrl>().at(5));
    advance(1);
    EXPECT_TRUE(find<ScreenPopup>());
    screenshot("film-still");

    pressBack();
    advance(1);
    // The popup lay above the page, so the pointer is still good and the page has kept its place.
    // This scrolls by a second page height.
    page->scrollChildren(0, page->height());
    screenshot("film-similar");
}

TEST_F(SampleTitlePageTest, ASeriesPlaysItsTrailer) {
    openSample("the-last-lighthouse");
    screenshot("series-description");
    tap(findPicture("ZudedeVuvorodVelunar/preview.jpg"));
    // The player is looked up anew on each turn, since it may not exist yet. A position beyond 0.2
    // seconds shows that the video is running and not merely opened.
    EXPECT_TRUE(runUntil([] {
        const VideoPlayer* trailer = find<VideoPlayer>();
        return trailer && trailer->currentTime() > 0.2;
    }));
    screenshot("series-trailer");
}

}  // namespace
}  // namespace test
