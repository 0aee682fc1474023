#pragma once
// The sprite sheets of the navigation scenes come in width variants: "-hd" above 1792 units,
// "1792" and "1334" for those exact widths, and no suffix for the small screens.

#include <string>

namespace navigation {

/// The variant suffix for a visible width.
std::string sheetSuffix(float visibleWidth);

/// Adds the frames of `base` + ".pv.plist" (texture `base` + ".pvr.ccz"); a sheet that cannot
/// be read is reported once and its pictures are left out of the scene.
void addSheet(const std::string& base);
/// Removes the frames of `base` + ".pv.plist" from the frame cache.
void removeSheet(const std::string& base);

}  // namespace navigation
