#include "GrnCodeIndex.h"

namespace {

// The table grows when it would be more than four fifths full.
bool tooFull(long long count, int bits)
{
    return count * 5 > (1LL << bits) * 4;
}

}  // namespace

GrnCodeIndex::~GrnCodeIndex()
{
    delete[] _slots;
}

void GrnCodeIndex::insert(int code, int position)
{
    if (_slots == nullptr || tooFull(_count + 1LL, _bits)) {
        int bits = _bits < 4 ? 4 : _bits;
        while (bits < 31 && tooFull(_count + 1LL, bits)) bits++;
        rebuild(bits);
    }
    uint32_t i = slotOf(code);
    for (;; i = (i + 1) & _mask) {
        Slot &s = _slots[i];
        if (s.position < 0) break;
        if (s.code == code) return;
    }
    _slots[i].code = code;
    _slots[i].position = position;
    _count++;
}

void GrnCodeIndex::reserve(int n)
{
    int bits = _bits < 4 ? 4 : _bits;
    // A hint: never more than a table of 2^30 slots.
    while (bits < 30 && tooFull(n, bits)) bits++;
    if (bits != _bits || _slots == nullptr) rebuild(bits);
}

void GrnCodeIndex::clear()
{
    delete[] _slots;
    _slots = nullptr;
    _mask = 0;
    _shift = 32;
    _bits = 0;
    _count = 0;
}

void GrnCodeIndex::rebuild(int bits)
{
    Slot *old = _slots;
    uint32_t oldSize = _slots ? _mask + 1 : 0;
    uint32_t size = 1u << bits;
    _slots = new Slot[size];
    for (uint32_t i = 0; i < size; i++) _slots[i] = Slot{0, -1};
    _bits = bits;
    _mask = size - 1;
    _shift = 32 - bits;
    _count = 0;
    // Positions differ per code, so re-entering keeps what each code had.
    for (uint32_t i = 0; i < oldSize; i++)
        if (old[i].position >= 0) insert(old[i].code, old[i].position);
    delete[] old;
}
