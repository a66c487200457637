#pragma once

#include "ui/base_scene.h"

namespace velunar {

/// Tells what the application is and how to learn with it, and links to its terms.
class VelunarAboutScene : public VelunarBaseScene {
public:
    bool init() override;

    /// The blocks of the page, from the top down.
    engine::Layout* createTitle() const;
    engine::Layout* createAboutVelunar() const;
    engine::Layout* createTermsOfUse() const;

private:
    float contentWidth_ = 0;
};

}  // namespace velunar
