/*
 * Finds resource files, either by absolute path or through the ordered search paths, and reads
 * them whole under a byte limit. It also parses property lists into maps and prepares the writable
 * directory. `getDataFromFile` resolves a name with `fullPathForFilename` and asks
 * `whatIsNotAFile` for a reason only when that fails. `getValueMapFromFile` turns every failure
 * into an empty map and a warning. Filesystem queries use the `error_code` overloads, so they
 * report errors instead of throwing.
 */
#include "engine/data/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/data/PlistReader.h"

namespace engine {

namespace fs = std::filesystem;

// For example, "img/a.png" passes. "/etc/x" is absolute and "a/../../b" holds a ".." element, so
// both fail. A root name such as a drive letter is refused even on a path that is not absolute.
bool FileUtils::staysInside(const std::string& name) {
    const std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_name()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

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
        // The first match wins, so the order of the search paths decides between files with the
        // same name. Folders and devices are passed over.
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

std::string FileUtils::whatIsNotAFile(const std::string& name) const {
    std::error_code ec;
    const fs::path path(name);
    std::vector<fs::path> candidates;
    if (path.is_absolute()) candidates.push_back(path);
    for (const std::string& dir : _searchPaths)
        if (!path.is_absolute()) candidates.push_back(fs::path(dir) / path);
    for (const fs::path& candidate : candidates) {
        const fs::file_type type = fs::status(candidate, ec).type();
        if (type == fs::file_type::directory) return "is a folder, not a file";
        if (type != fs::file_type::not_found && type != fs::file_type::none && type != fs::file_type::regular)
            return "is a device or a pipe, not a file";
    }
    return "not found";
}

std::optional<std::string> FileUtils::getDataFromFile(const std::string& name, std::string* why,
                                                      std::size_t largest) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        if (why) *why = whatIsNotAFile(name);
        return std::nullopt;
    }
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    // When the size cannot be asked (`ec` is set), this check is skipped, and the read below still
    // stops one byte past the limit.
    if (!ec && size > largest) {
        if (why) *why = "is " + std::to_string(size) + " bytes, larger than the " + std::to_string(largest >> 20) +
                        " MiB such a file may have";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (why) *why = "cannot be opened";
        return std::nullopt;
    }
    // Read up to one byte past the limit: a file that grew since its size was asked is refused too.
    std::string content(std::min<std::uintmax_t>(ec ? largest : size, largest) + 1, '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    // An early end of file sets eof and fail but not bad, so only a real read error is refused
    // here.
    if (in.bad()) {
        if (why) *why = "cannot be read";
        return std::nullopt;
    }
    // For a 100-byte file, the buffer holds 101 bytes and gcount is 100, which trims the spare
    // byte.
    content.resize(static_cast<std::size_t>(in.gcount()));
    if (content.size() > largest) {
        if (why) *why = "grew past the " + std::to_string(largest >> 20) + " MiB such a file may have";
        return std::nullopt;
    }
    return content;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    std::string why;
    const auto data = getDataFromFile(name, &why, kMaxPlistBytes);
    if (!data) {
        log::warning("property list \"" + name + "\" " + why + "; reading it as empty");
        return {};
    }
    std::string error;
    Value root = parsePlist(*data, &error);
    // A failed parse and an array root both land here. The error is empty only when parsing
    // succeeded with a root that is not a dictionary.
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
    // The trailing "/" lets callers join file names by concatenation. An empty directory becomes
    // "/".
    if (_writablePath.empty() || _writablePath.back() != '/') _writablePath += '/';
}

}  // namespace engine
