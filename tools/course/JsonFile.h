#pragma once
// Reading one JSON source file, with the parser's message when it is malformed.

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "Diagnostics.h"

namespace course {

/// The contents of `path`, or nothing after reporting why to `problems`.
std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& path, Diagnostics& problems);

}  // namespace course
