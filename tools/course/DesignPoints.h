#pragma once
// Lesson coordinates: design points of the 1334 x 750 screen, origin bottom-left, written as
// the point strings "{x,y}" that the player parses.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ScreenPainter.h"

namespace course {

struct DesignPoint {
    float x = 0, y = 0;
};

/// "{x,y}" with no needless fraction digits.
std::string pointString(DesignPoint point);
/// The design point at the centre of a screen box.
DesignPoint centreOf(const ScreenBox& box);
/// A JSON [x, y] of two numbers as a design point.
std::optional<DesignPoint> pointFromJson(const nlohmann::json& value);
/// A design rectangle [x, y, w, h] (origin bottom-left) as a screen box.
std::optional<ScreenBox> boxFromDesignRect(const nlohmann::json& value);
bool insideDesignSpace(DesignPoint point);

}  // namespace course
