// XgrnDrawingArea: the canvas of one network view. It adds to the framework's drawing area a
// view transform between world coordinates and pixels, the full redraw of the network (grid,
// segments, sensors, signals, nodes, legend), zoom, pan, rotate and centre, the level of
// detail, the value-to-colour and value-to-width mappings through six process-wide value
// normalizers, and the choice of the traffic state that supplies the values.
//
// Lines drawn between beginBatch and endBatch are gathered per colour and line width and sent
// as one request per group; picture elements drawn in exclusive-or mode are drawn at once.
#ifndef XGRNDRAWINGAREA_H
#define XGRNDRAWINGAREA_H

#include "BaseString.h"
#include "GrnPoint.h"
#include "XgrnColorCode.h"
#include "XgrnViewHost.h"
#include "XgrnViewTransform.h"
#include "XmwDrawingArea.h"

#include <string>
#include <unordered_map>
#include <vector>

class GrnNormalizer;
class GrnSegment;
class GrnNode;
class GrnPath;
class GenericVariable;
class XgrnNetwork;
class XgrnSegment;
class XgrnState;
class XgrnLegend;
class XmwKeyHandler;
class XmwMouseHandler;

// The application symbols the drawing reads, taken once per pass.
struct XgrnViewSymbols {
    int viewType = 1;
    int sensorTypes = 0;
    int signalTypes = 0;
    int sensorColorCode = 3;
    int sensorLabel = 0;
    bool isSignalLabelOn = false;
    bool isVersionLabelOn = false;
    int colorCode = 1;      // this view's segment colour code
    int thicknessCode = 1;  // this view's segment thickness code
};

// The pixel of a named colour.
Pixel xgrnPixel(XgrnColorName name);

class XgrnDrawingArea : public XmwDrawingArea {
public:
    enum Flags {
        NeedsHome = (int)0x80000000,
        Dirty = 0x40000000,
        Dragging = 0x04000000,
        GeometryReady = 0x01000000,
        SensorsDrawn = 2,
        SignalsDrawn = 1
    };
    enum { NoDemoSource = -3, PathDemoSource = -2 };

    // The window must not be null (assertion "_drawingWindow != __null").
    XgrnDrawingArea(Widget area, XgrnViewWindow *drawingWindow);
    ~XgrnDrawingArea() override;

    void initialize() override;
    void expose() override;
    void resize() override;

    virtual void resetView();
    virtual XmwMouseHandler *createMouseHandler();
    virtual XmwKeyHandler *createKeyHandler();
    virtual XgrnLegend *createLegend();

    // Values to colours and widths (Pixel; pixels of line width).
    virtual Pixel densityColor(double v);
    virtual Pixel speedColor(double v);
    virtual Pixel occupancyColor(double v);
    virtual Pixel countColor(double v);
    virtual Pixel flowColor(double v);
    virtual Pixel flow2Color(double v);
    virtual int densityWidth(double v);
    virtual int speedWidth(double v);
    virtual int occupancyWidth(double v);
    virtual int countWidth(double v);
    virtual int flowWidth(double v);
    virtual int flow2Width(double v);

    // View changes; each ends with a redraw unless said otherwise.
    virtual void zoom(double s);
    virtual void zoomToBox(const XmwPoint &p1, const XmwPoint &p2);
    virtual void zoomInAt(const XmwPoint &p);
    virtual void zoomOutAt(const XmwPoint &p);
    virtual void rotateTo(double a);
    // Runs on every motion of a rotate drag: segments only, no legend.
    virtual void rotateByDrag(const XmwPoint &from, const XmwPoint &to);
    virtual void pan(int direction, double fraction);
    // Runs on every motion of a pan drag: segments only.
    virtual void panByDrag(const XmwPoint &from, const XmwPoint &to);
    virtual void centerAtWorld(const GrnPoint &p);
    virtual void centerAt(const XmwPoint &p);
    // No redraw.
    virtual void setCenter(const XmwPoint &p);
    // Key forms; modifier 0 Control, 1 none, 2 Shift.
    void zoomByKey(KeySym key, int modifier);
    void rotateByKey(KeySym key, int modifier);
    void panByKey(KeySym key, int modifier);

    // Primitives in world coordinates; each returns whether it drew.
    virtual bool drawCurve(const GrnSegment *segment);
    virtual bool drawLine(const GrnPoint &a, const GrnPoint &b);
    virtual bool drawPoint(const GrnPoint &p);
    virtual bool drawText(const GrnPoint &p, const char *text, int alignment);
    virtual bool drawInt(const GrnPoint &p, int value, int alignment);
    virtual bool drawFloat(const GrnPoint &p, float value, int precision, int alignment);
    bool drawDiamond(const GrnPoint &c, double angle, double r);
    bool drawSmallDiamond(const GrnPoint &c, double angle) { return drawDiamond(c, angle, 0.915); }
    bool fillWorldPolygon(const GrnPoint *points, int n, int shape);

    // Pixel primitives that keep their place after the lines gathered so far.
    void pixelLines(const XPoint *points, int n);
    void pixelFillPolygon(const XPoint *points, int n, int shape);
    void pixelCircle(const XPoint &c, int r, bool filled);
    void pixelText(const XPoint &p, const char *text, int alignment);

    // Drawing state; the mode and colour changes keep the gathered lines in order.
    void setForeground(Pixel c);
    void setLineWidth(int w);
    void setXorMode();
    void setCopyMode();
    Pixel currentForeground() const { return _fg; }
    int currentLineWidth() const { return _lw; }
    void beginBatch();
    void endBatch();

    // The query tool's label of the segment nearest to a pixel (removed by the next redraw).
    void showSegmentLabel(const XmwPoint &p, int type);
    // "X(...) World(...) Database(...)" for a pixel.
    std::string describePoint(const XmwPoint &p) const;
    // Marks a world point with a diamond (flags bit 2) and a text (bit 1).
    void markPoint(const GrnPoint &p, const char *text, int flags, bool recentre);

    // Element lookup by kind (0 node, 1 link, 2 segment, 3 lane, 4 sensor, 5 signal, 6 od,
    // 7 path) and code text; the text composed when nothing is found (empty when found).
    std::string showElement(int kind, const char *codeText, const char *text, int flags);
    void showNodePair(GrnNode *a, GrnNode *b, const char *text, int flags);
    void showPath(GrnPath *path, int flags);
    // The widget's size for the whole world at the current scale.
    void fitWindowToWorld();
    // The point sizes of the scalable fonts from the integer values of a variable.
    void loadFontSizes(const GenericVariable *sizes);
    bool drawNamedPixmap(const XmwPoint &p, const char *name);
    // Further detail predicates.
    bool showDetail2() const { return _symbols.viewType == 0 && detailLevel() > 1; }
    bool showDetail3() const { return _symbols.viewType == 0 && detailLevel() > 2; }
    bool showWhenStill() const
    {
        return _symbols.viewType == 0 && !isFlagSet(Dragging) && detailLevel() > 1;
    }
    virtual void drawVersionLabel() {}

    virtual void redraw();
    virtual void drawGrid();
    void clear() override;

    // The traffic state that colours this view (loaded on demand); may be null.
    XgrnState *state3d();
    // The state and symbols of the pass under way (taken by beginPass).
    void beginPass();
    XgrnState *passState() const { return _passState; }
    const XgrnViewSymbols &symbols() const { return _symbols; }
    XgrnViewSymbols &symbols() { return _symbols; }
    // Reads the application and view symbols into symbols().
    void loadSymbols();

    // Detail predicates.
    bool showSensors() const;
    bool showSignals() const;
    bool showLaneDots() const;
    bool showLaneMarks() const;
    bool areSensorsShown() const { return hasScale() && showSensors(); }

    // View state.
    const XgrnViewTransform &view() const { return _view; }
    XgrnViewTransform &view() { return _view; }
    double scale() const { return _view.scale(); }
    bool hasScale() const { return _view.hasScale(); }
    double setScale(double s);
    int detailLevel() const { return _view.detailLevel(); }
    float colorRow() const { return _view.colorRow(); }
    short labelStep() const { return _view.labelStep(); }
    int widthScale() const { return _view.widthScale(); }
    double angle() const { return _view.angle(); }
    const GrnPoint &center() const { return _view.centre(); }
    void updateWorldBox();
    void updateDetailLevel() { _view.updateDetailLevel(); }
    void homeView();
    GrnPoint worldToScreen(const GrnPoint &p) const { return _view.worldToScreen(p); }
    GrnPoint screenToWorld(const XmwPoint &p) const { return _view.screenToWorld(p.x(), p.y()); }
    bool worldToPixel(const GrnPoint &p, XmwPoint &out) const;
    bool worldToPixel(const GrnPoint &p, XPoint &out) const;
    bool isVisible(const GrnPoint &p) const { return _view.isVisible(p); }
    bool clipLine(const GrnPoint &a, const GrnPoint &b, XmwPoint &out1, XmwPoint &out2) const;
    int arcPieces(double r, double phi, double len) const { return _view.arcPieces(r, phi, len); }
    bool pointerPosition(XmwPoint &out) const;

    double gridSize() const { return _gridSize; }
    // Sizes of 0 or less are refused (false) and the old size kept.
    bool setGridSize(double g);
    int flags() const { return _flags; }
    void setFlag(int f) { _flags |= f; }
    void clearFlag(int f) { _flags &= ~f; }
    bool isFlagSet(int f) const { return (_flags & f) != 0; }

    XgrnNetwork *network() const { return _network; }
    XgrnLegend *legend() const { return _legend; }
    XmwKeyHandler *keyHandler() const { return _keyHandler; }
    XmwMouseHandler *mouseHandler() const { return _mouseHandler; }
    XgrnViewWindow *drawingWindow() const { return _drawingWindow; }
    bool isGridOn() const;
    bool isLegendOn() const;
    XgrnState *currentState() const { return _state; }
    const BaseString &thicknessSymbolName() const { return _thicknessName; }
    const BaseString &colorSymbolName() const { return _colorName; }
    int demoSource() const { return _demoSource; }
    // The segment the query tool highlights in this view, and the width it was drawn with.
    XgrnSegment *highlightedSegment() const { return _highlighted; }
    int highlightedWidth() const { return _highlightedWidth; }
    void setHighlighted(XgrnSegment *s, int width)
    {
        _highlighted = s;
        _highlightedWidth = width;
    }
    // Draws the recorded highlight in exclusive-or at the segment's drawn thickness and records
    // that width: for a new pick, and again over a picture drawn anew (every full redraw).
    void redrawHighlight();
    // One of the detail symbols ("viewType", "sensorTypes", "signalTypes", "sensorLabel",
    // "isSignalLabelOn") changed: redraws when the picture shown depends on the change.
    void detailSymbolChanged();

    // The six process-wide value normalizers.
    static GrnNormalizer *densityNormalizer();
    static GrnNormalizer *speedNormalizer();
    static GrnNormalizer *countNormalizer();
    static GrnNormalizer *flowNormalizer();
    static GrnNormalizer *flow2Normalizer();
    static GrnNormalizer *occupancyNormalizer();
    static void setNormalizerRanges();

    // The application's demo toggle, state3d entries and real-time name (none: real time
    // without a name).
    static void setStateSource(XgrnStateSource *source) { _stateSource = source; }
    static XgrnStateSource *stateSource() { return _stateSource; }
    // Whether some area is inside the event loop at the end of its redraw: windows are not
    // deleted then (the loop may be drawing them).
    static bool redrawing() { return _redrawing > 0; }

private:
    void addSegment(int x1, int y1, int x2, int y2);
    void flushBatch();
    void syncSize();
    Pixel rampPixel(double fraction, bool lastRow) const;

    static XgrnStateSource *_stateSource;
    static int _redrawing;
    static int _viewCounter;

    XgrnNetwork *_network;
    int _flags;
    XgrnState *_state;
    bool _stateLoaded;
    int _demoSource;
    int _failedSource;  // a demo source whose files did not match; not loaded again
    BaseString _thicknessName;
    BaseString _colorName;
    XgrnViewWindow *_drawingWindow;
    XgrnViewTransform _view;
    double _gridSize;
    XgrnLegend *_legend;
    XmwKeyHandler *_keyHandler;
    XmwMouseHandler *_mouseHandler;
    XgrnSegment *_highlighted = nullptr;
    int _highlightedWidth = 0;

    XgrnState *_passState;
    XgrnViewSymbols _symbols;

    // Gathered lines and points per (colour, width).
    bool _batching;
    Pixel _fg;
    int _lw;
    bool _xor;
    bool _setUp;
    struct Group {
        Pixel fg;
        int width;
        std::vector<XSegment> lines;
        std::vector<XPoint> points;
    };
    std::vector<Group> _groups;
    std::unordered_map<unsigned long long, size_t> _groupIndex;
    Group *_group;
    Group *currentGroup();
};

#endif
