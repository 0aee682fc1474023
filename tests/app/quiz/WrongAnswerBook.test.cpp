// The wrong-answer book through the real program: stepping round the book, revealing right
// options against the answer-view allowance, removing questions, and the empty book.

#include <gtest/gtest.h>

#include "app/lesson/PlayerScenario.h"
#include "app/quiz/QuizScenario.h"
#include "app/quiz/SceneDump.h"

namespace {

using namespace testing_support;
using nlohmann::json;

// Menu positions of the two book tiles. Tile 11 is column 0 of row 2 (tapped at 265 530), and tile
// 14 is column 3 of that row.
constexpr int kEnglishBookTile = 11;
constexpr int kChineseBookTile = 14;
// The title label, the first of four option labels (tags 12 to 15) and the status label that shows
// the limit text.
constexpr int kTitleTag = 11, kFirstOptionTag = 12, kStatusTag = 20;
// Tags of the Answer, Remove and Next buttons. captionOf reads the caption from each button's
// child tagged 1.
constexpr int kAnswerTag = 2, kRemoveTag = 3, kNextTag = 4;
// RGB arrays in the form the dump gives for "color": grey for an unrevealed option, green for a
// revealed right one.
const json kGrey = {204, 204, 204};
const json kGreen = {41, 147, 98};

// Three questions numbered 1 to 3: multiple choice (1 and 3 right), single choice, true/false.
json bank() {
    return json::array({quizRecord("Which are keywords?", "1,3", {"Grammar"}, {"let", "make", "var", "with"}),
                        quizRecord("What draws views?", "2", {"UIKit"}, {"Core Data", "UIKit", "Foundation", "Bonjour"}),
                        quizRecord("Arrays are values.", "1", {"Grammar"}, {"True", "False", "0", "0"})});
}

// Both languages get the same bank: the book ignores the categories.
void giveBothBanks(CourseFixture& course) { course.setQuiz({{"quiz", bank()}, {"quiz-en", bank()}}); }

// The menu builds its tiles 0.3 s after opening and fades them in one by one; the book's
// buttons fade in 1 s after it opens.
std::string openBook(int tile) { return "wait 2\n" + QuizTaps::menuTile(tile) + "wait 1.5\n"; }

// A fresh data directory with "CuotTi_<n>" set to 1 for each number, which puts those questions
// into the book.
std::filesystem::path storeWithBook(const std::string& name, const std::vector<int>& numbers) {
    const auto store = freshDataDir(name);
    for (int number : numbers) storeInt(store, "CuotTi_" + std::to_string(number), 1);
    return store;
}

json option(const json& dump, int line) { return sceneChild(dump, kFirstOptionTag + line - 1); }

// The book holds questions 1 and 3, so titles count "/2".
TEST(WrongAnswerBook, RevealingCostsOneViewOnceAndTheQuestionStaysRevealed) {
    CourseFixture course;
    course.setQuiz({{"quiz-en", bank()}});
    const auto store = storeWithBook("book-reveal", {1, 3});
    // Views earned before the allowance was first read are overwritten by the first grant.
    storeInt(store, "ViewAnswerCount", 7);
    // Opens the book, taps Answer twice with 0.3 s between, then steps Next twice. The second Next
    // goes past the last question, so it shows the first one again.
    const ProgramRun run = play(course,
                                openBook(kEnglishBookTile) + "dump open.json\n" + QuizTaps::firstButton() + "wait 0.3\n" +
                                    QuizTaps::firstButton() + "wait 1\ndump revealed.json\n" + QuizTaps::bookNext() +
                                    "wait 1\ndump second.json\n" + QuizTaps::bookNext() + "wait 1\ndump wrapped.json",
                                PlayOptions().startingIn("quiz").inLanguage("en").withStore(store.string()));

    const json open = run.readJson("open.json");
    EXPECT_EQ(open["scene"], "SceanCuoTi");
    EXPECT_EQ(textOf(open, kTitleTag), "[1/2] Which are keywords? [Multiple answers]：");
    EXPECT_EQ(option(open, 1)["text"], "1. let ");
    EXPECT_EQ(option(open, 1)["color"], kGrey);
    // Before any tap the stored 7 is already replaced by the grant of 100.
    EXPECT_EQ(captionOf(open, kAnswerTag), "Answer [100]") << "the first read grants 100";
    EXPECT_EQ(sceneChild(open, kAnswerTag)["opacity"], 255);
    EXPECT_EQ(captionOf(open, kRemoveTag), "Remove");
    EXPECT_EQ(captionOf(open, kNextTag), "Next");

    const json revealed = run.readJson("revealed.json");
    EXPECT_EQ(captionOf(revealed, kAnswerTag), "Answer [99]") << "the second tap spends nothing";
    for (int line : {1, 3}) {
        // rfind(prefix, 0) == 0 is a starts-with check. Right options 1 and 3 gain a "√ " mark and
        // turn green.
        EXPECT_EQ(option(revealed, line)["text"].get<std::string>().rfind("√ ", 0), 0u) << line;
        EXPECT_EQ(option(revealed, line)["color"], kGreen) << line;
    }
    EXPECT_EQ(option(revealed, 2)["text"], "2. make ");
    EXPECT_EQ(option(revealed, 2)["color"], kGrey);

    const json second = run.readJson("second.json");
    EXPECT_EQ(textOf(second, kTitleTag), "[2/2] Arrays are values. [One answer]：");
    // Question 3 was never revealed, so its right option keeps the plain text and the full-opacity
    // Answer button.
    EXPECT_EQ(option(second, 1)["text"], "1. True ") << "not revealed, so not marked";
    EXPECT_EQ(option(second, 3)["text"], "") << "an option \"0\" stays empty";
    EXPECT_EQ(sceneChild(second, kAnswerTag)["opacity"], 255);

    const json wrapped = run.readJson("wrapped.json");
    EXPECT_EQ(textOf(wrapped, kTitleTag).rfind("[1/2] ", 0), 0u) << "Next on the last shows the first";
    EXPECT_EQ(option(wrapped, 1)["text"], "√ 1. let ");
    EXPECT_EQ(option(wrapped, 1)["color"], kGreen);
    // The reveal is remembered, so coming back to question 1 shows it marked, and Answer is dimmed
    // to opacity 50.
    EXPECT_EQ(sceneChild(wrapped, kAnswerTag)["opacity"], 50) << "a revealed question disables Answer";

    EXPECT_EQ(storedInt(store, "ViewAnswerCount"), 99);
    EXPECT_EQ(storedInt(store, "hasGetFirst50Counts"), 1);
    // The reveal is stored per question number, so question 3 stays at 0.
    EXPECT_EQ(storedInt(store, "isCuoTiOpen_1"), 1);
    EXPECT_EQ(storedInt(store, "isCuoTiOpen_3"), 0);
    EXPECT_EQ(storedInt(store, "CuotTi_1"), 1) << "revealing does not take a question out of the book";
    // soundsAfterEntering clears its list at the book's entry. No taps inside the book add a
    // sound.
    EXPECT_TRUE(soundsAfterEntering(run, "SceanCuoTi").empty()) << "only the back button clicks";
}

// The allowance is already granted (hasGetFirst50Counts is 1), so no 100 arrives and the stored
// count is used as it is.
TEST(WrongAnswerBook, WithNoViewsLeftAnswerShowsTheLimitAndSpendsNothing) {
    struct Case {
        const char* lang;
        int tile;
        int storedViews;  // a negative count reads as 0
        const char* caption;
        const char* limitText;
    };
    const Case cases[] = {
        {"en", kEnglishBookTile, 0, "Answer [0]",
         "To see the answer:\n1、Finish one tutorial to get one chance to show the answer; \n2、Finish one quiz to get "
         "one chance to show the answer;"},
        {"zh", kChineseBookTile, -3, "查看答案[0]",
         "为了提高学习质量，对查看答案的次数进行了限制，为了查看答案您可以：\n1、每学完一节课程，获得一次查看答案的机会；"
         "\n2、每答完十道题目，获得一次查看答案的机会，加油！"},
    };
    CourseFixture course;
    giveBothBanks(course);
    for (const Case& c : cases) {
        const auto store = storeWithBook(std::string("book-limit-") + c.lang, {1});
        // Without this flag the first read would grant 100, and the limit case could not be
        // reached.
        storeInt(store, "hasGetFirst50Counts", 1);
        storeInt(store, "ViewAnswerCount", c.storedViews);
        const ProgramRun run = play(course, openBook(c.tile) + "dump open.json\n" + QuizTaps::firstButton() + "wait 1\ndump tapped.json",
                                    PlayOptions().startingIn("quiz").inLanguage(c.lang).withStore(store.string()));

        const json open = run.readJson("open.json");
        EXPECT_EQ(captionOf(open, kAnswerTag), c.caption) << c.lang;
        // With nothing left, Answer is dimmed from the start.
        EXPECT_EQ(sceneChild(open, kAnswerTag)["opacity"], 50) << c.lang;
        const json tapped = run.readJson("tapped.json");
        EXPECT_EQ(textOf(tapped, kStatusTag), c.limitText) << c.lang;
        // After 1 s the status label shows the language's limit text at full opacity.
        EXPECT_EQ(sceneChild(tapped, kStatusTag)["opacity"], 255) << c.lang << ": the blink ends shown";
        EXPECT_EQ(option(tapped, 1)["color"], kGrey) << c.lang << ": nothing revealed";
        // The stored count is left as it was, even the negative -3.
        EXPECT_EQ(storedInt(store, "ViewAnswerCount"), c.storedViews) << c.lang;
        EXPECT_EQ(storedInt(store, "isCuoTiOpen_1"), 0) << c.lang;
    }
}

// The book holds only question 2.
TEST(WrongAnswerBook, RemovingTheOnlyQuestionEmptiesTheScreenAndBackLeadsToTheMenu) {
    CourseFixture course;
    giveBothBanks(course);
    const auto store = storeWithBook("book-remove-last", {2});
    // After the book empties, taps where its buttons were must do nothing.
    const ProgramRun run = play(course,
                                openBook(kEnglishBookTile) + QuizTaps::bookRemove() + "wait 1\ndump empty.json\n" +
                                    QuizTaps::firstButton() + QuizTaps::bookNext() + QuizTaps::bookRemove() +
                                    "wait 0.5\n" + QuizTaps::back() + "wait 1",
                                PlayOptions().startingIn("quiz").inLanguage("en").withStore(store.string()));

    const json empty = run.readJson("empty.json");
    EXPECT_EQ(textOf(empty, kTitleTag), "Here are all failed items, but not yet:");
    for (int tag : {kFirstOptionTag, kFirstOptionTag + 1, kFirstOptionTag + 2, kFirstOptionTag + 3, kAnswerTag,
                    kRemoveTag, kNextTag}) {
        // An emptied book moves its four options and three buttons to (-1000, -1000), off screen.
        // That is why the later taps on their places hit nothing.
        EXPECT_EQ(sceneChild(empty, tag)["x"], -1000) << tag;
        EXPECT_EQ(sceneChild(empty, tag)["y"], -1000) << tag;
    }
    // Remove clears the question's flag in the store.
    EXPECT_EQ(storedInt(store, "CuotTi_2"), 0);
    EXPECT_EQ(sceneNames(run).back(), "SceanShuaTi");
    // Only the back tap clicks. Remove and the taps on the emptied places make no sound.
    EXPECT_EQ(soundsAfterEntering(run, "SceanCuoTi"), std::vector<std::string>{"click.mp3"});
}

// Removing question 1 from {1, 2, 3} leaves {2, 3}. The shown position does not go back, so the
// question that moved up into first place is skipped, and "[2/2]" shows question 3.
TEST(WrongAnswerBook, RemoveThenShowsTheQuestionAfterTheOneThatMovedUp) {
    CourseFixture course;
    giveBothBanks(course);
    const auto store = storeWithBook("book-remove-first", {1, 2, 3});
    const ProgramRun run = play(course,
                                openBook(kEnglishBookTile) + QuizTaps::bookRemove() + "wait 1\ndump removed.json\n" +
                                    QuizTaps::bookNext() + "wait 1\ndump next.json",
                                PlayOptions().startingIn("quiz").inLanguage("en").withStore(store.string()));

    EXPECT_EQ(textOf(run.readJson("removed.json"), kTitleTag), "[2/2] Arrays are values. [One answer]：");
    // Next from the last position wraps round to question 2, now first.
    EXPECT_EQ(textOf(run.readJson("next.json"), kTitleTag), "[1/2] What draws views? [One answer]：");
    EXPECT_EQ(storedInt(store, "CuotTi_1"), 0);
    EXPECT_EQ(storedInt(store, "CuotTi_2"), 1);
    EXPECT_EQ(storedInt(store, "CuotTi_3"), 1);
}

TEST(WrongAnswerBook, AnEmptyBookBuildsOnlyBackgroundBackButtonAndTitle) {
    CourseFixture course;
    giveBothBanks(course);
    // A flag for a number the bank does not have puts nothing into the book.
    const auto store = storeWithBook("book-empty", {9});
    const ProgramRun run = play(course,
                                openBook(kChineseBookTile) + "dump empty.json\n" + QuizTaps::firstButton() +
                                    QuizTaps::bookNext() + "wait 0.5\n" + QuizTaps::back() + "wait 1",
                                PlayOptions().startingIn("quiz").inLanguage("zh").withStore(store.string()));

    const json empty = run.readJson("empty.json");
    EXPECT_EQ(empty["scene"], "SceanCuoTi");
    const json& parts = empty["tree"]["children"];
    // ASSERT stops the test before parts[0] and parts[1] are indexed when the count differs, and
    // prints the children.
    ASSERT_EQ(parts.size(), 3u) << parts.dump(1);
    EXPECT_EQ(parts[0]["type"], "LayerColor");
    // The second child is the back picture's sprite, and the third is the title.
    EXPECT_EQ(parts[1]["name"], "itemBack.png");
    EXPECT_EQ(textOf(empty, kTitleTag), "这里显示所有答错的题目，当前还没有错题哦:)");
    // With the book empty, the allowance flag stays 0.
    EXPECT_EQ(storedInt(store, "hasGetFirst50Counts"), 0) << "the allowance is not even read";
    EXPECT_EQ(sceneNames(run).back(), "SceanShuaTi");
}

}  // namespace
