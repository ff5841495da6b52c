// Parser of the road network file: the record actions of the grammar (GrnParser.y).
#include "GrnParser.h"

#include "GrnHeap.h"
#include "GrnMessage.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "GrnCtrlStation.h"
#include "GrnLabel.h"
#include "GrnLane.h"
#include "GrnLink.h"
#include "GrnNetwork.h"
#include "GrnNode.h"
#include "GrnSegment.h"
#include "GrnSensor.h"
#include "GrnSignal.h"
#include "GrnSurvStation.h"
#include "GrnTollBooth.h"

namespace {

// Type of the control stations that the [Toll Plazas] section creates.
const int TollPlazaType = 16;

struct CapacityRule {
    int fallback;     // the list's size when the count is absent or below 1
    int recordBytes;  // the fewest bytes one record of the list takes in a file
};

// Indexed by GrnParser::Capacity.
const CapacityRule capacityRules[] = {
    {20, 5},    // labels:   {1""}
    {100, 7},   // nodes:    {1 1""}
    {200, 34},  // links:    {1 1 1 1 1 and one segment block }
    {400, 23},  // segments: {1 1 1{1 1 1 1 1}{1 1}}
    {1600, 5},  // lanes:    {1 1}
    {500, 5},   // sensors:  {1 1}
    {500, 5},   // signals:  {1 1}
};

// Files whose size is unknown (character devices) get at most this many entries per hint.
const int UnknownSizeLimit = 65536;

}  // namespace

GrnParser::GrnParser(const char *fileName) : GrnBisonParser(*this), _scanner(fileName) {}

GrnParser::~GrnParser() = default;

void GrnParser::parse(GrnNetwork *network)
{
    if (_network != nullptr) {
        GrnMessage() << std::endl
                     << "Error:: cannot parsing <" << fileName() << "> twice" << std::endl;
        exit(-1);
    }
    network->setFileName(fileName());
    std::string text = std::string("Parsing network database <") + fileName() + ">";
    network->message(text.c_str());
    _network = network;
    // The network's own factories place the elements in blocks of their own; its lists, code
    // indexes and stations take about three fifths of the file's size from the heap.
    struct HeapLoad {
        explicit HeapLoad(long long fileSize)
        {
            GrnHeap::prepareLoad(fileSize > 0 ? static_cast<size_t>(fileSize) / 5 * 3 : 0);
        }
        ~HeapLoad() { GrnHeap::finishLoad(); }
    } heap(_scanner.fileSize());
    // Every error ends the program inside, so the parse returns only after a complete file.
    GrnBisonParser::parse();
}

void GrnParser::yyerror(const char *message)
{
    GrnMessage() << message << " (" << fileName() << ":" << lineNumber() << ")" << std::endl;
    exit(-1);
}

float GrnParser::narrow(double value)
{
    if (!std::isfinite(value)) yyerror("parse error");
    if (std::fabs(value) > FLT_MAX) {
        // The largest single-precision value written with nine digits reads back a little
        // above it: that still rounds to it. Anything further out has no single value.
        if (std::fabs(value) >=
            std::ldexp(static_cast<double>(FLT_MAX), 0) * (1.0 + std::ldexp(1.0, -24)))
            yyerror("parse error");
        return std::copysign(FLT_MAX, value);
    }
    return static_cast<float>(value);
}

int GrnParser::yylex(GrnBisonParser::value_type *value)
{
    typedef GrnBisonParser::token token;
    switch (_scanner.yylex()) {
    case GrnScanner::Separator: return token::SEP;
    case GrnScanner::OpenBrace: return token::OPEN;
    case GrnScanner::CloseBrace: return token::CLOSE;
    case GrnScanner::SectionName: value->text = keepText("[]"); return token::SECTION;
    case GrnScanner::Integer: value->integer = _scanner.integerValue(); return token::INTEGER;
    case GrnScanner::Real: value->real = _scanner.realValue(); return token::REAL;
    case GrnScanner::String: value->text = keepText("\"\""); return token::STRING;
    default: return token::YYEOF;
    }
}

const std::string *GrnParser::keepText(const char *delimiters)
{
    _lastText ^= 1;
    _scanner.text(delimiters, _texts[_lastText]);
    return &_texts[_lastText];
}

int GrnParser::clampedCapacity(Capacity list, int count) const
{
    const CapacityRule &rule = capacityRules[list];
    if (count < 1) return rule.fallback;
    long long limit =
        _scanner.fileSize() > 0 ? _scanner.fileSize() / rule.recordBytes + 1 : UnknownSizeLimit;
    return count < limit ? count : static_cast<int>(limit);
}

void GrnParser::check(int result)
{
    if (result == 0) return;
    GrnMessage() << "Problem in parsing"
                 << " (" << fileName() << ":" << lineNumber() << ")" << std::endl;
    if (result < 0) exit(-1);
}

void GrnParser::sectionName(const std::string &text)
{
    std::string line = "  " + text;
    _network->message(line.c_str());
}

void GrnParser::title(const std::string &text)
{
    _network->setTitle(text.c_str());
}

void GrnParser::reserve(Capacity list, int count)
{
    int n = clampedCapacity(list, count);
    switch (list) {
    case Labels: _network->reserveLabels(n); break;
    case Nodes: _network->reserveNodes(n); break;
    case Links: _network->reserveLinks(n); break;
    case Segments: _network->reserveSegments(n); break;
    case Lanes: _network->reserveLanes(n); break;
    case Sensors: _network->reserveSensors(n); break;
    case Signals: _network->reserveSignals(n); break;
    }
}

void GrnParser::label(int code, const std::string &name)
{
    GrnLabel *e = keep(_network->newLabel());
    check(e->init(code, name.c_str()));
}

void GrnParser::node(int code, int type, const std::string &name)
{
    GrnNode *e = keep(_network->newNode());
    check(e->init(code, type, name.c_str()));
}

void GrnParser::link(int code, int type, int upNode, int dnNode, int label)
{
    GrnLink *e = keep(_network->newLink());
    check(e->init(code, type, upNode, dnNode, label));
}

void GrnParser::segment(int code, int speedLimit, float freeSpeed, float grade)
{
    GrnSegment *e = keep(_network->newSegment());
    check(e->init(code, speedLimit, freeSpeed, grade));
}

void GrnParser::performanceFunction(int index)
{
    _network->lastSegment()->setPerfFunctionIndex(static_cast<short>(index));
}

void GrnParser::arc(float startX, float startY, float bulge, float endX, float endY)
{
    check(_network->lastSegment()->setArc(startX, startY, bulge, endX, endY));
}

void GrnParser::lane(int code, int rules)
{
    GrnLane *e = keep(_network->newLane());
    check(e->init(code, rules));
}

void GrnParser::connector(int upLane, int dnLane)
{
    check(_network->connectLanes(upLane, dnLane));
}

void GrnParser::prohibitor(int fromLink, int toLink)
{
    check(_network->addTurnProhibitor(fromLink, toLink));
}

void GrnParser::organize()
{
    _network->organize();
}

void GrnParser::survStation(int type, int task, float zoneLength, int segment, float position)
{
    GrnSurvStation *e = keep(_network->newSurvStation());
    check(e->init(type, task, zoneLength, segment, position));
}

void GrnParser::sensor(int code, float workProbability, int lane)
{
    GrnSensor *e = keep(_network->newSensor());
    check(e->init(code, workProbability, lane));
}

void GrnParser::ctrlStation(int type, float visibility, int segment, float position)
{
    GrnCtrlStation *e = keep(_network->newCtrlStation());
    check(e->init(type, visibility, segment, position));
}

void GrnParser::signal(int code, int state, int lane)
{
    GrnSignal *e = keep(_network->newSignal());
    check(e->init(code, state, lane));
}

void GrnParser::tollPlaza(float visibility, int segment, float position)
{
    GrnCtrlStation *e = keep(_network->newCtrlStation());
    check(e->init(TollPlazaType, visibility, segment, position));
}

void GrnParser::booth(int code, int state, int lane, int rules, int maxSpeed, float stopTime)
{
    GrnTollBooth *e = keep(_network->newTollBooth());
    check(e->init(code, state, lane, rules, maxSpeed, stopTime));
}

void GrnParser::finished()
{
    std::string text = std::string("Finished parsing network database <") + fileName() + ">";
    _network->message(text.c_str());
}
