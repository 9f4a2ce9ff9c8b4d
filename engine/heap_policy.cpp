#include "heap_policy.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace keyspell {

void keepHeapBetweenRuns()
{
#if defined(__GLIBC__)
    // Grow and trim the heap in steps of 64 MiB (address space only: pages are
    // backed when first used), and take even a large result list's array from
    // the heap rather than from a mapping of its own that is unmapped when freed.
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

} // namespace keyspell
