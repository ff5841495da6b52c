#include "XmwBasicWidget.h"

#include "BaseException.h"

#include <X11/Shell.h>

#include <stdlib.h>
#include <string.h>

XmwBasicWidget::XmwBasicWidget(const char *name) : _name(name ? strdup(name) : nullptr), _w(nullptr)
{}

XmwBasicWidget::~XmwBasicWidget()
{
    if (_w) XtDestroyWidget(_w);
    _w = nullptr;
    free(_name);
}

void XmwBasicWidget::manage()
{
    BASE_ASSERT(_w != __null);
    if (XtIsTopLevelShell(_w))
        XtPopup(_w, XtGrabNone);
    else
        XtManageChild(_w);
}

void XmwBasicWidget::unmanage()
{
    BASE_ASSERT(_w != __null);
    if (XtIsTopLevelShell(_w))
        XtPopdown(_w);
    else if (XtIsManaged(_w))
        XtUnmanageChild(_w);
}
