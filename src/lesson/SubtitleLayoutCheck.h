#pragma once
// The course's layout check: every gesture step of every lesson laid out, as the player lays it
// out, on every screen the program can run on, in both languages. It finds the subtitles a
// learner could not read whole (cut by their bubble or its Next button), the bubbles that leave
// the visible screen, and the bubbles that cover what the step asks the learner to hit.
//
// It needs what the player needs: the resources on the engine's search path, the platform's
// text rasterizer and a director with a view (whose design resolution it changes).

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace lesson {

struct LessonRef {
    int chapter = 0;
    int lesson = 0;
    int stepCount = 0;  ///< the closing screen included
};

struct LayoutFault {
    int chapter = 0;
    int lesson = 0;
    int step = 0;
    engine::Size screen;  ///< the visible size
    bool english = false;
    std::string problem;

    /// "m1l2 step 1 (1334x750, en): ..."
    std::string describe() const;
};

/// The visible sizes of every device frame the program knows, after its design resolution.
std::vector<engine::Size> lessonScreens();

/// Checks `lessons` on every screen of `lessonScreens` in both languages.
std::vector<LayoutFault> checkSubtitleLayout(const std::vector<LessonRef>& lessons);

}  // namespace lesson
