/*
 * Maps request paths to handlers and turns what they throw into replies. route looks up the exact
 * path and falls back to staticFile, so a path missing from the table is treated as a file's. The
 * handlers share one Site and refuse a request by throwing a Refusal, which becomes a status with
 * a JSON error.
 */
#include "sample_server/site.h"

#include "sample_server/content/table.h"
#include "sample_server/json.h"

namespace sample_server {
namespace {

using Handler = Reply (*)(Site&, const Request&);

// Makes a plain function, as the table needs, out of a member function of Accounts:
// ofAccounts<&Accounts::signOut> calls site.accounts.signOut(request).
template <auto member>
Reply ofAccounts(Site& site, const Request& request) {
    return (site.accounts.*member)(request);
}

Reply serverInfo(Site& site, const Request&) {
    return objectReply({{"static-url-prefix", site.origin}});
}

/// The sample server keeps no statistics.
Reply acknowledge(Site&, const Request&) {
    return objectReply({{"ok", true}});
}

Reply takeFeedback(Site& site, const Request& request) {
    if (request.text("text").empty()) {
        throw Refusal{status::kBadRequest, "no_text"};
    }
    // Calling an empty std::function throws, which route would report as a server error, so
    // feedback is still acknowledged when no sendMail is set.
    if (site.options.sendMail) {
        site.options.sendMail("support", concat("From ", request.text("email"), ": ", request.text("text")));
    }
    return acknowledge(site, request);
}

const std::map<std::string, Handler> kHandlers{
    {"/api/server.php", serverInfo},
    {"/api/auth.php", ofAccounts<&Accounts::authenticate>},
    {"/api/battle/get_user_info.php", ofAccounts<&Accounts::userInfo>},
    {"/signin", ofAccounts<&Accounts::signOut>},
    {"/api/feedback/feedback.php", takeFeedback},
    {"/api/dedoda/pm_feedback.php", acknowledge},
    {"/api2/dedoda/getList", listTitles},
    {"/api2/dedoda/getInfo", titleInfo},
    {"/api2/dedoda/getSimilar", similarTitles},
    {"/api2/dedoda/getEpisodeData", episodeData},
    {"/api2/dedoda/getUrl", videoUrls},
    {"/api2/dedoda/toggleLike", toggleLike},
    {"/api2/dedoda/toggleWatched", toggleWatched},
    {"/api2/dedoda/updateProgress", updateProgress},
    {"/api/dict/wordinfo.php", wordInfo},
    {"/api/dict2/add.php", addWord},
    {"/api/dict2/mywords.php", savedWords},
    {"/api/dict2/get_dict_ts.php", dictionaryStamp},
};

Reply failure(int status, const char* reason) {
    return {.status = status, .body = Json::object({{"error", reason}}).text()};
}

}  // namespace

Reply route(Site& site, const Request& request) {
    const auto found = kHandlers.find(request.path);
    try {
        return (found == kHandlers.end() ? staticFile : found->second)(site, request);
    } catch (const Refusal& refusal) {
        // A Refusal keeps the status its handler chose. Any other standard exception becomes a
        // server error with its message as the reason, instead of escaping into the connection's
        // thread.
        return failure(refusal.status, refusal.reason);
    } catch (const std::exception& error) {
        return failure(status::kServerError, error.what());
    }
}

}  // namespace sample_server
