/*
 * Keeps the tree of nodes: adding, removing, looking up, and painting in order. Parents own their
 * children through counted references, while a child points back with a plain pointer that must be
 * cleared when the link ends. Children stay sorted by z, which `paint` relies on. Adding to a
 * parent on stage makes the child enter, and removal makes it leave and ends its actions and
 * timers.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/painter.h"
#include "engine/scene/stage.h"
#include "engine/scene/timeline.h"

namespace engine {
namespace {

int liveNodes = 0;

template <typename Predicate>
Node* firstOf(const Node::Children& nodes, Predicate matches) {
    const auto found = std::ranges::find_if(nodes, matches);
    return found == nodes.end() ? nullptr : found->get();
}

}  // namespace

int Node::liveCount() {
    return liveNodes;
}

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // A child may outlive its parent if something else holds it, and must not keep a dangling
    // pointer.
    for (const RefPtr<Node>& child : children_) {
        child->parent_ = nullptr;
    }
    --liveNodes;
}

void Node::addOwnChild(Node* child, int z) {
    if (!child) {
        return;
    }
    child->removeFromParent();
    child->parent_ = this;
    child->z_ = z;
    // The upper bound puts a child after those of equal z: adding z 0 to 0, 0, 1 places it third.
    children_.emplace(
        std::ranges::upper_bound(children_, z, {}, [](const RefPtr<Node>& node) { return node->z_; }), child);
    onChildrenChanged(*child);
    if (isOnStage_) {
        child->enter();
    }
}

void Node::removeChild(Node* child) {
    // Accepts a child of the holder as well as an own child, which may be the holder itself.
    if (child && (child->parent_ == this || child->parent_ == &childHolder())) {
        child->removeFromParent();
    }
}

void Node::removeAllChildren() {
    const Children& all = children();
    while (!all.empty()) {
        all.back()->removeFromParent();
    }
}

void Node::removeFromParent() {
    if (!parent_) {
        return;
    }
    // Must come before the erase below, which may drop the last other reference while this method
    // still uses the node.
    keepUntilFrameEnd(this);
    // Must come while the parent is still set and the node is on stage, or a hidden ancestor would
    // go unnoticed.
    markChanged();
    Node& former = *std::exchange(parent_, nullptr);
    // From the back, where the newest children are and `removeAllChildren` works.
    const auto entry = std::find(former.children_.rbegin(), former.children_.rend(), this);
    // The base of a reverse iterator lies one past its element, hence the step back.
    former.children_.erase(std::prev(entry.base()));
    former.onChildrenChanged(*this);
    exit();
    stopSubtree();
}

const Node::Children& Node::children() const {
    return childHolder_ ? childHolder_->children_ : children_;
}

Node* Node::childByName(std::string_view name) const {
    return firstOf(children(), [name](const Node* child) { return child->name_ == name; });
}

Node* Node::childByTag(int tag) const {
    return firstOf(children(), [tag](const Node* child) { return child->tag_ == tag; });
}

void Node::setVisible(bool visible) {
    if (visible != isVisible_) {
        // Showing a node is covered by the call inside `change`, which comes once the flag is
        // already true.
        markChanged();  // counts when the node is being hidden
        change(isVisible_, visible);
    }
}

bool Node::isShown() const {
    const Node* node = this;
    while (node && node->isVisible_ && node->isOnStage_) {
        node = node->parent_;
    }
    // Null means the walk passed the root without meeting a node that is hidden or off stage.
    return node == nullptr;
}

void Node::markChanged() const {
    if (isOnStage_ && Stage::get().isChangeNews() && isShown()) {
        Stage::get().requestRedraw();
    }
}

void Node::paint(Painter& painter, const Transform& transform) const {
    auto child = children_.begin();
    // The sort order lets this loop stop at the first child that is not behind; the second goes on
    // from there.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) {
        painter.visit(**child, transform);
    }
    draw(painter.renderer(), transform);
    for (; child != children_.end(); ++child) {
        painter.visit(**child, transform);
    }
}

}  // namespace engine
