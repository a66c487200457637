/*
 * Fetches the catalogue, the personal lists, the details of a title and the titles similar to it,
 * and passes each reply to a handler that parses it. The catalogue is shown from its cache file
 * when that can be read and is refreshed behind the screen; favourites and history always come
 * from the server. previews and previewsText_ belong together: the second is the hash of the text
 * that the first was read from, which lets a refresh skip work. Replies that cannot be used leave
 * the lists as they were.
 */
#include "catalogue/api_manager.h"
#include "catalogue/cache_files.h"
#include "catalogue/requests.h"
#include "core/json.h"
#include "engine/base/hash.h"

namespace velunar {

using namespace engine;

namespace {

/// Whether a reply may replace the favourites or the history. The server has several ways to say that there
/// are none, but an error page is not one of them.
bool isPersonalList(const HttpResponse& response) {
    // An empty body with a good status means an empty list, so the handler goes on and clears the
    // old entries.
    return isStatusOk(response) && (response.body.empty() || JsonDocument(response.body).isValid());
}

}  // namespace

void VelunarApiManager::requestList(FilterCategoryType category, const Callback& onOk,
                                    const Callback& onFail) {
    Query url = Query::api("api2/dedoda/getList").addStats();
    if (category == FilterCategoryType::Favorites) {
        fetchList(url.add("filter", "favorites"), &VelunarApiManager::onHttpRequestFavoriteList, onOk,
                  onFail);
    } else if (category == FilterCategoryType::History) {
        fetchList(url.add("filter", "history"), &VelunarApiManager::onHttpRequestHistoryList, onOk, onFail);
    } else if (adoptCatalogue(readCache(previewsCachePath()))) {
        // The caller hears of the cached titles through onOk below, so the refresh gets empty
        // callbacks; with the real ones onOk would run twice, or onFail would follow a success.
        const Callback ignore = [] {};
        fetchList(url, &VelunarApiManager::onHttpRequestList, ignore, ignore);
        onOk();
    } else {
        fetchList(url, &VelunarApiManager::onHttpRequestList, onOk, onFail);
    }
}

// The three list handlers share one signature, so the category is settled by the member pointer
// alone. The lambda keeps copies of the pointer and the callbacks until the reply comes.
void VelunarApiManager::fetchList(const std::string& url, ListHandler handler, const Callback& onOk,
                                  const Callback& onFail) {
    sendGet(
        url, kCatalogueRequest,
        forThisSignIn([=, this](const HttpResponse& response) { (this->*handler)(response, onOk, onFail); },
                      onFail));
}

// Replaces the list only if the text yields at least one valid title. Otherwise it returns false
// with previews and its hash untouched, so older titles stay on screen.
bool VelunarApiManager::adoptCatalogue(const std::string& text) {
    auto titles = parsePreviewInfoList(text);
    if (titles.empty()) {
        return false;
    }
    previews = std::move(titles);
    // Set together with previews, so that the hash never describes titles other than those in
    // memory.
    previewsText_ = hash64(text);
    return true;
}

void VelunarApiManager::onHttpRequestList(const Response& response, const Callback& onOk,
                                          const Callback& onFail) {
    const std::string text = acceptedBody(response);
    // Most refreshes bring what memory already holds, and reading and storing thousands of titles holds up
    // several frames. What the file holds does not tell: a write may have failed, or a mark changed memory.
    const bool isInMemory = !text.empty() && !previews.empty() && previewsText_ == hash64(text);
    // After a start from the cache, a reply with the same text matches the hash and is not parsed
    // again. After a like the hash is gone, so even that text is read anew. An empty text never
    // counts as in memory and is not adopted, so it ends in onFail.
    if (!isInMemory && !adoptCatalogue(text)) {
        onFail();
        return;
    }
    // Compared with the file itself and not with the hash, so a write that failed earlier is made
    // up for by the next refresh, even if memory needed no change.
    if (text != readCache(previewsCachePath())) {
        saveData(text, previewsCachePath());
    }
    onOk();
}

void VelunarApiManager::onHttpRequestHistoryList(const Response& response, const Callback& onOk,
                                                 const Callback& onFail) {
    if (!isPersonalList(response)) {
        onFail();
        return;
    }
    // Unlike the catalogue, an empty result is stored and reported as a success, for a user may
    // have no history.
    history = parseHistoryPreviewInfoList(acceptedBody(response));
    onOk();
}

void VelunarApiManager::onHttpRequestFavoriteList(const Response& response, const Callback& onOk,
                                                  const Callback& onFail) {
    if (!isPersonalList(response)) {
        onFail();
        return;
    }
    favorites = parseFavoritePreviewInfoList(acceptedBody(response));
    onOk();
}

void VelunarApiManager::requestFullInfo(const std::string& slug, bool save, const FullInfoCallback& onOk,
                                        const Callback& onFail) {
    HttpRequest request;
    request.url = Query::api("api2/dedoda/getInfo?subtitles=combined").addRaw("slug", slug).addStats();
    // The handler is not given the slug; it takes it back from the tag to name the cache file.
    request.tag = slug;
    request.callback = forThisSignIn(
        [=, this](const HttpResponse& response) { onHttpRequestFullInfo(response, save, onOk, onFail); },
        onFail);
    sendRequest(std::move(request), kCatalogueRequest);
}

void VelunarApiManager::onHttpRequestFullInfo(const Response& response, bool save,
                                              const FullInfoCallback& onOk, const Callback& onFail) {
    const std::string text = acceptedBody(response);
    FullInfo title = parseFullInfo(text);
    // Checked before saving, so a reply that cannot be used does not overwrite details stored
    // earlier.
    if (!title.isValid()) {
        onFail();
        return;
    }
    if (save) {
        saveData(text, fullInfoCachePath(response.request.tag));
    }
    onOk(std::move(title));
}

// Reads the file on each call and asks no server. A missing file reads as empty text, so the
// caller has to check isValid().
FullInfo VelunarApiManager::getFullInfo(const std::string& slug) const {
    return parseFullInfo(readCache(fullInfoCachePath(slug)));
}

void VelunarApiManager::requestSimilar(const std::string& slug, int count, const SimilarCallback& onOk,
                                       const Callback& onFail) {
    sendGet(Query::api("api2/dedoda/getSimilar").addRaw("slug", slug).add("count", count).addStats(),
            kCatalogueRequest,
            forThisSignIn(
                [=, this](const HttpResponse& response) { onHttpRequestSimilar(response, onOk, onFail); },
                onFail));
}

void VelunarApiManager::onHttpRequestSimilar(const Response& response, const SimilarCallback& onOk,
                                             const Callback& onFail) {
    auto titles = parseSimilarList(acceptedBody(response));
    // No similar titles counts as a failure, so onOk can rely on a list that is not empty.
    if (titles.empty()) {
        onFail();
        return;
    }
    onOk(std::move(titles));
}

}  // namespace velunar
