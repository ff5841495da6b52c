// XzavSymImpl: the application's symbol set: named state values that the resource file binds
// widgets to and that the views read and write. XzavSymbols is its facade.
#pragma once

#include "XmwSymImpl.h"
#include "XmwSymbol.h"

class XzavSymImpl : public XmwSymImpl {
public:
    XzavSymImpl();
    ~XzavSymImpl() override;

    // The base's "showTips", then the fifteen symbols of the application in this order.
    void registerSymbols() override;

    XmwSymbol<int> &runMode() { return _runMode; }
    XmwSymbol<int> &tools() { return _tools; }
    XmwSymbol<int> &predictTimeTools() { return _predictTimeTools; }
    XmwSymbol<int> &viewType() { return _viewType; }
    XmwSymbol<int> &segmentThicknessCode() { return _segmentThicknessCode; }
    XmwSymbol<int> &segmentColorCode() { return _segmentColorCode; }
    XmwSymbol<int> &sensorTypes() { return _sensorTypes; }
    XmwSymbol<int> &sensorLabel() { return _sensorLabel; }
    XmwSymbol<int> &sensorColorCode() { return _sensorColorCode; }
    XmwSymbol<int> &signalTypes() { return _signalTypes; }
    XmwSymbol<Boolean> &isSignalLabelOn() { return _isSignalLabelOn; }
    XmwSymbol<Boolean> &isMapFeaturesOn() { return _isMapFeaturesOn; }
    XmwSymbol<Boolean> &isVersionLabelOn() { return _isVersionLabelOn; }
    XmwSymbol<Boolean> &isDemoModeOn() { return _isDemoModeOn; }
    XmwSymbol<Boolean> &isDemoPauseOn() { return _isDemoPauseOn; }

private:
    XmwSymbol<int> _runMode;
    XmwSymbol<int> _tools;
    XmwSymbol<int> _predictTimeTools;
    XmwSymbol<int> _viewType;
    XmwSymbol<int> _segmentThicknessCode;
    XmwSymbol<int> _segmentColorCode;
    XmwSymbol<int> _sensorTypes;
    XmwSymbol<int> _sensorLabel;
    XmwSymbol<int> _sensorColorCode;
    XmwSymbol<int> _signalTypes;
    XmwSymbol<Boolean> _isSignalLabelOn;
    XmwSymbol<Boolean> _isMapFeaturesOn;
    XmwSymbol<Boolean> _isVersionLabelOn;
    XmwSymbol<Boolean> _isDemoModeOn;
    XmwSymbol<Boolean> _isDemoPauseOn;
};

class XzavSymbols {
public:
    // The installed symbol set; on the first call an XzavSymImpl is created and installed.
    static XzavSymImpl *the();
};
