/*
 * Parses the program's arguments into LaunchOptions. Flags that take no value come from a table of
 * member pointers. Options that take a value come from a table of lambdas, each of which stores
 * and checks its value. parseCommandLine tries the flags first, then either splits "name=value" or
 * takes the next argument as the value. The device presets, the start-target syntax and the usage
 * text live here too.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace app {

namespace {

// Accepts only a string that is one whole number with nothing around it. "", "+5", "5 " and
// out-of-range values all fail, such as 4294967296 for a uint32_t.
template <typename Number>
bool parseWhole(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first 'x', so "960x640" gives 960 by 640 and "960x640x2" fails on "640x2". Each
// side must be 16 to 16384 pixels, and `out` is left alone on failure.
bool parseSize(const std::string& text, engine::Size& out) {
    const auto x = text.find('x');
    int w = 0, h = 0;
    if (x == std::string::npos || !parseWhole(text.substr(0, x), w) || !parseWhole(text.substr(x + 1), h)) return false;
    if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

// Always yields at least one part, so parts[0] can be read. "" gives one empty part, and "list:2"
// gives "list" and "2".
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t pos; (pos = text.find(separator, start)) != std::string::npos; start = pos + 1)
        parts.push_back(text.substr(start, pos - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Sets `out` from the first preset with exactly this name; an unknown name leaves it alone.
bool applyDevice(const std::string& name, engine::Size& out) {
    for (const DevicePreset& device : devicePresets()) {
        if (name != device.name) continue;
        out = {static_cast<float>(device.width), static_cast<float>(device.height)};
        return true;
    }
    return false;
}

/// An option that takes no value.
struct FlagOption {
    const char* name;
    // Points to the bool that the flag sets to true.
    bool LaunchOptions::*flag;
};

constexpr FlagOption kFlagOptions[] = {
    {"--headless", &LaunchOptions::headless},
    {"--help", &LaunchOptions::showHelp},
    {"-h", &LaunchOptions::showHelp},
    {"--list-devices", &LaunchOptions::listDevices},
};

/// An option that takes a value: its name and how the value is stored.
struct ValueOption {
    const char* name;
    const char* valueName;
    std::function<bool(const std::string&, LaunchOptions&)> apply;
};

// Built once, on first use. The string options store the value before checking it, so an empty
// value is stored and then rejected.
const std::vector<ValueOption>& valueOptions() {
    static const std::vector<ValueOption> options = {
        {"--size", "WxH", [](const std::string& v, LaunchOptions& o) { return parseSize(v, o.frameSize); }},
        {"--device", "NAME", [](const std::string& v, LaunchOptions& o) { return applyDevice(v, o.frameSize); }},
        {"--lang", "CODE", [](const std::string& v, LaunchOptions& o) { o.language = v; return !v.empty(); }},
        {"--data-dir", "DIR", [](const std::string& v, LaunchOptions& o) { o.dataDir = v; return !v.empty(); }},
        {"--resources", "DIR", [](const std::string& v, LaunchOptions& o) { o.resourcesDir = v; return !v.empty(); }},
        {"--script", "FILE", [](const std::string& v, LaunchOptions& o) { o.scriptPath = v; return !v.empty(); }},
        {"--events", "FILE", [](const std::string& v, LaunchOptions& o) { o.eventsPath = v; return !v.empty(); }},
        {"--seed", "N",
         [](const std::string& v, LaunchOptions& o) {
             uint32_t seed = 0;
             if (!parseWhole(v, seed)) return false;
             o.seed = seed;
             return true;
         }},
        {"--start", "WHERE",
         [](const std::string& v, LaunchOptions& o) {
             auto target = parseStartTarget(v);
             if (target) o.start = *target;
             return target.has_value();
         }},
    };
    return options;
}

}  // namespace

const std::vector<DevicePreset>& devicePresets() {
    // The screens whose widths the scenes' layout tables know.
    static const std::vector<DevicePreset> presets = {
        {"iphone-4", 960, 640},        {"iphone-se", 1136, 640},      {"iphone-8", 1334, 750},
        {"iphone-xr", 1792, 828},      {"iphone-8-plus", 2208, 1242}, {"iphone-x", 2436, 1125},
        {"iphone-xs-max", 2688, 1242}, {"ipad", 2048, 1536},          {"ipad-pro-10", 2224, 1668},
        {"ipad-pro-11", 2388, 1668},
    };
    return presets;
}

std::string deviceListText() {
    std::string text;
    for (const DevicePreset& device : devicePresets()) {
        std::string name = device.name;
        // Pads each name to at least 16 characters and at least two more than its length, so every
        // preset here lines up: "iphone-4" gets eight spaces.
        name.resize(std::max<std::size_t>(name.size() + 2, 16), ' ');
        text += name + std::to_string(device.width) + "x" + std::to_string(device.height) + "\n";
    }
    return text;
}

// Accepts lesson:M:L and list:M with numbers of 1 or more, and home, quiz, honor or tips on their
// own. A wrong number of parts fails, so "home:1" and "lesson:2" give nothing, as does
// "lesson:0:3".
std::optional<StartTarget> parseStartTarget(const std::string& text) {
    const auto parts = splitAt(text, ':');
    StartTarget target;
    const std::string& kind = parts[0];
    if (kind == "lesson" && parts.size() == 3) {
        target.kind = StartTarget::Kind::Lesson;
        if (!parseWhole(parts[1], target.chapter) || !parseWhole(parts[2], target.lesson)) return std::nullopt;
        if (target.chapter < 1 || target.lesson < 1) return std::nullopt;
        return target;
    }
    if (kind == "list" && parts.size() == 2) {
        target.kind = StartTarget::Kind::List;
        if (!parseWhole(parts[1], target.chapter) || target.chapter < 1) return std::nullopt;
        return target;
    }
    if (parts.size() != 1) return std::nullopt;
    if (kind == "home") return target;
    if (kind == "quiz") target.kind = StartTarget::Kind::Quiz;
    else if (kind == "honor") target.kind = StartTarget::Kind::Honor;
    else if (kind == "tips") target.kind = StartTarget::Kind::Tips;
    else return std::nullopt;
    return target;
}

std::optional<LaunchOptions> parseCommandLine(const std::vector<std::string>& args, std::string* error) {
    LaunchOptions options;
    // Sets *error only when the caller passed somewhere to put it, and gives an empty result for
    // every failure.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Flags match only exactly, so "--headless=1" is looked up as a value option named
        // "--headless" and reported as unknown.
        const auto flag = std::find_if(std::begin(kFlagOptions), std::end(kFlagOptions),
                                       [&](const FlagOption& f) { return arg == f.name; });
        if (flag != std::end(kFlagOptions)) {
            options.*(flag->flag) = true;
            continue;
        }
        // Both "--size 960x640" and "--size=960x640".
        const auto equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const ValueOption* option = nullptr;
        for (const ValueOption& candidate : valueOptions())
            if (name == candidate.name) option = &candidate;
        if (!option) return fail("unknown option \"" + arg + "\"");
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else {
            if (i + 1 >= args.size()) return fail(name + " needs a value " + option->valueName);
            // The next argument is taken as the value whatever it looks like, so "--lang
            // --headless" sets the language to "--headless".
            value = args[++i];
        }
        if (!option->apply(value, options))
            return fail("\"" + value + "\" is not a valid " + option->valueName + " for " + name);
    }
    // An option given twice keeps its later value. Help and device listing are only recorded here,
    // for the caller to act on.
    return options;
}

std::string usageText() {
    return "usage: velocade [options]\n"
           "  --headless          no window; software drawing; time advances only with the script\n"
           "  --size WxH          device frame size in pixels (default 1334x750)\n"
           "  --device NAME       device frame size by name, e.g. iphone-x, ipad (see --list-devices)\n"
           "  --lang CODE         device language, e.g. zh, en, ja (default: from the locale)\n"
           "  --data-dir DIR      where progress is stored (default $XDG_DATA_HOME/velocade)\n"
           "  --resources DIR     resource folder (default: resources beside the program)\n"
           "  --script FILE       automation script; the program quits at its end\n"
           "  --events FILE       JSON-lines log of sounds, speech, links, scenes ...\n"
           "  --seed N            seeds every random source, for repeatable runs\n"
           "  --start WHERE       first scene: home, lesson:M:L, list:M, quiz, honor, tips\n"
           "  --list-devices      lists the --device names with their sizes\n"
           "  --help              this list\n";
}

}  // namespace app
