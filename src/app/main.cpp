// Velocade: interactive lessons in app development.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "app/AppDelegate.h"

namespace {
// The one engine application, made before main runs, as the engine expects.
app::AppDelegate sAppDelegate;
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) {
        std::fprintf(stderr, "velocade: %s\n\n%s", error.c_str(), app::usageText().c_str());
        return 2;
    }
    if (options->showHelp) {
        std::printf("%s", app::usageText().c_str());
        return 0;
    }
    sAppDelegate.setStartTarget(options->start);
    app::AppController controller;
    // The program's own file, wherever it was started from (PATH, a link): its resources lie
    // beside it.
    std::error_code unknown;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", unknown);
    return controller.run(*options, unknown ? std::string(argv[0]) : self.string());
}
