#include "GrnHeap.h"

#include <sys/stat.h>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <stdint.h>
#include <thread>
#define GRN_HEAP_TUNING 1
#endif

namespace {

// The objects read from a network file take about five times its size when each is allocated
// on its own.
const size_t kLoadPerFileByte = 5;
const size_t kMinimumLoad = size_t(2) << 20;  // one large page
// The allocator's own limit for its mmap threshold (32 MB on 64-bit systems).
const size_t kMmapThreshold = size_t(32) << 20;
const size_t kDefaultTopPad = size_t(128) << 10;

#ifdef GRN_HEAP_TUNING
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

bool prepared = false;
int depth = 0;  // prepareLoad calls not finished yet

// Faults the pages of [from, to) in, a few megabytes at a time, until told to stop. It changes
// no byte: memory the load has taken meanwhile keeps what the load wrote.
struct Prefaulter {
    std::atomic<bool> stop{false};
    std::thread thread;

    void start(char *from, char *to)
    {
        thread = std::thread([this, from, to] {
            const size_t step = size_t(4) << 20;
            for (char *p = from; p < to && !stop.load(std::memory_order_relaxed); p += step) {
                size_t n = size_t(to - p) < step ? size_t(to - p) : step;
                if (madvise(p, n, MADV_POPULATE_WRITE) != 0) break;
            }
        });
    }
    void finish()
    {
        stop = true;
        if (thread.joinable()) thread.join();
    }
};

Prefaulter *prefaulter = nullptr;
#endif

}  // namespace

size_t GrnHeap::expectedLoad(const char *fileName)
{
    struct stat st;
    if (fileName == nullptr || stat(fileName, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return size_t(st.st_size) * kLoadPerFileByte;
}

void GrnHeap::prepareLoad(size_t bytes)
{
#ifdef GRN_HEAP_TUNING
    if (depth++ > 0 || bytes < kMinimumLoad) return;
    prepared = true;
    if (bytes > size_t(1) << 29) bytes = size_t(1) << 29;
    // Large blocks (the reader's tables) come from the heap too, and the heap's next growth
    // takes twice the expected amount at once (address space only until touched): force it
    // with a request the free top cannot hold.
    mallopt(M_MMAP_THRESHOLD, int(kMmapThreshold));
    mallopt(M_TOP_PAD, int(2 * bytes));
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
        if (to > from) {
            madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
            // The expected part is faulted in beside the load, which then finds it ready.
            uintptr_t end = uintptr_t(probe) + bytes < to ? uintptr_t(probe) + bytes : to;
            if (end > from) {
                prefaulter = new Prefaulter;
                prefaulter->start(reinterpret_cast<char *>(from), reinterpret_cast<char *>(end));
            }
        }
    }
    free(probe);
#else
    (void)bytes;
#endif
}

void GrnHeap::finishLoad()
{
#ifdef GRN_HEAP_TUNING
    if (depth == 0 || --depth > 0) return;
    if (!prepared) return;
    prepared = false;
    if (prefaulter) {
        prefaulter->finish();
        delete prefaulter;
        prefaulter = nullptr;
    }
    // Free memory above twice the mmap threshold goes back to the system, as the allocator
    // does by itself once blocks of that size have been freed.
    mallopt(M_TOP_PAD, int(kDefaultTopPad));
    mallopt(M_TRIM_THRESHOLD, int(2 * kMmapThreshold));
#endif
}
