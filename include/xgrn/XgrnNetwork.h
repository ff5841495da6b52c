// XgrnNetwork: the one network of the process as the views see it. Its factories make the
// drawable nodes, segments, lanes, sensors, signals and toll booths; it computes the drawing
// geometry, runs the draw passes of a drawing area and picks segments and nodes.
//
// A grid index over the segments' and nodes' boxes lets a pass at a close zoom, and every
// pick, look only at what lies near the visible box or the pointer.
#ifndef XGRNNETWORK_H
#define XGRNNETWORK_H

#include "GrnNetwork.h"
#include "GrnPoint.h"

#include <vector>

class XgrnDrawingArea;
class XgrnNode;
class XgrnSegment;
class XgrnLane;
class XgrnSensor;
class XgrnSignal;
class XmwPoint;

class XgrnNetwork : public GrnNetwork {
public:
    XgrnNetwork();
    ~XgrnNetwork() override;

    // The network of the process, made as an XgrnNetwork on first use.
    static XgrnNetwork *the();
    // Makes GrnNetwork::the create an XgrnNetwork (done before main by this layer).
    static void registerMaker();

    GrnNode *newNode() override;
    GrnSegment *newSegment() override;
    GrnLane *newLane() override;
    GrnSensor *newSensor() override;
    GrnSignal *newSignal() override;
    GrnTollBooth *newTollBooth() override;
    void message(const char *text) override;
    void progress(float percent) override;

    virtual void computeGeometry(XgrnDrawingArea *area);
    virtual void clearDrawnFlags(XgrnDrawingArea *area);
    virtual void draw(XgrnDrawingArea *area);
    virtual void drawSegments(XgrnDrawingArea *area);
    virtual void drawNodes(XgrnDrawingArea *area);
    virtual void drawSensors(XgrnDrawingArea *area);
    virtual void drawSignals(XgrnDrawingArea *area);
    virtual void refresh(XgrnDrawingArea *area);
    virtual XgrnSegment *nearestSegment(const GrnPoint &q);
    virtual XgrnNode *pickNode(const GrnPoint &q);
    virtual void spare1() {}
    virtual void spare2() {}

    XgrnSegment *xsegment(int i) const;
    XgrnLane *xlane(int i) const;

    void selectNode(XgrnDrawingArea *area, const XmwPoint &p);
    void selectSegment(XgrnDrawingArea *area, const XmwPoint &p);
    // The query tool's click: a segment chart of the selected segment (none without one).
    void openSegmentChart(XgrnDrawingArea *area, const XmwPoint &p);

    static int nodeRadius() { return _nodeRadius; }
    static XgrnNode *selectedNode() { return _selectedNode; }
    static XgrnSegment *selectedSegment() { return _selectedSegment; }
    static void setSelectedSegment(XgrnSegment *s) { _selectedSegment = s; }

    // Rebuilds the grid index (after the geometry changed).
    void buildIndex();
    // The segments whose boxes meet the world box, in list order.
    void segmentsIn(double x0, double y0, double x1, double y1, std::vector<int> &out);
    // The segments drawn by the last segment pass.
    const std::vector<int> &drawnSegments() const { return _drawnSegments; }

private:
    struct Grid {
        double x0 = 0, y0 = 0, cell = 1;
        int nx = 0, ny = 0;
        std::vector<int> start;  // nx * ny + 1 offsets into items
        std::vector<int> items;
        bool cellRange(double ax, double ay, double bx, double by, int &i0, int &j0, int &i1,
                       int &j1) const;
    };
    void gather(const Grid &g, double x0, double y0, double x1, double y1, std::vector<int> &out,
                std::vector<unsigned> &stamps);

    static int _nodeRadius;
    static XgrnNode *_selectedNode;
    static int _pickStart;
    static XgrnSegment *_selectedSegment;

    Grid _segmentGrid;
    Grid _nodeGrid;
    bool _indexed;
    double _maxHalfWidth;  // the widest carriageway's half width, for picking
    std::vector<unsigned> _segmentStamps;
    std::vector<unsigned> _nodeStamps;
    unsigned _stamp;
    std::vector<int> _drawnSegments;
    std::vector<int> _drawnNodes;
    std::vector<int> _candidates;
};

#endif
