#include "GrnNode.h"
#include "GrnLink.h"
#include "GrnNetwork.h"

#include <vector>

GrnNode::GrnNode() : _stateBits(0), _index(0), _type(0), _destIndex(-1) {}

GrnNode::~GrnNode() {}

int GrnNode::init(int code, int type, const char *name)
{
    GrnNetwork *net = GrnNetwork::the();
    _type = type;
    set(name, code);
    _index = net->nNodes();
    net->appendNode(this);
    return 0;
}

void GrnNode::computePosition() {}

GrnLink *GrnNode::findUpLink(int code) const
{
    for (int i = 0; i < nUpLinks(); i++)
        if (upLink(i)->code() == code) return upLink(i);
    return nullptr;
}

GrnLink *GrnNode::findDnLink(int code) const
{
    for (int i = 0; i < nDnLinks(); i++)
        if (dnLink(i)->code() == code) return dnLink(i);
    return nullptr;
}

int GrnNode::indexOfUpLink(const GrnLink *link) const
{
    for (int i = nUpLinks() - 1; i >= 0; i--)
        if (upLink(i) == link) return i;
    return -1;
}

int GrnNode::indexOfDnLink(const GrnLink *link) const
{
    for (int i = nDnLinks() - 1; i >= 0; i--)
        if (dnLink(i) == link) return i;
    return -1;
}

// Exchange sort by the given direction: for each position p from the last down to 1, the
// element at p is compared with those at p - 1 down to 0 and swapped with any of smaller
// direction; equal directions stay.
static void exchangeSort(BaseList<GrnLink *> &links, bool byStart,
                         const GrnLinkDirections &directions)
{
    int n = links.count();
    std::vector<double> dir(n);
    for (int i = 0; i < n; i++)
        dir[i] = byStart ? directions.start(links[i]) : directions.end(links[i]);
    for (int p = n - 1; p >= 1; p--)
        for (int q = p - 1; q >= 0; q--)
            if (dir[p] < dir[q]) {
                GrnLink *l = links[p];
                links[p] = links[q];
                links[q] = l;
                double d = dir[p];
                dir[p] = dir[q];
                dir[q] = d;
            }
}

void GrnNode::sortDnLinks(const GrnLinkDirections &directions)
{
    exchangeSort(_dnLinks, true, directions);
}

void GrnNode::sortUpLinks(const GrnLinkDirections &directions)
{
    exchangeSort(_upLinks, false, directions);
}
