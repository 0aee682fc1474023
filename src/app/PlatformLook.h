#pragma once
// The look of the platform's own views (alerts, the share sheet) when the engine draws them:
// sizes counted in the platform's points, its colours, rounded panels and its text weights.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/text/Label.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

namespace app::look {

constexpr const char* kFont = "fonts/arial.ttf";

constexpr engine::Color4B kDimming{0, 0, 0, 102};  ///< over the scene behind a modal view
constexpr engine::Color4B kPanel{250, 250, 250, 255};
constexpr engine::Color4B kGroupedBackground{242, 242, 247, 255};
constexpr engine::Color4B kSeparator{208, 208, 214, 255};
constexpr engine::Color4B kTint{0, 122, 255, 255};  ///< text of buttons
constexpr engine::Color4B kText{0, 0, 0, 255};
constexpr engine::Color4B kSecondaryText{128, 128, 134, 255};

/// Design units per platform point (`designUnitsPerPoint`).
float pointScale();

/// The thinnest line the platform draws: one pixel, which is one design unit on every screen
/// but the smallest phones.
constexpr float kHairline = 1;

/// A sprite showing a rectangle of `size` (design units, rounded to whole units) whose corners
/// are rounded by `radius`, with soft edges. Anchor (0.5, 0.5).
engine::Sprite* roundedRectangle(const engine::Size& size, float radius, const engine::Color4B& colour);

/// A triangle pointing up, `width` at its base and `height` high, with soft edges; anchor at
/// its tip.
engine::Sprite* upwardArrow(float width, float height, const engine::Color4B& colour);

/// A line or rectangle in one colour, its lower left corner at `frame`'s origin.
engine::LayerColor* filledRectangle(const engine::Rect& frame, const engine::Color4B& colour);

/// Text in the system font `size` units high, wrapped at `width` (0: one line per "\n"). A
/// `bold` text is drawn twice a hair apart: the system font is at hand in one weight only.
engine::Label* text(const std::string& content, float size, float width, const engine::Color4B& colour,
                    engine::TextHAlignment alignment, bool bold = false);

/// `content` cut to fit one line `width` wide at `size`, ending in "…" when it was cut.
std::string fittedLine(const std::string& content, float size, float width);

/// Height of `lines` lines of text `size` units high (0 when no text can be measured).
float heightOfLines(float size, int lines);

}  // namespace app::look
