/*
 * Sends the requests of the first catalogue API and turns each reply into filled records or an
 * error. Most calls go through `fetchJson`, which deals with a failed transfer and unreadable
 * JSON, so their own handlers start from a parsed reply. `getSerial` has a separate handler
 * because it checks the connection again before it decides which error to report. The class keeps
 * no state: all results go into the caller's records or callbacks.
 */
#include "catalogue/legacy/velunar_api.h"

#include "catalogue/legacy/readers.h"
#include "core/api_request.h"
#include "core/connection_status.h"
#include "core/utils.h"
#include "engine/base/log.h"

namespace velunar {

using namespace engine;

namespace {

constexpr RequestPolicy kLegacyRequest{.timeoutSeconds = 15, .dispatch = Dispatch::Queued};

const TE_Error kVideoNotFoundError("Запрашиваемого видео не существует", "Видео не найдено.", 404, "");
const TE_Error kEmptyDictionaryError("Словарь пуст!", "", 0, "");

/// Reports a request that got no good answer.
bool checkReceived(const HttpResponse& response, const ErrorCallback& onError) {
    if (!response.succeeded()) {
        logLine("connection error");
        onError(kNoConnectionError);
    }
    return response.succeeded();
}

void reportParseError(const ErrorCallback& onError) {
    logLine("json parse error");
    onError(kServerUnavailableError);
}

// Calls either `onError` or `onJson`, never both. Both are stored in the handler by value, because
// the reply may arrive after this function has returned.
void fetchJson(const std::string& url, const ErrorCallback& onError, std::function<void(JsonView)> onJson) {
    sendGet(url, kLegacyRequest, [onError, onJson = std::move(onJson)](const HttpResponse& response) {
        if (!checkReceived(response, onError)) {
            return;
        }
        // The document lives only as long as this `if`, so `onJson` has to copy what it wants to
        // keep before it returns.
        if (const JsonDocument reply(Utils::responseDataToString(response)); reply.isValid()) {
            onJson(reply.root());
        } else {
            reportParseError(onError);
        }
    });
}

void onSerialReply(const HttpResponse& response, legacy::Serial& serial, const Callback& onOk,
                   const ErrorCallback& onError) {
    if (!checkReceived(response, onError)) {
        return;
    }
    logLine("response code =  %ld", static_cast<long>(response.code));
    if (const JsonDocument reply(Utils::responseDataToString(response)); reply.isValid()) {
        legacy::fillSerial(serial, reply.root());
        onOk();
        return;
    }
    // The page may be a hotspot's and not the server's.
    logLine("getErrorBuffer = %s", response.error.c_str());
    // Unreadable JSON alone does not show whose fault it is. With a working connection the server
    // is blamed, otherwise the user is told that there is no connection.
    if (ConnectionStatusHelper::isInternetConnected(true)) {
        reportParseError(onError);
    } else {
        onError(kNoConnectionError);
    }
}

}  // namespace

void VelunarAPI::getSerial(const std::string& slug, legacy::Serial& serial, Callback onOk,
                           const ErrorCallback& onError) {
    logLine("VelunarAPI::getSerial");
    const std::string url = Query::api("api/dedoda/get_series.php").addRaw("slug", slug).addStats();
    logLine("VelunarAPI::getSerial url =  %s", url.c_str());
    // The callbacks are copied or moved into the handler, but `serial` is held by reference and
    // written only when the reply comes.
    sendGet(url, kLegacyRequest, [&serial, onOk = std::move(onOk), onError](const HttpResponse& response) {
        onSerialReply(response, serial, onOk, onError);
    });
}

void VelunarAPI::getEpisode(int id, legacy::Episode& episode, Callback onOk, const ErrorCallback& onError) {
    const std::string url =
        Query::api("api/dedoda/info.php?id=" + std::to_string(id) + "&with_expr&no_expr_clean=1").addStats();
    logLine("episode url = %s", url.c_str());
    fetchJson(url, onError, [&episode, onOk = std::move(onOk), onError](JsonView reply) {
        const int errorCode = reply["error_code"].asInt();
        logLine("error video code = %d\n", errorCode);
        // The server reports an unknown video inside a readable JSON reply, so `fetchJson` lets it
        // through. The test stands before `fillEpisode` so that such a reply does not touch the
        // record.
        if (errorCode == kVideoNotFoundError.code) {
            onError(kVideoNotFoundError);
            return;
        }
        legacy::fillEpisode(episode, reply);
        onOk();
    });
}

void VelunarAPI::requestWordInfo(const std::string& word, StringsCallback onOk,
                                 const ErrorCallback& onError) {
    // The whole reply is the list of strings, so there is no object to read and no record to fill.
    fetchJson(Query::api("api/battle/get_word_info.php").add("word", word).addStats(), onError,
              [onOk = std::move(onOk)](JsonView reply) { onOk(reply.asStrings()); });
}

void VelunarAPI::requestDictionary(std::vector<MyWordStruct>& words, int& total, int offset, int count,
                                   const Callback& onOk, const ErrorCallback& onError) {
    const Query url = Query::api("api/dict/mywords.php").add("offset", offset).add("count", count).addStats();
    fetchJson(url, onError, [&words, &total, onOk, onError](JsonView reply) {
        // The new page replaces the old one and is not appended. This runs only once a reply has
        // been parsed, so a failed transfer or unreadable JSON keeps the previous words.
        words.clear();
        // An empty array is not an error: it leaves `words` empty and ends in `onOk`. Only a reply
        // that is no array gets the error.
        if (!reply.isArray()) {
            logLine("empty dictionary");
            onError(kEmptyDictionaryError);
            return;
        }
        for (const JsonView item : reply.items()) {
            words.push_back(parseMyWordStruct(item));
        }
        if (!words.empty()) {
            // The total for the whole dictionary is read from the first entry of the page, so a
            // page without entries has none to offer.
            total = reply.item(0)["total_count"].asInt();
        }
        onOk();
    });
}

void VelunarAPI::getVelunarDescriptionsDEBUG(std::map<std::string, legacy::SerialDescription>& descriptions,
                                             Callback onOk, const ErrorCallback& onError) {
    fetchJson(Query::api("api/dedoda/get_velunar.php"), onError,
              [&descriptions, onOk = std::move(onOk)](JsonView reply) {
                  for (const auto& member : reply.members()) {
                      const auto summary = legacy::readSerialDescription(member.value);
                      // The key is the slug inside the summary; the name of the JSON member is not
                      // used. If two members share a slug, the later one stays.
                      descriptions[summary.slug] = summary;
                  }
                  onOk();
              });
}

legacy::EpisodeDescription VelunarAPI::parseEpisodeDescription(JsonView value) {
    return legacy::readEpisodeDescription(value);
}

MyWordStruct VelunarAPI::parseMyWordStruct(JsonView value) {
    // The qualifier is needed: without it the name would mean this method, which would call itself
    // without end.
    return velunar::parseMyWordStruct(value);
}

}  // namespace velunar
