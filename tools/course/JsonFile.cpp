#include "JsonFile.h"

#include <fstream>

namespace course {

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& path, Diagnostics& problems) {
    std::ifstream in(path);
    if (!in) {
        problems.error(path.string(), "cannot be read");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        problems.error(path.string(), std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace course
