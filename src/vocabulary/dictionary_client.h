#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/error.h"
#include "engine/base/immortal.h"
#include "engine/base/ref.h"
#include "vocabulary/dictionary_word.h"

namespace engine {
struct HttpResponse;
}

namespace velunar {

/// The personal dictionary of the signed-in user: the server's list, sorted, with a file for each user to
/// show it from while the server is being asked.
class VideoDictionaryAPIManager : public engine::Ref {
public:
    using DictionaryWord = velunar::DictionaryWord;
    static constexpr int kNoTimestamp = -1;

    static VideoDictionaryAPIManager* getInstance();

    /// Reloads the list. A target that is waiting goes on waiting.
    void requestUserWords();

    /// Also calls `member` of `target` once, if that still lives: at once when there is a file, else when
    /// the server has answered, however it has. Without an answer it waits for the next request's. One
    /// target waits at a time.
    template <typename Target>
    void requestUserWords(Target* target, void (Target::*member)()) {
        if (target && member) {
            pendingTarget_ = engine::whileAlive(target, member);
        }
        requestUserWords();
    }

    /// Reloads the list if the server's has changed.
    void requestCurrentTimestamp();

    /// Forgets the waiting target.
    void reset() { pendingTarget_ = {}; }

    /// Both are those of whoever is signed in now, and of nobody else.
    const std::vector<DictionaryWord>& getWords() const;
    int getTimestamp() const;

private:
    friend class engine::Immortal<VideoDictionaryAPIManager>;

    struct Dictionary {
        int ts = kNoTimestamp;
        std::vector<DictionaryWord> words;
    };

    /// Whom a list belongs to. A sign-out ends it, even if the same user comes back.
    struct Owner {
        int userId = 0;
        int signOutCount = 0;

        static Owner current();
        friend bool operator==(Owner, Owner) = default;
    };

    VideoDictionaryAPIManager() { initManager(); }

    void initManager();

    /// Nothing for a text that is not JSON.
    static std::optional<Dictionary> parseDictionary(const std::string& text);

    /// Replaces the list by that of the user's file; false, and an empty list, if it has none to give.
    bool loadDictionary();
    void saveDictionary(const std::string& text) const;
    const Dictionary& currentDictionary() const;

    void onHttpRequestUserWordsCompleted(const engine::HttpResponse& response, Owner askedFor);
    void onHttpRequestTimestampCompleted(const engine::HttpResponse& response, Owner askedFor);
    void notifyTarget();

    std::string currentSort_;
    Callback pendingTarget_;
    Dictionary dictionary_;
    Owner owner_;
    bool isRequestInFlight_ = false;
};

}  // namespace velunar
