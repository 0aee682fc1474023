/*
 * lintResources checks one resource folder in a fixed order: the frame catalog, the course and its
 * lessons, the subtitle layout, and then the question bank. Every checker writes into the single
 * report of the result. summary() turns the counts and that report into one line.
 */
#include "Linter.h"

#include "CourseChecker.h"
#include "FrameCatalog.h"
#include "LayoutChecker.h"
#include "QuizChecker.h"
#include "ResourceFolder.h"

namespace lint {

std::string LintResult::summary() const {
    const std::string checked = std::to_string(lessons) + " lessons and " + std::to_string(questions) + " questions";
    // For example "velocade-lint: 12 lessons and 80 questions checked, 3 problems".
    if (report.clean()) return "velocade-lint: " + checked + " checked, no problems";
    return "velocade-lint: " + checked + " checked, " + std::to_string(report.problems().size()) + " problems";
}

LintResult lintResources(const std::filesystem::path& folder) {
    LintResult result;
    const ResourceFolder resources(folder);
    // The catalog is built first because CourseChecker is given it; its own problems come first in
    // the report.
    const FrameCatalog catalog(resources, result.report);
    result.lessons = CourseChecker(resources, catalog, result.report).check();
    // LayoutChecker is given the plain path and sets the engine's search paths itself.
    LayoutChecker(folder, result.report).check();
    result.questions = QuizChecker(resources, result.report).check();
    return result;
}

}  // namespace lint
