// The notebook widget on the test server: tab placement, page switching by clicks and by the
// public functions, the refusing callback, and misuse.
#include <gtest/gtest.h>

#include "TabBookP.h"
#include "TestSupport.h"
#include "DisplayFixture.h"

#include <Xm/BulletinB.h>
#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>
#include <Xm/Xm.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Call {
    int reason, old_page, new_page;
    Widget tab;
    bool event;
};

struct Recorder {
    std::vector<Call> calls;
    bool refuse = false;
};

void newPageCB(Widget, XtPointer client, XtPointer call)
{
    Recorder *r = (Recorder *)client;
    XfwTabBookCallbackStruct *cbs = (XfwTabBookCallbackStruct *)call;
    r->calls.push_back(
        {cbs->reason, cbs->old_page, cbs->new_page, cbs->tab, cbs->event != nullptr});
    if (r->refuse) cbs->refuse = True;
}

class TabBookX : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(t.dpy, nullptr); }

    // A book with tabs of the given fixed widths and the given number of pages (forms of
    // 150 x 80 and 120 x 100 in turn).
    void build(std::vector<int> tabWidths, int pages, Boolean autoManage = True, int active = 1)
    {
        book = XtVaCreateWidget("book", tabBookWidgetClass, t.shell, XfwNautoManage, autoManage,
                                XfwNactivePage, active, nullptr);
        XtAddCallback(book, XfwNnewPageCallback, newPageCB, &rec);
        for (size_t i = 0; i < tabWidths.size(); i++) {
            std::string name = "tab" + std::to_string(i + 1);
            tabs.push_back(XtVaCreateManagedWidget(name.c_str(), xmPushButtonWidgetClass, book,
                                                   XmNrecomputeSize, False, XmNwidth, tabWidths[i],
                                                   XmNheight, 20 + (int)i, nullptr));
        }
        for (int i = 0; i < pages; i++) {
            std::string name = "page" + std::to_string(i + 1);
            pageWidgets.push_back(XtVaCreateManagedWidget(name.c_str(), xmFormWidgetClass, book,
                                                          XmNwidth, i % 2 ? 120 : 150, XmNheight,
                                                          i % 2 ? 100 : 80, nullptr));
        }
        XtManageChild(book);
        XtRealizeWidget(t.shell);
        t.flush(book);
    }

    bool mapped(Widget w)
    {
        XWindowAttributes a;
        XGetWindowAttributes(t.dpy, XtWindow(w), &a);
        return a.map_state == IsViewable;
    }

    // Position of a child's window inside the book's window, as the server has it.
    void where(Widget w, int *x, int *y)
    {
        Window child;
        XTranslateCoordinates(t.dpy, XtWindow(w), XtWindow(book), 0, 0, x, y, &child);
    }

    void click(Widget w)
    {
        char cmd[200];
        std::snprintf(cmd, sizeof cmd, "xdotool mousemove --window %lu 5 5 click 1",
                      (unsigned long)XtWindow(w));
        ASSERT_EQ(std::system(cmd), 0);
        t.flush();
    }

    xzavtest::ToolkitApp t;
    Widget book = nullptr;
    std::vector<Widget> tabs, pageWidgets;
    Recorder rec;
};

TEST_F(TabBookX, TabsPagesAndFirstManagement)
{
    build({40, 60}, 2);
    TabBookPart *tb = &((TabBookWidget)book)->tab_book;
    XtWidgetGeometry pref;
    XtQueryGeometry(tabs[1], nullptr, &pref);
    ASSERT_EQ(pref.width, 60);
    int x, y;
    where(tabs[0], &x, &y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 2);
    where(tabs[1], &x, &y);
    EXPECT_EQ(x, 52);
    EXPECT_EQ(y, 2);
    // every tab takes the tallest tab's height; the tab row is that plus the tab y
    EXPECT_EQ(tabs[0]->core.height, 21);
    EXPECT_EQ(tb->tab_height, 23);
    // preferred size: widest page 150 + 4 + 4, tallest 100 + 23 + 4 + 4
    EXPECT_EQ(book->core.width, 158);
    EXPECT_EQ(book->core.height, 131);
    // the clip inside the frame margin, below the tabs
    Widget clip = XtNameToWidget(book, "TabBookClip");
    ASSERT_NE(clip, nullptr);
    where(clip, &x, &y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 27);
    EXPECT_EQ(clip->core.width, 150);
    EXPECT_EQ(clip->core.height, 131 - 23 - 8);
    EXPECT_EQ(XtParent(pageWidgets[0]), clip);
    // page 1 shown (anchored top centre), page 2 not managed
    EXPECT_TRUE(mapped(pageWidgets[0]));
    EXPECT_FALSE(XtIsManaged(pageWidgets[1]));
    EXPECT_EQ(pageWidgets[0]->core.x, 0);
    EXPECT_EQ(pageWidgets[0]->core.y, 0);
    EXPECT_EQ(XfwTabBookGetActivePage(book), 1);
    EXPECT_EQ(XfwTabBookGetActivePageWidget(book), pageWidgets[0]);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].reason, 202);
    EXPECT_EQ(rec.calls[0].old_page, 0);
    EXPECT_EQ(rec.calls[0].new_page, 1);
    EXPECT_EQ(rec.calls[0].tab, nullptr);
    // the frame's left edge is drawn in the top-shadow colour
    EXPECT_EQ(t.pixel(book, 1, 60), tb->top_shadow);
    EXPECT_EQ(t.pixel(book, 157, 60) == tb->bottom_shadow ||
                  t.pixel(book, 156, 60) == tb->bottom_shadow,
              true);
}

TEST_F(TabBookX, ClickingSwitchesAndCallbacksMayRefuse)
{
    build({40, 60}, 2);
    rec.calls.clear();
    click(tabs[1]);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].old_page, 1);
    EXPECT_EQ(rec.calls[0].new_page, 2);
    EXPECT_EQ(rec.calls[0].tab, tabs[1]);
    EXPECT_TRUE(rec.calls[0].event);
    EXPECT_EQ(XfwTabBookGetActivePage(book), 2);
    EXPECT_TRUE(mapped(pageWidgets[1]));
    EXPECT_FALSE(XtIsManaged(pageWidgets[0]));

    click(tabs[1]);  // the active tab: nothing
    EXPECT_EQ(rec.calls.size(), 1u);

    rec.refuse = true;
    click(tabs[0]);
    EXPECT_EQ(rec.calls.size(), 2u);
    EXPECT_EQ(XfwTabBookGetActivePage(book), 2);
    EXPECT_TRUE(mapped(pageWidgets[1]));
    EXPECT_FALSE(XtIsManaged(pageWidgets[0]));
    rec.refuse = false;

    // through the resource interface: switches as a press without event
    XtVaSetValues(book, XfwNactivePage, 1, nullptr);
    ASSERT_EQ(rec.calls.size(), 3u);
    EXPECT_EQ(rec.calls[2].old_page, 2);
    EXPECT_EQ(rec.calls[2].new_page, 1);
    EXPECT_FALSE(rec.calls[2].event);
    t.flush();
    EXPECT_TRUE(mapped(pageWidgets[0]));
    EXPECT_EQ(XfwTabBookGetActivePageWidget(book), pageWidgets[0]);
}

TEST_F(TabBookX, PublicFunctions)
{
    build({40, 60, 50}, 2);
    rec.calls.clear();
    EXPECT_TRUE(XfwTabBookSetActivePage(book, 2, True));  // quiet: no callbacks
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(XfwTabBookGetActivePage(book), 2);
    EXPECT_EQ(XfwTabBookGetActivePageWidget(book), pageWidgets[1]);
    EXPECT_TRUE(XfwTabBookSetActivePage(book, 2, False));  // the same page: True, nothing
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_FALSE(XfwTabBookSetActivePage(book, 7, False));  // no such tab
    EXPECT_EQ(XfwTabBookGetActivePage(book), 2);
    EXPECT_TRUE(XfwTabBookSetActivePage(book, 1, False));
    EXPECT_EQ(rec.calls.size(), 1u);
    t.flush();
    EXPECT_TRUE(mapped(pageWidgets[0]));

    // more tabs than pages: the third tab shows no page and manages nothing missing
    EXPECT_TRUE(XfwTabBookSetActivePage(book, 3, False));
    t.flush();
    EXPECT_EQ(XfwTabBookGetActivePage(book), 3);
    EXPECT_EQ(XfwTabBookGetActivePageWidget(book), nullptr);
    EXPECT_FALSE(XtIsManaged(pageWidgets[0]));
    EXPECT_FALSE(XtIsManaged(pageWidgets[1]));
    EXPECT_TRUE(XfwTabBookSetActivePage(book, 2, False));
    t.flush();
    EXPECT_TRUE(mapped(pageWidgets[1]));
}

TEST_F(TabBookX, WithoutAutoManageOnlyTheNumberChanges)
{
    build({40, 60}, 2, False);
    EXPECT_TRUE(XtIsManaged(pageWidgets[0]));
    EXPECT_TRUE(XtIsManaged(pageWidgets[1]));
    click(tabs[1]);
    EXPECT_EQ(XfwTabBookGetActivePage(book), 2);
    EXPECT_EQ(((TabBookWidget)book)->tab_book.active_tab, tabs[1]);
    EXPECT_TRUE(XtIsManaged(pageWidgets[0]));
    EXPECT_TRUE(XtIsManaged(pageWidgets[1]));
}

TEST_F(TabBookX, BeforeLayoutOnlyTheNumberIsStored)
{
    Widget b = XtVaCreateWidget("book", tabBookWidgetClass, t.shell, nullptr);
    EXPECT_TRUE(XfwTabBookSetActivePage(b, 5, False));
    EXPECT_EQ(XfwTabBookGetActivePage(b), 5);
    EXPECT_EQ(XfwTabBookGetActivePageWidget(b), nullptr);
    XtDestroyWidget(b);
}

TEST_F(TabBookX, AGrowingTabLabelGetsItsSize)
{
    book = XtVaCreateWidget("book", tabBookWidgetClass, t.shell, nullptr);
    Widget a = XtVaCreateManagedWidget("a", xmPushButtonWidgetClass, book, nullptr);
    Widget b = XtVaCreateManagedWidget("b", xmPushButtonWidgetClass, book, nullptr);
    XtVaCreateManagedWidget("page", xmFormWidgetClass, book, XmNwidth, 100, XmNheight, 50, nullptr);
    XtManageChild(book);
    XtRealizeWidget(t.shell);
    t.flush(book);
    Dimension before = a->core.width;
    XmString s = XmStringCreateLocalized((char *)"a much longer label");
    XtVaSetValues(a, XmNlabelString, s, nullptr);
    XmStringFree(s);
    t.flush();
    EXPECT_GT(a->core.width, before + 50);
    int x, y;
    where(b, &x, &y);
    EXPECT_EQ(x, 2 + a->core.width + 2 + 4 + 2 + 2);
    XtWidgetGeometry pref;
    XtQueryGeometry(a, nullptr, &pref);
    EXPECT_EQ(a->core.width, pref.width);
}

TEST(TabBookDeath, RefusesOtherChildrenAndOtherClasses)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            xzavtest::ToolkitApp t;
            Widget b = XtVaCreateWidget("book", tabBookWidgetClass, t.shell, nullptr);
            XtVaCreateWidget("toggle", xmToggleButtonWidgetClass, b, nullptr);
            std::exit(0);
        },
        testing::ExitedWithCode(1),
        "TabBook: Only Buttons and manager widgets may be children of TabBook");
    EXPECT_EXIT(
        {
            xzavtest::ToolkitApp t;
            Widget rc = XtVaCreateWidget("rc", xmRowColumnWidgetClass, t.shell, nullptr);
            XfwTabBookGetActivePage(rc);
            std::exit(0);
        },
        testing::KilledBySignal(SIGABRT), "");
    EXPECT_EXIT(
        {
            xzavtest::ToolkitApp t;
            Widget rc = XtVaCreateWidget("rc", xmRowColumnWidgetClass, t.shell, nullptr);
            XfwTabBookSetActivePage(rc, 1, False);
            std::exit(0);
        },
        testing::KilledBySignal(SIGABRT), "");
}

}  // namespace
