#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/action.h"
#include "engine/scene/touch.h"

namespace engine {

class Painter;
class Renderer;
class Timeline;

/// A thing in the scene: a rectangle with a place, children that it owns, and actions that it runs.
class Node : public Ref {
public:
    using Children = std::vector<RefPtr<Node>>;
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }

    /// How many nodes exist, on stage or not.
    static int liveCount();

    Node();
    ~Node() override;

    // The tree. Children are kept by z, then by order of adding; a negative z is behind the parent.

    /// Returns `child`, which leaves its former parent. Null is ignored.
    template <typename T>
    T* addChild(T* child, int z = 0) {
        childHolder().addOwnChild(child, z);
        return child;
    }

    /// Removal ends the actions and timers of the whole subtree. The node lives to the end of the frame,
    /// so a handler may remove what it runs on. A child that is not there is ignored.
    void removeChild(Node* child);
    void removeChildByName(std::string_view name) { removeChild(childByName(name)); }
    void removeAllChildren();
    void removeFromParent();

    Node* parent() const { return parent_; }
    const Children& children() const;
    Node* childByName(std::string_view name) const;
    Node* childByTag(int tag) const;
    template <typename T>
    T* childByName(std::string_view name) const {
        return dynamic_cast<T*>(childByName(name));
    }

    /// The nodes directly below this one; unlike `children`, never those of a container inside it.
    const Children& ownChildren() const { return children_; }

    int z() const { return z_; }

    /// A positive value draws the subtree after everything with a lower one. Touches do not follow it.
    void setGlobalZ(int globalZ) { change(globalZ_, globalZ); }
    int globalZ() const { return globalZ_; }

    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    // Space. A position is that of the anchor, counted from the parent's lower-left corner.

    void setPosition(Vec2 position) { change(position_, position); }
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }

    /// In fractions of the content size. The node is scaled and rotated about it.
    void setAnchor(Vec2 anchor) { change(anchor_, anchor); }
    Vec2 anchor() const { return anchor_; }
    void place(Vec2 anchor, Vec2 position);

    /// A side that is negative or not a number becomes 0.
    virtual void setContentSize(Size size);
    Size contentSize() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }

    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y) { change(scale_, Vec2{x, y}); }
    Vec2 scale() const { return scale_; }
    Size scaledSize() const { return {size_.width * scale_.x, size_.height * scale_.y}; }

    /// These set the scale that gives the node a measure. An empty node stays as it is.
    void scaleToWidth(double width);
    void scaleToHeight(double height);
    void stretchTo(Size size);

    /// In degrees, clockwise.
    void setRotation(double degrees) { change(rotation_, static_cast<float>(degrees)); }
    float rotation() const { return rotation_; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 point) const { return toWorldTransform().apply(point); }

    /// Not a number while the node is scaled to nothing.
    Vec2 toLocal(Vec2 worldPoint) const;

    /// In the parent's space.
    Rect boundingBox() const { return toParentTransform().bounds({{}, size_}); }
    Rect worldBox() const { return toWorldTransform().bounds({{}, size_}); }
    bool containsWorldPoint(Vec2 point) const { return Rect{{}, size_}.contains(toLocal(point)); }

    // Looks. Colour and opacity are the node's own and do not reach its children.

    virtual void setVisible(bool visible);
    bool isVisible() const { return isVisible_; }

    /// On stage, with neither it nor an ancestor hidden.
    bool isShown() const;

    virtual void setColor(Color3B color) { change(color_, color); }
    Color3B color() const { return color_; }
    virtual void setOpacity(std::uint8_t opacity) { change(opacity_, opacity); }
    std::uint8_t opacity() const { return opacity_; }

    /// Whether what lies outside the node's rectangle is cut off, for drawing and for touches.
    void setClipsChildren(bool clips) { change(clipsChildren_, clips); }
    bool clipsChildren() const { return clipsChildren_; }

    // Time. It passes only for nodes on stage; the actions and timers of the others wait.

    /// Put the subtree on stage and take it off. Adding and removing do this; a caller does it to rest
    /// a node that stays in the tree. Doing either twice does nothing.
    void enter();
    void exit();
    bool isOnStage() const { return isOnStage_; }

    void runAction(Action action, int tag = kNoTag);
    void stopActionsByTag(int tag);
    void stopAllActions();

    /// Calls back every `interval` seconds. Replaces a timer of the same `key`, which is not empty.
    void schedule(std::string key, double interval, std::function<void()> callback);
    void unschedule(const std::string& key);

    /// Holds up this node's actions, timers and updates, but not its children's.
    void setTimePaused(bool paused);

    // Touch. It is offered front to back to the nodes that take touches.

    void setTouchEnabled(bool enabled) { isTouchEnabled_ = enabled; }
    bool isTouchEnabled() const { return isTouchEnabled_; }
    virtual bool takesTouches() const { return isTouchEnabled_; }

    /// Whether a touch that this node claims is kept from the nodes behind it. True by default.
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
    bool swallowsTouches() const { return swallowsTouches_; }

    /// Whether the scrollers around this node may turn a touch on it into their drag. True by default.
    void setPassesTouchesUp(bool passes) { passesTouchesUp_ = passes; }
    bool passesTouchesUp() const { return passesTouchesUp_; }

    virtual bool hitTest(Vec2 worldPoint) const { return containsWorldPoint(worldPoint); }

    /// Called wherever the touch is. True claims it: exactly one of ended and cancelled then follows.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

protected:
    /// Called after the children have entered, and after they have left.
    virtual void onEnter() {}
    virtual void onExit() {}

    /// Called every frame while on stage, once `setUpdatesEveryFrame` has asked for it.
    virtual void update(float /*seconds*/) {}
    void setUpdatesEveryFrame(bool updates);

    /// The node's own picture. `transform` leads from its space to the target's. Drawing changes nothing.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*transform*/) const {}

    /// The whole subtree: the children behind, `draw`, the children in front.
    virtual void paint(Painter& painter, const Transform& transform) const;

    /// Sends `addChild`, `removeChild`, `children` and the look-ups to `container`, one of the own children.
    void setChildHolder(Node* container) { childHolder_ = container; }
    void addOwnChild(Node* child, int z);

    /// Called when an own child has been added or removed, or has changed its content size.
    virtual void onChildrenChanged(Node& /*child*/) {}

    /// Makes the position that of the lower-left corner, whatever the anchor.
    void setPlacedByCorner() { isPlacedByCorner_ = true; }

    Color4B tint() const { return {color_, opacity_}; }

    /// Asks for a new frame if this node can be seen.
    void markChanged() const;

    /// Sets a member that affects the picture; true if that was a change.
    template <typename T>
    bool change(T& member, const std::type_identity_t<T>& value) {
        if (member == value) {
            return false;
        }
        member = value;
        markChanged();
        return true;
    }

private:
    friend class Painter;
    friend class Scheduler;

    Node& childHolder() { return childHolder_ ? *childHolder_ : *this; }
    Timeline& timeline();
    void stopSubtree();
    bool needsTime() const;
    void advanceTime(float seconds);

    Node* parent_ = nullptr;
    Node* childHolder_ = nullptr;
    Children children_;
    int z_ = 0;
    int globalZ_ = 0;
    int tag_ = kNoTag;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    bool isPlacedByCorner_ = false;

    Color3B color_ = kWhite;
    std::uint8_t opacity_ = 255;
    bool isVisible_ = true;
    bool clipsChildren_ = false;

    std::unique_ptr<Timeline> timeline_;  // made for the first action or timer
    bool isOnStage_ = false;
    bool updatesEveryFrame_ = false;
    bool isTimePaused_ = false;
    bool isEnlisted_ = false;

    bool isTouchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool passesTouchesUp_ = true;
};

}  // namespace engine
