// Generator speed over a dictionary made from the largest system word list.
// Each run opens the dictionary, generates (and ranks) and closes it, as the
// phone does for one press of a mode button.

#include "generators.h"

#include <benchmark/benchmark.h>

using namespace keyspell;

static void Generate(benchmark::State &state, TMakeMode mode, const char *number)
{
    TWordDictionary dict;
    dict.DictPath = KEYSPELL_HUGE_DICT;
    size_t results = 0;
    for (auto _ : state) {
        StringList out;
        dict.Open();
        MakeKeyspells(mode, dict, number, out);
        dict.Close();
        results = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["results"] = static_cast<double>(results);
    // Time per result: seconds per iteration divided by the results of one run.
    state.counters["ns_per_result"] = benchmark::Counter(
        static_cast<double>(results) * static_cast<double>(state.iterations()) * 1e-9,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

#define KEYSPELL_BENCH(mode, number) \
    BENCHMARK_CAPTURE(Generate, mode##_##number, mode, #number)->Unit(benchmark::kMillisecond)

KEYSPELL_BENCH(mmAllReal, 2222222222);
KEYSPELL_BENCH(mmAllReal, 6666666666);
KEYSPELL_BENCH(mmAllReal, 2622622622);
KEYSPELL_BENCH(mmSomeReal, 2222222222);
KEYSPELL_BENCH(mmSomeReal, 6666666666);
KEYSPELL_BENCH(mmSomeReal, 2622622622);
KEYSPELL_BENCH(mmJustLetters, 2222222222);
KEYSPELL_BENCH(mmJustLetters, 6666666666);
KEYSPELL_BENCH(mmJustLetters, 2622622622);

BENCHMARK_MAIN();
