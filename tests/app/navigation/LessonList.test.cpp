// The lesson list through the real program: rows, marks, preview buttons, the way back from a
// lesson, and the previews asked for.

#include <gtest/gtest.h>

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

}  // namespace
