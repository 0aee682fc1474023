// The whole program against its goals. One figure per run, so that every run starts as the
// learner's program does (scripts/bench.sh runs each many times and prints the table):
//
//   velocade_programbench frames C L      every frame of lesson C:L played in viewing mode at
//                                         2436 x 1125, drawn by the software renderer: p50, p99
//   velocade_programbench open L          the list of chapter 1, Enter on lesson L: the work
//                                         beyond the fixed transition times, in ms
//   velocade_programbench startup         launch in a window to its first drawn frame, in ms
//   velocade_programbench idle WHERE      CPU share of one core of a window standing still at
//                                         WHERE (a --start target), over 10 s
//   velocade_programbench memory          peak resident memory of a whole-course viewing run
//
// Sections: a host that times and draws every frame | the in-process figures | the figures of
//           a separate process | main

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/AppController.h"
#include "app/AppDelegate.h"
#include "engine/core/Director.h"
#include "engine/data/UserDefault.h"
#include "engine/headless/AutomationScript.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/SdlRenderer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The one engine application, made before main runs, as the engine expects.
app::AppDelegate sAppDelegate;

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

fs::path freshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("velocade-bench-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void storeViewingMode(const fs::path& dataDir) {
    auto* store = engine::UserDefault::getInstance();
    store->open(dataDir.string());
    store->setIntegerForKey("statusPlay", 1);
    store->close();
}

// ---- a host that times and draws every frame ---------------------------------------------------

/// The headless host with every frame drawn, as a window draws it, and timed: the work of the
/// frame (actions, touches, scene changes) and its drawing. A paced host then waits out the
/// rest of the frame's 1/60 s, as a window does, so that work in the background has the time
/// it has in a window.
class TimedHost : public engine::ScriptHost {
public:
    explicit TimedHost(engine::Size frameSize, bool paced = false) : _paced(paced) {
        auto renderer = engine::SdlRenderer::createHeadless(frameSize);
        _renderer = renderer.get();
        _inner.setRenderer(std::move(renderer));
    }

    void advanceFrame() override {
        const auto start = Clock::now();
        _inner.advanceFrame();
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene(); scene && _renderer)
            _renderer->render(scene);
        frames.push_back({_inner.virtualTime(), msSince(start)});
        if (_paced) std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<int>(kFrameBudgetMs * 1000)));
    }
    double virtualTime() const override { return _inner.virtualTime(); }
    void enterBackground() override { _inner.enterBackground(); }
    void enterForeground() override { _inner.enterForeground(); }
    bool saveShot(const std::string& path) override { return _inner.saveShot(path); }

    struct Frame {
        double at;  // virtual seconds at its end
        double ms;
    };
    std::vector<Frame> frames;

private:
    engine::HeadlessHost _inner;
    engine::SdlRenderer* _renderer = nullptr;
    bool _paced;
};

std::vector<engine::ScriptCommand> scriptOf(const std::string& text) {
    std::string error;
    auto commands = engine::parseAutomationScript(text, &error);
    if (!commands) std::fprintf(stderr, "programbench: bad script: %s\n", error.c_str());
    return commands ? *commands : std::vector<engine::ScriptCommand>{};
}

int runInProcess(app::LaunchOptions options, const std::string& script, TimedHost& host) {
    options.headless = true;
    options.resourcesDir = VELOCADE_RESOURCES;
    sAppDelegate.setStartTarget(options.start);
    app::AppController controller;
    return controller.runScript(options, VELOCADE_BINARY, host, scriptOf(script));
}

// ---- the in-process figures ------------------------------------------------------------------

int busyLessonFrames(int chapter, int lesson) {
    const fs::path data = freshFolder("frames");
    storeViewingMode(data);
    app::LaunchOptions options;
    options.frameSize = {2436, 1125};
    options.dataDir = data.string();
    options.language = "zh";
    options.start = {app::StartTarget::Kind::Lesson, chapter, lesson};
    TimedHost host(options.frameSize);
    // The lesson plays itself to its end in well under three minutes of virtual time.
    if (runInProcess(options, "wait 180\nquit\n", host) != 0) return 1;
    std::vector<double> ms;
    for (const auto& frame : host.frames)
        if (frame.at > 1.0) ms.push_back(frame.ms);  // after the opening fade
    std::printf("frames %zu p50_ms %.2f p99_ms %.2f max_ms %.2f\n", ms.size(), percentile(ms, 0.5), percentile(ms, 0.99),
                percentile(ms, 1.0));
    fs::remove_all(data);
    return 0;
}

int openLessonFromList(int lesson) {
    const fs::path data = freshFolder("open");
    app::LaunchOptions options;
    options.dataDir = data.string();
    options.language = "zh";
    options.start = {app::StartTarget::Kind::List, 1, 0};
    TimedHost host(options.frameSize, true);
    std::string script = "wait 2\nkey downarrow\n";
    for (int i = 1; i < lesson; ++i) script += "key downarrow\n";
    script += "wait 0.5\nkey enter\nwait 3\nquit\n";
    if (runInProcess(options, script, host) != 0) return 1;
    // From the frame of the Enter key on, everything a frame takes beyond its 1/60 s is time
    // the learner waits on top of the fades.
    const double enterAt = 2.0 + 0.5 + static_cast<double>(lesson) * 2.0 / 60.0;
    double beyond = 0;
    std::string slowFrames;
    for (const auto& frame : host.frames) {
        if (frame.at < enterAt || frame.ms <= kFrameBudgetMs) continue;
        beyond += frame.ms - kFrameBudgetMs;
        slowFrames += " " + std::to_string(frame.at - enterAt).substr(0, 5) + "s:" + std::to_string(frame.ms).substr(0, 5) + "ms";
    }
    std::printf("open_beyond_ms %.2f slow_frames%s\n", beyond, slowFrames.c_str());
    fs::remove_all(data);
    return 0;
}

// ---- the figures of a separate process ---------------------------------------------------------

pid_t launch(const std::vector<std::string>& args) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

std::vector<std::string> programArgs(const fs::path& folder, std::vector<std::string> extra) {
    std::vector<std::string> args = {VELOCADE_BINARY, "--resources", VELOCADE_RESOURCES, "--data-dir", (folder / "data").string(),
                                     "--events", (folder / "events.jsonl").string(), "--lang", "zh"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

bool eventLogged(const fs::path& events, const std::string& name) {
    std::ifstream in(events);
    const std::string needle = "\"event\":\"" + name + "\"";
    for (std::string line; std::getline(in, line);)
        if (line.find(needle) != std::string::npos) return true;
    return false;
}

void stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

int startupToFirstFrame() {
    const fs::path folder = freshFolder("startup");
    const auto start = Clock::now();
    const pid_t pid = launch(programArgs(folder, {"--start", "home"}));
    while (!eventLogged(folder / "events.jsonl", "drawn") && msSince(start) < 20000)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    const double ms = msSince(start);
    stop(pid);
    std::printf("startup_ms %.1f\n", ms);
    fs::remove_all(folder);
    return ms < 20000 ? 0 : 1;
}

double cpuSecondsOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; fields >> field && i <= 15; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);  // utime, stime
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

int idleWindowCpu(const std::string& where) {
    const fs::path folder = freshFolder("idle");
    const pid_t pid = launch(programArgs(folder, {"--start", where}));
    std::this_thread::sleep_for(std::chrono::seconds(5));  // the scene is up and, in a lesson, the first step ready
    const double before = cpuSecondsOf(pid);
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const double share = (cpuSecondsOf(pid) - before) / (msSince(start) / 1000.0);
    stop(pid);
    std::printf("idle_cpu_percent %.1f\n", share * 100);
    fs::remove_all(folder);
    return 0;
}

int wholeCourseMemory() {
    const fs::path folder = freshFolder("memory");
    storeViewingMode(folder / "data");
    std::ofstream(folder / "script.txt") << "wait 4000\nquit\n";
    const pid_t pid = launch(programArgs(folder, {"--headless", "--start", "lesson:1:1", "--script", (folder / "script.txt").string()}));
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    std::printf("peak_rss_mb %.1f\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    fs::remove_all(folder);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

}  // namespace

// ---- main --------------------------------------------------------------------------------------

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto number = [&](std::size_t i) { return i < args.size() ? std::atoi(args[i].c_str()) : 1; };
    const std::string mode = args.empty() ? "" : args[0];
    if (mode == "frames") return busyLessonFrames(number(1), number(2));
    if (mode == "open") return openLessonFromList(number(1));
    if (mode == "startup") return startupToFirstFrame();
    if (mode == "idle") return idleWindowCpu(args.size() > 1 ? args[1] : "home");
    if (mode == "memory") return wholeCourseMemory();
    std::fprintf(stderr, "usage: velocade_programbench frames C L | open L | startup | idle WHERE | memory\n");
    return 2;
}
