/*
 * Turns parsed launch options into a running program. Both run and runScript call
 * configureServices first, which sets the language, resource and data paths, the settings store,
 * seeding, the event log and speech; a failure there gives exit code 1. Then a window, a headless
 * host or the caller's host is set up. launch attaches a GL view and starts the engine
 * application, a ScriptRunner or the window loop runs, and shutDown tears things down. Exit code 2
 * means a script could not be loaded or the application did not launch.
 */
#include "app/AppController.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/PlatformDelegate.h"
#include "app/Settings.h"
#include "app/SpeechSynthesizer.h"
#include "engine/app/Application.h"
#include "engine/base/EventLog.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/data/FileUtils.h"
#include "engine/data/UserDefault.h"
#include "engine/headless/AutomationScript.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/WindowHost.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// A script of this size is millions of commands: anything larger is not one.
constexpr std::size_t kLargestScript = 16 * 1024 * 1024;

// Returns the parsed commands, or nothing after logging why. A failing status call, such as for a
// missing path, is not reported here; the open below then fails instead. Reading one byte past the
// limit is enough to tell a file at the limit from a larger one.
std::optional<std::vector<engine::ScriptCommand>> loadScript(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A folder or a device (/dev/zero) would run nothing, or never end.
    if (!ec && status.type() != fs::file_type::regular && status.type() != fs::file_type::fifo) {
        engine::log::error("the script " + path + " is not a file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log::error("cannot read the script " + path);
        return std::nullopt;
    }
    std::string text(kLargestScript + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLargestScript) {
        engine::log::error("the script " + path + " is larger than 16 MB; not run");
        return std::nullopt;
    }
    std::string error;
    auto commands = engine::parseAutomationScript(text, &error);
    if (!commands) engine::log::error(path + ": " + error);
    return commands;
}

}  // namespace

std::string defaultDataDirectory() {
    // An empty variable counts as unset, so an empty XDG_DATA_HOME falls through to HOME. With
    // neither set, a folder relative to the working directory is used.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "velocade").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "velocade").string();
    return "velocade-data";
}

bool AppController::configureServices(const LaunchOptions& options, const std::string& executablePath) {
    // Installed first, with window-backed services only when not headless, because the steps below
    // may use them.
    engine::installPlatformServices(!options.headless);
    engine::Application* application = engine::Application::getInstance();
    application->setCurrentLanguageCode(options.language.empty() ? engine::Application::environmentLanguageCode()
                                                                 : options.language);
    const std::string resources = options.resourcesDir.empty()
                                      ? (fs::path(executablePath).parent_path() / "resources").string()
                                      : options.resourcesDir;
    if (!fs::is_directory(resources)) {
        // Nothing can be shown without it: one clear message, not one for every missing file.
        engine::log::error("no resource folder at " + resources + "; give the folder with --resources DIR");
        return false;
    }
    std::error_code unresolved;
    // Only the resource folder is searched for files.
    engine::FileUtils::getInstance()->setSearchPaths({fs::absolute(resources, unresolved).string()});
    // Made absolute: files in the data directory are found by absolute path, as are resources.
    std::error_code ignored;
    const std::string dataDir =
        fs::absolute(options.dataDir.empty() ? defaultDataDirectory() : options.dataDir, ignored).string();
    engine::FileUtils::getInstance()->setWritablePath(dataDir);
    // A commit waits for the disk: done on the store's own thread, it never holds up a frame.
    engine::UserDefault::getInstance()->setCommitsInBackground(true);
    engine::UserDefault::getInstance()->open(dataDir);
    // The same seed goes to the engine's generator and to std::rand, so code that uses either
    // repeats across runs.
    if (options.seed) {
        engine::Random::instance().seed(*options.seed);
        std::srand(*options.seed);
    }
    // With no --events path no log is opened; a path that cannot be opened stops the launch with
    // code 1.
    if (!options.eventsPath.empty() && !engine::EventLog::instance().open(options.eventsPath)) return false;
    Settings::reload();  // the data directory may hold overrides
    // Speech is heard in a window only; headless runs log it.
    if (!options.headless) platform().useSpeechSynthesizer(SpeechSynthesizer::create());
    return true;
}

bool AppController::launch(const LaunchOptions& options) {
    engine::Application* application = engine::Application::getInstance();
    // The view's pixel format comes from the application's choice of GL attributes.
    application->initGLContextAttrs();
    auto* director = engine::Director::getInstance();
    // This view replaces any view set before, so applicationDidFinishLaunching finds it and does
    // not fall back to its default size.
    director->setOpenGLView(std::make_unique<engine::GLView>(options.frameSize));
    return application->applicationDidFinishLaunching();
}

int AppController::run(const LaunchOptions& options, const std::string& executablePath) {
    // Listing devices needs no services, so it prints and returns 0 before any setup; no shutDown
    // runs.
    if (options.listDevices) {
        std::printf("%s", deviceListText().c_str());
        return 0;
    }
    if (!configureServices(options, executablePath)) return 1;
    const int status = options.headless ? runHeadless(options) : runInWindow(options);
    shutDown();
    return status;
}

int AppController::runScript(const LaunchOptions& options, const std::string& executablePath, engine::ScriptHost& host,
                             const std::vector<engine::ScriptCommand>& commands) {
    if (!configureServices(options, executablePath)) return 1;
    // The exit code is 1 when services cannot be set up, 2 when the application does not launch,
    // and otherwise what the runner returns.
    const int status = launch(options) ? engine::ScriptRunner(host).run(commands) : 2;
    shutDown();
    return status;
}

void AppController::shutDown() {
    // The platform's views are engine nodes: they go before the director that knows them.
    installPlatform(nullptr);
    engine::Director::getInstance()->reset();
    engine::UserDefault::getInstance()->close();
    engine::UserDefault::getInstance()->setCommitsInBackground(false);
    engine::EventLog::instance().close();
}

int AppController::runHeadless(const LaunchOptions& options) {
    std::vector<engine::ScriptCommand> commands;
    // The script is loaded before anything launches, so a bad script exits with code 2 before any
    // scene runs.
    if (!options.scriptPath.empty()) {
        auto script = loadScript(options.scriptPath);
        if (!script) return 2;
        commands = std::move(*script);
    } else {
        engine::log::info("headless without a script: running one second, then quitting");
        // Without a script, the run is a single Wait command of one second.
        commands.push_back({engine::ScriptCommand::Kind::Wait, {1.0}, "", 0});
    }
    engine::HeadlessHost host;
    if (!launch(options)) return 2;
    return engine::ScriptRunner(host).run(commands);
}

int AppController::runInWindow(const LaunchOptions& options) {
    std::optional<std::vector<engine::ScriptCommand>> script;
    // As in headless runs, the script is checked before the window opens, and a bad one exits with
    // code 2.
    if (!options.scriptPath.empty() && !(script = loadScript(options.scriptPath))) return 2;
    engine::WindowHost host;
    if (!host.open("Velocade", options.frameSize)) {
        std::fprintf(stderr, "velocade: no window could be opened; run with --headless where there is no display\n");
        return 1;
    }
    if (!launch(options)) return 2;
    // With a script, the program ends when the script does; without one, it runs until the window
    // is closed.
    return script ? engine::ScriptRunner(host).run(*script) : host.runUntilClosed();
}

}  // namespace app
