/*
 * Checks how the addresses and the salt are taken from environment variables, and which server
 * addresses are accepted. The variables have to be set before the deployment is read from them,
 * and the result is then installed for the whole process.
 */
#include "core/deployment.h"

#include <cstdlib>

#include <gmock/gmock.h>

namespace test {
using namespace velunar;

namespace {

TEST(DeploymentTest, TheEnvironmentOverridesTheDefaultsAndSlashesAreSetRight) {
    setenv("VELUNAR_API_URL", "https://films.example.org:8443/v1", 1);
    setenv("VELUNAR_STATIC_URL", "https://pictures.example.org/", 1);
    setenv("VELUNAR_SIGNING_SALT", "pepper", 1);
    // An empty variable counts as unset, so the default stays.
    setenv("VELUNAR_STORE_URL", "", 1);
    unsetenv("VELUNAR_SITE_URL");

    setDeployment(Deployment::fromEnvironment());

    EXPECT_EQ(kApiBaseUrl, "https://films.example.org:8443/v1/");
    EXPECT_EQ(deployment().staticUrl, "https://pictures.example.org");
    // Without a site address of its own, the site is the API address less its path, port included.
    EXPECT_EQ(deployment().siteUrl, "https://films.example.org:8443");
    EXPECT_EQ(deployment().signingSalt, "pepper");
    EXPECT_EQ(deployment().storeUrl, Deployment().storeUrl);
}

TEST(DeploymentTest, PlainHttpIsSafeOnlyOnThisMachine) {
    for (const char* url :
         {"https://example.com/", "http://127.0.0.1:8080/", "http://localhost", "http://[::1]:1/a"}) {
        EXPECT_TRUE(isSafeServerUrl(url)) << url;
    }
    for (const char* url :
         {"http://example.com/", "http://localhost.example.com/", "http://127.0.0.1:80@example.com/",
          "https://", "https:/example.com/", "https:///example.com/", "ftp://localhost/", "localhost", ""}) {
        EXPECT_FALSE(isSafeServerUrl(url)) << url;
    }
}

}  // namespace
}  // namespace test
