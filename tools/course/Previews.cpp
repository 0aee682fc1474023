/*
 * Decides for each compiled lesson, using the tables in PreviewTable.h, whether it gets a preview
 * and of which kind, then produces it. addPreviews only records entries in the output: a picture
 * preview reuses the lesson's closing screenshot, and a video preview stores a screenshot file
 * pattern. writePreviewVideos must run after those screenshots are on disk, because it passes the
 * pattern to ffmpeg as an image sequence.
 */
#include "Previews.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "PreviewTable.h"

extern char** environ;

namespace course {

namespace fs = std::filesystem;

namespace {

// The fixed word the list puts before every preview name.
constexpr const char* kServerWord = "github";
constexpr const char* kFolder = "previews/";
constexpr const char* kSecondsPerStep = "1.5";

// For chapter 2, lesson 20 and ".mp4" this gives "previews/" + kServerWord + "Preview_m2l20.mp4".
std::string previewName(int chapter, int lesson, const char* extension) {
    return std::string(kFolder) + kServerWord + "Preview_m" + std::to_string(chapter) + "l" + std::to_string(lesson) +
           extension;
}

// ffmpeg fills %d with the step number, matching screenshot names such as menu2lesson20_1.png.
std::string screenshotPattern(int chapter, int lesson) {
    return "menu" + std::to_string(chapter) + "lesson" + std::to_string(lesson) + "_%d.png";
}

// Runs a program with its arguments (no shell) and returns its exit status, or -1.
int run(const std::vector<std::string>& arguments) {
    // argv borrows the strings' buffers, so arguments must outlive the spawn. posix_spawnp looks
    // the program up on PATH. A result of -1 means the spawn or the wait failed, or the child was
    // ended by a signal.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

void addPreviews(CourseOutput& output) {
    for (const LessonSummary& lesson : output.lessons) {
        if (!inRanges(lessonsWithPreview(), lesson.chapter, lesson.lesson)) continue;
        // Chapter 2, lesson 11 is in both tables, so it gets a picture copied from
        // menu2lesson11_<steps>.png; if that screenshot is absent, no preview is added. Chapter 2,
        // lesson 20 is only in the first table, so it gets a video.
        if (inRanges(lessonsWithPicturePreview(), lesson.chapter, lesson.lesson)) {
            // The picture preview shows where the lesson ends up: its closing screen.
            const std::string closing = "menu" + std::to_string(lesson.chapter) + "lesson" +
                                        std::to_string(lesson.lesson) + "_" + std::to_string(lesson.steps) + ".png";
            const auto it = output.pictures.find(closing);
            if (it != output.pictures.end())
                output.pictures[previewName(lesson.chapter, lesson.lesson, ".png")] = it->second;
        } else {
            output.videos[previewName(lesson.chapter, lesson.lesson, ".mp4")] =
                screenshotPattern(lesson.chapter, lesson.lesson);
        }
    }
}

void writePreviewVideos(const CourseOutput& output, ResourceFolder& folder, Diagnostics& problems) {
    for (const auto& [name, pattern] : output.videos) {
        // Encoded under a name of its own and moved into place, as every other file.
        const fs::path path = folder.root() / name, part = path.string() + ".part";
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        // -framerate 1/1.5 shows each screenshot for 1.5 seconds. The filter scales to 960 pixels
        // wide with an even height, resamples to 15 fps and converts to yuv420p. +faststart moves
        // the index to the start of the file.
        const int status = run({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-framerate",
                                std::string("1/") + kSecondsPerStep, "-i", (folder.root() / pattern).string(), "-vf",
                                "scale=960:-2,fps=15,format=yuv420p", "-c:v", "libx264", "-preset", "veryfast",
                                "-movflags", "+faststart", "-f", "mp4", part.string()});
        if (status == 0) fs::rename(part, path, ec);
        // A failed encode or rename deletes the partial file and reports the problem, and that
        // video is not adopted into the folder.
        if (status != 0 || ec) {
            fs::remove(part, ec);
            problems.error(name, "ffmpeg could not make the preview video (status " + std::to_string(status) + ")");
            continue;
        }
        folder.adopt(name);
    }
}

}  // namespace course
