#include "XclkMouseHandler.h"

#include "XclkTimeController.h"
#include "XclkTimeIndicator.h"
#include "XclkTimeLine.h"
#include "XclkTimeLineWindow.h"
#include "XmtShell.h"
#include "XmtSymbols.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"

#include <X11/cursorfont.h>

namespace {

// The prediction view of a network view follows a dragged prediction marker at most this often
// (ms): the motion in between only moves the marker.
const unsigned long kViewUpdateDelay = 40;

bool symbolTrue(const char *name)
{
    XmtSymbol symbol = XmtLookupSymbol(name);
    if (symbol == nullptr) return false;
    Boolean value = False;
    XmtSymbolGetValue(symbol, (XtPointer)&value);
    return value != False;
}

}  // namespace

XclkMouseHandler::XclkMouseHandler(XclkTimeLine *ruler)
    : XmwMouseHandler(ruler), _marker(nullptr), _viewUpdateTimer(0)
{}

XclkMouseHandler::~XclkMouseHandler()
{
    if (_viewUpdateTimer) XtRemoveTimeOut(_viewUpdateTimer);
}

XclkTimeLine *XclkMouseHandler::ruler() const
{
    return static_cast<XclkTimeLine *>(drawingArea());
}

bool XclkMouseHandler::demoRunning()
{
    return symbolTrue("isDemoModeOn") && !symbolTrue("isDemoPauseOn");
}

void XclkMouseHandler::button1Press(const XmwPoint &p)
{
    if (demoRunning()) return;
    XclkTimeLine *r = ruler();
    _pressPoint = p;
    _lastPoint = p;
    _marker = r->findIndicator(p);
    if (_marker == nullptr) return;
    if (r->window() && XmwApplication::initialized())
        XDefineCursor(r->display(), r->window(), XmwApplication::the()->cursor(XC_sb_up_arrow));
    r->clear();
    r->setCopyMode();
    // The marker may be let go (or its window closed) while the redraw dispatches events.
    XclkTimeIndicator *marker = _marker;
    r->redrawExcept(marker);
    if (_marker != marker) return;
    r->setXorMode();
    _marker->draw();
}

void XclkMouseHandler::button1Motion(const XmwPoint &p)
{
    if (demoRunning() || _marker == nullptr) return;
    XclkTimeLine *r = ruler();
    r->setXorMode();
    _marker->draw();
    int x = p.x();
    _marker->setTimeFromX(x);
    _marker->draw();
    XclkRulerView *view = r->view();
    if (view && view->timeController() && view->timeController()->isPredictionMarker(_marker)) {
        // One redraw of the view for all the motion of a short while.
        if (_viewUpdateTimer == 0 && XmwApplication::initialized())
            _viewUpdateTimer = XtAppAddTimeOut(XmwApplication::the()->appContext(),
                                               kViewUpdateDelay, viewUpdateTC, this);
    }
    _lastPoint = p;
}

void XclkMouseHandler::viewUpdateTC(XtPointer handler, XtIntervalId *)
{
    XclkMouseHandler *self = static_cast<XclkMouseHandler *>(handler);
    self->_viewUpdateTimer = 0;
    XclkRulerView *view = self->ruler()->view();
    if (view) view->updatePredictionView();
}

void XclkMouseHandler::button1Release(const XmwPoint &)
{
    if (demoRunning() || _marker == nullptr) return;
    XclkTimeLine *r = ruler();
    XclkRulerView *view = r->view();
    if (view && view->timeController() && view->timeController()->isPredictionMarker(_marker)) {
        if (_viewUpdateTimer) {
            XtRemoveTimeOut(_viewUpdateTimer);
            _viewUpdateTimer = 0;
            view->updatePredictionView();
        }
        view->updatePredictionMode();
    }
    // Dragging moved only the marker: the next update puts it back on the time line's time.
    if (view) view->markerDropped(_marker);
    if (r->timeLineWindow()) r->timeLineWindow()->markerDropped(_marker);
    _marker = nullptr;
    if (r->window()) XUndefineCursor(r->display(), r->window());
    if (r->widget()) XmtDisplayDefaultCursor(r->widget());
    r->redrawAll();
}
