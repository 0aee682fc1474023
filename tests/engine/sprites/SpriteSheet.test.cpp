// Sprite sheets end to end: pictures packed (trimmed, some turned), written as ".pv.plist" and
// ".pvr.ccz", read back through the frame cache; and frame lists written by hand.

#include "engine/sprites/SpriteSheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/SdlImageCodec.h"
#include "engine/render/PvrCcz.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/SpriteSheetPacker.h"
#include "engine/sprites/SpriteSheetStrings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// VELOCADE_FIXTURES must expand to a string literal, because it joins the adjacent literal at
// compile time.
const std::string kFixtures = VELOCADE_FIXTURES "/engine/sheets/";

/// A picture to pack: `width` x `height`, visible only inside the box (x, y, w, h).
struct PictureSpec {
    std::string name;
    // This is the whole picture's size. The visible box below must lie inside it, with y counted
    // from the top row down.
    int width, height;
    int x, y, w, h;
};

/// Deterministic noise: every pixel differs, and the hidden border carries colour too, so that
/// only its alpha of 0 marks it as empty.
Image makePicture(const PictureSpec& spec, uint32_t seed) {
    Image image{spec.width, spec.height, {}};
    // Both the seed and each step only multiply and add, so a given seed always yields the same
    // picture. The + 1 keeps seed 0 from starting at 0.
    uint32_t state = seed * 2654435761u + 1;
    for (int y = 0; y < spec.height; ++y)
        for (int x = 0; x < spec.width; ++x) {
            const bool visible = x >= spec.x && x < spec.x + spec.w && y >= spec.y && y < spec.y + spec.h;
            for (int c = 0; c < 4; ++c) {
                state = state * 1664525u + 1013904223u;
                const auto noise = static_cast<uint8_t>(state >> 24);
                // Colour bytes take the state's top byte everywhere. Alpha is 1 + noise % 255,
                // from 1 to 255, inside the box and 0 outside, so the box is exactly the area the
                // rect checks below expect to be left after trimming.
                image.rgba.push_back(c < 3 ? noise : visible ? static_cast<uint8_t>(1 + noise % 255) : 0);
            }
        }
    return image;
}

// Points at the 4 RGBA bytes of (x, y), with rows running top-down and the index worked out in
// std::size_t.
const uint8_t* pixel(const Image& image, int x, int y) {
    return image.rgba.data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
}

bool overlap(const Rect& a, const Rect& b) {
    // Strict comparisons let rectangles that only touch count as apart, so one ending at x 16 and
    // one starting there do not overlap.
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

class SpriteSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImageCodec::install(std::make_unique<SdlImageCodec>());
        std::string pattern = (fs::temp_directory_path() / "velocade-sheets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        fs::remove_all(dir);
    }

    /// Packs and writes the pictures as the sheet `name`; returns the path of its frame list.
    std::string writeSheet(const std::string& name, const std::vector<SheetPicture>& pictures) const {
        std::string error;
        const auto packed = packSpriteSheet(pictures, {}, &error);
        EXPECT_TRUE(packed) << error;
        // When packing fails, no files are written, and the empty path returned makes the caller's
        // load check fail.
        if (!packed) return {};
        const std::string plist = (dir / (name + ".pv.plist")).string();
        EXPECT_TRUE(
            writeSpriteSheet(*packed, plist, (dir / (name + ".pvr.ccz")).string(), PvrPixelFormat::RGBA8888, &error))
            << error;
        return plist;
    }

    fs::path dir;
};

// Forty pictures come from a fixed-seed generator, so every run packs the same set. Sides run from
// 1 to 48, and each box is placed so it ends inside its picture; for example, width 10 and w 4
// give x from 0 to 6.
std::vector<PictureSpec> manyPictures() {
    std::vector<PictureSpec> specs;
    uint32_t state = 7;
    const auto next = [&state](int below) {
        state = state * 1103515245u + 12345u;
        // next(below) takes bits 16 and up of the state, giving a value from 0 to below - 1.
        return static_cast<int>((state >> 16) % static_cast<uint32_t>(below));
    };
    for (int i = 0; i < 40; ++i) {
        PictureSpec spec{"pic" + std::to_string(i) + ".png", 1 + next(48), 1 + next(48), 0, 0, 0, 0};
        spec.w = 1 + next(spec.width);
        spec.h = 1 + next(spec.height);
        spec.x = next(spec.width - spec.w + 1);
        spec.y = next(spec.height - spec.h + 1);
        specs.push_back(spec);
    }
    return specs;
}

TEST_F(SpriteSheetTest, PackedPicturesReadBackWithTheirRectanglesOffsetsSizesAndPixels) {
    struct Case {
        const char* what;
        std::vector<PictureSpec> pictures;
        bool mustRotate;
    };
    // Only "turned" must rotate; the forty pictures may or may not.
    const Case cases[] = {
        // 64x16 and 16x48 with padding fit a 64x32 texture only when one of them is turned.
        {"turned", {{"wide.png", 70, 20, 3, 2, 62, 14}, {"tall.png", 14, 46, 0, 0, 14, 46}}, true},
        {"many", manyPictures(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SheetPicture> pictures;
        for (const PictureSpec& spec : c.pictures)
            pictures.push_back({spec.name, makePicture(spec, static_cast<uint32_t>(pictures.size()))});
        const int problems = log::problemCount();
        // A sheet the packer wrote must load without a single warning.
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(writeSheet(c.what, pictures)));
        EXPECT_EQ(log::problemCount(), problems);

        std::vector<Rect> stored;
        bool anyRotated = false;
        for (std::size_t i = 0; i < c.pictures.size(); ++i) {
            const PictureSpec& spec = c.pictures[i];
            SCOPED_TRACE(spec.name);
            SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(spec.name);
            ASSERT_NE(frame, nullptr);
            const Rect& rect = frame->getRect();
            // The rect keeps only the visible box, and the original size keeps the whole picture.
            // For "wide.png", 70x20 with box (3, 2, 62, 14), the offset is 3 + 31 - 35 = -1 across
            // and 10 - (2 + 7) = 1 up.
            EXPECT_EQ(rect.size, Size(static_cast<float>(spec.w), static_cast<float>(spec.h)));
            EXPECT_EQ(frame->getOriginalSize(), Size(static_cast<float>(spec.width), static_cast<float>(spec.height)));
            // Centre of the visible box minus centre of the picture, y up.
            EXPECT_EQ(frame->getOffset(),
                      Vec2(spec.x + spec.w / 2.0f - spec.width / 2.0f, spec.height / 2.0f - (spec.y + spec.h / 2.0f)));
            anyRotated = anyRotated || frame->isRotated();

            const Image& texture = frame->getTexture()->getImage();
            // A turned frame's rect gives its unturned size but fills height x width texels, so
            // the sides are swapped before the bounds and overlap checks.
            const Rect inTexture =
                frame->isRotated() ? Rect(rect.origin.x, rect.origin.y, rect.size.height, rect.size.width) : rect;
            ASSERT_LE(inTexture.maxX(), static_cast<float>(texture.width));
            ASSERT_LE(inTexture.maxY(), static_cast<float>(texture.height));
            // Frames are only required not to share texels; any space between them is not checked.
            for (const Rect& other : stored) EXPECT_FALSE(overlap(inTexture, other));
            stored.push_back(inTexture);

            const Image& original = pictures[i].image;
            const auto left = static_cast<int>(rect.origin.x);
            const auto top = static_cast<int>(rect.origin.y);
            // Each visible pixel must match its original in all 4 bytes, alpha included. For a
            // turned frame with h 14, the picture's (0, 0) lies at texel (left + 13, top).
            for (int y = 0; y < spec.h; ++y)
                for (int x = 0; x < spec.w; ++x) {
                    // A turned frame is stored a quarter turn clockwise: its left column is the top row.
                    const uint8_t* shown = frame->isRotated() ? pixel(texture, left + spec.h - 1 - y, top + x)
                                                              : pixel(texture, left + x, top + y);
                    ASSERT_EQ(0, std::memcmp(shown, pixel(original, spec.x + x, spec.y + y), 4))
                        << "at " << x << "," << y;
                }
        }
        EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 1u);
        EXPECT_TRUE(anyRotated || !c.mustRotate);
        // Both caches are emptied between cases so that the next case's counts start from nothing.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
    }
}

TEST_F(SpriteSheetTest, HandWrittenFramesOutsideTheTextureOrMalformedAreSkippedWithAWarning) {
    const std::string texture = (dir / "edges.pvr.ccz").string();
    // The texture is 16x8 with every byte 200. The temporary stream is closed at the end of this
    // statement, before the list is loaded.
    std::ofstream(texture, std::ios::binary) << encodePvrCcz(Image{16, 8, std::vector<uint8_t>(16 * 8 * 4, 200)});
    auto* frames = SpriteFrameCache::getInstance();
    const int problems = log::problemCount();
    // The load succeeds although some frames are bad, because those are skipped one by one with a
    // warning each, eight in all.
    ASSERT_TRUE(frames->addSpriteFramesWithFile(kFixtures + "edges.pv.plist", texture));
    // tooTall, outside, negative, malformed, empty; badOffset's offset, farOffset's and
    // hugeSource's impossible geometry.
    EXPECT_EQ(log::problemCount(), problems + 8);

    struct Kept {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size originalSize;
    };
    // "turned.png" is 8x12 turned, so it fills 12x8 texels from x 4 to 16, the texture's full
    // width. badOffset.png keeps its 4x4 original size with its offset set to 0, while
    // farOffset.png and hugeSource.png also take their 2x2 rects as original size.
    const Kept kept[] = {
        {"inside.png", {0, 0, 4, 4}, false, {1, -0.5f}, {6, 5}},
        {"turned.png", {4, 0, 8, 12}, true, {0, 0}, {8, 12}},  // stored as 12x8: fits exactly
        {"bare.png", {0, 4, 2, 2}, false, {0, 0}, {2, 2}},
        {"badOffset.png", {2, 4, 2, 2}, false, {0, 0}, {4, 4}},
        // Drawn as if untrimmed rather than somewhere far out of sight.
        {"farOffset.png", {4, 4, 2, 2}, false, {0, 0}, {2, 2}},
        {"hugeSource.png", {6, 4, 2, 2}, false, {0, 0}, {2, 2}},
    };
    // Exactly these six remain, so the skipped frames left nothing behind.
    EXPECT_EQ(frames->getSpriteFrameCount(), std::size(kept));
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.name);
        const SpriteFrame* frame = frames->getSpriteFrameByName(k.name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), k.rect);
        EXPECT_EQ(frame->isRotated(), k.rotated);
        EXPECT_EQ(frame->getOffset(), k.offset);
        EXPECT_EQ(frame->getOriginalSize(), k.originalSize);
    }
}

// Spaces around braces, commas and numbers are accepted without a warning, as are fractions, minus
// signs and exponents; "1e2" reads as 100.
TEST(SpriteSheetStrings, RectanglesReadLeniently) {
    struct Case {
        const char* text;
        Rect expected;
    };
    const Case cases[] = {
        {"{{1,2},{3,4}}", {1, 2, 3, 4}},
        {" { { 10 , 20 } , { 30.5 , 40 } } ", {10, 20, 30.5f, 40}},
        {"{{-1.5,0},{0,1e2}}", {-1.5f, 0, 0, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int problems = log::problemCount();
        EXPECT_EQ(rectFromString(c.text), c.expected);
        EXPECT_EQ(log::problemCount(), problems);
    }
}

// Each text must read as the zero Rect and log exactly one problem. Empty text, a missing number,
// one level of braces, trailing text, an unclosed brace, a letter, nan, a third pair, a missing
// comma and a leading plus all count as malformed.
TEST(SpriteSheetStrings, MalformedRectanglesReadAsZeroWithAWarning) {
    for (const char* text : {"", "{{1,2},{3}}", "{1,2,3,4}", "{{1,2},{3,4}}x", "{{1,2},{3,4}", "{{a,2},{3,4}}",
                             "{{nan,2},{3,4}}", "{{1,2},{3,4},{5,6}}", "{{1 2},{3,4}}", "{{+1,2},{3,4}}"}) {
        SCOPED_TRACE(text);
        const int problems = log::problemCount();
        EXPECT_EQ(rectFromString(text), Rect());
        EXPECT_EQ(log::problemCount(), problems + 1);
    }
}

TEST(SpriteSheetStrings, WrittenRectanglesAndPairsReadBack) {
    for (const Rect& rect : {Rect(0, 0, 1, 1), Rect(12, 300, 45.5f, 7), Rect(-3, 0.25f, 1024, 2048)}) {
        // Exact equality means that writing and reading back lose nothing for these values,
        // including negatives, 0.25 and 2048.
        EXPECT_EQ(parseRect(rectToString(rect)), rect);
        EXPECT_EQ(parsePair(pairToString(rect.origin.x, rect.size.height)), Vec2(rect.origin.x, rect.size.height));
    }
}

}  // namespace
