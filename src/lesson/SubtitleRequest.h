#pragma once
// What a lesson step asks of its subtitle bubble: the text it shows, the point it points at,
// whether it carries its Next button, the side the author asked for, and the markers it must
// leave in sight. The player shows the bubble from it, and the course's layout check lays
// every step out from it, so both see the same bubble.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "lesson/LessonLayout.h"
#include "lesson/LessonScript.h"

namespace lesson {

/// Sizes of the step markers' pictures on the screen (content-layer units).
struct MarkerSizes {
    engine::Size star;
    engine::Size bar;
    engine::Size keyCap;
};

struct SubtitleRequest {
    std::string text;          ///< the whole subtitle ("display||spoken"), the chord added on key steps
    engine::Vec2 anchor;       ///< content-layer units
    int withButton = 0;
    int preferAbove = 0;
    int placement = 0;
    std::vector<engine::Rect> keepClear;  ///< the target, path or key markers, content-layer units
};

/// The bubble of `step` (1-based) on the screen `layout` describes.
SubtitleRequest subtitleRequestFor(const LessonScript& script, int step, const LessonLayout& layout,
                                   const MarkerSizes& markers);

/// The design height of a wide tap target's bar, when the script gives its element's row.
float targetBarHeight(const engine::ValueMap& animation);

/// Where the key caps of a key step stand (centres, content-layer units).
engine::Vec2 keyCapCentre(const LessonLayout& layout, int index);

}  // namespace lesson
