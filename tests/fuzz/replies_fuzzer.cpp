/*
 * Feeds each fuzzer input to the catalogue parsers, the record readers, the user info parser and
 * the checked JSON elements. A crash or an escaping exception fails the run, and so does a valid
 * document that cannot be read back from its own text.
 */
#include <cstdint>
#include <cstdlib>

#include "catalogue/api_manager.h"
#include "catalogue/legacy/readers.h"
#include "core/json.h"
#include "core/my_word.h"
#include "core/safe_json.h"
#include "core/user_manager.h"
#include "engine/base/log.h"
#include "vocabulary/dictionary_word.h"
#include "vocabulary/word_info.h"

namespace velunar {
namespace {

// Elements whose path has 60 characters or more are not entered, which limits the recursion of
// readChecked on deeply nested input.
constexpr std::size_t kLongestPath = 60;

// Runs outside attempt, so a JsonException that leaves one of these parsers ends the run as a
// failure.
void readAsCatalogue(const std::string& text) {
    VelunarApiManager::parsePreviewInfoList(text);
    VelunarApiManager::parseHistoryPreviewInfoList(text);
    VelunarApiManager::parseFavoritePreviewInfoList(text);
    VelunarApiManager::parseSimilarList(text);
    VelunarApiManager::parseFullInfo(text);
    VelunarApiManager::parseEpisodeFullInfo(text);
}

// Called before isValid is asked, so the readers must also cope with the root of a document that
// failed to parse.
void readAsRecords(JsonView root) {
    parseWordInfo(root);
    parseDictionaryWord(root);
    parseMyWordStruct(root);

    legacy::Serial serial;
    legacy::fillSerial(serial, root);
    legacy::Episode episode;
    legacy::fillEpisode(episode, root);
    legacy::readEpisodeDescription(root);
    legacy::readSerialDescription(root);
}

/// A complaint is an answer like any other.
void attempt(const std::function<void()>& read) {
    try {
        read();
    } catch (const JsonException&) {
    }
}

// Each read has its own attempt, so a complaint about one type does not keep the next from being
// tried. Arrays and objects bring their elements back here.
void readChecked(const SafeJsonElement& element) {
    attempt([&] { element.getString(true, false); });
    attempt([&] { element.getInt(false, true); });
    attempt([&] { element.getFloat(false, true); });
    attempt([&] { element.getBool(false, true, true); });
    if (element.path.size() < kLongestPath) {
        attempt([&] { element.parseArray(readChecked); });
        attempt([&] { element.parseObject(readChecked); });
        attempt([&] { element["id"].getInt(true, false); });
    }
}

}  // namespace
}  // namespace velunar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velunar;
    engine::setLogSink([](const std::string&, bool) {});
    const std::string text(reinterpret_cast<const char*>(data), size);
    const JsonDocument document(text);

    readAsCatalogue(text);
    readAsRecords(document.root());
    ZudedeVuvorodAPIManager::getInstance()->getParsedUserInfo(text);
    attempt([&] { readChecked(SafeJsonParser(text).getDocumentElement()); });

    // Caches are patched and written back, so what was read must be readable again.
    if (document.isValid() && !JsonDocument(document.toText()).isValid()) {
        std::abort();
    }
    return 0;
}
