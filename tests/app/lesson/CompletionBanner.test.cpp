// The banner at the end of a lesson, through the real program: what it says in both languages,
// and that it leaves the control panel and the bars at the bottom free on every screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lesson/PlayerScenario.h"
#include "lesson/CompletionBanner.h"

namespace {

using nlohmann::json;
using namespace testing_support;

constexpr int kBanner = lesson::CompletionBanner::kTag;

/// The texts of the labels in a dumped node, top to bottom as the tree lists them.
std::vector<std::string> textsIn(const json& node) {
    std::vector<std::string> texts;
    if (node.contains("text")) texts.push_back(node["text"].get<std::string>());
    for (const json& child : node.value("children", json::array())) {
        const std::vector<std::string> more = textsIn(child);
        texts.insert(texts.end(), more.begin(), more.end());
    }
    return texts;
}

std::vector<std::string> bannerTexts(const ProgramRun& run, const std::string& dumpFile) {
    const json banner = nodeTagged(run.readJson(dumpFile), kBanner);
    EXPECT_FALSE(banner.is_null()) << "no banner in " << dumpFile;
    return banner.is_null() ? std::vector<std::string>{} : textsIn(banner);
}

struct WordingCase {
    const char* lang;
    std::vector<std::string> lines;
};

TEST(CompletionBanner, SaysTheLessonIsCompleteWithItsPointsAndTimeInBothLanguages) {
    CourseFixture course;
    course.setLesson(1, 1, {tapAt("{400,300}")});
    // The lesson ends with the tap, one frame after 74.7 s of virtual time.
    const WordingCase cases[] = {
        {"zh", {"本节完成", "得分 +40 · 用时 1 分 15 秒"}},
        {"en", {"Lesson complete", "+40 points · Time: 1 min 15 s"}},
    };
    for (const WordingCase& c : cases) {
        SCOPED_TRACE(c.lang);
        const ProgramRun run = play(course, "wait 74.7\ndump before.json\ntap 400 450\nwait 0.5\ndump end.json",
                                    PlayOptions().inLanguage(c.lang));
        EXPECT_TRUE(nodeTagged(run.readJson("before.json"), kBanner).is_null()) << "only at the end";
        EXPECT_EQ(bannerTexts(run, "end.json"), c.lines);
        EXPECT_EQ(storedInt(run.folder / "data", "TotalScore"), 40) << "the banner only tells the points";
    }
}

struct MilestoneCase {
    int chapter, lesson;
    const char* lang;
    const char* line;
};

TEST(CompletionBanner, TheLastLessonOfAChapterOrOfTheCourseSaysSo) {
    const MilestoneCase cases[] = {
        {1, 4, "zh", "第 1 章全部完成！"},
        {1, 4, "en", "Chapter 1 complete!"},
        {9, 4, "zh", "恭喜！全部课程已完成！"},
        {9, 4, "en", "Course complete: congratulations!"},
        {1, 2, "zh", nullptr},  // a lesson in the middle of a chapter
    };
    for (const MilestoneCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + ":" + std::to_string(c.lesson) + " " + c.lang);
        CourseFixture course;
        course.setLesson(c.chapter, c.lesson, {}, 1);
        const std::string where = "lesson:" + std::to_string(c.chapter) + ":" + std::to_string(c.lesson);
        const ProgramRun run = play(course, "wait 0.5\ndump end.json", PlayOptions().startingIn(where).inLanguage(c.lang));
        const std::vector<std::string> texts = bannerTexts(run, "end.json");
        if (!c.line) {
            EXPECT_EQ(texts.size(), 2u);
            continue;
        }
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[2], c.line);
    }
}

// ---- where it stands -----------------------------------------------------------------------------

/// A rectangle on the screen, origin bottom-left.
struct Box {
    float x, y, w, h;
    bool overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

/// Where a dumped node covers, for a node whose parent sits at `parentAt` on the screen.
Box screenBox(const json& node, float parentX = 0, float parentY = 0) {
    const float w = node["size"][0].get<float>() * node["scale"][0].get<float>();
    const float h = node["size"][1].get<float>() * node["scale"][1].get<float>();
    return {parentX + node["x"].get<float>() - node["anchor"][0].get<float>() * w,
            parentY + node["y"].get<float>() - node["anchor"][1].get<float>() * h, w, h};
}

TEST(CompletionBanner, LeavesTheControlPanelAndTheBottomBarsFreeOnEveryScreen) {
    CourseFixture course;
    course.setLesson(1, 2, {}, 1);
    for (const char* size : {"960x640", "1334x750", "2436x1125", "2048x1536"}) {
        SCOPED_TRACE(size);
        // By 2.6 s the panel has opened, the next bar has faded in and the tips bar has settled.
        const ProgramRun run = play(course, "wait 2.6\ndump end.json\nshot end.png",
                                    PlayOptions().startingIn("lesson:1:2").withArgs({"--size", size}));
        const json dump = run.readJson("end.json");
        ASSERT_EQ(dump["app"]["panelOpen"], 1);
        const json bannerNode = nodeTagged(dump, kBanner);
        ASSERT_FALSE(bannerNode.is_null());
        EXPECT_TRUE(bannerNode["visible"].get<bool>());
        const Box banner = screenBox(bannerNode);
        const float W = dump["visibleSize"][0].get<float>(), H = dump["visibleSize"][1].get<float>();
        EXPECT_TRUE(banner.x >= 0 && banner.y >= 0 && banner.x + banner.w <= W && banner.y + banner.h <= H);

        const json panel = nodeTagged(dump, 2013);
        const float panelX = panel["x"].get<float>(), panelY = panel["y"].get<float>();
        const struct {
            const char* name;
            Box box;
        } others[] = {
            {"panel", screenBox(nodeTagged(dump, 2004), panelX, panelY)},
            {"panel message", screenBox(nodeTagged(dump, 2103), panelX, panelY)},
            {"next bar", screenBox(nodeTagged(dump, 3006))},
            {"tips bar", screenBox(nodeTagged(dump, 20002))},
        };
        for (const auto& other : others) EXPECT_FALSE(banner.overlaps(other.box)) << other.name;
    }
}

struct DurationCase {
    double seconds;
    const char* chinese;
    const char* english;
};

TEST(CompletionBanner, DurationsReadNaturallyToTheNearestSecond) {
    const DurationCase cases[] = {
        {44.6, "45 秒", "45 s"},
        {59.6, "1 分 0 秒", "1 min 0 s"},
        {75.2, "1 分 15 秒", "1 min 15 s"},
        {3725, "1 小时 2 分", "1 h 2 min"},
    };
    for (const DurationCase& c : cases) {
        EXPECT_EQ(lesson::CompletionBanner::durationText(c.seconds, false), c.chinese);
        EXPECT_EQ(lesson::CompletionBanner::durationText(c.seconds, true), c.english);
    }
}

}  // namespace
