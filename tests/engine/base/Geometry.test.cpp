/*
 * Tests pointFromString over a table of texts, where only two finite numbers inside a single pair
 * of braces read as a point and every malformed text reads as (0, 0). Also checks that
 * Rect::containsPoint counts points on its edges as inside.
 */
#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

using engine::Vec2;

TEST(Geometry, PointFromStringReadsTwoNumbersInBracesAndNothingElse) {
    struct Case {
        const char* text;
        Vec2 expected;
    };
    const Case cases[] = {
        {"{0,80}", {0, 80}},
        {"{12.5,-3}", {12.5f, -3}},
        {"{ 667 , 375 }", {667, 375}},
        {"  {1e2,.5}  ", {100, 0.5f}},
        // Malformed: everything below is (0, 0).
        {"", {}},
        {"{}", {}},
        {"0,80", {}},
        {"{0 80}", {}},
        {"{1,2,3}", {}},
        {"{1,}", {}},
        {"{,2}", {}},
        {"{a,2}", {}},
        {"{1,2px}", {}},
        {"{1,2", {}},
        {"1,2}", {}},
        {"}1,2{", {}},
        {"{{1,2}}", {}},
        {"{nan,1}", {}},
        {"{inf,1}", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::pointFromString(c.text), c.expected);
    }
}

TEST(Geometry, RectContainsItsEdges) {
    // Read as origin (10, 20) with size 30 by 40, so the far corner is (40, 60). Both corners are
    // inside, and 0.01 beyond either edge is outside.
    const engine::Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 60}));
    EXPECT_FALSE(r.containsPoint({10, 19.99f}));
}
