// XmwTopWindow: the steps that every top-level window of the views takes to come up and to go
// away. A window (network view, time line, segment chart) is a top-level shell instantiated
// from a template of the resource file:
//
//   instantiate   the template's widget tree under the parent, named by the window;
//   children      its named descendants, looked up below the window only ("self*name"), so a
//                 namesake in another open window is never found; the window asserts them;
//   setIcon       an icon window showing a pixmap of the resource file (removeIcon undoes it);
//   onClose       the window manager's close runs the window's own close path (the undo of
//                 the command that opened it) instead of destroying the widgets;
//   deleteLater   the deletion of the window object once nothing is using it.
//
// Why a window is deleted later. A window is closed from inside a toolkit call: its close
// button's callback, the window manager's close, an undo pressed while a network view redraws
// and processes pending events, a ruler dispatching events while a marker is dragged. The
// code further up the stack still uses the window (its callback objects, its drawing area,
// its ruler) after the close returns. So closing hides the window at once and takes it out of
// every notification, and the object itself is deleted from a timer of the event loop, and
// only when no nested event loop that could be drawing it is running (the caller says which).
// Without a running application (tests of the bare classes) it is deleted at once.
#pragma once

#include <X11/Intrinsic.h>

#include <initializer_list>
#include <string>
#include <utility>

class XmwTopWindow {
public:
    // The template named templateName of the resource file, instantiated under the parent as
    // childName with one argument, and its top widget created; null when the template gives
    // nothing (the window's own assertion reports it).
    static Widget instantiate(Widget parent, const char *templateName, const std::string &childName,
                              const char *argument);
    // The descendant of the window named name; null when there is none.
    static Widget child(Widget top, const char *name);
    // Each (name, slot) in order: slot := child (top, name).
    static void children(Widget top, std::initializer_list<std::pair<const char *, Widget *>> list);

    // A window on the shell's screen showing the pixmap named pixmapName (as found for the
    // widget from), given to the shell as its icon window; None, and no icon, when the pixmap
    // is missing.
    static Window setIcon(Widget shell, Widget from, const char *pixmapName);
    // The shell (when it still exists) forgets its icon window, which is destroyed; icon
    // becomes None.
    static void removeIcon(Widget shell, Window &icon);

    // A window's show/hide button: unmanages the widget when it is managed, else manages it;
    // nothing for a null widget or one that is no toolkit object.
    static void toggleManaged(Widget w);

    // The window manager's close of the shell calls proc (shell, data, call data) and does
    // nothing else.
    static void onClose(Widget shell, XtCallbackProc proc, XtPointer data);

    // Deletes the object (through del) from a timer of the event loop, once busy (when given)
    // returns false; at once when no application is running, or when deferWhenIdle is false
    // and busy returns false now.
    typedef bool (*Busy)();
    typedef void (*Delete)(void *object);
    static void deleteLater(void *object, Delete del, Busy busy, bool deferWhenIdle = true);
    template <class T> static void deleteLater(T *object, Busy busy, bool deferWhenIdle = true)
    {
        deleteLater(
            object, [](void *p) { delete static_cast<T *>(p); }, busy, deferWhenIdle);
    }

private:
    static void deleteLaterTC(XtPointer pending, XtIntervalId *);
};
