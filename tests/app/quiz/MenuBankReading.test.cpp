// The quiz menu reads the question file on a worker thread, through the real program: with a
// bank large enough that reading it takes a good part of a second, the tiles come without
// their numbers, stay usable, and get their numbers when the bank arrives; a tile opened
// before then waits for the bank, so its scene has every question.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/lesson/PlayerScenario.h"
#include "app/quiz/QuizScenario.h"
#include "app/quiz/SceneDump.h"
#include "engine/data/PlistReader.h"

namespace {

using namespace testing_support;
using nlohmann::json;

constexpr int kQuestionsPerLanguage = 20000;  // the file stays below the 16 MiB a file may have
constexpr int kQuestionTag = 11;              // the answering scene's question line

/// A quiz file with `count` questions in each language, every one in the first category.
json largeQuiz(int count) {
    json zh = json::array(), en = json::array();
    const std::vector<std::string> answers = {"The first of the four answers", "The second answer", "The third answer",
                                              "The fourth answer"};
    for (int i = 1; i <= count; ++i) {
        const std::string text = "Question " + std::to_string(i) + ": what does this code print on the main thread?";
        zh.push_back(quizRecord(text, "1", {"语法"}, answers));
        en.push_back(quizRecord(text, "1", {"Grammar"}, answers));
    }
    return {{"quiz", zh},
            {"quiz-en", en},
            {"mianShiTi1", {interviewRecord("Q1", "A1"), interviewRecord("Q2", "A2")}},
            {"mianShiTi2", json::array()},
            {"mianShiTi3", json::array()}};
}

/// The number shown on tile `tag` ("" while the bank is not there).
std::string countOnTile(const json& dump, int tag) {
    const json tile = nodeTagged(dump, tag);
    return tile.is_null() ? "no tile" : tile["children"][1]["text"].get<std::string>();
}

class MenuBankReading : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const json quiz = largeQuiz(kQuestionsPerLanguage);
        course = new CourseFixture();
        course->setQuiz(quiz);
        const std::string text = plistText(quiz);
        ASSERT_LT(text.size(), 16u << 20);
        // How long this machine takes to parse the file, the bulk of reading the bank.
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        (void)engine::parsePlist(text, &error);
        parseSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    static void TearDownTestSuite() {
        delete course;
        course = nullptr;
    }
    void SetUp() override {
        // The tiles are built 0.3 s after the menu is made, the reading started with it, and
        // looked at 0.05 s later; reading takes longer than parsing alone.
        if (parseSeconds < 0.45)
            GTEST_SKIP() << "this machine parses the large bank in " << parseSeconds << " s: too soon to be seen";
    }

    static CourseFixture* course;
    static double parseSeconds;
};

CourseFixture* MenuBankReading::course = nullptr;
double MenuBankReading::parseSeconds = 0;

TEST_F(MenuBankReading, TheTilesComeAtOnceAndTheirNumbersWithTheBank) {
    const ProgramRun run = play(*course, "wait 0.35\ndump early.json\nwait 30\ndump late.json",
                                PlayOptions().startingIn("quiz"));
    const json early = run.readJson("early.json");
    const json late = run.readJson("late.json");
    ASSERT_EQ(early["scene"], "SceanShuaTi");
    for (int tag = 11; tag <= 25; ++tag) EXPECT_FALSE(nodeTagged(early, tag).is_null()) << tag;
    EXPECT_EQ(countOnTile(early, 11), "") << "the tiles did not wait for the bank";
    EXPECT_EQ(countOnTile(early, 21), "");
    EXPECT_EQ(countOnTile(late, 11), std::to_string(kQuestionsPerLanguage));
    EXPECT_EQ(countOnTile(late, 12), "0");
    EXPECT_EQ(countOnTile(late, 21), "2") << "the first interview set";
}

TEST_F(MenuBankReading, ATileOpenedBeforeTheBankArrivedOpensWithTheWholeBank) {
    const ProgramRun run = play(*course, "wait 0.4\n" + QuizTaps::menuTile(1) + "wait 1\ndump answering.json",
                                PlayOptions().startingIn("quiz").inLanguage("en"));
    const json answering = run.readJson("answering.json");
    ASSERT_EQ(answering["scene"], "SceanDaTi");
    EXPECT_NE(textOf(answering, kQuestionTag).find("Question 1:"), std::string::npos) << textOf(answering, kQuestionTag);
}

}  // namespace
