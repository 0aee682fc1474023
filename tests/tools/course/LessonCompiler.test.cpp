// The course compiler turns a lesson source into the script the player reads: gestures into
// location lists, element names into design points, and pictures into sheets, files and media.

#include "LessonCompiler.h"

#include <gtest/gtest.h>

#include "FakePainter.h"

using course::CourseOutput;
using course::Diagnostics;
using course::LessonCompiler;
using nlohmann::json;

namespace {

// A screen with a run button at pixels (100, 20) 40 x 30: its centre is design point (120, 715).
json screenWithRunButton() {
    // editor.line:3 at (300, 200), 600 x 20, has its centre at pixel (600, 210), which is design
    // point (600, 540) because 750 − 210 = 540.
    return {{"elements", {{"toolbar.run", {100, 20, 40, 30}}, {"editor.line:3", {300, 200, 600, 20}}}}};
}

json tip(const char* chinese, const char* english) { return {{"zh", chinese}, {"en", english}}; }

// Six steps carry the six gesture kinds (tap, path, long, double, keys, subtitle), and a seventh
// is the closing screen. Steps 2 and 7 change the fill, and the first step also sets width, audio
// and an animation.
json lessonWithEveryGesture() {
    return {
        {"title", tip("运行", "Run")},
        {"screen", screenWithRunButton()},
        {"steps",
         {
             {{"gesture", {{"tap", "toolbar.run"}}}, {"width", "fit"}, {"audio", 3}, {"tip", tip("点击||点一下", "Tap")},
              {"animation", {{"aniType", "fadeIn"}, {"count", 1}, {"position", "@toolbar.run#0,-40"},
                             {"aniFromLocations", {{10, 20}, {30.5, 40}}}}}},
             {{"screen", {{"fill", 9}}}, {"gesture", {{"path", {{100, 100}, "editor.line:3"}}}}, {"tip", tip("拖", "Drag")}},
             {{"gesture", {{"long", {600, 300}}}}, {"tip", tip("按住", "Hold")}},
             {{"gesture", {{"double", "toolbar.run"}}}, {"tip", tip("双击", "Double")}},
             {{"gesture", {{"keys", {"command", "key_run"}}}}, {"tip", tip("0", "0")}},
             {{"gesture", {{"subtitle", {667, 375}}}}, {"tip", tip("看", "Look")}},
             {{"screen", {{"fill", 30}}}},
         }},
    };
}

// The painter, output and diagnostics outlive each compile, so a test that compiles twice resets
// `problems` and `output` itself.
class LessonCompilerTest : public ::testing::Test {
protected:
    // Menu 2, lesson 3 and the source name "m2l3.json" decide the script name, the screenshot
    // names and the prefix of every message.
    bool compile(const json& source) { return LessonCompiler(painter, output, problems).compile(2, 3, source, "m2l3.json"); }
    // `at` throws when the compile wrote no script.
    json script() { return output.plists.at("data_m2l3.plist"); }
    std::string allProblems() const {
        std::string text;
        for (const auto& line : problems.lines()) text += line + "\n";
        return text;
    }

    testing_support::FakePainter painter;
    CourseOutput output;
    Diagnostics problems;
};

}  // namespace

TEST_F(LessonCompilerTest, EveryGestureBecomesItsLocationList) {
    ASSERT_TRUE(compile(lessonWithEveryGesture())) << allProblems();
    const json s = script();
    ASSERT_EQ(s["location"].size(), 6u) << "gesture steps only; the closing screen has none";
    // A tap on an element becomes that element's design centre alone.
    EXPECT_EQ(s["location"][0], json({"{120,715}"}));
    // In a path, a raw point stays as given, while an element becomes its design centre.
    EXPECT_EQ(s["location"][1], json({"{100,100}", "{600,540}"}));
    // Long and double gestures are tagged with their kind before the point. A raw point such as
    // (600, 300) is not flipped.
    EXPECT_EQ(s["location"][2], json({"long", "{600,300}"}));
    EXPECT_EQ(s["location"][3], json({"double", "{120,715}"}));
    EXPECT_EQ(s["location"][4], json({"command", "key_run"}));
    EXPECT_EQ(s["location"][5], json({"{667,375}"}));
    // Steps without "width" get 20.
    EXPECT_EQ(s["width"], json({40, 20, 20, 20, 20, 20})) << "\"fit\" takes the element's width";
    EXPECT_EQ(s["audio"][0], 3);
    EXPECT_EQ(s["tip"][0], "点击||点一下");
    EXPECT_EQ(s["tip-en"][4], "0");
    EXPECT_EQ(s["animation"][5]["isTip"], true) << "a subtitle step";
    // "location" has one entry per gesture step, while "hasCombine" has one entry per step.
    EXPECT_EQ(s["hasCombine"].size(), 7u) << "every step, the closing screen too";
}

TEST_F(LessonCompilerTest, AnimationMapsGetPointStringsAndElementPoints) {
    ASSERT_TRUE(compile(lessonWithEveryGesture())) << allProblems();
    const json first = script()["animation"][0];
    // The offset after # is added in design units: 715 − 40 gives 675.
    EXPECT_EQ(first["position"], "{120,675}") << "the run button's centre, 40 units lower";
    EXPECT_EQ(first["aniFromLocations"], json({"{10,20}", "{30.5,40}"}));
    EXPECT_EQ(first["count"], 1);
    EXPECT_EQ(first["aniType"], "fadeIn");
}

TEST_F(LessonCompilerTest, TheBubbleLearnsTheTargetsRowAndWhatTheSubtitleExplains) {
    json source = lessonWithEveryGesture();
    source["steps"][0]["explains"] = {"editor.line:3", {10, 20, 30, 40}};
    source["steps"][2]["explains"] = "editor.line:3";
    ASSERT_TRUE(compile(source)) << allProblems();
    const json s = script();
    // The run button is 30 pixels tall, which gives a bar of height 30.
    EXPECT_EQ(s["animation"][0]["targetHeight"], 30) << "a bar on the run button is its height";
    EXPECT_FALSE(s["animation"][1].contains("targetHeight")) << "a path has stars, no bar";
    // Pixels from the top-left become design rectangles from the bottom-left.
    EXPECT_EQ(s["animation"][0]["keepClear"], json({"{{300,530},{600,20}}", "{{10,20},{30,40}}"}));
    // The element rectangle (300, 200) 600 x 20 has its bottom edge at pixel 220, and 750 − 220 =
    // 530. A raw rectangle such as [10, 20, 30, 40] passes unchanged.
    EXPECT_EQ(s["animation"][2]["keepClear"], json({"{{300,530},{600,20}}"}));

    // An unknown element fails the whole compile, and the message gives the step counted from 1.
    source["steps"][2]["explains"] = "editor.nope";
    problems = {};
    EXPECT_FALSE(compile(source));
    EXPECT_NE(allProblems().find("step 3: \"explains\": the screen has no element \"editor.nope\""), std::string::npos)
        << allProblems();
}

TEST_F(LessonCompilerTest, EveryStepGetsItsScreenshotAndTheFirstNamesItsOwn) {
    ASSERT_TRUE(compile(lessonWithEveryGesture())) << allProblems();
    for (int step = 1; step <= 7; ++step)
        EXPECT_TRUE(output.pictures.count("menu2lesson3_" + std::to_string(step) + ".png")) << step;
    // Screens carry over: step 2 changed the fill, step 3 keeps it; step 7 changes it again.
    EXPECT_EQ(output.pictures.at("menu2lesson3_3.png").rgba[0], 9);
    EXPECT_EQ(output.pictures.at("menu2lesson3_7.png").rgba[0], 30);
    const json combine = script()["hasCombine"];
    // Only the first step names its screenshot as the background; the other steps hold "0".
    EXPECT_EQ(combine[0]["backImage"], "menu2lesson3_1.png");
    EXPECT_EQ(combine[1]["backImage"], "0");
    ASSERT_EQ(output.lessons.size(), 1u);
    EXPECT_EQ(output.lessons[0].steps, 7);
}

TEST_F(LessonCompilerTest, ImagesGoToTheirSheetsFilesAndMediaFolder) {
    json source = lessonWithEveryGesture();
    source["images"] = {
        {{"name", "m2l3_type%d.png"}, {"count", 2}, {"in", "sheet"}, {"step", 2},
         {"screens", {{{"fill", 1}}, {{"fill", 2}}}}, {"crop", "editor.line:3"}},
        {{"name", "m2l3_over.png"}, {"in", "sheet"}, {"crop", {0, 0, 100, 50}}, {"overlay", true}},
        {{"name", "cursor_%d.png"}, {"count", 3}, {"in", "common"}, {"shape", {{"kind", "caret"}, {"size", {3, 20}}}}},
        {{"name", "m2l3_done.png"}, {"in", "file"}, {"screen", {{"fill", 77}}}},
        {{"name", "prev%d.png"}, {"count", 1}, {"in", "media"}},
    };
    ASSERT_TRUE(compile(source)) << allProblems();
    // The three frames are the two pictures of the numbered family and the overlay; the common
    // pictures go to "ani_common" instead.
    const auto& sheet = output.sheets.at("ani_m2l3");
    ASSERT_EQ(sheet.size(), 3u);
    EXPECT_EQ(sheet[0].name, "m2l3_type1.png");
    // Cropping to an element gives that element's 600 x 20.
    EXPECT_EQ(sheet[0].image.width, 600);
    EXPECT_EQ(sheet[0].image.height, 20);
    EXPECT_EQ(sheet[1].image.rgba[0], 2) << "the second picture of the family has its own change";
    // The overlay's crop is 100 x 50, yet its picture is the whole 1334-pixel-wide screen.
    EXPECT_EQ(sheet[2].image.width, 1334) << "an overlay keeps the whole screen";
    EXPECT_EQ(output.sheets.at("ani_common").size(), 3u);
    EXPECT_EQ(output.pictures.at("m2l3_done.png").rgba[0], 77);
    // Media pictures go under a folder named after the menu and the lesson, with %d counting from
    // 1.
    EXPECT_TRUE(output.pictures.count("xcode9_m2_l3/prev1.png"));
}

TEST_F(LessonCompilerTest, BrokenSourcesAreReportedWithTheirStep) {
    struct Case {
        const char* name;
        std::function<void(json&)> breakIt;
        const char* message;
    };
    const Case cases[] = {
        {"unknown element", [](json& s) { s["steps"][0]["gesture"] = {{"tap", "toolbar.nope"}}; },
         "m2l3.json: step 1: tap: the screen has no element \"toolbar.nope\""},
        {"one-point path", [](json& s) { s["steps"][1]["gesture"] = {{"path", {{1, 1}}}}; },
         "m2l3.json: step 2: a path has 2 to 10 points"},
        {"five keys", [](json& s) { s["steps"][4]["gesture"] = {{"keys", {"a", "b", "c", "d", "e"}}}; },
         "m2l3.json: step 5: a key step presses 1 to 4 keys"},
        {"not a key", [](json& s) { s["steps"][4]["gesture"] = {{"keys", {"hyper"}}}; },
         "m2l3.json: step 5: \"hyper\" is not a key name"},
        {"point outside", [](json& s) { s["steps"][2]["gesture"] = {{"long", {1400, 10}}}; },
         "m2l3.json: step 3: long [1400,10] is outside 1334 x 750"},
        {"missing English tip", [](json& s) { s["steps"][3]["tip"] = {{"zh", "双击"}}; },
         "m2l3.json: step 4: the subtitle needs \"en\" (\"0\" for none)"},
        {"gesture step without gesture", [](json& s) { s["steps"][2].erase("gesture"); },
         "m2l3.json: step 3: a gesture step needs \"gesture\""},
        {"family without a number", [](json& s) { s["images"] = {{{"name", "a.png"}, {"count", 2}, {"in", "sheet"}}}; },
         "m2l3.json: image 1: with \"count\", the name needs one %d"},
        {"unknown crop", [](json& s) { s["images"] = {{{"name", "a.png"}, {"in", "sheet"}, {"crop", "inspector"}}}; },
         "m2l3.json: image 1: \"crop\" \"inspector\" is neither an element of the screen nor [x, y, w, h]"},
        {"one step", [](json& s) { s["steps"] = json::array({s["steps"][6]}); },
         "m2l3.json: a lesson needs at least two steps (the last is the closing screen)"},
    };
    // Each case starts from the intact lesson with empty output and problems, so no case sees
    // another's messages or files.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json source = lessonWithEveryGesture();
        c.breakIt(source);
        problems = {};
        output = {};
        EXPECT_FALSE(compile(source));
        EXPECT_NE(allProblems().find(c.message), std::string::npos) << allProblems();
        // A failed compile must leave no script in the output.
        EXPECT_FALSE(output.plists.count("data_m2l3.plist")) << "a broken lesson writes no script";
    }
}
