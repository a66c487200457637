#pragma once

#include <string>

#include "engine/widgets/layout.h"

namespace velunar {

/// Takes the place of an empty result, and says why it is empty.
class SearchNoResultsLayout : public engine::Layout {
public:
    static constexpr char kName[] = "empty_search_layout";

    static SearchNoResultsLayout* create() { return engine::make<SearchNoResultsLayout>(); }

    /// The one that `screen` has; if it has none, a new one is added over `area`, its lower part.
    static SearchNoResultsLayout* ensureOn(engine::Node& screen, engine::Size area);

    /// Replaces the message. It is centred for the size that the layout has now.
    void showText(const std::string& text);
};

/// Pale text with centred lines, for where a list would be.
engine::Node* createEmptyListMessage(const std::string& text);

}  // namespace velunar
