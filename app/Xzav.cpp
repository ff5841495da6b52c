#include "Xzav.h"

#include "XzavAppImpl.h"
#include "XzavMainWindow.h"
#include "XzavObservees.h"
#include "XzavSymImpl.h"

Xzav::Xzav()
    : _appImpl(XzavApplication::the("Xzav")), _symImpl(XzavSymbols::the()),
      _mainWindow(XzavMainWindow::the("xzavMainWindow", 1))
{
    _mainWindow->initializeObservee(XzavObservees::the()->demoParamObservee());
}

Xzav::~Xzav()
{
    delete _mainWindow;
}
