#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/error.h"
#include "engine/base/color.h"
#include "engine/widgets/widget.h"
#include "vocabulary/word_info.h"

namespace velunar {

/// How the words of a line look.
struct WordStyle {
    std::string fontName;
    int fontSize = 0;
    engine::Color3B textColor = engine::kBlack;
    std::optional<engine::Color4B> shadow;
};

/// What a touch on a word of a line does. Any of the functions may be empty.
struct WordBehaviour {
    engine::TouchPhase actingPhase = engine::TouchPhase::Ended;
    /// Where cards and videos open. The words usually lie inside it, so they must not own it.
    engine::WeakPtr<engine::Node> balloonLayer;
    std::int64_t postId = 0;
    std::int64_t pieceIndex = 0;

    AddWordFunction addWord;
    CheckWordFunction isWordAdded;
    Callback _added_word_callback = [] {};
    Callback onOpen;
    Callback onClosed;
};

}  // namespace velunar
