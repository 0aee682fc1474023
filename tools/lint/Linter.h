#pragma once
// Checks a whole resource folder: the course, its lessons and the question bank.

#include <filesystem>
#include <string>

#include "Report.h"

namespace lint {

struct LintResult {
    Report report;
    int lessons = 0;
    int questions = 0;  // questions of both banks and interview records

    /// One line saying what was checked and how it went.
    std::string summary() const;
};

LintResult lintResources(const std::filesystem::path& folder);

}  // namespace lint
