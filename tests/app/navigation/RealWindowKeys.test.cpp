// The desktop window on a virtual X display, driven by real X input (xdotool): key presses
// answering key steps, with a modifier held down from one step into the next, and a resized
// window that letterboxes the device frame and still takes clicks where they are drawn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CourseFixture.h"
#include "app/navigation/WindowDriver.h"

namespace {

using testing_support::CourseFixture;
using testing_support::FixtureStep;
using testing_support::kStoppingTheProgram;
using testing_support::startingTheProgram;
using RealWindowKeys = testing_support::WindowTest;

// `reached WHAT N` waits up to 10 s for N lines of the events log that name WHAT.
constexpr const char* kWaitingForEvents = R"sh(
count() { grep -c "\"$1\"" "$FOLDER/events.jsonl" 2>/dev/null || true; }
reached() {
    for _ in $(seq 1 100); do [ "$(count "$1")" -ge "$2" ] && return 0; sleep 0.1; done
    echo "timed out waiting for $2 x $1" >> "$FOLDER/driver.txt"; return 1
}
)sh";

// Each key press plays "button.mp3" for every cap it presses; the driver waits for those
// sounds in the events log, so a slow machine only takes longer.
const std::string kDriver = startingTheProgram("--lang en --start lesson:1:1") + kWaitingForEvents + R"sh(
reached SceanView 1 && sleep 1.5
xdotool windowfocus --sync "$window"
xdotool keydown shift                       # step 1: hold down Shift ...
reached button.mp3 1 && sleep 1
xdotool key ctrl+h                          # step 2: ... then Ctrl+H, Shift still held and shown down
reached button.mp3 3
xdotool keyup shift
sleep 0.5
xdotool key Return                          # step 3: only ready if step 2 is done
reached button.mp3 4
)sh" + kStoppingTheProgram;

// A 1334 x 750 frame in a window made 1045 x 700: the frame is drawn 1045 x 587, 56 pixels
// below the window's top. Chapter 1's icon, at frame pixel (185, 314), is then at (145, 302).
const std::string kLetterboxDriver = startingTheProgram("--lang zh") + kWaitingForEvents + R"sh(
reached SceanIndex 1 && sleep 1.5
xdotool windowsize --sync "$window" 1045 700
sleep 1
for _ in $(seq 1 10); do   # clicks again only when the list has not come: a second click would hit it
    xdotool mousemove --window "$window" 145 302 click 1
    for _ in $(seq 1 30); do [ "$(count SceanList)" -ge 1 ] && break 2; sleep 0.1; done
done
reached SceanList 1
)sh" + kStoppingTheProgram;

// F11 twice, each after the window has shown the home screen.
const std::string kFullScreenDriver = startingTheProgram("--lang zh") + R"sh(
for _ in $(seq 1 100); do grep -q SceanIndex "$FOLDER/events.jsonl" 2>/dev/null && break; sleep 0.1; done
sleep 1
xdotool windowfocus --sync "$window"
xdotool key F11
sleep 1
xdotool key F11
sleep 1
)sh" + kStoppingTheProgram;

TEST_F(RealWindowKeys, XKeyPressesCompleteKeyStepsWithAModifierHeldAcrossThem) {
    CourseFixture course;
    course.setLesson(1, 1,
                     {FixtureStep{{"shift"}}, FixtureStep{{"shift", "command", "h"}}, FixtureStep{{"enter"}},
                      FixtureStep{{"{900,500}"}}});
    const auto run = drive(kDriver, course.folder().string(), "xkeys");
    EXPECT_EQ(run.said, "program exited 0\n");
    int buttons = 0;
    for (const auto& event : run.events)
        if (event["event"] == "sound" && event["file"] == "button.mp3") ++buttons;
    EXPECT_EQ(buttons, 4) << "Shift; Ctrl as command; H; Enter (the held Shift is not pressed twice)";
}

TEST_F(RealWindowKeys, AResizedWindowLetterboxesTheFrameAndClicksLandWhereItIsDrawn) {
    const auto run = drive(kLetterboxDriver, VELOCADE_RESOURCES, "xletterbox");
    EXPECT_EQ(run.said, "program exited 0\n");
    EXPECT_EQ(run.scenesStarted(), (std::vector<std::string>{"SceanIndex", "SceanList"}));
}

TEST_F(RealWindowKeys, F11TogglesFullScreen) {
    const auto run = drive(kFullScreenDriver, VELOCADE_RESOURCES, "xfullscreen");
    EXPECT_EQ(run.said, "program exited 0\n");
    // The virtual display has no window manager to resize the window: the change is read from
    // what the program did, logged once SDL accepted it.
    std::vector<bool> fullScreen;
    for (const auto& event : run.events)
        if (event["event"] == "window") fullScreen.push_back(event["fullScreen"].get<bool>());
    EXPECT_EQ(fullScreen, (std::vector<bool>{true, false}));
}

}  // namespace
