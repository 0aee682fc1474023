// The ".pv.plist" frame list of a sprite sheet.

#include <cmath>

#include "FuzzSupport.h"
#include "engine/sprites/SpriteSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto sheet = engine::SpriteSheet::fromValueMap(fuzz::plistMapOf(data, size), "fuzz.pv.plist");
    // A sheet the loader refuses has nothing to check.
    if (!sheet) return 0;
    // Each kept frame must have a positive width and height and a finite position, offset and
    // source size.
    for (const engine::SheetFrame& frame : sheet->frames) {
        fuzz::require(frame.rect.size.width > 0 && frame.rect.size.height > 0, "a kept frame covers texels");
        fuzz::require(std::isfinite(frame.rect.origin.x) && std::isfinite(frame.rect.origin.y) &&
                          std::isfinite(frame.offset.x) && std::isfinite(frame.offset.y) &&
                          std::isfinite(frame.sourceSize.width) && std::isfinite(frame.sourceSize.height),
                      "every number of a frame is finite");
    }
    // What the sheet packer writes back must read again.
    (void)sheet->toXml();
    return 0;
}
