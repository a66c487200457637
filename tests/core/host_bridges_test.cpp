/*
 * Exercises the static helpers that connect the app to its Android host: the back key, the
 * connection state, and calls such as opening an app or keeping the screen awake. A simulated host
 * answers the calls and records them by host class, so tests compare whole lists of calls. The
 * back key works the other way round, going from the host to the latest popup listener that is
 * still alive and otherwise to the screen.
 */
#include "core/back_key.h"
#include "core/connection_status.h"
#include "core/host_services.h"
#include "support/app_test.h"

namespace velunar {
namespace {

using namespace engine;
using namespace testing;

class HostBridgesTest : public test::AppTest {
public:
    struct Listener : Ref {
        void hear() { ++presses; }
        void ignore() {}
        int presses = 0;
    };
};

TEST_F(HostBridgesTest, BackKeyGoesToTheLatestPopupAndThenToTheScreen) {
    // With no listener registered yet, a press must simply do nothing.
    pressBack();
    Listener screen;
    Listener lower;
    Listener upper;
    BackKeyAndroidHelper::setCurrentBackKeyCallback(&screen, &Listener::hear);
    BackKeyAndroidHelper::addBackKeyPopupCallback(&lower, &Listener::hear);
    BackKeyAndroidHelper::addBackKeyPopupCallback(&upper, &Listener::hear);
    // Adding a target again neither moves it to the top nor replaces its method: upper still gets
    // the next two presses, and lower later hears its own through hear.
    BackKeyAndroidHelper::addBackKeyPopupCallback(&lower, &Listener::ignore);

    pressBack();
    pressBack();
    BackKeyAndroidHelper::removeBackKeyPopupCallback(&upper);
    pressBack();
    // One removal is enough, although lower was added twice.
    BackKeyAndroidHelper::removeBackKeyPopupCallback(&lower);
    pressBack();

    EXPECT_EQ(upper.presses, 2);
    EXPECT_EQ(lower.presses, 1);
    EXPECT_EQ(screen.presses, 1);
}

TEST_F(HostBridgesTest, BackKeyPassesOverTargetsThatAreGone) {
    RefPtr<Listener> screen = makeRef<Listener>();
    BackKeyAndroidHelper::setCurrentBackKeyCallback(screen.get(), &Listener::hear);
    // This listener dies at the end of the statement, so its entry is stale by the time the key is
    // pressed and the press goes on to the screen.
    BackKeyAndroidHelper::addBackKeyPopupCallback(makeRef<Listener>().get(), &Listener::hear);
    pressBack();
    EXPECT_EQ(screen->presses, 1);

    screen = nullptr;
    // Now the screen is gone as well, and the press must not reach freed memory.
    pressBack();
}

TEST_F(HostBridgesTest, ConnectionIsProbedOnlyWhileItSeemsDown) {
    EXPECT_FALSE(ConnectionStatusHelper::isInternetConnected(false));
    EXPECT_TRUE(ConnectionStatusHelper::isInternetConnected(true));
    EXPECT_TRUE(ConnectionStatusHelper::isInternetConnected(true));
    // One probe for three calls: the last one finds the connection already up and does not ask the
    // host again.
    EXPECT_THAT(host.callsOn(host_class::kConnectivity),
                ElementsAre("checkConnection(\"" + server.url("api/server.php") + "\")"));

    host.goOffline();
    EXPECT_FALSE(ConnectionStatusHelper::isInternetConnected(true));
    host.goOnline();
    // The host's own notice is enough to bring the state back up.
    EXPECT_TRUE(ConnectionStatusHelper::isInternetConnected(false));
}

TEST_F(HostBridgesTest, OnlyJsonCountsAsAnAnswerToTheProbe) {
    // A hotspot's login page is an answer too, but it does not come from the server, so it must
    // not count as a connection.
    for (const std::string answer : {"{}", "", "<html>Sign in to the hotspot</html>"}) {
        host.setResult("checkConnection", answer);
        ConnectionStatusHelper::checkConnection();
        EXPECT_EQ(ConnectionStatusHelper::isInternetConnected(false), answer == "{}") << answer;
    }
}

TEST_F(HostBridgesTest, ServicesReachTheHost) {
    host.setResult("openApp", true);
    EXPECT_TRUE(OpenAppHelper::openApp("some.app"));
    EXPECT_TRUE(ConnectionStatusHelper::isWiFi());
    SleepHelper::disableSleep();
    SleepHelper::enableSleep();
    CookiesHelper::flushCookies();
    CookiesHelper::clearCookies();

    EXPECT_THAT(host.callsOn(host_class::kActivity),
                ElementsAre(R"(openApp("some.app"))", "disableSleep()", "enableSleep()"));
    EXPECT_THAT(host.callsOn(host_class::kCookies), ElementsAre("flushCookies()", "clearCookies()"));
}

TEST_F(HostBridgesTest, AMethodThatTheHostLacksAnswersNo) {
    // The prepared answer is yes, so a no below can only come from the missing method.
    host.setResult("openApp", true);
    bridge::undefine(host_class::kActivity, "openApp");
    bridge::undefine(host_class::kConnectivity, "isWiFi");
    bridge::undefine(host_class::kConnectivity, "checkConnection");

    EXPECT_FALSE(OpenAppHelper::openApp("some.app"));
    EXPECT_FALSE(ConnectionStatusHelper::isWiFi());
    EXPECT_FALSE(ConnectionStatusHelper::isInternetConnected(true));
}

}  // namespace
}  // namespace velunar
