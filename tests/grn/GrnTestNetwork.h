// A small network built in code through the factories, shared by the model tests.
#pragma once

#include "GenericVariable.h"
#include "GrnCtrlStation.h"
#include "GrnDrawableLane.h"
#include "GrnDrawableNode.h"
#include "GrnDrawableSegment.h"
#include "GrnLabel.h"
#include "GrnLink.h"
#include "GrnNetwork.h"
#include "GrnParameter.h"
#include "GrnSensor.h"
#include "GrnSignal.h"
#include "GrnSurvStation.h"
#include "GrnTollBooth.h"
#include "GrnWorldSpace.h"

#include <map>
#include <vector>

// A network whose factories make the drawable classes, as the view layer's does.
class DrawableTestNetwork : public GrnNetwork {
public:
    GrnNode *newNode() override { return new GrnDrawableNode; }
    GrnSegment *newSegment() override { return new GrnDrawableSegment; }
    GrnLane *newLane() override { return new GrnDrawableLane; }
};

// Sets a unit factor through the parameter store's named-variable interface.
inline void setUnit(const char *name, double value)
{
    GenericVariable v(name);
    v.append(GenericValue(value));
    GrnParameter::the()->handle(v);
}

// Builds elements and deletes every one of them at the end (the network keeps its elements
// for the life of the process and never deletes them).
class NetworkBuilder {
public:
    explicit NetworkBuilder(GrnNetwork *net) : net(net) { GrnWorldSpace::the()->reset(); }

    ~NetworkBuilder()
    {
        // Collect first (by the address of the whole object), delete afterwards.
        std::map<void *, GenericObject *> all;
        auto add = [&all](GenericObject *p) {
            if (p) all.emplace(dynamic_cast<void *>(p), p);
        };
        for (int i = 0; i < net->nLinks(); i++) {
            for (ListItem<GrnSurvStation> *it = net->link(i)->survStations().head(); it;
                 it = it->next())
                add(it->data());
            for (ListItem<GrnCtrlStation> *it = net->link(i)->ctrlStations().head(); it;
                 it = it->next())
                add(it->data());
        }
        for (int i = 0; i < net->nSignals(); i++) add(net->signal(i));
        for (int i = 0; i < net->nSensors(); i++) add(net->sensor(i));
        for (int i = 0; i < net->nLanes(); i++) add(net->lane(i));
        for (int i = 0; i < net->nSegments(); i++) add(net->segment(i));
        for (int i = 0; i < net->nLinks(); i++) add(net->link(i));
        for (int i = 0; i < net->nNodes(); i++) add(net->node(i));
        for (int i = 0; i < net->nLabels(); i++) add(net->label(i));
        for (GenericObject *o : extras) add(o);
        for (auto &entry : all) delete entry.second;
        delete net;
        GrnWorldSpace::the()->reset();
    }

    // Keeps an element that did not register itself, for deletion at the end.
    template <class T> T *keep(T *e)
    {
        extras.push_back(e);
        return e;
    }

    int label(int code, const char *name) { return keep(net->newLabel())->init(code, name); }
    int node(int code, int type, const char *name)
    {
        return keep(net->newNode())->init(code, type, name);
    }
    int link(int code, int type, int up, int dn, int label = 0)
    {
        return keep(net->newLink())->init(code, type, up, dn, label);
    }
    // A segment with its arc (native coordinates, the file's bulge) and its lanes.
    int segment(int code, float freeSpeed, double x1, double y1, double bulge, double x2, double y2,
                std::vector<int> lanes, std::vector<int> rules = {})
    {
        GrnSegment *s = keep(net->newSegment());
        int r = s->init(code, 50, freeSpeed, 0);
        s->setArc(x1, y1, bulge, x2, y2);
        for (size_t i = 0; i < lanes.size(); i++)
            r |= keep(net->newLane())->init(lanes[i], i < rules.size() ? rules[i] : 0);
        return r;
    }

    GrnNetwork *net;
    std::vector<GenericObject *> extras;
};
