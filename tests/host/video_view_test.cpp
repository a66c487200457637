/*
 * Plays a real clip from the loopback server in the player widget and reads pixels to see where it
 * is drawn. The pixels are checked while it loads, with its first frame held, and after the widget
 * is removed.
 */
#include "host_test.h"
#include "support/test_clips.h"
#include "ui/custom_video_player.h"
#include "ui/elements.h"
#include "ui/loaders.h"
#include "ui/node_utils.h"

namespace test {
using namespace engine;
using namespace velunar;

namespace {

using HostVideoWidgetTest = HostTest;

TEST_F(HostVideoWidgetTest, ARealClipShowsUprightInTheWidgetsRectangleUntilTheWidgetGoes) {
    // Taken before the widget exists, to compare with the pixels around it and with those left
    // after its removal.
    const Color3B background = pixelAt({260, 140});
    server.serveFiles("clips", clipDirectory());
    const auto holdFirstFrame = [](CustomVideoPlayer* sender, CustomVideoEvent event) {
        if (event == CustomVideoEvent::Playing) {
            sender->pause();
            // Pausing and going back to 0 keeps the opening picture on screen, so the colours
            // cannot change between the checks.
            sender->seekTo(0);
        }
    };
    CustomVideoPlayer* player =
        NodeUtils::createAVVideoPlayerWithPreloader(server.url("clips/clip.mp4"), {320, 180}, holdFirstFrame);
    addAt(scene(), player, anchor::kBottomLeft, {100, 50});
    EXPECT_THAT(pixelAt({105, 55}), IsColor(kWhite));
    EXPECT_TRUE(find<ZudedeVuvorodLoader>());

    player->play();
    ASSERT_TRUE(runUntil([&] {
        // The loader is a child of the player, so no children means that loading is over.
        return player->children().empty() && looksLike(pixelAt({260, 140}), kClipColors[0]);
    }));
    EXPECT_NEAR(player->getDuration(), 6, 0.2);
    EXPECT_TRUE(looksLike(pixelAt({102, 52}), kClipColors[0]));
    // The lower left corner has the first clip colour and the upper right one is white, which a
    // flipped picture would not match.
    EXPECT_TRUE(looksLike(pixelAt({417, 227}), kWhite));
    // The widget spans x 100 to 420 and y 50 to 230; each point lies 2 outside one edge.
    for (const Vec2 outside : {Vec2{98, 140}, {422, 140}, {260, 48}, {260, 232}}) {
        EXPECT_THAT(pixelAt(outside), IsColor(background));
    }

    player->removeFromParent();
    runFrame();
    EXPECT_THAT(pixelAt({260, 140}), IsColor(background));
}

}  // namespace
}  // namespace test
