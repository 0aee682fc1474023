/*
 * Gives the score screen's text positions and tree placement for a visible width. rowFor matches
 * tablet widths by their whole part, then other widths exactly, and otherwise falls back to a
 * default row. honorLayoutFor picks the English or Chinese x for the two numbers and multiplies
 * every value by e for the tablet row only. treePlacementFor uses its own exact-width table with a
 * default of scale 1 at the origin.
 */
#include "rewards/HonorLayout.h"

#include <cmath>

namespace rewards {

namespace {

// A row of the layout table. The numbers whose x depends on the language give both: English
// first, then Chinese.
struct HonorRow {
    float width;  // compared exactly
    float scale;  // 0: e, the whole part of W / 1024, which also multiplies every number
    float baseFont;
    engine::Vec2 rules, scoreCaption;
    float scoreXEnglish, scoreXChinese, scoreY;
    engine::Vec2 rivalsCaption;
    float rivalsXEnglish, rivalsXChinese, rivalsY;
};

constexpr HonorRow kRows[] = {
    {2688, 2, 40, {200, 50}, {200, 522}, 502, 470, 508, {200, 420}, 500, 520, 406},
    {2436, 2, 36, {190, 50}, {190, 522}, 432, 412, 508, {190, 420}, 436, 462, 406},
    {2388, 2, 38, {160, 60}, {160, 504}, 380, 380, 490, {160, 404}, 440, 440, 390},
    {2224, 2, 38, {160, 60}, {160, 504}, 424, 424, 490, {160, 404}, 420, 420, 390},
    {2208, 2, 40, {130, 50}, {130, 522}, 372, 372, 508, {130, 420}, 422, 422, 406},
    {1792, 2, 30, {130, 50}, {130, 422}, 342, 312, 408, {130, 320}, 340, 356, 306},
    {1334, 1, 24, {88, 20}, {88, 326}, 240, 240, 319, {88, 260}, 268, 268, 253},
    {960, 1, 16, {140, 15}, {130, 326}, 273, 273, 319, {130, 260}, 304, 304, 253},
};

// 1024 and 2048, compared as whole numbers.
constexpr HonorRow kTabletRow = {0, 0, 17, {80, 30}, {80, 252}, 202, 183, 245, {80, 202}, 200, 214, 195};
constexpr HonorRow kOtherRow = {0, 1, 20, {75, 20}, {75, 296}, 228, 228, 289, {75, 230}, 224, 224, 223};

const HonorRow& rowFor(float width) {
    const int whole = static_cast<int>(width);
    // Truncation makes 1024.5 match the tablet row as 1024.
    if (whole == 1024 || whole == 2048) return kTabletRow;
    for (const HonorRow& row : kRows)
        if (row.width == width) return row;
    return kOtherRow;
}

struct TreeRow {
    float width;
    TreePlacement placement;
};

constexpr TreeRow kTreeRows[] = {
    {1136, {0.85f, {240, 0}}}, {1334, {1, {320, 0}}},     {2688, {0.9f, {450, 0}}},
    {2436, {0.9f, {360, 0}}},  {1792, {0.62f, {420, 0}}}, {2208, {0.9f, {320, 0}}},
    {2388, {1.15f, {0, 0}}},   {2224, {1.15f, {0, 0}}},   {960, {0.8f, {160, 0}}},
};
constexpr TreePlacement kOtherTree = {1, {0, 0}};

// The product is computed in double and truncated. 1.3 × 20 gives 26, and 1.3 × 17 = 22.1 gives
// 22.
float wholePartOf(double factor, float base) { return static_cast<float>(std::trunc(factor * static_cast<double>(base))); }

}  // namespace

float HonorLayout::captionFontSize() const { return wholePartOf(1.3, baseFont); }

float HonorLayout::numberFontSize() const { return wholePartOf(2.4, baseFont); }

HonorLayout honorLayoutFor(float visibleWidth, bool english) {
    const HonorRow& row = rowFor(visibleWidth);
    const float e = std::trunc(visibleWidth / 1024);
    // At width 2048, e is 2, so the tablet row gives base font 34, rules at {160, 60} and scale 2.
    // At 1334, the row's own numbers are used unchanged.
    const float unit = row.scale == 0 ? e : 1;  // only the tablet row's numbers grow with e
    HonorLayout layout;
    layout.scale = row.scale == 0 ? e : row.scale;
    layout.baseFont = row.baseFont * unit;
    layout.rules = row.rules * unit;
    layout.scoreCaption = row.scoreCaption * unit;
    layout.score = engine::Vec2(english ? row.scoreXEnglish : row.scoreXChinese, row.scoreY) * unit;
    layout.rivalsCaption = row.rivalsCaption * unit;
    layout.rivals = engine::Vec2(english ? row.rivalsXEnglish : row.rivalsXChinese, row.rivalsY) * unit;
    return layout;
}

TreePlacement treePlacementFor(float visibleWidth) {
    for (const TreeRow& row : kTreeRows)
        if (row.width == visibleWidth) return row.placement;
    // Widths not in the table get scale 1 at the origin.
    return kOtherTree;
}

}  // namespace rewards
