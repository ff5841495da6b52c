// XmwAppImpl: the application object. It opens the display through the tools layer, registers
// the wrapper widget types, initializes and shows the registered top-level windows and runs
// the event loop. It offers the services every window uses: the working dialog, tool tips, the
// hover highlight of flat buttons, cursor-font cursors, the three main colours and the
// dispatch of pending events during long operations.
//
// The resource file supplies the colour table entries "main_bg", "main_ts", "main_bs", the
// children of "tip_shell" (a label "tiplabel"), the "tips" messages and the message
// "widgetMissingReport".
#pragma once

#include "XmwWidget.h"

class XmwMainWindow;
class XmwImage;

class XmwAppImpl : public XmwWidget {
public:
    explicit XmwAppImpl(const char *appClass);
    // Frees the class name and the registry.
    ~XmwAppImpl() override;

    // Manage, unmanage or iconify every registered window in registration order.
    void manage() override;
    void unmanage() override;
    virtual unsigned validStatus() const { return 0x1070001; }
    virtual void setStatus(unsigned status) { _status = status; }
    // Reports a broken object through perror("XmwAppImpl"); the caller goes on.
    virtual void check();
    virtual void iconify();
    // Locates the resource file ("Loading <file> ..."), opens the display and creates the
    // application shell, allocates the main colours, registers the widget types, procedures,
    // converters and symbols, realizes the shell, initializes every registered window and
    // manages those that asked to be shown at start. A subclass handles its command line first
    // and then calls this one.
    virtual void initialize(int *argc, char **argv);
    // The toolkit's main loop; does not return.
    virtual void handleEvents();

    // The window registry (the XmwMainWindow constructor and destructor call these).
    void registerWindow(XmwMainWindow *window);
    void unregisterWindow(XmwMainWindow *window);
    int windowsNum() const { return _windowsNum; }
    XmwMainWindow *window(int i) const { return (i >= 0 && i < _windowsNum) ? _windows[i] : 0; }

    // Dispatches what is pending for the application context (events, due timers, ready
    // inputs) and returns at once when nothing is; the number of items dispatched.
    int processPendingEvents();
    // Closes the descriptor of the display connection.
    void closeDisplay();
    // The cached cursor-font cursor of a shape (XC_cross ... XC_xterm); hand1 for any other.
    Cursor cursor(unsigned shape);
    // The widget types of the wrappers, by name, for the resource file.
    void registerConstructors();

    XtAppContext appContext() const { return _appContext; }
    const char *appClass() const { return _appClass; }
    Widget shell() const { return _w; }

    static Display *display();
    static Pixel mainBackground();
    static Pixel mainTopShadow();
    static Pixel mainBottomShadow();
    // The application icon shown by the working dialog (set by the subclass).
    static XmwImage *icon() { return _icon; }

    // The working dialog: the message and "Please wait ...", centred, busy cursor.
    static void showWorking(const char *message);
    static void hideWorking();

    // Tool tips: the localised text of the tip name in the message category "tips" shows
    // 250 ms after the pointer entered the widget while the symbol "showTips" is True.
    static void addTip(Widget w, const char *tipName);
    // Parallel arrays; stops at the first missing widget or tip name.
    static void addTips(Widget *widgets, const char **tipNames, int count);

    // The hover highlight of flat buttons: raised while the pointer is inside.
    static void addHighlight(Widget w);
    static void addHighlights(Widget *widgets, int count);
    static void removeHighlight(Widget w);

    // The modal error dialog "<name> not found in resources." (message "widgetMissingReport").
    static void widgetMissingReport(const char *widgetName);

    // Shows or hides the tip of a widget (Enter and Leave events).
    void showTip(Widget w, XEvent *event, const char *tipName);

protected:
    static XmwImage *_icon;

private:
    static void showTipEH(Widget w, XtPointer tipName, XEvent *event, Boolean *cont);
    static void showTipTC(XtPointer widget, XtIntervalId *id);
    static void tipWidgetDestroyedCB(Widget w, XtPointer clientData, XtPointer callData);
    static void highlightWidgetEH(Widget w, XtPointer clientData, XEvent *event, Boolean *cont);
    bool createTipShell();

    unsigned _status;
    XtAppContext _appContext;
    XmwMainWindow **_windows;
    int _windowsNum;
    char *_appClass;
};
