// A route through the network: origin and destination nodes and the links between them.
#ifndef GRNPATH_H
#define GRNPATH_H

#include "BaseList.h"
#include "CodedObject.h"

class GrnLink;
class GrnNode;

class GrnPath : public CodedObject {
public:
    GrnPath();
    ~GrnPath() override;
    // One line: the code, the end nodes, the link codes and a comment with the node names.
    void print(std::ostream &os) const override { write(os); }
    void write(std::ostream &os) const;

    // 0, or -1 after an "Error:: ..." message without a newline on the error stream.
    virtual int init(int code, int originCode, int destinationCode);
    virtual int addLink(int linkCode);

    int index() const { return _index; }
    int nLinks() const { return _links.count(); }
    GrnLink *link(int i) const { return _links[i]; }
    GrnLink *firstLink() const { return nLinks() > 0 ? link(0) : nullptr; }
    GrnLink *lastLink() const { return nLinks() > 0 ? link(nLinks() - 1) : nullptr; }
    // The link after position i; null after the last.
    GrnLink *nextLink(int i) const { return (i >= 0 && i + 1 < nLinks()) ? link(i + 1) : nullptr; }
    GrnLink *findLink(int code) const;
    bool appendLink(GrnLink *link) { return _links.append(link); }
    int linkCapacity() const { return _links.capacity(); }
    void setLinks(const BaseList<GrnLink *> &links) { _links = links; }
    const BaseList<GrnLink *> &links() const { return _links; }

    GrnNode *origin() const { return _origin; }
    GrnNode *destination() const { return _destination; }
    int originCode() const;
    int destinationCode() const;

    float value() const { return _value; }
    void setValue(float v) { _value = v; }
    void addValue(float v) { _value += v; }

    // Gives every link of the path a pointer back to it.
    void registerWithLinks();

private:
    static int _counter;

    int _index;
    BaseList<GrnLink *> _links;
    GrnNode *_origin;
    GrnNode *_destination;
    float _value;
};

#endif
