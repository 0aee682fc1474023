// The lesson control panel and viewing mode through the real program.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/lesson/PlayerScenario.h"

namespace {

using nlohmann::json;
using namespace testing_support;

// At 1334 x 750 (view y = 750 - screen y): the panel button after it settles, and the panel's
// controls once the panel is down.
constexpr const char* kOpenPanel = "tap 1150 15\nwait 0.4";
constexpr const char* kSubtitleSwitch = "tap 1040 59";
constexpr const char* kModeSwitch = "tap 1150 59";
// A tap where no control stands; with the panel open it closes the panel, as the test after the
// wait shows with panelOpen 0.
constexpr const char* kEmptyPlace = "tap 667 400";

TEST(ControlPanel, OpeningItDuringTheAfterStepWaitHoldsTheWait) {
    CourseFixture course;
    FixtureStep withSlides = tapAt("{400,300}");
    // The same animation withAfterStepSlides sets, so finishing step 1 starts the slide wait that
    // the panel then interrupts.
    withSlides.animation = {{"count", 1}, {"type", 99}, {"aniCount", 3}, {"prefixName", "menu1lesson1_"}};
    course.setLesson(1, 1, {withSlides, tapAt("{900,500}"), tapAt("{600,200}")});
    // "tap 400 450" hits the target at {400,300} because the view y is 750 − 450 = 300; the panel
    // opens 0.3 s into the slide wait.
    const ProgramRun run = play(course, std::string("wait 0.5\ntap 400 450\nwait 0.3\n") + kOpenPanel + "\nwait 3\ndump d.json");
    const json d = run.readJson("d.json");
    EXPECT_EQ(d["app"]["panelOpen"], 1);
    // The step counter already reads 2 once step 1 is done; the wait still being held shows in tag
    // 2021, which step 2 makes visible only when it starts.
    EXPECT_EQ(d["app"]["step"], 2);
    EXPECT_FALSE(nodeTagged(d, 2021)["visible"].get<bool>()) << "step 2 never started behind the panel";
}

TEST(ControlPanel, TheKnobDraggedToEitherEndSelectsTheFirstOrTheLastGestureStep) {
    CourseFixture course;
    course.setLesson(1, 1, {tapAt("{200,300}"), tapAt("{400,300}"), tapAt("{600,300}"), tapAt("{800,300}")});
    // Five steps: the knob stands at 120 + 720 x 1/5 = 264 on step 1.
    const ProgramRun run = play(course, std::string("wait 0.5\n") + kOpenPanel + R"(
down 1 264 71
wait 0.05
move 1 1300 71
wait 0.05
up 1 1300 71
wait 0.5
dump right.json
down 1 840 71
wait 0.05
move 1 10 71
wait 0.05
up 1 10 71
wait 0.5
dump left.json)");
    // The first drag overshoots to x 1300, yet the knob stops at 120 + 720 = 840, the end of the
    // track, and the step selected is 4, the last of the four gesture steps, not the fifth; the
    // second drag starts from 840, where the knob now rests.
    const json right = run.readJson("right.json");
    EXPECT_EQ(right["app"]["step"], 4);
    EXPECT_FLOAT_EQ(nodeTagged(right, 2011)["x"].get<float>(), 840);
    EXPECT_EQ(right["app"]["panelOpen"], 1) << "the slider's touch end does not close the panel";
    EXPECT_EQ(run.readJson("left.json")["app"]["step"], 1);
}

TEST(ControlPanel, ASubtitleStepCannotHideItsSubtitle) {
    CourseFixture course;
    FixtureStep subtitle = tapAt("{400,300}");
    subtitle.animation = {{"isTip", true}};
    subtitle.tipEn = "Read this first.";
    course.setLesson(1, 1, {subtitle, tapAt("{900,500}")});
    // The subtitle switch is tapped while step 1, whose animation is marked isTip, is current.
    const ProgramRun run = play(course, std::string("wait 0.5\n") + kOpenPanel + "\n" + kSubtitleSwitch + "\nwait 0.6\ndump d.json",
                                PlayOptions().inLanguage("en"));
    const json d = run.readJson("d.json");
    EXPECT_EQ(nodeTagged(d, 2104)["text"], "Unable to hide subtitle.");
    EXPECT_TRUE(nodeTagged(d, 2006)["visible"].get<bool>());
    // statusTip stays 0 in the store, so the refused switch is not saved as off.
    EXPECT_EQ(storedInt(run.folder / "data", "statusTip"), 0);
}

TEST(ControlPanel, ViewingModeStartsTheCursorWhenThePanelHasBeenClosedFor600Ms) {
    CourseFixture course;
    course.setLesson(1, 1, {tapAt("{400,300}"), tapAt("{900,500}")});
    // The panel closes at the empty tap; the dumps fall 0.5 s and 0.7 s later, on either side of
    // the 600 ms after which the cursor (tag 2002) gets its actions.
    const ProgramRun run = play(course, std::string("wait 0.5\n") + kOpenPanel + "\n" + kModeSwitch + "\nwait 0.2\n" +
                                            kEmptyPlace + "\nwait 0.5\ndump before.json\nwait 0.2\ndump after.json");
    EXPECT_EQ(nodeTagged(run.readJson("before.json"), 2002)["actions"], 0);
    EXPECT_GT(nodeTagged(run.readJson("after.json"), 2002)["actions"].get<int>(), 0);
    EXPECT_EQ(run.readJson("after.json")["app"]["viewingMode"], 1);
    // Viewing mode is saved as statusPlay 1, the same value other tests store beforehand to start
    // a lesson already in viewing mode.
    EXPECT_EQ(storedInt(run.folder / "data", "statusPlay"), 1);
}

TEST(ControlPanel, TheNextBarOnlyClicksWhileItIsStillFadingIn) {
    CourseFixture course;
    course.setLesson(1, 1, {tapAt("{400,300}")});
    // The lesson ends at the tap; the panel opens after 1 s, the bar fades in from 1 s to 1.5 s.
    const ProgramRun run = play(course, "wait 0.5\ntap 400 450\nwait 1.1\ntap 667 702\nwait 2\ndump d.json");
    EXPECT_EQ(sceneNames(run), std::vector<std::string>{"SceanView"});
    EXPECT_EQ(run.readJson("d.json")["app"]["panelOpen"], 1) << "a tap on nothing does not close the panel at the end";
}

TEST(ControlPanel, AKeyStepInViewingModePressesItsKeysAfterTheReadingTime) {
    CourseFixture course;
    FixtureStep keys{{"command", "b"}};
    keys.tip = std::string(48, 'x');  // 48 bytes: read in 4 s
    course.setLesson(1, 1, {keys, tapAt("{900,500}")});
    const auto data = freshDataDir("panel-keys");
    // Storing statusPlay 1 before the start makes the key step run in viewing mode without
    // touching the panel.
    storeInt(data, "statusPlay", 1);
    const ProgramRun run =
        play(course, "wait 3.9\ndump waiting.json\nwait 0.2\ndump pressed.json\nwait 1\ndump next.json",
             PlayOptions().withStore(data.string()));
    const json waiting = run.readJson("waiting.json");
    EXPECT_TRUE(nodeTagged(waiting, 2041)["visible"].get<bool>());
    const json pressed = run.readJson("pressed.json");
    EXPECT_FALSE(nodeTagged(pressed, 2041)["visible"].get<bool>());
    EXPECT_TRUE(nodeTagged(pressed, 2051)["visible"].get<bool>());
    // When pressed, tag 2061 stands exactly 10 units lower than it did while waiting.
    EXPECT_FLOAT_EQ(nodeTagged(pressed, 2061)["y"].get<float>(), nodeTagged(waiting, 2061)["y"].get<float>() - 10);
    EXPECT_TRUE(nodeTagged(run.readJson("next.json"), 2021)["visible"].get<bool>()) << "the next step has started";
    std::filesystem::remove_all(data);
}

TEST(ControlPanel, AClosingScreenDemonstratedInViewingModeEndsTheLessonOnce) {
    // The closing screen's own animation is demonstrated like a step, and its closing delay
    // runs as well: both reach the end of the lesson.
    CourseFixture course;
    FixtureStep closing = tapAt("{600,300}");
    closing.tip = std::string(24, 'x');
    closing.animation = {{"aniType", "slideAndCursor"}, {"count", 1}, {"toPercents", "5"}};
    course.setLesson(1, 1, {tapAt("{400,300}")}, 2, &closing);
    const auto data = freshDataDir("panel-closing");
    storeInt(data, "statusPlay", 1);
    const ProgramRun run = play(course, "wait 15\ndump d.json", PlayOptions().withStore(data.string()));
    // Every count must be exactly one, the read, the finish, the 40 points and the end.wav sound,
    // even though both the demonstration and the closing delay reach the end of the lesson.
    EXPECT_EQ(storedInt(data, "readTimes_Menu1lesson1"), 1);
    EXPECT_EQ(storedInt(data, "FinishCourseTime"), 1);
    EXPECT_EQ(storedInt(data, "TotalScore"), 40);
    const std::vector<std::string> sounds = soundsOf(run);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "end.wav"), 1);
    std::filesystem::remove_all(data);
}

TEST(ControlPanel, TheSwitchesSurviveARestart) {
    CourseFixture course;
    course.setLesson(1, 1, {tapAt("{400,300}"), tapAt("{900,500}")});
    const auto data = freshDataDir("panel-restart");
    // The first run toggles both switches and ends with its script; the second run, given the same
    // store, has to read them back at start.
    play(course, std::string("wait 0.5\n") + kOpenPanel + "\n" + kSubtitleSwitch + "\nwait 0.1\n" + kModeSwitch + "\nwait 0.1",
         PlayOptions().withStore(data.string()));
    const ProgramRun again = play(course, "wait 0.5\ndump d.json", PlayOptions().withStore(data.string()));
    const json d = again.readJson("d.json");
    EXPECT_EQ(d["app"]["viewingMode"], 1);
    EXPECT_TRUE(nodeTagged(d, 2007)["visible"].get<bool>()) << "the subtitle switch shows hidden";
    EXPECT_TRUE(nodeTagged(d, 2009)["visible"].get<bool>()) << "the mode switch shows viewing";
    std::filesystem::remove_all(data);
}

// The step is taken by value and its whole animation is replaced, so any animation fields the step
// had before are lost.
FixtureStep withAfterStepSlides(FixtureStep step) {
    step.animation = {{"count", 1}, {"type", 99}, {"aniCount", 3}, {"prefixName", "menu1lesson1_"}};
    return step;
}

TEST(ControlPanel, ClosingItDuringTheAfterStepWaitGoesOnToTheNextStep) {
    CourseFixture course;
    course.setLesson(1, 1, {withAfterStepSlides(tapAt("{400,300}")), tapAt("{900,500}"), tapAt("{600,200}")});
    // The slides after step 1 take 1.7 s; the panel holds 1.4 s of them for a second.
    const ProgramRun run = play(course, std::string("wait 0.5\ntap 400 450\nwait 0.3\n") + kOpenPanel + "\nwait 1\n" +
                                            kEmptyPlace + "\nwait 1\ndump held.json\nwait 0.6\ndump next.json\n" +
                                            "tap 900 250\nwait 0.2\ndump done.json");
    const json held = run.readJson("held.json");
    EXPECT_EQ(held["app"]["panelOpen"], 0);
    EXPECT_FALSE(nodeTagged(held, 2021)["visible"].get<bool>()) << "what is left of the wait still runs";
    const json next = run.readJson("next.json");
    EXPECT_EQ(next["app"]["step"], 2);
    const json star = nodeTagged(next, 2021);
    EXPECT_TRUE(star["visible"].get<bool>()) << "step 2 shows its target";
    EXPECT_FLOAT_EQ(star["x"].get<float>(), 900);
    EXPECT_EQ(run.readJson("done.json")["app"]["step"], 3);
}

TEST(ControlPanel, InViewingModeTheStepAfterTheWaitIsShownBeforeItIsDemonstrated) {
    CourseFixture course;
    FixtureStep second = tapAt("{900,500}");
    second.tip = "第二步的说明";
    course.setLesson(1, 1, {withAfterStepSlides(tapAt("{400,300}")), second});
    const auto data = freshDataDir("panel-viewing-wait");
    storeInt(data, "statusPlay", 1);
    // The cursor completes step 1 at about 2.4 s; the panel is open from 2.8 s to 3.6 s, and
    // step 2 is ready about 1.3 s after that.
    const ProgramRun run = play(course, "wait 2.8\nkey space\nwait 0.8\nkey space\nwait 2.9\ndump shown.json\nwait 3",
                                PlayOptions().withStore(data.string()));
    const json shown = run.readJson("shown.json");
    EXPECT_EQ(shown["app"]["step"], 2);
    const json star = nodeTagged(shown, 2021);
    EXPECT_TRUE(star["visible"].get<bool>()) << "step 2 shows its target to the cursor";
    EXPECT_FLOAT_EQ(star["x"].get<float>(), 900);
    // Tag 3002 carries step 2's own tip text, so the step is shown with its description and not
    // only its target.
    EXPECT_EQ(nodeTagged(shown, 3002)["text"], "第二步的说明");
    const std::vector<std::string> sounds = soundsOf(run);
    // The final three seconds let the cursor demonstrate step 2 through to the single end.wav
    // sound.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "end.wav"), 1) << "the cursor goes on to the end of the lesson";
    std::filesystem::remove_all(data);
}

}  // namespace
