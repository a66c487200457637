#pragma once

#include <cstdint>
#include <string>

#include "engine/widgets/layout.h"
#include "vocabulary/subtitle_token.h"
#include "vocabulary/word_style.h"

namespace velunar {

/// Turns the English line of a subtitle into rows of words, each of which opens its card when touched.
///
/// The settings apply to the blocks that are made after them. A block copies all it needs, so it may outlive
/// the parser. It keeps the callbacks too: one that holds the screen would keep the screen from being freed.
class InteractiveWordsParser {
public:
    using Token = SubtitleToken;

    explicit InteractiveWordsParser(const std::string& text) : tokens_(tokenizeSubtitle(text)) {}

    const Token::List& tokens() const { return tokens_; }

    /// These take the place of the card's own, which know only the server's dictionary.
    void setCustomAddToDictionaryFunction(AddWordFunction add) { behaviour_.addWord = std::move(add); }
    void setCustomCheckWordInDictionaryFunction(CheckWordFunction check) {
        behaviour_.isWordAdded = std::move(check);
    }

    /// True by default; false aligns the rows on the left.
    void setCenterAlign(bool isCentered) { isCentered_ = isCentered; }
    void setShadow(engine::Color4B color) { style_.shadow = color; }

    /// The phase of a touch that opens a card or a video; its end by default.
    void setTouchType(engine::TouchPhase phase) { behaviour_.actingPhase = phase; }

    /// Called just before a card or a video opens, and after it has gone. The latter also happens when the
    /// screen goes with the card still on it, so wrap it in `whileAlive`.
    void setOnOpenBaloonCallback(Callback callback) { behaviour_.onOpen = std::move(callback); }
    void setOnClosedBaloonCallback(Callback callback) { behaviour_.onClosed = std::move(callback); }

    /// Which line of which film this is; it goes with every lookup.
    void setContextParams(std::int64_t postId, std::int64_t pieceIndex);

    /// A new block, `maxWidth` wide and as high as its rows. Cards and videos open in `balloonLayer`.
    engine::Layout* createInteractiveWords(float maxWidth, const std::string& fontName, int fontSize,
                                           engine::Color3B textColor, engine::Node* balloonLayer);

private:
    Token::List tokens_;
    WordStyle style_;
    WordBehaviour behaviour_;
    bool isCentered_ = true;
};

}  // namespace velunar
