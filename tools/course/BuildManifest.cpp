/*
 * Turns the build manifest into JSON and back, stored as manifest.json in the kFolder subfolder.
 * Each record type has a "…Json" writer and a "…From" reader, and the two must agree on every key.
 * read yields an empty manifest for an absent, outdated or malformed file, so the caller simply
 * compiles everything. write goes through a ".part" file and a rename. outputFileOf and
 * outputsUnchanged compare recorded sizes and times with the disk, and commonFramePath names where
 * shared-sheet frames wait.
 */
#include "BuildManifest.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace course {

namespace fs = std::filesystem;

namespace {

// Raised when the manifest's form changes: an older one is then ignored, as if absent.
constexpr int kVersion = 2;
constexpr const char* kFileName = "manifest.json";

nlohmann::json fileJson(const OutputFile& file) {
    return {{"path", file.path}, {"size", file.size}, {"modified", file.modified}};
}

// json::at throws on a missing key or a wrong type. read catches that and treats the whole
// manifest as absent.
OutputFile fileFrom(const nlohmann::json& json) {
    return {json.at("path").get<std::string>(), json.at("size").get<std::uintmax_t>(),
            json.at("modified").get<std::int64_t>()};
}

nlohmann::json filesJson(const std::vector<OutputFile>& files) {
    nlohmann::json list = nlohmann::json::array();
    for (const OutputFile& file : files) list.push_back(fileJson(file));
    return list;
}

std::vector<OutputFile> filesFrom(const nlohmann::json& json) {
    std::vector<OutputFile> files;
    for (const auto& item : json) files.push_back(fileFrom(item));
    return files;
}

// "source" holds [width, height] and "at" holds [left, top]. frameFrom reads them back by those
// positions.
nlohmann::json frameJson(const CommonFrame& frame) {
    return {{"name", frame.name},
            {"source", {frame.sourceWidth, frame.sourceHeight}},
            {"at", {frame.left, frame.top}}};
}

CommonFrame frameFrom(const nlohmann::json& json) {
    return {json.at("name").get<std::string>(), json.at("source").at(0).get<int>(), json.at("source").at(1).get<int>(),
            json.at("at").at(0).get<int>(), json.at("at").at(1).get<int>()};
}

nlohmann::json lessonJson(const LessonRecord& record) {
    nlohmann::json frames = nlohmann::json::array();
    for (const CommonFrame& frame : record.commonFrames) frames.push_back(frameJson(frame));
    const LessonSummary& s = record.summary;
    return {{"chapter", s.chapter},         {"lesson", s.lesson},
            {"steps", s.steps},             {"title", {{"zh", s.titleChinese}, {"en", s.titleEnglish}}},
            {"key", record.key},            {"commonFrames", frames},
            {"outputs", filesJson(record.outputs)}};
}

LessonRecord lessonFrom(const nlohmann::json& json) {
    LessonRecord record;
    record.summary = {json.at("chapter").get<int>(), json.at("lesson").get<int>(), json.at("steps").get<int>(),
                      json.at("title").at("zh").get<std::string>(), json.at("title").at("en").get<std::string>()};
    record.key = json.at("key").get<std::string>();
    for (const auto& frame : json.at("commonFrames")) record.commonFrames.push_back(frameFrom(frame));
    record.outputs = filesFrom(json.at("outputs"));
    return record;
}

}  // namespace

BuildManifest BuildManifest::read(const fs::path& folder) {
    std::ifstream in(folder / kFolder / kFileName);
    // No manifest file at all gives the same empty result as a damaged one.
    if (!in) return {};
    try {
        const nlohmann::json json = nlohmann::json::parse(in);
        // A manifest of another version is discarded whole, not partly read.
        if (json.at("version") != kVersion) return {};
        BuildManifest manifest;
        for (const auto& lesson : json.at("lessons")) manifest.lessons.push_back(lessonFrom(lesson));
        manifest.courseFiles = filesFrom(json.at("course"));
        return manifest;
    } catch (const nlohmann::json::exception&) {
        return {};  // a damaged manifest costs a full build, nothing more
    }
}

bool BuildManifest::write(const fs::path& folder, std::string* error) const {
    nlohmann::json lessonList = nlohmann::json::array();
    for (const LessonRecord& record : lessons) lessonList.push_back(lessonJson(record));
    const nlohmann::json json = {{"version", kVersion}, {"lessons", lessonList}, {"course", filesJson(courseFiles)}};
    // Writing to "manifest.json.part" first means a write that fails midway leaves the previous
    // manifest untouched. A stale ".part" is overwritten by trunc.
    const fs::path path = folder / kFolder / kFileName, part = path.string() + ".part";
    std::error_code ec;
    // A failure here is ignored on purpose: it then shows up as the stream below failing, with its
    // own message.
    fs::create_directories(path.parent_path(), ec);
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        // dump(1) indents by one space per level.
        out << json.dump(1) << '\n';
        if (!out) {
            if (error) *error = "cannot write " + part.string();
            return false;
        }
    }
    // The rename result alone decides success. `error` may be null, in which case only false is
    // returned.
    fs::rename(part, path, ec);
    if (ec && error) *error = "cannot replace " + path.string() + ": " + ec.message();
    return !ec;
}

// Linear search that returns the first record matching both numbers, or nullptr when the lesson
// was not in the last build.
const LessonRecord* BuildManifest::find(int chapter, int lesson) const {
    for (const LessonRecord& record : lessons)
        if (record.summary.chapter == chapter && record.summary.lesson == lesson) return &record;
    return nullptr;
}

// Paths are not deduplicated. Lesson outputs come first in lesson order, then the course files.
std::vector<std::string> BuildManifest::allPaths() const {
    std::vector<std::string> paths;
    for (const LessonRecord& record : lessons)
        for (const OutputFile& file : record.outputs) paths.push_back(file.path);
    for (const OutputFile& file : courseFiles) paths.push_back(file.path);
    return paths;
}

std::optional<OutputFile> outputFileOf(const fs::path& folder, const std::string& path) {
    std::error_code ec;
    const fs::path full = folder / path;
    // Both calls use error codes, so a missing or unreadable file gives nothing instead of
    // throwing.
    const std::uintmax_t size = fs::file_size(full, ec);
    if (ec) return std::nullopt;
    const fs::file_time_type modified = fs::last_write_time(full, ec);
    if (ec) return std::nullopt;
    // The time is the file clock's raw tick count. It is only compared for equality with values
    // this same code recorded.
    return OutputFile{path, size, static_cast<std::int64_t>(modified.time_since_epoch().count())};
}

bool outputsUnchanged(const fs::path& folder, const std::vector<OutputFile>& files) {
    // Compares path, size and time together, and a vanished file yields nullopt, which never
    // equals a record. An empty list counts as unchanged.
    for (const OutputFile& file : files)
        if (outputFileOf(folder, file.path) != file) return false;
    return true;
}

// For example, chapter 2, lesson 3, index 0 gives ".coursec/common/m2l3_1.png". The file number
// counts from 1.
std::string commonFramePath(int chapter, int lesson, std::size_t index) {
    return std::string(BuildManifest::kFolder) + "/common/m" + std::to_string(chapter) + "l" + std::to_string(lesson) +
           "_" + std::to_string(index + 1) + ".png";
}

}  // namespace course
