// Generator speed over a dictionary made from the largest system word list.
// Each run opens the dictionary, makes (and ranks) the keyspells into a list
// and closes it, as the phone does for one press of a mode button; the batch
// runs read it once, as keyspell-words does for many numbers.

#include "generators.h"
#include "keyspell_printer.h"
#include "keyspell_list.h"
#include "run_benchmarks.h"
#include "word_levels.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <random>
#include <string>
#include <vector>

using namespace keyspell;

static void generate(benchmark::State &state, MakeMode mode, const char *number)
{
    Dictionary dict;
    dict.setPath(KEYSPELL_HUGE_DICT);
    KeyspellMaker maker;
    KeyspellList out;
    size_t results = 0;
    for (auto _ : state) {
        out.clear();
        dict.open();
        maker.make(mode, dict, number, out);
        dict.close();
        results = out.size();
        benchmark::DoNotOptimize(out.at(0).data());
    }
    state.counters["results"] = static_cast<double>(results);
    // Seconds per result, shown with an SI prefix (n = nanoseconds).
    state.counters["time_per_result"] = benchmark::Counter(
        static_cast<double>(results), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

#define KEYSPELL_BENCH(mode, number)                                                                                   \
    BENCHMARK_CAPTURE(generate, mode##_##number, mode, #number)->Unit(benchmark::kMillisecond)

KEYSPELL_BENCH(MakeMode::AllReal, 2222222222);
KEYSPELL_BENCH(MakeMode::AllReal, 6666666666);
KEYSPELL_BENCH(MakeMode::AllReal, 2622622622);
KEYSPELL_BENCH(MakeMode::SomeReal, 2222222222);
KEYSPELL_BENCH(MakeMode::SomeReal, 6666666666);
KEYSPELL_BENCH(MakeMode::SomeReal, 2622622622);
KEYSPELL_BENCH(MakeMode::JustLetters, 2222222222);
KEYSPELL_BENCH(MakeMode::JustLetters, 6666666666);
KEYSPELL_BENCH(MakeMode::JustLetters, 2622622622);

// Some real words ranked as 64-bit keys, without writing the results out;
// by length, or by commonness with the dictionary's levels.
static void rankedKeys(benchmark::State &state, const char *number, bool byCommonness)
{
    Dictionary dict;
    dict.setPath(KEYSPELL_HUGE_DICT);
    WordLevels levels;
    if (byCommonness && !levels.load(KEYSPELL_HUGE_DICT)) {
        state.SkipWithError("the benchmark dictionary has no levels file");
        return;
    }
    HeadWords heads;
    RankedKeyspells ranked;
    for (auto _ : state) {
        dict.open();
        makeSomeReal(dict, number, 0, heads, ranked, byCommonness ? &levels : nullptr);
        dict.close();
        benchmark::DoNotOptimize(ranked.size());
    }
    state.counters["results"] = static_cast<double>(ranked.size());
}
BENCHMARK_CAPTURE(rankedKeys, SomeReal_2222222222, "2222222222", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rankedKeys, SomeReal_common_2222222222, "2222222222", true)->Unit(benchmark::kMillisecond);

// keyspell-words --mode some NUMBER without its process: the dictionary
// opened, the keyspells made and written out as lines (to /dev/null), closed;
// the same for --mode letters, whose ratio to it keyspell-words is measured by.
// The phone's make action (window_bench's clickSomeRealWords) is to be no slower.
static void printLines(benchmark::State &state, MakeMode mode, const char *number)
{
    Dictionary dict;
    dict.setPath(KEYSPELL_HUGE_DICT);
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    OutputBuffer out(devNull);
    KeyspellPrinter printer(mode, dict, 0, false, out);
    size_t results = 0;
    for (auto _ : state) {
        if (mode != MakeMode::JustLetters)
            dict.open();
        results = printer.print(number);
        dict.close();
        out.flush();
    }
    ::close(devNull);
    state.counters["results"] = static_cast<double>(results);
}
BENCHMARK_CAPTURE(printLines, SomeReal_2222222222, MakeMode::SomeReal, "2222222222")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(printLines, JustLetters_2222222222, MakeMode::JustLetters, "2222222222")
    ->Unit(benchmark::kMillisecond);

// Random ten-digit numbers of the digits 2 to 9, the same every run.
static std::vector<std::string> randomNumbers(size_t count)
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
static void manyNumbers(benchmark::State &state, size_t limit)
{
    static const std::vector<std::string> numbers = randomNumbers(100000);
    Dictionary dict;
    dict.setPath(KEYSPELL_HUGE_DICT);
    dict.openInMemory();
    HeadWords heads;
    RankedKeyspells ranked;
    size_t next = 0;
    for (auto _ : state) {
        makeSomeReal(dict, numbers[next], limit, heads, ranked);
        next = (next + 1) % numbers.size();
        benchmark::DoNotOptimize(ranked.size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(manyNumbers, best_1, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(manyNumbers, best_10, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(manyNumbers, all, 0)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) { return runBenchmarks(argc, argv); }
