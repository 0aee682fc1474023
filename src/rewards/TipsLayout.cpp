#include "rewards/TipsLayout.h"

#include <cmath>

namespace rewards {

namespace {

// A row of the layout table. On tablets every number is multiplied by a = W / 1024; the cell
// width is always W less a margin.
struct TipsRow {
    float width;  // compared exactly
    float scale;  // 0: a, which also multiplies every number
    float textFont;
    float cellMargin;
    float cellHeight;
    float listHeight;
    engine::Vec2 listPosition;
    float summaryY;
};

constexpr TipsRow kRows[] = {
    {1024, 0, 18, 250, 60, 600, {190, -30}, 20}, {2048, 0, 18, 250, 60, 600, {190, -30}, 20},
    {2224, 0, 18, 250, 60, 600, {190, -30}, 20}, {2388, 0, 18, 250, 60, 600, {190, -30}, 20},
    {2688, 2, 45, 490, 140, 940, {380, 0}, 50},  {2436, 2, 38, 490, 140, 860, {380, 0}, 50},
    {2208, 2, 40, 490, 140, 940, {380, 0}, 50},  {1792, 2, 32, 400, 120, 630, {290, -90}, 40},
    {1334, 1, 24, 340, 80, 580, {250, 10}, 24},  {960, 1, 20, 270, 60, 500, {210, -30}, 20},
};
constexpr TipsRow kOtherRow = {0, 1, 21, 270, 60, 500, {210, -30}, 20};

const TipsRow& rowFor(float width) {
    for (const TipsRow& row : kRows)
        if (row.width == width) return row;
    return kOtherRow;
}

}  // namespace

TipsLayout tipsLayoutFor(const engine::Size& visible) {
    const TipsRow& row = rowFor(visible.width);
    const float unit = row.scale == 0 ? visible.width / 1024 : 1;
    TipsLayout layout;
    layout.scale = row.scale == 0 ? unit : row.scale;
    layout.textFontSize = std::trunc(row.textFont * unit);
    layout.cellWidth = visible.width - row.cellMargin * unit;
    layout.cellHeight = row.cellHeight * unit;
    layout.listHeight = std::trunc(row.listHeight * unit);
    layout.listPosition = row.listPosition * unit;
    layout.summaryY = std::trunc(row.summaryY * unit);
    return layout;
}

}  // namespace rewards
