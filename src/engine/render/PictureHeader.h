#pragma once
// The size a PNG or JPEG file declares in its header, read without decoding, so that a
// picture too large for a texture is refused before anything is allocated for it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct DeclaredSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

/// The sides in the PNG header (IHDR) or the first JPEG frame header (SOFn); nothing for
/// other files and for headers cut short.
std::optional<DeclaredSize> declaredPictureSize(std::string_view bytes);

}  // namespace engine
