#pragma once
// A colour of the painted tool, channels 0 … 1, and the "#rrggbb" / "#rrggbbaa" form lessons use.

#include <cstdint>
#include <optional>
#include <string_view>

namespace screens {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    /// The colour moved toward white (amount > 0) or black (amount < 0), amount in -1 … 1.
    constexpr Colour shaded(double amount) const {
        const double target = amount > 0 ? 1.0 : 0.0;
        const double t = amount > 0 ? amount : -amount;
        return {r + (target - r) * t, g + (target - g) * t, b + (target - b) * t, a};
    }
    /// Perceived brightness 0 … 1, to choose ink that reads on this colour.
    constexpr double luminance() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

/// A colour from 0xRRGGBB.
constexpr Colour rgb(uint32_t hex, double alpha = 1.0) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

/// "#rrggbb" or "#rrggbbaa" (the leading '#' optional); nothing for any other text.
std::optional<Colour> parseColour(std::string_view text);

}  // namespace screens
