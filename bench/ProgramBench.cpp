// The whole program against its goals, in the settings a learner meets. One figure per run, so
// that every run starts as the learner's program does (scripts/bench.sh runs each as often as
// it needs, alternating the cases, and prints the table). Times of frames are CPU time of the
// drawing thread, which a machine busy with other work changes least; wall times beside them.
//
//   velocade_programbench course headless|window WxH   the whole course in viewing mode from
//                                         lesson 1:1, every frame drawn (headless: whole; in a
//                                         window: as the window draws and shows it, frames not
//                                         paced): the course, then each step; peak memory
//   velocade_programbench replay C L      lesson C:L in viewing mode, headless at 2436 x 1125:
//                                         each frame by the engine, then its visible pictures
//                                         by plain SDL calls, alternately
//   velocade_programbench startup WxH WHERE   launch in a window to its first drawn frame, ms
//   velocade_programbench open key|keypause|tap L WxH   the list of chapter 1, lesson L opened
//                                         by keys (without / with a half-second pause) or by a
//                                         real mouse click on its row in a window
//   velocade_programbench open bridge C L the end of lesson C:L in viewing mode, through the
//                                         bridge into the next lesson
//   velocade_programbench still KIND WxH  CPU share of a window standing on a ready step of
//                                         KIND (star, bar, caret, keys) over 10 s
//   velocade_programbench idle WHERE      CPU share of a window standing still at WHERE
//   velocade_programbench frames C L      lesson C:L at 2436 x 1125 headless, wall time
//   velocade_programbench memory          peak memory of the whole course headless, 1334 x 750
//
// Sections: setting up a run | the course and its steps | engine against plain SDL | opening a
//           lesson | the figures of a separate process | main

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FrameTimes.h"
#include "PlainReplay.h"
#include "TimedHost.h"
#include "app/AppController.h"
#include "app/AppDelegate.h"
#include "engine/core/Director.h"
#include "engine/data/UserDefault.h"
#include "engine/headless/AutomationScript.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/DrawGeometry.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/SdlRenderer.h"
#include "engine/platform/WindowHost.h"

namespace {

namespace fs = std::filesystem;
using bench::kFrameBudgetMs;
using bench::TimedFrame;
using bench::TimedHost;

// The one engine application, made before main runs, as the engine expects.
app::AppDelegate sAppDelegate;

constexpr const char* kBusySize = "2436x1125";
// Frames after the lesson's opening fade-in.
constexpr double kAfterOpening = 1.0;
// The way from a key or a click to a lesson running, fades included, is well within this.
constexpr double kOpeningWindow = 3.5;
// No step of the course shows this long in viewing mode: the course has ended.
constexpr double kCourseEndedAfter = 60;

// ---- setting up a run --------------------------------------------------------------------------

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

engine::Size sizeOf(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return {1334, 750};
    return {std::stof(text.substr(0, x)), std::stof(text.substr(x + 1))};
}

std::vector<engine::ScriptCommand> scriptOf(const std::string& text) {
    std::string error;
    auto commands = engine::parseAutomationScript(text, &error);
    if (!commands) std::fprintf(stderr, "programbench: bad script: %s\n", error.c_str());
    return commands ? *commands : std::vector<engine::ScriptCommand>{};
}

app::LaunchOptions optionsFor(const std::string& size, const std::string& where, const fs::path& data) {
    std::string error;
    auto options = app::parseCommandLine({"--size", size, "--start", where, "--lang", "zh", "--data-dir", data.string()}, &error);
    if (!options) std::fprintf(stderr, "programbench: %s\n", error.c_str());
    app::LaunchOptions chosen = options ? *options : app::LaunchOptions{};
    chosen.resourcesDir = VELOCADE_RESOURCES;
    return chosen;
}

int runInProcess(app::LaunchOptions options, bool headless, const std::string& script, TimedHost& host) {
    options.headless = headless;
    sAppDelegate.setStartTarget(options.start);
    app::AppController controller;
    return controller.runScript(options, VELOCADE_BINARY, host, scriptOf(script));
}

/// The headless host, with every frame drawn whole by SDL's software renderer, as nothing else
/// draws them there.
struct DrawnHeadless {
    engine::HeadlessHost host;
    engine::SdlRenderer* renderer = nullptr;

    explicit DrawnHeadless(engine::Size frameSize) {
        auto made = engine::SdlRenderer::createHeadless(frameSize);
        renderer = made.get();
        host.setRenderer(std::move(made));
    }
    void draw() const {
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene(); scene && renderer) renderer->render(scene);
    }
};

/// What the running scene's app state says, or null outside a lesson.
nlohmann::json lessonState() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    const nlohmann::json state = scene ? scene->appState() : nlohmann::json();
    return state.is_object() && state.contains("step") && state.contains("chapter") ? state : nlohmann::json();
}

/// "C:L:S" on a lesson's step; "between" on the bridge and in the fades between scenes.
std::string stepOnScreen() {
    const nlohmann::json state = lessonState();
    if (state.is_null()) return "between";
    return std::to_string(state["chapter"].get<int>()) + ":" + std::to_string(state["lesson"].get<int>()) + ":" +
           std::to_string(state["step"].get<int>());
}

void printSummary(const char* line, const std::string& name, const std::vector<double>& ms) {
    const bench::Summary s = bench::summaryOf(ms);
    std::printf("%s %s frames %zu p50_ms %.2f p99_ms %.2f max_ms %.2f over_budget %zu\n", line, name.c_str(), s.count, s.p50,
                s.p99, s.max, s.overBudget);
}

double peakRssMb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// ---- the course and its steps ------------------------------------------------------------------

/// Ends the run once the step on screen has not changed for `seconds` of virtual time.
struct StillnessWatch {
    int label = -1;
    double since = 0;

    bool stillFor(const TimedFrame& frame, double seconds) {
        if (frame.label != label) {
            label = frame.label;
            since = frame.at;
        }
        return frame.at - since >= seconds;
    }
};

int wholeCourse(const std::string& display, const std::string& size) {
    const fs::path data = freshFolder("course");
    storeViewingMode(data);
    const app::LaunchOptions options = optionsFor(size, "lesson:1:1", data);
    const bool inWindow = display == "window";
    std::unique_ptr<DrawnHeadless> headless;
    std::unique_ptr<engine::WindowHost> window;
    if (inWindow) {
        window = std::make_unique<engine::WindowHost>();
        if (!window->open("Velocade", options.frameSize)) return 1;
        window->setPaced(false);  // the course takes half an hour at the display's pace
    } else {
        headless = std::make_unique<DrawnHeadless>(options.frameSize);
    }
    TimedHost host = inWindow ? TimedHost(*window) : TimedHost(headless->host, [&] { headless->draw(); });
    host.setLabeller(stepOnScreen);
    StillnessWatch watch;
    bool ended = false;
    host.setAfterFrame([&](const TimedFrame& frame) { ended = watch.stillFor(frame, kCourseEndedAfter); });
    host.setQuitWhen([&] { return ended; });
    // Far more virtual time than the course takes: it ends when nothing changes any more.
    if (runInProcess(options, !inWindow, "wait 5000\nquit\n", host) != 0) return 1;

    // The last lesson's closing screen waits for the learner for ever: its still tail is left out.
    const double end = watch.since + 10;
    std::vector<double> course;
    std::map<std::string, std::vector<double>> steps;
    for (const TimedFrame& frame : host.frames()) {
        if (frame.at < kAfterOpening || frame.at > end) continue;
        course.push_back(frame.cpuMs);
        steps[host.labels()[static_cast<std::size_t>(frame.label)]].push_back(frame.cpuMs);
    }
    printSummary("course", display + "-" + size, course);
    for (const auto& [step, ms] : steps) printSummary("step", step, ms);
    std::printf("course_virtual_s %.0f peak_rss_mb %.1f\n", end, peakRssMb());
    fs::remove_all(data);
    return 0;
}

// ---- engine against plain SDL ------------------------------------------------------------------

int engineAgainstPlainSdl(int chapter, int lesson) {
    const fs::path data = freshFolder("replay");
    storeViewingMode(data);
    const std::string where = "lesson:" + std::to_string(chapter) + ":" + std::to_string(lesson);
    const app::LaunchOptions options = optionsFor(kBusySize, where, data);
    DrawnHeadless headless(options.frameSize);
    bench::PlainReplay plain(options.frameSize);
    std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> steps;  // engine, plain
    std::vector<double> engineMs, plainMs;
    std::size_t pictures = 0;
    TimedHost host(headless.host, [&] { headless.draw(); });
    host.setLabeller(stepOnScreen);
    bool lessonOver = false;
    host.setAfterFrame([&](const TimedFrame& frame) {
        const std::string& step = host.labels()[static_cast<std::size_t>(frame.label)];
        lessonOver = lessonOver || (frame.at > kAfterOpening && step == "between");
        if (frame.at < kAfterOpening || lessonOver) return;
        // The same frame's queue, made again outside the timing: nothing moved in between.
        engine::RenderQueue queue;
        engine::Director::getInstance()->getRunningScene()->visit(queue, engine::AffineTransform::identity(), 255);
        plain.load(queue, engine::designToFrame(engine::Director::getInstance()->getOpenGLView(), options.frameSize));
        pictures += plain.pictures();
        const double start = bench::threadCpuMs();
        plain.draw();
        const double ms = bench::threadCpuMs() - start;
        engineMs.push_back(frame.cpuMs);
        plainMs.push_back(ms);
        steps[step].first.push_back(frame.cpuMs);
        steps[step].second.push_back(ms);
    });
    host.setQuitWhen([&] { return lessonOver; });
    if (runInProcess(options, true, "wait 600\nquit\n", host) != 0) return 1;
    printSummary("replay_engine", where, engineMs);
    printSummary("replay_plain", where, plainMs);
    std::printf("replay_ratio %s median %.3f pictures_a_frame %.1f\n", where.c_str(),
                bench::percentile(engineMs, 0.5) / bench::percentile(plainMs, 0.5),
                static_cast<double>(pictures) / static_cast<double>(std::max<std::size_t>(1, plainMs.size())));
    for (const auto& [step, ms] : steps)
        std::printf("replay_step %s engine_p50_ms %.2f plain_p50_ms %.2f ratio %.3f\n", step.c_str(),
                    bench::percentile(ms.first, 0.5), bench::percentile(ms.second, 0.5),
                    bench::percentile(ms.first, 0.5) / bench::percentile(ms.second, 0.5));
    fs::remove_all(data);
    return 0;
}

// ---- opening a lesson --------------------------------------------------------------------------

/// Everything the frames from `from` on took beyond their 1/60 s, for `kOpeningWindow` seconds
/// of virtual time: what the learner waits on top of the fixed fades. CPU and wall time. A
/// window rounds its sleep between frames to whole milliseconds: a frame less than 1 ms late is
/// on time.
void printBeyond(const std::string& path, const std::vector<TimedFrame>& frames, double from) {
    constexpr double kLate = kFrameBudgetMs + 1.0;
    double cpu = 0, wall = 0;
    std::string slow;
    for (const TimedFrame& frame : frames) {
        if (frame.at < from || frame.at > from + kOpeningWindow) continue;
        cpu += std::max(0.0, frame.cpuMs - kFrameBudgetMs);
        if (frame.wallMs > kLate) wall += frame.wallMs - kFrameBudgetMs;
        if (frame.wallMs > kLate) slow += " " + std::to_string(frame.at - from).substr(0, 5) + "s:" + std::to_string(frame.wallMs).substr(0, 5);
    }
    std::printf("open %s open_beyond_ms %.2f open_beyond_cpu_ms %.2f slow_frames%s\n", path.c_str(), wall, cpu, slow.c_str());
}

/// The list of chapter 1 in a headless run paced as a window, lesson L chosen and opened by
/// keys, with or without a pause between choosing and opening.
int openByKeys(int lesson, const std::string& size, bool pause) {
    const fs::path data = freshFolder("open");
    DrawnHeadless headless(sizeOf(size));
    TimedHost host(headless.host, [&] { headless.draw(); });
    host.setPacedWhile([] { return true; });
    constexpr double kListShown = 2.0;
    std::string script = "wait 2\n";
    for (int i = 0; i < lesson; ++i) script += "key downarrow\n";
    script += std::string(pause ? "wait 0.5\n" : "") + "key enter\nwait 4\nquit\n";
    if (runInProcess(optionsFor(size, "list:1", data), true, script, host) != 0) return 1;
    printBeyond(std::string(pause ? "keypause-" : "key-") + size, host.frames(), kListShown);
    fs::remove_all(data);
    return 0;
}

/// Where the middle of lesson row L of the list lies in frame pixels, by frame size.
struct RowPlace {
    const char* size;
    int x, firstY, rowHeight;
};
constexpr RowPlace kRowPlaces[] = {{"1334x750", 700, 218, 90}, {"2436x1125", 1243, 339, 140}};

/// The same in a real window on the X display, lesson L's row clicked with the real pointer.
int openByClick(int lesson, const std::string& size) {
    const RowPlace* place = nullptr;
    for (const RowPlace& p : kRowPlaces)
        if (size == p.size) place = &p;
    if (!place) {
        std::fprintf(stderr, "programbench: no row place known at %s\n", size.c_str());
        return 2;
    }
    const fs::path data = freshFolder("click");
    const app::LaunchOptions options = optionsFor(size, "list:1", data);
    engine::WindowHost window;
    if (!window.open("Velocade", options.frameSize)) return 1;
    TimedHost host(window);
    constexpr double kClickAt = 2.0;
    double clickedAt = -1;
    pid_t clicker = -1;
    host.setAfterFrame([&](const TimedFrame& frame) {
        if (clickedAt >= 0 || frame.at < kClickAt) return;
        clickedAt = frame.at;
        const std::string x = std::to_string(place->x), y = std::to_string(place->firstY + (lesson - 1) * place->rowHeight);
        clicker = ::fork();
        if (clicker == 0) {
            ::execlp("xdotool", "xdotool", "search", "--name", "^Velocade$", "mousemove", "--window", "%1", x.c_str(), y.c_str(),
                     "click", "1", static_cast<char*>(nullptr));
            ::_exit(127);
        }
    });
    if (runInProcess(options, false, "wait 6\nquit\n", host) != 0) return 1;
    int status = 0;
    if (clicker > 0) ::waitpid(clicker, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "programbench: xdotool could not click the row\n");
        return 1;
    }
    printBeyond("tap-" + size, host.frames(), clickedAt);
    fs::remove_all(data);
    return 0;
}

/// Lesson C:L plays itself to its end, then the bridge opens the next lesson. Frames are paced
/// as a window's from the lesson's last step on, when the next lesson may be prepared.
int openThroughTheBridge(int chapter, int lesson) {
    const fs::path data = freshFolder("bridge");
    storeViewingMode(data);
    const std::string where = "lesson:" + std::to_string(chapter) + ":" + std::to_string(lesson);
    DrawnHeadless headless(sizeOf(kBusySize));
    TimedHost host(headless.host, [&] { headless.draw(); });
    bool closing = false;
    double leftAt = -1, nextAt = -1;
    host.setPacedWhile([&] { return closing; });
    host.setAfterFrame([&](const TimedFrame& frame) {
        const nlohmann::json state = lessonState();
        if (state.is_null()) {
            if (leftAt < 0 && frame.at > kAfterOpening) leftAt = frame.at;
            return;
        }
        closing = closing || state["step"] == state["stepCount"];
        if (leftAt >= 0 && nextAt < 0) nextAt = frame.at;
    });
    host.setQuitWhen([&] { return leftAt >= 0 && host.virtualTime() > leftAt + kOpeningWindow; });
    if (runInProcess(optionsFor(kBusySize, where, data), true, "wait 600\nquit\n", host) != 0) return 1;
    if (nextAt < 0) {
        std::fprintf(stderr, "programbench: the bridge opened no lesson after %s\n", where.c_str());
        return 1;
    }
    printBeyond("bridge", host.frames(), leftAt);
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

int startupToFirstFrame(const std::string& size, const std::string& where) {
    const fs::path folder = freshFolder("startup");
    const double start = bench::wallMs();
    const pid_t pid = launch(programArgs(folder, {"--size", size, "--start", where}));
    while (!eventLogged(folder / "events.jsonl", "drawn") && bench::wallMs() - start < 20000)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    const double ms = bench::wallMs() - start;
    stop(pid);
    std::printf("startup %s-%s startup_ms %.1f\n", size.c_str(), where.c_str(), ms);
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

bool stillRunning(pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) == 0; }

/// The process's share of one core over 10 s, 5 s after it started (the scene up and, in a
/// lesson, the step ready); below zero when the program ended before.
double cpuShareOf(pid_t pid) {
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const double before = cpuSecondsOf(pid), start = bench::wallMs();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const double share = (cpuSecondsOf(pid) - before) / ((bench::wallMs() - start) / 1000.0);
    return stillRunning(pid) ? share : -1;
}

int idleWindowCpu(const std::string& where) {
    const fs::path folder = freshFolder("idle");
    const pid_t pid = launch(programArgs(folder, {"--start", where}));
    const double share = cpuShareOf(pid);
    stop(pid);
    fs::remove_all(folder);
    if (share < 0) {
        std::fprintf(stderr, "programbench: the program ended before its idle time was measured (%s)\n", where.c_str());
        return 1;
    }
    std::printf("idle %s idle_cpu_percent %.1f\n", where.c_str(), share * 100);
    return 0;
}

/// A ready step of each kind the learner may leave standing: where it is, and the keys that
/// get there (the lesson panel's slider jumps to a step).
struct ReadyStep {
    const char* kind;
    const char* start;
    const char* keys;
};
constexpr ReadyStep kReadySteps[] = {
    {"star", "lesson:1:1", ""},  // a tap target: the pulsing star
    {"bar", "lesson:1:2", ""},   // a subtitle target: the bar beside the subtitle
    {"caret", "lesson:1:2",      // step 5: a text field's caret blinks for ever
     "key space\nwait 0.5\nkey rightarrow\nkey rightarrow\nkey rightarrow\nkey rightarrow\nwait 0.5\nkey space\n"},
    {"keys", "lesson:3:2", ""},  // a key step: the key caps
};

int stillReadyStepCpu(const std::string& kind, const std::string& size) {
    const ReadyStep* ready = nullptr;
    for (const ReadyStep& r : kReadySteps)
        if (kind == r.kind) ready = &r;
    if (!ready) {
        std::fprintf(stderr, "programbench: no ready step of kind %s\n", kind.c_str());
        return 2;
    }
    const fs::path folder = freshFolder("still");
    std::ofstream(folder / "script.txt") << "wait 1\n" << ready->keys << "wait 60\nquit\n";
    const pid_t pid =
        launch(programArgs(folder, {"--size", size, "--start", ready->start, "--script", (folder / "script.txt").string()}));
    const double share = cpuShareOf(pid);
    stop(pid);
    fs::remove_all(folder);
    if (share < 0) {
        std::fprintf(stderr, "programbench: the program ended before its still window was measured (%s)\n", kind.c_str());
        return 1;
    }
    std::printf("still %s-%s idle_cpu_percent %.2f\n", kind.c_str(), size.c_str(), share * 100);
    return 0;
}

int wholeCourseMemoryHeadless() {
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

/// Lesson C:L at 2436 x 1125 headless, each frame's wall time (the figure kept from before).
int lessonFramesWallTime(int chapter, int lesson) {
    const fs::path data = freshFolder("frames");
    storeViewingMode(data);
    DrawnHeadless headless(sizeOf(kBusySize));
    TimedHost host(headless.host, [&] { headless.draw(); });
    const std::string where = "lesson:" + std::to_string(chapter) + ":" + std::to_string(lesson);
    if (runInProcess(optionsFor(kBusySize, where, data), true, "wait 180\nquit\n", host) != 0) return 1;
    std::vector<double> ms;
    for (const TimedFrame& frame : host.frames())
        if (frame.at > kAfterOpening) ms.push_back(frame.wallMs);
    const bench::Summary s = bench::summaryOf(ms);
    std::printf("frames %zu p50_ms %.2f p99_ms %.2f max_ms %.2f\n", s.count, s.p50, s.p99, s.max);
    fs::remove_all(data);
    return 0;
}

}  // namespace

// ---- main --------------------------------------------------------------------------------------

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto text = [&](std::size_t i, const char* otherwise) { return i < args.size() ? args[i] : std::string(otherwise); };
    const auto number = [&](std::size_t i) { return i < args.size() ? std::atoi(args[i].c_str()) : 1; };
    const std::string mode = text(0, "");
    if (mode == "course") return wholeCourse(text(1, "headless"), text(2, kBusySize));
    if (mode == "replay") return engineAgainstPlainSdl(number(1), number(2));
    if (mode == "startup") return startupToFirstFrame(text(1, "1334x750"), text(2, "home"));
    if (mode == "open" && text(1, "") == "bridge") return openThroughTheBridge(number(2), number(3));
    if (mode == "open" && text(1, "") == "tap") return openByClick(number(2), text(3, "1334x750"));
    if (mode == "open") return openByKeys(number(2), text(3, "1334x750"), text(1, "") == "keypause");
    if (mode == "still") return stillReadyStepCpu(text(1, "star"), text(2, kBusySize));
    if (mode == "idle") return idleWindowCpu(text(1, "home"));
    if (mode == "frames") return lessonFramesWallTime(number(1), number(2));
    if (mode == "memory") return wholeCourseMemoryHeadless();
    std::fprintf(stderr,
                 "usage: velocade_programbench course headless|window WxH | replay C L | startup WxH WHERE |\n"
                 "       open key|keypause|tap L WxH | open bridge C L | still star|bar|caret|keys WxH |\n"
                 "       idle WHERE | frames C L | memory\n");
    return 2;
}
