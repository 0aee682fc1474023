/*
 * Runs the real velocade binary as a child shell command and gathers what it leaves behind.
 * runProgram makes a fresh folder, writes the script into it, builds a command that changes into
 * that folder and starts the binary with relative script and events paths, and sends both output
 * streams to a file. When the command returns, the exit status, the output and each events line
 * are stored in the ProgramRun. Its methods then read dumps and shots from the same folder. The
 * window variant puts the virtual-display prefix in front of the binary and leaves out --headless.
 */
#include "ProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/platform/PlatformServices.h"
#include "engine/render/ImageCodec.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// Wraps the text in single quotes for the shell and turns each ' into '\'' (close, escaped quote,
// reopen). For example, it's becomes 'it'\''s', so no path or argument is split or expanded.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::string onVirtualDisplay() {
    // ${ASAN_OPTIONS:+...:} keeps any options already set and appends detect_leaks=0 after a
    // colon. xvfb-run -a picks a free display number.
    return "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" xvfb-run -a -s '-screen 0 1600x1000x24' ";
}

nlohmann::json ProgramRun::readJson(const std::string& file) const {
    return nlohmann::json::parse(readFile(folder / file));
}

std::optional<engine::Image> ProgramRun::readShot(const std::string& file) const {
    // The decoder is reached through ImageCodec::get, so the platform services are installed in
    // this test process first.
    engine::installPlatformServices(false);
    std::string error;
    auto image = engine::ImageCodec::get()->decode(readFile(folder / file), &error);
    EXPECT_TRUE(image.has_value()) << (folder / file) << ": " << error;
    return image;
}

std::vector<nlohmann::json> ProgramRun::eventsNamed(const std::string& name) const {
    std::vector<nlohmann::json> found;
    for (const auto& e : events)
        if (e.value("event", "") == name) found.push_back(e);
    return found;
}

ProgramRun runProgram(const std::string& script, const std::vector<std::string>& extraArgs,
                      const std::string& dataDir, Display display) {
    // The process id plus a counter that is never reset give each call its own folder. remove_all
    // clears anything left by an earlier process that had the same id.
    static int counter = 0;
    ProgramRun run;
    run.folder = fs::temp_directory_path() /
                 ("velocade-run-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(run.folder);
    fs::create_directories(run.folder);
    // The script and the events.jsonl named in the command are relative paths that resolve inside
    // the folder because of the leading cd.
    std::ofstream(run.folder / "script.txt") << script;
    const std::string launcher = display == Display::Headless ? "" : onVirtualDisplay();
    const std::string mode = display == Display::Headless ? " --headless" : "";
    std::string command = "cd " + quoted(run.folder.string()) + " && " + launcher + quoted(VELOCADE_BINARY) +
                          mode + " --resources " + quoted(VELOCADE_RESOURCES) + " --data-dir " +
                          quoted(dataDir.empty() ? (run.folder / "data").string() : dataDir) +
                          " --events events.jsonl --script script.txt";
    for (const auto& arg : extraArgs) command += " " + quoted(arg);
    command += " > output.txt 2>&1";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status. A child killed by a signal has not exited normally, so it
    // gets -1, the same value as the default.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.output = readFile(run.folder / "output.txt");
    std::istringstream lines(readFile(run.folder / "events.jsonl"));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) run.events.push_back(nlohmann::json::parse(line));
    return run;
}

}  // namespace testing_support
