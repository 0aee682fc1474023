#pragma once
// What the last build of a resource folder made, kept in the folder itself: for every lesson
// the fingerprint of its inputs, what the configuration needs of it, and each file it wrote
// with its size and time. A lesson whose fingerprint is the same and whose files are all still
// as written is not compiled again.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "CourseOutput.h"

namespace course {

/// A file of the resource folder, as it was when the compiler wrote it.
struct OutputFile {
    std::string path;  ///< relative to the folder
    std::uintmax_t size = 0;
    std::int64_t modified = 0;  ///< the file system's time, in its own ticks

    bool operator==(const OutputFile&) const = default;
};

/// A frame a lesson gives the shared sheet. Its picture waits in the manifest's folder cut to
/// its visible pixels, which lie at (left, top) of the whole picture.
struct CommonFrame {
    std::string name;
    int sourceWidth = 0;
    int sourceHeight = 0;
    int left = 0;
    int top = 0;
};

struct LessonRecord {
    LessonSummary summary;
    std::string key;  ///< fingerprint of the compiler and the lesson's source
    std::vector<CommonFrame> commonFrames;  ///< in the order the lesson makes them
    std::vector<OutputFile> outputs;
};

class BuildManifest {
public:
    /// The folder, inside the resource folder, of the manifest and of the frames the lessons
    /// give the shared sheet.
    static constexpr const char* kFolder = ".coursec";

    /// The manifest of `folder`; an empty one when there is none or it cannot be read.
    static BuildManifest read(const std::filesystem::path& folder);
    /// Replaces the manifest of `folder` whole; false, and why in `error`, when it cannot.
    bool write(const std::filesystem::path& folder, std::string* error) const;

    const LessonRecord* find(int chapter, int lesson) const;
    /// Every file recorded, the lessons' and the course's.
    std::vector<std::string> allPaths() const;

    std::vector<LessonRecord> lessons;     ///< in chapter and lesson order
    std::vector<OutputFile> courseFiles;  ///< configuration, bank, settings, shared sheet
};

/// The file at `path` of `folder` as it is now; nothing when it does not exist.
std::optional<OutputFile> outputFileOf(const std::filesystem::path& folder, const std::string& path);
/// True when every file is still there as recorded.
bool outputsUnchanged(const std::filesystem::path& folder, const std::vector<OutputFile>& files);
/// Where frame `index` (from 0) that a lesson gives the shared sheet is kept, relative to the folder.
std::string commonFramePath(int chapter, int lesson, std::size_t index);

}  // namespace course
