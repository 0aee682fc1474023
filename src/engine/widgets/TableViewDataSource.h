#pragma once

#include <cstddef>

#include "engine/base/Geometry.h"

namespace engine {

class TableView;
class TableViewCell;

/// What a TableView shows: the rows, their sizes and a cell for each row it shows.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual std::size_t rowCount(TableView* table) = 0;
    /// The size of every row (width, height in design units); default zero.
    virtual Size rowSize(TableView* /*table*/) { return {}; }
    /// The size of row `index`; by default the size of every row.
    virtual Size rowSizeAt(TableView* table, std::size_t /*index*/) { return rowSize(table); }
    /// A cell showing row `index` (new, or one taken from `TableView::dequeueCell`); the
    /// table asks only for rows that come into view.
    virtual TableViewCell* rowAt(TableView* table, std::size_t index) = 0;
};

}  // namespace engine
