// The count and the sentence at the bottom of the tips scene.

#include <gtest/gtest.h>

#include "rewards/TipsSummary.h"

namespace {

using namespace rewards;

// tipCountText pads only with leading zeros: 7 becomes "007", while 1234 keeps all four digits.
// The totals 86 and 2000 show that the part after the slash is printed as given.
TEST(TipsSummary, TheCollectedCountIsPaddedToThreeDigits) {
    struct Case {
        int collected;
        std::size_t total;
        const char* text;
    };
    const Case cases[] = {{7, 120, "007/120"}, {1, 86, "001/86"},    {10, 120, "010/120"},
                          {99, 120, "099/120"}, {100, 120, "100/120"}, {1234, 2000, "1234/2000"}};
    for (const Case& c : cases) EXPECT_EQ(tipCountText(c.collected, c.total), c.text);
}

// The count sentence appears while collected is below total. At 120 of 120 the text switches to
// the congratulation, and english picks which of the two languages is used.
TEST(TipsSummary, TipsLeftToCollectGiveTheCountAndAFullCollectionTheCongratulation) {
    struct Case {
        int collected;
        std::size_t total;
        bool english;
        const char* text;
    };
    const Case cases[] = {
        {7, 120, true, "You have [007/120] skills, finish tutorials to get more skills."},
        {7, 120, false, "您已经收集了[007/120]条一句话技巧，通过学习可以收集更多的技巧！"},
        {119, 120, true, "You have [119/120] skills, finish tutorials to get more skills."},
        {120, 120, true, "You have collected all skills and congratulations!"},
        {120, 120, false, "您已经收集了所有的一句话技巧，祝贺您！"},
        // An empty tips list still counts one collected tip: everything is collected.
        {1, 0, true, "You have collected all skills and congratulations!"},
    };
    for (const Case& c : cases) EXPECT_EQ(tipsSummaryText(c.collected, c.total, c.english), c.text);
}

}  // namespace
