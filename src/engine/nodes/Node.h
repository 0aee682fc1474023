#pragma once
// The scene-graph node: a position in its parent, children drawn in z-order, timed actions,
// scheduled callbacks and touch listeners that live and die with it.
//
// Lifecycle: `onEnter` runs parent first, `onExit` children first. A node that is not in the
// running scene (or is paused) neither runs its actions and schedules nor receives touches.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class RenderQueue;

class Node : public Ref {
public:
    static Node* create();
    virtual bool init() { return true; }
    ~Node() override;

    // ---- children ----------------------------------------------------------------------
    /// Adds with the child's own local z-order.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    /// The first child with this tag in drawing order, or nullptr.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    /// Children in drawing order (z-order, then order of adding).
    const std::vector<RefPtr<Node>>& getChildren() const;
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }

    /// Removes from the parent; `cleanup` also stops its actions and schedules.
    void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void reorderChild(Node* child, int localZOrder);

    // ---- properties --------------------------------------------------------------------
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    int getLocalZOrder() const { return _localZOrder; }
    void setLocalZOrder(int z);

    const Vec2& getPosition() const { return _position; }
    void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(x, _position.y); }
    void setPositionY(float y) { setPosition(_position.x, y); }

    /// Normalised anchor; (0, 0) for plain nodes and layers, (0.5, 0.5) for sprites and labels.
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    virtual void setAnchorPoint(const Vec2& anchor);
    Vec2 getAnchorPointInPoints() const;

    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    /// The uniform scale (scaleX; meaningful when both agree).
    float getScale() const { return _scaleX; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, _scaleY); }
    void setScaleY(float sy) { setScale(_scaleX, sy); }

    /// Degrees, clockwise.
    float getRotation() const { return _rotation; }
    void setRotation(float degrees);

    /// Virtual so that a node whose size follows its content (a label) can bring it up to date.
    virtual const Size& getContentSize() const { return _contentSize; }
    virtual void setContentSize(const Size& size);

    bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible) { _visible = visible; }
    uint8_t getOpacity() const { return _opacity; }
    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }
    const Color3B& getColor() const { return _color; }
    virtual void setColor(const Color3B& color) { _color = color; }
    /// Children draw with their parent's opacity multiplied in (default off, as for sprites).
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeOpacityEnabled(bool on) { _cascadeOpacity = on; }

    // ---- transforms ----------------------------------------------------------------------
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    /// A point in world (design) coordinates expressed in this node's space.
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// Bounding box in the parent's space.
    Rect getBoundingBox() const;

    // ---- drawing -------------------------------------------------------------------------
    /// Adds this node and its children to the frame in drawing order: children below zero,
    /// the node, the others. `parentToWorld` maps the parent's space to design space;
    /// `inheritedOpacity` is the parent's displayed opacity when the parent cascades, else 255.
    virtual void visit(RenderQueue& queue, const AffineTransform& parentToWorld, uint8_t inheritedOpacity) const;
    /// Adds what this node itself shows (a plain node shows nothing).
    virtual void draw(RenderQueue& queue, const AffineTransform& toWorld, uint8_t displayedOpacity) const;

    // ---- lifecycle -----------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops actions and schedules of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // ---- actions -------------------------------------------------------------------------
    /// Starts the action on this node (the node keeps it until it is done or stopped).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    /// Pauses actions, schedules and touch listeners of this node (not of its children).
    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    // ---- scheduling (seconds) ---------------------------------------------------------
    using Callback = std::function<void(float)>;
    /// Every frame.
    void schedule(Callback callback, const std::string& key);
    /// Every `interval` seconds, for ever.
    void schedule(Callback callback, float interval, const std::string& key);
    /// After `delay` (or after `interval` when delay is 0), then every `interval`;
    /// `repeat` + 1 calls in all.
    void schedule(Callback callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    /// One call after `delay`.
    void scheduleOnce(Callback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    /// Calls `update(dt)` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // ---- used by the engine -------------------------------------------------------------
    /// Steps the running actions to the virtual time `now` (ActionManager).
    void stepActions(double now);
    bool hasActions() const { return !_actions.empty(); }
    /// Sorts the children if an add or a z change left them out of order.
    void sortAllChildren() const;
    /// Class name for dumps and logs ("Node", "Sprite", "SceanIndex").
    std::string typeName() const;
    /// Adds what a node tree dump shows beyond the common fields ("name", "text" ...).
    virtual void describe(nlohmann::json& out) const;

    Node();

protected:
    std::vector<RefPtr<Node>> _children;
    Node* _parent = nullptr;

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, std::size_t index, bool cleanup);
    void markTransformDirty();

    int _tag = -1;
    std::string _name;
    int _localZOrder = 0;
    uint64_t _orderOfArrival = 0;
    Vec2 _position;
    Vec2 _anchorPoint;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    Size _contentSize;
    bool _visible = true;
    uint8_t _opacity = 255;
    Color3B _color;
    bool _cascadeOpacity = false;

    bool _running = false;
    bool _paused = false;
    mutable bool _reorderDirty = false;

    std::vector<RefPtr<Action>> _actions;

    mutable bool _transformDirty = true;
    mutable AffineTransform _transform;
};

}  // namespace engine
