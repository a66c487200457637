#pragma once

#include <functional>

#include "catalogue/records.h"
#include "engine/widgets/layout.h"

namespace velunar {

/// The tile of a title: its poster with a few marks on it, and its name below. A tap opens the title's page,
/// or goes on playing a title that is unfinished. Tiles of one width are all of one height.
class SerialPreview : public engine::Layout {
public:
    static SerialPreview* create(float width, PreviewInfo title);

    void initUI(float width, PreviewInfo title);
    void startSerial(engine::Widget* sender, engine::TouchPhase phase);

    const PreviewInfo& title() const { return title_; }

    /// Whether the title's page takes the place of the top screen instead of covering it.
    bool replace_scene = false;

    /// Called at the end of every tap. May be empty.
    std::function<void()> outer_callback;

private:
    void resumeWatching();

    PreviewInfo title_;
};

}  // namespace velunar
