#include "FuzzSupport.h"

#include "engine/base/Log.h"
#include "engine/data/PlistReader.h"

// Warnings are the readers' normal answer to bad input; printed for every input they would
// only slow the run down and bury the sanitizers' reports.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setMinimumLevel(engine::log::Level::Error);
    return 0;
}

namespace fuzz {

engine::ValueMap plistMapOf(const uint8_t* data, std::size_t size) {
    const engine::Value root = engine::parsePlist(bytesOf(data, size), nullptr);
    return root.type() == engine::Value::Type::Map ? root.asValueMap() : engine::ValueMap{};
}

}  // namespace fuzz
