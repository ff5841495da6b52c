#include "XgrnOpenNetworkCmd.h"

#include "BaseException.h"
#include "GrnOpenNetworkCmd.h"
#include "KrnDispatcher.h"
#include "XmtDialogs.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"
#include "GrnHeap.h"
#include "XzavMainWindow.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

namespace {

bool isBlankName(const char *s)
{
    for (; *s; ++s)
        if (*s != ' ' && *s != '\t') return false;
    return true;
}

}  // namespace

XgrnOpenNetworkCmd::XgrnOpenNetworkCmd(const char *name, GrnOpenNetworkCmd *openNetworkCmd,
                                       Widget parent)
    : KrnCmd(name, 1), _result(false), _parent(parent), _openNetworkCmd(openNetworkCmd)
{
    _fileName[0] = '\0';
    _directory[0] = '\0';
    BASE_ASSERT(_openNetworkCmd != __null);
    _openNetworkCmd->sameActivationsRegister(this);
    setUndoable(0);
    setPublish(0);
}

XgrnOpenNetworkCmd::~XgrnOpenNetworkCmd()
{
    if (_openNetworkCmd) _openNetworkCmd->sameActivationsUnregister(this);
}

const char *XgrnOpenNetworkCmd::unreadableReason(const char *fileName)
{
    struct stat st;
    if (stat(fileName, &st) != 0) return strerror(errno);
    if (S_ISDIR(st.st_mode)) return strerror(EISDIR);
    if (!S_ISREG(st.st_mode)) return "Not a regular file";
    FILE *f = fopen(fileName, "r");
    if (!f) return strerror(errno);
    fclose(f);
    return nullptr;
}

void XgrnOpenNetworkCmd::doit(void *)
{
    Widget parent = _parent ? _parent : XmwApplication::the()->shell();
    char pattern[] = "*.dat";
    for (;;) {
        _result = XmtAskForFilename(parent, (String) "openNetworkBox",
                                    (String) "Open network saved in file:", (String) ".", nullptr,
                                    _fileName, (int)sizeof _fileName, _directory,
                                    (int)sizeof _directory, pattern, 0, nullptr);
        if (!_result) return;
        if (isBlankName(_fileName)) {
            XmtDisplayErrorMsgAndWait(parent, (String) "blankFileName",
                                      (String) "You @fBmust@fR enter a non-blank name.", nullptr,
                                      nullptr);
            continue;
        }
        // The reader ends the program on a file it cannot open: ask again instead.
        if (const char *reason = unreadableReason(_fileName)) {
            XmtDisplayErrorMsgAndWait(parent, (String) "cannotReadFile",
                                      (String) "Cannot read the file \"%s\": %s.", nullptr, nullptr,
                                      _fileName, reason);
            continue;
        }
        break;
    }
    _openNetworkCmd->setFileName(_fileName);
    XmwAppImpl::showWorking("Loading network.");
    GrnHeap::prepareLoad(GrnHeap::expectedLoad(_fileName));
    KrnDispatcher::the()->dispatchCmd(_openNetworkCmd);
    GrnHeap::finishLoad();
    deactivate();
    XmwAppImpl::hideWorking();
    XmwAppImpl::showWorking("Creating view.");
    KrnDispatcher::the()->dispatchCmd(XzavMainWindow::the()->createViewCmd());
    XmwAppImpl::hideWorking();
}
