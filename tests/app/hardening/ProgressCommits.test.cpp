// What one learner action stores is committed as one transaction, through the real program: a
// kill between two of its writes would otherwise leave an answer counted but not passed, to be
// counted again on the next visit, or a lesson's score without its finish.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/CourseFixture.h"
#include "app/lesson/PlayerScenario.h"
#include "app/quiz/QuizScenario.h"

namespace {

using namespace testing_support;
using nlohmann::json;

/// The keys of each commit the events log shows, in order: a commit announces all its writes
/// ("storing") before it logs any as stored.
std::vector<std::set<std::string>> commitsOf(const ProgramRun& run) {
    std::vector<std::set<std::string>> commits;
    bool announcing = false;
    for (const json& event : run.events) {
        const std::string name = event.value("event", "");
        if (name == "storing") {
            if (!announcing) commits.emplace_back();
            announcing = true;
            commits.back().insert(event.value("key", ""));
        } else if (name == "stored") {
            announcing = false;
        }
    }
    return commits;
}

bool oneCommitHolds(const std::vector<std::set<std::string>>& commits, const std::set<std::string>& keys) {
    for (const auto& commit : commits)
        if (std::includes(commit.begin(), commit.end(), keys.begin(), keys.end())) return true;
    return false;
}

TEST(ProgressCommits, AnAnswerAndAFinishedLessonAreEachKeptInOneCommit) {
    struct Case {
        std::string name, start, script;
        std::set<std::string> keys;
    };
    const Case cases[] = {
        {"a right answer", "quiz",
         "wait 2\n" + QuizTaps::menuTile(1) + "wait 0.6\n" + QuizTaps::option(1) + "wait 0.1\n" +
             QuizTaps::firstButton() + "wait 0.5\n",
         {"CuotTi_1", "TotalScore", "currentGroupCorrectNum_1", "currentGroupWrongNum_1", "ShuaTi_1_current"}},
        {"a wrong answer", "quiz",
         "wait 2\n" + QuizTaps::menuTile(1) + "wait 0.6\n" + QuizTaps::option(2) + "wait 0.1\n" +
             QuizTaps::firstButton() + "wait 0.5\n",
         {"CuotTi_1", "currentGroupCorrectNum_1", "currentGroupWrongNum_1", "ShuaTi_1_current"}},
        {"a finished lesson", "lesson:1:1", "wait 0.5\ntap 400 450\nwait 2.5\n",
         {"readTimes_Menu1lesson1", "FinishCourseTime", "ViewAnswerCount", "TotalScore"}},
    };
    CourseFixture course;
    course.setLesson(1, 1, {tapAt("{400,300}")});
    course.setQuiz(oneCategoryQuiz(12));
    for (const Case& c : cases) {
        const ProgramRun run = play(course, c.script, PlayOptions().startingIn(c.start));
        EXPECT_TRUE(oneCommitHolds(commitsOf(run), c.keys)) << c.name;
    }
}

}  // namespace
