#include "engine/graphics/text_layout.h"

#include <algorithm>

#include "engine/base/utf8.h"

namespace engine {
namespace {

constexpr std::size_t kMaxTextBytes = 1 << 16;

/// Widths are whole points, so their sum can fall short of a line's by this much for each word or letter.
constexpr int kErrorPerPiece = 2;

/// Fills lines greedily. It adds up the widths of words, which the font remembers, and measures a
/// growing line as a whole only when it is nearly full.
class LineBreaker {
public:
    LineBreaker(std::string_view text, Font& font, float maxWidth)
        : text_(text), font_(font), maxWidth_(maxWidth) {}

    void addParagraph(std::size_t begin, std::size_t end) {
        startLine(begin);
        while (maxWidth_ > 0 && line_.end < end) {
            const std::string_view rest = text_.substr(line_.end, end - line_.end);
            const std::size_t gap = std::min(rest.find_first_not_of(' '), rest.size());
            const std::size_t wordEnd = std::min(rest.find(' ', gap), rest.size());
            addWord(line_.end + gap, line_.end + wordEnd);
        }
        line_.end = end;
        finishLine();
    }

    std::vector<TextLine> takeLines() { return std::move(lines_); }

private:
    void addWord(std::size_t begin, std::size_t end) {
        const int width = widthOf(line_.end, begin) + widthOf(begin, end);
        if (fits(end, width) || begin == end) {
            extendLine(end, width);
        } else if (!isLineEmpty()) {
            finishLine();
            startLine(begin);
        } else {
            addLetters(end);
        }
    }

    void addLetters(std::size_t end) {
        while (line_.end < end) {
            const std::size_t next = nextCodePoint(text_, line_.end);
            const int width = widthOf(line_.end, next);
            if (!fits(next, width) && !isLineEmpty()) {
                finishLine();
                startLine(line_.end);
            }
            extendLine(next, width);
        }
    }

    /// Whether the line can go on to `end`, which adds about `width` to it.
    bool fits(std::size_t end, int width) {
        const auto isWithinLimit = [this](int total) { return static_cast<float>(total) <= maxWidth_; };
        const int sum = line_.width + width;
        return isWithinLimit(sum + (pieces_ + 1) * kErrorPerPiece) ||
               (isWithinLimit(sum) && isWithinLimit(widthOf(line_.begin, end)));
    }

    void startLine(std::size_t begin) {
        line_ = {.begin = begin, .end = begin};
        pieces_ = 0;
    }

    void extendLine(std::size_t end, int width) {
        line_ = {line_.begin, end, line_.width + width};
        ++pieces_;
    }

    void finishLine() { lines_.push_back({line_.begin, line_.end, widthOf(line_.begin, line_.end)}); }
    bool isLineEmpty() const { return line_.begin == line_.end; }
    int widthOf(std::size_t begin, std::size_t end) {
        return font_.measure(text_.substr(begin, end - begin));
    }

    std::string_view text_;
    Font& font_;
    float maxWidth_;
    TextLine line_;
    int pieces_ = 0;  // words or letters in the line
    std::vector<TextLine> lines_;
};

}  // namespace

std::string drawableText(std::string_view text) {
    std::string result = toValidUtf8(text.substr(0, kMaxTextBytes));
    std::erase(result, '\r');
    std::ranges::replace_if(
        result, [](unsigned char c) { return c < ' ' && c != '\n'; }, ' ');
    return result;
}

std::vector<TextLine> breakIntoLines(std::string_view text, Font& font, float maxWidth) {
    LineBreaker breaker(text, font, maxWidth);
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        breaker.addParagraph(begin, end);
        begin = end + 1;
    }
    return breaker.takeLines();
}

}  // namespace engine
