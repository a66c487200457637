/*
 * Builds the node tree of one dialog: a veil, a white panel centred on it, and on the panel a row
 * of buttons with the message and the title above. The panel grows from the bottom up, and its
 * content size serves as the running height, so the order of the steps in createPanel is the
 * layout. A click leaves through onPress, bound to the role of its button.
 */
#include "host/dialog_view.h"

#include <algorithm>

#include "engine/scene/draw_node.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/stage.h"

namespace host {
using namespace engine;

namespace {

// In hundredths of the visible area's shorter side.
constexpr double kPanelWidth = 94;
constexpr double kCornerRadius = 2;
constexpr double kPadding = 5;
constexpr double kGap = 3;
constexpr double kTitleFontSize = 4.8;
constexpr double kTallestTitle = 13;
constexpr double kMessageFontSize = 4.2;
constexpr double kTallestMessage = 52;
constexpr double kButtonFontSize = 4;
constexpr double kButtonHeight = 10;

constexpr Color4B kVeilColor{0, 0, 0, 140};
constexpr Color3B kTitleColor{30, 40, 48};
constexpr Color3B kMessageColor{66, 80, 91};
constexpr Color3B kButtonColor{20, 120, 200};
constexpr std::uint8_t kPressedOpacity = 36;

constexpr char kRegularFont[] = "fonts/Roboto-Regular.ttf";
constexpr char kBoldFont[] = "fonts/Roboto-Bold.ttf";

// With a visible area of 1280 by 720, units(94) is 0.94 * 720 = 676.8. The area is read at each
// call, so a finished view keeps the sizes it was built with.
float units(double count) {
    return static_cast<float>(count / 100 * std::min(visibleSize().width, visibleSize().height));
}

class Veil : public ColorLayer {
public:
    Veil() : ColorLayer(kVeilColor) { setTouchEnabled(true); }

    bool onTouchBegan(const Touch&) override { return true; }
};

/// A label whose background shows while it is pressed.
class FlatButton : public ColorLayer {
public:
    // The background starts at opacity 0, so just the label shows. The width adds a gap on both
    // sides: a label 40 wide with a gap of 21.6 gives 83.2.
    FlatButton(const std::string& text, std::function<void()> onClick)
        : ColorLayer({kButtonColor, 0}), onClick_(std::move(onClick)) {
        Label* const label = addChild(Label::create(text, kBoldFont, units(kButtonFontSize), kButtonColor));
        setContentSize({label->width() + 2 * units(kGap), units(kButtonHeight)});
        label->setPosition(contentSize().center());
        setTouchEnabled(true);
    }

    bool onTouchBegan(const Touch& touch) override { return follow(touch); }
    void onTouchMoved(const Touch& touch) override { follow(touch); }
    void onTouchCancelled(const Touch&) override { setOpacity(0); }

    void onTouchEnded(const Touch& touch) override {
        setOpacity(0);
        // Letting go outside the button drops the click, so a press can be taken back by sliding
        // off.
        if (hitTest(touch.position)) {
            onClick_();
        }
    }

private:
    // The tint comes and goes as the finger slides in and out. The result matters to onTouchBegan
    // alone, which claims a touch only if it starts inside.
    bool follow(const Touch& touch) {
        const bool isInside = hitTest(touch.position);
        setOpacity(isInside ? kPressedOpacity : 0);
        return isInside;
    }

    std::function<void()> onClick_;
};

// Four dots make the corners, and two overlapping rectangles fill the rest: one spares the left
// and right margins, the other the bottom and top ones.
Node* createRoundedCard(Size size) {
    const float radius = units(kCornerRadius);
    DrawNode* const card = DrawNode::create();
    for (const float x : {radius, size.width - radius}) {
        for (const float y : {radius, size.height - radius}) {
            card->drawDot({x, y}, radius, kWhite);
        }
    }
    card->fillRect({radius, 0}, {size.width - radius, size.height}, kWhite);
    card->fillRect({0, radius}, {size.width, size.height - radius}, kWhite);
    return card;
}

Node* createButtonRow(const std::vector<DialogButton>& buttons,
                      const std::function<void(AlertButton)>& onPress) {
    Node* const row = Node::create();
    for (const DialogButton& button : buttons) {
        Node* const added =
            row->addChild(make<FlatButton>(button.label, std::bind_front(onPress, button.role)));
        // The row's width so far is the place of the next button: a row 80 wide puts it at x 80,
        // and a button of 100 then widens the row to 180.
        added->setX(row->width());
        row->setContentSize({row->width() + added->width(), added->height()});
    }
    // Shrinks a row wider than 88 units to fit the panel; the min leaves a narrower one at its own
    // size.
    row->scaleToWidth(std::min(row->width(), units(kPanelWidth - 2 * kGap)));
    return row;
}

/// Puts the text above what the panel holds so far, and makes the panel that much taller.
void addTextOnTop(Node& panel, Label* label, double tallest) {
    if (label->text().empty()) {
        return;
    }
    const float width = units(kPanelWidth - 2 * kPadding);
    // Height 0 lets the label take the height that its wrapped text needs, which the next call
    // then caps. A message that needs 30 units keeps 30, one that needs 80 gets 52.
    label->setDimensions({width, 0});
    label->setDimensions({width, std::min(label->height(), units(tallest))});
    panel.addChild(label)->place(anchor::kBottomLeft, {units(kPadding), panel.height() + units(kGap)});
    panel.setContentSize({panel.width(), label->boundingBox().top()});
}

Node* createPanel(const Dialog& dialog, const std::function<void(AlertButton)>& onPress) {
    Node* const panel = Node::create();
    Node* const buttons = panel->addChild(createButtonRow(dialog.buttons, onPress));
    buttons->place(anchor::kBottomRight, {units(kPanelWidth - kGap), units(kGap)});
    panel->setContentSize({units(kPanelWidth), buttons->boundingBox().top()});
    // The message goes in before the title, since each text is put on top of what is there.
    addTextOnTop(*panel, Label::create(dialog.message, kRegularFont, units(kMessageFontSize), kMessageColor),
                 kTallestMessage);
    addTextOnTop(*panel, Label::create(dialog.title, kBoldFont, units(kTitleFontSize), kTitleColor),
                 kTallestTitle);
    // Without title and message, and with a row that was not shrunk, the height is 3 + 10 + 5 = 18
    // units.
    panel->setContentSize({panel->width(), panel->height() + units(kPadding)});
    // The card copies the panel's final size, so it comes last; the order -1 puts it behind the
    // texts and buttons.
    panel->addChild(createRoundedCard(panel->contentSize()), -1);
    return panel;
}

}  // namespace

Node* createDialogView(const Dialog& dialog, const std::function<void(AlertButton)>& onPress) {
    Node* const veil = make<Veil>();
    veil->addChild(createPanel(dialog, onPress))->place(anchor::kCenter, veil->contentSize().center());
    return veil;
}

}  // namespace host
