// Storage of the network's elements: the network's own factories place the elements of one
// class one after another in large blocks, in creation order, instead of allocating each one.
//
// Elements keep their ordinary delete (through GrnBlockElement): deleting an element that lies
// in a block runs its destructor and leaves its place unused, deleting one that a derived
// factory made with new frees it as usual. The blocks go with their store (the network's), so
// an element made by the network's own factories must not outlive the network.
#ifndef GRNBLOCKSTORE_H
#define GRNBLOCKSTORE_H

#include <cstddef>
#include <new>
#include <vector>

class GrnBlockStore {
public:
    GrnBlockStore(std::size_t objectSize, std::size_t alignment);
    ~GrnBlockStore();
    GrnBlockStore(const GrnBlockStore &) = delete;
    GrnBlockStore &operator=(const GrnBlockStore &) = delete;

    // Uninitialised room for one object; throws std::bad_alloc like new when memory runs out.
    void *allocate()
    {
        if (_next == _end) grow();
        if (_next + _objectSize > _ready) prepare();
        void *p = _next;
        _next += _objectSize;
        return p;
    }
    // A default-constructed T (of the size and alignment the store was made for) in the store.
    template <class T> T *make() { return ::new (allocate()) T; }

    // Room for n more objects (a count a file announces): what the current block cannot take
    // goes into one block, made when needed.
    void reserve(long n)
    {
        long room = static_cast<long>((_end - _next) / _objectSize);
        _reserved = n > room ? static_cast<std::size_t>(n - room) : 0;
    }

    // True when p lies in a block of a store that still exists.
    static bool contains(const void *p);

private:
    void grow();
    // Maps the pages of the next stretch of the block in one go, instead of one page fault per
    // page as the elements reach them.
    void prepare();

    std::size_t _objectSize;
    std::size_t _blockObjects;
    char *_next = nullptr;
    char *_end = nullptr;
    char *_ready = nullptr;     // the block's pages are mapped up to here
    std::size_t _reserved = 0;  // objects the next block is to hold at least
    std::vector<char *> _blocks;
};

// Base of the element classes that the network's factories place in blocks: new allocates as
// usual, delete frees only what did not come from a block.
class GrnBlockElement {
public:
    // Out of line, so that the compiler pairs a new-expression's allocation with this delete.
    static void *operator new(std::size_t size);
    static void operator delete(void *p);
};

#endif
