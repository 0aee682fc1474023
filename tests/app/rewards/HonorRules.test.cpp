// What the score screen makes of a score: the rivals number in single precision, the apples.

#include <gtest/gtest.h>

#include <cstdlib>

#include "rewards/HonorRules.h"

namespace {

using namespace rewards;

// The formula written out again, apart from the code: 1510000 / 3 is left to single
// precision to round, as the screen's own constant was.
int rivalsInSinglePrecision(int score, int draw) {
    const float base = score >= 1000 ? 1510000.0f : 1510000.0f / 3.0f;
    return static_cast<int>((base + static_cast<float>(draw)) / 35000.0f * static_cast<float>(score));
}

TEST(HonorRivals, AFixedSeedGivesTheFormulasNumberOnBothSidesOfAThousandPoints) {
    for (unsigned seed : {1u, 42u, 1765700000u}) {
        for (int score : {0, 999, 1000}) {
            std::srand(seed);
            const int expected = rivalsInSinglePrecision(score, std::rand() % 10000);
            EXPECT_EQ(drawRivals(score, seed), expected) << "seed " << seed << ", score " << score;
        }
    }
}

TEST(HonorRivals, TheNumberIsWorkedOutInSinglePrecisionAndTruncated) {
    struct Case {
        int score, draw, rivals;
    };
    // In double precision the last three would read 14366, 517750 and 1510015.
    const Case cases[] = {{0, 9999, 0},        {1000, 0, 43142},      {999, 9999, 14651},
                          {999, 15, 14367},    {12000, 107, 517751},  {35000, 15, 1510014}};
    for (const Case& c : cases)
        EXPECT_EQ(rivalsNumber(c.score, c.draw), c.rivals) << c.score << " points, draw " << c.draw;
}

TEST(HonorApples, OneAppleAThousandPointsUpToNineAndTheGoldenOneAbove9999) {
    struct Case {
        int score, apples;
        bool golden;
    };
    const Case cases[] = {{0, 0, false},    {999, 0, false},  {1000, 1, false},
                          {9999, 9, false}, {10000, 9, true}, {25000, 9, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(appleCount(c.score), c.apples) << c.score;
        EXPECT_EQ(hasGoldenApple(c.score), c.golden) << c.score;
    }
}

}  // namespace
