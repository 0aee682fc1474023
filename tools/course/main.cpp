// coursec: compiles the course sources (lessons, tips, question bank, settings) into the
// resource folder that the program reads.
//
//   coursec --content DIR --out DIR [--jobs N] [--full]
//
// Lessons are compiled on N threads (default: one per processor). A lesson whose source is
// unchanged since the last build into DIR, by this very program, and whose files are all still
// there as written, is kept as it is; --full compiles every lesson again.
//
// Prints every problem as "file: where: message" and exits with 1 when there was any.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "CairoScreenPainter.h"
#include "ContentHash.h"
#include "Course.h"
#include "engine/platform/SdlImageCodec.h"

namespace {

constexpr const char* kUsage = "usage: coursec --content DIR --out DIR [--jobs N] [--full]\n";

struct Arguments {
    std::string content, out;
    course::CourseOptions options;
};

bool parseArguments(int argc, char** argv, Arguments& arguments) {
    const unsigned processors = std::thread::hardware_concurrency();
    arguments.options.jobs = processors > 0 ? processors : 1;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--full") == 0) {
            arguments.options.full = true;
        } else if (std::strcmp(argv[i], "--content") == 0 && hasValue) {
            arguments.content = argv[++i];
        } else if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
            arguments.out = argv[++i];
        } else if (std::strcmp(argv[i], "--jobs") == 0 && hasValue) {
            const int jobs = std::atoi(argv[++i]);
            if (jobs < 1) return false;
            arguments.options.jobs = static_cast<unsigned>(jobs);
        } else {
            return false;
        }
    }
    return !arguments.content.empty() && !arguments.out.empty();
}

// A fingerprint of this program: a rebuilt compiler may draw differently, so its lessons are
// all compiled again. Empty, and so never equal to a recorded one, when it cannot be read.
std::string compilerIdentity() {
    std::ifstream program("/proc/self/exe", std::ios::binary);
    if (!program) return {};
    course::ContentHash hash;
    std::string chunk(1 << 20, '\0');
    while (program.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || program.gcount() > 0)
        hash.add(std::string_view(chunk.data(), static_cast<std::size_t>(program.gcount())));
    return hash.hex();
}

// SDL_image readies its PNG writer on first use without a lock: done here, before the threads.
void readyPngWriter() {
    const engine::Image pixel{1, 1, {0, 0, 0, 0}};
    engine::ImageCodec::get()->writePng(pixel, "/dev/null", nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!parseArguments(argc, argv, arguments)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    arguments.options.compilerIdentity = compilerIdentity();
    engine::ImageCodec::install(std::make_unique<engine::SdlImageCodec>());
    readyPngWriter();
    course::Diagnostics problems;
    const course::CourseBuild build = course::buildCourse(
        arguments.content, arguments.out, [] { return std::make_unique<course::CairoScreenPainter>(); },
        arguments.options, problems);
    for (const std::string& line : problems.lines()) std::fprintf(stderr, "%s\n", line.c_str());
    std::printf("coursec: %zu lessons (%zu compiled, %zu unchanged), %zu problems\n", build.lessons.size(),
                build.compiled, build.kept, problems.lines().size());
    return problems.empty() ? 0 : 1;
}
