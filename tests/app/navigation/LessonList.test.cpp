// The lesson list through the real program: rows, marks, preview buttons, the way back from a
// lesson, and the previews asked for.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "app/lesson/PlayerScenario.h"

namespace {

using namespace testing_support;
using nlohmann::json;

// A cell's child with `tag`, by the cell's row index.
json cellOfRow(const json& dump, int index) {
    return findNode(dump["tree"], [index](const json& n) { return n.value("type", "") == "TableViewCell" && n.value("index", -1) == index; });
}

json childTagged(const json& node, int tag) {
    for (const json& child : node.value("children", json::array()))
        if (child.value("tag", -1) == tag) return child;
    return nullptr;
}

// The preview button shares its tag (the lesson number) with the picture (1) or title (2) in
// rows 1 and 2, so it is found by its type.
json previewButton(const json& cell) {
    for (const json& child : cell.value("children", json::array()))
        if (child.value("type", "") == "Button") return child;
    return nullptr;
}

/// The file names of the texture cache's pictures that belong to lessons of chapter 1: their
/// animation sheets and first screenshots.
std::set<std::string> lessonPictures(const json& dump) {
    static const std::regex lessonPicture(R"(ani_m1l\d+\.png|menu1lesson\d+_1\.png)");
    std::set<std::string> names;
    for (const json& key : dump["resident"]["cachedTextures"]) {
        const std::string name = std::filesystem::path(key.get<std::string>()).filename().string();
        if (std::regex_match(name, lessonPicture)) names.insert(name);
    }
    return names;
}

bool cached(const json& dump, const std::string& name) {
    for (const json& key : dump["resident"]["cachedTextures"])
        if (std::filesystem::path(key.get<std::string>()).filename() == name) return true;
    return false;
}

/// Gives lessons 5 to `count` of chapter 1 an animation sheet and a first screenshot (lesson
/// 1's, linked), so that every row of a long list has a lesson's pictures to prepare.
void givePicturesToLessons(const CourseFixture& course, int count) {
    const std::filesystem::path shipped = VELOCADE_RESOURCES;
    for (int lesson = 5; lesson <= count; ++lesson) {
        const std::string l = std::to_string(lesson);
        std::filesystem::create_symlink(shipped / "ani_m1l1.png", course.folder() / ("ani_m1l" + l + ".png"));
        std::filesystem::create_symlink(shipped / "menu1lesson1_1.png", course.folder() / ("menu1lesson" + l + "_1.png"));
    }
}

bool hasChildNamed(const json& node, const std::string& name) {
    for (const json& child : node.value("children", json::array()))
        if (child.value("name", "") == name) return true;
    return false;
}

TEST(LessonList, RowsShowTitlesMarksAndOnlyTheListedPreviewButtons) {
    struct Case {
        int chapter;
        std::vector<int> withPreview;  // among lessons 1..4
    };
    const Case cases[] = {{1, {1, 2, 4}}, {3, {2, 3, 4}}, {4, {}}};
    CourseFixture course;
    for (const Case& c : cases) {
        const auto store = freshDataDir("list-rows-" + std::to_string(c.chapter));
        storeInt(store, "readTimes_Menu" + std::to_string(c.chapter) + "lesson2", 1);
        const ProgramRun run =
            play(course, "wait 1.5\ndump list.json", PlayOptions().startingIn("list:" + std::to_string(c.chapter)).withStore(store));
        const json dump = run.readJson("list.json");
        EXPECT_TRUE(nodeTagged(dump, 888)["visible"].get<bool>()) << "shown once the cross-fade is over";
        for (int lesson = 1; lesson <= 4; ++lesson) {
            const json cell = cellOfRow(dump, lesson - 1);
            ASSERT_FALSE(cell.is_null()) << c.chapter << ":" << lesson;
            const bool preview = std::count(c.withPreview.begin(), c.withPreview.end(), lesson) > 0;
            EXPECT_EQ(previewButton(cell)["tag"], lesson);
            EXPECT_EQ(previewButton(cell)["visible"].get<bool>(), preview) << c.chapter << ":" << lesson;
            EXPECT_EQ(hasChildNamed(cell, "done.png"), lesson == 2) << c.chapter << ":" << lesson;
            EXPECT_EQ(childTagged(cell, 2)["text"].get<std::string>().rfind(std::to_string(lesson) + ". ", 0), 0u);
        }
    }
}

TEST(LessonList, TheTableTakesNoTouchBeforeTheCrossFadeEnds) {
    CourseFixture course;
    // From the home screen: chapter 1's icon, then a tap on row 1 during the 0.4 s cross-fade.
    const ProgramRun run = play(course, "wait 0.1\ntap 185 314\nwait 0.2\ntap 667 218\nwait 1\ndump d.json",
                                PlayOptions().startingIn("home"));
    EXPECT_EQ(run.readJson("d.json")["scene"], "SceanList");
}

// Leaving lesson `lesson` of a 15-lesson chapter 1 through the control panel's exit.
ProgramRun returnFromLesson(CourseFixture& course, int lesson) {
    course.setLessonCount(1, 15);
    course.setLesson(1, lesson, {tapAt("{400, 300}")});
    return play(course, "wait 0.5\ntap 1150 15\nwait 0.4\ntap 60 59\nwait 4\ndump list.json",
                PlayOptions().startingIn("lesson:1:" + std::to_string(lesson)));
}

TEST(LessonList, ReturningFromLesson12ScrollsNineRowsAndFromLesson6NotAtAll) {
    // 15 rows of 90 in a table 560 high: the top of the content shows at offset -790.
    const float top = -(15 * 90 - 560);
    struct Case {
        int lesson;
        float offset;
    };
    for (const Case& c : {Case{6, top}, Case{12, top + 9 * 90}}) {
        CourseFixture course;
        const ProgramRun run = returnFromLesson(course, c.lesson);
        const json dump = run.readJson("list.json");
        EXPECT_EQ(dump["scene"], "SceanList") << c.lesson;
        EXPECT_FLOAT_EQ(dump["app"]["contentOffsetY"].get<float>(), c.offset) << "back from lesson " << c.lesson;
    }
}

TEST(LessonList, APreviewTapAsksForAPictureOrAVideoAtTheAddressOfTheSettings) {
    CourseFixture course;
    course.setLessonCount(2, 15);
    course.setSettings({{"previewBase", "http://127.0.0.1:9/zh/"}});
    // Dragged to the end, rows 11 and 13 have their middles at view y 329 and 509; the preview
    // buttons are at x 234 + 950. A tap at the bottom-left corner closes an overlay.
    const ProgramRun run = play(course,
                                "wait 1.5\ndrag 700 650 700 150 0.3\nwait 3\ntap 1184 329\nwait 0.5\ntap 20 740\n"
                                "wait 0.5\ntap 1184 509\nwait 0.5\ntap 20 740\nwait 0.5",
                                PlayOptions().startingIn("list:2"));
    const auto previews = run.eventsNamed("preview");
    ASSERT_EQ(previews.size(), 2u) << run.output;
    EXPECT_EQ(previews[0]["kind"], "picture");
    EXPECT_EQ(previews[0]["address"], "http://127.0.0.1:9/zh/githubPreview_m2l11.png");
    EXPECT_EQ(previews[1]["kind"], "video");
    EXPECT_EQ(previews[1]["address"], "http://127.0.0.1:9/zh/githubPreview_m2l13.mp4");
    EXPECT_EQ(sceneNames(run), std::vector<std::string>{"SceanList"}) << "a preview tap opens no lesson";
}

TEST(LessonList, KeysThroughALongListHoldThePicturesOfTheChosenLessonOnly) {
    CourseFixture course;
    course.setLessonCount(1, 24);
    givePicturesToLessons(course, 24);
    std::string script = "wait 1.5\ndump shown.json\n";
    for (int row = 1; row <= 24; ++row) script += "key downarrow\nwait 0.2\n";
    const ProgramRun run = play(course, script + "wait 1\ndump end.json", PlayOptions().startingIn("list:1"));
    const json shown = run.readJson("shown.json");
    const json end = run.readJson("end.json");

    // A tap opens its lesson a frame after the finger went down: once shown, the list has the
    // lesson the keys choose first decoded, and with it the player's sheets.
    EXPECT_EQ(lessonPictures(shown), (std::set<std::string>{"ani_m1l1.png", "menu1lesson1_1.png"}));
    EXPECT_TRUE(cached(shown, "SceanView1334.pvr.ccz"));
    EXPECT_EQ(lessonPictures(end), (std::set<std::string>{"ani_m1l24.png", "menu1lesson24_1.png"}));
    // Less than one picture more than when shown (each of a lesson's two is 4 MB here).
    EXPECT_LE(end["resident"]["textureBytes"].get<long>(), shown["resident"]["textureBytes"].get<long>() + (1 << 20));
}

TEST(LessonList, ARowPressedThenScrolledOutOfViewLetsItsLessonsPicturesGo) {
    CourseFixture course;
    course.setLessonCount(1, 15);
    givePicturesToLessons(course, 15);
    // A finger goes down on row 5, whose lesson is then prepared, and drags it up out of view.
    std::string script = "wait 1.5\ndown 0 667 579\nwait 0.5\ndump pressed.json\n";
    for (int y = 529; y >= 79; y -= 50) script += "move 0 667 " + std::to_string(y) + "\nwait 0.02\n";
    const ProgramRun run = play(course, script + "up 0 667 79\nwait 2\ndump list.json", PlayOptions().startingIn("list:1"));
    EXPECT_EQ(lessonPictures(run.readJson("pressed.json")), (std::set<std::string>{"ani_m1l5.png", "menu1lesson5_1.png"}));
    const json dump = run.readJson("list.json");
    ASSERT_TRUE(cellOfRow(dump, 4).is_null()) << "row 5 is out of view";
    EXPECT_TRUE(lessonPictures(dump).empty()) << dump["resident"]["cachedTextures"];
}

}  // namespace
