#pragma once
// Forgiving reads of the screen description: a missing key or a value of the wrong type gives
// the painter's default, so that every key of a screen stays optional.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace screens::json {

using nlohmann::json;

/// The value under `key`, or null when `object` is no object or lacks it.
const json& at(const json& object, std::string_view key);
std::string text(const json& object, std::string_view key, std::string_view fallback = "");
double number(const json& object, std::string_view key, double fallback = 0);
int integer(const json& object, std::string_view key, int fallback = 0);
bool flag(const json& object, std::string_view key, bool fallback = false);
/// The strings of an array (other entries are written as JSON); `fallback` when absent.
std::vector<std::string> texts(const json& object, std::string_view key, std::vector<std::string> fallback = {});
/// A value as text: strings as they are, numbers and booleans as JSON writes them.
std::string asText(const json& value);

}  // namespace screens::json
