#pragma once
// The resource folder under check, seen through the engine's file search and property-list
// reader, exactly as the program finds and reads its files.

#include <filesystem>
#include <optional>
#include <string>

#include "Report.h"
#include "engine/base/Value.h"

namespace lint {

class ResourceFolder {
public:
    /// Makes `root` the engine's only search path.
    explicit ResourceFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return _root; }

    /// A file the engine's file search finds.
    bool hasFile(const std::string& name) const;
    /// A picture of a lesson's media folder "xcode9_m<M>_l<L>/", which the program reads from
    /// its writable directory and the build lays beside the other resources.
    bool hasMediaFile(int chapter, int lesson, const std::string& name) const;
    /// The folder name of a lesson's media, as the program composes it.
    static std::string mediaFolder(int chapter, int lesson);

    /// The dictionary of a property list; a missing or unreadable file is reported against
    /// `name` and gives nothing.
    std::optional<engine::ValueMap> readDictionary(const std::string& name, Report& report) const;

private:
    std::filesystem::path _root;
};

}  // namespace lint
