// The picture decoder proper: the header checks, then SDL_image, for pictures of any origin
// (resources, preview downloads, screenshots of a lesson's media folder).

#include "FuzzSupport.h"
#include "engine/data/ContentLimits.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/render/PvrTexture.h"

// SDL keeps a small block it never frees on some failed decodes (each thread's last error
// message among them); it does not grow with what is decoded, and it is not this code's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static engine::SdlImageCodec codec;
    std::string error;
    const auto image = codec.decode(fuzz::bytesOf(data, size), &error);
    if (!image) {
        fuzz::require(!error.empty(), "a refused picture says why");
        return 0;
    }
    fuzz::require(image->width > 0 && image->height > 0 &&
                      static_cast<uint32_t>(image->width) <= engine::kMaxTextureSide &&
                      static_cast<uint32_t>(image->height) <= engine::kMaxTextureSide &&
                      static_cast<uint64_t>(image->width) * static_cast<uint64_t>(image->height) <=
                          engine::limits::kPicturePixels,
                  "a decoded picture keeps to the limits");
    fuzz::require(image->rgba.size() == static_cast<std::size_t>(image->width) * image->height * 4,
                  "a decoded picture holds four bytes a pixel");
    return 0;
}
