#pragma once
// Writing compiled files into the resource folder. Each file is written under a name of its own
// and then renamed into place, so that a file is there whole or not at all, even when two
// lessons write at once or the compiler is stopped half-way.

#include <filesystem>
#include <string>
#include <vector>

#include "CourseOutput.h"
#include "Diagnostics.h"

namespace course {

class ResourceFolder {
public:
    explicit ResourceFolder(std::filesystem::path root) : _root(std::move(root)) {}

    /// Writes the plists, pictures and sheets of `output` (not its videos); what fails is reported.
    void write(const CourseOutput& output, Diagnostics& problems);
    /// Writes a PNG at `path`, relative to the folder; false, and why in `error`, when it cannot.
    bool writePicture(const std::string& path, const engine::Image& image, std::string* error);
    /// Writes a packed sheet as NAME.plist and NAME.png; what fails is reported.
    void writeSheet(const std::string& name, engine::PackedSheet& packed, Diagnostics& problems);
    /// Counts a file written by someone else (a video) as written.
    void adopt(const std::string& path) { _written.push_back(path); }

    const std::filesystem::path& root() const { return _root; }
    /// The paths written so far, relative to the folder, in the order written.
    const std::vector<std::string>& written() const { return _written; }

private:
    bool writeText(const std::string& path, const std::string& text, std::string* error);
    void writeSheet(const std::string& name, const std::vector<engine::SheetPicture>& frames, Diagnostics& problems);
    /// The name `path` is written under before it takes its place; a folder is made for it.
    std::filesystem::path partOf(const std::string& path);
    bool commit(const std::filesystem::path& part, const std::string& path, std::string* error);

    std::filesystem::path _root;
    std::vector<std::string> _written;
};

}  // namespace course
