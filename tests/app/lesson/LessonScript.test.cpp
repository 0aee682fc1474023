// How many steps of a script the player can play.

#include <gtest/gtest.h>

#include "lesson/LessonScript.h"

namespace {

using lesson::LessonScript;

engine::ValueVector entries(int n) { return engine::ValueVector(static_cast<std::size_t>(n), engine::Value(0)); }

LessonScript scriptOf(int gestureSteps, int pictures, int tips) {
    LessonScript s;
    s.locations = s.widths = s.audios = s.animations = entries(gestureSteps);
    s.combines = entries(pictures);
    s.tips = entries(tips);
    return s;
}

TEST(LessonScript, AShortScriptEndsAtItsLastCompleteStep) {
    struct Case {
        int gestureSteps, pictures, tips, configured, playable;
    };
    const Case cases[] = {
        {6, 7, 6, 7, 7},  // complete
        {3, 7, 6, 7, 4},  // gesture lists end early: closing screen after step 3
        {6, 5, 6, 7, 5},  // pictures end early
        {6, 7, 0, 7, 7},  // no subtitles in this language: played without them
        {9, 10, 9, 7, 7}, // more script than the course asks for
        {0, 0, 0, 7, 1},  // no script at all: only the closing screen
        {6, 7, 6, 0, 1},  // a course without a count for the lesson
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gestureSteps << " " << c.pictures << " " << c.configured);
        EXPECT_EQ(LessonScript::playableSteps(scriptOf(c.gestureSteps, c.pictures, c.tips), c.configured), c.playable);
    }
}

TEST(LessonScript, EntriesOutsideTheListsReadAsEmpty) {
    LessonScript s = scriptOf(2, 3, 1);
    s.tips = {engine::Value("第一步")};
    EXPECT_EQ(s.tipOf(1), "第一步");
    EXPECT_EQ(s.tipOf(2), "0");
    EXPECT_TRUE(s.locationOf(0).empty());
    EXPECT_TRUE(s.locationOf(9).empty());
    EXPECT_TRUE(s.animationOf(3).empty());
    EXPECT_EQ(s.widthOf(-1), 0);
}

TEST(LessonScript, AnimationSheetsAreNeededOnlyForFramesFromSheets) {
    auto withMap = [](engine::ValueMap map) {
        LessonScript s;
        s.animations = {engine::Value(engine::ValueMap{}), engine::Value(std::move(map))};
        return s;
    };
    EXPECT_TRUE(withMap({{"count", engine::Value(1)}}).needsAnimationSheets());
    EXPECT_FALSE(withMap({{"count", engine::Value(1)}, {"isPng", engine::Value(true)}}).needsAnimationSheets());
    EXPECT_FALSE(withMap({{"count", engine::Value(0)}}).needsAnimationSheets());
    EXPECT_TRUE(withMap({{"count", engine::Value("2")}, {"isPng", engine::Value("false")}}).needsAnimationSheets());
}

}  // namespace
