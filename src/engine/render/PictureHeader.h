#pragma once
// The size a PNG or JPEG file declares in its header, read without decoding, so that a
// picture too large for a texture, or too many pixels for any picture the program shows, is
// refused before anything is allocated for it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DeclaredSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

enum class PictureKind { Png, Jpeg };

/// The kind the first bytes announce (the PNG signature, the JPEG start of image); nothing for
/// any other file.
std::optional<PictureKind> pictureKind(std::string_view bytes);

/// The sides in the PNG header (IHDR) or the first JPEG frame header (SOFn); nothing for
/// other files and for headers cut short.
std::optional<DeclaredSize> declaredPictureSize(std::string_view bytes);

/// True when the chunks of a PNG lie whole in `bytes`, each within the file, up to its end chunk.
/// A PNG cut short or with a damaged chunk can keep the PNG reader waiting for data for ever.
bool pngChunksWhole(std::string_view bytes);
/// Why a picture of `width` x `height` pixels is not decoded ("20000x20, larger than 16384 pixels
/// on a side"; "8192x8192, more pixels than ..."), or "" when it may be.
std::string pictureSizeProblem(uint32_t width, uint32_t height);

}  // namespace engine
