/*
 * Reads a picture's kind and declared sides from its leading bytes without decoding it.
 * pictureKind tells PNG from JPEG by the opening bytes, and declaredPictureSize uses that to
 * choose the IHDR reader or a walk over JPEG segments that stops at the first frame header.
 * pictureSizeProblem turns sides into a refusal message, and pngChunksWhole walks every PNG chunk
 * to check that it fits the buffer.
 */
#include "engine/render/PictureHeader.h"

#include <algorithm>

#include "engine/data/ContentLimits.h"
#include "engine/render/PvrTexture.h"

namespace engine {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

// Reads `width` bytes from `at`, most significant first; nothing here checks the range, so callers
// must.
uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// Does not check the signature; only declaredPictureSize calls it, after pictureKind has.
std::optional<DeclaredSize> pngSize(std::string_view bytes) {
    // The signature, then IHDR: length, "IHDR", width, height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return DeclaredSize{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

/// Frame headers are SOF0 to SOF15 but for DHT (C4), JPG (C8) and DAC (CC).
bool isFrameHeader(uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

/// Markers that stand alone, without a length: TEM and RST0 to RST7.
bool standsAlone(uint8_t marker) { return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7); }

std::optional<DeclaredSize> jpegSize(std::string_view bytes) {
    std::size_t at = 2;  // after SOI
    while (at + 4 <= bytes.size()) {
        if (static_cast<uint8_t>(bytes[at]) != 0xff) return std::nullopt;
        const auto marker = static_cast<uint8_t>(bytes[at + 1]);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        // These have no length field, so only the two marker bytes are stepped over.
        if (standsAlone(marker)) {
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // end of image, or scan data before any frame
        // The length counts its own two bytes but not the marker, hence the step of 2 + length
        // below.
        const std::size_t length = bigEndian(bytes, at + 2, 2);
        if (isFrameHeader(marker)) {
            // Length, sample precision, height, width.
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            // Height sits at at + 5 and width at at + 7, and DeclaredSize takes width first, so
            // the two reads appear swapped.
            return DeclaredSize{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureKind> pictureKind(std::string_view bytes) {
    if (bytes.substr(0, kPngSignature.size()) == kPngSignature) return PictureKind::Png;
    if (bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0xff && static_cast<uint8_t>(bytes[1]) == 0xd8)
        return PictureKind::Jpeg;
    return std::nullopt;
}

std::optional<DeclaredSize> declaredPictureSize(std::string_view bytes) {
    const std::optional<PictureKind> kind = pictureKind(bytes);
    if (!kind) return std::nullopt;
    return *kind == PictureKind::Png ? pngSize(bytes) : jpegSize(bytes);
}

std::string pictureSizeProblem(uint32_t width, uint32_t height) {
    const std::string sides = std::to_string(width) + "x" + std::to_string(height);
    if (width > kMaxTextureSide || height > kMaxTextureSide)
        return sides + ", larger than " + std::to_string(kMaxTextureSide) + " pixels on a side";
    // E.g. 8192x8192 passes the side test and is then judged by its 67108864 pixels against the
    // limit.
    if (uint64_t{width} * height > limits::kPicturePixels)
        return sides + ", more pixels than the 4096x4096 a picture may have";
    return {};
}

bool pngChunksWhole(std::string_view bytes) {
    constexpr std::size_t kSignature = 8, kFrame = 12;  // length, type and checksum of a chunk
    std::size_t at = kSignature;
    while (at + kFrame <= bytes.size()) {
        const auto byte = [&](std::size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
        const uint32_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        const std::string_view type = bytes.substr(at + 4, 4);
        const bool named = std::all_of(type.begin(), type.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        });
        // Written as a subtraction, which the loop condition keeps from underflowing, so a huge
        // length cannot overflow the sum; any type byte outside A-Z and a-z also counts as damage.
        if (!named || length > bytes.size() - at - kFrame) return false;
        if (type == "IEND") return true;
        // E.g. a 13-byte IHDR at offset 8 moves the walk to 8 + 12 + 13 = 33.
        at += kFrame + length;
    }
    // Running out of bytes before an end chunk means the file was cut short.
    return false;
}

}  // namespace engine
