#pragma once

#include <functional>

#include "catalogue/records.h"
#include "engine/widgets/layout.h"

namespace velunar {

/// What a row of the phrase list leaves to the player.
struct PhraseRowHandlers {
    /// Gives the English line as a top-down stack of word rows.
    std::function<engine::Layout*(float maxWidth, int fontSize)> createWords;
    std::function<void()> watch;
    std::function<void()> listen;
};

/// The speaker, the line in both languages, and a sound button. The row is as wide as `panelSize`, and as
/// high as its content.
engine::Node* createPhraseRow(const SubtitleInfo& line, engine::Size panelSize, PhraseRowHandlers handlers);

}  // namespace velunar
