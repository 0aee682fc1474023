/*
 * Copies the current lesson's shipped media folder into the writable path so that animations can
 * read pictures there. shippedFolder returns the first search path holding the folder as a
 * directory. provide creates the target directory, copies each regular file not already present,
 * stops at the first error, and logs once.
 */
#include "lesson/LessonMedia.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/data/FileUtils.h"
#include "state/Global.h"

namespace lesson {

namespace fs = std::filesystem;

namespace {

/// The shipped media folder of `folder` among the search paths; empty when there is none.
fs::path shippedFolder(const std::string& folder) {
    for (const std::string& root : engine::FileUtils::getInstance()->getSearchPaths()) {
        std::error_code ec;
        const fs::path candidate = fs::path(root) / folder;
        if (fs::is_directory(candidate, ec)) return candidate;
    }
    return {};
}

}  // namespace

bool LessonMedia::provide() {
    const std::string folder = state::Global::getInstance().lessonMediaFolder();
    const fs::path from = shippedFolder(folder);
    // A lesson without a shipped folder counts as provided.
    if (from.empty()) return true;  // this lesson has no media
    const fs::path to = fs::path(engine::FileUtils::getInstance()->getWritablePath()) / folder;
    std::error_code ec;
    fs::create_directories(to, ec);
    bool complete = !ec;
    // The error_code overloads report failures in ec instead of throwing; the loop ends at the
    // first one.
    for (fs::directory_iterator it(from, ec), end; complete && !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // skip_existing leaves pictures already in the data directory untouched; subdirectories
        // are skipped by the check above.
        fs::copy_file(it->path(), to / it->path().filename(), fs::copy_options::skip_existing, ec);
        complete = !ec;
    }
    if (!complete || ec)
        engine::log::error("lesson media: cannot copy " + from.string() + " to " + to.string() + ": " + ec.message() +
                           "; the lesson plays without those pictures");
    return complete && !ec;
}

}  // namespace lesson
