// The course walker writes the right gestures at the right times, and the real program plays
// every lesson of the shipped course to its end with them, in both interface languages.

#include "CourseWalker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "engine/data/FileUtils.h"
#include "engine/data/UserDefault.h"
#include "engine/headless/AutomationScript.h"
#include "state/Global.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using engine::Vec2;
using testing_support::CourseWalker;
using testing_support::LessonId;

namespace {

namespace fs = std::filesystem;
using Gesture = CourseWalker::Gesture;

// One frame at 60 frames a second; the script prints it as 0.0167, and the double-tap test uses it
// as the least time past the 0.6-second lock.
constexpr double kFrame = 1.0 / 60;

/// One step of a lesson made in memory.
struct StepRecord {
    // Raw location strings of a step, with design points written "{x,y}": a single point, a path
    // of points, a leading "long" or "double" before the point, or key names.
    std::vector<std::string> location;
    ValueMap animation;
    // The subtitle; its byte length sets the reading time of a closing animation (25 bytes give 2
    // seconds in the closing test).
    std::string tip = "tip";
};

/// A lesson script as the course compiler writes it; the closing screen is the last record.
ValueMap lessonScript(const std::vector<StepRecord>& steps) {
    // Builds one parallel array per key, with one entry per record; width, audio and hasCombine
    // get the same fixed value for every step, so only location, tip and animation differ between
    // cases.
    ValueVector locations, widths, audios, tips, animations, combines;
    for (const StepRecord& step : steps) {
        ValueVector location;
        for (const std::string& s : step.location) location.emplace_back(s);
        locations.emplace_back(std::move(location));
        widths.emplace_back(20);
        audios.emplace_back(0);
        tips.emplace_back(step.tip);
        animations.emplace_back(step.animation);
        combines.emplace_back(ValueMap{{"backImage", "0"}, {"frontImage", "0"}});
    }
    // The same tips fill "tip" and "tip-en", so closing times here do not depend on the language a
    // walker picks.
    return {{"location", locations}, {"width", widths},           {"audio", audios},          {"tip", tips},
            {"tip-en", tips},        {"animation", animations}, {"hasCombine", combines}};
}

// The step count is the number of records, with the closing screen included; the Chinese subtitles
// are used.
CourseWalker walkerOf(const std::vector<StepRecord>& steps) {
    return CourseWalker(lessonScript(steps), static_cast<int>(steps.size()), false);
}

// Every lesson made in memory ends with this record: the point at the origin and no animation.
const StepRecord kClosing{{"{0,0}"}, {}};

/// The walker reads key names through Global, which reads the shipped configuration.
class CourseWalkerTest : public ::testing::Test {
protected:
    // Drops any Global left over from an earlier test, so that key names are read again from the
    // shipped resources.
    void SetUp() override {
        engine::FileUtils::getInstance()->setSearchPaths({VELOCADE_RESOURCES});
        state::Global::destroyInstance();
    }
    // Undoes SetUp in the same order, so the next test starts with no Global and no search paths.
    void TearDown() override {
        state::Global::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths({});
    }
};

// ---- the script generator on lessons made in memory -----------------------------------------

TEST_F(CourseWalkerTest, EachStepIsTouchedWhereItsGestureTakesItInViewPixels) {
    // Views are 1334 x 750, so a design point {100,200} is touched at (100, 550), and a touch
    // anywhere lands on the centre (667, 375).
    struct Case {
        const char* name;
        StepRecord step;
        Gesture gesture;
        std::vector<Vec2> points;  // view pixels: y = 750 - design y
    };
    // Drawn keys sit on caps 98 pixels apart at y 600, starting at x 780; a word that is not a key
    // name ("Hello") is taken as a touch anywhere.
    const Case cases[] = {
        {"tap", {{"{100,200}"}, {}}, Gesture::Tap, {{100, 550}}},
        {"subtitle step anywhere", {{"{100,200}"}, {{"isTip", true}}}, Gesture::TapAnywhere, {{667, 375}}},
        {"long press on its target", {{"long", "{500, 600}"}, {}}, Gesture::LongPress, {{500, 150}}},
        {"double tap on its target", {{"double", "{700,100}"}, {}}, Gesture::DoubleTap, {{700, 650}}},
        {"path in order", {{"{100,100}", "{300,100}", "{300,300}"}, {}}, Gesture::Path,
         {{100, 650}, {300, 650}, {300, 450}}},
        {"drawn keys on their caps", {{"command", "shift", "s"}, {}}, Gesture::Keys,
         {{780, 600}, {878, 600}, {976, 600}}},
        {"named key", {{"key_slash"}, {}}, Gesture::Keys, {{780, 600}}},
        {"not a key: any touch", {{"Hello"}, {}}, Gesture::TapAnywhere, {{667, 375}}},
    };
    // Each case is step 1 of a two-record lesson whose second record is the closing screen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CourseWalker walker = walkerOf({c.step, kClosing});
        EXPECT_EQ(walker.gestureOf(1), c.gesture);
        const std::vector<Vec2> points = walker.touchPointsOf(1);
        // ASSERT returns from the whole test, so a wrong point count also skips the remaining
        // cases.
        ASSERT_EQ(points.size(), c.points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_FLOAT_EQ(points[i].x, c.points[i].x) << "point " << i;
            EXPECT_FLOAT_EQ(points[i].y, c.points[i].y) << "point " << i;
        }
    }
}

// Each case gives the wait for step 2 without the margin, from the gesture of step 1; the step
// before supplies the slide show.
TEST_F(CourseWalkerTest, AStepIsTouchedOnlyAfterItsAnimationAndTheSlideShowBeforeIt) {
    const ValueMap noAnimation;
    // A slide show needs a "count" and type 99; with 3 slides it adds 1.7 seconds, and type 98 or
    // a missing count adds nothing.
    const ValueMap slideShowOf3{{"count", 1}, {"type", 99}, {"aniCount", 3}, {"prefixName", "s"}};
    struct Case {
        const char* name;
        ValueMap previous;  // animation of the step before
        ValueMap animation;
        double seconds;  // without the margin
    };
    const Case cases[] = {
        {"no animation", noAnimation, noAnimation, 0},
        {"moveInMask", noAnimation, {{"aniType", "moveInMask"}}, 1.2},
        {"fadeIn", noAnimation, {{"aniType", "fadeIn"}}, 0.8},
        {"fadeOut", noAnimation, {{"aniType", "fadeOut"}}, 0.8},
        {"slideAndCursor", noAnimation, {{"aniType", "slideAndCursor"}, {"toPercents", "5,0.5"}}, 2.0},
        {"moniqi before launch", noAnimation, {{"aniType", "moniqi"}}, 3.5},
        {"moniqi after launch", noAnimation, {{"aniType", "moniqi"}, {"afterLauch", 1}}, 6.2},
        {"moniqi special", noAnimation, {{"aniType", "moniqi"}, {"afterLauch", 1}, {"specialForM6l17", true}}, 12.2},
        {"moveAndScale", noAnimation, {{"aniType", "moveAndScale"}}, 1.2},
        {"moveAndScale special", noAnimation, {{"aniType", "moveAndScale"}, {"isSpecial", true}}, 3.7},
        {"frameAppend", noAnimation, {{"aniType", "frameAppend"}, {"imgCount", 5}}, 3.3},
        {"once with a duration", noAnimation,
         {{"aniType", "frame"}, {"onlyOnce", 1}, {"duration", 0.5}, {"imgCount", 4}}, 2.0},
        {"once without a duration", noAnimation, {{"aniType", "framePng"}, {"repeatTime", 1}, {"imgCount", 3}}, 0.9},
        {"looping: ready at once", noAnimation, {{"aniType", "frame"}, {"repeatTime", 0}, {"imgCount", 3}}, 0},
        {"after a slide show", slideShowOf3, {{"aniType", "fadeIn"}}, 1.7 + 0.8},
        {"type 98 is no slide show", {{"count", 1}, {"type", 98}, {"aniCount", 3}}, noAnimation, 0},
        {"a slide show needs a count", {{"type", 99}, {"aniCount", 3}}, noAnimation, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three records, so step 2 is neither the first step nor the closing screen, and its wait
        // counts from the gesture of step 1.
        const CourseWalker walker = walkerOf({{{"{10,10}"}, c.previous}, {{"{20,20}"}, c.animation}, kClosing});
        // The tolerance absorbs floating sums such as 1.7 + 0.8 + 0.3 = 2.8.
        EXPECT_NEAR(walker.secondsUntilReady(2), c.seconds + CourseWalker::kMargin, 1e-6);
    }
}

// Right after a double tap, the next touch must come more than 0.6 seconds plus one frame later.
TEST_F(CourseWalkerTest, AfterADoubleTapTheNextTouchWaitsForTheLockToEnd) {
    const StepRecord doubleTap{{"double", "{10,10}"}, {}};
    EXPECT_GT(walkerOf({doubleTap, {{"{20,20}"}, {}}, kClosing}).secondsUntilReady(2), 0.6 + kFrame);
    // A step that is ready later than the lock waits for itself only.
    const CourseWalker slower = walkerOf({doubleTap, {{"{20,20}"}, {{"aniType", "fadeIn"}}}, kClosing});
    // The fadeIn wait of 0.8 already runs past the lock, so the result is 0.8 + 0.3 = 1.1 and not
    // the lock plus the animation.
    EXPECT_NEAR(slower.secondsUntilReady(2), 0.8 + CourseWalker::kMargin, 1e-6);
}

// Closing waits carry no margin: 2.5 seconds settle the screen, with any slide show of the last
// step and a slideAndCursor closing animation added before it.
TEST_F(CourseWalkerTest, TheClosingScreenWaitsForItsOwnAnimationAndTheSlideShowBeforeIt) {
    const ValueMap slideShowOf2{{"count", 1}, {"type", 99}, {"aniCount", 2}};
    // 25 bytes of subtitle, which the slideAndCursor case turns into 2 seconds of reading time: 2
    // + 2.2 + 2.5 = 6.7.
    const std::string tip25Bytes(25, 'x');
    struct Case {
        const char* name;
        std::vector<StepRecord> steps;
        double seconds;
    };
    const Case cases[] = {
        {"plain", {{{"{1,1}"}, {}}, kClosing}, 2.5},
        {"after a slide show", {{{"{1,1}"}, slideShowOf2}, kClosing}, 1.2 + 2.5},
        {"closing animation: reading time + 2.2",
         {{{"{1,1}"}, {}}, {{"{1,1}"}, {{"aniType", "slideAndCursor"}}, tip25Bytes}}, 2 + 2.2 + 2.5},
        {"another closing animation is not played", {{{"{1,1}"}, {}}, {{"{1,1}"}, {{"aniType", "fadeIn"}}, tip25Bytes}},
         2.5},
        {"one step: straight to the closing screen", {kClosing}, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(walkerOf(c.steps).secondsUntilClosed(), c.seconds, 1e-6);
    }
}

// Traced timing: step 2 waits 0.8 + 0.3 = 1.1 for its fadeIn, and after the long press step 3
// waits only the margin.
TEST_F(CourseWalkerTest, TheScriptPerformsEveryStepInOrderThenDumpsTheClosingScreenAndQuits) {
    const CourseWalker walker = walkerOf({
        {{"{100,200}"}, {}},
        {{"long", "{500,600}"}, {{"aniType", "fadeIn"}}},
        {{"{100,100}", "{140,100}"}, {}},
        {{"command", "s"}, {}},
        {{"double", "{700,100}"}, {}},
        kClosing,
    });
    // Each step prints its description, its wait, its gesture and a step-N.json dump. Waits print
    // with at most four decimals and no trailing zeros (0.5333 hold, 0.0167 one frame). The path
    // {100,100}→{140,100} is walked in moves of 10 pixels, starting on its first point. Each key
    // uses its own touch id (1, then 2) and is held 0.1 seconds. The two taps of a double tap are
    // 0.2 seconds apart.
    const std::string expected =
        "# Plays a lesson of 6 steps in interactive mode at 1334x750.\n"
        "# step 1: tap (100, 550)\n"
        "wait 0.3\n"
        "tap 100 550\n"
        "dump step-1.json\n"
        "# step 2: long press (500, 150)\n"
        "wait 1.1\n"
        "down 1 500 150\n"
        "wait 0.5333\n"
        "up 1 500 150\n"
        "wait 0.0167\n"
        "dump step-2.json\n"
        "# step 3: path (100, 650) (140, 650)\n"
        "wait 0.3\n"
        "down 1 100 650\n"
        "wait 0.0167\n"
        "move 1 100 650\n"
        "wait 0.0167\n"
        "move 1 110 650\n"
        "wait 0.0167\n"
        "move 1 120 650\n"
        "wait 0.0167\n"
        "move 1 130 650\n"
        "wait 0.0167\n"
        "move 1 140 650\n"
        "wait 0.0167\n"
        "up 1 140 650\n"
        "wait 0.0167\n"
        "dump step-3.json\n"
        "# step 4: keys (780, 600) (878, 600)\n"
        "wait 0.3\n"
        "down 1 780 600\n"
        "wait 0.1\n"
        "up 1 780 600\n"
        "wait 0.0167\n"
        "down 2 878 600\n"
        "wait 0.1\n"
        "up 2 878 600\n"
        "wait 0.0167\n"
        "dump step-4.json\n"
        "# step 5: double tap (700, 650)\n"
        "wait 0.3\n"
        "tap 700 650\n"
        "wait 0.2\n"
        "tap 700 650\n"
        "dump step-5.json\n"
        "# closing screen\n"
        "wait 2.5\n"
        "dump closing.json\n"
        "quit\n";
    EXPECT_EQ(walker.script(), expected);
}

// The path runs from (0, 750) to (200, 750) and then to (200, 650) in view pixels; the script is
// parsed back with the engine's own parser rather than compared as text.
TEST_F(CourseWalkerTest, ALongPathIsWalkedInSmallMovesThatPassOverEveryPoint) {
    const CourseWalker walker = walkerOf({{{"{0,0}", "{200,0}", "{200,100}"}, {}}, kClosing});
    std::string error;
    const auto commands = engine::parseAutomationScript(walker.script(), &error);
    ASSERT_TRUE(commands.has_value()) << error;
    std::vector<Vec2> moves;
    // A move's numbers are the touch id, then x and y, as in "move 1 100 650".
    for (const engine::ScriptCommand& c : *commands)
        if (c.kind == engine::ScriptCommand::Kind::Move)
            moves.push_back({static_cast<float>(c.numbers[1]), static_cast<float>(c.numbers[2])});
    // Each corner must appear exactly as a move, so the path turns at its points and does not cut
    // corners.
    for (Vec2 point : walker.touchPointsOf(1)) {
        const bool passed = std::any_of(moves.begin(), moves.end(),
                                        [&](Vec2 m) { return m.x == point.x && m.y == point.y; });
        EXPECT_TRUE(passed) << "no move over (" << point.x << ", " << point.y << ")";
    }
    // Consecutive moves are at most 20 pixels apart; the extra 0.001 allows for float rounding.
    for (std::size_t i = 1; i < moves.size(); ++i)
        EXPECT_LE(std::hypot(moves[i].x - moves[i - 1].x, moves[i].y - moves[i - 1].y), 20.001) << "move " << i;
}

TEST(CompiledCourse, LessonsComeInChapterOrderWithTheirStepCountsAndTitles) {
    // Chapter 1 has 2 lessons and chapter 2 has 1, giving three lessons in order. Page counts may
    // be numbers or strings ("5"), and titles come from the Chinese or "En" list of the chapter.
    const ValueMap config{
        {"quantityOfLessonsOfLeftMenus", ValueVector{2, 1}},
        {"quantityOfPagesOfLeftMenu1", ValueVector{7, 9}},
        {"quantityOfPagesOfLeftMenu2", ValueVector{"5"}},
        {"TutorialNameOfMenu2", ValueVector{"第一课"}},
        {"EnTutorialNameOfMenu2", ValueVector{"First"}},
    };
    EXPECT_EQ(testing_support::lessonsOfCourse(config), (std::vector<LessonId>{{1, 1}, {1, 2}, {2, 1}}));
    EXPECT_EQ(testing_support::stepCountOfLesson(config, {1, 2}), 9);
    EXPECT_EQ(testing_support::stepCountOfLesson(config, {2, 1}), 5);
    EXPECT_EQ(testing_support::titleOfLesson(config, {2, 1}, false), "第一课");
    EXPECT_EQ(testing_support::titleOfLesson(config, {2, 1}, true), "First");
}

// ---- the shipped course through the real program ------------------------------------------

/// The progress counters that finishing a lesson raises.
struct Progress {
    int readTimes = 0;
    int finishedLessons = 0;
    int answerViews = 0;
    int score = 0;
};

// The store is opened in the run's data folder and closed again around the reads. For lesson 2:3
// the read count key is "readTimes_Menu2lesson3"; the other three counters cover the whole course.
Progress progressIn(const std::string& dataDir, LessonId lesson) {
    auto* store = engine::UserDefault::getInstance();
    store->open(dataDir);
    const Progress progress{
        store->getIntegerForKey(
            "readTimes_Menu" + std::to_string(lesson.chapter) + "lesson" + std::to_string(lesson.lesson), 0),
        store->getIntegerForKey("FinishCourseTime", 0), store->getIntegerForKey("ViewAnswerCount", 0),
        store->getIntegerForKey("TotalScore", 0)};
    store->close();
    return progress;
}

// Serves both in messages and in the start argument, as in "lesson:2:3".
std::string lessonName(LessonId id) { return std::to_string(id.chapter) + ":" + std::to_string(id.lesson); }

struct Language {
    const char* code;
    bool english;
};

// Lets googletest print the parameter as its language code.
void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }

// Runs once per interface language, each with its own data folder, so progress in one language
// does not affect the other.
class CourseWalk : public CourseWalkerTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        CourseWalkerTest::SetUp();
        config = testing_support::readPlistFile(std::string(VELOCADE_RESOURCES) + "/config.plist");
        // The process id keeps data folders of separate test processes apart.
        dataDir = fs::temp_directory_path() / ("velocade-walk-" + std::string(GetParam().code) + "-" +
                                               std::to_string(::getpid()));
        // Emptied first, so counters left by an earlier run with the same name cannot leak in.
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }
    void TearDown() override {
        fs::remove_all(dataDir);
        CourseWalkerTest::TearDown();
    }

    /// Plays `lesson` to its end and checks every step, the closing screen and the progress.
    void walk(LessonId lesson, const std::optional<LessonId>& next) {
        SCOPED_TRACE("lesson " + lessonName(lesson) + " (" + GetParam().code + ")");
        const std::string script = std::string(VELOCADE_RESOURCES) + "/data_m" + std::to_string(lesson.chapter) +
                                   "l" + std::to_string(lesson.lesson) + ".plist";
        // The step count comes from the course configuration rather than from the lesson file.
        const CourseWalker walker(testing_support::readPlistFile(script),
                                  testing_support::stepCountOfLesson(config, lesson), GetParam().english);
        // An ASSERT in this helper ends only this lesson; the loop in the test goes on with the
        // next one.
        ASSERT_GT(walker.stepCount(), 0) << "no step count configured";
        const Progress before = progressIn(dataDir.string(), lesson);
        // The number of failures reported so far; if it has not changed by the end, the lesson
        // passed.
        const int reportsBefore = reportedParts();

        // The frame size matches the walker's 1334 x 750, and the run starts straight in the
        // lesson with its progress stored in dataDir.
        const auto run = testing_support::runProgram(
            walker.script(),
            {"--size", "1334x750", "--lang", GetParam().code, "--start", "lesson:" + lessonName(lesson)},
            dataDir.string());
        ASSERT_EQ(run.status, 0) << "script and dumps in " << run.folder << "\n" << run.output;
        expectEveryStepCompleted(walker, run);
        expectClosingScreen(walker, run, next);
        expectCountedOnce(before, progressIn(dataDir.string(), lesson));
        // The folder of a lesson that passed holds nothing worth keeping.
        if (reportedParts() == reportsBefore) fs::remove_all(run.folder);
    }

    /// The dump after each gesture shows the player on the step after it, not before, not beyond.
    static void expectEveryStepCompleted(const CourseWalker& walker, const testing_support::ProgramRun& run) {
        // The last record is the closing screen, which has its own dump and check, so only the
        // steps before it are checked here.
        for (int step = 1; step < walker.stepCount(); ++step) {
            const std::string dump = CourseWalker::stepDumpName(step);
            ASSERT_TRUE(fs::exists(run.folder / dump)) << "no dump after step " << step << " in " << run.folder;
            // A dump without "app" or "step" reads as 0, and so reports "did not complete".
            const int reached = run.readJson(dump).value("app", nlohmann::json()).value("step", 0);
            ASSERT_EQ(reached, step + 1) << "step " << step << " of " << walker.stepCount() << " ("
                                         << walker.describeStep(step) << ") "
                                         << (reached > step + 1 ? "completed the step after it too"
                                                                : "did not complete")
                                         << "; script and dumps in " << run.folder;
        }
    }

    void expectClosingScreen(const CourseWalker& walker, const testing_support::ProgramRun& run,
                             const std::optional<LessonId>& next) const {
        ASSERT_TRUE(fs::exists(run.folder / CourseWalker::kClosingDumpName)) << "no closing dump in " << run.folder;
        const nlohmann::json app = run.readJson(CourseWalker::kClosingDumpName).value("app", nlohmann::json());
        EXPECT_EQ(app.value("stepCount", 0), walker.stepCount());
        // On the closing screen the player's step equals the step count, since the closing screen
        // is the last record.
        EXPECT_EQ(app.value("step", 0), walker.stepCount()) << "closing screen not reached; " << run.folder;
        if (!next) {
            // The default "?" makes a missing key fail instead of passing as empty.
            EXPECT_EQ(app.value("nextTitle", "?"), "") << "no lesson follows the last one";
            return;
        }
        EXPECT_EQ(app.value("nextChapter", 0), next->chapter) << "next lesson offered";
        EXPECT_EQ(app.value("nextLesson", 0), next->lesson) << "next lesson offered";
        EXPECT_EQ(app.value("nextTitle", ""), testing_support::titleOfLesson(config, *next, GetParam().english));
    }

    /// Finishing a lesson reads it once, counts one finished lesson, one answer view and 40 points.
    static void expectCountedOnce(const Progress& before, const Progress& after) {
        // The read count is per lesson and each lesson is played once in this folder, so it must
        // be exactly 1. The other counters are course-wide and grow over the loop, so only their
        // change is checked.
        EXPECT_EQ(after.readTimes, 1) << "read count of the lesson";
        EXPECT_EQ(after.finishedLessons - before.finishedLessons, 1) << "FinishCourseTime";
        EXPECT_EQ(after.answerViews - before.answerViews, 1) << "ViewAnswerCount";
        EXPECT_EQ(after.score - before.score, 40) << "TotalScore";
    }

    static int reportedParts() {
        // googletest records failed and skipped parts, not passing ones, so this counts problems
        // reported so far in the current test.
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    ValueMap config;
    fs::path dataDir;
};

// All lessons run in one test and share its data folder, in course order, so each lesson except
// the last expects the lesson after it to be offered.
TEST_P(CourseWalk, EveryLessonOfTheCoursePlaysToItsEndAndCountsOnce) {
    const std::vector<LessonId> lessons = testing_support::lessonsOfCourse(config);
    ASSERT_FALSE(lessons.empty()) << "no lessons in " << VELOCADE_RESOURCES << "/config.plist";
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        const std::optional<LessonId> next = i + 1 < lessons.size() ? std::optional(lessons[i + 1]) : std::nullopt;
        walk(lessons[i], next);
    }
}

// Chinese and English runs, named after their codes.
INSTANTIATE_TEST_SUITE_P(Languages, CourseWalk, ::testing::Values(Language{"zh", false}, Language{"en", true}),
                         [](const ::testing::TestParamInfo<Language>& language) {
                             return std::string(language.param.code);
                         });

}  // namespace
