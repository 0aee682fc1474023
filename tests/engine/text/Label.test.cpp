// Labels drawn with the system's fonts: layout inside the dimensions, size, colour, and
// rasterising once per change.

#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/ContentLimits.h"
#include "engine/headless/SceneDumper.h"
#include "engine/platform/SdlTextRasterizer.h"
#include "engine/render/RenderQueue.h"
#include "engine/text/InkBox.h"
#include "support/EngineFixture.h"

using namespace engine;
using text_testing::inkInNodeSpace;

namespace {

constexpr float kFontSize = 20;
constexpr const char* kArial = "fonts/arial.ttf";

// The rasterizer is installed after the base fixture is set up and removed before it is torn down,
// so each test gets a fresh one.
class LabelTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TextRasterizer::install(std::make_unique<SdlTextRasterizer>());
    }
    void TearDown() override {
        TextRasterizer::install(nullptr);
        EngineFixture::TearDown();
    }

    static RefPtr<Label> label(const std::string& text, const Size& dimensions = {},
                               TextHAlignment h = TextHAlignment::Left, TextVAlignment v = TextVAlignment::Top) {
        return Label::create(text, kArial, kFontSize, dimensions, h, v);
    }
    // Visits into a fresh queue with the default parent transform and full opacity, then returns
    // what was queued; these tests expect a label that shows anything to queue one quad.
    static std::vector<DrawCommand> drawn(const Label& label, const AffineTransform& parent = {}) {
        RenderQueue queue;
        label.visit(queue, parent, 255);
        return queue.commands();
    }
    /// The node-space box of the label's visible pixels.
    static Rect ink(const Label& label) {
        const auto commands = drawn(label);
        EXPECT_EQ(commands.size(), 1u);
        // With no command it returns the zero Rect, so the caller's checks fail instead of reading
        // from an empty list.
        if (commands.empty()) return {};
        const auto box = inkInNodeSpace(commands.front());
        EXPECT_TRUE(box.has_value()) << "nothing visible";
        return box.value_or(Rect());
    }
    // Both use the labels' own font and size, so expected sizes come from the same rasterizer the
    // labels draw with.
    static float measure(const std::string& text) { return TextRasterizer::get()->measureWidth(text, {kArial, kFontSize}); }
    static float lineHeight() { return TextRasterizer::get()->lineHeight({kArial, kFontSize}); }
};

// ---- alignment inside the dimensions --------------------------------------------------------

struct AlignmentCase {
    TextHAlignment h;
    TextVAlignment v;
};

class LabelAlignment : public LabelTest, public ::testing::WithParamInterface<AlignmentCase> {};

// The empty margins between the ink and the box's sides tell where the text went.
TEST_P(LabelAlignment, MovesTheTextInsideTheDimensions) {
    const Size box{200, 100};
    const auto text = label("Hi", box, GetParam().h, GetParam().v);
    ASSERT_EQ(text->getContentSize(), box);
    const Rect r = ink(*text);
    // These are the margins between the ink and each side of the box, with y up, so bottom is the
    // ink's lowest y.
    const float left = r.minX(), right = box.width - r.maxX(), bottom = r.minY(), top = box.height - r.maxY();
    constexpr float kBearing = 3;        // a glyph's own side space
    constexpr float kLineGap = 7;        // between a capital's top or its base and the line box
    // Centred text may differ from side to side by twice a bearing, which is 6 pixels.
    switch (GetParam().h) {
        case TextHAlignment::Left: EXPECT_LE(left, kBearing); break;
        case TextHAlignment::Center: EXPECT_NEAR(left, right, 2 * kBearing); break;
        case TextHAlignment::Right: EXPECT_LE(right, kBearing); break;
    }
    switch (GetParam().v) {
        case TextVAlignment::Top: EXPECT_LE(top, kLineGap); break;
        case TextVAlignment::Center: EXPECT_NEAR(top, bottom, kLineGap); break;
        case TextVAlignment::Bottom: EXPECT_LE(bottom, kLineGap); break;
    }
    // "Hi" is far narrower than 200 and shorter than 100, so the margins sum to more than 150
    // across and 40 up; ink filling the box would fail here.
    EXPECT_GT(left + right, 150) << "the ink is only as wide as the text";
    EXPECT_GT(top + bottom, 40);
}

INSTANTIATE_TEST_SUITE_P(
    AllNine, LabelAlignment,
    ::testing::Values(AlignmentCase{TextHAlignment::Left, TextVAlignment::Top},
                      AlignmentCase{TextHAlignment::Center, TextVAlignment::Top},
                      AlignmentCase{TextHAlignment::Right, TextVAlignment::Top},
                      AlignmentCase{TextHAlignment::Left, TextVAlignment::Center},
                      AlignmentCase{TextHAlignment::Center, TextVAlignment::Center},
                      AlignmentCase{TextHAlignment::Right, TextVAlignment::Center},
                      AlignmentCase{TextHAlignment::Left, TextVAlignment::Bottom},
                      AlignmentCase{TextHAlignment::Center, TextVAlignment::Bottom},
                      AlignmentCase{TextHAlignment::Right, TextVAlignment::Bottom}));

struct LineAlignmentCase {
    TextHAlignment h;
    float shortLineShare;  // where the short line sits in the long line's free space
};

class LabelLineAlignment : public LabelTest, public ::testing::WithParamInterface<LineAlignmentCase> {};

TEST_P(LabelLineAlignment, AlignsShortLinesAmongLongerOnes) {
    // The short "I" is the first line. Because the texture's rows run top-down, the band from 0 to
    // h holds it and the band from h to 2h holds the long line.
    const auto text = label("I\nIIIIIIIIII", {}, GetParam().h);
    const auto commands = drawn(*text);
    ASSERT_EQ(commands.size(), 1u);
    const Image& image = commands[0].texture->getImage();
    const auto h = static_cast<float>(lineHeight()), w = static_cast<float>(image.width);
    const auto shortLine = text_testing::inkIn(image, {0, 0, w, h});
    const auto longLine = text_testing::inkIn(image, {0, h, w, h});
    ASSERT_TRUE(shortLine && longLine);
    // The free space is the long line's ink width minus the short line's. The short line must
    // start that share of it to the right of the long one, within 1.5 pixels; for example, with
    // widths 60 and 6 a centred "I" starts 27 pixels in.
    const float freeSpace = static_cast<float>((longLine->right - longLine->left) - (shortLine->right - shortLine->left));
    EXPECT_NEAR(static_cast<float>(shortLine->left - longLine->left), freeSpace * GetParam().shortLineShare, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(LeftCentreRight, LabelLineAlignment,
                         ::testing::Values(LineAlignmentCase{TextHAlignment::Left, 0.0f},
                                           LineAlignmentCase{TextHAlignment::Center, 0.5f},
                                           LineAlignmentCase{TextHAlignment::Right, 1.0f}));

// ---- lines ----------------------------------------------------------------------------------

struct LinesCase {
    const char* what;
    std::string text;
    std::string fitsExactly;  // the wrapping width is this text's width ("" -> no wrapping)
    int lines;
};

class LabelLines : public LabelTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(LabelLines, TakeTheirHeight) {
    const LinesCase& c = GetParam();
    // A zero width means no wrapping. Otherwise the width is exactly that of fitsExactly, which
    // must therefore still fit on one line.
    const float width = c.fitsExactly.empty() ? 0 : measure(c.fitsExactly);
    const auto text = label(c.text, {width, 0});
    // The whole block's height is rounded up, not each line's: with a line height of 23.4, three
    // lines give ceil(70.2) = 71.
    EXPECT_FLOAT_EQ(text->getContentSize().height, std::ceil(c.lines * lineHeight())) << c.what;
    if (width > 0) {
        EXPECT_FLOAT_EQ(text->getContentSize().width, width);
        // The ink must not reach past the wrapping width.
        EXPECT_LE(ink(*text).maxX(), width) << c.what;
    }
}

// Wrapping adds to explicit breaks, so "aaaa aaaa\naaaa" at the width of "aaaa" gives 2 + 1 = 3
// lines. Six Chinese characters at the width of two also give 3 lines.
INSTANTIATE_TEST_SUITE_P(
    BreaksAndWrapping, LabelLines,
    ::testing::Values(LinesCase{"one line", "aaaa aaaa", "", 1},
                      LinesCase{"explicit breaks", "a\nb\nc", "", 3},
                      LinesCase{"wrapped at the space", "aaaa aaaa", "aaaa", 2},
                      LinesCase{"wide enough for all", "aaaa aaaa", "aaaa aaaa", 1},
                      LinesCase{"wrapped between Chinese characters", "编程编程编程", "编程", 3},
                      LinesCase{"Latin and Chinese", "Swift 编程", "Swift", 2},
                      LinesCase{"wrapping and breaks", "aaaa aaaa\naaaa", "aaaa", 3}));

TEST_F(LabelTest, TextBeyondTheDimensionsIsCutOff) {
    const float twoLines = 2 * lineHeight();
    // Four lines go into a box two lines high. The ink must stay within the box yet be taller than
    // one line, so two lines show and the rest are cut.
    const auto text = label("A\nB\nC\nD", {100, twoLines});
    const Rect r = ink(*text);
    EXPECT_GE(r.minY(), 0);
    EXPECT_LE(r.maxY(), twoLines);
    EXPECT_GT(r.size.height, lineHeight()) << "the first two lines show";
}

// ---- size -------------------------------------------------------------------------------------

TEST_F(LabelTest, WithoutDimensionsTheSizeIsTheTexts) {
    const auto text = label("Hello");
    // Without dimensions, the size is the text's measured width and line height, each rounded up,
    // and it follows every setString.
    EXPECT_EQ(text->getContentSize(), Size(std::ceil(measure("Hello")), std::ceil(lineHeight())));
    text->setString("Hello, world");
    EXPECT_EQ(text->getContentSize(), Size(std::ceil(measure("Hello, world")), std::ceil(lineHeight())));
    text->setDimensions(300, 0);
    // A zero height dimension keeps the text's own height, while the width becomes 300.
    EXPECT_EQ(text->getContentSize(), Size(300, std::ceil(lineHeight()))) << "a zero height follows the text";
}

TEST_F(LabelTest, AnEmptyLabelHasNoSizeAndDrawsNothing) {
    // Even with 200x100 dimensions, empty text gets no size, no draw command and no rasterising. A
    // label emptied later by setString behaves the same way.
    for (const Size& dimensions : {Size(), Size(200, 100)}) {
        const auto text = label("", dimensions);
        EXPECT_EQ(text->getContentSize(), Size());
        EXPECT_TRUE(drawn(*text).empty());
        EXPECT_EQ(text->getRasterizationCount(), 0);
    }
    const auto cleared = label("Hello");
    cleared->setString("");
    EXPECT_EQ(cleared->getContentSize(), Size());
    EXPECT_TRUE(drawn(*cleared).empty());
}

TEST_F(LabelTest, StaysCentredOnItsPositionWhenTheTextGrows) {
    const auto text = label("Hi");
    text->setPosition(300, 200);
    for (const char* s : {"Hi", "A much longer line of text"}) {
        text->setString(s);
        const auto commands = drawn(*text);
        ASSERT_EQ(commands.size(), 1u);
        const Rect& quad = commands[0].quad;
        // The quad's centre, passed through the drawn transform, must stay at the position within
        // a pixel whether the text is short or long, so the text grows about its position.
        const Vec2 centre = commands[0].transform.apply({quad.minX() + quad.size.width / 2, quad.minY() + quad.size.height / 2});
        EXPECT_NEAR(centre.x, 300, 1) << s;
        EXPECT_NEAR(centre.y, 200, 1) << s;
    }
}

TEST_F(LabelTest, ADumpShowsTheTextAndItsCurrentSize) {
    const auto text = label("Hello");
    text->setString("Hello, world");
    // The dump reports the text and width after setString, not those the label was created with.
    const nlohmann::json dump = dumpNode(*text);
    EXPECT_EQ(dump["text"], "Hello, world");
    EXPECT_FLOAT_EQ(dump["size"][0].get<float>(), std::ceil(measure("Hello, world")));
}

// ---- colour ---------------------------------------------------------------------------------

struct ColourCase {
    Color3B nodeColour;
    uint8_t opacity;
    Color4B textColour;
    Color4B drawn;
};

class LabelColour : public LabelTest, public ::testing::WithParamInterface<ColourCase> {};

// The drawn colour multiplies node colour, text colour and opacity channel by channel over 255.
// For node (255, 0, 255) at opacity 128 with text (255, 255, 0, 128), that gives (255, 0, 0) and
// alpha 128 * 128 / 255 = 64.
TEST_P(LabelColour, TintsTheWhiteGlyphs) {
    const ColourCase& c = GetParam();
    const auto text = label("Hi");
    text->setColor(c.nodeColour);
    text->setOpacity(c.opacity);
    text->setTextColor(c.textColour);
    const auto commands = drawn(*text);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].color, c.drawn);
    EXPECT_EQ(commands[0].blend, BlendMode::Alpha);
    // Tinting goes through the command's colour at draw time, so the white glyphs are rasterised
    // only once.
    EXPECT_EQ(text->getRasterizationCount(), 1) << "colour is not drawn into the texture";
}

INSTANTIATE_TEST_SUITE_P(
    NodeAndTextColour, LabelColour,
    ::testing::Values(ColourCase{{255, 255, 255}, 255, {255, 255, 255, 255}, {255, 255, 255, 255}},
                      ColourCase{{255, 0, 0}, 128, {255, 255, 255, 255}, {255, 0, 0, 128}},
                      ColourCase{{255, 255, 255}, 255, {0, 255, 0, 128}, {0, 255, 0, 128}},
                      ColourCase{{255, 0, 255}, 128, {255, 255, 0, 128}, {255, 0, 0, 64}}));

TEST_F(LabelTest, FullyTransparentDrawsNothing) {
    const auto text = label("Hi");
    text->setOpacity(0);
    // At opacity 0 nothing is queued at all.
    EXPECT_TRUE(drawn(*text).empty());
}

// ---- rasterising once per change ----------------------------------------------------------

struct ChangeStep {
    const char* what;
    std::function<void(Label&)> change;
    int rasterizations;  // after the change and three drawn frames
};

// Counts add up across the steps. A step raises the count by one only when it really changes the
// text, dimensions, alignment or font; equal settings, colour and opacity change nothing. Two
// changes before a draw cost only one rasterising.
TEST_F(LabelTest, RasterisesOncePerChangeOfTextOrStyle) {
    const std::vector<ChangeStep> steps = {
        {"first drawn", [](Label&) {}, 1},
        {"the same text", [](Label& l) { l.setString("Hello"); }, 1},
        {"a new text", [](Label& l) { l.setString("Hello, world"); }, 2},
        {"two changes before a frame", [](Label& l) { l.setString("A"); l.setString("B"); }, 3},
        {"colour and opacity", [](Label& l) { l.setColor({1, 2, 3}); l.setOpacity(9); l.setTextColor({}); }, 3},
        {"the same dimensions", [](Label& l) { l.setDimensions(Size()); }, 3},
        {"new dimensions", [](Label& l) { l.setDimensions(100, 50); }, 4},
        {"alignment", [](Label& l) { l.setAlignment(TextHAlignment::Right, TextVAlignment::Bottom); }, 5},
        {"font size", [](Label& l) { l.setSystemFontSize(30); }, 6},
        {"font name", [](Label& l) { l.setSystemFontName(""); }, 7},
    };
    const auto text = label("Hello");
    const Texture2D* texture = nullptr;
    for (const ChangeStep& step : steps) {
        step.change(*text);
        // Three draws per step show that drawing again does not rasterise again.
        for (int frame = 0; frame < 3; ++frame) drawn(*text);
        EXPECT_EQ(text->getRasterizationCount(), step.rasterizations) << step.what;
        if (!texture) texture = text->getTexture();
        // The same Texture2D object stays through every rasterising, so its contents are replaced
        // rather than the object itself.
        EXPECT_EQ(text->getTexture(), texture) << "the label keeps its texture: " << step.what;
    }
}

// A size query followed by a draw costs one rasterising in all, not one each.
TEST_F(LabelTest, ASizeQueryRasterisesOnlyOnceBeforeDrawing) {
    const auto text = label("Hello");
    text->setString("Hello, world");
    text->getContentSize();
    drawn(*text);
    EXPECT_EQ(text->getRasterizationCount(), 1);
}

TEST_F(LabelTest, AHugeTextIsCutToTheLongestALabelShowsNeverInsideACharacter) {
    TextRasterizer::install(nullptr);  // only the text is looked at: drawing a megabyte would take minutes
    std::string chinese;
    while (chinese.size() < (1 << 20)) chinese += "\xe4\xb8\xad";
    for (const std::string& text : {std::string(1 << 20, 'x'), chinese}) {
        const auto made = label(text);
        // Both texts are cut to at most limits::kLabelBytes and lose at most 2 bytes more, which
        // is the most a cut at a three-byte character boundary can cost. A length divisible by 3
        // means no character was split.
        EXPECT_LE(made->getString().size(), limits::kLabelBytes);
        EXPECT_GE(made->getString().size(), limits::kLabelBytes - 2) << "cut at a character, not far before";
        EXPECT_EQ(made->getString().size() % (text == chinese ? 3 : 1), 0u) << "whole characters only";
        const auto changed = label("short");
        // setString cuts the text the same way create does.
        changed->setString(text);
        EXPECT_EQ(changed->getString(), made->getString());
    }
}

TEST_F(LabelTest, WithoutARasterizerLabelsStayEmpty) {
    // With no rasterizer, a label has zero size and queues nothing.
    TextRasterizer::install(nullptr);
    const auto text = label("Hello");
    EXPECT_EQ(text->getContentSize(), Size());
    EXPECT_TRUE(drawn(*text).empty());
}

}  // namespace
