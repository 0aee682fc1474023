// The quiz answered from the keyboard: the arrows and Enter choose a tile of the menu, 1 to 4
// choose options, Enter submits, Esc goes back; each key plays and stores exactly what the
// touch it stands for does.

#include <gtest/gtest.h>

#include "app/lesson/PlayerScenario.h"
#include "app/quiz/QuizScenario.h"
#include "app/quiz/SceneDump.h"

namespace {

using nlohmann::json;
using namespace testing_support;

// Ten records, all tagged Grammar, are shared by both languages; only question 10 has two right
// options ("1,3"), and the interview sets are empty.
json bankOfTen() {
    json records = json::array();
    for (int i = 1; i <= 10; ++i) records.push_back(quizRecord("Question " + std::to_string(i), i == 10 ? "1,3" : "1", {"Grammar"}));
    return {{"quiz", records}, {"quiz-en", records}, {"mianShiTi1", json::array()}, {"mianShiTi2", json::array()},
            {"mianShiTi3", json::array()}};
}

// One builder serves both runs, so the key run and the touch run send the same steps at the same
// times; with keys, the first Right arrow selects tile 1 and Enter opens it.
struct Answering {
    std::string firstTile() const { return keys ? "key rightarrow\nkey enter\n" : QuizTaps::menuTile(1); }
    std::string option(int line) const { return keys ? "key " + std::to_string(line) + "\n" : QuizTaps::option(line); }
    std::string submit() const { return keys ? "key enter\n" : QuizTaps::firstButton(); }
    std::string back() const { return keys ? "key escape\n" : QuizTaps::resultBack(); }
    bool keys;
};

// Both runs start in English on their own store, so what each stores can be compared key by key
// afterwards.
ProgramRun answerAGroup(const CourseFixture& course, const Answering& by, const std::filesystem::path& store) {
    std::string script = "wait 2\n" + by.firstTile() + "wait 0.6\n";
    // Question 1 submitted too early (nothing chosen), then nine answered, the last a two-option one.
    script += by.submit() + "wait 0.1\n";
    // Questions 1 to 6 get option 1, which is their right answer, and questions 7 to 9 get the
    // wrong option 2; the line after answers question 10 with options 1 and 3.
    for (int question = 1; question <= 9; ++question) script += by.option(question <= 6 ? 1 : 2) + "wait 0.1\n" + by.submit() + "wait 0.3\n";
    script += by.option(1) + by.option(3) + "wait 0.1\n" + by.submit() + "wait 1.5\ndump result.json\n";
    script += by.back() + "wait 1\ndump back.json\n";
    return play(course, script, PlayOptions().startingIn("quiz").inLanguage("en").withStore(store));
}

// Touch and keys answer the same group on separate stores; sounds, the scene sequence and the
// stored keys must all agree.
TEST(KeyboardQuiz, AGroupAnsweredByKeysEndsLikeOneAnsweredByTouch) {
    CourseFixture course;
    course.setQuiz(bankOfTen());
    const auto touchStore = freshDataDir("keyboard-quiz-touch");
    const auto keyStore = freshDataDir("keyboard-quiz-keys");
    const ProgramRun touched = answerAGroup(course, Answering{false}, touchStore);
    const ProgramRun keyed = answerAGroup(course, Answering{true}, keyStore);
    EXPECT_EQ(keyed.readJson("result.json")["scene"], "SceanShuaTiResult");
    EXPECT_EQ(keyed.readJson("back.json")["scene"], "SceanShuaTi");
    EXPECT_EQ(soundsOf(keyed), soundsOf(touched));
    EXPECT_EQ(sceneNames(keyed), sceneNames(touched));
    for (const char* key : {"TotalScore", "ShuaTi_1_current", "CuotTi_7", "CuotTi_1", "CuotTi_10"})
        EXPECT_EQ(storedInt(keyStore, key), storedInt(touchStore, key)) << key;
    // Six right single-answer questions at 5 each plus the right two-option question at 10 give 30
    // + 10 = 40.
    EXPECT_EQ(storedInt(keyStore, "TotalScore"), 6 * 5 + 10) << "six single answers and the two-option one are right";
}

// Each record is in its own category, in category order, so the question that opens names the tile
// the arrows stopped on.
TEST(KeyboardQuiz, TheArrowsMoveOverTheTilesRowByRow) {
    json records = json::array();
    for (const char* category : {"Grammar", "General", "UIKit", "iOS", "Practice", "Data", "Thread", "Network", "Media", "Security"})
        records.push_back(quizRecord(std::string("About ") + category, "1", {category}));
    CourseFixture course;
    course.setQuiz({{"quiz", records}, {"quiz-en", records}, {"mianShiTi1", json::array()}, {"mianShiTi2", json::array()},
                    {"mianShiTi3", json::array()}});
    struct Case {
        const char* keys;
        const char* question;
    };
    // Rows of five: the first arrow chooses tile 1; Right runs on into the next row.
    const Case cases[] = {
        {"key downarrow\n", "About Grammar"},
        {"key rightarrow\nkey rightarrow\nkey rightarrow\nkey downarrow\n", "About Network"},
        {"key rightarrow\nkey downarrow\nkey rightarrow\nkey rightarrow\nkey rightarrow\nkey rightarrow\nkey uparrow\n", "About Practice"},
        {"key leftarrow\nkey leftarrow\nkey rightarrow\nkey rightarrow\nkey rightarrow\nkey rightarrow\nkey rightarrow\n", "About Data"},
    };
    for (const Case& c : cases) {
        // Each case is a fresh run without a store, and Enter opens whichever tile is selected.
        const ProgramRun run = play(course, std::string("wait 2\n") + c.keys + "key enter\nwait 1\ndump d.json\n",
                                    PlayOptions().startingIn("quiz").inLanguage("en"));
        const json dump = run.readJson("d.json");
        EXPECT_EQ(dump["scene"], "SceanDaTi") << c.keys;
        // Trace of the second case: three Rights select tiles 1, 2 and 3, and Down moves five on
        // to tile 8, Network. In the last case the expected Data (tile 6) means the second Left
        // left the selection on tile 1.
        EXPECT_NE(textOf(dump, 11).find(c.question), std::string::npos) << c.keys << ": " << textOf(dump, 11);
    }
}

// Answers 3 and 4 are "0", which are not shown as options, so only keys 1 and 2 have options
// behind them.
TEST(KeyboardQuiz, KeysBeyondTheShownOptionsDoNothing) {
    CourseFixture course;
    json records = json::array({quizRecord("Two options", "1", {"Grammar"}, {"Yes", "No", "0", "0"})});
    course.setQuiz({{"quiz", records}, {"quiz-en", records}, {"mianShiTi1", json::array()}, {"mianShiTi2", json::array()},
                    {"mianShiTi3", json::array()}});
    const ProgramRun run = play(course, "wait 2\n" + QuizTaps::menuTile(1) + "wait 0.6\nkey 3\nkey 5\nwait 0.1\ndump d.json\n",
                                PlayOptions().startingIn("quiz").inLanguage("en"));
    EXPECT_EQ(run.readJson("d.json")["scene"], "SceanDaTi");
    // Neither key 3 nor key 5 plays a sound, so the click of the opening tile is the only one.
    EXPECT_EQ(soundsOf(run).size(), 1u) << "only the tile's click";
}

}  // namespace
