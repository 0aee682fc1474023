#pragma once
// The quiz scenes' layout tables share one shape: a row in 1024-grid units that tablets (1024
// and 2048 wide) scale by width / 1024, a row for each exact width, and a row for the rest.

#include <cstddef>
#include <utility>

#include "quiz/QuizLook.h"

namespace quiz {

/// The row of a table that serves `visibleWidth`, and the factor its lengths are multiplied by.
template <class Row, std::size_t N>
std::pair<const Row*, float> layoutRowFor(float visibleWidth, const Row& tabletRow, const Row (&rows)[N],
                                          const Row& otherRow) {
    if (const float factor = tabletFactor(visibleWidth); factor > 0) return {&tabletRow, factor};
    for (const Row& row : rows)
        if (row.width == visibleWidth) return {&row, 1.0f};
    return {&otherRow, 1.0f};
}

}  // namespace quiz
