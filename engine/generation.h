#pragma once
// A number for each time an object takes new content (a dictionary opened,
// levels read), unique in the process: a cache made from some content
// tells by it whether that content is still the one in use.

#include <atomic>
#include <cstdint>

namespace keyspell {

inline uint64_t newGeneration()
{
    static std::atomic<uint64_t> last{0};
    return ++last;
}

} // namespace keyspell
