#pragma once
// Finding and reading resource files, and the writable data directory.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/data/ContentLimits.h"

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    /// True when `name`, as a content file names a resource, stays inside the folder it is
    /// looked up in: relative, and with no ".." part. Content names nothing else: an absolute
    /// path or a climb out of the resources comes from a damaged or hostile file.
    static bool staysInside(const std::string& name);

    /// Folders searched in order for relative names.
    void setSearchPaths(std::vector<std::string> paths) { _searchPaths = std::move(paths); }
    void addSearchPath(const std::string& path) { _searchPaths.push_back(path); }
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    /// The path of a resource: an existing absolute path as it is, else the first match in the
    /// search paths; empty when there is none.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    /// The whole content of a resource or path, or nothing when it cannot be read, and then why
    /// in `why` ("not found", "is a folder, not a file" ...). A file larger than `largest` bytes
    /// is refused before anything of it is read.
    std::optional<std::string> getDataFromFile(const std::string& name, std::string* why = nullptr,
                                               std::size_t largest = limits::kResourceFileBytes) const;

    /// A property list whose root is a dictionary. A missing or malformed file gives an empty
    /// map and a logged warning.
    ValueMap getValueMapFromFile(const std::string& name) const;

    /// The data directory, ending in "/" (created when missing).
    const std::string& getWritablePath() const { return _writablePath; }
    void setWritablePath(const std::string& directory);

private:
    FileUtils() = default;
    /// Why `name`, which is no regular file, cannot be read: what it is where it was looked for.
    std::string whatIsNotAFile(const std::string& name) const;

    std::vector<std::string> _searchPaths;
    std::string _writablePath;
};

}  // namespace engine
