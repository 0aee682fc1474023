/*
 * Builds the sentence for the tips bar in Chinese or English: while tips remain, a count padded to
 * three digits; once all are collected, a congratulation.
 */
#include "rewards/TipsSummary.h"

namespace rewards {

namespace {

// Counts below `below` get `zeros` leading zeros.
struct Padding {
    int below;
    int zeros;
};

constexpr Padding kPaddings[] = {{10, 2}, {100, 1}};

// The first matching band wins: 7 gives 2 zeros, 42 gives 1, and 100 and above give none.
int leadingZeros(int collected) {
    for (const Padding& p : kPaddings)
        if (collected < p.below) return p.zeros;
    return 0;
}

struct Sentence {
    const char* beforeCount;
    const char* afterCount;
    const char* allCollected;
};

const Sentence kChinese = {"您已经收集了[", "]条一句话技巧，通过学习可以收集更多的技巧！", "您已经收集了所有的一句话技巧，祝贺您！"};
const Sentence kEnglish = {"You have [", "] skills, finish tutorials to get more skills.",
                           "You have collected all skills and congratulations!"};

}  // namespace

std::string tipCountText(int collected, std::size_t total) {
    return std::string(static_cast<std::size_t>(leadingZeros(collected)), '0') + std::to_string(collected) + "/" +
           std::to_string(total);
}

std::string tipsSummaryText(int collected, std::size_t total, bool english) {
    const Sentence& sentence = english ? kEnglish : kChinese;
    // Both sides are widened to long long so the int and the size_t compare by value; for example,
    // 7 of 120 in English gives "You have [007/120] skills, finish tutorials to get more skills."
    if (static_cast<long long>(collected) < static_cast<long long>(total))
        return sentence.beforeCount + tipCountText(collected, total) + sentence.afterCount;
    return sentence.allCollected;
}

}  // namespace rewards
