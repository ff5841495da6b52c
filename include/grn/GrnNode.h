// An intersection or end point of the road network, with the links entering (upstream links)
// and leaving (downstream links) it.
#ifndef GRNNODE_H
#define GRNNODE_H

#include "BaseList.h"
#include "GrnBlockStore.h"
#include "NamedObject.h"

class GrnLink;
class GrnLinkDirections;

class GrnNode : public NamedObject, public GrnBlockElement {
public:
    GrnNode();
    ~GrnNode() override;
    // "  {" code " " type " \"" name "\"}" and an end of line (defined with the writer).
    void print(std::ostream &os) const override;

    // Stores the node and appends it to the network's nodes; never fails (0).
    virtual int init(int code, int type, const char *name);
    // Nothing here; drawable nodes compute their drawing position.
    virtual void computePosition();

    // Entering links.
    int nUpLinks() const { return _upLinks.count(); }
    GrnLink *upLink(int i) const { return _upLinks[i]; }
    GrnLink *findUpLink(int code) const;
    bool appendUpLink(GrnLink *link) { return _upLinks.append(link); }
    GrnLink *lastUpLink() const { return nUpLinks() > 0 ? upLink(nUpLinks() - 1) : nullptr; }
    int upLinkCapacity() const { return _upLinks.capacity(); }
    // Position of the link, searching from the end; -1 when absent.
    int indexOfUpLink(const GrnLink *link) const;
    // Leaving links.
    int nDnLinks() const { return _dnLinks.count(); }
    GrnLink *dnLink(int i) const { return _dnLinks[i]; }
    GrnLink *findDnLink(int code) const;
    bool appendDnLink(GrnLink *link) { return _dnLinks.append(link); }
    GrnLink *lastDnLink() const { return nDnLinks() > 0 ? dnLink(nDnLinks() - 1) : nullptr; }
    int dnLinkCapacity() const { return _dnLinks.capacity(); }
    int indexOfDnLink(const GrnLink *link) const;

    // Leaving links by start direction, entering links by end direction, ascending (the
    // network's directions, worked out beforehand).
    void sortDnLinks(const GrnLinkDirections &directions);
    void sortUpLinks(const GrnLinkDirections &directions);

    int type() const { return _type; }
    int kind() const { return _type & 0xf; }
    int destinationBits() const { return _type & 0x30; }
    int typeTimes(int factor) const { return _type * factor; }
    bool isDestination() const { return (_type & 0x20) != 0; }
    int destIndex() const { return _destIndex; }
    void setDestIndex(int i) { _destIndex = i; }
    int index() const { return _index; }
    void setIndex(int i) { _index = i; }
    int stateBits() const { return _stateBits; }
    void clearStateBits(int mask) { _stateBits &= ~mask; }
    void setStateBits(int mask) { _stateBits |= mask; }
    int testStateBits(int mask) const { return _stateBits & mask; }

private:
    int _stateBits;
    int _index;
    int _type;
    int _destIndex;
    BaseList<GrnLink *> _upLinks;
    BaseList<GrnLink *> _dnLinks;
};

#endif
