// Where the subtitle bubble goes and how its text sits in it: the rules on small cases, and the
// whole shipped course laid out on every screen in both languages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/TipLayout.h"
#include "engine/data/FileUtils.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/ImageCodec.h"
#include "engine/text/TextRasterizer.h"
#include "lesson/SubtitleLayoutCheck.h"
#include "state/Global.h"
#include "app/lesson/PlayerScenario.h"
#include "support/EngineFixture.h"

namespace {

using animation::BubbleVariant;
using animation::layOutTip;
using animation::TipRequest;
using animation::TipScreen;
using engine::Rect;
using engine::Size;
using engine::Vec2;

/// A 1334 x 750 screen with the 1334 sheet's bubble (400 x 170) and button (90 x 44).
TipScreen phoneScreen(Rect visibleArea = {0, 0, 1334, 750}) {
    // The trailing 22 is the subtitle's font size, which the layout reports back as fontSize when
    // the text fits without shrinking.
    return {{1334, 750}, {1, 1}, visibleArea, {400, 170}, {90, 44}, 22};
}

/// A text of `lines` lines of 26 px at the subtitle's own size, 3 px less a line per pixel smaller.
animation::MeasureText textOfLines(int lines) {
    // At font 22, three lines are 3 × 26 = 78 px tall. At font 20, each line loses 3 × 2 = 6 px,
    // so three lines are 3 × 20 = 60 px.
    return [lines](float fontSize) { return static_cast<float>(lines) * (26 - 3 * (22 - fontSize)); };
}

TEST(TipLayout, TheTextSitsAboveTheNextButtonCentredInTheRoomLeft) {
    // The request targets (300, 600) and asks for the next button; further down, withButton is
    // cleared to compare the same layout without it.
    TipRequest request{{300, 600}, true, false, 0, {}};
    const animation::TipPlacement withButton = layOutTip(phoneScreen(), request, textOfLines(3));
    const Vec2 button = withButton.buttonBackground;
    EXPECT_EQ(withButton.variant, BubbleVariant::BelowRight);
    EXPECT_EQ(withButton.fontSize, 22);
    // The whole text lies above the button's top and inside the bubble.
    EXPECT_GE(withButton.text.y - withButton.textHeight / 2, button.y + 44);
    // 170 is the bubble's height, so the text's upper edge stays inside the bubble.
    EXPECT_LE(withButton.text.y + withButton.textHeight / 2, 170);
    EXPECT_TRUE(withButton.textFits);

    request.withButton = false;
    const animation::TipPlacement without = layOutTip(phoneScreen(), request, textOfLines(3));
    // Without the button, the room is the whole bubble, and its centre is 170 / 2 = 85.
    EXPECT_NEAR(without.text.y, 85, 1) << "without a button the text is centred in the bubble";
}

TEST(TipLayout, ALongTextShrinksItsFontToFitAndATooLongOneIsReported) {
    const TipRequest request{{300, 600}, true, false, 0, {}};
    const animation::TipPlacement four = layOutTip(phoneScreen(), request, textOfLines(4));
    // Four lines at font 22 take 104 px. The test expects that to be too tall for the room above
    // the button, so the font shrinks, though not below the smallest allowed fraction of 22.
    EXPECT_LT(four.fontSize, 22);
    EXPECT_GE(four.fontSize, 22 * animation::kSmallestTipFont);
    EXPECT_TRUE(four.textFits);
    EXPECT_LE(four.textHeight, four.textArea.size.height);

    const animation::TipPlacement seven = layOutTip(phoneScreen(), request, textOfLines(7));
    EXPECT_FALSE(seven.textFits);
    // Seven lines do not fit even at the floor, and the reported size is that floor rounded up to
    // a whole size.
    EXPECT_EQ(seven.fontSize, std::ceil(22 * animation::kSmallestTipFont));
}

TEST(TipLayout, TheBubbleTakesAnotherSideWhenTheAskedOneLeavesTheScreenOrCoversTheTarget) {
    struct Case {
        const char* name;
        Vec2 target;
        int placement;
        std::vector<Rect> keepClear;
        Rect visibleArea;
        BubbleVariant expected;
    };
    const Case cases[] = {
        {"the asked side fits: kept", {300, 600}, 0, {}, {0, 0, 1334, 750}, BubbleVariant::BelowRight},
        {"forced below-left at the left edge: below-right", {100, 600}, 3, {}, {0, 0, 1334, 750},
         BubbleVariant::BelowRight},
        {"forced above-right at the top: below-right", {300, 700}, 1, {}, {0, 0, 1334, 750}, BubbleVariant::BelowRight},
        {"a letterbox bar hides the bottom: above", {300, 250}, 0, {}, {0, 60, 1334, 690}, BubbleVariant::AboveRight},
        {"below-right would cover the second star: nudged past it", {300, 600}, 0, {{400, 450, 56, 56}},
         {0, 0, 1334, 750}, BubbleVariant::BelowRight},
        {"covering a star, with room on the other side: below-left", {900, 600}, 2, {{1000, 450, 56, 56}},
         {0, 0, 1334, 750}, BubbleVariant::BelowLeft},
    };
    // Every case, whichever side it expects, must end fully on screen and clear of its keepClear
    // rectangles.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const animation::TipPlacement place =
            layOutTip(phoneScreen(c.visibleArea), {c.target, false, false, c.placement, c.keepClear}, textOfLines(1));
        EXPECT_EQ(place.variant, c.expected);
        EXPECT_TRUE(place.onScreen);
        EXPECT_TRUE(place.keepsClear);
        // The bubble's left edge and its top (maxY) are checked against the visible area. In the
        // letterbox case the visible area starts at y 60 but still reaches 750.
        EXPECT_GE(place.bubble.minX(), c.visibleArea.minX());
        EXPECT_LE(place.bubble.maxY(), c.visibleArea.maxY());
    }
}

TEST(TipLayout, ABubbleNearAnEdgeSlidesAlongItWhenNoSideFitsWhole) {
    // At the right edge, low: every side but a slid one leaves the screen.
    const animation::TipPlacement place =
        layOutTip(phoneScreen(), {{1320, 120}, false, false, 0, {}}, textOfLines(1));
    // No side fits whole here, so only a bubble slid along the edge can keep its right edge within
    // 1334 and its bottom at or above 0.
    EXPECT_TRUE(place.onScreen);
    EXPECT_LE(place.bubble.maxX(), 1334);
    EXPECT_GE(place.bubble.minY(), 0);
}

// ---- the shipped course --------------------------------------------------------------------------

class ShippedCourseLayout : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The search paths point at the shipped resources, and any Global left by an earlier test
        // is destroyed, so the Global read in the test is built from the shipped course.
        EngineFixture::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({VELOCADE_RESOURCES});
        engine::installPlatformServices(false);
        state::Global::destroyInstance();
    }
    void TearDown() override {
        // TearDown resets what this fixture touched: it destroys Global, resets the TextRasterizer
        // and ImageCodec installs to nullptr, and empties the search paths, so later tests do not
        // see the shipped resources.
        state::Global::destroyInstance();
        engine::TextRasterizer::install(nullptr);
        engine::ImageCodec::install(nullptr);
        engine::FileUtils::getInstance()->setSearchPaths({});
        EngineFixture::TearDown();
    }
};

TEST_F(ShippedCourseLayout, EverySubtitleIsReadableOnEveryScreenInBothLanguages) {
    std::vector<lesson::LessonRef> lessons;
    const state::Global& global = state::Global::getInstance();
    // lessonStepCounts is indexed by chapter and then by lesson, both from 0. The refs number both
    // from 1 and carry the lesson's step count.
    for (std::size_t m = 0; m < global.lessonStepCounts.size(); ++m)
        for (std::size_t l = 0; l < global.lessonStepCounts[m].size(); ++l)
            lessons.push_back({static_cast<int>(m + 1), static_cast<int>(l + 1), global.lessonStepCounts[m][l]});
    ASSERT_FALSE(lessons.empty()) << "no course in " << VELOCADE_RESOURCES;
    EXPECT_EQ(lesson::lessonScreens().size(), 9u) << "the ten devices give nine screens (1136 x 640 shows 1334 x 750)";

    // Each fault becomes a separate failure, so every unreadable subtitle is reported in one run
    // instead of stopping at the first.
    for (const lesson::LayoutFault& fault : lesson::checkSubtitleLayout(lessons)) ADD_FAILURE() << fault.describe();
}

}  // namespace

// ---- in the player -------------------------------------------------------------------------------

namespace {

using nlohmann::json;
using namespace testing_support;

/// The rectangle of a dumped node in its parent, from its position, anchor, size and scale.
Rect rectOf(const json& node) {
    // Example: a size of 100 × 40, a scale of 2 × 1, an anchor of (0.5, 0.5) and a position of
    // (300, 200) give w 200 and h 40, so the rect is (200, 180, 200, 40).
    const float w = node["size"][0].get<float>() * node["scale"][0].get<float>();
    const float h = node["size"][1].get<float>() * node["scale"][1].get<float>();
    return {node["x"].get<float>() - node["anchor"][0].get<float>() * w,
            node["y"].get<float>() - node["anchor"][1].get<float>() * h, w, h};
}

TEST(SubtitleInThePlayer, ABubbleAskedBelowTheKeyCapsStaysOnScreenAndOffThem) {
    struct Screen {
        const char* size;
        Rect visible;  // in the content layer
    };
    // The visible rectangles are in the content layer's coordinates for each window size. A bubble
    // edge may stray 0.5 beyond them before it counts as off screen.
    const Screen screens[] = {
        {"1334x750", {0, 0, 1334, 750}},
        {"2048x1536", {0, -0.5f, 2048, 1181}},
        {"960x640", {0, 0, 960, 640}},
    };
    CourseFixture course;
    FixtureStep keys{{"alt", "a"}};
    keys.tip = keys.tipEn = "Hold Option and press A to type the letter with an accent.";
    // The first step is completed by the alt and a keys and places its tip below, where the key
    // caps lie. The second step only exists so that the lesson continues.
    keys.animation = {{"tipPosType", 3}};  // below-left: under the bottom edge
    course.setLesson(1, 1, {keys, tapAt("{900,500}")});
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.size);
        // Each size is a separate run of the program, chosen through --size; the store and
        // language are left at their defaults.
        const ProgramRun run = play(course, "wait 1.5\ndump d.json", PlayOptions().withArgs({"--size", s.size}));
        const json dump = run.readJson("d.json");
        const json bubble = nodeTagged(dump, 3003);
        ASSERT_TRUE(bubble["visible"].get<bool>());
        const Rect r = rectOf(bubble);
        EXPECT_GE(r.minY(), s.visible.minY() - 0.5f);
        EXPECT_LE(r.maxY(), s.visible.maxY() + 0.5f);
        EXPECT_GE(r.minX(), s.visible.minX() - 0.5f);
        EXPECT_LE(r.maxX(), s.visible.maxX() + 0.5f);
        // Tags 2041 and 2042 are the nodes the bubble must not overlap, and the failure message
        // names them as key caps.
        for (int cap : {2041, 2042})
            EXPECT_TRUE(engine::intersectionOf(r, rectOf(nodeTagged(dump, cap))).isEmpty()) << "over key cap " << cap;
    }
}

}  // namespace

namespace {

using nlohmann::json;
using namespace testing_support;

TEST(TargetBar, IsAsTallAsItsElementsRowAndOnlyThatRowHits) {
    CourseFixture course;
    FixtureStep row = tapAt("{600,400}");
    // The width of 300 design units becomes 300 × 1.5 = 450 pixels at this size, which is checked
    // below.
    row.width = 300;
    row.animation = {{"targetHeight", 22}};
    course.setLesson(1, 1, {row, tapAt("{900,500}")});
    // At 2436 x 1125 a design unit is 1.5 pixels: the row is 33 pixels tall around y 1125 - 600.
    const ProgramRun run = play(course, R"(wait 0.5
dump ready.json
tap 1120 501
wait 0.2
dump neighbour.json
tap 1120 515
wait 0.2
dump row.json)",
                                PlayOptions().withArgs({"--size", "2436x1125"}));
    // The bar's drawn size is its size times its scale: 22 × 1.5 = 33 tall and 300 × 1.5 = 450
    // wide.
    const json bar = nodeTagged(run.readJson("ready.json"), 2030);
    EXPECT_NEAR(bar["size"][1].get<float>() * bar["scale"][1].get<float>(), 33, 0.1);
    EXPECT_NEAR(bar["size"][0].get<float>() * bar["scale"][0].get<float>(), 450, 0.1);
    // The row spans about 508.5 to 541.5 pixels from the top, so the tap at y 501 falls just above
    // it and leaves step 1 active. The tap at y 515 falls inside the row and advances the lesson
    // to step 2.
    EXPECT_EQ(run.readJson("neighbour.json")["app"]["step"], 1) << "the row above is not the target";
    EXPECT_EQ(run.readJson("row.json")["app"]["step"], 2);
}

}  // namespace
