#pragma once

#include <map>
#include <string>

#include "core/error.h"
#include "engine/base/immortal.h"
#include "engine/base/ref.h"
#include "vocabulary/word_info.h"

namespace engine {
struct HttpResponse;
}

namespace velunar {

/// Looks words up, remembers the answers for the rest of the run, and adds words to the dictionary of the
/// signed-in user. Any callback may be empty.
class VideoDictionaryWordInfoAPIManager : public engine::Ref {
public:
    using WordQueryParams = velunar::WordQueryParams;
    using WordInfo = velunar::WordInfo;
    using Speaker = velunar::Speaker;
    using VideoPieceInfo = velunar::VideoPieceInfo;
    using PartOfSpeech = velunar::PartOfSpeech;

    static VideoDictionaryWordInfoAPIManager* getInstance();

    /// Always asks the server. By the time of `onOk`, `getWordInfo` has the answer under the lookup key.
    void requestWordInfo(const WordQueryParams& query, const Callback& onOk, const ErrorCallback& onError);

    /// An empty record for a key that has not been looked up.
    WordInfo getWordInfo(const std::string& key) const;

    void requestAddWordToMyDictionary(const WordQueryParams& query, const std::string& translation,
                                      const std::string& partOfSpeech, const Callback& onOk,
                                      const ErrorCallback& onError);

    /// Also calls `member` of `target`, if that still lives, when the next reply to an addition is a
    /// success. One target waits at a time: any later addition replaces it.
    template <typename Target>
    void requestAddWordToMyDictionary(const WordQueryParams& query, const std::string& translation,
                                      const std::string& partOfSpeech, const Callback& onOk,
                                      const ErrorCallback& onError, Target* target,
                                      void (Target::*member)()) {
        requestAddWordToMyDictionary(query, translation, partOfSpeech, onOk, onError);
        if (target && member) {
            pendingTarget_ = engine::whileAlive(target, member);
        }
    }

    /// For a sign-out: the "added" marks were those of the former user.
    void forgetAddedMarks();

private:
    friend class engine::Immortal<VideoDictionaryWordInfoAPIManager>;

    /// What a reply needs to know of its request.
    struct Question {
        std::string key;
        int signOutCount = 0;
        Callback onOk;
        ErrorCallback onError;
    };

    VideoDictionaryWordInfoAPIManager() = default;

    void onHttpRequestWordInfoCompleted(const engine::HttpResponse& response, const Question& question);
    void onHttpRequestAddWordCompleted(const engine::HttpResponse& response, const Question& question);

    std::map<std::string, WordInfo> cache_;
    Callback pendingTarget_;
};

}  // namespace velunar
