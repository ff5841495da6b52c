// XgrnKeyHandler: the keys of a network view. Letters, the cursor keys and the numeric keypad
// zoom, turn and pan the picture, bring back the home view and toggle the grid, the legend, the
// version label and the map features. The held Shift or Control key chooses the step size.
#ifndef XGRNKEYHANDLER_H
#define XGRNKEYHANDLER_H

#include "XmwKeyHandler.h"

class XgrnDrawingArea;

class XgrnKeyHandler : public XmwKeyHandler {
public:
    explicit XgrnKeyHandler(XgrnDrawingArea *area);
    ~XgrnKeyHandler() override;

    void keyPress(KeySym keysym) override;
    // By the held modifier: Control c, Shift s, none or any other p.
    virtual double modifierFactor(double c, double p, double s);

private:
    XgrnDrawingArea *area() const;
};

#endif
