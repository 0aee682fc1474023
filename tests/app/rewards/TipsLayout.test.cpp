// Where the tips scene puts its list and its summary on screens of different widths.

#include <gtest/gtest.h>

#include "rewards/TipsLayout.h"

namespace {

using namespace rewards;

// Each row gives one visible size and every layout value expected for it. Font, list height and
// summary y are compared exactly and hold whole numbers. The rest are compared as floats and keep
// their fractions.
TEST(TipsLayout, TabletsScaleEveryNumberAndTruncateTheWholeSizes) {
    struct Case {
        engine::Size visible;
        float scale, font, cellWidth, cellHeight, listHeight;
        engine::Vec2 list;
        float summaryY;
    };
    // In the first row the untruncated values are multiples of a. The cell width is 2224 − 250a,
    // the cell height is 60a and the list sits at (190a, −30a).
    const Case cases[] = {
        // a = 2224 / 1024 = 2.171875: 18a = 39.09, 600a = 1303.1, 20a = 43.4.
        {{2224, 1668}, 2.171875f, 39, 2224 - 542.96875f, 130.3125f, 1303, {412.65625f, -65.15625f}, 43},
        {{2048, 1536}, 2, 36, 1548, 120, 1200, {380, -60}, 40},
        {{2436, 1125}, 2, 38, 1946, 140, 860, {380, 0}, 50},
        {{1334, 750}, 1, 24, 994, 80, 580, {250, 10}, 24},
        {{1500, 1000}, 1, 21, 1230, 60, 500, {210, -30}, 20},
    };
    for (const Case& c : cases) {
        const TipsLayout layout = tipsLayoutFor(c.visible);
        // Streaming the width names the failing row, since no two rows share a width.
        EXPECT_FLOAT_EQ(layout.scale, c.scale) << c.visible.width;
        EXPECT_EQ(layout.textFontSize, c.font) << c.visible.width;
        EXPECT_FLOAT_EQ(layout.cellWidth, c.cellWidth) << c.visible.width;
        EXPECT_FLOAT_EQ(layout.cellHeight, c.cellHeight) << c.visible.width;
        EXPECT_EQ(layout.listHeight, c.listHeight) << c.visible.width;
        EXPECT_FLOAT_EQ(layout.listPosition.x, c.list.x) << c.visible.width;
        EXPECT_FLOAT_EQ(layout.listPosition.y, c.list.y) << c.visible.width;
        EXPECT_EQ(layout.summaryY, c.summaryY) << c.visible.width;
    }
}

}  // namespace
