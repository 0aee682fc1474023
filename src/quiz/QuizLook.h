#pragma once
// What the quiz scenes share: the button sheet, the colours and font, the back button that
// slides in, the buttons with a caption, the fades, the hit tests and the scene change.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/text/Label.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace quiz {

inline constexpr const char* kQuizFont = "fonts/arial.ttf";
inline constexpr const char* kClickSound = "click.mp3";

inline const engine::Color3B kTextGrey{204, 204, 204};
inline const engine::Color3B kCaptionDark{50, 50, 50};
/// Option lines: not chosen, and chosen (the selection lives in these colours only).
inline const engine::Color3B kUnselectedBlue{103, 181, 235};
inline const engine::Color3B kSelectedGreen{41, 147, 98};

/// The look of a disabled button: it is still drawn, at this opacity.
inline constexpr int kDisabledOpacity = 50;
/// Every change between quiz scenes cross-fades for this long.
inline constexpr float kSceneFade = 0.3f;

/// Tags the quiz scenes share.
inline constexpr int kBackTag = 1;
inline constexpr int kCaptionTag = 1;  ///< a button's caption, inside the button
inline constexpr int kQuestionTag = 11;
inline constexpr int kFirstOptionTag = 12;
inline constexpr int kStatusTag = 20;

/// The sheet family `base` ("SceanTwoButtons" ...) in its variant for `visibleWidth`: "-hd" from
/// 1792 up, "1334" for exactly 1334, the plain one for every other screen. Scenes add and release
/// it with `navigation::addSheet` and `navigation::releaseSheet`.
std::string quizSheet(const std::string& base, float visibleWidth);

/// Tablets (1024 and 2048 wide) are laid out on a 1024-wide grid and scaled up: their factor,
/// or 0 for every other width.
float tabletFactor(float visibleWidth);

/// The back picture ("itemBack.png", centred), tagged `kBackTag`: it starts 200 × `scale` to
/// the left of `home`, waits 0.5 s and moves home in 0.3 s.
engine::Sprite* addSlidingBackButton(engine::Node* scene, engine::Vec2 home, float scale);

/// A button picture `frame` with its bottom-left corner at `position`, tagged `tag`, at opacity
/// 0, with `caption` centred on it in dark text of `fontSize` (the caption is tagged
/// `kCaptionTag`). nullptr, when the picture is missing, with the sheet's warning.
engine::Sprite* addCaptionedButton(engine::Node* scene, const std::string& frame, int tag, engine::Vec2 position,
                                   const std::string& caption, float fontSize);
/// The caption label of a button made by `addCaptionedButton`, or nullptr.
engine::Label* captionOf(engine::Node* button);
/// The x where a button goes that follows `button` in a row, 20 × `scale` to its right.
float nextButtonX(const engine::Node* button, float scale);

/// A label in the quiz font with its anchor, alignment, box and colour.
engine::Label* makeTextLabel(const std::string& text, float fontSize, engine::Size box, engine::Vec2 anchor,
                             engine::TextHAlignment hAlignment, engine::TextVAlignment vAlignment,
                             engine::Color3B colour);

/// Sets `node` to opacity 0, then after `delay` fades it to `opacity` over `duration`.
void fadeInAfter(engine::Node* node, float delay, float duration, int opacity = 255);
/// The attention blink of a message line: opacity 0, then in, out and in again, 0.2 s each.
void blinkIn(engine::Node* node);

/// True when `point` (scene space) lies in the node's rectangle centred on its position.
bool hitsCentred(const engine::Node* node, engine::Vec2 point);
/// True when `point` lies in the node's rectangle drawn up and right from its position.
bool hitsFromCorner(const engine::Node* node, engine::Vec2 point);

/// Replaces the running scene by `next` with a cross-fade of `fade` seconds.
void openScene(engine::Scene* next, float fade = kSceneFade);

/// The message shown when the learner has no answer views left.
const char* noViewsLeftText(bool english);

}  // namespace quiz
