// The lesson player and the physical keyboard, through the automation script's `key` command:
// key steps answered with real keys, and the control panel worked with Space, the arrows and
// Esc exactly as with its touches.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/lesson/PlayerScenario.h"

namespace {

using nlohmann::json;
using namespace testing_support;

// Reads the current step from the "app" section of a dump written by the script.
int stepOf(const ProgramRun& run, const std::string& dumpFile) { return run.readJson(dumpFile)["app"]["step"].get<int>(); }

// Counts the key-cap sounds among all the sounds of a run.
long buttonSounds(const ProgramRun& run) {
    const std::vector<std::string> sounds = soundsOf(run);
    return std::count(sounds.begin(), sounds.end(), "button.mp3");
}

// Whether the node with this tag was visible in the dump.
bool visible(const json& dump, int tag) { return nodeTagged(dump, tag)["visible"].get<bool>(); }

// The wrong key x neither moves the step nor presses a cap, and only the Enter key plays a button
// sound.
TEST(PhysicalKeys, AOneKeyStepTakesItsKeyAndAWrongKeyDoesNothing) {
    CourseFixture course;
    course.setLesson(1, 1, {FixtureStep{{"enter"}}, tapAt("{900,500}")});
    const ProgramRun run = play(course, R"(wait 1
key x
wait 0.1
dump wrong.json
key enter
wait 0.1
dump done.json)");
    const json wrong = run.readJson("wrong.json");
    EXPECT_EQ(wrong["app"]["step"], 1);
    EXPECT_TRUE(visible(wrong, 2041)) << "a wrong key presses no cap";
    EXPECT_EQ(stepOf(run, "done.json"), 2);
    EXPECT_EQ(buttonSounds(run), 1);
}

// Ctrl alone presses the command cap (hidden 2041, shown 2051, label down 5) and leaves S up; S
// then completes the step, with one button sound for each cap.
TEST(PhysicalKeys, AKeyPressesItsCapLikeATouchAndTheStepEndsWhenTheLastIsReleased) {
    CourseFixture course;
    course.setLesson(1, 1, {FixtureStep{{"command", "s"}}, tapAt("{900,500}")});
    // Ctrl stands in for the command key; the caps stay down between presses, as under fingers.
    const ProgramRun run = play(course, R"(wait 1
dump ready.json
key ctrl
wait 0.1
dump half.json
key s
wait 0.1
dump done.json)");
    const json ready = run.readJson("ready.json");
    const json half = run.readJson("half.json");
    EXPECT_FALSE(visible(half, 2041));
    EXPECT_TRUE(visible(half, 2051));
    EXPECT_FLOAT_EQ(nodeTagged(half, 2061)["y"].get<float>(), nodeTagged(ready, 2061)["y"].get<float>() - 5);
    EXPECT_TRUE(visible(half, 2042)) << "S is not pressed yet";
    EXPECT_EQ(half["app"]["step"], 1);
    EXPECT_EQ(stepOf(run, "done.json"), 2);
    EXPECT_EQ(buttonSounds(run), 2);
}

// keydown holds Shift without lifting it, so the step completes on the press; keyup comes only
// after the last dump.
TEST(PhysicalKeys, AHeldModifierStepIsFollowedByTheChordOfItsNextStep) {
    CourseFixture course;
    course.setLesson(1, 1, {FixtureStep{{"shift"}}, FixtureStep{{"shift", "command", "h"}}, tapAt("{900,500}")});
    // Shift stays held from the first step into the second, where it counts as pressed.
    const ProgramRun run = play(course, R"(wait 1
keydown shift
wait 1
dump between.json
key ctrl+h
wait 0.1
dump done.json
keyup shift)");
    EXPECT_EQ(stepOf(run, "between.json"), 2);
    EXPECT_EQ(stepOf(run, "done.json"), 3) << "Ctrl and H released while Shift is still held";
}

// "key shift" presses and releases, so step 2 starts with every cap unpressed; Ctrl + H alone
// leaves it on step 2, and only all three keys together complete it.
TEST(PhysicalKeys, AModifierReleasedBetweenStepsMustBePressedAgain) {
    CourseFixture course;
    course.setLesson(1, 1, {FixtureStep{{"shift"}}, FixtureStep{{"shift", "command", "h"}}, tapAt("{900,500}")});
    const ProgramRun run = play(course, R"(wait 1
key shift
wait 1
dump between.json
key ctrl+h
wait 0.1
dump without.json
key shift+ctrl+h
wait 0.1
dump done.json)");
    const json between = run.readJson("between.json");
    EXPECT_EQ(between["app"]["step"], 2);
    for (int tag : {2041, 2042, 2043}) EXPECT_TRUE(visible(between, tag)) << tag;
    EXPECT_EQ(stepOf(run, "without.json"), 2);
    EXPECT_EQ(stepOf(run, "done.json"), 3);
}

// Each case is its own one-key-step lesson; stepAfter 2 means the chord completed it, 1 that it
// was left waiting.
TEST(PhysicalKeys, ChordsCompleteOnlyWithEveryKey) {
    struct Case {
        std::vector<std::string> caps;
        const char* chord;
        int stepAfter;
    };
    const Case cases[] = {
        {{"command", "alt", "zero"}, "ctrl+alt+0", 2},
        {{"ctrl", "command", "y"}, "ctrl+command+y", 2},
        {{"ctrl", "command", "y"}, "ctrl+y", 1},  // Ctrl is the Ctrl cap here, not the command key
        {{"shift", "command", "h"}, "shift+h", 1},
        {{"command", "key_period"}, "command+.", 2},
    };
    for (const Case& c : cases) {
        CourseFixture course;
        course.setLesson(1, 1, {FixtureStep{c.caps}, tapAt("{900,500}")});
        const ProgramRun run = play(course, std::string("wait 1\nkey ") + c.chord + "\nwait 0.1\ndump d.json");
        EXPECT_EQ(stepOf(run, "d.json"), c.stepAfter) << c.chord;
    }
}

// The subtitle, node 3002, is the tip in the chosen language followed by the chord in words in
// brackets.
TEST(PhysicalKeys, TheSubtitleOfAKeyStepWritesTheChord) {
    CourseFixture course;
    FixtureStep save{{"command", "s"}};
    save.tip = "保存文件";
    save.tipEn = "Save the file";
    course.setLesson(1, 1, {save, tapAt("{900,500}")});
    for (const auto& [lang, text] : {std::pair{"zh", "保存文件 (Ctrl + S)"}, std::pair{"en", "Save the file (Ctrl + S)"}}) {
        const ProgramRun run = play(course, "wait 1.5\ndump d.json", PlayOptions().inLanguage(lang));
        EXPECT_EQ(nodeTagged(run.readJson("d.json"), 3002)["text"], text) << lang;
    }
}

// ---- the control panel --------------------------------------------------------------------

constexpr const char* kPanelButton = "tap 1150 15\n";  // where the panel button settles
// A tap on the lesson away from the panel, which closes an open panel.
constexpr const char* kBesideThePanel = "tap 667 600\n";
// The panel's exit button.
constexpr const char* kExitButton = "tap 60 59\n";

// What a run ends with: the sounds played, the scenes passed through, and the "app" section of the
// last dump.
struct Outcome {
    std::vector<std::string> sounds;
    std::vector<std::string> scenes;
    json app;
};

// Frames every script with the same second of settling before and after, so the touch and key
// variants are compared in the same state.
Outcome playOut(const CourseFixture& course, const std::string& script) {
    const ProgramRun run = play(course, "wait 1\n" + script + "wait 1\ndump end.json");
    return {soundsOf(run), sceneNames(run), run.readJson("end.json")["app"]};
}

// Each case is played twice, once by touches and once by keys, and the two outcomes must match.
TEST(PhysicalKeys, PanelKeysDoWhatTheirTouchesDo) {
    CourseFixture course;
    course.setLesson(1, 1, {tapAt("{400,300}"), tapAt("{500,300}"), tapAt("{600,300}")});
    struct Case {
        const char* what;
        std::string touches, keys;
    };
    const Case cases[] = {
        {"open", kPanelButton, "key space\n"},
        {"close by Space", std::string(kPanelButton) + "wait 0.5\n" + kBesideThePanel, "key space\nwait 0.5\nkey space\n"},
        {"close by Esc", std::string(kPanelButton) + "wait 0.5\n" + kBesideThePanel, "key space\nwait 0.5\nkey escape\n"},
        {"exit", std::string(kPanelButton) + "wait 0.5\n" + kExitButton, "key space\nwait 0.5\nkey escape\nwait 0.5\nkey escape\n"},
    };
    for (const Case& c : cases) {
        const Outcome touched = playOut(course, c.touches);
        const Outcome keyed = playOut(course, c.keys);
        EXPECT_EQ(keyed.scenes, touched.scenes) << c.what;
        // For exit only the scenes are compared.
        if (std::string(c.what) == "exit") continue;  // the keys close the panel on the way: one click more
        EXPECT_EQ(keyed.sounds, touched.sounds) << c.what;
        EXPECT_EQ(keyed.app["panelOpen"], touched.app["panelOpen"]) << c.what;
        EXPECT_EQ(keyed.app["step"], touched.app["step"]) << c.what;
    }
}

// An arrow key is ignored while the panel is closed. With it open, each arrow moves one step; two
// more rights from step 4 stop there, and a left goes back to 3. Knob 2011 moves right, and fill
// 2012's x scale is 3/5 on step 3.
TEST(PhysicalKeys, TheArrowsMoveTheOpenPanelsSliderOneStep) {
    CourseFixture course;
    course.setLesson(1, 1, {tapAt("{400,300}"), tapAt("{500,300}"), tapAt("{600,300}"), tapAt("{700,300}")});
    const ProgramRun run = play(course, R"(wait 1
key rightarrow
wait 0.2
dump closed.json
key space
wait 0.5
dump open.json
key rightarrow
wait 0.2
key rightarrow
wait 0.2
dump right.json
key rightarrow
wait 0.2
key rightarrow
wait 0.2
dump last.json
key leftarrow
wait 0.2
dump left.json)");
    EXPECT_EQ(stepOf(run, "closed.json"), 1) << "the slider moves only while the panel is open";
    EXPECT_EQ(stepOf(run, "right.json"), 3);
    EXPECT_EQ(stepOf(run, "last.json"), 4) << "the closing screen is not a step to jump to";
    EXPECT_EQ(stepOf(run, "left.json"), 3);
    const float knobAtOne = nodeTagged(run.readJson("open.json"), 2011)["x"].get<float>();
    const float knobAtThree = nodeTagged(run.readJson("right.json"), 2011)["x"].get<float>();
    EXPECT_GT(knobAtThree, knobAtOne);
    EXPECT_FLOAT_EQ(nodeTagged(run.readJson("right.json"), 2012)["scale"][0].get<float>(), 3.0f / 5.0f) << "the fill follows";
}

}  // namespace
