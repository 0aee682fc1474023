#pragma once
// Uncompressed PVR version 3 textures: the picture inside a ".pvr.ccz" sheet texture.
//
// Layout (all fields little-endian): a 52-byte header
//   u32 version 0x03525650, u32 flags (2 = premultiplied alpha), u64 pixel format,
//   u32 colour space, u32 channel type, u32 height, u32 width, u32 depth,
//   u32 surfaces, u32 faces, u32 mipmap count, u32 metadata size;
// then the metadata (skipped), then the pixels, rows top-down.
// An uncompressed pixel format is the 4 channel-name bytes ('r', 'g', 'b', 'a' or 0) followed
// by the 4 bit counts. 32-bit formats store their channels byte by byte in the named order;
// 16-bit formats store one little-endian word with the first named channel in its highest
// bits.

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

enum class PvrPixelFormat { RGBA8888, BGRA8888, RGBA4444, RGB565 };

/// Largest width or height accepted, in pixels.
inline constexpr uint32_t kMaxTextureSide = 16384;

/// The texture in `bytes` as RGBA8 with straight alpha; on failure nothing, and why in `error`.
std::optional<Image> decodePvr(std::string_view bytes, std::string* error);

/// `image` as a one-surface PVR v3 texture without metadata or mipmaps. Formats with fewer
/// bits round each channel to the nearest level; RGB565 drops alpha.
std::string encodePvr(const Image& image, PvrPixelFormat format);

}  // namespace engine
