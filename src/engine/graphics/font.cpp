/*
 * Opens fonts through SDL_ttf and keeps them by path and whole point size, so equal requests get
 * the same `Font`. Each font remembers the widths of short texts and holds its rendered textures
 * weakly: a texture lives as long as someone uses it, and is shared until then. Rasterizing is
 * left to a callback given to the texture.
 */
#include "engine/graphics/font.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL_ttf.h>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr int kMaxSize = 400;
constexpr int kMaxTextureWidth = 4096;

// Words come again and again, so their widths are remembered; longer texts are not.
constexpr std::size_t kMaxRememberedLength = 48;
constexpr std::size_t kMaxRememberedWidths = 8192;

constexpr std::size_t kFirstSweep = 256;

}  // namespace

struct Font::Face {
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> handle;
};

Font* Font::get(const std::string& file, double size) {
    static Immortal<std::map<std::pair<std::string, int>, std::unique_ptr<Font>>> fonts;
    static const bool isLibraryReady = TTF_Init() == 0;

    const std::string path = file.empty() ? kDefaultFile : file;
    // Sizes that round alike share a font: 12.6 becomes 13, 0 becomes 1 and 1000 becomes 400.
    const int points = std::clamp(truncateToInt(std::round(size)), 1, kMaxSize);
    // A font that fails to open leaves its null entry behind, so later requests get null without
    // another attempt or warning.
    const auto [entry, isNew] = fonts->try_emplace({path, points});
    if (isNew) {
        if (TTF_Font* handle =
                isLibraryReady ? TTF_OpenFont(files::fullPath(path).c_str(), points) : nullptr) {
            TTF_SetFontHinting(handle, TTF_HINTING_LIGHT_SUBPIXEL);
            entry->second = std::make_unique<Font>(std::make_unique<Face>(Face{{handle, TTF_CloseFont}}));
        } else {
            logWarning("cannot load the font %s", path.c_str());
        }
    }
    return entry->second.get();
}

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}

Font::~Font() = default;

int Font::lineHeight() const {
    return TTF_FontHeight(face_->handle.get());
}

int Font::measure(std::string_view text) {
    std::string key(text);
    if (const auto known = widths_.find(key); known != widths_.end()) {
        return known->second;
    }
    int width = 0;
    TTF_SizeUTF8(face_->handle.get(), key.c_str(), &width, nullptr);
    if (key.size() <= kMaxRememberedLength) {
        // The table is emptied as a whole when full, which bounds it without tracking which widths
        // are in use.
        if (widths_.size() >= kMaxRememberedWidths) {
            widths_.clear();
        }
        widths_.emplace(std::move(key), width);
    }
    return width;
}

RefPtr<Texture> Font::render(const std::string& text) {
    // Entries whose texture is gone are swept out only when the table has doubled since the last
    // sweep, which keeps the cost per call low: with 300 live entries left, the next sweep comes
    // at 600.
    if (textures_.size() >= nextSweepAt_) {
        std::erase_if(textures_, [](const auto& entry) { return !entry.second; });
        nextSweepAt_ = std::max(kFirstSweep, 2 * textures_.size());
    }
    WeakPtr<Texture>& shared = textures_[text];
    RefPtr<Texture> texture = shared.lock();
    if (!texture) {
        // The callback keeps its own copy of the text but only a pointer to the font, so the font
        // must outlive the texture.
        texture = Texture::fromSource([this, text] { return rasterize(text); }, Texture::Rebuild::InPlace);
        shared = texture;
    }
    return texture;
}

std::optional<Image> Font::rasterize(std::string text) const {
    TTF_Font* handle = face_->handle.get();
    // A cheap estimate that spares most texts the measuring: at a line height of 20, 204 bytes
    // give 4080 and pass, while 205 give 4100 and are measured.
    const bool mayBeTooWide = std::ssize(text) * lineHeight() > kMaxTextureWidth;
    if (mayBeTooWide) {
        int fittingCodePoints = 0;
        TTF_MeasureUTF8(handle, text.c_str(), kMaxTextureWidth, nullptr, &fittingCodePoints);
        // The fitting length is in code points but the string is cut in bytes, so it is walked one
        // code point at a time and never cut inside one.
        std::size_t end = 0;
        while (fittingCodePoints-- > 0) {
            end = nextCodePoint(text, end);
        }
        text.resize(end);
    }
    return Image::takeSurface(TTF_RenderUTF8_Blended(handle, text.c_str(), {255, 255, 255, 255}));
}

}  // namespace engine
