// The shared sheet is packed from frames cut to their visible pixels; it must come out as the
// sheet of the whole pictures would.

#include "CommonSheet.h"

#include <gtest/gtest.h>

namespace {

// A transparent picture with an opaque block of `block` x `block` pixels at (x, y).
engine::Image pictureWithBlock(int width, int height, int x, int y, int block) {
    engine::Image image{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width * height * 4), 0)};
    for (int row = y; row < y + block; ++row)
        for (int column = x; column < x + block; ++column) {
            const auto at = static_cast<std::size_t>((row * width + column) * 4);
            image.rgba[at] = static_cast<uint8_t>(column * 10);
            image.rgba[at + 1] = static_cast<uint8_t>(row * 10);
            image.rgba[at + 3] = 255;
        }
    return image;
}

}  // namespace

TEST(CommonSheet, TrimmedFramesPackAsTheWholePictures) {
    const std::vector<engine::SheetPicture> wholes = {
        {"corner.png", pictureWithBlock(40, 30, 31, 2, 6)},
        {"middle.png", pictureWithBlock(21, 17, 7, 5, 3)},
        {"full.png", pictureWithBlock(5, 5, 0, 0, 5)},
        {"empty.png", pictureWithBlock(8, 8, 0, 0, 0)},
    };
    std::vector<course::TrimmedFrame> trimmed;
    for (const auto& whole : wholes) trimmed.push_back(course::trimFrame(whole));
    EXPECT_EQ(trimmed[0].visible.width, 6);
    EXPECT_EQ(trimmed[0].frame.left, 31);
    EXPECT_EQ(trimmed[0].frame.top, 2);
    EXPECT_EQ(trimmed[3].visible.width, 1) << "a picture with nothing visible keeps one pixel";

    std::string error;
    const auto expected = engine::packSpriteSheet(wholes, {}, &error);
    ASSERT_TRUE(expected) << error;
    const auto packed = course::packCommonSheet(trimmed, &error);
    ASSERT_TRUE(packed) << error;
    EXPECT_EQ(packed->sheet.toXml(), expected->sheet.toXml());
    EXPECT_TRUE(packed->texture.rgba == expected->texture.rgba);
}
