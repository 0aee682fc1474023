#pragma once
// How much a resource file may ask of the engine. Every number a file gives for a size or a
// length is held to these where the file is read, so that a damaged or hostile file costs at
// most a few megabytes and milliseconds instead of gigabytes and minutes. Each is far above what
// any real resource needs (the largest need is in the comment).

#include <cstddef>
#include <cstdint>

namespace engine::limits {

/// Largest resource file read whole when its reader names no smaller limit (pictures, sheets):
/// 64 MiB. Largest shipped: a sheet of 450 KB.
inline constexpr std::size_t kResourceFileBytes = std::size_t{64} << 20;
/// Most pixels of one decoded picture: 4096 x 4096 (64 MiB as RGBA). Largest shipped: 2048 x 2048.
inline constexpr uint64_t kPicturePixels = uint64_t{4096} * 4096;
/// Longest sound effect, in seconds of decoded sound. Longest shipped: 1.25 s.
inline constexpr double kEffectSeconds = 10.0;
/// Largest sound effect file: 8 MiB. Largest shipped: 110 KB.
inline constexpr std::size_t kEffectFileBytes = std::size_t{8} << 20;
/// Largest particle side, in points, size and variance together. Largest shipped: 13.
inline constexpr float kParticleSize = 256.0f;
/// Largest particle spin, in degrees over a life, spin and variance together. Largest shipped: 180.
inline constexpr float kParticleSpin = 1440.0f;
/// Longest text one label shows, in bytes. Longest shipped: a question of 757 bytes.
inline constexpr std::size_t kLabelBytes = std::size_t{16} << 10;

}  // namespace engine::limits
