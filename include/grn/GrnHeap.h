// GrnHeap: the allocator prepared for reading a large file into many small objects.
//
// Reading a network of 100,000 segments whose elements are allocated one by one takes about
// 100 MB in small pieces, nearly all of
// it from pages the process has never touched; a fault per fresh 4 KB page, and the kernel's
// zeroing of it, are a large part of the load time. prepareLoad grows the heap's free top at
// once by twice the expected amount (address space only) and asks the kernel for transparent
// huge pages over it, so the load touches a few dozen 2 MB pages instead of tens of thousands
// of small ones; a helper thread faults the expected part in beside the load, changing no
// byte. finishLoad stops the helper and lets the allocator give unused top memory back again.
// Preparations nest: only the outermost one acts, and its finishLoad ends it (the network reader
// prepares for its own lists and tables, inside a caller's preparation for the whole load).
// Elsewhere than on glibc and Linux both do nothing.
#pragma once

#include <stddef.h>

namespace GrnHeap {

// Prepares the heap for a load that allocates about `bytes` (nothing below a few megabytes).
void prepareLoad(size_t bytes);
// The expected allocation of reading the file `fileName` (0 when it cannot be told).
size_t expectedLoad(const char *fileName);
// Ends a prepared load (waits for the helper thread to stop); one without a preparation does
// nothing.
void finishLoad();

}  // namespace GrnHeap
