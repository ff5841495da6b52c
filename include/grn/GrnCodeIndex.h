// Index of a list of network elements by code: code -> position in the list. The first position
// entered for a code wins; later ones are ignored.
//
// Network files number their elements mostly in order and enter them in that order, so the
// index keeps runs of 32 neighbouring codes: one table entry per run holds the position of the
// run's first code and a bit per code present, and a code's position is that first position plus
// the number of codes present below it in the run. A code that does not follow that pattern
// (entered below a code of its run already present, or at a position other than the next one of
// its run) goes to a second table of single (code, position) pairs. Both tables are
// open-addressing tables that grow by half when four fifths full; neighbouring runs take
// neighbouring slots, so reading a file touches a new part of the table only now and then.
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
        if (_runs.count == 0) return -1;
        int key = code >> RunBits;
        uint32_t bit = 1u << (static_cast<uint32_t>(code) & (RunSize - 1));
        for (uint32_t i = _runs.slotOf(key);; i = _runs.after(i)) {
            const Run &r = _runs.slots[i];
            if (r.present == 0) break;
            if (r.key == key) {
                if (r.present & bit) return r.first + bitCount(r.present & (bit - 1));
                break;
            }
        }
        return _singles.count == 0 ? -1 : findSingle(code);
    }
    // Enters the position for the code unless the code is there already.
    void insert(int code, int position);
    // Makes room for n codes in all (as many as a list numbered in order needs); the first growth
    // beyond that room is sized for n codes as sparse as those entered until then.
    void reserve(int n);
    void clear();

private:
    enum { RunBits = 5, RunSize = 1 << RunBits, GroupBits = 3 };
    // Bits set in v, inline (without a processor option the builtin is a library call).
    static int bitCount(uint32_t v)
    {
        v = v - ((v >> 1) & 0x55555555u);
        v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
        return static_cast<int>((((v + (v >> 4)) & 0x0f0f0f0fu) * 0x01010101u) >> 24);
    }
    struct Run {
        int key;           // code >> RunBits
        int first;         // position of the lowest code present
        uint32_t present;  // bit per code of the run; 0: empty slot
        static Run empty() { return Run{0, 0, 0}; }
        bool used() const { return present != 0; }
        int slotKey() const { return key; }
    };
    struct Single {
        int code;
        int position;  // -1: empty
        static Single empty() { return Single{0, -1}; }
        bool used() const { return position >= 0; }
        int slotKey() const { return code; }
    };
    template <class Slot> struct Table {
        Slot *slots = nullptr;
        uint32_t size = 0;
        int count = 0;
        // Groups of eight neighbouring keys share a place and take neighbouring slots from there.
        uint32_t slotOf(int key) const
        {
            uint32_t k = static_cast<uint32_t>(key);
            uint32_t h = (k >> GroupBits) * 2654435769u;
            uint32_t i = static_cast<uint32_t>(static_cast<uint64_t>(h) * size >> 32) +
                         (k & ((1u << GroupBits) - 1));
            return i >= size ? i - size : i;
        }
        uint32_t after(uint32_t i) const { return i + 1 == size ? 0 : i + 1; }
        // Moves the entries into a new array of the given size.
        void rebuild(uint32_t newSize);
    };

    int findSingle(int code) const;
    void insertSingle(int code, int position);

    Table<Run> _runs;
    Table<Single> _singles;
    int _reserved = 0;  // codes announced by reserve
};

#endif
