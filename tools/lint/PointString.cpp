/*
 * parsePointString accepts only a strict "{x,y}" with two finite decimal numbers, and then leaves
 * the conversion to engine::pointFromString, so an accepted string reads exactly as the program
 * reads it. insideDesignSpace bounds a point to the design size.
 */
#include "PointString.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace lint {

namespace {

bool isDecimalNumber(std::string_view text) {
    // Blanks and tabs are trimmed at both ends; a piece that is empty or only blanks is not a
    // number.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    float value = 0;
    // from_chars must use up the whole piece: "1.5" passes, "1.5px" fails, and "inf" or "nan"
    // parse but fail isfinite.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

}  // namespace

std::optional<engine::Vec2> parsePointString(const std::string& text) {
    // The engine's parser looks for braces anywhere and ignores what lies around them; a
    // script should hold nothing but the point.
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return std::nullopt;
    const std::string_view inner = std::string_view(text).substr(1, text.size() - 2);
    const auto comma = inner.find(',');
    // "{1,2,3}" splits at its first comma, and the piece "2,3" then fails as a number; "{{1,2}}"
    // fails on the inner brace.
    if (comma == std::string_view::npos || inner.find_first_of("{}") != std::string_view::npos) return std::nullopt;
    if (!isDecimalNumber(inner.substr(0, comma)) || !isDecimalNumber(inner.substr(comma + 1))) return std::nullopt;
    return engine::pointFromString(text);
}

bool insideDesignSpace(engine::Vec2 point) {
    return point.x >= 0 && point.x <= kDesignWidth && point.y >= 0 && point.y <= kDesignHeight;
}

}  // namespace lint
