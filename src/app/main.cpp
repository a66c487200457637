/*
 * Settles the server addresses, then runs the application under the host and returns the host's
 * status. The deployment is set before `host::run`, because code that runs from launch on reads
 * it.
 */
#include <cstdlib>

#include "app/application.h"
#include "core/deployment.h"
#include "engine/base/log.h"
#include "host/host.h"

namespace {

/// The options override the environment. False, with one line in the log, for a server that is not safe.
bool chooseDeployment(const host::Options& options) {
    velunar::Deployment settings = velunar::Deployment::fromEnvironment();
    if (!options.apiUrl.empty()) {
        settings.apiUrl = options.apiUrl;
    }
    if (!options.staticUrl.empty()) {
        settings.staticUrl = options.staticUrl;
    }
    // Checks the merged values, so an address from the environment is held to the same rule as an
    // option. An empty one is passed over.
    for (const std::string& url : {settings.apiUrl, settings.staticUrl, settings.siteUrl}) {
        if (!url.empty() && !velunar::isSafeServerUrl(url)) {
            engine::logLine("velunar: \"%s\" is neither an https:// address nor http:// on this machine",
                            url.c_str());
            return false;
        }
    }
    velunar::setDeployment(std::move(settings));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = host::parseOptions(argc, argv);
    if (const auto* earlyExit = std::get_if<host::EarlyExit>(&parsed)) {
        return earlyExit->status;
    }
    // With `EarlyExit` ruled out, the unchecked dereference relies on `Options` being the one
    // alternative left.
    const auto& options = *std::get_if<host::Options>(&parsed);
    if (!chooseDeployment(options)) {
        return EXIT_FAILURE;
    }
    velunar::VelunarApplication application;
    return host::run(options, application);
}
