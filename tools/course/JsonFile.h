#pragma once
// Reading one JSON source file, with the parser's message when it is malformed.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Diagnostics.h"

namespace course {

/// The contents of `path`, or nothing after reporting why to `problems`.
std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& path, Diagnostics& problems);
/// The bytes of `path`, or nothing after reporting that it cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path, Diagnostics& problems);
/// `text` read from `path` as JSON, or nothing after reporting why to `problems`.
std::optional<nlohmann::json> parseJsonText(const std::string& text, const std::filesystem::path& path,
                                            Diagnostics& problems);

}  // namespace course
