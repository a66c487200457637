#pragma once

namespace velunar {

/// How tiles share a row on this device.
struct TileColumns {
    static TileColumns forDevice();

    /// Of each tile in a row that is `rowWidth` wide from its first tile's edge to its last one's.
    float tileWidth(float rowWidth) const;

    int count;
    /// Between neighbours, in points.
    float spacing;
};

}  // namespace velunar
