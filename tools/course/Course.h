#pragma once
// The whole course from the content folder into a resource folder: every lesson, the
// configuration with titles, step counts and tips, the shared animation sheet, the question
// bank and the settings.
//
// Lessons are compiled on a few threads, each lesson's files written as soon as it is done and
// then let go, so that memory follows one lesson per thread, not the course. A manifest in the
// resource folder (BuildManifest) lets a build skip every lesson whose source and files are as
// the last build left them; the course-wide files are made again each time from small records.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CourseOutput.h"
#include "Diagnostics.h"
#include "ScreenPainter.h"

namespace course {

struct CourseOptions {
    unsigned jobs = 1;  ///< lessons compiled at once, each on a thread with a painter of its own
    bool full = false;  ///< compile every lesson, whatever the last build made
    /// Changes whenever the compiler may draw or write differently (the build uses a
    /// fingerprint of its own program): every lesson is then compiled again.
    std::string compilerIdentity;
};

/// Makes a painter for one thread.
using PainterFactory = std::function<std::unique_ptr<ScreenPainter>()>;

/// What a build made.
struct CourseBuild {
    std::vector<LessonSummary> lessons;  ///< every lesson in the folder now, in chapter and lesson order
    std::size_t compiled = 0;            ///< lessons compiled by this build, those with problems too
    std::size_t kept = 0;                ///< lessons whose files from the last build were kept
    std::map<std::string, nlohmann::json> plists;  ///< the course-wide plists written
};

/// Compiles the course under `content` into `folder`. Problems are reported in the order of
/// the lessons, whatever the number of threads, and what compiled is kept.
CourseBuild buildCourse(const std::filesystem::path& content, const std::filesystem::path& folder,
                        const PainterFactory& makePainter, const CourseOptions& options, Diagnostics& problems);

}  // namespace course
