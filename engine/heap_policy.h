#pragma once

namespace keyspell {

// A generation run can make tens of thousands of result strings, and the next
// run makes as many again. By default the C library hands freed heap back to the
// system after every run and then faults it in again, page by page, which costs
// more than making the results. Programs call this once at start so that the
// heap keeps a reserve between runs.
void keepHeapBetweenRuns();

} // namespace keyspell
