#include "engine/data/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/data/PlistReader.h"

namespace engine {

namespace fs = std::filesystem;

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    std::error_code ec;
    const fs::path path(name);
    if (path.is_absolute()) return fs::is_regular_file(path, ec) ? name : std::string();
    for (const std::string& dir : _searchPaths) {
        const fs::path candidate = fs::path(dir) / path;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

std::optional<std::string> FileUtils::getDataFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(content).str();
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    const auto data = getDataFromFile(name);
    if (!data) {
        log::warning("property list \"" + name + "\" not found; reading it as empty");
        return {};
    }
    std::string error;
    Value root = parsePlist(*data, &error);
    if (root.type() != Value::Type::Map) {
        log::warning("property list \"" + name + "\" is unreadable (" +
                     (error.empty() ? std::string("its root is not a dictionary") : error) +
                     "); reading it as empty");
        return {};
    }
    return std::move(root.makeMap());
}

void FileUtils::setWritablePath(const std::string& directory) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) log::error("cannot create the data directory " + directory + ": " + ec.message());
    _writablePath = directory;
    if (_writablePath.empty() || _writablePath.back() != '/') _writablePath += '/';
}

}  // namespace engine
