// A lesson left before its end continues where it was left, through the real program: the
// offer in both languages, by key and by tap, the step's own screen rebuilt, and the place
// forgotten once the lesson is finished or started over.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "app/lesson/PlayerScenario.h"

namespace {

using nlohmann::json;
using namespace testing_support;

// Four taps: at design points (400, 300), (900, 500), (600, 200) and (300, 600).
constexpr const char* kToStep3 = "wait 0.5\ntap 400 450\nwait 0.5\ntap 900 250\n";
constexpr const char* kStep3Settles = "wait 1.2\n";

void prepareCourse(CourseFixture& course) {
    course.setLesson(1, 1, {tapAt("{400,300}"), tapAt("{900,500}"), tapAt("{600,200}"), tapAt("{300,600}")});
}

json alertOf(const json& dump) {
    return findNode(dump["tree"], [](const json& n) { return n.value("name", "") == "AlertView"; });
}

bool showsText(const json& node, const std::string& text) {
    return !findNode(node, [&](const json& n) { return n.value("text", "") == text; }).is_null();
}

/// Pixels that differ between two pictures of one size, outside `skipped` (x, y from the top
/// left, width, height).
int differingPixelsOutside(const engine::Image& a, const engine::Image& b, std::array<int, 4> skipped) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    const auto [sx, sy, sw, sh] = skipped;
    int differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (x >= sx && x < sx + sw && y >= sy && y < sy + sh) continue;
            const auto at = static_cast<std::size_t>((y * a.width + x) * 4);
            if (!std::equal(a.rgba.begin() + at, a.rgba.begin() + at + 4, b.rgba.begin() + at)) ++differing;
        }
    return differing;
}

TEST(ResumeLesson, ALeftLessonOffersItsStepAndContinuingShowsThatStepAsPlayingThereDid) {
    CourseFixture course;
    prepareCourse(course);
    const auto store = freshDataDir("resume-continue");
    const ProgramRun played = play(course, std::string(kToStep3) + kStep3Settles + "dump played.json\nshot played.png\nquit",
                                   PlayOptions().withStore(store.string()).inLanguage("en"));
    EXPECT_EQ(played.readJson("played.json")["app"]["step"], 3);
    EXPECT_EQ(storedInt(store, "resumeStep_Menu1lesson1"), 3);

    const ProgramRun resumed = play(course,
                                    "wait 1\ndump offer.json\nkey enter\n" + std::string(kStep3Settles) +
                                        "dump resumed.json\nshot resumed.png\ntap 600 550\nwait 0.5\ndump next.json",
                                    PlayOptions().withStore(store.string()).inLanguage("en"));
    const json offer = resumed.readJson("offer.json");
    ASSERT_FALSE(alertOf(offer).is_null());
    EXPECT_TRUE(showsText(alertOf(offer), "Continue from step 3"));
    EXPECT_TRUE(showsText(alertOf(offer), "Start over"));
    EXPECT_EQ(offer["app"]["step"], 1) << "nothing runs while the learner chooses";

    const json at3 = resumed.readJson("resumed.json");
    EXPECT_EQ(at3["app"]["step"], 3);
    EXPECT_TRUE(alertOf(at3).is_null());
    const json star = nodeTagged(at3, 2021);
    EXPECT_FLOAT_EQ(star["x"].get<float>(), 600);
    EXPECT_FLOAT_EQ(star["y"].get<float>(), 200);
    const auto playedShot = played.readShot("played.png");
    const auto resumedShot = resumed.readShot("resumed.png");
    ASSERT_TRUE(playedShot && resumedShot);
    // The star glows in its own rhythm; all around it is the screen of step 3, as playing there
    // showed it.
    EXPECT_EQ(differingPixelsOutside(*playedShot, *resumedShot, {540, 490, 120, 120}), 0);
    EXPECT_EQ(resumed.readJson("next.json")["app"]["step"], 4);
    std::filesystem::remove_all(store);
}

TEST(ResumeLesson, StartingOverByKeyOrTapBeginsAtStepOneAndFinishingForgetsThePlace) {
    struct Case {
        std::string lang, startOver, startOverText;
    };
    // Esc takes the last button; its tap lands on the right-hand button of the two.
    const Case cases[] = {{"zh", "key escape\n", "从头开始"}, {"en", "tap 780 460\n", "Start over"}};
    CourseFixture course;
    prepareCourse(course);
    for (const Case& c : cases) {
        const auto store = freshDataDir("resume-over-" + c.lang);
        play(course, std::string(kToStep3) + "wait 0.5\nquit", PlayOptions().withStore(store.string()).inLanguage(c.lang));
        const ProgramRun over = play(course, "wait 1\ndump offer.json\n" + c.startOver + "wait 0.5\ndump over.json",
                                     PlayOptions().withStore(store.string()).inLanguage(c.lang));
        EXPECT_TRUE(showsText(alertOf(over.readJson("offer.json")), c.startOverText)) << c.lang;
        EXPECT_EQ(over.readJson("over.json")["app"]["step"], 1) << c.lang;
        EXPECT_TRUE(alertOf(over.readJson("over.json")).is_null()) << c.lang;
        EXPECT_EQ(storedInt(store, "resumeStep_Menu1lesson1"), 0) << c.lang;

        // Left at step 3 again, then continued and finished: nothing is offered afterwards.
        play(course, std::string(kToStep3) + "wait 0.5\nquit", PlayOptions().withStore(store.string()).inLanguage(c.lang));
        play(course, "wait 1\nkey enter\nwait 0.5\ntap 600 550\nwait 0.5\ntap 300 150\nwait 2.5\nquit",
             PlayOptions().withStore(store.string()).inLanguage(c.lang));
        EXPECT_EQ(storedInt(store, "resumeStep_Menu1lesson1"), 0) << c.lang;
        EXPECT_EQ(storedInt(store, "readTimes_Menu1lesson1"), 1) << c.lang;
        std::filesystem::remove_all(store);
    }
}

}  // namespace
