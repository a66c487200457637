/*
 * Turns environment variables and command-line options into one Options value and runs a Server
 * with it until SIGINT or SIGTERM arrives. The secrets are filled in first, the command line adds
 * the rest, and serveUntilSignalled then takes the whole value over. A standard exception on the
 * main thread, such as a taken port, ends in main's handler, which prints its message and returns
 * a failure status.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "sample_server/catalogue.h"
#include "sample_server/server.h"

namespace sample_server {
namespace {

// getenv returns null for an unset variable, from which no std::string may be built, so unset and
// empty both come out as "".
std::string environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

/// The text comes from a client, which must not get to send control codes to the terminal.
void printMail(const std::string& to, const std::string& text) {
    std::string line = "Mail to " + to + ": " + text;
    // iscntrl accepts only values of unsigned char, so the lambda takes one: a byte of Cyrillic
    // text may be negative as a plain char. Newlines turn into spaces too, which keeps each mail
    // on one line.
    std::ranges::replace_if(
        line, [](unsigned char byte) { return std::iscntrl(byte) != 0; }, ' ');
    std::puts(line.c_str());
}

void serveUntilSignalled(Options options) {
    // Blocked before any thread starts, so that only sigwait sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // A signal that arrives during start-up stays pending, and sigwait then returns at once. The
    // destructor closes the listener when the function ends.
    const Server server(std::move(options));
    std::printf("Listening on %s\nSample account: %s\n", server.staticUrl().c_str(), kSampleEmail);
    int received = 0;
    sigwait(&signals, &received);
}

}  // namespace
}  // namespace sample_server

int main(int argc, char** argv) try {
    using namespace sample_server;
    Options options{.signingSalt = environmentVariable("VELUNAR_SIGNING_SALT"),
                    .captchaAnswer = environmentVariable("VELUNAR_CAPTCHA_ANSWER"),
                    .socialToken = environmentVariable("VELUNAR_SOCIAL_TOKEN"),
                    .samplePassword = environmentVariable("VELUNAR_SAMPLE_PASSWORD"),
                    .sendMail = printMail};

    CLI::App program("Serves the sample content of Tavrik Dedoda on 127.0.0.1.");
    program.add_option("--port", options.port, "Port to listen on; any free one by default")
        ->check(CLI::Range(0, 65535));
    program.add_option("--state", options.stateFile,
                       "File that keeps the accounts; by default they are not kept");
    program.add_option("--titles", options.titleCount, "Stretch the catalogue to this many titles")
        ->check(CLI::Range(1, kMostTitles));
    program.footer(
        "Secrets come from the environment: VELUNAR_SAMPLE_PASSWORD for the sample account, and\n"
        "VELUNAR_SIGNING_SALT, VELUNAR_CAPTCHA_ANSWER and VELUNAR_SOCIAL_TOKEN, as the application has "
        "them.");
    // Returns from main by itself on --help or a bad option, before any server starts.
    CLI11_PARSE(program, argc, argv);

    // Without line buffering, the address would sit in the buffer when stdout is a pipe. It has to
    // be set before the first output.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    serveUntilSignalled(std::move(options));
} catch (const std::exception& error) {
    std::fprintf(stderr, "velunar-sample-server: %s\n", error.what());
    return EXIT_FAILURE;
}
