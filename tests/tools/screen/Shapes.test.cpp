// Drawn shapes for animations: every kind paints at its size, and bad descriptions are refused.

#include "screen/Screens.h"

#include <gtest/gtest.h>

#include <stdexcept>

using screens::paintShape;

namespace {

// Counts pixels with any alpha, reading byte 3 of each 4-byte RGBA pixel.
size_t paintedPixels(const engine::Image& image) {
    size_t count = 0;
    for (size_t i = 3; i < image.rgba.size(); i += 4) count += image.rgba[i] > 0 ? 1 : 0;
    return count;
}

TEST(Shapes, EveryKindPaintsAtItsSize) {
    for (const char* kind :
         {"caret", "rect", "roundRect", "outline", "glow", "arrow", "spinner", "bar", "label", "check", "mask"}) {
        SCOPED_TRACE(kind);
        // One description serves every kind, so text and phase are supplied even to kinds that may
        // not use them. More than 40 of the 3600 pixels must be painted.
        const engine::Image image = paintShape({{"kind", kind}, {"size", {90, 40}}, {"text", "Run"}, {"phase", 0.5}});
        EXPECT_EQ(image.width, 90);
        EXPECT_EQ(image.height, 40);
        EXPECT_GT(paintedPixels(image), 40u);
    }
}

TEST(Shapes, TheColourIsTheOneAsked) {
    // The colour bytes stay 255, 0, 0 under alpha 128 (±1 for rounding), so the image holds
    // straight rather than premultiplied alpha.
    const engine::Image image = paintShape({{"kind", "rect"}, {"size", {4, 4}}, {"color", "#ff000080"}});
    EXPECT_EQ(image.rgba[0], 255);
    EXPECT_EQ(image.rgba[1], 0);
    EXPECT_EQ(image.rgba[2], 0);
    EXPECT_NEAR(image.rgba[3], 128, 1);
}

TEST(Shapes, ABarFillsWithItsPhase) {
    const auto accentPixels = [](double phase) {
        const engine::Image image =
            paintShape({{"kind", "bar"}, {"size", {200, 10}}, {"color", "#00ff00"}, {"phase", phase}});
        size_t green = 0;
        for (size_t i = 0; i < image.rgba.size(); i += 4)
            green += image.rgba[i + 1] > 200 && image.rgba[i] < 50 ? 1 : 0;
        return green;
    };
    EXPECT_LT(accentPixels(0.2), accentPixels(0.8));
}

TEST(Shapes, BadDescriptionsAreRefused) {
    // An unknown kind, a missing size, a zero width and a colour name all throw
    // std::invalid_argument.
    EXPECT_THROW(paintShape({{"kind", "hexagon"}, {"size", {10, 10}}}), std::invalid_argument);
    EXPECT_THROW(paintShape({{"kind", "rect"}}), std::invalid_argument);
    EXPECT_THROW(paintShape({{"kind", "rect"}, {"size", {0, 10}}}), std::invalid_argument);
    EXPECT_THROW(paintShape({{"kind", "rect"}, {"size", {10, 10}}, {"color", "red"}}), std::invalid_argument);
}

}  // namespace
