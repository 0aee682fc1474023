// Points earned in the lessons and in the quiz add up on the score screen, through the real
// program with one store.

#include <gtest/gtest.h>

#include "app/lesson/PlayerScenario.h"
#include "app/quiz/QuizScenario.h"

namespace {

using namespace testing_support;
using nlohmann::json;

// Three separate runs of the program share one data directory, so the points written by the lesson
// run and the quiz run are what the score screen run reads back.
TEST(ScoreAcrossScenes, AFinishedLessonAndOneRightMultipleChoiceAnswerShowFiftyMorePoints) {
    CourseFixture course;
    course.setLesson(1, 2, {}, 1);  // finishes by itself
    // The one quiz question has the answer "1,2", which matches the taps on options 1 and 2 below;
    // every other set is an empty array.
    course.setQuiz({{"quiz", {quizRecord("两个都选", "1,2", {"语法"})}},
                    {"quiz-en", json::array()},
                    {"mianShiTi1", json::array()},
                    {"mianShiTi2", json::array()},
                    {"mianShiTi3", json::array()}});
    const auto store = freshDataDir("score-across-scenes");
    // Starting from 1200 rather than zero shows that the 50 points are added to the stored total,
    // not written over it.
    storeInt(store, "TotalScore", 1200);

    play(course, "wait 2.5", PlayOptions().startingIn("lesson:1:2").withStore(store));
    play(course,
         "wait 2\n" + QuizTaps::menuTile(1) + "wait 0.6\n" + QuizTaps::option(1) + QuizTaps::option(2) + "wait 0.1\n" +
             QuizTaps::firstButton() + "wait 0.5",
         PlayOptions().startingIn("quiz").withStore(store));
    const ProgramRun honor = play(course, "wait 2\ndump honor.json", PlayOptions().startingIn("honor").withStore(store));

    EXPECT_EQ(storedInt(store, "TotalScore"), 1250);
    // A null result means that no Label in the dumped tree has the text "1250".
    const json shown = findNode(honor.readJson("honor.json")["tree"],
                                [](const json& n) { return n.value("type", "") == "Label" && n.value("text", "") == "1250"; });
    EXPECT_FALSE(shown.is_null()) << "the score screen shows the new total";
}

}  // namespace
