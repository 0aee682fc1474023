/*
 * Implements the scene-graph node: a tree of retained children, sorted lazily by local z-order and
 * then by arrival order, and a local transform cached until a property setter marks it dirty.
 * Lifecycle calls (onEnter, onExit and the transition pair) recurse through the children, working
 * on snapshots and checking that each child still has this parent. Drawing visits children with
 * negative z before the node's own draw and the rest after, multiplying opacity down the tree.
 * Actions are held by the node and advanced in stepActions, timers go through the Director's
 * Scheduler keyed by this node, and the destructor unregisters the node from all of these.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/actions/Action.h"
#include "engine/base/TypeName.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/RenderQueue.h"

namespace engine {

namespace {
// Each add or reorder takes the next value, so among children of equal z a later arrival sorts
// after an earlier one.
uint64_t gNextArrival = 0;
}

Node* Node::create() { return makeAutoreleased<Node>(); }

Node::Node() = default;

// Unregisters from the scheduler, the action manager and the event dispatcher, so none of them
// calls this node after it is gone. Children kept alive elsewhere are left with no parent rather
// than a link to this node.
Node::~Node() {
    Director* director = Director::getInstance();
    director->getScheduler().unscheduleAll(this);
    director->getActionManager().remove(this);
    director->getEventDispatcher().removeEventListenersForTarget(this);
    for (auto& action : _actions) action->stop();
    for (auto& child : _children) child->_parent = nullptr;
}

// ---- children --------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Uses the child's current z and tag as defaults.
    if (child) addChild(child, child->_localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) addChild(child, localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    assert(child && "addChild of nothing");
    assert(child->_parent == nullptr && "a node can have only one parent");
    // In builds without asserts, a null child or one that already has a parent is ignored.
    if (!child || child->_parent) return;
    child->_tag = tag;
    insertChild(child, localZOrder);
    // A child added to a running tree gets both enter calls at once, in the same order as the rest
    // of the tree received them.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = ++gNextArrival;
    child->_parent = this;
    _children.emplace_back(child);
    // Only marked here; the sort happens on the next read of the children.
    _reorderDirty = true;
}

Node* Node::getChildByTag(int tag) const {
    // Search in drawing order, so the answer does not depend on whether a draw sorted already.
    sortAllChildren();
    for (const auto& child : _children)
        if (child->_tag == tag) return child.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    sortAllChildren();
    for (const auto& child : _children)
        if (child->_name == name) return child.get();
    return nullptr;
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
    sortAllChildren();
    return _children;
}

void Node::sortAllChildren() const {
    if (!_reorderDirty) return;
    // Sorting only reorders a cached order from const readers; the set of children does not
    // change.
    auto& children = const_cast<std::vector<RefPtr<Node>>&>(_children);
    // Ties in z go by arrival, e.g. (z 0, arrival 3), (z -1, arrival 5), (z 0, arrival 4) sort as
    // -1/5, 0/3, 0/4.
    std::stable_sort(children.begin(), children.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _reorderDirty = false;
}

void Node::setLocalZOrder(int z) {
    if (z == _localZOrder) return;  // the same z keeps the node's place among its equals
    // Goes through the parent so the node gets a new arrival number and the parent's list is
    // marked for sorting.
    if (_parent)
        _parent->reorderChild(this, z);
    else
        _localZOrder = z;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    child->_localZOrder = localZOrder;
    // A reordered child counts as newly arrived, so it goes after the children already at that z.
    child->_orderOfArrival = ++gNextArrival;
    _reorderDirty = true;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) detachChild(child, static_cast<std::size_t>(it - _children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Detaches from the back, so the index passed matches the last element as the list shrinks.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!_children.empty()) detachChild(_children.back().get(), _children.size() - 1, cleanup);
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    RefPtr<Node> keepAlive(child);  // the child may run callbacks on exit
    // Only a running parent sends exit calls, exit transition first and then onExit.
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Cleanup stops actions and timers throughout the child's subtree.
    if (cleanup) child->cleanup();
    // onExit may have changed the list; find the child again before erasing.
    if (index >= _children.size() || _children[index].get() != child) {
        auto it = std::find(_children.begin(), _children.end(), child);
        if (it == _children.end()) return;
        index = static_cast<std::size_t>(it - _children.begin());
    }
    child->_parent = nullptr;
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
}

// ---- properties ------------------------------------------------------------------------

void Node::setPosition(const Vec2& p) {
    _position = p;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    markTransformDirty();
}

// E.g. anchor (0.5, 0.5) on content 100 by 40 gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setScale(float sx, float sy) {
    _scaleX = sx;
    _scaleY = sy;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    markTransformDirty();
}

// Only the local transform is cached; world transforms are rebuilt from the parent chain on each
// call.
void Node::markTransformDirty() { _transformDirty = true; }

// ---- transforms --------------------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    if (!_transformDirty) return _transform;
    // Rotation is clockwise in degrees; y points up.
    const float radians = -_rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 anchor = getAnchorPointInPoints();
    AffineTransform t;
    // (a, b) is the scaled x axis; e.g. rotation 90 gives radians -pi/2, c 0 and s -1, so x maps
    // to (0, -sx), pointing down, which is a clockwise turn.
    t.a = c * _scaleX;
    t.b = s * _scaleX;
    t.c = -s * _scaleY;
    t.d = c * _scaleY;
    // Places the anchor point at _position, e.g. no rotation, scale 1, anchor (50, 20) and
    // position (200, 100) give tx 150 and ty 80.
    t.tx = _position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = _position.y - (t.b * anchor.x + t.d * anchor.y);
    _transform = t;
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's transform is multiplied on the left, so the root's is applied last.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getNodeToWorldTransform().inverse().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
    // Measured in the parent's space, not the world's.
    return getNodeToParentTransform().applyToBounds({0, 0, _contentSize.width, _contentSize.height});
}

// ---- drawing ------------------------------------------------------------------------------

void Node::visit(RenderQueue& queue, const AffineTransform& parentToWorld, uint8_t inheritedOpacity) const {
    if (!_visible) return;
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    // E.g. own opacity 128 under an inherited 128 gives 128 * 128 / 255 = 64 by integer division.
    const auto displayed = static_cast<uint8_t>(_opacity * inheritedOpacity / 255);
    // Without cascading, children get the full 255, so only this node's own drawing fades.
    const uint8_t forChildren = _cascadeOpacity ? displayed : 255;
    const auto& children = getChildren();
    std::size_t i = 0;
    // Children are sorted by z, so the ones with negative z come first and are drawn behind this
    // node.
    for (; i < children.size() && children[i]->_localZOrder < 0; ++i) children[i]->visit(queue, toWorld, forChildren);
    draw(queue, toWorld, displayed);
    for (; i < children.size(); ++i) children[i]->visit(queue, toWorld, forChildren);
}

// The base node draws nothing.
void Node::draw(RenderQueue& /*queue*/, const AffineTransform& /*toWorld*/, uint8_t /*displayedOpacity*/) const {}

// ---- lifecycle ---------------------------------------------------------------------------

void Node::onEnter() {
    // Marked as running before the children enter, so a child added during their onEnter is
    // entered by addChild.
    _running = true;
    // A snapshot: a child's onEnter may add or remove siblings.
    const auto children = getChildren();
    // The parent check skips children that an earlier sibling's onEnter removed.
    for (const auto& child : children)
        if (child->_parent == this) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    const auto children = getChildren();
    for (const auto& child : children)
        if (child->_parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    const auto children = getChildren();
    for (const auto& child : children)
        if (child->_parent == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    const auto children = getChildren();
    for (const auto& child : children)
        if (child->_parent == this) child->onExit();
    // Cleared only after the children have left, the reverse of onEnter.
    _running = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    // A copy, since a child's cleanup may change this list; there is no parent check here.
    const auto children = _children;
    for (const auto& child : children) child->cleanup();
}

// ---- actions -----------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    assert(action && "runAction of nothing");
    if (!action) return nullptr;
    ActionManager& manager = Director::getInstance()->getActionManager();
    // Stamped with the manager's current time, so the first step measures only the time since the
    // start.
    action->lastStepTime = manager.now();
    _actions.emplace_back(action);
    action->startWithTarget(this);
    manager.add(this);
    return action;
}

void Node::stopAllActions() {
    // Moved out before any stop runs, so an action stopping does not iterate a list it may change.
    // The clear leaves _actions empty, since a moved-from vector is not guaranteed to be.
    auto stopping = std::move(_actions);
    _actions.clear();
    for (auto& action : stopping) action->stop();
}

void Node::stopAction(Action* action) {
    auto it = std::find(_actions.begin(), _actions.end(), action);
    if (it == _actions.end()) return;
    // Retained before erasing, since erasing may drop the last reference before stop runs.
    RefPtr<Action> keep = *it;
    _actions.erase(it);
    keep->stop();
}

void Node::stopActionByTag(int tag) {
    if (Action* action = getActionByTag(tag)) stopAction(action);
}

Action* Node::getActionByTag(int tag) const {
    for (const auto& action : _actions)
        if (action->getTag() == tag) return action.get();
    return nullptr;
}

std::size_t Node::getNumberOfRunningActions() const { return _actions.size(); }

void Node::stepActions(double now) {
    // Resetting each action's last step time means that, on resume, dt counts only from then.
    if (_paused || !_running) {
        // Time spent paused or off stage does not count.
        for (auto& action : _actions) action->lastStepTime = now;
        return;
    }
    const auto running = _actions;  // retained: a step may stop or add actions
    for (const auto& action : running) {
        if (action->getTarget() != this) continue;  // stopped meanwhile
        // In the manager's clock, e.g. last step 1.00 and now 1.25 give a dt of 0.25.
        const double dt = now - action->lastStepTime;
        action->lastStepTime = now;
        action->step(static_cast<float>(dt));
        // Checked again after the step, which may have stopped the action.
        if (action->getTarget() == this && action->isDone()) stopAction(action.get());
    }
}

void Node::pause() { _paused = true; }

void Node::resume() { _paused = false; }

// ---- scheduling --------------------------------------------------------------------------

void Node::schedule(Callback callback, const std::string& key) {
    // The same call as the interval form, with an interval of 0.
    Director::getInstance()->getScheduler().schedule(this, key, std::move(callback), 0, true, 0, 0);
}

void Node::schedule(Callback callback, float interval, const std::string& key) {
    Director::getInstance()->getScheduler().schedule(this, key, std::move(callback), interval, true, 0, 0);
}

void Node::schedule(Callback callback, float interval, unsigned repeat, float delay, const std::string& key) {
    Director::getInstance()->getScheduler().schedule(this, key, std::move(callback), interval, false,
                                                     repeat, delay);
}

void Node::scheduleOnce(Callback callback, float delay, const std::string& key) {
    // A one-shot timer: the delay goes in the interval position, with repeat-forever off and a
    // repeat count of 0.
    Director::getInstance()->getScheduler().schedule(this, key, std::move(callback), delay, false, 0, 0);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() { Director::getInstance()->getScheduler().unscheduleAll(this); }

void Node::scheduleUpdate() { Director::getInstance()->getScheduler().scheduleUpdate(this); }

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler().unscheduleUpdate(this); }

void Node::update(float /*dt*/) {}

void Node::describe(nlohmann::json& out) const { out["name"] = _name; }

// typeid on *this gives the dynamic type, so each subclass reports its own name.
std::string Node::typeName() const { return unqualifiedTypeName(typeid(*this)); }

}  // namespace engine
