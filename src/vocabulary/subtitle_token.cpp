#include "vocabulary/subtitle_token.h"

#include <algorithm>
#include <optional>

namespace velunar {

namespace {

using Token = SubtitleToken;

constexpr std::size_t kNotFound = std::string_view::npos;
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

struct BlockMarks {
    std::string_view opening;
    std::string_view closing;
};

constexpr BlockMarks kExpressionMarks{"<expr", "</expr>"};
constexpr BlockMarks kExplanationMarks{"<explanation", "</explanation>"};

/// What surrounds the text being read.
struct Links {
    Token* parent = nullptr;
    Token* expression = nullptr;
    Token* explanation = nullptr;
};

/// Finds the blocks of one kind along one text. It remembers having run out of closing tags, or a line full
/// of opening tags would be searched to its end for each of them.
class BlockFinder {
public:
    explicit BlockFinder(BlockMarks marks) : marks_(marks) {}

    /// The block with which `rest` begins, its tags included; empty if it begins with none that is closed.
    std::string_view blockAtStartOf(std::string_view rest) {
        if (isExhausted_ || !rest.starts_with(marks_.opening)) {
            return {};
        }
        const std::size_t closing = rest.find(marks_.closing);
        isExhausted_ = closing == kNotFound;
        return isExhausted_ ? std::string_view() : rest.substr(0, closing + marks_.closing.size());
    }

private:
    BlockMarks marks_;
    bool isExhausted_ = false;
};

struct Quotation {
    std::string_view value;
    /// The offsets of the two quotation marks.
    std::size_t opening = 0;
    std::size_t closing = 0;
};

std::optional<Quotation> firstQuotation(std::string_view block) {
    const std::size_t opening = block.find('"');
    const std::size_t closing = opening == kNotFound ? kNotFound : block.find('"', opening + 1);
    if (closing == kNotFound) {
        return std::nullopt;
    }
    return Quotation{block.substr(opening + 1, closing - opening - 1), opening, closing};
}

/// From after the ">" at `tagEnd` to the closing tag. Empty if that ">" is the closing tag's own.
std::string_view innerText(std::string_view block, std::size_t tagEnd) {
    const std::size_t closing = block.rfind('<');
    return tagEnd < closing ? block.substr(tagEnd + 1, closing - tagEnd - 1) : std::string_view();
}

/// A block ends at the first closing tag of its kind, so none holds another of that kind and the recursion
/// is at most two blocks deep.
class Tokenizer {
public:
    Token::List tokenize(std::string_view line) && {
        parseText(line, {});
        return std::move(topLevel_);
    }

private:
    void parseText(std::string_view text, Links links) {
        BlockFinder expressions(kExpressionMarks);
        BlockFinder explanations(kExplanationMarks);
        for (std::size_t tag = text.find('<'); tag != kNotFound; tag = text.find('<')) {
            const std::size_t tagEnd = text.find('>', tag);
            if (tagEnd == kNotFound) {
                break;
            }
            parseSimpleText(text.substr(0, tag), links);
            text.remove_prefix(tag);
            if (const std::string_view expression = expressions.blockAtStartOf(text); !expression.empty()) {
                parseExpression(expression, links);
                text.remove_prefix(expression.size());
            } else if (const std::string_view video = explanations.blockAtStartOf(text); !video.empty()) {
                parseVideoExplanation(video, links);
                text.remove_prefix(video.size());
            } else {
                text.remove_prefix(tagEnd - tag + 1);
            }
        }
        parseSimpleText(text, links);
    }

    void parseSimpleText(std::string_view text, Links links) {
        std::size_t start = text.find_first_not_of(kWhiteSpace);
        while (start != kNotFound) {
            const std::size_t end = text.find_first_of(kWhiteSpace, start);
            append(Token::Type::Word, links).text = text.substr(start, end - start);
            start = text.find_first_not_of(kWhiteSpace, end);
        }
    }

    void parseExpression(std::string_view block, Links links) {
        const std::size_t tagEnd = block.find('>');
        const std::optional<Quotation> base = firstQuotation(block);
        const bool hasBase = base && base->opening < tagEnd && !base->value.empty();

        Token& token = append(Token::Type::Expression, links);
        token.attributes[Token::kBase] = hasBase ? std::string(base->value) : clearTags(block);
        parseText(innerText(block, tagEnd), {&token, &token, links.explanation});
    }

    void parseVideoExplanation(std::string_view block, Links links) {
        const std::optional<Quotation> url = firstQuotation(block);
        const std::size_t tagEnd = block.find('>', url ? url->closing : 0);
        if (!url || tagEnd == block.size() - 1) {  // there is no video: the quotes, if any, are the speaker's
            parseText(innerText(block, block.find('>')), links);
            return;
        }
        Token& token = append(Token::Type::Explanation, links);
        token.attributes[Token::kUrl] = url->value;
        parseText(innerText(block, tagEnd), {&token, links.expression, &token});
    }

    Token& append(Token::Type type, Links links) {
        auto owned = std::make_unique<Token>(Token{.type = type,
                                                   .parent = links.parent,
                                                   .expression = links.expression,
                                                   .explanation = links.explanation});
        Token& token = *owned;
        if (links.parent) {
            links.parent->addChildToken(std::move(owned));
        } else {
            topLevel_.push_back(std::move(owned));
        }
        return token;
    }

    Token::List topLevel_;
};

}  // namespace

std::string SubtitleToken::attribute(const std::string& name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
}

SubtitleToken::List tokenizeSubtitle(std::string_view line) {
    return Tokenizer().tokenize(line);
}

std::string clearTags(std::string_view text) {
    std::string cleared;
    for (std::size_t tag = text.find('<'); tag != kNotFound; tag = text.find('<')) {
        const std::size_t tagEnd = text.find('>', tag);
        if (tagEnd == kNotFound) {
            break;
        }
        cleared += text.substr(0, tag);
        text.remove_prefix(tagEnd + 1);
    }
    return cleared.append(text);
}

}  // namespace velunar
