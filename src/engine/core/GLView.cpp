/*
 * Maps frame pixels to the design resolution. Each frame or design change recomputes the scales
 * and a centred viewport, which viewToDesign then inverts.
 */
#include "engine/core/GLView.h"

#include <algorithm>

namespace engine {

void GLView::setFrameSize(const Size& size) {
    _frameSize = size;
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A non-positive size is ignored, keeping the previous design and policy.
    if (width <= 0 || height <= 0) return;
    _designSize = {width, height};
    _policy = policy;
    updateScale();
}

Size GLView::getDesignResolutionSize() const {
    return _policy == ResolutionPolicy::None ? _frameSize : _designSize;
}

void GLView::updateScale() {
    const Size design = getDesignResolutionSize();
    if (design.width <= 0 || design.height <= 0) return;
    _scaleX = _frameSize.width / design.width;
    _scaleY = _frameSize.height / design.height;
    // Fit uses the smaller scale on both axes: a 1000x500 frame with a 500x500 design gives scale
    // 1 and a 500x500 viewport at x 250.
    if (_policy == ResolutionPolicy::Fit) _scaleX = _scaleY = std::min(_scaleX, _scaleY);
    const float w = design.width * _scaleX, h = design.height * _scaleY;
    _viewport = {(_frameSize.width - w) / 2, (_frameSize.height - h) / 2, w, h};
}

Vec2 GLView::viewToDesign(const Vec2& viewPoint) const {
    // y flips because the frame's origin is top-left and the design's is bottom-left.
    return {(viewPoint.x - _viewport.origin.x) / _scaleX,
            (_viewport.origin.y + _viewport.size.height - viewPoint.y) / _scaleY};
}

}  // namespace engine
