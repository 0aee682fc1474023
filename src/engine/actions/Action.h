#pragma once
// Actions change a node over time. The node that runs an action calls `step(dt)` once a frame;
// timed actions turn their elapsed time into a normalised percent and call `update(percent)`.
// Containers (Sequence, Spawn, Repeat) and easings only pass the percent along, so a
// Sequence of DelayTime(1) and CallFunc calls back at exactly 1.0 s, not a frame late.

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Times are compared with this tolerance so that 60 frames of 1/60 s make one second.
inline constexpr double kTimeEpsilon = 1e-6;

class Action : public Ref {
public:
    bool init() { return true; }

    virtual void startWithTarget(Node* target);
    virtual void stop();
    /// Advances by `dt` seconds (called on the outermost action only).
    virtual void step(float dt) = 0;
    /// Shows the state at `percent` of the way (0 … 1).
    virtual void update(float percent) = 0;
    virtual bool isDone() const = 0;
    /// Length in seconds (0 for instant actions, infinite for RepeatForever).
    virtual float getDuration() const { return 0; }

    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    /// Virtual time of the last step; kept by the running node.
    double lastStepTime = 0;

protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = -1;
};

/// An action that lasts `duration` seconds.
class ActionInterval : public Action {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getDuration() const override { return _duration; }
    double getElapsed() const { return _elapsed; }

protected:
    explicit ActionInterval(float duration) : _duration(duration > 0 ? duration : 0) {}

    float _duration;
    double _elapsed = 0;
};

/// An action that happens at once.
class ActionInstant : public Action {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

protected:
    ActionInstant() = default;

private:
    bool _done = false;
};

}  // namespace engine
