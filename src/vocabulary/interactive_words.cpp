#include "vocabulary/interactive_words.h"

#include <algorithm>

#include "vocabulary/word_button.h"

namespace velunar {
using namespace engine;
namespace {

/// The height of a row over that of its tallest word.
constexpr double kLineSpacing = 1.2;

/// Visits the tokens that have no children, in the order of the line.
template <typename Visitor>
void traverseToken(const SubtitleToken& token, const Visitor& visit) {
    if (token.children.empty()) {
        visit(token);
    }
    for (const auto& child : token.children) {
        traverseToken(*child, visit);
    }
}

/// Fills a block with rows, from the top.
class RowBuilder {
public:
    RowBuilder(float maxWidth, Layout::Gravity gravity) : maxWidth_(maxWidth) {
        block_->setFlow(Layout::Flow::TopDown, gravity);
    }

    /// A button that is too wide for any row gets one of its own.
    void add(Node* button) {
        if (filled_.width + button->width() > maxWidth_) {
            closeRow();
        }
        row_->addChild(button);
        filled_ = {filled_.width + button->width(), std::max(filled_.height, button->height())};
    }

    Layout* finish() {
        closeRow();
        block_->setContentSize({maxWidth_, blockHeight_});
        return block_;
    }

private:
    void closeRow() {
        row_->setContentSize({filled_.width, kLineSpacing * filled_.height});
        row_->setFlow(Layout::Flow::LeftToRight);
        blockHeight_ += row_->height();
        block_->addChild(std::exchange(row_, Layout::create()));
        filled_ = {};
    }

    float maxWidth_;
    Layout* block_ = Layout::create();
    float blockHeight_ = 0;
    Layout* row_ = Layout::create();
    Size filled_;
};

}  // namespace

void InteractiveWordsParser::setContextParams(std::int64_t postId, std::int64_t pieceIndex) {
    behaviour_.postId = postId;
    behaviour_.pieceIndex = pieceIndex;
}

Layout* InteractiveWordsParser::createInteractiveWords(float maxWidth, const std::string& fontName,
                                                       int fontSize, Color3B textColor, Node* balloonLayer) {
    style_.fontName = fontName;
    style_.fontSize = fontSize;
    style_.textColor = textColor;
    behaviour_.balloonLayer = balloonLayer;

    const auto shared = WordButton::share(style_, behaviour_);
    RowBuilder rows(maxWidth, isCentered_ ? Layout::Gravity::Center : Layout::Gravity::Start);
    for (const auto& token : tokens_) {
        traverseToken(*token, [&](const Token& leaf) { rows.add(createTokenButton(leaf, shared)); });
    }
    return rows.finish();
}

}  // namespace velunar
