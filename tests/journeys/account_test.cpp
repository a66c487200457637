#include "account/feedback_scene.h"
#include "account/login_scene.h"
#include "core/scene_manager.h"
#include "journeys/journey_test.h"
#include "screens/serial_preview.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

class AccountJourney : public JourneyTest {
protected:
    AccountJourney() {
        launch();
        passSlides();
        signIn();
    }

    /// On its return the application asks the server, and so learns whether it is there.
    void comeBackLater() {
        minimizeWindow();
        restoreWindow();
        settle();
    }

    void writeFeedback(const std::string& text) {
        openProfile();
        screenshot("journey-profile");
        choose("Обратная связь");
        fillIn({sample_server::kSampleEmail, text});
        screenshot("journey-feedback");
        choose("Отправить");
        pressKey(SDLK_RETURN);
        settle();
        EXPECT_FALSE(find<FeedbackScene>());
    }
};

TEST_F(AccountJourney, FeedbackReachesTheServiceAlsoAfterAnOutage) {
    writeFeedback("Спасибо!");
    EXPECT_THAT(mail(), ElementsAre("From anna@example.com: Спасибо!"));

    site.stop();
    comeBackLater();
    writeFeedback("Пишу из метро");
    site.start();
    comeBackLater();
    EXPECT_THAT(mail(), ElementsAre(_, "From anna@example.com: Пишу из метро"));
}

TEST_F(AccountJourney, WhoeverSignsInNextSeesNothingOfTheFormerUser) {
    choose(scrolledTo(findText("Night Train North")));
    choose(findIcon("like_icon_off.png"));
    goBack();
    openCategory("Все", "Избранное");
    screenshot("journey-favourites");
    EXPECT_TRUE(findText("Night Train North"));

    signOut();
    ASSERT_TRUE(find<LoginScene>());
    EXPECT_THAT(site.requestsTo("signin"), SizeIs(1));
    EXPECT_FALSE(files::read(dataPath("user_info")));

    choose("Google+");
    openCategory("Все", "Избранное");
    EXPECT_TRUE(findText("Нет фильмов добавленных в Избранное."));
    openProfile();
    EXPECT_TRUE(findText("Гость из Google"));
}

/// The server may end the session while the search is open over a title page. The login screen then takes the
/// page's place below it, and a result must not take the login screen's.
TEST_F(AccountJourney, AResultFoundAfterTheServerEndsTheSessionLeavesTheLoginScreenBelowIt) {
    choose(scrolledTo(findText("Night Train North")));
    choose(findIcon("lupa.png"));
    type("against");
    site.setHook([](const sample_server::Request& request, const auto& answer) {
        return request.path.ends_with("get_user_info.php")
                   ? sample_server::Reply{.body = R"({"error":"not_signed_in"})"}
                   : answer();
    });
    comeBackLater();
    ASSERT_TRUE(find<LoginScene>());

    choose(find<SerialPreview>());
    EXPECT_EQ(SceneManager::getScenesStackSize(), 2);
    goBack();
    EXPECT_TRUE(find<LoginScene>());
}

}  // namespace
}  // namespace test
