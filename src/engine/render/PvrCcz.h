#pragma once
// ".pvr.ccz" sheet textures: a PVR texture (PvrTexture.h) compressed with zlib behind a
// 16-byte header: the magic "CCZ!", big-endian u16 compression type (0 = zlib), u16 version
// (2), u32 reserved, u32 length of the uncompressed texture.

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/render/PvrTexture.h"

namespace engine {

/// Largest uncompressed texture accepted, in bytes (64 MiB).
inline constexpr uint32_t kMaxCczPayload = 64u << 20;

/// True when `bytes` begin with the container's magic.
bool looksLikeCcz(std::string_view bytes);

/// The uncompressed content of a container; on failure nothing, and why in `error`.
std::optional<std::string> unwrapCcz(std::string_view bytes, std::string* error);
/// `payload` compressed into a container.
std::string wrapCcz(std::string_view payload);

/// The picture of a ".pvr.ccz" file; on failure nothing, and why in `error`.
std::optional<Image> decodePvrCcz(std::string_view bytes, std::string* error);
std::string encodePvrCcz(const Image& image, PvrPixelFormat format = PvrPixelFormat::RGBA8888);

}  // namespace engine
