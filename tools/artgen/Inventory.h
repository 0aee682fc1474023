#pragma once
// Every sprite sheet, frame and picture the program asks for by name, with the drawer that
// makes it and its size in pixels on each sheet variant.

#include <array>
#include <span>
#include <string_view>

#include "Art.h"

namespace artgen {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// Sizes indexed by Variant; a variant a sheet does not have keeps {0, 0}.
using VariantSizes = std::array<PixelSize, 4>;

/// How one inventory row turns into frame names.
enum class Series {
    One,            // the name as it stands
    Numbered,       // "%d" in the name runs from `first` to `last`
    KeyNames,       // "%s" in the name runs over every key a lesson can draw
    CourseLessons,  // the two "%d" run over every chapter and lesson of the course
};

struct FrameFamily {
    std::string_view name;
    Series series;
    int first;
    int last;
    Drawer draw;
    VariantSizes size;
};

struct SheetRow {
    std::string_view base;  // file base name, before the language prefix and the variant suffix
    bool bilingual;         // also drawn with English artwork under the prefix "En"
    std::span<const Variant> variants;
    std::span<const FrameFamily> frames;
};

/// A picture file of its own.
struct PictureRow {
    std::string_view name;
    Drawer draw;
    PixelSize size;
    ArtArgs args;
};

std::span<const SheetRow> sheetInventory();
std::span<const PictureRow> pictureInventory();
/// The names of the keys a lesson can draw, each with a label frame "<name>.png".
std::span<const std::string_view> keyNames();

/// The file-name suffix of a variant.
std::string_view suffixOf(Variant variant);

}  // namespace artgen
