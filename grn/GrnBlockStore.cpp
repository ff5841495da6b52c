#include "GrnBlockStore.h"

#include <cstdint>
#include <map>

namespace {

// First and last block sizes in objects; each block holds twice as many as the one before.
const std::size_t FirstBlockObjects = 64;
const std::size_t LargestBlockBytes = 4 << 20;

// The address ranges of every live block, by start address (one entry per block, so a lookup
// is cheap). Kept for the life of the process.
std::map<std::uintptr_t, std::uintptr_t> &blockRanges()
{
    static auto *ranges = new std::map<std::uintptr_t, std::uintptr_t>;
    return *ranges;
}

}  // namespace

GrnBlockStore::GrnBlockStore(std::size_t objectSize, std::size_t alignment)
    : _objectSize((objectSize + alignment - 1) / alignment * alignment),
      _blockObjects(FirstBlockObjects)
{}

GrnBlockStore::~GrnBlockStore()
{
    for (char *block : _blocks) {
        blockRanges().erase(reinterpret_cast<std::uintptr_t>(block));
        ::operator delete(block);
    }
}

void GrnBlockStore::grow()
{
    std::size_t bytes = _blockObjects * _objectSize;
    _blocks.reserve(_blocks.size() + 1);
    char *block = static_cast<char *>(::operator new(bytes));
    _blocks.push_back(block);
    std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
    blockRanges()[start] = start + bytes;
    _next = block;
    _end = block + bytes;
    if (bytes * 2 <= LargestBlockBytes) _blockObjects *= 2;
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
