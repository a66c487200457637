#pragma once

#include "catalogue/records.h"
#include "engine/widgets/layout.h"

namespace velunar {

class SpriteUrl;

/// A heading and two rows of stills, each of which opens enlarged on a tap. A loader shows until the first
/// of them has arrived or failed.
class FilmStills : public engine::Layout {
public:
    static FilmStills* create(const PreviewInfo& title, float width, float gap) {
        return engine::make<FilmStills>(title, width, gap);
    }

    FilmStills(const PreviewInfo& title, float width, float gap);

private:
    void showScreenImage(SpriteUrl* still);

    engine::Size stillSize_;
};

}  // namespace velunar
