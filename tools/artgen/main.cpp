// artgen: draws every sprite sheet, picture, particle file and sound of the program into
// the resource folder.
//
//   artgen --out FOLDER --course CONFIG.plist
//
// The course configuration tells how many lessons each chapter has, which sets the pictures
// of the lesson list.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Inventory.h"
#include "ParticleFile.h"
#include "SheetBuilder.h"
#include "Sounds.h"
#include "engine/data/FileUtils.h"

namespace {

// Caps how many lesson counts are kept. configOf in the course compiler writes a count for ten
// chapters, so the tenth is dropped here.
constexpr int kChapters = 9;  // the home screen shows nine chapters

struct Arguments {
    std::string out;
    std::string course;
};

// Reads argv in pairs from argv[1]. An unknown word skips itself and the word after it, and a
// repeated option keeps its last value. A final option with no value is ignored. For example,
// "--out res x --course c.plist" loses "--course", because "x" shifts the pairing, and the usage
// text is printed.
std::optional<Arguments> parseArguments(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--out") args.out = argv[i + 1];
        if (option == "--course") args.course = argv[i + 1];
    }
    if (args.out.empty() || args.course.empty()) {
        std::fputs("usage: artgen --out FOLDER --course CONFIG.plist\n", stderr);
        return std::nullopt;
    }
    return args;
}

// When the configuration has no "quantityOfLessonsOfLeftMenus", the counts come back empty and
// sheets are drawn with no lessons known.
artgen::LessonCounts readLessonCounts(const std::string& course) {
    const engine::ValueMap config =
        engine::FileUtils::getInstance()->getValueMapFromFile(std::filesystem::absolute(course).string());
    artgen::LessonCounts counts;
    const auto found = config.find("quantityOfLessonsOfLeftMenus");
    if (found == config.end()) return counts;
    for (const engine::Value& count : found->second.asValueVector()) {
        // Keeps only the first kChapters entries. A list of ten gives nine counts.
        if (static_cast<int>(counts.size()) == kChapters) break;
        counts.push_back(count.asInt());
    }
    return counts;
}

bool writeAllSheets(const artgen::LessonCounts& lessons, const std::string& folder) {
    using artgen::Language;
    // Visits every sheet, each of its variants, and Chinese always but English only for bilingual
    // sheets. The first sheet that fails stops everything, and its file base name is printed with
    // the reason.
    for (const artgen::SheetRow& sheet : artgen::sheetInventory())
        for (const artgen::Variant variant : sheet.variants)
            for (const Language language : {Language::Chinese, Language::English}) {
                if (language == Language::English && !sheet.bilingual) continue;
                std::string error;
                if (!artgen::writeSheet(sheet, variant, language, lessons, folder, &error)) {
                    std::fprintf(stderr, "artgen: %s: %s\n", artgen::sheetFileBase(sheet, variant, language).c_str(),
                                 error.c_str());
                    return false;
                }
            }
    return true;
}

// Each picture is drawn on a canvas of its own size and written as a PNG under its name. The first
// picture that cannot be written stops the loop.
bool writeAllPictures(const std::string& folder) {
    for (const artgen::PictureRow& picture : artgen::pictureInventory()) {
        artgen::Canvas canvas(picture.size.width, picture.size.height);
        picture.draw(canvas, picture.args);
        const std::string path = folder + "/" + std::string(picture.name);
        if (!canvas.writePng(path)) {
            std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

// Returns `ok` unchanged, so a failing step can print its error and still stop the && chain in
// main.
bool report(bool ok, const std::string& error) {
    if (!ok) std::fprintf(stderr, "artgen: %s\n", error.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> args = parseArguments(argc, argv);
    // Exit status 2 means bad usage. Status 1 below means a resource could not be written.
    if (!args) return 2;
    // This is the throwing overload, so a folder that cannot be made ends the program with an
    // exception before anything is drawn.
    std::filesystem::create_directories(args->out);
    const auto started = std::chrono::steady_clock::now();

    const artgen::LessonCounts lessons = readLessonCounts(args->course);
    std::string error;
    // The && short-circuits, so the order is sheets, pictures, particle files, then sounds, and
    // nothing after the first failure runs. The last two share `error`, which only the failing one
    // fills.
    const bool ok = writeAllSheets(lessons, args->out) && writeAllPictures(args->out) &&
                    report(artgen::writeParticleFiles(args->out, &error), error) &&
                    report(artgen::writeSounds(args->out, &error), error);
    if (!ok) return 1;

    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::printf("artgen: resources drawn in %.1f s\n", took.count());
    return 0;
}
