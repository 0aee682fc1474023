#pragma once
// Draws the frames of one inventory sheet for one variant and language, packs them with the
// engine's packer and writes the ".pv.plist" and ".pvr.ccz" pair.

#include <string>
#include <vector>

#include "Inventory.h"

namespace artgen {

/// Number of lessons of each chapter (index 0 = chapter 1), as the course configures them.
using LessonCounts = std::vector<int>;

/// The frame names of a family, each with what its drawer needs to know about it.
struct NamedFrame {
    std::string name;
    ArtArgs args;
};
std::vector<NamedFrame> expandFamily(const FrameFamily& family, const LessonCounts& lessons);

/// The sheet's file base name: language prefix, base name and variant suffix.
std::string sheetFileBase(const SheetRow& sheet, Variant variant, Language language);

/// Writes the sheet into `folder`; false, and why in `error`, when it cannot.
bool writeSheet(const SheetRow& sheet, Variant variant, Language language, const LessonCounts& lessons,
                const std::string& folder, std::string* error);

}  // namespace artgen
