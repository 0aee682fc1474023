#pragma once
// Where the score screen puts its texts and its apple tree, by visible width. Some places
// depend on the interface language, because the captions before the numbers differ in length.

#include "engine/base/Geometry.h"

namespace rewards {

struct HonorLayout {
    float scale = 1;      ///< multiplier of the texts' box and slide distance
    float baseFont = 20;  ///< font size of the scoring rules; the other sizes derive from it
    engine::Vec2 rules;
    engine::Vec2 scoreCaption;
    engine::Vec2 score;
    engine::Vec2 rivalsCaption;
    engine::Vec2 rivals;

    /// The captions' font size: the whole part of 1.3 times the base.
    float captionFontSize() const;
    /// The numbers' font size: the whole part of 2.4 times the base.
    float numberFontSize() const;
};

HonorLayout honorLayoutFor(float visibleWidth, bool english);

/// How the tree (and its apples) is scaled and where its bottom-left corner stands.
struct TreePlacement {
    float scale = 1;
    engine::Vec2 position;
};

TreePlacement treePlacementFor(float visibleWidth);

}  // namespace rewards
