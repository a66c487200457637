/*
 * Opens the profile popup over a signed-in account and checks its layout, the ways it closes, and
 * what signing out clears. Closing takes time, so isOpenAfterAWhile lets half a second pass before
 * it looks. The fixture serves one plain picture for static content, so a test that reads pixels
 * can tell the picture from the background.
 */
#include "account/profile_popup.h"

#include "account/account_test.h"
#include "account/feedback_scene.h"
#include "account/login_scene.h"
#include "catalogue/api_manager.h"
#include "engine/storage/files.h"
#include "player/player_settings.h"
#include "ui/layout_unit.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

class ProfilePopupTest : public AccountTest {
protected:
    ProfilePopupTest() {
        signIn();
        server.replyWith("static", {.body = solidPicture(64, 64, Color3B{200, 120, 60})});
    }

    bool isOpenAfterAWhile() {
        advance(0.5);
        return find<ProfilePopup>() != nullptr;
    }
};

TEST_F(ProfilePopupTest, TheExitIconFollowsAShortNameAndCutsALongOne) {
    openProfile();
    finishRequests();
    screenshot("profile");
    EXPECT_NEAR(exitIcon()->worldBox().left() - findText("Анна")->worldBox().right(), units(20), 0.1);
    // The served picture is 200, 120, 60, so 247 in all three channels means that it does not
    // cover this point.
    EXPECT_THAT(pixelAt(kAvatar - Vec2{2, units(10)}), IsColor({247, 247, 247}));

    signIn({.name = "Анна-Мария Константинопольская-Задунайская"});
    openProfile();
    screenshot("profile-long");
    EXPECT_THAT(shownTexts(), Contains(AllOf(StartsWith("Анна-Мария"), EndsWith("..."))));
    // A long name does not push the icon on without end: it stops 20 units left of kAvatar.x, and
    // the name is cut instead.
    EXPECT_NEAR(exitIcon()->worldBox().right(), kAvatar.x - units(20), 0.1);
}

TEST_F(ProfilePopupTest, ItClosesOnATapBesideItAndOnTheBackKey) {
    openProfile();
    tapText("Анна");
    EXPECT_TRUE(isOpenAfterAWhile());
    tap(Vec2{50, 50});
    EXPECT_FALSE(isOpenAfterAWhile());

    openProfile();
    pressBack();
    EXPECT_FALSE(isOpenAfterAWhile());
    EXPECT_THAT(host.callsTo("showHomescreen"), IsEmpty());
}

TEST_F(ProfilePopupTest, ARowOpensItsScreenOnceAndClosesThePopup) {
    openProfile();
    tapText("Обратная связь");
    // The first row has been chosen, so this tap and the next must be ignored although the popup
    // may still be on the screen.
    tapText("Мой словарь");
    tap(exitIcon());
    EXPECT_FALSE(isOpenAfterAWhile());
    EXPECT_NE(find<FeedbackScene>(), nullptr);
    EXPECT_EQ(shownBlankScreen(), SceneType::Main);
    EXPECT_THAT(host.alerts, IsEmpty());

    openProfile();
    tapText("Мой словарь");
    EXPECT_FALSE(isOpenAfterAWhile());
    EXPECT_EQ(shownBlankScreen(), SceneType::Dictionary);
}

TEST_F(ProfilePopupTest, SigningOutNeedsConsentButNoConnection) {
    // Three things that signing out must reset are set here: the filter, the autonext setting and
    // the previews file.
    VelunarApiManager& catalogue = *VelunarApiManager::getInstance();
    catalogue.setCurrentFilter({.genres = {3}});
    PlayerSettingsHelper::setAutonextEnabled(true);
    ASSERT_TRUE(files::write(dataPath("previews_cache"), "{}"));
    // From here on no request can succeed, so the sign-out has to work on the device alone.
    server.stop();
    openProfile();

    tap(exitIcon());
    EXPECT_THAT(host.alerts,
                ElementsAre(FieldsAre(_, "", "Выйти из текущего аккаунта?", "Отмена", "Выйти", "", _)));
    host.answerAlert(AlertButton::Negative);
    EXPECT_TRUE(isOpenAfterAWhile());
    EXPECT_TRUE(users().isAuthorized());

    tap(exitIcon());
    host.answerAlert(AlertButton::Positive);
    EXPECT_EQ(find<ProfilePopup>(), nullptr);
    EXPECT_NE(find<LoginScene>(), nullptr);
    EXPECT_FALSE(users().isAuthorized());
    EXPECT_THAT(catalogue.current_filter.genres, IsEmpty());
    EXPECT_FALSE(PlayerSettingsHelper::isAutonextEnabled());
    // A missing file and an empty one are both accepted.
    EXPECT_EQ(files::read(dataPath("previews_cache")).value_or(""), "");
    EXPECT_THAT(host.callsTo("logout"), ElementsAre(Field(&HostCall::classPath, host_class::kFacebookLogin),
                                                    Field(&HostCall::classPath, host_class::kVkLogin),
                                                    Field(&HostCall::classPath, host_class::kGoogleLogin)));

    // Before the frame ends, while the popup still exists.
    host.pressBack();
    EXPECT_THAT(host.callsTo("showHomescreen"), SizeIs(1));
    finishRequests();
    // Whatever failed for want of the server must not be reported to the user.
    EXPECT_THAT(takeMessageBoxes(), IsEmpty());
}

}  // namespace
}  // namespace test
