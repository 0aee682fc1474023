/*
 * listLayoutFor picks a row of design numbers by the visible width and scales it by s into a
 * ListLayout. Widths in kRows must match a row exactly, the widths 2048 and 1024 share one row
 * whose s and font size follow the width, and any other width falls back to a fixed row at s = 1.
 */
#include "navigation/ListLayout.h"

#include <cmath>

namespace navigation {

namespace {

// A row of the table. Every length is multiplied by s (1 for the phone rows); tablets give
// the table's width as a margin from the right edge.
struct ListRow {
    float width;  // compared exactly
    float s;      // 0: W / 1024
    bool widthFromEdge;
    bool fontScaled;
    engine::Vec2 position;
    float tableWidth;       // or the margin from the right edge
    float heightFromEdge;   // the table is H minus this (times s, truncated)
    float rowHeight;
    float fontSize;
    engine::Vec2 picture, title, previewButton, arrow, checkMark;
};

constexpr ListRow kRows[] = {
    {960, 1, false, false, {200, -35}, 700, 215, 72, 20, {40, 36}, {160, 36}, {530, 36}, {670, 36}, {10, 36}},
    {1334, 1, false, false, {234, -84}, 1054, 190, 90, 28, {70, 45}, {220, 45}, {950, 45}, {1015, 45}, {14, 45}},
    {1792, 1, false, false, {296, -80}, 1412, 235, 105, 32, {80, 52.5f}, {270, 52.5f}, {1300, 52.5f}, {1373, 52.5f},
     {20, 52.5f}},
    {2208, 1, false, false, {355, -50}, 1768, 345, 140, 44, {90, 70}, {320, 70}, {1600, 70}, {1695, 70}, {20, 70}},
    {2436, 1, false, false, {380, -50}, 1956, 320, 140, 44, {90, 70}, {320, 70}, {1800, 70}, {1895, 70}, {20, 70}},
    {2688, 1, false, false, {415, -60}, 2178, 340, 140, 44, {90, 70}, {320, 70}, {2000, 70}, {2097, 70}, {20, 70}},
    {2224, 2.171875f, true, false, {180, -80}, 220, 160, 72, 41, {40, 36}, {150, 36}, {730, 36}, {783, 36}, {10, 36}},
    {2388, 2.3320313f, true, false, {180, -80}, 220, 160, 76, 44, {40, 38}, {150, 38}, {740, 38}, {784, 38}, {10, 38}},
};

// 2048 and 1024, compared as integers.
constexpr ListRow kTabletRow = {0,   0,   true, true, {180, -70}, 215, 190, 76, 19, {40, 38}, {160, 38}, {730, 38},
                                {780, 38}, {10, 38}};
constexpr ListRow kOtherRow = {0,  1,  false, false, {180, -85}, 916, 165, 72, 24, {50, 36}, {170, 36}, {845, 36},
                               {880, 36}, {15, 36}};

// The whole-number test comes first, so 2048.5 still takes the tablet row, while kRows needs the
// float width to equal a row's exactly: 1334.5 falls through to kOtherRow.
const ListRow& rowFor(float width) {
    const int whole = static_cast<int>(width);
    if (whole == 2048 || whole == 1024) return kTabletRow;
    for (const ListRow& row : kRows)
        if (row.width == width) return row;
    return kOtherRow;
}

}  // namespace

ListLayout listLayoutFor(const engine::Size& visible) {
    const ListRow& row = rowFor(visible.width);
    // Only the tablet row has s = 0: width 2048 gives s = 2 and width 1024 gives s = 1.
    const float s = row.s == 0 ? visible.width / 1024 : row.s;
    ListLayout layout;
    layout.s = s;
    layout.tablePosition = row.position * s;
    // With the width taken from the edge, e.g. width 2224: 2224 − 220 × 2.171875 = 1746.1875;
    // otherwise the row's width is used unscaled.
    layout.tableWidth = row.widthFromEdge ? visible.width - row.tableWidth * s : row.tableWidth;
    // Only the scaled margin is truncated: at width 2048 and height 1536, 190 × 2 = 380, so the
    // table is 1156 high.
    layout.tableHeight = visible.height - std::trunc(row.heightFromEdge * s);
    layout.rowHeight = row.rowHeight * s;
    // Only the tablet row scales its font, e.g. 19 × 2 = 38 at width 2048.
    layout.titleFontSize = row.fontScaled ? row.fontSize * s : row.fontSize;
    layout.picture = row.picture * s;
    layout.title = row.title * s;
    layout.previewButton = row.previewButton * s;
    layout.arrow = row.arrow * s;
    layout.checkMark = row.checkMark * s;
    return layout;
}

}  // namespace navigation
