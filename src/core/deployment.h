#pragma once

#include <string>
#include <string_view>

namespace velunar {

/// What differs from one installation of the service to the next. Each setting names its environment
/// variable.
struct Deployment {
    /// VELUNAR_API_URL. Ends in "/".
    std::string apiUrl = "https://api.example.com/";
    /// VELUNAR_STATIC_URL. No "/" at the end. It serves until the server names another.
    std::string staticUrl = "https://static.example.com";
    /// VELUNAR_SITE_URL. No "/" at the end. Left empty, it becomes the host of `apiUrl`.
    std::string siteUrl;
    /// VELUNAR_SITE_DOMAIN: the web site as the user is told of it.
    std::string siteDomain = "example.com";

    /// VELUNAR_VIDEO_DOMAIN and VELUNAR_SECOND_VIDEO_DOMAIN: a video source that contains one is remote even
    /// without a scheme. An empty one marks nothing.
    std::string videoDomain;
    std::string secondVideoDomain;

    /// VELUNAR_STORE_URL: the application store on the web. No "/" at the end.
    std::string storeUrl = "https://store.example.com";
    /// VELUNAR_STORE_ID: of this application.
    std::string storeId = "com.example.velunar";
    /// VELUNAR_MAIN_APP_STORE_ID and VELUNAR_SIBLING_APP_STORE_ID: of the applications that it promotes.
    std::string mainAppStoreId = "dav.ederuzevorori.riro";
    std::string siblingAppStoreId = "com.example.dovrin";

    /// VELUNAR_SIGNING_SALT and VELUNAR_CAPTCHA_ANSWER: secrets shared with the server, so none is built in.
    std::string signingSalt;
    std::string captchaAnswer;

    /// The defaults, overridden by the variables that are set and not empty.
    static Deployment fromEnvironment();
};

/// The settings in force: the defaults until `setDeployment`.
const Deployment& deployment();

/// Call it before the first client is used. It adds or drops the "/" at the end of each address.
void setDeployment(Deployment settings);

/// Whether cookies and passwords are safe on their way to `url`: it is https, or http on this machine.
bool isSafeServerUrl(std::string_view url);

/// Follows `setDeployment`. Paths are appended to it without a leading "/".
inline const std::string& kApiBaseUrl = deployment().apiUrl;

}  // namespace velunar
