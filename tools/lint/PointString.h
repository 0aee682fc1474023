#pragma once
// Design points written as point strings, "{x,y}", read the way the program reads them.

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace lint {

inline constexpr float kDesignWidth = 1334;
inline constexpr float kDesignHeight = 750;

/// The point of a well-formed point string: braces around two decimal numbers separated by a
/// comma, blanks allowed around the numbers. Nothing for anything else, which the program
/// would silently read as (0, 0).
std::optional<engine::Vec2> parsePointString(const std::string& text);

/// Inside the 1334 x 750 design space, edges included.
bool insideDesignSpace(engine::Vec2 point);

}  // namespace lint
