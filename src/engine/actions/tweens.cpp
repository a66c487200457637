/*
 * Builds the actions that change a node over time. All of them go through `tween`, which counts
 * the time, applies the easing and hands a share of the way to a pose made when the action starts.
 * Poses that set absolute values interpolate from what they read at that start, while `displace`
 * adds only changes. One action can therefore be started many times, each run with its own state.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"

namespace engine::act {
namespace {

/// Puts a node into the state for a share of the way, which easing may take a little beyond 0 and 1.
using Pose = std::function<void(Node& node, double share)>;

/// `makePose` sees the node as it is when the action starts.
Action tween(double duration, Ease ease, std::function<Pose(Node&)> makePose) {
    return Action([=, makePose = std::move(makePose)](Node& node) {
        return [=, pose = makePose(node), elapsed = 0.0](const Action::Run& run, float seconds) mutable {
            elapsed += seconds;
            // The tolerance keeps rounding errors in the summed frame times from costing one more
            // frame.
            const bool goesOn = elapsed < duration - kTimeTolerance;
            // The last pose gets exactly 1, whatever the easing. A duration of 0 never goes on, so
            // the division isn't reached.
            pose(run.node, goesOn ? eased(ease, elapsed / duration) : 1);
            // With a duration of 0.5 and 0.53 elapsed, 0.03 goes to the next action. The maximum
            // covers an end reached slightly early through the tolerance; without a positive
            // duration, all the time is left.
            const double leftOver = duration > 0 ? std::max(0.0, elapsed - duration) : elapsed;
            return goesOn ? std::nullopt : std::optional(static_cast<float>(leftOver));
        };
    });
}

Vec2 between(Vec2 from, Vec2 to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

/// Moves by the differences of `offsetAt`, so that several such actions on one node add up.
Action displace(double duration, Ease ease, std::function<Vec2(double share)> offsetAt) {
    return tween(duration, ease, [offsetAt = std::move(offsetAt)](Node&) {
        return [offsetAt, applied = Vec2()](Node& node, double share) mutable {
            const Vec2 offset = offsetAt(share);
            // Takes back the previous offset and adds the new one: for a displacement of 10, going
            // from share 0.4 to 0.7 subtracts 4 and adds 7. Changes that others made to the
            // position in between survive.
            node.setPosition(node.position() - std::exchange(applied, offset) + offset);
        };
    });
}

}  // namespace

Action moveTo(double duration, Vec2 position, Ease ease) {
    return tween(duration, ease, [=](Node& start) {
        return [=, from = start.position()](Node& node, double share) {
            // Sets the position outright, so unlike `moveBy` it overrides other movements of the
            // node.
            node.setPosition(between(from, position, share));
        };
    });
}

Action moveBy(double duration, Vec2 displacement, Ease ease) {
    return displace(duration, ease, [=](double share) { return displacement * share; });
}

Action scaleTo(double duration, double scale, Ease ease) {
    return scaleTo(duration, Vec2{scale, scale}, ease);
}

Action scaleTo(double duration, Vec2 scale, Ease ease) {
    return tween(duration, ease, [=](Node& start) {
        return [=, from = start.scale()](Node& node, double share) {
            const Vec2 now = between(from, scale, share);
            node.setScale(now.x, now.y);
        };
    });
}

Action rotateTo(double duration, double degrees, Ease ease) {
    return tween(duration, ease, [=](Node& start) {
        return [=, from = start.rotation()](Node& node, double share) {
            // Interpolates the plain numbers, not the shorter way round: from 350 to 10 the node
            // turns back by 340 degrees.
            node.setRotation(std::lerp(from, degrees, share));
        };
    });
}

Action fadeTo(double duration, std::uint8_t opacity, Ease ease) {
    return tween(duration, ease, [=](Node& start) {
        return [=, from = start.opacity()](Node& node, double share) {
            // An overshooting ease can go past the range: a share of 1.1 on the way from 0 to 255
            // gives about 280, which would wrap to a nearly transparent value without the clamp.
            node.setOpacity(static_cast<std::uint8_t>(
                std::clamp(std::lround(std::lerp(from, opacity, share)), 0L, 255L)));
        };
    });
}

// Starts from the node's current opacity, so a node that should appear from nothing must have 0
// set beforehand.
Action fadeIn(double duration, Ease ease) {
    return fadeTo(duration, 255, ease);
}

Action fadeOut(double duration, Ease ease) {
    return fadeTo(duration, 0, ease);
}

Action jump(double duration, double height, Ease ease) {
    return displace(duration, ease, [=](double share) {
        // An easing that swings beyond the end makes further, smaller hops.
        const double phase = share - std::floor(share);
        // A parabola with its top in the middle: phase 0.25 gives three quarters of `height`, 0.5
        // all of it. A share of 1 has phase 0, which brings the offset back to nothing.
        return Vec2{0, 4 * height * phase * (1 - phase)};
    });
}

Action animate(std::vector<SpriteFrame> frames, double secondsPerFrame) {
    const auto count = static_cast<int>(frames.size());
    // Every copy of the action and its poses shares this one list instead of copying the frames.
    const auto shared = std::make_shared<const std::vector<SpriteFrame>>(std::move(frames));
    return tween(count * secondsPerFrame, Ease::Linear, [=](Node&) {
        return [=](Node& node, double share) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && count > 0) {
                // With 4 frames, a share of 0.6 gives 2.4 and shows frame 2. The final share of 1
                // would give 4, one past the end, hence the minimum.
                sprite->setFrame((*shared)[std::min(truncateToInt(share * count), count - 1)]);
            }
        };
    });
}

Action delay(double duration) {
    // The pose does nothing; only the counting of time in `tween` matters.
    return tween(duration, Ease::Linear, [](Node&) { return [](Node&, double) {}; });
}

}  // namespace engine::act
