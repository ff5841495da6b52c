#include "GrnDrawableSegment.h"
#include "GrnCurve.h"
#include "GrnDrawableLane.h"
#include "GrnLink.h"
#include "GrnNode.h"

#include <cmath>

constexpr double GrnDrawableSegment::LaneWidth;

GrnDrawableSegment::GrnDrawableSegment() : _upWidth(0), _dnWidth(0) {}

GrnDrawableSegment::~GrnDrawableSegment() {}

GrnPoint GrnDrawableSegment::middlePointAt(double t) const
{
    return pointAt(t).offset(-0.5 * widthAt(t), directionAt(t) + M_PI / 2);
}

GrnPoint GrnDrawableSegment::farEdgePointAt(double t) const
{
    return pointAt(t).offset(-widthAt(t), directionAt(t) + M_PI / 2);
}

void GrnDrawableSegment::layoutLanes()
{
    GrnLink *l = link();
    bool upPlain = !upstream() || (l && l->upNode()->kind() != 0);
    bool dnPlain = !downstream() && l && l->dnNode()->kind() != 0;
    int upSum = 0, dnSum = 0;
    for (int i = 0; i < nLanes(); i++) {
        GrnLane *lane = this->lane(i);
        int up = upPlain ? 1 : (lane->nUpLanes() > 1 ? lane->nUpLanes() : 1);
        int dn = dnPlain ? 1 : (lane->nDnLanes() > 1 ? lane->nDnLanes() : 1);
        upSum += up;
        dnSum += dn;
        if (GrnDrawableLane *d = dynamic_cast<GrnDrawableLane *>(lane))
            d->setLayout((float)(up * LaneWidth), (float)(dn * LaneWidth), upSum, dnSum);
    }
    _upWidth = (float)(upSum * LaneWidth);
    _dnWidth = (float)(dnSum * LaneWidth);
}

static float dnWidthOf(const GrnSegment *s)
{
    const GrnDrawableSegment *d = dynamic_cast<const GrnDrawableSegment *>(s);
    return d ? d->dnWidth() : 0.0f;
}

static float upWidthOf(const GrnSegment *s)
{
    const GrnDrawableSegment *d = dynamic_cast<const GrnDrawableSegment *>(s);
    return d ? d->upWidth() : 0.0f;
}

// The segment run backwards: from its end to its start with the negated bulge.
static GrnArc *reversedArc(const GrnSegment *s)
{
    return new GrnArc(s->end(), s->start(), -s->bulge());
}

GrnArc *GrnDrawableSegment::upstreamEdge(int &flag) const
{
    flag = 1;
    if (GrnSegment *u = upstream()) return new GrnArc(*u, -dnWidthOf(u));
    GrnLink *l = link();
    if (!l || l->upNode()->kind() == 1) return nullptr;
    GrnLink *n = l->upstreamNeighbour();
    if (!n || n->nSegments() == 0) return nullptr;
    if (n->dnNode() == l->upNode()) {
        GrnSegment *s = n->lastSegment();
        return new GrnArc(*s, -dnWidthOf(s));
    }
    flag = 0;
    return reversedArc(n->firstSegment());
}

GrnArc *GrnDrawableSegment::downstreamEdge(int &flag) const
{
    flag = 1;
    if (GrnSegment *d = downstream()) return new GrnArc(*d, -upWidthOf(d));
    GrnLink *l = link();
    if (!l || l->dnNode()->kind() == 1) return nullptr;
    GrnLink *n = l->downstreamNeighbour();
    if (!n || n->nSegments() == 0) return nullptr;
    if (n->upNode() == l->dnNode()) {
        GrnSegment *s = n->firstSegment();
        return new GrnArc(*s, -upWidthOf(s));
    }
    flag = 0;
    return reversedArc(n->lastSegment());
}

void GrnDrawableSegment::buildLaneCurves()
{
    int f1, f2;
    GrnArc *up = upstreamEdge(f1);
    GrnArc *dn = downstreamEdge(f2);
    int mode = f2 + 2 * f1;
    GrnCurve edge(up, 0, *this, -_upWidth, -_dnWidth, dn, 0, mode);
    for (int i = nLanes() - 1; i >= 0; i--) {
        GrnDrawableLane *lane = dynamic_cast<GrnDrawableLane *>(this->lane(i));
        if (!lane) continue;
        double fu = _upWidth > 0 ? lane->upCount() * LaneWidth / _upWidth : 0;
        double fd = _dnWidth > 0 ? lane->dnCount() * LaneWidth / _dnWidth : 0;
        lane->setLaneEdge(*this, edge, fu, fd);
    }
    delete up;
    delete dn;
}
