// The view arithmetic of a network drawing area, apart from any drawing: the transform between
// world coordinates (metres) and window pixels, the scale limits, the level of detail, the
// visible world box, line clipping, arc subdivision and the grid's extent.
#ifndef XGRNVIEWTRANSFORM_H
#define XGRNVIEWTRANSFORM_H

#include "GrnPoint.h"

#include <string>

// Rounds by adding 0.5 and truncating toward zero (-1.7 gives -1). Values beyond the range of
// an int are clamped first.
int xgrnRound(double v);

// The angle wrapped once into [0, 2 pi): below 0 adds 2 pi, 2 pi or more subtracts it.
double xgrnWrapAngle(double a);

class XgrnViewTransform {
public:
    // Visible box indices: minimum x, maximum y, maximum x, minimum y.
    enum { MinX = 0, MaxY = 1, MaxX = 2, MinY = 3 };

    XgrnViewTransform();

    // Angle 0, scale 0, the visible box unbounded, scale limits 0.02 and 10, colour row 1.
    void reset();

    void setWindowSize(int w, int h)
    {
        _width = w;
        _height = h;
    }
    int width() const { return _width; }
    int height() const { return _height; }

    const GrnPoint &centre() const { return _centre; }
    void setCentre(const GrnPoint &c) { _centre = c; }
    double angle() const { return _angle; }
    double sine() const { return _sine; }
    double cosine() const { return _cosine; }
    // Sets the angle as given (no wrap) with its sine and cosine.
    void setAngle(double a);

    double scale() const { return _scale; }
    bool hasScale() const { return _scale > 0.00001; }
    double minScale() const { return _minScale; }
    double maxScale() const { return _maxScale; }
    void setMinScale(double s) { _minScale = s; }
    void setMaxScale(double s) { _maxScale = s; }
    // Clamps into the scale limits, then updates the detail level and the visible box.
    double setScale(double s);
    // The index of the scalable font for the scale among n point sizes.
    int fontIndex(int nSizes) const;

    int detailLevel() const { return _detail; }
    float colorRow() const { return _colorRow; }
    short labelStep() const { return _labelStep; }
    int widthScale() const { return _widthScale; }
    // Pixel width of one lane: round(scale x 3.66).
    int lanePixels() const { return xgrnRound(_scale * 3.66); }
    void updateDetailLevel();
    // The visible box: the world rectangle that holds the whole window at the current angle
    // (the window itself at angle 0).
    void updateWorldBox();
    const double *box() const { return _box; }
    void setBox(double minX, double maxY, double maxX, double minY);

    // Unrounded pixel coordinates of a world point, and back.
    GrnPoint worldToScreen(const GrnPoint &p) const;
    GrnPoint screenToWorld(int px, int py) const;
    // Rounded pixel of the world point; true when the point lies in the visible box.
    bool worldToPixel(const GrnPoint &p, int &x, int &y) const;
    // Inside the visible box, edges included.
    bool isVisible(const GrnPoint &p) const;
    // Inside the visible box grown by a margin (world units).
    bool isNearVisible(const GrnPoint &p, double margin) const;
    // Whether the box [x0, x1] x [y0, y1] meets the visible box (edges included).
    bool boxVisible(double x0, double y0, double x1, double y1) const;

    // Clips the segment a-b against the window; the visible part's ends in pixels (out1 the
    // end toward a). False when nothing of it lies inside.
    bool clipLine(const GrnPoint &a, const GrnPoint &b, int &x1, int &y1, int &x2, int &y2) const;

    // Pieces of a polyline that keeps an arc of radius r, signed sweep phi and length len
    // within one pixel; at least 1, at most the arc's length in pixels.
    int arcPieces(double r, double phi, double len) const;

    // The scale that fits the pixel box p1-p2 into the window (integer quotients as the box
    // tool has always used); false for a box of zero width or height.
    bool boxScale(int x1, int y1, int x2, int y2, double &s) const;

    // The pixel to centre on for a pan in a keypad direction (1..9 but 5) by a fraction of
    // the window; false for any other direction.
    bool panPixel(int direction, double fraction, int &px, int &py) const;

    // The home view of a world of the given size, centre and rotation.
    void home(double worldWidth, double worldHeight, const GrnPoint &centre, double rotation);

    // The grid points along one axis that fall inside [lo, hi] of the visible box: the first
    // index and the count of points origin + k g. A size of 0 or less, or points closer than
    // one pixel, give no points.
    bool gridRange(double g, double worldMin, double worldMax, double lo, double hi, double &first,
                   long &count) const;

private:
    int _width, _height;
    GrnPoint _centre;
    double _angle, _sine, _cosine;
    double _scale, _minScale, _maxScale;
    double _box[4];
    int _detail;
    float _colorRow;
    short _labelStep;
    int _widthScale;
};

// The base name of the demo state files for a network file name: in the file's own name (the
// text after the last "/"), the first "network" becomes "i3d" and the name is cut at the first
// ".dat", else at its last "."; the directory is kept as it is.
std::string xgrnDemoBaseName(const std::string &fileName);

#endif
