#pragma once

#include "catalogue/records.h"
#include "engine/widgets/layout.h"

namespace engine {
class Label;
}

namespace velunar {

/// Says whether a film has been watched. A tap changes that at once and tells the server, whose answer is
/// not awaited.
class WatchedToggle : public engine::Layout {
public:
    static WatchedToggle* create(const PreviewInfo& title, float height) {
        return engine::make<WatchedToggle>(title, height);
    }

    WatchedToggle(const PreviewInfo& title, float height);

    /// Tells the server nothing.
    void show(bool isWatched);

private:
    engine::Node* icon_;
    engine::Label* label_;
    bool isWatched_ = false;
};

}  // namespace velunar
