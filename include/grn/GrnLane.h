// One lane of a segment, with its lane-use rules and its connections to the lanes upstream
// and downstream.
#ifndef GRNLANE_H
#define GRNLANE_H

#include "BaseException.h"
#include "CodedObject.h"
#include "GrnBlockStore.h"
#include "List.h"

#include <cstdint>

class GrnSegment;
class GrnLink;
class GrnCtrlStation;
class GrnSurvStation;

class GrnLane : public CodedObject, public GrnBlockElement {
public:
    enum Connectivity {
        Rightmost = 0x1,
        Leftmost = 0x2,
        UpOnMarked = 0x10,
        UpDnOnMarked = 0x20,
        DnUpOnMarked = 0x40,
        DnOnMarked = 0x80,
        NoDnLane = 0x100,
        EndsAtNode = 0x200
    };

    GrnLane();
    ~GrnLane() override;
    GrnLane(const GrnLane &) = delete;
    GrnLane &operator=(const GrnLane &) = delete;
    // "{" code " " rules "}" and a blank (defined with the writer).
    void print(std::ostream &os) const override;

    // Attaches to the network's last segment; 0, or -1 when initialised twice (message written).
    virtual int init(int code, int rules);
    // The lane-connector records of this lane (defined with the writer).
    virtual void printConnectors(std::ostream &os) const;
    virtual void organize();
    virtual float freeSpeed() const;
    virtual float grade() const;
    virtual ListItem<GrnSurvStation> *survStationItem() const;
    virtual ListItem<GrnCtrlStation> *ctrlStationItem() const;

    void addUpLane(GrnLane *lane);
    void addDnLane(GrnLane *lane);
    GrnLane *findUpLane(const GrnLane *lane) const;
    GrnLane *findDnLane(const GrnLane *lane) const;
    bool hasUpLane(const GrnLane *lane) const;
    bool hasDnLane(const GrnLane *lane) const;
    int nUpLanes() const { return _separate ? _lanes.separate.nUp : _nUpInside; }
    GrnLane *upLane(int i) const
    {
        BASE_ASSERT(i >= 0 && i < nUpLanes());
        return _separate ? _lanes.separate.up[i] : insideLane(i);
    }
    GrnLane *lastUpLane() const { return nUpLanes() > 0 ? upLane(nUpLanes() - 1) : nullptr; }
    int nDnLanes() const { return _separate ? _lanes.separate.nDn : _nDnInside; }
    GrnLane *dnLane(int i) const
    {
        BASE_ASSERT(i >= 0 && i < nDnLanes());
        return _separate ? _lanes.separate.dn[i] : insideLane(InsideLanes - 1 - i);
    }
    GrnLane *lastDnLane() const { return nDnLanes() > 0 ? dnLane(nDnLanes() - 1) : nullptr; }

    GrnSegment *segment() const { return _segment; }
    GrnLink *link() const;
    int linkType() const;
    double length() const;
    int index() const { return _index; }
    int indexInSegment() const;
    // The rules after organisation (bits 0x1 and 0x2 cleared at the carriageway's edges).
    int rules() const { return _fileRules & ~clearedRules(); }
    // The rules as given to init.
    int fileRules() const { return _fileRules; }
    bool hasRuleBit80() const { return (rules() & 0x80) != 0; }
    bool hasRuleBit40() const { return (rules() & 0x40) != 0; }
    void clearRuleBits(int mask);
    int connectivity() const { return _connectivity; }
    int testConnectivity(int mask) const { return _connectivity & mask; }
    bool hasNoDnLane() const { return (_connectivity & NoDnLane) != 0; }
    bool endsAtNode() const { return (_connectivity & EndsAtNode) != 0; }
    int stateBits() const { return _stateBits; }
    void setStateBits(int mask) { _stateBits |= mask; }
    void clearStateBits(int mask) { _stateBits &= ~mask; }
    int testStateBits(int mask) const { return _stateBits & mask; }
    int testStateBit8000() const { return _stateBits & 0x8000; }
    int marks() const { return _marks; }
    int isMarked(int mask) const { return _marks & mask; }

    GrnLane *left() const;
    GrnLane *right() const;
    GrnLane *previous() const;
    GrnLane *next() const;

    // Marks this lane and, within the maximum visibility distance, the lanes upstream
    // (downstream) of it with the bit.
    void markUpstream(int bit, double distance);
    void markDownstream(int bit, double distance);
    static void clearAllMarks();
    static void clearAllStateBit8000();

    static bool codesAscending() { return _codesAscending; }
    static void resetCodeOrder();

private:
    // Connected lanes kept inside the lane: upstream ones from the front of the array,
    // downstream ones from its back. They are kept in the low six bytes of their addresses
    // (all that addresses of the process use; a lane at an address that needs more moves
    // both lists to arrays of their own).
    enum { InsideLanes = 4, InsideBytes = 6 };

    GrnLane *insideLane(int k) const
    {
        const unsigned char *p = _lanes.inside + k * InsideBytes;
        std::uint64_t v = 0;
        for (int b = InsideBytes - 1; b >= 0; b--) v = v << 8 | p[b];
        return reinterpret_cast<GrnLane *>(static_cast<std::uintptr_t>(v));
    }
    void setInsideLane(int k, const GrnLane *lane)
    {
        std::uint64_t v = reinterpret_cast<std::uintptr_t>(lane);
        unsigned char *p = _lanes.inside + k * InsideBytes;
        for (int b = 0; b < InsideBytes; b++, v >>= 8) p[b] = static_cast<unsigned char>(v);
    }
    static bool fitsInside(const GrnLane *lane)
    {
        return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(lane)) >>
                   (8 * InsideBytes) ==
               0;
    }

    // Moves both lists to arrays of their own.
    void separateLanes();
    // Appends to an array of its own, which holds max(4, count rounded up to a power of 2).
    static void appendTo(GrnLane **&array, int &count, GrnLane *lane);

    static bool _codesAscending;
    static int _lastCode;

    // The rule bits cleared since init: bits 0x1 and 0x2 (the ones organisation clears) in the
    // lane, any others in a table beside the lanes.
    int clearedRules() const { return _clearedRules | (_moreCleared ? moreClearedRules() : 0); }
    int moreClearedRules() const;
    void forgetClearedRules();

    // In an order that leaves no gaps (64 bytes in all).
    int _index;
    GrnSegment *_segment;
    int _fileRules;
    int _stateBits;
    int _marks;
    unsigned short _connectivity : 10;
    unsigned short _clearedRules : 2;
    unsigned short _moreCleared : 1;
    unsigned short _separate : 1;
    // The counts while both lists fit inside the lane together (_separate false).
    unsigned char _nUpInside;
    unsigned char _nDnInside;
    union {
        unsigned char inside[InsideLanes * InsideBytes];
        struct {
            GrnLane **up;
            GrnLane **dn;
            int nUp;
            int nDn;
        } separate;
    } _lanes;
};

#endif
