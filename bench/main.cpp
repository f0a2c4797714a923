// The benches run as the game does, on large pages where the system gives them on request.

#include <benchmark/benchmark.h>

#include "engine/core/large_pages.h"

int main(int argc, char** argv) {
    engine::StartOnLargePages(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
