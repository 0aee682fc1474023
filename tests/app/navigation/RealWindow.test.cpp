// The desktop path: a real window on a virtual X display, driven by real X input (xdotool),
// from the home screen into a lesson list, a lesson, back to the list and home.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

bool installed(const char* program) {
    return std::system((std::string("command -v ") + program + " > /dev/null 2>&1").c_str()) == 0;
}

// Clicks at view pixels of the 1334 x 750 window and waits for the scene each click opens
// (read from the events log), so a slow machine only takes longer.
constexpr const char* kDriver = R"sh(
set -u
"$VELOCADE" --resources "$RESOURCES" --data-dir "$FOLDER/data" --events "$FOLDER/events.jsonl" \
    --lang zh --script "$FOLDER/script.txt" > "$FOLDER/output.txt" 2>&1 &
program=$!
# SDL names the window's class after the program; a search by title can miss its UTF-8 name.
window=$(timeout 60 xdotool search --sync --onlyvisible --class velocade | head -1)
[ -n "$window" ] || { echo "no window" >> "$FOLDER/driver.txt"; kill -TERM $program; exit 1; }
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
kill -TERM $program
wait $program
echo "program exited $?" >> "$FOLDER/driver.txt"
)sh";

TEST(RealWindow, XInputLeadsFromHomeIntoALessonAndBack) {
    for (const char* program : {"xvfb-run", "xdotool"})
        if (!installed(program)) GTEST_SKIP() << program << " is not installed";
    const fs::path folder = fs::temp_directory_path() / ("velocade-xwindow-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "script.txt") << "wait 120\n";
    std::ofstream(folder / "driver.sh") << kDriver;
    const std::string command = "VELOCADE='" VELOCADE_BINARY "' RESOURCES='" VELOCADE_RESOURCES "' FOLDER='" +
                                folder.string() + "' " + testing_support::onVirtualDisplay() + "sh '" +
                                (folder / "driver.sh").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::ifstream driver(folder / "driver.txt");
    std::stringstream said;
    said << driver.rdbuf();
    EXPECT_EQ(said.str(), "program exited 0\n");
    std::vector<std::string> scenes;
    std::ifstream events(folder / "events.jsonl");
    for (std::string line; std::getline(events, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event["event"] == "scene") scenes.push_back(event["name"]);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"SceanIndex", "SceanList", "SceanView", "SceanSwitch", "SceanList",
                                                "SceanIndex"}));
    fs::remove_all(folder);
}

}  // namespace
