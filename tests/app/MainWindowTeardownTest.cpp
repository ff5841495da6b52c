// The main window deleted while the program goes on (as the program's last static destructor
// does): what it registered with the objects that outlive it goes with it. A program of its own,
// since no main window is left for another test afterwards.
#include "AppFixture.h"

#include "KrnCmd.h"
#include "KrnDispatcher.h"
#include "KrnUndoCmd.h"
#include "XmwTriggerBtn.h"

using namespace xzavapp;

namespace {

// The undo button's wrapper goes with the button; the undo command, which lives on, forgets
// it then, and changing the command's sensitivity later touches nothing of the window.
TEST(MainWindowTeardown, UndoButtonLeavesTheUndoCommand)
{
    XzavMainWindow *mw = startApp({"-f", "corridor.init"});
    pump(0.3);
    KrnCmd *undo = KrnDispatcher::the()->undoCommand();
    KrnTrigger *button = XmwTriggerBtn::getXmwTriggerBtn(find("*undoBtn"));
    ASSERT_NE(button, nullptr);
    ASSERT_GE(undo->triggers().find(button), 0);

    delete mw;
    XSync(display(), False);
    EXPECT_LT(undo->triggers().find(button), 0);
    undo->deactivate();
    undo->activate();
    undo->deactivate();
}

}  // namespace
