#pragma once
// The animation sheet that every lesson may add frames to ("ani_common"). Each lesson's frames
// wait in files, cut to their visible pixels, until the end of the build packs them all: the
// frames are often whole-screen overlays with a small visible part, and the course may have
// many of them.

#include <optional>
#include <string>
#include <vector>

#include "BuildManifest.h"
#include "engine/sprites/SpriteSheetPacker.h"

namespace course {

inline constexpr const char* kCommonSheet = "ani_common";

/// A frame's visible pixels and where they lie in the whole picture.
struct TrimmedFrame {
    CommonFrame frame;
    engine::Image visible;
};

/// `picture` cut to its visible pixels (a transparent one to its top-left pixel).
TrimmedFrame trimFrame(const engine::SheetPicture& picture);

/// The sheet of `frames`, each frame's place and size in its whole picture given back, as if
/// the whole pictures had been packed; nothing, and why in `error`, when they cannot be.
std::optional<engine::PackedSheet> packCommonSheet(const std::vector<TrimmedFrame>& frames, std::string* error);

}  // namespace course
