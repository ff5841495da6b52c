// XzavMsgCenter: the message centre of the main window, a text area that logs every published
// command, one line per record: the number of published records, ": ", the command's
// description, " [ ", the state's description, " ]". It starts with "Ready.".
#pragma once

#include <string>

#include "BaseList.h"
#include "KrnObservee.h"
#include "KrnObserver.h"
#include "XmwWidget.h"

class KrnCmdState;

class XzavMsgCenter : public KrnObserver, public XmwWidget {
public:
    // The assertion "XtIsObject(area_)" when the text widget is not a toolkit object.
    explicit XzavMsgCenter(Widget area_);
    ~XzavMsgCenter() override;

    // Attaches to the observee of the published command states (the assertion
    // "_globalCmdStates_oe != __null" on none) and writes "Ready.".
    void initialize(KrnObservee<BaseList<KrnCmdState *>> *observee);
    // Scope 0: nothing; 1 and 2: the line of the record (a KrnCmdState); else the warning
    // "Bad update scope".
    void update(int scope, void *record) override;

    // Appends the text at the end of what the centre wrote and shows it.
    void write(const char *text);

    // The line of a record: number, description and state description (the texts are copied,
    // never freed: they stay owned by the command). A null state description leaves the
    // brackets empty.
    static std::string line(int number, const char *description, const char *stateDescription);

    // Inserts text into a text widget at a position that only grows, keeps the insertion
    // cursor behind it, shows it and flushes the display.
    static void writeText(Widget text, int &position, const char *chars);

private:
    KrnObservee<BaseList<KrnCmdState *>> *_globalCmdStates_oe;
    int _position;
};
