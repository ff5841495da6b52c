#include "KrnProcessor.h"

#include "BaseException.h"
#include "KrnCmd.h"
#include "KrnDispatcher.h"
#include "KrnObservees.h"
#include "KrnUndoCmd.h"

namespace {

const int NOTIFY_KIND = 2;

void notifyUndoStack(KrnCmdState *record)
{
    KrnCmdStatesObservee *observee = KrnObservees::the()->undoCmdStatesObservee();
    if (observee != nullptr) observee->notify(NOTIFY_KIND, record);
}

void notifyPublished(KrnCmdState *record)
{
    KrnCmdStatesObservee *observee = KrnObservees::the()->globalCmdStatesObservee();
    if (observee != nullptr) observee->notify(NOTIFY_KIND, record);
}

}  // namespace

KrnProcessor::KrnProcessor()
{
    KrnObservees::the()->initialize(this);
}

KrnProcessor::KrnProcessor(const KrnProcessor &other)
    : _undoCmdStates(other._undoCmdStates), _globalCmdStates(other._globalCmdStates)
{}

KrnProcessor &KrnProcessor::operator=(const KrnProcessor &other)
{
    if (&other != this) {
        cleanUp();
        _undoCmdStates = other._undoCmdStates;
        _globalCmdStates = other._globalCmdStates;
    }
    return *this;
}

KrnProcessor::~KrnProcessor()
{
    cleanUp();
}

void KrnProcessor::cleanUp()
{
    undoCmdStatesDeleteAll();
    deleteGlobalStates();
    globalCmdStatesDeleteAll();
}

void KrnProcessor::doCmd(KrnCmd *cmd_)
{
    BASE_ASSERT(cmd_ != __null);
    // An inactive command is not executed, so there is nothing to record.
    if (!cmd_->isActive()) return;
    void *s = cmd_->newState();
    cmd_->execute(s);
    void *st = cmd_->state();
    if (cmd_->isUndoable()) {
        KrnCmdState *record = new KrnCmdState(cmd_, st);
        _undoCmdStates.append(record);
        notifyUndoStack(record);
        KrnDispatcher::the()->activateUndoCmd();
    }
    if (cmd_->isPublish()) {
        KrnCmdState *record = new KrnCmdState(cmd_, cmd_->copyState(st));
        _globalCmdStates.append(record);
        notifyPublished(record);
    }
}

// The steps every undo shares: the record at that index leaves the stack, its command is
// unexecuted, the undo observee is told, the state is released with the record, and the undo
// command goes inactive when nothing is left to undo.
KrnCmd *KrnProcessor::undoAt(int index, void **undoneState)
{
    KrnCmdState *kcs = _undoCmdStates[index];
    _undoCmdStates.removeAt(index);
    BASE_ASSERT(kcs != __null);
    KrnCmd *cmd = kcs->cmd();
    BASE_ASSERT(cmd != __null);
    cmd->unexecute(kcs->state());
    notifyUndoStack(kcs);
    if (undoneState != nullptr) *undoneState = cmd->copyState(kcs->state());
    cmd->deleteState(kcs->state());
    delete kcs;
    if (_undoCmdStates.count() == 0) KrnDispatcher::the()->deactivateUndoCmd();
    return cmd;
}

KrnCmd *KrnProcessor::undoCmd(void **undoneState)
{
    return undoAt(_undoCmdStates.count() - 1, undoneState);
}

void KrnProcessor::undoCmd(KrnCmd *cmd_)
{
    if (cmd_ == nullptr || !cmd_->isUndoable()) return;
    KrnCmdState *kcs = findUndoCmdState(cmd_, cmd_->state());
    BASE_ASSERT(kcs != __null);
    int found = _undoCmdStates.find(kcs);
    BASE_ASSERT(found >= 0);
    undoAt(found, nullptr);
}

bool KrnProcessor::undoCmdState(KrnCmd *cmd, void *state, void **undoneState)
{
    if (cmd == nullptr) return false;
    KrnCmdState *kcs = findUndoCmdState(cmd, state);
    if (kcs == nullptr) return false;
    undoAt(_undoCmdStates.find(kcs), undoneState);
    return true;
}

KrnCmdState *KrnProcessor::findUndoCmdState(KrnCmd *cmd, void *state)
{
    for (int i = 0; i < _undoCmdStates.count(); ++i) {
        KrnCmdState *kcs = _undoCmdStates[i];
        if (kcs == nullptr) {
            baseWarning("KrnProcessor", __LINE__, "NULL command/state object.");
            continue;
        }
        if (kcs->cmd() == cmd && kcs->state() == state) return kcs;
    }
    return nullptr;
}

void KrnProcessor::deleteGlobalStates()
{
    for (int i = 0; i < _globalCmdStates.count(); ++i) {
        KrnCmdState *kcs = _globalCmdStates[i];
        if (kcs == nullptr) {
            baseWarning("KrnProcessor", __LINE__, "NULL command/state object.");
            continue;
        }
        if (kcs->cmd() != nullptr && kcs->state() != nullptr) kcs->cmd()->deleteState(kcs->state());
    }
}

namespace {

// The command of a published record whose own command was deleted: it has no states.
class KrnReleasedCmd : public KrnCmd {
public:
    KrnReleasedCmd() : KrnCmd("releasedCmd", 0) {}
    void doit(void *) override {}
};

KrnCmd *releasedCmd()
{
    static KrnCmd *cmd = new KrnReleasedCmd;
    return cmd;
}

}  // namespace

void KrnProcessor::forgetCmd(KrnCmd *cmd)
{
    if (cmd == nullptr) return;
    for (int i = _undoCmdStates.count() - 1; i >= 0; --i) {
        KrnCmdState *kcs = _undoCmdStates[i];
        if (kcs == nullptr || kcs->cmd() != cmd) continue;
        _undoCmdStates.removeAt(i);
        cmd->deleteState(kcs->state());
        delete kcs;
    }
    KrnUndoCmd *undo = KrnDispatcher::the()->undoCommand();
    BaseList<void *> released;
    for (int i = _globalCmdStates.count() - 1; i >= 0; --i) {
        KrnCmdState *kcs = _globalCmdStates[i];
        if (kcs == nullptr) continue;
        if (kcs->cmd() == cmd) {
            // The record keeps its place (the list's count numbers the messages), released.
            cmd->deleteState(kcs->state());
            _globalCmdStates.setItem(i, new KrnCmdState(releasedCmd(), nullptr));
            delete kcs;
        } else if (undo && kcs->cmd() == undo && kcs->state()) {
            // Copies of one undo record share its undone state: release it once.
            KrnUndoState *u = static_cast<KrnUndoState *>(kcs->state());
            if (u->cmd != cmd) continue;
            if (u->state && released.find(u->state) < 0) {
                released.append(u->state);
                cmd->deleteState(u->state);
            }
            u->cmd = nullptr;
            u->state = nullptr;
        }
    }
    if (undo) undo->forgetCmd(cmd);
    if (_undoCmdStates.count() == 0) KrnDispatcher::the()->deactivateUndoCmd();
}
