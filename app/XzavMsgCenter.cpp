#include "XzavMsgCenter.h"
#include "XmwAssert.h"

#include <Xm/Text.h>

#include "BaseException.h"
#include "KrnCmd.h"
#include "KrnCmdState.h"

#include <string.h>

XzavMsgCenter::XzavMsgCenter(Widget area_)
    : XmwWidget("xzavMsgCenter"), _globalCmdStates_oe(nullptr), _position(0)
{
    XMW_ASSERT_OBJECT(area_);
    _w = area_;
    installDestroyHandler();
}

XzavMsgCenter::~XzavMsgCenter()
{
    if (_globalCmdStates_oe != nullptr) _globalCmdStates_oe->detach(this);
}

void XzavMsgCenter::initialize(KrnObservee<BaseList<KrnCmdState *>> *observee)
{
    if (_globalCmdStates_oe != nullptr) _globalCmdStates_oe->detach(this);
    _globalCmdStates_oe = observee;
    BASE_ASSERT(_globalCmdStates_oe != __null);
    _globalCmdStates_oe->attach(this);
    write("Ready.\n");
}

std::string XzavMsgCenter::line(int number, const char *description, const char *stateDescription)
{
    std::string text = std::to_string(number) + ": ";
    text += description ? description : "";
    text += " [ ";
    text += stateDescription ? stateDescription : "";
    text += " ]\n";
    return text;
}

void XzavMsgCenter::update(int scope, void *argument)
{
    switch (scope) {
    case 0: return;
    case 1:
    case 2: {
        KrnCmdState *record = static_cast<KrnCmdState *>(argument);
        if (record == nullptr || record->cmd() == nullptr) return;
        KrnCmd *cmd = record->cmd();
        BaseList<KrnCmdState *> *published =
            _globalCmdStates_oe ? _globalCmdStates_oe->subject() : nullptr;
        int number = published ? published->count() : 0;
        write(line(number, cmd->description(), cmd->stateDescription(record->state())).c_str());
        return;
    }
    default: baseWarning("XzavMsgCenter", 89, "Bad update scope");
    }
}

void XzavMsgCenter::write(const char *text)
{
    writeText(_w, _position, text);
}

void XzavMsgCenter::writeText(Widget text, int &position, const char *chars)
{
    if (text == nullptr || chars == nullptr) return;
    XmTextInsert(text, position, const_cast<char *>(chars));
    // The widget counts characters; the texts written here are single-byte.
    position += static_cast<int>(strlen(chars));
    if (XmTextGetInsertionPosition(text) < position) XmTextSetInsertionPosition(text, position);
    XmTextShowPosition(text, position);
    XFlush(XtDisplay(text));
}
