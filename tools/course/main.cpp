// coursec: compiles the course sources (lessons, tips, question bank, settings) into the
// resource folder that the program reads.
//
//   coursec --content DIR --out DIR
//
// Prints every problem as "file: where: message" and exits with 1 when there was any.

#include <cstdio>
#include <cstring>
#include <string>

#include "CairoScreenPainter.h"
#include "Course.h"
#include "engine/platform/SdlImageCodec.h"

namespace {

constexpr const char* kUsage = "usage: coursec --content DIR --out DIR\n";

}  // namespace

int main(int argc, char** argv) {
    std::string content, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--content") == 0) content = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    }
    if (content.empty() || out.empty() || argc != 5) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    engine::ImageCodec::install(std::make_unique<engine::SdlImageCodec>());
    course::Diagnostics problems;
    course::CairoScreenPainter painter;
    const course::CourseOutput output = course::compileCourse(content, painter, problems);
    course::writeCourse(output, out, problems);
    for (const std::string& line : problems.lines()) std::fprintf(stderr, "%s\n", line.c_str());
    std::printf("coursec: %zu lessons, %zu pictures, %zu sheets, %zu problems\n", output.lessons.size(),
                output.pictures.size(), output.sheets.size(), problems.lines().size());
    return problems.empty() ? 0 : 1;
}
