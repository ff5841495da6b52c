// XgrnOpenNetworkCmd: asks for the network file in a file dialog ("openNetworkBox", filter
// "*.dat"), hands the name to the model's open-network command, dispatches it and opens the
// first network view. A blank name, or a name that is no readable file, is refused with a
// message and the dialog asked again; a cancel changes nothing. After one load the command
// stays inactive: a run loads one network. It follows the model command's activation.
#pragma once

#include <X11/Intrinsic.h>

#include "KrnCmd.h"

class GrnOpenNetworkCmd;

class XgrnOpenNetworkCmd : public KrnCmd {
public:
    // The model command must exist (assertion "_openNetworkCmd != __null").
    XgrnOpenNetworkCmd(const char *name, GrnOpenNetworkCmd *openNetworkCmd, Widget parent);
    ~XgrnOpenNetworkCmd() override;

    void doit(void *state) override;

    // Why a chosen name cannot be opened: null when it names a readable regular file.
    static const char *unreadableReason(const char *fileName);

    bool lastResult() const { return _result; }
    const char *fileName() const { return _fileName; }
    const char *directory() const { return _directory; }

private:
    bool _result;
    char _fileName[500];
    char _directory[500];
    Widget _parent;
    GrnOpenNetworkCmd *_openNetworkCmd;
};
