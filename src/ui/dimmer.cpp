/*
 * Runs the veil's fade and the panel's scaling side by side for the same time, once for opening
 * and once for closing, which ends by removing the veil's parent.
 */
#include "ui/dimmer.h"

#include "engine/actions/actions.h"
#include "engine/widgets/widget.h"

namespace velunar {
using namespace engine;
namespace {

constexpr std::uint8_t kDimmedOpacity = 128;

}  // namespace

Dimmer::Dimmer() : ColorLayer(kTransparent) {
    setBlend(Blend::Premultiplied);
}

void Dimmer::growIn(Node& panel, double seconds, std::function<void()> onGrown) {
    setOpacity(0);
    runAction(act::fadeTo(seconds, kDimmedOpacity, Ease::BackOut));

    panel.setScale(0);
    panel.runAction(act::sequence({act::scaleTo(seconds, 1, Ease::BackOut),
                                   act::call([onGrown = std::move(onGrown)] { notify(onGrown); })}));
}

void Dimmer::shrinkOut(Node& panel) {
    stopAllActions();
    runAction(act::fadeOut(kSeconds, Ease::BackIn));

    // Closing during the opening also drops the pending `onGrown`, which then never runs.
    panel.stopAllActions();
    panel.runAction(act::sequence(
        {act::scaleTo(kSeconds, 0, Ease::BackIn), act::call(whileAlive(parent(), &Node::removeFromParent))}));
}

}  // namespace velunar
