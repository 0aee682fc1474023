#pragma once
// Where the answering scenes and the wrong-answer book put their parts, by visible width.
// Positions are design coordinates of the bottom-left origin; a label's position is its
// anchor's. The book uses the same parts: its title is the question label, its first button
// stands where Submit does.

#include "engine/base/Geometry.h"

namespace quiz {

struct AnswerLayout {
    float scale = 1;  ///< multiplies the back button's slide and the gap between buttons
    float questionFont = 0;
    float smallFont = 0;
    float optionSpacing = 0;
    engine::Size labelSize;
    engine::Vec2 question;
    engine::Vec2 firstOption;
    engine::Vec2 submit;
    engine::Vec2 backHome;
};

/// The answering scenes' layout.
AnswerLayout answerLayoutFor(float visibleWidth);
/// The wrong-answer book's layout.
AnswerLayout bookLayoutFor(float visibleWidth);

}  // namespace quiz
