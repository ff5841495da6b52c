// A node with a drawing position: the mean of the middle points of its link ends.
#ifndef GRNDRAWABLENODE_H
#define GRNDRAWABLENODE_H

#include "GrnNode.h"
#include "GrnPoint.h"

class GrnDrawableNode : public GrnNode {
public:
    GrnDrawableNode();
    ~GrnDrawableNode() override;

    void computePosition() override;
    const GrnPoint &position() const { return _position; }
    void setPosition(const GrnPoint &p) { _position = p; }

private:
    GrnPoint _position;
};

#endif
