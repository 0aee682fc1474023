#pragma once
// The text forms of points, sizes and rectangles in sprite-sheet frame lists:
// "{x,y}", "{w,h}" and "{{x,y},{w,h}}", decimal numbers with optional spaces around them.

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

/// The rectangle of "{{x,y},{w,h}}", or nothing when the text is malformed.
std::optional<Rect> parseRect(std::string_view text);
/// The pair of "{a,b}", or nothing when the text is malformed.
std::optional<Vec2> parsePair(std::string_view text);

/// The rectangle of "{{x,y},{w,h}}"; malformed text gives a zero rectangle and a warning.
Rect rectFromString(const std::string& text);

std::string rectToString(const Rect& rect);
std::string pairToString(float a, float b);

}  // namespace engine
