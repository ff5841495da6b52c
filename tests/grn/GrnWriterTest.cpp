// The network file writer: the layout of what it writes, and read-write-read round trips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>

#include "GrnCtrlStation.h"
#include "GrnLabel.h"
#include "GrnLane.h"
#include "GrnLink.h"
#include "GrnNode.h"
#include "GrnSegment.h"
#include "GrnSensor.h"
#include "GrnSignal.h"
#include "GrnSurvStation.h"
#include "GrnTollBooth.h"
#include "GrnioSupport.h"
#include "TestSupport.h"

using grnio::miniNetwork;
using grnio::readNetwork;
using grnio::replaced;
using grnio::writeNetwork;

namespace {

const char *const MiniWritten = "[Title] : \"Mini\"\n"
                                "\n"
                                "[Link Labels] : 1\n"
                                "{\n"
                                "  # {LabelID StreetName}\n"
                                "{1\"Main Street\"}\n"
                                "}\n"
                                "\n"
                                "[Nodes] : 3\n"
                                "{\n"
                                "  # {NodeID Type Name}\n"
                                "  {1 32 \"West\"}\n"
                                "  {2 0 \"Middle\"}\n"
                                "  {3 32 \"East\"}\n"
                                "}\n"
                                "\n"
                                "[Links] : 2 : 2 : 4\n"
                                "{\n"
                                "  # Link: // listed in arbitrary order\n"
                                "  # {LinkID LinkType UpNodeID DnNodeID LinkLabelID\n"
                                "  #\n"
                                "  # Segment: // listed upstrm to dnstrm within link\n"
                                "  #   {SegmentID SpeedLimit FreeSpeed Grad\n"
                                "  #     {StartingPntX StartingPntY Bulge EndPntX EndPntY}\n"
                                "  #\n"
                                "  # Lane: // listed from left to right\n"
                                "  #       {LaneID Rules}\n"
                                "  #   }\n"
                                "  # }\n"
                                "\n"
                                "  {10 1 1 2 1 # Main Street\n"
                                "    {101 30 35 0\n"
                                "{0 0,0,1000 0}\n"
                                "      {1011 3} {1012 3} \n"
                                "    }\n"
                                "  }\n"
                                "  {20 1 2 3 0\n"
                                "    {201 30 35 1.5\n"
                                "{1000 0,0.25,2000 500}\n"
                                "      {2011 0} {2012 0} \n"
                                "    }\n"
                                "  }\n"
                                "}\n"
                                "\n"
                                "[Lane Connectors] : 2\n"
                                "{\n"
                                "  # {UpLane DnLane}\n"
                                "  {1011 2011}\n"
                                "  {1012 2012}\n"
                                "}\n"
                                "\n"
                                "[Turn Prohibitors] : \n"
                                "{\n"
                                "  # {FromLink ToLink}\n"
                                "}\n"
                                "\n"
                                "[Sensors] : 0\n"
                                "{\n"
                                "  # {TypeCode TaskCode ZoneLength SegmentID PosInSegment\n"
                                "  #   {SensorID WorkProbability LaneID} // lane specific\n"
                                "  #   or\n"
                                "  #   {SensorID WorkProbability} // link specific\n"
                                "  # }\n"
                                "}\n"
                                "\n"
                                "[Signals] : 0\n"
                                "{\n"
                                "  # {Type Visibility SegmentID PosInSegment\n"
                                "  #   {SignalID InitialState} // link specific\n"
                                "  #   or\n"
                                "  #   {SignalID InitialState LaneID} // lane specific\n"
                                "  # }\n"
                                "}\n"
                                "\n"
                                "[Toll Plazas] : 0\n"
                                "{\n"
                                "  # {Visibility SegmentID PosInSegment\n"
                                "  #   {BoothID InitialState LaneID Rules MaxSpeed StopTime}\n"
                                "  # }\n"
                                "}\n"
                                "\n"
                                "// The End\n";

// The mini network with every kind of station and device, a performance-function index, a
// three-lane segment and a street name spanning two lines.
std::string richNetwork()
{
    std::string text = miniNetwork();
    text = replaced(text, "{1 \"Main Street\"}", "{1 \"Main\nStreet\"}");
    text = replaced(text, "{101 30 35 {0 0 0 1000 0}", "{101 30 35 0.5 2 {0 0 0 1000 0}");
    text = replaced(text, "{2011 0} {2012 0} }", "{2011 0} {2012 0} {2013 0x7ff} }");
    text = replaced(text, "[Sensors] :\n{\n",
                    "[Sensors] : 3\n{\n"
                    "  {0x101 0x10012 6 101 0.25 {1 0.95}}\n"
                    "  {1 2 20 201 0.75 {2 0.5 2011} {3 0.875 2013}}\n");
    text = replaced(text, "[Signals] :\n{\n",
                    "[Signals] : 6\n{\n"
                    "  {3 300 101 0.5 {11 5}}\n"
                    "  {4 1500 101 0.1 {12 0x20000014}}\n"
                    "  {2 800 201 0.5 {13 0x3 2013}}\n"
                    "  {0 100 201 0.9 {14 1 2012}}\n"
                    "  {32 100 201 0.8 {15 2 2011}}\n"
                    "  {16 100 201 0.7 {16 0xffffffff 2012}}\n");
    text = replaced(text, "[Toll Plazas] :\n{\n",
                    "[Toll Plazas] : 2\n{\n"
                    "  {1200 201 0.3 {21 0x1 2011 0x40 45 0} {22 4 2013 0 5 8.5}}\n");
    return text;
}

// Whether two networks hold the same elements (station codes aside, which are assigned
// anew); coordinates within a millimetre.
void expectSameNetwork(GrnNetwork *a, GrnNetwork *b)
{
    EXPECT_STREQ(a->title().c_str(), b->title().c_str());
    ASSERT_EQ(a->nLabels(), b->nLabels());
    ASSERT_EQ(a->nNodes(), b->nNodes());
    ASSERT_EQ(a->nLinks(), b->nLinks());
    ASSERT_EQ(a->nSegments(), b->nSegments());
    ASSERT_EQ(a->nLanes(), b->nLanes());
    ASSERT_EQ(a->nSensors(), b->nSensors());
    ASSERT_EQ(a->nSignals(), b->nSignals());
    EXPECT_EQ(a->nTollBooths(), b->nTollBooths());
    EXPECT_EQ(a->firstTollBoothIndex(), b->firstTollBoothIndex());
    EXPECT_EQ(a->nLaneConnections(), b->nLaneConnections());
    EXPECT_EQ(a->nTurnProhibitors(), b->nTurnProhibitors());
    EXPECT_EQ(a->nDestinations(), b->nDestinations());
    for (int i = 0; i < a->nLabels(); i++) {
        EXPECT_EQ(a->label(i)->code(), b->label(i)->code());
        EXPECT_STREQ(a->label(i)->name(), b->label(i)->name());
    }
    for (int i = 0; i < a->nNodes(); i++) {
        EXPECT_EQ(a->node(i)->code(), b->node(i)->code());
        EXPECT_EQ(a->node(i)->type(), b->node(i)->type());
        EXPECT_STREQ(a->node(i)->name(), b->node(i)->name());
    }
    for (int i = 0; i < a->nLinks(); i++) {
        GrnLink *x = a->link(i), *y = b->link(i);
        EXPECT_EQ(x->code(), y->code());
        EXPECT_EQ(x->type(), y->type());
        EXPECT_EQ(x->upNode()->code(), y->upNode()->code());
        EXPECT_EQ(x->dnNode()->code(), y->dnNode()->code());
        EXPECT_EQ(x->label() ? x->label()->code() : 0, y->label() ? y->label()->code() : 0);
        ASSERT_EQ(x->nDnLinks(), y->nDnLinks());
        for (int k = 0; k < x->nDnLinks(); k++)
            EXPECT_EQ(x->isTurnReachable(x->dnLink(k)), y->isTurnReachable(y->dnLink(k)));
    }
    for (int i = 0; i < a->nSegments(); i++) {
        GrnSegment *x = a->segment(i), *y = b->segment(i);
        SCOPED_TRACE("segment " + std::to_string(x->CodedObject::code()));
        EXPECT_EQ(x->CodedObject::code(), y->CodedObject::code());
        EXPECT_EQ(x->speedLimit(), y->speedLimit());
        EXPECT_FLOAT_EQ(x->freeSpeed(), y->freeSpeed());
        EXPECT_FLOAT_EQ(x->grade(), y->grade());
        EXPECT_EQ(x->perfFunctionIndex(), y->perfFunctionIndex());
        EXPECT_NEAR(x->start().x(), y->start().x(), 0.001);
        EXPECT_NEAR(x->start().y(), y->start().y(), 0.001);
        EXPECT_NEAR(x->end().x(), y->end().x(), 0.001);
        EXPECT_NEAR(x->end().y(), y->end().y(), 0.001);
        EXPECT_NEAR(x->bulge(), y->bulge(), 1e-6);
        EXPECT_NEAR(x->length(), y->length(), 0.001);
        EXPECT_EQ(x->nLanes(), y->nLanes());
    }
    for (int i = 0; i < a->nLanes(); i++) {
        GrnLane *x = a->lane(i), *y = b->lane(i);
        EXPECT_EQ(x->code(), y->code());
        EXPECT_EQ(x->fileRules(), y->fileRules());
        EXPECT_EQ(x->rules(), y->rules());
        ASSERT_EQ(x->nDnLanes(), y->nDnLanes());
        for (int k = 0; k < x->nDnLanes(); k++)
            EXPECT_EQ(x->dnLane(k)->code(), y->dnLane(k)->code());
    }
    for (int i = 0; i < a->nSensors(); i++) {
        GrnSensor *x = a->sensor(i);
        GrnSensor *y = b->findSensor(x->code());
        ASSERT_NE(y, nullptr) << "sensor " << x->code();
        EXPECT_FLOAT_EQ(x->workProbability(), y->workProbability());
        EXPECT_EQ(x->lane()->code(), y->lane()->code());
        GrnSurvStation *s = x->station(), *t = y->station();
        EXPECT_EQ(s->type(), t->type());
        EXPECT_EQ(s->task(), t->task());
        EXPECT_NEAR(s->zoneLength(), t->zoneLength(), 0.001);
        EXPECT_EQ(s->segment()->CodedObject::code(), t->segment()->CodedObject::code());
        EXPECT_NEAR(s->fraction(), t->fraction(), 1e-6);
        EXPECT_NEAR(s->linkPosition(), t->linkPosition(), 0.001);
    }
    for (int i = 0; i < a->nSignals(); i++) {
        GrnSignal *x = a->signal(i);
        GrnSignal *y = b->findSignal(x->code());
        ASSERT_NE(y, nullptr) << "signal " << x->code();
        SCOPED_TRACE("signal " + std::to_string(x->code()));
        EXPECT_EQ(x->fileState(), y->fileState());
        EXPECT_EQ(x->state(), y->state());
        EXPECT_EQ(x->lane()->code(), y->lane()->code());
        GrnCtrlStation *s = x->station(), *t = y->station();
        EXPECT_EQ(s->typeWord(), t->typeWord());
        EXPECT_NEAR(s->visibility(), t->visibility(), 0.001);
        EXPECT_EQ(s->segment()->CodedObject::code(), t->segment()->CodedObject::code());
        EXPECT_NEAR(s->fraction(), t->fraction(), 1e-6);
        GrnTollBooth *p = dynamic_cast<GrnTollBooth *>(x);
        GrnTollBooth *q = dynamic_cast<GrnTollBooth *>(y);
        ASSERT_EQ(p == nullptr, q == nullptr);
        if (p) {
            EXPECT_EQ(p->rules(), q->rules());
            EXPECT_EQ(p->maxSpeed(), q->maxSpeed());
            EXPECT_FLOAT_EQ(p->stopTime(), q->stopTime());
        }
    }
}

// Reads a file, writes it, reads what was written; returns the written text.
std::string roundTrip(const std::string &file, GrnNetwork **first, GrnNetwork **second)
{
    xzavtest::TempDir dir;
    *first = readNetwork(file);
    std::string written = writeNetwork(*first);
    std::string copy = dir.write("copy.dat", written);
    xzavtest::Capture err(2);
    *second = readNetwork(copy);
    EXPECT_EQ(err.text(), "");
    return written;
}

}  // namespace

TEST(GrnWriter, WritesTheFileLayout)
{
    xzavtest::TempDir dir;
    GrnNetwork *network = readNetwork(dir.write("mini.dat", miniNetwork()));
    EXPECT_EQ(writeNetwork(network), MiniWritten);
}

TEST(GrnWriter, RecordsOfEveryStationAndDevice)
{
    xzavtest::TempDir dir;
    GrnNetwork *network = readNetwork(dir.write("rich.dat", richNetwork()));
    std::string text = writeNetwork(network);
    auto has = [&](const std::string &part) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    };
    // Street name comments stay on one line; the five-field header keeps the function index.
    has("  {10 1 1 2 1 # Main Street\n    {101 30 35 0.5 2\n{0 0,0,1000 0}\n");
    has("{1\"Main\nStreet\"}\n");
    // Lane rules as read, though organising cleared the outer lanes' bits 0x1 and 0x2.
    has("      {1011 3} {1012 3} \n");
    has("      {2011 0} {2012 0} {2013 2047} \n");
    EXPECT_EQ(network->findLane(2013)->rules(), 0x7fe);
    has("[Sensors] : 3\n");
    has("  {257 65554 6 101 0.25\n    {1 0.95}\n  }\n");
    has("  {1 2 20 201 0.75\n    {2 0.5 2011}\n    % none\n    {3 0.875 2013}\n  }\n");
    has("[Signals] : 6\n");
    has("  {259 300 101 0.5\n    {11 0x5}\n  }\n");
    has("  {260 1500 101 0.1\n    {12 0x20000014}\n  }\n");
    // A link-wide station's device off the middle lane keeps its lane.
    has("  {258 800 201 0.5\n    {13 0x3 2013}\n  }\n");
    has("  {0 100 201 0.9\n    % none\n    {14 0x1 2012}\n    % none\n  }\n");
    has("  {32 100 201 0.8\n    {15 0x2 2011}\n    % none\n    % none\n  }\n");
    has("  {16 100 201 0.7\n    % none\n    {16 0xffffffff 2012}\n    % none\n  }\n");
    has("[Toll Plazas] : 2\n");
    has("  {1200 201 0.3\n    {21 0x1 2011 64 45 0}\n    % none\n    {22 0x4 2013 0 5 8.5}\n  }\n");
}

TEST(GrnWriter, RichNetworkRoundTrips)
{
    xzavtest::TempDir dir;
    GrnNetwork *first, *second;
    std::string written = roundTrip(dir.write("rich.dat", richNetwork()), &first, &second);
    expectSameNetwork(first, second);
    EXPECT_EQ(first->findSegment(101)->perfFunctionIndex(), 2);
    EXPECT_EQ(writeNetwork(second), written);
}

TEST(GrnWriter, SampleNetworkRoundTrips)
{
    GrnNetwork *first, *second;
    std::string written = roundTrip(xzavtest::sourcePath("data/corridor.dat"), &first, &second);
    expectSameNetwork(first, second);
    // Writing again gives the same text.
    EXPECT_EQ(writeNetwork(second), written);
}

TEST(GrnWriter, NumbersKeepTheirSinglePrecisionValue)
{
    xzavtest::TempDir dir;
    std::string text =
        replaced(miniNetwork(), "{1000 0 0.25 2000 500}", "{1000 0 0.123456789 2000.0625 512.347}");
    text = replaced(text, "{201 30 35 1.5", "{201 30 33.3333 1.23456789");
    GrnNetwork *first, *second;
    std::string written = roundTrip(dir.write("n.dat", text), &first, &second);
    EXPECT_NE(written.find("{201 30 33.3333 1.2345679\n{1000 0,0.12345679,2000.0625 512.347}"),
              std::string::npos)
        << written;
    expectSameNetwork(first, second);
}

TEST(GrnWriter, SectionCountsAreTheRecordsWritten)
{
    // A later device in an occupied slot replaces the earlier one: the network still counts it,
    // but no station holds or writes it, so the counts name the records that follow.
    xzavtest::TempDir dir;
    std::string text = replaced(richNetwork(), "{2 0.5 2011} {3 0.875 2013}}",
                                "{2 0.5 2011} {3 0.875 2013} {4 0.25 2011}}");
    text = replaced(text, "{16 100 201 0.7 {16 0xffffffff 2012}}",
                    "{16 100 201 0.7 {16 0xffffffff 2012} {17 1 2012}}");
    text = replaced(text, "{22 4 2013 0 5 8.5}}", "{22 4 2013 0 5 8.5} {23 1 2013 0 5 9}}");
    GrnNetwork *first = readNetwork(dir.write("replaced.dat", text));
    EXPECT_EQ(first->nSensors(), 4);
    std::string written = writeNetwork(first);
    for (const char *part :
         {"[Sensors] : 3\n", "  {1 2 20 201 0.75\n    {4 0.25 2011}\n", "[Signals] : 6\n",
          "    {17 0x1 2012}\n", "[Toll Plazas] : 2\n", "    {23 0x1 2013 0 5 9}\n"})
        EXPECT_NE(written.find(part), std::string::npos) << part << "\n" << written;
    EXPECT_EQ(writeNetwork(readNetwork(dir.write("again.dat", written))), written);
}

TEST(GrnWriter, FirstWriteIsStableForValuesThatAreNotShortDecimals)
{
    // Values as other programs leave them: single-precision results of arithmetic, written with
    // all their digits, in places the reader scales (free speed, zone length, visibility) and
    // places it keeps (coordinates, grade).
    xzavtest::TempDir dir;
    for (int k = 1; k <= 40; k++) {
        auto digits = [](float f) {
            char text[32];
            snprintf(text, sizeof text, "%.9g", f);
            return std::string(text);
        };
        float speed = 20.0f + k / 7.0f, zone = 3.0f + k * 0.37f / 3.0f;
        float visibility = 250.0f + k * 11.0f / 9.0f, x = 2000.0f + k / 3.0f, grade = k * 0.01f / 3;
        std::string text = richNetwork();
        text = replaced(text, "{101 30 35 0.5 2", "{101 30 " + digits(speed) + " 0.5 2");
        text = replaced(text, "{0x101 0x10012 6 101", "{0x101 0x10012 " + digits(zone) + " 101");
        text = replaced(text, "{3 300 101", "{3 " + digits(visibility) + " 101");
        text = replaced(text, "{201 30 35 1.5", "{201 30 35 " + digits(grade));
        text = replaced(text, "{1000 0 0.25 2000 500}", "{1000 0 0.25 " + digits(x) + " 500}");
        SCOPED_TRACE(text);
        GrnNetwork *first = readNetwork(dir.write("f.dat", text));
        std::string written = writeNetwork(first);
        GrnNetwork *second = readNetwork(dir.write("s.dat", written));
        EXPECT_EQ(writeNetwork(second), written);
        // The stored values come back exactly.
        EXPECT_EQ(first->findSegment(101)->freeSpeed(), second->findSegment(101)->freeSpeed());
        EXPECT_EQ(first->findSegment(201)->grade(), second->findSegment(201)->grade());
        EXPECT_EQ(first->sensor(0)->station()->zoneLength(),
                  second->findSensor(first->sensor(0)->code())->station()->zoneLength());
        EXPECT_EQ(first->findSignal(11)->station()->visibility(),
                  second->findSignal(11)->station()->visibility());
    }

    // The sample network with arc ends that are not short decimals, so that the joined ends of
    // the segments of a link meet between two single-precision values.
    std::ifstream in(xzavtest::sourcePath("data/corridor.dat"));
    std::string line, text;
    std::regex arc(R"(^(\s*)\{([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)\}\s*$)");
    int k = 0;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, arc)) {
            k++;
            char buf[160];
            snprintf(buf, sizeof buf, "%s{%.9g %.9g %s %.9g %.9g}", m[1].str().c_str(),
                     std::stof(m[2]) + k / 3.0f, std::stof(m[3]) - k / 7.0f, m[4].str().c_str(),
                     std::stof(m[5]) + k / 11.0f, std::stof(m[6]) + k / 13.0f);
            line = buf;
        }
        text += line + "\n";
    }
    ASSERT_GT(k, 40);
    GrnNetwork *first = readNetwork(dir.write("corridor.dat", text));
    std::string written = writeNetwork(first);
    EXPECT_EQ(writeNetwork(readNetwork(dir.write("again.dat", written))), written);
}
