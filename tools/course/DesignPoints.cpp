/*
 * Converts lesson coordinates between JSON values, screen boxes and "{x,y}" point strings. Screen
 * boxes count y down from the top and design points count it up from the bottom, so every
 * conversion between them flips y against kScreenHeight.
 */
#include "DesignPoints.h"

#include <cmath>
#include <cstdio>

namespace course {

namespace {

std::string number(float value) {
    char text[32];
    // Rounds to one decimal before %g drops trailing zeros: 12.34 prints "12.3" and 5.0 prints
    // "5".
    std::snprintf(text, sizeof text, "%g", std::round(value * 10) / 10);
    return text;
}

bool isNumberList(const nlohmann::json& value, std::size_t size) {
    if (!value.is_array() || value.size() != size) return false;
    for (const auto& item : value)
        if (!item.is_number()) return false;
    return true;
}

}  // namespace

std::string pointString(DesignPoint point) { return "{" + number(point.x) + "," + number(point.y) + "}"; }

DesignPoint centreOf(const ScreenBox& box) {
    // A box at y 100 with height 50 has its centre 125 from the top, which is 750 - 125 = 625 from
    // the bottom.
    return {box.x + box.width / 2, static_cast<float>(kScreenHeight) - (box.y + box.height / 2)};
}

std::optional<DesignPoint> pointFromJson(const nlohmann::json& value) {
    if (!isNumberList(value, 2)) return std::nullopt;
    return DesignPoint{value[0].get<float>(), value[1].get<float>()};
}

std::optional<ScreenBox> boxFromDesignRect(const nlohmann::json& value) {
    if (!isNumberList(value, 4)) return std::nullopt;
    const float x = value[0].get<float>(), y = value[1].get<float>();
    const float w = value[2].get<float>(), h = value[3].get<float>();
    // Zero or negative sizes give nothing. The design y is the bottom edge, so the top edge on
    // screen is kScreenHeight - y - h.
    if (w <= 0 || h <= 0) return std::nullopt;
    return ScreenBox{x, static_cast<float>(kScreenHeight) - y - h, w, h};
}

bool insideDesignSpace(DesignPoint point) {
    // Both edges are inclusive, so a point exactly on the screen border counts as inside.
    return point.x >= 0 && point.y >= 0 && point.x <= kScreenWidth && point.y <= kScreenHeight;
}

}  // namespace course
