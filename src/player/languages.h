#pragma once

namespace velunar {

/// A yes or no for each of the two subtitle lines.
struct Languages {
    bool english = false;
    bool russian = false;

    constexpr bool any() const { return english || russian; }
};

}  // namespace velunar
