/*
 * Walks through the login screens by tapping, typing and dragging, and checks what they show and
 * what they ask of the host and the server. The intro slides depend on the stored first_time
 * setting, which two tests remove to bring them up. Sign-in and registration share EmailFormTest,
 * which opens and fills its form in the constructor, so a test body starts with a form ready to
 * submit. Message boxes are taken away as they are read, so a check sees those that came since the
 * last one.
 */
#include "account/account_test.h"
#include "account/login_scene.h"
#include "engine/storage/settings.h"
#include "engine/widgets/edit_box.h"
#include "ui/license_popup.h"
#include "ui/loaders.h"
#include "ui/page_view_extended.h"

namespace test {
namespace {
using namespace engine;
using namespace velunar;
using namespace testing;

constexpr char kAuth[] = "api/auth.php";
constexpr char kFirstCaption[] = "Включайте английские и русские субтитры";

using LoginScreensTest = AccountTest;

TEST_F(LoginScreensTest, TheSlidesCoverOnlyTheFirstStart) {
    Settings::getInstance()->remove("first_time");
    openLogin();
    advance(1.1);
    // The network buttons lie under the slides, and a tap there must not reach them.
    tapText("ВКонтакте");
    EXPECT_THAT(host.callsTo("startLogin"), IsEmpty());
    EXPECT_LT(findPicture("slides/1.png")->worldBox().right(), findText(kFirstCaption)->worldBox().left());

    for (int page = 1; page <= 4; ++page) {
        screenshot("slide" + std::to_string(page));
        const Node* const picture = findPicture("slides/" + std::to_string(page) + ".png");
        // At rest, the picture of the current page ends at the middle of the screen; the drag and
        // the second after it bring the next page there.
        EXPECT_NEAR(picture->worldBox().right(), scene().width() / 2, 1) << page;
        drag({700, 400}, {400, 400});
        advance(1);
    }
    tapText("Смотреть");
    advance(0.5);
    EXPECT_EQ(find<PageViewExtended>(), nullptr);
    screenshot("login");

    Settings::getInstance()->reload();
    openLogin();
    EXPECT_EQ(find<PageViewExtended>(), nullptr);
}

class SquarishScreenTest : public AccountTest {
protected:
    SquarishScreenTest() : AccountTest({"squarish", {1024, 768}, 160}) {}
};

TEST_F(SquarishScreenTest, TheCaptionStandsBelowItsSlide) {
    Settings::getInstance()->remove("first_time");
    openLogin();
    advance(1.1);
    screenshot("slide1");
    // World y grows upwards, so a caption whose top is less than the picture's bottom lies below
    // it.
    EXPECT_LT(findText(kFirstCaption)->worldBox().top(), findPicture("slides/1.png")->worldBox().bottom());
}

TEST_F(LoginScreensTest, ASocialSignInLocksInputUntilItIsCancelledOrFails) {
    openLogin("ВКонтакте");
    // VK has not answered yet, so this tap must start nothing.
    tapText("Facebook");
    EXPECT_THAT(host.callsTo("startLogin"), ElementsAre(Field(&HostCall::classPath, host_class::kVkLogin)));
    bridge::callNative(host_class::kVkLogin, "onLoginCancel");
    EXPECT_THAT(takeMessageBoxes(), IsEmpty());

    tapText("Google+");
    bridge::callNative(host_class::kGoogleLogin, "onLoginError");
    EXPECT_THAT(takeMessageBoxes(), ElementsAre(kSocialFailureBox));

    // With startLogin gone from the host, the call itself fails and no answer will come; the box
    // and the unlocking must happen all the same.
    bridge::undefine(host_class::kFacebookLogin, "startLogin");
    tapText("Facebook");
    EXPECT_THAT(takeMessageBoxes(), ElementsAre(kSocialFailureBox));

    tapText("Вход");
    EXPECT_NE(findText("Войти"), nullptr);
}

struct Form {
    const char* opener;
    const char* button;
    std::vector<std::string> texts;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Form.
void PrintTo(const Form& form, std::ostream* out) {
    *out << form.opener;
}

class EmailFormTest : public AccountTest, public WithParamInterface<Form> {
protected:
    EmailFormTest() {
        // GetParam already works here, as GoogleTest sets the parameter before it builds the
        // fixture.
        openLogin(GetParam().opener);
        fillIn(GetParam().texts);
    }

    /// The button must work again after each failure, or the next one would show nothing.
    void expectFailure(const ShownMessageBox& box) {
        tapText(GetParam().button);
        finishRequests();
        EXPECT_THAT(takeMessageBoxes(), ElementsAre(box));
        EXPECT_EQ(find<ZudedeVuvorodLoader>(), nullptr);
        EXPECT_EQ(fieldTexts(), GetParam().texts);
    }
};

TEST_P(EmailFormTest, EveryFailureIsShownAndKeepsWhatWasTyped) {
    screenshot("form" + std::to_string(GetParam().texts.size()));
    server.reply(kAuth, "{}", 500);
    expectFailure(kServerUnavailableBox);

    server.reply(kAuth, "<html>");
    expectFailure(kServerUnavailableBox);

    // The login is accepted this time, but without user info the sign-in still fails as a whole.
    server.reply(kAuth, "{}");
    server.reply("get_user_info.php", R"({"error":"not_authorized"})");
    expectFailure(kServerUnavailableBox);

    server.stop();
    expectFailure(kNoConnectionBox);
    EXPECT_FALSE(users().isAuthorized());
}

TEST_P(EmailFormTest, ItIsSentOnceAndSurvivesLeavingTheScreen) {
    server.hold(kAuth);
    tapText(GetParam().button);
    tapText(GetParam().button);
    EXPECT_NE(find<ZudedeVuvorodLoader>(), nullptr);

    // A weak pointer does not keep the form alive, so it can tell at the end that the screen was
    // destroyed once left.
    const WeakPtr<Screen> form = SceneManager::getCurrLayer();
    pressBack();
    server.release(kAuth);
    finishRequests();
    EXPECT_THAT(server.requestsTo(kAuth), SizeIs(1));
    EXPECT_THAT(takeMessageBoxes(), ElementsAre(kServerUnavailableBox));

    tapText(GetParam().opener);
    EXPECT_NE(findText(GetParam().button), nullptr);
    EXPECT_FALSE(form);
}

INSTANTIATE_TEST_SUITE_P(Both, EmailFormTest,
                         Values(Form{"Вход", "Войти", {"anna@example.com", "пароль"}},
                                Form{"Регистрация", "Зарегистрироваться", {"anna@example.com"}}));

TEST_F(LoginScreensTest, RegistrationWantsADotAfterTheAtSign) {
    const std::pair<const char*, ShownMessageBox> refused[] = {{"", kMissingEmailBox},
                                                               {"anna.example.com", kMalformedEmailBox},
                                                               {"anna@example", kMalformedEmailBox},
                                                               {"an.na@example", kMalformedEmailBox}};
    openLogin("Регистрация");
    for (const auto& [address, box] : refused) {
        fillIn({address});
        tapText("Зарегистрироваться");
        EXPECT_THAT(takeMessageBoxes(), ElementsAre(box)) << address;
    }

    // Accepted, since a dot follows the at sign, even with nothing but a space after it. It is
    // sent untrimmed, and the single request shows that the refused addresses sent none.
    fillIn({" анна@example. "});
    tapText("Зарегистрироваться");
    finishRequests();
    ASSERT_THAT(server.requestsTo(kAuth), SizeIs(1));
    EXPECT_EQ(server.requestsTo(kAuth)[0].parameter("email"), " анна@example. ");
}

TEST_F(LoginScreensTest, TheNoticeOpensTheAgreementAndTheRimOfAFieldStartsEditing) {
    openLogin("Регистрация");
    const EditBox* const field = find<EditBox>();
    // Five units above the top of the box is outside it, yet a tap there still starts editing.
    tap(Vec2{field->x(), field->worldBox().top() + 5});
    EXPECT_TRUE(field->isEditing());

    tapText("лицензионного соглашения");
    advance(1);
    EXPECT_NE(find<LicensePopup>(), nullptr);
    screenshot("agreement");
}

}  // namespace
}  // namespace test
