#pragma once
// Where the interview questions scene puts its parts, by visible width (design coordinates,
// bottom-left origin).

#include "engine/base/Geometry.h"

namespace quiz {

struct InterviewLayout {
    float scale = 1;  ///< multiplies the back button's slide and the gap between buttons
    float questionFont = 0;
    float smallFont = 0;
    engine::Size labelSize;
    engine::Vec2 question;
    engine::Vec2 button;  ///< the answer button; the paging buttons follow it in a row
    engine::Vec2 backHome;
};

InterviewLayout interviewLayoutFor(float visibleWidth);

}  // namespace quiz
