// sheetpack: packs pictures into one sprite sheet.
//
//   sheetpack [options] OUTPUT PICTURE|FOLDER...
//
// writes OUTPUT.pv.plist and OUTPUT.pvr.ccz. Each picture becomes the frame named by its file
// name; a folder adds its PNG files in name order.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/FileUtils.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/render/PvrCcz.h"
#include "engine/sprites/SpriteSheetPacker.h"

namespace fs = std::filesystem;

namespace {

// Printed after a bad option and alone when fewer than two positional arguments are given.
constexpr const char* kUsage =
    "usage: sheetpack [options] OUTPUT PICTURE|FOLDER...\n"
    "writes OUTPUT.pv.plist and OUTPUT.pvr.ccz; frames are named by their file names\n"
    "  --format rgba8888|bgra8888|rgba4444|rgb565   texture pixel format (default rgba8888)\n"
    "  --padding N                                  pixels between frames (default 2)\n"
    "  --max-size N                                 largest texture side (default 4096)\n"
    "  --no-trim                                    keep transparent borders\n"
    "  --no-rotate                                  never turn frames\n";

struct FormatName {
    std::string_view name;
    engine::PvrPixelFormat format;
};
// The names `--format` accepts; `formatNamed` matches them exactly and case-sensitively, so
// "RGBA8888" is rejected.
constexpr FormatName kFormats[] = {
    {"rgba8888", engine::PvrPixelFormat::RGBA8888},
    {"bgra8888", engine::PvrPixelFormat::BGRA8888},
    {"rgba4444", engine::PvrPixelFormat::RGBA4444},
    {"rgb565", engine::PvrPixelFormat::RGB565},
};

// `pack` starts with the defaults of `engine::SheetPackOptions`, and the options below only
// overwrite them.
struct Arguments {
    engine::SheetPackOptions pack;
    engine::PvrPixelFormat format = engine::PvrPixelFormat::RGBA8888;
    std::string output;
    std::vector<std::string> inputs;
};

std::optional<engine::PvrPixelFormat> formatNamed(std::string_view name) {
    for (const FormatName& row : kFormats)
        if (row.name == name) return row.format;
    return std::nullopt;
}

// Accepts only a whole base-10 text from 0 to 16384: "12px" stops `end` at 'p', "" fails the first
// test and "-3" fails the range, so each gives nothing.
std::optional<int> positiveNumber(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || value < 0 || value > 16384) return std::nullopt;
    return static_cast<int>(value);
}

/// The command line, or nothing (with a message) when it is wrong.
std::optional<Arguments> parseArguments(int argc, char** argv) {
    Arguments args;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Null on the last argument, so a trailing `--format` or `--padding` without a value falls
        // through to the bad-option branch.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--no-trim") {
            args.pack.trim = false;
        } else if (arg == "--no-rotate") {
            args.pack.allowRotation = false;
        } else if (arg == "--format" && value && formatNamed(value)) {
            args.format = *formatNamed(value);
            ++i;
        } else if ((arg == "--padding" || arg == "--max-size") && value && positiveNumber(value)) {
            (arg == "--padding" ? args.pack.padding : args.pack.maxSide) = *positiveNumber(value);
            ++i;
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "sheetpack: bad option or value at %s\n%s", argv[i], kUsage);
            return std::nullopt;
        } else {
            // Anything not starting with "--" is positional, including "-h", so options and
            // positionals may be mixed in any order.
            positional.emplace_back(arg);
        }
    }
    // An output plus at least one input is required, so "sheetpack out" prints only the usage.
    if (positional.size() < 2) {
        std::fputs(kUsage, stderr);
        return std::nullopt;
    }
    // The first positional is the output base name, wherever the options stand around it.
    args.output = positional.front();
    args.inputs.assign(positional.begin() + 1, positional.end());
    return args;
}

/// The picture files named on the command line, folders opened to their PNG files.
std::vector<fs::path> pictureFiles(const std::vector<std::string>& inputs) {
    std::vector<fs::path> files;
    for (const std::string& input : inputs) {
        // A non-folder input is kept unchecked; a missing file is reported when `readPictures`
        // reads it.
        if (!fs::is_directory(input)) {
            files.emplace_back(input);
            continue;
        }
        std::vector<fs::path> inFolder;
        for (const auto& entry : fs::directory_iterator(input))
            if (entry.is_regular_file() && entry.path().extension() == ".png") inFolder.push_back(entry.path());
        // Sorting is per folder, so frames follow command-line order across inputs and name order
        // within each folder.
        std::sort(inFolder.begin(), inFolder.end());
        files.insert(files.end(), inFolder.begin(), inFolder.end());
    }
    return files;
}

std::optional<std::vector<engine::SheetPicture>> readPictures(const std::vector<fs::path>& files) {
    std::vector<engine::SheetPicture> pictures;
    for (const fs::path& file : files) {
        const auto bytes = engine::FileUtils::getInstance()->getDataFromFile(fs::absolute(file).string());
        // This default is printed when no bytes were read and the decode step never runs.
        std::string error = "cannot read the file";
        std::optional<engine::Image> image = bytes ? engine::ImageCodec::get()->decode(*bytes, &error) : std::nullopt;
        if (!image) {
            std::fprintf(stderr, "sheetpack: %s: %s\n", file.c_str(), error.c_str());
            return std::nullopt;
        }
        // The frame is named by its file name alone, so "a/x.png" and "b/x.png" both give the
        // frame "x.png".
        pictures.push_back({file.filename().string(), std::move(*image)});
    }
    return pictures;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> args = parseArguments(argc, argv);
    // Exit code 2 means a usage error; 1 means a read, pack or write failure.
    if (!args) return 2;
    // The codec is installed before `readPictures`, which decodes through
    // `engine::ImageCodec::get()`.
    engine::ImageCodec::install(std::make_unique<engine::SdlImageCodec>());

    const auto pictures = readPictures(pictureFiles(args->inputs));
    if (!pictures) return 1;
    std::string error;
    // Writing runs only after packing succeeds; both calls fill the same `error`, which is printed
    // for whichever failed.
    const auto packed = engine::packSpriteSheet(*pictures, args->pack, &error);
    if (!packed || !engine::writeSpriteSheet(*packed, args->output + ".pv.plist", args->output + ".pvr.ccz",
                                             args->format, &error)) {
        std::fprintf(stderr, "sheetpack: %s\n", error.c_str());
        return 1;
    }
    std::printf("sheetpack: %zu frames on a %dx%d texture in %s.pvr.ccz\n", pictures->size(), packed->texture.width,
                packed->texture.height, args->output.c_str());
    return 0;
}
