#pragma once
// Where the category menu puts its parts, by visible width (design coordinates, bottom-left
// origin).

#include "engine/base/Geometry.h"

namespace quiz {

struct MenuLayout {
    float scale = 1;  ///< multiplies the back button's slide
    float bigFont = 0;
    float smallFont = 0;
    float gap = 0;  ///< between tiles, both ways
    engine::Vec2 title;
    engine::Vec2 help;
    engine::Vec2 grid;  ///< the top-left corner of the first tile
    engine::Vec2 backHome;
};

MenuLayout menuLayoutFor(float visibleWidth);

}  // namespace quiz
