/*
 * The first call sets start, previous and current to one point, so the first delta is zero.
 */
#include "engine/input/Touch.h"

namespace engine {

void Touch::setTouchInfo(const Vec2& viewLocation, const Vec2& designLocation) {
    _viewLocation = viewLocation;
    _previousLocation = _started ? _location : designLocation;
    _location = designLocation;
    if (!_started) _startLocation = designLocation;
    _started = true;
}

}  // namespace engine
