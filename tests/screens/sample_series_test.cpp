/*
 * Opens the pages of two sample series against a running sample server, counts their marks and
 * pictures, and takes screenshots on the way down. open() fetches the series, makes it the current
 * title and only then pushes the page, which relies on that title. lookThrough() scrolls the page
 * that is open at that moment.
 */
#include "catalogue/api_manager.h"
#include "core/deployment.h"
#include "engine/widgets/scroll_view.h"
#include "sample_server/server.h"
#include "screens/episode_row.h"
#include "screens/light_scene.h"
#include "screens/select_chapter_scene.h"
#include "screens/serial_preview.h"
#include "support/app_test.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using testing::SizeIs;

/// The pages of the sample server's series, with their real pictures.
class SampleSeriesTest : public AppTest {
protected:
    // The server is a member and is already constructed when this body runs, so its addresses are
    // known.
    SampleSeriesTest() { setDeployment({.apiUrl = site_.apiUrl(), .staticUrl = site_.staticUrl()}); }

    template <typename Page>
    void open(SceneType type, const std::string& slug) {
        VelunarApiManager* catalogue = VelunarApiManager::getInstance();
        // An empty failure handler leaves the former title in place, and the checks that follow
        // would then fail.
        catalogue->requestFullInfo(
            slug, false, [=](const FullInfo& info) { catalogue->current_preview = info.info; }, [] {});
        // The title has to arrive before the page is pushed. The second wait is for what the page
        // itself requests, and the pause after it lets animations end.
        finishRequests();
        pushScreen<Page>(type);
        finishRequests();
        advance(1);
    }

    /// Takes a screenshot at the top, and one after each further distance.
    void lookThrough(const std::string& name, const std::vector<float>& distances) {
        screenshot(name + "-0");
        for (int step = 1; const float distance : distances) {
            // Distances add up: with 170, 400 and 450 the screenshots are taken at 0, 170, 570 and
            // 1020, as far as the page reaches.
            findAll<ScrollView>().front()->scrollChildren(0, distance);
            advance(kFrame);
            screenshot(name + "-" + std::to_string(step++));
        }
    }

private:
    sample_server::Server site_{{}};
};

TEST_F(SampleSeriesTest, ThePremiumSeriesHasItsCoverAndAThumbnailForEachEpisode) {
    open<VelunarSelectChapterScene>(SceneType::SelectChapter, "the-last-lighthouse");
    EXPECT_THAT(findAll<WatchedMark>(), SizeIs(6));
    // Seven pictures are one cover and six thumbnails, one for each of the six marks counted
    // above.
    EXPECT_EQ(std::ranges::count(shownNodes(), "downloaded_sprite", &Node::name), 7);
    EXPECT_TRUE(find<SerialPreview>());
    tap(findAll<WatchedMark>().front());
    lookThrough("episode-chooser", {170, 400, 450});
}

TEST_F(SampleSeriesTest, TheLightSeriesListsItsEpisodes) {
    open<VelunarLightScene>(SceneType::LightSerial, "corner-cafe");
    EXPECT_TRUE(findText("Субтитры: ENG, RUS"));
    EXPECT_TRUE(find<SerialPreview>());
    tap(findAll<WatchedMark>().front());
    lookThrough("light-series", {450});
}

}  // namespace
}  // namespace test
