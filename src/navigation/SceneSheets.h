#pragma once
// The sprite sheets of the navigation scenes come in width variants: "-hd" above 1792 units,
// "1792" and "1334" for those exact widths, and no suffix for the small screens.

#include <string>

namespace navigation {

/// The variant suffix for a visible width.
std::string sheetSuffix(float visibleWidth);

/// The top bar's sheet in the interface language ("EnSceanTop…" in English) for a visible width.
std::string topSheetName(float visibleWidth);

/// The size variant (1136, 1334, 1792 or 2048) of the picture files that come in four sizes of
/// their own (the picture back button, the preview button).
int pictureVariant(float visibleWidth);

/// Adds the frames of `base` + ".pv.plist" (texture `base` + ".pvr.ccz") for one more holder; a
/// sheet that cannot be read is reported once and its pictures are left out of the scene.
void addSheet(const std::string& base);
/// Ends one holder's use of `base`: the frames leave the frame cache with the last holder.
void removeSheet(const std::string& base);
/// What a scene does with its sheet when it is destroyed: removeSheet, then purges the textures nothing uses any more. Frames of other sheets stay even
/// when no sprite shows them yet: the next scene may have loaded its sheet already and build its
/// sprites later.
void releaseSheet(const std::string& base);

}  // namespace navigation
