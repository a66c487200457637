#pragma once

#include <string>
#include <vector>

#include "support/app_test.h"
#include "support/fake_media.h"
#include "vocabulary/interactive_words.h"

namespace test {

inline constexpr char kLookup[] = "api/dict/wordinfo.php";
inline constexpr char kAdd[] = "api/dict2/add.php";
inline constexpr char kList[] = "api/dict2/mywords.php";
inline constexpr char kTimestamp[] = "api/dict2/get_dict_ts.php";

/// A server that knows one word, "light", and gives it for every lookup.
class VocabularyTest : public AppTest {
public:
    static constexpr int kFontSize = 40;
    static constexpr char kSmallCardLine[] = "a light - свет";
    static constexpr char kAddButton[] = "В словарь";
    static constexpr char kAddedNote[] = "Добавлено в словарь";
    static constexpr char kOtherMeanings[] = "Другие значения";

    FakeMedia media;

    /// Four speakers, of whom the second is disabled and the third has no face; two examples; a noun and a
    /// verb. The recordings are "audio/0.mp3" to "audio/3.mp3", and each holds its own address.
    std::string lightReply(const std::string& translation = "свет", bool isAdded = false) const;

    /// The words in that order, with the ids 1, 2 and so on.
    std::string dictionaryReply(const std::vector<std::string>& words, int timestamp = 7) const;

    /// Lays the line out near the bottom of the scene, in white.
    engine::Layout* showLine(velunar::InteractiveWordsParser& parser, float width = 600);
    engine::Layout* showLine(const std::string& line, float width = 600);

    /// Lets the requests finish and the animations of a card or a screen run out.
    void settle();

    void tapWord(const std::string& word) { tapText(word + " "); }

    /// What the files that were played hold.
    std::vector<std::string> playedRecordings() const;

protected:
    VocabularyTest() { teachServer(); }
    explicit VocabularyTest(const Device& device) : AppTest(device) { teachServer(); }

private:
    void teachServer();
};

}  // namespace test
