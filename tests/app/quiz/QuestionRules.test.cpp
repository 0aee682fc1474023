/*
 * Checks the rules a single quiz question follows on its own. Its kind and worth come from how
 * many parts "right" has and whether the third answer is "0". A selection is judged against the
 * parsed options, and option lines and kind labels are formatted per language. Records are read by
 * Question::fromRecord, which gives its reason when it refuses one. The ten categories are looked
 * up by number and by their name in each language.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "quiz/Category.h"
#include "quiz/Question.h"
#include "quiz/QuestionKind.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using quiz::Question;

namespace {

// The fourth answer is always "0", and the third is chosen per case; with a single right part, a
// third answer of "0" makes the question true/false instead of single choice.
Question questionWith(const std::string& right, const std::string& thirdAnswer) {
    Question question;
    question.number = 1;
    question.answers = {"A", "B", thirdAnswer, "0"};
    question.right = right;
    return question;
}

ValueMap wellFormedRecord() {
    return ValueMap{{"question", "Which?"},
                    {"answers", ValueVector{"A", "B", "C", "D"}},
                    {"right", "1,3"},
                    {"tags", ValueVector{"语法"}}};
}

}  // namespace

// Two right parts make a question multiple choice worth 10; no parts make it multiple choice worth
// only 5, and then the empty selection is the one that is right.
TEST(QuestionRules, KindJudgingAndWorth) {
    struct Case {
        const char* right;
        const char* thirdAnswer;
        quiz::QuestionKind kind;
        int worth;
        std::set<int> selected;
        bool isRight;
    };
    const Case cases[] = {
        {"2", "0", quiz::kTrueFalse, 5, {2}, true},
        {"2", "0", quiz::kTrueFalse, 5, {1}, false},
        {"2", "C", quiz::kSingleChoice, 5, {2}, true},
        {"2", "C", quiz::kSingleChoice, 5, {2, 3}, false},
        {"2,", "C", quiz::kSingleChoice, 5, {2}, true},
        {"1,3", "C", quiz::kMultipleChoice, 10, {3, 1}, true},
        {"3,1", "C", quiz::kMultipleChoice, 10, {1, 3}, true},
        {"1,3", "C", quiz::kMultipleChoice, 10, {1}, false},
        {"1,3", "C", quiz::kMultipleChoice, 10, {1, 2, 3}, false},
        {"1,3", "C", quiz::kMultipleChoice, 10, {1, 2}, false},
        // Two parts make a multiple-choice question even when the third answer is unused.
        {"1, 3", "0", quiz::kMultipleChoice, 10, {1, 3}, true},
        // A doubled part still counts as two: no selection of distinct options matches it.
        {"1,1", "C", quiz::kMultipleChoice, 10, {1, 2}, false},
        // No right option: multiple choice, worth 5, and any selection is wrong.
        {"", "C", quiz::kMultipleChoice, 5, {1}, false},
        {",,", "C", quiz::kMultipleChoice, 5, {}, true},
        // A part without digits reads as option 0, which no option line carries.
        {"x", "C", quiz::kSingleChoice, 5, {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("right \"") + c.right + "\", third answer \"" + c.thirdAnswer + "\"");
        const Question question = questionWith(c.right, c.thirdAnswer);
        EXPECT_EQ(question.kind(), c.kind);
        EXPECT_EQ(question.worth(), c.worth);
        EXPECT_EQ(question.isRightAnswer(c.selected), c.isRight);
    }
}

// Empty parts are skipped, but a non-empty part with no leading digits becomes 0. Leading blanks
// and a sign are read, reading stops at the first non-digit ("2x" gives 2), and a value too large
// for int is clamped to 2147483647.
TEST(QuestionRules, RightIsSplitAtCommasAndReadLikeAtoi) {
    const struct {
        const char* right;
        std::vector<int> options;
    } cases[] = {
        {"1, 3", {1, 3}}, {"2,", {2}},       {",,1", {1}},        {"x", {0}},    {"", {}},
        {",,", {}},       {"1,,4", {1, 4}},  {" \t2", {2}},       {"2x,3", {2, 3}}, {"12", {12}},
        {"-1", {-1}},     {"3 ,4", {3, 4}},  {"99999999999", {2147483647}},
    };
    for (const auto& c : cases) EXPECT_EQ(Question::splitRight(c.right), c.options) << '"' << c.right << '"';
}

// A shown line is "n. text " with a trailing space; empty text and "00" are still shown, while "0"
// and numbers outside 1 to 4 give an empty line.
TEST(QuestionRules, OptionLines) {
    Question question;
    question.answers = {"Swift", "0", "", "00"};
    EXPECT_EQ(question.optionLine(1), "1. Swift ");
    EXPECT_EQ(question.optionLine(2), "") << "an option \"0\" is not shown";
    EXPECT_EQ(question.optionLine(3), "3.  ");
    EXPECT_EQ(question.optionLine(4), "4. 00 ");
    EXPECT_EQ(question.optionLine(0), "");
    EXPECT_EQ(question.optionLine(5), "");
}

// In English, true/false and single choice share the label "One answer".
TEST(QuestionRules, KindLabels) {
    const struct {
        quiz::QuestionKind kind;
        const char* chinese;
        const char* english;
    } cases[] = {
        {quiz::kTrueFalse, "判断题", "One answer"},
        {quiz::kSingleChoice, "单选题", "One answer"},
        {quiz::kMultipleChoice, "多选题", "Multiple answers"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quiz::kindLabel(c.kind, false), c.chinese);
        EXPECT_EQ(quiz::kindLabel(c.kind, true), c.english);
    }
}

// A non-string answer is kept as text ("2"), answers past the fourth are kept, and the number is
// the position given by the caller.
TEST(QuestionRules, ARecordIsReadWhole) {
    ValueMap record = wellFormedRecord();
    record["answers"] = ValueVector{"A", 2, "0", "0", "extra"};
    record["tags"] = ValueVector{"语法", "界面"};
    const auto question = Question::fromRecord(record, 7);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->number, 7);
    EXPECT_EQ(question->text, "Which?");
    EXPECT_EQ(question->answers, (std::vector<std::string>{"A", "2", "0", "0", "extra"}));
    EXPECT_EQ(question->right, "1,3");
    EXPECT_EQ(question->tags, (std::vector<std::string>{"语法", "界面"}));
}

// Answers that are text or missing are refused for the same reason as three answers, since the
// check is on an array of at least four.
TEST(QuestionRules, MalformedRecordsAreRefusedWithTheirReason) {
    auto without = [](const char* key) {
        ValueMap record = wellFormedRecord();
        record.erase(key);
        return record;
    };
    auto with = [](const char* key, Value value) {
        ValueMap record = wellFormedRecord();
        record[key] = std::move(value);
        return record;
    };
    const struct {
        const char* what;
        Value record;
        const char* reason;
    } cases[] = {
        {"a list", ValueVector{"question"}, "not a dictionary"},
        {"a text", Value("question"), "not a dictionary"},
        {"three answers", with("answers", ValueVector{"A", "B", "C"}), "fewer than four answers"},
        {"answers as text", with("answers", "A,B,C,D"), "fewer than four answers"},
        {"no answers", without("answers"), "fewer than four answers"},
        {"right as a number", with("right", 2), "\"right\" missing or not a string"},
        {"no right", without("right"), "\"right\" missing or not a string"},
        {"tags as text", with("tags", "语法"), "\"tags\" missing or not an array"},
        {"no tags", without("tags"), "\"tags\" missing or not an array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string whyDropped;
        EXPECT_FALSE(Question::fromRecord(c.record, 1, &whyDropped));
        EXPECT_EQ(whyDropped, c.reason);
    }
    // The question text is not required: a missing one reads as empty.
    const auto untitled = Question::fromRecord(without("question"), 1);
    // A record without a question is still read, with empty text.
    ASSERT_TRUE(untitled);
    EXPECT_EQ(untitled->text, "");
}

// Every one of the ten categories is found by its number and by its own name in each language;
// numbers 0 and 11 find nothing.
TEST(QuestionRules, CategoriesAreFoundByNumberAndByTheirNameInTheLanguage) {
    ASSERT_EQ(quiz::categories().size(), 10u);
    for (const quiz::Category& category : quiz::categories()) {
        SCOPED_TRACE(category.nameEn);
        EXPECT_EQ(quiz::categoryByNumber(category.number), &category);
        EXPECT_EQ(quiz::categoryNamed(category.name, false), &category);
        EXPECT_EQ(quiz::categoryNamed(category.nameEn, true), &category);
    }
    EXPECT_STREQ(quiz::categoryByNumber(1)->nameIn(false), "语法");
    EXPECT_STREQ(quiz::categoryByNumber(10)->nameIn(true), "Security");
    EXPECT_EQ(quiz::categoryByNumber(0), nullptr);
    EXPECT_EQ(quiz::categoryByNumber(11), nullptr);
    // Tags match only as spelled and only in their own language ("iOS" is the same in both).
    EXPECT_EQ(quiz::categoryNamed("grammar", true), nullptr);
    EXPECT_EQ(quiz::categoryNamed("语法", true), nullptr);
    EXPECT_EQ(quiz::categoryNamed("Grammar", false), nullptr);
    EXPECT_EQ(quiz::categoryNamed("iOS", true), quiz::categoryNamed("iOS", false));
}
