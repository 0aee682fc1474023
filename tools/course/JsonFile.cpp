/*
 * Reads a source file's bytes and parses them as JSON. Each failure is reported to Diagnostics
 * under the file's path, and the function then returns nothing. readJsonFile chains the two steps,
 * so a file that cannot be read never reaches the parser.
 */
#include "JsonFile.h"

#include <fstream>
#include <sstream>

namespace course {

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& path, Diagnostics& problems) {
    const auto text = readFileBytes(path, problems);
    if (!text) return std::nullopt;
    return parseJsonText(*text, path, problems);
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path, Diagnostics& problems) {
    // Binary mode hands the bytes over without newline translation, so the text that LessonBuilder
    // hashes is the file as it is.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.error(path.string(), "cannot be read");
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::optional<nlohmann::json> parseJsonText(const std::string& text, const std::filesystem::path& path,
                                            Diagnostics& problems) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        problems.error(path.string(), std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace course
