// Building the course into a resource folder: lessons compiled on several threads write what
// one thread writes, and a build into a folder built before compiles only the lessons whose
// source or files changed since.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "CairoScreenPainter.h"
#include "ContentFolder.h"
#include "Course.h"
#include "FakePainter.h"
#include "tools/screen/ScreenSamples.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Every gesture step in these lessons shares this two-language tip.
json tip() { return {{"zh", "点"}, {"en", "Tap"}}; }

// A lesson of `steps` steps (the last is the closing screen), each step's screen filled with a
// grey of its own from `grey` on, with a picture for its sheet, one for the shared sheet and a
// file, named after `grey`. Compiling it paints steps + 2 screens.
json lesson(const std::string& title, int steps, int grey) {
    // Only the steps before the last get a gesture and a tip; the last stays a bare closing
    // screen. For example, lesson("One", 3, 10) has fills 10, 11 and 12, and compiling it paints 5
    // screens.
    json list = json::array();
    for (int i = 0; i < steps; ++i) {
        json step = {{"screen", {{"fill", grey + i}}}};
        if (i + 1 < steps) step.update({{"gesture", {{"tap", {10, 10}}}}, {"tip", tip()}});
        list.push_back(step);
    }
    // Picture names depend only on `grey`, so two lessons given the same grey make the same names;
    // the last test relies on this.
    const std::string name = "g" + std::to_string(grey);
    return {{"title", {{"zh", "中" + title}, {"en", title}}},
            {"screen", {{"elements", {{"corner", {0, 0, 10, 10}}}}}},
            {"steps", list},
            {"images",
             {{{"name", name + "_frame.png"}, {"in", "sheet"}, {"crop", "corner"}},
              {{"name", name + "_common.png"}, {"in", "common"}, {"shape", {{"kind", "caret"}, {"size", {3, 8}}}}},
              {{"name", name + "_file.png"}, {"in", "file"}, {"screen", {{"fill", grey + 100}}}}}}};
}

// Returns the raw bytes, so PNGs and plists compare exactly.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every file of a resource folder but the manifest (it holds the files' times), by path.
std::map<std::string, std::string> filesOf(const fs::path& folder) {
    // The map is keyed by path relative to `folder`, so two folders can be compared entry by
    // entry.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != "manifest.json")
            files[fs::relative(entry.path(), folder).string()] = bytesOf(entry.path());
    return files;
}

// Checks both directions, so a missing file and an extra file are each reported. EXPECT_TRUE keeps
// a byte mismatch from printing both files' contents.
void expectSameFiles(const fs::path& expected, const fs::path& actual) {
    const auto want = filesOf(expected), got = filesOf(actual);
    for (const auto& [path, bytes] : want) {
        const auto it = got.find(path);
        if (it == got.end()) ADD_FAILURE() << path << " is missing";
        else EXPECT_TRUE(it->second == bytes) << path << " differs";
    }
    for (const auto& [path, bytes] : got)
        if (!want.count(path)) ADD_FAILURE() << path << " was not expected";
}

class CourseBuildTest : public testing_support::ContentFolder {
public:
    // Every painter the build asks for shares `paints`, so the count covers all threads; screens
    // are 64 x 36 unless a state sets "size". `problems` and `paints` are reset, so each call
    // reports only its own build.
    course::CourseBuild build(const fs::path& folder, unsigned jobs = 2, bool full = false,
                              const char* compiler = "compiler 1") {
        course::CourseOptions options;
        options.jobs = jobs;
        options.full = full;
        options.compilerIdentity = compiler;
        problems = {};
        paints = 0;
        return course::buildCourse(
            root, folder, [this] { return std::make_unique<testing_support::FakePainter>(&paints, 64, 36); },
            options, problems);
    }
    // `at` throws when the build wrote no config.plist.
    json configOf(const course::CourseBuild& built) const { return built.plists.at("config.plist"); }

    std::atomic<int> paints{0};
};

}  // namespace

// This shows that diagnostics and output do not depend on the order in which threads finish.
TEST_F(CourseBuildTest, ThreadsWriteWhatOneThreadWrites) {
    // The first lesson paints twelve full screens before its fault shows; with three threads the
    // other lessons, small ones, finish long before it.
    json slow = lesson("One", 12, 1);
    // The full screen size overrides the fixture's 64 x 36, which makes this lesson the slow one.
    slow["screen"]["size"] = {course::kScreenWidth, course::kScreenHeight};
    // Step 11 loses its English tip, which becomes this lesson's fault.
    slow["steps"][10]["tip"] = {{"zh", "点"}};
    write("lessons/m4l1.json", slow);
    write("lessons/m4l2.json", lesson("Two", 2, 50));
    json broken = lesson("Three", 3, 60);
    // A tap on a string that names no element makes this lesson's fault, so two of the five
    // lessons fail.
    broken["steps"][0]["gesture"] = {{"tap", "nowhere"}};
    write("lessons/m4l3.json", broken);
    write("lessons/m5l1.json", lesson("Four", 3, 70));
    write("lessons/m5l2.json", lesson("Five", 2, 80));

    build(root / "serial", 1);
    const std::vector<std::string> serialProblems = problems.lines();
    const course::CourseBuild parallel = build(root / "parallel", 3);
    // Exactly two diagnostics, one from each broken lesson.
    ASSERT_EQ(serialProblems.size(), 2u) << allProblems();
    EXPECT_EQ(problems.lines(), serialProblems) << "in lesson order, whichever finished first";
    // Only the lessons that compiled are listed, so menu 4 keeps just "Two", while both lessons of
    // menu 5 appear.
    EXPECT_EQ(configOf(parallel)["EnTutorialNameOfMenu4"], json({"Two"}));
    EXPECT_EQ(configOf(parallel)["EnTutorialNameOfMenu5"], json({"Four", "Five"}));
    // The shared sheet is written even though some lessons failed.
    EXPECT_TRUE(fs::exists(root / "parallel/ani_common.png"));
    expectSameFiles(root / "serial", root / "parallel");
}

// The real painter, run on two threads, must give the bytes that one thread gives.
TEST_F(CourseBuildTest, TheCairoPainterDrawsAlikeOnEveryThread) {
    const char* samples[] = {"full-ide", "alert", "home", "desktop"};
    for (int i = 0; i < 4; ++i)
        write("lessons/m4l" + std::to_string(i + 1) + ".json",
              {{"title", {{"zh", "中"}, {"en", samples[i]}}},
               {"screen", screens::testing::sample(samples[i])},
               {"steps", {{{"gesture", {{"tap", {10, 10}}}}, {"tip", tip()}}, json::object()}}});
    // A fresh Cairo painter is made for each thread the build asks for.
    auto buildWithCairo = [&](const fs::path& folder, unsigned jobs) {
        course::CourseOptions options;
        options.jobs = jobs;
        course::buildCourse(root, folder, [] { return std::make_unique<course::CairoScreenPainter>(); }, options,
                            problems);
        EXPECT_TRUE(problems.empty()) << allProblems();
    };
    buildWithCairo(root / "serial", 1);
    buildWithCairo(root / "parallel", 2);
    expectSameFiles(root / "serial", root / "parallel");
}

// Each case builds three lessons, makes one change and rebuilds into the same folder, then checks
// how many lessons were compiled and how many screens were painted.
TEST_F(CourseBuildTest, ASecondBuildCompilesOnlyWhatChanged) {
    struct Case {
        const char* name;
        std::function<void(CourseBuildTest&)> change;
        std::size_t compiled;
        int paints;
        // `check` defaults to nothing; `full` and `compiler` default to an ordinary rebuild by the
        // same compiler.
        std::function<void(CourseBuildTest&, const course::CourseBuild&)> check = {};
        bool full = false;
        const char* compiler = "compiler 1";
    };
    // Compiling lesson 1 paints 5 screens, lesson 2 6 and lesson 3 4.
    const Case cases[] = {
        {"nothing", [](CourseBuildTest&) {}, 0, 0},
        {"a lesson edited", [](CourseBuildTest& t) { t.write("lessons/m4l2.json", lesson("Two again", 5, 20)); }, 1,
         7,
         [](CourseBuildTest& t, const course::CourseBuild& built) {
             EXPECT_EQ(t.configOf(built)["EnTutorialNameOfMenu4"], json({"One", "Two again", "Three"}));
             // Page counts are the lessons' step counts: 3, 5 and 2.
             EXPECT_EQ(t.configOf(built)["quantityOfPagesOfLeftMenu4"], json({3, 5, 2}));
         }},
        {"a lesson shortened", [](CourseBuildTest& t) { t.write("lessons/m4l2.json", lesson("Two", 2, 20)); }, 1, 4,
         [](CourseBuildTest& t, const course::CourseBuild&) {
             // The shorter lesson paints 2 + 2 = 4 screens, and its old third screenshot is
             // removed.
             EXPECT_TRUE(fs::exists(t.resources / "menu4lesson2_2.png"));
             EXPECT_FALSE(fs::exists(t.resources / "menu4lesson2_3.png")) << "a step it no longer has";
         }},
        {"a lesson removed", [](CourseBuildTest& t) { fs::remove(t.root / "lessons/m4l3.json"); }, 0, 0,
         [](CourseBuildTest& t, const course::CourseBuild& built) {
             // Removing a source compiles nothing, yet its screenshots, its file picture and its
             // frames on the shared sheet all go.
             EXPECT_EQ(t.configOf(built)["quantityOfPagesOfLeftMenu4"], json({3, 4}));
             EXPECT_FALSE(fs::exists(t.resources / "menu4lesson3_1.png"));
             EXPECT_FALSE(fs::exists(t.resources / "g30_file.png"));
             // The shared sheet is rewritten without the removed lesson's frame.
             EXPECT_EQ(bytesOf(t.resources / "ani_common.plist").find("g30_common"), std::string::npos);
         }},
        {"a screenshot deleted", [](CourseBuildTest& t) { fs::remove(t.resources / "menu4lesson1_2.png"); }, 1, 5,
         [](CourseBuildTest& t, const course::CourseBuild&) {
             // A missing output file makes its lesson compile again (5 paints), which restores the
             // file.
             EXPECT_TRUE(fs::exists(t.resources / "menu4lesson1_2.png"));
         }},
        {"a script overwritten", [](CourseBuildTest& t) { std::ofstream(t.resources / "data_m4l3.plist") << "{}"; },
         1, 4,
         [](CourseBuildTest& t, const course::CourseBuild&) {
             // A script that no longer matches what the build wrote is recompiled and written
             // again as XML.
             EXPECT_TRUE(bytesOf(t.resources / "data_m4l3.plist").starts_with("<?xml"));
         }},
        {"a shared frame's copy deleted",
         [](CourseBuildTest& t) { fs::remove(t.resources / ".coursec/common/m4l2_1.png"); }, 1, 6,
         [](CourseBuildTest& t, const course::CourseBuild&) {
             const std::string sheet = bytesOf(t.resources / "ani_common.plist");
             for (const char* frame : {"g10_common.png", "g20_common.png", "g30_common.png"})
                 EXPECT_NE(sheet.find(frame), std::string::npos) << frame;
         }},
        {"everything asked for", [](CourseBuildTest&) {}, 3, 15, {}, true},
        {"another compiler", [](CourseBuildTest&) {}, 3, 15, {}, false, "compiler 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();  // a fresh folder for each case; the last is removed by the fixture
        SetUp();
        write("lessons/m4l1.json", lesson("One", 3, 10));
        write("lessons/m4l2.json", lesson("Two", 4, 20));
        write("lessons/m4l3.json", lesson("Three", 2, 30));
        // The first build into an empty `resources` compiles every lesson.
        const std::size_t first = build(resources).compiled;
        ASSERT_EQ(first, 3u);
        ASSERT_TRUE(problems.empty()) << allProblems();

        c.change(*this);
        // `build` resets `paints`, so the count checked below covers only this rebuild.
        const course::CourseBuild again = build(resources, 2, c.full, c.compiler);
        EXPECT_TRUE(problems.empty()) << allProblems();
        EXPECT_EQ(again.compiled, c.compiled);
        EXPECT_EQ(paints, c.paints);
        if (c.check) c.check(*this, again);
    }
}

// Both lessons use grey 10, so they make the same file and common-frame names; each clash is
// reported against the second lesson.
TEST_F(CourseBuildTest, NamesMadeByTwoLessonsAreReportedAtTheLaterOne) {
    write("lessons/m4l1.json", lesson("One", 2, 10));
    write("lessons/m4l2.json", lesson("Two", 2, 10));
    build(resources);
    EXPECT_NE(allProblems().find("m4l2.json: g10_file.png is made by m4l1.json too"), std::string::npos)
        << allProblems();
    EXPECT_NE(allProblems().find("m4l2.json: the frame g10_common.png is made twice in ani_common (by m4l1.json too)"),
              std::string::npos)
        << allProblems();
}
