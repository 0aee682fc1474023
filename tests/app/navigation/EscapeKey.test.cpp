// Esc in every scene leads where the scene's back button leads, with the back button's sound.

#include <gtest/gtest.h>

#include "app/lesson/PlayerScenario.h"
#include "app/quiz/QuizScenario.h"

namespace {

using nlohmann::json;
using namespace testing_support;

// The same question serves the Chinese and the English quiz, and each of the three interview sets
// holds one record, so the quiz tiles tapped below open a set that is not empty.
json quizWithEverySet() {
    const json question = quizRecord("Question", "1", {"语法"});
    return {{"quiz", {question}},
            {"quiz-en", {question}},
            {"mianShiTi1", {interviewRecord("Q1", "A1")}},
            {"mianShiTi2", {interviewRecord("Q1", "A1")}},
            {"mianShiTi3", {interviewRecord("Q1", "A1")}}};
}

TEST(EscapeKey, LeadsWhereTheBackButtonLeads) {
    struct Case {
        const char* start;
        std::string reach;  // script that opens the scene from the start
        std::vector<std::string> scenesAfter;  // the scenes Esc opens
    };
    const Case cases[] = {
        {"lesson:1:1", "", {"SceanSwitch", "SceanList"}},
        {"list:1", "", {"SceanIndex"}},
        {"quiz", "", {"SceanIndex"}},
        {"honor", "", {"SceanIndex"}},
        {"tips", "", {"SceanIndex"}},
        {"quiz", QuizTaps::menuTile(1) + "wait 1.5\n", {"SceanShuaTi"}},   // a category's questions
        {"quiz", QuizTaps::menuTile(11) + "wait 1.5\n", {"SceanShuaTi"}},  // an interview set
        {"quiz", QuizTaps::menuTile(14) + "wait 1.5\n", {"SceanShuaTi"}},  // the wrong-answer book
        {"quiz", QuizTaps::menuTile(15) + "wait 1.5\n", {"SceanShuaTi"}},  // the random quiz
    };
    CourseFixture course;
    course.setQuiz(quizWithEverySet());
    for (const Case& c : cases) {
        // The run without Esc shows which scenes and sounds come before it. The run with Esc must
        // repeat those scenes and then show exactly the scenes listed for the case.
        const ProgramRun before = play(course, "wait 2\n" + c.reach, PlayOptions().startingIn(c.start));
        const ProgramRun run = play(course, "wait 2\n" + c.reach + "key escape\nwait 2\n", PlayOptions().startingIn(c.start));
        std::vector<std::string> expected = sceneNames(before);
        expected.insert(expected.end(), c.scenesAfter.begin(), c.scenesAfter.end());
        EXPECT_EQ(sceneNames(run), expected) << c.start << " " << c.reach;
        const std::vector<std::string> sounds = soundsOf(run);
        const std::size_t soundsBefore = soundsOf(before).size();
        // ASSERT stops at the first case that plays no new sound, because indexing sounds at
        // soundsBefore would otherwise run past the end.
        ASSERT_GT(sounds.size(), soundsBefore) << c.start << " " << c.reach;
        // The first sound after those of the run without Esc must be the back button's click.
        EXPECT_EQ(sounds[soundsBefore], "click.mp3") << c.start << " " << c.reach;
    }
}

TEST(EscapeKey, ClosesAnOpenOverlayBeforeItsSceneHearsIt) {
    CourseFixture course;
    course.setQuiz(quizWithEverySet());
    // The share sheet opens over SceanDaTi. The first Esc must close only the sheet, and the
    // second Esc reaches the scene, which goes back to SceanShuaTi.
    const ProgramRun run = play(course,
                                "wait 2\n" + QuizTaps::menuTile(1) + "wait 1.5\n" + QuizTaps::share() +
                                    "wait 0.5\ndump shared.json\nkey escape\nwait 0.5\ndump closed.json\nkey escape\nwait 2\n",
                                PlayOptions().startingIn("quiz"));
    const auto sheet = [](const json& dump) {
        return findNode(dump["tree"], [](const json& n) { return n.value("name", "") == "ShareSheet"; });
    };
    EXPECT_FALSE(sheet(run.readJson("shared.json")).is_null()) << "the share sheet is up";
    const json closed = run.readJson("closed.json");
    EXPECT_TRUE(sheet(closed).is_null()) << "Esc closed it";
    // The scene is unchanged after the first Esc, so that key went no further than the sheet.
    EXPECT_EQ(closed["scene"], "SceanDaTi") << "and only it";
    EXPECT_EQ(sceneNames(run).back(), "SceanShuaTi") << "the next Esc is the scene's";
}

TEST(EscapeKey, OnTheHomeScreenDoesNothing) {
    CourseFixture course;
    const ProgramRun run = play(course, "wait 2\nkey escape\nwait 2\n", PlayOptions().startingIn("home"));
    // Only the scene the run started in is recorded; Esc on the home screen opens nothing.
    EXPECT_EQ(sceneNames(run), std::vector<std::string>{"SceanIndex"});
}

TEST(ListKeys, UpAndDownChooseARowAndEnterOpensIt) {
    CourseFixture course;
    const ProgramRun run = play(course, R"(wait 2
key downarrow
key downarrow
key downarrow
key uparrow
wait 0.1
key enter
wait 1
dump lesson.json)",
                                PlayOptions().startingIn("list:1"));
    // The first Down chooses lesson 1, the next two lessons 2 and 3, Up lesson 2 again.
    EXPECT_EQ(run.readJson("lesson.json")["scene"], "SceanView");
    // Enter opens the chosen row, so the lesson shown is lesson 2.
    EXPECT_EQ(run.readJson("lesson.json")["app"]["lesson"], 2);
    const std::vector<std::string> sounds = soundsOf(run);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "click.mp3") << "Enter plays the row's click";
}

}  // namespace
