/*
 * Reads typed values out of an animation map by key, giving zero, false, empty or (0, 0) when the
 * key is absent; every getter shares one lookup, and a present value is converted by the value's
 * own as-methods.
 */
#include "animation/AnimationMap.h"

namespace animation {

namespace {

// Returns a pointer into the map that stays valid only while the map is unchanged; null means the
// key is absent.
const engine::Value* find(const engine::ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

int mapInt(const engine::ValueMap& map, const std::string& key) {
    const engine::Value* v = find(map, key);
    return v ? v->asInt() : 0;
}

float mapFloat(const engine::ValueMap& map, const std::string& key) {
    const engine::Value* v = find(map, key);
    return v ? v->asFloat() : 0.0f;
}

bool mapBool(const engine::ValueMap& map, const std::string& key) {
    const engine::Value* v = find(map, key);
    return v ? v->asBool() : false;
}

std::string mapString(const engine::ValueMap& map, const std::string& key) {
    const engine::Value* v = find(map, key);
    return v ? v->asString() : std::string();
}

engine::Vec2 mapPoint(const engine::ValueMap& map, const std::string& key) {
    return engine::pointFromString(mapString(map, key));
}

engine::ValueVector mapList(const engine::ValueMap& map, const std::string& key) {
    const engine::Value* v = find(map, key);
    // A present value of another type also gives an empty list rather than being converted.
    if (!v || v->type() != engine::Value::Type::Vector) return {};
    return v->asValueVector();
}

// Prefix "bar" with n 3 gives "bar3.png"; n is written without padding.
std::string numberedImage(const std::string& prefix, int n) { return prefix + std::to_string(n) + ".png"; }

}  // namespace animation
