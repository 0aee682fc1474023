/*
 * Checks how a freshly built Global reads its configuration: the device language picks English or
 * Chinese text and speech, the "config.plist" fixture fills lesson counts, titles, step counts and
 * tips, bad or missing entries read as empty with a logged problem, and saved display preferences
 * come back on construction. Each test gets its Global from freshGlobal, so the constructor runs
 * again under the chosen language and the test's own store.
 */
#include <gtest/gtest.h>

#include "state/GlobalFixture.h"

using state::Global;
using state_testing::GlobalTest;
using Titles = std::vector<std::string>;
using Counts = std::vector<int>;

TEST_F(GlobalTest, TheDeviceLanguageChoosesTheInterfaceAndSpeech) {
    const struct {
        const char* language;
        bool english;
    } cases[] = {{"zh", false}, {"zh-Hant", false}, {"en", true}, {"ja", true}, {"fr_FR", true}};
    // Only the two codes beginning "zh" read as Chinese; "ja" and "fr_FR" fall to English just
    // like "en".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const Global& global = freshGlobal(c.language);
        EXPECT_EQ(global.isEnglish, c.english);
        EXPECT_EQ(global.speechOff, c.english ? 1 : 0);  // only Chinese subtitles are spoken
    }
}

TEST_F(GlobalTest, ChineseConfigurationReadsChineseTitlesAndTips) {
    const Global& global = freshGlobal("zh");
    EXPECT_EQ(global.lessonCounts, (Counts{3, 2}));  // a number and a numeric string
    // lessonTitles always holds ten chapters however many the file fills; past the second they are
    // empty, as the missing-keys test checks.
    ASSERT_EQ(global.lessonTitles.size(), 10u);
    EXPECT_EQ(global.lessonTitles[0], (Titles{"认识开发工具", "第一个应用", "界面布局"}));
    EXPECT_EQ(global.lessonTitles[1], (Titles{"调试", "发布"}));
    EXPECT_EQ(global.tips, (Titles{"提示一||作者备注", "提示二", "提示三"}));
}

TEST_F(GlobalTest, EnglishConfigurationReadsEnglishTitlesAndTips) {
    const Global& global = freshGlobal("en");
    ASSERT_EQ(global.lessonTitles.size(), 10u);
    EXPECT_EQ(global.lessonTitles[0], (Titles{"Meet the tool", "A first app", "Layout"}));
    EXPECT_EQ(global.lessonTitles[1], (Titles{"Debugging", "Publishing"}));
    EXPECT_EQ(global.tips, (Titles{"Tip one||author note", "Tip two", "Tip three"}));
}

TEST_F(GlobalTest, MissingOrMistypedKeysReadAsEmptyWithAWarning) {
    // The count is taken before freshGlobal, so only problems logged while this Global is built
    // are counted.
    const int problems = engine::log::problemCount();
    const Global& global = freshGlobal("zh");
    // 8 missing step-count keys, 1 mistyped, 8 missing title keys.
    EXPECT_EQ(engine::log::problemCount(), problems + 17);
    ASSERT_EQ(global.lessonStepCounts.size(), 10u);
    EXPECT_EQ(global.lessonStepCounts[0], (Counts{5, 7, 12}));
    EXPECT_TRUE(global.lessonStepCounts[1].empty());  // a string, not an array
    for (std::size_t chapter = 2; chapter < 10; ++chapter) {
        EXPECT_TRUE(global.lessonStepCounts[chapter].empty()) << chapter;
        EXPECT_TRUE(global.lessonTitles[chapter].empty()) << chapter;
    }
}

TEST_F(GlobalTest, AMissingConfigurationGivesEmptyTables) {
    // With no search paths "config.plist" can't be found, yet both per-chapter tables still come
    // out with ten empty entries, so every chapter index from 0 to 9 exists.
    engine::FileUtils::getInstance()->setSearchPaths({});
    const Global& global = freshGlobal("en");
    EXPECT_TRUE(global.lessonCounts.empty());
    EXPECT_TRUE(global.tips.empty());
    EXPECT_EQ(global.lessonTitles, std::vector<Titles>(10));
    EXPECT_EQ(global.lessonStepCounts, std::vector<Counts>(10));
}

TEST_F(GlobalTest, CourseTableLookupsAreSafeOutsideTheTables) {
    const Global& global = freshGlobal("en");
    // Lookups take 1-based chapter and lesson numbers: chapter 1 is lessonCounts[0] = 3, and
    // lesson 3 of chapter 1 is its third title, "Layout".
    EXPECT_EQ(global.lessonCountOfChapter(1), 3);
    EXPECT_EQ(global.titleCountOfChapter(2), 2);
    EXPECT_EQ(global.lessonTitle(1, 3), "Layout");
    EXPECT_EQ(global.stepCountOfLesson(1, 2), 7);

    // The baseline is taken after the valid lookups, so the expected +6 counts only the
    // out-of-range calls below, six of the seven logging one problem each.
    const int problems = engine::log::problemCount();
    EXPECT_EQ(global.lessonCountOfChapter(3), 0);
    EXPECT_EQ(global.lessonCountOfChapter(0), 0);
    EXPECT_EQ(global.titleCountOfChapter(11), 0);
    EXPECT_EQ(global.lessonTitle(1, 4), "");
    EXPECT_EQ(global.lessonTitle(-2, 1), "");
    EXPECT_EQ(global.stepCountOfLesson(2, 1), 0);  // its table was reported when read: not again
    EXPECT_EQ(global.stepCountOfLesson(1, 0), 0);
    EXPECT_EQ(engine::log::problemCount(), problems + 6);
}

TEST_F(GlobalTest, ConstructionRestoresTheDisplayPreferences) {
    const Global& fresh = freshGlobal("zh");
    EXPECT_EQ(fresh.viewingMode, 0);
    EXPECT_EQ(fresh.subtitleHidden, 0);
    EXPECT_EQ(fresh.courseNumber, 1);

    // "statusPlay" and "statusTip" are the stored keys behind viewingMode and subtitleHidden;
    // flush then reopenStore makes the next Global read them from the file, as after a restart.
    auto* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("statusPlay", 1);
    store->setIntegerForKey("statusTip", 1);
    store->flush();
    reopenStore();
    const Global& restored = freshGlobal("zh");
    EXPECT_EQ(restored.viewingMode, 1);
    EXPECT_EQ(restored.subtitleHidden, 1);
    // Chapter and lesson position are not brought back from the store and start at 0.
    EXPECT_EQ(restored.currentChapter, 0);
    EXPECT_EQ(restored.currentLesson, 0);
}
