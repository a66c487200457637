#pragma once

#include <string>

#include "engine/scene/layer.h"
#include "player/languages.h"

namespace velunar {

/// The shade over the lower half of the video, and on it the English line above the Russian one.
class SubtitlePanel : public engine::GradientLayer {
public:
    static constexpr char kEnglishName[] = "sub_en";
    static constexpr char kRussianName[] = "sub_ru";

    SubtitlePanel();

    /// At which both lines wrap.
    float lineWidth() const;

    /// For an empty panel. The lines have no place until `arrange` is called.
    void addLines(engine::Node* englishWords, const std::string& russianText, float russianFontSize);

    /// Stacks the lines that are to be shown, and hides the others.
    void arrange(Languages shown);
};

}  // namespace velunar
