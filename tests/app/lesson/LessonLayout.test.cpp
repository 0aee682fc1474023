// Where the lesson player puts things on screens of every shape.

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "lesson/LessonLayout.h"
#include "support/EngineFixture.h"

namespace {

using lesson::LessonLayout;

// Fixture for layout tests on the engine fixture; layoutFor installs a fresh GLView of the
// requested size on the Director singleton before calling forScreen, so any engine code that
// consults the view while the layout is computed sees the same size as the argument, not the
// previous case's screen.
class LessonLayoutTest : public testing_support::EngineFixture {
protected:
    static LessonLayout layoutFor(float w, float h) {
        engine::Director::getInstance()->setOpenGLView(std::make_unique<engine::GLView>(engine::Size(w, h)));
        return LessonLayout::forScreen({w, h});
    }
};

// One row of expected layout values per screen size: the sprite-sheet suffix, the content layer's
// offset, the widths of the next bar, tips bar and message, and the spacing between drawn keys.
struct ScreenCase {
    float w, h;
    const char* suffix;
    float contentX, contentY;
    float nextBarWidth, tipsBarWidth, messageWidth;
    float keySpacing;
};

TEST_F(LessonLayoutTest, EachScreenGetsItsSheetsOffsetsAndBars) {
    // The messageWidth column is written out as the formula in the comment below, e.g. 1334 x 750
    // gives 22 + 1334 - 930 = 426, and 2436 x 1125 gives 44 + 2436 - 1610 - 220 = 650; the content
    // y of the 2048 x 1536 tablet is 100 scaled by 2048 / 1334, about 153.5.
    const ScreenCase cases[] = {
        // bwid = floor(margin + W - share x) - adj
        {1334, 750, "1334", 0, 0, 1334, 1334, 22 + 1334 - 930, 98},
        {2436, 1125, "-hd", 220, 0, 1996, 1996, 44 + 2436 - 1610 - 220, 140},
        {2688, 1242, "-hd", 244, 0, 2200, 2208, 44 + 2688 - 1790 - 244, 140},
        {1792, 828, "1792", 161, 0, 1470, 1470, 22 + 1792 - 1180 - 161, 140},
        {2048, 1536, "-hd", 0, 100 * 2048.0f / 1334, 2048, 2048, 44 + 2048 - 1432, 140},
        {2224, 1668, "-hd", 0, 205, 2224, 2224, 44 + 2224 - 1600, 140},
        {1024, 768, "", 0, 100 * 1024.0f / 1334, 1024, 1024, 22 + 1024 - 776, 98},
        {1136, 640, "", 0, 0, 1136, 1136, 22 + 1136 - 820, 98},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.w);
        const LessonLayout l = layoutFor(c.w, c.h);
        EXPECT_EQ(l.sheetSuffix, c.suffix);
        // A tolerance rather than exact equality, because offsets such as 100 * 2048 / 1334 are
        // not exact in float.
        EXPECT_NEAR(l.contentOffset.x, c.contentX, 1e-3);
        EXPECT_NEAR(l.contentOffset.y, c.contentY, 1e-3);
        EXPECT_FLOAT_EQ(l.nextBarWidth, c.nextBarWidth);
        EXPECT_FLOAT_EQ(l.tipsBarWidth, c.tipsBarWidth);
        // tipsLabelWidth has no column of its own: it must always equal the tips bar width less
        // 1.4 bottom-bar heights of the same layout.
        EXPECT_FLOAT_EQ(l.tipsLabelWidth, c.tipsBarWidth - 1.4f * l.bottomBarHeight);
        EXPECT_FLOAT_EQ(l.messageWidth, c.messageWidth);
        EXPECT_FLOAT_EQ(l.keySpacing, c.keySpacing);
    }
}

// Bars are written as {x, y, width, height}; for 2048 x 1536 one bar is 153 high at y 0 and the
// other 202 high at 1536 - 202 = 1334. Only y, width and height are compared, not x; the phone
// sizes expect no bars at all.
TEST_F(LessonLayoutTest, OnlyTabletsGetLetterboxBars) {
    struct BarCase {
        float w, h;
        std::vector<engine::Rect> bars;
    };
    const BarCase cases[] = {
        {2048, 1536, {{0, 0, 2048, 153}, {0, 1536 - 202, 2048, 202}}},
        {2224, 1668, {{0, 0, 2224, 205}, {0, 1460, 2224, 205}}},
        {2388, 1668, {{0, 0, 2388, 161}, {0, 1507, 2388, 161}}},
        {2436, 1125, {}},
        {1334, 750, {}},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.w);
        const LessonLayout l = layoutFor(c.w, c.h);
        // ASSERT rather than EXPECT, so a short bar list stops the case before the loop indexes
        // past its end.
        ASSERT_EQ(l.letterboxBars.size(), c.bars.size());
        for (std::size_t i = 0; i < c.bars.size(); ++i) {
            EXPECT_FLOAT_EQ(l.letterboxBars[i].origin.y, c.bars[i].origin.y);
            EXPECT_FLOAT_EQ(l.letterboxBars[i].size.width, c.bars[i].size.width);
            EXPECT_FLOAT_EQ(l.letterboxBars[i].size.height, c.bars[i].size.height);
        }
    }
}

// 1600 x 900 matches no row of the tables, and its two scales differ (1600 / 1334 is about 1.199,
// 900 / 750 is 1.2), so sx and sy are checked separately.
TEST_F(LessonLayoutTest, UnlistedWidthsUseTheLastRowsAndScaleByBothSides) {
    const LessonLayout l = layoutFor(1600, 900);
    EXPECT_EQ(l.trackLength, 640);
    EXPECT_FLOAT_EQ(l.bottomBarHeight, 80);
    EXPECT_FLOAT_EQ(l.subtitleWidth, 265);
    EXPECT_FLOAT_EQ(l.sx, 1600.0f / 1334);
    EXPECT_FLOAT_EQ(l.sy, 900.0f / 750);
    EXPECT_EQ(l.panelHeight, 120);
}

}  // namespace
