#pragma once

#include <cstddef>

namespace engine {

class TableView;
class TableViewCell;

/// Hears what the user does with the rows of a TableView.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    /// A tap (down and up without dragging) on the row that `cell` shows.
    virtual void rowTouched(TableView* table, TableViewCell* cell) = 0;
    /// A finger went down on the row that `cell` shows: it may become a tap, or a drag.
    virtual void rowPressed(TableView* /*table*/, TableViewCell* /*cell*/) {}
    /// Row `index` scrolled out of view; its cell is gone.
    virtual void rowLeftView(TableView* /*table*/, std::size_t /*index*/) {}
};

}  // namespace engine
