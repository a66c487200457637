/*
 * Gathers triangles into a batch and hands it to GL when something they share is about to change.
 * Pictures and rects end up in addQuad, drawTriangles appends to the batch directly, and usePaint
 * flushes first if the paint or band differs. The top of states_ holds the target, clip, stencil
 * depth and pending clear, so a target must be pushed before anything is drawn. Code that changes
 * the target, clip or stencil depth flushes first, and calls applyState afterwards while a target
 * is left. The frame buffer holds premultiplied colours.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include <GLES2/gl2.h>

#include "engine/base/immortal.h"

namespace engine {
namespace {

RefPtr<ShaderProgram> programWithColor(const std::string& expression) {
    return ShaderProgram::compile(R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() { gl_FragColor = )" + expression +
                                  "; }");
}

// Straight colours are multiplied by their alpha here, while premultiplied ones already are and
// take a factor of one. Additive leaves the frame's own alpha as it is. Replace switches blending
// off, so the factors have no effect on it.
void applyBlend(Blend blend) {
    (blend == Blend::Replace ? glDisable : glEnable)(GL_BLEND);
    const GLenum source = blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA;
    if (blend == Blend::Additive) {
        glBlendFuncSeparate(source, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

/// Blending is the dearest part of a software rasteriser's work, and an opaque source needs none.
Blend cheapest(Blend blend, bool isOpaque) {
    return isOpaque && blend != Blend::Additive ? Blend::Replace : blend;
}

int nearest(float value) {
    return truncateToInt(std::round(value));
}

// With a viewport 1280 pixels wide at x = 100 and an extent of 640 points, point 10 lands on 10 *
// 2 + 100 = 120. Neither side of the extent may be zero.
Transform toPixels(const Renderer::Target& target) {
    const Rect& viewport = target.viewport;
    return {{viewport.size.width / target.extent.width, 0},
            {0, viewport.size.height / target.extent.height},
            viewport.origin};
}

Color4B unpremultiplied(Color4B pixel) {
    const auto restore = [&](int channel) {
        // Half the alpha is added to round to the nearest: channel 64 under alpha 128 gives (16320
        // + 64) / 128 = 128. A channel above its alpha would pass 255, hence the cap.
        return static_cast<std::uint8_t>(
            pixel.a == 0 ? 0 : std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
    };
    return pixel.a == 255 ? pixel : Color4B{restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
}

}  // namespace

Renderer& Renderer::get() {
    static Immortal<Renderer> renderer;
    return *renderer;
}

bool Renderer::hasExtension(std::string_view name) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find(name) != std::string_view::npos;
}

Renderer::Renderer()
    : solidProgram_(programWithColor("v_color")),
      pictureProgram_(programWithColor("texture2D(u_texture, v_texCoord) * v_color")),
      opaquePictureProgram_(programWithColor("vec4(texture2D(u_texture, v_texCoord).rgb, 1.0) * v_color")) {
    glDisable(GL_DITHER);
    // Enabled once for good. The draws in flush and letGoOfTextures must therefore set all three
    // pointers, even where the program reads only the colour.
    for (const unsigned attribute :
         {ShaderProgram::kPosition, ShaderProgram::kTexCoord, ShaderProgram::kColor}) {
        glEnableVertexAttribArray(attribute);
    }
}

// The outer target's clear and batch are settled while its state is still on top, because fill and
// flush read states_.back(). The first push finds no state and an empty batch.
void Renderer::pushTarget(const Target& target) {
    clearUnlessCovered(false);
    flush();
    states_.push_back({.target = target, .clip = {{}, target.extent}});
    applyState();
}

void Renderer::popTarget() {
    clearUnlessCovered(false);
    flush();
    // Drops the references to the last texture and shader, which would otherwise be held until
    // another paint came along. It has to follow the flush, which still draws with them.
    paint_ = {};
    band_ = 0;
    states_.pop_back();
    if (states_.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        applyState();
    }
}

void Renderer::clear(Color4B color) {
    flush();
    states_.back().pendingClear = color;
}

void Renderer::clearUnlessCovered(bool isCovered) {
    if (states_.empty()) {
        return;
    }
    // The colour is taken out whether or not it is filled, since a covering quad makes the fill
    // pointless. Callers come here before they add to the batch, or the fill would wipe what they
    // had added.
    if (const std::optional<Color4B> color = std::exchange(states_.back().pendingClear, std::nullopt);
        color && !isCovered) {
        fill(*color);
    }
}

/// Whether the quad overwrites every pixel of the frame buffer.
bool Renderer::coversTarget(const std::array<Vertex, 4>& corners, const Paint& paint) const {
    const State& state = states_.back();
    const Target& target = state.target;
    const Rect whole{{}, target.extent};
    // The clear would also fill the bars around a smaller viewport, which the quad does not reach,
    // so it may be left out only when the viewport is the whole frame. An empty frameSize means
    // that it is.
    const bool isViewportAll = target.frameSize.isEmpty() || target.viewport == Rect{{}, target.frameSize};
    const bool isUpright =
        corners[0].position.y == corners[1].position.y && corners[2].position.y == corners[3].position.y &&
        corners[0].position.x == corners[2].position.x && corners[1].position.x == corners[3].position.x;
    const auto [left, right] = std::minmax(corners[0].position.x, corners[1].position.x);
    const auto [bottom, top] = std::minmax(corners[0].position.y, corners[2].position.y);
    return paint.blend == Blend::Replace && !paint.shader && isViewportAll && state.clip == whole &&
           isUpright && left <= whole.left() && right >= whole.right() && bottom <= whole.bottom() &&
           top >= whole.top();
}

void Renderer::fill(Color4B color) {
    flush();
    const Color4B stored = color.premultiplied();
    // glClear heeds the scissor but not the viewport, so without the scissor it reaches the whole
    // frame buffer. applyState puts the scissor back.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(stored.r / 255.0F, stored.g / 255.0F, stored.b / 255.0F, stored.a / 255.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    applyState();
}

Image Renderer::readPixels(const Rect& area) {
    clearUnlessCovered(false);
    flush();
    Image image(nearest(area.size.width), nearest(area.size.height));
    glReadPixels(nearest(area.left()), nearest(area.bottom()), image.width(), image.height(), GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels().data());
    // GL gives the bottom row first, an Image starts at the top. Of 5 rows, 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < image.height() / 2; ++y) {
        std::ranges::swap_ranges(image.row(y), image.row(image.height() - 1 - y));
    }
    std::ranges::transform(image.pixels(), image.pixels().begin(), unpremultiplied);
    return image;
}

void Renderer::drawPicture(const Transform& transform, const Rect& rect, const Rect& area, Color4B tint,
                           Paint paint) {
    Texture& texture = *paint.texture;
    // Only a texture that shows is asked for its pixels, and while they are being made again it shows
    // nothing rather than its empty storage.
    if (tint.a == 0 || texture.coverage() == Texture::Coverage::Blank || !isVisible(transform, rect)) {
        return;
    }
    if (paint.shader) {
        texture.keepWhole();
    }
    if ((states_.back().target.waitsForPictures ? texture.useWaitingForPixels() : texture.use()) == 0) {
        return;
    }
    // The engine's picture programs multiply the texel by this colour, so a premultiplied texel
    // needs its colour channels faded along with its alpha: white at alpha 128 becomes 128 in all
    // four.
    const Color4B color = paint.blend == Blend::Premultiplied ? tint.premultiplied() : tint;
    paint.blend = cheapest(paint.blend,
                           tint.a == 255 && !paint.shader && texture.coverage() == Texture::Coverage::Opaque);
    if (texture.bands().empty()) {
        addArea(transform, Edges::of(rect), area, color, paint, nullptr);
    } else {
        addBands(transform, rect, area, color, paint);
    }
}

/// A picture held in bands: the part of `area` that each band holds, over its part of `rect`.
void Renderer::addBands(const Transform& transform, const Rect& rect, const Rect& area, Color4B color,
                        const Paint& paint) {
    const Texture& texture = *paint.texture;
    const std::span<const TextureBands::Band> bands = texture.bands();
    const float pointsPerRow = texture.size().height / texture.pixelSize().height;
    if (area.size.height == 0) {
        // A single row, stretched: the band that shows it draws it.
        const auto holder = std::ranges::find_if(bands, [&](const TextureBands::Band& band) {
            return area.origin.y < band.shownTo * pointsPerRow;
        });
        // A row at or past the last shownTo falls to the last band. There is one, as drawPicture
        // comes here only when the texture has bands.
        addArea(transform, Edges::of(rect), area, color, paint,
                holder == bands.end() ? &bands.back() : &*holder);
        return;
    }
    // Where a row of the picture lies on the rect, as a fraction of its height from the bottom. Neighbouring
    // bands meet at the very same value, so that no pixel falls between them.
    const auto heightAt = [&](float row) {
        // With 0.5 points per row and an area of 256 points from 0, row 0 gives 1, row 128 gives 1
        // - 64 / 256 = 0.75 and row 512 gives 0.
        return 1 - (row * pointsPerRow - area.origin.y) / area.size.height;
    };
    const auto yAt = [&](float fraction) { return rect.origin.y + rect.size.height * fraction; };
    for (const TextureBands::Band& band : bands) {
        // A negative area height turns the order round, so the two are sorted. The braces matter:
        // minmax of a list returns copies, while minmax of two arguments would return references
        // to temporaries that are gone.
        const auto [low, high] = std::minmax({heightAt(band.shownFrom), heightAt(band.shownTo)});
        const float bottom = std::max(low, 0.0F);
        const float top = std::min(high, 1.0F);
        if (bottom >= top) {
            continue;
        }
        const Rect partOfArea{{area.origin.x, area.origin.y + area.size.height * (1 - top)},
                              {area.size.width, area.size.height * (top - bottom)}};
        addArea(transform,
                {.left = rect.left(), .right = rect.right(), .bottom = yAt(bottom), .top = yAt(top)},
                partOfArea, color, paint, &band);
    }
}

/// `area` of the paint's texture, or of the `band` of it that holds the area, between `edges`.
void Renderer::addArea(const Transform& transform, const Edges& edges, const Rect& area, Color4B color,
                       const Paint& paint, const TextureBands::Band* band) {
    const Texture& texture = *paint.texture;
    const float rowsPerPoint = texture.pixelSize().height / texture.size().height;
    const auto corner = [&](Vec2 fractions) {
        const Vec2 point = area.origin + area.size.at({fractions.x, 1 - fractions.y});
        const float across = point.x / texture.size().width;
        // Rows count from firstRow, as the coordinates span the band's own texture: at 2 rows per
        // point, y = 150 is row 300, and in a band of 128 rows from 256 that is 44 / 128 =
        // 0.34375.
        const float down = band ? (point.y * rowsPerPoint - static_cast<float>(band->firstRow)) /
                                      static_cast<float>(band->rows)
                                : point.y / texture.size().height;
        return Vertex{.texCoord = {across, down}, .color = color};
    };
    const std::array corners{corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})};
    addQuad(transform, edges, corners, paint, band ? band->name : 0);
}

void Renderer::drawRect(const Transform& transform, const Rect& rect, const std::array<Color4B, 4>& colors,
                        Blend blend) {
    // Under premultiplied blending a colour of alpha 0 still adds its channels to the frame, so
    // there alpha alone does not tell.
    const auto isInvisible = [blend](Color4B c) {
        return blend == Blend::Premultiplied ? c == kTransparent : c.a == 0;
    };
    if (std::ranges::all_of(colors, isInvisible)) {
        return;
    }
    const bool isOpaque = std::ranges::all_of(colors, [](Color4B c) { return c.a == 255; });
    addQuad(transform, Edges::of(rect),
            {{{.color = colors[0]}, {.color = colors[1]}, {.color = colors[2]}, {.color = colors[3]}}},
            {.blend = cheapest(blend, isOpaque)});
}

void Renderer::drawRect(const Transform& transform, const Rect& rect, Color4B color, Blend blend) {
    drawRect(transform, rect, {color, color, color, color}, blend);
}

void Renderer::drawTriangles(const Transform& transform, std::span<const Vertex> vertices,
                             std::uint8_t opacity) {
    clearUnlessCovered(false);
    usePaint({.blend = Blend::Alpha});
    // Positions are transformed here, so that shapes under different transforms can share a draw
    // call. The vertices must come in threes, or the triangles batched after them would be put
    // together wrongly.
    for (const Vertex& vertex : vertices) {
        batch_.push_back(
            {.position = transform.apply(vertex.position), .color = vertex.color.faded(opacity)});
    }
}

bool Renderer::isVisible(const Transform& transform, const Rect& rect) const {
    return !transform.bounds(rect).intersection(states_.back().clip).size.isEmpty();
}

bool Renderer::coversPixels(const Transform& transform, const Rect& rect, Size pixels) const {
    const Rect box = (toPixels(states_.back().target) * transform).bounds(rect);
    return box.size == pixels && box.origin == Vec2{std::round(box.left()), std::round(box.bottom())};
}

void Renderer::withClip(const Rect& rect, const std::function<void()>& drawContent) {
    // A copy, as drawContent may push targets and so move the states in the vector. It must pop
    // them again before it returns.
    const Rect outer = states_.back().clip;
    const Rect inner = rect.intersection(outer);
    if (inner.size.isEmpty()) {
        return;
    }
    const auto setClip = [this](const Rect& clip) {
        flush();
        states_.back().clip = clip;
        applyState();
    };
    setClip(inner);
    drawContent();
    setClip(outer);
}

void Renderer::withStencil(const std::function<void()>& drawShape, const std::function<void()>& drawContent) {
    clearUnlessCovered(false);  // the shape is drawn without colour, and covers nothing
    // One clear per target is enough: the second markStencil takes back what the first added,
    // which leaves zeros for the next shape. drawShape must therefore draw the same triangles both
    // times.
    if (!std::exchange(states_.back().isStencilCleared, true)) {
        clearStencil();
    }
    markStencil(drawShape, +1);
    drawContent();
    markStencil(drawShape, -1);
}

void Renderer::clearStencil() {
    flush();
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);  // the two are one buffer, quickest cleared as one
    applyState();
}

/// The stencil value of a pixel counts the shapes that it lies in; only pixels inside all of them are drawn.
void Renderer::markStencil(const std::function<void()>& drawShape, int step) {
    flush();
    glEnable(GL_STENCIL_TEST);
    // Only pixels inside all the outer shapes hold the current depth and can be counted. Where a
    // shape's own triangles overlap, the first takes a pixel from 0 to 1, and the second finds it
    // no longer equal to 0 and leaves it.
    glStencilFunc(GL_EQUAL, states_.back().stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, step > 0 ? GL_INCR : GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    drawShape();
    flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    states_.back().stencilDepth += step;
    applyState();
}

void Renderer::addQuad(const Transform& transform, const Edges& edges, std::array<Vertex, 4> corners,
                       Paint paint, unsigned band) {
    // Leaves before the pending clear is looked at, so a quad that does not show keeps it waiting.
    if (!isVisible(transform,
                   {{edges.left, edges.bottom}, {edges.right - edges.left, edges.top - edges.bottom}})) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        corners[i].position =
            transform.apply({i % 2 == 0 ? edges.left : edges.right, i / 2 == 0 ? edges.bottom : edges.top});
    }
    clearUnlessCovered(coversTarget(corners, paint));
    usePaint(std::move(paint), band);
    for (const int i : {0, 1, 2, 2, 1, 3}) {
        batch_.push_back(corners[i]);
    }
}

void Renderer::usePaint(Paint paint, unsigned band) {
    // Bands of one picture share its paint but not its texture name, so the band is compared too.
    if (paint != paint_ || band != band_) {
        flush();
        paint_ = std::move(paint);
        band_ = band;
    }
}

void Renderer::applyState() const {
    const State& state = states_.back();
    const Target& target = state.target;
    const Rect& viewport = target.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(nearest(viewport.left()), nearest(viewport.bottom()), nearest(viewport.size.width),
               nearest(viewport.size.height));

    const Rect box = toPixels(target).bounds(state.clip);
    glEnable(GL_SCISSOR_TEST);
    // The edges are rounded, not the size, so that clips which share an edge meet: 10.4 to 20.6
    // becomes 10 to 21, 11 wide, where the rounded width would be 10.
    glScissor(nearest(box.left()), nearest(box.bottom()), nearest(box.right()) - nearest(box.left()),
              nearest(box.top()) - nearest(box.bottom()));

    (state.stencilDepth > 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, state.stencilDepth, 0xFF);
}

void Renderer::flush() {
    if (batch_.empty()) {
        return;
    }
    // Comes ahead of the other GL calls: a texture that makes room for itself may call
    // letGoOfTextures, which changes the program and the vertex pointers.
    const unsigned name = paint_.texture ? paint_.texture->use() : 0;
    glBindTexture(GL_TEXTURE_2D, name != 0 && band_ != 0 ? band_ : name);
    programFor(paint_).use(states_.back().target.extent);
    applyBlend(paint_.blend);
    // GL reads the vertices straight from batch_ during glDrawArrays, so the vector must not
    // change before that.
    const Vertex& first = batch_.front();
    glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glVertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    batch_.clear();
    ++drawCalls_;
}

/// Samples no texture, and its one triangle has no area. It leaves the batch be: it may be called while the
/// batch is being drawn, by a texture that makes room for itself.
void Renderer::letGoOfTextures() {
    static const std::array<Vertex, 3> kPoint{};
    solidProgram_->use({1, 1});
    const Vertex& first = kPoint.front();
    glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glVertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(kPoint.size()));
}

const ShaderProgram& Renderer::programFor(const Paint& paint) const {
    if (paint.shader) {
        return *paint.shader;
    }
    if (!paint.texture) {
        return *solidProgram_;
    }
    // The opaque program takes alpha as 1, whatever the texture holds.
    return paint.texture->coverage() == Texture::Coverage::Opaque ? *opaquePictureProgram_ : *pictureProgram_;
}

}  // namespace engine
