#include "account/feedback_scene.h"
#include "account/login_scene.h"
#include "journeys/journey_test.h"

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

}  // namespace
}  // namespace test
