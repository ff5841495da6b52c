#include "XmwTopWindow.h"

#include "Xmt.h"
#include "XmtCreate.h"
#include "XmtImage.h"
#include "XmwAppImpl.h"
#include "XmwApplication.h"

#include <Xm/Protocols.h>
#include <Xm/Xm.h>

namespace {

// A deletion waiting for its timer.
struct PendingDelete {
    void *object;
    XmwTopWindow::Delete del;
    XmwTopWindow::Busy busy;
};

// Not a zero delay: a timer that is always due would keep a nested event loop from ending.
const unsigned long kRetryMs = 10;

}  // namespace

Widget XmwTopWindow::instantiate(Widget parent, const char *templateName,
                                 const std::string &childName, const char *argument)
{
    String text = XmtLookupTemplate(parent, (String)templateName);
    String args[1] = {(String)(argument ? argument : "")};
    XmtTemplateInstantiate(parent, (String)childName.c_str(), text, args, 1);
    return XmtCreateChild(parent, (String)childName.c_str());
}

Widget XmwTopWindow::child(Widget top, const char *name)
{
    if (top == nullptr) return nullptr;
    return XmtNameToWidget(top, (std::string("self*") + name).c_str());
}

void XmwTopWindow::children(Widget top,
                            std::initializer_list<std::pair<const char *, Widget *>> list)
{
    for (const auto &entry : list) *entry.second = child(top, entry.first);
}

Window XmwTopWindow::setIcon(Widget shell, Widget from, const char *pixmapName)
{
    if (shell == nullptr) return None;
    Pixmap icon = XmtGetPixmap(from ? from : shell, nullptr, (String)pixmapName);
    if (icon == None) return None;
    Display *dpy = XtDisplay(shell);
    Window root;
    int x, y;
    unsigned width, height, border, depth;
    XGetGeometry(dpy, icon, &root, &x, &y, &width, &height, &border, &depth);
    Window window =
        XCreateSimpleWindow(dpy, RootWindowOfScreen(XtScreen(shell)), 0, 0, width, height, 0, 0, 0);
    XSetWindowBackgroundPixmap(dpy, window, icon);
    XtVaSetValues(shell, XmNiconWindow, window, nullptr);
    return window;
}

void XmwTopWindow::removeIcon(Widget shell, Window &icon)
{
    if (shell) XtVaSetValues(shell, XmNiconWindow, None, nullptr);
    if (icon != None && XmwApplication::initialized()) XDestroyWindow(XmwAppImpl::display(), icon);
    icon = None;
}

void XmwTopWindow::toggleManaged(Widget w)
{
    if (w == nullptr || !XtIsObject(w)) return;
    if (XtIsManaged(w))
        XtUnmanageChild(w);
    else
        XtManageChild(w);
}

void XmwTopWindow::onClose(Widget shell, XtCallbackProc proc, XtPointer data)
{
    XtVaSetValues(shell, XmNdeleteResponse, XmDO_NOTHING, nullptr);
    Atom deleteWindow = XmInternAtom(XtDisplay(shell), (String) "WM_DELETE_WINDOW", False);
    XmAddWMProtocolCallback(shell, deleteWindow, proc, data);
}

void XmwTopWindow::deleteLater(void *object, Delete del, Busy busy, bool deferWhenIdle)
{
    if (object == nullptr) return;
    if (!XmwApplication::initialized() || (!deferWhenIdle && !(busy && busy()))) {
        del(object);
        return;
    }
    XtAppAddTimeOut(XmwApplication::the()->appContext(), kRetryMs, deleteLaterTC,
                    new PendingDelete{object, del, busy});
}

void XmwTopWindow::deleteLaterTC(XtPointer pending, XtIntervalId *)
{
    PendingDelete *p = static_cast<PendingDelete *>(pending);
    if (p->busy && p->busy()) {
        XtAppAddTimeOut(XmwApplication::the()->appContext(), kRetryMs, deleteLaterTC, p);
        return;
    }
    p->del(p->object);
    delete p;
}
