#pragma once

#include <cstddef>

namespace keyspell {

// A generation run can make tens of thousands of result strings, and the next
// run makes as many again. By default the C library hands freed heap back to the
// system after every run and then faults it in again, page by page, which costs
// more than making the results. Programs call this once at start so that the
// heap keeps a reserve between runs.
void keepHeapBetweenRuns();

} // namespace keyspell

namespace keyspell {

// Backs the memory [data, data + bytes) with pages at once, in one call, where
// the system can: touching tens of thousands of fresh pages one fault at a
// time costs more than the work that fills them on some virtual machines.
void prefault(void *data, size_t bytes);

} // namespace keyspell
