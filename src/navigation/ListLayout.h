#pragma once
// Where the lesson list and the parts of its rows go, by visible width. Positions inside a
// row are from the row's bottom-left corner.

#include "engine/base/Geometry.h"

namespace navigation {

struct ListLayout {
    float s = 1;  ///< multiplier of the slide-up distance
    engine::Vec2 tablePosition;
    float tableWidth = 0;  ///< also the width of each row
    float tableHeight = 0;
    float rowHeight = 0;
    float titleFontSize = 0;
    engine::Vec2 picture;
    engine::Vec2 title;
    engine::Vec2 previewButton;
    engine::Vec2 arrow;
    engine::Vec2 checkMark;
};

ListLayout listLayoutFor(const engine::Size& visible);

}  // namespace navigation
