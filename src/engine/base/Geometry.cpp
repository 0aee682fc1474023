/*
 * Parses "{x,y}" point strings and combines rectangles. Parsing takes the first '{' and the last
 * '}', splits at the first comma and reads each side as one finite decimal number; any other shape
 * gives the origin.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {

namespace {

/// A whole decimal number with optional spaces around it, or nothing.
std::optional<float> numberIn(std::string_view text) {
    // from_chars takes no leading blanks, so spaces and tabs are trimmed first, and an all-blank
    // side has no number.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    text = text.substr(first, last - first + 1);
    float value = 0;
    // The whole trimmed text must be read, so "1x" or "1 2" fails.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which are no place on the screen.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

Vec2 pointFromString(const std::string& text) {
    const auto open = text.find('{');
    const auto close = text.rfind('}');
    if (open == std::string::npos || close == std::string::npos || close < open) return {};
    const std::string_view inner = std::string_view(text).substr(open + 1, close - open - 1);
    // A nested brace, as in "{1,{2}}", makes the text malformed.
    if (inner.find_first_of("{}") != std::string_view::npos) return {};
    const auto comma = inner.find(',');
    if (comma == std::string_view::npos) return {};
    const auto x = numberIn(inner.substr(0, comma));
    // Everything after the first comma is the y text, so "{1,2,3}" fails on "2,3" and gives (0,
    // 0).
    const auto y = numberIn(inner.substr(comma + 1));
    if (!x || !y) return {};
    return {*x, *y};
}

Rect unionOf(const Rect& a, const Rect& b) {
    // An empty rectangle adds nothing, wherever it sits.
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    const float left = std::min(a.minX(), b.minX()), bottom = std::min(a.minY(), b.minY());
    return {left, bottom, std::max(a.maxX(), b.maxX()) - left, std::max(a.maxY(), b.maxY()) - bottom};
}

Rect intersectionOf(const Rect& a, const Rect& b) {
    const float left = std::max(a.minX(), b.minX()), bottom = std::max(a.minY(), b.minY());
    const float right = std::min(a.maxX(), b.maxX()), top = std::min(a.maxY(), b.maxY());
    // Clamping to zero makes rectangles that do not meet give an empty result: (0,0,10,10) and
    // (20,0,5,5) give left 20 and right 10, so the width is 0.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace engine
