#pragma once

#include "engine/scene/node.h"

namespace velunar {

/// The endless animation that shows wherever something loads. Anchored at its centre.
class ZudedeVuvorodLoader : public engine::Node {
public:
    static ZudedeVuvorodLoader* create() { return engine::makeAndInit<ZudedeVuvorodLoader>(); }

    bool init();
};

/// A dotted kind of loader. Anchored at its lower-left corner.
class TavrikDotsLoader : public engine::Node {
public:
    static TavrikDotsLoader* create() { return engine::makeAndInit<TavrikDotsLoader>(); }

    bool init();
};

}  // namespace velunar
