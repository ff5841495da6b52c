// TabBook: a notebook widget. Push buttons added as children become the tabs along the top,
// manager children become the pages, one of which is shown inside a shadowed frame.
// A subclass of the Motif bulletin board with a plain XfwTabBook... interface.
//
// Resources:
// Name                Class               Type      Default
// tabShadowThickness  TabShadowThickness  Int       2
// autoManage          AutoManage          Boolean   True
// activePage          ActivePage          Int       1
// newPageCallback,    NewPageCallback,    Callback  NULL
//
// Constraint resources of every child:
// Name         Class        Type  Default
// resizeChild  ResizeChild  Int   0
// anchorChild  AnchorChild  Int   2
#pragma once

#include <X11/Intrinsic.h>

// Resources. The callback's name and class end in a comma.
#define XfwNtabShadowThickness ((char *)"tabShadowThickness")
#define XfwCTabShadowThickness ((char *)"TabShadowThickness")
#define XfwNautoManage ((char *)"autoManage")
#define XfwCAutoManage ((char *)"AutoManage")
#define XfwNactivePage ((char *)"activePage")
#define XfwCActivePage ((char *)"ActivePage")
#define XfwNnewPageCallback ((char *)"newPageCallback,")
#define XfwCNewPageCallback ((char *)"NewPageCallback,")

// Constraint resources of every child.
#define XfwNresizeChild ((char *)"resizeChild")
#define XfwCResizeChild ((char *)"ResizeChild")
#define XfwNanchorChild ((char *)"anchorChild")
#define XfwCAnchorChild ((char *)"AnchorChild")

// resizeChild values.
#define XfwRESIZE_NONE 0
#define XfwRESIZE_HEIGHT 1
#define XfwRESIZE_WIDTH 2
#define XfwRESIZE_BOTH 3

// anchorChild values.
#define XfwANCHOR_CENTER 0
#define XfwANCHOR_RIGHT 1
#define XfwANCHOR_TOP 2
#define XfwANCHOR_TOP_RIGHT 3
#define XfwANCHOR_TOP_LEFT 4
#define XfwANCHOR_BOTTOM 5
#define XfwANCHOR_BOTTOM_RIGHT 6
#define XfwANCHOR_BOTTOM_LEFT 7
#define XfwANCHOR_LEFT 8

// The reason of every newPageCallback.
#define XfwCR_NEW_PAGE 202

// Call data of the newPageCallback. A callback sets refuse to keep the current page.
typedef struct {
    int reason;
    XEvent *event;
    int old_page;
    int new_page;
    Widget tab;
    Boolean refuse;
    long spare1;
    long spare2;
} XfwTabBookCallbackStruct;

extern WidgetClass tabBookWidgetClass;

typedef struct _TabBookClassRec *TabBookWidgetClass;
typedef struct _TabBookRec *TabBookWidget;

// Pages and tabs are numbered from 1.
Boolean XfwTabBookSetActivePage(Widget w, int page, Boolean quiet);
int XfwTabBookGetActivePage(Widget w);
Widget XfwTabBookGetActivePageWidget(Widget w);
