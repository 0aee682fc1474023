#pragma once
// Where everything of the lesson player goes on a screen of a given size: the design-space
// mapping, the sheets to load, the bars at the bottom, the letterbox and the control panel.
// All of it is fixed per screen width when a lesson is loaded.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace lesson {

struct LessonLayout {
    engine::Size screen;
    std::string sheetSuffix;     ///< "-hd", "1792", "1334" or ""
    float sx = 1;
    float sy = 1;
    engine::Vec2 contentOffset;  ///< position of the content layer
    float ox = 0;                ///< horizontal part of the offset (wide phones)

    // Rows of the per-width table.
    int trackLength = 0;
    int trackThickness = 0;
    float messageFontSize = 0;
    int messageHeight = 0;
    float subtitleFontSize = 0;
    float nextFontSize = 0;
    float bottomBarHeight = 0;   ///< bh
    int panelHeight = 0;
    engine::Vec2 trackAt, exitAt, knobAt, shareAt, subtitleSwitchAt, modeSwitchAt, questionAt;

    float subtitleWidth = 0;     ///< width of the subtitle text
    float nextBarWidth = 0;      ///< bw
    float tipsBarWidth = 0;      ///< tw
    float tipsLabelWidth = 0;    ///< tl
    float panelWidth = 0;        ///< pw
    float panelX = 0;            ///< px
    float messageInset = 0;      ///< adj
    float messageWidth = 0;      ///< bwid
    float keySpacing = 0;        ///< k: distance of the key caps in design units

    /// Black bars that hide what lies outside the design area on tablets (empty elsewhere).
    std::vector<engine::Rect> letterboxBars;

    /// What the learner sees of the content layer: the screen less the letterbox bars, in
    /// content-layer units.
    engine::Rect visibleContentArea() const;

    /// The layout of a screen `screen` big (the visible size).
    static LessonLayout forScreen(const engine::Size& screen);
};

}  // namespace lesson
