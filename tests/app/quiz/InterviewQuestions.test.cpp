// The interview questions through the real program (Chinese menu only): paging round a set,
// the remembered position, revealing reference answers against the answer-view allowance, and
// sets that are empty, missing or shorter than the remembered position.

#include <gtest/gtest.h>

#include "app/lesson/PlayerScenario.h"
#include "app/quiz/QuizScenario.h"
#include "app/quiz/SceneDump.h"

namespace {

using namespace testing_support;
using nlohmann::json;

// openSet turns set n into tile kFirstSetTile + n - 1, so openSet(3) taps tile 13.
constexpr int kFirstSetTile = 11;  // sets 1 to 3 are tiles 11 to 13
// Child tags looked up in a scene dump by textOf, captionOf and opacityOf: the question line, the
// revealed answer text and the status message.
constexpr int kQuestionTag = 11, kAnswerTextTag = 12, kStatusTag = 20;
constexpr int kAnswerTag = 2, kPreviousTag = 3, kNextTag = 4;
// The question line shows this in place of "[i/n] ..." when a set has no records, both on opening
// and after every button has been tapped.
constexpr const char* kEmptySetText = "这一组还没有面试题。";

// A set of `count` records "<prefix>问题N" / "<prefix>答案N".
json interviewSet(const std::string& prefix, int count) {
    // Each record's question is shown behind its position, so interviewSet("二组", 3) yields
    // questions "二组问题1" to "二组问题3" and the third one reads "[3/3] 二组问题3" on screen.
    json set = json::array();
    for (int n = 1; n <= count; ++n)
        set.push_back(interviewRecord(prefix + "问题" + std::to_string(n), prefix + "答案" + std::to_string(n)));
    return set;
}

// The menu builds its tiles 0.3 s after opening and fades them in one by one; the scene's
// buttons fade in 1 s after it opens.
std::string openSet(int set) { return "wait 2\n" + QuizTaps::menuTile(kFirstSetTile + set - 1) + "wait 1.5\n"; }

// Every run starts in the quiz menu in Chinese on the given store directory, so a later run on the
// same store sees the positions, flags and allowance the earlier run saved.
ProgramRun playChinese(const CourseFixture& course, const std::string& script, const std::filesystem::path& store) {
    return play(course, script, PlayOptions().startingIn("quiz").inLanguage("zh").withStore(store.string()));
}

// Gives -1 when the dumped child has no "opacity" field, and -1 matches none of the expected 255,
// 50 or 0.
int opacityOf(const json& dump, int tag) { return sceneChild(dump, tag).value("opacity", -1); }

// Trace of the first run: set 1 opens at 1 of 3, Previous wraps back to 3, Next wraps forward to
// 1, and the second Next moves to 2 before Back; the position 2 is what gets stored.
TEST(InterviewQuestions, PagingWrapsAtBothEndsAndThePositionSurvivesARestart) {
    CourseFixture course;
    course.setQuiz({{"mianShiTi1", interviewSet("", 3)}});
    const auto store = freshDataDir("interview-paging");
    const ProgramRun first = playChinese(
        course,
        openSet(1) + "dump first.json\n" + QuizTaps::interviewPrevious() + "wait 0.5\ndump last.json\n" +
            QuizTaps::interviewNext() + "wait 0.5\ndump wrapped.json\n" + QuizTaps::interviewNext() + "wait 0.5\n" +
            QuizTaps::back() + "wait 1",
        store);

    EXPECT_EQ(first.readJson("first.json")["scene"], "SceanMianShiTi");
    EXPECT_EQ(textOf(first.readJson("first.json"), kQuestionTag), "[1/3] 问题1") << "a set never opened starts at 1";
    EXPECT_EQ(textOf(first.readJson("last.json"), kQuestionTag), "[3/3] 问题3");
    EXPECT_EQ(textOf(first.readJson("wrapped.json"), kQuestionTag), "[1/3] 问题1");
    // Back from the interview scene returns to the quiz menu.
    EXPECT_EQ(sceneNames(first).back(), "SceanShuaTi");
    EXPECT_EQ(soundsAfterEntering(first, "SceanMianShiTi"), std::vector<std::string>{"click.mp3"})
        << "only the back button clicks";
    // The last Next left the set on question 2, and that is the position the second run opens at.
    EXPECT_EQ(storedInt(store, "currentMianShiTi_1"), 2);

    // A revealed answer shows on every later visit.
    storeInt(store, "isMianShiTiOpen_1_2", 1);
    // Setting the open flag for set 1, question 2 directly in the store is enough to make the
    // reopened scene show that answer and dim the Answer button.
    const ProgramRun second = playChinese(course, openSet(1) + "dump reopened.json", store);
    const json reopened = second.readJson("reopened.json");
    EXPECT_EQ(textOf(reopened, kQuestionTag), "[2/3] 问题2");
    EXPECT_EQ(textOf(reopened, kAnswerTextTag), "答案2");
    EXPECT_EQ(opacityOf(reopened, kAnswerTextTag), 255);
    // An opacity of 50 is the dimmed state the scene gives a button whose action is used up or
    // unavailable.
    EXPECT_EQ(opacityOf(reopened, kAnswerTag), 50);
}

// Both sets start on question 3, so their open flags differ only in the set number. The allowance
// is one key shared by every set, while the open flags are kept per set and per question.
TEST(InterviewQuestions, RevealingSpendsOneViewOnceAndOnlyInItsOwnSet) {
    CourseFixture course;
    course.setQuiz({{"mianShiTi1", interviewSet("", 3)}, {"mianShiTi2", interviewSet("二组", 3)}});
    const auto store = freshDataDir("interview-reveal");
    storeInt(store, "currentMianShiTi_1", 3);
    storeInt(store, "currentMianShiTi_2", 3);
    const ProgramRun run = playChinese(course,
                                       openSet(1) + "dump before.json\n" + QuizTaps::interviewAnswer() + "wait 0.5\n" +
                                           QuizTaps::interviewAnswer() + "wait 1\ndump after.json\n" +
                                           QuizTaps::back() + openSet(2) + "dump other.json",
                                       store);

    // Dumped after opening, before any tap, so the Answer caption still shows the full allowance.
    const json before = run.readJson("before.json");
    EXPECT_EQ(textOf(before, kQuestionTag), "[3/3] 问题3");
    EXPECT_EQ(captionOf(before, kAnswerTag), "查看参考答案[100]") << "the first read grants 100";
    EXPECT_EQ(captionOf(before, kPreviousTag), "上一题");
    EXPECT_EQ(captionOf(before, kNextTag), "下一题");
    EXPECT_EQ(opacityOf(before, kAnswerTag), 255);
    EXPECT_EQ(opacityOf(before, kAnswerTextTag), 0) << "the answer is hidden until revealed";

    const json after = run.readJson("after.json");
    EXPECT_EQ(textOf(after, kAnswerTextTag), "答案3");
    EXPECT_EQ(opacityOf(after, kAnswerTextTag), 255);
    // The first tap revealed the answer and spent one view, taking the allowance from 100 to 99;
    // the repeated tap only shows the status message.
    EXPECT_EQ(captionOf(after, kAnswerTag), "查看参考答案[99]") << "the second tap spends nothing";
    EXPECT_EQ(opacityOf(after, kAnswerTag), 50);
    EXPECT_EQ(textOf(after, kStatusTag), "已经显示了当前问题的答案。");
    EXPECT_EQ(opacityOf(after, kStatusTag), 255);

    const json other = run.readJson("other.json");
    EXPECT_EQ(textOf(other, kQuestionTag), "[3/3] 二组问题3");
    EXPECT_EQ(opacityOf(other, kAnswerTextTag), 0) << "question 3 of set 2 is still hidden";
    EXPECT_EQ(opacityOf(other, kAnswerTag), 255);
    // Set 2 shows the same 99 because the allowance is shared, yet its own question 3 is still
    // hidden.
    EXPECT_EQ(captionOf(other, kAnswerTag), "查看参考答案[99]");

    EXPECT_EQ(storedInt(store, "ViewAnswerCount"), 99);
    EXPECT_EQ(storedInt(store, "isMianShiTiOpen_1_3"), 1);
    EXPECT_EQ(storedInt(store, "isMianShiTiOpen_2_3"), 0);
}

// The store already holds hasGetFirst50Counts as 1 and an allowance of 0, and the caption stays at
// [0], unlike the fresh store of the previous test, which showed [100].
TEST(InterviewQuestions, WithNoViewsLeftTheLimitShowsAndNothingIsRevealed) {
    CourseFixture course;
    course.setQuiz({{"mianShiTi1", interviewSet("", 2)}});
    const auto store = freshDataDir("interview-limit");
    storeInt(store, "hasGetFirst50Counts", 1);
    storeInt(store, "ViewAnswerCount", 0);
    const ProgramRun run =
        playChinese(course, openSet(1) + QuizTaps::interviewAnswer() + "wait 1\ndump tapped.json", store);

    const json tapped = run.readJson("tapped.json");
    EXPECT_EQ(textOf(tapped, kStatusTag),
              "为了提高学习质量，对查看答案的次数进行了限制，为了查看答案您可以：\n1、每学完一节课程，获得一次查看答案的机会；"
              "\n2、每答完十道题目，获得一次查看答案的机会，加油！");
    EXPECT_EQ(opacityOf(tapped, kAnswerTextTag), 0);
    EXPECT_EQ(captionOf(tapped, kAnswerTag), "查看参考答案[0]");
    // The button is dimmed even though the tap revealed nothing.
    EXPECT_EQ(opacityOf(tapped, kAnswerTag), 50);
    EXPECT_EQ(storedInt(store, "ViewAnswerCount"), 0);
    // Neither the allowance nor the open flag changes when the limit message is shown instead.
    EXPECT_EQ(storedInt(store, "isMianShiTiOpen_1_1"), 0);
}

// Each set is opened, dumped, tapped on all three buttons and dumped again.
TEST(InterviewQuestions, EmptyMissingAndShrunkSetsNeitherCrashNorPageEndlessly) {
    // buttonsWork picks the expected opacity of Next and of the answer text, and the stored
    // position: 1 for a set with questions, 0 for an empty or missing one.
    struct Case {
        int set;
        const char* label;          // when opened
        const char* labelAfterTaps;
        bool buttonsWork;
    };
    const Case cases[] = {
        {1, kEmptySetText, kEmptySetText, false},  // an empty list
        {2, kEmptySetText, kEmptySetText, false},  // no list at all
        // Remembered at 5 of a set now 2 long: it starts again at 1; Answer, Previous, Next.
        {3, "[1/2] 三组问题1", "[1/2] 三组问题1", true},
    };
    CourseFixture course;
    // Set 1 is an empty array, set 2 has no key at all, and set 3 has two questions but a stored
    // position of 5.
    course.setQuiz({{"mianShiTi1", json::array()}, {"mianShiTi3", interviewSet("三组", 2)}});
    const auto store = freshDataDir("interview-odd-sets");
    storeInt(store, "currentMianShiTi_3", 5);
    std::string script;
    // All three sets are visited in one run; the set number in each dump's name keeps the six
    // files apart for readJson.
    for (const Case& c : cases) {
        const std::string set = std::to_string(c.set);
        // For set 3: it opens at 1 because 5 is past its 2 questions, Answer reveals question 1
        // and spends one view, Previous wraps to 2, and Next wraps back to 1. That is why question
        // 1 is shown with its answer visible.
        script += openSet(c.set) + "dump open" + set + ".json\n" + QuizTaps::interviewAnswer() +
                  QuizTaps::interviewPrevious() + QuizTaps::interviewNext() + "wait 1\ndump tapped" + set + ".json\n" +
                  QuizTaps::back();
    }
    const ProgramRun run = playChinese(course, script + "wait 1", store);

    for (const Case& c : cases) {
        const std::string set = std::to_string(c.set);
        const json open = run.readJson("open" + set + ".json");
        const json tapped = run.readJson("tapped" + set + ".json");
        EXPECT_EQ(open["scene"], "SceanMianShiTi") << set;
        EXPECT_EQ(textOf(open, kQuestionTag), c.label) << set;
        EXPECT_EQ(textOf(tapped, kQuestionTag), c.labelAfterTaps) << set;
        EXPECT_EQ(opacityOf(tapped, kNextTag), c.buttonsWork ? 255 : 50) << set;
        EXPECT_EQ(opacityOf(tapped, kAnswerTextTag), c.buttonsWork ? 255 : 0) << set;
        EXPECT_EQ(storedInt(store, "currentMianShiTi_" + set), c.buttonsWork ? 1 : 0) << set;
    }
    // Starting from the 100 granted on the first read, only set 3's reveal lowers the allowance.
    EXPECT_EQ(storedInt(store, "ViewAnswerCount"), 99) << "only the set with questions spent a view";
    EXPECT_EQ(sceneNames(run).back(), "SceanShuaTi");
}

}  // namespace
