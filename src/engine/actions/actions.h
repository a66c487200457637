#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/easing.h"
#include "engine/base/geometry.h"
#include "engine/scene/action.h"

namespace engine {
struct SpriteFrame;
}

/// What a node can be told to do: `node->runAction(act::sequence({act::delay(1), act::removeSelf()}))`.
/// Durations are in seconds.
namespace engine::act {

Action moveTo(double duration, Vec2 position, Ease ease = Ease::Linear);
Action moveBy(double duration, Vec2 displacement, Ease ease = Ease::Linear);
Action scaleTo(double duration, double scale, Ease ease = Ease::Linear);
Action scaleTo(double duration, Vec2 scale, Ease ease = Ease::Linear);
Action rotateTo(double duration, double degrees, Ease ease = Ease::Linear);
Action fadeTo(double duration, std::uint8_t opacity, Ease ease = Ease::Linear);
Action fadeIn(double duration, Ease ease = Ease::Linear);
Action fadeOut(double duration, Ease ease = Ease::Linear);

/// Up by `height` and down again to where the node stood.
Action jump(double duration, double height, Ease ease = Ease::Linear);

/// Shows the frames on a sprite, one after another.
Action animate(std::vector<SpriteFrame> frames, double secondsPerFrame);

Action delay(double duration);
Action call(std::function<void()> callback);

/// Removes the node that runs it from its parent.
Action removeSelf();

Action sequence(std::vector<Action> actions);

/// Runs all at once, and ends with the last.
Action together(std::vector<Action> actions);

Action repeatForever(Action action);

}  // namespace engine::act
