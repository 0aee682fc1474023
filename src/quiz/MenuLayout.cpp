/*
 * Turns the category menu's layout row for a width into a MenuLayout. layoutRowFor chooses among a
 * tablet row, exact-width rows and a fallback, and fonts, gap and points are multiplied by the
 * factor it returns (1 for every non-tablet row).
 */
#include "quiz/MenuLayout.h"

#include "quiz/LayoutTable.h"

namespace quiz {

namespace {

struct Row {
    float width;  // 0: the tablet and the "any other" rows
    float scale;  // 0: the tablet factor
    float bigFont, smallFont, gap;
    engine::Vec2 title, help, grid, backHome;
};

// In 1024-grid units, multiplied by the tablet factor.
constexpr Row kTabletRow = {0, 0, 23, 18, 30, {150, 670}, {150, 130}, {150, 600}, {75, 670}};
// In each row the title stands 50 to 70 above the grid's top-left corner, for example 1080 over
// 1020 for 2688.
constexpr Row kRows[] = {
    {2688, 2, 48, 38, 105, {400, 1080}, {400, 140}, {400, 1020}, {200, 1075}},
    {2436, 2, 44, 36, 85, {400, 960}, {400, 120}, {400, 900}, {200, 951}},
    {2388, 2, 44, 36, 85, {400, 1420}, {400, 200}, {400, 1360}, {200, 1411}},
    {2224, 2, 44, 36, 85, {360, 1420}, {360, 200}, {360, 1360}, {180, 1411}},
    {2208, 2, 43, 35, 70, {300, 1080}, {300, 240}, {300, 1020}, {150, 1080}},
    {1792, 1, 38, 32, 16, {270, 730}, {270, 76}, {270, 670}, {150, 726}},
    {1334, 1, 28, 22, 40, {170, 670}, {170, 120}, {170, 600}, {88, 670}},
    {960, 1, 26, 20, 40, {160, 560}, {160, 120}, {160, 510}, {80, 560}},
};
constexpr Row kOtherRow = {0, 1, 27, 22, 40, {170, 560}, {170, 100}, {170, 510}, {85, 560}};

MenuLayout scaled(const Row& row, float factor) {
    MenuLayout layout;
    // Tablet rows take the factor as their scale, so the back button's slide grows with the width;
    // other rows keep 1 or 2.
    layout.scale = row.scale == 0 ? factor : row.scale;
    layout.bigFont = row.bigFont * factor;
    layout.smallFont = row.smallFont * factor;
    layout.gap = row.gap * factor;
    layout.title = row.title * factor;
    layout.help = row.help * factor;
    layout.grid = row.grid * factor;
    layout.backHome = row.backHome * factor;
    return layout;
}

}  // namespace

MenuLayout menuLayoutFor(float visibleWidth) {
    const auto [row, factor] = layoutRowFor(visibleWidth, kTabletRow, kRows, kOtherRow);
    return scaled(*row, factor);
}

}  // namespace quiz
