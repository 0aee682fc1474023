/*
 * Creates autoreleased cells and describes a cell, adding its row index only when one is set.
 */
#include "engine/widgets/TableViewCell.h"

#include <nlohmann/json.hpp>

namespace engine {

TableViewCell* TableViewCell::create() { return makeAutoreleased<TableViewCell>(); }

void TableViewCell::describe(nlohmann::json& out) const {
    Node::describe(out);
    if (_index != kNoIndex) out["index"] = _index;
}

}  // namespace engine
