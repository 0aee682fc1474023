/*
 * Checks Global's text and utility helpers: splitting on delimiter characters, recognising drawn
 * key names, reading a step's gesture kind, trimming tip text and timing subtitles, summing slide
 * durations, naming lesson media folders, drawing distinct random values and reading the wall
 * clock. Most are static or const and rely on nothing beyond the setup GlobalTest gives every
 * test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "engine/base/Random.h"
#include "state/GlobalFixture.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using state::Global;
using state_testing::GlobalTest;

TEST_F(GlobalTest, SplitKeepsOnlyTheNonEmptyPieces) {
    struct Case {
        std::string text, delimiters;
        std::vector<std::string> pieces;
    };
    // Each character of the delimiter string splits on its own, so "{};, " breaks "{10,
    // 20};{30,40}" at braces, semicolons, commas and spaces, and the empty pieces between
    // neighbouring delimiters are dropped.
    const Case cases[] = {
        {",a,,bc,", ",", {"a", "bc"}},
        {"{10, 20};{30,40}", "{};, ", {"10", "20", "30", "40"}},
        {"no delimiter", ",", {"no delimiter"}},
        {",,,", ",", {}},
        {"", ",", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> out;
        EXPECT_EQ(Global::split(c.text, c.delimiters, out), static_cast<int>(c.pieces.size()));
        EXPECT_EQ(out, c.pieces);
    }
}

TEST_F(GlobalTest, SplitAppendsAndCountsEverythingInTheList) {
    std::vector<std::string> out{"kept"};
    // The return value is the size of the whole list after appending, 1 kept + 2 new = 3, not the
    // number of new pieces.
    EXPECT_EQ(Global::split("x_y", "_", out), 3);
    EXPECT_EQ(out, (std::vector<std::string>{"kept", "x", "y"}));
}

TEST_F(GlobalTest, IsKeyNameKnowsTheDrawnKeys) {
    const struct {
        const char* name;
        bool isKey;
    } cases[] = {
        {"key_cmd_r", true}, {"key_", true},  {"key", true},       {"ctrl", true},  {"backspace", true},
        {"syh", true},       {"a", true},     {"z", true},         {"Key_cmd", false}, {"Ctrl", false},
        {"A", false},        {"ab", false},   {"keyboard", false}, {"monkey_key", false}, {"", false},
        {"_", false},        {"{10,20}", false},
    };
    const Global& global = Global::getInstance();
    // Matching is case-sensitive and whole-name: "key" and any "key_..." count but "keyboard" and
    // "monkey_key" don't, and a single lowercase letter counts while "ab" and "A" don't.
    for (const auto& c : cases) EXPECT_EQ(global.isKeyName(c.name), c.isKey) << '"' << c.name << '"';
}

TEST_F(GlobalTest, GestureKindComesFromTheStepsFirstLocation) {
    // Steps are numbered from 1, and the kind comes from the first element of a step's list: a
    // point string gives a tap, "long" a long press, "double" a double tap and a key name a key
    // combination.
    const ValueVector locations{
        ValueVector{"{120,300}", "{10,10}"}, ValueVector{"long", "{1,2}"}, ValueVector{"double"},
        ValueVector{"ctrl", "key_s"},        ValueVector{},                 Value("not a list"),
    };
    const Global& global = Global::getInstance();
    EXPECT_EQ(global.gestureKind(locations, 1), state::kGestureTap);
    EXPECT_EQ(global.gestureKind(locations, 2), state::kGestureLongPress);
    EXPECT_EQ(global.gestureKind(locations, 3), state::kGestureDoubleTap);
    EXPECT_EQ(global.gestureKind(locations, 4), state::kGestureKeys);

    // Bad steps fall back to a tap and say so.
    for (int step : {5, 6, 7, 0, -1}) {
        const int problems = engine::log::problemCount();
        // Step 5 is an empty list, step 6 is not a list, 7 is past the end, and 0 and -1 are below
        // step 1; each logs exactly one problem.
        EXPECT_EQ(global.gestureKind(locations, step), state::kGestureTap) << step;
        EXPECT_EQ(engine::log::problemCount(), problems + 1) << step;
    }
}

TEST_F(GlobalTest, SubtitleTextAndReadingTime) {
    const Global& global = Global::getInstance();
    // Only the part before the first "||" is shown, so a leading "||" leaves nothing and a single
    // "|" stays as ordinary text.
    EXPECT_EQ(global.tipDisplayText("Tap here||note for authors||more"), "Tap here");
    EXPECT_EQ(global.tipDisplayText("a|b"), "a|b");
    EXPECT_EQ(global.tipDisplayText("||hidden"), "");
    EXPECT_EQ(global.tipDisplayText("plain"), "plain");

    // Reading time goes by byte length: 25 bytes give 2 seconds and 11 give 0, and Chinese text
    // counts its UTF-8 bytes, not its characters.
    EXPECT_FLOAT_EQ(global.readingTime(std::string(25, 'x')), 2);
    EXPECT_FLOAT_EQ(global.readingTime(std::string(11, 'x')), 0);
    EXPECT_FLOAT_EQ(global.readingTime("点击这里然后"), 1);  // 18 bytes of UTF-8
}

TEST_F(GlobalTest, SlideDurationSumsTheShrinkTimes) {
    struct Case {
        Value toPercents;
        float seconds;
    };
    // The values are split on commas the way split does, so ",0.5,," sums only 0.5, and an empty
    // or absent "toPercents" gives 0 seconds.
    const Case cases[] = {
        {"0.5,5", 2},        // 0.5 and 5 (meaning 50 %) take one second each
        {"1,10", 1.8f},      // 1 means 10 %, 10 means all of it
        {"0.25", 1.5f},
        {",0.5,,", 1},
        {"", 0},
        {Value(), 0},        // missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toPercents.asString());
        ValueMap map;
        if (!c.toPercents.isNull()) map["toPercents"] = c.toPercents;
        EXPECT_NEAR(Global::slideDuration(map), c.seconds, 1e-5);
    }
}

TEST_F(GlobalTest, LessonMediaFolderNamesChapterAndLesson) {
    Global& global = Global::getInstance();
    global.currentChapter = 3;
    global.currentLesson = 12;
    // The folder name carries chapter 3 and lesson 12 as "m3" and "l12", with no zero padding.
    EXPECT_EQ(global.lessonMediaFolder(), "xcode9_m3_l12");
}

TEST_F(GlobalTest, RandomDistinctDrawsDistinctValuesBelowTheBound) {
    engine::Random::instance().seed(7);
    // Asking for all 10 values below 10 must return a permutation, so no value may repeat.
    const ValueVector all = Global::randomDistinct(10, 10);
    std::set<int> seen;
    for (const Value& v : all) seen.insert(v.asInt());
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));  // every value once

    // Every value comes back as an integer Value within [0, 1000).
    const ValueVector some = Global::randomDistinct(1000, 10);
    ASSERT_EQ(some.size(), 10u);
    for (const Value& v : some) {
        EXPECT_EQ(v.type(), Value::Type::Integer);
        EXPECT_GE(v.asInt(), 0);
        EXPECT_LT(v.asInt(), 1000);
    }

    EXPECT_EQ(Global::randomDistinct(0, 3).size(), 3u);  // raw values
    EXPECT_TRUE(Global::randomDistinct(5, 0).empty());
}

TEST_F(GlobalTest, RandomDistinctRefusesImpossibleDraws) {
    // A bound below the count, or a negative bound, leaves too few values to draw distinctly; each
    // such call returns empty and logs one problem.
    for (auto [bound, count] : {std::pair{9, 10}, std::pair{1, 2}, std::pair{-1, 10}}) {
        const int problems = engine::log::problemCount();
        EXPECT_TRUE(Global::randomDistinct(bound, count).empty()) << bound << " " << count;
        EXPECT_EQ(engine::log::problemCount(), problems + 1);
    }
}

TEST_F(GlobalTest, CurrentTimeMillisIsWallClockMilliseconds) {
    const int64_t before = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    // Compared with a system_clock reading taken just before, allowing less than a second between
    // the two.
    const int64_t now = Global::currentTimeMillis();
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 1000);
}
