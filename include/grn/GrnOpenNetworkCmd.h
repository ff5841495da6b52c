// The command that reads a network file into the network of the process: published as
// "Opened Network" with the file name as its state, never undone.
#pragma once

#include "BaseString.h"
#include "KrnCmd.h"

class GrnOpenNetworkCmd : public KrnCmd {
public:
    // Undoable 0, publish 1; the file name is empty until set.
    GrnOpenNetworkCmd(const char *name, int active);
    ~GrnOpenNetworkCmd() override;

    // A new state: a BaseString holding a copy of the current file name.
    void *newState() override;
    // The state given to the last doit.
    void *state() override { return _namePtr; }
    void *copyState(void *state) override;
    // Deletes the state; the remembered state is forgotten when it is that one.
    void deleteState(void *state) override;
    const char *description() override { return "Opened Network"; }
    // The state's text (the file name); null for null.
    const char *stateDescription(void *state) override;
    // Reads the file named by the state into the network of the process (GrnNetwork::the, a
    // view layer's subclass when one is registered); errors in the file end the program.
    void doit(void *state) override;

    void setFileName(const char *name) { _fileName = name; }
    const BaseString &fileName() const { return _fileName; }
    const char *fileNameText() const { return _fileName.c_str(); }

private:
    GrnOpenNetworkCmd(const GrnOpenNetworkCmd &);
    GrnOpenNetworkCmd &operator=(const GrnOpenNetworkCmd &);

    BaseString _fileName;
    BaseString *_namePtr;
};
