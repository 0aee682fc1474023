// The property-list layer: XML and binary files into engine values.

#include <algorithm>

#include "FuzzSupport.h"
#include "engine/data/PlistReader.h"

namespace {

/// Levels of arrays and dictionaries in `value`, itself counted.
int depthOf(const engine::Value& value) {
    // Scalars count as depth 0, so a flat array or dictionary is 1 and an array holding a
    // dictionary is 2.
    if (value.type() != engine::Value::Type::Vector && value.type() != engine::Value::Type::Map) return 0;
    int deepest = 0;
    if (value.type() == engine::Value::Type::Vector)
        for (const engine::Value& item : value.asValueVector()) deepest = std::max(deepest, depthOf(item));
    if (value.type() == engine::Value::Type::Map)
        for (const auto& [key, item] : value.asValueMap()) deepest = std::max(deepest, depthOf(item));
    return deepest + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string error;
    const engine::Value root = engine::parsePlist(fuzz::bytesOf(data, size), &error);
    // A null root is allowed only when an error message comes with it.
    fuzz::require(!root.isNull() || !error.empty(), "a rejected property list says why");
    // The parsed tree must not nest deeper than kMaxPlistDepth, measured by depthOf, which
    // recurses once per level.
    fuzz::require(depthOf(root) <= engine::kMaxPlistDepth, "no value nests deeper than the limit");
    return 0;
}
