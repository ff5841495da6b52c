#include "GrnBlockStore.h"

#include <sys/mman.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

// Under the leak checker, blocks mapped on their own are searched for pointers like the heap:
// the lists that elements in them own would otherwise count as leaked.
#if defined(__SANITIZE_ADDRESS__)
#define GRN_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRN_LEAK_CHECKER 1
#endif
#endif
#ifdef GRN_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// First and last block sizes in objects; each block holds twice as many as the one before.
const std::size_t FirstBlockObjects = 64;
const std::size_t LargestBlockBytes = 4 << 20;

// Pages are mapped ahead in stretches of this many bytes.
const std::uintptr_t ReadyBytes = 64 << 10;

// The address ranges of every live block, by start address (one entry per block, so a lookup
// is cheap). Kept for the life of the process.
std::map<std::uintptr_t, std::uintptr_t> &blockRanges()
{
    static auto *ranges = new std::map<std::uintptr_t, std::uintptr_t>;
    return *ranges;
}

// Blocks from this size on are mapped on their own, in large pages where the system offers them
// (first writes into fresh pages are costly, and a large page takes one where small ones take
// hundreds); smaller ones come from the heap.
const std::size_t LargePageBlockBytes = 2 << 20;

void *allocateBlock(std::size_t bytes, bool aligned)
{
    if (bytes < LargePageBlockBytes) return ::operator new(bytes);
    // An aligned block starts on a large page boundary: it is mapped with room for that, and
    // what lies outside goes back.
    std::size_t mapped = aligned ? bytes + LargePageBlockBytes : bytes;
    void *area = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) throw std::bad_alloc();
    void *block = area;
    if (aligned) {
        const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        std::uintptr_t from = reinterpret_cast<std::uintptr_t>(area);
        std::uintptr_t start =
            (from + LargePageBlockBytes - 1) / LargePageBlockBytes * LargePageBlockBytes;
        if (start > from) munmap(area, start - from);
        std::uintptr_t tail = (start + bytes + page - 1) / page * page;
        if (from + mapped > tail) munmap(reinterpret_cast<void *>(tail), from + mapped - tail);
        block = reinterpret_cast<void *>(start);
    }
#ifdef MADV_HUGEPAGE
    madvise(block, bytes, MADV_HUGEPAGE);
#endif
#ifdef GRN_LEAK_CHECKER
    __lsan_register_root_region(block, bytes);
#endif
    return block;
}

// Maps the pages of the blocks made for announced counts on a second thread while the reader
// fills them: the system clears every fresh page before handing it out, and this way the
// clearing runs beside the reading instead of in it. The thread takes the blocks in turn, a
// large page at a time, so that it stays ahead in each of the blocks that a file fills side by
// side (links, segments and lanes). Mapping changes no byte; what the thread has not reached
// yet, the reader maps itself as before.
class Prefaulter {
public:
    static Prefaulter &the()
    {
        // Never destroyed: the thread may still wait on it while the process ends.
        static Prefaulter *prefaulter = new Prefaulter;
        return *prefaulter;
    }

    void add(char *block, std::size_t bytes)
    {
        std::unique_lock<std::mutex> lock(_mutex);
        if (!_started) {
            try {
                std::thread(&Prefaulter::run, this).detach();
            } catch (const std::system_error &) {
                return;  // no thread: the reader maps its pages itself
            }
            _started = true;
            // Back only once the thread runs: a process that ends right after this call must
            // not end while the thread is still being set up (its start-up records would be
            // half made, and a leak checker at exit would count them as lost).
            _idle.wait(lock, [&] { return _running; });
        }
        _ranges.push_back(Range{block, block, block + bytes});
        _wake.notify_one();
    }

    // Before a block goes back to the system: the thread leaves it, and is not inside it.
    void forget(char *block)
    {
        std::unique_lock<std::mutex> lock(_mutex);
        for (std::size_t i = 0; i < _ranges.size(); i++)
            if (_ranges[i].start == block) {
                _ranges.erase(_ranges.begin() + static_cast<long>(i));
                break;
            }
        _idle.wait(lock, [&] { return _busy != block; });
    }

private:
    struct Range {
        char *start, *next, *end;
    };

    void run()
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _running = true;
        _idle.notify_all();
        std::size_t turn = 0;
        for (;;) {
            _wake.wait(lock, [&] { return !_ranges.empty(); });
            Range &r = _ranges[turn++ % _ranges.size()];
            char *from = r.next;
            char *to = r.end - from > static_cast<long>(LargePageBlockBytes)
                           ? from + LargePageBlockBytes
                           : r.end;
            r.next = to;
            _busy = r.start;
            if (to == r.end) _ranges.erase(_ranges.begin() + (&r - _ranges.data()));
            lock.unlock();
#ifdef MADV_POPULATE_WRITE
            madvise(from, static_cast<std::size_t>(to - from), MADV_POPULATE_WRITE);
#endif
            lock.lock();
            _busy = nullptr;
            _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    std::vector<Range> _ranges;
    char *_busy = nullptr;  // the block being mapped
    bool _started = false;
    bool _running = false;  // the thread has entered run()
};

void freeBlock(void *block, std::size_t bytes)
{
    if (bytes < LargePageBlockBytes) {
        ::operator delete(block);
    } else {
        Prefaulter::the().forget(static_cast<char *>(block));
#ifdef GRN_LEAK_CHECKER
        __lsan_unregister_root_region(block, bytes);
#endif
        munmap(block, bytes);
    }
}

}  // namespace

GrnBlockStore::GrnBlockStore(std::size_t objectSize, std::size_t alignment)
    : _objectSize((objectSize + alignment - 1) / alignment * alignment),
      _blockObjects(FirstBlockObjects)
{}

GrnBlockStore::~GrnBlockStore()
{
    for (char *block : _blocks) {
        std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
        auto range = blockRanges().find(start);
        std::size_t bytes = range->second - start;
        blockRanges().erase(range);
        freeBlock(block, bytes);
    }
}

void GrnBlockStore::grow()
{
    // A block for a count announced beforehand is filled to its end: it can take large pages
    // throughout without leaving any of them partly unused.
    bool reserved = _reserved > _blockObjects;
    std::size_t bytes = (reserved ? _reserved : _blockObjects) * _objectSize;
    _reserved = 0;
    _blocks.reserve(_blocks.size() + 1);
    char *block = static_cast<char *>(allocateBlock(bytes, reserved));
    _blocks.push_back(block);
    if (reserved && bytes >= LargePageBlockBytes) Prefaulter::the().add(block, bytes);
    std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
    blockRanges()[start] = start + bytes;
    _next = block;
    _end = block + bytes;
    _ready = block;
    if (!reserved && bytes * 2 <= LargestBlockBytes) _blockObjects *= 2;
}

void GrnBlockStore::prepare()
{
    static const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // From the first page not yet mapped to the next stretch's end, within the block.
    std::uintptr_t from = reinterpret_cast<std::uintptr_t>(_ready);
    std::uintptr_t to = reinterpret_cast<std::uintptr_t>(_next + _objectSize) + ReadyBytes;
    std::uintptr_t end = reinterpret_cast<std::uintptr_t>(_end);
    if (to > end) to = end;
    std::uintptr_t first = (from + page - 1) / page * page;
    std::uintptr_t last = to / page * page;
#ifdef MADV_POPULATE_WRITE
    // Only whole pages of the block; a failure (an older system) leaves the faults to come.
    if (last > first) madvise(reinterpret_cast<void *>(first), last - first, MADV_POPULATE_WRITE);
#endif
    _ready = reinterpret_cast<char *>(to);
}

bool GrnBlockStore::contains(const void *p)
{
    const auto &ranges = blockRanges();
    std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p);
    auto it = ranges.upper_bound(a);
    if (it == ranges.begin()) return false;
    --it;
    return a < it->second;
}

void *GrnBlockElement::operator new(std::size_t size)
{
    return ::operator new(size);
}

void GrnBlockElement::operator delete(void *p)
{
    if (p != nullptr && !GrnBlockStore::contains(p)) ::operator delete(p);
}
