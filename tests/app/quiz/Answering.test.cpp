// The category menu, answering a category, the random quiz and the result, through the real
// program: what the learner sees and what the store keeps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lesson/PlayerScenario.h"
#include "app/quiz/QuizScenario.h"
#include "app/quiz/SceneDump.h"
#include "quiz/SceanShuaTiResult.h"

namespace {

using namespace testing_support;
using nlohmann::json;

// A script step giving the menu time to appear and its tiles time to fade in before the next step.
constexpr const char* kOpenMenu = "wait 2\n";
// A script step letting a scene change finish before the script dumps or taps again.
constexpr const char* kSceneChange = "wait 0.6\n";

/// `count` single-choice questions (option 1 right) tagged `tag`, numbered from `first`.
json singleChoiceQuestions(int count, const std::string& tag, int first = 1) {
    // Every record's right answer is "1". The question text carries its number, so the labels the
    // tests expect, such as "[10/10] Question 10", name the question.
    json records = json::array();
    for (int i = first; i < first + count; ++i) records.push_back(quizRecord("Question " + std::to_string(i), "1", {tag}));
    return records;
}

/// A quiz file whose two banks hold `zh` and `en`, with small interview sets.
json quizFile(json zh, json en) {
    // "quiz" is the Chinese bank and "quiz-en" the English one. The interview sets hold 2, 1 and 0
    // records, which the Chinese menu shows as the counts on tiles 21 and 23.
    return {{"quiz", std::move(zh)},
            {"quiz-en", std::move(en)},
            {"mianShiTi1", {interviewRecord("Q1", "A1"), interviewRecord("Q2", "A2")}},
            {"mianShiTi2", {interviewRecord("Q1", "A1")}},
            {"mianShiTi3", json::array()}};
}

/// Taps option `line`, then Submit.
std::string answerWith(int line) { return QuizTaps::option(line) + "wait 0.1\n" + QuizTaps::firstButton() + "wait 0.3\n"; }

json labelWithText(const json& dump, const std::string& text) {
    // findNode walks the dumped tree and yields a null json when nothing matches, which is why
    // callers test is_null().
    return findNode(dump["tree"], [&](const json& n) { return n.value("type", "") == "Label" && n.value("text", "") == text; });
}

json nodeOfType(const json& dump, const std::string& type) {
    return findNode(dump["tree"], [&](const json& n) { return n.value("type", "") == type; });
}

TEST(QuizMenu, ShowsOneTilePerCategoryAndTheSpecialTilesOfTheLanguage) {
    struct Case {
        std::string lang;
        int tiles;
        std::vector<std::pair<int, std::string>> captions;  // tag, caption
        int counted;                                         // tag of the tile counting both tags
    };
    // Tiles are tagged from 11, so English has tags 11 to 22 and Chinese 11 to 25. Tag 12 is the
    // tile counting the second tag, the only one the two-tagged record carries.
    const Case cases[] = {
        {"en", 12, {{11, "Grammar"}, {21, "Items"}, {22, "Random"}}, 12},
        {"zh", 15, {{11, "语法"}, {21, "面试题一"}, {23, "面试题三"}, {24, "错题集"}, {25, "随机答题"}}, 12},
    };
    CourseFixture course;
    // Three questions tagged with the first category plus one tagged with both give the first tile
    // 4 and the second tile 1.
    json zh = singleChoiceQuestions(3, "语法");
    zh.push_back(quizRecord("Two categories", "1", {"语法", "常识"}));
    json en = singleChoiceQuestions(3, "Grammar");
    en.push_back(quizRecord("Two categories", "1", {"Grammar", "General"}));
    course.setQuiz(quizFile(zh, en));
    for (const Case& c : cases) {
        // Both languages read the same course file, each in a separate run of the program.
        const ProgramRun run = play(course, std::string(kOpenMenu) + "dump menu.json\nshot menu-" + c.lang + ".png",
                                    PlayOptions().startingIn("quiz").inLanguage(c.lang));
        const json dump = run.readJson("menu.json");
        EXPECT_EQ(dump["scene"], "SceanShuaTi");
        for (int tag = 11; tag < 11 + c.tiles; ++tag) EXPECT_FALSE(nodeTagged(dump, tag).is_null()) << c.lang << " " << tag;
        // The tag one past the last tile must be empty, so the menu has exactly c.tiles tiles.
        EXPECT_TRUE(nodeTagged(dump, 11 + c.tiles).is_null()) << c.lang;
        for (const auto& [tag, caption] : c.captions)
            EXPECT_EQ(nodeTagged(dump, tag)["children"][0]["text"], caption) << c.lang << " " << tag;
        const auto shown = [&](int tag) { return nodeTagged(dump, tag)["children"]; };
        EXPECT_EQ(shown(11)[1]["text"], "4") << "the question with two tags counts in both";
        EXPECT_EQ(shown(c.counted)[1]["text"], "1");
        // Tag 13 is a category tile whose tag no question carries.
        EXPECT_EQ(shown(13)[1]["text"], "0");
        // A yellow tile has only its caption child, with no count.
        EXPECT_EQ(shown(c.lang == "en" ? 21 : 24).size(), 1u) << "a yellow tile shows no number";
        if (c.lang == "zh") {
            EXPECT_EQ(shown(21)[1]["text"], "2") << "interview tiles count their set";
            EXPECT_EQ(shown(23)[1]["text"], "0");
        }
        // The last tile is the last to fade in, so full opacity there means the whole menu has
        // finished.
        EXPECT_EQ(nodeTagged(dump, 11 + c.tiles - 1)["opacity"], 255) << "every tile has faded in";
    }
}

TEST(QuizAnswering, AGroupOfTenWithSevenRightShowsSeventyPercentAndKeepsTheBook) {
    struct Case {
        std::string lang, tag, percent, rating;
    };
    const Case cases[] = {{"en", "Grammar", "70%", "Great"}, {"zh", "语法", "正确率：70%", "很棒"}};
    for (const Case& c : cases) {
        CourseFixture course;
        // Both banks hold 12 questions, so a group of ten ends before the category does.
        course.setQuiz(quizFile(singleChoiceQuestions(12, "语法"), singleChoiceQuestions(12, "Grammar")));
        const auto store = freshDataDir("quiz-group-" + c.lang);
        storeInt(store, "CuotTi_1", 1);  // in the book from before; answered right now
        std::string script = std::string(kOpenMenu) + QuizTaps::menuTile(1) + kSceneChange;
        // Questions 1 to 7 get option 1, which is right, and questions 8 to 10 get option 2, which
        // is wrong.
        for (int question = 1; question <= 10; ++question) script += answerWith(question <= 7 ? 1 : 2);
        script += "wait 1.5\ndump result.json\nshot result-" + c.lang + ".png";
        const ProgramRun run = play(course, script, PlayOptions().startingIn("quiz").inLanguage(c.lang).withStore(store));
        const json dump = run.readJson("result.json");
        EXPECT_EQ(dump["scene"], "SceanShuaTiResult") << c.lang;
        EXPECT_FALSE(labelWithText(dump, c.percent).is_null()) << c.lang;
        EXPECT_FALSE(labelWithText(dump, c.rating).is_null()) << c.lang;
        EXPECT_EQ(storedInt(store, "CuotTi_1"), 0) << "a right answer takes a question out of the book";
        EXPECT_EQ(storedInt(store, "CuotTi_7"), 0);
        for (int wrong = 8; wrong <= 10; ++wrong) EXPECT_EQ(storedInt(store, "CuotTi_" + std::to_string(wrong)), 1) << wrong;
        // A right single-choice answer is worth 5, so 7 right answers give 35.
        EXPECT_EQ(storedInt(store, "TotalScore"), 7 * 5);
        EXPECT_EQ(storedInt(store, "ShuaTi_1_current"), 11) << "the next visit starts the next group";
        // Once the result is shown, the group's counters return to zero.
        EXPECT_EQ(storedInt(store, "currentGroupCorrectNum_1"), 0);
        EXPECT_EQ(storedInt(store, "currentGroupWrongNum_1"), 0);
        EXPECT_EQ(storedInt(store, "ViewAnswerCount"), 1) << "the result earns one answer view";
    }
}

TEST(QuizAnswering, TheStoredPositionChoosesTheGroupAndItsLabels) {
    struct Case {
        int stored;
        std::string label;
        int questions;
    };
    // Groups are ten questions long. Position 10 is the last of questions 1 to 10. Position 11
    // opens 11 to 20. Position 21 opens the last group, which ends at the category's 23rd
    // question.
    const Case cases[] = {{10, "[10/10] Question 10", 23}, {11, "[11/20] Question 11", 23}, {21, "[21/23] Question 21", 23}};
    CourseFixture course;
    course.setQuiz(quizFile(json::array(), singleChoiceQuestions(23, "Grammar")));
    for (const Case& c : cases) {
        const auto store = freshDataDir("quiz-position-" + std::to_string(c.stored));
        storeInt(store, "ShuaTi_1_current", c.stored);
        storeInt(store, "currentGroupCorrectNum_1", 4);
        storeInt(store, "currentGroupWrongNum_1", 2);
        const ProgramRun run = play(course, std::string(kOpenMenu) + QuizTaps::menuTile(1) + kSceneChange + "dump question.json\n",
                                    PlayOptions().startingIn("quiz").inLanguage("en").withStore(store));
        const json dump = run.readJson("question.json");
        // rfind(x, 0) == 0 tests that the text starts with x. The tag-11 text goes on past the
        // "[One answer]" marker.
        EXPECT_EQ(textOf(dump, 11).rfind(c.label + " [One answer]", 0), 0u) << textOf(dump, 11);
        EXPECT_EQ(textOf(dump, 20), "Correct: 4     Incorrect: 2") << "the group's counters carry over";
        EXPECT_EQ(textOf(dump, 12), "1. A ");
    }
    // The last question of a group hands over to the result; past the category's end the
    // position returns to the first question.
    const auto store = freshDataDir("quiz-position-end");
    // Position 23 is the last question of both its group and the category. One right answer shows
    // 100%, and the position wraps to 1.
    storeInt(store, "ShuaTi_1_current", 23);
    const ProgramRun run = play(course, std::string(kOpenMenu) + QuizTaps::menuTile(1) + kSceneChange + answerWith(1) + "wait 1.5\ndump result.json\n",
                                PlayOptions().startingIn("quiz").inLanguage("en").withStore(store));
    EXPECT_EQ(run.readJson("result.json")["scene"], "SceanShuaTiResult");
    EXPECT_FALSE(labelWithText(run.readJson("result.json"), "100%").is_null());
    EXPECT_EQ(storedInt(store, "ShuaTi_1_current"), 1);
}

TEST(QuizAnswering, SubmitWaitsForEnoughSelectedOptionsAndSaysWhatIsMissing) {
    CourseFixture course;
    // The "1,3" answer makes the first question multiple choice. The third record also brings its
    // own option texts.
    json en = json::array({quizRecord("Pick two", "1,3", {"Grammar"}), quizRecord("Pick one", "2", {"Grammar"}),
                           quizRecord("True?", "1", {"Grammar"}, {"Yes", "No", "0", "0"})});
    course.setQuiz(quizFile(json::array(), en));
    // The script picks option 1 of "Pick two" and submits, which is refused, then adds option 3
    // and submits. On "Pick one" it submits with nothing chosen, taps option 2 twice, then taps
    // option 1.
    const std::string script = std::string(kOpenMenu) + QuizTaps::menuTile(1) + kSceneChange +  //
                               QuizTaps::option(1) + "wait 0.1\n" + QuizTaps::firstButton() + "wait 0.7\ndump one-of-two.json\n" +
                               QuizTaps::option(3) + "wait 0.1\ndump two-of-two.json\n" + QuizTaps::firstButton() +
                               "wait 0.8\n" + QuizTaps::firstButton() + "wait 0.7\ndump none.json\n" +  //
                               QuizTaps::option(2) + QuizTaps::option(2) + "wait 0.1\ndump again.json\n" +
                               QuizTaps::option(1) + "wait 0.1\ndump moved.json\n";
    const auto store = freshDataDir("quiz-submit");
    const ProgramRun run = play(course, script, PlayOptions().startingIn("quiz").inLanguage("en").withStore(store));
    const json oneOfTwo = run.readJson("one-of-two.json");
    // Tag 2 is Submit. It stays at opacity 50 until enough options are chosen.
    EXPECT_EQ(nodeTagged(oneOfTwo, 2)["opacity"], 50) << "one option of a multiple-choice question is not enough";
    EXPECT_EQ(textOf(oneOfTwo, 20), "Please select multiple answers before submitting");
    EXPECT_EQ(textOf(oneOfTwo, 11).rfind("[1/3] Pick two [Multiple answers]", 0), 0u);
    EXPECT_EQ(nodeTagged(run.readJson("two-of-two.json"), 2)["opacity"], 255);
    // The refused submit counted nothing.
    EXPECT_EQ(textOf(run.readJson("two-of-two.json"), 20), "Correct: 0     Incorrect: 0");

    const json none = run.readJson("none.json");
    EXPECT_EQ(textOf(none, 11).rfind("[2/3] Pick one", 0), 0u);
    EXPECT_EQ(textOf(none, 20), "Please select at least one answer before submitting");
    const json again = run.readJson("again.json");
    // 41, 147, 98 is the colour of a chosen option and 103, 181, 235 of an unchosen one.
    EXPECT_EQ(nodeTagged(again, 13)["color"], json({41, 147, 98})) << "tapping the chosen option keeps it chosen";
    EXPECT_EQ(nodeTagged(again, 2)["opacity"], 255);
    const json moved = run.readJson("moved.json");
    EXPECT_EQ(nodeTagged(moved, 12)["color"], json({41, 147, 98}));
    EXPECT_EQ(nodeTagged(moved, 13)["color"], json({103, 181, 235})) << "one answer at a time";
    // Only "Pick two" was submitted, since "Pick one" never gets a second submit, so the score is
    // its 10 alone.
    EXPECT_EQ(storedInt(store, "TotalScore"), 10) << "two right options are worth 10";
}

TEST(QuizRandom, TenDrawnQuestionsLeadToTheResultWithFireworksAndContinueDrawsAgain) {
    CourseFixture course;
    // Eleven questions: the last one is never drawn, so the ten others are asked.
    course.setQuiz(quizFile(json::array(), singleChoiceQuestions(11, "Grammar")));
    // Tile 12 opens the random quiz, the SceanDaTiSuiJi scene the first dump expects.
    std::string script = std::string(kOpenMenu) + QuizTaps::menuTile(12) + kSceneChange + "dump first.json\n";
    for (int question = 1; question <= 10; ++question) script += answerWith(1);
    // The result is dumped 1.5 s after the last answer, before the fireworks, and again 2.5 s
    // later once they have started.
    script += "wait 1.5\ndump result.json\nwait 2.5\ndump fireworks.json\nshot fireworks.png\n" + QuizTaps::resultContinue() +
              kSceneChange + "dump again.json\n";
    const auto store = freshDataDir("quiz-random");
    const ProgramRun run = play(course, script, PlayOptions().startingIn("quiz").inLanguage("en").withStore(store));
    EXPECT_EQ(run.readJson("first.json")["scene"], "SceanDaTiSuiJi");
    EXPECT_EQ(textOf(run.readJson("first.json"), 11).rfind("[1/10] Question ", 0), 0u);
    EXPECT_EQ(captionOf(run.readJson("first.json"), 3), "Share");
    const json result = run.readJson("result.json");
    EXPECT_EQ(result["scene"], "SceanShuaTiResult");
    EXPECT_FALSE(labelWithText(result, "100%").is_null());
    EXPECT_TRUE(nodeOfType(result, "ParticleSystemQuad").is_null()) << "the fireworks wait 2.5 s";
    EXPECT_FALSE(nodeOfType(run.readJson("fireworks.json"), "ParticleSystemQuad").is_null());
    EXPECT_EQ(run.readJson("again.json")["scene"], "SceanDaTiSuiJi");
    // Ten right answers at 5 each give 50.
    EXPECT_EQ(storedInt(store, "TotalScore"), 50);
    // The position key was never written, so the fresh store still reads 0.
    EXPECT_EQ(storedInt(store, "ShuaTi_1_current"), 0) << "the random quiz keeps no position";
}

TEST(QuizRandom, AnEmptyCategoryGivesAnEmptyResultAndAnEmptyBankSaysSo) {
    CourseFixture course;
    // The English bank holds one Grammar question, so menu tile 2, a category nothing is tagged
    // with, is empty.
    course.setQuiz(quizFile(json::array(), singleChoiceQuestions(1, "Grammar")));
    // The script opens the empty category and presses Continue, then Escape back to the menu. It
    // opens the empty category again and presses Back. It then opens the random quiz on the empty
    // Chinese side, presses the first button and goes back.
    const ProgramRun run = play(course,
                                std::string(kOpenMenu) + QuizTaps::menuTile(2) + "wait 1.5\ndump empty-category.json\n" +
                                    QuizTaps::resultContinue() + "wait 2\nkey escape\n" + kSceneChange +
                                    "dump after-continue.json\n" + QuizTaps::menuTile(2) + "wait 1.5\n" +
                                    QuizTaps::resultBack() + kOpenMenu + QuizTaps::menuTile(12) + kSceneChange +
                                    "wait 0.5\ndump empty-draw.json\n" + QuizTaps::firstButton() + QuizTaps::back() + kSceneChange +
                                    "dump back.json\n",
                                PlayOptions().startingIn("quiz").inLanguage("en"));
    const json emptyCategory = run.readJson("empty-category.json");
    EXPECT_EQ(emptyCategory["scene"], "SceanShuaTiResult");
    EXPECT_FALSE(labelWithText(emptyCategory, "0%").is_null());
    EXPECT_FALSE(labelWithText(emptyCategory, "Bad").is_null());
    // Continue gives the empty category's result again, which has its buttons: Esc leaves it.
    EXPECT_EQ(run.readJson("after-continue.json")["scene"], "SceanShuaTi");
    const json emptyDraw = run.readJson("empty-draw.json");
    EXPECT_EQ(emptyDraw["scene"], "SceanDaTiSuiJi");
    EXPECT_EQ(textOf(emptyDraw, 11), "There are no questions to draw yet.");
    EXPECT_EQ(run.readJson("back.json")["scene"], "SceanShuaTi");
}

TEST(QuizResult, RatingWordsAndFireworksFollowThePercentage) {
    struct Case {
        int percentage;
        const char* chinese;
        const char* english;
        bool fireworks;
    };
    // The rating words are: below 50 "Bad", 50 to 59 "Fine", 60 to 79 "Great", and 80 and above
    // "Perfect". Fireworks come only from 90. Each edge is tested on both sides.
    const Case cases[] = {{0, "加油", "Bad", false},      {40, "加油", "Bad", false},     {50, "及格", "Fine", false},
                          {59, "及格", "Fine", false},    {60, "很棒", "Great", false},   {79, "很棒", "Great", false},
                          {80, "完美", "Perfect", false}, {89, "完美", "Perfect", false}, {90, "完美", "Perfect", true},
                          {100, "完美", "Perfect", true}};
    for (const Case& c : cases) {
        // The second argument picks the English word when true and the Chinese one when false.
        EXPECT_STREQ(quiz::SceanShuaTiResult::ratingFor(c.percentage, false), c.chinese) << c.percentage;
        EXPECT_STREQ(quiz::SceanShuaTiResult::ratingFor(c.percentage, true), c.english) << c.percentage;
        EXPECT_EQ(quiz::SceanShuaTiResult::earnsFireworks(c.percentage), c.fireworks) << c.percentage;
    }
}

}  // namespace
