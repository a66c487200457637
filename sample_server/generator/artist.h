#pragma once

#include <map>
#include <string>

#include "sample_server/content/content.h"
#include "sample_server/generator/landscape.h"

namespace sample_server {

constexpr int kVideoWidth = 1280;
constexpr int kVideoHeight = 720;

/// Composes every picture of the sample content as an SVG document.
class Artist {
public:
    /// `directory` holds the palettes and the shapes.
    Artist(const Content& content, const std::string& directory);

    std::string poster(const Title& title) const;
    /// `number` is from 1 to kStillsPerTitle.
    std::string still(const Title& title, int number) const;
    std::string cover(const Title& title, int season) const;
    std::string portrait(const Person& person) const;
    /// `speaker` is a person's key, or empty while nobody speaks.
    std::string frame(const Clip& clip, const std::string& speaker, bool isMouthOpen) const;

private:
    std::string document(int width, int height, const std::string& body) const;
    std::string scene(const Setting& setting, int light, const Shot& shot,
                      const std::string& foreground = {}) const;
    /// Light 0 is the setting's own; the others show the same place at other times of day.
    Palette paletteOf(const Setting& setting, int light) const;

    const Content& content_;
    std::map<std::string, Palette> palettes_;
    std::string shapes_;
};

}  // namespace sample_server
