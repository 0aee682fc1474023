/*
 * Parses the hex colour form. After an optional '#', six or eight hex digits are read in pairs as
 * red, green, blue and, with eight, alpha, each scaled to 0 … 1. Any other length or non-hex digit
 * yields nothing.
 */
#include "Colour.h"

namespace screens {

namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::optional<Colour> parseColour(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha stays opaque when only six digits are given.
    double channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size(); i += 2) {
        const auto high = hexDigit(text[i]);
        const auto low = hexDigit(text[i + 1]);
        if (!high || !low) return std::nullopt;
        channels[i / 2] = (*high * 16 + *low) / 255.0;
    }
    return Colour{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace screens
