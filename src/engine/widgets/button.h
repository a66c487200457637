#pragma once

#include <optional>
#include <string>

#include "engine/scene/label.h"
#include "engine/scene/nine_slice.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A picture and a title, both optional, that grow a little while pressed. Anchored at its centre.
///
/// Until it is given a size, it has that of its normal picture, or else of its title. Its colour and its
/// opacity are those of its picture.
class Button : public Widget {
public:
    /// Paths; an empty one shows the normal picture in that state.
    struct Pictures {
        std::string normal;
        std::string pressed;
        std::string disabled;
    };

    static Button* create(const Pictures& pictures = {});

    /// With nothing to see: an area that takes taps, for the caller to fill.
    static Button* createArea(Size size);

    Button();

    void setPictures(const Pictures& pictures);
    Texture* normalTexture() const { return normal_; }

    /// Whether the picture is stretched to the content size as a nine-slice, or keeps its own size.
    void setNineSliceEnabled(bool enabled);

    /// A button that is not bright shows its disabled picture but still works.
    void setBright(bool bright);
    bool isBright() const { return isBright_; }

    /// By what share it grows while pressed, unless it has a pressed picture.
    void setPressZoom(double zoom) { pressZoom_ = static_cast<float>(zoom); }

    /// Replaces the title, which stays centred. Returns the label for further styling.
    Label* setTitle(const std::string& text, const std::string& fontFile, double fontSize,
                    Color3B color = kWhite);

    /// Null without one.
    Label* title() const { return title_; }

    void setContentSize(Size size) override;
    void setColor(Color3B color) override;
    void setOpacity(std::uint8_t opacity) override;

protected:
    void onStateChanged() override { refresh(); }
    void onChildrenChanged(Node& child) override;

private:
    Texture* shownTexture() const;
    void refresh();

    RefPtr<Texture> normal_;
    RefPtr<Texture> pressed_;
    RefPtr<Texture> disabled_;
    RefPtr<NineSlice> face_;
    RefPtr<Label> title_;
    std::optional<Size> givenSize_;
    float pressZoom_ = 0.08F;
    bool isNineSlice_ = false;
    bool isBright_ = true;
};

}  // namespace engine
