#pragma once
// Where and how large the simulated build's status line is drawn, by visible width.

#include "engine/base/Geometry.h"

namespace state {

struct BuildLabelMetrics {
    engine::Vec2 offset;  ///< added to the build bar's screen position
    int fontSize = 0;
};

/// The metrics of the screens we know by their exact width, else those of the width band.
BuildLabelMetrics buildLabelMetricsForWidth(float visibleWidth);

}  // namespace state
