/*
 * Builds one packed sprite sheet from one inventory sheet row, for one variant and one language.
 * writeSheet expands each frame family into named frames with expandFamily, draws each frame at
 * the family's size for that variant with drawFrame, then passes the named images to the engine's
 * packer and writer. Frame names come from each family's pattern, filled in by fillNumbers or
 * fillWord, and the file base name comes from sheetFileBase.
 */
#include "SheetBuilder.h"

#include <utility>

#include "engine/sprites/SpriteSheetPacker.h"

namespace artgen {

namespace {

/// `pattern` with each "%d" replaced in turn by the numbers given.
std::string fillNumbers(std::string_view pattern, std::initializer_list<int> numbers) {
    // Placeholders are filled left to right. Numbers beyond the last "%d" are ignored, and a "%d"
    // with no number left stays in the name. For example, "c%d_%d.png" with {2, 5} gives
    // "c2_5.png".
    std::string name(pattern);
    for (const int number : numbers) {
        const size_t at = name.find("%d");
        if (at == std::string::npos) break;
        name.replace(at, 2, std::to_string(number));
    }
    return name;
}

std::string fillWord(std::string_view pattern, std::string_view word) {
    std::string name(pattern);
    // Only the first "%s" is replaced. A pattern without one comes back unchanged.
    const size_t at = name.find("%s");
    if (at != std::string::npos) name.replace(at, 2, word);
    return name;
}

engine::Image drawFrame(const FrameFamily& family, ArtArgs args, Variant variant, Language language) {
    // args is taken by value, so setting the variant and language here changes only this frame's
    // copy. The family's size for the variant sets the canvas size.
    const PixelSize size = family.size[static_cast<size_t>(variant)];
    args.variant = variant;
    args.language = language;
    Canvas canvas(size.width, size.height);
    family.draw(canvas, args);
    return canvas.toImage();
}

}  // namespace

std::vector<NamedFrame> expandFamily(const FrameFamily& family, const LessonCounts& lessons) {
    std::vector<NamedFrame> frames;
    switch (family.series) {
        case Series::One:
            // A single frame still passes `first` as its number, so its drawer can read a number.
            frames.push_back({std::string(family.name), argsNumbered(family.first)});
            break;
        case Series::Numbered:
            for (int n = family.first; n <= family.last; ++n)
                frames.push_back({fillNumbers(family.name, {n}), argsNumbered(n)});
            break;
        case Series::KeyNames:
            for (const std::string_view key : keyNames())
                frames.push_back({fillWord(family.name, key), argsNamed(key)});
            break;
        case Series::CourseLessons:
            // Chapters are numbered from 1, and lessons[chapter - 1] gives that chapter's lesson
            // count. Counts {3, 2} give five frames: (1,1), (1,2), (1,3), (2,1) and (2,2).
            for (size_t chapter = 1; chapter <= lessons.size(); ++chapter)
                for (int lesson = 1; lesson <= lessons[chapter - 1]; ++lesson) {
                    const int c = static_cast<int>(chapter);
                    frames.push_back({fillNumbers(family.name, {c, lesson}), argsNumbered(c, lesson)});
                }
            break;
    }
    return frames;
}

std::string sheetFileBase(const SheetRow& sheet, Variant variant, Language language) {
    // English sheets get the prefix "En" in front of the base name, and the variant's suffix
    // follows the base name.
    std::string base = language == Language::English ? "En" : "";
    base += sheet.base;
    base += suffixOf(variant);
    return base;
}

bool writeSheet(const SheetRow& sheet, Variant variant, Language language, const LessonCounts& lessons,
                const std::string& folder, std::string* error) {
    std::vector<engine::SheetPicture> pictures;
    for (const FrameFamily& family : sheet.frames)
        for (NamedFrame& frame : expandFamily(family, lessons))
            pictures.push_back({std::move(frame.name), drawFrame(family, frame.args, variant, language)});
    // If packing gives no result, nothing is written and false is returned. Otherwise both files
    // share one base name, with the extensions .pv.plist and .pvr.ccz.
    const auto packed = engine::packSpriteSheet(pictures, {}, error);
    const std::string base = folder + "/" + sheetFileBase(sheet, variant, language);
    return packed && engine::writeSpriteSheet(*packed, base + ".pv.plist", base + ".pvr.ccz",
                                              engine::PvrPixelFormat::RGBA8888, error);
}

}  // namespace artgen
