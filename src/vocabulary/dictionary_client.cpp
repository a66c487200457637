/*
 * Keeps the word dictionary of the signed-in user in memory and in a file per user, and refreshes
 * it from the server. requestUserWords() first serves what the file holds, then fetches the full
 * list; requestCurrentTimestamp() is the light check that starts such a fetch only when the
 * server's timestamp differs. Replies arrive later, so each is matched against the owner who asked
 * before it is used. The waiting target is told once and then forgotten.
 */
#include "vocabulary/dictionary_client.h"

#include "core/api_request.h"
#include "core/json.h"
#include "core/user_manager.h"
#include "engine/base/notify.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace velunar {
using namespace engine;
namespace {

constexpr RequestPolicy kPolicy{60, Dispatch::Queued};
constexpr char kSortSetting[] = "videoDictionaryCurrentSort";

std::string folderOf(int userId) {
    return files::writableDirectory() + "dictionary/" + std::to_string(userId);
}

std::string fileOf(int userId) {
    return folderOf(userId) + "/dictionary";
}

}  // namespace

VideoDictionaryAPIManager* VideoDictionaryAPIManager::getInstance() {
    static Immortal<VideoDictionaryAPIManager> instance;
    return instance.get();
}

VideoDictionaryAPIManager::Owner VideoDictionaryAPIManager::Owner::current() {
    const auto* user = ZudedeVuvorodAPIManager::getInstance();
    // The sign-out count tells two sessions of the same user apart, so a reply asked for before
    // signing out does not count for the session after it.
    return {user->getUserInfo().id, user->signOutCount()};
}

void VideoDictionaryAPIManager::initManager() {
    // The sort order has to be known before loading, which sorts the words by it.
    currentSort_ = Settings::getInstance()->getString(kSortSetting, std::string(kSortByDate));
    loadDictionary();
}

const std::vector<DictionaryWord>& VideoDictionaryAPIManager::getWords() const {
    return currentDictionary().words;
}

int VideoDictionaryAPIManager::getTimestamp() const {
    return currentDictionary().ts;
}

const VideoDictionaryAPIManager::Dictionary& VideoDictionaryAPIManager::currentDictionary() const {
    static Immortal<Dictionary> none;
    // After a change of user the old words stay in memory until the next load, but readers get an
    // empty dictionary instead.
    return owner_ == Owner::current() ? dictionary_ : *none;
}

std::optional<VideoDictionaryAPIManager::Dictionary> VideoDictionaryAPIManager::parseDictionary(
    const std::string& text) {
    const JsonDocument document(text);
    if (!document.isValid()) {
        return std::nullopt;
    }
    Dictionary dictionary{.ts = document["ts"].asInt(kNoTimestamp)};
    for (const JsonView item : document["words"].items()) {
        // An entry without an id is dropped, and the rest of the list is kept.
        if (DictionaryWord word = parseDictionaryWord(item); word.user_word_id != DictionaryWord::kNoId) {
            dictionary.words.push_back(std::move(word));
        }
    }
    return dictionary;
}

bool VideoDictionaryAPIManager::loadDictionary() {
    owner_ = Owner::current();
    std::optional<Dictionary> saved = parseDictionary(files::read(fileOf(owner_.userId)).value_or(""));
    // The words in memory are replaced even if the file is missing or unreadable, so those of a
    // former owner never remain under the new one.
    dictionary_ = saved ? std::move(*saved) : Dictionary();
    sortDictionary(dictionary_.words, currentSort_);
    return saved.has_value();
}

void VideoDictionaryAPIManager::saveDictionary(const std::string& text) const {
    files::createDirectory(folderOf(owner_.userId));
    // The server's text is stored as it came, so a saved file and a reply go through the same
    // parser, and sorting is done again on each load.
    files::write(fileOf(owner_.userId), text);
}

void VideoDictionaryAPIManager::requestUserWords() {
    if (loadDictionary()) {
        notifyTarget();
    }
    // While a request is under way, a second call adds none; its target is served by the reply to
    // the first.
    if (std::exchange(isRequestInFlight_, true)) {
        return;
    }
    sendGet(Query::api("api/dict2/mywords.php?count=-1").addStats(), kPolicy,
            [this, askedFor = owner_](const HttpResponse& response) {
                onHttpRequestUserWordsCompleted(response, askedFor);
            });
}

void VideoDictionaryAPIManager::onHttpRequestUserWordsCompleted(const HttpResponse& response,
                                                                Owner askedFor) {
    // Cleared before anything else, because requestUserWords() below would otherwise stop at the
    // flag and send nothing.
    isRequestInFlight_ = false;
    if (askedFor != Owner::current()) {
        // Whoever has asked since, or still waits, was counting on this request.
        if (owner_ == Owner::current() || pendingTarget_) {
            requestUserWords();
        }
        return;
    }
    if (response.code == HttpResponse::kTransferFailed) {
        // With no reply there is nothing to tell: the one who waits goes on waiting, for a later request.
        return;
    }
    // A refused or malformed reply leaves the present words as they are, yet the target is still
    // notified below.
    if (auto received = response.succeeded() ? parseDictionary(response.body) : std::nullopt) {
        dictionary_ = std::move(*received);
        // A reply without a timestamp is used in memory but not written, so the last complete list
        // stays in the file.
        if (dictionary_.ts != kNoTimestamp) {
            sortDictionary(dictionary_.words, currentSort_);
            saveDictionary(response.body);
        }
    }
    notifyTarget();
}

void VideoDictionaryAPIManager::notifyTarget() {
    // The target is emptied before the call, so one that is set during the call is not lost.
    notify(std::exchange(pendingTarget_, {}));
}

void VideoDictionaryAPIManager::requestCurrentTimestamp() {
    sendGet(Query::api("api/dict2/get_dict_ts.php").addStats(), kPolicy,
            [this, askedFor = Owner::current()](const HttpResponse& response) {
                onHttpRequestTimestampCompleted(response, askedFor);
            });
}

void VideoDictionaryAPIManager::onHttpRequestTimestampCompleted(const HttpResponse& response,
                                                                Owner askedFor) {
    if (!response.succeeded() || askedFor != Owner::current()) {
        return;
    }
    const JsonDocument reply(response.body);
    // Any difference counts, not just a higher number: with 120 held, both 130 and 110 start a
    // fetch, while 120 or a missing timestamp does not.
    if (reply["ts"].isInt() && reply["ts"].asInt() != getTimestamp()) {
        requestUserWords();
    }
}

}  // namespace velunar
