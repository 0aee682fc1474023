/*
 * Turns the total score into the apple count, the golden-apple flag and a randomised rivals
 * number.
 */
#include "rewards/HonorRules.h"

#include <algorithm>
#include <cstdlib>

namespace rewards {

namespace {

constexpr int kPointsPerApple = 1000;
constexpr int kMostRedApples = 9;
constexpr int kGoldenAppleAbove = 9999;
constexpr int kDrawRange = 10000;
constexpr float kRivalsPerPoint = 35000.0f;
constexpr float kRivalsBase = 1510000.0f;
// 1510000 / 3, as single precision holds it.
constexpr float kBeginnersRivalsBase = 503333.34375f;

}  // namespace

// A score of 4500 gives 4, 12000 gives 9, and negative scores give 0.
int appleCount(int score) { return std::clamp(score / kPointsPerApple, 0, kMostRedApples); }

bool hasGoldenApple(int score) { return score > kGoldenAppleAbove; }

int rivalsNumber(int score, int draw) {
    const float base = score >= kPointsPerApple ? kRivalsBase : kBeginnersRivalsBase;
    // With score 2000 and draw 0: 1510000 / 35000 ≈ 43.14, times 2000 ≈ 86285.7, truncated to
    // 86285.
    return static_cast<int>((base + static_cast<float>(draw)) / kRivalsPerPoint * static_cast<float>(score));
}

int drawRivals(int score, unsigned seed) {
    std::srand(seed);
    // rand() % 10000 yields a draw from 0 to 9999.
    return rivalsNumber(score, std::rand() % kDrawRange);
}

}  // namespace rewards
