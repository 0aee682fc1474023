#pragma once
// The faces and sizes of the tool's text, pixels. The UI uses a sans face, code a monospaced
// one; Chinese falls back through fontconfig to a CJK face in both.

namespace screens {

struct Font {
    double size = 13;  ///< pixels
    bool bold = false;
    bool mono = false;
};

namespace fonts {

inline constexpr Font kUi{13};
inline constexpr Font kUiBold{13, true};
inline constexpr Font kSmall{11};
inline constexpr Font kSmallBold{11, true};
inline constexpr Font kTiny{10};
inline constexpr Font kTitle{15, true};
inline constexpr Font kHeadline{20, true};
inline constexpr Font kCode{13, false, true};
inline constexpr Font kCodeSmall{11, false, true};
inline constexpr Font kGutter{11, false, true};

}  // namespace fonts
}  // namespace screens
