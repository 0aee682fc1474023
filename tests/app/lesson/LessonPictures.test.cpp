// The pictures a lesson opens with, through the real program: the player's own sheets stay
// loaded from one lesson to the next, and the closing screen decodes the next lesson's first
// pictures, which the bridge scene keeps for it across the old player's clean-up.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/lesson/PlayerScenario.h"

namespace {

using nlohmann::json;
using namespace testing_support;

/// True when the dump's texture cache holds the picture file `name`.
bool cached(const json& dump, const std::string& name) {
    for (const json& key : dump["resident"]["cachedTextures"])
        if (std::filesystem::path(key.get<std::string>()).filename() == name) return true;
    return false;
}

// At 1334 x 750: the panel button, then the panel's exit.
constexpr const char* kLeaveLesson = "tap 1150 15\nwait 0.4\ntap 60 59\nwait 4\n";

TEST(LessonPictures, ThePlayersSheetsStayLoadedFromOneLessonToTheNext) {
    CourseFixture course;
    // Lesson 1, out to the list, home (the list's clean-up purges every picture nothing uses),
    // back to the list of chapter 1 and into lesson 1 again.
    const ProgramRun run = play(course,
                                std::string("wait 1\n") + kLeaveLesson +
                                    "key escape\nwait 1.5\nkey rightarrow\nkey enter\nwait 1.5\ndump list.json\n"
                                    "key downarrow\nkey enter\nwait 1.5\ndump lesson.json",
                                PlayOptions().startingIn("lesson:1:1"));
    ASSERT_EQ(sceneNames(run),
              (std::vector<std::string>{"SceanView", "SceanSwitch", "SceanList", "SceanIndex", "SceanList", "SceanView"}));
    for (const char* sheet : {"SceanView1334.pvr.ccz", "SceanViewTop1334.pvr.ccz"}) {
        EXPECT_TRUE(cached(run.readJson("list.json"), sheet)) << sheet << " went with the first lesson";
        EXPECT_TRUE(cached(run.readJson("lesson.json"), sheet)) << sheet;
    }
}

TEST(LessonPictures, TheNextLessonIsDecodedOnTheClosingScreenAndKeptAcrossTheBridge) {
    CourseFixture course;
    course.setLesson(1, 1, {}, 1);  // straight to its closing screen, which offers lesson 1:2
    const ProgramRun run = play(course, R"(wait 2.5
dump closing.json
tap 667 702
wait 0.65
dump bridge.json
wait 1
dump next.json)");
    const json closing = run.readJson("closing.json");
    const json bridge = run.readJson("bridge.json");
    ASSERT_EQ(closing["app"]["nextLesson"], 2);
    ASSERT_EQ(bridge["scene"], "SceanSwitch") << "the old player is gone, the new one not yet made";
    for (const char* picture : {"ani_m1l2.png", "menu1lesson2_1.png"}) {
        EXPECT_TRUE(cached(closing, picture)) << picture;
        EXPECT_TRUE(cached(bridge, picture)) << picture << " did not survive the old player's clean-up";
    }
    EXPECT_FALSE(cached(bridge, "menu1lesson1_1.png")) << "the old lesson's screenshot went with it";
    EXPECT_EQ(run.readJson("next.json")["app"]["lesson"], 2);
}

}  // namespace
