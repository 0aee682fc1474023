#pragma once
// Property lists written from JSON values: objects become dictionaries, arrays arrays, and
// integers, reals, booleans and strings keep their kinds.

#include <string>

#include <nlohmann/json.hpp>

namespace course {

/// The XML property list of `root`.
std::string plistXml(const nlohmann::json& root);
/// Writes `root` as an XML property list; false, and why in `error`, when it cannot.
bool writePlist(const nlohmann::json& root, const std::string& path, std::string* error);

}  // namespace course
