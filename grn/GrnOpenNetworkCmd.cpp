// The open-network command: reads a network file into the network of the process.
#include "GrnOpenNetworkCmd.h"

#include <new>

#include "BaseException.h"
#include "GrnNetwork.h"
#include "GrnParser.h"

GrnOpenNetworkCmd::GrnOpenNetworkCmd(const char *name, int active)
    : KrnCmd(name, active), _namePtr(nullptr)
{
    setUndoable(0);
    setPublish(1);
}

GrnOpenNetworkCmd::~GrnOpenNetworkCmd()
{
    // The state of the last execution stays with the command: no undo record holds it.
    if (!isUndoable()) delete _namePtr;
}

void *GrnOpenNetworkCmd::copyState(void *state)
{
    if (state == nullptr) return nullptr;
    return new BaseString(*static_cast<BaseString *>(state));
}

const char *GrnOpenNetworkCmd::stateDescription(void *state)
{
    if (state == nullptr) return nullptr;
    return static_cast<BaseString *>(state)->c_str();
}

void GrnOpenNetworkCmd::doit(void *state)
{
    if (_namePtr != state && !isUndoable()) delete _namePtr;
    _namePtr = static_cast<BaseString *>(state);
    BASE_ASSERT(_namePtr != __null);
    GrnParser parser(_namePtr->c_str());
    parser.parse(GrnNetwork::the());
}

void GrnOpenNetworkCmd::deleteState(void *state)
{
    if (state == _namePtr) _namePtr = nullptr;
    delete static_cast<BaseString *>(state);
}

void *GrnOpenNetworkCmd::newState()
{
    BaseString *newName = new (std::nothrow) BaseString(_fileName);
    BASE_ASSERT(newName != __null);
    return newName;
}
