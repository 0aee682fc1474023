/*
 * Checks Global's persistent progress: lesson reads, tips, quiz and interview positions,
 * wrong-answer marks, group counts, answer views, score and one-time prompts are written to the
 * user store under fixed keys, read back after a restart, give defaults on a fresh store, and each
 * commit the store exactly once. Interview keys include interviewSet, so it must be set before
 * those calls, and tip picks draw from the configuration's tip list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/base/Random.h"
#include "state/GlobalFixture.h"

using state::Global;
using state_testing::GlobalTest;

namespace {

// Shorthand for the user store singleton, which GlobalTest opens in its own temporary folder.
engine::UserDefault& store() { return *engine::UserDefault::getInstance(); }

}  // namespace

TEST_F(GlobalTest, ProgressIsStoredUnderItsKeysAndSurvivesARestart) {
    {
        Global& global = freshGlobal();
        global.markLessonRead(2, 7);
        // Marking the same lesson twice stores a read count of 2, not just a flag.
        global.markLessonRead(2, 7);
        global.markTipRead(4);
        global.setQuizPosition(3, 17);
        global.markWrong(101);
        global.markWrong(102);
        // clearWrong keeps the key and writes 0 rather than removing it, as the "CuotTi_102" row
        // checks.
        global.clearWrong(102);
        global.setGroupCorrectCount(3, 6);
        global.setGroupWrongCount(3, 2);
        // interviewSet is a plain field set before the interview calls; it becomes part of the
        // keys "currentMianShiTi_2" and "isMianShiTiOpen_2_5".
        global.interviewSet = 2;
        global.setInterviewPosition(9);
        global.openInterviewAnswer(5);
        global.openWrongAnswer(101);
        global.addFinishedLesson();
        global.addScore(40);
        // Scores accumulate: 40 + 10 is stored as 50.
        global.addScore(10);
        global.saveCourseNumber(1);
        global.setAskedForReview();
        global.setAskedAfterChapter3();
    }
    reopenStore();

    const struct {
        const char* key;
        int value;
    } stored[] = {
        {"readTimes_Menu2lesson7", 2},   {"tipReaded_4", 1},           {"tipReadedTotal", 1},
        {"ShuaTi_3_current", 17},        {"CuotTi_101", 1},            {"CuotTi_102", 0},
        {"currentGroupCorrectNum_3", 6}, {"currentGroupWrongNum_3", 2}, {"currentMianShiTi_2", 9},
        {"isMianShiTiOpen_2_5", 1},      {"isCuoTiOpen_101", 1},       {"FinishCourseTime", 1},
        {"TotalScore", 50},              {"CurrentCourseNumber", 1},   {"onceShowAskForReview", 1},
        {"onceShowAskWhenEndC3", 1},
    };
    // The default of -99 tells a missing key apart from a stored 0, so "CuotTi_102" must really
    // have been written.
    for (const auto& s : stored) EXPECT_EQ(store().getIntegerForKey(s.key, -99), s.value) << s.key;

    Global& global = freshGlobal();
    // A rebuilt Global does not carry over interviewSet, so it is set again before the interview
    // reads.
    global.interviewSet = 2;
    EXPECT_EQ(global.lessonReadTimes(2, 7), 2);
    EXPECT_EQ(global.lessonReadTimes(2, 8), 0);
    EXPECT_EQ(global.tipReadCount(4), 1);
    EXPECT_EQ(global.quizPosition(3), 17);
    EXPECT_TRUE(global.isWrong(101));
    EXPECT_FALSE(global.isWrong(102));
    EXPECT_EQ(global.groupCorrectCount(3), 6);
    EXPECT_EQ(global.groupWrongCount(3), 2);
    EXPECT_EQ(global.interviewPosition(), 9);
    EXPECT_TRUE(global.isInterviewAnswerOpen(5));
    EXPECT_FALSE(global.isInterviewAnswerOpen(6));
    EXPECT_TRUE(global.isWrongAnswerOpen(101));
    EXPECT_EQ(global.totalScore(), 50);
    EXPECT_TRUE(global.hasAskedForReview());
    EXPECT_TRUE(global.hasAskedAfterChapter3());

    global.interviewSet = 1;  // each set keeps its own position and answers
    EXPECT_EQ(global.interviewPosition(), 1);
    EXPECT_FALSE(global.isInterviewAnswerOpen(5));
}

TEST_F(GlobalTest, AFreshInstallationReadsDefaults) {
    Global& global = freshGlobal();
    global.interviewSet = 1;
    EXPECT_EQ(global.interviewPosition(), 1);  // stored 0 reads as the first question
    // With no tip marked yet, the collected count still reads 1.
    EXPECT_EQ(global.collectedTipCount(), 1);
    EXPECT_EQ(global.totalScore(), 0);
    EXPECT_FALSE(global.hasAskedForReview());
    EXPECT_FALSE(global.hasAskedAfterChapter3());
    EXPECT_FALSE(global.isWrong(1));
}

TEST_F(GlobalTest, EveryWriteIsFlushedOnce) {
    // The writes run in this order on one Global, which matters: "first answerViewsLeft" commits
    // only because it performs the initial grant, and "markTipRead again" shows a repeated tip
    // read still commits once.
    const std::pair<const char*, std::function<void(Global&)>> writes[] = {
        {"markLessonRead", [](Global& g) { g.markLessonRead(1, 1); }},
        {"markTipRead", [](Global& g) { g.markTipRead(0); }},
        {"markTipRead again", [](Global& g) { g.markTipRead(0); }},
        {"pickNewTip", [](Global& g) { g.pickNewTip(); }},
        {"setQuizPosition", [](Global& g) { g.setQuizPosition(1, 2); }},
        {"markWrong", [](Global& g) { g.markWrong(1); }},
        {"clearWrong", [](Global& g) { g.clearWrong(1); }},
        {"setGroupCorrectCount", [](Global& g) { g.setGroupCorrectCount(1, 1); }},
        {"setGroupWrongCount", [](Global& g) { g.setGroupWrongCount(1, 1); }},
        {"setInterviewPosition", [](Global& g) { g.setInterviewPosition(3); }},
        {"openInterviewAnswer", [](Global& g) { g.openInterviewAnswer(1); }},
        {"first answerViewsLeft", [](Global& g) { g.answerViewsLeft(); }},
        {"addAnswerView", [](Global& g) { g.addAnswerView(); }},
        {"useAnswerView", [](Global& g) { g.useAnswerView(); }},
        {"addFinishedLesson", [](Global& g) { g.addFinishedLesson(); }},
        {"openWrongAnswer", [](Global& g) { g.openWrongAnswer(1); }},
        {"addScore", [](Global& g) { g.addScore(5); }},
        {"saveCourseNumber", [](Global& g) { g.saveCourseNumber(1); }},
        {"setAskedForReview", [](Global& g) { g.setAskedForReview(); }},
        {"setAskedAfterChapter3", [](Global& g) { g.setAskedAfterChapter3(); }},
    };
    Global& global = freshGlobal();
    global.interviewSet = 1;
    for (const auto& [name, write] : writes) {
        // commitCount is sampled around each call, so a write that flushes twice or not at all
        // fails under its own name.
        const long long commits = store().commitCount();
        write(global);
        EXPECT_EQ(store().commitCount(), commits + 1) << name;
    }
}

TEST_F(GlobalTest, AnswerViewsStartWithAGrantOf100) {
    Global& global = freshGlobal();
    EXPECT_EQ(global.answerViewsLeft(), 100);
    EXPECT_EQ(store().getIntegerForKey("ViewAnswerCount"), 100);
    // The flag marks the grant as given, which is why the read after useAnswerView gives 99 rather
    // than a fresh 100.
    EXPECT_TRUE(store().getBoolForKey("hasGetFirst50Counts"));
    global.useAnswerView();
    EXPECT_EQ(global.answerViewsLeft(), 99);  // no second grant
    global.addAnswerView();
    global.addAnswerView();
    EXPECT_EQ(global.answerViewsLeft(), 101);

    // Writing the store directly shows answerViewsLeft reads the stored value on each call and
    // reports a negative count as 0.
    store().setIntegerForKey("ViewAnswerCount", -1);
    EXPECT_EQ(global.answerViewsLeft(), 0);
}

TEST_F(GlobalTest, ShowingATipTwiceCollectsItOnce) {
    Global& global = freshGlobal();
    global.markTipRead(1);
    global.markTipRead(1);
    EXPECT_EQ(global.tipReadCount(1), 2);
    // tipReadedTotal counts distinct tips: the second read of tip 1 raises its own count to 2 but
    // leaves the total at 1.
    EXPECT_EQ(store().getIntegerForKey("tipReadedTotal"), 1);
    EXPECT_EQ(global.collectedTipCount(), 1);

    global.markTipRead(0);
    EXPECT_EQ(global.collectedTipCount(), 2);
    store().setIntegerForKey("tipReadedTotal", 50);
    EXPECT_EQ(global.collectedTipCount(), 3);  // never more than there are tips
}

TEST_F(GlobalTest, PickNewTipShowsEveryTipOnceThenNothing) {
    // Seeding fixes the random choice, while the set comparison still accepts the two unread tips
    // in either order.
    engine::Random::instance().seed(11);
    Global& global = freshGlobal("en");
    global.markTipRead(1);
    std::set<std::string> picked;
    for (int i = 0; i < 2; ++i) picked.insert(global.pickNewTip());
    EXPECT_EQ(picked, (std::set<std::string>{"Tip one||author note", "Tip three"}));
    EXPECT_EQ(global.pickNewTip(), "");
    // Each picked tip is marked read, so with tip 1 marked beforehand the total reaches all 3 and
    // every read count is exactly 1.
    EXPECT_EQ(store().getIntegerForKey("tipReadedTotal"), 3);
    for (int tip = 0; tip < 3; ++tip) EXPECT_EQ(global.tipReadCount(tip), 1) << tip;

    // An empty tip list also yields an empty string instead of a pick.
    global.tips.clear();
    EXPECT_EQ(global.pickNewTip(), "");
}
