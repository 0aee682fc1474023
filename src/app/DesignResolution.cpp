/*
 * Picks a design resolution and scaling policy from a fixed table, keyed by screen class and frame
 * width. designResolutionFor walks kRows in order and asks matches whether a row's class agrees
 * and the width passes that row's comparison; the first such row decides. A row whose design width
 * is zero means the frame size stays the design size. Such a row, or a class with no rows, gives
 * an empty result.
 */
#include "app/DesignResolution.h"

namespace app {

namespace {

// How a row compares the width: Below is strictly less, AtLeast includes its bound, and Any
// ignores the width.
enum class WidthMatch { Below, Exactly, AtLeast, Any };

struct Row {
    int screenClass;
    WidthMatch match;
    float width;
    float designWidth;   // 0: keep the frame size
    float designHeight;
    engine::ResolutionPolicy policy;
};

using engine::ResolutionPolicy;

// Rows are tried in order; the first that matches wins. The comparisons are exact.
constexpr Row kRows[] = {
    {2, WidthMatch::Below, 1334, 1334, 750, ResolutionPolicy::Stretch},
    {2, WidthMatch::Exactly, 1334, 0, 0, ResolutionPolicy::None},
    {2, WidthMatch::Exactly, 2208, 2208, 1242, ResolutionPolicy::Stretch},
    {2, WidthMatch::Exactly, 1792, 1792, 828, ResolutionPolicy::Stretch},
    {2, WidthMatch::AtLeast, 2688, 2688, 1242, ResolutionPolicy::Stretch},
    {2, WidthMatch::Any, 0, 2436, 1125, ResolutionPolicy::Stretch},
    {3, WidthMatch::Exactly, 2388, 2388, 1668, ResolutionPolicy::Fit},
    {3, WidthMatch::Exactly, 2224, 2224, 1668, ResolutionPolicy::Fit},
    {3, WidthMatch::Any, 0, 2048, 1536, ResolutionPolicy::Fit},
    {1, WidthMatch::Any, 0, 0, 0, ResolutionPolicy::None},
};

// Example: class 2 at width 1334 fails the Below row, because 1334 < 1334 is false, then matches
// the Exactly row, whose zero design width gives no resolution.
bool matches(const Row& row, int screenClass, float width) {
    if (row.screenClass != screenClass) return false;
    switch (row.match) {
        case WidthMatch::Below: return width < row.width;
        case WidthMatch::Exactly: return width == row.width;
        case WidthMatch::AtLeast: return width >= row.width;
        case WidthMatch::Any: return true;
    }
    // Reached only when match holds a value outside the enum; such a row never matches.
    return false;
}

}  // namespace

// Example: class 2 at width 2000 passes none of the width rows and falls to its Any row, giving
// 2436 by 1125 with Stretch. Class 3 at width 2000 gives 2048 by 1536 with Fit.
std::optional<DesignResolution> designResolutionFor(int screenClass, float width) {
    for (const Row& row : kRows) {
        if (!matches(row, screenClass, width)) continue;
        // A zero design width returns the same empty result as finding no row.
        if (row.designWidth == 0) return std::nullopt;
        return DesignResolution{{row.designWidth, row.designHeight}, row.policy};
    }
    return std::nullopt;
}

}  // namespace app
