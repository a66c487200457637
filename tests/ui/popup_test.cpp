/*
 * Checks how popups and native alerts take input and hand back answers. The popup tests put a
 * popup over two stacked scenes, then tap, drag or press back and look at what is left on screen.
 * The alert tests replace the platform's dialogs with a recording host, which presses the buttons,
 * and collect the callbacks in the order in which they arrive.
 */
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "support/app_test.h"
#include "ui/native_alert.h"
#include "ui/screen_popup.h"

namespace test {
namespace {

using namespace engine;
using namespace velunar;
using testing::ElementsAre;
using testing::Pair;

class PopupTest : public AppTest {
protected:
    // Two scenes are needed so that the back key has one to return to once the popup has taken its
    // share.
    PopupTest() {
        SceneManager::pushScene(SceneType::Main);
        SceneManager::pushScene(SceneType::AboutFilm);
    }

    void showStill(int width, int height) {
        ScreenPopup* popup = ScreenPopup::create(nullptr);
        popup->setSprite(Texture::fromEncoded(solidPicture(width, height, {200, 120, 40, 255})));
        SceneManager::showPopup(popup);
        advance(0.5);
    }
};

class CountingPopup : public ZudedeVuvorodBasePopup {
public:
    // Both handlers append to one string, so a test sees the number of touches and their order
    // together.
    void hitInContentRect() override { hits += 'i'; }
    void hitOutContentRect() override { hits += 'o'; }

    std::string hits;
};

TEST_F(PopupTest, ATouchCountsWhereItEnds) {
    auto* popup = makeAndInit<CountingPopup>(nullptr);
    Layout* panel = popup->addChild(Layout::create({200, 100}));
    panel->place(anchor::kCenter, {300, 300});
    popup->setContentRect(panel);
    SceneManager::showPopup(popup);

    // The panel spans x 200 to 400 and y 250 to 350, so the first tap is exactly on its corner,
    // which counts as inside, and the second is one point beyond. The drags cross the border in
    // both directions, and the end point decides.
    tap({400, 350});
    tap({401, 350});
    drag({10, 10}, {300, 300});
    drag({300, 300}, {10, 10});
    EXPECT_EQ(popup->hits, "ioio");
}

TEST_F(PopupTest, AWideStillFitsTheWidthAndClosesOnATapOnIt) {
    showStill(40, 10);
    const double width = 0.8 * visibleSize().width;
    EXPECT_THAT(find<Sprite>()->worldBox().size, IsSize({width, width / 4}));

    tap(find<Sprite>());
    advance(0.5);
    EXPECT_EQ(find<ScreenPopup>(), nullptr);
}

TEST_F(PopupTest, ATallStillFitsTheHeightAndTakesTheBackKeyOnce) {
    showStill(10, 20);
    const double height = 0.8 * visibleSize().height;
    // The picture is twice as high as wide, so height is the limit and the width follows as half
    // of it.
    EXPECT_THAT(find<Sprite>()->worldBox().size, IsSize({height / 2, height}));
    EXPECT_THAT(find<Sprite>()->worldBox().center(), IsNear(visibleSize().center()));

    pressBack();
    EXPECT_EQ(shownBlankScreen(), SceneType::AboutFilm);
    // No time has passed since the first press, so the popup may still be closing; it must not
    // swallow this press, which belongs to the scene below.
    pressBack();
    EXPECT_EQ(shownBlankScreen(), SceneType::Main);
    advance(0.5);
    EXPECT_EQ(find<ScreenPopup>(), nullptr);
}

class AlertTest : public ServiceTest {
protected:
    using Answer = NativeAlert::ButtonType;

    void ask(int tag) {
        NativeAlert::showWithCallback(
            "title", "message", "no", "yes", "later", tag,
            [this](int asked, Answer answer) { answers.emplace_back(asked, answer); });
    }

    std::vector<std::pair<int, Answer>> answers;
};

TEST_F(AlertTest, EachAlertCallsBackOnceWithItsTagAndButton) {
    // This alert has no callback but still takes its place in the queue. The first Negative below
    // answers it, which leaves Positive, Negative and Neutral for tags 1, 2 and 3.
    NativeAlert::show("title", "message", "close");
    for (const int tag : {1, 2, 3}) {
        ask(tag);
    }
    // Index 0 is the alert without a callback, so index 1 is the one with tag 1.
    const ShownAlert shown = host.alerts.at(1);
    EXPECT_THAT((std::array{shown.title, shown.message, shown.negative, shown.positive, shown.neutral}),
                ElementsAre("title", "message", "no", "yes", "later"));

    using enum AlertButton;
    for (const AlertButton button : {Negative, Positive, Negative, Neutral}) {
        host.answerAlert(button);
    }
    // The alert with this id has been answered already, so a late dismissal must not add a fourth
    // entry.
    NativeAlert::alertDidDismiss(shown.id, -1);
    EXPECT_THAT(answers,
                ElementsAre(Pair(1, Answer::Positive), Pair(2, Answer::Negative), Pair(3, Answer::Other)));
}

TEST_F(AlertTest, AHostWithoutDialogsNeverAnswers) {
    bridge::undefine(host_class::kAlert, "showNativeAlert");
    ask(1);
    NativeAlert::alertDidDismiss("", -1);
    EXPECT_THAT(answers, ElementsAre());
}

TEST_F(AlertTest, AnErrorIsShownUnderItsTitle) {
    MessageBox(TE_Error("message", "title", 0, ""));
    EXPECT_THAT(host.messageBoxes, ElementsAre(ShownMessageBox{.text = "message", .title = "title"}));
}

}  // namespace
}  // namespace test
