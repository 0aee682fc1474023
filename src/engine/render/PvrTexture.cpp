/*
 * Reads and writes uncompressed, single-surface PVR v3 textures, converting between four packed
 * pixel formats and the engine's RGBA8 layout. Each row of kFormats ties a PvrPixelFormat to its
 * 64-bit format code, header channel type, pixel size and a read and a write function. decodePvr
 * finds the row by code, validates the header through problemWith, requires the file size to match
 * exactly and converts each pixel. encodePvr finds the row by enum and packs each pixel behind a
 * fresh header. Premultiplied input becomes straight alpha, and output carries flags 0, so it is
 * written as straight alpha.
 */
#include "engine/render/PvrTexture.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>

#include "engine/render/PictureHeader.h"

namespace engine {

namespace {

constexpr uint32_t kPvrVersion = 0x03525650;
// Thirteen 32-bit fields, with the pixel format counting as two.
constexpr std::size_t kHeaderSize = 52;
constexpr uint32_t kPremultipliedFlag = 0x02;

// Channel types of the header: the unsigned integer kinds, normalised or not, all read the same.
constexpr uint32_t kUnsignedByteNorm = 0;
constexpr uint32_t kUnsignedShortNorm = 4;
constexpr std::array<uint32_t, 4> kUnsignedChannelTypes{0, 2, 4, 6};

// --- Pixel conversions -------------------------------------------------------------------

uint8_t expand4(unsigned level) { return static_cast<uint8_t>(level * 17); }
// Copies the top bits into the low ones, so 0 stays 0 and the top level becomes 255; e.g.
// expand5(16) = 128 | 4 = 132 and expand5(31) = 255.
uint8_t expand5(unsigned level) { return static_cast<uint8_t>((level << 3) | (level >> 2)); }
uint8_t expand6(unsigned level) { return static_cast<uint8_t>((level << 2) | (level >> 4)); }
/// The nearest of `maxLevel` + 1 evenly spaced levels.
unsigned quantize(uint8_t value, unsigned maxLevel) { return (value * maxLevel + 127) / 255; }

// Little-endian: the low byte comes first.
uint16_t readWord(const uint8_t* in) { return static_cast<uint16_t>(in[0] | in[1] << 8); }
void writeWord(unsigned word, uint8_t* out) {
    out[0] = static_cast<uint8_t>(word & 0xff);
    out[1] = static_cast<uint8_t>(word >> 8);
}

void readRgba8888(const uint8_t* in, uint8_t* rgba) { std::memcpy(rgba, in, 4); }
void writeRgba8888(const uint8_t* rgba, uint8_t* out) { std::memcpy(out, rgba, 4); }

void readBgra8888(const uint8_t* in, uint8_t* rgba) {
    const uint8_t pixel[4] = {in[2], in[1], in[0], in[3]};
    std::memcpy(rgba, pixel, 4);
}
// Swapping red and blue undoes itself, so the reader also serves as the writer.
void writeBgra8888(const uint8_t* rgba, uint8_t* out) { readBgra8888(rgba, out); }

void readRgba4444(const uint8_t* in, uint8_t* rgba) {
    const unsigned word = readWord(in);
    for (int channel = 0; channel < 4; ++channel) rgba[channel] = expand4((word >> (12 - 4 * channel)) & 0xf);
}
void writeRgba4444(const uint8_t* rgba, uint8_t* out) {
    unsigned word = 0;
    // Red goes to the top nibble and alpha to the lowest; e.g. quantize(200, 15) = (3000 + 127) /
    // 255 = 12, which expand4 reads back as 204.
    for (int channel = 0; channel < 4; ++channel) word |= quantize(rgba[channel], 15) << (12 - 4 * channel);
    writeWord(word, out);
}

void readRgb565(const uint8_t* in, uint8_t* rgba) {
    const unsigned word = readWord(in);
    // This format stores no alpha, so every pixel reads back opaque.
    const uint8_t pixel[4] = {expand5(word >> 11), expand6((word >> 5) & 0x3f), expand5(word & 0x1f), 255};
    std::memcpy(rgba, pixel, 4);
}
void writeRgb565(const uint8_t* rgba, uint8_t* out) {
    // Red takes the top 5 bits, green the middle 6 and blue the low 5; alpha is dropped.
    writeWord(quantize(rgba[0], 31) << 11 | quantize(rgba[1], 63) << 5 | quantize(rgba[2], 31), out);
}

// --- Pixel formats -----------------------------------------------------------------------

struct FormatRow {
    PvrPixelFormat format;
    std::array<char, 4> channels;
    std::array<uint8_t, 4> bits;
    uint32_t channelType;  // written by the encoder
    std::size_t bytesPerPixel;
    void (*read)(const uint8_t* in, uint8_t* rgba);
    void (*write)(const uint8_t* rgba, uint8_t* out);
};

constexpr FormatRow kFormats[] = {
    {PvrPixelFormat::RGBA8888, {'r', 'g', 'b', 'a'}, {8, 8, 8, 8}, kUnsignedByteNorm, 4, readRgba8888, writeRgba8888},
    {PvrPixelFormat::BGRA8888, {'b', 'g', 'r', 'a'}, {8, 8, 8, 8}, kUnsignedByteNorm, 4, readBgra8888, writeBgra8888},
    {PvrPixelFormat::RGBA4444, {'r', 'g', 'b', 'a'}, {4, 4, 4, 4}, kUnsignedShortNorm, 2, readRgba4444, writeRgba4444},
    {PvrPixelFormat::RGB565, {'r', 'g', 'b', 0}, {5, 6, 5, 0}, kUnsignedShortNorm, 2, readRgb565, writeRgb565},
};

// Channel-name bytes fill the low 32 bits and bit counts the high 32, first channel lowest, which
// matches how readHeader joins the little-endian words at offsets 8 and 12.
uint64_t codeOf(const FormatRow& row) {
    uint64_t code = 0;
    for (int i = 0; i < 4; ++i) {
        code |= uint64_t{static_cast<uint8_t>(row.channels[i])} << (8 * i);
        code |= uint64_t{row.bits[i]} << (32 + 8 * i);
    }
    return code;
}

// A code that matches no row, compressed formats included, gives nullptr, which problemWith
// reports with describeFormat.
const FormatRow* formatWithCode(uint64_t code) {
    for (const FormatRow& row : kFormats)
        if (codeOf(row) == code) return &row;
    return nullptr;
}

const FormatRow& rowOf(PvrPixelFormat format) {
    for (const FormatRow& row : kFormats)
        if (row.format == format) return row;
    // In builds without assertions the first row is returned instead.
    assert(false && "every pixel format has a row");
    return kFormats[0];
}

/// "r5g6b5" for an uncompressed code, "compressed format 7" for the others.
std::string describeFormat(uint64_t code) {
    if ((code >> 32) == 0) return "compressed format " + std::to_string(code);
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const auto name = static_cast<unsigned char>((code >> (8 * i)) & 0xff);
        const auto bits = static_cast<unsigned>((code >> (32 + 8 * i)) & 0xff);
        if (name == 0 && bits == 0) continue;
        text += (name >= 0x20 && name < 0x7f) ? std::string(1, static_cast<char>(name)) : "?";
        text += std::to_string(bits);
    }
    return text;
}

// --- Header ------------------------------------------------------------------------------

struct Header {
    uint32_t version = kPvrVersion;
    uint32_t flags = 0;
    uint64_t pixelFormat = 0;
    uint32_t colourSpace = 0;
    uint32_t channelType = 0;
    uint32_t height = 0;
    uint32_t width = 0;
    uint32_t depth = 1;
    uint32_t surfaces = 1;
    uint32_t faces = 1;
    uint32_t mipmaps = 1;
    uint32_t metadataSize = 0;
};

uint32_t readU32(std::string_view bytes, std::size_t at) {
    uint32_t value = 0;
    // Byte at + 3 is shifted in first and ends up highest, which makes the read little-endian.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

/// NOTE: `bytes` must hold at least kHeaderSize bytes.
Header readHeader(std::string_view bytes) {
    Header h;
    h.version = readU32(bytes, 0);
    h.flags = readU32(bytes, 4);
    // Offset 8 holds the low word and offset 12 the high word.
    h.pixelFormat = uint64_t{readU32(bytes, 12)} << 32 | readU32(bytes, 8);
    h.colourSpace = readU32(bytes, 16);
    h.channelType = readU32(bytes, 20);
    h.height = readU32(bytes, 24);
    h.width = readU32(bytes, 28);
    h.depth = readU32(bytes, 32);
    h.surfaces = readU32(bytes, 36);
    h.faces = readU32(bytes, 40);
    h.mipmaps = readU32(bytes, 44);
    h.metadataSize = readU32(bytes, 48);
    return h;
}

void appendU32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void appendHeader(std::string& out, const Header& h) {
    // The order must mirror readHeader's offsets, with the pixel format split low word first.
    for (uint32_t field : {h.version, h.flags, static_cast<uint32_t>(h.pixelFormat & 0xffffffffu),
                           static_cast<uint32_t>(h.pixelFormat >> 32), h.colourSpace, h.channelType, h.height, h.width,
                           h.depth, h.surfaces, h.faces, h.mipmaps, h.metadataSize})
        appendU32(out, field);
}

/// Why the header cannot be read, or empty when it can.
std::string problemWith(const Header& h, const FormatRow* format) {
    // The checks run in this order, so only the first rule that fails is reported.
    if (h.version != kPvrVersion) return "not a PVR version 3 texture";
    if (!format) return "unsupported pixel format " + describeFormat(h.pixelFormat);
    if (std::find(kUnsignedChannelTypes.begin(), kUnsignedChannelTypes.end(), h.channelType) ==
        kUnsignedChannelTypes.end())
        return "unsupported channel type " + std::to_string(h.channelType) + " (only unsigned integers)";
    if (h.depth != 1 || h.surfaces != 1 || h.faces != 1 || h.mipmaps != 1)
        return "only a single flat picture without mipmaps is supported";
    if (h.width == 0 || h.height == 0) return "the texture has no pixels";
    // Refuses sides over kMaxTextureSide and too many pixels before any pixel memory is allocated.
    if (std::string problem = pictureSizeProblem(h.width, h.height); !problem.empty())
        return "the texture is " + problem;
    return {};
}

void unpremultiply(Image& image) {
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        const unsigned alpha = image.rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // Rounds to nearest, e.g. 64 under alpha 128 gives (16320 + 64) / 128 = 128; a channel
            // above its alpha would exceed 255 and is clamped, and fully transparent pixels become
            // black.
            const unsigned value = alpha == 0 ? 0 : (image.rgba[i + c] * 255u + alpha / 2) / alpha;
            image.rgba[i + c] = static_cast<uint8_t>(std::min(value, 255u));
        }
    }
}

std::nullopt_t rejected(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

std::optional<Image> decodePvr(std::string_view bytes, std::string* error) {
    if (bytes.size() < kHeaderSize)
        return rejected(error, "truncated PVR header (" + std::to_string(bytes.size()) + " of 52 bytes)");
    const Header header = readHeader(bytes);
    const FormatRow* format = formatWithCode(header.pixelFormat);
    if (std::string problem = problemWith(header, format); !problem.empty()) return rejected(error, problem);

    // Sides are at most 16384 and a pixel at most 4 bytes: no product below can overflow.
    const uint64_t pixelBytes = uint64_t{header.width} * header.height * format->bytesPerPixel;
    // Must equal the buffer size exactly, so short data and trailing bytes are both refused; e.g.
    // a 2x2 RGB565 texture with no metadata needs 52 + 8 = 60 bytes.
    const uint64_t declared = kHeaderSize + uint64_t{header.metadataSize} + pixelBytes;
    if (declared != bytes.size())
        return rejected(error, "the PVR header declares " + std::to_string(declared) + " bytes but the texture has " +
                                   std::to_string(bytes.size()));

    Image image;
    image.width = static_cast<int>(header.width);
    image.height = static_cast<int>(header.height);
    image.rgba.resize(uint64_t{header.width} * header.height * 4);
    // The size check above guarantees that the metadata and every pixel lie within `bytes`.
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data()) + kHeaderSize + header.metadataSize;
    if (format->format == PvrPixelFormat::RGBA8888) {
        // Already the engine's layout: one copy instead of a call per pixel (sheets load often).
        std::memcpy(image.rgba.data(), in, image.rgba.size());
    } else {
        // Each packed pixel is expanded into its four RGBA8 bytes.
        for (std::size_t pixel = 0, count = image.rgba.size() / 4; pixel < count; ++pixel)
            format->read(in + pixel * format->bytesPerPixel, image.rgba.data() + pixel * 4);
    }
    // Done after conversion, so it works on RGBA8 values whatever the stored format was.
    if (header.flags & kPremultipliedFlag) unpremultiply(image);
    return image;
}

std::string encodePvr(const Image& image, PvrPixelFormat pixelFormat) {
    assert(!image.empty() &&
           image.rgba.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4 &&
           "encodePvr needs a whole picture");
    const FormatRow& format = rowOf(pixelFormat);
    Header header;
    // This is the same code formatWithCode looks up, so decodePvr maps the output back to this
    // row.
    header.pixelFormat = codeOf(format);
    header.channelType = format.channelType;
    header.width = static_cast<uint32_t>(image.width);
    header.height = static_cast<uint32_t>(image.height);

    const std::size_t count = image.rgba.size() / 4;
    std::string out;
    out.reserve(kHeaderSize + count * format.bytesPerPixel);
    appendHeader(out, header);
    // Four bytes hold the widest pixel, and only bytesPerPixel of them are appended.
    std::array<uint8_t, 4> packed{};
    for (std::size_t pixel = 0; pixel < count; ++pixel) {
        format.write(image.rgba.data() + pixel * 4, packed.data());
        out.append(reinterpret_cast<const char*>(packed.data()), format.bytesPerPixel);
    }
    return out;
}

}  // namespace engine
