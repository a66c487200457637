/*
 * Builds small nodes that are used again and again, such as scroll views, fitted sprites and
 * loaders, and redraws a node through an off-screen texture. The nodes are returned without a
 * parent, so the caller has to add them. scaleToFit holds the sizing rule that createSprite relies
 * on.
 */
#include "ui/node_utils.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/widgets/scroll_view.h"
#include "ui/dimmer.h"
#include "ui/elements.h"
#include "ui/extended_render_texture.h"
#include "ui/loaders.h"

namespace velunar {
using namespace engine;
namespace {

/// Keeps an empty picture from dividing by zero.
constexpr double kFitSlack = 0.01;

constexpr double kLargeLoaderScale = 2;
constexpr std::uint8_t kLoaderVeilOpacity = 42;
constexpr double kLoaderVeilSeconds = 0.2;

}  // namespace

ScrollView* NodeUtils::createScrollView(Axis direction, Size size, Size innerSize, bool bounce) {
    ScrollView* view = ScrollView::create(direction, size);
    view->setInnerSize(innerSize);
    view->setBounceEnabled(bounce);
    return view;
}

Sprite* NodeUtils::createSprite(const std::string& picture, Size size) {
    Sprite* sprite = createIcon(picture);
    // The scale is taken from the sprite's own size, so the picture must be loaded before this
    // step.
    sprite->setScale(scaleToFit(sprite->contentSize(), size));
    return sprite;
}

// The smaller ratio wins, so neither side overflows and the proportions stay. A 100 x 50 picture
// in a 200 x 200 box gives min(200 / 100.01, 200 / 50.01), just under 2.
float NodeUtils::scaleToFit(Size picture, Size box) {
    return static_cast<float>(
        std::min(box.width / (picture.width + kFitSlack), box.height / (picture.height + kFitSlack)));
}

void NodeUtils::recursiveNodeTask(Node* node, const std::function<void(Node*)>& task) {
    task(node);
    for (Node* child : node->children()) {
        recursiveNodeTask(child, task);
    }
}

Action NodeUtils::createSequenceRemoveAfterAction(Node* node, Action action) {
    // The removal is tied to the node's life, so it does nothing if the node is gone when the
    // action ends.
    return act::sequence({std::move(action), act::call(whileAlive(node, &Node::removeFromParent))});
}

Sprite* NodeUtils::antialiasNode(Node* node) {
    Sprite* copy = Sprite::create();
    copy->setAnchor(anchor::kBottomLeft);
    const Size size = node->scaledSize();
    // Fractions of a unit are cut off, since a texture has whole sides. If no target can be made,
    // the caller gets an empty sprite, not null.
    if (auto* target = ExtendedRenderTexture::create(truncateToInt(size.width), truncateToInt(size.height))) {
        target->beginWithClear(kTransparent);
        target->render(*node);
        target->end();
        target->texture()->setFilter(Texture::Filter::Linear);
        copy->setTexture(target->texture());
        // The rendered picture comes out upside down, so the copy is flipped back.
        copy->setFlippedVertically(true);
    }
    return copy;
}

Sprite* NodeUtils::antialiasNode2x(Node* node) {
    // The second pass samples the first copy, which is already linear, and so softens the edges
    // once more.
    return antialiasNode(antialiasNode(node));
}

ColorLayer* NodeUtils::createLoader(float heightFraction) {
    Dimmer* veil = Dimmer::create();
    addAt(*veil, ZudedeVuvorodLoader::create(), anchor::kCenter,
          veil->contentSize().at({0.5, heightFraction}))
        ->setScale(kLargeLoaderScale);
    // An opacity of 42 out of 255 is about 16 percent. BackOut goes a little past that value
    // before it settles.
    veil->runAction(act::fadeTo(kLoaderVeilSeconds, kLoaderVeilOpacity, Ease::BackOut));
    return veil;
}

TavrikDotsLoader* NodeUtils::createDotsLoader() {
    TavrikDotsLoader* loader = TavrikDotsLoader::create();
    loader->setAnchor(anchor::kCenter);
    loader->setScale(kLargeLoaderScale);
    return loader;
}

}  // namespace velunar
