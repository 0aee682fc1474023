#pragma once
// Where the top bar puts its icons and the back buttons of the scenes, by visible width.

#include "engine/base/Geometry.h"

namespace navigation {

struct TopBarLayout {
    float slideScale = 1;  ///< multiplier of the slide-in distances
    float y = 0;           ///< the one y of every icon of the bar
    // the left group
    float tipsX = 0;
    float blogsX = 0;
    float appsX = 0;
    float rateX = 0;
    // the right group
    float scoreX = 0;
    float quizX = 0;
    engine::Vec2 pictureBack;  ///< the picture back button of the lesson list
    engine::Vec2 plainBack;    ///< the "back.png" button
    engine::Vec2 tipsBack;     ///< the back button of the tips scene
};

/// The layout for a visible area of `visible` design units.
TopBarLayout topBarLayoutFor(const engine::Size& visible);

}  // namespace navigation
