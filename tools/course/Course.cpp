/*
 * Compiles a whole course into a resource folder. buildCourse finds the lesson files and reads the
 * last manifest. It builds the lessons on parallel workers and gathers the results in course
 * order. From the lessons' records it writes the course-wide files, then the new manifest, and
 * last deletes files that only the previous build made. Problems go into Diagnostics rather than
 * stopping the build, so one bad lesson still leaves the others and the course files written.
 */
#include "Course.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "BuildManifest.h"
#include "CommonSheet.h"
#include "JsonFile.h"
#include "LessonBuilder.h"
#include "ParallelFor.h"
#include "QuizCompiler.h"
#include "ResourceFolder.h"
#include "engine/render/ImageCodec.h"

namespace course {

namespace fs = std::filesystem;

namespace {

// Lesson files may name chapters 1 to 9 only. configOf still writes keys for all ten, the tenth
// with empty lists and a count of 0.
constexpr int kChapters = 10;  // the last one has no lessons yet, but the program reads its keys

// The lesson files in chapter and lesson order.
std::vector<LessonSource> lessonSources(const fs::path& folder, Diagnostics& problems) {
    // For example, "m3l12.json" is chapter 3, lesson 12. Names of any other form are passed over
    // without a message.
    static const std::regex kName(R"(m(\d+)l(\d+)\.json)");
    std::map<std::pair<int, int>, fs::path> files;
    if (!fs::is_directory(folder)) {
        problems.error(folder.string(), "the lessons folder does not exist");
        return {};
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        if (!std::regex_match(name, match, kName)) continue;
        const int chapter = std::stoi(match[1]), lesson = std::stoi(match[2]);
        // Chapter 0, chapter 10 and above, and lesson 0 are reported and left out of the course.
        if (chapter < 1 || chapter >= kChapters || lesson < 1)
            problems.error(entry.path().string(), "chapters are 1 to 9 and lessons count from 1");
        else
            files[{chapter, lesson}] = entry.path();
    }
    // Lessons are numbered without gaps: the program counts them.
    for (const auto& [key, path] : files)
        if (key.second > 1 && !files.count({key.first, key.second - 1}))
            problems.error(path.string(), "lesson " + std::to_string(key.second - 1) + " of chapter " +
                                              std::to_string(key.first) + " is missing before it");
    // The std::map's pair order gives chapter order, then lesson order. A lesson after a gap is
    // reported but still compiled.
    std::vector<LessonSource> sources;
    for (const auto& [key, path] : files) sources.push_back({key.first, key.second, path});
    return sources;
}

// Lists follow the order of `lessons`. For example, chapter 1 with lessons of 4 and 6 steps gives
// quantityOfPagesOfLeftMenu1 = [4, 6] and a first count of 2.
nlohmann::json configOf(const std::vector<LessonSummary>& lessons, const nlohmann::json& tips) {
    nlohmann::json config = nlohmann::json::object();
    nlohmann::json counts = nlohmann::json::array();
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        nlohmann::json pages = nlohmann::json::array(), chinese = nlohmann::json::array(),
                       english = nlohmann::json::array();
        for (const LessonSummary& lesson : lessons) {
            if (lesson.chapter != chapter) continue;
            pages.push_back(lesson.steps);
            chinese.push_back(lesson.titleChinese);
            english.push_back(lesson.titleEnglish);
        }
        counts.push_back(static_cast<int>(pages.size()));
        const std::string n = std::to_string(chapter);
        config["quantityOfPagesOfLeftMenu" + n] = pages;
        config["TutorialNameOfMenu" + n] = chinese;
        config["EnTutorialNameOfMenu" + n] = english;
    }
    config["quantityOfLessonsOfLeftMenus"] = counts;
    // tipsOf always returns both keys, so these two lookups find arrays.
    config["tips"] = tips["zh"];
    config["tips_en"] = tips["en"];
    return config;
}

// The tips of both languages, in the same order.
nlohmann::json tipsOf(const fs::path& file, Diagnostics& problems) {
    // Starts with both lists, so a tips file that cannot be read yields empty tips rather than
    // missing keys.
    nlohmann::json tips = {{"zh", nlohmann::json::array()}, {"en", nlohmann::json::array()}};
    const auto source = readJsonFile(file, problems);
    if (!source) return tips;
    const nlohmann::json list = source->value("tips", nlohmann::json::array());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string chinese = list[i].value("zh", ""), english = list[i].value("en", "");
        // A tip lacking either language or containing "||" is reported and left out of both lists.
        // That keeps index i of "zh" and "en" the same tip.
        if (chinese.empty() || english.empty() || chinese.find("||") != std::string::npos ||
            english.find("||") != std::string::npos) {
            problems.error(file.string(), "tip " + std::to_string(i + 1), "needs \"zh\" and \"en\" without \"||\"");
            continue;
        }
        tips["zh"].push_back(chinese);
        tips["en"].push_back(english);
    }
    return tips;
}

// A compiled lesson with the file it came from.
struct BuiltLesson {
    // These pointers point into the sources vector and into now.lessons. They stay valid only
    // while neither vector grows.
    const LessonSource* source;
    const LessonRecord* record;
};

// Two lessons making a file of the same name, or a frame of the shared sheet of the same name,
// would overwrite each other: the later one in course order is named.
void reportNamesMadeTwice(const std::vector<BuiltLesson>& lessons, Diagnostics& problems) {
    // The first lesson in course order keeps a name, and each later lesson using it is reported
    // against its own file.
    std::map<std::string, const LessonSource*> files, frames;
    for (const BuiltLesson& lesson : lessons) {
        const std::string file = lesson.source->file.string();
        for (const OutputFile& output : lesson.record->outputs)
            if (const auto [it, added] = files.emplace(output.path, lesson.source); !added)
                problems.error(file, output.path + " is made by " + it->second->file.filename().string() + " too");
        for (const CommonFrame& frame : lesson.record->commonFrames)
            if (const auto [it, added] = frames.emplace(frame.name, lesson.source); !added)
                problems.error(file, "the frame " + frame.name + " is made twice in " + kCommonSheet + " (by " +
                                         it->second->file.filename().string() + " too)");
    }
}

// The shared sheet's frames, read back from where each lesson left them, in course order.
std::vector<TrimmedFrame> commonFrames(const std::vector<BuiltLesson>& lessons, const fs::path& folder,
                                       Diagnostics& problems) {
    std::vector<TrimmedFrame> frames;
    for (const BuiltLesson& lesson : lessons) {
        const LessonSummary& summary = lesson.record->summary;
        for (std::size_t i = 0; i < lesson.record->commonFrames.size(); ++i) {
            // Index i here matches the index the lesson used when it saved the frame, so records
            // and files line up.
            const fs::path path = folder / commonFramePath(summary.chapter, summary.lesson, i);
            const auto bytes = readFileBytes(path, problems);
            std::string error;
            auto image = bytes ? engine::ImageCodec::get()->decode(*bytes, &error) : std::nullopt;
            if (!image) {
                // A frame that cannot be read or decoded is skipped. Only a decoding error is
                // added here.
                if (bytes) problems.error(path.string(), error);
                continue;
            }
            frames.push_back({lesson.record->commonFrames[i], std::move(*image)});
        }
    }
    return frames;
}

// Files the last build wrote that this one did not, except those of lessons that failed now:
// they stay until the lesson compiles again.
void removeFilesNoLongerMade(const BuildManifest& last, const BuildManifest& now,
                             const std::vector<LessonResult>& results, const std::vector<LessonSource>& sources,
                             const fs::path& folder) {
    // Kept paths are everything the new manifest records, plus the old outputs of lessons that
    // failed this time.
    std::set<std::string> keep;
    for (const std::string& path : now.allPaths()) keep.insert(path);
    for (std::size_t i = 0; i < sources.size(); ++i)
        if (!results[i].record)
            if (const LessonRecord* failed = last.find(sources[i].chapter, sources[i].lesson))
                for (const OutputFile& file : failed->outputs) keep.insert(file.path);
    for (const std::string& path : last.allPaths()) {
        if (keep.count(path)) continue;
        std::error_code ignored;
        // Only regular files are removed, and any error is ignored, so a directory or a vanished
        // file is left alone.
        if (fs::is_regular_file(folder / path, ignored)) fs::remove(folder / path, ignored);
    }
}

// Every lesson, on as many threads as asked, each with a painter of its own: a painter need not
// be safe to share. The results are in the order of `sources`.
std::vector<LessonResult> buildLessons(const std::vector<LessonSource>& sources, const LessonBuilder& builder,
                                       const PainterFactory& makePainter, unsigned jobs) {
    // At least one worker, and never more than there are lessons. jobs = 0 gives 1, and jobs = 8
    // with 3 lessons gives 3.
    const auto lessons = static_cast<unsigned>(std::max<std::size_t>(1, sources.size()));
    const unsigned workers = std::clamp(jobs, 1u, lessons);
    std::vector<std::unique_ptr<ScreenPainter>> painters;
    for (unsigned i = 0; i < workers; ++i) painters.push_back(makePainter());
    std::vector<LessonResult> results(sources.size());
    // Each result is stored at its source's index, so the order matches `sources` whichever worker
    // builds it. The worker number picks that worker's painter.
    forEachInParallel(sources.size(), workers, [&](unsigned worker, std::size_t index) {
        results[index] = builder.build(sources[index], *painters[worker]);
    });
    return results;
}

// The configuration, bank, settings and shared sheet, made again from the lessons' records.
void writeCourseFiles(const fs::path& content, const fs::path& folder, const std::vector<BuiltLesson>& built,
                      CourseBuild& build, BuildManifest& now, Diagnostics& problems) {
    ResourceFolder resources(folder);
    std::string error;
    // The shared sheet is written only when some frame was read back. A packing failure is
    // reported under the sheet's name.
    if (const auto frames = commonFrames(built, folder, problems); !frames.empty()) {
        if (auto sheet = packCommonSheet(frames, &error)) resources.writeSheet(kCommonSheet, *sheet, problems);
        else problems.error(kCommonSheet, error);
    }
    CourseOutput course;
    // Failed lessons have no record, so they are absent from build.lessons and therefore from the
    // counts and titles.
    course.plists["config.plist"] = configOf(build.lessons, tipsOf(content / "tips.json", problems));
    course.plists["quiz.plist"] = compileQuiz(content / "quiz", problems);
    if (const auto settings = readJsonFile(content / "settings.json", problems))
        course.plists["settings.plist"] = *settings;
    resources.write(course, problems);
    // Only files the resource folder reports as written, and that are still found on disk, are
    // recorded as course files.
    for (const std::string& path : resources.written())
        if (auto file = outputFileOf(folder, path)) now.courseFiles.push_back(std::move(*file));
    // Moved only after resources.write has used the plists.
    build.plists = std::move(course.plists);
}

}  // namespace

CourseBuild buildCourse(const fs::path& content, const fs::path& folder, const PainterFactory& makePainter,
                        const CourseOptions& options, Diagnostics& problems) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const std::vector<LessonSource> sources = lessonSources(content / "lessons", problems);
    const BuildManifest last = BuildManifest::read(folder);
    // The builder gets the last manifest so that a lesson can keep its earlier output instead of
    // compiling.
    const LessonBuilder builder(folder, last, options.compilerIdentity, options.full);
    const std::vector<LessonResult> results = buildLessons(sources, builder, makePainter, options.jobs);

    CourseBuild build;
    BuildManifest now;
    // `compiled` counts every lesson that was compiled, even one without a record. `kept` counts
    // only recorded lessons that were reused.
    for (const LessonResult& result : results) {
        problems.append(result.problems);
        if (result.compiled) ++build.compiled;
        if (!result.record) continue;
        if (!result.compiled) ++build.kept;
        now.lessons.push_back(*result.record);
        build.lessons.push_back(result.record->summary);
    }
    std::vector<BuiltLesson> built;
    // r advances only for results with a record, in the same order as the pushes above, so
    // now.lessons[r] belongs to sources[i]. This runs after now.lessons has stopped growing, so
    // the pointers stay valid.
    for (std::size_t i = 0, r = 0; i < sources.size(); ++i)
        if (results[i].record) built.push_back({&sources[i], &now.lessons[r++]});
    reportNamesMadeTwice(built, problems);
    writeCourseFiles(content, folder, built, build, now, problems);

    std::string error;
    // The manifest is written before anything is removed. A failure is reported and the removal
    // still runs.
    if (!now.write(folder, &error)) problems.error(BuildManifest::kFolder, error);
    // Runs last, once `now` holds both the lesson records and the course files, so nothing just
    // written is taken as obsolete.
    removeFilesNoLongerMade(last, now, results, sources, folder);
    return build;
}

}  // namespace course
