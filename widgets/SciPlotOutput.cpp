// SciPlot output: the chart as an Encapsulated PostScript file, a dump of the widget's
// contents on standard output, and an export of its data series.
#include "SciPlotP.h"

#include <X11/IntrinsicP.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

const char *kNotice = "xzav plot output";

// PostScript strings: "(", ")" and "\" are escaped.
std::string psEscape(const char *s, size_t len)
{
    std::string out;
    out.reserve(len + 8);
    for (size_t i = 0; i < len; i++) {
        char c = s[i];
        if (c == '(' || c == ')' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

bool isPlot(Widget w)
{
    return w && XtIsSubclass(w, sciplotWidgetClass);
}

class PSWriter {
public:
    PSWriter(SciPlotWidget w, FILE *fd, bool color) : _w(w), _fd(fd), _color(color)
    {
        _height = w->core.height;
    }

    void items()
    {
        SciPlotPart *sp = &_w->plot;
        for (int i = 0; i < sp->num_drawlist; i++) item(&sp->drawlist[i]);
    }

private:
    double yy(double y) const { return _height - y; }

    void style(const SciPlotItem *it, bool own)
    {
        int s = own ? it->style : (_style < 0 ? 1 : _style);
        if (s != _style) {
            static const char *names[4] = {nullptr, "solid", "dot", "widedot"};
            if (s >= 1 && s <= 3) std::fprintf(_fd, "%s ", names[s]);
            _style = s;
        }
    }

    void color(const SciPlotItem *it)
    {
        if (!_color || (_colorWritten && it->color == _lastColor)) return;
        _colorWritten = true;
        _lastColor = it->color;
        Pixel pixel = SciPlotItemPixel(_w, it->color);
        auto found = _rgb.find(pixel);
        if (found == _rgb.end()) {
            XColor c;
            c.pixel = pixel;
            XQueryColor(XtDisplay((Widget)_w), _w->plot.cmap, &c);
            found = _rgb.emplace(pixel, c).first;
        }
        const XColor &c = found->second;
        std::fprintf(_fd, "%f %f %f %s ", c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0,
                     "rgb");
    }

    void item(const SciPlotItem *it)
    {
        bool own =
            it->type == SciPlotLine || it->type == SciPlotCircle || it->type == SciPlotFCircle;
        int s = own ? it->style : (_style < 0 ? 1 : _style);
        if (s == 0) return;
        const float *v = &it->kind.line.x1;
        switch (it->type) {
        case SciPlotLine:
            style(it, own);
            color(it);
            std::fprintf(_fd, "%.2f %.2f %s %.2f %.2f %s\n", v[0], yy(v[1]), "ma", v[2], yy(v[3]),
                         "da");
            break;
        case SciPlotRect:
        case SciPlotFRect:
            style(it, own);
            color(it);
            std::fprintf(_fd, "%.2f %.2f %s %.2f %.2f %s\n", v[0], _height - v[1] - (v[3] - 1),
                         "ma", v[2] - 1, v[3] - 1, it->type == SciPlotRect ? "box" : "fbox");
            break;
        case SciPlotCircle:
        case SciPlotFCircle:
            style(it, own);
            color(it);
            std::fprintf(_fd, "%.2f %.2f %.2f %s\n", v[0], yy(v[1]), v[2],
                         it->type == SciPlotCircle ? "cr" : "fcr");
            break;
        case SciPlotText:
        case SciPlotVText: {
            style(it, own);
            color(it);
            const char *t = SciPlotItemText(_w, it);
            std::string text = psEscape(t, strnlen(t, (size_t)it->kind.text.length));
            if (it->type == SciPlotText)
                std::fprintf(_fd, "font-%d %.2f %.2f %s (%s) show\n", it->kind.text.font,
                             it->kind.text.x, yy(it->kind.text.y), "ma", text.c_str());
            else
                std::fprintf(_fd, "font-%d %.2f %.2f %s (%s) show %s\n", it->kind.text.font,
                             it->kind.text.x, yy(it->kind.text.y), "vma", text.c_str(), "norm");
            break;
        }
        case SciPlotPoly:
        case SciPlotFPoly: {
            style(it, own);
            color(it);
            float xs[4], ys[4];
            int n = SciPlotItemPolygon(it, xs, ys);
            if (n < 1) break;
            for (int i = 0; i < n; i++)
                std::fprintf(_fd, "%.2f %.2f %s ", xs[i], yy(ys[i]), i == 0 ? "ma" : "la");
            std::fprintf(_fd, "%s\n", it->type == SciPlotPoly ? "poly" : "fpoly");
            break;
        }
        case SciPlotClipRegion:
            style(it, own);
            color(it);
            std::fprintf(_fd, "%.2f %.2f %s %.2f %.2f %s\n", v[0], _height - v[1] - v[3], "ma",
                         v[2], v[3], "clipbox");
            break;
        case SciPlotClipClear:
            std::fprintf(_fd, "%s\n", "unclip");
            // grestore brings back the colour and dash of the clip's gsave: forget ours, so that
            // the next item writes both again.
            _style = -1;
            _colorWritten = false;
            break;
        default: break;
        }
    }

    SciPlotWidget _w;
    FILE *_fd;
    bool _color;
    double _height;
    int _style = 1;
    int _lastColor = 0;
    bool _colorWritten = false;  // any colour index is a valid one, even a negative one
    std::map<Pixel, XColor> _rgb;
};

}  // namespace

Boolean SciPlotPSWrite(Widget wid, const char *filename, Boolean border, const char *titles,
                       Boolean usecolor)
{
    if (!isPlot(wid)) return False;
    SciPlotWidget w = (SciPlotWidget)wid;
    FILE *fd = filename ? std::fopen(filename, "w") : nullptr;
    if (!fd) {
        XtWarning("SciPlotPSCreate: Unable to open postscript file.");
        return False;
    }
    // Draw the chart once more, into a fresh display list, so that each primitive is
    // written once.
    SciPlotClearDisplayList(w);
    SciPlotDrawAll(w);

    const double Ww = w->core.width, Wh = w->core.height;
    double scale, x0, y0;
    if (Ww / Wh > 0.7727272727272727) {
        scale = 540.0 / Ww;
        x0 = 36.0;
        y0 = (720.0 - Wh * scale) / 2.0;
    } else {
        scale = 720.0 / Wh;
        y0 = 36.0;
        x0 = (540.0 - Ww * scale) / 2.0;
    }
    double x1 = x0 + Ww * scale, y1 = y0 + Wh * scale;

    std::fprintf(fd, "%s\n", "%!PS-ADOBE-3.0 EPSF-3.0");
    std::fprintf(fd, "%s %.2f  %s\n", "%%Creator: SciPlot Widget", 1.36, kNotice);
    std::fprintf(fd, "%s %f %f %f %f\n", "%%BoundingBox:", x0, y0, x1, y1);
    std::fprintf(fd, "%s\n", "%%EndComments");

    static const char *procs[][2] = {
        {"ma", "moveto"},
        {"da", "lineto stroke newpath"},
        {"la", "lineto"},
        {"poly", "closepath stroke newpath"},
        {"fpoly", "closepath fill newpath"},
        {"box", "1 index 0 rlineto 0 exch rlineto neg 0 rlineto closepath stroke newpath"},
        {"fbox", "1 index 0 rlineto 0 exch rlineto neg 0 rlineto closepath fill newpath"},
        {"clipbox", "gsave 1 index 0 rlineto 0 exch rlineto neg 0 rlineto closepath clip newpath"},
        {"unclip", "grestore newpath"},
        {"cr", "0 360 arc stroke newpath"},
        {"fcr", "0 360 arc fill newpath"},
        {"vma", "gsave moveto 90 rotate"},
        {"norm", "grestore"},
        {"solid", "[] 0 setdash"},
        {"dot", "[.25 2] 0 setdash"},
        {"widedot", "[.25 8] 0 setdash"},
        {"rgb", "setrgbcolor"},
    };
    for (auto &p : procs) std::fprintf(fd, "/%s {%s} bind def\n", p[0], p[1]);

    SciPlotPart *sp = &w->plot;
    for (int i = 0; i < sp->num_fonts; i++)
        std::fprintf(fd, "/font-%d {%s setfont} bind def\n", i,
                     SciPlotPSFontSelection(sp->fonts[i].id).c_str());
    std::fprintf(fd, "/font-title {/%s findfont %f scalefont setfont} bind def\n", "Times-Roman",
                 10.0);
    std::fprintf(fd, "%f setlinewidth\n", 0.001);
    std::fprintf(fd, "newpath gsave\n%f %f translate %f %f scale\n", x0, y0, scale, scale);

    PSWriter writer(w, fd, usecolor);
    writer.items();
    std::fprintf(fd, "grestore\n");

    if (border)
        std::fprintf(fd, "%.2f %.2f %s %.2f %.2f %s\n", 36.0, 36.0, "ma", 540.0, 720.0, "box");
    if (titles) {
        double y = 736.0;
        const char *line = titles;
        while (true) {
            const char *end = std::strchr(line, '\n');
            size_t len = end ? (size_t)(end - line) : std::strlen(line);
            std::fprintf(fd, "font-title %.2f %.2f %s (%s) show\n", 46.0, y, "ma",
                         psEscape(line, len).c_str());
            y -= 15.0;
            if (!end) break;
            line = end + 1;
        }
        // The rule goes under the block, below the last line.
        std::fprintf(fd, "%.2f %.2f %s %.2f %.2f %s\n", 36.0, y + 5, "ma", 576.0, y + 5, "da");
    }
    std::fprintf(fd, "showpage\n");
    bool failed = std::ferror(fd) != 0;
    if (std::fclose(fd) != 0) failed = true;
    return failed ? False : True;
}

Boolean SciPlotPSCreate(Widget w, const char *filename)
{
    if (!isPlot(w)) {
        XtWarning("SciPlotPSCreate: Not a SciPlot widget.");
        return False;
    }
    return SciPlotPSWrite(w, filename, False, nullptr, False);
}

Boolean SciPlotPSCreateColor(Widget w, const char *filename)
{
    if (!isPlot(w)) {
        XtWarning("SciPlotPSCreate: Not a SciPlot widget.");
        return False;
    }
    return SciPlotPSWrite(w, filename, False, nullptr, True);
}

void SciPlotPrintContents(Widget wid)
{
    if (!isPlot(wid)) return;
    SciPlotPart *sp = &((SciPlotWidget)wid)->plot;
    std::printf("Title=%s\nxlabel=%s\tylabel=%s\n", sp->TransientPlotTitle, sp->TransientXLabel,
                sp->TransientYLabel);
    std::printf("ChartType=%d\n", sp->ChartType);
    std::printf("Degrees=%d\n", sp->Degrees);
    std::printf("XLog=%d\tYLog=%d\n", sp->XLog, sp->YLog);
    std::printf("XAutoScale=%d\tYAutoScale=%d\n", sp->XAutoScale, sp->YAutoScale);
    for (int i = 0; i < sp->num_plotlist; i++) {
        SciPlotList *p = &sp->plotlist[i];
        if (!p->used || !p->draw) continue;
        std::printf("\nLegend=%s\n", p->legend ? p->legend : "");
        std::printf("Styles: point=%d line=%d  Color: point=%d line=%d\n", p->PointStyle,
                    p->LineStyle, p->PointColor, p->LineColor);
        for (int j = 0; j < p->number; j++) std::printf("%f\t%f\n", p->data[j].x, p->data[j].y);
        std::printf("\n");
    }
    std::fflush(stdout);
}

void SciPlotExportData(Widget wid, FILE *fd)
{
    if (!isPlot(wid) || !fd) return;
    SciPlotPart *sp = &((SciPlotWidget)wid)->plot;
    std::fprintf(fd, "Title=\"%s\"\n", sp->TransientPlotTitle);
    std::fprintf(fd, "Xaxis=\"%s\"\n", sp->TransientXLabel);
    std::fprintf(fd, "Yaxis=\"%s\"\n\n", sp->TransientYLabel);
    for (int i = 0; i < sp->num_plotlist; i++) {
        SciPlotList *p = &sp->plotlist[i];
        if (!p->used || !p->draw) continue;
        std::fprintf(fd, "Line=\"%s\"\n", p->legend ? p->legend : "");
        for (int j = 0; j < p->number; j++)
            std::fprintf(fd, "%e\t%e\n", p->data[j].x, p->data[j].y);
        std::fprintf(fd, "\n");
    }
}
