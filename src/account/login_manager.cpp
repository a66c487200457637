#include "account/login_manager.h"

#include <optional>

#include "account/social_bridge.h"
#include "core/api_request.h"
#include "core/json.h"
#include "core/md5.h"
#include "core/user_manager.h"
#include "engine/base/notify.h"
#include "engine/bridge/platform.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings.h"
#include "vocabulary/dictionary_client.h"

namespace velunar {
using namespace engine;
namespace {

constexpr RequestPolicy kPolicy{.timeoutSeconds = 15, .dispatch = Dispatch::Queued};

/// In inches. The server's statistics draw this line elsewhere than the layout does.
constexpr double kLargestPhoneDiagonal = 6;

struct SocialNetwork {
    SocialBridge* bridge;
    const char* name;
    const char* tokenField;
};

/// Words the server's "error_code" for the user.
using RefusalReader = TE_Error (*)(const std::string& code);

std::optional<SocialNetwork> networkOf(SocialType type) {
    switch (type) {
        case SocialType::Facebook: return SocialNetwork{FBHelper::getInstance(), "fb", "access_token"};
        case SocialType::Vk: return SocialNetwork{VKHelper::getInstance(), "vk", "access_token"};
        case SocialType::Google: return SocialNetwork{GPHelper::getInstance(), "google", "code"};
    }
    return std::nullopt;
}

TE_Error signInError(const std::string& title, const std::string& message) {
    return {message, title, 0, ""};
}

TE_Error loginRefusal(const std::string& /*code*/) {
    return signInError("Ошибка входа",
                       "Пользователь с такими данными не найден. "
                       "Проверьте, правильно ли вы ввели свои данные");
}

TE_Error registrationRefusal(const std::string& code) {
    if (code == "bad_captcha") {
        return signInError("Неправильный ввод",
                           "Вы неправильно ввели цифры с картинки. Пожалуйста, попробуйте ещё раз.");
    }
    if (code == "email_used") {
        return signInError("E-mail занят",
                           "Введённый вами почтовый адрес уже зарегистрирован в системе. "
                           "Пожалуйста, используйте другой почтовый адрес для регистрации.");
    }
    return signInError("", "Ошибка регистрации");
}

void addApplication(Query& form) {
    form.addRaw("app_id", "velunar").addRaw("platform", "android");
}

void addDevice(Query& form) {
    const bool isTablet = visibleSize().diagonal() > kLargestPhoneDiagonal * deviceInfo().dpi;
    form.addRaw("os_version", deviceInfo().systemVersion)
        .addRaw("device_type", isTablet ? "tablet" : "phone");
}

/// `onReply` gets the body of a reply that reports success.
void post(const Query& form, std::function<void(const std::string& body)> onReply,
          const ErrorCallback& onError) {
    sendForm(Query::api("api/auth.php"), form, kPolicy,
             [onReply = std::move(onReply), onError](const HttpResponse& response) {
                 if (response.succeeded()) {
                     onReply(response.body);
                 } else {
                     notify(onError, errorOf(response));
                 }
             });
}

void fetchUser(const Callback& onOk, const ErrorCallback& onError) {
    ZudedeVuvorodAPIManager::getInstance()->requestUserInfo(kApiBaseUrl, onOk, onError);
}

void sendEmailForm(Query form, RefusalReader readRefusal, const Callback& onOk,
                   const ErrorCallback& onError) {
    addApplication(form);
    addDevice(form);
    const auto onReply = [readRefusal, onOk, onError](const std::string& body) {
        const JsonDocument reply(body);
        if (!reply.isValid()) {
            notify(onError, kServerUnavailableError);
        } else if (const JsonView code = reply["error_code"]; code.exists()) {
            notify(onError, readRefusal(code.asString()));
        } else {
            fetchUser(onOk, onError);
        }
    };
    post(form, onReply, onError);
}

Callback thenReloadDictionary(const Callback& onOk) {
    return [onOk] {
        notify(onOk);
        VideoDictionaryAPIManager::getInstance()->requestUserWords();
    };
}

Query socialForm(const SocialNetwork& network, const std::string& token, const std::string& userId,
                 const std::string& email) {
    Query form = Query::form().addRaw("network", network.name);
    if (!userId.empty()) {
        form.add("soc_user_id", userId);
    }
    if (!email.empty()) {
        form.add("email", email);
    }
    addApplication(form);
    form.add(network.tokenField, token);
    addDevice(form);
    return form.addRaw("sig", MD5Namespace::md5(token + userId + email + deployment().signingSalt));
}

}  // namespace

ZudedeVuvorodLoginManager* ZudedeVuvorodLoginManager::getInstance() {
    static Immortal<ZudedeVuvorodLoginManager> instance;
    return instance.get();
}

void ZudedeVuvorodLoginManager::startSocialLogin(SocialType type, const Callback& onOk,
                                                 const ErrorCallback& onError) {
    if (const std::optional<SocialNetwork> network = networkOf(type)) {
        network->bridge->login(
            [=, this](const std::string& token, const std::string& userId, const std::string& email) {
                sendSocialInfoToServer(type, token, userId, onOk, onError, email);
            },
            [onError](const std::string& message) { notify(onError, signInError("", message)); });
    }
}

void ZudedeVuvorodLoginManager::sendSocialInfoToServer(SocialType type, const std::string& token,
                                                       const std::string& userId, const Callback& onOk,
                                                       const ErrorCallback& onError,
                                                       const std::string& email) {
    const std::optional<SocialNetwork> network = networkOf(type);
    if (!network) {
        return;
    }
    // Whether the server took the token shows only in the user information.
    const auto onReply = [onOk, onError](const std::string& /*body*/) {
        Settings::getInstance()->setBool("social_login_finished", true);
        Settings::getInstance()->flush();
        fetchUser(thenReloadDictionary(onOk), onError);
    };
    post(socialForm(*network, token, userId, email), onReply, onError);
}

void ZudedeVuvorodLoginManager::startEmailLogin(const std::string& email, const std::string& password,
                                                const Callback& onOk, const ErrorCallback& onError) {
    sendEmailForm(Query::form().add("email", email).add("password", password), loginRefusal,
                  thenReloadDictionary(onOk), onError);
}

void ZudedeVuvorodLoginManager::startRegister(const std::string& email, const std::string& /*password*/,
                                              const Callback& onOk, const ErrorCallback& onError) {
    sendEmailForm(Query::form().add("email", email).add("captcha", deployment().captchaAnswer),
                  registrationRefusal, onOk, onError);
}

void ZudedeVuvorodLoginManager::logout(const Callback& onOk, const ErrorCallback& onError) {
    FBHelper::getInstance()->logout();
    VKHelper::getInstance()->logout();
    GPHelper::getInstance()->logout();
    ZudedeVuvorodAPIManager::getInstance()->logout(kApiBaseUrl, onOk, onError);
}

}  // namespace velunar
