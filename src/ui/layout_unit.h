#pragma once

namespace velunar {

/// A measure of the design, in points. Every size on screen is given in these units, so that a screen looks
/// alike on any phone and somewhat finer on a tablet. It follows the visible size of the moment.
float units(double count);

}  // namespace velunar
