#pragma once
// The benchmarks' main, after the set-up each program needs.

#include "heap_policy.h"

#include <benchmark/benchmark.h>

inline int runBenchmarks(int &argc, char **argv)
{
    keyspell::keepHeapBetweenRuns(); // as the programs do
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
