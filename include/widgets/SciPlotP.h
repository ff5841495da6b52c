// Private definitions of the SciPlot widget: class and instance records, data series,
// display-list items, and the pure computations (bounds, ticks, layout, fonts) that the
// widget and its output functions share.
#pragma once

#include "SciPlot.h"

#include <Xm/PrimitiveP.h>

#include <string>

// One data point.
typedef struct {
    float x, y;
} SciPlotPoint;

// One data series.
typedef struct {
    int LineStyle;
    int LineColor;
    int PointStyle;
    int PointColor;
    int number;
    int allocated;
    SciPlotPoint *data;
    char *legend;
    float markersize;
    Boolean draw;
    Boolean used;
} SciPlotList;

// Display-list item kinds.
enum {
    SciPlotFALSE = 0,
    SciPlotLine = 2,
    SciPlotRect = 3,
    SciPlotFRect = 4,
    SciPlotCircle = 5,
    SciPlotFCircle = 6,
    SciPlotText = 8,
    SciPlotVText = 9,
    SciPlotPoly = 11,
    SciPlotFPoly = 12,
    SciPlotClipRegion = 13,
    SciPlotClipClear = 14
};

// Display-list groups.
enum {
    SciPlotDrawingAny = 0,
    SciPlotDrawingAxis = 1,
    SciPlotDrawingLegend = 2,
    SciPlotDrawingLine = 3
};

// One display-list entry. A chart keeps one per line and marker it draws, so the entry is
// kept to 24 bytes: a polygon (always a marker) keeps its centre, size and shape and its
// corners are computed when drawn (SciPlotItemPolygon); a text lives in the widget's text
// store (SciPlotItemText).
typedef struct {
    unsigned char type;
    unsigned char drawing_class;
    short color;
    short style;
    short shape;  // polygons: marker shape 3 .. 9 (triangles, diamond, hourglass, bow tie)
    union {
        struct {
            float x1, y1, x2, y2;
        } line;  // also rectangles (x, y, w, h) and circles (x, y, r)
        struct {
            float x, y, size;
        } poly;
        struct {
            short font;
            short length;
            float x, y;
            int offset;  // of the text in the text store
        } text;
    } kind;
} SciPlotItem;

// A loaded font.
typedef struct {
    int id;  // font code as finally loaded
    XFontStruct *font;
} SciPlotFont;

// Computed scale and placement of one axis.
typedef struct {
    double Origin, Size, Center;  // plot area, pixels
    double DrawOrigin, DrawSize, DrawMax;
    double MajorInc;
    int MajorNum, MinorNum, Precision;
} SciPlotAxis;

typedef struct {
    float x, y;
} realpair;

typedef struct {
    // resources
    int ChartType;
    Boolean Degrees;
    Boolean DrawMajor;
    Boolean DrawMajorTics;
    Boolean DrawMinor;
    Boolean DrawMinorTics;
    Boolean Monochrome;
    Boolean ShowLegend;
    Boolean ShowTitle;
    Boolean ShowXLabel;
    Boolean ShowYLabel;
    char *xlabel;
    char *ylabel;
    char *plotTitle;
    int Margin;
    int TitleMargin;
    int LegendLineSize;
    int DefaultMarkerSize;
    int LegendMargin;
    Boolean LegendThroughPlot;
    int TitleFont;
    int LabelFont;
    int AxisFont;
    Boolean XAutoScale;
    Boolean YAutoScale;
    Boolean XAxisNumbers;
    Boolean YAxisNumbers;
    Boolean XLog;
    Boolean YLog;
    Boolean XOrigin;
    Boolean YOrigin;
    Boolean YNumHorz;

    // own copies of the texts
    char *TransientXLabel;
    char *TransientYLabel;
    char *TransientPlotTitle;

    // colours
    Colormap cmap;
    Pixel *colors;
    int num_colors;
    int alloc_colors;
    int BackgroundColor;
    int ForegroundColor;

    // fonts
    SciPlotFont *fonts;
    int num_fonts;
    int titleFont;
    int labelFont;
    int axisFont;

    // data series
    SciPlotList *plotlist;
    int num_plotlist;
    int alloc_plotlist;
    int free_plotlist;  // no free slot lies below this index

    // display list
    SciPlotItem *drawlist;
    int num_drawlist;
    int alloc_drawlist;
    char *drawtexts;  // the texts of the display list, each ended by a null
    size_t num_drawtexts;
    size_t alloc_drawtexts;
    int current_id;

    // data bounds and user ranges
    double MinX, MinY, MaxX, MaxY;
    float UserMinX, UserMinY, UserMaxX, UserMaxY;

    SciPlotAxis x, y;
    double PolarScale;

    realpair LegendPos, LegendSize;
    realpair TitlePos;
    double XNumBaseline;      // baseline of the x-axis numbers
    double YNumX;             // where the y-axis numbers end (upright) or stand (rotated)
    double XLabelY, YLabelX;  // centre of the x label (y) and of the y label (x)

    Boolean update;
    GC defaultGC;
    GC dashGC;
    int layout_count;  // how often the layout was computed (checked by the tests)
} SciPlotPart;

typedef struct _SciPlotRec {
    CorePart core;
    XmPrimitivePart primitive;
    SciPlotPart plot;
} SciPlotRec;

typedef struct {
    int dummy;
} SciPlotClassPart;

typedef struct _SciPlotClassRec {
    CoreClassPart core_class;
    XmPrimitiveClassPart primitive_class;
    SciPlotClassPart plot_class;
} SciPlotClassRec;

extern SciPlotClassRec sciplotClassRec;

// ---- pure computations, shared with the output functions and the tests ----

// A value at or below minus the largest float, NaN or infinite: a missing point.
bool SciPlotIsMissing(double v);

// Scales one axis from the range (lo, hi): linear or logarithmic ticks.
void SciPlotLinearTicks(double lo, double hi, SciPlotAxis *axis);
void SciPlotLogTicks(double lo, double hi, SciPlotAxis *axis);

// Data bounds over the visible series (first step of a computation).
void SciPlotComputeBounds(SciPlotWidget w);

// Legend size, rough layout, ticks and final layout (needs the fonts).
void SciPlotComputeLayout(SciPlotWidget w);

// The axis number text of value with the given decimals ("%.<n>f").
std::string SciPlotFormatNumber(double value, int precision);

// X font name pattern for a font code ("-*-family-weight-slant-*-*-size-*-*-*-*-*-*-*").
std::string SciPlotFontPattern(int code);
// The codes tried in turn when loading a font code (the code itself, then the fallbacks).
int SciPlotFontFallback(int code, int attempt);

// PostScript font selection of a font code, e.g. "/Times-Roman findfont 10 scalefont".
std::string SciPlotPSFontSelection(int code);

// Colour table lookup as drawn on the screen.
Pixel SciPlotItemPixel(SciPlotWidget w, int color);

// The corners of a polygon item (3 or 4, returned) in the order the marker's shape gives them.
int SciPlotItemPolygon(const SciPlotItem *it, float *xs, float *ys);
// The text of a text item.
const char *SciPlotItemText(SciPlotWidget w, const SciPlotItem *it);

// Empties the display list; runs the drawing steps (appending to the display list and
// drawing on the window when realized).
void SciPlotClearDisplayList(SciPlotWidget w);
void SciPlotDrawAll(SciPlotWidget w);
