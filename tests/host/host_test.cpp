/*
 * Drives the host with SDL events, signals and command line options, and checks what reaches the
 * application, the widgets and the log. Most tests start from the launched application of HostTest
 * and compare its heard list; the option test needs no application and calls the parser directly.
 */
#include "host_test.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <semaphore>

#include "engine/base/workers.h"
#include "engine/graphics/window.h"
#include "engine/media/video_player.h"
#include "engine/net/http_client.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/scroll_view.h"
#include "support/fake_media.h"

namespace test {
namespace {
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

SDL_Event windowEvent(SDL_WindowEventID id) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
}

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

TEST_F(HostTest, MinimisingAndRestoringAreOneTripToTheBackground) {
    // The repeated minimise and restore events must add nothing, and maximising a window that is
    // already in front must not count as a return.
    for (const auto id : {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                          SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED}) {
        send(windowEvent(id));
    }
    EXPECT_THAT(heard, ElementsAre("background", "foreground"));
}

TEST_F(HostTest, SigtermRunsTheBackgroundStepAndLetsItsRequestOutWhileAnotherHangs) {
    // The poster request stays unanswered, so the run can end well only if it does not wait for
    // that reply.
    server.hold("poster");
    HttpClient::getInstance()->sendImmediate({.url = server.url("poster")});
    application.backgroundStep = [&] {
        Settings::getInstance()->setInt("position", 754);
        HttpClient::getInstance()->send({.url = server.url("updateProgress")});
    };
    // Raised before run starts, so the host must already be catching the signal by now; its
    // default action would kill the test process.
    std::raise(SIGTERM);
    EXPECT_EQ(host::run(options, application), 0);

    awaitRequests("updateProgress");
    EXPECT_THAT(heard, ElementsAre("background"));
    // Reloading first makes 754 come from what was stored and not from the value still in memory.
    Settings::getInstance()->reload();
    EXPECT_EQ(Settings::getInstance()->getInt("position"), 754);
}

TEST_F(HostTest, SigtermEndsTheRunWithoutWaitingForAWorkerThatIsStillBusy) {
    // The worker gives up in the end, so that a run that waits for it fails rather than hangs.
    const auto goOn = std::make_shared<std::binary_semaphore>(0);
    // The worker shares ownership of both objects because it may still be running after this test
    // body has returned, when references to locals would dangle.
    const auto isDone = std::make_shared<std::atomic<bool>>(false);
    Workers::run([goOn, isDone] {
        goOn->try_acquire_for(std::chrono::seconds(30));
        *isDone = true;
    });
    std::raise(SIGTERM);
    EXPECT_EQ(host::run(options, application), 0);
    EXPECT_FALSE(*isDone);
    EXPECT_THAT(heard, ElementsAre("background"));
    // Wakes the worker now, so that it does not sit out its 30 seconds.
    goOn->release();
}

TEST_F(HostTest, AnUnusableDataFolderEndsTheRunWithOneLine) {
    // A plain file stands where the data folder should be, so no folder can be made or opened
    // there.
    files::write(dataPath("file"), "");
    EXPECT_NE(host::run({.dataDirectory = dataPath("file")}, application), 0);
    EXPECT_THAT(logText(), HasSubstr("--data-dir"));
    EXPECT_EQ(std::ranges::count(logText(), '\n'), 1);
}

TEST_F(HostTest, TheLeftButtonIsAFingerAlsoInALetterboxedWindow) {
    int taps = 0;
    Widget* const corner = scene().addChild(make<Widget>());
    corner->setContentSize({100, 100});
    corner->onTap([&] { ++taps; });
    // The 1280x720 scene is drawn at half size, 640x360, with bars 100 high above and below. The
    // 100x100 corner widget then covers window y 410 to 460, so a click at y 435 hits it and one
    // at 535 falls into the lower bar.
    SDL_SetWindowSize(Stage::get().window()->handle(), 640, 560);
    const auto click = [&](int x, int y, Uint8 button) {
        send(mouseButton(SDL_MOUSEBUTTONDOWN, x, y, button));
        send(mouseButton(SDL_MOUSEBUTTONUP, x, y, button));
    };

    click(25, 435, SDL_BUTTON_RIGHT);
    click(25, 535, SDL_BUTTON_LEFT);
    EXPECT_EQ(taps, 0);
    click(25, 435, SDL_BUTTON_LEFT);
    EXPECT_EQ(taps, 1);
}

TEST_F(HostTest, TheWheelScrollsWhatIsUnderThePointer) {
    ScrollView* const list = scene().addChild(ScrollView::create(Axis::Vertical, {300, 300}));
    list->setInnerSize({300, 3000});
    const float top = list->innerContainer().y();
    // SDL counts the pointer from the top, so y 620 is 100 above the bottom of the scene and
    // inside the list. A negative wheel step moves the content up, which raises the y of the
    // container.
    send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1, .mouseX = 100, .mouseY = 620}});
    advance(1);
    EXPECT_GT(list->innerContainer().y(), top);
}

TEST_F(HostTest, KeysTypeAndPasteIntoTheEditBoxAndEscapeGoesBack) {
    EditBox* const box = scene().addChild(EditBox::create({300, 60}));
    box->openKeyboard();
    send({.text = {.type = SDL_TEXTINPUT, .text = "дом"}});
    // Left puts the cursor before the last letter and Backspace removes the middle one, so the
    // pasted letter lands between the other two and makes "дым".
    pressKey(SDLK_LEFT);
    pressKey(SDLK_BACKSPACE);
    SDL_SetClipboardText("ы");
    constexpr SDL_Keycode kRussianKeyOfV = 0x43C;
    // In a Russian layout the V key carries another key code, so the paste must be recognised by
    // its scancode.
    send({.key = {.type = SDL_KEYDOWN,
                  .keysym = {.scancode = SDL_SCANCODE_V, .sym = kRussianKeyOfV, .mod = KMOD_LCTRL}}});
    EXPECT_EQ(box->text(), "дым");

    pressKey(SDLK_ESCAPE);
    // Escape sent with true must not add a second backKeyPressed.
    pressKey(SDLK_ESCAPE, true);
    EXPECT_THAT(heard, ElementsAre("backKeyPressed()"));
}

TEST_F(HostTest, WhileAFilmPlaysWhatAKeyOrTheWindowChangesIsDrawnInTheNextFrame) {
    FakeMedia media;
    // At 24 pictures a second there are gaps between pictures, in which a change is either drawn
    // at once or left for the next one.
    media.script.framesPerSecond = 24;
    VideoPlayer* const film = scene().addChild(VideoPlayer::create());
    film->setContentSize({320, 180});
    film->setURL("https://example.org/film.mp4");
    film->play();
    EditBox* const box = scene().addChild(EditBox::create({300, 60}));
    box->setPosition({640, 400});
    box->openKeyboard();
    send({.text = {.type = SDL_TEXTINPUT, .text = "дом"}});
    advance(1);
    // Without a playing film the checks below would say nothing about waiting for a picture.
    ASSERT_TRUE(media.last().isPlaying());

    EXPECT_TRUE(isDrawnAtOnce([&] { pressKey(SDLK_BACKSPACE); })) << "a key";
    EXPECT_EQ(box->text(), "до");
    EXPECT_TRUE(isDrawnAtOnce([&] { send(windowEvent(SDL_WINDOWEVENT_EXPOSED)); })) << "the window";
    // Text set by the program, unlike the key and the window event above, must not force a frame
    // of its own.
    EXPECT_FALSE(isDrawnAtOnce([&] { box->setText("дым"); }))
        << "what the program changes waits for a picture";
}

TEST(OptionsTest, ValuesAreTakenAndBadOnesEndTheRunWithOneLine) {
    const std::array good{
        "velunar", "--size", "1280x800", "--dpi", "160", "--api-url", "https://example.org/"};
    const auto options = std::get<host::Options>(host::parseOptions(good.size(), good.data()));
    EXPECT_EQ(options.size, Size(1280, 800));
    EXPECT_EQ(options.dpi, 160);
    EXPECT_EQ(options.apiUrl, "https://example.org/");

    // In turn: no height, a zero width, a third number, a width too big for an int, a zero, a word
    // for a number, a missing file and an unknown name.
    for (const char* bad : {"--size=1280", "--size=0x720", "--size=1280x720x3", "--size=99999999999x720",
                            "--dpi=0", "--dpi=many", "--ca-file=/missing", "--unknown"}) {
        const std::array arguments{"velunar", bad};
        testing::internal::CaptureStderr();
        const auto result = host::parseOptions(arguments.size(), arguments.data());
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << bad;
        // std::get throws if the parser accepted the value and returned Options, so that fails the
        // test too.
        EXPECT_NE(std::get<host::EarlyExit>(result).status, 0) << bad;
    }
}

}  // namespace
}  // namespace test
