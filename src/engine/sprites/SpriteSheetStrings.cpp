#include "engine/sprites/SpriteSheetStrings.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

void skipSpaces(std::string_view& text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
}

/// The numbers of `text` when it has the form of `shape`, in which 'n' stands for a decimal
/// number and every other character for itself; spaces may surround any part.
template <std::size_t Count>
std::optional<std::array<float, Count>> numbersShaped(std::string_view text, std::string_view shape) {
    std::array<float, Count> numbers{};
    std::size_t found = 0;
    for (const char expected : shape) {
        skipSpaces(text);
        if (expected != 'n') {
            if (text.empty() || text.front() != expected) return std::nullopt;
            text.remove_prefix(1);
            continue;
        }
        float value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars also reads "inf" and "nan", which are no place on a texture.
        if (ec != std::errc() || !std::isfinite(value) || found == Count) return std::nullopt;
        numbers[found++] = value;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    skipSpaces(text);
    if (!text.empty() || found != Count) return std::nullopt;
    return numbers;
}

std::string numberToString(float value) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

}  // namespace

std::optional<Rect> parseRect(std::string_view text) {
    const auto n = numbersShaped<4>(text, "{{n,n},{n,n}}");
    if (!n) return std::nullopt;
    return Rect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
}

std::optional<Vec2> parsePair(std::string_view text) {
    const auto n = numbersShaped<2>(text, "{n,n}");
    if (!n) return std::nullopt;
    return Vec2((*n)[0], (*n)[1]);
}

Rect rectFromString(const std::string& text) {
    if (const auto rect = parseRect(text)) return *rect;
    log::warning("malformed rectangle \"" + text + "\"; reading it as {{0,0},{0,0}}");
    return {};
}

std::string rectToString(const Rect& rect) {
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on chains of operator+ at -O3.
    std::string text = "{";
    text += pairToString(rect.origin.x, rect.origin.y);
    text += ',';
    text += pairToString(rect.size.width, rect.size.height);
    text += '}';
    return text;
}

std::string pairToString(float a, float b) {
    std::string text = "{";
    text += numberToString(a);
    text += ',';
    text += numberToString(b);
    text += '}';
    return text;
}

}  // namespace engine
