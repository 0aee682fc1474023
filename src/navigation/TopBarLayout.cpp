/*
 * Maps a visible size to the top bar's icon and back-button positions using a table of per-width
 * rows. rowFor picks the row: first the tablet row for widths whose whole part is 1024 or 2048,
 * then an exact width from kRows, then kOtherRow. topBarLayoutFor then applies that row's Measure.
 * No state is kept between calls.
 */
#include "navigation/TopBarLayout.h"

namespace navigation {

namespace {

// How a row's numbers become positions.
enum class Measure {
    Fixed,          // as they stand
    RightFromEdge,  // as they stand, but score and quiz x count back from the right edge
    PerK,           // times k = W / 1024 (integer), score and quiz x from the right edge
};

// One width's numbers. y counts down from the top edge. The x values and back-button points are
// used as written except where the Measure says otherwise.
struct BarRow {
    float width;  // compared exactly; 0 ends the table
    Measure measure;
    float slideScale;  // PerK rows use k
    float yBelowTop;
    float tipsX, blogsX, appsX, rateX, scoreX, quizX;
    engine::Vec2 pictureBack, plainBack, tipsBack;
};

constexpr BarRow kRows[] = {
    {960, Measure::RightFromEdge, 1, 46, 55, 130, 205, 280, 130, 205, {100, 436}, {100, 466}, {100, 530}},
    {1334, Measure::RightFromEdge, 1, 68, 82, 185, 285, 385, 185, 285, {130, 488}, {120, 580}, {120, 633}},
    {1792, Measure::Fixed, 2, 82, 125, 270, 405, 550, 1522, 1377, {190, 505}, {175, 670}, {175, 670}},
    {2208, Measure::Fixed, 2, 118, 145, 315, 475, 635, 1888, 1723, {200, 808}, {185, 940}, {185, 1010}},
    {2436, Measure::Fixed, 2, 105, 160, 340, 520, 700, 2096, 1916, {250, 718}, {225, 910}, {200, 920}},
    {2688, Measure::Fixed, 2, 115, 188, 368, 548, 728, 2333, 2153, {277, 805}, {220, 975}, {185, 1010}},
    {2224, Measure::Fixed, 2.171875f, 123.796875f, 134.65625f, 297.546875f, 460.4375f, 623.328125f, 1917.765625f,
     1741.84375f, {206.328125f, 1207.5625f}, {195.46875f, 1281.40625f}, {195.46875f, 1368.28125f}},
    {2388, Measure::Fixed, 2.3320313f, 116.6015625f, 144.5859375f, 319.48828f, 494.390625f, 669.29297f,
     2059.1836f, 1870.2891f, {221.54297f, 1166.0156f}, {209.88281f, 1375.8984f}, {209.88281f, 1469.1797f}},
};

// 2048 and 1024 (compared as integers): every number scales with k.
constexpr BarRow kTabletRow = {0,   Measure::PerK, 0,          59,         62,         137,       212,
                               287, 143,           224,        {95, 533},  {90, 590},  {90, 630}};
constexpr BarRow kOtherRow = {0, Measure::RightFromEdge, 1, 61, 65, 145, 225, 305, 145, 235,
                              {102, 421}, {100, 466}, {100, 520}};

const BarRow& rowFor(float width) {
    // Truncation lets a width such as 2048.6 still reach the tablet row; every other row needs the
    // exact float.
    const int whole = static_cast<int>(width);
    if (whole == 2048 || whole == 1024) return kTabletRow;
    for (const BarRow& row : kRows)
        if (row.width == width) return row;
    return kOtherRow;
}

}  // namespace

TopBarLayout topBarLayoutFor(const engine::Size& visible) {
    const BarRow& row = rowFor(visible.width);
    // Only the per-k row scales. For a width of 2048, k is 2, and for 1024 it is 1. Every other
    // row keeps k at 1, so its numbers stand as written.
    const float k = row.measure == Measure::PerK ? static_cast<float>(static_cast<int>(visible.width / 1024)) : 1;
    const bool fromRight = row.measure != Measure::Fixed;
    // Traced for the 960 row, score x 130 becomes 960 - 130 = 830. For 2048, the tablet row's 143
    // becomes 2048 - 143 * 2 = 1762.
    auto right = [&](float x) { return fromRight ? visible.width - x * k : x; };
    TopBarLayout layout;
    layout.slideScale = row.measure == Measure::PerK ? k : row.slideScale;
    layout.y = visible.height - row.yBelowTop * k;
    layout.tipsX = row.tipsX * k;
    layout.blogsX = row.blogsX * k;
    layout.appsX = row.appsX * k;
    layout.rateX = row.rateX * k;
    layout.scoreX = right(row.scoreX);
    layout.quizX = right(row.quizX);
    layout.pictureBack = row.pictureBack * k;
    layout.plainBack = row.plainBack * k;
    layout.tipsBack = row.tipsBack * k;
    return layout;
}

}  // namespace navigation
