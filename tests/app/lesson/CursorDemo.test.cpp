// The viewing mode's demonstration through the real program: how long the cursor lets a
// subtitle be read, what a dragging cursor carries, and how loud its clicks are.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/lesson/PlayerScenario.h"

namespace {

using nlohmann::json;
using namespace testing_support;

/// Plays `script` in viewing mode with a store of its own.
ProgramRun watch(const CourseFixture& course, const std::string& script, PlayOptions options = {}) {
    const auto data = freshDataDir("cursor-demo");
    storeInt(data, "statusPlay", 1);
    ProgramRun run = play(course, script, options.withStore(data.string()));
    std::filesystem::remove_all(data);
    return run;
}

TEST(CursorDemo, TheSubtitleStaysUpForItsReadingTimeInEitherLanguage) {
    CourseFixture course;
    FixtureStep near = tapAt("{700,400}");  // the cursor glides there from the middle in 0.3 s
    near.tip = near.tipEn = std::string(60, 'x');  // 60 bytes: read in 5 s
    course.setLesson(1, 1, {near, tapAt("{900,500}")});
    for (const char* language : {"zh", "en"}) {
        SCOPED_TRACE(language);
        const ProgramRun run = watch(course, "wait 4.9\ndump reading.json\nwait 0.7\ndump next.json",
                                     PlayOptions().inLanguage(language));
        const json reading = run.readJson("reading.json");
        EXPECT_EQ(reading["app"]["step"], 1);
        EXPECT_TRUE(nodeTagged(reading, 3003)["visible"].get<bool>()) << "the subtitle is still up";
        EXPECT_EQ(run.readJson("next.json")["app"]["step"], 2);
    }
}

TEST(CursorDemo, AKeyStepReadsItsWholeTextAgainAfterThePanelInEitherLanguage) {
    CourseFixture course;
    FixtureStep keys{{"command", "b"}};
    keys.tip = keys.tipEn = std::string(54, 'x');  // read again for 54 / 9 = 6 s
    course.setLesson(1, 1, {keys, tapAt("{900,500}")});
    for (const char* language : {"zh", "en"}) {
        SCOPED_TRACE(language);
        const ProgramRun run = watch(course, "wait 1\nkey space\nwait 0.5\nkey space\nwait 5.9\ndump reading.json\nwait 0.2\ndump pressed.json",
                                     PlayOptions().inLanguage(language));
        EXPECT_TRUE(nodeTagged(run.readJson("reading.json"), 2041)["visible"].get<bool>()) << "not pressed yet";
        EXPECT_FALSE(nodeTagged(run.readJson("pressed.json"), 2041)["visible"].get<bool>());
    }
}

TEST(CursorDemo, ADraggedImageFollowsTheCursorAlikeOnEveryScreen) {
    struct Screen {
        const char* size;
        float s;  // the design scale; the content layer's offset does not matter here
    };
    const Screen screens[] = {{"1334x750", 1}, {"2436x1125", 1.5f}, {"2048x1536", 2048.0f / 1334}};
    CourseFixture course;
    // Far from the middle, so that every glide takes the longest 2 s.
    FixtureStep drag{{"{60,60}", "{160,60}", "{260,60}"}};
    drag.animation = {{"aniType", "dragFrameLimit"}, {"count", 1}, {"dragImage", "hand.png"}, {"dragImageVisible", true},
                      {"dragImageOpacity", 255}, {"dragStartLocation", "{100,300}"}};
    course.setLesson(1, 1, {drag, tapAt("{900,500}")});
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.size);
        // 1 s of reading, 2 s to the first point, 0.1 s there, 2 s to the second, 0.1 s there.
        const ProgramRun run = watch(course, "wait 5.15\ndump d.json", PlayOptions().withArgs({"--size", screen.size}));
        const json d = run.readJson("d.json");
        const json cursor = nodeTagged(d, 2002);
        ASSERT_NEAR(cursor["x"].get<float>(), 160 * screen.s, 0.01) << "the cursor rests on the second point";
        ASSERT_NEAR(cursor["y"].get<float>(), 60 * screen.s, 0.01);
        // The image has come from its start as far as the cursor from the first point.
        const json image = nodeTagged(d, 2000);
        EXPECT_NEAR(image["x"].get<float>() / screen.s, 200, 0.01);
        EXPECT_NEAR(image["y"].get<float>() / screen.s, 300, 0.01);
    }
}

TEST(CursorDemo, ClicksAfterALessonsEndSoundKeepTheirVolume) {
    CourseFixture course;
    course.setLesson(1, 1, {tapAt("{700,400}")});
    course.setLesson(1, 2, {tapAt("{700,400}")});
    // Lesson 1 ends at about 1.3 s; lesson 2 opens some 4 s later and is demonstrated in its turn.
    const ProgramRun run = watch(course, "wait 9");
    std::vector<double> clickVolumes;
    int clicksAfterTheChime = 0;
    bool chimed = false;
    for (const json& sound : run.eventsNamed("sound")) {
        if (sound["file"] == "end.wav") {
            EXPECT_EQ(sound["volume"], 0.2) << "the chime itself is quiet";
            chimed = true;
        } else if (sound["file"] == "click.mp3") {
            clickVolumes.push_back(sound["volume"].get<double>());
            clicksAfterTheChime += chimed ? 1 : 0;
        }
    }
    ASSERT_GE(clicksAfterTheChime, 1) << "lesson 2 was demonstrated";
    for (double volume : clickVolumes) EXPECT_EQ(volume, clickVolumes.front()) << "every click as loud as the first";
}

}  // namespace
