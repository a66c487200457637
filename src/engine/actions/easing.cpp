/*
 * Turns the share of time that has passed into the share of the way covered, using two base curves
 * and their mirror images.
 */
#include "engine/actions/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kBackStrength = 1.7;  // goes a tenth of the way beyond the end
constexpr double kDecayHalvings = 10;
constexpr double kSwingPeriod = 0.3;

double backIn(double time) {
    // Negative until about 0.63: at 0.5 it is 0.25 * (0.5 - 0.85), or -0.0875.
    return time * time * (time + kBackStrength * (time - 1));
}

double decay(double time) {
    return std::exp2(-kDecayHalvings * time);
}

}  // namespace

double eased(Ease ease, double time) {
    if (time <= 0 || time >= 1) {
        // `decay` still has about 0.001 left at 1, so the curves alone would miss the exact end.
        return std::clamp(time, 0.0, 1.0);
    }
    switch (ease) {
        case Ease::BackIn: return backIn(time);
        case Ease::BackOut: return 1 - backIn(1 - time);
        case Ease::ExponentialOut: return 1 - decay(time);
        // At 0.15, half a period, the cosine is -1 and the result about 1.35.
        case Ease::ElasticOut: return 1 - decay(time) * std::cos(2 * std::numbers::pi * time / kSwingPeriod);
        case Ease::Linear: break;
    }
    return time;
}

}  // namespace engine
