#include "XgrnDrawingArea.h"

#include "GrnDrawableSegment.h"
#include "GrnLane.h"
#include "BaseException.h"
#include "GenericValue.h"
#include "GenericVariable.h"
#include "GrnLink.h"
#include "GrnNode.h"
#include "GrnPath.h"
#include "GrnSensor.h"
#include "GrnSignal.h"
#include "XgrnLane.h"
#include "XgrnNode.h"
#include "XmtImage.h"
#include "GrnLogNormalizer.h"
#include "GrnNormalizer.h"
#include "GrnWorldSpace.h"
#include "XgrnKeyHandler.h"
#include "XgrnLegend.h"
#include "XgrnMouseHandler.h"
#include "XgrnNetwork.h"
#include "XgrnSegment.h"
#include "XgrnState.h"
#include "XmtSymbols.h"
#include "XmwColor.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"
#include "XmwFont.h"

#include <X11/Intrinsic.h>
#include <X11/keysym.h>

#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <deque>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The six value normalizers, made before main in this order and never destroyed: whatever the
// order of the static objects, nothing that runs at the program's end finds them gone.
GrnNormalizer &densityN = *new GrnNormalizer;
GrnNormalizer &speedN = *new GrnNormalizer;
GrnLogNormalizer &countN = *new GrnLogNormalizer;
GrnNormalizer &flowN = *new GrnNormalizer;
GrnNormalizer &flow2N = *new GrnNormalizer;
GrnNormalizer &occupancyN = *new GrnNormalizer;

int symbolValue(const char *name, int fallback)
{
    XmtSymbol s = XmtLookupSymbol(name);
    if (!s) return fallback;
    // Int and Boolean symbols of the sizes the registry holds.
    switch (XmtSymbolSize(s)) {
    case sizeof(char): {
        char v = 0;
        XmtSymbolGetValue(s, (XtPointer)&v);
        return v;
    }
    case sizeof(short): {
        short v = 0;
        XmtSymbolGetValue(s, (XtPointer)&v);
        return v;
    }
    case sizeof(int): {
        int v = 0;
        XmtSymbolGetValue(s, (XtPointer)&v);
        return v;
    }
    case sizeof(long): {
        long v = 0;
        XmtSymbolGetValue(s, (XtPointer)&v);
        return (int)v;
    }
    default: return fallback;
    }
}

// The values of the per-view symbols; the symbol registry keeps their addresses for the whole
// run, so they live as long as the process.
std::deque<int> &viewSymbolStore()
{
    static auto &store = *new std::deque<int>;
    return store;
}

// The application symbols of the view's detail controls; a change of any of them may change
// what the views draw.
const char *const detailSymbols[] = {"viewType", "sensorTypes", "signalTypes", "sensorLabel",
                                     "isSignalLabelOn"};

void detailChangedCB(XmtSymbol, XtPointer area, XtArgVal)
{
    static_cast<XgrnDrawingArea *>(area)->detailSymbolChanged();
}

short clampShort(int v)
{
    return (short)(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

}  // namespace

XgrnStateSource *XgrnDrawingArea::_stateSource = nullptr;
int XgrnDrawingArea::_redrawing = 0;
int XgrnDrawingArea::_viewCounter = 0;

GrnNormalizer *XgrnDrawingArea::densityNormalizer()
{
    return &densityN;
}
GrnNormalizer *XgrnDrawingArea::speedNormalizer()
{
    return &speedN;
}
GrnNormalizer *XgrnDrawingArea::countNormalizer()
{
    return &countN;
}
GrnNormalizer *XgrnDrawingArea::flowNormalizer()
{
    return &flowN;
}
GrnNormalizer *XgrnDrawingArea::flow2Normalizer()
{
    return &flow2N;
}
GrnNormalizer *XgrnDrawingArea::occupancyNormalizer()
{
    return &occupancyN;
}

void XgrnDrawingArea::setNormalizerRanges()
{
    densityN.set(6.214, 43.51, false, 0);
    speedN.set(2.235, 35.76, true, 0);
    countN.set(0, 200, false, 0);
    flowN.set(0, 1800, false, 0);
    flow2N.set(0, 1800, false, 0);
    occupancyN.set(0, 30, false, 0);
}

XgrnDrawingArea::XgrnDrawingArea(Widget area, XgrnViewWindow *drawingWindow)
    : XmwDrawingArea(area), _network(nullptr), _flags(NeedsHome | Dirty), _state(nullptr),
      _stateLoaded(false), _demoSource(NoDemoSource), _failedSource(NoDemoSource),
      _drawingWindow(drawingWindow), _gridSize(100.0), _legend(nullptr), _keyHandler(nullptr),
      _mouseHandler(nullptr), _passState(nullptr), _batching(false), _fg(0), _lw(0), _xor(false),
      _setUp(false), _group(nullptr)
{
    assert(_drawingWindow != nullptr && "_drawingWindow != __null");
}

XgrnDrawingArea::~XgrnDrawingArea()
{
    if (_setUp)
        for (const char *name : detailSymbols)
            if (XmtSymbol s = XmtLookupSymbol(name))
                XmtSymbolRemoveCallback(s, detailChangedCB, (XtPointer)this);
    // The legend belongs to its area; it goes with it rather than outliving every closed view.
    delete _legend;
    delete _state;
    // The handlers take their event handlers off the widget while it still exists.
    delete _keyHandler;
    delete _mouseHandler;
}

void XgrnDrawingArea::initialize()
{
    XmwDrawingArea::initialize();
    if (_setUp || !initialized()) return;
    // The window's grid and legend toggles decide what every redraw adds.
    if (!_drawingWindow || !_drawingWindow->hasGridToggle())
        baseAssertFail("isGridOn() != __null", __FILE__, __LINE__, BASE_FUNCTION_SIGNATURE);
    if (!_drawingWindow->hasLegendToggle())
        baseAssertFail("isLegendOn() != __null", __FILE__, __LINE__, BASE_FUNCTION_SIGNATURE);
    _setUp = true;
    syncSize();
    _keyHandler = createKeyHandler();
    _mouseHandler = createMouseHandler();
    _legend = createLegend();
    _network = XgrnNetwork::the();
    int n = ++_viewCounter;
    std::deque<int> &store = viewSymbolStore();
    _thicknessName = ("segmentThicknessCode" + std::to_string(n)).c_str();
    store.push_back(symbolValue("segmentThicknessCode", 1));
    XmtVaRegisterSymbols(_thicknessName.c_str(), "Int", (Cardinal)sizeof(int), &store.back(),
                         nullptr);
    _colorName = ("segmentColorCode" + std::to_string(n)).c_str();
    store.push_back(symbolValue("segmentColorCode", 1));
    XmtVaRegisterSymbols(_colorName.c_str(), "Int", (Cardinal)sizeof(int), &store.back(), nullptr);
    for (const char *name : detailSymbols)
        if (XmtSymbol s = XmtLookupSymbol(name))
            XmtSymbolAddCallback(s, detailChangedCB, (XtPointer)this);
    resetView();
}

void XgrnDrawingArea::detailSymbolChanged()
{
    if (!isFlagSet(GeometryReady) || isFlagSet(NeedsHome) || !hasScale()) return;
    // What the last picture was drawn with, against the symbols now: sensors and signals are
    // drawn in the lanes view only.
    const XgrnViewSymbols &drawn = _symbols;
    int viewType = symbolValue("viewType", 1);
    bool changed = viewType != drawn.viewType;
    if (!changed && viewType == 0)
        changed = symbolValue("sensorTypes", 0) != drawn.sensorTypes ||
                  symbolValue("signalTypes", 0) != drawn.signalTypes ||
                  symbolValue("sensorLabel", 0) != drawn.sensorLabel ||
                  (symbolValue("isSignalLabelOn", 0) != 0) != drawn.isSignalLabelOn;
    if (changed) redraw();
}

void XgrnDrawingArea::syncSize()
{
    _view.setWindowSize(width(), height());
}

void XgrnDrawingArea::resetView()
{
    syncSize();
    _view.reset();
    _flags = Dirty;
    setNormalizerRanges();
}

XmwMouseHandler *XgrnDrawingArea::createMouseHandler()
{
    return new XgrnMouseHandler(this);
}

XmwKeyHandler *XgrnDrawingArea::createKeyHandler()
{
    return new XgrnKeyHandler(this);
}

XgrnLegend *XgrnDrawingArea::createLegend()
{
    return new XgrnLegend(this);
}

// Values to colours and widths.

Pixel XgrnDrawingArea::rampPixel(double fraction, bool lastRow) const
{
    float f = xgrnIsNumber(fraction) ? (float)fraction : 0.0f;
    return lastRow ? XmwColor::the()->rampColor(f) : XmwColor::the()->rampColor(f, colorRow());
}

Pixel XgrnDrawingArea::densityColor(double v)
{
    return xgrnIsNumber(v) ? rampPixel(densityN.normalize(v), false) : xgrnPixel(XgrnDarkGray);
}
Pixel XgrnDrawingArea::speedColor(double v)
{
    return xgrnIsNumber(v) ? rampPixel(speedN.normalize(v), false) : xgrnPixel(XgrnDarkGray);
}
Pixel XgrnDrawingArea::occupancyColor(double v)
{
    return xgrnIsNumber(v) ? rampPixel(occupancyN.normalize(v), true) : xgrnPixel(XgrnDarkGray);
}
Pixel XgrnDrawingArea::countColor(double v)
{
    return xgrnIsNumber(v) ? rampPixel(countN.normalize(v), true) : xgrnPixel(XgrnDarkGray);
}
Pixel XgrnDrawingArea::flowColor(double v)
{
    return xgrnIsNumber(v) ? rampPixel(flowN.normalize(v), false) : xgrnPixel(XgrnDarkGray);
}
Pixel XgrnDrawingArea::flow2Color(double v)
{
    return xgrnIsNumber(v) ? rampPixel(flow2N.normalize(v), true) : xgrnPixel(XgrnDarkGray);
}
int XgrnDrawingArea::densityWidth(double v)
{
    return xgrnIsNumber(v) ? xgrnValueWidth(densityN.normalize(v), widthScale()) : 0;
}
int XgrnDrawingArea::speedWidth(double v)
{
    return xgrnIsNumber(v) ? xgrnValueWidth(speedN.normalize(v), widthScale()) : 0;
}
int XgrnDrawingArea::occupancyWidth(double v)
{
    return xgrnIsNumber(v) ? xgrnValueWidth(occupancyN.normalize(v), widthScale()) : 0;
}
int XgrnDrawingArea::countWidth(double v)
{
    return xgrnIsNumber(v) ? xgrnValueWidth(countN.normalize(v), widthScale()) : 0;
}
int XgrnDrawingArea::flowWidth(double v)
{
    return xgrnIsNumber(v) ? xgrnValueWidth(flowN.normalize(v), widthScale()) : 0;
}
int XgrnDrawingArea::flow2Width(double v)
{
    return xgrnIsNumber(v) ? xgrnValueWidth(flow2N.normalize(v), widthScale()) : 0;
}

// View state.

double XgrnDrawingArea::setScale(double s)
{
    syncSize();
    double r = _view.setScale(s);
    int n = XmwFont::the()->sizesNum();
    setScalableFont(_view.fontIndex(n));
    return r;
}

void XgrnDrawingArea::updateWorldBox()
{
    syncSize();
    _view.updateWorldBox();
}

void XgrnDrawingArea::homeView()
{
    if (!isFlagSet(GeometryReady)) return;
    syncSize();
    GrnWorldSpace *ws = GrnWorldSpace::the();
    _view.setCentre(ws->centre());
    _view.setAngle(ws->rotation());
    double sx = ws->width() > 0 ? width() / ws->width() : _view.maxScale();
    double sy = ws->height() > 0 ? height() / ws->height() : _view.maxScale();
    setScale(std::min(sx, sy));
    clearFlag(NeedsHome);
}

bool XgrnDrawingArea::setGridSize(double g)
{
    if (!(g > 0) || !std::isfinite(g)) return false;
    _gridSize = g;
    return true;
}

bool XgrnDrawingArea::worldToPixel(const GrnPoint &p, XmwPoint &out) const
{
    int x, y;
    bool v = _view.worldToPixel(p, x, y);
    out.set(x, y);
    return v;
}

bool XgrnDrawingArea::worldToPixel(const GrnPoint &p, XPoint &out) const
{
    int x, y;
    bool v = _view.worldToPixel(p, x, y);
    out.x = clampShort(x);
    out.y = clampShort(y);
    return v;
}

bool XgrnDrawingArea::clipLine(const GrnPoint &a, const GrnPoint &b, XmwPoint &out1,
                               XmwPoint &out2) const
{
    int x1, y1, x2, y2;
    if (!_view.clipLine(a, b, x1, y1, x2, y2)) return false;
    out1.set(x1, y1);
    out2.set(x2, y2);
    return true;
}

bool XgrnDrawingArea::pointerPosition(XmwPoint &out) const
{
    if (!display() || !window()) return false;
    Window root, child;
    int rx, ry, wx, wy;
    unsigned mask;
    if (!XQueryPointer(display(), window(), &root, &child, &rx, &ry, &wx, &wy, &mask)) return false;
    out.set(wx, wy);
    return true;
}

bool XgrnDrawingArea::isGridOn() const
{
    return _drawingWindow->isGridOn();
}

bool XgrnDrawingArea::isLegendOn() const
{
    return _drawingWindow->isLegendOn();
}

// Detail predicates.

bool XgrnDrawingArea::showSensors() const
{
    return _symbols.viewType == 0 && _symbols.sensorTypes != 0 && detailLevel() > 1;
}
bool XgrnDrawingArea::showSignals() const
{
    return _symbols.viewType == 0 && _symbols.signalTypes != 0 && detailLevel() > 1;
}
bool XgrnDrawingArea::showLaneDots() const
{
    return _symbols.viewType == 0 && detailLevel() > 0;
}
bool XgrnDrawingArea::showLaneMarks() const
{
    return _symbols.viewType == 0 && detailLevel() > 1;
}

// The traffic state.

void XgrnDrawingArea::loadSymbols()
{
    _symbols.viewType = symbolValue("viewType", 1);
    _symbols.sensorTypes = symbolValue("sensorTypes", 0);
    _symbols.signalTypes = symbolValue("signalTypes", 0);
    _symbols.sensorColorCode = symbolValue("sensorColorCode", 3);
    _symbols.sensorLabel = symbolValue("sensorLabel", 0);
    _symbols.isSignalLabelOn = symbolValue("isSignalLabelOn", 0) != 0;
    _symbols.isVersionLabelOn = symbolValue("isVersionLabelOn", 0) != 0;
    _symbols.colorCode = _colorName.length() > 0 ? symbolValue(_colorName.c_str(), 1)
                                                 : symbolValue("segmentColorCode", 1);
    _symbols.thicknessCode = _thicknessName.length() > 0 ? symbolValue(_thicknessName.c_str(), 1)
                                                         : symbolValue("segmentThicknessCode", 1);
}

void XgrnDrawingArea::beginPass()
{
    loadSymbols();
    _passState = state3d();
}

namespace {
void segmentCountError(const char *name, int count, const char *networkFile, int networkCount)
{
    std::cerr << "Error: Number of segments in " << name << ".spd/dsy/flw (" << count << ") and "
              << networkFile << " (" << networkCount << ") does not match." << std::endl;
}
}  // namespace

XgrnState *XgrnDrawingArea::state3d()
{
    XgrnNetwork *net = _network ? _network : XgrnNetwork::the();
    const char *netFile = net->fileName().c_str() ? net->fileName().c_str() : "";
    if (!_stateSource || !_stateSource->isDemoMode()) {
        _demoSource = NoDemoSource;
        if (_state && _stateLoaded) return _state;
        const char *name = _stateSource ? _stateSource->realTimeBaseName() : nullptr;
        delete _state;
        _state = nullptr;
        if (!name || !*name) {
            std::cerr << "State3d: files not ready." << std::endl;
            _state = new XgrnState(nullptr);
        } else {
            _state = new XgrnState(name);
        }
        _stateLoaded = true;
        if (_state->nSegments() != net->nSegments())
            segmentCountError(name ? name : "", _state->nSegments(), netFile, net->nSegments());
        return _state;
    }

    _stateLoaded = false;
    int source;
    std::string name;
    int entries = _stateSource->state3dEntriesNum();
    if (entries > 0) {
        int idx = _drawingWindow->selectedState3dEntry() - 1;
        assert(idx >= 0 && idx < entries &&
               "idx >= 0 && idx < XzavParams::the()->state3dEntriesNum()");
        const char *entry = _stateSource->state3dEntry(idx);
        name = entry ? entry : "";
        source = idx;
    } else {
        name = xgrnDemoBaseName(netFile);
        source = PathDemoSource;
    }
    if (_state && _demoSource == source) return _state;
    // A source whose files did not match the network is not read again until the source
    // changes: no reload and no repeated message on every redraw.
    if (_failedSource == source && !_state) return nullptr;
    delete _state;
    _state = new XgrnState(name.c_str());
    _demoSource = source;
    _failedSource = NoDemoSource;
    if (_state->nSegments() != net->nSegments()) {
        segmentCountError(name.c_str(), _state->nSegments(), netFile, net->nSegments());
        delete _state;
        _state = nullptr;
        _demoSource = NoDemoSource;
        _failedSource = source;
    }
    return _state;
}

// Drawing state and batching.

void XgrnDrawingArea::setForeground(Pixel c)
{
    if (_batching) {
        if (c != _fg) _group = nullptr;
        _fg = c;
        return;
    }
    _fg = c;
    XmwDrawingArea::setForeground(c);
}

void XgrnDrawingArea::setLineWidth(int w)
{
    if (_batching) {
        if (w != _lw) _group = nullptr;
        _lw = w;
        return;
    }
    _lw = w;
    if (w != XmwDrawingArea::lineWidth()) XmwDrawingArea::setLineWidth(w);
}

void XgrnDrawingArea::setXorMode()
{
    if (_xor) return;
    flushBatch();
    _xor = true;
    XmwDrawingArea::setXorMode();
}

void XgrnDrawingArea::setCopyMode()
{
    if (!_xor) return;
    flushBatch();
    _xor = false;
    XmwDrawingArea::setCopyMode();
}

void XgrnDrawingArea::beginBatch()
{
    _batching = true;
    _group = nullptr;
}

void XgrnDrawingArea::endBatch()
{
    flushBatch();
    _batching = false;
}

void XgrnDrawingArea::flushBatch()
{
    if (!_batching) return;
    for (Group &g : _groups) {
        if (g.lines.empty() && g.points.empty()) continue;
        XmwDrawingArea::setForeground(g.fg);
        if (g.width != XmwDrawingArea::lineWidth()) XmwDrawingArea::setLineWidth(g.width);
        if (!g.lines.empty()) XmwDrawingArea::drawSegments(g.lines.data(), (int)g.lines.size());
        if (!g.points.empty()) XmwDrawingArea::drawPoints(g.points.data(), (int)g.points.size());
        g.lines.clear();
        g.points.clear();
    }
    XmwDrawingArea::setForeground(_fg);
    if (_lw != XmwDrawingArea::lineWidth()) XmwDrawingArea::setLineWidth(_lw);
}

XgrnDrawingArea::Group *XgrnDrawingArea::currentGroup()
{
    if (_group) return _group;
    unsigned long long key = ((unsigned long long)_fg << 16) ^ (unsigned)(_lw & 0xffff);
    auto it = _groupIndex.find(key);
    if (it != _groupIndex.end() && _groups[it->second].fg == _fg &&
        _groups[it->second].width == _lw) {
        _group = &_groups[it->second];
    } else {
        _groups.push_back(Group{_fg, _lw, {}, {}});
        _groupIndex[key] = _groups.size() - 1;
        _group = &_groups.back();
    }
    return _group;
}

void XgrnDrawingArea::addSegment(int x1, int y1, int x2, int y2)
{
    XSegment s = {clampShort(x1), clampShort(y1), clampShort(x2), clampShort(y2)};
    currentGroup()->lines.push_back(s);
}

void XgrnDrawingArea::pixelLines(const XPoint *points, int n)
{
    flushBatch();
    XmwDrawingArea::drawLines(points, n);
}

void XgrnDrawingArea::pixelFillPolygon(const XPoint *points, int n, int shape)
{
    flushBatch();
    XmwDrawingArea::fillPolygon(points, n, shape);
}

void XgrnDrawingArea::pixelCircle(const XPoint &c, int r, bool filled)
{
    flushBatch();
    if (filled)
        XmwDrawingArea::fillCircle(c, r);
    else
        XmwDrawingArea::drawCircle(c, r);
}

void XgrnDrawingArea::pixelText(const XPoint &p, const char *text, int alignment)
{
    if (!text) return;
    flushBatch();
    if (alignment < 0)
        drawStringLeft(text, p);
    else if (alignment > 0)
        drawStringRight(text, p);
    else
        drawStringCentered(text, p);
}

// World primitives.

bool XgrnDrawingArea::drawLine(const GrnPoint &a, const GrnPoint &b)
{
    int x1, y1, x2, y2;
    if (!_view.clipLine(a, b, x1, y1, x2, y2)) return false;
    if (_batching) {
        addSegment(x1, y1, x2, y2);
    } else {
        XPoint p = {clampShort(x1), clampShort(y1)}, q = {clampShort(x2), clampShort(y2)};
        XmwDrawingArea::drawLine(p, q);
    }
    return true;
}

bool XgrnDrawingArea::drawPoint(const GrnPoint &p)
{
    XPoint px;
    if (!worldToPixel(p, px)) return false;
    if (_batching)
        currentGroup()->points.push_back(px);
    else
        XmwDrawingArea::drawPoint(px);
    return true;
}

bool XgrnDrawingArea::drawCurve(const GrnSegment *s)
{
    if (!s) return false;
    if (!s->isArc()) return drawLine(s->start(), s->end());
    int n = arcPieces(s->radius(), s->arcAngle(), s->length());
    bool drew = false;
    GrnPoint prev = s->pointAt(1);
    for (int k = n; k >= 0; k--) {
        GrnPoint p = s->pointAt((double)k / n);
        drew |= drawLine(prev, p);
        prev = p;
    }
    return drew;
}

bool XgrnDrawingArea::drawText(const GrnPoint &p, const char *text, int alignment)
{
    XPoint px;
    if (!text || !worldToPixel(p, px)) return false;
    pixelText(px, text, alignment);
    return true;
}

bool XgrnDrawingArea::drawInt(const GrnPoint &p, int value, int alignment)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, "%d", value);
    return drawText(p, buf, alignment);
}

bool XgrnDrawingArea::drawFloat(const GrnPoint &p, float value, int precision, int alignment)
{
    char buf[256];
    std::snprintf(buf, sizeof buf, "%.*f",
                  precision < 0    ? 0
                  : precision > 30 ? 30
                                   : precision,
                  (double)value);
    return drawText(p, buf, alignment);
}

bool XgrnDrawingArea::drawDiamond(const GrnPoint &c, double angle, double r)
{
    XPoint p[5];
    double a[4] = {angle, angle + M_PI / 2, angle + M_PI, angle - M_PI / 2};
    for (int i = 0; i < 4; i++)
        if (!worldToPixel(c.offset(r, a[i]), p[i])) return false;
    p[4] = p[0];
    pixelLines(p, 5);
    return true;
}

bool XgrnDrawingArea::fillWorldPolygon(const GrnPoint *points, int n, int shape)
{
    if (!points || n <= 0) return false;
    std::vector<XPoint> px((size_t)n);
    bool any = false;
    for (int i = 0; i < n; i++) any |= worldToPixel(points[i], px[(size_t)i]);
    pixelFillPolygon(px.data(), n, shape);
    return any;
}

// Redraw.

void XgrnDrawingArea::clear()
{
    XmwDrawingArea::clear();
}

void XgrnDrawingArea::redraw()
{
    if (!isFlagSet(GeometryReady)) {
        clearFlag(Dirty);
        return;
    }
    syncSize();
    if (scale() < _view.minScale()) {
        setFont(XmwFont::the()->fixed());
        homeView();
    }
    _network->clearDrawnFlags(this);
    clear();
    if (isGridOn()) drawGrid();
    _network->draw(this);
    if (isLegendOn() && _legend) {
        setCopyMode();
        _legend->draw(this, 3);
    }
    if (_symbols.isVersionLabelOn) drawVersionLabel();
    // The picture under the query highlight was drawn anew: so is the highlight, and the record
    // of it stays true to the screen.
    redrawHighlight();
    if (widget()) {
        XtAppContext app = XtWidgetToApplicationContext(widget());
        ++_redrawing;
        while (XtAppPending(app)) XtAppProcessEvent(app, XtIMAll);
        --_redrawing;
    }
    clearFlag(Dirty);
}

void XgrnDrawingArea::redrawHighlight()
{
    if (!_highlighted) return;
    setXorMode();
    _highlighted->setHighlightWidth(_highlighted->lastThickness());
    _highlighted->highlight(this, XmwColor::the()->white());
    _highlightedWidth = _highlighted->highlightWidth();
    setCopyMode();
}

void XgrnDrawingArea::drawGrid()
{
    GrnWorldSpace *ws = GrnWorldSpace::the();
    const double *b = _view.box();
    double x0, y0;
    long nx, ny;
    if (!_view.gridRange(_gridSize, ws->worldMin().x(), ws->worldMax().x(),
                         b[XgrnViewTransform::MinX], b[XgrnViewTransform::MaxX], x0, nx) ||
        !_view.gridRange(_gridSize, ws->worldMin().y(), ws->worldMax().y(),
                         b[XgrnViewTransform::MinY], b[XgrnViewTransform::MaxY], y0, ny))
        return;
    setForeground(xgrnPixel(XgrnBlue));
    setXorMode();
    setLineStyle(LineSolid);
    std::vector<XPoint> pts;
    pts.reserve(4096);
    for (long i = 0; i < nx; i++) {
        double x = x0 + i * _gridSize;
        for (long j = 0; j < ny; j++) {
            XPoint p;
            if (!worldToPixel(GrnPoint(x, y0 + j * _gridSize), p)) continue;
            pts.push_back(p);
            if (pts.size() == 4096) {
                drawPoints(pts.data(), (int)pts.size());
                pts.clear();
            }
        }
    }
    if (!pts.empty()) drawPoints(pts.data(), (int)pts.size());
}

void XgrnDrawingArea::expose()
{
    if (!isFlagSet(NeedsHome) && hasScale()) redraw();
}

void XgrnDrawingArea::resize()
{
    syncSize();
    if (!isFlagSet(NeedsHome) && hasScale()) {
        updateWorldBox();
        redraw();
    } else {
        clear();
    }
}

// View changes.

void XgrnDrawingArea::zoom(double s)
{
    setScale(s);
    redraw();
}

void XgrnDrawingArea::zoomToBox(const XmwPoint &p1, const XmwPoint &p2)
{
    syncSize();
    _view.setCentre(_view.screenToWorld((p1.x() + p2.x()) / 2, (p1.y() + p2.y()) / 2));
    double s;
    if (_view.boxScale(p1.x(), p1.y(), p2.x(), p2.y(), s)) setScale(s);
    updateWorldBox();
    redraw();
}

void XgrnDrawingArea::zoomInAt(const XmwPoint &p)
{
    syncSize();
    _view.setCentre(screenToWorld(p));
    setScale(scale() * 1.25);
    redraw();
}

void XgrnDrawingArea::zoomOutAt(const XmwPoint &p)
{
    syncSize();
    _view.setCentre(screenToWorld(p));
    setScale(scale() * 0.75);
    redraw();
}

void XgrnDrawingArea::rotateTo(double a)
{
    _view.setAngle(a);
    updateWorldBox();
    redraw();
}

void XgrnDrawingArea::rotateByDrag(const XmwPoint &from, const XmwPoint &to)
{
    syncSize();
    const GrnPoint &c = _view.centre();
    double a1 = c.angleTo(screenToWorld(from)), a2 = c.angleTo(screenToWorld(to));
    _view.setAngle(xgrnWrapAngle(angle() + a2 - a1));
    updateWorldBox();
    clear();
    if (isGridOn()) drawGrid();
    _network->draw(this);
}

void XgrnDrawingArea::pan(int direction, double fraction)
{
    syncSize();
    int x, y;
    if (_view.panPixel(direction, fraction, x, y)) centerAt(XmwPoint(x, y));
}

void XgrnDrawingArea::panByDrag(const XmwPoint &from, const XmwPoint &to)
{
    if (!hasScale()) return;
    double o = (to.x() - from.x()) / scale(), r = (to.y() - from.y()) / scale();
    const GrnPoint &c = _view.centre();
    double cs = _view.cosine(), sn = _view.sine();
    _view.setCentre(GrnPoint(c.x() - (o * cs - r * sn), c.y() + (r * cs + o * sn)));
    updateWorldBox();
    _network->clearDrawnFlags(this);
    clear();
    if (isGridOn()) drawGrid();
    _network->drawSegments(this);
}

void XgrnDrawingArea::centerAtWorld(const GrnPoint &p)
{
    _view.setCentre(p);
    updateWorldBox();
    redraw();
}

void XgrnDrawingArea::centerAt(const XmwPoint &p)
{
    setCenter(p);
    redraw();
}

void XgrnDrawingArea::setCenter(const XmwPoint &p)
{
    syncSize();
    _view.setCentre(screenToWorld(p));
    updateWorldBox();
}

namespace {
double factorFor(int modifier, double ctrl, double none, double shift)
{
    return modifier == 0 ? ctrl : modifier == 2 ? shift : none;
}
}  // namespace

void XgrnDrawingArea::zoomByKey(KeySym key, int modifier)
{
    double f = factorFor(modifier, 1.05, 1.25, 1.5);
    if (key == XK_I || key == XK_i)
        zoom(scale() * f);
    else if (key == XK_O || key == XK_o)
        zoom(scale() / f);
}

void XgrnDrawingArea::rotateByKey(KeySym key, int modifier)
{
    double step = factorFor(modifier, M_PI / 32, M_PI / 8, M_PI / 4);
    double a;
    if (key == XK_K || key == XK_k || key == XK_slash || key == XK_KP_Divide)
        a = angle() - step;
    else if (key == XK_J || key == XK_j || key == XK_backslash)
        a = angle() + step;
    else
        return;
    rotateTo(xgrnWrapAngle(a));
}

void XgrnDrawingArea::panByKey(KeySym key, int modifier)
{
    int d = 0;
    switch (key) {
    case XK_D:
    case XK_d:
    case XK_Down:
    case XK_KP_Down:
    case XK_KP_2: d = 2; break;
    case XK_L:
    case XK_l:
    case XK_Left:
    case XK_KP_Left:
    case XK_KP_4: d = 4; break;
    case XK_R:
    case XK_r:
    case XK_Right:
    case XK_KP_Right:
    case XK_KP_6: d = 6; break;
    case XK_U:
    case XK_u:
    case XK_Up:
    case XK_KP_Up:
    case XK_KP_8: d = 8; break;
    case XK_KP_Home:
    case XK_KP_7: d = 7; break;
    case XK_KP_Prior:
    case XK_KP_9: d = 9; break;
    case XK_KP_Next:
    case XK_KP_3: d = 3; break;
    case XK_KP_End:
    case XK_KP_1: d = 1; break;
    default: return;
    }
    pan(d, factorFor(modifier, 0.02, 0.1, 0.25));
}

// Query labels and marks.

void XgrnDrawingArea::markPoint(const GrnPoint &p, const char *text, int flags, bool recentre)
{
    if (recentre && !isVisible(p)) {
        _view.setCentre(p);
        updateWorldBox();
        redraw();
    }
    if (flags & 2) {
        setForeground(xgrnPixel(XgrnCyan));
        double r = std::max(fontHeight() / std::max(scale(), 1e-6), 1.83);
        drawDiamond(p, M_PI / 2, r);
    }
    if (text && (flags & 1)) {
        setForeground(xgrnPixel(XgrnYellow));
        drawText(p, text, 0);
    }
}

void XgrnDrawingArea::showSegmentLabel(const XmwPoint &p, int type)
{
    static Pixel labelColor = XmwColor::the()->rampColor(0.25f);
    XgrnSegment *s = _network ? _network->nearestSegment(screenToWorld(p)) : nullptr;
    if (!s) return;
    std::ostringstream text;
    GrnLink *l = s->link();
    int linkCode = l ? l->code() : 0;
    if (type == 1 && l && l->name()) {
        text << l->name();
    } else {
        text << linkCode << ":" << s->code();
    }
    if (type == 2) {
        if (l && l->nSegments() > 1)
            text << " [" << s->indexInLink() + 1 << "/" << l->nSegments() << "]";
        text << " (";
        for (int i = 0; i < s->nLanes(); i++) {
            GrnLane *lane = s->lane(i);
            if (i > 0) text << "|";
            text << (lane ? lane->code() : 0);
        }
        text << ")";
    }
    setForeground(labelColor);
    XPoint px = {clampShort(p.x()), clampShort(p.y())};
    pixelText(px, text.str().c_str(), 0);
}

std::string XgrnDrawingArea::describePoint(const XmwPoint &p) const
{
    GrnPoint w = screenToWorld(p);
    GrnPoint n = GrnWorldSpace::the()->toNative(w);
    std::ostringstream text;
    text << "X(" << p.x() << " " << p.y() << ") World(" << w << ") Database(" << n << ")";
    return text.str();
}

// Element lookup.

std::string XgrnDrawingArea::showElement(int kind, const char *codeText, const char *text,
                                         int flags)
{
    static const char *kinds[] = {"node",   "link",   "segment", "lane",
                                  "sensor", "signal", "od",      "path"};
    if (kind < 0 || kind > 7 || !_network) return std::string();
    const char *ct = codeText ? codeText : "";
    int code = std::atoi(ct);
    bool found = false;
    switch (kind) {
    case 0:
        if (XgrnNode *n = static_cast<XgrnNode *>(_network->findNode(code))) {
            markPoint(n->position(), text, flags, true);
            found = true;
        }
        break;
    case 1:
        if (GrnLink *l = _network->findLink(code)) {
            GrnDrawableSegment *first = static_cast<GrnDrawableSegment *>(l->firstSegment());
            if (first) markPoint(first->middlePointAt(0.5), text, flags, true);
            setXorMode();
            for (int i = 0; i < l->nSegments(); i++) {
                XgrnSegment *s = static_cast<XgrnSegment *>(l->segment(i));
                if (s) s->highlight(this, xgrnPixel(XgrnYellow));
            }
            found = true;
        }
        break;
    case 2:
        if (XgrnSegment *s = static_cast<XgrnSegment *>(_network->findSegment(code))) {
            markPoint(s->middlePointAt(0.5), text, flags, true);
            setXorMode();
            s->highlight(this, xgrnPixel(XgrnLightRed));
            found = true;
        }
        break;
    case 3:
        if (XgrnLane *l = static_cast<XgrnLane *>(_network->findLane(code))) {
            markPoint(l->centrePointAt(0.5), text, flags, true);
            setXorMode();
            double w = scale() * 1.83;
            setLineWidth(w < 2 ? 2 : w > 5 ? 5 : (int)w);
            l->highlight(this, XmwColor::the()->orange());
            setLineWidth(0);
            found = true;
        }
        break;
    case 4:
        if (GrnSensor *s = _network->findSensor(code)) {
            markPoint(s->position(), text, flags, true);
            found = true;
        }
        break;
    case 5:
        if (GrnSignal *s = _network->findSignal(code)) {
            markPoint(s->position(), text, flags, true);
            found = true;
        }
        break;
    case 6: {
        int a = 0, b = 0;
        if (std::sscanf(ct, "%d-%d", &a, &b) == 2 || std::sscanf(ct, "%d,%d", &a, &b) == 2 ||
            std::sscanf(ct, "%d%d", &a, &b) == 2 || std::sscanf(ct, "%d/%d", &a, &b) == 2) {
            GrnNode *na = _network->findNode(a), *nb = _network->findNode(b);
            if (na && nb) {
                showNodePair(na, nb, text, flags);
                found = true;
            }
        }
        break;
    }
    default: break;
    }
    if (found) return std::string();
    return std::string("No ") + kinds[kind] + " with code " + ct + " exists.";
}

void XgrnDrawingArea::showNodePair(GrnNode *a, GrnNode *b, const char *text, int flags)
{
    if (!a || !b) return;
    const GrnPoint &pa = static_cast<XgrnNode *>(a)->position();
    const GrnPoint &pb = static_cast<XgrnNode *>(b)->position();
    markPoint(GrnPoint(pa, pb, 0.5), text, flags, !isVisible(pa) && !isVisible(pb));
    if (flags & 2) {
        setForeground(xgrnPixel(XgrnLightRed));
        drawLine(pa, pb);
        double r = std::max(fontHeight() / std::max(scale(), 1e-6), 1.83);
        setForeground(xgrnPixel(XgrnGreen));
        drawDiamond(pa, M_PI / 2, r);
        setForeground(xgrnPixel(XgrnRed));
        drawDiamond(pb, 0.0, r);
    }
    if (flags & 1) {
        setForeground(xgrnPixel(XgrnCyan));
        drawInt(pa, a->code(), 0);
        setForeground(xgrnPixel(XgrnMagenta));
        drawInt(pb, b->code(), 0);
    }
}

void XgrnDrawingArea::showPath(GrnPath *path, int flags)
{
    if (!path) return;
    double w = scale() * 3.66;
    setLineWidth(w < 4 ? 4 : w > 10 ? 10 : (int)w);
    setCopyMode();
    for (int i = 0; i < path->nLinks(); i++) {
        GrnLink *l = path->link(i);
        for (int k = 0; l && k < l->nSegments(); k++) {
            XgrnSegment *s = static_cast<XgrnSegment *>(l->segment(k));
            if (!s) continue;
            s->setHighlightWidth(currentLineWidth());
            s->highlight(this, xgrnPixel(XgrnYellow));
        }
    }
    setLineWidth(0);
    GrnLink *first = path->firstLink();
    GrnDrawableSegment *s =
        first ? static_cast<GrnDrawableSegment *>(first->firstSegment()) : nullptr;
    if (flags && s) {
        GrnPoint p = s->middlePointAt(0.75);
        if (isVisible(p)) {
            std::string text;
            if (flags & 2) text += std::to_string(path->code());
            text += ")";
            setForeground(xgrnPixel(XgrnLightRed));
            drawText(p, text.c_str(), 0);
        }
    }
}

void XgrnDrawingArea::fitWindowToWorld()
{
    if (!widget()) return;
    GrnWorldSpace *ws = GrnWorldSpace::the();
    int w = xgrnRound(ws->width() * scale()), h = xgrnRound(ws->height() * scale());
    XtVaSetValues(widget(), XtNwidth, (Dimension)std::max(1, std::min(w, 32767)), XtNheight,
                  (Dimension)std::max(1, std::min(h, 32767)), nullptr);
}

void XgrnDrawingArea::loadFontSizes(const GenericVariable *sizes)
{
    if (!sizes || sizes->size() < 1) return;
    XmwFont *f = XmwFont::the();
    f->sizesClear();
    for (int i = 0; i < sizes->size(); i++)
        if (const GenericValue *v = sizes->valueAt(i)) f->sizesRegister(v->asInt());
}

bool XgrnDrawingArea::drawNamedPixmap(const XmwPoint &p, const char *name)
{
    Widget shell = XmwApplication::the()->widget();
    Pixmap pm = shell && name ? XmtGetPixmap(shell, nullptr, name) : 0;
    if (!pm) {
        std::cerr << "Error: failed creating pixmap " << (name ? name : "") << std::endl;
        return false;
    }
    flushBatch();
    drawPixmap(p, pm);
    return true;
}
