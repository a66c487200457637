/*
 * Checks calls across the bridge by class name, method name and JNI signature, with lambdas
 * registered as the far side. A test defines entries, calls them, and reads the outcome from the
 * return value, the variables that the lambdas capture, or the log. A call that finds no fitting
 * entry returns false, so a failed lookup is an ordinary result here.
 */
#include "engine/bridge/bridge.h"

#include "engine/bridge/platform.h"
#include "support/service_test.h"

namespace test {
namespace {
using namespace engine;
using testing::ElementsAre;

constexpr char kClass[] = "some/Class";

// Checked while compiling. The three refusals below each differ in one thing: the width of a
// parameter, the return type, and the number of parameters.
static_assert(bridge::describes<void, std::int64_t, const char*>("(JLjava/lang/String;)V"));
static_assert(!bridge::describes<void, int>("(J)V"));
static_assert(!bridge::describes<bool, int>("(I)V"));
static_assert(!bridge::describes<void, int>("(II)V"));

using BridgeTest = ServiceTest;

TEST_F(BridgeTest, ACallCarriesEveryTypeThereAndTheResultBack) {
    bridge::defineStatic(kClass, "describe",
                         [](bool z, int i, std::int64_t j, float f, const std::string& text) {
                             // 1 << 40 does not fit in 32 bits, so a narrowed argument would
                             // change the text.
                             return HostCall{"", text, {z, i, j, f}}.text();
                         });
    EXPECT_EQ(
        bridge::callStatic<std::string>(kClass, "describe", "(ZIJFLjava/lang/String;)Ljava/lang/String;",
                                        true, -2, std::int64_t{1} << 40, 0.5F, "text"),
        "text(true, -2, 1099511627776, 0.5)");
}

TEST_F(BridgeTest, AMissingMethodIsQuietButAnotherSignatureIsLoud) {
    EXPECT_FALSE(bridge::callStatic(kClass, "take", "(I)V", 1));
    EXPECT_FALSE(bridge::callNative(kClass, "take", 1));
    EXPECT_EQ(logText(), "");

    expectWarning("some/Class.take as (I)V");
    // The lambda's own signature is (F)V, and FAIL reports it if an int gets through.
    bridge::defineStatic(kClass, "take", [](float) { FAIL(); });
    EXPECT_FALSE(bridge::callStatic(kClass, "take", "(I)V", 1));
}

TEST_F(BridgeTest, AnInstanceCallNeedsTheInstance) {
    int calls = 0;
    bridge::defineOnInstance(kClass, "count", [&] { ++calls; });
    EXPECT_TRUE(bridge::callOnInstance(kClass, "count", "()V"));
    // The entry "count" stays defined, so the next call can fail only for want of the instance.
    bridge::undefine(kClass, "getInstance");
    EXPECT_FALSE(bridge::callOnInstance(kClass, "count", "()V"));
    EXPECT_EQ(calls, 1);
}

TEST_F(BridgeTest, AnEntryMayRemoveItselfWhileItRuns) {
    std::string heard;
    // The 100 characters are too many for a string's inline buffer, so reading them after undefine
    // would touch freed memory if the running lambda were destroyed.
    bridge::defineNative(kClass, "once", [&heard, kept = std::string(100, 'k')](const std::string& text) {
        bridge::undefine(kClass, "once");
        heard = text + kept.back();
    });
    EXPECT_TRUE(bridge::callNative(kClass, "once", "o"));
    EXPECT_EQ(heard, "ok");
}

TEST_F(BridgeTest, TheMessageBoxAndLinksReachTheHost) {
    showMessageBox("text", "title");
    EXPECT_TRUE(openUrl("https://example.org/"));
    EXPECT_THAT(host.messageBoxes, ElementsAre(ShownMessageBox{.text = "text", .title = "title"}));
    EXPECT_THAT(host.openedUrls, ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace test
