#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/node.h"

namespace engine {

class Font;

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// Text in the node's colour, white by default. It has its size as soon as it has its text; an empty text
/// has none. Anchored at its centre.
class Label : public Node {
public:
    /// A font that is empty or cannot be loaded is replaced by the default one.
    static Label* create(std::string text, std::string fontFile, double fontSize, Color3B color = kWhite);

    Label(std::string text, std::string fontFile, double fontSize);

    void setText(const std::string& text);
    const std::string& text() const { return text_; }

    void setFontFile(const std::string& fontFile);
    const std::string& fontFile() const { return fontFile_; }
    void setFontSize(double fontSize);
    float fontSize() const { return fontSize_; }

    /// A positive width wraps the text and becomes the label's. A positive height becomes the label's too,
    /// and the lines that do not fit are left out, though never the first.
    void setDimensions(Size dimensions);

    /// Left and top by default.
    void setAlignment(TextAlignment alignment) { change(alignment_, alignment); }
    void setVerticalAlignment(VerticalAlignment alignment) { change(verticalAlignment_, alignment); }

    void setShadow(Color4B color, Vec2 offset);

protected:
    void draw(Renderer& renderer, const Transform& transform) const override;

private:
    struct Line {
        std::string text;
        int width = 0;
        mutable RefPtr<Texture> texture;  // made when the line is first seen
    };

    void layOut();
    void drawLines(Renderer& renderer, const Transform& transform, Vec2 offset, Color4B color) const;

    std::string text_;
    std::string fontFile_;
    float fontSize_;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Left;
    VerticalAlignment verticalAlignment_ = VerticalAlignment::Top;
    Color4B shadowColor_ = kTransparent;
    Vec2 shadowOffset_;
    Font* font_ = nullptr;
    std::vector<Line> lines_;
};

}  // namespace engine
