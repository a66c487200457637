/*
 * Splits each fuzzer input into subtitle tokens and aborts if the token tree breaks a rule of
 * isSound, or if clearing the tags makes the line longer.
 */
#include <cstdint>
#include <cstdlib>

#include "vocabulary/subtitle_token.h"

namespace {
using velunar::SubtitleToken;

/// What the word buttons rely on: sound links, and words that are whole and have no children.
bool isSound(const SubtitleToken::List& tokens, const SubtitleToken* parent) {
    // Children are checked with their own token as the expected parent; the top level expects
    // null.
    for (const auto& token : tokens) {
        const bool isWord = token->type == SubtitleToken::Type::Word;
        // Empty text, or text with a space, tab or newline, must not be a Word, and other text
        // must be one.
        const bool hasWordText =
            !token->text.empty() && token->text.find_first_of(" \t\n") == std::string::npos;
        if (token->parent != parent || isWord != hasWordText || (isWord && !token->children.empty()) ||
            (token->explanation && token->explanation->children.empty()) ||
            !isSound(token->children, token.get())) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (!isSound(velunar::tokenizeSubtitle(line), nullptr) || velunar::clearTags(line).size() > size) {
        std::abort();
    }
    return 0;
}
