/*
 * Sends word lookups and additions to the server and keeps the parsed lookups in `cache_`. Each
 * request travels with a `Question`, which holds the cache key, the callbacks and the sign-out
 * count at the time of sending. The reply handlers compare that count with the present one, so
 * that an "added" mark of one user does not show up for the next. The cache is brought up to date
 * before the callbacks run, since they may read it.
 */
#include "vocabulary/word_client.h"

#include "core/api_request.h"
#include "core/json.h"
#include "core/user_manager.h"
#include "engine/base/notify.h"
#include "vocabulary/dictionary_client.h"

namespace velunar {
using namespace engine;
namespace {

/// The user is waiting for a lookup, so it does not queue.
constexpr RequestPolicy kLookupPolicy{60, Dispatch::Immediate};
constexpr RequestPolicy kAddPolicy{20, Dispatch::Queued};

// A different value at the reply than at the request means that a sign-out came in between.
int signOutCount() {
    return ZudedeVuvorodAPIManager::getInstance()->signOutCount();
}

/// The address of `path` with the word, and the place where it was met.
Query queryAbout(const WordQueryParams& query, std::string_view path) {
    Query url = Query::api(path);
    url.add("word", query.lookupKey());
    // The test is against -1, so a position of 0 is still sent. The two numbers are checked
    // separately, and either may go without the other.
    if (query.post_id != WordQueryParams::kNoContext) {
        url.addRaw("post_id", std::to_string(query.post_id));
    }
    if (query.piece_index != WordQueryParams::kNoContext) {
        url.addRaw("piece_index", std::to_string(query.piece_index));
    }
    return url;
}

}  // namespace

VideoDictionaryWordInfoAPIManager* VideoDictionaryWordInfoAPIManager::getInstance() {
    static Immortal<VideoDictionaryWordInfoAPIManager> instance;
    return instance.get();
}

void VideoDictionaryWordInfoAPIManager::requestWordInfo(const WordQueryParams& query, const Callback& onOk,
                                                        const ErrorCallback& onError) {
    Query url = queryAbout(query, "api/dict/wordinfo.php");
    if (!query.parent_expression.empty()) {
        url.add("parent_expression", query.parent_expression);
    }
    if (!query.expression_form.empty()) {
        url.add("expression_form", query.expression_form);
    }
    // Holds its own copy of the key, and the handler below copies the whole question, so the
    // caller's `query` need not outlive this call.
    const Question question{query.lookupKey(), signOutCount(), onOk, onError};
    sendGet(url.addStats(), kLookupPolicy, [this, question](const HttpResponse& response) {
        onHttpRequestWordInfoCompleted(response, question);
    });
}

void VideoDictionaryWordInfoAPIManager::onHttpRequestWordInfoCompleted(const HttpResponse& response,
                                                                       const Question& question) {
    const JsonDocument reply(response.body);
    // A reply that arrived well but is not valid JSON counts as a failure too. An earlier answer
    // under the same key then stays in the cache.
    if (!response.succeeded() || !reply.isValid()) {
        notify(question.onError, errorOf(response));
        return;
    }
    WordInfo& info = cache_[question.key] = parseWordInfo(reply.root());
    // The mark describes the user who asked. If the count was 2 at sending and is 3 now, the mark
    // is dropped, while the rest of the answer holds for anyone.
    if (question.signOutCount != signOutCount()) {
        info.is_word_added = false;
    }
    notify(question.onOk);
}

WordInfo VideoDictionaryWordInfoAPIManager::getWordInfo(const std::string& key) const {
    const auto cached = cache_.find(key);
    return cached == cache_.end() ? WordInfo() : cached->second;
}

void VideoDictionaryWordInfoAPIManager::requestAddWordToMyDictionary(const WordQueryParams& query,
                                                                     const std::string& translation,
                                                                     const std::string& partOfSpeech,
                                                                     const Callback& onOk,
                                                                     const ErrorCallback& onError) {
    // A target left from an earlier addition must not be called for this one. The overload that
    // takes a target sets it after this call, or it would be wiped here.
    pendingTarget_ = {};
    Query url = queryAbout(query, "api/dict2/add.php");
    url.add("translation", translation).add("part_of_speech", partOfSpeech).addStats();
    const Question question{query.lookupKey(), signOutCount(), onOk, onError};
    sendGet(url, kAddPolicy, [this, question](const HttpResponse& response) {
        onHttpRequestAddWordCompleted(response, question);
    });
}

void VideoDictionaryWordInfoAPIManager::onHttpRequestAddWordCompleted(const HttpResponse& response,
                                                                      const Question& question) {
    // Taken out before the outcome is looked at, so a failure uses the target up as well. The slot
    // is also free again before the callbacks run, and one that starts another addition can fill
    // it.
    const Callback target = std::exchange(pendingTarget_, {});
    if (!response.succeeded()) {
        notify(question.onError, errorOf(response));
        return;
    }
    const auto cached = cache_.find(question.key);
    // A word that was never looked up gets no entry here, because an almost empty record would
    // pass for an answer.
    if (cached != cache_.end() && question.signOutCount == signOutCount()) {
        cached->second.is_word_added = true;
    }
    notify(question.onOk);
    VideoDictionaryAPIManager::getInstance()->requestCurrentTimestamp();
    notify(target);
}

// The entries themselves stay, so `getWordInfo` still finds the translations after a sign-out.
void VideoDictionaryWordInfoAPIManager::forgetAddedMarks() {
    for (auto& [key, info] : cache_) {
        info.is_word_added = false;
    }
}

}  // namespace velunar
