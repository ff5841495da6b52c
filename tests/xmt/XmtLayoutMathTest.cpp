// The box arithmetic of the layout widget without a display: extras, natural sizes, equal
// boxes, spacing types, stretch and shrink, margins, frame and caption rectangles.
#include <gtest/gtest.h>

#include "XmtLayoutP.h"

#include <vector>

namespace {

// A constraint record with the defaults a widget child gets in a layout of defaultSpacing 10.
XmtLayoutConstraintsPart child(int w = 0, int h = 0)
{
    XmtLayoutConstraintsPart c = {};
    c.type = XmtLayoutChild;
    c.width = (Dimension)w;
    c.height = (Dimension)h;
    c.stretchability = 10;
    c.shrinkability = 10;
    c.margin_width = 5;
    c.margin_height = 5;
    c.justification = XmtLayoutFilled;
    c.frame_type = XmtLayoutFrameNone;
    c.frame_line_type = XmtLayoutFrameEtchedIn;
    c.frame_position = XmtLayoutFrameInside;
    c.frame_margin = 2;
    c.frame_thickness = 2;
    c.caption_position = XmtLayoutLeft;
    c.caption_justification = XmtLayoutCentered;
    c.caption_margin = 2;
    c.allow_resize = True;
    c.sensitive = True;
    return c;
}

// A caption of a given measured size (the pointer only marks it present).
void caption(XmtLayoutConstraintsPart &c, int pos, int w, int h)
{
    c.caption = (XmString)&c;  // never dereferenced by the arithmetic
    c.caption_position = (unsigned char)pos;
    c.caption_width = (Dimension)w;
    c.caption_height = (Dimension)h;
}

XmtLayoutBoxPart box(unsigned char orientation)
{
    XmtLayoutBoxPart b = {};
    b.orientation = orientation;
    b.space_stretch = 1;
    b.item_stretch = 1;
    return b;
}

struct Item {
    XmtLayoutConstraintsPart c;
    int pw, ph;
};

struct Result {
    int pref_w, pref_h;
    std::vector<XRectangle> rects;
};

// Runs the natural-size pass and the arrangement of a box over items at (0, 0, w, h)
// (w or h 0 = the natural size).
Result run(XmtLayoutBoxPart &b, std::vector<Item> &items, int w = 0, int h = 0, bool debug = false,
           Boolean *demoted = nullptr)
{
    std::vector<XmtLayoutCell> cells;
    for (auto &i : items) {
        XmtLayoutCell cell = {};
        cell.c = &i.c;
        cell.managed = True;
        cell.pref_width = i.pw;
        cell.pref_height = i.ph;
        cells.push_back(cell);
    }
    Result r;
    Boolean d = False;
    _XmtLayoutBoxNaturalSize(&b, cells.data(), (int)cells.size(), debug, &r.pref_w, &r.pref_h, &d);
    if (demoted) *demoted = d;
    int natural_main = b.orientation == XmHORIZONTAL ? r.pref_w : r.pref_h;
    _XmtLayoutBoxArrange(&b, natural_main, cells.data(), (int)cells.size(), 0, 0, w ? w : r.pref_w,
                         h ? h : r.pref_h, debug);
    for (auto &cell : cells)
        r.rects.push_back({(short)cell.x, (short)cell.y, (unsigned short)cell.width,
                           (unsigned short)cell.height});
    return r;
}

std::vector<int> xs(const Result &r)
{
    std::vector<int> v;
    for (auto &x : r.rects) v.push_back(x.x);
    return v;
}
std::vector<int> widths(const Result &r)
{
    std::vector<int> v;
    for (auto &x : r.rects) v.push_back(x.width);
    return v;
}

std::vector<Item> three()
{
    return {{child(), 40, 20}, {child(), 60, 30}, {child(), 10, 10}};
}

}  // namespace

TEST(LayoutExtras, MarginsCaptionsAndFrames)
{
    struct Case {
        const char *what;
        XmtLayoutConstraintsPart c;
        bool debug;
        XmtLayoutExtras expected;  // h_total, h_before, v_total, v_before
    };
    std::vector<Case> cases;
    cases.push_back({"margins only", child(), false, {10, 5, 10, 5}});
    {
        auto c = child();
        caption(c, XmtLayoutLeft, 30, 13);
        cases.push_back({"caption left", c, false, {42, 37, 10, 5}});
    }
    {
        auto c = child();
        caption(c, XmtLayoutRight, 30, 13);
        cases.push_back({"caption right", c, false, {42, 5, 10, 5}});
    }
    {
        auto c = child();
        c.frame_type = XmtLayoutFrameBox;
        cases.push_back({"box frame", c, false, {18, 9, 18, 9}});
    }
    {
        auto c = child();
        c.frame_type = XmtLayoutFrameBox;
        c.frame_position = XmtLayoutFrameThrough;
        caption(c, XmtLayoutLeft, 30, 13);
        cases.push_back({"wide caption through the frame", c, false, {46, 37, 18, 9}});
    }
    {
        auto c = child();
        c.frame_type = XmtLayoutFrameBox;
        c.frame_position = XmtLayoutFrameThrough;
        c.caption_margin = 0;
        caption(c, XmtLayoutLeft, 1, 13);
        cases.push_back({"narrow caption through the frame", c, false, {18, 9, 18, 9}});
    }
    {
        auto c = child();
        c.frame_type = XmtLayoutFrameLeft;
        cases.push_back({"left side frame", c, false, {14, 9, 10, 5}});
    }
    {
        auto c = child();
        c.frame_type = XmtLayoutFrameBottom;
        cases.push_back({"bottom side frame", c, false, {10, 5, 14, 5}});
    }
    {
        auto c = child();
        caption(c, XmtLayoutTop, 30, 13);
        c.frame_type = XmtLayoutFrameBox;
        cases.push_back({"caption top inside a box frame", c, false, {18, 9, 33, 24}});
    }
    cases.push_back({"debugLayout", child(), true, {22, 11, 22, 11}});
    for (auto &k : cases) {
        XmtLayoutExtras e;
        _XmtLayoutItemExtras(&k.c, k.debug, &e);
        EXPECT_EQ(e.h_total, k.expected.h_total) << k.what;
        EXPECT_EQ(e.h_before, k.expected.h_before) << k.what;
        EXPECT_EQ(e.v_total, k.expected.v_total) << k.what;
        EXPECT_EQ(e.v_before, k.expected.v_before) << k.what;
    }
}

TEST(LayoutNatural, RowsColumnsEqualAndSpaces)
{
    struct Case {
        const char *what;
        unsigned char orientation;
        bool equal;
        int space_type, space, item_stretch;
        int pref_w, pref_h, total_stretch, equal_size;
    } cases[] = {
        {"row", XmHORIZONTAL, false, XmtLayoutSpaceNone, 0, 1, 140, 40, 30, 0},
        {"column", XmVERTICAL, false, XmtLayoutSpaceNone, 0, 1, 70, 90, 30, 0},
        {"equal row", XmHORIZONTAL, true, XmtLayoutSpaceNone, 0, 1, 210, 40, 30, 60},
        {"equal column", XmVERTICAL, true, XmtLayoutSpaceNone, 0, 1, 70, 120, 30, 30},
        {"even", XmHORIZONTAL, false, XmtLayoutSpaceEven, 5, 1, 160, 40, 60, 0},
        {"interval", XmHORIZONTAL, false, XmtLayoutSpaceInterval, 5, 1, 160, 40, 60, 0},
        {"lreven", XmHORIZONTAL, false, XmtLayoutSpaceLREven, 5, 1, 150, 40, 60, 0},
        {"ltabbed", XmHORIZONTAL, false, XmtLayoutSpaceLTabbed, 5, 1, 155, 40, 60, 0},
        {"item stretch 0", XmHORIZONTAL, false, XmtLayoutSpaceEven, 5, 0, 160, 40, 5000, 0},
    };
    for (auto &k : cases) {
        auto b = box(k.orientation);
        b.equal = k.equal;
        b.space_type = (unsigned char)k.space_type;
        b.space = (Dimension)k.space;
        b.item_stretch = (Dimension)k.item_stretch;
        auto items = three();
        Result r = run(b, items);
        EXPECT_EQ(r.pref_w, k.pref_w) << k.what;
        EXPECT_EQ(r.pref_h, k.pref_h) << k.what;
        EXPECT_EQ(b.total_stretch, k.total_stretch) << k.what;
        EXPECT_EQ(b.equal_size, k.equal_size) << k.what;
        EXPECT_EQ(b.num_items, 3) << k.what;
    }
}

TEST(LayoutNatural, FixedSizesCaptionsAndSpacesInEqualBoxes)
{
    auto b = box(XmHORIZONTAL);
    b.equal = True;
    std::vector<Item> items = {{child(100, 0), 40, 20}, {child(), 20, 20}, {child(), 5, 5}};
    caption(items[1].c, XmtLayoutLeft, 8, 50);
    items[2].c.type = XmtLayoutSpace;  // a space keeps its own width in an equal box
    items[2].c.width = 30;
    Result r = run(b, items);
    EXPECT_EQ(items[0].c.natural_width, 100);  // the fixed width wins over the preferred one
    EXPECT_EQ(items[0].c.natural_height, 20);
    EXPECT_EQ(items[1].c.natural_height, 50);  // a left caption taller than the child
    EXPECT_EQ(b.equal_size, 100);
    // cells: 110 + (100 + 10 + 10 caption) + (30 + 10)
    EXPECT_EQ(r.pref_w, 110 + 120 + 40);
    EXPECT_EQ(r.pref_h, 60);
    EXPECT_EQ(widths(r), (std::vector<int>{100, 100, 30}));
}

TEST(LayoutNatural, LcrWithFourItemsBecomesLREvenForGood)
{
    auto b = box(XmHORIZONTAL);
    b.space_type = XmtLayoutSpaceLCR;
    b.space = 5;
    auto items = three();
    items.push_back({child(), 10, 10});
    Boolean demoted = False;
    Result r = run(b, items, 0, 0, false, &demoted);
    EXPECT_TRUE(demoted);
    EXPECT_EQ(b.space_type, XmtLayoutSpaceLREven);
    EXPECT_EQ(r.pref_w, 160 + 15);
    run(b, items, 0, 0, false, &demoted);
    EXPECT_FALSE(demoted);  // one warning only
}

TEST(LayoutArrange, StretchShrinkAndJustification)
{
    struct Case {
        const char *what;
        int width;
        std::vector<int> stretch, shrink;
        std::vector<int> x, w;
    } cases[] = {
        {"natural", 140, {10, 10, 10}, {10, 10, 10}, {5, 55, 125}, {40, 60, 10}},
        {"wider, even factors", 170, {10, 10, 10}, {10, 10, 10}, {5, 65, 145}, {50, 70, 20}},
        {"wider, uneven factors", 170, {10, 20, 0}, {10, 10, 10}, {5, 65, 155}, {50, 80, 10}},
        {"narrower", 110, {10, 10, 10}, {10, 10, 10}, {5, 45, 105}, {30, 50, 1}},
        {"narrower, uneven factors", 125, {10, 10, 10}, {0, 10, 5}, {5, 55, 115}, {40, 50, 5}},
        {"all fixed", 200, {0, 0, 0}, {0, 0, 0}, {5, 55, 125}, {40, 60, 10}},
    };
    for (auto &k : cases) {
        auto b = box(XmHORIZONTAL);
        auto items = three();
        for (int i = 0; i < 3; i++) {
            items[i].c.stretchability = (Dimension)k.stretch[i];
            items[i].c.shrinkability = (Dimension)k.shrink[i];
        }
        Result r = run(b, items, k.width, 40);
        EXPECT_EQ(xs(r), k.x) << k.what;
        EXPECT_EQ(widths(r), k.w) << k.what;
        for (auto &rect : r.rects) {  // Filled: the whole height less the margins
            EXPECT_EQ(rect.y, 5) << k.what;
            EXPECT_EQ(rect.height, 30) << k.what;
        }
    }

    // Across a column's axis.
    struct JCase {
        int justification, x, w;
    } jcases[] = {{XmtLayoutFilled, 5, 90},
                  {XmtLayoutFlushLeft, 5, 40},
                  {XmtLayoutFlushRight, 55, 40},
                  {XmtLayoutCentered, 30, 40}};
    for (auto &k : jcases) {
        auto b = box(XmVERTICAL);
        std::vector<Item> items = {{child(), 40, 20}};
        items[0].c.justification = (unsigned char)k.justification;
        Result r = run(b, items, 100, 0);
        EXPECT_EQ(r.rects[0].x, k.x) << k.justification;
        EXPECT_EQ(r.rects[0].width, k.w) << k.justification;
        EXPECT_EQ(r.rects[0].y, 5);
        EXPECT_EQ(r.rects[0].height, 20);
    }
}

TEST(LayoutArrange, SpacingTypes)
{
    struct Case {
        const char *what;
        int space_type, space, item_stretch, width;
        std::vector<int> stretch;
        std::vector<int> x, w;
    } cases[] = {
        // Items that do not stretch: all extra width goes into the n + 1 gaps.
        {"even, fixed items",
         XmtLayoutSpaceEven,
         5,
         1,
         200,
         {0, 0, 0},
         {20, 85, 170},
         {40, 60, 10}},
        {"even, natural", XmtLayoutSpaceEven, 5, 1, 160, {0, 0, 0}, {10, 65, 140}, {40, 60, 10}},
        // itemStretch 0: gaps take everything, items nothing.
        {"even, item stretch 0",
         XmtLayoutSpaceEven,
         5,
         0,
         200,
         {10, 10, 10},
         {20, 85, 170},
         {40, 60, 10}},
        // Gaps and items share the extra 40: gaps 4 x 5, items 3 x 6 (2 lost to truncation).
        {"even, shared", XmtLayoutSpaceEven, 5, 1, 200, {10, 10, 10}, {15, 81, 167}, {46, 66, 16}},
        {"lreven", XmtLayoutSpaceLREven, 5, 1, 190, {0, 0, 0}, {5, 80, 175}, {40, 60, 10}},
        {"interval", XmtLayoutSpaceInterval, 5, 1, 200, {0, 0, 0}, {30, 70, 145}, {40, 60, 10}},
        {"ltabbed", XmtLayoutSpaceLTabbed, 0, 1, 300, {0, 0, 0}, {5, 105, 205}, {40, 60, 10}},
        {"ctabbed", XmtLayoutSpaceCTabbed, 0, 1, 300, {0, 0, 0}, {30, 120, 245}, {40, 60, 10}},
        {"rtabbed", XmtLayoutSpaceRTabbed, 0, 1, 300, {0, 0, 0}, {55, 135, 285}, {40, 60, 10}},
        {"lcr", XmtLayoutSpaceLCR, 0, 1, 300, {0, 0, 0}, {5, 120, 285}, {40, 60, 10}},
    };
    for (auto &k : cases) {
        auto b = box(XmHORIZONTAL);
        b.space_type = (unsigned char)k.space_type;
        b.space = (Dimension)k.space;
        b.item_stretch = (Dimension)k.item_stretch;
        auto items = three();
        for (int i = 0; i < 3; i++) items[i].c.stretchability = (Dimension)k.stretch[i];
        Result r = run(b, items, k.width, 40);
        EXPECT_EQ(xs(r), k.x) << k.what;
        EXPECT_EQ(widths(r), k.w) << k.what;
    }

    // Narrowing an itemStretch-0 Even row still shrinks its items.
    auto b = box(XmHORIZONTAL);
    b.space_type = XmtLayoutSpaceEven;
    b.space = 5;
    b.item_stretch = 0;
    auto items = three();
    Result r = run(b, items, 130, 40);
    EXPECT_EQ(widths(r), (std::vector<int>{30, 50, 1}));
}

TEST(LayoutFrames, FrameAndCaptionRectangles)
{
    XRectangle child_rect = {100, 100, 50, 20};
    struct Case {
        const char *what;
        int frame_type, frame_position, caption_pos, caption_just;
        bool debug;
        XRectangle frame, caption;
    } cases[] = {
        {"caption only",
         XmtLayoutFrameNone,
         XmtLayoutFrameInside,
         XmtLayoutLeft,
         XmtLayoutCentered,
         false,
         {0, 0, 0, 0},
         {68, 103, 30, 13}},
        {"inside box frame",
         XmtLayoutFrameBox,
         XmtLayoutFrameInside,
         XmtLayoutLeft,
         XmtLayoutCentered,
         false,
         {96, 96, 58, 28},
         {64, 103, 30, 13}},
        {"inside box frame, flush bottom",
         XmtLayoutFrameBox,
         XmtLayoutFrameInside,
         XmtLayoutLeft,
         XmtLayoutFlushBottom,
         false,
         {96, 96, 58, 28},
         {64, 111, 30, 13}},
        {"inside box frame, flush top",
         XmtLayoutFrameBox,
         XmtLayoutFrameInside,
         XmtLayoutLeft,
         XmtLayoutFlushTop,
         false,
         {96, 96, 58, 28},
         {64, 96, 30, 13}},
        {"outside box frame",
         XmtLayoutFrameBox,
         XmtLayoutFrameOutside,
         XmtLayoutLeft,
         XmtLayoutCentered,
         false,
         {64, 96, 90, 28},
         {68, 103, 30, 13}},
        {"through, caption on top",
         XmtLayoutFrameBox,
         XmtLayoutFrameThrough,
         XmtLayoutTop,
         XmtLayoutCentered,
         false,
         {96, 96, 58, 28},
         {110, 85, 30, 13}},
        {"left side frame, caption at the right",
         XmtLayoutFrameLeft,
         XmtLayoutFrameInside,
         XmtLayoutRight,
         XmtLayoutFlushLeft,
         false,
         {96, 96, 58, 28},
         {152, 100, 30, 13}},
        {"left side frame, caption at the left",
         XmtLayoutFrameLeft,
         XmtLayoutFrameInside,
         XmtLayoutLeft,
         XmtLayoutFlushLeft,
         false,
         {96, 96, 58, 28},
         {64, 100, 30, 13}},
        {"caption at the bottom, flush right",
         XmtLayoutFrameNone,
         XmtLayoutFrameInside,
         XmtLayoutBottom,
         XmtLayoutFlushRight,
         false,
         {0, 0, 0, 0},
         {120, 122, 30, 13}},
        {"debugLayout",
         XmtLayoutFrameNone,
         XmtLayoutFrameInside,
         XmtLayoutLeft,
         XmtLayoutCentered,
         true,
         {62, 94, 94, 32},
         {68, 103, 30, 13}},
    };
    for (auto &k : cases) {
        auto c = child();
        c.frame_type = (unsigned char)k.frame_type;
        c.frame_position = (unsigned char)k.frame_position;
        caption(c, k.caption_pos, 30, 13);
        c.caption_justification = (unsigned char)k.caption_just;
        XRectangle f = {}, cap = {};
        Boolean has_frame = _XmtLayoutFrameRect(&c, k.debug, child_rect, &f);
        EXPECT_EQ(has_frame, k.frame.width != 0) << k.what;
        if (has_frame) {
            EXPECT_EQ(f.x, k.frame.x) << k.what;
            EXPECT_EQ(f.y, k.frame.y) << k.what;
            EXPECT_EQ(f.width, k.frame.width) << k.what;
            EXPECT_EQ(f.height, k.frame.height) << k.what;
        }
        ASSERT_TRUE(_XmtLayoutCaptionRect(&c, k.debug, child_rect, &cap)) << k.what;
        EXPECT_EQ(cap.x, k.caption.x) << k.what;
        EXPECT_EQ(cap.y, k.caption.y) << k.what;
        EXPECT_EQ(cap.width, k.caption.width) << k.what;
        EXPECT_EQ(cap.height, k.caption.height) << k.what;
    }
    auto c = child();
    XRectangle r;
    EXPECT_FALSE(_XmtLayoutCaptionRect(&c, False, child_rect, &r));
    EXPECT_FALSE(_XmtLayoutFrameRect(&c, False, child_rect, &r));
}

TEST(LayoutUnits, PixelsPerMillimetre)
{
    EXPECT_EQ(_XmtLayoutPixelsPerMM(1280, 325, 1024, 260), 3.0);
    EXPECT_EQ(_XmtLayoutPixelsPerMM(3000, 300, 2000, 100), 15.0);
    // A server that reports no physical size: a sane value, no division by zero.
    EXPECT_EQ(_XmtLayoutPixelsPerMM(1280, 0, 1024, 0), 3.0);
    EXPECT_EQ(_XmtLayoutPixelsPerMM(1280, 325, 1024, 0), 3.0);
}
