// The XmtHelpBrowser widget: a numbered table of contents built from a tree of help nodes, a
// sorted keyword index, the current section's text with its ancestors and cross references,
// and Next, Prev and Done buttons, in a layout.
#include "XmtHelp.h"

#include "XmtConverters.h"
#include "XmtImage.h"
#include "XmtLayout.h"
#include "XmtLayoutP.h"
#include "XmtLookup.h"
#include "XmtTraits.h"

#include <X11/IntrinsicP.h>
#include <Xm/BulletinBP.h>
#include <Xm/CascadeB.h>
#include <Xm/DialogS.h>
#include <Xm/Label.h>
#include <Xm/List.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/ScrolledW.h>
#include <Xm/Separator.h>
#include <Xm/Text.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

char unsetMarker[] = "";

struct Section {
    XmtHelpNode *node;
    std::vector<int> subsections;
    std::vector<int> crossrefs;
    bool crossrefs_resolved = false;
    int parent;
    std::string label;  // the section number and the node's title, two blanks apart
};

struct IndexEntry {
    String keyword;
    int section;
};

const int kPathButtons = 6;
const int kCrossrefButtons = 6;

typedef struct {
    String title_label;
    String toc_label;
    String index_label;
    String next_label;
    String prev_label;
    String crossref_label;
    String done_label;
    String top_node;
    String current_node;
    Pixmap title_pixmap;
    XmFontList text_font_list;
    XmFontList section_font_list;
    XmFontList toc_font_list;
    XmFontList index_font_list;
    Pixel text_foreground;
    Pixel text_background;
    Dimension text_rows;
    Dimension text_columns;
    Dimension toc_rows;
    // private
    std::vector<Section> *sections;     // in table-of-contents order
    std::vector<IndexEntry> *keywords;  // in index order
    int num_sections;
    int num_keywords;
    int current;  // -1: none
    unsigned char format_shown;
    Boolean own_pixmap;
    Widget title_item, title_icon, toc, toc_sw, index, index_sw, option_menu, pane;
    Widget path_buttons[kPathButtons];
    Widget separator, crossref_label_widget;
    Widget crossref_buttons[kCrossrefButtons];
    Widget text_sw, text, label_sw, label, next, prev, done;
} XmtHelpBrowserPart;

typedef struct _XmtHelpBrowserRec {
    CorePart core;
    CompositePart composite;
    ConstraintPart constraint;
    XmManagerPart manager;
    XmBulletinBoardPart bulletin_board;
    XmtLayoutPart layout;
    XmtHelpBrowserPart help_browser;
} XmtHelpBrowserRec, *XmtHelpBrowserWidget;

typedef struct {
    XtPointer extension;
} XmtHelpBrowserClassPart;

typedef struct _XmtHelpBrowserClassRec {
    CoreClassPart core_class;
    CompositeClassPart composite_class;
    ConstraintClassPart constraint_class;
    XmManagerClassPart manager_class;
    XmBulletinBoardClassPart bulletin_board_class;
    XmtLayoutClassPart layout_class;
    XmtHelpBrowserClassPart help_browser_class;
} XmtHelpBrowserClassRec;

void defaultForeground(Widget w, int, XrmValue *value)
{
    static Pixel pixel;
    pixel = ((XmtHelpBrowserWidget)w)->manager.foreground;
    value->addr = (XPointer)&pixel;
    value->size = sizeof(Pixel);
}

void defaultBackground(Widget w, int, XrmValue *value)
{
    static Pixel pixel;
    pixel = w->core.background_pixel;
    value->addr = (XPointer)&pixel;
    value->size = sizeof(Pixel);
}

#define Offset(field) XtOffsetOf(XmtHelpBrowserRec, help_browser.field)
#define STRING_RESOURCE(name, cls, field)                                                          \
    {                                                                                              \
        name, cls, (String)XtRString, sizeof(String), Offset(field), (String)XtRImmediate,         \
            (XtPointer)unsetMarker                                                                 \
    }
#define FONT_RESOURCE(name, cls, offset, text)                                                     \
    {                                                                                              \
        name, (String)cls, (String)XmRFontList, sizeof(XmFontList), offset, (String)XtRString,     \
            (XtPointer)text                                                                        \
    }
XtResource resources[] = {
    STRING_RESOURCE(XmtNtitleLabel, XmtCTitleLabel, title_label),
    STRING_RESOURCE(XmtNtocLabel, XmtCTocLabel, toc_label),
    STRING_RESOURCE(XmtNindexLabel, XmtCIndexLabel, index_label),
    STRING_RESOURCE(XmtNnextLabel, XmtCNextLabel, next_label),
    STRING_RESOURCE(XmtNprevLabel, XmtCPrevLabel, prev_label),
    STRING_RESOURCE(XmtNcrossrefLabel, XmtCCrossrefLabel, crossref_label),
    STRING_RESOURCE(XmtNdoneLabel, XmtCDoneLabel, done_label),
    STRING_RESOURCE(XmtNtopNode, XmtCTopNode, top_node),
    STRING_RESOURCE(XmtNcurrentNode, XmtCCurrentNode, current_node),
    {XmtNtitlePixmap, XmtCTitlePixmap, (String)XtRPixmap, sizeof(Pixmap), Offset(title_pixmap),
     (String)XtRImmediate, (XtPointer)None},
    FONT_RESOURCE(XmtNtextFontList, XmCFontList, Offset(text_font_list),
                  "-*-new century schoolbook-medium-r-*-*-*-140-*-*-*-*-*-*=R, "
                  "-*-new century schoolbook-bold-r-*-*-*-140-*-*-*-*-*-*=B, "
                  "-*-new century schoolbook-medium-i-*-*-*-140-*-*-*-*-*-*=I, "
                  "-*-new century schoolbook-medium-r-*-*-*-180-*-*-*-*-*-*=BIG, "
                  "-*-new century schoolbook-bold-r-*-*-*-180-*-*-*-*-*-*=HUGE"),
    FONT_RESOURCE(XmtNsectionFontList, XmCFontList, Offset(section_font_list),
                  "-*-helvetica-bold-r-*-*-*-180-*-*-*-*-*-*"),
    FONT_RESOURCE(XmtNtocFontList, XmCFontList, Offset(toc_font_list),
                  "-*-helvetica-medium-r-*-*-*-120-*-*-*-*-*-*"),
    FONT_RESOURCE(XmtNindexFontList, XmCFontList, Offset(index_font_list),
                  "-*-helvetica-medium-o-*-*-*-120-*-*-*-*-*-*"),
    {XmtNtextForeground, (String)XtCForeground, (String)XtRPixel, sizeof(Pixel),
     Offset(text_foreground), (String)XtRCallProc, (XtPointer)defaultForeground},
    {XmtNtextBackground, (String)XtCBackground, (String)XtRPixel, sizeof(Pixel),
     Offset(text_background), (String)XtRCallProc, (XtPointer)defaultBackground},
    {XmtNtextRows, (String)XmCRows, (String)XtRDimension, sizeof(Dimension), Offset(text_rows),
     (String)XtRImmediate, (XtPointer)15},
    {XmtNtextColumns, (String)XmCColumns, (String)XtRDimension, sizeof(Dimension),
     Offset(text_columns), (String)XtRImmediate, (XtPointer)60},
    {XmtNtocRows, XmtCTocRows, (String)XtRDimension, sizeof(Dimension), Offset(toc_rows),
     (String)XtRImmediate, (XtPointer)6},
    {(String)XmNautoUnmanage, (String)XmCAutoUnmanage, (String)XtRBoolean, sizeof(Boolean),
     XtOffsetOf(XmtHelpBrowserRec, bulletin_board.auto_unmanage), (String)XtRImmediate,
     (XtPointer)False},
    FONT_RESOURCE((String) "buttonFontList", "ButtonFontList",
                  XtOffsetOf(XmtHelpBrowserRec, bulletin_board.button_font_list),
                  "-*-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*"),
    FONT_RESOURCE((String)XmNfontList, XmCFontList, XtOffsetOf(XmtHelpBrowserRec, layout.font_list),
                  "-*-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*, "
                  "-*-helvetica-bold-r-*-*-*-180-*-*-*-*-*-*=BIG, "
                  "-*-helvetica-bold-r-*-*-*-240-*-*-*-*-*-*=HUGE"),
};
#undef STRING_RESOURCE
#undef FONT_RESOURCE
#undef Offset

void ClassInitialize();
void Initialize(Widget request, Widget w, ArgList args, Cardinal *n);
Boolean SetValues(Widget old, Widget request, Widget w, ArgList args, Cardinal *n);
void Destroy(Widget w);

void NextSection(Widget w, XEvent *, String *, Cardinal *);
void PreviousSection(Widget w, XEvent *, String *, Cardinal *);
void ParentSection(Widget w, XEvent *, String *, Cardinal *);
void PageUp(Widget w, XEvent *, String *, Cardinal *);
void PageDown(Widget w, XEvent *, String *, Cardinal *);
void LineUp(Widget w, XEvent *, String *, Cardinal *);
void LineDown(Widget w, XEvent *, String *, Cardinal *);

XtActionsRec actions[] = {
    {(String) "next-section", NextSection},     {(String) "previous-section", PreviousSection},
    {(String) "parent-section", ParentSection}, {(String) "page-up", PageUp},
    {(String) "page-down", PageDown},           {(String) "line-up", LineUp},
    {(String) "line-down", LineDown},
};

}  // namespace

static XmtHelpBrowserClassRec xmtHelpBrowserClassRec = {
    {
        (WidgetClass)&xmtLayoutClassRec,  // superclass
        (String) "XmtHelpBrowser",        // class_name
        sizeof(XmtHelpBrowserRec),        // widget_size
        ClassInitialize,                  // class_initialize
        NULL,                             // class_part_initialize
        False,                            // class_inited
        Initialize,                       // initialize
        NULL,                             // initialize_hook
        XtInheritRealize,                 // realize
        actions,                          // actions
        XtNumber(actions),                // num_actions
        resources,                        // resources
        XtNumber(resources),              // num_resources
        NULLQUARK,                        // xrm_class
        True,                             // compress_motion
        XtExposeCompressMaximal,          // compress_exposure
        True,                             // compress_enterleave
        False,                            // visible_interest
        Destroy,                          // destroy
        XtInheritResize,                  // resize
        XtInheritExpose,                  // expose
        SetValues,                        // set_values
        NULL,                             // set_values_hook
        XtInheritSetValuesAlmost,         // set_values_almost
        NULL,                             // get_values_hook
        XtInheritAcceptFocus,             // accept_focus
        XtVersion,                        // version
        NULL,                             // callback_private
        XtInheritTranslations,            // tm_table
        XtInheritQueryGeometry,           // query_geometry
        XtInheritDisplayAccelerator,      // display_accelerator
        NULL,                             // extension
    },
    {XtInheritGeometryManager, XtInheritChangeManaged, XtInheritInsertChild, XtInheritDeleteChild,
     NULL},
    {NULL, 0, sizeof(XmtLayoutConstraintsRec), NULL, NULL, NULL, NULL},
    {XtInheritTranslations, NULL, 0, NULL, 0, XmInheritParentProcess, NULL},
    {False, NULL, XmInheritFocusMovedProc, NULL},
    {NULL},
    {NULL},
};

WidgetClass xmtHelpBrowserWidgetClass = (WidgetClass)&xmtHelpBrowserClassRec;

namespace {

const char *kBrowserImage = "_xmt_help_browser";

// An open book, 48 x 32.
unsigned char browserBits[] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0xfe, 0xff, 0x00, 0x08, 0x10, 0xfe,
    0x81, 0x01, 0xff, 0x08, 0xf0, 0x01, 0x80, 0x01, 0x00, 0x0f, 0x10, 0x00, 0x80, 0x01, 0x00, 0x08,
    0x10, 0x00, 0x80, 0x01, 0x00, 0x08, 0x10, 0xff, 0x9f, 0xf9, 0xff, 0x08, 0x10, 0x00, 0x80, 0x01,
    0x00, 0x08, 0x10, 0x00, 0x80, 0x01, 0x00, 0x08, 0x10, 0xff, 0x9f, 0xf9, 0xff, 0x08, 0x10, 0x00,
    0x80, 0x01, 0x00, 0x08, 0x10, 0x00, 0x80, 0x01, 0x00, 0x08, 0x10, 0xff, 0x9f, 0xf9, 0xff, 0x08,
    0x10, 0x00, 0x80, 0x01, 0x00, 0x08, 0x10, 0x00, 0x80, 0x01, 0x00, 0x08, 0x10, 0xff, 0x9f, 0xf9,
    0xff, 0x08, 0x10, 0x00, 0x80, 0x01, 0x00, 0x08, 0x10, 0x00, 0x80, 0x01, 0x00, 0x08, 0x10, 0xff,
    0x9f, 0xf9, 0xff, 0x08, 0x10, 0x00, 0x80, 0x01, 0x00, 0x08, 0x10, 0x00, 0x80, 0x01, 0x00, 0x08,
    0x10, 0xff, 0x9f, 0xf9, 0xff, 0x08, 0x10, 0x00, 0x80, 0x01, 0x00, 0x08, 0x10, 0x00, 0x80, 0x01,
    0x00, 0x08, 0xf0, 0xff, 0xff, 0xff, 0xff, 0x0f, 0xf0, 0xff, 0xff, 0xff, 0xff, 0x0f, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

const char *kTranslations = "<Key>N: next-section()\n"
                            "<Key>P: previous-section()\n"
                            "<Key>U: parent-section()\n"
                            "<Key>space: page-down()\n"
                            "<Key>b: page-up()\n"
                            "Ctrl<Key>v: page-down()\n"
                            "Meta<Key>v: page-up()\n"
                            "~Shift ~Ctrl <Key>osfUp: line-up()\n"
                            "~Shift ~Ctrl <Key>osfDown: line-down()\n"
                            "~Shift Ctrl <Key>osfUp: page-up()\n"
                            "~Shift Ctrl <Key>osfDown: page-down()\n"
                            "<Key>osfPageUp: page-up()\n"
                            "<Key>osfPageDown: page-down()";

XmtHelpBrowserPart *part(Widget w)
{
    return &((XmtHelpBrowserWidget)w)->help_browser;
}

void ClassInitialize()
{
    xmt::inheritTraits(xmtHelpBrowserWidgetClass, xmBulletinBoardWidgetClass);
    XmtRegisterXbmData(kBrowserImage, (char *)browserBits, NULL, 48, 32, -1, -1);
    XmtRegisterPixmapConverter();
    XmtRegisterFontListConverter();
}

void setLabel(Widget w, const char *text)
{
    XmString s = XmtCreateXmString(text ? text : "");
    XtVaSetValues(w, XmNlabelString, s, NULL);
    if (s) XmStringFree(s);
}

void setCaption(Widget w, const char *text)
{
    XmString s = XmtCreateXmString(text ? text : "");
    XtVaSetValues(w, XmtNlayoutCaption, s, NULL);
    if (s) XmStringFree(s);
}

void setManaged(Widget w, bool managed)
{
    if (managed)
        XtManageChild(w);
    else
        XtUnmanageChild(w);
}

// ------------------------------------------------------------------ the section tree

void addSection(Widget w, XmtHelpNode *node, int parent, const std::string &number,
                std::vector<XmtHelpNode *> &path)
{
    XmtHelpBrowserPart *p = part(w);
    int index = (int)p->sections->size();
    Section s;
    s.node = node;
    s.parent = parent;
    s.label = number + "  " + (node->title ? node->title : "");
    p->sections->push_back(s);
    path.push_back(node);
    int child = 0;
    for (int i = 0; i < node->num_subnodes; ++i) {
        XmtHelpNode *sub = XmtHelpLookupNode(w, node->subnodes[i]);
        if (!sub) {
            XmtWarningMsg("XmtHelpBrowser", "noNode", "undefined help node '%s'",
                          node->subnodes[i]);
            continue;
        }
        bool loop = false;
        for (XmtHelpNode *n : path) loop = loop || n == sub;
        if (loop) {
            XmtWarningMsg("XmtHelpBrowser", "loop", "help node '%s' contains itself",
                          node->subnodes[i]);
            continue;
        }
        (*p->sections)[index].subsections.push_back((int)p->sections->size());
        addSection(w, sub, index, number + "." + std::to_string(++child), path);
    }
    path.pop_back();
}

int compareKeywords(const void *a, const void *b)
{
    return strcoll(((const IndexEntry *)a)->keyword, ((const IndexEntry *)b)->keyword);
}

void buildTree(Widget w, const char *top)
{
    XmtHelpBrowserPart *p = part(w);
    p->sections->clear();
    p->keywords->clear();
    XmtHelpNode *node = top ? XmtHelpLookupNode(w, top) : NULL;
    if (top && !node) XmtWarningMsg("XmtHelpBrowser", "noNode", "undefined help node '%s'", top);
    if (node) {
        std::vector<XmtHelpNode *> path;
        addSection(w, node, -1, "1", path);
    }
    for (int i = 0; i < (int)p->sections->size(); ++i) {
        XmtHelpNode *n = (*p->sections)[i].node;
        for (int k = 0; k < n->num_keywords; ++k) p->keywords->push_back({n->keywords[k], i});
    }
    if (p->keywords->size() >= 2)
        qsort(p->keywords->data(), p->keywords->size(), sizeof(IndexEntry), compareKeywords);
    p->num_sections = (int)p->sections->size();
    p->num_keywords = (int)p->keywords->size();

    std::vector<XmString> items;
    for (const Section &s : *p->sections)
        items.push_back(XmStringCreateLocalized((String)s.label.c_str()));
    XmListDeleteAllItems(p->toc);
    if (!items.empty()) XmListAddItems(p->toc, items.data(), (int)items.size(), 0);
    for (XmString s : items) XmStringFree(s);
    items.clear();
    for (const IndexEntry &e : *p->keywords) items.push_back(XmStringCreateLocalized(e.keyword));
    XmListDeleteAllItems(p->index);
    if (!items.empty()) XmListAddItems(p->index, items.data(), (int)items.size(), 0);
    for (XmString s : items) XmStringFree(s);
}

int sectionOfNode(Widget w, const char *name)
{
    XmtHelpBrowserPart *p = part(w);
    XmtHelpNode *node = name ? XmtHelpLookupNode(w, name) : NULL;
    if (node)
        for (int i = 0; i < p->num_sections; ++i)
            if ((*p->sections)[i].node == node) return i;
    XmtWarningMsg("XmtHelpBrowser", "noNode", "undefined help node '%s'", name ? name : "");
    return -1;
}

// ------------------------------------------------------------------ going to a section

Widget textScrollBar(Widget w)
{
    XmtHelpBrowserPart *p = part(w);
    Widget sw = p->format_shown == XmtHelpFormatXmString ? p->label_sw : p->text_sw;
    Widget vsb = NULL;
    XtVaGetValues(sw, XmNverticalScrollBar, &vsb, NULL);
    return vsb;
}

void showInToc(Widget w, int i)
{
    XmtHelpBrowserPart *p = part(w);
    int pos = i + 1;
    XmListSelectPos(p->toc, pos, False);
    int top = 1, visible = 1, count = 0;
    XtVaGetValues(p->toc, XmNtopItemPosition, &top, XmNvisibleItemCount, &visible, XmNitemCount,
                  &count, NULL);
    if (visible < 1) visible = 1;
    if (pos < top || pos >= top + visible) {
        int new_top = pos - visible / 2;
        int last = count - visible + 1;
        if (new_top > last) new_top = last;
        if (new_top < 1) new_top = 1;
        XmListSetPos(p->toc, new_top);
    }
}

void showPath(Widget w, int i)
{
    XmtHelpBrowserPart *p = part(w);
    Section &s = (*p->sections)[i];
    Widget current = p->path_buttons[kPathButtons - 1];
    setLabel(current, s.label.c_str());
    XtVaSetValues(current, XmNuserData, (XtPointer)(intptr_t)i, NULL);
    int ancestor = s.parent;
    for (int b = kPathButtons - 2; b >= 0; --b) {
        Widget button = p->path_buttons[b];
        if (ancestor >= 0) {
            setLabel(button, (*p->sections)[ancestor].label.c_str());
            XtVaSetValues(button, XmNuserData, (XtPointer)(intptr_t)ancestor, NULL);
            XtManageChild(button);
            ancestor = (*p->sections)[ancestor].parent;
        } else {
            XtUnmanageChild(button);
        }
    }
    XtVaSetValues(p->option_menu, XmNmenuHistory, current, NULL);

    if (!s.crossrefs_resolved) {
        s.crossrefs_resolved = true;
        for (int k = 0; k < s.node->num_crossrefs; ++k) {
            int target = sectionOfNode(w, s.node->crossrefs[k]);
            if (target >= 0) s.crossrefs.push_back(target);
        }
    }
    for (int b = 0; b < kCrossrefButtons; ++b) {
        Widget button = p->crossref_buttons[b];
        if (b < (int)s.crossrefs.size()) {
            int target = s.crossrefs[b];
            setLabel(button, (*p->sections)[target].label.c_str());
            XtVaSetValues(button, XmNuserData, (XtPointer)(intptr_t)target, NULL);
            XtManageChild(button);
        } else {
            XtUnmanageChild(button);
        }
    }
    setManaged(p->crossref_label_widget, !s.crossrefs.empty());
}

void showBody(Widget w, int i)
{
    XmtHelpBrowserPart *p = part(w);
    XmtHelpNode *node = (*p->sections)[i].node;
    String body = XmtHelpNodeGetBody(node);
    if (node->format == XmtHelpFormatXmString) {
        XmString s = XmtCreateXmString(body ? body : "");
        XtVaSetValues(p->label, XmNlabelString, s, NULL);
        if (s) XmStringFree(s);
    } else {
        XmTextSetString(p->text, body ? body : (char *)"");
        XmTextSetTopCharacter(p->text, 0);
    }
    XtFree(body);
    if (node->format != p->format_shown) {
        XmtLayoutDisableLayout(w);
        bool compound = node->format == XmtHelpFormatXmString;
        setManaged(compound ? p->text_sw : p->label_sw, false);
        setManaged(compound ? p->label_sw : p->text_sw, true);
        p->format_shown = node->format;
        XmtLayoutEnableLayout(w);
    }
}

void goToSection(Widget w, int i)
{
    XmtHelpBrowserPart *p = part(w);
    if (i < 0 || p->num_sections == 0 || i >= p->num_sections || i == p->current) return;
    showInToc(w, i);
    showPath(w, i);
    showBody(w, i);
    XtSetSensitive(p->prev, i > 0);
    XtSetSensitive(p->next, i < p->num_sections - 1);
    p->current = i;
}

// ------------------------------------------------------------------ callbacks and actions

void buttonChosen(Widget button, XtPointer client, XtPointer)
{
    XtPointer data = NULL;
    XtVaGetValues(button, XmNuserData, &data, NULL);
    goToSection((Widget)client, (int)(intptr_t)data);
}

void nextPressed(Widget, XtPointer client, XtPointer)
{
    Widget w = (Widget)client;
    if (part(w)->current + 1 < part(w)->num_sections) goToSection(w, part(w)->current + 1);
}

void prevPressed(Widget, XtPointer client, XtPointer)
{
    Widget w = (Widget)client;
    if (part(w)->current > 0) goToSection(w, part(w)->current - 1);
}

void donePressed(Widget, XtPointer client, XtPointer)
{
    XtUnmanageChild((Widget)client);
}

void tocChosen(Widget, XtPointer client, XtPointer call)
{
    XmListCallbackStruct *cb = (XmListCallbackStruct *)call;
    goToSection((Widget)client, cb->item_position - 1);
}

void indexChosen(Widget, XtPointer client, XtPointer call)
{
    XmListCallbackStruct *cb = (XmListCallbackStruct *)call;
    XmtHelpBrowserPart *p = part((Widget)client);
    int k = cb->item_position - 1;
    if (k >= 0 && k < p->num_keywords) goToSection((Widget)client, (*p->keywords)[k].section);
}

Widget browserOf(Widget w)
{
    while (w && !XtIsSubclass(w, xmtHelpBrowserWidgetClass)) w = XtParent(w);
    return w;
}

void NextSection(Widget w, XEvent *, String *, Cardinal *)
{
    Widget b = browserOf(w);
    if (!b) return;
    if (part(b)->current + 1 < part(b)->num_sections)
        goToSection(b, part(b)->current + 1);
    else
        XBell(XtDisplay(b), 0);
}

void PreviousSection(Widget w, XEvent *, String *, Cardinal *)
{
    Widget b = browserOf(w);
    if (!b) return;
    if (part(b)->current > 0)
        goToSection(b, part(b)->current - 1);
    else
        XBell(XtDisplay(b), 0);
}

void ParentSection(Widget w, XEvent *, String *, Cardinal *)
{
    Widget b = browserOf(w);
    if (!b) return;
    XmtHelpBrowserPart *p = part(b);
    int parent = p->current >= 0 ? (*p->sections)[p->current].parent : -1;
    if (parent >= 0)
        goToSection(b, parent);
    else
        XBell(XtDisplay(b), 0);
}

void scroll(Widget w, XEvent *event, const char *action)
{
    Widget b = browserOf(w);
    if (!b) return;
    Widget vsb = textScrollBar(b);
    if (!vsb) return;
    String params[1] = {(String) "0"};
    XtCallActionProc(vsb, (String)action, event, params, 1);
}

void PageUp(Widget w, XEvent *e, String *, Cardinal *)
{
    scroll(w, e, "PageUpOrLeft");
}
void PageDown(Widget w, XEvent *e, String *, Cardinal *)
{
    scroll(w, e, "PageDownOrRight");
}
void LineUp(Widget w, XEvent *e, String *, Cardinal *)
{
    scroll(w, e, "IncrementUpOrLeft");
}
void LineDown(Widget w, XEvent *e, String *, Cardinal *)
{
    scroll(w, e, "IncrementDownOrRight");
}

// ------------------------------------------------------------------ creation and changes

// Both text areas take the natural size of the plain-text one.
void sizeTextAreas(Widget w)
{
    XmtHelpBrowserPart *p = part(w);
    XtVaSetValues(p->text_sw, XmtNlayoutWidth, 0, XmtNlayoutHeight, 0, NULL);
    XtWidgetGeometry natural;
    XtQueryGeometry(p->text_sw, NULL, &natural);
    Dimension width = (natural.request_mode & CWWidth) ? natural.width : p->text_sw->core.width;
    Dimension height = (natural.request_mode & CWHeight) ? natural.height : p->text_sw->core.height;
    XtVaSetValues(p->text_sw, XmtNlayoutWidth, width, XmtNlayoutHeight, height, NULL);
    XtVaSetValues(p->label_sw, XmtNlayoutWidth, width, XmtNlayoutHeight, height, NULL);
}

void scrollBarsBackground(Widget sw, Pixel background)
{
    Widget h = NULL, v = NULL;
    XtVaGetValues(sw, XmNhorizontalScrollBar, &h, XmNverticalScrollBar, &v, NULL);
    if (h) XtVaSetValues(h, XtNbackground, background, NULL);
    if (v) XtVaSetValues(v, XtNbackground, background, NULL);
}

XtTranslations browserTranslations()
{
    static XtTranslations table = XtParseTranslationTable(kTranslations);
    return table;
}

void augmentScrollBars(Widget sw)
{
    Widget h = NULL, v = NULL;
    XtVaGetValues(sw, XmNhorizontalScrollBar, &h, XmNverticalScrollBar, &v, NULL);
    if (h) XtAugmentTranslations(h, browserTranslations());
    if (v) XtAugmentTranslations(v, browserTranslations());
}

const char *labelOr(String value, Widget w, const char *fallback, const char *tag)
{
    return value != unsetMarker ? value : XmtLocalizeWidget(w, fallback, tag);
}

Widget makeList(Widget w, const char *name, Widget row, XmFontList font, int rows,
                const char *caption, bool fixed, Widget *sw_return)
{
    Arg args[12];
    Cardinal n = 0;
    XmString cap = XmtCreateXmString(caption);
    XtSetArg(args[n], XmtNlayoutIn, row), n++;
    XtSetArg(args[n], XmNscrollingPolicy, XmAPPLICATION_DEFINED), n++;
    XtSetArg(args[n], XmNvisualPolicy, XmVARIABLE), n++;
    XtSetArg(args[n], XmNscrollBarDisplayPolicy, XmSTATIC), n++;
    XtSetArg(args[n], XmtNlayoutCaption, (XtArgVal)cap), n++;
    XtSetArg(args[n], XmtNlayoutCaptionPosition, XmtLayoutTop), n++;
    XtSetArg(args[n], XmtNlayoutCaptionJustification, XmtLayoutFlushLeft), n++;
    if (fixed) XtSetArg(args[n], XmtNlayoutStretchability, 0), n++;
    std::string sw_name = std::string(name) + "SW";
    Widget sw = XmCreateScrolledWindow(w, (String)sw_name.c_str(), args, n);
    if (cap) XmStringFree(cap);
    n = 0;
    if (font) XtSetArg(args[n], XmNfontList, (XtArgVal)font), n++;
    if (rows > 0) XtSetArg(args[n], XmNvisibleItemCount, rows), n++;
    XtSetArg(args[n], XmNselectionPolicy, XmBROWSE_SELECT), n++;
    Widget list = XmCreateList(sw, (String)name, args, n);
    XtManageChild(list);
    XtManageChild(sw);
    *sw_return = sw;
    return list;
}

Widget makeButton(Widget parent, const char *name, const char *label, XmFontList font,
                  ArgList more = NULL, Cardinal nmore = 0)
{
    std::vector<Arg> args(more, more + nmore);
    XmString s = XmtCreateXmString(label ? label : "");
    Arg a;
    XtSetArg(a, XmNlabelString, (XtArgVal)s);
    args.push_back(a);
    if (font) {
        XtSetArg(a, XmNfontList, (XtArgVal)font);
        args.push_back(a);
    }
    Widget b = XmCreatePushButton(parent, (String)name, args.data(), (Cardinal)args.size());
    if (s) XmStringFree(s);
    return b;
}

void Initialize(Widget, Widget w, ArgList, Cardinal *)
{
    XmtHelpBrowserPart *p = part(w);
    p->sections = new std::vector<Section>;
    p->keywords = new std::vector<IndexEntry>;
    p->num_sections = p->num_keywords = 0;
    p->current = -1;
    p->format_shown = XmtHelpFormatString;
    p->own_pixmap = False;
    if (p->top_node != unsetMarker && p->top_node)
        p->top_node = XtNewString(p->top_node);
    else
        p->top_node = NULL;
    if (p->title_pixmap == None || p->title_pixmap == XmUNSPECIFIED_PIXMAP) {
        p->title_pixmap = XmtLookupSimplePixmap(w, kBrowserImage);
        p->own_pixmap = p->title_pixmap != None;
    }
    Arg args[16];
    Cardinal n = 0;

    // The title row.
    XtSetArg(args[n], XmtNspaceType, XmtLayoutSpaceLREven), n++;
    XtSetArg(args[n], XmtNitemStretch, 0), n++;
    XtSetArg(args[n], XmtNlayoutFrameType, XmtLayoutFrameBottom), n++;
    XtSetArg(args[n], XmtNlayoutFrameLineType, XmtLayoutFrameSingleLine), n++;
    XtSetArg(args[n], XmtNlayoutFrameThickness, 4), n++;
    XtSetArg(args[n], XmtNlayoutFrameMargin, 2), n++;
    XtSetArg(args[n], XmtNlayoutStretchability, 0), n++;
    XtSetArg(args[n], XmtNlayoutMarginHeight, 5), n++;
    Widget titlerow = XmtCreateLayoutRow(w, (String) "titlerow", args, n);
    XtManageChild(titlerow);
    n = 0;
    XtSetArg(args[n], XmtNlayoutIn, titlerow), n++;
    XtSetArg(args[n], XmNpixmap, p->title_pixmap), n++;
    XtSetArg(args[n], XmtNlayoutJustification, XmtLayoutFlushBottom), n++;
    XtSetArg(args[n], XmtNlayoutMarginHeight, 0), n++;
    p->title_icon = XmtCreateLayoutPixmap(w, (String) "titleicon", args, n);
    XtManageChild(p->title_icon);
    XmString title =
        XmtCreateXmString(labelOr(p->title_label, w, "@f[HUGE]Online Help Browser", "titleLabel"));
    n = 0;
    XtSetArg(args[n], XmtNlayoutIn, titlerow), n++;
    XtSetArg(args[n], XmNlabelString, (XtArgVal)title), n++;
    XtSetArg(args[n], XmtNlayoutJustification, XmtLayoutFlushBottom), n++;
    XtSetArg(args[n], XmtNlayoutMarginHeight, 0), n++;
    p->title_item = XmtCreateLayoutString(w, (String) "title", args, n);
    XtManageChild(p->title_item);
    if (title) XmStringFree(title);

    // The table of contents and the index.
    Widget mainrow = XmtCreateLayoutRow(w, (String) "mainrow", NULL, 0);
    XtManageChild(mainrow);
    p->toc = makeList(w, "toc", mainrow, p->toc_font_list, p->toc_rows,
                      labelOr(p->toc_label, w, "@f[BIG]Table of Contents", "tocLabel"), false,
                      &p->toc_sw);
    p->index =
        makeList(w, "index", mainrow, p->index_font_list, p->toc_rows,
                 labelOr(p->index_label, w, "@f[BIG]Index", "indexLabel"), true, &p->index_sw);
    XtAddCallback(p->toc, XmNbrowseSelectionCallback, tocChosen, (XtPointer)w);
    XtAddCallback(p->index, XmNbrowseSelectionCallback, indexChosen, (XtPointer)w);

    // The section path and cross references.
    n = 0;
    if (p->section_font_list) XtSetArg(args[n], XmNfontList, (XtArgVal)p->section_font_list), n++;
    p->pane = XmCreatePulldownMenu(w, (String) "text_title_pane", args, n);
    for (int b = 0; b < kPathButtons; ++b) {
        std::string name = "path" + std::to_string(b);
        p->path_buttons[b] = makeButton(p->pane, name.c_str(), "", p->section_font_list);
        XtAddCallback(p->path_buttons[b], XmNactivateCallback, buttonChosen, (XtPointer)w);
        if (b == kPathButtons - 1) XtManageChild(p->path_buttons[b]);
    }
    p->separator = XmCreateSeparator(p->pane, (String) "separator", NULL, 0);
    XtManageChild(p->separator);
    XmString crossref =
        XmtCreateXmString(labelOr(p->crossref_label, w, "See Also:", "crossrefLabel"));
    n = 0;
    XtSetArg(args[n], XmNlabelString, (XtArgVal)crossref), n++;
    if (p->section_font_list) XtSetArg(args[n], XmNfontList, (XtArgVal)p->section_font_list), n++;
    p->crossref_label_widget = XmCreateLabel(p->pane, (String) "crossrefLabel", args, n);
    if (crossref) XmStringFree(crossref);
    for (int b = 0; b < kCrossrefButtons; ++b) {
        std::string name = "crossref" + std::to_string(b);
        p->crossref_buttons[b] = makeButton(p->pane, name.c_str(), "", p->section_font_list);
        XtAddCallback(p->crossref_buttons[b], XmNactivateCallback, buttonChosen, (XtPointer)w);
    }
    n = 0;
    XtSetArg(args[n], XmNsubMenuId, p->pane), n++;
    XtSetArg(args[n], XmNalignment, XmALIGNMENT_BEGINNING), n++;
    XtSetArg(args[n], XmNspacing, 0), n++;
    XtSetArg(args[n], XmNmarginWidth, 0), n++;
    XtSetArg(args[n], XmNmarginHeight, 0), n++;
    XtSetArg(args[n], XmtNlayoutStretchability, 0), n++;
    p->option_menu = XmCreateOptionMenu(w, (String) "text_title", args, n);
    XtManageChild(p->option_menu);
    Widget option_label = XmOptionLabelGadget(p->option_menu);
    if (option_label) XtUnmanageChild(option_label);
    Widget option_button = XmOptionButtonGadget(p->option_menu);
    if (option_button) {
        XtVaSetValues(option_button, XmNalignment, XmALIGNMENT_BEGINNING, NULL);
        if (p->section_font_list)
            XtVaSetValues(option_button, XmNfontList, p->section_font_list, NULL);
    }

    // The two text areas: plain text and compound strings.
    n = 0;
    XtSetArg(args[n], XmNscrollingPolicy, XmAPPLICATION_DEFINED), n++;
    XtSetArg(args[n], XmNvisualPolicy, XmVARIABLE), n++;
    XtSetArg(args[n], XmNscrollBarDisplayPolicy, XmSTATIC), n++;
    XtSetArg(args[n], XmNshadowThickness, 0), n++;
    XtSetArg(args[n], XmtNlayoutShrinkability, 10), n++;
    p->text_sw = XmCreateScrolledWindow(w, (String) "textSW", args, n);
    n = 0;
    XtSetArg(args[n], XmNeditMode, XmMULTI_LINE_EDIT), n++;
    XtSetArg(args[n], XmNeditable, False), n++;
    XtSetArg(args[n], XmNtraversalOn, False), n++;
    XtSetArg(args[n], XmNcursorPositionVisible, False), n++;
    XtSetArg(args[n], XmNcolumns, (short)p->text_columns), n++;
    XtSetArg(args[n], XmNrows, (short)p->text_rows), n++;
    if (p->text_font_list) XtSetArg(args[n], XmNfontList, (XtArgVal)p->text_font_list), n++;
    XtSetArg(args[n], XtNforeground, p->text_foreground), n++;
    XtSetArg(args[n], XtNbackground, p->text_background), n++;
    p->text = XmCreateText(p->text_sw, (String) "text", args, n);
    XtManageChild(p->text);
    XtManageChild(p->text_sw);
    scrollBarsBackground(p->text_sw, w->core.background_pixel);

    n = 0;
    XtSetArg(args[n], XmNscrollingPolicy, XmAUTOMATIC), n++;
    XtSetArg(args[n], XmNscrollBarDisplayPolicy, XmSTATIC), n++;
    XtSetArg(args[n], XmtNlayoutShrinkability, 10), n++;
    p->label_sw = XmCreateScrolledWindow(w, (String) "labelSW", args, n);
    n = 0;
    if (p->text_font_list) XtSetArg(args[n], XmNfontList, (XtArgVal)p->text_font_list), n++;
    XtSetArg(args[n], XtNforeground, p->text_foreground), n++;
    XtSetArg(args[n], XtNbackground, p->text_background), n++;
    XtSetArg(args[n], XmNalignment, XmALIGNMENT_BEGINNING), n++;
    p->label = XmCreateLabel(p->label_sw, (String) "label", args, n);
    XtManageChild(p->label);
    Widget clip = NULL;
    XtVaGetValues(p->label_sw, XmNclipWindow, &clip, NULL);
    if (clip) XtVaSetValues(clip, XtNbackground, p->text_background, NULL);
    sizeTextAreas(w);

    // The buttons.
    n = 0;
    XtSetArg(args[n], XmtNequal, True), n++;
    XtSetArg(args[n], XmtNlayoutFrameType, XmtLayoutFrameTop), n++;
    XtSetArg(args[n], XmtNspaceType, XmtLayoutSpaceEven), n++;
    XtSetArg(args[n], XmtNspaceStretch, 2), n++;
    XtSetArg(args[n], XmtNlayoutStretchability, 0), n++;
    Widget buttonbox = XmtCreateLayoutRow(w, (String) "buttonbox", args, n);
    XtManageChild(buttonbox);
    Arg in[2];
    XtSetArg(in[0], XmtNlayoutIn, buttonbox);
    XtSetArg(in[1], XmtNlayoutMarginWidth, 15);
    p->next = makeButton(w, "next", labelOr(p->next_label, w, "Next", "next"), NULL, in, 1);
    p->prev = makeButton(w, "prev", labelOr(p->prev_label, w, "Prev", "prev"), NULL, in, 1);
    p->done = makeButton(w, "done", labelOr(p->done_label, w, "Done", "done"), NULL, in, 2);
    XtManageChild(p->next);
    XtManageChild(p->prev);
    XtManageChild(p->done);
    XtAddCallback(p->next, XmNactivateCallback, nextPressed, (XtPointer)w);
    XtAddCallback(p->prev, XmNactivateCallback, prevPressed, (XtPointer)w);
    XtAddCallback(p->done, XmNactivateCallback, donePressed, (XtPointer)w);

    // The keyboard.
    XtAugmentTranslations(p->toc, browserTranslations());
    XtAugmentTranslations(p->index, browserTranslations());
    augmentScrollBars(p->text_sw);
    augmentScrollBars(p->label_sw);
    XtOverrideTranslations(p->next, browserTranslations());
    XtOverrideTranslations(p->prev, browserTranslations());
    XtOverrideTranslations(p->done, browserTranslations());
    XtOverrideTranslations(w, browserTranslations());

    buildTree(w, p->top_node);
    const char *start =
        p->current_node != unsetMarker && p->current_node ? p->current_node : p->top_node;
    if (start && p->num_sections > 0) goToSection(w, sectionOfNode(w, start));

    p->title_label = p->toc_label = p->index_label = p->next_label = p->prev_label =
        p->crossref_label = p->done_label = p->current_node = unsetMarker;
}

Boolean SetValues(Widget old, Widget, Widget w, ArgList, Cardinal *)
{
    XmtHelpBrowserPart *o = part(old);
    XmtHelpBrowserPart *p = part(w);
    if (p->top_node != o->top_node) p->top_node = o->top_node;  // fixed at creation
    if (p->title_label != unsetMarker) setLabel(p->title_item, p->title_label);
    if (p->toc_label != unsetMarker) setCaption(p->toc_sw, p->toc_label);
    if (p->index_label != unsetMarker) setCaption(p->index_sw, p->index_label);
    if (p->next_label != unsetMarker) setLabel(p->next, p->next_label);
    if (p->prev_label != unsetMarker) setLabel(p->prev, p->prev_label);
    if (p->done_label != unsetMarker) setLabel(p->done, p->done_label);
    if (p->crossref_label != unsetMarker) setLabel(p->crossref_label_widget, p->crossref_label);
    if (p->current_node != unsetMarker && p->current_node)
        goToSection(w, sectionOfNode(w, p->current_node));
    if (p->title_pixmap != o->title_pixmap) {
        if (o->own_pixmap) XmtReleasePixmap(w, o->title_pixmap);
        p->own_pixmap = False;
        XtVaSetValues(p->title_icon, XmNpixmap, p->title_pixmap, NULL);
    }
    if (p->section_font_list != o->section_font_list && p->section_font_list) {
        for (Widget b : p->path_buttons) XtVaSetValues(b, XmNfontList, p->section_font_list, NULL);
        for (Widget b : p->crossref_buttons)
            XtVaSetValues(b, XmNfontList, p->section_font_list, NULL);
        XtVaSetValues(p->crossref_label_widget, XmNfontList, p->section_font_list, NULL);
        Widget option_button = XmOptionButtonGadget(p->option_menu);
        if (option_button) XtVaSetValues(option_button, XmNfontList, p->section_font_list, NULL);
    }
    if (p->toc_font_list != o->toc_font_list && p->toc_font_list)
        XtVaSetValues(p->toc, XmNfontList, p->toc_font_list, NULL);
    if (p->index_font_list != o->index_font_list && p->index_font_list)
        XtVaSetValues(p->index, XmNfontList, p->index_font_list, NULL);
    if (p->text_foreground != o->text_foreground || p->text_background != o->text_background) {
        XtVaSetValues(p->text, XtNforeground, p->text_foreground, XtNbackground, p->text_background,
                      NULL);
        XtVaSetValues(p->label, XtNforeground, p->text_foreground, XtNbackground,
                      p->text_background, NULL);
    }
    bool resize = false;
    if (p->text_font_list != o->text_font_list && p->text_font_list) {
        XtVaSetValues(p->text, XmNfontList, p->text_font_list, NULL);
        XtVaSetValues(p->label, XmNfontList, p->text_font_list, NULL);
        resize = true;
    }
    if (p->text_rows != o->text_rows || p->text_columns != o->text_columns) {
        XtVaSetValues(p->text, XmNrows, (short)p->text_rows, XmNcolumns, (short)p->text_columns,
                      NULL);
        resize = true;
    }
    if (resize) sizeTextAreas(w);
    if (p->toc_rows != o->toc_rows) XtVaSetValues(p->toc, XmNvisibleItemCount, p->toc_rows, NULL);
    p->title_label = p->toc_label = p->index_label = p->next_label = p->prev_label =
        p->crossref_label = p->done_label = p->current_node = unsetMarker;
    return False;
}

void Destroy(Widget w)
{
    XmtHelpBrowserPart *p = part(w);
    if (p->own_pixmap && p->title_pixmap != None) XmtReleasePixmap(w, p->title_pixmap);
    p->own_pixmap = False;
    delete p->sections;
    delete p->keywords;
    p->sections = NULL;
    p->keywords = NULL;
    XtFree(p->top_node);
    p->top_node = NULL;
}

void destroyShell(Widget, XtPointer shell, XtPointer)
{
    Widget s = (Widget)shell;
    if (!s->core.being_destroyed) XtDestroyWidget(s);
}

}  // namespace

Widget XmtCreateHelpBrowser(Widget parent, String name, ArgList args, Cardinal n)
{
    std::string shellName = std::string(name ? name : "") + "_shell";
    std::vector<Arg> shellArgs(args, args + n);
    Arg a;
    XtSetArg(a, XmNallowShellResize, True);
    shellArgs.push_back(a);
    XtSetArg(a, XtNtitle, XmtLocalize(parent, "Online Help", "XmtHelpBrowser", "dialogTitle"));
    shellArgs.push_back(a);
    Widget shell = XmCreateDialogShell(parent, (String)shellName.c_str(), shellArgs.data(),
                                       (Cardinal)shellArgs.size());
    Widget browser = XtCreateWidget(name, xmtHelpBrowserWidgetClass, shell, args, n);
    XtAddCallback(browser, XtNdestroyCallback, destroyShell, (XtPointer)shell);
    return browser;
}
