#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Turns the node by an angle (degrees, clockwise) over time. Angles add up: a turn made
/// meanwhile by anything else is kept, and this one comes on top.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy(float duration, float degrees) : ActionInterval(duration), _delta(degrees) {}

    void startWithTarget(Node* target) override;
    void update(float percent) override;

protected:
    float _start = 0;
    float _delta;

private:
    float _placed = 0;  // the angle this action last gave the node
};

/// Turns the node to an angle the short way round over time.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo(float duration, float degrees) : RotateBy(duration, 0), _end(degrees) {}

    void startWithTarget(Node* target) override;
    void update(float percent) override;

private:
    float _end;
};

}  // namespace engine
