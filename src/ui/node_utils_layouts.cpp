/*
 * Builds the layouts for a lost connection and for similar titles that are still loading, and
 * fades scrolled content at a view's lower edge. The fade is worked out afresh from positions on
 * each scroll event, so it keeps no state between events.
 */
#include "engine/widgets/scroll_view.h"
#include "ui/elements.h"
#include "ui/loaders.h"
#include "ui/node_utils.h"

namespace velunar {
using namespace engine;
namespace {

// Layout units.
constexpr double kGapAboveMessage = 16.6666;
constexpr double kGapBelowMessage = 24.9999;
constexpr double kRetryWidth = 91.6663 * 1.2;
constexpr double kRetryHeight = 76.66636 * 1.2;
constexpr double kSimilarPlaceholderHeight = 124.9995;

/// The share of a node's height that can leave a scroll view before the node starts to fade.
constexpr double kFadeFreeShare = 0.1;

/// `edge` is the world y of the view's lower edge.
void fadeAtEdge(Node& node, float edge) {
    const double height = node.scaledSize().height;
    const double fadeFree = kFadeFreeShare * height;
    const double fadeLength = height - fadeFree;
    // How far the node reaches below the edge beyond its free tenth. An unscaled node 100 high
    // with 55 below the edge has an overhang of 45.
    const double overhang = -node.toWorld({0, fadeFree - edge}).y;
    if (overhang < 0) {
        node.setOpacity(255);
    } else if (overhang < fadeLength) {
        // Squaring makes the fade fast at first and slow at the end: 45 of 90 leaves 0.5, and 0.25
        // * 255 gives an opacity of 63. A node of no height never gets to this division, as its
        // fadeLength is 0.
        const double left = 1 - overhang / fadeLength;
        node.setOpacity(static_cast<std::uint8_t>(left * left * 255));
    } else {
        node.setOpacity(0);
    }
}

void fadeAtLowerEdge(ScrollView& view) {
    // The view's position is relative to its parent, so this is a world y only while the parent
    // sits unscaled at the world's origin.
    const float edge = view.y() - view.height() * view.anchor().y;
    for (Node* child : view.children()) {
        NodeUtils::recursiveNodeTask(child, [edge](Node* node) { fadeAtEdge(*node, edge); });
    }
}

}  // namespace

Layout* NodeUtils::createNoConnectionLayout(Size size, Callback retry, Color3B titleColor,
                                            Color3B messageColor, Color3B iconColor) {
    Layout* layout = Layout::create(size);
    const Vec2 center = size.center();

    Label* message = regularLabel("Не удалось загрузить данные", units(text_size::kTitle), messageColor);
    addAt(*layout, message, anchor::kBottom, center);
    // The title stands on top of the message, so its place follows the message's real height.
    addAt(*layout, boldLabel("Нет сети", units(text_size::kHeading), titleColor), anchor::kBottom,
          center + Vec2{0, message->height() + units(kGapAboveMessage)});

    Button* button = createTapArea({units(kRetryWidth), units(kRetryHeight)}, std::move(retry));
    addAt(*layout, button, anchor::kTop, center - Vec2{0, units(kGapBelowMessage)});
    addCentered(*button, iconOfWidth("ZudedeVuvorodVelunar/reconnect.png", button->width(), iconColor));
    return layout;
}

Layout* NodeUtils::createSimilarLayout(float width) {
    Layout* layout = Layout::create({width, units(kSimilarPlaceholderHeight)});
    addCentered(*layout, ZudedeVuvorodLoader::create());
    return layout;
}

void NodeUtils::addTransparentEffectToScroll(ScrollView* scrollView) {
    scrollView->addEventListener([](ScrollView* sender, ScrollView::Event) { fadeAtLowerEdge(*sender); });
    // Without this first pass, content already below the edge would stay opaque until the first
    // scroll event.
    fadeAtLowerEdge(*scrollView);
}

}  // namespace velunar
