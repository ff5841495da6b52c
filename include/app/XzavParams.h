// XzavParams: what the init file names (the road network file and the numbered state-file base
// names) and the planning flag of the option "-p". The views use the base names by position
// (entry i is the i-th line of the [state3d] section) and append ".spd", ".dsy" and ".flw".
#pragma once

#include "BaseList.h"
#include "BaseString.h"

class XzavParams {
public:
    // The singleton, created on first use and never deleted.
    static XzavParams *the();
    virtual ~XzavParams();

    int isPlanning() const { return _planning; }
    void setPlanning(int flag) { _planning = flag; }

    const BaseString &networkFile() const { return _networkFile; }
    const char *networkFileName() const { return _networkFile.c_str(); }
    void setNetworkFile(const char *name) { _networkFile = name; }

    // Number of state-file base names.
    int state3dEntriesNum() const { return _state3dEntries.count(); }
    // A copy of the base name at the index (the list asserts the index).
    BaseString state3dEntry(int index) const { return _state3dEntries[index]; }
    const BaseList<BaseString> &state3dEntries() const { return _state3dEntries; }
    void state3dEntriesAppend(const char *name);
    void state3dEntriesInsert(int index, const char *name);
    void state3dEntriesRemove(int index);
    void state3dEntriesClear();

    // The curve number given before each base name, in file order.
    int curveNumbersNum() const { return _curveNumbers.count(); }
    int curveNumber(int index) const { return _curveNumbers[index]; }
    const BaseList<int> &curveNumbers() const { return _curveNumbers; }
    void curveNumbersAppend(int number);
    void curveNumbersInsert(int index, int number);
    void curveNumbersRemove(int index);
    void curveNumbersClear();

    XzavParams(const XzavParams &) = delete;
    XzavParams &operator=(const XzavParams &) = delete;

private:
    XzavParams();

    int _planning;
    BaseString _networkFile;
    BaseList<int> _curveNumbers;
    BaseList<BaseString> _state3dEntries;
};
