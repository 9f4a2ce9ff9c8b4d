// Generator speed over a dictionary made from the largest system word list.
// Each run opens the dictionary, generates (and ranks) and closes it, as the
// phone does for one press of a mode button.

#include "generators.h"
#include "run_benchmarks.h"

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
    // Seconds per result, shown with an SI prefix (n = nanoseconds).
    state.counters["time_per_result"] =
        benchmark::Counter(static_cast<double>(results), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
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

int main(int argc, char **argv) { return RunBenchmarks(argc, argv); }
