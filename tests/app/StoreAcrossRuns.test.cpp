// Progress written in one process is there in the next, even when the first one ends
// abruptly right after its writes (no close, no destructors).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/data/UserDefault.h"
#include "state/Global.h"

namespace {

namespace fs = std::filesystem;

/// Runs `work` in a child process that opens the store in `dir` and ends with _exit.
int inChildProcess(const fs::path& dir, const std::function<void(state::Global&)>& work) {
    const pid_t pid = fork();
    if (pid == 0) {
        engine::UserDefault::getInstance()->open(dir.string());
        state::Global::destroyInstance();
        work(state::Global::getInstance());
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(StoreAcrossRuns, FlushedProgressSurvivesTheEndOfTheProcess) {
    const fs::path dir = fs::temp_directory_path() / ("velocade-store-" + std::to_string(getpid()));
    fs::remove_all(dir);
    const auto finishLesson = [](state::Global& g) {
        g.markLessonRead(2, 3);
        g.addFinishedLesson();
        g.addScore(40);
        g.markWrong(17);
        g.answerViewsLeft();
        g.useAnswerView();
    };
    ASSERT_EQ(inChildProcess(dir, finishLesson), 0);
    ASSERT_EQ(inChildProcess(dir, finishLesson), 0);

    engine::UserDefault::getInstance()->open(dir.string());
    state::Global::destroyInstance();
    state::Global& g = state::Global::getInstance();
    EXPECT_EQ(g.lessonReadTimes(2, 3), 2);
    EXPECT_EQ(g.totalScore(), 80);
    EXPECT_TRUE(g.isWrong(17));
    EXPECT_FALSE(g.isWrong(18));
    EXPECT_EQ(g.answerViewsLeft(), 98);  // one grant of 100, two views spent
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("FinishCourseTime"), 2);
    engine::UserDefault::getInstance()->close();
    state::Global::destroyInstance();
    fs::remove_all(dir);
}
