// Viewing mode plays the whole shipped course by itself, lesson after lesson, without a touch.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/lesson/PlayerScenario.h"
#include "engine/data/PlistReader.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace testing_support;

struct Lesson {
    int chapter, lesson;
};

// Lessons are listed chapter by chapter, each numbered from 1, from the per-chapter counts in
// config.plist. For example, counts [3, 2] give 1:1, 1:2, 1:3, 2:1 and 2:2.
std::vector<Lesson> shippedLessons() {
    std::ifstream in(fs::path(VELOCADE_RESOURCES) / "config.plist", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const engine::ValueMap config = engine::parsePlist(bytes, &error).asValueMap();
    std::vector<Lesson> lessons;
    const engine::ValueVector& counts = config.at("quantityOfLessonsOfLeftMenus").asValueVector();
    for (std::size_t m = 0; m < counts.size(); ++m)
        for (int l = 1; l <= counts[m].asInt(); ++l) lessons.push_back({static_cast<int>(m) + 1, l});
    return lessons;
}

class ViewingMode : public ::testing::TestWithParam<const char*> {};

TEST_P(ViewingMode, PlaysTheWholeCourseByItselfAndCountsEachLessonOnce) {
    const std::vector<Lesson> lessons = shippedLessons();
    ASSERT_FALSE(lessons.empty());
    const fs::path data = freshDataDir("viewing-" + std::string(GetParam()));
    // The store is seeded with statusPlay 1 before the program starts, and this test relies on
    // that to have the course play by itself.
    storeInt(data, "statusPlay", 1);

    // Far more virtual time than the course takes; the last lesson then waits with its panel open.
    const auto run = testing_support::runProgram("wait 6000\ndump end.json\nquit\n",
                                                 {"--start", "lesson:1:1", "--lang", GetParam()}, data.string());
    ASSERT_EQ(run.status, 0) << run.output;

    const std::vector<std::string> scenes = sceneNames(run);
    // Each lesson enters SceanView once, and a SceanSwitch comes only between two lessons, hence
    // one fewer than there are lessons.
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "SceanView"), static_cast<int>(lessons.size()));
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "SceanSwitch"), static_cast<int>(lessons.size()) - 1);
    const json end = run.readJson("end.json")["app"];
    EXPECT_EQ(end["chapter"], lessons.back().chapter);
    EXPECT_EQ(end["lesson"], lessons.back().lesson);
    EXPECT_EQ(end["step"], end["stepCount"]);
    EXPECT_EQ(end["panelOpen"], 1) << "the last lesson ends with its panel open";

    // Each lesson must be counted exactly once, even though the run idles long after the last one.
    for (const Lesson& l : lessons)
        EXPECT_EQ(storedInt(data, "readTimes_Menu" + std::to_string(l.chapter) + "lesson" + std::to_string(l.lesson)), 1)
            << l.chapter << ":" << l.lesson;
    EXPECT_EQ(storedInt(data, "FinishCourseTime"), static_cast<int>(lessons.size()));
    // Each lesson finished adds 40 to the total score.
    EXPECT_EQ(storedInt(data, "TotalScore"), 40 * static_cast<int>(lessons.size()));
    fs::remove_all(data);
}

// The parameter becomes the test's name, so the two instances are reported as zh and en.
INSTANTIATE_TEST_SUITE_P(Languages, ViewingMode, ::testing::Values("zh", "en"),
                         [](const ::testing::TestParamInfo<const char*>& language) { return std::string(language.param); });

}  // namespace
