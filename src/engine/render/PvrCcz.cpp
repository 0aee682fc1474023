/*
 * Unwraps and builds the 16-byte-header zlib container around a PVR texture. unwrapCcz checks the
 * header fields in turn and refuses any declared size over kMaxCczPayload before allocating. It
 * then inflates into a buffer one byte larger than declared, so a stream longer or shorter than
 * the header says is refused. wrapCcz writes the same header in front of compress2 output, and
 * decodePvrCcz and encodePvrCcz chain these with the PVR reader and writer.
 */
#include "engine/render/PvrCcz.h"

#include <zlib.h>

#include <cassert>

namespace engine {

namespace {

constexpr std::string_view kMagic = "CCZ!";
constexpr std::size_t kHeaderSize = 16;
constexpr uint16_t kZlib = 0;
constexpr uint16_t kVersion = 2;

uint32_t readBigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

void appendBigEndian(std::string& out, uint32_t value, std::size_t width) {
    for (std::size_t i = width; i-- > 0;) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Stores the reason only when the caller gave a place for it; returning nullopt lets callers
// return its result directly.
std::nullopt_t rejected(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

bool looksLikeCcz(std::string_view bytes) { return bytes.substr(0, kMagic.size()) == kMagic; }

std::optional<std::string> unwrapCcz(std::string_view bytes, std::string* error) {
    if (bytes.size() < kHeaderSize)
        return rejected(error, "truncated CCZ header (" + std::to_string(bytes.size()) + " of 16 bytes)");
    if (!looksLikeCcz(bytes)) return rejected(error, "not a CCZ container (no \"CCZ!\" magic)");
    if (readBigEndian(bytes, 4, 2) != kZlib) return rejected(error, "unsupported CCZ compression (only zlib)");
    // Older versions pass; only versions above 2 are refused.
    if (const uint32_t version = readBigEndian(bytes, 6, 2); version > kVersion)
        return rejected(error, "unsupported CCZ version " + std::to_string(version));
    const uint32_t declared = readBigEndian(bytes, 12, 4);
    // Checked before the allocation below, which also keeps declared + 1 from overflowing.
    if (declared > kMaxCczPayload)
        return rejected(error, "the CCZ header declares " + std::to_string(declared) +
                                   " uncompressed bytes, more than the 64 MiB allowed");

    // One byte more than declared, so that a longer stream shows instead of being cut short.
    std::string payload(static_cast<std::size_t>(declared) + 1, '\0');
    uLongf produced = payload.size();
    const std::string_view compressed = bytes.substr(kHeaderSize);
    uLong consumed = compressed.size();
    const int status = uncompress2(reinterpret_cast<Bytef*>(payload.data()), &produced,
                                   reinterpret_cast<const Bytef*>(compressed.data()), &consumed);
    // E.g. with 100 declared the buffer holds 101; a 150-byte stream fills all 101 and stops with
    // Z_BUF_ERROR, reported as holding more.
    if (status == Z_BUF_ERROR && produced == payload.size())
        return rejected(error,
                        "the CCZ header declares " + std::to_string(declared) + " bytes but the data holds more");
    // Any other failure, including input that ends early, is reported here.
    if (status != Z_OK)
        return rejected(error, std::string("truncated or corrupt CCZ data (zlib: ") + zError(status) + ")");
    // A stream that ends at 80 of a declared 100, or one that fits the spare byte exactly at 101,
    // still returns Z_OK and is refused here.
    if (produced != declared)
        return rejected(error, "the CCZ header declares " + std::to_string(declared) + " bytes but the data holds " +
                                   std::to_string(produced));
    payload.resize(produced);
    return payload;
}

std::string wrapCcz(std::string_view payload) {
    assert(payload.size() <= kMaxCczPayload && "a CCZ payload fits the reader's limit");
    // compressBound gives the worst-case size, and the string is shrunk to the real size
    // afterwards.
    uLongf size = compressBound(payload.size());
    std::string compressed(size, '\0');
    const int status = compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
                                 reinterpret_cast<const Bytef*>(payload.data()), payload.size(), Z_DEFAULT_COMPRESSION);
    assert(status == Z_OK && "compressBound leaves room enough");
    (void)status;
    compressed.resize(size);

    std::string out(kMagic);
    appendBigEndian(out, kZlib, 2);
    appendBigEndian(out, kVersion, 2);
    appendBigEndian(out, 0, 4);
    // The cast keeps every bit, because the payload was asserted to be at most 64 MiB.
    appendBigEndian(out, static_cast<uint32_t>(payload.size()), 4);
    return out + compressed;
}

std::optional<Image> decodePvrCcz(std::string_view bytes, std::string* error) {
    const std::optional<std::string> pvr = unwrapCcz(bytes, error);
    if (!pvr) return std::nullopt;
    return decodePvr(*pvr, error);
}

std::string encodePvrCcz(const Image& image, PvrPixelFormat format) { return wrapCcz(encodePvr(image, format)); }

}  // namespace engine
