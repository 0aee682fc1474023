// The sizes PNG and JPEG headers declare, read before any picture is decoded.

#include "FuzzSupport.h"
#include "engine/render/PictureHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::bytesOf(data, size);
    if (const auto declared = engine::declaredPictureSize(bytes))
        fuzz::require(bytes.size() >= 10, "a size comes from a header that is there");
    return 0;
}
