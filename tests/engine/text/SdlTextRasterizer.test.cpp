// The system's fonts through SDL_ttf and fontconfig: which files the names find, and that
// Chinese and Latin glyphs both come out right.

#include "engine/platform/SdlTextRasterizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/text/InkBox.h"

using engine::FontSpec;
using engine::Image;
using engine::SdlTextRasterizer;
using text_testing::inkIn;

namespace {

// The size 20 also serves as the em in the width check for ideographs below.
const FontSpec kArial20{"fonts/arial.ttf", 20};

class SdlTextRasterizerTest : public ::testing::Test {
protected:
    /// One line of text, drawn at the top left of an image just wide and high enough.
    Image line(const std::string& text, const FontSpec& font = kArial20) {
        // The measured width and line height are cut down to whole pixels, so the image holds the
        // line with no margin.
        const int width = static_cast<int>(rasterizer.measureWidth(text, font));
        const int height = static_cast<int>(rasterizer.lineHeight(font));
        // Each line given to renderLines carries its text and its x and y in the image; here a
        // single line is placed at the origin.
        return rasterizer.renderLines({{text, 0, 0}}, font, width, height);
    }
    // Reads the alpha byte of every pixel in a band of columns, row by row. Pixels are four bytes
    // (RGBA) in row-major order, so pixel (x 2, y 1) of a 10-wide image has its alpha at (1·10 +
    // 2)·4 + 3 = 51.
    static std::vector<uint8_t> alphaOf(const Image& image, int left, int width) {
        std::vector<uint8_t> alpha;
        for (int y = 0; y < image.height; ++y)
            for (int x = left; x < left + width; ++x)
                alpha.push_back(image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3]);
        return alpha;
    }
    // Starting at index 3 and stepping by 4 visits only the alpha bytes; any pixel with nonzero
    // alpha counts as covered.
    static int coveredPixels(const Image& image) {
        int covered = 0;
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) covered += image.rgba[i] > 0;
        return covered;
    }

    // gtest builds a fresh fixture for each test, so each test starts with its own rasterizer.
    SdlTextRasterizer rasterizer;
};

TEST_F(SdlTextRasterizerTest, ArialIsAMetricCompatibleFamily) {
    const engine::FontFile arial = rasterizer.resolvedFont("fonts/arial.ttf");
    // Either family name passes. The path must also differ from the default font's, so a silent
    // fall back to the default would fail.
    EXPECT_TRUE(arial.family == "Liberation Sans" || arial.family == "Arial") << arial.family << " " << arial.path;
    EXPECT_NE(arial.path, rasterizer.resolver().defaultFont().path);
}

TEST_F(SdlTextRasterizerTest, TheEmptyNameIsTheDefaultSansFont) {
    // The default font must also have a real file path, or the comparison could pass on two empty
    // results.
    EXPECT_EQ(rasterizer.resolvedFont(""), rasterizer.resolver().defaultFont());
    EXPECT_FALSE(rasterizer.resolver().defaultFont().path.empty());
}

TEST_F(SdlTextRasterizerTest, AMissingFontWarnsAndDrawsInTheDefaultFont) {
    // The log's problem counter is read before and after, so only the warning from this lookup is
    // measured.
    const int problemsBefore = engine::log::problemCount();
    EXPECT_EQ(rasterizer.resolvedFont("fonts/no-such-font.ttf"), rasterizer.resolver().defaultFont());
    EXPECT_GT(engine::log::problemCount(), problemsBefore);
    // The two images must match byte for byte, so the missing font has to draw exactly as the
    // default font does.
    EXPECT_EQ(line("Hello", {"fonts/no-such-font.ttf", 20}).rgba, line("Hello", {"", 20}).rgba);
}

TEST_F(SdlTextRasterizerTest, AFontFileGivenByPathIsUsedAsItIs) {
    const std::string path = rasterizer.resolver().defaultFont().path;
    // A full path to an existing file comes back unchanged rather than being looked up by name.
    EXPECT_EQ(rasterizer.resolvedFont(path).path, path);
}

TEST_F(SdlTextRasterizerTest, ChineseCharactersAreRealGlyphsNotEmptyBoxes) {
    // ASSERT ends the test at once when the system has no Chinese font, since the checks below
    // would then be meaningless.
    ASSERT_TRUE(rasterizer.resolver().chineseFallback().has_value()) << "no Chinese font on this system";
    const Image bian = line("编"), cheng = line("程");
    const Image missing = line("\xEE\x80\x80");  // U+E000: no font has it, so it comes out as a box
    // At least 40 inked pixels, so a real glyph, not a nearly blank image.
    EXPECT_GT(coveredPixels(bian), 40);
    EXPECT_NE(bian.rgba, cheng.rgba) << "both came out as the same box";
    EXPECT_NE(bian.rgba, missing.rgba);
    // Ideographs are one em wide.
    EXPECT_NEAR(rasterizer.measureWidth("编程", kArial20), 2 * kArial20.size, 1.0f);
}

struct MixedCase {
    std::string mixed;
    std::string before;  // the part drawn first
    std::string after;
};

// Combines the fixture's helpers with a parameter, so each MixedCase runs against a fresh
// rasterizer.
class MixedScripts : public SdlTextRasterizerTest, public ::testing::WithParamInterface<MixedCase> {};

TEST_P(MixedScripts, EachPartLooksAsItDoesAlone) {
    const MixedCase& c = GetParam();
    const Image mixed = line(c.mixed), before = line(c.before), after = line(c.after);
    // Widths must add up exactly before the columns of the mixed image can be split into the two
    // parts and compared.
    ASSERT_EQ(mixed.width, before.width + after.width) << "the parts' advances add up";
    ASSERT_TRUE(inkIn(before) && inkIn(after));
    // The first before.width columns of the mixed line must carry the same alpha as the first part
    // drawn alone, and the remaining columns the same as the second part alone.
    EXPECT_EQ(alphaOf(mixed, 0, before.width), alphaOf(before, 0, before.width));
    EXPECT_EQ(alphaOf(mixed, before.width, after.width), alphaOf(after, 0, after.width));
}

INSTANTIATE_TEST_SUITE_P(LatinAndChinese, MixedScripts,
                         ::testing::Values(MixedCase{"Swift 编程", "Swift ", "编程"},
                                           MixedCase{"编程Swift", "编程", "Swift"}));

TEST_F(SdlTextRasterizerTest, LinesAreDrawnWhereTheyArePlaced) {
    const int lineHeight = static_cast<int>(rasterizer.lineHeight(kArial20));
    // Two "I"s in an image 100 wide and two lines high: one at x 10 on the first line, one at x 50
    // on the second.
    const Image image = rasterizer.renderLines({{"I", 10, 0}, {"I", 50, lineHeight}}, kArial20, 100, 2 * lineHeight);
    // inkIn with a rectangle looks for ink only inside that band and gives back an optional box,
    // so each line's ink is found separately.
    const auto first = inkIn(image, {0, 0, 100, static_cast<float>(lineHeight)});
    const auto second = inkIn(image, {0, static_cast<float>(lineHeight), 100, static_cast<float>(lineHeight)});
    ASSERT_TRUE(first && second);
    // The placements differ by 50 − 10 = 40 in x and by one line height in y, so the boxes must
    // shift by exactly that much.
    EXPECT_EQ(second->left - first->left, 40);
    EXPECT_EQ(second->top - first->top, lineHeight);
}

}  // namespace
