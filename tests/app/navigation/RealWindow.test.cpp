// The desktop path: a real window on a virtual X display, driven by real X input (xdotool),
// from the home screen into a lesson list, a lesson, back to the list and home.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/navigation/WindowDriver.h"

namespace {

using testing_support::kStoppingTheProgram;
using testing_support::startingTheProgram;
using RealWindow = testing_support::WindowTest;

// Clicks at view pixels of the 1334 x 750 window and waits for the scene each click opens
// (read from the events log), so a slow machine only takes longer.
const std::string kDriver = startingTheProgram("--lang zh") + R"sh(
scenes() { grep -c "\"name\":\"$1\"" "$FOLDER/events.jsonl" 2>/dev/null || true; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
arrived() {  # scene name, how many times it must have started; waits up to 2 s
    for _ in $(seq 1 20); do [ "$(scenes "$1")" -ge "$2" ] && return 0; sleep 0.1; done; return 1
}
# Does the action (the remaining arguments) until the scene has started that often; a busy
# machine may draw slowly enough that a table is not shown yet when the first click comes.
until_arrived() {
    scene=$1; times=$2; shift 2
    for _ in $(seq 1 30); do "$@"; arrived "$scene" "$times" && sleep 1.5 && return 0; done
    echo "timed out waiting for $scene" >> "$FOLDER/driver.txt"; return 1
}
leave_lesson() { click 1150 15; sleep 1; click 60 59; }   # the panel, then its exit
arrived SceanIndex 1 || arrived SceanIndex 1
sleep 1
until_arrived SceanList 1 click 185 314 &&       # chapter 1
until_arrived SceanView 1 click 667 218 &&       # lesson 1
until_arrived SceanSwitch 1 leave_lesson &&
arrived SceanList 2 && sleep 1.5 &&
until_arrived SceanIndex 2 click 130 262         # the picture back button: home
)sh" + kStoppingTheProgram;

TEST_F(RealWindow, XInputLeadsFromHomeIntoALessonAndBack) {
    const auto run = drive(kDriver, VELOCADE_RESOURCES, "xwindow");
    EXPECT_EQ(run.said, "program exited 0\n");
    EXPECT_EQ(run.scenesStarted(), (std::vector<std::string>{"SceanIndex", "SceanList", "SceanView", "SceanSwitch",
                                                             "SceanList", "SceanIndex"}));
}

}  // namespace
