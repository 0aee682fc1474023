#include "state/BuildLabelMetrics.h"

#include <algorithm>
#include <array>
#include <limits>

namespace state {

namespace {

struct ExactWidthRow {
    float width;
    BuildLabelMetrics metrics;
};

// Screens with metrics of their own.
constexpr std::array kExactWidths{
    ExactWidthRow{1024, {{7, 3}, 10}},  ExactWidthRow{1334, {{7, 3}, 12}}, ExactWidthRow{1704, {{14, 7}, 18}},
    ExactWidthRow{1792, {{8, 4}, 13}},  ExactWidthRow{2048, {{10, 5}, 17}}, ExactWidthRow{2208, {{12, 5}, 20}},
    ExactWidthRow{2224, {{12, 5}, 20}}, ExactWidthRow{2436, {{11, 4}, 17}}, ExactWidthRow{2688, {{11, 4}, 20}},
};

struct WidthBandRow {
    float widthBelow;  ///< the band holds the widths under this one not matched above
    BuildLabelMetrics metrics;
};

// Every other screen, by the band its width falls in; the last band is open-ended.
constexpr std::array kWidthBands{
    WidthBandRow{1024, {{8, 4}, 12}},
    WidthBandRow{2208, {{8, 4}, 12}},
    WidthBandRow{std::numeric_limits<float>::infinity(), {{13, 7}, 20}},
};

}  // namespace

BuildLabelMetrics buildLabelMetricsForWidth(float visibleWidth) {
    const auto exact = std::find_if(kExactWidths.begin(), kExactWidths.end(),
                                    [&](const ExactWidthRow& row) { return row.width == visibleWidth; });
    if (exact != kExactWidths.end()) return exact->metrics;
    const auto band = std::find_if(kWidthBands.begin(), kWidthBands.end(),
                                   [&](const WidthBandRow& row) { return visibleWidth < row.widthBelow; });
    // NaN falls through every band; it gets the widest band's metrics.
    return band != kWidthBands.end() ? band->metrics : kWidthBands.back().metrics;
}

}  // namespace state
