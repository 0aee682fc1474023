#pragma once
// Where the tips scene puts its list and its summary bar, by visible width.

#include "engine/base/Geometry.h"

namespace rewards {

struct TipsLayout {
    float scale = 1;         ///< multiplier of the list's slide and the separators' thickness
    float textFontSize = 0;  ///< of the rows and the summary
    float cellWidth = 0;     ///< also the list's width
    float cellHeight = 0;    ///< also the summary bar's height
    float listHeight = 0;
    engine::Vec2 listPosition;
    float summaryY = 0;  ///< inside the bar; the summary's x is the list's
};

TipsLayout tipsLayoutFor(const engine::Size& visible);

}  // namespace rewards
