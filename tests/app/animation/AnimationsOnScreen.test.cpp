// Step animations as the learner sees them, through the real program: lessons of the test's
// own making that use the shipped pictures, read back as dumps and shots.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "app/lesson/PlayerScenario.h"

namespace {

using nlohmann::json;
using namespace testing_support;

/// Red, green and blue of pixel (x, y), origin top-left.
std::array<int, 3> pixel(const engine::Image& image, int x, int y) {
    const auto at = static_cast<std::size_t>((y * image.width + x) * 4);
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
}

/// The player's content layer in a dump.
json contentLayer(const json& dump) {
    for (const json& child : dump["tree"]["children"])
        if (child["type"] == "Layer" && child["z"] == 0) return child;
    return nullptr;
}

/// A rectangle in the content layer's coordinates (screen units, origin bottom-left).
struct Box {
    float x, y, w, h;
    bool inside(const Box& outer) const {
        constexpr float kSlack = 0.01f;
        return x >= outer.x - kSlack && y >= outer.y - kSlack && x + w <= outer.x + outer.w + kSlack &&
               y + h <= outer.y + outer.h + kSlack;
    }
};

/// Where a dumped node anchored at its bottom-left corner covers.
Box boxOf(const json& node) {
    return {node["x"].get<float>(), node["y"].get<float>(), node["size"][0].get<float>() * node["scale"][0].get<float>(),
            node["size"][1].get<float>() * node["scale"][1].get<float>()};
}

struct Screen {
    const char* size;
    float width, height;
    float scale;  ///< of the design space, both ways
    float ox;     ///< the content layer's x
    /// The view pixel of design point (x, y).
    std::string tapAt(float x, float y) const {
        return std::to_string(static_cast<int>(ox + x * scale)) + " " + std::to_string(static_cast<int>(height - y * scale));
    }
};
constexpr Screen kPhone{"1334x750", 1334, 750, 1, 0};
constexpr Screen kWidePhone{"2436x1125", 2436, 1125, 1.5f, 220};

// ---- the slide show after a step -----------------------------------------------------------------

TEST(AnimationsOnScreen, TheSlideShowAfterAStepShowsEachPictureForItsHalfSecondThenHidesIt) {
    // Lesson 3:3 types a word as four pictures of its own sheet, sprite frames ("isPNG" "0").
    CourseFixture course;
    FixtureStep typing = tapAt("{400,300}");
    typing.animation = {{"count", 1}, {"type", 99}, {"prefixName", "m3l3_type"}, {"aniCount", 4}, {"isPNG", "0"}};
    course.setLesson(3, 3, {typing, tapAt("{900,500}")});
    // The tap ends one frame after the wait; the pictures change 0.2, 0.7, 1.2 and 1.7 s later.
    const ProgramRun run = play(course, R"(wait 0.5
tap 400 450
wait 0.45
dump picture1.json
wait 0.5
dump picture2.json
wait 0.5
dump picture3.json
wait 0.5
dump picture4.json
shot picture4.png
wait 0.5
dump after.json)", PlayOptions().startingIn("lesson:3:3"));
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        const json dump = run.readJson("picture" + std::to_string(i) + ".json");
        const json slide = nodeTagged(dump, 2000);
        EXPECT_EQ(slide["name"], "m3l3_type" + std::to_string(i) + ".png");
        EXPECT_TRUE(slide["visible"].get<bool>());
        EXPECT_EQ(slide["opacity"], 255);
        EXPECT_EQ(dump["app"]["step"], 2);
    }
    const json after = run.readJson("after.json");
    EXPECT_FALSE(nodeTagged(after, 2000)["visible"].get<bool>()) << "the next step starts with the drag sprite hidden";
    EXPECT_TRUE(nodeTagged(after, 2021)["visible"].get<bool>()) << "the next step waits for its tap";
}

// ---- build bars ------------------------------------------------------------------------------------

struct BuildCase {
    const char* kind;
    int chapter, lesson;
    json animation;
};

TEST(AnimationsOnScreen, ABuildOverTheToolsScreenshotRunsInTheToolbarsStatusAreaAboveEverything) {
    const BuildCase cases[] = {
        {"runAndStop", 4, 1, {{"count", 1}, {"aniType", "runAndStop"}, {"frame", "m4l1_console.png"}}},
        // The paused preview is a whole screenshot: the build must not disappear under it.
        {"resumeCanvas", 5, 3, {{"count", 1}, {"aniType", "resumeCanvas"}, {"resumingImage", "m5l3_paused.png"}}},
    };
    // The toolbar's status area of the tool's screenshots, in design units (origin bottom-left).
    constexpr Box kStatusArea{640, 685, 410, 30};
    constexpr std::array<int, 3> kBarBlue{91, 183, 249};
    for (const BuildCase& c : cases) {
        CourseFixture course;
        FixtureStep building = tapAt("{900,500}");
        building.animation = c.animation;
        course.setLesson(c.chapter, c.lesson, {tapAt("{400,300}"), building});
        for (const Screen& screen : {kPhone, kWidePhone}) {
            SCOPED_TRACE(std::string(c.kind) + " on " + screen.size);
            // The bar is full one second after the step starts.
            const ProgramRun run =
                play(course, "wait 0.5\ntap " + screen.tapAt(400, 300) + "\nwait 1.1\ndump d.json\nshot d.png",
                     PlayOptions()
                         .startingIn("lesson:" + std::to_string(c.chapter) + ":" + std::to_string(c.lesson))
                         .withArgs({"--size", screen.size}));
            const json dump = run.readJson("d.json");
            const json bar = nodeTagged(dump, 10001);
            const json statusLine = nodeTagged(dump, 10002);
            ASSERT_FALSE(bar.is_null());
            ASSERT_FALSE(statusLine.is_null());
            const float s = screen.scale;
            const Box statusArea{kStatusArea.x * s, kStatusArea.y * s, kStatusArea.w * s, kStatusArea.h * s};
            EXPECT_TRUE(boxOf(bar).inside(statusArea)) << bar.dump();
            EXPECT_TRUE(boxOf(statusLine).inside(statusArea)) << statusLine.dump();

            const auto shot = run.readShot("d.png");
            ASSERT_TRUE(shot.has_value());
            const Box drawn = boxOf(bar);
            const json layer = contentLayer(dump);
            const float middleX = layer["x"].get<float>() + drawn.x + drawn.w / 2;
            const float middleY = layer["y"].get<float>() + drawn.y + drawn.h / 2;
            const auto seen = pixel(*shot, static_cast<int>(middleX), static_cast<int>(screen.height - middleY));
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], kBarBlue[i], 8) << "the bar is what the learner sees there";
        }
    }
}

}  // namespace
