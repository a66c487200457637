#pragma once

#include <string>
#include <vector>

#include "account/social_type.h"
#include "core/error.h"
#include "core/user_manager.h"
#include "support/app_test.h"

namespace test {

inline const ShownMessageBox kNoConnectionBox{velunar::kNoConnectionError.message, "Соединение отсутствует"};
inline const ShownMessageBox kServerUnavailableBox{velunar::kServerUnavailableError.message,
                                                   "Сервер недоступен"};
inline const ShownMessageBox kSocialFailureBox{"Не удалось выполнить авторизацию. Попробуйте еще раз.", ""};
inline const ShownMessageBox kMissingEmailBox{"Пожалуйста, введите E-mail", "Требуется E-mail"};
inline const ShownMessageBox kMalformedEmailBox{"Похоже, вы неправильно ввели свой E-mail", "Проверьте ввод"};

/// The account's screens are the real ones, and the onboarding slides have been seen.
class AccountTest : public AppTest {
public:
    static constexpr engine::Vec2 kAvatar{1180, 640};

    static velunar::ZudedeVuvorodAPIManager& users() {
        return *velunar::ZudedeVuvorodAPIManager::getInstance();
    }

    /// Starts from the login screen, and taps `button` on it unless that is empty.
    void openLogin(const std::string& button = {});

    /// Over the catalogue, and fully grown.
    void openProfile();
    static engine::Node* exitIcon();

    static std::vector<std::string> fieldTexts();

    /// The message boxes since the last call.
    std::vector<ShownMessageBox> takeMessageBoxes();

protected:
    AccountTest();
    explicit AccountTest(const Device& device);

private:
    static void useAccountScreens();
};

}  // namespace test
