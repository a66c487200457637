/*
 * Turns the command line into Options, or into an exit status when the run ends at once.
 * parseOptions starts from the default values, lets describeOptions bind the flags to the fields
 * by reference, and then parses, so a flag that is not given leaves its default standing. Only
 * --size goes through a parser of its own, and the exception it throws ends in the same catch
 * block as the library's own errors.
 */
#include "host/options.h"

#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>

#include "host/system_facts.h"

namespace host {
namespace {

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;
constexpr int kLowestDpi = 40;
constexpr int kHighestDpi = 1000;

engine::Size parseSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char separator = 0;
    // Reading the last digit runs into the end of the text, which sets eof. "1280x720" therefore
    // passes, while "1280x720p" and "1280x720 " leave something unread and fail.
    const bool isWellFormed = stream >> width >> separator >> height && separator == 'x' && stream.eof();
    if (!isWellFormed || std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from " +
                                                 std::to_string(kShortestSide) + " to " +
                                                 std::to_string(kLongestSide));
    }
    return {width, height};
}

// The defaults in square brackets are plain help text. A new default in Options has to be repeated
// here.
void describeOptions(CLI::App& parser, Options& options) {
    parser.set_version_flag("--version", std::string(kProductName) + " " + applicationVersion());
    parser.add_option("--api-url", options.apiUrl, "The content server")->type_name("URL");
    parser.add_option("--static-url", options.staticUrl, "The server of posters and stills")
        ->type_name("URL");
    parser.add_option("--data-dir", options.dataDirectory, "Where settings and caches are kept")
        ->option_text("DIR [$XDG_DATA_HOME/velunar]");
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = parseSize(text); },
            "The size of the picture")
        ->option_text("WIDTHxHEIGHT [1280x720]");
    parser.add_option("--dpi", options.dpi, "320 is a phone; 160 with --size 1280x800 is a tablet")
        ->check(CLI::Range(kLowestDpi, kHighestDpi))
        ->option_text("N [320]");
    parser.add_option("--ca-file", options.caFile, "The certificates to trust instead of the system's (PEM)")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
}

}  // namespace

std::variant<Options, EarlyExit> parseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App parser(std::string(kProductName) + ": learn English from films and series.", "velunar");
    parser.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("velunar: ") + error.what() + "\n";
    });
    describeOptions(parser, options);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version also arrive as a ParseError, with exit code 0. exit() prints the text
        // that belongs to the error, and the library's various failure codes become one
        // EXIT_FAILURE.
        return EarlyExit{parser.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE};
    }
    return options;
}

}  // namespace host
