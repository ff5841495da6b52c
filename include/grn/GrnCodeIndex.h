// Index of a list of network elements by code: code -> position in the list. An open-addressing
// table of (code, position) pairs, so that a lookup reads one small array instead of the
// elements. The first position entered for a code wins; later ones are ignored.
//
// Runs of eight neighbouring codes share a place in the table and take neighbouring slots from
// there: network files number their elements mostly in order, so reading a file touches a new
// part of the table once per run instead of once per code.
#ifndef GRNCODEINDEX_H
#define GRNCODEINDEX_H

#include <cstdint>

class GrnCodeIndex {
public:
    GrnCodeIndex() = default;
    ~GrnCodeIndex();
    GrnCodeIndex(const GrnCodeIndex &) = delete;
    GrnCodeIndex &operator=(const GrnCodeIndex &) = delete;

    // The position entered for the code, or -1.
    int find(int code) const
    {
        if (_count == 0) return -1;
        for (uint32_t i = slotOf(code);; i = (i + 1) & _mask) {
            const Slot &s = _slots[i];
            if (s.position < 0) return -1;
            if (s.code == code) return s.position;
        }
    }
    // Enters the position for the code unless the code is there already.
    void insert(int code, int position);
    // Makes room for n codes in all.
    void reserve(int n);
    void clear();

private:
    enum { RunBits = 3 };
    struct Slot {
        int code;
        int position;  // -1: empty
    };

    uint32_t slotOf(int code) const
    {
        uint32_t c = static_cast<uint32_t>(code);
        return (((c >> RunBits) * 2654435769u >> _shift) + (c & ((1u << RunBits) - 1))) & _mask;
    }
    void rebuild(int bits);

    Slot *_slots = nullptr;
    uint32_t _mask = 0;
    int _shift = 32;
    int _bits = 0;
    int _count = 0;
};

#endif
