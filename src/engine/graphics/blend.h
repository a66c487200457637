#pragma once

namespace engine {

/// How what is drawn (the source) is combined with what is already there.
enum class Blend {
    Premultiplied,  ///< source + (1 − source alpha) × destination
    Alpha,          ///< source alpha × source + (1 − source alpha) × destination
    Additive,       ///< source alpha × source + destination
    Replace,        ///< the source alone
};

}  // namespace engine
