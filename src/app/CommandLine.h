#pragma once
// The command line of the program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace app {

/// The scene to open first instead of the home screen.
struct StartTarget {
    enum class Kind { Home, Lesson, List, Quiz, Honor, Tips };
    Kind kind = Kind::Home;
    int chapter = 0;
    int lesson = 0;
};

struct LaunchOptions {
    bool headless = false;
    engine::Size frameSize{1334, 750};
    std::string language;      // empty: from the environment's locale
    std::string dataDir;       // empty: $XDG_DATA_HOME/velocade
    std::string resourcesDir;  // empty: "resources" beside the executable
    std::string scriptPath;
    std::string eventsPath;
    std::optional<uint32_t> seed;
    StartTarget start;
    bool showHelp = false;
    bool listDevices = false;
};

/// A device whose screen the layout tables know, chosen by name with `--device`.
struct DevicePreset {
    const char* name;
    int width;   // pixels, landscape
    int height;
};

/// Every `--device` name with its frame size, in the order `--list-devices` prints them.
const std::vector<DevicePreset>& devicePresets();
/// One line a device: name and size.
std::string deviceListText();

/// Parses the arguments (without the program name); on a mistake returns nothing and says why.
std::optional<LaunchOptions> parseCommandLine(const std::vector<std::string>& args, std::string* error);
std::optional<StartTarget> parseStartTarget(const std::string& text);
std::string usageText();

}  // namespace app
