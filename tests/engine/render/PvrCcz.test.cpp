// The ".pvr.ccz" container and the PVR v3 pixel formats inside it: files written by hand
// from the published layouts, round trips, and every kind of broken file.

#include "engine/render/PvrCcz.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using engine::Image;
using engine::PvrPixelFormat;

namespace {

// Appends value least significant byte first.
void putLittle(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Overwrites bytes already in out, starting at at, most significant byte first, so at plus bytes
// must not pass out's size.
void putBig(std::string& out, std::size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * (bytes - 1 - i))) & 0xff);
}

constexpr uint64_t kRgba8888 = 0x0808080861626772;  // 'r' 'g' 'b' 'a', 8 8 8 8
constexpr uint64_t kBgra8888 = 0x0808080861726762;
constexpr uint64_t kRgba4444 = 0x0404040461626772;
constexpr uint64_t kRgb565 = 0x0005060500626772;
constexpr uint64_t kRgb888 = 0x0008080800626772;
constexpr uint64_t kPvrtc4 = 2;  // a compressed format: high half zero

/// The fields of a PVR v3 header, valid by default.
struct PvrHeader {
    uint32_t version = 0x03525650;
    uint32_t flags = 0;
    uint64_t format = kRgba8888;
    uint32_t channelType = 0;
    uint32_t height = 1;
    // A width of 2 and a height of 1 in RGBA8888 need 8 pixel bytes, which validPvr supplies,
    // giving 60 bytes with the header.
    uint32_t width = 2;
    uint32_t depth = 1;
    uint32_t surfaces = 1;
    uint32_t faces = 1;
    uint32_t mipmaps = 1;
    uint32_t metadataSize = 0;

    // Fields are written little-endian as 4, 4, 8, 4 and 4 bytes, then seven 4-byte fields, 52
    // bytes in all; height goes before width, while the error texts below print width x height.
    std::string bytes() const {
        std::string out;
        putLittle(out, version, 4);
        putLittle(out, flags, 4);
        putLittle(out, format, 8);
        putLittle(out, 0, 4);  // colour space
        putLittle(out, channelType, 4);
        for (uint32_t field : {height, width, depth, surfaces, faces, mipmaps, metadataSize}) putLittle(out, field, 4);
        return out;
    }
};

// The metadata and the pixels are filler of the given lengths, and the cases below vary only how
// many bytes there are.
std::string pvrWithPixels(const PvrHeader& header, std::size_t pixelBytes) {
    return header.bytes() + std::string(header.metadataSize, 'm') + std::string(pixelBytes, '\x7f');
}

/// A 2x1 RGBA8888 texture, well formed.
std::string validPvr() { return pvrWithPixels({}, 8); }

/// Every 8-bit value in every channel, over 256 x 4 pixels.
Image everyValue() {
    // Rows are filled one pixel at a time, four channels each, so rgba ends with 256 * 4 * 4 =
    // 4096 bytes.
    Image image{256, 4, {}};
    // For a fixed row y and channel c, x running from 0 to 255 gives 256 different values mod 256,
    // so each channel meets every level in every row; at y = 0, c = 1 and x = 0 the value is 67.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 256; ++x)
            for (int c = 0; c < 4; ++c) image.rgba.push_back(static_cast<uint8_t>((x + 67 * (y + c)) % 256));
    return image;
}

}  // namespace

TEST(PvrCcz, EveryFormatComesBackWithinHalfALevel) {
    struct Case {
        PvrPixelFormat format;
        int maxError[4];  // per channel; -1: the channel reads as 255
    };
    // The formats cover both 8-bit channel orders and two 16-bit packings, and RGB565 stores no
    // alpha.
    const Case cases[] = {
        {PvrPixelFormat::RGBA8888, {0, 0, 0, 0}},
        {PvrPixelFormat::BGRA8888, {0, 0, 0, 0}},
        {PvrPixelFormat::RGBA4444, {8, 8, 8, 8}},  // 15 steps of 17
        {PvrPixelFormat::RGB565, {4, 2, 4, -1}},   // 31 steps of 8.2, 63 of 4.05
    };
    const Image original = everyValue();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        std::string error;
        // Each format is encoded into the container and decoded back, so the container and the
        // pixel conversion are checked together.
        const auto decoded = engine::decodePvrCcz(engine::encodePvrCcz(original, c.format), &error);
        ASSERT_TRUE(decoded) << error;
        ASSERT_EQ(decoded->width, original.width);
        ASSERT_EQ(decoded->height, original.height);
        ASSERT_EQ(decoded->rgba.size(), original.rgba.size());
        for (std::size_t i = 0; i < original.rgba.size(); ++i) {
            // i % 4 picks the channel, in the RGBA order of rgba.
            const int limit = c.maxError[i % 4];
            if (limit < 0)
                ASSERT_EQ(decoded->rgba[i], 255) << "byte " << i;
            else
                ASSERT_LE(std::abs(decoded->rgba[i] - original.rgba[i]), limit) << "byte " << i;
        }
    }
}

TEST(PvrCcz, TheEncoderWritesThePublishedLayout) {
    // Two pixels, so that width and height cannot be confused.
    const Image image{2, 1, {0x11, 0x22, 0x33, 0x44, 0x88, 0x44, 0x88, 0xff}};
    struct Case {
        PvrPixelFormat format;
        uint64_t code;
        uint32_t channelType;
        std::vector<uint8_t> pixels;
    };
    const Case cases[] = {
        {PvrPixelFormat::RGBA8888, kRgba8888, 0, {0x11, 0x22, 0x33, 0x44, 0x88, 0x44, 0x88, 0xff}},
        {PvrPixelFormat::BGRA8888, kBgra8888, 0, {0x33, 0x22, 0x11, 0x44, 0x88, 0x44, 0x88, 0xff}},
        // Little-endian words, the first channel in the highest bits, each channel rounded to
        // the nearest level: 0x11 0x22 0x33 0x44 -> 1 2 3 4 and 0x88 0x44 0x88 0xff -> 8 4 8 15
        // in 4 bits; 0x11 0x22 0x33 -> 2 8 6 and 0x88 0x44 0x88 -> 17 17 17 in 5, 6, 5 bits.
        {PvrPixelFormat::RGBA4444, kRgba4444, 4, {0x34, 0x12, 0x8f, 0x84}},
        {PvrPixelFormat::RGB565, kRgb565, 4, {0x06, 0x11, 0x31, 0x8a}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        PvrHeader header;
        header.format = c.code;
        header.channelType = c.channelType;
        // The expected file is the default header with this format and channel type, followed by
        // the packed pixels, with no metadata.
        const std::string expected = header.bytes() + std::string(c.pixels.begin(), c.pixels.end());
        EXPECT_EQ(engine::encodePvr(image, c.format), expected);

        std::string error;
        // Unwrapping must give back exactly what encodePvr wrote, so encodePvrCcz adds the
        // container around the PVR data and changes nothing inside it.
        const auto unwrapped = engine::unwrapCcz(engine::encodePvrCcz(image, c.format), &error);
        ASSERT_TRUE(unwrapped) << error;
        EXPECT_EQ(*unwrapped, expected);
    }
}

TEST(PvrCcz, TheContainerHeaderIsBigEndianWithTheUncompressedLength) {
    const std::string payload(1000, 'x');
    const std::string ccz = engine::wrapCcz(payload);
    ASSERT_GE(ccz.size(), 16u);
    // The magic comes first, then compression 0 at byte 4 and version 2 at byte 6, which are the
    // offsets the patches below use, then the length 1000 as 0x000003e8 in bytes 12 to 15.
    EXPECT_EQ(ccz.substr(0, 16), std::string("CCZ!\0\0\0\2\0\0\0\0\0\0\x03\xe8", 16));
    std::string error;
    EXPECT_EQ(engine::unwrapCcz(ccz, &error), payload) << error;
}

TEST(PvrCcz, MetadataIsSkippedAndPremultipliedPixelsAreStraightened) {
    PvrHeader header;
    header.width = 1;
    // Flag 2 marks premultiplied pixels: with alpha 0x80, about half of 255, each colour is
    // divided by it, so 0x40 becomes 0x80 and 0x20 becomes 0x40.
    header.flags = 2;
    header.metadataSize = 12;
    // The twelve metadata bytes sit between the header and the pixel, and the expected result
    // holds only that pixel's four bytes.
    const std::string pvr = header.bytes() + std::string(12, 'm') + std::string("\x40\x20\x00\x80", 4);
    std::string error;
    const auto image = engine::decodePvrCcz(engine::wrapCcz(pvr), &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->rgba, (std::vector<uint8_t>{0x80, 0x40, 0x00, 0x80}));
}

TEST(PvrCcz, BrokenFilesAreRejectedWithTheReason) {
    // Wraps a valid PVR, then overwrites a field of the container header in place, big-endian as
    // the container stores it.
    const auto patchedCcz = [](const std::string& pvr, std::size_t at, uint32_t value, int bytes) {
        std::string ccz = engine::wrapCcz(pvr);
        putBig(ccz, at, value, bytes);
        return ccz;
    };
    // Changes one field of a default header and wraps it with pixelBytes of filler, so each such
    // case breaks one rule of the PVR header alone.
    const auto pvrWith = [](auto change, std::size_t pixelBytes) {
        PvrHeader header;
        change(header);
        return engine::wrapCcz(pvrWithPixels(header, pixelBytes));
    };
    // validPvr is 52 header bytes plus 8 pixel bytes, 60 in all, the figure the length cases below
    // expect.
    const uint32_t validLength = static_cast<uint32_t>(validPvr().size());
    // The zlib cases start from this file: one drops its last 6 bytes, and the other keeps its
    // 16-byte header and puts 40 bytes of 0x55 after it.
    const std::string valid = engine::wrapCcz(validPvr());
    PvrHeader metadataPastTheEnd;
    // 52 header bytes, 4294967295 metadata bytes and 8 pixel bytes add up to the 4294967355 the
    // error must report.
    metadataPastTheEnd.metadataSize = 0xffffffff;
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // Pixel byte counts fit each header: 2 pixels of 3 bytes for RGB888, 6 faces of 8 bytes for
    // the cube map, and 8 + 4 for a 2x1 level and its 1x1 mipmap; the too-tall texture has no
    // pixel bytes, yet its expected error is about its side.
    const Case cases[] = {
        {"empty", "", "truncated CCZ header"},
        {"short header", std::string("CCZ!\0\0\0\2\0", 9), "truncated CCZ header"},
        {"wrong magic", patchedCcz(validPvr(), 0, 'X', 1), "no \"CCZ!\" magic"},
        {"gzip compression", patchedCcz(validPvr(), 4, 1, 2), "compression"},
        {"newer version", patchedCcz(validPvr(), 6, 3, 2), "version 3"},
        {"declared longer", patchedCcz(validPvr(), 12, validLength + 1, 4), "declares 61 bytes but the data holds 60"},
        {"declared one shorter", patchedCcz(validPvr(), 12, validLength - 1, 4),
         "declares 59 bytes but the data holds 60"},
        {"declared much shorter", patchedCcz(validPvr(), 12, 10, 4), "declares 10 bytes but the data holds more"},
        {"over 64 MiB", patchedCcz(validPvr(), 12, (64u << 20) + 1, 4), "more than the 64 MiB"},
        {"zlib data cut", valid.substr(0, valid.size() - 6), "truncated or corrupt"},
        {"zlib data garbled", valid.substr(0, 16) + std::string(40, '\x55'), "truncated or corrupt"},
        {"PVR header cut", engine::wrapCcz(validPvr().substr(0, 51)), "truncated PVR header (51 of 52"},
        {"pixels cut", engine::wrapCcz(validPvr().substr(0, validLength - 1)),
         "declares 60 bytes but the texture has 59"},
        {"pixels left over", engine::wrapCcz(validPvr() + "x"), "declares 60 bytes but the texture has 61"},
        {"metadata past the end", engine::wrapCcz(metadataPastTheEnd.bytes() + std::string(8, 'p')),
         "declares 4294967355"},
        {"not version 3", pvrWith([](PvrHeader& h) { h.version = 0x50565203; }, 8), "not a PVR version 3"},
        {"compressed format", pvrWith([](PvrHeader& h) { h.format = kPvrtc4; }, 8), "compressed format 2"},
        {"RGB888", pvrWith([](PvrHeader& h) { h.format = kRgb888; }, 6), "unsupported pixel format r8g8b8"},
        {"float channels", pvrWith([](PvrHeader& h) { h.channelType = 12; }, 8), "channel type 12"},
        {"mipmaps", pvrWith([](PvrHeader& h) { h.mipmaps = 2; }, 12), "mipmaps"},
        {"cube map", pvrWith([](PvrHeader& h) { h.faces = 6; }, 48), "single flat picture"},
        {"no width", pvrWith([](PvrHeader& h) { h.width = 0; }, 0), "no pixels"},
        {"too wide", pvrWith([](PvrHeader& h) { h.width = 16385; }, 16385 * 4), "16385x1, larger than 16384"},
        {"too tall", pvrWith([](PvrHeader& h) { h.height = 16385; }, 0), "2x16385, larger than 16384"},
        // The largest sides together: a few bytes that would make a gigabyte of pixels.
        {"largest sides, no pixels", pvrWith([](PvrHeader& h) { h.width = h.height = 16384; }, 0),
         "16384x16384, more pixels than the 4096x4096"},
    };
    // Each broken file must fail, and its error must contain the expected reason as a substring,
    // so the message may carry more text around it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(engine::decodePvrCcz(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << "error: " << error;
    }
}
