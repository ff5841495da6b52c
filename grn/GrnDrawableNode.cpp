#include "GrnDrawableNode.h"
#include "GrnMessage.h"
#include "GrnDrawableSegment.h"
#include "GrnLink.h"

#include <iostream>

GrnDrawableNode::GrnDrawableNode() {}

GrnDrawableNode::~GrnDrawableNode() {}

// The middle of the carriageway at t, or the segment's own point for a plain segment.
static GrnPoint middleOf(const GrnSegment *s, double t)
{
    const GrnDrawableSegment *d = dynamic_cast<const GrnDrawableSegment *>(s);
    return d ? d->middlePointAt(t) : s->pointAt(t);
}

void GrnDrawableNode::computePosition()
{
    double x = 0, y = 0;
    int n = 0;
    for (int i = 0; i < nUpLinks(); i++) {
        const GrnSegment *s = upLink(i)->lastSegment();
        if (!s) continue;
        GrnPoint p = middleOf(s, 0);
        x += p.x();
        y += p.y();
        n++;
    }
    for (int i = 0; i < nDnLinks(); i++) {
        const GrnSegment *s = dnLink(i)->firstSegment();
        if (!s) continue;
        GrnPoint p = middleOf(s, 1);
        x += p.x();
        y += p.y();
        n++;
    }
    if (n == 0) {
        GrnMessage() << "Error:: No link connected to node <" << code() << ">." << std::endl;
        _position.set(0, 0);
        return;
    }
    _position.set(x / n, y / n);
}
