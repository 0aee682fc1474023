#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

/// One finger on the screen, from touch down to touch up.
class Touch : public Ref {
public:
    explicit Touch(int id) : _id(id) {}

    int getId() const { return _id; }
    /// Design-space location.
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previousLocation; }
    Vec2 getStartLocation() const { return _startLocation; }
    /// Movement since the previous event, in design units.
    Vec2 getDelta() const { return _location - _previousLocation; }
    /// Location in the view (pixels, origin top-left).
    Vec2 getLocationInView() const { return _viewLocation; }

    /// Moves the touch to a new point (the first call also sets the start point).
    void setTouchInfo(const Vec2& viewLocation, const Vec2& designLocation);

private:
    int _id;
    bool _started = false;
    Vec2 _viewLocation;
    Vec2 _location;
    Vec2 _previousLocation;
    Vec2 _startLocation;
};

}  // namespace engine
