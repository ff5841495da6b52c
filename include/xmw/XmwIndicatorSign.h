// XmwIndicatorSign: an arrow-shaped marker whose tip lies at its position, pointing up (shape
// 0; body and texts below) or down (shape 1; body and texts above), with an optional stem
// beyond the tip. The texts are centred, left or right justified (0, 1, 2) for the arrow up;
// the arrow down always centres them.
#pragma once

#include "XmwIndicator.h"

class XmwIndicatorSign : public XmwIndicator {
public:
    enum { SHAPE_MIN = 0, SHAPE_MAX = 2 };
    enum { JUSTIFY_MIN = 0, JUSTIFY_MAX = 3 };

    // Stem 0, half width 6, height 12, notch 8. The assertions
    // "_shape >= SHAPE_MIN && _shape < SHAPE_MAX" and
    // "_justify >= JUSTIFY_MIN && _justify < JUSTIFY_MAX".
    explicit XmwIndicatorSign(XmwDrawingArea *area, int shape = 0, int justify = 0);

    void draw() override;
    // Within half width of x (ends included) and from y - stem to y + height (included).
    bool contains(const XmwPoint &p) override;

    void drawUp();
    void drawDown();

    int shape() const { return _shape; }
    void setShape(int shape) { _shape = shape; }
    int justify() const { return _justify; }
    void setJustify(int justify) { _justify = justify; }
    int stem() const { return _stem; }
    void setStem(int stem) { _stem = stem; }
    int halfWidth() const { return _halfWidth; }
    void setHalfWidth(int w) { _halfWidth = w; }
    int height() const { return _height; }
    void setHeight(int h) { _height = h; }
    int notch() const { return _notch; }
    void setNotch(int n) { _notch = n; }

private:
    void drawText(const char *text, const XmwPoint &p, int justify);

    int _shape;
    int _justify;
    int _stem;
    int _halfWidth;
    int _height;
    int _notch;
};
