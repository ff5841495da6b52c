// The one road network of the process: every node, link, segment, lane, label, sensor and
// signal (toll booths included) in lists in file order, lookups by code, lane connections,
// turn prohibitions and the organisation step.
#ifndef GRNNETWORK_H
#define GRNNETWORK_H

#include "BaseList.h"
#include "BaseString.h"
#include "GrnBlockStore.h"
#include "GrnCodeIndex.h"

#include <iosfwd>

class GrnNode;
class GrnLink;
class GrnSegment;
class GrnLane;
class GrnLabel;
class GrnSensor;
class GrnSignal;
class GrnSurvStation;
class GrnCtrlStation;
class GrnTollBooth;

// A list of elements in creation order with an index by code beside it; the first element in
// list order wins a lookup. Appending and assigning need the element's class complete, so the
// network defines those operations out of line.
template <class T> class GrnElementList {
public:
    T *find(int code) const
    {
        int i = _index.find(code);
        return i < 0 ? nullptr : _list[i];
    }
    bool append(T *e)
    {
        if (!_list.append(e)) return false;
        _index.insert(e->code(), _list.count() - 1);
        return true;
    }
    T *last() const { return _list.count() > 0 ? _list[_list.count() - 1] : nullptr; }
    int count() const { return _list.count(); }
    int capacity() const { return _list.capacity(); }
    T *at(int i) const { return _list[i]; }
    // Reserves room for n elements; never drops any.
    bool reserve(int n)
    {
        if (n <= _list.capacity()) return true;
        _index.reserve(n);
        return _list.resize(n);
    }
    const BaseList<T *> &list() const { return _list; }
    void assign(const BaseList<T *> &other)
    {
        _list = other;
        reindex();
    }
    // Rebuilds the index (after codes were changed behind the list's back).
    void reindex()
    {
        _index.clear();
        _index.reserve(_list.count());
        for (int i = 0; i < _list.count(); i++) _index.insert(_list[i]->code(), i);
    }

private:
    BaseList<T *> _list;
    GrnCodeIndex _index;
};

class GrnNetwork {
public:
    // The maker asked for the network object on first use of GrnNetwork::the.
    typedef GrnNetwork *(*Maker)();

    GrnNetwork();
    virtual ~GrnNetwork();

    // The network of the process; created through the registered maker (a plain GrnNetwork by
    // default) when none exists yet. Constructing a network makes it the network of the process.
    static GrnNetwork *the();
    // The network of the process, or null; never creates one.
    static GrnNetwork *instance() { return _theInstance; }
    // Registers the maker that GrnNetwork::the uses (null restores the default).
    static void setMaker(Maker maker);

    // Factories: they only construct; elements register themselves in their init. These place
    // the elements in the network's blocks (see GrnBlockStore); a derived factory may make
    // objects of its own classes with new instead.
    virtual GrnLabel *newLabel();
    virtual GrnNode *newNode();
    virtual GrnLink *newLink();
    virtual GrnSegment *newSegment();
    virtual GrnLane *newLane();
    virtual GrnSensor *newSensor();
    virtual GrnSignal *newSignal();
    virtual GrnSurvStation *newSurvStation();
    virtual GrnCtrlStation *newCtrlStation();
    virtual GrnTollBooth *newTollBooth();

    // 0 success, 1 already connected (warning written), -1 error (message written).
    virtual int connectLanes(int upLaneCode, int dnLaneCode);
    // 0 success, -1 error (message written).
    virtual int addTurnProhibitor(int fromLinkCode, int toLinkCode);
    virtual bool linksConnected(GrnLink *a, GrnLink *b);
    virtual bool segmentsConnected(GrnSegment *a, GrnSegment *b);
    virtual void organize();
    virtual void printStatistics(std::ostream &os);

    // The network file writer (defined with the reader, GrnWrite.cpp).
    virtual void write(std::ostream &os);
    virtual void writeLinkLabels(std::ostream &os);
    virtual void writeNodes(std::ostream &os);
    virtual void writeLinks(std::ostream &os);
    virtual void writeLaneConnectors(std::ostream &os);
    virtual void writeTurnProhibitors(std::ostream &os);
    virtual void writeSensors(std::ostream &os);
    virtual void writeSignals(std::ostream &os);
    virtual void writeTollPlazas(std::ostream &os);

    // The text (nothing for null) and a newline on standard output.
    virtual void message(const char *text);
    // Four backspaces and the percentage as "%3.0f%%" on standard output.
    virtual void progress(float percent);

    const BaseString &fileName() const { return _fileName; }
    void setFileName(const char *name) { _fileName = name; }
    const BaseString &title() const { return _title; }
    void setTitle(const char *title) { _title = title; }

    int nDestinations() const { return _nDestinations; }
    int nLaneConnections() const { return _nLaneConnections; }
    int nTurnProhibitors() const { return _nTurnProhibitors; }
    // The number of plain signals, which precede the toll booths in the signal list: the
    // signal count when the network has no toll booth.
    int firstTollBoothIndex() const { return _nTollBooths > 0 ? _firstTollBoothIndex : nSignals(); }
    int nTollBooths() const { return _nTollBooths; }
    // Called by the first toll booth's init and for each toll booth.
    void setFirstTollBoothIndex(int index) { _firstTollBoothIndex = index; }
    void countTollBooth() { _nTollBooths++; }
    double totalLinkLength() const { return _totalLinkLength; }
    double totalLaneLength() const { return _totalLaneLength; }
    void setTotalLinkLength(double v) { _totalLinkLength = v; }
    void setTotalLaneLength(double v) { _totalLaneLength = v; }
    GrnSurvStation *currentSurvStation() const { return _currentSurvStation; }
    void setCurrentSurvStation(GrnSurvStation *s) { _currentSurvStation = s; }
    GrnCtrlStation *currentCtrlStation() const { return _currentCtrlStation; }
    void setCurrentCtrlStation(GrnCtrlStation *s) { _currentCtrlStation = s; }

    // Nodes.
    GrnNode *findNode(int code) const { return _nodes.find(code); }
    bool appendNode(GrnNode *e);
    GrnNode *lastNode() const { return _nodes.last(); }
    int nNodes() const { return _nodes.count(); }
    GrnNode *node(int i) const { return _nodes.at(i); }
    int nodeCapacity() const { return _nodes.capacity(); }
    bool reserveNodes(int n) { return reserve(_nodes, _nodeBlocks, n); }
    const BaseList<GrnNode *> &nodes() const { return _nodes.list(); }
    void setNodes(const BaseList<GrnNode *> &l);

    // Links.
    GrnLink *findLink(int code) const { return _links.find(code); }
    bool appendLink(GrnLink *e);
    GrnLink *lastLink() const { return _links.last(); }
    int nLinks() const { return _links.count(); }
    GrnLink *link(int i) const { return _links.at(i); }
    int linkCapacity() const { return _links.capacity(); }
    bool reserveLinks(int n) { return reserve(_links, _linkBlocks, n); }
    const BaseList<GrnLink *> &links() const { return _links.list(); }
    void setLinks(const BaseList<GrnLink *> &l);

    // Segments.
    GrnSegment *findSegment(int code) const { return _segments.find(code); }
    bool appendSegment(GrnSegment *e);
    GrnSegment *lastSegment() const { return _segments.last(); }
    int nSegments() const { return _segments.count(); }
    GrnSegment *segment(int i) const { return _segments.at(i); }
    int segmentCapacity() const { return _segments.capacity(); }
    bool reserveSegments(int n) { return reserve(_segments, _segmentBlocks, n); }
    const BaseList<GrnSegment *> &segments() const { return _segments.list(); }
    void setSegments(const BaseList<GrnSegment *> &l);

    // Lanes.
    GrnLane *findLane(int code) const { return _lanes.find(code); }
    bool appendLane(GrnLane *e);
    GrnLane *lastLane() const { return _lanes.last(); }
    int nLanes() const { return _lanes.count(); }
    GrnLane *lane(int i) const { return _lanes.at(i); }
    int laneCapacity() const { return _lanes.capacity(); }
    bool reserveLanes(int n) { return reserve(_lanes, _laneBlocks, n); }
    const BaseList<GrnLane *> &lanes() const { return _lanes.list(); }
    void setLanes(const BaseList<GrnLane *> &l);

    // Labels.
    GrnLabel *findLabel(int code) const { return _labels.find(code); }
    bool appendLabel(GrnLabel *e);
    GrnLabel *lastLabel() const { return _labels.last(); }
    int nLabels() const { return _labels.count(); }
    GrnLabel *label(int i) const { return _labels.at(i); }
    int labelCapacity() const { return _labels.capacity(); }
    bool reserveLabels(int n) { return reserve(_labels, _labelBlocks, n); }
    const BaseList<GrnLabel *> &labels() const { return _labels.list(); }
    void setLabels(const BaseList<GrnLabel *> &l);

    // Sensors.
    GrnSensor *findSensor(int code) const { return _sensors.find(code); }
    bool appendSensor(GrnSensor *e);
    GrnSensor *lastSensor() const { return _sensors.last(); }
    int nSensors() const { return _sensors.count(); }
    GrnSensor *sensor(int i) const { return _sensors.at(i); }
    int sensorCapacity() const { return _sensors.capacity(); }
    bool reserveSensors(int n) { return reserve(_sensors, _sensorBlocks, n); }
    const BaseList<GrnSensor *> &sensors() const { return _sensors.list(); }
    void setSensors(const BaseList<GrnSensor *> &l);

    // Signals (toll booths included, after the plain signals).
    GrnSignal *findSignal(int code) const { return _signals.find(code); }
    bool appendSignal(GrnSignal *e);
    GrnSignal *lastSignal() const { return _signals.last(); }
    int nSignals() const { return _signals.count(); }
    GrnSignal *signal(int i) const { return _signals.at(i); }
    int signalCapacity() const { return _signals.capacity(); }
    bool reserveSignals(int n) { return reserve(_signals, _signalBlocks, n); }
    const BaseList<GrnSignal *> &signals() const { return _signals.list(); }
    void setSignals(const BaseList<GrnSignal *> &l);

    // Over all links: give every segment its station items; allocate the path arrays; clear a
    // range of them.
    void setStationItems();
    void allocatePathArrays();
    void clearPathArrays(int first, int last);

private:
    GrnNetwork(const GrnNetwork &);
    GrnNetwork &operator=(const GrnNetwork &);

    static GrnNetwork *_theInstance;
    static Maker _maker;

    // Room for n elements in all, in the list and (for those still to come) in the blocks.
    template <class T> static bool reserve(GrnElementList<T> &list, GrnBlockStore &blocks, int n)
    {
        blocks.reserve(static_cast<long>(n) - list.count());
        return list.reserve(n);
    }

    // Blocks of the elements that the factories above make, one store per class.
    GrnBlockStore _labelBlocks;
    GrnBlockStore _nodeBlocks;
    GrnBlockStore _linkBlocks;
    GrnBlockStore _segmentBlocks;
    GrnBlockStore _laneBlocks;
    GrnBlockStore _sensorBlocks;
    GrnBlockStore _signalBlocks;
    GrnBlockStore _survStationBlocks;
    GrnBlockStore _ctrlStationBlocks;
    GrnBlockStore _tollBoothBlocks;

    BaseString _fileName;
    BaseString _title;
    int _nDestinations;
    int _nLaneConnections;
    int _nTurnProhibitors;
    int _firstTollBoothIndex;
    int _nTollBooths;
    GrnElementList<GrnNode> _nodes;
    GrnElementList<GrnLink> _links;
    GrnElementList<GrnSegment> _segments;
    GrnElementList<GrnLane> _lanes;
    GrnElementList<GrnLabel> _labels;
    GrnElementList<GrnSensor> _sensors;
    GrnElementList<GrnSignal> _signals;
    GrnSurvStation *_currentSurvStation;
    GrnCtrlStation *_currentCtrlStation;
    double _totalLinkLength;
    double _totalLaneLength;
};

#endif
