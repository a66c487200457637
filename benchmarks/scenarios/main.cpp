/*
 * Runs one scenario, chosen by name, on a given data directory, and tells by the exit status
 * whether it succeeded. The deployment is set before the application is built. A
 * std::runtime_error from the scenario is logged and becomes a failure, and the host is shut down
 * either way.
 */
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string_view>

#include "app/application.h"
#include "core/deployment.h"
#include "engine/base/log.h"
#include "scenarios.h"

namespace {

// The usage line in `main` spells these names out again, so a new scenario goes in both places.
const std::map<std::string_view, void (*)(host::Host&)> kScenarios{{"sign-in", bench::signIn},
                                                                   {"launch", bench::launchIntoCatalogue},
                                                                   {"fling", bench::flingCatalogue},
                                                                   {"play", bench::playFilm}};

}  // namespace

/// The server's addresses come from the environment.
int main(int argc, char** argv) {
    // The count is tested first, since without arguments `argv[1]` is null and cannot be looked
    // up.
    if (argc != 3 || !kScenarios.contains(argv[1])) {
        engine::logLine("usage: velunar_scenario sign-in|launch|fling|play DATA_DIRECTORY");
        return EXIT_FAILURE;
    }
    velunar::setDeployment(velunar::Deployment::fromEnvironment());
    velunar::VelunarApplication application;
    host::Host host({.dataDirectory = argv[2]}, application);
    if (!host.launch()) {
        return EXIT_FAILURE;
    }
    int status = EXIT_SUCCESS;
    try {
        kScenarios.at(argv[1])(host);
    } catch (const std::runtime_error& error) {
        engine::logLine("velunar_scenario: %s", error.what());
        status = EXIT_FAILURE;
    }
    host.shutDown();
    return status;
}
