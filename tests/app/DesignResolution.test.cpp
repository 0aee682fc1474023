/*
 * Checks designResolutionFor against a table of screen classes and frame widths, where each row
 * expects a design size and policy, or no result when the frame size is kept.
 */
#include <gtest/gtest.h>

#include "app/DesignResolution.h"

using app::designResolutionFor;
using engine::ResolutionPolicy;

TEST(DesignResolution, EveryRowOfTheTable) {
    struct Case {
        int screenClass;
        float width;
        float designWidth, designHeight;  // 0: the frame size stays
        ResolutionPolicy policy;
    };
    // Rows probe both sides of each border, such as 1333.5 and 1335 around 1334; class 3 maps
    // smaller and larger unlisted widths alike to 2048 x 1536.
    const Case cases[] = {
        {2, 1136, 1334, 750, ResolutionPolicy::Stretch},   // below 1334
        {2, 1333.5f, 1334, 750, ResolutionPolicy::Stretch},
        {2, 1334, 0, 0, ResolutionPolicy::None},           // exactly 1334
        {2, 2208, 2208, 1242, ResolutionPolicy::Stretch},
        {2, 1792, 1792, 828, ResolutionPolicy::Stretch},
        {2, 2688, 2688, 1242, ResolutionPolicy::Stretch},  // 2688 or more
        {2, 2778, 2688, 1242, ResolutionPolicy::Stretch},
        {2, 2436, 2436, 1125, ResolutionPolicy::Stretch},  // any other above 1334
        {2, 2532, 2436, 1125, ResolutionPolicy::Stretch},
        {2, 1335, 2436, 1125, ResolutionPolicy::Stretch},
        {3, 2388, 2388, 1668, ResolutionPolicy::Fit},
        {3, 2224, 2224, 1668, ResolutionPolicy::Fit},
        {3, 2732, 2048, 1536, ResolutionPolicy::Fit},      // any other tablet
        {3, 1024, 2048, 1536, ResolutionPolicy::Fit},
        {1, 960, 0, 0, ResolutionPolicy::None},            // 3:2 screens keep their frame
        {1, 2160, 0, 0, ResolutionPolicy::None},
    };
    for (const Case& c : cases) {
        const auto design = designResolutionFor(c.screenClass, c.width);
        // A zero design width marks rows where no value is returned; in class 2 that happens only
        // at exactly 1334.
        if (c.designWidth == 0) {
            EXPECT_FALSE(design.has_value()) << "class " << c.screenClass << " width " << c.width;
            continue;
        }
        ASSERT_TRUE(design.has_value()) << "class " << c.screenClass << " width " << c.width;
        EXPECT_EQ(design->size, engine::Size(c.designWidth, c.designHeight)) << c.width;
        EXPECT_EQ(design->policy, c.policy) << c.width;
    }
}
