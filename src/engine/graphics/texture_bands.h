#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/image.h"

namespace engine {

/// A large picture that the UI thread puts on the graphics side itself, as bands of whole rows of 2 MiB,
/// each a texture of its own, one band's worth in each frame. A software driver clears fresh storage as it
/// makes it: 64 MiB in one piece take it some 70 ms, a frame's time four times over, and a band two or three.
/// It frees them in some 10 to 20 ms, so the bands of a picture that is let go of are freed a few a frame.
///
/// A band holds the row beyond each of its seams as well, so that a linear filter finds there the same
/// neighbours as in one texture, and a picture drawn in bands looks as it would whole.
class TextureBands {
public:
    struct Band {
        unsigned name = 0;  // 0 until made
        int firstRow = 0;   // of the pixels, the first of those that it holds
        int rows = 0;
        int shownFrom = 0;  // the rows that it draws, a row short of its ends at a seam
        int shownTo = 0;
    };

    /// Whether pixels of that size are put on the graphics side in bands, where a worker cannot make them.
    static bool suits(Size pixels);

    TextureBands() = default;
    /// The layout for pixels of that size, with nothing made yet.
    TextureBands(int width, int height);

    bool isEmpty() const { return bands_.empty(); }
    std::span<const Band> bands() const { return bands_; }

    /// Whether every band holds the pixels that `fill` was last given.
    bool isFilled() const { return filled_ == bands_.size(); }

    /// From the first band on: the pixels go into bands that were made already, as they do into storage
    /// taken over from another picture of the size.
    void startFilling() { filled_ = 0; }

    /// On the UI thread, with the window's context current. Puts premultiplied `pixels` of the layout's size
    /// into the next bands, making those that are not made yet with `filter` (GL_LINEAR or GL_NEAREST): as
    /// many as this frame's share allows, which the first band of a frame always fits, or all of them if
    /// `isAll`. Gives the bytes of the storage that it made.
    std::size_t fill(const Image& pixels, int filter, bool isAll);

    /// Sets the filter of the bands made.
    void setFilter(int filter) const;

    /// Frees what was made, in the next frames: freeing costs the driver about as much as making.
    void drop();

    /// From here on, a new frame's share; frees the next of the bands dropped (`freeNext`). Whether some are
    /// left for the frames after.
    static bool startFrame();

    /// With the context current: frees the next of the bands dropped, as many as a frame frees. Whether some
    /// are left.
    static bool freeNext();

    /// Frees every band dropped at once, for a context that closes.
    static void freeDropped();

    /// Of the bands dropped that are still to be freed.
    static std::size_t bytesToFree();

private:
    std::vector<Band> bands_;
    int width_ = 0;
    std::size_t filled_ = 0;
};

}  // namespace engine
