#pragma once
// Packing pictures into one sprite sheet: each picture is trimmed of its transparent border,
// placed by the max-rects method (best short side fit, turned 90° clockwise where that fits
// better) into the smallest power-of-two texture that holds them all.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PvrTexture.h"
#include "engine/sprites/SpriteSheet.h"

namespace engine {

/// A picture to pack and the frame name it gets.
struct SheetPicture {
    std::string name;
    Image image;
};

struct SheetPackOptions {
    int padding = 2;  // transparent pixels between frames, so that linear sampling does not bleed
    bool trim = true;
    bool allowRotation = true;
    int maxSide = 4096;  // largest texture width or height tried, in pixels
};

struct PackedSheet {
    Image texture;
    SpriteSheet sheet;  // textureFileName is left empty until the sheet is written
};

/// The sheet of `pictures`; nothing, and why in `error`, when a picture is empty, a name
/// repeats or the pictures do not fit.
std::optional<PackedSheet> packSpriteSheet(const std::vector<SheetPicture>& pictures, const SheetPackOptions& options,
                                           std::string* error);

/// Writes the frame list (".pv.plist") and the texture (".pvr.ccz"); the list names the
/// texture by its file name. False, and why in `error`, when a file cannot be written.
bool writeSpriteSheet(const PackedSheet& packed, const std::string& plistPath, const std::string& texturePath,
                      PvrPixelFormat format, std::string* error);

}  // namespace engine
