#pragma once
// Where a step's subtitle bubble goes and how its text sits inside it. Pure geometry, so the
// player and the course checks lay the bubble out by the same rules: the bubble stays on the
// part of the screen the learner sees, keeps clear of what the step asks the learner to hit,
// and its text stays above the bubble's own Next button, in a smaller font when it must.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "state/Global.h"

namespace animation {

/// Where the bubble lies relative to its target; each has its own picture.
enum class BubbleVariant : int { BelowRight = 0, AboveRight = 1, BelowLeft = 2, AboveLeft = 3 };

/// What is fixed for one screen. Sizes and points are screen units of the content layer.
struct TipScreen {
    engine::Size visible;          ///< the visible size (selects the rows of the layout tables)
    state::DesignScale scale;
    engine::Rect visibleArea;      ///< what the learner sees, in content-layer units
    engine::Size bubble;           ///< size of the bubble pictures
    engine::Size button;           ///< size of the tip button's background picture
    float fontSize = 0;            ///< the subtitle's own font size
};

/// What one step asks of the bubble.
struct TipRequest {
    engine::Vec2 location;                ///< the point the bubble points at
    bool withButton = false;              ///< the bubble carries its Next button
    bool preferAbove = false;
    int placement = 0;                    ///< 0 automatic; 1 ... 4 the author's choice
    std::vector<engine::Rect> keepClear;  ///< the step's target and path markers
};

/// What the player knows of the screen around the bubble; the defaults (nothing known) lay the
/// bubble out by its tables alone.
struct TipSurroundings {
    engine::Rect visibleArea;             ///< in content-layer units; empty: not known
    std::vector<engine::Rect> keepClear;  ///< the step's target and path markers
    float fontSize = 0;                   ///< the subtitle's own font size; 0: the label's
};

/// The text's height when wrapped at the subtitle width in a font of the given size (pixels).
using MeasureText = std::function<float(float fontSize)>;

struct TipPlacement {
    BubbleVariant variant = BubbleVariant::BelowRight;
    engine::Rect bubble;               ///< where the bubble settles once it has risen
    engine::Vec2 text;                 ///< text label position in the bubble (anchor (0, 0.5))
    engine::Vec2 buttonBackground;     ///< in the bubble
    engine::Vec2 buttonLabel;          ///< in the bubble
    float fontSize = 0;
    float textHeight = 0;
    engine::Rect textArea;             ///< in the bubble: where the text may go
    bool textFits = true;              ///< the text fits its area (at the smallest font, if need be)
    bool onScreen = true;              ///< the settled bubble lies inside the visible area
    bool keepsClear = true;            ///< the settled bubble covers none of `keepClear`
};

/// How far the bubble rises while it appears (screen units).
constexpr float kTipRise = 30;
/// The smallest font a long subtitle is shrunk to, as a share of the subtitle's own.
constexpr float kSmallestTipFont = 0.8f;

TipPlacement layOutTip(const TipScreen& screen, const TipRequest& request, const MeasureText& measure);

/// The height of `text` wrapped at `width` as a label wraps it, measured without drawing it;
/// 0 without a text rasterizer.
float wrappedTextHeight(const std::string& text, const std::string& fontName, float fontSize, float width);

}  // namespace animation
