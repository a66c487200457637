#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velunar {

/// A word of a subtitle line, or a marked stretch of words. It stays at its address for life.
struct SubtitleToken {
    enum class Type { Word, Explanation, Expression };
    using List = std::vector<std::unique_ptr<SubtitleToken>>;

    /// The attribute of an expression: its dictionary form.
    static constexpr const char* kBase = "base";
    /// The attribute of an explanation: the address of its video.
    static constexpr const char* kUrl = "url";

    /// A word as it was written, with the punctuation that touches it. Empty for the other types.
    std::string text;
    Type type = Type::Word;
    /// These three are null where there is none. The last two are the nearest of their type around it.
    SubtitleToken* parent = nullptr;
    SubtitleToken* expression = nullptr;
    SubtitleToken* explanation = nullptr;
    std::map<std::string, std::string> attributes;
    List children;

    void addChildToken(std::unique_ptr<SubtitleToken> child) { children.push_back(std::move(child)); }

    /// Empty if there is none of that name.
    std::string attribute(const std::string& name) const;
};

/// The top-level tokens of a line such as `I <expr base="give up">gave up</expr> on
/// <explanation url="…">him</explanation>`. Other tags vanish, and the text of broken markup becomes plain
/// words. The time is linear in the length of the line.
SubtitleToken::List tokenizeSubtitle(std::string_view line);

/// `text` without its tags. A "<" that is never closed is text.
std::string clearTags(std::string_view text);

}  // namespace velunar
