// The TabBook notebook widget: push-button children become tabs, manager children become
// pages kept in the inner bulletin board "TabBookClip"; one page shows inside a shadowed frame.
#include "TabBookP.h"

#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>
#include <Xm/PushB.h>
#include <Xm/XmP.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <unistd.h>

namespace {

#define OFF(field) XtOffsetOf(TabBookRec, tab_book.field)

XtResource resources[] = {
    {(String)XfwNtabShadowThickness, (String)XfwCTabShadowThickness, XtRInt, sizeof(int),
     OFF(tab_shadow_thickness), XtRImmediate, (XtPointer)2},
    {(String)XfwNautoManage, (String)XfwCAutoManage, XtRBoolean, sizeof(Boolean), OFF(auto_manage),
     XtRImmediate, (XtPointer)True},
    {(String)XfwNactivePage, (String)XfwCActivePage, XtRInt, sizeof(int), OFF(active_page),
     XtRImmediate, (XtPointer)1},
    {(String)XfwNnewPageCallback, (String)XfwCNewPageCallback, XtRCallback, sizeof(XtCallbackList),
     OFF(new_page_callback), XtRCallback, nullptr},
};

#undef OFF
#define COFF(field) XtOffsetOf(TabBookConstraintRec, tab_book.field)

XtResource constraintResources[] = {
    {(String)XfwNresizeChild, (String)XfwCResizeChild, XtRInt, sizeof(int), COFF(resize_child),
     XtRImmediate, (XtPointer)0},
    {(String)XfwNanchorChild, (String)XfwCAnchorChild, XtRInt, sizeof(int), COFF(anchor_child),
     XtRImmediate, (XtPointer)2},
};

#undef COFF

void ClassInitialize() {}
void ClassPartInitialize(WidgetClass) {}
void Initialize(Widget req, Widget neww, ArgList args, Cardinal *nargs);
void Resize(Widget w);
void Redisplay(Widget w, XEvent *event, Region region);
Boolean SetValues(Widget cur, Widget req, Widget neww, ArgList args, Cardinal *nargs);
XtGeometryResult QueryGeometry(Widget w, XtWidgetGeometry *request, XtWidgetGeometry *reply);
XtGeometryResult GeometryManager(Widget child, XtWidgetGeometry *request, XtWidgetGeometry *reply);
void ChangeManaged(Widget w);
void InsertChild(Widget child);

}  // namespace

TabBookClassRec tabBookClassRec = {
    {
        /* superclass */ (WidgetClass)&xmBulletinBoardClassRec,
        /* class_name */ (String) "TabBook",
        /* widget_size */ sizeof(TabBookRec),
        /* class_initialize */ ClassInitialize,
        /* class_part_initialize */ ClassPartInitialize,
        /* class_inited */ False,
        /* initialize */ Initialize,
        /* initialize_hook */ nullptr,
        /* realize */ XtInheritRealize,
        /* actions */ nullptr,
        /* num_actions */ 0,
        /* resources */ resources,
        /* num_resources */ XtNumber(resources),
        /* xrm_class */ NULLQUARK,
        /* compress_motion */ True,
        /* compress_exposure */ True,
        /* compress_enterleave */ True,
        /* visible_interest */ False,
        /* destroy */ nullptr,
        /* resize */ Resize,
        /* expose */ Redisplay,
        /* set_values */ SetValues,
        /* set_values_hook */ nullptr,
        /* set_values_almost */ XtInheritSetValuesAlmost,
        /* get_values_hook */ nullptr,
        /* accept_focus */ nullptr,
        /* version */ XtVersion,
        /* callback_private */ nullptr,
        /* tm_table */ XtInheritTranslations,
        /* query_geometry */ QueryGeometry,
        /* display_accelerator */ XtInheritDisplayAccelerator,
        /* extension */ nullptr,
    },
    {
        /* geometry_manager */ GeometryManager,
        /* change_managed */ ChangeManaged,
        /* insert_child */ InsertChild,
        /* delete_child */ XtInheritDeleteChild,
        /* extension */ nullptr,
    },
    {
        /* resources */ constraintResources,
        /* num_resources */ XtNumber(constraintResources),
        /* constraint_size */ sizeof(TabBookConstraintRec),
        /* initialize */ nullptr,
        /* destroy */ nullptr,
        /* set_values */ nullptr,
        /* extension */ nullptr,
    },
    {
        /* translations */ XtInheritTranslations,
        /* syn_resources */ nullptr,
        /* num_syn_resources */ 0,
        /* syn_constraint_resources */ nullptr,
        /* num_syn_constraint_resources */ 0,
        /* parent_process */ XmInheritParentProcess,
        /* extension */ nullptr,
    },
    {
        /* always_install_accelerators */ False,
        /* geo_matrix_create */ XmInheritGeoMatrixCreate,
        /* focus_moved_proc */ XmInheritFocusMovedProc,
        /* extension */ nullptr,
    },
    {nullptr},
};

WidgetClass tabBookWidgetClass = (WidgetClass)&tabBookClassRec;

namespace {

TabBookPart *part(Widget w)
{
    return &((TabBookWidget)w)->tab_book;
}

bool isTab(Widget w)
{
    return XtClass(w) == xmPushButtonWidgetClass;
}

// Misuse of the public interface ends the process at once.
void checkClass(Widget w)
{
    if (!w || XtClass(w) != tabBookWidgetClass) {
        std::fflush(stderr);
        kill(getpid(), SIGABRT);
        abort();
    }
}

// The constraints of a page, or null for a child of the clip that did not come through the book
// (its constraint record is the clip's, not ours).
TabBookConstraintPart *pageConstraints(Widget book, Widget child)
{
    TabBookPart *tb = part(book);
    for (int i = 0; i < tb->num_pages; i++)
        if (tb->pages[i] == child)
            return &((TabBookConstraintRec *)child->core.constraints)->tab_book;
    return nullptr;
}

// Tab number n (from 1) among the push-button children, in child order.
Widget tabOfNumber(Widget book, int n)
{
    CompositeWidget c = (CompositeWidget)book;
    int count = 0;
    for (Cardinal i = 0; i < c->composite.num_children; i++) {
        Widget child = c->composite.children[i];
        if (!isTab(child)) continue;
        if (++count == n) return child;
    }
    return nullptr;
}

int numberOfTab(Widget book, Widget tab)
{
    CompositeWidget c = (CompositeWidget)book;
    int count = 0;
    for (Cardinal i = 0; i < c->composite.num_children; i++) {
        Widget child = c->composite.children[i];
        if (!isTab(child)) continue;
        count++;
        if (child == tab) return count;
    }
    return 0;
}

// Page n (from 1): the n-th manager child of the clip.
Widget pageOfNumber(Widget book, int n)
{
    Widget clip = part(book)->clip;
    if (!clip) return nullptr;
    CompositeWidget c = (CompositeWidget)clip;
    int count = 0;
    for (Cardinal i = 0; i < c->composite.num_children; i++) {
        Widget child = c->composite.children[i];
        if (!XmIsManager(child)) continue;
        if (++count == n) return child;
    }
    return nullptr;
}

// ---------------------------------------------------------------- drawing

void drawLines(Widget book, GC gc, int x, int y, int dx1, int dy1, int dx2, int dy2)
{
    XPoint p[3] = {{(short)x, (short)y}, {(short)dx1, (short)dy1}, {(short)dx2, (short)dy2}};
    XDrawLines(XtDisplay(book), XtWindow(book), gc, p, 3, CoordModePrevious);
}

void drawFrame(Widget book, bool erase)
{
    if (!XtIsRealized(book)) return;
    TabBookPart *tb = part(book);
    int s = tb->tab_margin, h = s / 2, R = tb->tab_height, W = tb->width, H = tb->height;
    GC top = erase ? tb->background_gc : tb->top_shadow_gc;
    GC bottom = erase ? tb->background_gc : tb->bottom_shadow_gc;
    drawLines(book, top, h, H + h, 0, -(H - R), W - s, 0);
    drawLines(book, bottom, W - s + h, R + h, 0, (H - R) - s, -W, 0);
}

void drawTab(Widget book, Widget tab)
{
    if (!XtIsRealized(book) || !tab) return;
    TabBookPart *tb = part(book);
    int s = tb->tab_margin, h = s / 2, R = tb->tab_height;
    int x = tab->core.x, y = tab->core.y, w = tab->core.width;
    int x0 = x + h - s, y0 = y + h - tb->tab_y, d = R - y + 1;
    drawLines(book, tb->top_shadow_gc, x0, y0 + d, 0, -d, w + s, 0);
    drawLines(book, tb->bottom_shadow_gc, x0 + w + s, y0, 4, 4, 0, d - 4);
}

void drawTabState(Widget book, Widget tab, bool active)
{
    if (!XtIsRealized(book) || !tab) return;
    TabBookPart *tb = part(book);
    int s = tb->tab_margin, h = s / 2, R = tb->tab_height;
    int x = tab->core.x + h - s + 1, y = R + 2 * h - tb->tab_y + 1;
    XDrawLine(XtDisplay(book), XtWindow(book), active ? tb->background_gc : tb->top_shadow_gc, x, y,
              x + tab->core.width + 4, y);
}

// ---------------------------------------------------------------- geometry

Dimension dim(int v)
{
    return (Dimension)(v < 1 ? 1 : (v > 32767 ? 32767 : v));
}

void layout(Widget book)
{
    TabBookPart *tb = part(book);
    Widget clip = tb->clip;
    if (!clip) return;
    int fm = tb->frame_margin;
    int G = (int)tb->width - 2 * fm;
    int J = (int)tb->height - tb->tab_height - 2 * fm;
    XtConfigureWidget(clip, (Position)fm, (Position)(tb->tab_height + fm), dim(G), dim(J), 0);
    G = clip->core.width;
    J = clip->core.height;
    CompositeWidget c = (CompositeWidget)clip;
    for (Cardinal i = 0; i < c->composite.num_children; i++) {
        Widget child = c->composite.children[i];
        if (!XmIsManager(child)) continue;
        TabBookConstraintPart *cp = pageConstraints(book, child);
        int resize = cp ? cp->resize_child : 0;
        int anchor = cp ? cp->anchor_child : 2;
        int w = child->core.width, h = child->core.height;
        if (resize == 1 || resize == 3) h = J;
        if (resize == 2 || resize == 3) w = G;
        if (w != child->core.width || h != child->core.height)
            XtResizeWidget(child, dim(w), dim(h), child->core.border_width);
        w = child->core.width;
        h = child->core.height;
        int x = child->core.x, y = child->core.y;
        switch (anchor) {
        case 0:
            x = (G - w) / 2;
            y = (J - h) / 2;
            break;
        case 1:
            x = G - w;
            y = (J - h) / 2;
            break;
        case 2:
            x = (G - w) / 2;
            y = 0;
            break;
        case 3:
            x = G - w;
            y = 0;
            break;
        case 4:
            x = 0;
            y = 0;
            break;
        case 5:
            x = (G - w) / 2;
            y = J - h;
            break;
        case 6:
            x = G - w;
            y = J - h;
            break;
        case 7:
            x = 0;
            y = J - h;
            break;
        case 8:
            x = 0;
            y = (J - h) / 2;
            break;
        default: break;
        }
        XtMoveWidget(child, (Position)x, (Position)y);
    }
}

// Places the tabs, computes the preferred size, asks the parent for it and lays out.
void preferredSize(Widget book)
{
    TabBookPart *tb = part(book);
    CompositeWidget c = (CompositeWidget)book;
    int x = 0, maxTab = 0;
    for (Cardinal i = 0; i < c->composite.num_children; i++) {
        Widget child = c->composite.children[i];
        if (!isTab(child)) continue;
        XtWidgetGeometry pref;
        XtQueryGeometry(child, nullptr, &pref);
        int pw = (pref.request_mode & CWWidth) ? pref.width : child->core.width;
        int ph = (pref.request_mode & CWHeight) ? pref.height : child->core.height;
        if (x != 0) x += tb->tab_spacing;
        x += tb->tab_margin;
        XtMoveWidget(child, (Position)x, (Position)tb->tab_y);
        x += pw + tb->tab_margin + tb->tab_extra;
        if (ph > maxTab) maxTab = ph;
    }
    tb->tab_height = maxTab + tb->tab_y;
    for (Cardinal i = 0; i < c->composite.num_children; i++) {
        Widget child = c->composite.children[i];
        if (isTab(child) && child->core.height != maxTab)
            XtResizeWidget(child, child->core.width, dim(maxTab), child->core.border_width);
    }
    int maxW = x, maxH = maxTab;
    if (tb->clip) {
        CompositeWidget cc = (CompositeWidget)tb->clip;
        for (Cardinal i = 0; i < cc->composite.num_children; i++) {
            Widget child = cc->composite.children[i];
            if (!XmIsManager(child)) continue;
            XtWidgetGeometry pref;
            XtQueryGeometry(child, nullptr, &pref);
            int pw = (pref.request_mode & CWWidth) ? pref.width : child->core.width;
            int ph = (pref.request_mode & CWHeight) ? pref.height : child->core.height;
            maxH = std::max(maxH, ph + tb->tab_height + tb->frame_margin);
            maxW = std::max(maxW, pw + tb->frame_margin);
        }
    }
    Dimension pw = dim(maxW + tb->frame_margin), ph = dim(maxH + tb->frame_margin);
    tb->laid_out = True;
    if (pw != book->core.width || ph != book->core.height) {
        Dimension rw = pw, rh = ph;
        XtGeometryResult r = XtMakeResizeRequest(book, pw, ph, &rw, &rh);
        if (r == XtGeometryAlmost) XtMakeResizeRequest(book, rw, rh, nullptr, nullptr);
    }
    tb->width = book->core.width;
    tb->height = book->core.height;
    layout(book);
}

// ---------------------------------------------------------------- switching

void tabSwitch(Widget book, Widget tab, XEvent *event, bool quiet)
{
    TabBookPart *tb = part(book);
    if (tab == tb->active_tab) return;
    int number = numberOfTab(book, tab);
    XfwTabBookCallbackStruct cbs;
    cbs.reason = XfwCR_NEW_PAGE;
    cbs.event = event;
    cbs.old_page = tb->active_page;
    cbs.new_page = number;
    cbs.tab = tab;
    cbs.refuse = False;
    cbs.spare1 = cbs.spare2 = 0;
    if (tb->new_page_callback && !quiet) XtCallCallbackList(book, tb->new_page_callback, &cbs);
    if (cbs.refuse) return;
    drawTabState(book, tb->active_tab, false);
    drawTabState(book, tab, true);
    tb->active_tab = tab;
    if (tb->auto_manage && tb->active_page_widget) XtUnmanageChild(tb->active_page_widget);
    tb->active_page = number;
    tb->active_page_widget = pageOfNumber(book, number);
    if (tb->auto_manage && tb->active_page_widget) XtManageChild(tb->active_page_widget);
}

void tabActivateCB(Widget tab, XtPointer, XtPointer callData)
{
    XmAnyCallbackStruct *cbs = (XmAnyCallbackStruct *)callData;
    tabSwitch(XtParent(tab), tab, cbs ? cbs->event : nullptr, false);
}

// A destroyed tab or page is forgotten, so that no switch touches it afterwards.
void childDestroyCB(Widget child, XtPointer clientData, XtPointer)
{
    Widget book = (Widget)clientData;
    TabBookPart *tb = part(book);
    if (tb->active_tab == child) tb->active_tab = nullptr;
    if (tb->active_page_widget == child) tb->active_page_widget = nullptr;
    for (int i = 0; i < tb->num_pages; i++)
        if (tb->pages[i] == child) tb->pages[i] = nullptr;
}

void bookDestroyCB(Widget book, XtPointer, XtPointer)
{
    TabBookPart *tb = part(book);
    XtFree((char *)tb->pages);
    tb->pages = nullptr;
    tb->num_pages = tb->alloc_pages = 0;
    tb->clip = nullptr;
    // The toolkit's shared GCs are given back, or they outlive the book.
    GC *gcs[] = {&tb->foreground_gc, &tb->background_gc, &tb->top_shadow_gc, &tb->bottom_shadow_gc};
    for (GC *gc : gcs) {
        if (*gc) XtReleaseGC(book, *gc);
        *gc = nullptr;
    }
}

// ---------------------------------------------------------------- class methods

GC sharedGC(Widget book, Pixel fg)
{
    TabBookPart *tb = part(book);
    XGCValues v;
    v.foreground = fg;
    v.background = tb->background;
    v.line_width = tb->tab_shadow_thickness;
    v.fill_style = FillSolid;
    return XtGetGC(book, GCForeground | GCBackground | GCLineWidth | GCFillStyle, &v);
}

void Initialize(Widget, Widget neww, ArgList, Cardinal *)
{
    TabBookPart *tb = part(neww);
    int s = tb->tab_shadow_thickness;
    tb->tab_y = s;
    tb->tab_margin = s;
    tb->tab_spacing = 2;
    tb->tab_extra = 4;
    tb->frame_margin = s + 2;
    tb->tab_height = 0;
    tb->width = tb->height = 0;
    tb->laid_out = False;
    tb->first_managed = False;
    tb->active_tab = nullptr;
    tb->active_page_widget = nullptr;
    tb->num_tabs = tb->num_pages = 0;
    tb->pages = nullptr;
    tb->alloc_pages = 0;
    tb->clip = nullptr;
    tb->background = neww->core.background_pixel;
    Pixel select;
    XmGetColors(XtScreen(neww), neww->core.colormap, tb->background, &tb->foreground,
                &tb->top_shadow, &tb->bottom_shadow, &select);
    tb->foreground_gc = sharedGC(neww, tb->foreground);
    tb->background_gc = sharedGC(neww, tb->background);
    tb->top_shadow_gc = sharedGC(neww, tb->top_shadow);
    tb->bottom_shadow_gc = sharedGC(neww, tb->bottom_shadow);
    XtAddCallback(neww, XmNdestroyCallback, bookDestroyCB, nullptr);
    tb->clip = XtVaCreateManagedWidget("TabBookClip", xmBulletinBoardWidgetClass, neww,
                                       XmNmarginHeight, 0, XmNmarginWidth, 0, nullptr);
}

void InsertChild(Widget child)
{
    Widget book = XtParent(child);
    TabBookPart *tb = part(book);
    if (isTab(child)) {
        tb->num_tabs++;
        XtVaSetValues(child, XmNfillOnArm, False, XmNshadowThickness, 0, nullptr);
        XtAddCallback(child, XmNactivateCallback, tabActivateCB, nullptr);
        XtAddCallback(child, XmNdestroyCallback, childDestroyCB, (XtPointer)book);
        if (tb->active_page == tb->num_tabs) tb->active_tab = child;
    } else if (!XmIsManager(child)) {
        XtAppError(XtWidgetToApplicationContext(child),
                   "TabBook: Only Buttons and manager widgets may be children of TabBook");
    } else if (tb->clip) {
        tb->num_pages++;
        if (tb->num_pages > tb->alloc_pages) {
            tb->alloc_pages = tb->alloc_pages ? 2 * tb->alloc_pages : 8;
            tb->pages = (WidgetList)XtRealloc((char *)tb->pages, sizeof(Widget) * tb->alloc_pages);
        }
        tb->pages[tb->num_pages - 1] = child;
        if (tb->active_page == tb->num_pages) tb->active_page_widget = child;
        XtAddCallback(child, XmNdestroyCallback, childDestroyCB, (XtPointer)book);
        child->core.parent = tb->clip;
    }
    (*xmBulletinBoardClassRec.composite_class.insert_child)(child);
}

void ChangeManaged(Widget book)
{
    TabBookPart *tb = part(book);
    preferredSize(book);
    if (!tb->first_managed) {
        tb->first_managed = True;
        if (tb->auto_manage && tb->clip) {
            CompositeWidget c = (CompositeWidget)tb->clip;
            for (Cardinal i = 0; i < c->composite.num_children; i++) {
                Widget child = c->composite.children[i];
                if (!XmIsManager(child)) continue;
                if (child == tb->active_page_widget)
                    XtManageChild(child);
                else
                    XtUnmanageChild(child);
            }
        }
        XfwTabBookCallbackStruct cbs;
        cbs.reason = XfwCR_NEW_PAGE;
        cbs.event = nullptr;
        cbs.old_page = 0;
        cbs.new_page = tb->active_page;
        cbs.tab = nullptr;
        cbs.refuse = False;
        cbs.spare1 = cbs.spare2 = 0;
        if (tb->new_page_callback) XtCallCallbackList(book, tb->new_page_callback, &cbs);
    }
}

void Resize(Widget book)
{
    TabBookPart *tb = part(book);
    Dimension oldW = tb->width, oldH = tb->height;
    if (oldW && oldH) drawFrame(book, true);
    tb->width = book->core.width;
    tb->height = book->core.height;
    if (tb->width <= oldW && tb->height <= oldH) drawFrame(book, false);
    layout(book);
}

void Redisplay(Widget book, XEvent *event, Region)
{
    if (!XtIsRealized(book)) return;
    if (event && event->type == Expose && event->xexpose.count != 0) return;
    TabBookPart *tb = part(book);
    CompositeWidget c = (CompositeWidget)book;
    for (Cardinal i = 0; i < c->composite.num_children; i++) {
        Widget child = c->composite.children[i];
        if (isTab(child)) drawTab(book, child);
    }
    drawFrame(book, false);
    drawTabState(book, tb->active_tab, true);
}

Boolean SetValues(Widget cur, Widget, Widget neww, ArgList, Cardinal *)
{
    TabBookPart *o = part(cur), *n = part(neww);
    if (o->active_page != n->active_page && n->laid_out && XtIsRealized(neww)) {
        int wanted = n->active_page;
        Widget tab = tabOfNumber(neww, wanted);
        if (tab) {
            // The call data reports the page shown before the change; a refused switch keeps it.
            n->active_page = o->active_page;
            tabSwitch(neww, tab, nullptr, false);
        }
    }
    return False;
}

XtGeometryResult QueryGeometry(Widget book, XtWidgetGeometry *request, XtWidgetGeometry *reply)
{
    TabBookPart *tb = part(book);
    if (!tb->laid_out) preferredSize(book);
    reply->request_mode = CWWidth | CWHeight;
    reply->width = tb->width;
    reply->height = tb->height;
    XtGeometryMask mode = request->request_mode & (CWWidth | CWHeight);
    if (mode && (!(mode & CWWidth) || request->width == reply->width) &&
        (!(mode & CWHeight) || request->height == reply->height))
        return XtGeometryYes;
    if (reply->width == book->core.width && reply->height == book->core.height) return XtGeometryNo;
    return XtGeometryAlmost;
}

XtGeometryResult GeometryManager(Widget child, XtWidgetGeometry *request, XtWidgetGeometry *reply)
{
    if (request->request_mode & (CWX | CWY | CWBorderWidth | CWSibling | CWStackMode))
        return XtGeometryNo;
    Dimension w = (request->request_mode & CWWidth) ? request->width : child->core.width;
    Dimension h = (request->request_mode & CWHeight) ? request->height : child->core.height;
    if (reply) {
        reply->request_mode = CWWidth | CWHeight;
        reply->width = w;
        reply->height = h;
    }
    if (request->request_mode & XtCWQueryOnly) return XtGeometryYes;
    Widget book = XtParent(child);
    if (isTab(child) && XtClass(book) == tabBookWidgetClass) {
        TabBookPart *tb = part(book);
        if (XtIsRealized(book))
            XClearArea(XtDisplay(book), XtWindow(book), 0, 0, tb->width, dim(tb->tab_height), True);
        child->core.width = w;
        child->core.height = h;
        preferredSize(book);
        return XtGeometryYes;
    }
    return XtGeometryYes;
}

}  // namespace

Boolean XfwTabBookSetActivePage(Widget w, int page, Boolean quiet)
{
    checkClass(w);
    TabBookPart *tb = part(w);
    if (tb->laid_out && page != tb->active_page) {
        Widget tab = tabOfNumber(w, page);
        if (!tab) return False;
        tabSwitch(w, tab, nullptr, quiet);
        return True;
    }
    tb->active_page = page;
    return True;
}

int XfwTabBookGetActivePage(Widget w)
{
    checkClass(w);
    return part(w)->active_page;
}

Widget XfwTabBookGetActivePageWidget(Widget w)
{
    checkClass(w);
    return pageOfNumber(w, part(w)->active_page);
}
