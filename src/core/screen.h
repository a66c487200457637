#pragma once

#include "engine/scene/layer.h"

namespace velunar {

/// What the scene manager needs of a screen. It tells only the top screen of its stack.
class Screen : public engine::Layer {
public:
    virtual void androidBackKeyCallback() = 0;

    virtual void appWentToBackground() {}
    virtual void appReturnedToForeground() {}
};

}  // namespace velunar
