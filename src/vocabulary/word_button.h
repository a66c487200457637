#pragma once

#include <memory>
#include <string>

#include "engine/widgets/layout.h"
#include "vocabulary/subtitle_token.h"
#include "vocabulary/word_style.h"

namespace velunar {

/// One word of a subtitle line and the space after it, with a dotted underline. A word of an expression
/// stands on a band; any other gets one while its card is open. It keeps nothing of its token.
class WordButton : public engine::Layout {
public:
    /// What the buttons of one block have in common.
    struct Shared {
        WordStyle style;
        WordBehaviour behaviour;
        float spaceWidth = 0;
    };

    static std::shared_ptr<const Shared> share(const WordStyle& style, const WordBehaviour& behaviour);

    WordButton(const SubtitleToken& token, std::shared_ptr<const Shared> shared);

private:
    void addWord(const SubtitleToken& token);
    void addVideoIcon(const std::string& url);

    /// Calls `action` in the acting phase of a touch on `widget`, with the layer that balloons open in.
    void onActingTouch(engine::Widget& widget, std::function<void(engine::Node& layer)> action);

    void openCard(engine::Node& layer);
    void countOpenCards(int change);

    std::shared_ptr<const Shared> shared_;
    std::string text_;
    /// Empty outside an expression.
    std::string expressionForm_;
    bool isInExpression_;
    engine::Layout* word_ = nullptr;
    engine::Node* band_ = nullptr;
    /// A touch on the word of an open card closes that card and opens another.
    int openCards_ = 0;
};

inline WordButton* createTokenButton(const SubtitleToken& token,
                                     std::shared_ptr<const WordButton::Shared> shared) {
    return engine::make<WordButton>(token, std::move(shared));
}

}  // namespace velunar
