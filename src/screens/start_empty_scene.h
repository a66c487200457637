#pragma once

#include "ui/base_scene.h"

namespace velunar {

/// A loader and nothing else, shown while the very first start asks the server who is signed in.
class StartEmptyScene : public VelunarBaseScene {
public:
    bool init() override;
};

}  // namespace velunar
