// Parameter store, performance function, generic values and the value normalizers.
#include <gtest/gtest.h>

#include "GenericSwitcher.h"
#include "GenericValue.h"
#include "GenericVariable.h"
#include "GrnLogNormalizer.h"
#include "GrnNormalizer.h"
#include "GrnParameter.h"
#include "TestSupport.h"

#include <cmath>
#include <sstream>

namespace {

GenericVariable variable(const char *name, std::initializer_list<double> values)
{
    GenericVariable v(name);
    for (double d : values) v.append(GenericValue(d));
    return v;
}

GenericVariable intVariable(const char *name, std::initializer_list<int> values)
{
    GenericVariable v(name);
    for (int i : values) v.append(GenericValue(i));
    return v;
}

TEST(GrnParameterTest, Defaults)
{
    GrnParameter *p = GrnParameter::the();
    EXPECT_FLOAT_EQ(GrnParameter::nativeLengthToMeter(), 0.3048f);
    EXPECT_FLOAT_EQ(GrnParameter::nativeSpeedToMetersPerSecond(), 0.447f);
    EXPECT_FLOAT_EQ(GrnParameter::nativeDensityToVehiclesPerKilometer(), 0.6214f);
    EXPECT_FLOAT_EQ(GrnParameter::nativeFlowToVehiclesPerHour(), 1.0f);
    EXPECT_FLOAT_EQ(GrnParameter::nativeTravelTimeToMinute(), 60.0f);
    EXPECT_STREQ(GrnParameter::densityLabel(), "Density (vpm)");
    EXPECT_STREQ(GrnParameter::speedLabel(), "Speed (mph)");
    EXPECT_STREQ(GrnParameter::flowLabel(), "Flow (vph)");
    EXPECT_STREQ(GrnParameter::occupancyLabel(), "Occupancy (%)");
    EXPECT_EQ(GrnParameter::resolution(0), 3);
    EXPECT_EQ(GrnParameter::resolution(3), 12);
    EXPECT_FLOAT_EQ(p->freewayBias(), 0.8f);
    EXPECT_FLOAT_EQ(p->visibilityScaler(), 1.0f);
    EXPECT_FLOAT_EQ(p->maxVisibility(), 80.0f);
    EXPECT_FLOAT_EQ(p->pathAlpha(), 0.75f);
    EXPECT_FLOAT_EQ(p->validPathFactor(), 1.5f);
    EXPECT_EQ(p->nPerformanceFunctions(), 1);
}

TEST(GrnParameterTest, PerformanceFunctionSpeeds)
{
    GrnPerformanceFunction f;
    EXPECT_FLOAT_EQ(f.speed(30, 0.5f, 2), 30);
    EXPECT_NEAR(f.speed(30, 200, 3), 4.47, 1e-5);
    EXPECT_FLOAT_EQ(f.speed(30, 200, 1), 0);
    EXPECT_NEAR(f.speed(30, 80, 2), 7.345, 2e-3);
    EXPECT_FLOAT_EQ(f.speed(30, NAN, 2), 30);

    std::ostringstream os;
    f.print(os);
    EXPECT_EQ(os.str(), " Capacity     = 1800\n Jam speed    = 5\n Jam density  = 257\n"
                        " Density beta = 1.8\n Speed beta   = 5\n");
}

TEST(GrnParameterTest, HandlingNamedVariables)
{
    GrnParameter *p = GrnParameter::the();
    EXPECT_EQ(p->handle(variable("  native length\tto meter ", {1.0})), 0);
    EXPECT_FLOAT_EQ(GrnParameter::nativeLengthToMeter(), 1.0f);
    EXPECT_EQ(p->handle(variable("NativeLengthToMeter", {0.3048})), 0);

    // Resolutions are whole numbers; the parameters are the program's own, so the defaults
    // are put back.
    EXPECT_EQ(p->handle(intVariable("Resolution", {1, 2, 3})), -1);
    EXPECT_EQ(GrnParameter::resolution(0), 3);
    EXPECT_EQ(p->handle(intVariable("Resolution", {2, 5, 9, 14})), 0);
    EXPECT_EQ(GrnParameter::resolution(0), 2);
    EXPECT_EQ(GrnParameter::resolution(3), 14);
    EXPECT_EQ(p->handle(intVariable("Resolution", {3, 4, 8, 12})), 0);
    EXPECT_EQ(GrnParameter::resolution(1), 4);

    EXPECT_EQ(p->handle(variable("DiversionPenalty", {1, 2})), 0);
    EXPECT_FLOAT_EQ(p->diversionPenalty(0), 60);
    EXPECT_FLOAT_EQ(p->diversionPenalty(1), 120);
    EXPECT_EQ(p->handle(variable("RouteChoice", {1, 2, 3})), -1);
    EXPECT_EQ(p->handle(variable("RouteChoice", {1, 2, 3, 4})), 0);
    EXPECT_FLOAT_EQ(p->routeChoice(0), 2);
    EXPECT_FLOAT_EQ(p->routeChoice(1), 4);
    EXPECT_FLOAT_EQ(p->routeChoiceBase(), 3);
    EXPECT_EQ(p->handle(variable("NoMsgWaitingTime", {5})), 0);
    EXPECT_EQ(p->handle(variable("SomethingElse", {5})), 1);

    GenericVariable label("SpeedLabel");
    label.append(GenericValue("Speed (km/h)"));
    EXPECT_EQ(p->handle(label), 0);
    EXPECT_STREQ(GrnParameter::speedLabel(), "Speed (km/h)");
    GenericVariable back("SpeedLabel");
    back.append(GenericValue("Speed (mph)"));
    p->handle(back);

    // Twelve values make two functions; the last two are ignored.
    EXPECT_EQ(p->handle(variable("PerformanceFunctions",
                                 {3600, 10, 100, 2, 4, 7200, 20, 200, 1, 1, 9, 9})),
              0);
    ASSERT_EQ(p->nPerformanceFunctions(), 2);
    EXPECT_FLOAT_EQ(p->performanceFunction(1)->capacity(), 2.0f);
    EXPECT_FLOAT_EQ(p->performanceFunction(1)->jamSpeed(), 20 * 0.447f);
    EXPECT_FLOAT_EQ(p->performanceFunction(0)->densityBeta(), 2);
    EXPECT_FLOAT_EQ(p->performanceFunction(0)->speedBeta(), 4);
    p->handle(variable("PerformanceFunctions", {1800, 5, 257.5, 1.8, 5}));
    EXPECT_EQ(p->nPerformanceFunctions(), 1);

    xzavtest::Capture err(2);
    const GrnPerformanceFunction *f = p->performanceFunction(-1);
    const GrnPerformanceFunction *g = p->performanceFunction(1);
    EXPECT_EQ(err.text(), "Warning:: illegal index <-1> to performance function.\n"
                          "Warning:: illegal index <1> to performance function.\n");
    EXPECT_EQ(f, p->performanceFunction(0));
    EXPECT_EQ(g, f);
}

TEST(GrnParameterTest, GenericValuesAndVariables)
{
    struct Case {
        GenericValue value;
        const char *printed;
    };
    const Case cases[] = {
        {GenericValue((short)-3), "-3"}, {GenericValue(7), "7"},       {GenericValue(7u), "7"},
        {GenericValue(1.5f), "1.5"},     {GenericValue(2.25), "2.25"}, {GenericValue("abc"), "abc"},
        {GenericValue(3, 4), "3-4"},     {GenericValue(), "<null>"},
    };
    for (const Case &c : cases) {
        std::ostringstream os;
        os << c.value;
        EXPECT_EQ(os.str(), c.printed);
    }
    GenericValue copy = cases[6].value;
    EXPECT_EQ(copy.asPair()[1], 4);
    EXPECT_EQ(GenericValue(9u).asInt(), 9);
    EXPECT_DOUBLE_EQ(GenericValue(7).asDouble(), 7);

    xzavtest::Capture err(2);
    EXPECT_EQ(GenericValue(2.5).asInt(), 0);
    EXPECT_EQ(GenericValue(7).asString(), nullptr);
    EXPECT_EQ(GenericValue("x").asDouble(), 0);
    EXPECT_EQ(GenericValue(1.0f).asPair(), nullptr);
    GenericVariable v("speed");
    v.value(0);
    v.append(GenericValue(1));
    v.append(GenericValue(2));
    EXPECT_EQ(v.value(5).asInt(), 1);
    EXPECT_EQ(err.text(), "Error:: Cannot convert a double to interger.\n"
                          "Error:: Cannot convert a interger to string.\n"
                          "Error:: Cannot convert a string to double.\n"
                          "Error:: Cannot convert a float to pair.\n"
                          "Error:: Variable speed> is used before its value are set.\n"
                          "Error:: Index <5> is outside the boundary [0,2) of variable <speed>.\n");
    std::ostringstream os;
    os << v;
    EXPECT_EQ(os.str(), "speed = { 1 2 }");
    EXPECT_EQ(v.valueAt(2), nullptr);

    for (int i = 0; i < 40; i++) v.append(GenericValue(i));
    EXPECT_EQ(v.size(), 42);
    EXPECT_EQ(v.capacity(), 48);

    xzavtest::Capture out(1);
    GenericSwitcher s;
    EXPECT_EQ(s.handle(GenericVariable("x")), 1);
    EXPECT_EQ(out.text(), "GS: x = { }\n");
}

struct NormCase {
    double min, max;
    bool inverted;
    double value, expected;
};

TEST(GrnNormalizerTest, LinearAndLogarithmic)
{
    const NormCase linear[] = {
        {0, 100, false, -5, 0},   {0, 100, false, 0, 0},   {0, 100, false, 25, 0.25},
        {0, 100, false, 100, 1},  {0, 100, false, 150, 1}, {0, 100, true, 0, 1},
        {0, 100, true, 25, 0.75}, {0, 100, true, 100, 0},  {50, 50, false, 50, 0},
        {50, 50, false, 51, 1},   {50, 50, true, 50, 1},   {50, 50, true, 51, 0},
        {0, 100, false, NAN, 0},  {0, 100, true, NAN, 0},
    };
    for (const NormCase &c : linear) {
        GrnNormalizer n(c.min, c.max, c.inverted, 1);
        EXPECT_DOUBLE_EQ(n.normalize(c.value), c.expected)
            << c.min << " " << c.max << " " << c.value;
        EXPECT_FALSE(n.isLog());
    }
    const NormCase logarithmic[] = {
        {1, 1000, false, 0.5, 0},  {1, 1000, false, 1, 0},    {1, 1000, false, 10, 1.0 / 3},
        {1, 1000, false, 1000, 1}, {1, 1000, false, 5000, 1}, {0.1, 1000, false, 10, 1.0 / 3},
        {1, 1000, false, NAN, 0},
    };
    for (const NormCase &c : logarithmic) {
        GrnLogNormalizer n(c.min, c.max, c.inverted, 0);
        EXPECT_NEAR(n.normalize(c.value), c.expected, 1e-12)
            << c.min << " " << c.max << " " << c.value;
        EXPECT_TRUE(n.isLog());
    }
    GrnLogNormalizer low(0.1, 1000, false, 0);
    EXPECT_EQ(low.logMin(), 0);

    GrnNormalizer n(0, 100, false, 2);
    n.setMin(20);
    EXPECT_EQ(n.defaultMin(), 0);
    EXPECT_EQ(n.min(), 20);
    EXPECT_DOUBLE_EQ(n.normalize(60), 0.5);
    EXPECT_EQ(n.precision(), 2);

    GrnNormalizer d;
    EXPECT_EQ(d.min(), 0);
    EXPECT_EQ(d.max(), 1);
    EXPECT_EQ(d.range(), 1);
    EXPECT_FALSE(d.isInverted());

    GrnLogNormalizer l(1, 100, false, 0);
    l.setMax(10000);
    EXPECT_NEAR(l.normalize(100), 0.5, 1e-12);
    EXPECT_EQ(l.defaultMax(), 100);
}

}  // namespace
