// The layout-string language of the XmtLayout widget: rows, columns, text, images, separators,
// spaces and children, each with its layout constraints.
#include "XmtLayoutP.h"
#include "XmtConverters.h"
#include "XmtCreate.h"
#include "XmtLexer.h"

#include <ctype.h>
#include <string.h>

#include <string>
#include <vector>

#define Layout(w) ((XmtLayoutWidget)(w))

// The keyword table, sorted.
static String keywords[] = {
    (String) "Bitmap",     (String) "Bottom",       (String) "Boxed",
    (String) "CTabbed",    (String) "Caption",      (String) "Centered",
    (String) "Col",        (String) "Color",        (String) "DoubleBoxed",
    (String) "DoubleLine", (String) "Equal",        (String) "Etched",
    (String) "Even",       (String) "EvenSpaced",   (String) "Filled",
    (String) "Fixed",      (String) "FlushBottom",  (String) "FlushLeft",
    (String) "FlushRight", (String) "FlushTop",     (String) "HSep",
    (String) "Height",     (String) "High",         (String) "In",
    (String) "Inf",        (String) "Inside",       (String) "IntervalSpaced",
    (String) "LCRSpaced",  (String) "LREvenSpaced", (String) "LTabbed",
    (String) "Left",       (String) "Line",         (String) "Margin",
    (String) "Out",        (String) "Outside",      (String) "Pixmap",
    (String) "RTabbed",    (String) "Right",        (String) "Row",
    (String) "Shadowed",   (String) "Space",        (String) "Stretchable",
    (String) "String",     (String) "Through",      (String) "Top",
    (String) "Unmanaged",  (String) "Unresizable",  (String) "VSep",
    (String) "Wide",       (String) "Width",        (String) "em",
    (String) "en",         (String) "in",           (String) "mm",
    (String) "pt"};

enum {
    K_Bitmap,
    K_Bottom,
    K_Boxed,
    K_CTabbed,
    K_Caption,
    K_Centered,
    K_Col,
    K_Color,
    K_DoubleBoxed,
    K_DoubleLine,
    K_Equal,
    K_Etched,
    K_Even,
    K_EvenSpaced,
    K_Filled,
    K_Fixed,
    K_FlushBottom,
    K_FlushLeft,
    K_FlushRight,
    K_FlushTop,
    K_HSep,
    K_Height,
    K_High,
    K_In,
    K_Inf,
    K_Inside,
    K_IntervalSpaced,
    K_LCRSpaced,
    K_LREvenSpaced,
    K_LTabbed,
    K_Left,
    K_Line,
    K_Margin,
    K_Out,
    K_Outside,
    K_Pixmap,
    K_RTabbed,
    K_Right,
    K_Row,
    K_Shadowed,
    K_Space,
    K_Stretchable,
    K_String,
    K_Through,
    K_Top,
    K_Unmanaged,
    K_Unresizable,
    K_VSep,
    K_Wide,
    K_Width,
    K_em,
    K_en,
    K_in,
    K_mm,
    K_pt,
    K_Count
};
static_assert(K_Count == 55, "the keyword table has 55 words");

// Hooks to the widget-type registry, set by XmtRegisterLayoutTypeHooks.
typedef XmtWidgetType *(*LookupTypeProc)(String name);
typedef Widget (*CreateTypeProc)(String name, XmtWidgetType *type, Widget parent, ArgList args,
                                 Cardinal n);
static LookupTypeProc lookup_type_hook = NULL;
static CreateTypeProc create_type_hook = NULL;

void XmtRegisterLayoutParser(void)
{
    _XmtLayoutParserHook = XmtLayoutParseLayoutString;
}

void XmtRegisterLayoutTypeHooks(void)
{
    lookup_type_hook = XmtLookupWidgetType;
    create_type_hook = XmtCreateWidgetType;
}

namespace {

struct BoxInfo {
    Boolean equal = False;
    Boolean color_set = False;
    Pixel color = 0;
    unsigned char space_type = XmtLayoutSpaceNone;
    Dimension space = 0;
    Dimension space_stretch = 1;
    Dimension item_stretch = 1;
    Boolean unmanaged = False;
};

struct Parser {
    Widget layout;
    XmtLexer lexer;
    const char *name() const { return XtName(layout); }

    XmtLexerToken tok() { return XmtLexerGetToken(lexer); }
    void next() { XmtLexerConsumeToken(lexer); }
    bool isKeyword(int k) { return tok() == XmtLexerKeyword && XmtLexerIntValue(lexer) == k; }

    bool parseNumber(double *value);
    bool parseModifiers(XmtLayoutInfo *info, BoxInfo *box);
    bool parseItem(Widget box);
    void parseItems(Widget box);
    bool parseCaption(XmtLayoutInfo *info);
    void parseFrame(XmtLayoutInfo *info, int word);
    Widget create(WidgetClass wc, const char *name, std::vector<Arg> own, Widget box,
                  XmtLayoutInfo *info, BoxInfo *binfo, bool is_box);
    Widget createTyped(XmtWidgetType *type, const char *name, Widget box, XmtLayoutInfo *info,
                       BoxInfo *binfo);
    void arguments(std::vector<Arg> &args, Widget box, XmtLayoutInfo *info, BoxInfo *binfo,
                   bool is_box);
};

// A string token's text with the escaping backslashes removed.
std::string Unescape(const char *s)
{
    std::string out;
    for (; *s; s++) {
        if (*s == '\\' && s[1]) s++;
        out += *s;
    }
    return out;
}

}  // namespace

// number: integer, "." integer, or integer "." integer, with an optional unit. The digits after
// the point are read as written ("2.05" is two and five hundredths).
bool Parser::parseNumber(double *value)
{
    double v = 0.0;
    bool have = false;
    if (tok() == XmtLexerInteger) {
        v = XmtLexerIntValue(lexer);
        next();
        have = true;
    }
    if (tok() == XmtLexerPeriod) {
        next();
        const char *p = lexer->c;
        while (*p && isspace((unsigned char)*p)) p++;
        if (tok() != XmtLexerInteger) return false;
        double scale = 0.1, frac = 0.0;
        for (; isdigit((unsigned char)*p); p++, scale /= 10.0) frac += (*p - '0') * scale;
        next();
        v += frac;
        have = true;
    }
    if (!have) return false;
    if (tok() == XmtLexerKeyword) {
        int unit = -1;
        switch (XmtLexerIntValue(lexer)) {
        case K_pt: unit = XmtLayoutPoints; break;
        case K_in: unit = XmtLayoutInches; break;
        case K_mm: unit = XmtLayoutMillimeters; break;
        case K_em: unit = XmtLayoutEms; break;
        case K_en: unit = XmtLayoutEns; break;
        }
        if (unit >= 0) {
            next();
            v = XmtLayoutConvertSizeToPixels(layout, v, (XmtLayoutUnit)unit);
        }
    }
    *value = v;
    return true;
}

static Dimension ToDimension(double v)
{
    if (v < 0) return 0;
    if (v > 65535) return 65535;
    return (Dimension)v;
}

bool Parser::parseCaption(XmtLayoutInfo *info)
{
    XmtLayoutConstraintsPart *c = &info->constraints;
    if (tok() == XmtLexerIdent && strlen(XmtLexerStrValue(lexer)) <= 3) {
        std::string letters = XmtLexerStrValue(lexer);
        next();
        if (letters.size() >= 1) {
            switch (letters[0]) {
            case 'l':
                c->caption_position = XmtLayoutLeft;
                info->caption_position_set = True;
                break;
            case 'r':
                c->caption_position = XmtLayoutRight;
                info->caption_position_set = True;
                break;
            case 't':
                c->caption_position = XmtLayoutTop;
                info->caption_position_set = True;
                break;
            case 'b':
                c->caption_position = XmtLayoutBottom;
                info->caption_position_set = True;
                break;
            default:
                XmtWarningMsg("XmtLayout", "caption0",
                              "Widget '%s':Unknown caption position '%c' in layout string.\n\tl, "
                              "r, t, or b expected.",
                              name(), (int)letters[0]);
            }
        }
        if (letters.size() >= 2) {
            int j = -1;
            switch (letters[1]) {
            case 'l':
            case 't': j = XmtLayoutFlushLeft; break;
            case 'r':
            case 'b': j = XmtLayoutFlushRight; break;
            case 'c': j = XmtLayoutCentered; break;
            default:
                XmtWarningMsg("XmtLayout", "caption1",
                              "Widget '%s':Unknown caption justification '%c' in layout "
                              "string.\n\tl, r, t, b, or c expected.",
                              name(), (int)letters[1]);
            }
            if (j >= 0) {
                c->caption_justification = (unsigned char)j;
                info->caption_justification_set = True;
            }
        }
        if (letters.size() >= 3) {
            int a = -1;
            switch (letters[2]) {
            case 'l': a = XmALIGNMENT_BEGINNING; break;
            case 'c': a = XmALIGNMENT_CENTER; break;
            case 'r': a = XmALIGNMENT_END; break;
            default:
                XmtWarningMsg("XmtLayout", "caption2",
                              "Widget '%s': Unknown caption alignment '%c' in layout string.\n\tl, "
                              "r, or c expected.",
                              name(), (int)letters[2]);
            }
            if (a >= 0) {
                c->caption_alignment = (unsigned char)a;
                info->caption_alignment_set = True;
            }
        }
    }
    if (tok() == XmtLexerInteger) {
        c->caption_margin = (unsigned char)(XmtLexerIntValue(lexer) & 0xFF);
        info->caption_margin_set = True;
        next();
    }
    if (tok() != XmtLexerString) {
        XmtWarningMsg("XmtLayout", "caption3",
                      "Widget '%s': string expected following 'Caption' keyword.", name());
        return false;
    }
    std::string text = Unescape(XmtLexerStrValue(lexer));
    next();
    if (c->caption && info->dont_copy_caption) XmStringFree(c->caption);
    c->caption = XmtCreateXmString(text.c_str());
    info->dont_copy_caption = True;
    info->caption_set = c->caption != NULL;
    return true;
}

void Parser::parseFrame(XmtLayoutInfo *info, int word)
{
    XmtLayoutConstraintsPart *c = &info->constraints;
    int line;
    switch (word) {
    case K_Line:
    case K_Boxed: line = XmtLayoutFrameSingleLine; break;
    case K_DoubleLine:
    case K_DoubleBoxed: line = XmtLayoutFrameDoubleLine; break;
    case K_Shadowed: line = XmtLayoutFrameShadowIn; break;
    default: line = XmtLayoutFrameEtchedIn; break;
    }
    if (isKeyword(K_Out)) {
        if (line == XmtLayoutFrameShadowIn)
            line = XmtLayoutFrameShadowOut;
        else if (line == XmtLayoutFrameEtchedIn)
            line = XmtLayoutFrameEtchedOut;
        next();
    } else if (isKeyword(K_In)) {
        next();
    }
    int type = XmtLayoutFrameBox;
    if (isKeyword(K_Top)) {
        type = XmtLayoutFrameTop;
        next();
    } else if (isKeyword(K_Bottom)) {
        type = XmtLayoutFrameBottom;
        next();
    } else if (isKeyword(K_Left)) {
        type = XmtLayoutFrameLeft;
        next();
    } else if (isKeyword(K_Right)) {
        type = XmtLayoutFrameRight;
        next();
    }
    c->frame_type = (unsigned char)type;
    c->frame_line_type = (unsigned char)line;
    info->frame_type_set = info->frame_line_type_set = True;
    int position = -1;
    if (isKeyword(K_Inside))
        position = XmtLayoutFrameInside;
    else if (isKeyword(K_Through))
        position = XmtLayoutFrameThrough;
    else if (isKeyword(K_Outside))
        position = XmtLayoutFrameOutside;
    if (position >= 0) {
        next();
        c->frame_position = (unsigned char)position;
        info->frame_position_set = True;
    }
    if (tok() == XmtLexerInteger) {
        c->frame_margin = (unsigned char)(XmtLexerIntValue(lexer) & 0xFF);
        info->frame_margin_set = True;
        next();
        if (tok() == XmtLexerInteger) {
            c->frame_thickness = (unsigned char)(XmtLexerIntValue(lexer) & 0xFF);
            info->frame_thickness_set = True;
            next();
        }
    }
}

// Reads modifiers until the first token that is not one. False only when the lexer failed.
bool Parser::parseModifiers(XmtLayoutInfo *info, BoxInfo *box)
{
    XmtLayoutConstraintsPart *c = &info->constraints;
    for (;;) {
        XmtLexerToken t = tok();
        if (t == XmtLexerPlus || t == XmtLexerMinus) {
            next();
            double v;
            if (!parseNumber(&v)) {
                if (t == XmtLexerPlus)
                    XmtWarningMsg("XmtLayout", "stretch",
                                  "%s: number must follow '+' in layout string.", name());
                else
                    XmtWarningMsg("XmtLayout", "shrink",
                                  "%s: number must follow '-' in layout string.", name());
                continue;
            }
            if (t == XmtLexerPlus) {
                c->stretchability = ToDimension(v);
                info->stretchability_set = True;
            } else {
                c->shrinkability = ToDimension(v);
                info->shrinkability_set = True;
            }
            continue;
        }
        if (t == XmtLexerInteger || t == XmtLexerPeriod) {
            double v;
            if (!parseNumber(&v)) return false;
            if (isKeyword(K_High)) {
                next();
                c->height = ToDimension(v);
                info->height_set = True;
            } else if (isKeyword(K_Wide)) {
                next();
                c->width = ToDimension(v);
                info->width_set = True;
            } else if (tok() == XmtLexerPercent) {
                next();
                c->width = ToDimension(v);
                info->width_set = True;
                double h;
                if (parseNumber(&h)) {
                    c->height = ToDimension(h);
                    info->height_set = True;
                } else {
                    XmtWarningMsg("XmtLayout", "size",
                                  "%s: number must follow '%%' in layout string.", name());
                }
            } else {
                c->width = ToDimension(v);
                info->width_set = True;
            }
            continue;
        }
        if (t != XmtLexerKeyword) return true;
        int k = XmtLexerIntValue(lexer);
        switch (k) {
        case K_Fixed:
        case K_Stretchable: {
            next();
            Dimension v = k == K_Fixed ? 0 : 5000;
            c->stretchability = c->shrinkability = v;
            info->stretchability_set = info->shrinkability_set = True;
            break;
        }
        case K_Filled:
        case K_FlushLeft:
        case K_FlushTop:
        case K_FlushRight:
        case K_FlushBottom:
        case K_Centered: {
            next();
            int j = k == K_Filled                               ? XmtLayoutFilled
                    : (k == K_FlushLeft || k == K_FlushTop)     ? XmtLayoutFlushLeft
                    : (k == K_FlushRight || k == K_FlushBottom) ? XmtLayoutFlushRight
                                                                : XmtLayoutCentered;
            c->justification = (unsigned char)j;
            info->justification_set = True;
            break;
        }
        case K_Unresizable:
            next();
            c->allow_resize = False;
            info->allow_resize_set = True;
            break;
        case K_Unmanaged:
            next();
            box->unmanaged = True;
            break;
        case K_Margin: {
            next();
            int which = 0;
            if (isKeyword(K_Width)) {
                which = 1;
                next();
            } else if (isKeyword(K_Height)) {
                which = 2;
                next();
            }
            if (tok() != XmtLexerInteger) {
                XmtWarningMsg("XmtLayout", "margin",
                              "Widget '%s':\n\t'Width', 'Height', or integer expected following "
                              "'Margin' keyword.",
                              name());
                break;
            }
            unsigned char m = (unsigned char)(XmtLexerIntValue(lexer) & 0xFF);
            next();
            if (which != 2) {
                c->margin_width = m;
                info->margin_width_set = True;
            }
            if (which != 1) {
                c->margin_height = m;
                info->margin_height_set = True;
            }
            break;
        }
        case K_Caption:
            next();
            parseCaption(info);
            break;
        case K_Line:
        case K_Boxed:
        case K_DoubleLine:
        case K_DoubleBoxed:
        case K_Shadowed:
        case K_Etched:
            next();
            parseFrame(info, k);
            break;
        case K_Equal:
            next();
            box->equal = True;
            break;
        case K_Even:
        case K_EvenSpaced:
        case K_LREvenSpaced:
        case K_IntervalSpaced:
        case K_LCRSpaced:
        case K_LTabbed:
        case K_CTabbed:
        case K_RTabbed: {
            next();
            int st = (k == K_Even || k == K_EvenSpaced) ? XmtLayoutSpaceEven
                     : k == K_LREvenSpaced              ? XmtLayoutSpaceLREven
                     : k == K_IntervalSpaced            ? XmtLayoutSpaceInterval
                     : k == K_LCRSpaced                 ? XmtLayoutSpaceLCR
                     : k == K_LTabbed                   ? XmtLayoutSpaceLTabbed
                     : k == K_CTabbed                   ? XmtLayoutSpaceCTabbed
                                                        : XmtLayoutSpaceRTabbed;
            box->space_type = (unsigned char)st;
            if (tok() == XmtLexerInteger || tok() == XmtLexerPeriod) {
                double v;
                if (!parseNumber(&v)) return false;
                box->space = ToDimension(v);
            }
            if (tok() == XmtLexerPlus) {
                next();
                if (tok() == XmtLexerInteger) {
                    box->space_stretch = ToDimension(XmtLexerIntValue(lexer));
                    next();
                } else {
                    XmtWarningMsg(
                        "XmtLayout", "space0",
                        "Widget '%s':\n\tinteger expected following '+' in space specification",
                        name());
                }
            }
            if (tok() == XmtLexerSlash) {
                next();
                if (tok() == XmtLexerInteger) {
                    box->item_stretch = ToDimension(XmtLexerIntValue(lexer));
                    next();
                } else {
                    XmtWarningMsg(
                        "XmtLayout", "space1",
                        "Widget '%s':\n\tinteger expected following '/' in space specification",
                        name());
                }
            }
            break;
        }
        case K_Color: {
            next();
            if (tok() != XmtLexerString) {
                XmtWarningMsg("XmtLayout", "color", "%s: color name expected after Color keyword.",
                              name());
                break;
            }
            std::string spec = Unescape(XmtLexerStrValue(lexer));
            next();
            XrmValue from, to;
            Pixel pixel = 0;
            from.addr = (XPointer)spec.c_str();
            from.size = (unsigned)spec.size() + 1;
            to.addr = (XPointer)&pixel;
            to.size = sizeof(pixel);
            if (XtConvertAndStore(layout, XtRString, &from, XtRPixel, &to)) {
                box->color = pixel;
                box->color_set = True;
            }
            break;
        }
        default: return true;
        }
    }
}

void Parser::arguments(std::vector<Arg> &args, Widget box, XmtLayoutInfo *info, BoxInfo *binfo,
                       bool is_box)
{
    Arg a;
    XmtLayoutConstraintsPart *c = &info->constraints;
    if (box) {
        XtSetArg(a, XmtNlayoutIn, box);
        args.push_back(a);
    }
#define PUT(flag, res, value)                                                                      \
    if (info->flag) {                                                                              \
        XtSetArg(a, res, value);                                                                   \
        args.push_back(a);                                                                         \
    }
    PUT(width_set, XmtNlayoutWidth, c->width);
    PUT(height_set, XmtNlayoutHeight, c->height);
    PUT(stretchability_set, XmtNlayoutStretchability, c->stretchability);
    PUT(shrinkability_set, XmtNlayoutShrinkability, c->shrinkability);
    PUT(allow_resize_set, XmtNlayoutAllowResize, c->allow_resize);
    PUT(justification_set, XmtNlayoutJustification, c->justification);
    PUT(margin_width_set, XmtNlayoutMarginWidth, c->margin_width);
    PUT(margin_height_set, XmtNlayoutMarginHeight, c->margin_height);
    PUT(frame_type_set, XmtNlayoutFrameType, c->frame_type);
    PUT(frame_line_type_set, XmtNlayoutFrameLineType, c->frame_line_type);
    PUT(frame_position_set, XmtNlayoutFramePosition, c->frame_position);
    PUT(frame_margin_set, XmtNlayoutFrameMargin, c->frame_margin);
    PUT(frame_thickness_set, XmtNlayoutFrameThickness, c->frame_thickness);
    PUT(caption_set, XmtNlayoutCaption, c->caption);
    PUT(caption_position_set, XmtNlayoutCaptionPosition, c->caption_position);
    PUT(caption_justification_set, XmtNlayoutCaptionJustification, c->caption_justification);
    PUT(caption_alignment_set, XmtNlayoutCaptionAlignment, c->caption_alignment);
    PUT(caption_margin_set, XmtNlayoutCaptionMargin, c->caption_margin);
#undef PUT
    if (is_box) {
        if (binfo->equal) {
            XtSetArg(a, XmtNequal, True);
            args.push_back(a);
        }
        if (binfo->space_type != XmtLayoutSpaceNone) {
            XtSetArg(a, XmtNspaceType, binfo->space_type);
            args.push_back(a);
        }
        if (binfo->space != 0) {
            XtSetArg(a, XmtNspace, binfo->space);
            args.push_back(a);
        }
        if (binfo->space_stretch != 1) {
            XtSetArg(a, XmtNspaceStretch, binfo->space_stretch);
            args.push_back(a);
        }
        if (binfo->item_stretch != 1) {
            XtSetArg(a, XmtNitemStretch, binfo->item_stretch);
            args.push_back(a);
        }
    }
    if (binfo->color_set) {
        XtSetArg(a, is_box ? XtNbackground : XtNforeground, binfo->color);
        args.push_back(a);
    }
}

Widget Parser::create(WidgetClass wc, const char *item_name, std::vector<Arg> own, Widget box,
                      XmtLayoutInfo *info, BoxInfo *binfo, bool is_box)
{
    std::vector<Arg> args = own;
    arguments(args, box, info, binfo, is_box);
    return XtCreateWidget(item_name, wc, layout, args.data(), (Cardinal)args.size());
}

Widget Parser::createTyped(XmtWidgetType *type, const char *item_name, Widget box,
                           XmtLayoutInfo *info, BoxInfo *binfo)
{
    std::vector<Arg> args;
    arguments(args, box, info, binfo, false);
    return (*create_type_hook)((String)item_name, type, layout, args.data(), (Cardinal)args.size());
}

static void FreeInfoCaption(XmtLayoutInfo *info)
{
    if (info->constraints.caption) XmStringFree(info->constraints.caption);
    info->constraints.caption = NULL;
}

static void InitInfo(XmtLayoutInfo *info)
{
    memset(info, 0, sizeof(*info));
    info->constraints.allow_resize = True;
}

// One item with its modifiers. False when the enclosing list must stop.
bool Parser::parseItem(Widget box)
{
    XmtLayoutInfo info;
    InitInfo(&info);
    BoxInfo binfo;
    if (!parseModifiers(&info, &binfo)) {
        FreeInfoCaption(&info);
        XmtWarningMsg("XmtLayout", "syntax", "%s: syntax error in layout string.", name());
        return false;
    }
    XmtLexerToken t = tok();
    Widget w = NULL;
    bool ok = true;
    XmtLayoutConstraintsPart *c = &info.constraints;

    auto optionalName = [&]() -> std::string {
        if (tok() == XmtLexerIdent) {
            std::string n = XmtLexerStrValue(lexer);
            next();
            return n;
        }
        return std::string();
    };

    if (t == XmtLexerEndOfString) {
        XmtWarningMsg("XmtLayout", "end", "%s: unexpected end of layout string.", name());
        FreeInfoCaption(&info);
        return false;
    } else if (t == XmtLexerString) {
        std::string text = Unescape(XmtLexerStrValue(lexer));
        next();
        Arg a;
        XtSetArg(a, XmNlabel, text.c_str());
        w = create(xmtLayoutStringGadgetClass, "", {a}, box, &info, &binfo, false);
    } else if (t == XmtLexerKeyword) {
        int k = XmtLexerIntValue(lexer);
        switch (k) {
        case K_String: {
            next();
            std::string n = optionalName();
            if (tok() != XmtLexerString) {
                XmtWarningMsg("XmtLayout", "string", "%s: string must follow String keyword",
                              name());
                break;
            }
            std::string text = Unescape(XmtLexerStrValue(lexer));
            next();
            Arg a;
            XtSetArg(a, XmNlabel, text.c_str());
            w = create(xmtLayoutStringGadgetClass, n.c_str(), {a}, box, &info, &binfo, false);
            break;
        }
        case K_Pixmap:
        case K_Bitmap: {
            next();
            std::string n = optionalName();
            std::vector<Arg> own;
            Pixmap image = None, mask = None;
            if (tok() != XmtLexerString) {
                XmtWarningMsg("XmtLayout", "pixmap",
                              "%s: string must follow Pixmap or Bitmap keyword.", name());
            } else {
                std::string spec = Unescape(XmtLexerStrValue(lexer));
                next();
                XrmValue from, to;
                from.addr = (XPointer)spec.c_str();
                from.size = (unsigned)spec.size() + 1;
                to.addr = (XPointer)&image;
                to.size = sizeof(image);
                if (XtConvertAndStore(layout, XtRString, &from,
                                      k == K_Pixmap ? XtRPixmap : XtRBitmap, &to) &&
                    image) {
                    Arg a;
                    XtSetArg(a, k == K_Pixmap ? XmNpixmap : XmtNbitmap, image);
                    own.push_back(a);
                }
                if (tok() == XmtLexerComma) {
                    next();
                    if (tok() != XmtLexerString) {
                        XmtWarningMsg(
                            "XmtLayout", "pixmap",
                            "%s: mask name must follow comma in Pixmap or Bitmap specification.",
                            name());
                    } else {
                        std::string mspec = Unescape(XmtLexerStrValue(lexer));
                        next();
                        from.addr = (XPointer)mspec.c_str();
                        from.size = (unsigned)mspec.size() + 1;
                        to.addr = (XPointer)&mask;
                        to.size = sizeof(mask);
                        if (XtConvertAndStore(layout, XtRString, &from, XmtRBitmask, &to) && mask) {
                            Arg a;
                            XtSetArg(a, XmtNbitmask, mask);
                            own.push_back(a);
                        }
                    }
                }
            }
            w = create(xmtLayoutPixmapGadgetClass, n.c_str(), own, box, &info, &binfo, false);
            break;
        }
        case K_Row:
        case K_Col: {
            next();
            std::string n = optionalName();
            Arg a;
            XtSetArg(a, XmNorientation, k == K_Row ? XmHORIZONTAL : XmVERTICAL);
            w = create(xmtLayoutBoxGadgetClass, n.c_str(), {a}, box, &info, &binfo, true);
            if (tok() != XmtLexerLBrace) {
                XmtWarningMsg("XmtLayout", "open", "%s: '{' expected at beginning of row.", name());
                if (tok() == XmtLexerRBrace)
                    next();
                else
                    XmtWarningMsg("XmtLayout", "close", "%s: '}' expected at end of row.", name());
            } else {
                next();
                parseItems(w);
            }
            break;
        }
        case K_Space:
            next();
            w = create(xmtLayoutSpaceGadgetClass, "", {}, box, &info, &binfo, false);
            break;
        case K_HSep:
        case K_VSep: {
            next();
            Arg a;
            XtSetArg(a, XmNorientation, k == K_HSep ? XmHORIZONTAL : XmVERTICAL);
            w = create(xmtLayoutSeparatorGadgetClass, "", {a}, box, &info, &binfo, false);
            break;
        }
        default:
            XmtWarningMsg("XmtLayout", "keyword",
                          "Widget %s:\n\tunexpected keyword '%s' in layout string.", name(),
                          XmtLexerStrValue(lexer));
            next();
            ok = false;
            break;
        }
    } else if (t == XmtLexerEqual || t == XmtLexerBar) {
        next();
        Arg a;
        XtSetArg(a, XmNorientation, t == XmtLexerEqual ? XmHORIZONTAL : XmVERTICAL);
        w = create(xmtLayoutSeparatorGadgetClass, "", {a}, box, &info, &binfo, false);
    } else if (t == XmtLexerSharp) {
        int count = 0;
        while (tok() == XmtLexerSharp) {
            count++;
            next();
        }
        Dimension size = (Dimension)(Layout(layout)->layout.default_spacing * count);
        c->width = c->height = size;
        c->stretchability = c->shrinkability = 0;
        info.width_set = info.height_set = info.stretchability_set = info.shrinkability_set = True;
        w = create(xmtLayoutSpaceGadgetClass, "", {}, box, &info, &binfo, false);
    } else if (t == XmtLexerTwiddle) {
        int count = 0;
        while (tok() == XmtLexerTwiddle) {
            count++;
            next();
        }
        c->width = c->height = 0;
        c->stretchability = ToDimension(10.0 * count);
        c->shrinkability = 0;
        info.width_set = info.height_set = info.stretchability_set = info.shrinkability_set = True;
        w = create(xmtLayoutSpaceGadgetClass, "", {}, box, &info, &binfo, false);
    } else if (t == XmtLexerLess) {
        next();
        int count = 0;
        while (tok() == XmtLexerMinus) {
            count++;
            next();
        }
        if (tok() == XmtLexerGreater)
            next();
        else
            XmtWarningMsg("XmtLayout", "greater", "%s: '>' expected after '<' in layout string.",
                          name());
        c->width = c->height = 0;
        c->stretchability = ToDimension(5000.0 * (1 + count));
        c->shrinkability = 0;
        info.width_set = info.height_set = info.stretchability_set = info.shrinkability_set = True;
        w = create(xmtLayoutSpaceGadgetClass, "", {}, box, &info, &binfo, false);
    } else if (t == XmtLexerIdent) {
        std::string ident = XmtLexerStrValue(lexer);
        next();
        XmtWidgetType *type = lookup_type_hook ? (*lookup_type_hook)((String)ident.c_str()) : NULL;
        if (type && create_type_hook) {
            if (tok() != XmtLexerIdent) {
                XmtWarningMsg(
                    "XmtLayout", "create",
                    "Widget '%s':\n\twidget name expected following widget type in layout string.",
                    name());
                ok = false;
            } else {
                std::string n = XmtLexerStrValue(lexer);
                next();
                w = createTyped(type, n.c_str(), box, &info, &binfo);
            }
        } else {
            // A child that the application creates later: a placeholder holds its place.
            Arg a;
            std::vector<Arg> args;
            if (box) {
                XtSetArg(a, XmtNlayoutIn, box);
                args.push_back(a);
            }
            Widget ph = XtCreateWidget("", xmtLayoutSpaceGadgetClass, layout, args.data(),
                                       (Cardinal)args.size());
            XmtLayoutInfo *rec = (XmtLayoutInfo *)XtMalloc(sizeof(XmtLayoutInfo));
            *rec = info;
            rec->name = XrmStringToQuark(ident.c_str());
            rec->placeholder = ph;
            rec->next = Layout(layout)->layout.pending;
            Layout(layout)->layout.pending = rec;
            return true;  // the caption now belongs to the record
        }
    } else {
        if (t == XmtLexerError)
            XmtWarningMsg("XmtLayout", "syntax", "%s: syntax error.", name());
        else
            XmtWarningMsg("XmtLayout", "syntax", "%s: syntax error in layout string.", name());
        if (t != XmtLexerRBrace) next();
        ok = false;
    }

    FreeInfoCaption(&info);
    if (w && !binfo.unmanaged) XtManageChild(w);
    return ok;
}

// The items of a box up to its "}".
void Parser::parseItems(Widget box)
{
    for (;;) {
        XmtLexerToken t = tok();
        if (t == XmtLexerRBrace) {
            next();
            return;
        }
        if (t == XmtLexerEndOfString) break;
        if (!parseItem(box)) {
            while (tok() != XmtLexerRBrace && tok() != XmtLexerEndOfString) next();
            if (tok() == XmtLexerRBrace) {
                next();
                return;
            }
            break;
        }
    }
    XmtWarningMsg("XmtLayout", "close", "%s: '}' expected at end of row.", name());
}

void XmtLayoutParseLayoutString(Widget layout, const char *text)
{
    if (!text) return;
    XmtLayoutWidget lw = (XmtLayoutWidget)layout;
    Boolean saved = lw->layout.in_parser;
    lw->layout.in_parser = True;
    Parser p;
    p.layout = layout;
    p.lexer = XmtLexerCreate(keywords, K_Count);
    XmtLexerInit(p.lexer, text);
    for (;;) {
        XmtLexerToken t = p.tok();
        if (t == XmtLexerEndOfString) break;
        if (t == XmtLexerRBrace) {
            XmtWarningMsg("XmtLayout", "syntax", "%s: syntax error in layout string.", p.name());
            break;
        }
        if (!p.parseItem(NULL)) break;
    }
    XmtLexerDestroy(p.lexer);
    lw->layout.in_parser = saved;
}
