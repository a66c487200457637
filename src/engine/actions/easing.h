#pragma once

namespace engine {

enum class Ease {
    Linear,
    BackIn,          ///< draws back before it sets off
    BackOut,         ///< overshoots and returns
    ExponentialOut,  ///< starts fast and creeps in
    ElasticOut,      ///< swings about the end
};

/// The share of the way that is done at `time`, from 0 to 1. It is exact at both ends.
double eased(Ease ease, double time);

}  // namespace engine
