#pragma once

#include <cstddef>
#include <limits>

#include "engine/nodes/Node.h"

namespace engine {

/// One row of a TableView: a plain node (anchor (0, 0), at the row's bottom-left corner) that
/// knows which row it shows. A cell the table no longer shows can be handed out again.
class TableViewCell : public Node {
public:
    /// The index of a cell that shows no row.
    static constexpr std::size_t kNoIndex = std::numeric_limits<std::size_t>::max();

    static TableViewCell* create();

    std::size_t getIndex() const { return _index; }
    void setIndex(std::size_t index) { _index = index; }
    /// Detaches the cell from its row before it is reused.
    void reset() { _index = kNoIndex; }

    void describe(nlohmann::json& out) const override;

private:
    std::size_t _index = kNoIndex;
};

}  // namespace engine
