// The ".pvr.ccz" sheet texture: the CCZ container, then the PVR v3 texture inside it. The
// input is tried as a whole file and, to reach the texture reader without zlib in the way,
// as a bare PVR texture.

#include "FuzzSupport.h"
#include "engine/render/PvrCcz.h"

namespace {

void checkPicture(const std::optional<engine::Image>& image, const std::string& error) {
    if (!image) {
        fuzz::require(!error.empty(), "a rejected texture says why");
        return;
    }
    fuzz::require(image->width > 0 && image->height > 0, "a texture has pixels");
    fuzz::require(image->width <= static_cast<int>(engine::kMaxTextureSide) &&
                      image->height <= static_cast<int>(engine::kMaxTextureSide),
                  "no side is over the limit");
    fuzz::require(image->rgba.size() == static_cast<std::size_t>(image->width) * image->height * 4,
                  "the pixels fill the picture exactly");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::bytesOf(data, size);
    std::string error;
    checkPicture(engine::decodePvrCcz(bytes, &error), error);
    error.clear();
    checkPicture(engine::decodePvr(bytes, &error), error);
    return 0;
}
