#pragma once
// The desktop stand-in for the platform's application delegate: it sets up the engine's
// services from the command line, opens the window (or the headless surface), attaches the
// view to the director, launches the engine application and runs the frame loop.

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RootViewController.h"

namespace engine {
class ScriptHost;
struct ScriptCommand;
}  // namespace engine

namespace app {

class AppController {
public:
    /// Launches and runs until the window closes or the script ends; returns the exit code.
    int run(const LaunchOptions& options, const std::string& executablePath);
    /// Launches and plays `commands` on a host of the caller's (the benchmarks time and draw
    /// every frame this way); returns the exit code.
    int runScript(const LaunchOptions& options, const std::string& executablePath, engine::ScriptHost& host,
                  const std::vector<engine::ScriptCommand>& commands);

    // Platform lifecycle callbacks that need nothing on this platform.
    void applicationWillResignActive() {}
    void applicationDidBecomeActive() {}
    void applicationWillTerminate() {}
    void applicationDidReceiveMemoryWarning() {}

private:
    bool configureServices(const LaunchOptions& options, const std::string& executablePath);
    int runHeadless(const LaunchOptions& options);
    int runInWindow(const LaunchOptions& options);
    static bool launch(const LaunchOptions& options);
    static void shutDown();

    RootViewController _viewController;
};

/// The data directory when none is given: $XDG_DATA_HOME/velocade or ~/.local/share/velocade.
std::string defaultDataDirectory();

}  // namespace app
