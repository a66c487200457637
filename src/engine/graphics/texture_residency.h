#pragma once

#include <cstddef>
#include <cstdint>
#include <list>

#include "engine/base/geometry.h"
#include "engine/graphics/texture_storage.h"

namespace engine {

class Texture;

/// What textures want of the stage: a frame, and whether it puts a picture in place, one that got its pixels
/// back or has bands left to fill. Else it only frees bands, which changes nothing on screen.
struct FrameWanted {
    bool isWanted = false;
    bool isPlacing = false;

    explicit operator bool() const { return isWanted; }
};

/// The textures that hold storage, under one memory budget, in the order in which they were last drawn.
///
/// A texture enters when it gets storage and leaves when it gives it up. Room for a newcomer is made by
/// those that know how to make their pixels again, least recently drawn first; one drawn in this frame keeps
/// them. One that has long been out of sight hands its storage to a newcomer of its size instead: fresh
/// memory costs several times as much as decoding a picture into it. UI thread only.
class TextureResidency {
public:
    struct Resident {
        Texture* texture;
        std::uint64_t lastDrawnFrame;
    };
    /// A texture's entry, for as long as it holds storage.
    using Place = std::list<Resident>::iterator;

    static TextureResidency& get();

    /// Counts neither as stale nor as needed for this frame.
    Place enter(Texture& texture, std::size_t bytes);
    void leave(Place place, std::size_t bytes);

    /// Drawn in this frame, and so the last to give up its pixels.
    void markDrawn(Place place);

    /// Wanted on screen, so that the next newcomer leaves it be, but not drawn yet.
    void markWanted(Place place) { place->lastDrawnFrame = frame_; }

    /// Gives up the pixels of others until `newcomer` fits into the budget, and gives storage of its size
    /// that it may take over, if it `canReuse` one, or none. Reusing it matters where the driver keeps pixels
    /// on the heap: there a long row of posters would leave holes behind that the next ones do not fit.
    TextureStorage makeRoom(const Texture& newcomer, bool canReuse);

    void startFrame() { ++frame_; }
    std::size_t bytes() const { return bytes_; }

    /// That the stage draws again, for a texture that got its pixels back or has bands to fill.
    void wantFrame() { frameWanted_ = {.isWanted = true, .isPlacing = true}; }
    /// The same for bands to free.
    void wantFrameToFree() { frameWanted_.isWanted = true; }
    FrameWanted takeFrameWanted();

    void noteMadeInPlace(std::size_t bytes) { bytesMadeInPlace_ += bytes; }
    std::size_t bytesMadeInPlace() const { return bytesMadeInPlace_; }

private:
    Texture* findStale(Size size) const;

    std::list<Resident> byLastUse_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    FrameWanted frameWanted_;
    std::size_t bytesMadeInPlace_ = 0;
};

}  // namespace engine
