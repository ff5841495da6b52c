// Private definitions of the TabBook notebook widget: class, instance and constraint records.
#pragma once

#include "TabBook.h"

#include <Xm/BulletinBP.h>

typedef struct {
    XtPointer extension;
} TabBookClassPart;

typedef struct _TabBookClassRec {
    CoreClassPart core_class;
    CompositeClassPart composite_class;
    ConstraintClassPart constraint_class;
    XmManagerClassPart manager_class;
    XmBulletinBoardClassPart bulletin_board_class;
    TabBookClassPart tab_book_class;
} TabBookClassRec;

extern TabBookClassRec tabBookClassRec;

typedef struct {
    // resources
    int tab_shadow_thickness;
    Boolean auto_manage;
    int active_page;
    XtCallbackList new_page_callback;

    // geometry fixed at creation (s = tabShadowThickness then)
    int tab_y;
    int tab_margin;
    int tab_spacing;
    int tab_extra;
    int frame_margin;

    int tab_height;           // height of the tab row
    Dimension width, height;  // size as last laid out
    Boolean laid_out;
    Boolean first_managed;

    Widget active_tab;
    Widget active_page_widget;
    int num_tabs;
    int num_pages;
    WidgetList pages;  // the pages inserted through the book, in order
    int alloc_pages;

    Pixel foreground, background, top_shadow, bottom_shadow;
    GC foreground_gc, background_gc, top_shadow_gc, bottom_shadow_gc;

    Widget clip;
} TabBookPart;

typedef struct _TabBookRec {
    CorePart core;
    CompositePart composite;
    ConstraintPart constraint;
    XmManagerPart manager;
    XmBulletinBoardPart bulletin_board;
    TabBookPart tab_book;
} TabBookRec;

typedef struct {
    int resize_child;
    int anchor_child;
} TabBookConstraintPart;

typedef struct _TabBookConstraintRec {
    XmManagerConstraintPart manager;
    XmBulletinBoardConstraintPart bulletin_board;
    TabBookConstraintPart tab_book;
} TabBookConstraintRec;
