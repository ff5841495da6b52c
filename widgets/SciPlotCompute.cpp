// SciPlot computations that need no window: data bounds, axis ticks, the layout of the
// chart area, axis number texts and font names.
#include "SciPlotP.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace {

// Upper bound on the major steps of one axis. A regular scale has at most ten; the bound only
// keeps pathological ranges (values near the limits of a float) finite.
const int kMaxMajors = 200;

struct FamilyInfo {
    const char *psName;
    const char *xName;
    const char *italic;
    bool roman;
};

const FamilyInfo kFamilies[] = {
    {"Times", "times", "Italic", true},
    {"Courier", "courier", "Oblique", false},
    {"Helvetica", "helvetica", "Oblique", false},
    {"Lucida", "lucidabright", "Italic", false},
    {"LucidaSans", "lucida", "Italic", false},
    {"NewCenturySchlbk", "new century schoolbook", "Italic", true},
};
const int kNumFamilies = sizeof(kFamilies) / sizeof(kFamilies[0]);

const FamilyInfo *family(int code)
{
    int f = (code & XtFONT_NAME_MASK) >> 8;
    return f < kNumFamilies ? &kFamilies[f] : nullptr;
}

int fontHeight(SciPlotPart *sp, int index)
{
    if (index < 0 || index >= sp->num_fonts || !sp->fonts[index].font) return 0;
    XFontStruct *f = sp->fonts[index].font;
    return f->ascent + f->descent;
}

int fontAscent(SciPlotPart *sp, int index)
{
    if (index < 0 || index >= sp->num_fonts || !sp->fonts[index].font) return 0;
    return sp->fonts[index].font->ascent;
}

int fontDescent(SciPlotPart *sp, int index)
{
    if (index < 0 || index >= sp->num_fonts || !sp->fonts[index].font) return 0;
    return sp->fonts[index].font->descent;
}

int textWidth(SciPlotPart *sp, int index, const std::string &text)
{
    if (index < 0 || index >= sp->num_fonts || !sp->fonts[index].font) return 0;
    return XTextWidth(sp->fonts[index].font, text.c_str(), static_cast<int>(text.size()));
}

// Equal bounds are moved half a unit apart; for values so large that half a unit is lost in
// rounding, by a millionth of the value instead.
void widenEqual(double &lo, double &hi)
{
    if (std::fabs(lo - hi) < 1e-10) {
        double delta = std::max(0.5, std::fabs(lo) * 1e-6);
        lo -= delta;
        hi += delta;
    }
}

double xPixel(SciPlotPart *sp, double v)
{
    double size = sp->x.DrawSize > 0 ? sp->x.DrawSize : 1.0;
    double off = sp->XLog ? std::log10(v) - std::log10(sp->x.DrawOrigin) : v - sp->x.DrawOrigin;
    return sp->x.Origin + off * sp->x.Size / size;
}

double yPixel(SciPlotPart *sp, double v)
{
    double size = sp->y.DrawSize > 0 ? sp->y.DrawSize : 1.0;
    double off = sp->YLog ? std::log10(v) - std::log10(sp->y.DrawOrigin) : v - sp->y.DrawOrigin;
    return sp->y.Origin + sp->y.Size - off * sp->y.Size / size;
}

}  // namespace

bool SciPlotIsMissing(double v)
{
    return !std::isfinite(v) || v <= -FLT_MAX;
}

void SciPlotLinearTicks(double lo, double hi, SciPlotAxis *axis)
{
    static const double mult[8] = {0.1, 0.2, 0.25, 0.5, 1.0, 2.0, 2.5, 5.0};
    static const int minors[8] = {4, 4, 4, 5, 4, 4, 4, 5};
    static const int extra[8] = {0, 0, 1, 0, 0, 0, 1, 0};

    double d = hi - lo;
    double p = d > 0 ? std::floor(std::log10(d)) : 0.0;
    double pow10 = std::pow(10.0, p);
    int which = 7;
    int n = 0;
    for (int i = 0; i < 8; i++) {
        n = static_cast<int>(std::min(1e9, std::trunc((d / pow10 + mult[i] * 0.9999) / mult[i])));
        if (n <= 8) {
            which = i;
            break;
        }
    }
    double step = pow10 * mult[which];

    // Lower the minimum and raise the maximum to multiples of the step, moving each by a
    // fraction of the step only, so that the number of steps stays small for any magnitude.
    double min;
    if (lo < 0)
        min = std::trunc((lo - 0.9999 * step) / step) * step;
    else if (lo > 0 && lo < 1)
        min = std::floor(lo / step + 1e-4) * step;
    else if (lo >= 1)
        min = std::floor((lo - 1e-4 * step) / step) * step;
    else
        min = 0;
    double max;
    if (hi < 0)
        max = std::trunc((hi + 1e-4 * step) / step) * step;
    else if (hi > 0)
        max = std::trunc((hi + 0.9999 * step) / step) * step;
    else
        max = 0;
    if (!(max > min)) max = min + step;
    // An end that rounds to zero from below is +0, so that its number reads "0", not "-0".
    if (min == 0) min = 0;
    if (max == 0) max = 0;

    axis->DrawOrigin = min;
    axis->DrawMax = max;
    axis->DrawSize = max - min;
    axis->MajorInc = step;
    axis->MajorNum = n;
    axis->MinorNum = minors[which];
    double ls = std::log10(step);
    int prec = ls > 0 ? extra[which] - static_cast<int>(std::floor(ls))
                      : extra[which] + static_cast<int>(std::ceil(-ls));
    axis->Precision = prec < 0 ? 0 : prec;
}

void SciPlotLogTicks(double lo, double hi, SciPlotAxis *axis)
{
    double min = std::pow(10.0, std::floor(std::log10(lo)));
    double max = std::pow(10.0, std::ceil(std::log10(hi)));
    if (lo == hi || !(max > min)) max = min * 10.0;
    double range = std::log10(max) - std::log10(min);
    axis->DrawOrigin = min;
    axis->DrawMax = max;
    axis->DrawSize = range;
    axis->MajorInc = 10.0;
    axis->MajorNum = static_cast<int>(std::trunc(range)) + 1;
    axis->MinorNum = 10;
    int prec = -static_cast<int>(std::trunc(1.0001 * std::log10(min)));
    axis->Precision = prec < 0 ? 0 : prec;
}

void SciPlotComputeBounds(SciPlotWidget w)
{
    SciPlotPart *sp = &w->plot;
    bool gotX = false, gotY = false;
    double minx = 1, maxx = 1, miny = 1, maxy = 1;
    for (int i = 0; i < sp->num_plotlist; i++) {
        SciPlotList *p = &sp->plotlist[i];
        if (!p->used || !p->draw) continue;
        for (int j = 0; j < p->number; j++) {
            double x = p->data[j].x, y = p->data[j].y;
            if (SciPlotIsMissing(x) || SciPlotIsMissing(y)) continue;
            if (!(sp->XLog && x <= 0)) {
                if (!gotX) {
                    minx = maxx = x;
                    gotX = true;
                } else if (x > maxx) {
                    maxx = x;
                } else if (x < minx) {
                    minx = x;
                }
            }
            if (!(sp->YLog && y <= 0)) {
                if (!gotY) {
                    miny = maxy = y;
                    gotY = true;
                } else if (y > maxy) {
                    maxy = y;
                } else if (y < miny) {
                    miny = y;
                }
            }
        }
    }
    if (!gotX) {
        minx = sp->XLog ? 1 : 0;
        maxx = 10;
    }
    if (!gotY) {
        miny = sp->YLog ? 1 : 0;
        maxy = 10;
    }
    if (sp->ChartType == XtCARTESIAN) {
        if (!sp->XLog) {
            if (!sp->XAutoScale) {
                minx = sp->UserMinX;
                maxx = sp->UserMaxX;
            } else if (sp->XOrigin) {
                if (minx > 0) minx = 0;
                if (maxx < 0) maxx = 0;
            }
            widenEqual(minx, maxx);
        }
        if (!sp->YLog) {
            if (!sp->YAutoScale) {
                miny = sp->UserMinY;
                maxy = sp->UserMaxY;
            } else if (sp->YOrigin) {
                if (miny > 0) miny = 0;
                if (maxy < 0) maxy = 0;
            }
            widenEqual(miny, maxy);
        }
    } else {
        maxx = std::max(std::fabs(minx), std::fabs(maxx));
    }
    sp->MinX = minx;
    sp->MaxX = maxx;
    sp->MinY = miny;
    sp->MaxY = maxy;
}

std::string SciPlotFormatNumber(double value, int precision)
{
    if (precision < 0) precision = 0;
    if (precision > 60) precision = 60;
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", precision, value);
    return buf;
}

std::string SciPlotFontPattern(int code)
{
    const FamilyInfo *f = family(code);
    const char *weight = (code & XtFONT_BOLD) ? "bold" : "medium";
    const char *slant = "r";
    if (code & XtFONT_ITALIC) slant = (f && f->italic[0] == 'I') ? "i" : "o";
    char buf[256];
    std::snprintf(buf, sizeof buf, "-*-%s-%s-%s-*-*-%d-*-*-*-*-*-*-*", f ? f->xName : "fixed",
                  weight, slant, code & XtFONT_SIZE_MASK);
    return buf;
}

int SciPlotFontFallback(int code, int attempt)
{
    switch (attempt) {
    case 0: return code;
    case 1: return code & ~XtFONT_ATTRIBUTE_MASK;
    case 2: return code & XtFONT_SIZE_MASK;
    default: return 12;
    }
}

std::string SciPlotPSFontSelection(int code)
{
    const FamilyInfo *f = family(code);
    std::string name;
    int size;
    if (!f) {
        name = "Courier";
        size = 10;
    } else {
        name = f->psName;
        bool bold = code & XtFONT_BOLD;
        bool italic = code & XtFONT_ITALIC;
        if (bold) name += "-Bold";
        if (italic) {
            if (!bold) name += "-";
            name += f->italic;
        }
        if (!bold && !italic && f->roman) name += "-Roman";
        size = code & XtFONT_SIZE_MASK;
    }
    char buf[128];
    std::snprintf(buf, sizeof buf, "/%s findfont %d scalefont", name.c_str(), size);
    return buf;
}

void SciPlotComputeLayout(SciPlotWidget w)
{
    SciPlotPart *sp = &w->plot;
    const double M = sp->Margin;
    const double Ww = w->core.width, Wh = w->core.height;
    const int TF = sp->titleFont, LF = sp->labelFont, AF = sp->axisFont;
    sp->layout_count++;

    // 1. legend size
    sp->LegendSize.x = sp->LegendSize.y = 0;
    if (sp->ShowLegend) {
        int widest = 0, visible = 0;
        for (int i = 0; i < sp->num_plotlist; i++) {
            SciPlotList *p = &sp->plotlist[i];
            if (!p->used || !p->draw) continue;
            visible++;
            int tw = textWidth(sp, AF, p->legend ? p->legend : "");
            if (tw > widest) widest = tw;
        }
        sp->LegendSize.x = widest + M + 3 * sp->LegendMargin + sp->LegendLineSize;
        sp->LegendSize.y = 2 * sp->LegendMargin + fontHeight(sp, AF) * visible;
    }
    sp->LegendPos.x = M;
    sp->LegendPos.y = 0;

    // 2. rough layout
    const double A = fontHeight(sp, AF) + M;
    const double LH = fontHeight(sp, LF);
    double X0 = M, Y0 = M;
    double W = Ww - 2 * M - sp->LegendSize.x;
    double H = Wh - 2 * M;
    if (sp->ShowTitle) H -= fontHeight(sp, TF) + sp->TitleMargin;
    bool cart = sp->ChartType == XtCARTESIAN;
    if (cart) {
        if (sp->XAxisNumbers) H -= A;
        if (sp->YAxisNumbers) {
            X0 += A;
            W -= A;
        }
        if (sp->ShowXLabel) H -= LH + M;
        if (sp->ShowYLabel) {
            X0 += LH + M;
            W -= LH + M;
        }
    }
    if (sp->ChartType == XtPOLAR && W > H) W = H;
    sp->x.Origin = X0;
    sp->y.Origin = Y0;
    sp->x.Size = W;
    sp->y.Size = H;
    sp->x.Center = X0 + W / 2;
    sp->y.Center = Y0 + H / 2;

    // 3. ticks
    if (cart) {
        if (sp->XLog)
            SciPlotLogTicks(sp->MinX, sp->MaxX, &sp->x);
        else
            SciPlotLinearTicks(sp->MinX, sp->MaxX, &sp->x);
        if (sp->YLog)
            SciPlotLogTicks(sp->MinY, sp->MaxY, &sp->y);
        else
            SciPlotLinearTicks(sp->MinY, sp->MaxY, &sp->y);
    } else {
        SciPlotLinearTicks(0, sp->MaxX, &sp->x);
        sp->PolarScale = sp->x.DrawMax;
    }

    if (cart) {
        // 4.1 right overhang of the last x number
        double overhang = 0;
        if (sp->XAxisNumbers) {
            double value;
            int prec = sp->x.Precision;
            if (sp->XLog) {
                value = sp->x.DrawMax;
                prec = std::max(0, prec - sp->x.MajorNum);
            } else {
                value =
                    sp->x.DrawOrigin + std::floor(sp->x.DrawSize / sp->x.MajorInc) * sp->x.MajorInc;
            }
            double end = xPixel(sp, value) + textWidth(sp, AF, SciPlotFormatNumber(value, prec));
            if (Ww < end) overhang = std::max(0.0, std::ceil(end - Ww + M));
        }
        // 4.2 left space and top overhang of the top y number
        double left = 0, top = 0;
        if (sp->YAxisNumbers) {
            double value;
            int prec = sp->y.Precision;
            if (sp->YLog) {
                value = sp->y.DrawMax;
                int a = prec > 0 ? prec - 1 : prec;
                prec = std::max(std::max(a, prec - sp->y.MajorNum), 0);
            } else {
                value = sp->y.DrawOrigin +
                        std::floor(1.0001 * sp->y.DrawSize / sp->y.MajorInc) * sp->y.MajorInc;
            }
            int tw = textWidth(sp, AF, SciPlotFormatNumber(value, prec));
            if (sp->YNumHorz) {
                top = fontHeight(sp, AF) / 2.0;
                left = tw + M;
            } else {
                double reach = yPixel(sp, value) - tw;
                if (reach < 1) top = std::max(0.0, std::ceil(M - reach));
            }
        }
        // 4.3 plot area
        X0 = M + left;
        Y0 = M + top;
        W = Ww - M - X0 - overhang;
        H = Wh - M - Y0;
        if (sp->ShowTitle) H -= fontHeight(sp, TF) + sp->TitleMargin;
        if (sp->XAxisNumbers) H -= A;
        if (sp->YAxisNumbers && !sp->YNumHorz) {
            W -= A;
            X0 += A;
        }
        if (sp->ShowXLabel) H -= LH + M;
        if (sp->ShowYLabel) {
            W -= LH + M;
            X0 += LH + M;
        }
        // 4.4 legend
        if (sp->LegendThroughPlot) {
            sp->LegendPos.x = X0 + W - sp->LegendSize.x + M;
        } else {
            W -= sp->LegendSize.x;
            sp->LegendPos.x = X0 + W + M;
        }
        sp->LegendPos.y = Y0;
        // A widget too small for its texts still gets a plot area of one pixel.
        if (W < 1) W = 1;
        if (H < 1) H = 1;
        sp->x.Origin = X0;
        sp->y.Origin = Y0;
        sp->x.Size = W;
        sp->y.Size = H;
        sp->x.Center = X0 + W / 2;
        sp->y.Center = Y0 + H / 2;
        // 4.5 positions
        sp->XNumBaseline = Y0 + H + M + fontAscent(sp, AF);
        sp->YNumX = sp->YNumHorz ? X0 - M : X0 - M - fontDescent(sp, AF);
        sp->XLabelY = Y0 + H + M + LH / 2 + (sp->XAxisNumbers ? A : 0);
        double ynum = !sp->YAxisNumbers ? 0 : (sp->YNumHorz ? left : A);
        sp->YLabelX = X0 - ynum - M - LH / 2;
        sp->TitlePos.x = M;
        sp->TitlePos.y = Wh - M;
    } else {
        // 5. polar
        double overhang = 0;
        double end = sp->x.Center + W / 2 +
                     textWidth(sp, AF, SciPlotFormatNumber(sp->PolarScale, sp->x.Precision));
        if (end > Ww) overhang = std::max(0.0, end - Ww + M);
        X0 = M;
        Y0 = M;
        W = Ww - M - X0 - overhang;
        H = Wh - M - Y0;
        if (sp->ShowTitle) H -= fontHeight(sp, TF) + sp->TitleMargin;
        double size = std::min(W, H);
        double cx = X0 + W / 2, cy = Y0 + H / 2;
        sp->LegendPos.x = W - sp->LegendSize.x + M;
        sp->LegendPos.y = Y0;
        if (!sp->LegendThroughPlot) {
            double dx = sp->LegendPos.x - cx, dy = sp->LegendPos.y + sp->LegendSize.y - cy;
            if (std::sqrt(dx * dx + dy * dy) < size / 2) {
                W -= sp->LegendSize.x;
                H -= sp->LegendSize.y;
                cx = X0 + W / 2;
                cy = Y0 + sp->LegendSize.y + H / 2;
                size = std::min(W, H);
            }
        }
        if (size < 1) size = 1;
        sp->x.Origin = X0;
        sp->y.Origin = Y0;
        sp->x.Size = sp->y.Size = size;
        sp->x.Center = cx;
        sp->y.Center = cy;
        sp->TitlePos.x = X0;
        sp->TitlePos.y = cy + size / 2 + sp->TitleMargin + fontAscent(sp, TF);
    }
}
