#include "XzavHeap.h"

#include <sys/stat.h>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <stdint.h>
#define XZAV_HEAP_TUNING 1
#endif

namespace {

// The network file takes a fifth or so of what its objects take in memory.
const size_t kLoadPerFileByte = 8;
const size_t kMinimumLoad = size_t(8) << 20;
// The allocator's own limit for its mmap threshold (32 MB on 64-bit systems).
const size_t kMmapThreshold = size_t(32) << 20;
const size_t kDefaultTopPad = size_t(128) << 10;

bool prepared = false;

}  // namespace

size_t XzavHeap::expectedLoad(const char *fileName)
{
    struct stat st;
    if (fileName == nullptr || stat(fileName, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return size_t(st.st_size) * kLoadPerFileByte;
}

void XzavHeap::prepareLoad(size_t bytes)
{
#ifdef XZAV_HEAP_TUNING
    if (prepared || bytes < kMinimumLoad) return;
    prepared = true;
    // Large blocks (the reader's tables) come from the heap too, and the heap's next growth
    // takes `bytes` more at once: force it with a request the free top cannot hold.
    mallopt(M_MMAP_THRESHOLD, int(kMmapThreshold));
    mallopt(M_TOP_PAD, int(bytes < size_t(1) << 30 ? bytes : size_t(1) << 30));
    char *before = static_cast<char *>(sbrk(0));
    void *probe = nullptr;
    for (size_t want = 64 << 10; want <= kMmapThreshold / 2; want *= 2) {
        void *p = malloc(want);
        if (p == nullptr) break;
        if (static_cast<char *>(sbrk(0)) != before) {
            probe = p;
            break;
        }
        free(p);
    }
    char *after = static_cast<char *>(sbrk(0));
    if (probe != nullptr && after > before) {
        const uintptr_t huge = uintptr_t(2) << 20;
        uintptr_t from = (uintptr_t(probe) + huge - 1) & ~(huge - 1);
        uintptr_t to = uintptr_t(after) & ~(huge - 1);
        if (to > from) madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
    }
    free(probe);
#else
    (void)bytes;
#endif
}

void XzavHeap::finishLoad()
{
#ifdef XZAV_HEAP_TUNING
    if (!prepared) return;
    prepared = false;
    // Free memory above twice the mmap threshold goes back to the system, as the allocator
    // does by itself once blocks of that size have been freed.
    mallopt(M_TOP_PAD, int(kDefaultTopPad));
    mallopt(M_TRIM_THRESHOLD, int(2 * kMmapThreshold));
#endif
}
