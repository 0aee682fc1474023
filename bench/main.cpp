// Runs every benchmark, then prints the ratios that the goals are set in.

#include <benchmark/benchmark.h>

#include "Summaries.h"
#include "engine/platform/PlatformServices.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::installPlatformServices(false);  // pictures and text, no audio device
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printFrameSummary();
    printLoadingSummary();
    return 0;
}
