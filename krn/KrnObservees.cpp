#include "KrnObservees.h"

#include <new>

#include "BaseException.h"
#include "KrnProcessor.h"

KrnObservees *KrnObservees::_theInstance = nullptr;

KrnObservees *KrnObservees::the()
{
    if (_theInstance == nullptr) {
        _theInstance = new (std::nothrow) KrnObservees;
        if (_theInstance == nullptr) baseSingletonFailure("KrnObservees", __LINE__, "KrnObservees");
    }
    return _theInstance;
}

KrnObservees::KrnObservees() : _undoCmdStates_oe(nullptr), _globalCmdStates_oe(nullptr) {}

KrnObservees::KrnObservees(const KrnObservees &other)
    : _undoCmdStates_oe(nullptr), _globalCmdStates_oe(nullptr)
{
    baseWarning("KrnObservees", __LINE__, "Cannot duplicate singleton object");
}

KrnObservees &KrnObservees::operator=(const KrnObservees &other)
{
    deleteObservees();
    baseWarning("KrnObservees", __LINE__, "Cannot duplicate singleton object");
    return *this;
}

KrnObservees::~KrnObservees()
{
    deleteObservees();
    if (_theInstance == this) _theInstance = nullptr;
}

void KrnObservees::deleteObservees()
{
    delete _undoCmdStates_oe;
    _undoCmdStates_oe = nullptr;
    delete _globalCmdStates_oe;
    _globalCmdStates_oe = nullptr;
}

void KrnObservees::initialize(KrnProcessor *processor)
{
    if (processor == nullptr) baseFatal("KrnObservees", __LINE__, "NULL Pointer");
    deleteObservees();
    _undoCmdStates_oe = new (std::nothrow) KrnCmdStatesObservee(&processor->undoCmdStates());
    if (_undoCmdStates_oe == nullptr) baseFatal("KrnObservees", __LINE__, "NULL Pointer");
    _globalCmdStates_oe = new (std::nothrow) KrnCmdStatesObservee(&processor->globalCmdStates());
    if (_globalCmdStates_oe == nullptr) baseFatal("KrnObservees", __LINE__, "NULL Pointer");
}
