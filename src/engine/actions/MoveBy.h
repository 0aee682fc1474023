#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Moves the node by an offset over time. Offsets add up: whatever else moves the node
/// meanwhile (another MoveBy, a MoveTo, the code) is kept, and this offset comes on top.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), _delta(delta) {}

    void startWithTarget(Node* target) override;
    void update(float percent) override;

protected:
    Vec2 _start;
    Vec2 _delta;

private:
    Vec2 _placed;  // where this action last put the node
};

/// Moves the node to a position over time; it arrives there whatever else moved it.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo(float duration, const Vec2& position) : MoveBy(duration, {}), _end(position) {}

    void startWithTarget(Node* target) override;
    void update(float percent) override;

private:
    Vec2 _end;
};

}  // namespace engine
