// A node drawn as a circle at its drawing position.
#ifndef XGRNNODE_H
#define XGRNNODE_H

#include "GrnDrawableNode.h"

class XgrnDrawingArea;

class XgrnNode : public GrnDrawableNode {
public:
    enum { Drawn = 0x1000, Selected = 0x2000 };
    XgrnNode();
    ~XgrnNode() override;
    virtual bool draw(XgrnDrawingArea *area);
    virtual void selectedHook() {}
};

#endif
