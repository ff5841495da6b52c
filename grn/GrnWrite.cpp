// The network file writer: GrnNetwork::write, its eight sections and the file records that
// the elements print. Whatever is written here, the reader (GrnParser) reads back as the same
// network: coordinates go out in the file's native units, numbers with as many digits as a
// single-precision value needs to come back unchanged, the performance-function index and the
// lane rules as they were read.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "GrnCtrlStation.h"
#include "GrnLabel.h"
#include "GrnLane.h"
#include "GrnLink.h"
#include "GrnNetwork.h"
#include "GrnNode.h"
#include "GrnParameter.h"
#include "GrnSegment.h"
#include "GrnSensor.h"
#include "GrnSignal.h"
#include "GrnSurvStation.h"
#include "GrnTollBooth.h"
#include "GrnWorldSpace.h"
#include "List.h"

namespace {

// A floating-point value as the file holds it. The reader narrows every number of the file to
// single precision and may then scale it (free speeds, zone lengths, visibilities); the text
// written is the shortest one whose single-precision value the reader turns back into exactly the
// stored value, so that writing a network read from a file gives a file that reads back to the
// same values and writes again unchanged. Values outside the single-precision range are written
// as its largest value, so that the file always reads back.
struct Number {
    // The value as the file holds it.
    explicit Number(double v) : value(v), stored(v), readBack(nullptr) {}
    // A stored value the reader computes from the file's number with readBack.
    Number(double fileValue, double storedValue, double (*back)(float))
        : value(fileValue), stored(storedValue), readBack(back)
    {}
    double value, stored;
    double (*readBack)(float);
};

// The shortest text (at most nine significant digits) that reads back as exactly f.
std::string shortestText(float f)
{
    std::string best;
    char text[64];
    for (int digits = 1; digits <= 9; digits++) {
        snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(f));
        if (static_cast<float>(strtod(text, nullptr)) != f) continue;
        if (best.empty() || strlen(text) < best.size()) best = text;
    }
    return best;
}

float fileFloat(double v)
{
    if (std::isnan(v)) return 0.0f;
    if (!std::isfinite(static_cast<float>(v))) return v < 0 ? -FLT_MAX : FLT_MAX;
    return static_cast<float>(v);
}

std::ostream &operator<<(std::ostream &os, const Number &n)
{
    float nearest = fileFloat(n.value);
    if (n.readBack == nullptr || n.readBack(nearest) == n.stored)
        return os << shortestText(nearest);
    // Scaling back and forth may miss the stored value by a few units in the last place: among
    // the neighbours of the nearest value, the shortest text of one that the reader scales to
    // exactly the stored value.
    std::string best;
    float below = nearest, above = nearest;
    for (int step = 1; step <= 4; step++) {
        below = std::nextafter(below, -FLT_MAX);
        above = std::nextafter(above, FLT_MAX);
        for (float candidate : {below, above}) {
            if (!std::isfinite(candidate) || n.readBack(candidate) != n.stored) continue;
            std::string text = shortestText(candidate);
            if (best.empty() || text.size() < best.size()) best = text;
        }
    }
    return os << (best.empty() ? shortestText(nearest) : best);
}

// How the reader turns the file's numbers into stored values.
double readSpeed(float v)
{
    return GrnParameter::nativeSpeedToMetersPerSecond() * v;
}

double readZoneLength(float v)
{
    return v * GrnParameter::nativeLengthToMeter();
}

double readVisibility(float v)
{
    return v * GrnParameter::nativeLengthToMeter() * GrnParameter::the()->visibilityScaler();
}

// An unsigned field of the file (speed limits, rules, task words).
unsigned int asUnsigned(int value)
{
    return static_cast<unsigned int>(value);
}

// A name between double quotes: the reader's strings cannot hold a double quote.
std::string quoted(const char *name)
{
    std::string text = "\"";
    for (const char *p = name ? name : ""; *p; p++) text += *p == '"' ? '\'' : *p;
    return text + "\"";
}

// Text for a comment that must stay on its one line.
std::string oneLine(const char *text)
{
    std::string line;
    for (const char *p = text ? text : ""; *p; p++) line += (*p == '\n' || *p == '\r') ? ' ' : *p;
    return line;
}

double lengthFactor()
{
    return GrnParameter::nativeLengthToMeter();
}

// A control station of toll booths belongs to [Toll Plazas]; every other one to [Signals],
// whatever its type, so that each reads back the way it was read.
bool holdsTollBooths(const GrnCtrlStation *station)
{
    for (int i = 0; i < station->nSlots(); i++) {
        const GrnSignal *device = station->slot(i);
        if (device != nullptr) return dynamic_cast<const GrnTollBooth *>(device) != nullptr;
    }
    return false;
}

template <class Station> bool hasDevice(const Station *station)
{
    for (int i = 0; i < station->nSlots(); i++)
        if (station->slot(i) != nullptr) return true;
    return false;
}

// The devices a station's record lists (a later device put in an occupied slot replaced the
// earlier one, which the network still counts but no station holds).
template <class Station> int nDevices(const Station *station)
{
    int n = 0;
    for (int i = 0; i < station->nSlots(); i++)
        if (station->slot(i) != nullptr) n++;
    return n;
}

// The device records of the [Sensors], [Signals] or [Toll Plazas] section: the header's count is
// the number of records that follow, so that a written file writes again the same.
int nSensorRecords(const GrnNetwork *network)
{
    int n = 0;
    for (int i = 0; i < network->nLinks(); i++)
        for (ListItem<GrnSurvStation> *item =
                 static_cast<const GrnLink *>(network->link(i))->survStations().head();
             item; item = item->next())
            n += nDevices(item->data());
    return n;
}

int nCtrlRecords(const GrnNetwork *network, bool tollBooths)
{
    int n = 0;
    for (int i = 0; i < network->nLinks(); i++)
        for (ListItem<GrnCtrlStation> *item =
                 static_cast<const GrnLink *>(network->link(i))->ctrlStations().head();
             item; item = item->next())
            if (holdsTollBooths(item->data()) == tollBooths) n += nDevices(item->data());
    return n;
}

// Whether a device's record needs its lane code: always in a lane-specific station, and in a
// link-wide one when the device does not sit on the segment's middle lane (where a record
// without lane code puts it).
template <class Device, class Station> bool writesLane(const Device *device, const Station *station)
{
    if (!station->isLinkWide()) return true;
    const GrnSegment *segment = station->segment();
    return device->lane() != nullptr && segment != nullptr &&
           device->lane() != segment->middleLane();
}

// Starts a section: the header line, "{" and the comment lines describing its records.
void beginSection(std::ostream &os, const char *header, const char *const *comments)
{
    os << header << "\n{\n";
    for (; *comments; comments++) os << "  " << *comments << "\n";
}

void endSection(std::ostream &os)
{
    os << "}\n\n";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The network

void GrnNetwork::write(std::ostream &os)
{
    std::ios::fmtflags flags = os.flags();
    os << std::dec;
    os << "[Title] : " << quoted(_title.c_str()) << "\n\n";
    writeLinkLabels(os);
    writeNodes(os);
    writeLinks(os);
    writeLaneConnectors(os);
    writeTurnProhibitors(os);
    writeSensors(os);
    writeSignals(os);
    writeTollPlazas(os);
    os << "// The End\n";
    os.flags(flags);
}

void GrnNetwork::writeLinkLabels(std::ostream &os)
{
    static const char *const comments[] = {"# {LabelID StreetName}", nullptr};
    std::string header = "[Link Labels] : " + std::to_string(nLabels());
    beginSection(os, header.c_str(), comments);
    for (int i = 0; i < nLabels(); i++) label(i)->print(os);
    endSection(os);
}

void GrnNetwork::writeNodes(std::ostream &os)
{
    static const char *const comments[] = {"# {NodeID Type Name}", nullptr};
    std::string header = "[Nodes] : " + std::to_string(nNodes());
    beginSection(os, header.c_str(), comments);
    for (int i = 0; i < nNodes(); i++) node(i)->print(os);
    endSection(os);
}

void GrnNetwork::writeLinks(std::ostream &os)
{
    static const char *const comments[] = {
        "# Link: // listed in arbitrary order",
        "# {LinkID LinkType UpNodeID DnNodeID LinkLabelID",
        "#",
        "# Segment: // listed upstrm to dnstrm within link",
        "#   {SegmentID SpeedLimit FreeSpeed Grad",
        "#     {StartingPntX StartingPntY Bulge EndPntX EndPntY}",
        "#",
        "# Lane: // listed from left to right",
        "#       {LaneID Rules}",
        "#   }",
        "# }",
        nullptr};
    std::string header = "[Links] : " + std::to_string(nLinks()) + " : " +
                         std::to_string(nSegments()) + " : " + std::to_string(nLanes());
    beginSection(os, header.c_str(), comments);
    os << "\n";
    for (int i = 0; i < nLinks(); i++) link(i)->print(os);
    endSection(os);
}

void GrnNetwork::writeLaneConnectors(std::ostream &os)
{
    static const char *const comments[] = {"# {UpLane DnLane}", nullptr};
    std::string header = "[Lane Connectors] : " + std::to_string(nLaneConnections());
    beginSection(os, header.c_str(), comments);
    for (int i = 0; i < nLanes(); i++) lane(i)->printConnectors(os);
    endSection(os);
}

void GrnNetwork::writeTurnProhibitors(std::ostream &os)
{
    static const char *const comments[] = {"# {FromLink ToLink}", nullptr};
    beginSection(os, "[Turn Prohibitors] : ", comments);
    for (int i = 0; i < nLinks(); i++) link(i)->printTurnProhibitors(os);
    endSection(os);
}

void GrnNetwork::writeSensors(std::ostream &os)
{
    static const char *const comments[] = {"# {TypeCode TaskCode ZoneLength SegmentID PosInSegment",
                                           "#   {SensorID WorkProbability LaneID} // lane specific",
                                           "#   or",
                                           "#   {SensorID WorkProbability} // link specific",
                                           "# }",
                                           nullptr};
    std::string header = "[Sensors] : " + std::to_string(nSensorRecords(this));
    beginSection(os, header.c_str(), comments);
    for (int i = 0; i < nLinks(); i++) link(i)->printSurvStations(os);
    endSection(os);
}

void GrnNetwork::writeSignals(std::ostream &os)
{
    static const char *const comments[] = {"# {Type Visibility SegmentID PosInSegment",
                                           "#   {SignalID InitialState} // link specific",
                                           "#   or",
                                           "#   {SignalID InitialState LaneID} // lane specific",
                                           "# }",
                                           nullptr};
    std::string header = "[Signals] : " + std::to_string(nCtrlRecords(this, false));
    beginSection(os, header.c_str(), comments);
    for (int i = 0; i < nLinks(); i++) link(i)->printCtrlStations(os);
    endSection(os);
}

void GrnNetwork::writeTollPlazas(std::ostream &os)
{
    static const char *const comments[] = {
        "# {Visibility SegmentID PosInSegment",
        "#   {BoothID InitialState LaneID Rules MaxSpeed StopTime}", "# }", nullptr};
    std::string header = "[Toll Plazas] : " + std::to_string(nCtrlRecords(this, true));
    beginSection(os, header.c_str(), comments);
    for (int i = 0; i < nLinks(); i++) link(i)->printTollPlazas(os);
    endSection(os);
}

// ---------------------------------------------------------------------------------------------
// Labels, nodes, links

void GrnLabel::print(std::ostream &os) const
{
    os << "{" << code() << quoted(name()) << "}\n";
}

void GrnNode::print(std::ostream &os) const
{
    os << "  {" << code() << " " << type() << " " << quoted(name()) << "}\n";
}

void GrnLink::print(std::ostream &os) const
{
    os << "  {" << code() << " " << type() << " " << upNode()->code() << " " << dnNode()->code()
       << " ";
    if (label() != nullptr)
        os << label()->code() << " "
           << "# " << oneLine(label()->name());
    else
        os << "0";
    os << "\n";
    for (int i = 0; i < nSegments(); i++) segment(i)->print(os);
    os << "  }\n";
}

void GrnLink::printTurnProhibitors(std::ostream &os) const
{
    bool any = false;
    for (int i = 0; i < nDnLinks(); i++) {
        const GrnLink *leaving = dnLink(i);
        if (isTurnReachable(leaving)) continue;
        os << (any ? " " : "  ") << "{" << code() << " " << leaving->code() << "}";
        any = true;
    }
    if (any) os << "\n";
}

void GrnLink::printSurvStations(std::ostream &os) const
{
    for (ListItem<GrnSurvStation> *item = survStations().head(); item; item = item->next())
        if (hasDevice(item->data())) item->data()->print(os);
}

void GrnLink::printCtrlStations(std::ostream &os) const
{
    for (ListItem<GrnCtrlStation> *item = ctrlStations().head(); item; item = item->next())
        if (hasDevice(item->data()) && !holdsTollBooths(item->data())) item->data()->print(os);
}

void GrnLink::printTollPlazas(std::ostream &os) const
{
    for (ListItem<GrnCtrlStation> *item = ctrlStations().head(); item; item = item->next())
        if (holdsTollBooths(item->data())) item->data()->print(os);
}

// ---------------------------------------------------------------------------------------------
// Segments and lanes

void GrnSegment::print(std::ostream &os) const
{
    os << "    {" << CodedObject::code() << " " << asUnsigned(speedLimit()) << " "
       << Number(freeSpeed() / GrnParameter::nativeSpeedToMetersPerSecond(), freeSpeed(), readSpeed)
       << " " << Number(grade());
    if (perfFunctionIndex() != 0) os << " " << perfFunctionIndex();
    os << "\n";
    // The arc in the file's native coordinates, with the bulge as the file gives it.
    GrnWorldSpace *space = GrnWorldSpace::the();
    GrnPoint from = space->toNative(start());
    GrnPoint to = space->toNative(end());
    os << "{" << Number(from.x()) << " " << Number(from.y()) << "," << Number(-bulge()) << ","
       << Number(to.x()) << " " << Number(to.y()) << "}\n";
    printLanes(os);
    os << "    }\n";
}

void GrnSegment::printLanes(std::ostream &os) const
{
    os << "      ";
    for (int i = 0; i < nLanes(); i++) lane(i)->print(os);
    os << "\n";
}

void GrnLane::print(std::ostream &os) const
{
    os << "{" << code() << " " << asUnsigned(fileRules()) << "}"
       << " ";
}

void GrnLane::printConnectors(std::ostream &os) const
{
    if (nDnLanes() == 0) return;
    os << "  ";
    for (int i = 0; i < nDnLanes(); i++)
        os << (i > 0 ? " " : "") << "{" << code() << " " << dnLane(i)->code() << "}";
    os << "\n";
}

// ---------------------------------------------------------------------------------------------
// Stations and devices

void GrnSurvStation::print(std::ostream &os) const
{
    os << "  {" << type() << " " << asUnsigned(task()) << " "
       << Number(zoneLength() / lengthFactor(), zoneLength(), readZoneLength) << " "
       << segment()->CodedObject::code() << " " << Number(1.0 - fraction()) << "\n";
    for (int i = 0; i < nSlots(); i++) {
        const GrnSensor *sensor = slot(i);
        if (sensor != nullptr)
            sensor->print(os);
        else
            os << "    % none\n";
    }
    os << "  }\n";
}

void GrnSensor::print(std::ostream &os) const
{
    os << "    {" << code() << " " << Number(workProbability());
    if (station() != nullptr && lane() != nullptr && writesLane(this, station()))
        os << " " << lane()->code();
    os << "}\n";
}

void GrnCtrlStation::print(std::ostream &os) const
{
    // Visibility is stored scaled; the file holds it as read.
    double scale = lengthFactor() * GrnParameter::the()->visibilityScaler();
    os << "  {";
    if (!holdsTollBooths(this)) os << typeWord() << " ";
    os << Number(scale != 0.0 ? visibility() / scale : visibility(), visibility(), readVisibility)
       << " " << segment()->CodedObject::code() << " " << Number(1.0 - fraction()) << "\n";
    for (int i = 0; i < nSlots(); i++) {
        const GrnSignal *device = slot(i);
        if (device != nullptr)
            device->print(os);
        else
            os << "    % none\n";
    }
    os << "  }\n";
}

void GrnSignal::print(std::ostream &os) const
{
    os << "    {" << code() << " "
       << "0x" << std::hex << asUnsigned(fileState()) << std::dec;
    if (station() != nullptr && lane() != nullptr && writesLane(this, station()))
        os << " " << lane()->code();
    os << "}\n";
}

void GrnTollBooth::print(std::ostream &os) const
{
    os << "    {" << code() << " "
       << "0x" << std::hex << asUnsigned(fileState()) << std::dec << " "
       << (lane() != nullptr ? lane()->code() : -1) << " " << asUnsigned(rules()) << " "
       << asUnsigned(maxSpeed()) << " " << Number(stopTime()) << "}\n";
}
