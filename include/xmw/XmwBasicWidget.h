// XmwBasicWidget: the root of the widget wrappers. A wrapper holds a name (own copy) and the
// Motif widget it wraps; deleting the wrapper destroys the widget.
#pragma once

#include <X11/Intrinsic.h>

class XmwBasicWidget {
public:
    // Copies the name (none when null); no widget yet.
    explicit XmwBasicWidget(const char *name);
    // Destroys the widget when there is one and frees the name.
    virtual ~XmwBasicWidget();

    // The assertion "_w != __null". A top-level shell is popped up without grab; any other
    // widget is managed.
    virtual void manage();
    // The assertion "_w != __null". A top-level shell is popped down; any other widget is
    // unmanaged when it is managed.
    virtual void unmanage();

    Widget widget() const { return _w; }
    const char *name() const { return _name; }

protected:
    char *_name;
    Widget _w;

private:
    XmwBasicWidget(const XmwBasicWidget &) = delete;
    XmwBasicWidget &operator=(const XmwBasicWidget &) = delete;
};
