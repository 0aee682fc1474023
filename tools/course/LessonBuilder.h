#pragma once
// One lesson from its source file to its files in the resource folder, or the files of the last
// build kept when nothing they came from has changed.

#include <filesystem>
#include <optional>
#include <string>

#include "BuildManifest.h"
#include "Diagnostics.h"
#include "ScreenPainter.h"

namespace course {

struct LessonSource {
    int chapter = 0;
    int lesson = 0;
    std::filesystem::path file;
};

struct LessonResult {
    std::optional<LessonRecord> record;  ///< nothing when the lesson has problems
    Diagnostics problems;
    bool compiled = false;  ///< false when the last build's files were kept
};

class LessonBuilder {
public:
    /// `last` is the folder's manifest from the last build; `compilerIdentity` changes whenever
    /// the compiler may make different files from the same source; `full` ignores what was built.
    LessonBuilder(std::filesystem::path folder, const BuildManifest& last, std::string compilerIdentity, bool full)
        : _folder(std::move(folder)), _last(last), _compilerIdentity(std::move(compilerIdentity)), _full(full) {}

    /// Compiles and writes the lesson unless its files from the last build are still good. May
    /// run on several threads at once, each with a painter of its own.
    LessonResult build(const LessonSource& source, ScreenPainter& painter) const;

private:
    LessonResult compile(const LessonSource& source, const std::string& text, std::string key,
                         ScreenPainter& painter) const;
    std::string keyOf(const LessonSource& source, const std::string& text) const;
    bool isUpToDate(const LessonRecord* record, const std::string& key) const;
    void removeScreenshotsNoLongerMade(const LessonSource& source, const std::vector<std::string>& written) const;

    std::filesystem::path _folder;
    const BuildManifest& _last;
    std::string _compilerIdentity;
    bool _full;
};

}  // namespace course
