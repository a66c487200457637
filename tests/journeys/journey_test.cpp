/*
 * Runs the whole application against a sample server and offers the steps of a user: launching,
 * signing in, choosing, scrolling and closing. The constructor points the application at the
 * server before anything is launched. Most steps end in settle, so the next one finds a screen
 * with no requests, work or animation under way.
 */
#include "journeys/journey_test.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "core/api_request.h"
#include "core/deployment.h"
#include "engine/base/ui_thread.h"
#include "engine/base/workers.h"
#include "engine/net/cookie_jar.h"
#include "engine/net/http_client.h"
#include "engine/scene/stage.h"

namespace test {
using namespace engine;
using namespace velunar;

namespace {

// The application and the sample server both get these values, and a difference between the two
// would make the server turn requests down.
constexpr char kSigningSalt[] = "sample salt";
constexpr char kCaptchaAnswer[] = "sample captcha";
constexpr char kSocialToken[] = "sample token";

constexpr double kLongestAnimation = 1.1;  // seconds
constexpr std::chrono::milliseconds kPollInterval{10};

}  // namespace

JourneyTest::JourneyTest() {
    setDeployment({.apiUrl = site.apiUrl(),
                   .staticUrl = site.staticUrl(),
                   .signingSalt = kSigningSalt,
                   .captchaAnswer = kCaptchaAnswer});
    // Stands in for the platform call, so that no test opens a real browser.
    bridge::defineStatic(host_class::kPlatform, "openURL", [](const std::string& /*url*/) { return true; });
}

JourneyTest::~JourneyTest() {
    // Skipped when the launch failed or closeWindow has already shut the desktop down.
    if (isLaunched_) {
        desktop.shutDown();
    }
}

sample_server::Options JourneyTest::siteOptions() {
    setenv("VELUNAR_SOCIAL_TOKEN", kSocialToken, 1);
    return {.signingSalt = kSigningSalt,
            .captchaAnswer = kCaptchaAnswer,
            .socialToken = kSocialToken,
            .samplePassword = kPassword,
            .sendMail = [this](const std::string& /*to*/, const std::string& text) {
                // Mail is added here and read by the test through mail(), possibly on different
                // threads, so both sides take the lock.
                const std::scoped_lock lock(mailMutex_);
                mail_.push_back(text);
            }};
}

void JourneyTest::launch() {
    // Stored before the assertion, which leaves this method on failure, so the destructor knows
    // whether there is anything to shut down.
    isLaunched_ = desktop.launch();
    ASSERT_TRUE(isLaunched_);
    settle();
}

void JourneyTest::passSlides() {
    constexpr int kSlides = 4;
    for (int slide = 0; slide < kSlides; ++slide) {
        drag(visibleSize().at({0.6, 0.5}), visibleSize().at({0.3, 0.5}));
        settle();
    }
    choose("Смотреть");
}

void JourneyTest::signIn() {
    choose("Вход");
    fillIn({sample_server::kSampleEmail, kPassword});
    choose("Войти");
}

void JourneyTest::signOut() {
    openProfile();
    choose(findIcon("profile_popup/exit.png"));
    choose("Выйти");
}

void JourneyTest::leaveSessionCookie() {
    sendForm(Query::api("api/auth.php"),
             Query::form().add("email", sample_server::kSampleEmail).add("password", kPassword),
             {15, Dispatch::Queued});
    // The cookie comes with the reply, so the request must be finished before the jar is written
    // out for the launch to find.
    finishRequests();
    CookieJar::getInstance()->flush();
}

bool JourneyTest::isIdle() {
    return HttpClient::getInstance()->isIdle() && Workers::isIdle();
}

// A reply can start an animation, and the end of an animation can start a request. So it waits for
// idleness, lets 1.1 seconds pass, and begins again if that brought new work. It gives up when
// runUntil does, and does not loop for ever.
void JourneyTest::settle() {
    do {
        if (!runUntil(isIdle)) {
            return;
        }
        advance(kLongestAnimation);
    } while (!isIdle());
}

bool JourneyTest::pollUntil(const std::function<bool()>& condition) {
    // Posts an empty task every 10 ms, so that the UI thread wakes and the condition is looked at
    // again even when nothing else happens. On return the jthread stops and joins the loop by
    // itself.
    const std::jthread alarm([](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(kPollInterval)) {
            UiThread::post([] {});
        }
    });
    return runUntil(condition);
}

void JourneyTest::choose(const Node* node) {
    tap(node);
    settle();
}

void JourneyTest::goBack() {
    pressKey(SDLK_ESCAPE);
    settle();
}

/// The avatar is a downloaded picture, so it is found by its neighbour.
void JourneyTest::openProfile() {
    const Node* const about = findIcon("info_icon.png");
    ASSERT_NE(about, nullptr);
    const Rect neighbour = about->parent()->worldBox();
    // The avatar is expected one neighbour's width to the left of the info button.
    tap(neighbour.center() - Vec2{neighbour.size.width, 0});
    settle();
}

void JourneyTest::openCategory(std::string_view current, std::string_view wanted) {
    choose(current);
    choose(wanted);
}

Node* JourneyTest::scrolledTo(Node* node) {
    constexpr int kMostDrags = 20;
    const Vec2 middle = visibleSize().center();
    const float reach = visibleSize().height / 3;
    for (int drags = 0; node && drags < kMostDrags; ++drags) {
        // On a 720 high screen reach is 240. A node at y -300 is 660 below the middle, so two
        // drags of 240 leave 180, which is near enough to stop. Null is handed back untouched, and
        // after 20 drags the node is returned wherever it is.
        const float distance = middle.y - node->worldBox().center().y;
        if (std::abs(distance) < reach) {
            break;
        }
        // A node below the middle gives a positive distance and so an upward drag, which pulls it
        // into view.
        drag(middle, middle + Vec2{0, std::clamp(distance, -reach, reach)});
        settle();
    }
    return node;
}

std::vector<std::string> JourneyTest::mail() {
    const std::scoped_lock lock(mailMutex_);
    return mail_;
}

void JourneyTest::closeWindow() {
    send({.type = SDL_QUIT});
    // A false result is the sign that the host has seen the quit event and wants to end.
    EXPECT_FALSE(desktop.handleEvents());
    desktop.shutDown();
    // Keeps the destructor from shutting the desktop down a second time.
    isLaunched_ = false;
}

void JourneyTest::sendWindowEvent(SDL_WindowEventID event) {
    send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(event)}});
}

}  // namespace test
