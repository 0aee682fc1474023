// The question bank, the interview sets, the tips and the configuration from a small content
// folder, and the faults in it that the compiler names.

#include <gtest/gtest.h>

#include <functional>

#include "ContentFolder.h"
#include "Course.h"
#include "FakePainter.h"
#include "QuizCompiler.h"

using course::Diagnostics;
using nlohmann::json;
namespace fs = std::filesystem;

using testing_support::ContentFolder;
using testing_support::question;

// The checks rely on records following category order: index 11 is the second record of category
// 6, the one written here, and its tag numbers 6 and 7 come out as the sixth and seventh category
// names in each language.
TEST_F(ContentFolder, BankHasBothLanguagesInCategoryOrderWithTagNames) {
    writeCategory(6, {question(6, "2"), {{"tags", {6, 7}}, {"right", "1"},
                                         {"zh", {{"question", "队列"}, {"answers", {"正确", "错误", "0", "0"}}}},
                                         {"en", {{"question", "Queue"}, {"answers", {"True", "False", "0", "0"}}}}}});
    const json quiz = course::compileQuiz(root / "quiz", problems);
    EXPECT_TRUE(problems.empty()) << allProblems();
    ASSERT_EQ(quiz["quiz"].size(), 20u);
    ASSERT_EQ(quiz["quiz-en"].size(), 20u);
    EXPECT_EQ(quiz["quiz"][0]["tags"], json({"语法"}));
    EXPECT_EQ(quiz["quiz-en"][11]["tags"], json({"Data", "Thread"}));
    // Placeholder options "0" are copied into the bank unchanged.
    EXPECT_EQ(quiz["quiz"][11]["answers"][2], "0");
    EXPECT_EQ(quiz["quiz-en"][1]["right"], "1,3");
    EXPECT_EQ(quiz["quiz-en"][19]["tags"], json({"Security"}));
    EXPECT_EQ(quiz["mianShiTi2"][0]["question"], "Q2");
}

// Each case breaks one thing in a fresh folder and names a message that must appear somewhere in
// the problems. Interview faults leave the 20-record bank untouched, so they set dropsARecord to
// false.
TEST_F(ContentFolder, BrokenBankRecordsAreNamedAndLeftOut) {
    struct Case {
        const char* name;
        std::function<void(ContentFolder&)> breakIt;
        const char* message;
        bool dropsARecord = true;
    };
    const Case cases[] = {
        {"three answers", [](ContentFolder& f) { f.writeCategory(3, {question(3, "1", {"A", "B", "C"})}); },
         "03-c.json: question 1: \"zh\" needs exactly four answers"},
        {"right names a missing option",
         [](ContentFolder& f) { f.writeCategory(4, {question(4, "3", {"True", "False", "0", "0"})}); },
         "04-c.json: question 1: \"right\" names option 3, which is \"0\" in \"zh\""},
        {"right outside 1 to 4", [](ContentFolder& f) { f.writeCategory(5, {question(5, "1,5")}); },
         "05-c.json: question 1: \"right\" names option 5, outside 1 to 4"},
        {"right without a number", [](ContentFolder& f) { f.writeCategory(5, {question(5, ",")}); },
         "05-c.json: question 1: \"right\" names no option"},
        {"unknown tag", [](ContentFolder& f) { f.writeCategory(7, {{{"tags", {7, 11}}, {"right", "1"}}}); },
         "07-c.json: question 1: tag 11 is not a category number 1 to 10"},
        {"missing category", [](ContentFolder& f) { fs::remove(f.root / "quiz/09-c.json"); },
         "no file for category 9"},
        {"empty interview set", [](ContentFolder& f) { f.write("quiz/interview-2.json", {{"records", json::array()}}); },
         "interview-2.json: the interview set is empty", false},
        {"interview without answer",
         [](ContentFolder& f) { f.write("quiz/interview-3.json", {{"records", {{{"question", "Q"}}}}}); },
         "interview-3.json: record 1: needs a question and an answer", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();  // a fresh folder for each case; the last is removed by the fixture
        SetUp();
        c.breakIt(*this);
        // Cleared so that allProblems() holds only this case's messages and cannot match one left
        // from an earlier case.
        problems = {};
        const json quiz = course::compileQuiz(root / "quiz", problems);
        // A substring match, so other messages caused by the same fault do not fail the case.
        EXPECT_NE(allProblems().find(c.message), std::string::npos) << allProblems();
        if (c.dropsARecord) {
            // A dropped record, or a whole missing category file, leaves fewer than the 20 records
            // of a good folder.
            EXPECT_LT(quiz["quiz"].size(), 20u) << "the broken record is not in the bank";
        }
    }
}

TEST_F(ContentFolder, ConfigurationCountsLessonsAndStepsPerChapter) {
    // Makes steps-1 gesture steps and then an empty closing step, so lesson("One", 3) has 3 steps,
    // which the configuration reports as its page count.
    auto lesson = [](const char* title, int steps) {
        json list = json::array();
        for (int i = 1; i < steps; ++i)
            list.push_back({{"gesture", {{"tap", {10, 10}}}}, {"tip", {{"zh", "点"}, {"en", "Tap"}}}});
        list.push_back(json::object());
        return json{{"title", {{"zh", std::string("中") + title}, {"en", title}}}, {"steps", list}};
    };
    // Chapter 4 has no previews, so nothing here needs ffmpeg.
    write("lessons/m4l1.json", lesson("One", 3));
    write("lessons/m4l2.json", lesson("Two", 5));
    write("lessons/m3l1.json", lesson("Three", 2));
    const course::CourseBuild build = course::buildCourse(
        root, resources, [] { return std::make_unique<testing_support::FakePainter>(); }, {}, problems);
    EXPECT_TRUE(problems.empty()) << allProblems();
    const json config = build.plists.at("config.plist");
    // One entry per chapter, all ten of them, zero where no lesson file exists: chapter 3 has m3l1
    // and chapter 4 has m4l1 and m4l2.
    EXPECT_EQ(config["quantityOfLessonsOfLeftMenus"], json({0, 0, 1, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(config["quantityOfPagesOfLeftMenu4"], json({3, 5}));
    // The Chinese titles carry the "中" prefix that the helper puts on them.
    EXPECT_EQ(config["TutorialNameOfMenu4"], json({"中One", "中Two"}));
    EXPECT_EQ(config["EnTutorialNameOfMenu3"], json({"Three"}));
    EXPECT_EQ(config["quantityOfPagesOfLeftMenu10"], json::array());
    // The tips and the news page come from content this test does not write.
    EXPECT_EQ(config["tips_en"], json({"Tip one", "Tip two"}));
    EXPECT_EQ(build.plists.at("settings.plist")["newsPage"], "https://example.org/news");
}

TEST_F(ContentFolder, AGapInTheLessonNumbersIsReported) {
    // Lesson 2 of chapter 2 is skipped, and the gap is reported against the later file, m2l3.json.
    write("lessons/m2l1.json", json::object());
    write("lessons/m2l3.json", json::object());
    // The build itself is discarded; only the problems it records are checked.
    course::buildCourse(root, resources, [] { return std::make_unique<testing_support::FakePainter>(); }, {}, problems);
    EXPECT_NE(allProblems().find("m2l3.json: lesson 2 of chapter 2 is missing before it"), std::string::npos)
        << allProblems();
}
