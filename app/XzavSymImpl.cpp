#include "XzavSymImpl.h"

#include "BaseException.h"
#include "XmwSymbols.h"

XzavSymImpl::XzavSymImpl() {}

XzavSymImpl::~XzavSymImpl() {}

void XzavSymImpl::registerSymbols()
{
    XmwSymImpl::registerSymbols();
    _runMode.registerSymbol("runMode", "Int", 0);
    _tools.registerSymbol("tools", "Int", 0);
    _predictTimeTools.registerSymbol("predictTimeTools", "Int", 0);
    _viewType.registerSymbol("viewType", "Int", 1);
    _segmentThicknessCode.registerSymbol("segmentThicknessCode", "Int", 1);
    _segmentColorCode.registerSymbol("segmentColorCode", "Int", 1);
    _sensorTypes.registerSymbol("sensorTypes", "Int", 0);
    _sensorLabel.registerSymbol("sensorLabel", "Int", 0);
    _sensorColorCode.registerSymbol("sensorColorCode", "Int", 3);
    _signalTypes.registerSymbol("signalTypes", "Int", 0);
    _isSignalLabelOn.registerSymbol("isSignalLabelOn", "Boolean", False);
    _isMapFeaturesOn.registerSymbol("isMapFeaturesOn", "Boolean", False);
    _isVersionLabelOn.registerSymbol("isVersionLabelOn", "Boolean", False);
    _isDemoModeOn.registerSymbol("isDemoModeOn", "Boolean", False);
    _isDemoPauseOn.registerSymbol("isDemoPauseOn", "Boolean", False);
}

XzavSymImpl *XzavSymbols::the()
{
    if (XmwSymbols::initialized()) return static_cast<XzavSymImpl *>(XmwSymbols::the());
    XzavSymImpl *xzavSymImpl = new XzavSymImpl();
    BASE_ASSERT(xzavSymImpl);
    XmwSymbols::the(xzavSymImpl);
    return xzavSymImpl;
}
