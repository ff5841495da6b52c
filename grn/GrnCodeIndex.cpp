#include "GrnCodeIndex.h"

#include <algorithm>

namespace {

// A table grows when it would be more than four fifths full.
bool tooFull(long long count, uint32_t size)
{
    return count * 5 > static_cast<long long>(size) * 4;
}

// The size, grown by half from the current one (at least 16 slots), that holds count entries.
uint32_t sizeFor(long long count, uint32_t size)
{
    const uint32_t largest = 1u << 30;
    if (size < 16) size = 16;
    while (size < largest && tooFull(count, size)) size = size + size / 2;
    return size < largest ? size : largest;
}

}  // namespace

template <class Slot> void GrnCodeIndex::Table<Slot>::rebuild(uint32_t newSize)
{
    Slot *old = slots;
    uint32_t oldSize = old ? size : 0;
    slots = new Slot[newSize];
    for (uint32_t i = 0; i < newSize; i++) slots[i] = Slot::empty();
    size = newSize;
    for (uint32_t j = 0; j < oldSize; j++) {
        if (!old[j].used()) continue;
        uint32_t i = slotOf(old[j].slotKey());
        while (slots[i].used()) i = after(i);
        slots[i] = old[j];
    }
    delete[] old;
}

GrnCodeIndex::~GrnCodeIndex()
{
    delete[] _runs.slots;
    delete[] _singles.slots;
}

void GrnCodeIndex::insert(int code, int position)
{
    if (_runs.slots == nullptr || tooFull(_runs.count + 1LL, _runs.size)) {
        // Codes sparser than the reservation assumed: size the table for the runs that the
        // reserved codes will take at the density seen so far, instead of growing it step by step
        // through the rest of the file.
        long long runs = _runs.count + 1LL;
        if (position > 0 && position < _reserved)
            runs = std::max(runs, _runs.count * static_cast<long long>(_reserved) / position + 1);
        _runs.rebuild(sizeFor(runs, _runs.size));
    }
    int key = code >> RunBits;
    uint32_t bit = 1u << (static_cast<uint32_t>(code) & (RunSize - 1));
    uint32_t i = _runs.slotOf(key);
    for (;; i = _runs.after(i)) {
        Run &r = _runs.slots[i];
        if (r.present == 0) break;
        if (r.key != key) continue;
        if (r.present & bit) return;
        if (_singles.count > 0 && findSingle(code) >= 0) return;
        // The next code above every code present, at the next position: it joins the run.
        if (bit > r.present && static_cast<long long>(position) - r.first == bitCount(r.present)) {
            r.present |= bit;
            return;
        }
        insertSingle(code, position);
        return;
    }
    // A new run: none of its codes is in either table yet.
    _runs.slots[i] = Run{key, position, bit};
    _runs.count++;
}

int GrnCodeIndex::findSingle(int code) const
{
    for (uint32_t i = _singles.slotOf(code);; i = _singles.after(i)) {
        const Single &s = _singles.slots[i];
        if (s.position < 0) return -1;
        if (s.code == code) return s.position;
    }
}

void GrnCodeIndex::insertSingle(int code, int position)
{
    if (_singles.slots == nullptr || tooFull(_singles.count + 1LL, _singles.size))
        _singles.rebuild(sizeFor(_singles.count + 1LL, _singles.size));
    uint32_t i = _singles.slotOf(code);
    while (_singles.slots[i].position >= 0) i = _singles.after(i);
    _singles.slots[i] = Single{code, position};
    _singles.count++;
}

void GrnCodeIndex::reserve(int n)
{
    // A hint: room for the runs of n codes numbered one after another.
    long long runs = n / RunSize + 1;
    if (n > _reserved) _reserved = n;
    if (runs > _runs.count && (_runs.slots == nullptr || tooFull(runs, _runs.size)))
        _runs.rebuild(sizeFor(runs, _runs.size));
}

void GrnCodeIndex::clear()
{
    delete[] _runs.slots;
    delete[] _singles.slots;
    _runs = Table<Run>();
    _singles = Table<Single>();
    _reserved = 0;
}
