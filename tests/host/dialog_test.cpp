/*
 * Checks the dialogs that the host draws for native alerts and message boxes: their order, their
 * answers by key and tap, and how they shield the scene and fit the screen. Alerts report through
 * alertDidDismiss, which the fixture notes in heard, while ask returns the id that ties an answer
 * to its alert. The last test covers the links that openUrl refuses.
 */
#include "engine/bridge/platform.h"
#include "engine/scene/stage.h"
#include "engine/widgets/widget.h"
#include "host_test.h"

namespace test {
namespace {
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class DialogTest : public HostTest {
protected:
    DialogTest() { application.listenTo<std::string, int>(host_class::kAlert, "alertDidDismiss"); }

    static std::string ask(const std::string& message, const std::string& positive = "Выйти",
                           const std::string& neutral = "") {
        return bridge::callStatic<std::string>(host_class::kAlert, "showNativeAlert",
                                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                               "Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                               "", message, "Отмена", positive, neutral)
            .value();
    }

    // Builds the text that heard holds for a dismissed alert. The code is -1 for the positive
    // button, -2 for cancel and -3 for the neutral one.
    static std::string answer(const std::string& id, int code) {
        return HostCall{.method = "alertDidDismiss", .arguments = {id, code}}.text();
    }
};

TEST_F(DialogTest, DialogsComeOneAtATimeAndEachAlertIsAnsweredOnce) {
    const std::string first = ask("Выйти из текущего аккаунта?");
    showMessageBox("В случае необходимости, мы свяжемся с вами по указанному e-mail: anna@example.org",
                   "Сообщение отправлено");
    // These wait behind the message box; until the first alert is answered, its three texts are
    // the sole ones shown.
    const std::string second = ask("2");
    const std::string third = ask("3", "Да", "Позже");
    const std::string fourth = ask("4", "");
    EXPECT_THAT(shownTexts(), UnorderedElementsAre("Выйти из текущего аккаунта?", "Отмена", "Выйти"));
    screenshot("alert");

    pressKey(SDLK_RETURN);
    // The first Return answers the first alert. This one, sent with true, must not close the
    // message box that has just come up.
    pressKey(SDLK_RETURN, true);
    EXPECT_TRUE(findText("Сообщение отправлено"));
    screenshot("message-box");
    // The first Escape closes the message box, which adds nothing to heard, and the next cancels
    // the second alert with -2.
    pressKey(SDLK_ESCAPE);
    pressKey(SDLK_ESCAPE);
    tapText("Позже");
    // The fourth alert has no positive button, so Return gives -2 here and not -1.
    pressKey(SDLK_RETURN);
    EXPECT_THAT(heard,
                ElementsAre(answer(first, -1), answer(second, -2), answer(third, -3), answer(fourth, -2)));
    EXPECT_THAT(shownTexts(), IsEmpty());
}

TEST_F(DialogTest, TheSceneBeneathGetsNoTouches) {
    int taps = 0;
    Widget* const screen = scene().addChild(make<Widget>());
    screen->setContentSize(visibleSize());
    screen->onTap([&] { ++taps; });
    ask("?");
    tap(Vec2{10, 10});
    // This tap closes the dialog and must not reach the screen widget either, so the count is
    // still 0 afterwards.
    tapText("Отмена");
    EXPECT_EQ(taps, 0);
    tap(Vec2{10, 10});
    EXPECT_EQ(taps, 1);
}

TEST_F(DialogTest, AnEnormousMessageLeavesTheButtonOnScreen) {
    showMessageBox(std::string(20'000, 'W'), std::string(500, 'T'));
    screenshot("long-message");
    for (const Label* label : findAll<Label>()) {
        // World y grows upwards, so a label is on screen when its bottom is above 0 and its top
        // below the visible height.
        EXPECT_GT(label->worldBox().bottom(), 0);
        EXPECT_LT(label->worldBox().top(), visibleSize().height);
    }
    tapText("OK");
    EXPECT_FALSE(desktop.dialogs().current());
}

TEST_F(DialogTest, OnlyWebAndStoreLinksAreOpened) {
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "--help", "ssh://example.org", ""}) {
        EXPECT_FALSE(openUrl(link)) << link;
    }
    EXPECT_THAT(logText(), HasSubstr("refused"));
}

}  // namespace
}  // namespace test
