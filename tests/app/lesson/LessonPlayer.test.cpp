// The lesson player through the real program: made-up lessons played by scripted touches,
// checked with dumps of the scene, the events log and the store.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "app/lesson/PlayerScenario.h"

namespace {

using nlohmann::json;
using namespace testing_support;

// Reads the current step from the "app" section of a dump the script wrote.
int stepOf(const ProgramRun& run, const std::string& dumpFile) { return run.readJson(dumpFile)["app"]["step"].get<int>(); }

// Script taps are in view coordinates with the origin top left, so at 750 high the design point
// (400, 300) is tapped at 400 450; the miss at 1000 650 is design (1000, 100), far from the star.
// Only the hit plays a click, and star 2021 then moves to the next target (900, 500).
TEST(LessonPlayer, AWrongTapDoesNothingAndTheRightOneCompletesTheStep) {
    CourseFixture course;
    course.setLesson(1, 1, {tapAt("{400,300}"), tapAt("{900,500}")});
    const ProgramRun run = play(course, R"(wait 0.5
tap 1000 650
wait 0.2
dump miss.json
tap 400 450
wait 0.2
dump hit.json)");
    EXPECT_EQ(stepOf(run, "miss.json"), 1);
    EXPECT_EQ(stepOf(run, "hit.json"), 2);
    EXPECT_EQ(soundsOf(run), std::vector<std::string>{"click.mp3"});
    const json star = nodeTagged(run.readJson("hit.json"), 2021);
    EXPECT_FLOAT_EQ(star["x"].get<float>(), 900);
    EXPECT_FLOAT_EQ(star["y"].get<float>(), 500);
}

// A hold of 0.49 s and then a lift does nothing; a hold of 0.55 s completes the step while the
// finger is still down, and the lift that follows must not also tap the next step's target at the
// same spot.
TEST(LessonPlayer, ALongPressMustBeHeldHalfASecondAndItsTouchEndIsSwallowed) {
    CourseFixture course;
    // The next step's target lies under the finger: only the swallowed touch end keeps it.
    course.setLesson(1, 1, {FixtureStep{{"long", "{400,300}"}}, tapAt("{400,300}"), tapAt("{900,500}")});
    const ProgramRun run = play(course, R"(wait 0.5
down 1 400 450
wait 0.49
up 1 400 450
wait 0.3
dump early.json
down 1 400 450
wait 0.55
dump held.json
up 1 400 450
wait 0.1
dump released.json)");
    EXPECT_EQ(stepOf(run, "early.json"), 1);
    EXPECT_EQ(stepOf(run, "held.json"), 2);
    EXPECT_EQ(stepOf(run, "released.json"), 2);
}

// The first pair is 617 ms apart, just over the limit, and apart.json is dumped straight after the
// second tap, so step 1 remains; the third tap comes 600 ms after the second and pairs with it.
TEST(LessonPlayer, ADoubleTapPairsTwoTapsAtMost600MsApart) {
    CourseFixture course;
    course.setLesson(1, 1, {FixtureStep{{"double", "{400,300}"}}, tapAt("{900,500}")});
    // A tap is a touch down and up one frame apart; the window runs from one touch end to the
    // next: 35 frames of waiting + 2 = 617 ms, 34 + 2 = 600 ms.
    const ProgramRun run = play(course, R"(wait 0.5
tap 400 450
wait 0.5833
tap 400 450
dump apart.json
wait 0.5667
tap 400 450
wait 0.1
dump paired.json)");
    EXPECT_EQ(stepOf(run, "apart.json"), 1);
    EXPECT_EQ(stepOf(run, "paired.json"), 2);
    const json app = run.readJson("paired.json")["app"];
    // The player records the time of the last tap, so it is nonzero once taps have been seen.
    EXPECT_GT(app["lastTapTime"].get<int64_t>(), 0);
}

// Stars 2021, 2022 and 2023 mark the path's points; the finger lands at design (500, 300) first
// and then moves to (300, 300), so only star 1 counts as taken. Lifting before the end brings
// every star back on step 1; then the whole path in order, and the lift, completes the step.
TEST(LessonPlayer, APathIsTakenInOrderAndStartsOverWhenTheFingerLiftsEarly) {
    CourseFixture course;
    course.setLesson(1, 1, {FixtureStep{{"{300,300}", "{500,300}", "{700,300}"}}, tapAt("{900,500}")});
    const ProgramRun run = play(course, R"(wait 0.5
down 1 500 450
wait 0.05
move 1 500 450
wait 0.05
move 1 300 450
wait 0.05
dump partway.json
up 1 300 450
wait 0.05
dump restarted.json
down 1 300 450
wait 0.05
move 1 300 450
wait 0.05
move 1 500 450
wait 0.05
move 1 700 450
wait 0.05
up 1 700 450
wait 0.1
dump done.json)");
    const json partway = run.readJson("partway.json");
    EXPECT_FALSE(nodeTagged(partway, 2021)["visible"].get<bool>()) << "star 1 is taken";
    EXPECT_TRUE(nodeTagged(partway, 2022)["visible"].get<bool>()) << "star 2 was passed before star 1";
    const json restarted = run.readJson("restarted.json");
    for (int tag : {2021, 2022, 2023}) EXPECT_TRUE(nodeTagged(restarted, tag)["visible"].get<bool>()) << tag;
    EXPECT_EQ(restarted["app"]["step"], 1);
    EXPECT_EQ(stepOf(run, "done.json"), 2);
}

// Tags 2041 + i are the caps' unpressed images, 2051 + i the pressed ones and 2061 + i the labels,
// which sink 5 points while pressed. Touches at y 600 are design y 150. The step waits until both
// fingers lift, and each cap plays one button sound.
TEST(LessonPlayer, TwoDrawnKeysPressedWithTwoFingersCompleteTheStepWhenReleased) {
    CourseFixture course;
    course.setLesson(1, 1, {FixtureStep{{"command", "s"}}, tapAt("{900,500}")});
    // At 1334 x 750 the key caps stand at (780, 150) and (878, 150).
    const ProgramRun run = play(course, R"(wait 1
dump ready.json
down 1 780 600
down 2 878 600
wait 0.1
dump pressed.json
up 1 780 600
up 2 878 600
wait 0.1
dump done.json)");
    const json ready = run.readJson("ready.json");
    const json pressed = run.readJson("pressed.json");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(nodeTagged(ready, 2041 + i)["visible"].get<bool>());
        EXPECT_FALSE(nodeTagged(pressed, 2041 + i)["visible"].get<bool>());
        EXPECT_TRUE(nodeTagged(pressed, 2051 + i)["visible"].get<bool>());
        EXPECT_FLOAT_EQ(nodeTagged(pressed, 2061 + i)["y"].get<float>(), nodeTagged(ready, 2061 + i)["y"].get<float>() - 5);
    }
    // The label of the "command" cap is drawn from command.png.
    EXPECT_EQ(nodeTagged(ready, 2061)["name"], "command.png");
    EXPECT_EQ(pressed["app"]["step"], 1);
    EXPECT_EQ(stepOf(run, "done.json"), 2);
    const std::vector<std::string> sounds = soundsOf(run);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "button.mp3"), 2);
}

// Each pass uses a different kind of second step; in both, the late lift of finger 2 must leave
// the lesson on step 2.
TEST(LessonPlayer, AFingerLiftedLateBelongsToTheStepBefore) {
    // The second finger leaves the drawn keys after the first completed the step: neither a
    // key step still animating nor a subtitle step that is ready at once may take its lift.
    FixtureStep animatedKeys{{"command", "r"}};
    animatedKeys.animation = {{"aniType", "fadeIn"}};  // ready after 0.8 s
    FixtureStep subtitle{{"{400,300}"}};
    subtitle.animation = {{"isTip", true}};
    for (const FixtureStep& next : {animatedKeys, subtitle}) {
        CourseFixture course;
        course.setLesson(1, 1, {FixtureStep{{"command", "s"}}, next, tapAt("{900,500}")});
        const ProgramRun run = play(course, R"(wait 1
down 1 780 600
down 2 878 600
wait 0.1
up 1 780 600
wait 0.05
up 2 878 600
wait 0.1
dump d.json)");
        EXPECT_EQ(stepOf(run, "d.json"), 2);
    }
}

// The fade-in makes the step ready after 0.8 s: the tap at 0.3 s is ignored, while the later one,
// nowhere near the target, continues. The step's tip text is also sent as a speech event.
TEST(LessonPlayer, ASubtitleStepContinuesOnAnyTouchOnceItsButtonShows) {
    CourseFixture course;
    FixtureStep subtitle{{"{400,300}"}};
    subtitle.tip = "先读一读这段说明";
    subtitle.animation = {{"isTip", true}, {"aniType", "fadeIn"}};  // becomes ready after 0.8 s
    course.setLesson(1, 1, {subtitle, tapAt("{900,500}")});
    const ProgramRun run = play(course, R"(wait 0.3
tap 100 700
wait 0.1
dump early.json
wait 0.8
tap 100 700
wait 0.1
dump done.json)");
    EXPECT_EQ(stepOf(run, "early.json"), 1);
    EXPECT_EQ(stepOf(run, "done.json"), 2);
    const auto speech = run.eventsNamed("speech");
    ASSERT_FALSE(speech.empty());
    EXPECT_EQ(speech.front()["text"], "先读一读这段说明");
}

// Panel button 2010 rests at x 1150; when the next target (1180, 700) comes close to it, the
// button moves 90 points to the left.
TEST(LessonPlayer, ThePanelButtonMovesAsideWhenTheTargetLiesUnderIt) {
    CourseFixture course;
    course.setLesson(1, 1, {tapAt("{200,200}"), tapAt("{1180,700}")});
    const ProgramRun run = play(course, R"(wait 0.8
dump far.json
tap 200 550
wait 0.8
dump near.json)");
    const float before = nodeTagged(run.readJson("far.json"), 2010)["x"].get<float>();
    EXPECT_FLOAT_EQ(before, 1150);
    EXPECT_FLOAT_EQ(nodeTagged(run.readJson("near.json"), 2010)["x"].get<float>(), 1150 - 90);
}

// No gesture steps and a count of 1: the lesson opens on its closing screen, which offers lesson 3
// of chapter 1 and stores the read count, the finish count, a total score of 40 and the
// view-answer count.
TEST(LessonPlayer, AOneStepLessonGoesStraightToItsClosingScreen) {
    CourseFixture course;
    course.setLesson(1, 2, {}, 1);
    const ProgramRun run = play(course, "wait 2.5\ndump end.json", PlayOptions().startingIn("lesson:1:2"));
    const json app = run.readJson("end.json")["app"];
    EXPECT_EQ(app["step"], 1);
    EXPECT_EQ(app["stepCount"], 1);
    EXPECT_EQ(app["nextLesson"], 3);
    EXPECT_EQ(app["panelOpen"], 1) << "the panel opens by itself a second after the end";
    // The chime, then the click of the panel opening by itself.
    EXPECT_EQ(soundsOf(run), (std::vector<std::string>{"end.wav", "click.mp3"}));
    const auto data = run.folder / "data";
    EXPECT_EQ(storedInt(data, "readTimes_Menu1lesson2"), 1);
    EXPECT_EQ(storedInt(data, "FinishCourseTime"), 1);
    EXPECT_EQ(storedInt(data, "TotalScore"), 40);
    EXPECT_EQ(storedInt(data, "ViewAnswerCount"), 1);
    // Node 3006 is the next bar; an opacity above 125 means it has faded in.
    EXPECT_GT(nodeTagged(run.readJson("end.json"), 3006)["opacity"].get<int>(), 125) << "the next bar is up";
}

// Lesson 1:4 is followed by 2:1; tapping the next bar at 667 702 (design y 48) goes through the
// SceanSwitch scene to the new lesson, which starts on step 1.
TEST(LessonPlayer, TheNextTutorialCrossesAChapterBoundaryThroughTheBridgeScene) {
    CourseFixture course;
    course.setLesson(1, 4, {tapAt("{400,300}")});
    const ProgramRun run = play(course, R"(wait 0.5
tap 400 450
wait 2.5
dump offered.json
tap 667 702
wait 2.5
dump next.json)", PlayOptions().startingIn("lesson:1:4"));
    const json offered = run.readJson("offered.json")["app"];
    EXPECT_EQ(offered["nextChapter"], 2);
    EXPECT_EQ(offered["nextLesson"], 1);
    EXPECT_EQ(sceneNames(run), (std::vector<std::string>{"SceanView", "SceanSwitch", "SceanView"}));
    const json next = run.readJson("next.json")["app"];
    EXPECT_EQ(next["chapter"], 2);
    EXPECT_EQ(next["lesson"], 1);
    EXPECT_EQ(next["step"], 1);
}

// The course asks for 6 steps, but the script holds only 2, so stepCount is 3 (the two steps and
// the closing screen). The lesson ends normally, notes the shortfall in the program's output, and
// is still counted as read once.
TEST(LessonPlayer, AScriptShorterThanTheCourseSaysEndsAtItsLastCompleteStep) {
    CourseFixture course;
    course.setLesson(1, 1, {tapAt("{400,300}"), tapAt("{600,300}")}, 6);
    const ProgramRun run = play(course, R"(wait 0.3
dump start.json
tap 400 450
wait 0.3
tap 600 450
wait 0.5
dump end.json)");
    EXPECT_EQ(run.readJson("start.json")["app"]["stepCount"], 3);
    EXPECT_EQ(stepOf(run, "end.json"), 3);
    EXPECT_NE(run.output.find("the lesson ends after those"), std::string::npos) << run.output;
    EXPECT_EQ(storedInt(run.folder / "data", "readTimes_Menu1lesson1"), 1);
}

// Lesson 9:4 offers no next lesson: its title is empty and the next bar 3006 stays fully
// transparent.
TEST(LessonPlayer, TheLastLessonOfTheCourseOffersNothing) {
    CourseFixture course;
    course.setLesson(9, 4, {}, 1);
    const ProgramRun run = play(course, "wait 3\ndump end.json", PlayOptions().startingIn("lesson:9:4"));
    const json end = run.readJson("end.json");
    EXPECT_EQ(end["app"]["nextTitle"], "");
    EXPECT_EQ(nodeTagged(end, 3006)["opacity"], 0);
}

// Expected content-layer offset and opaque letterbox bar heights for one --size argument.
struct ScreenCase {
    const char* size;
    float contentX, contentY;
    std::vector<float> barHeights;  // letterbox bars, bottom first
};

// The content layer is the root's child Layer at z 0, and a letterbox bar is any fully opaque
// LayerColor child; its size[1] is the bar's height.
TEST(LessonPlayer, TheContentLayerAndLetterboxFollowTheScreen) {
    const ScreenCase cases[] = {
        {"1334x750", 0, 0, {}},
        {"2436x1125", 220, 0, {}},
        {"2048x1536", 0, 100 * 2048.0f / 1334, {153, 202}},
    };
    CourseFixture course;
    course.setLesson(1, 1, {tapAt("{1040,612}"), tapAt("{900,500}")});
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.size);
        const ProgramRun run = play(course, "wait 0.5\ndump d.json", PlayOptions().withArgs({"--size", c.size}));
        const json tree = run.readJson("d.json")["tree"];
        json layer;
        std::vector<float> bars;
        for (const json& child : tree["children"]) {
            if (child["type"] == "Layer" && child["z"] == 0) layer = child;
            if (child["type"] == "LayerColor" && child["opacity"] == 255) bars.push_back(child["size"][1].get<float>());
        }
        ASSERT_FALSE(layer.is_null());
        EXPECT_NEAR(layer["x"].get<float>(), c.contentX, 0.01);
        EXPECT_NEAR(layer["y"].get<float>(), c.contentY, 0.01);
        EXPECT_EQ(bars, c.barHeights);
    }
}

// The step advances only if the content layer's offset and scale are applied to the touch.
TEST(LessonPlayer, OnAWidePhoneATapOffsetByTheContentLayerHitsTheStar) {
    CourseFixture course;
    course.setLesson(1, 1, {tapAt("{1040,612}"), tapAt("{900,500}")});
    // 220 + 1040 x 1.5 across; 1125 - 612 x 1.5 down.
    const ProgramRun run = play(course, "wait 0.5\ntap 1780 207\nwait 0.2\ndump d.json",
                                PlayOptions().withArgs({"--size", "2436x1125"}));
    EXPECT_EQ(stepOf(run, "d.json"), 2);
}

/// Where design point (x, y) of the lesson lies in the view of a screen, whose content layer
/// is offset by (ox, oy) and scaled by s: "X Y" for the script, origin top left.
struct ScreenGeometry {
    // Converts a design point to the script's top-left view coordinates; e.g. on 2436 x 1125,
    // view(1185, 50) gives 220 + 1185 x 1.5 = 1997.5 across and 1125 - 75 = 1050 down, which
    // std::to_string prints with six decimals.
    const char* size;
    float height, ox, oy, s;
    std::string view(float x, float y) const {
        return std::to_string(ox + x * s) + " " + std::to_string(height - (oy + y * s));
    }
};

// The scales come from the screens' heights (1125 / 750 = 1.5) or, on the tablet, from its width,
// which also offsets the content vertically.
constexpr ScreenGeometry kScreens[] = {
    {"1334x750", 750, 0, 0, 1},
    {"2436x1125", 1125, 220, 0, 1.5f},
    {"2048x1536", 1536, 0, 100 * 2048.0f / 1334, 2048.0f / 1334},
};

// Design y 140 is half-way between the stars at 50 and 230; node 2000's scale includes the
// screen's scale, so it is divided by s before it is compared with 0.85.
TEST(LessonPlayer, DragFeedbackUnderTheFingerIsTheSameOnEveryScreen) {
    CourseFixture course;
    FixtureStep swipe{{"{1185,50}", "{1185,230}"}};
    swipe.animation = {{"aniType", "dragScale"}, {"count", 1}, {"dragImage", "hand.png"}, {"dragImageVisible", true},
                       {"dragImageOpacity", 255}, {"anchorPoint", "{0.5,1}"}, {"dragStartLocation", "{1152,648}"}};
    course.setLesson(1, 1, {swipe, tapAt("{900,500}")});
    for (const ScreenGeometry& screen : kScreens) {
        SCOPED_TRACE(screen.size);
        // Half-way between the two stars the drag image has shrunk to 85 %.
        const ProgramRun run = play(course,
                                    "wait 0.5\ndown 1 " + screen.view(1185, 50) + "\nwait 0.05\nmove 1 " + screen.view(1185, 50) +
                                        "\nwait 0.05\nmove 1 " + screen.view(1185, 140) + "\nwait 0.05\ndump d.json",
                                    PlayOptions().withArgs({"--size", screen.size}));
        const json drag = nodeTagged(run.readJson("d.json"), 2000);
        EXPECT_NEAR(drag["scale"][0].get<float>() / screen.s, 0.85f, 0.005f);
        EXPECT_NEAR(drag["scale"][1].get<float>() / screen.s, 0.85f, 0.005f);
    }
}

// Tapping Shift completes step 1; step 2 then shows its Shift pressed (2041 hidden, 2051 shown,
// label at 150 - 5 = 145) and its other caps unpressed. Tapping the caps at 878 and 976 completes
// the chord.
TEST(LessonPlayer, AModifierShownPressedFromTheStepBeforeCountsAsPressed) {
    CourseFixture course;
    course.setLesson(1, 1, {FixtureStep{{"shift"}}, FixtureStep{{"shift", "command", "h"}}, tapAt("{900,500}")});
    // At 1334 x 750 the key caps stand at (780, 150), (878, 150) and (976, 150).
    const ProgramRun run = play(course, R"(wait 1
tap 780 600
wait 1
dump held.json
tap 878 600
wait 0.1
tap 976 600
wait 0.2
dump done.json)");
    const json held = run.readJson("held.json");
    EXPECT_EQ(held["app"]["step"], 2);
    EXPECT_FALSE(nodeTagged(held, 2041)["visible"].get<bool>()) << "no unpressed Shift beneath the pressed one";
    EXPECT_TRUE(nodeTagged(held, 2051)["visible"].get<bool>());
    EXPECT_FLOAT_EQ(nodeTagged(held, 2061)["y"].get<float>(), 145) << "its label stays down";
    EXPECT_TRUE(nodeTagged(held, 2042)["visible"].get<bool>());
    EXPECT_EQ(stepOf(run, "done.json"), 3) << "Command and L complete the chord";

    // The demonstration presses the chord's other keys; the held one does not sink twice.
    const auto data = freshDataDir("held-modifier-viewing");
    // With statusPlay set to 1 the player shows the steps by itself; after 7.5 s it reaches step
    // 3, and all three labels stand at 140, the held Shift included.
    storeInt(data, "statusPlay", 1);
    const ProgramRun viewing = play(course, "wait 7.5\ndump pressed.json", PlayOptions().withStore(data.string()));
    const json pressed = viewing.readJson("pressed.json");
    EXPECT_EQ(pressed["app"]["step"], 3);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(nodeTagged(pressed, 2061 + i)["y"].get<float>(), 140) << i;
    // The data folder was made only for this run, so it is removed afterwards.
    std::filesystem::remove_all(data);
}

// The real course, not a fixture, started in lesson 6:1: a second in, button 2010 is 90 points
// from x 1150 on either side and has risen to 710 + 25.
TEST(LessonPlayer, ThePanelButtonKeepsBothOfItsMovesAsALessonOpens) {
    // Lesson 6:1 starts on the button's doorstep: the button steps aside as it slides up.
    const ProgramRun run = runProgram("wait 1\ndump d.json\nquit\n", {"--start", "lesson:6:1"});
    ASSERT_EQ(run.status, 0) << run.output;
    const json button = nodeTagged(run.readJson("d.json"), 2010);
    EXPECT_FLOAT_EQ(std::abs(button["x"].get<float>() - 1150), 90) << "aside";
    EXPECT_FLOAT_EQ(button["y"].get<float>(), 710 + 25) << "and up";
}

}  // namespace
