// The colour and width codes of the network views as plain rules: which named colour a road
// type, a direction side, a lane line or a signal state gets, the widths of the thickness
// codes, and the entries of a legend's colour scale.
#ifndef XGRNCOLORCODE_H
#define XGRNCOLORCODE_H

#include <string>
#include <vector>

class GrnNormalizer;

// The named colours of the views, in the order of the colour singleton's accessors.
enum XgrnColorName {
    XgrnBlack,
    XgrnWhite,
    XgrnDarkBlue,
    XgrnBlue,
    XgrnGreen,
    XgrnLightGreen,
    XgrnYellow,
    XgrnOrange,
    XgrnRed,
    XgrnLightRed,
    XgrnMagenta,
    XgrnLightGray,
    XgrnDarkGray,
    XgrnCyan
};

// Segment colour codes and thickness codes.
enum {
    XgrnCodeDirection = 0,
    XgrnCodeRoadType = 1,
    XgrnCodeDensity = 2,
    XgrnCodeSpeed = 3,
    XgrnCodeFlow = 4
};
enum {
    XgrnWidthThin = 0,
    XgrnWidthLanes = 1,
    XgrnWidthDensity = 2,
    XgrnWidthSpeed = 3,
    XgrnWidthFlow = 4
};

// Road-type colour of a link type (road type in bits 0-2, tunnel flag 8).
XgrnColorName xgrnRoadTypeColor(int linkType);
// Direction code: kind 1 the right curb, 2 the segment line.
XgrnColorName xgrnDirectionColor(int kind);
// The line between a lane and its right neighbour.
XgrnColorName xgrnLaneLineColor(int ownRules, int rightRules);
// Primary and secondary colour of a signal state.
void xgrnSignalStateColors(int state, XgrnColorName &primary, XgrnColorName &secondary);

// Thickness code 1: ceil(scale x lanes x 0.625 x 3.66) in single precision.
int xgrnLanesWidth(double scale, int nLanes);
// A normalized value's width: round(fraction x width scale).
int xgrnValueWidth(double fraction, int widthScale);
// A traffic value the views can show: a number, not NaN or infinite.
bool xgrnIsNumber(double v);

// One line of a legend colour scale.
struct XgrnScaleEntry {
    double value;       // in the model's units
    double fraction;    // the normalizer's fraction of the value
    std::string label;  // value / divisor at the normalizer's precision; empty between labels
};
// The 5 x steps + 1 entries of a colour scale, every fifth one labelled.
std::vector<XgrnScaleEntry> xgrnColorScale(const GrnNormalizer &n, double divisor, int steps);
// Line spacing of a colour scale for a font height: e = 3 h / 2 is the gap after the title,
// the result the advance per line.
int xgrnScaleAdvance(int fontHeight, int &e);

#endif
