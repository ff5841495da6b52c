// SciPlot: a toolkit widget that draws two-dimensional charts of data series, cartesian
// (linear or logarithmic axes) or polar, with its PostScript, dump and export output.
// A subclass of Motif's primitive widget class with a plain prefixed C interface.
//
// Resources:
// Name                Class               Type     Default
// chartType           ChartType           Int      XtCARTESIAN
// degrees             Degrees             Boolean  True
// drawMajor           DrawMajor           Boolean  True
// drawMajorTics       DrawMajorTics       Boolean  True
// drawMinor           DrawMinor           Boolean  True
// drawMinorTics       DrawMinorTics       Boolean  True
// monochrome          Monochrome          Boolean  False
// showLegend          ShowLegend          Boolean  True
// showTitle           ShowTitle           Boolean  True
// showXLabel          ShowXLabel          Boolean  True
// showYLabel          ShowYLabel          Boolean  True
// xLabel              XLabel              String   "X Axis"
// yLabel              YLabel              String   "Y Axis"
// plotTitle           PlotTitle           String   "Plot"
// margin              Margin              Int      5
// titleMargin         TitleMargin         Int      16
// legendLineSize      LegendLineSize      Int      16
// defaultMarkerSize   DefaultMarkerSize   Int      3
// legendMargin        LegendMargin        Int      3
// legendThroughPlot   LegendThroughPlot   Boolean  False
// titleFont           TitleFont           Int      (XtFONT_HELVETICA | 24)
// labelFont           LabelFont           Int      (XtFONT_TIMES | 18)
// axisFont            AxisFont            Int      (XtFONT_TIMES | 10)
// xAutoScale          XAutoScale          Boolean  True
// yAutoScale          YAutoScale          Boolean  True
// xAxisNumbers        XAxisNumbers        Boolean  True
// yAxisNumbers        YAxisNumbers        Boolean  True
// xLog                XLog                Boolean  False
// yLog                YLog                Boolean  False
// xOrigin             XOrigin             Boolean  False
// yOrigin             YOrigin             Boolean  False
// yNumbersHorizontal  YNumbersHorizontal  Boolean  True
#pragma once

#include <X11/Intrinsic.h>
#include <cstdio>

// Resource names.
#define XtNchartType ((char *)"chartType")
#define XtNdegrees ((char *)"degrees")
#define XtNdrawMajor ((char *)"drawMajor")
#define XtNdrawMajorTics ((char *)"drawMajorTics")
#define XtNdrawMinor ((char *)"drawMinor")
#define XtNdrawMinorTics ((char *)"drawMinorTics")
#define XtNmonochrome ((char *)"monochrome")
#define XtNshowLegend ((char *)"showLegend")
#define XtNshowTitle ((char *)"showTitle")
#define XtNshowXLabel ((char *)"showXLabel")
#define XtNshowYLabel ((char *)"showYLabel")
#define XtNxLabel ((char *)"xLabel")
#define XtNyLabel ((char *)"yLabel")
#define XtNplotTitle ((char *)"plotTitle")
#define XtNmargin ((char *)"margin")
#define XtNtitleMargin ((char *)"titleMargin")
#define XtNlegendLineSize ((char *)"legendLineSize")
#define XtNdefaultMarkerSize ((char *)"defaultMarkerSize")
#define XtNlegendMargin ((char *)"legendMargin")
#define XtNlegendThroughPlot ((char *)"legendThroughPlot")
#define XtNtitleFont ((char *)"titleFont")
#define XtNlabelFont ((char *)"labelFont")
#define XtNaxisFont ((char *)"axisFont")
#define XtNxAutoScale ((char *)"xAutoScale")
#define XtNyAutoScale ((char *)"yAutoScale")
#define XtNxAxisNumbers ((char *)"xAxisNumbers")
#define XtNyAxisNumbers ((char *)"yAxisNumbers")
#define XtNxLog ((char *)"xLog")
#define XtNyLog ((char *)"yLog")
#define XtNxOrigin ((char *)"xOrigin")
#define XtNyOrigin ((char *)"yOrigin")
#define XtNyNumbersHorizontal ((char *)"yNumbersHorizontal")

// Chart types.
#define XtPOLAR 0
#define XtCARTESIAN 1

// Line styles.
#define XtLINE_NONE 0
#define XtLINE_SOLID 1
#define XtLINE_DOTTED 2
#define XtLINE_WIDEDOT 3

// Marker styles.
#define XtMARKER_NONE 0
#define XtMARKER_CIRCLE 1
#define XtMARKER_SQUARE 2
#define XtMARKER_UTRIANGLE 3
#define XtMARKER_DTRIANGLE 4
#define XtMARKER_LTRIANGLE 5
#define XtMARKER_RTRIANGLE 6
#define XtMARKER_DIAMOND 7
#define XtMARKER_HOURGLASS 8
#define XtMARKER_BOWTIE 9
#define XtMARKER_FCIRCLE 10
#define XtMARKER_FSQUARE 11
#define XtMARKER_FUTRIANGLE 12
#define XtMARKER_FDTRIANGLE 13
#define XtMARKER_FLTRIANGLE 14
#define XtMARKER_FRTRIANGLE 15
#define XtMARKER_FDIAMOND 16
#define XtMARKER_FHOURGLASS 17
#define XtMARKER_FBOWTIE 18
#define XtMARKER_DOT 19

// Font codes: bits 0-7 the point size, bits 8-11 the family, plus bold and italic.
#define XtFONT_SIZE_MASK 0xff
#define XtFONT_NAME_MASK 0xf00
#define XtFONT_TIMES 0x000
#define XtFONT_COURIER 0x100
#define XtFONT_HELVETICA 0x200
#define XtFONT_LUCIDA 0x300
#define XtFONT_LUCIDASANS 0x400
#define XtFONT_NCSCHOOLBOOK 0x500
#define XtFONT_BOLD 0x1000
#define XtFONT_ITALIC 0x2000
#define XtFONT_ATTRIBUTE_MASK 0xf000

extern WidgetClass sciplotWidgetClass;

typedef struct _SciPlotClassRec *SciPlotWidgetClass;
typedef struct _SciPlotRec *SciPlotWidget;

// Colours: indices into the widget's colour table.
int SciPlotAllocNamedColor(Widget w, const char *name);
int SciPlotAllocRGBColor(Widget w, int r, int g, int b);
int SciPlotStorePixel(Widget w, Pixel pixel);
Boolean SciPlotSetBackgroundColor(Widget w, int color);
Boolean SciPlotSetForegroundColor(Widget w, int color);

// Data series ("lists"), known by their id.
int SciPlotListCreateFloat(Widget w, int num, const float *xlist, const float *ylist,
                           const char *legend);
int SciPlotListCreateDouble(Widget w, int num, const double *xlist, const double *ylist,
                            const char *legend);
int SciPlotListCreateStyledFloat(Widget w, int num, const float *xlist, const float *ylist,
                                 const char *legend, int pcolor, int pstyle, int lcolor,
                                 int lstyle);
void SciPlotListUpdateFloat(Widget w, int id, int num, const float *xlist, const float *ylist);
void SciPlotListUpdateDouble(Widget w, int id, int num, const double *xlist, const double *ylist);
void SciPlotListAddFloat(Widget w, int id, int num, const float *xlist, const float *ylist);
void SciPlotListAddDouble(Widget w, int id, int num, const double *xlist, const double *ylist);
void SciPlotListDelete(Widget w, int id);
void SciPlotListSetStyle(Widget w, int id, int pcolor, int pstyle, int lcolor, int lstyle);
Boolean SciPlotListSetMarkerSize(Widget w, int id, float size);

// Axis ranges.
Boolean SciPlotSetXAutoScale(Widget w);
Boolean SciPlotSetYAutoScale(Widget w);
void SciPlotSetXUserScale(Widget w, double min, double max);
void SciPlotSetYUserScale(Widget w, double min, double max);

// Redrawing: a full update recomputes the layout; a quick update keeps it and returns True
// when a point lies outside the current axis ranges (a full update is then due).
void SciPlotUpdate(Widget w);
Boolean SciPlotQuickUpdate(Widget w);

// Output: Encapsulated PostScript, a dump on standard output, a data export.
Boolean SciPlotPSCreate(Widget w, const char *filename);
Boolean SciPlotPSCreateColor(Widget w, const char *filename);
Boolean SciPlotPSWrite(Widget w, const char *filename, Boolean border, const char *titles,
                       Boolean usecolor);
void SciPlotPrintContents(Widget w);
void SciPlotExportData(Widget w, FILE *fd);
