// Points, arcs, world space, curves and joints.
#include <gtest/gtest.h>

#include "GrnArc.h"
#include "GrnCurve.h"
#include "GrnPoint.h"
#include "GrnWorldSpace.h"
#include "TestSupport.h"

#include <cmath>
#include <sstream>

namespace {

const double Eps = 1e-6;

void expectPoint(const GrnPoint &p, double x, double y, double eps = Eps)
{
    EXPECT_NEAR(p.x(), x, eps);
    EXPECT_NEAR(p.y(), y, eps);
}

TEST(GrnPointTest, AnglesDistancesAndFormats)
{
    EXPECT_EQ(GrnPoint(1, 1).angleTo(GrnPoint(1 + 5e-6, 1 - 5e-6)), 0.0);
    EXPECT_NEAR(GrnPoint(0, 5).angleTo(GrnPoint(0, 1)), 3 * M_PI / 2, Eps);
    EXPECT_NEAR(GrnPoint(0, 0).angleTo(GrnPoint(-1, 1)), 3 * M_PI / 4, Eps);
    expectPoint(GrnPoint(GrnPoint(2, 4), GrnPoint(0, 0), 0.25), 0.5, 1);
    expectPoint(GrnPoint(1, 1).offset(2, M_PI / 2), 1, 3);
    EXPECT_DOUBLE_EQ(GrnPoint(0, 0).distance(GrnPoint(3, 4)), 5);
    EXPECT_TRUE(GrnPoint(0, 0).isNear(GrnPoint(0.09, -0.09)));
    EXPECT_TRUE(GrnPoint(0, 0).isFar(GrnPoint(0.1, 0)));
    EXPECT_EQ(GrnPoint(3, 4)[0], 3);
    EXPECT_EQ(GrnPoint(3, 4)[1], 4);

    std::ostringstream a, b;
    GrnPoint(1.5, -2).print(a);
    EXPECT_EQ(a.str(), "1.5 -2");
    b << GrnPoint(1.5, -2);
    EXPECT_EQ(b.str(), "     1.5       -2");
}

struct ArcCase {
    double bulge;  // stored
    double cx, cy, radius, arcAngle, startAngle, endAngle;
};

TEST(GrnArcTest, CircleArcsFromTheirBulge)
{
    const double r2 = std::sqrt(2.0);
    const ArcCase cases[] = {
        {-0.41421356, 1, 1, r2, M_PI / 2, 5 * M_PI / 4,
         7 * M_PI / 4},                                              // quarter, counter-clockwise
        {0.41421356, 1, -1, r2, -M_PI / 2, 3 * M_PI / 4, M_PI / 4},  // quarter, clockwise
        {-1, 1, 0, 1, M_PI, M_PI, 0},                                // half circle
        {-2, 1, -0.75, 1.25, 4 * std::atan(2.0), 0, 0},              // more than half a circle
    };
    for (const ArcCase &c : cases) {
        SCOPED_TRACE(c.bulge);
        GrnArc a(GrnPoint(0, 0), GrnPoint(2, 0), c.bulge);
        EXPECT_TRUE(a.isArc());
        expectPoint(a.centre(), c.cx, c.cy, 1e-6);
        EXPECT_NEAR(a.radius(), c.radius, 1e-6);
        EXPECT_NEAR(a.arcAngle(), c.arcAngle, 1e-6);
        EXPECT_NEAR(a.length(), std::fabs(c.arcAngle) * c.radius, 1e-6);
        if (c.bulge != -2) {
            EXPECT_NEAR(a.startAngle(), c.startAngle, 1e-6);
            EXPECT_NEAR(std::fmod(a.endAngle(), 2 * M_PI), c.endAngle, 1e-6);
        }
        expectPoint(a.pointAt(1), 0, 0);
        expectPoint(a.pointAt(0), 2, 0);
    }
    // The major arc bulges to its own side: its middle is two below the chord.
    GrnArc major(GrnPoint(0, 0), GrnPoint(2, 0), -2);
    expectPoint(major.pointAt(0.5), 1, -2);

    GrnArc q(GrnPoint(0, 0), GrnPoint(2, 0), -0.41421356);
    EXPECT_NEAR(q.length(), M_PI * std::sqrt(2.0) / 2, 1e-6);
    EXPECT_NEAR(q.startDirection(), 7 * M_PI / 4, 1e-6);
    EXPECT_NEAR(q.endDirection(), M_PI / 4, 1e-6);
    EXPECT_NEAR(q.directionAt(0.5), 0, 1e-6);
    expectPoint(q.pointAt(0.5), 1, 1 - std::sqrt(2.0));
    // A positive offset moves to the left of travel, here towards the centre.
    expectPoint(q.offsetPointAt(0.5, 0.5), 1, 1 - std::sqrt(2.0) + 0.5);
    EXPECT_NEAR(q.minY(), 1 - std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(q.maxY(), 0, 1e-6);
    EXPECT_NEAR(q.minX(), 0, 1e-6);
    EXPECT_NEAR(q.maxX(), 2, 1e-6);

    // An arc crossing the positive x direction from its centre reaches centre x + R there.
    GrnArc east(GrnPoint(1, -1), GrnPoint(1, 1), -0.41421356);
    EXPECT_NEAR(east.maxX(), east.centre().x() + east.radius(), 1e-6);
    EXPECT_NEAR(east.minX(), 1, 1e-6);

    std::ostringstream os;
    GrnArc file;
    file.setArc(0, 0, 0.5, 2, 0);
    EXPECT_EQ(file.bulge(), -0.5);
    file.print(os);
    EXPECT_EQ(os.str(), "{0 0,0.5,2 0}\n");
}

TEST(GrnArcTest, StraightArcs)
{
    GrnArc s(GrnPoint(0, 0), GrnPoint(10, 0), 0);
    EXPECT_FALSE(s.isArc());
    EXPECT_EQ(s.radius(), 0);
    EXPECT_EQ(s.length(), 10);
    expectPoint(s.centre(), 5, 0);
    expectPoint(s.pointAt(0.3), 7, 0);
    expectPoint(s.offsetPointAt(0.5, 0.1), 5, 0);
    expectPoint(s.offsetPointAt(0.5, -0.05), 5, 0);
    expectPoint(s.offsetPointAt(0.5, 2), 5, 2);
    expectPoint(s.offsetPointAt(0.5, -2), 5, -2);

    // Beyond the end but inside the tolerance box: the foot of the perpendicular.
    expectPoint(s.nearestPoint(GrnPoint(10.05, 0.05), 0.1), 10.05, 0);
    expectPoint(s.nearestPoint(GrnPoint(12, 0.05), 0.1), 10, 0);
    EXPECT_NEAR(s.distanceTo(GrnPoint(4, -0.05)), 0.05, 1e-7);
    // Outside the tolerance box the nearer end point counts, not the perpendicular.
    EXPECT_NEAR(s.distanceTo(GrnPoint(4, -3)), 5, 1e-7);

    GrnArc copy(s, -2);
    expectPoint(copy.start(), 0, -2);
    expectPoint(copy.end(), 10, -2);
    EXPECT_EQ(copy.length(), 10);

    // End points within 0.1 make the arc straight everywhere, whatever its bulge.
    GrnArc tiny(GrnPoint(0, 0), GrnPoint(0.05, 0), 0.5);
    EXPECT_FALSE(tiny.isArc());
    EXPECT_NEAR(tiny.startDirection(), 0, 1e-7);
    EXPECT_NEAR(tiny.endDirection(), 0, 1e-7);
    EXPECT_NEAR(tiny.directionAt(0.5), 0, 1e-7);
    GrnArc tinyCopy(tiny, 1);
    EXPECT_FALSE(tinyCopy.isArc());
    expectPoint(tinyCopy.start(), 0, 1);
    EXPECT_TRUE(std::isfinite(tiny.offsetPointAt(0.5, 1).x()));
}

TEST(GrnArcTest, OffsetCopiesAndNearestPoints)
{
    GrnArc q(GrnPoint(0, 0), GrnPoint(2, 0), -0.41421356);
    GrnArc inner(q, 0.5);
    EXPECT_NEAR(inner.radius(), std::sqrt(2.0) - 0.5, 1e-7);
    EXPECT_NEAR(inner.length(), M_PI / 2 * inner.radius(), 1e-7);
    GrnArc collapsed(q, 3);
    EXPECT_EQ(collapsed.radius(), 0);
    EXPECT_EQ(collapsed.length(), 0);
    GrnArc outer(q, -1);
    EXPECT_NEAR(outer.radius(), std::sqrt(2.0) + 1, 1e-7);

    expectPoint(q.nearestPoint(GrnPoint(1, -5), 0.1), 1, 1 - std::sqrt(2.0));
    expectPoint(q.nearestPoint(GrnPoint(-3, 1.5), 0.1), 0, 0);
}

TEST(GrnWorldSpaceTest, BoxAndConversions)
{
    GrnWorldSpace *w = GrnWorldSpace::the();
    w->reset();
    w->extend(GrnPoint(100, 200));
    w->extend(GrnPoint(100, 1200));
    w->compute();
    EXPECT_NEAR(w->height(), 1000 * 0.3048, 1e-3);
    EXPECT_NEAR(w->width(), 0.1 * w->height(), 1e-6);
    expectPoint(w->toWorld(GrnPoint(100, 200)), 0, 0);
    expectPoint(w->toWorld(GrnPoint(110, 210)), 3.048, 3.048, 1e-4);
    expectPoint(w->toNative(GrnPoint(3.048, 3.048)), 110, 210, 1e-4);
    expectPoint(w->centre(), 0.5 * w->width(), 0.5 * w->height());
    w->reset();
}

TEST(GrnWorldSpaceDeathTest, EmptyWorldEndsWithStatusOne)
{
    auto single = [] {
        GrnWorldSpace *w = GrnWorldSpace::the();
        w->reset();
        w->extend(GrnPoint(5, 5));
        w->compute();
    };
    EXPECT_EXIT(single(), ::testing::ExitedWithCode(1),
                "Error: World space is empty. Check geometric data!");
    auto none = [] {
        GrnWorldSpace::the()->reset();
        GrnWorldSpace::the()->compute();
    };
    EXPECT_EXIT(none(), ::testing::ExitedWithCode(1), "World space is empty");
}

TEST(GrnCurveTest, OffsetsAndLines)
{
    GrnArc q(GrnPoint(0, 0), GrnPoint(2, 0), -0.41421356);
    GrnCurve c(q, 0.5, 1.0);
    EXPECT_TRUE(c.isArc());
    EXPECT_NEAR(c.p2(), std::sqrt(2.0) - 0.5, 1e-7);
    EXPECT_NEAR(c.p4(), std::sqrt(2.0) - 1.0, 1e-7);
    EXPECT_NEAR(c.radiusAt(0.5), std::sqrt(2.0) - 0.75, 1e-7);
    expectPoint(c.startPoint(), q.offsetPointAt(1, 0.5).x(), q.offsetPointAt(1, 0.5).y());
    expectPoint(c.endPoint(), q.offsetPointAt(0, 1).x(), q.offsetPointAt(0, 1).y());
    EXPECT_NEAR(c.startDirection(), q.startDirection(), 1e-7);
    EXPECT_NEAR(std::cos(c.directionAt(0.5)), 1, 1e-7);
    // An offset beyond the centre clamps the radius at 0.
    GrnCurve clamped(q, 5, 5);
    EXPECT_EQ(clamped.p2(), 0);
    EXPECT_EQ(clamped.p4(), 0);

    GrnArc s(GrnPoint(0, 0), GrnPoint(10, 0), 0);
    GrnCurve line(s, -3.66, -7.32);
    EXPECT_FALSE(line.isArc());
    expectPoint(line.startPoint(), 0, -3.66);
    expectPoint(line.endPoint(), 10, -7.32);
    expectPoint(line.pointAt(0.5), 5, -5.49);
    EXPECT_EQ(line.radiusAt(0.3), 5.992310449541053e307);
    EXPECT_NEAR(line.radialAngleAt(0.3), M_PI / 2, 1e-7);
    EXPECT_NEAR(line.minY(), -7.32, 1e-7);
    EXPECT_NEAR(line.maxX(), 10, 1e-7);
}

TEST(GrnCurveTest, ThroughPointsOnMajorArcsAndZeroChords)
{
    GrnArc major(GrnPoint(0, 0), GrnPoint(2, 0), -2);
    GrnCurve c;
    c.setThrough(major, major.start(), major.end());
    ASSERT_TRUE(c.isArc());
    EXPECT_NEAR(c.sweepAngle(), major.arcAngle(), 1e-7);
    expectPoint(c.pointAt(0.5), 1, -2, 1e-7);
    expectPoint(c.pointAt(0), 2, 0, 1e-7);
    EXPECT_NEAR(c.minY(), -2, 1e-7);

    GrnArc clockwise(GrnPoint(0, 0), GrnPoint(2, 0), 0.41421356);
    c.setThrough(clockwise, clockwise.start(), clockwise.end());
    EXPECT_NEAR(c.sweepAngle(), -M_PI / 2, 1e-7);

    c.setThrough(major, GrnPoint(1, 1), GrnPoint(1, 1));
    EXPECT_FALSE(c.isArc());
    EXPECT_TRUE(std::isfinite(c.pointAt(0.5).x()));
}

TEST(GrnCurveTest, Joints)
{
    GrnArc a(GrnPoint(0, 0), GrnPoint(10, 0), 0);
    // Nearly in line: mode 3 gives the midpoint of the offset ends, modes 1 and 2 one of them.
    GrnArc b2(GrnPoint(10, 1), GrnPoint(20, 1.5), 0);
    expectPoint(GrnCurve::joint(a, 0, b2, 0, 3), 10, 0.5);
    expectPoint(GrnCurve::joint(a, 0, b2, 0, 1), 10, 0);
    expectPoint(GrnCurve::joint(a, 0, b2, 0, 2), 10, 1);

    // A right angle, neither direction vertical: the intersection of the two edge lines.
    GrnArc up(GrnPoint(0, 0), GrnPoint(10, 10), 0);
    GrnArc across(GrnPoint(10, 10), GrnPoint(20, 0), 0);
    GrnPoint j = GrnCurve::joint(up, -1, across, -1, 3);
    expectPoint(j, 10, 10 - std::sqrt(2.0), 1e-7);

    // A vertical upstream edge: the joint takes the upstream point's x.
    GrnArc north(GrnPoint(0, 0), GrnPoint(0, 10), 0);
    GrnArc ne(GrnPoint(0, 10), GrnPoint(10, 20), 0);
    GrnPoint v = GrnCurve::joint(north, -2, ne, -2, 3);
    EXPECT_NEAR(v.x(), 2, 1e-7);

    // Nearly parallel to a vertical edge: the intersection would be a spike far away; the
    // midpoint is taken instead.
    GrnArc steep(GrnPoint(0, 10), GrnPoint(0.01, 20), 0);
    GrnPoint m = GrnCurve::joint(north, -2, steep, -2.5, 3);
    EXPECT_LT(m.distance(GrnPoint(2.25, 10)), 0.01);

    // A joint farther than 6 from the midpoint of the offset ends falls back to it.
    GrnArc shallow(GrnPoint(10, 2), GrnPoint(20, 4), 0);
    expectPoint(GrnCurve::joint(a, 0, shallow, 0, 3), 10, 1);
}

}  // namespace
