/*
 * Wraps the resource folder: the constructor makes its root the engine's search path, so hasFile
 * and readDictionary resolve names through FileUtils, while media pictures are looked up directly
 * on disk in each lesson's media folder. readDictionary reports a missing file, an unreadable
 * property list or a root that is not a dictionary, and then returns nothing.
 */
#include "ResourceFolder.h"

#include <system_error>

#include "engine/data/FileUtils.h"
#include "engine/data/PlistReader.h"

namespace lint {

namespace fs = std::filesystem;

ResourceFolder::ResourceFolder(fs::path root) : _root(std::move(root)) {
    // This sets the engine's global search paths, which every FileUtils lookup after it uses.
    engine::FileUtils::getInstance()->setSearchPaths({_root.string()});
}

bool ResourceFolder::hasFile(const std::string& name) const {
    return engine::FileUtils::getInstance()->isFileExist(name);
}

std::string ResourceFolder::mediaFolder(int chapter, int lesson) {
    // Chapter 2, lesson 3 gives "xcode9_m2_l3", relative to the root.
    return "xcode9_m" + std::to_string(chapter) + "_l" + std::to_string(lesson);
}

bool ResourceFolder::hasMediaFile(int chapter, int lesson, const std::string& name) const {
    std::error_code ignored;
    // An empty name is never a file; filesystem errors go into the ignored code and read as a
    // missing file, not as an exception.
    return !name.empty() && fs::is_regular_file(_root / mediaFolder(chapter, lesson) / name, ignored);
}

std::optional<engine::ValueMap> ResourceFolder::readDictionary(const std::string& name, Report& report) const {
    // The engine's own loader would read a missing or broken file as an empty dictionary;
    // reading it in two steps tells the two apart.
    const auto bytes = engine::FileUtils::getInstance()->getDataFromFile(name);
    if (!bytes) {
        report.add(name, "the file is missing");
        return std::nullopt;
    }
    std::string error;
    engine::Value root = engine::parsePlist(*bytes, &error);
    if (!error.empty()) {
        report.add(name, "cannot be read as a property list (" + error + ")");
        return std::nullopt;
    }
    if (root.type() != engine::Value::Type::Map) {
        report.add(name, "the property list's root is not a dictionary");
        return std::nullopt;
    }
    // Only a dictionary root gets here; its map is moved out of the parsed value.
    return std::move(root.makeMap());
}

}  // namespace lint
