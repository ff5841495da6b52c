#include "CzavInitCorbaCmd.h"

#include <iostream>
#include <string>

#include "BaseException.h"
#include "CzavTime.h"

CzavInitCorbaCmd::CzavInitCorbaCmd(const char *name, XzavMainWindow *mainWindow, int active)
    : KrnCmd(name, active), _mainWindow(mainWindow)
{
    BASE_ASSERT(_mainWindow != __null);
    setUndoable(0);
    setPublish(1);
}

CzavInitCorbaCmd::~CzavInitCorbaCmd() {}

void CzavInitCorbaCmd::doit(void *)
{
    CzavTime *client = CzavTime::the();
    client->initialize();
    const std::string rule(40, '-');
    std::cout << rule << std::endl;
    std::cout << "Real Time: " << client->realTime() << std::endl;
    std::cout << "Simul Time: " << client->simulTime() << std::endl;
    std::cout << "Estim Int: " << client->estimInterval() << std::endl;
    std::cout << "Predict Int: " << client->predictInterval() << std::endl;
    std::cout << "Estim is running: " << client->isEstimRunning() << std::endl;
    std::cout << "Predict is running: " << client->isPredictRunning() << std::endl;
    std::cout << rule << std::endl;
}
