/*
 * Runs shell driver scripts against the real program on a virtual X display and gathers what they
 * leave behind. startingTheProgram gives the shared script opening: it launches the binary in the
 * background with paths taken from the VELOCADE, RESOURCES and FOLDER variables, and it puts the
 * window id in $window. drive sets those variables for a fresh folder, writes the idle script and
 * the driver there, and runs the driver with onVirtualDisplay()'s prefix. It then loads driver.txt
 * into said and each line of events.jsonl into events before deleting the folder.
 * WindowTest::SetUp skips the test when xvfb-run or xdotool is missing.
 */
#include "app/navigation/WindowDriver.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/ProgramRun.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// `command -v` exits with 0 only when the shell can find the program; its output is discarded, so
// only the exit status counts.
bool installed(const char* program) {
    return std::system((std::string("command -v ") + program + " > /dev/null 2>&1").c_str()) == 0;
}

}  // namespace

// The search waits up to 60 s for a visible window. If none appears, "no window" goes to
// driver.txt, the program is terminated and the script exits 1, so a test's check that said equals
// "program exited 0\n" fails with that text.
std::string startingTheProgram(const std::string& arguments) {
    // SDL names the window's class after the program; a search by title can miss its UTF-8 name.
    return R"sh(set -u
"$VELOCADE" --resources "$RESOURCES" --data-dir "$FOLDER/data" --events "$FOLDER/events.jsonl" \
    )sh" + arguments + R"sh( --script "$FOLDER/script.txt" > "$FOLDER/output.txt" 2>&1 &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --class velocade | head -1)
[ -n "$window" ] || { echo "no window" >> "$FOLDER/driver.txt"; kill -TERM $program; exit 1; }
)sh";
}

std::vector<std::string> DriverRun::scenesStarted() const {
    std::vector<std::string> scenes;
    for (const auto& event : events)
        if (event["event"] == "scene") scenes.push_back(event["name"]);
    return scenes;
}

void WindowTest::SetUp() {
    for (const char* program : {"xvfb-run", "xdotool"})
        if (!installed(program)) GTEST_SKIP() << program << " is not installed";
}

DriverRun WindowTest::drive(const std::string& driver, const std::string& resources, const std::string& name) {
    // The process id keeps parallel test processes apart, and remove_all clears anything left from
    // an earlier run of the same name and process id.
    const fs::path folder = fs::temp_directory_path() / ("velocade-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The driver stops the program long before its script ends.
    std::ofstream(folder / "script.txt") << "wait 120\n";
    std::ofstream(folder / "driver.sh") << driver;
    const std::string command = "VELOCADE='" VELOCADE_BINARY "' RESOURCES='" + resources + "' FOLDER='" +
                                folder.string() + "' " + onVirtualDisplay() + "sh '" +
                                (folder / "driver.sh").string() + "'";
    // std::system returns 0 only when the driver script exits 0; the run is still read back on
    // failure, so said and events show what happened.
    EXPECT_EQ(std::system(command.c_str()), 0);
    DriverRun run;
    std::ifstream said(folder / "driver.txt");
    run.said.assign(std::istreambuf_iterator<char>(said), {});
    std::ifstream events(folder / "events.jsonl");
    // Each line of the log is parsed as one JSON object; a malformed line makes parse throw.
    for (std::string line; std::getline(events, line);) run.events.push_back(nlohmann::json::parse(line));
    fs::remove_all(folder);
    return run;
}

}  // namespace testing_support
