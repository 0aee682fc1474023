#pragma once
// Pictures the lessons' animations use that are drawn rather than taken from the tool's screen:
// carets, rectangles, focus rings, glows, arrows, spinners, progress bars, labels, check marks
// and masks.

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"

namespace screens {

/// Draws {"kind", "size": [w, h], "color", "text", "phase"} at one pixel a design unit.
/// Throws std::invalid_argument for an unknown kind or a size that is not two positive numbers.
engine::Image drawShape(const nlohmann::json& shape);

}  // namespace screens
