#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/graphics/blend.h"
#include "engine/graphics/shader_program.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/texture_bands.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color4B color;
};

/// What triangles are filled with. Without a texture they take their vertices' colours.
struct Paint {
    RefPtr<Texture> texture;
    RefPtr<ShaderProgram> shader;
    Blend blend = Blend::Premultiplied;

    friend bool operator==(const Paint&, const Paint&) = default;
};

/// Draws triangles into the current target. Neighbours of the same paint become one draw call, and what
/// lies outside the clip costs nothing.
class Renderer {
public:
    struct Target {
        unsigned framebuffer = 0;
        Rect viewport;   ///< in pixels
        Size extent;     ///< the points that the viewport shows
        Size frameSize;  ///< in pixels, where the viewport shows only part of the frame buffer
        /// For a snapshot, which no later frame mends: a picture that is being made again is waited for,
        /// where the screen leaves it out until it is back.
        bool waitsForPictures = false;
    };

    /// Needs the window to be open.
    static Renderer& get();
    static bool hasExtension(std::string_view name);

    Renderer();

    /// Targets nest; each starts without clip or stencil.
    void pushTarget(const Target& target);
    void popTarget();

    /// Fills the whole frame buffer. The fill waits for the first drawing, and is left out if that covers the
    /// whole target with opaque pixels, as a video that fills the screen does: a full-screen fill costs a
    /// software rasteriser about as much as a copy.
    void clear(Color4B color);

    /// The viewport's pixels.
    Image readPixels() { return readPixels(states_.back().target.viewport); }
    /// Pixels of the frame buffer, such as the bars beside a letterboxed viewport.
    Image readPixels(const Rect& area);

    /// `area` of the paint's texture, stretched over `rect` and tinted. The area's first row is drawn at
    /// the top; a negative height turns it over. A picture held in bands is drawn band by band, unless a
    /// shader of the paint's own draws it, which would then see each band's coordinates: that one is made
    /// whole (`Texture::keepWhole`).
    void drawPicture(const Transform& transform, const Rect& rect, const Rect& area, Color4B tint,
                     Paint paint);

    /// The colours belong to the corners: bottom-left, bottom-right, top-left, top-right.
    void drawRect(const Transform& transform, const Rect& rect, const std::array<Color4B, 4>& colors,
                  Blend blend);
    void drawRect(const Transform& transform, const Rect& rect, Color4B color, Blend blend = Blend::Alpha);

    /// Untextured, with straight alpha.
    void drawTriangles(const Transform& transform, std::span<const Vertex> vertices, std::uint8_t opacity);

    /// Whether any of `rect` would show. Lets a node skip work that only serves drawing.
    bool isVisible(const Transform& transform, const Rect& rect) const;

    /// Whether `rect` would cover exactly `pixels` whole pixels of the target.
    bool coversPixels(const Transform& transform, const Rect& rect, Size pixels) const;

    /// Runs `drawContent` so that it shows only inside `rect`, given in the target's points.
    void withClip(const Rect& rect, const std::function<void()>& drawContent);

    /// Runs `drawContent` so that it shows only where `drawShape` puts triangles.
    void withStencil(const std::function<void()>& drawShape, const std::function<void()>& drawContent);

    /// Makes the context let go of the textures that it drew last, which it would otherwise hold until it
    /// draws with others: of a deleted one, it keeps the storage until then. Draws nothing.
    void letGoOfTextures();

    /// Counts from the start of the run.
    std::uint64_t drawCalls() const { return drawCalls_; }

private:
    /// Of a rect, in its own coordinates.
    struct Edges {
        float left;
        float right;
        float bottom;
        float top;

        static Edges of(const Rect& rect) {
            return {.left = rect.left(), .right = rect.right(), .bottom = rect.bottom(), .top = rect.top()};
        }
    };

    struct State {
        Target target;
        Rect clip;
        int stencilDepth = 0;
        bool isStencilCleared = false;  // put off until it is needed, which in most frames is never
        std::optional<Color4B> pendingClear;
    };

    void addBands(const Transform& transform, const Rect& rect, const Rect& area, Color4B color,
                  const Paint& paint);
    void addArea(const Transform& transform, const Edges& edges, const Rect& area, Color4B color,
                 const Paint& paint, const TextureBands::Band* band);
    /// A `band` is the name of the texture to draw with in place of the paint's, which holds it.
    void addQuad(const Transform& transform, const Edges& edges, std::array<Vertex, 4> corners, Paint paint,
                 unsigned band = 0);
    void clearUnlessCovered(bool isCovered);
    bool coversTarget(const std::array<Vertex, 4>& corners, const Paint& paint) const;
    void fill(Color4B color);
    void usePaint(Paint paint, unsigned band = 0);
    void clearStencil();
    void markStencil(const std::function<void()>& drawShape, int step);
    void applyState() const;
    void flush();
    const ShaderProgram& programFor(const Paint& paint) const;

    std::vector<State> states_;
    Paint paint_;
    unsigned band_ = 0;
    std::vector<Vertex> batch_;
    RefPtr<ShaderProgram> solidProgram_;
    RefPtr<ShaderProgram> pictureProgram_;
    RefPtr<ShaderProgram> opaquePictureProgram_;
    std::uint64_t drawCalls_ = 0;
};

}  // namespace engine
