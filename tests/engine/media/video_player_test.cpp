/*
 * Checks the video widget: where its picture lies among other nodes, what it reports, and when the
 * stage draws while a film plays. RealVideoTest decodes an actual clip, while VideoPlayerTest runs
 * on FakeMedia, whose script sets duration, picture rate and break-offs and whose time moves with
 * advance(). The drawing tests count frames: changes made by the program wait for the film's next
 * picture, whereas what a touch sets off, or a large picture coming into place, is drawn at the
 * display's rate. Script values that shape a stream from its start are set before playFor() opens
 * it.
 */
#include "engine/media/video_player.h"

#include "engine/actions/actions.h"
#include "engine/graphics/picture_loading.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "support/engine_test.h"
#include "support/fake_media.h"
#include "support/test_clips.h"

namespace test {
namespace {
using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using enum PlaybackEvent;

constexpr char kFilm[] = "https://example.org/film.mp4";
constexpr Color3B kGrey{90, 90, 90};

VideoPlayer* addVideo(const std::string& url) {
    VideoPlayer* const video = EngineTest::scene().addChild(VideoPlayer::create());
    video->setContentSize({320, 380});
    video->setURL(url);
    return video;
}

using RealVideoTest = EngineTest;

// Scene heights grow upwards. With its proportions kept, the picture is centred on 190 and ends
// between 272, where the clip's white top shows, and 290, where the grey child is still seen. The
// black layer is a later sibling and covers x = 25.
TEST_F(RealVideoTest, ThePictureIsUprightOverTheWidgetsChildrenAndUnderLaterSiblings) {
    server.serveFiles("media", clipDirectory());
    VideoPlayer* const video = addVideo(server.url("media/clip.mp4"));
    video->setKeepAspectRatio(true);
    video->addChild(ColorLayer::create(kGrey, video->contentSize()));
    scene().addChild(ColorLayer::create(kBlack, {50, 380}));
    EXPECT_THAT(pixelAt({160, 190}), IsColor(kGrey));

    video->play();
    video->pause();
    runUntil([&] { return looksLike(pixelAt({160, 190}), kClipColors[0]); });
    EXPECT_THAT(pixelAt({160, 272}), IsColor(kWhite, 10));
    EXPECT_THAT(pixelAt({160, 290}), IsColor(kGrey));
    EXPECT_THAT(pixelAt({25, 190}), IsColor(kBlack));

    // Stretched, the picture fills the widget's whole 320 by 380, so it reaches 290; being upper
    // lifts it over the black layer at x = 25.
    video->setKeepAspectRatio(false);
    video->setUpper(true);
    EXPECT_THAT(pixelAt({160, 290}), IsColor(kClipColors[0], 10));
    EXPECT_THAT(pixelAt({25, 190}), IsColor(kClipColors[0], 10));
}

class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest() {
        video->addEventListener([this](VideoPlayer*, PlaybackEvent event) { events.push_back(event); });
    }

    // The single frame lets the stream start before the time is counted, so that playFor(1) ends
    // with the film one second further on.
    void playFor(double seconds) {
        video->play();
        runFrame();
        advance(seconds);
    }

    // Comes before `video`, so that the fake is in place when addVideo creates the widget.
    FakeMedia media;
    RefPtr<VideoPlayer> video = addVideo(kFilm);
    std::vector<PlaybackEvent> events;
};

TEST_F(VideoPlayerTest, ItIsNotPlayingUntilTheStreamHasStarted) {
    // Setting the address opens nothing; the stream is made by play().
    EXPECT_THAT(media.streams, IsEmpty());
    media.script.starts = false;
    playFor(1);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_EQ(video->duration(), 0);
    EXPECT_THAT(events, IsEmpty());

    media.last().start();
    runFrame();
    EXPECT_TRUE(video->isPlaying());
    EXPECT_THAT(events, ElementsAre(Playing));
}

TEST_F(VideoPlayerTest, ASeekWhilePausedStaysPausedAndDrawsNothingNeedless) {
    playFor(1);
    video->pause();
    video->seekTo(100);
    EXPECT_EQ(framesDrawnIn(1), 0);
    EXPECT_EQ(video->currentTime(), 100);

    video->setSpeed(0.5);
    video->resume();
    advance(2);
    // Two seconds at half speed move the film by one, from 100 to 101.
    EXPECT_NEAR(video->currentTime(), 101, 0.01);
    video->stop();
    // After stop() there is nothing to resume: the events end with Stopped and the stream stays
    // closed.
    video->resume();
    EXPECT_THAT(events, ElementsAre(Playing, Paused, Playing, Stopped));
    EXPECT_FALSE(media.last().isOpen());
}

TEST_F(VideoPlayerTest, SettingTheSourceAgainAtTheEndKeepsThePictureAndTheSpeed) {
    media.script.duration = 1;
    video->setSpeed(0.5);
    // Takes the place of the fixture's listener, so it has to record the events itself. It sets
    // the source from within the Completed event, and this must neither restart the film nor clear
    // the picture.
    video->addEventListener([this](VideoPlayer* sender, PlaybackEvent event) {
        events.push_back(event);
        if (event == Completed) {
            sender->setURL(kFilm);
        }
    });
    // At half speed the film of one second ends after two, well within the three.
    playFor(3);
    EXPECT_THAT(events, ElementsAre(Playing, Completed));
    EXPECT_THAT(pixelAt({160, 190}), IsColor(media.script.color));

    playFor(1);
    EXPECT_NEAR(video->currentTime(), 0.5, 0.01);
}

TEST_F(VideoPlayerTest, AfterABreakPlayGoesOnFromWhereItWas) {
    media.script.breaksOffAt = 2;
    playFor(3);
    EXPECT_THAT(events, ElementsAre(Playing, Paused));
    EXPECT_EQ(video->currentTime(), 2);

    media.script.breaksOffAt.reset();
    // Goes on from the 2 seconds where the stream broke off, hence 2 + 1 = 3.
    playFor(1);
    EXPECT_NEAR(video->currentTime(), 3, 0.01);
}

TEST_F(VideoPlayerTest, OffStageItIsSilentWithoutAnEvent) {
    playFor(1);
    // Leaving and entering the stage silences and revives the stream, but the user paused nothing,
    // so Playing stays the sole event.
    scene().exit();
    EXPECT_FALSE(media.last().isPlaying());
    scene().enter();
    EXPECT_TRUE(media.last().isPlaying());
    EXPECT_THAT(events, ElementsAre(Playing));
}

TEST_F(VideoPlayerTest, WhileItPlaysOtherChangesAreDrawnWithItsNextPicture) {
    media.script.framesPerSecond = 24;
    playFor(1);
    // Like a player's time, a few times a second, checked 30 times a second; and like its bars, a slide.
    Label* const time = scene().addChild(Label::create("0", "", 20));
    int ticks = 0;
    // The timer fires 60 times in the two seconds, but the text changes at every eighth tick only:
    // ticks 8 to 15 all show 1. At 24 pictures a second, 48 frames have to carry these changes and
    // the slide.
    time->schedule("time", 1.0 / 30, [&] { time->setText(std::to_string(++ticks / 8)); });
    scene().addChild(ColorLayer::create(kGrey, {100, 20}))->runAction(act::moveBy(0.3, {0, -20}));
    EXPECT_NEAR(framesDrawnIn(2), 48, 1) << "one frame for each picture";
    EXPECT_GE(ticks, 59);

    time->unschedule("time");
    EXPECT_FALSE(isDrawnAtOnce([&] { time->setText("waits"); }));
    framesDrawnIn(1.0 / 24);
    EXPECT_FALSE(Stage::get().needsRedraw()) << "it waits for one picture at most";

    for (const auto& [interruption, name] : std::vector<std::pair<std::function<void()>, const char*>>{
             {[&] { video->pause(); }, "paused"},
             {[&] { scene().removeChild(video.get()); }, "gone"},
             {[&] { video->setURL(kFilm); }, "new source"}}) {
        // The round before may have paused the film or taken the widget out, so each begins by
        // undoing both. The RefPtr keeps the widget alive while it has no parent.
        video->play();
        scene().addChild(video.get());
        advance(1);
        interruption();
        EXPECT_TRUE(isDrawnAtOnce([&] { time->setText(name); })) << name;
    }
    video->play();
    advance(1);
    // Acts on the open stream's own script, so the pictures stop while it goes on playing. After
    // 0.15 seconds a change still waits; after 0.3 the limit of a quarter of a second has passed.
    media.last().script.framesPerSecond = 0;
    advance(0.15);
    EXPECT_FALSE(isDrawnAtOnce([&] { time->setText("stalling"); })) << "a stall holds a change a while";
    advance(0.15);
    EXPECT_TRUE(isDrawnAtOnce([&] { time->setText("stalled"); })) << "but a quarter of a second at most";
}

TEST_F(VideoPlayerTest, WhileItPlaysWhatATouchSetsOffIsDrawnAtTheDisplaysRate) {
    // A slide of 0.3 seconds spans 18 frames at 60 a second, but only 0.3 * 24 = 7.2 pictures of
    // the film.
    constexpr double kSlide = 0.3;
    constexpr int kAtDisplayRate = 18;  // frames in a slide
    constexpr int kWithPictures = 7;
    media.script.framesPerSecond = 24;
    playFor(1);
    ColorLayer* const bar = scene().addChild(ColorLayer::create(kGrey, {100, 20}));
    const auto slide = [bar] { bar->runAction(act::moveBy(kSlide, {0, 20})); };
    Widget* const pad = scene().addChild(make<Widget>());
    pad->setContentSize({200, 200});
    pad->setPosition({400, 0});
    pad->setTouchEnabled(true);
    std::function<void()> onPress;
    std::function<void()> onTap;
    // A press runs onPress and the end of the touch onTap; moves run neither, and an empty
    // function is skipped.
    pad->addTouchEventListener([&](Widget*, TouchPhase phase) {
        const std::function<void()>& answer = phase == TouchPhase::Began ? onPress : onTap;
        if (phase != TouchPhase::Moved && answer) {
            answer();
        }
    });
    ScrollView* const list = scene().addChild(ScrollView::create(Axis::Vertical, {300, 300}));
    list->setPosition({700, 0});
    list->setInnerSize({300, 30000});
    const Vec2 onPad = pad->worldBox().center();
    const Vec2 onList = list->worldBox().center();

    onPress = [bar] { bar->setColor(kWhite); };
    EXPECT_TRUE(isDrawnAtOnce([&] { touchDown(onPad); })) << "a press";
    EXPECT_FALSE(isDrawnAtOnce([&] { bar->setColor(kGrey); })) << "what the program changes meanwhile";
    touchUp();
    onPress = nullptr;

    int dragged = 0;
    touchDown(onList);
    touchMove(onList + Vec2{0, 20});  // which makes it a drag
    // One frame and one move of 5 units a step, up to 20 + 18 * 5 = 110. Nearly every step has to
    // be drawn at once, not just those on which a film picture falls.
    for (int step = 1; step <= kAtDisplayRate; ++step) {
        dragged += isDrawnAtOnce([&] {
            advance(kFrame);
            touchMove(onList + Vec2{0, 20 + 5.0F * static_cast<float>(step)});
        });
    }
    touchUp();
    EXPECT_NEAR(dragged, kAtDisplayRate, 1) << "a drag";

    // The handler gets its own copy of the effect and is cleared right after the tap, so that
    // later touches do not repeat it. The advance then reaches the moment when the effect starts,
    // and the slide itself is left to be counted.
    const auto afterATap = [&](double seconds, std::function<void()> effect) {
        onTap = [bar, seconds, effect = std::move(effect)] {
            bar->runAction(act::sequence({act::delay(seconds), act::call(effect)}));
        };
        tap(onPad);
        onTap = nullptr;
        advance(seconds);
    };
    const struct {
        const char* name;
        std::function<void()> setOff;
        int frames;
    } cases[] = {
        {"a slide that a tap starts", [&] { afterATap(0, slide); }, kAtDisplayRate},
        {"a slide that a tap starts once no second tap follows", [&] { afterATap(0.5, slide); },
         kAtDisplayRate},
        {"a fling gliding on",
         [&] {
             fling(onList, onList + Vec2{0, 200});
         },
         kAtDisplayRate},
        {"a scroll that a tap starts", [&] { afterATap(0, [list] { list->scrollToBottom(1); }); },
         kAtDisplayRate},
        {"a slide that the program starts", slide, kWithPictures},
        {"a slide that a timer starts seconds after a tap", [&] { afterATap(5, slide); }, kWithPictures},
        {"a scroll that the program starts", [list] { list->scrollToBottom(1); }, kWithPictures},
    };
    for (const auto& [name, setOff, frames] : cases) {
        // Ends what the previous case left moving and lets time pass after its touch, so that
        // neither adds to this count.
        list->stopScrolling();
        advance(1);
        setOff();
        EXPECT_NEAR(framesDrawnIn(kSlide), frames, 1) << name;
    }
}

TEST_F(VideoPlayerTest, WhileItPlaysALargePictureComesIntoPlaceAtTheDisplaysRate) {
    constexpr Color3B kRed{255, 0, 0};
    constexpr Vec2 kPicture{800, 360};
    media.script.framesPerSecond = 10;
    playFor(1);
    Sprite* const picture = scene().addChild(Sprite::create());
    picture->setPosition(kPicture);
    picture->setScale(0.1F);
    const auto awaitFilmPicture = [this] {
        // Remembers the count of drawn frames and goes on until a draw raises it. With 10 pictures
        // a second, that leaves the longest gap before the next one.
        for (const std::uint64_t drawn = Stage::get().framesDrawn(); Stage::get().framesDrawn() == drawn;) {
            advance(kFrame);
            Stage::get().draw();
        }
    };
    const struct {
        const char* name;
        std::function<void()> bringIn;  // until the picture is on its way into place
    } cases[] = {
        {"arriving",
         [&] {
             decodePicture(solidPicture(2000, 3000, kRed),
                           [picture](DecodedPicture decoded) { picture->setTexture(decoded.texture); });
             finishRequests();
         }},
        {"coming back after giving up its pixels",
         [&] {
             fillTheTextureBudget();
             Stage::get().capture();  // as the film's picture would, which sets a worker to make them again
             finishRequests();
         }},
    };
    for (const auto& [name, bringIn] : cases) {
        SCOPED_TRACE(name);
        awaitFilmPicture();  // so that its next one is six frames away
        bringIn();
        const std::size_t bands = picture->texture()->bands().size();
        const std::uint64_t before = Stage::get().framesDrawn();
        // Runs once more than there are bands, so with 4 of them it draws 5 times, and without any
        // just once for the picture. Each of these draws must produce a frame, although the film
        // has no new picture then.
        for (std::size_t frame = 0; frame <= bands; ++frame) {
            Stage::get().draw();
            advance(kFrame);
        }
        EXPECT_EQ(Stage::get().framesDrawn() - before, bands + 1) << "a band a frame, and then the picture";
        EXPECT_THAT(pixelAt(kPicture), IsColor(kRed));
    }
    EXPECT_EQ(picture->texture()->bands().size(), 0U) << "it came back whole, made on a worker";

    // What nobody drives still waits for the film's pictures.
    Label* const time = scene().addChild(Label::create("0", "", 20));
    int ticks = 0;
    // The text changes in every frame, about 60 times a second, yet the film's 10 pictures set the
    // pace.
    time->schedule("time", kFrame, [&] { time->setText(std::to_string(++ticks)); });
    EXPECT_NEAR(framesDrawnIn(1), 10, 1) << "one frame for each of the film's pictures";
}

// The listener gives up the test's reference and the parent's while the widget is still reporting
// to it, so the widget has to cope with losing both during its own call. playFor() uses `video`
// only before the event can arrive.
TEST_F(VideoPlayerTest, TheListenerMayDoAwayWithTheWidget) {
    video->addEventListener([this](VideoPlayer* sender, PlaybackEvent) {
        sender->addEventListener({});
        sender->removeFromParent();
        video = nullptr;
    });
    playFor(1);
    EXPECT_FALSE(media.last().isOpen());
}

// The fixture had set a playable address before, so a stream opened here would mean that the old
// source had survived the refusal.
TEST_F(VideoPlayerTest, ARefusedSourceReplacesTheOldOneAndPlaysNothing) {
    video->setURL("file://" + clipDirectory() + "clip.mp4");
    playFor(1);
    EXPECT_THAT(media.streams, IsEmpty());
}

}  // namespace
}  // namespace test
