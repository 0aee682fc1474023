#pragma once
// Runs the real program headless with a script, in a fresh folder, and collects what it left.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"

namespace testing_support {

struct ProgramRun {
    int status = -1;
    std::string output;                 // stdout and stderr
    std::vector<nlohmann::json> events;  // the events log, a line each
    std::filesystem::path folder;       // where the script ran (dumps land here)

    nlohmann::json readJson(const std::string& file) const;
    /// A picture the run's `shot` wrote, decoded; nothing (and a test failure) when it cannot be.
    std::optional<engine::Image> readShot(const std::string& file) const;
    /// The events of one kind, in order.
    std::vector<nlohmann::json> eventsNamed(const std::string& name) const;
};

enum class Display { Headless, XvfbWindow };

/// The start of a shell command that runs what follows on a new virtual X display. In a
/// sanitizer build the leak check is off there: the display stack (D-Bus, the GL driver, which
/// SDL loads and unloads itself) keeps memory until the process ends; the same code headless
/// is still checked.
std::string onVirtualDisplay();

/// Runs `velocade` with `script` and `extraArgs` in a new temporary folder, headless or in a
/// window on a virtual X display. `dataDir` (default: inside the folder) lets two runs share
/// one store.
ProgramRun runProgram(const std::string& script, const std::vector<std::string>& extraArgs = {},
                      const std::string& dataDir = "", Display display = Display::Headless);

}  // namespace testing_support
