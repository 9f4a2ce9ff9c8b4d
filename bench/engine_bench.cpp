// Generator speed over a dictionary made from the largest system word list.
// Each run opens the dictionary, generates (and ranks) and closes it, as the
// phone does for one press of a mode button; the batch runs read it once, as
// keyspell-words does for many numbers.

#include "generators.h"
#include "run_benchmarks.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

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

// Some real words for the command line: ranked as 64-bit keys, not strings.
static void RankedKeys(benchmark::State &state, const char *number)
{
    TWordDictionary dict;
    dict.DictPath = KEYSPELL_HUGE_DICT;
    RankedKeyspells ranked;
    for (auto _ : state) {
        dict.Open();
        MakeSomeReal(dict, number, 0, ranked);
        dict.Close();
        benchmark::DoNotOptimize(ranked.Size());
    }
    state.counters["results"] = static_cast<double>(ranked.Size());
}
BENCHMARK_CAPTURE(RankedKeys, mmSomeReal_2222222222, "2222222222")->Unit(benchmark::kMillisecond);

// Random ten-digit numbers of the digits 2 to 9, the same every run.
static std::vector<std::string> RandomNumbers(size_t count)
{
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> digit('2', '9');
    std::vector<std::string> numbers(count);
    for (std::string &number : numbers)
        for (int i = 0; i < 10; ++i)
            number += static_cast<char>(digit(random));
    return numbers;
}

// One number after another from 100,000, the dictionary in memory: the first
// `limit` ranked keyspells of each (0: all of them). items_per_second is
// numbers per second.
static void ManyNumbers(benchmark::State &state, size_t limit)
{
    static const std::vector<std::string> numbers = RandomNumbers(100000);
    TWordDictionary dict;
    dict.DictPath = KEYSPELL_HUGE_DICT;
    dict.OpenInMemory();
    RankedKeyspells ranked;
    size_t next = 0;
    for (auto _ : state) {
        MakeSomeReal(dict, numbers[next], limit, ranked);
        next = (next + 1) % numbers.size();
        benchmark::DoNotOptimize(ranked.Size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(ManyNumbers, best_1, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ManyNumbers, best_10, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ManyNumbers, all, 0)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) { return RunBenchmarks(argc, argv); }
