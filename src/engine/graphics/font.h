#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/texture.h"

namespace engine {

/// A TrueType face at one size. Fonts are opened on first use and stay for the run.
/// The texts given to one are single lines of valid UTF-8.
class Font {
public:
    static constexpr const char* kDefaultFile = "fonts/Roboto-Regular.ttf";

    /// `size` is in points, and is rounded and kept within what can be drawn. An empty `file` means the
    /// default one. Null, with a warning, if the file is missing or corrupt.
    static Font* get(const std::string& file, double size);

    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    ~Font();

    int lineHeight() const;

    /// The width of `text`, spaces included.
    int measure(std::string_view text);

    /// `text` in white, as far as it fits a texture. Equal texts share one. Null if nothing can be drawn.
    RefPtr<Texture> render(const std::string& text);

private:
    std::optional<Image> rasterize(std::string text) const;

    std::unique_ptr<Face> face_;
    std::unordered_map<std::string, int> widths_;
    std::unordered_map<std::string, WeakPtr<Texture>> textures_;
    std::size_t nextSweepAt_ = 0;
};

}  // namespace engine
