#pragma once
// Every subtitle bubble of the course laid out as the player lays it out, on every screen the
// program runs on and in both languages: a subtitle cut by its bubble, a bubble off the screen
// or over the step's target is a problem of the lesson's script, at that step.

#include <filesystem>

#include "Report.h"

namespace lint {

class LayoutChecker {
public:
    LayoutChecker(std::filesystem::path folder, Report& report) : _folder(std::move(folder)), _report(report) {}

    void check();

private:
    std::filesystem::path _folder;
    Report& _report;
};

}  // namespace lint
