#pragma once
// The ".pv.plist" frame list of a sprite sheet, read and written.
//
// A property list whose root dictionary holds:
//   "frames"   — a dictionary from frame name to a dictionary of
//       "frame"      "{{x,y},{w,h}}"  the frame's texels as shown (before any rotation in the
//                                     sheet), origin at the top left of the texture
//       "offset"     "{x,y}"          centre of the trimmed picture minus centre of the
//                                     untrimmed one, in pixels, y up (default {0,0})
//       "rotated"    boolean          stored turned 90° clockwise: it covers h x w texels
//       "sourceSize" "{w,h}"          the untrimmed picture (default: the frame's size)
//   "metadata" — a dictionary of "textureFileName", "size" "{w,h}" (the texture) and
//                "format" 3.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace engine {

/// One frame of a sheet as its frame list stores it.
struct SheetFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size sourceSize;

    /// The texels the frame covers in the texture (width and height swapped when rotated).
    Rect storedRect() const {
        return rotated ? Rect(rect.origin.x, rect.origin.y, rect.size.height, rect.size.width) : rect;
    }
};

struct SpriteSheet {
    std::vector<SheetFrame> frames;  // in the order of their names
    std::string textureFileName;
    Size textureSize;

    /// The frame list in `root`; a frame with a malformed or empty rectangle is skipped with a
    /// warning. Nothing, with a warning, when there is no "frames" dictionary. `sheetName`
    /// names the file in messages.
    static std::optional<SpriteSheet> fromValueMap(const ValueMap& root, const std::string& sheetName);
    /// The frame list as an XML property list.
    std::string toXml() const;
};

}  // namespace engine
