#pragma once
// The whole course from the content folder: every lesson, the configuration with titles, step
// counts and tips, the question bank and the settings, written into a resource folder.

#include <filesystem>

#include "CourseOutput.h"
#include "Diagnostics.h"
#include "ScreenPainter.h"

namespace course {

/// Compiles everything under `content`; problems are reported and what compiled is kept.
CourseOutput compileCourse(const std::filesystem::path& content, ScreenPainter& painter, Diagnostics& problems);

/// Writes the plists, pictures and sheets into `folder`; false after reporting a failure.
bool writeCourse(const CourseOutput& output, const std::filesystem::path& folder, Diagnostics& problems);

}  // namespace course
