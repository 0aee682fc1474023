/*
 * Builds one lesson. It reads the source and hashes it together with the compiler identity and the
 * lesson tag. If the manifest record's key matches and its outputs pass outputsUnchanged, that
 * record is reused; otherwise the lesson is compiled, its files are written, and what was written
 * is recorded. Frames for the shared sheet go to files of their own, one per frame, and only their
 * trimmed descriptions stay in the record. A result carries a record only when the lesson had no
 * problems, so a lesson that failed is compiled again by the next build.
 */
#include "LessonBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "CommonSheet.h"
#include "ContentHash.h"
#include "JsonFile.h"
#include "LessonCompiler.h"
#include "Previews.h"
#include "ResourceFolder.h"

namespace course {

namespace fs = std::filesystem;

namespace {

std::string lessonTag(const LessonSource& source) {
    // The tag puts chapter and lesson into the hash, for example "m2l3", so two lessons with
    // identical source still get different keys.
    return "m" + std::to_string(source.chapter) + "l" + std::to_string(source.lesson);
}

}  // namespace

LessonResult LessonBuilder::build(const LessonSource& source, ScreenPainter& painter) const {
    LessonResult result;
    const auto text = readFileBytes(source.file, result.problems);
    if (!text) return result;
    std::string key = keyOf(source, *text);
    // A matching key is not enough: the recorded outputs must also pass outputsUnchanged, so a
    // deleted or altered output file makes the lesson compile again.
    if (const LessonRecord* last = _last.find(source.chapter, source.lesson); isUpToDate(last, key)) {
        result.record = *last;
        return result;
    }
    try {
        return compile(source, *text, std::move(key), painter);
    } catch (const std::exception& e) {
        // A thrown exception still counts as compiled, and the result has no record.
        result.compiled = true;
        result.problems.error(source.file.string(), std::string("cannot be compiled: ") + e.what());
        return result;
    }
}

std::string LessonBuilder::keyOf(const LessonSource& source, const std::string& text) const {
    return ContentHash().add(_compilerIdentity).add(lessonTag(source)).add(text).hex();
}

bool LessonBuilder::isUpToDate(const LessonRecord* record, const std::string& key) const {
    return !_full && record && record->key == key && outputsUnchanged(_folder, record->outputs);
}

LessonResult LessonBuilder::compile(const LessonSource& source, const std::string& text, std::string key,
                                    ScreenPainter& painter) const {
    LessonResult result;
    result.compiled = true;
    const auto json = parseJsonText(text, source.file, result.problems);
    if (!json) return result;
    CourseOutput output;
    if (!LessonCompiler(painter, output, result.problems).compile(source.chapter, source.lesson, *json,
                                                                   source.file.string()))
        return result;
    addPreviews(output);

    // compile succeeded, so the compiler has pushed exactly this lesson's summary as the first
    // entry.
    LessonRecord record{output.lessons.front(), std::move(key), {}, {}};
    ResourceFolder folder(_folder);
    // The shared sheet is packed from every lesson's frames at the end of the build: until then
    // this lesson's frames wait in files, not in memory.
    if (auto common = output.sheets.extract(kCommonSheet)) {
        std::string error;
        for (std::size_t i = 0; i < common.mapped().size(); ++i) {
            TrimmedFrame trimmed = trimFrame(common.mapped()[i]);
            // Only the visible part of each trimmed frame is written to its own file; the trimmed
            // frame description goes into the record, ready for packing the shared sheet later.
            if (!folder.writePicture(commonFramePath(source.chapter, source.lesson, i), trimmed.visible, &error))
                result.problems.error(kCommonSheet, error);
            record.commonFrames.push_back(std::move(trimmed.frame));
        }
    }
    folder.write(output, result.problems);
    // Screenshots from the last build that are no longer made are removed before the preview
    // videos are built from the screenshots.
    removeScreenshotsNoLongerMade(source, folder.written());
    writePreviewVideos(output, folder, result.problems);
    // Any problem returns without a record, so the manifest will not mark this lesson as built.
    if (!result.problems.empty()) return result;

    for (const std::string& path : folder.written()) {
        // Each written path is looked up on disk again, so the record describes files as they
        // actually are.
        if (auto file = outputFileOf(_folder, path)) record.outputs.push_back(std::move(*file));
        else result.problems.error(path, "was written but is not there");
    }
    if (result.problems.empty()) result.record = std::move(record);
    return result;
}

// A lesson that lost steps leaves screenshots beyond its last one; the preview video reads the
// screenshots in number order up to the first missing one, so they go before it is made. No
// other lesson makes files of these names.
void LessonBuilder::removeScreenshotsNoLongerMade(const LessonSource& source,
                                                  const std::vector<std::string>& written) const {
    const LessonRecord* last = _last.find(source.chapter, source.lesson);
    if (!last) return;
    const std::string prefix =
        "menu" + std::to_string(source.chapter) + "lesson" + std::to_string(source.lesson) + "_";
    for (const OutputFile& file : last->outputs) {
        // Only names from the last build's record that carry this lesson's screenshot prefix and
        // were not written this time are removed. Removal errors are ignored.
        if (!file.path.starts_with(prefix) || std::find(written.begin(), written.end(), file.path) != written.end())
            continue;
        std::error_code ignored;
        fs::remove(_folder / file.path, ignored);
    }
}

}  // namespace course
