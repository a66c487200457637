#pragma once

#include <string>

#include "engine/scene/sprite.h"
#include "ui/center_baloon.h"

namespace velunar {

/// A centre balloon whose whole picture is one sheet, with a cross in its top-right corner. It opens itself
/// while it is made; the caller adds it at `kZ`.
class SheetPopup : public CenterBaloon {
protected:
    struct Cross {
        const char* picture = "ZudedeVuvorodVelunar/cross_thin.png";
        double shareOfHeight = 0.07;
        engine::Color3B tint = kGrey;
    };

    static constexpr engine::Color3B kGrey{112, 112, 112};

    /// White, with rounded corners, and nearly as large as the screen.
    static engine::Layout* createWhiteSheet();

    /// The margin and the spacing of what is on `sheet`.
    static float gapOf(const engine::Node& sheet);

    static std::string storePageOf(const std::string& storeId) { return "market://details?id=" + storeId; }

    /// The cross works once: it runs `beforeClosing`, which may be empty, and closes the popup.
    engine::Sprite* addCloseCross(engine::Node& sheet, const Cross& cross, Callback beforeClosing = {});

    /// With nothing but the background.
    void openWithSize(engine::Size size) { open(size, engine::Layout::create(size)); }
};

}  // namespace velunar
