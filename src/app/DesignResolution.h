#pragma once

#include <optional>

#include "engine/core/GLView.h"

namespace app {

struct DesignResolution {
    engine::Size size;
    engine::ResolutionPolicy policy;
};

/// The design resolution for a screen of class `screenClass` whose visible width is `width`
/// before any is set; nothing when the frame size stays the design size.
std::optional<DesignResolution> designResolutionFor(int screenClass, float width);

}  // namespace app
