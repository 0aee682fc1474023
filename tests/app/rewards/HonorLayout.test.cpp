// Where the score screen puts its texts and its tree on screens of different widths.

#include <gtest/gtest.h>

#include "rewards/HonorLayout.h"

namespace {

using namespace rewards;

TEST(HonorLayout, FontSizesAreWholePartsOfTheBaseAndTabletsGrowWithTheWholeRatio) {
    struct Case {
        float width;
        float scale, base, caption, number;
    };
    const Case cases[] = {
        {2048, 2, 34, 44, 81}, {1024, 1, 17, 22, 40}, {2688, 2, 40, 52, 96}, {1792, 2, 30, 39, 72},
        {1334, 1, 24, 31, 57}, {960, 1, 16, 20, 38},  {1500, 1, 20, 26, 48},
    };
    for (const Case& c : cases) {
        const HonorLayout layout = honorLayoutFor(c.width, true);
        EXPECT_EQ(layout.scale, c.scale) << c.width;
        EXPECT_EQ(layout.baseFont, c.base) << c.width;
        EXPECT_EQ(layout.captionFontSize(), c.caption) << c.width;
        EXPECT_EQ(layout.numberFontSize(), c.number) << c.width;
    }
}

// The second argument picks the English captions (true) or the Chinese ones (false).
TEST(HonorLayout, TheNumbersMoveWithTheCaptionsLanguageWhereTheTableSaysSo) {
    struct Case {
        float width;
        engine::Vec2 scoreEnglish, scoreChinese, rivalsEnglish, rivalsChinese;
    };
    // At 2048 and 2436 the score and rivals numbers shift between the two languages. At 1334 both
    // languages share the same points.
    const Case cases[] = {
        {2048, {404, 490}, {366, 490}, {400, 390}, {428, 390}},
        {2436, {432, 508}, {412, 508}, {436, 406}, {462, 406}},
        {1334, {240, 319}, {240, 319}, {268, 253}, {268, 253}},
    };
    for (const Case& c : cases) {
        const HonorLayout english = honorLayoutFor(c.width, true);
        const HonorLayout chinese = honorLayoutFor(c.width, false);
        EXPECT_EQ(english.score, c.scoreEnglish) << c.width;
        EXPECT_EQ(chinese.score, c.scoreChinese) << c.width;
        EXPECT_EQ(english.rivals, c.rivalsEnglish) << c.width;
        EXPECT_EQ(chinese.rivals, c.rivalsChinese) << c.width;
        // Only the numbers move with the language, never the score caption.
        EXPECT_EQ(english.scoreCaption, chinese.scoreCaption) << "captions stay put, " << c.width;
    }
    // The Chinese rules text at width 2048 sits at (160, 60).
    EXPECT_EQ(honorLayoutFor(2048, false).rules, engine::Vec2(160, 60));
}

// Each width maps to an expected tree scale and position. Widths 2048 and 2224 place the tree at
// the origin; the others shift it right by 160 to 420.
TEST(HonorLayout, TheTreeIsScaledAndPlacedByWidth) {
    struct Case {
        float width, scale;
        engine::Vec2 position;
    };
    const Case cases[] = {{1334, 1, {320, 0}},    {2436, 0.9f, {360, 0}}, {1792, 0.62f, {420, 0}},
                          {2224, 1.15f, {0, 0}}, {960, 0.8f, {160, 0}},  {2048, 1, {0, 0}}};
    for (const Case& c : cases) {
        const TreePlacement tree = treePlacementFor(c.width);
        EXPECT_EQ(tree.scale, c.scale) << c.width;
        EXPECT_EQ(tree.position, c.position) << c.width;
    }
}

}  // namespace
