#include "heap_policy.h"

#include <cstdint>
#include <cstdlib> // defines __GLIBC__ on the GNU C library
#include <sys/mman.h>
#include <unistd.h>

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

namespace keyspell {

void prefault(void *data, size_t bytes)
{
#if defined(MADV_POPULATE_WRITE)
    const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t from = (reinterpret_cast<uintptr_t>(data) + page - 1) & ~(page - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(page - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE); // older systems: faults as before
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace keyspell
