// Colours as lessons write them.

#include "screen/Colour.h"

#include <gtest/gtest.h>

using screens::parseColour;

namespace {

// #0a84ff reads as 0x0a = 10, 0x84 = 132 and 0xff = 255, each over 255. Six digits give alpha 1,
// and eight digits take alpha from the last pair, 0x80 = 128. The # is optional.
TEST(Colour, ReadsSixAndEightDigitForms) {
    const auto opaque = parseColour("#0a84ff");
    ASSERT_TRUE(opaque);
    EXPECT_NEAR(opaque->r, 10 / 255.0, 1e-9);
    EXPECT_NEAR(opaque->g, 132 / 255.0, 1e-9);
    EXPECT_NEAR(opaque->b, 1.0, 1e-9);
    EXPECT_EQ(opaque->a, 1.0);
    const auto translucent = parseColour("FFFFFF80");
    ASSERT_TRUE(translucent);
    EXPECT_NEAR(translucent->a, 128 / 255.0, 1e-9);
}

TEST(Colour, RefusesOtherText) {
    for (const char* text : {"", "#fff", "#12345", "#gg0000", "blue", "#1234567"})
        EXPECT_FALSE(parseColour(text)) << text;
}

}  // namespace
