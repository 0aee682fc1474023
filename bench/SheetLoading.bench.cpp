// Loading a sprite sheet's texture: the ".pvr.ccz" container against the same picture as PNG,
// each read from a file and decoded to pixels, as the texture cache does.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "Summaries.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PvrCcz.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Side of the square sheet in pixels; with 128-pixel cells this makes 16 cells per row and 256 in
// all.
constexpr int kSheetSize = 2048;

// A sheet-like picture: flat-coloured discs with anti-aliased edges and a darker ring, each
// shaded top to bottom, on a transparent ground, the way the generated interface art looks.
Image sheetImage() {
    // Four zeroed bytes per pixel, RGBA; the size is multiplied in size_t.
    Image image{kSheetSize, kSheetSize, std::vector<uint8_t>(static_cast<std::size_t>(kSheetSize) * kSheetSize * 4)};
    constexpr int kCell = 128;
    for (int y = 0; y < kSheetSize; ++y)
        for (int x = 0; x < kSheetSize; ++x) {
            // Cells are numbered row by row, so pixel (300, 200) lies in row 1, column 2, which is
            // cell 18.
            const int cell = (y / kCell) * (kSheetSize / kCell) + x / kCell;
            // Offsets from the cell's centre at 63.5, so a 128-pixel cell is symmetric about it.
            const float dx = static_cast<float>(x % kCell) - 63.5f, dy = static_cast<float>(y % kCell) - 63.5f;
            // Radius runs from 30 to 54 in steps of 4; cell 18 gives 18 % 7 = 4, so 46.
            const float radius = 30.0f + static_cast<float>(cell % 7) * 4;
            const float distance = std::hypot(dx, dy);
            // Alpha is 1 more than a pixel inside the disc and 0 outside, with a linear ramp over
            // the last pixel.
            const float edge = std::clamp(radius - distance, 0.0f, 1.0f);
            const bool ring = distance > radius - 6;
            // Shade falls from 1 at the cell's top to 1 - 127/384, about 0.67, at its bottom.
            const float shade = 1 - static_cast<float>(y % kCell) / (kCell * 3);
            uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * kSheetSize + x) * 4];
            // Cell 18 gets red 60 + 306 % 190 = 176 before shading; the ring pixels take fixed
            // darker values.
            p[0] = static_cast<uint8_t>((ring ? 40 : 60 + (cell * 17) % 190) * shade);
            p[1] = static_cast<uint8_t>((ring ? 50 : 60 + (cell * 29) % 190) * shade);
            p[2] = static_cast<uint8_t>((ring ? 60 : 90 + (cell * 41) % 160) * shade);
            p[3] = static_cast<uint8_t>(edge * 255);
        }
    return image;
}

// Reads the whole file as raw bytes.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SheetFiles {
    fs::path folder = fs::temp_directory_path() / "velocade-bench-sheets";
    fs::path png = folder / "sheet.png";
    fs::path ccz = folder / "sheet.pvr.ccz";

    SheetFiles() {
        fs::create_directories(folder);
        const Image image = sheetImage();
        std::string error;
        if (!ImageCodec::get()->writePng(image, png.string(), &error)) std::fprintf(stderr, "%s\n", error.c_str());
        std::ofstream(ccz, std::ios::binary) << encodePvrCcz(image);
    }
    ~SheetFiles() { fs::remove_all(folder); }
};

// The files are written on first use by either benchmark, and removed by the destructor at program
// exit.
const SheetFiles& sheetFiles() {
    static const SheetFiles files;
    return files;
}

// Mean milliseconds per load for each format, filled by timeLoads and read by printLoadingSummary.
std::map<std::string, double>& meanMs() {
    static std::map<std::string, double> figures;
    return figures;
}

template <typename Decode>
void timeLoads(benchmark::State& state, const std::string& name, const fs::path& file, Decode&& decode) {
    std::size_t loads = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::string error;
        // The file read is inside the timed loop, so each figure covers reading plus decoding.
        auto image = decode(readFile(file), &error);
        if (!image) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(image);
        ++loads;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The count is taken as at least 1, so a run with no loads divides by 1 rather than 0.
    meanMs()[name] = ms / static_cast<double>(std::max<std::size_t>(loads, 1));
    // Reports the file size in KiB beside the timing, to compare the two containers' sizes.
    state.counters["file_kib"] = static_cast<double>(fs::file_size(file)) / 1024;
}

void BM_LoadSheetFromPvrCcz(benchmark::State& state) {
    timeLoads(state, "pvr.ccz", sheetFiles().ccz,
              [](const std::string& bytes, std::string* error) { return decodePvrCcz(bytes, error); });
}

void BM_LoadSheetFromPng(benchmark::State& state) {
    timeLoads(state, "png", sheetFiles().png,
              [](const std::string& bytes, std::string* error) { return ImageCodec::get()->decode(bytes, error); });
}

// A fixed 20 loads each, reported as wall time in milliseconds.
BENCHMARK(BM_LoadSheetFromPvrCcz)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadSheetFromPng)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

void printLoadingSummary() {
    const auto& r = meanMs();
    // The summary is printed only when both formats ran, e.g. not when a filter selected only one.
    if (!r.count("pvr.ccz") || !r.count("png")) return;
    std::printf("\nloading a %dx%d sheet (file read and decode, mean)\n", kSheetSize, kSheetSize);
    std::printf("  pvr.ccz %7.2f ms   png %7.2f ms\n", r.at("pvr.ccz"), r.at("png"));
    // Below 1 means pvr.ccz loads faster; 12 ms against 30 ms prints 0.400.
    std::printf("pvr.ccz / png (time)                   %.3f  (goal < 1)\n", r.at("pvr.ccz") / r.at("png"));
}
