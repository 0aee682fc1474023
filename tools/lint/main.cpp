// velocade-lint: checks the compiled course and question bank in a resource folder, as the
// program will read them.
//
//   velocade-lint [RESOURCE_DIR]
//
// Prints each problem as "FILE: step N: message" or "FILE: message" and exits with 1 when
// there is any; prints one summary line and exits with 0 when there is none.

#include <filesystem>
#include <iostream>
#include <string>

#include "Linter.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::cerr << "usage: velocade-lint [RESOURCE_DIR]  (default: " VELOCADE_DEFAULT_RESOURCES ")\n";
        return 2;
    }
    const std::filesystem::path folder = argc == 2 ? argv[1] : VELOCADE_DEFAULT_RESOURCES;
    if (!std::filesystem::is_directory(folder)) {
        std::cerr << "velocade-lint: " << folder.string() << " is not a folder\n";
        return 2;
    }
    // Every problem is reported by the lint itself; the engine's warnings would say it twice.
    engine::log::setMinimumLevel(engine::log::Level::Error);
    const lint::LintResult result = lint::lintResources(folder);
    result.report.print(std::cout);
    (result.report.clean() ? std::cout : std::cerr) << result.summary() << '\n';
    return result.report.clean() ? 0 : 1;
}
