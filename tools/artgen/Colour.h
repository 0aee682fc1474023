#pragma once
// Colours of the artwork: one flat palette that sits on the scenes' dark background.

#include <array>
#include <cstdint>

namespace artgen {

struct Colour {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Colour withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    /// The colour moved toward white (amount > 0) or black (amount < 0), amount in -1 … 1.
    constexpr Colour shaded(double amount) const {
        const auto mix = [amount](uint8_t c) {
            const double target = amount > 0 ? 255.0 : 0.0;
            const double t = amount > 0 ? amount : -amount;
            return static_cast<uint8_t>(c + (target - c) * t + 0.5);
        };
        return {mix(r), mix(g), mix(b), a};
    }
};

namespace palette {

inline constexpr Colour kBackground{50, 56, 64};  // the scenes' own background
inline constexpr Colour kSurfaceHigh{88, 96, 108};
inline constexpr Colour kInk{36, 40, 46};          // dark glyphs on light artwork
inline constexpr Colour kLight{240, 243, 247};
inline constexpr Colour kMuted{150, 158, 170};
inline constexpr Colour kBlue{76, 118, 240};
inline constexpr Colour kSky{62, 164, 236};
inline constexpr Colour kGreen{46, 170, 110};
inline constexpr Colour kYellow{246, 196, 70};
inline constexpr Colour kRed{232, 84, 84};
inline constexpr Colour kGold{250, 204, 60};

/// One colour per chapter, 1-based; the icons, rings and list pictures of a chapter share it.
inline constexpr std::array<Colour, 9> kChapter{{
    {66, 133, 244},   // tools
    {245, 130, 49},   // first app
    {142, 108, 239},  // layout
    {38, 178, 154},   // controls
    {236, 170, 40},   // data
    {40, 160, 226},   // network
    {228, 88, 138},   // threads
    {232, 84, 85},    // media
    {76, 170, 80},    // debugging and release
}};

inline constexpr Colour chapterColour(int chapter) {
    return kChapter[static_cast<unsigned>((chapter - 1 + 9) % 9)];
}

}  // namespace palette
}  // namespace artgen
