// XmwWidget: a wrapper that learns of the destruction of its widget. While it holds a widget
// it is listed in the widget's destroyCallback; when the toolkit destroys the widget (for
// example with its parent) the wrapper forgets it and lives on without a widget.
#pragma once

#include "XmwBasicWidget.h"

class XmwWidget : public XmwBasicWidget {
public:
    explicit XmwWidget(const char *name);
    // Removes the destroy handler from the widget, then destroys the widget.
    ~XmwWidget() override;

    // Asserts that the widget is set and carries the destroy handler, then as
    // XmwBasicWidget::manage.
    void manage() override;
    virtual void activate();
    virtual void deactivate();
    // The widget's sensitivity; false without widget.
    virtual int isActive();
    // Moves the wrapper to another widget: the old one (not destroyed) loses the destroy
    // handler, the new one (a toolkit object) gets it.
    virtual void setWidget(Widget w_);
    // The resource class of getResources.
    virtual const char *className() { return "XmwWidget"; }
    // Called when the toolkit destroys the widget: forgets it.
    virtual void widgetDestroyed();

    // Adds the destroy handler to the widget (every constructor that creates a widget calls it).
    void installDestroyHandler();
    // Hands the wrapper to its widget: the widget's destruction deletes the wrapper. For the
    // wrappers that nobody else keeps (those the resource file creates, a view's tool box);
    // deleting such a wrapper first is still allowed and destroys the widget as usual.
    void deleteWithWidget();
    // Reads the subresources named by the wrapper's name and class under the widget's parent
    // into the wrapper object (the offsets are offsets into the wrapper).
    void getResources(const XtResourceList resources, const int count);
    // Merges the lines "*<name><line>" into the widget's display database without overriding
    // existing entries; lines is ended by a null entry.
    void setDefaultResources(const Widget w, const char **lines);

    // Sensitive when not null.
    static void sensitize(Widget w);
    // Insensitive when not null and currently sensitive.
    static void desensitize(Widget w);
    static void widgetDestroyedCallback(Widget w, XtPointer clientData, XtPointer callData);

private:
    static void deleteWrapperCallback(Widget w, XtPointer clientData, XtPointer callData);
};
