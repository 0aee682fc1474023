// The desktop window on a virtual X display, driven by real X input (xdotool): key presses
// answering key steps, with a modifier held down from one step into the next, and a resized
// window that letterboxes the device frame and still takes clicks where they are drawn.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CourseFixture.h"
#include "app/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CourseFixture;
using testing_support::FixtureStep;

bool installed(const char* program) {
    return std::system((std::string("command -v ") + program + " > /dev/null 2>&1").c_str()) == 0;
}

// The start of every driver: the program in the background, then its window.
std::string startingTheProgram(const std::string& arguments) {
    return R"sh(set -u
"$VELOCADE" --resources "$RESOURCES" --data-dir "$FOLDER/data" --events "$FOLDER/events.jsonl" \
    )sh" + arguments + R"sh( --script "$FOLDER/script.txt" > "$FOLDER/output.txt" 2>&1 &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --class velocade | head -1)
[ -n "$window" ] || { echo "no window" >> "$FOLDER/driver.txt"; kill -TERM $program; exit 1; }
)sh";
}

// The end of every driver: the program closed as the desktop closes it, its exit status said.
constexpr const char* kStoppingTheProgram = R"sh(kill -TERM $program
wait $program
echo "program exited $?" >> "$FOLDER/driver.txt"
)sh";

// Each key press plays "button.mp3" for every cap it presses; the driver waits for those
// sounds in the events log, so a slow machine only takes longer.
const std::string kDriver = startingTheProgram("--lang en --start lesson:1:1") + R"sh(
count() { grep -c "\"$1\"" "$FOLDER/events.jsonl" 2>/dev/null || true; }
reached() {  # what, how many times; waits up to 10 s
    for _ in $(seq 1 100); do [ "$(count "$1")" -ge "$2" ] && return 0; sleep 0.1; done
    echo "timed out waiting for $2 x $1" >> "$FOLDER/driver.txt"; return 1
}
reached SceanView 1 && sleep 1.5
xdotool windowfocus --sync "$window"
xdotool keydown shift                       # step 1: hold down Shift ...
reached button.mp3 1 && sleep 1
xdotool key ctrl+h                          # step 2: ... then Ctrl+H, Shift still held
reached button.mp3 4
xdotool keyup shift
sleep 0.5
xdotool key Return                          # step 3: only ready if step 2 is done
reached button.mp3 5
)sh" + kStoppingTheProgram;

// A 1334 x 750 frame in a window made 1045 x 700: the frame is drawn 1045 x 587, 56 pixels
// below the window's top. Chapter 1's icon, at frame pixel (185, 314), is then at (145, 302).
const std::string kLetterboxDriver = startingTheProgram("--lang zh") + R"sh(
count() { grep -c "\"$1\"" "$FOLDER/events.jsonl" 2>/dev/null || true; }
reached() {
    for _ in $(seq 1 100); do [ "$(count "$1")" -ge "$2" ] && return 0; sleep 0.1; done
    echo "timed out waiting for $2 x $1" >> "$FOLDER/driver.txt"; return 1
}
reached SceanIndex 1 && sleep 1.5
xdotool windowsize --sync "$window" 1045 700
sleep 1
for _ in $(seq 1 10); do
    xdotool mousemove --window "$window" 145 302 click 1
    [ "$(count SceanList)" -ge 1 ] && break; sleep 1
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

struct DriverRun {
    std::string said;                  // what the driver wrote
    std::vector<nlohmann::json> events;
};

/// Runs `driver` on a virtual X display against the resources in `resources`.
DriverRun drive(const std::string& driver, const std::string& resources, const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("velocade-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "script.txt") << "wait 120\n";
    std::ofstream(folder / "driver.sh") << driver;
    const std::string command = "VELOCADE='" VELOCADE_BINARY "' RESOURCES='" + resources + "' FOLDER='" +
                                folder.string() + "' " + testing_support::onVirtualDisplay() + "sh '" +
                                (folder / "driver.sh").string() + "'";
    DriverRun run;
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream said(folder / "driver.txt");
    std::stringstream text;
    text << said.rdbuf();
    run.said = text.str();
    std::ifstream events(folder / "events.jsonl");
    for (std::string line; std::getline(events, line);) run.events.push_back(nlohmann::json::parse(line));
    fs::remove_all(folder);
    return run;
}

bool xAvailable() { return installed("xvfb-run") && installed("xdotool"); }

TEST(RealWindowKeys, XKeyPressesCompleteKeyStepsWithAModifierHeldAcrossThem) {
    if (!xAvailable()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    CourseFixture course;
    course.setLesson(1, 1,
                     {FixtureStep{{"shift"}}, FixtureStep{{"shift", "command", "h"}}, FixtureStep{{"enter"}},
                      FixtureStep{{"{900,500}"}}});
    const DriverRun run = drive(kDriver, course.folder().string(), "xkeys");
    EXPECT_EQ(run.said, "program exited 0\n");
    int buttons = 0;
    for (const auto& event : run.events)
        if (event["event"] == "sound" && event["file"] == "button.mp3") ++buttons;
    EXPECT_EQ(buttons, 5) << "Shift; Shift (held) and Ctrl as command; H; Enter";
}

TEST(RealWindowKeys, AResizedWindowLetterboxesTheFrameAndClicksLandWhereItIsDrawn) {
    if (!xAvailable()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    const DriverRun run = drive(kLetterboxDriver, VELOCADE_RESOURCES, "xletterbox");
    EXPECT_EQ(run.said, "program exited 0\n");
    std::vector<std::string> scenes;
    for (const auto& event : run.events)
        if (event["event"] == "scene") scenes.push_back(event["name"]);
    EXPECT_EQ(scenes, (std::vector<std::string>{"SceanIndex", "SceanList"}));
}

TEST(RealWindowKeys, F11TogglesFullScreen) {
    if (!xAvailable()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    const DriverRun run = drive(kFullScreenDriver, VELOCADE_RESOURCES, "xfullscreen");
    EXPECT_EQ(run.said, "program exited 0\n");
    // The virtual display has no window manager to resize the window: the change is read from
    // what the program did, logged once SDL accepted it.
    std::vector<bool> fullScreen;
    for (const auto& event : run.events)
        if (event["event"] == "window") fullScreen.push_back(event["fullScreen"].get<bool>());
    EXPECT_EQ(fullScreen, (std::vector<bool>{true, false}));
}

}  // namespace
