/*
 * Small readers that pull typed values out of nlohmann JSON objects. Each returns a fallback when
 * the holder is not an object, the key is absent, or the value has the wrong type.
 */
#include "Json.h"

namespace screens::json {

const json& at(const json& object, std::string_view key) {
    // A shared static null lets at return a reference that stays valid for missing keys and for
    // non-objects.
    static const json kNull;
    if (!object.is_object()) return kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

std::string text(const json& object, std::string_view key, std::string_view fallback) {
    const json& value = at(object, key);
    // A key that is present but holds null also takes the fallback.
    if (value.is_null()) return std::string(fallback);
    return asText(value);
}

double number(const json& object, std::string_view key, double fallback) {
    const json& value = at(object, key);
    return value.is_number() ? value.get<double>() : fallback;
}

int integer(const json& object, std::string_view key, int fallback) {
    const json& value = at(object, key);
    // Goes through double and truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    return value.is_number() ? static_cast<int>(value.get<double>()) : fallback;
}

bool flag(const json& object, std::string_view key, bool fallback) {
    const json& value = at(object, key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

std::vector<std::string> texts(const json& object, std::string_view key, std::vector<std::string> fallback) {
    const json& value = at(object, key);
    if (!value.is_array()) return fallback;
    std::vector<std::string> result;
    // Each element goes through asText, so null entries become empty strings and numbers are
    // written out.
    for (const json& entry : value) result.push_back(asText(entry));
    return result;
}

std::string asText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    // Other values are written out as JSON, so 4 becomes "4" and true becomes "true".
    return value.dump();
}

}  // namespace screens::json
