/*
 * Checks how quiz questions are collected into a bank, numbered and drawn. A QuestionBank is built
 * either straight from in-memory records or from a quiz file written into the test's store
 * directory. A file is read with QuizFile::read, turned into a bank with QuestionBank::load, and
 * rebuilt later from Global's shared questionList with fromSharedList. Warnings are counted as the
 * change in engine::log::problemCount around a load. Random draws are seeded through
 * engine::Random so each one can be compared with Global::randomDistinct.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CourseFixture.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "quiz/QuestionBank.h"
#include "quiz/QuizFile.h"
#include "state/GlobalFixture.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using nlohmann::json;
using quiz::Question;
using quiz::QuestionBank;
using quiz::QuizFile;

namespace {

// A record that passes every check Question::fromRecord makes: four answers, "right" as a string
// and tags as an array; only the tags vary.
ValueMap record(const std::string& text, ValueVector tags) {
    return ValueMap{{"question", text},
                    {"answers", ValueVector{"A", "B", "C", "D"}},
                    {"right", "1"},
                    {"tags", std::move(tags)}};
}

/// A bank of `size` well-formed records, each in category "语法".
ValueVector bankOf(int size) {
    ValueVector records;
    for (int i = 1; i <= size; ++i) records.push_back(record("q" + std::to_string(i), {"语法"}));
    return records;
}

// Numbers are 1-based positions of records in the source list, not indices into the kept
// questions, so dropping record 2 of three leaves {1, 3}.
std::vector<int> numbersOf(const std::vector<Question>& questions) {
    std::vector<int> numbers;
    for (const Question& question : questions) numbers.push_back(question.number);
    return numbers;
}

// The JSON form of record(), used to write quiz files through plistText.
json questionJson(const std::string& text, json tags = json::array({"语法"})) {
    return {{"question", text}, {"answers", {"A", "B", "C", "D"}}, {"right", "1"}, {"tags", std::move(tags)}};
}

}  // namespace

TEST(QuestionBankCategories, CountsAndMembersFollowTheTagEntries) {
    const ValueVector records{
        record("two categories", {"语法", "界面"}),
        record("doubled tag", {"语法", "语法"}),
        record("English tag in the Chinese bank", {"Grammar"}),
        record("no category", {}),
        record("third of grammar", {"常识", "语法"}),
    };
    // 语法 counts 4 because the doubled tag counts twice: one from record 1, two from record 2 and
    // one from record 5.
    const QuestionBank bank(records);

    EXPECT_EQ(bank.countOf("语法"), 4);
    EXPECT_EQ(bank.countOf("界面"), 1);
    EXPECT_EQ(bank.countOf("grammar"), 0);
    const std::array<int, quiz::kCategoryCount> chinese{4, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    // The Chinese counts look only at Chinese names (语法, 界面, 常识), while the English counts see
    // only the "Grammar" tag; both come from the same records.
    EXPECT_EQ(bank.categoryCounts(false), chinese);
    const std::array<int, quiz::kCategoryCount> english{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(bank.categoryCounts(true), english);

    // Bank order, one entry per matching tag: as many entries as the count says.
    EXPECT_EQ(numbersOf(bank.questionsOf("语法")), (std::vector<int>{1, 2, 2, 5}));
    EXPECT_EQ(numbersOf(bank.questionsOf("界面")), (std::vector<int>{1}));
    // A trailing space is enough for no question to match.
    EXPECT_TRUE(bank.questionsOf("Grammar ").empty());
}

// The fixture's storeDir is added as a search path, and writeQuizFile puts QuizFile::kFileName
// there.
class QuestionBankLoading : public state_testing::GlobalTest {
protected:
    void SetUp() override {
        GlobalTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(storeDir);
    }

    void writeQuizFile(const json& content) const {
        std::ofstream(std::filesystem::path(storeDir) / QuizFile::kFileName) << testing_support::plistText(content);
    }

    /// `load` of a freshly read file, counting the warnings both wrote.
    QuestionBank loadCountingWarnings(int& warnings) {
        // The warnings counted are those from both QuizFile::read and QuestionBank::load.
        const int before = engine::log::problemCount();
        const QuestionBank bank = QuestionBank::load(QuizFile::read());
        warnings = engine::log::problemCount() - before;
        return bank;
    }
};

// Trace: records 2 (not a dictionary), 3 (three answers), 5 (numeric right) and 6 (no tags) are
// dropped, leaving 1, 4 and 7. A fifth warning comes from the missing mianShiTi2, while the
// present but empty mianShiTi3 and the interview record without an answer add none.
TEST_F(QuestionBankLoading, MalformedRecordsAreLeftOutAndTheOthersKeepTheirNumbers) {
    json threeAnswers = questionJson("three answers");
    threeAnswers["answers"] = {"A", "B", "C"};
    json numericRight = questionJson("numeric right");
    numericRight["right"] = 2;
    json noTags = questionJson("no tags");
    noTags.erase("tags");
    writeQuizFile({
        {"quiz", {questionJson("first"), "not a dictionary", threeAnswers, questionJson("fourth"), numericRight,
                  noTags, questionJson("seventh")}},
        {"quiz-en", {questionJson("one", {"Grammar"}), questionJson("two", {"Grammar"})}},
        {"mianShiTi1", {{{"question", "Why?"}, {"answer", "Because."}}, {{"question", "How?"}}}},
        {"mianShiTi3", json::array()},
    });
    // Chinese selects the "quiz" key; the English test below reads "quiz-en" instead.
    freshGlobal("zh");

    int warnings = 0;
    const QuestionBank bank = loadCountingWarnings(warnings);
    EXPECT_EQ(warnings, 5) << "four dropped records and one for the missing interview set";
    EXPECT_EQ(numbersOf(bank.questions()), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(bank.questions()[1].text, "fourth");
    EXPECT_EQ(bank.recordCount(), 7);
    ASSERT_EQ(bank.droppedRecords().size(), 4u);
    EXPECT_EQ(bank.droppedRecords()[0].position, 2);
    EXPECT_EQ(bank.droppedRecords()[3].position, 6);
    EXPECT_EQ(numbersOf(bank.questionsOf("语法")), (std::vector<int>{1, 4, 7}));

    // Global keeps every record as read, so its positions are the numbers too.
    const ValueVector& shared = state::Global::getInstance().questionList;
    // The shared list holds all seven records, malformed ones included, so index 3 is record 4.
    ASSERT_EQ(shared.size(), 7u);
    EXPECT_EQ(engine::valueAt(shared[3].asValueMap(), "question").asString(), "fourth");

    // The scenes rebuild the same bank from the shared list without repeating the warnings.
    const int before = engine::log::problemCount();
    // fromSharedList filters the same records again without logging, so nothing is counted.
    EXPECT_EQ(numbersOf(QuestionBank::fromSharedList().questions()), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(engine::log::problemCount(), before);
}

TEST_F(QuestionBankLoading, TheBankAndTheInterviewSetsComeFromTheirKeys) {
    writeQuizFile({
        {"quiz", {questionJson("中文")}},
        {"quiz-en", {questionJson("one", {"Grammar"}), questionJson("two", {"Data"})}},
        {"mianShiTi1", {{{"question", "Why?"}, {"answer", "Because."}}, "odd", {{"question", "How?"}}}},
        {"mianShiTi2", {{{"question", "When?"}, {"answer", "Now."}}}},
        {"mianShiTi3", {{{"question", "Where?"}, {"answer", "Here."}}}},
    });
    // With every interview set present and the English bank well formed, this load warns about
    // nothing.
    freshGlobal("en");

    int warnings = 0;
    const QuestionBank bank = loadCountingWarnings(warnings);
    EXPECT_EQ(warnings, 0);
    ASSERT_EQ(bank.questions().size(), 2u);
    EXPECT_EQ(bank.questions()[1].text, "two");
    EXPECT_EQ(state::Global::getInstance().questionList.size(), 2u);
    // Index 5 of the counts is category 6.
    EXPECT_EQ(bank.categoryCounts(true)[5], 1) << "\"Data\" is category 6";

    const QuizFile file = QuizFile::read();
    const auto set1 = file.interviewSet(1);
    ASSERT_EQ(set1.size(), 3u);
    EXPECT_EQ(set1[0].answer, "Because.");
    EXPECT_EQ(set1[1].question, "") << "an odd record keeps its place, empty";
    EXPECT_EQ(set1[2].question, "How?");
    EXPECT_EQ(set1[2].answer, "");
    EXPECT_EQ(file.interviewSet(2)[0].question, "When?");
    // Any number but 1 and 2 names the third set.
    for (int set : {3, 0, 4}) EXPECT_EQ(file.interviewSet(set)[0].question, "Where?") << set;
    EXPECT_EQ(file.interviewSetSize(1), 3);
}

TEST_F(QuestionBankLoading, AMissingFileGivesEmptyListsAndOneWarning) {
    freshGlobal("zh");
    // A list left over from an earlier load must be cleared by the failed read.
    state::Global::getInstance().questionList = ValueVector{Value("left over")};

    int warnings = 0;
    const QuestionBank bank = loadCountingWarnings(warnings);
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(bank.questions().empty());
    EXPECT_TRUE(state::Global::getInstance().questionList.empty());
    EXPECT_EQ(bank.categoryCounts(false), (std::array<int, quiz::kCategoryCount>{}));
    EXPECT_TRUE(bank.drawRandomQuiz().empty());
    EXPECT_EQ(QuizFile::read().interviewSetSize(1), 0);
}

// With 30 questions, every draw is ten distinct numbers from 1 to 29; question 30, the last, is
// never drawn.
TEST(QuestionBankRandomQuiz, DrawsTenDistinctQuestionsNeverTheLast) {
    const QuestionBank bank(bankOf(30));
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::instance().seed(seed);
        const std::vector<int> numbers = numbersOf(bank.drawRandomQuiz());
        ASSERT_EQ(numbers.size(), 10u);
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 10u);
        for (int number : numbers) EXPECT_TRUE(number >= 1 && number < 30) << number;

        // The same draw as the shared random helper's, so a seeded run repeats it.
        engine::Random::instance().seed(seed);
        std::vector<int> expected;
        // randomDistinct(29, 10) gives indices 0 to 28, and adding 1 turns them into question
        // numbers, so a matching draw is the same sequence for the same seed.
        for (const Value& index : state::Global::randomDistinct(29, 10)) expected.push_back(index.asInt() + 1);
        EXPECT_EQ(numbers, expected);
    }
}

// Only questions 1 to size - 1 are candidates and at most ten are drawn: a bank of 11 gives all
// 10, a bank of 10 gives 9, and banks of 0 or 1 give none.
TEST(QuestionBankRandomQuiz, ShortBanksGiveWhatLiesBelowTheirLastQuestion) {
    const struct {
        int bankSize;
        std::size_t drawn;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {10, 9}, {11, 10}};
    for (const auto& c : cases) {
        const QuestionBank bank(bankOf(c.bankSize));
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "bank of " << c.bankSize << ", seed " << seed);
            engine::Random::instance().seed(seed);
            const std::vector<int> numbers = numbersOf(bank.drawRandomQuiz());
            ASSERT_EQ(numbers.size(), c.drawn);
            // Every candidate, each once: exactly the questions 1 .. size - 1.
            std::vector<int> sorted = numbers;
            std::sort(sorted.begin(), sorted.end());
            for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i], static_cast<int>(i) + 1);
        }
    }
}

// Of 12 records, record 5 is dropped and record 12 is the last, which leaves exactly ten
// candidates, so every draw must be all of them.
TEST(QuestionBankRandomQuiz, DroppedRecordsAreNeverDrawnAndTheLastRecordStaysOut) {
    ValueVector records = bankOf(12);
    records[4] = Value("not a dictionary");  // question 5
    const QuestionBank bank(records);
    const std::set<int> candidates{1, 2, 3, 4, 6, 7, 8, 9, 10, 11};
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::instance().seed(seed);
        const std::vector<int> numbers = numbersOf(bank.drawRandomQuiz());
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()), candidates) << seed;
    }
}
