// The picture decoder proper: the header checks, then SDL_image, for pictures of any origin
// (resources, preview downloads, screenshots of a lesson's media folder).

#include "FuzzSupport.h"
#include "engine/data/ContentLimits.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/PvrTexture.h"

namespace {

// Pictures within the limits may still take the decoder seconds under the sanitizers (a
// progressive JPEG of 4096 x 4096 pixels); those larger than this are left to the header check,
// which the run reaches for every input, so that a short run stays short.
constexpr uint64_t kDecodedPixels = 256 * 256;

bool decodesQuickly(const uint8_t* data, std::size_t size) {
    const auto declared = engine::declaredPictureSize({reinterpret_cast<const char*>(data), size});
    return !declared || static_cast<uint64_t>(declared->width) * declared->height <= kDecodedPixels;
}

}  // namespace

// SDL keeps a small block it never frees on some failed decodes (each thread's last error
// message among them); it does not grow with what is decoded, and it is not this code's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static engine::SdlImageCodec codec;
    if (!decodesQuickly(data, size)) {
        const auto declared = engine::declaredPictureSize({reinterpret_cast<const char*>(data), size});
        const std::string problem = engine::pictureSizeProblem(declared->width, declared->height);
        fuzz::require(problem.empty() || !codec.decode(fuzz::bytesOf(data, size), nullptr),
                      "a picture over the limits is refused");
        return 0;
    }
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
