#pragma once
// The view the engine draws into: its frame size in pixels and how the design resolution
// maps onto it. Owned by the platform layer (a desktop window or the headless surface).

#include "engine/base/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
    None,     // no design resolution: design size = frame size
    Stretch,  // the design size covers the frame, scaled independently in x and y
    Fit,      // the design size is scaled uniformly to fit inside the frame, letterboxed
};

class GLView {
public:
    explicit GLView(Size frameSize) : _frameSize(frameSize) { updateScale(); }
    virtual ~GLView() = default;

    const Size& getFrameSize() const { return _frameSize; }
    void setFrameSize(const Size& size);

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    /// The design size, or the frame size while none is set.
    Size getDesignResolutionSize() const;
    Size getVisibleSize() const { return getDesignResolutionSize(); }

    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    /// Where the design area lands in the frame (pixels, origin top-left).
    const Rect& getViewport() const { return _viewport; }

    /// A point of the frame (pixels, origin top-left) in design coordinates (origin bottom-left).
    Vec2 viewToDesign(const Vec2& viewPoint) const;

private:
    void updateScale();

    Size _frameSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::None;
    float _scaleX = 1, _scaleY = 1;
    Rect _viewport;
};

}  // namespace engine
