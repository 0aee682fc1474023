// Picture sizes read from PNG and JPEG headers before decoding, and the decoder refusing a
// picture one pixel over the largest texture side, or with more pixels than any picture may
// have, or of a kind whose header tells no size, before it allocates anything for it.

#include "engine/render/PictureHeader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/SdlImageCodec.h"
#include "engine/render/PvrTexture.h"

namespace {

std::string bigEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    return out;
}

/// A PNG cut after its IHDR chunk: enough for the header, nothing to decode.
std::string pngHeader(uint32_t width, uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13, 4) + "IHDR" + bigEndian(width, 4) +
           bigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5) + bigEndian(0, 4);
}

/// A JPEG whose frame header (SOF0, or `frameMarker`) follows an APP0 segment and a restart
/// marker, then ends.
std::string jpegHeader(uint32_t width, uint32_t height, char frameMarker = '\xc0') {
    const std::string app0 = std::string("\xff\xe0", 2) + bigEndian(16, 2) + std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14);
    const std::string frame = std::string("\xff", 1) + frameMarker + bigEndian(11, 2) + "\x08" + bigEndian(height, 2) +
                              bigEndian(width, 2) + std::string("\x01\x01\x11\x00", 4);
    return std::string("\xff\xd8", 2) + app0 + std::string("\xff\xff\xd0", 3) + frame + std::string("\xff\xd9", 2);
}

}  // namespace

TEST(PictureHeader, SidesAreReadFromPngAndJpegHeaders) {
    struct Case {
        const char* what;
        std::string bytes;
        uint32_t width, height;
    };
    const Case cases[] = {
        {"PNG", pngHeader(300, 20), 300, 20},
        {"PNG at the limit", pngHeader(16384, 16384), 16384, 16384},
        {"baseline JPEG", jpegHeader(640, 480), 640, 480},
        {"progressive JPEG", jpegHeader(65535, 1, '\xc2'), 65535, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto size = engine::declaredPictureSize(c.bytes);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
    }
}

TEST(PictureHeader, HeadersCutShortOrOfOtherFilesDeclareNothing) {
    const std::string jpeg = jpegHeader(640, 480);
    const std::string png = pngHeader(1, 1);
    const std::string cases[] = {
        "",
        png.substr(0, 23),
        jpeg.substr(0, jpeg.find(std::string("\xff\xc0", 2)) + 8),
        std::string("\xff\xd8\xff\xda", 4) + std::string(20, '\0'),  // scan data before any frame
        std::string("\xff\xd8\xff\xe0\x00\x01", 6) + std::string(20, '\0'),  // a segment length below 2
        "GIF89a" + std::string(20, '\0'),
    };
    for (const std::string& bytes : cases) EXPECT_FALSE(engine::declaredPictureSize(bytes)) << bytes.size() << " bytes";
}

TEST(PictureHeader, TheDecoderRefusesASideJustOverTheLimitBeforeDecoding) {
    engine::SdlImageCodec codec;
    const uint32_t over = engine::kMaxTextureSide + 1;
    const std::pair<const char*, std::string> cases[] = {
        {"PNG too wide", pngHeader(over, 1)},
        {"PNG too tall", pngHeader(1, over)},
        {"JPEG too wide", jpegHeader(over, 1)},
        {"JPEG too tall", jpegHeader(1, over)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        std::string error;
        EXPECT_FALSE(codec.decode(bytes, &error));
        EXPECT_NE(error.find("larger than 16384 pixels on a side"), std::string::npos) << error;
    }
    // At the limit the header passes; this one then fails only because it holds no pixels.
    std::string error;
    EXPECT_FALSE(codec.decode(pngHeader(engine::kMaxTextureSide, 1), &error));
    EXPECT_EQ(error.find("larger than"), std::string::npos) << error;
}

TEST(PictureHeader, TheDecoderRefusesMorePixelsThanAPictureMayHaveAndKindsWithoutASizeBeforeDecoding) {
    engine::SdlImageCodec codec;
    const std::pair<std::string, const char*> cases[] = {
        {pngHeader(16384, 16384), "the picture declares 16384x16384, more pixels than the 4096x4096"},
        {pngHeader(4097, 4096), "4097x4096, more pixels"},
        {jpegHeader(8192, 2049), "8192x2049, more pixels"},
        {pngHeader(4096, 4096).substr(0, 20), "the picture's header is cut short"},
        {"GIF89a" + std::string(40, '\0'), "not a PNG or JPEG picture"},
        {"BM" + std::string(60, '\0'), "not a PNG or JPEG picture"},
        {"root:x:0:0:root:/root:/bin/bash\n", "not a PNG or JPEG picture"},
    };
    for (const auto& [bytes, reason] : cases) {
        SCOPED_TRACE(reason);
        std::string error;
        EXPECT_FALSE(codec.decode(bytes, &error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    // At the limit the header passes; this one then fails only because it holds no pixels.
    std::string error;
    EXPECT_FALSE(codec.decode(pngHeader(4096, 4096), &error));
    EXPECT_EQ(error.find("pixels"), std::string::npos) << error;
}

TEST(PictureHeader, APngWithAChunkCutShortOrDamagedIsRefusedBeforeTheReaderWaitsForEver) {
    // Found by fuzzing: a 512x2 PNG whose end chunk is damaged kept the PNG reader looping.
    std::ifstream in(VELOCADE_FIXTURES "/engine/pictures/damaged-end-chunk.png", std::ios::binary);
    const std::string damaged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(damaged.size(), 120u);
    engine::SdlImageCodec codec;
    std::string error;
    EXPECT_FALSE(codec.decode(damaged, &error));
    EXPECT_NE(error.find("cut short or a part of it is damaged"), std::string::npos) << error;
    EXPECT_FALSE(engine::pngChunksWhole(damaged));
    EXPECT_FALSE(engine::pngChunksWhole(pngHeader(16, 16)));
    EXPECT_TRUE(engine::pngChunksWhole(pngHeader(16, 16) + bigEndian(0, 4) + "IEND" + bigEndian(0, 4)));
}
