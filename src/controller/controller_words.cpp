/*
 * Sends words to the server or to the device, depending on whether the user is signed in. On the
 * device a word lives twice, in `LocalStorage` and in the model's `localWords`, and the code here
 * changes both together. The upload of stored words goes through the same method as a single new
 * word.
 */
#include <algorithm>
#include <memory>

#include "controller/controller.h"
#include "controller/model.h"
#include "core/local_storage.h"
#include "core/user_manager.h"
#include "engine/base/log.h"
#include "engine/base/notify.h"
#include "vocabulary/word_client.h"

namespace velunar {
using namespace engine;
namespace {

const TE_Error kNotSignedInError("Пользователь не залогинен", "", 0, "");
const TE_Error kWordNotSavedError("Не удалось сохранить слово на устройстве.", "Ошибка", 0, "");

bool isSignedIn() {
    return ZudedeVuvorodAPIManager::getInstance()->isAuthorized();
}

std::vector<MyWordStruct>& localWords() {
    return VelunarModel::getInstance()->localWords;
}

bool hasSpelling(const std::vector<MyWordStruct>& words, const std::string& spelling) {
    return std::ranges::find(words, spelling, &MyWordStruct::word) != words.end();
}

/// Words that were stored while the upload was under way stay.
void forgetUploaded(const std::vector<MyWordStruct>& uploaded) {
    LocalStorage::removeWords(uploaded);
    // The copy in memory must lose the words too, or `isWordInLocalStorage` could still find them
    // and a later add would be skipped.
    std::erase_if(localWords(), [&](const MyWordStruct& word) { return hasSpelling(uploaded, word.word); });
}

}  // namespace

void VelunarController::addWordToDictionary(const MyWordStruct& word, const std::string& /*translation*/,
                                            const std::string& partOfSpeech, const Callback& onOk,
                                            const ErrorCallback& onErr) {
    if (isSignedIn()) {
        logLine("send add_to_dict query to server");
        VideoDictionaryWordInfoAPIManager::getInstance()->requestAddWordToMyDictionary(
            {.word = word.word, .post_id = word.post_id, .piece_index = word.piece_index}, word.translation,
            partOfSpeech, onOk, onErr);
        return;
    }
    logLine("not logined! add word to local storage");
    // A word that is already stored counts as success. The call also loads `localWords` from the
    // store, which has to happen before the `push_back` below: a list holding just the new word
    // would no longer be empty and would hide the stored ones.
    if (!isWordInLocalStorage(word)) {
        // The store comes first, so that a failed write leaves no word in memory that the device
        // does not hold.
        if (!LocalStorage::addWord(word)) {
            notify(onErr, kWordNotSavedError);
            return;
        }
        localWords().push_back(word);
    }
    notify(onOk);
}

bool VelunarController::isWordInLocalStorage(const MyWordStruct& word) {
    if (localWords().empty()) {
        localWords() = LocalStorage::getWords();
    }
    return hasSpelling(localWords(), word.word);
}

void VelunarController::synchronizeDictionary(const Callback& onOk, const ErrorCallback& onErr) {
    // Needed before the upload: for a signed-out user `addWordToDictionary` would find the words
    // in the local store and report success, and they would be forgotten without having been sent.
    if (!isSignedIn()) {
        notify(onErr, kNotSignedInError);
        return;
    }
    struct Upload {
        std::vector<MyWordStruct> words = LocalStorage::getWords();
        std::size_t confirmed = 0;
    };
    // Shared by the callbacks, because replies may come after this method has returned.
    const auto upload = std::make_shared<Upload>();
    const Callback onWordAdded = [upload, onOk] {
        // With three words, the third confirmation forgets them and calls `onOk`. If one fails,
        // the count stops at 2, the local words stay, and the next synchronization sends all three
        // again.
        if (++upload->confirmed == upload->words.size()) {
            forgetUploaded(upload->words);
            notify(onOk);
        }
    };
    for (const MyWordStruct& word : upload->words) {
        addWordToDictionary(word, word.translation, word.part_of_speech, onWordAdded, onErr);
    }
}

}  // namespace velunar
