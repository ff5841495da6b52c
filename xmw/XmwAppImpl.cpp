#include "XmwAppImpl.h"

#include "BaseException.h"
#include "XmtColor.h"
#include "XmtConverters.h"
#include "XmtCreate.h"
#include "XmtDialogs.h"
#include "XmtImage.h"
#include "XmtInitialize.h"
#include "XmtLookup.h"
#include "XmtShell.h"
#include "XmtSymbols.h"
#include "XmtWorkingBox.h"
#include "XmwApplication.h"
#include "XmwImage.h"
#include "XmwMainWindow.h"
#include "XmwAssert.h"
#include "XmwSymbols.h"

#include <X11/Shell.h>
#include <X11/cursorfont.h>
#include <Xm/ToggleB.h>
#include <Xm/ToggleBG.h>

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

XmwImage *XmwAppImpl::_icon = nullptr;

namespace {

// What the application object keeps once for the process.
Display *s_display = nullptr;
Widget s_appShell = nullptr;
int s_screenWidth = 0;
int s_screenHeight = 0;
Pixel s_mainBackground = 0;
Pixel s_mainTopShadow = 0;
Pixel s_mainBottomShadow = 0;

Widget s_workingShell = nullptr;

Widget s_tipShell = nullptr;
Widget s_tipLabel = nullptr;
bool s_tipsDisabled = false;  // the resource file declares no tip label
const char *s_pendingTip = nullptr;
XtIntervalId s_tipTimer = 0;
Widget s_tipWidget = nullptr;  // the widget of the running timer or of the shown tip

// The hover highlight's saved look of the widget last entered (one set for all widgets).
Widget s_savedWidget = nullptr;
Pixel s_savedBottomShadow = 0;
Pixel s_savedTopShadow = 0;
Pixmap s_savedPixmap = None;

struct CursorEntry {
    unsigned shape;
    Cursor cursor;
};
CursorEntry s_cursors[] = {{XC_cross, 0},  {XC_dotbox, 0},         {XC_exchange, 0},
                           {XC_fleur, 0},  {XC_hand1, 0},          {XC_hand2, 0},
                           {XC_pencil, 0}, {XC_question_arrow, 0}, {XC_sb_up_arrow, 0},
                           {XC_sizing, 0}, {XC_tcross, 0},         {XC_xterm, 0}};
bool s_cursorsMade = false;

bool isToggle(Widget w)
{
    return XmIsToggleButton(w) || XmIsToggleButtonGadget(w);
}

bool isSetToggle(Widget w)
{
    return isToggle(w) && XmToggleButtonGetState(w);
}

void setShadows(Widget w, Pixel bottom, Pixel top)
{
    XtVaSetValues(w, XmNbottomShadowColor, bottom, XmNtopShadowColor, top, NULL);
}

bool tipsOn()
{
    return XmwSymbols::the()->showTips().value();
}

void popdownTip()
{
    if (!s_tipShell) return;
    XtPopdown(s_tipShell);
    XtUnrealizeWidget(s_tipShell);
    s_tipWidget = nullptr;
}

// The capitalised base name of a program path: the class of an application that named none.
std::string classFromProgram(const char *argv0)
{
    std::string name = argv0 ? argv0 : "";
    size_t slash = name.rfind('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    if (name.empty()) name = "Xmw";
    name[0] = (char)toupper((unsigned char)name[0]);
    return name;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and the window registry

XmwAppImpl::XmwAppImpl(const char *appClass)
    : XmwWidget(appClass), _status(0), _appContext(nullptr), _windows(nullptr), _windowsNum(0),
      _appClass(appClass ? strdup(appClass) : nullptr)
{
    _status = validStatus();
}

XmwAppImpl::~XmwAppImpl()
{
    free(_appClass);
    free(_windows);
    _windows = nullptr;
    _windowsNum = 0;
    _status = 0;
    if (_w == s_appShell) s_appShell = nullptr;
}

void XmwAppImpl::check()
{
    if (_status != validStatus()) perror("XmwAppImpl");
}

void XmwAppImpl::registerWindow(XmwMainWindow *window)
{
    check();
    XmwMainWindow **windows =
        (XmwMainWindow **)realloc(_windows, sizeof(XmwMainWindow *) * (_windowsNum + 1));
    if (!windows) outOfMemoryHandler();
    _windows = windows;
    _windows[_windowsNum++] = window;
}

void XmwAppImpl::unregisterWindow(XmwMainWindow *window)
{
    check();
    int at = -1;
    for (int i = 0; i < _windowsNum && at < 0; ++i)
        if (_windows[i] == window) at = i;
    if (at < 0) return;
    for (int i = at; i + 1 < _windowsNum; ++i) _windows[i] = _windows[i + 1];
    --_windowsNum;
    if (_windowsNum == 0) {
        free(_windows);
        _windows = nullptr;
        return;
    }
    XmwMainWindow **windows =
        (XmwMainWindow **)realloc(_windows, sizeof(XmwMainWindow *) * _windowsNum);
    if (windows) _windows = windows;
}

void XmwAppImpl::manage()
{
    check();
    for (int i = 0; i < _windowsNum; ++i) _windows[i]->manage();
}

void XmwAppImpl::unmanage()
{
    check();
    for (int i = 0; i < _windowsNum; ++i) _windows[i]->unmanage();
}

void XmwAppImpl::iconify()
{
    check();
    for (int i = 0; i < _windowsNum; ++i) _windows[i]->iconify();
}

// ---------------------------------------------------------------------------------------------
// Start-up and the event loop

void XmwAppImpl::initialize(int *argc, char **argv)
{
    check();
    const char *argv0 = (argc && *argc > 0 && argv) ? argv[0] : nullptr;

    const char *file = locateAppDefaults(argv0);
    fflush(stdout);
    printf("Loading %s ...\n", file ? file : "(no resource file)");
    fflush(stdout);

    XmtPatchVisualInheritance();

    if (!_appClass) _appClass = strdup(classFromProgram(argv0).c_str());
    Arg args[1];
    XtSetArg(args[0], XtNallowShellResize, True);
    _w = XmtInitialize(&_appContext, _appClass, nullptr, 0, argc, argv, nullptr, args, 1);
    s_appShell = _w;
    s_display = XtDisplay(_w);
    installDestroyHandler();

    Screen *screen = ScreenOfDisplay(s_display, 0);
    s_screenWidth = WidthOfScreen(screen);
    s_screenHeight = HeightOfScreen(screen);
    XtVaSetValues(_w, XtNmappedWhenManaged, False, XtNx, s_screenWidth / 2, XtNy,
                  s_screenHeight / 2, XtNwidth, 1, XtNheight, 1, NULL);

    if (argv0) {
        free(_name);
        _name = strdup(argv0);
    }

    XmtAllocWidgetColor(_w, "$main_bs", &s_mainBottomShadow);
    XmtAllocWidgetColor(_w, "$main_ts", &s_mainTopShadow);
    XmtAllocWidgetColor(_w, "$main_bg", &s_mainBackground);

    showWorking("Initializing interface.");

    XmtRegisterAll();
    registerConstructors();
    XmtRegisterImprovedIcons(_w, nullptr);

    XmwSymbols::the()->registerSymbols();

    XtRealizeWidget(_w);

    for (int i = 0; i < _windowsNum; ++i) _windows[i]->initialize();

    hideWorking();

    for (int i = 0; i < _windowsNum; ++i)
        if (_windows[i]->manageAtStart()) _windows[i]->manage();
}

void XmwAppImpl::handleEvents()
{
    check();
    XtAppMainLoop(_appContext);
}

int XmwAppImpl::processPendingEvents()
{
    if (!_appContext) return 0;
    int count = 0;
    // Only what the toolkit reports pending is processed, so this never waits for an event.
    for (XtInputMask pending; (pending = XtAppPending(_appContext)) != 0; ++count)
        XtAppProcessEvent(_appContext, pending);
    return count;
}

void XmwAppImpl::closeDisplay()
{
    check();
    if (s_display) close(ConnectionNumber(s_display));
}

Cursor XmwAppImpl::cursor(unsigned shape)
{
    if (!s_display) return 0;
    if (!s_cursorsMade) {
        for (CursorEntry &entry : s_cursors)
            entry.cursor = XCreateFontCursor(s_display, entry.shape);
        s_cursorsMade = true;
    }
    Cursor hand = 0;
    for (const CursorEntry &entry : s_cursors) {
        if (entry.shape == shape) return entry.cursor;
        if (entry.shape == XC_hand1) hand = entry.cursor;
    }
    return hand;
}

Display *XmwAppImpl::display()
{
    return s_display;
}
Pixel XmwAppImpl::mainBackground()
{
    return s_mainBackground;
}
Pixel XmwAppImpl::mainTopShadow()
{
    return s_mainTopShadow;
}
Pixel XmwAppImpl::mainBottomShadow()
{
    return s_mainBottomShadow;
}

// ---------------------------------------------------------------------------------------------
// The working dialog

void XmwAppImpl::showWorking(const char *message)
{
    char text[200];
    snprintf(text, sizeof text, "%s\nPlease wait ...", message ? message : "");

    if (s_workingShell) hideWorking();
    if (!s_appShell) return;

    s_workingShell =
        XtCreatePopupShell("working", overrideShellWidgetClass, s_appShell, nullptr, 0);
    if (!s_workingShell) return;

    static const char font[] = "*-helvetica-bold-r-*-*-*-120-*";
    const char *iconName = _icon ? _icon->name() : nullptr;
    if (iconName && *iconName)
        XtVaCreateManagedWidget("working_box", xmtWorkingBoxWidgetClass, s_workingShell,
                                XmtNmessage, text, XmtNshowScale, False, XmtNshowButton, False,
                                XtVaTypedArg, XmNfontList, XmRString, font, (int)sizeof font,
                                XtVaTypedArg, XmtNicon, XmRString, iconName,
                                (int)strlen(iconName) + 1, NULL);
    else
        XtVaCreateManagedWidget("working_box", xmtWorkingBoxWidgetClass, s_workingShell,
                                XmtNmessage, text, XmtNshowScale, False, XmtNshowButton, False,
                                XtVaTypedArg, XmNfontList, XmRString, font, (int)sizeof font, NULL);

    XtRealizeWidget(s_workingShell);
    Dimension width = 0, height = 0;
    XtVaGetValues(s_workingShell, XtNwidth, &width, XtNheight, &height, NULL);
    int x = (s_screenWidth - (int)width) / 2;
    int y = (s_screenHeight - (int)height) / 2;
    XtVaSetValues(s_workingShell, XtNx, x < 0 ? 0 : x, XtNy, y < 0 ? 0 : y, XtNsaveUnder, True,
                  NULL);
    XtPopup(s_workingShell, XtGrabNone);
    // An override shell is mapped at once; paint it before the caller's long work starts.
    XSync(s_display, False);
    XtAppContext app = XtWidgetToApplicationContext(s_workingShell);
    while (XtAppPending(app) & XtIMXEvent) XtAppProcessEvent(app, XtIMXEvent);
    XmtDisplayBusyCursor(s_workingShell);
    XmUpdateDisplay(s_workingShell);
}

void XmwAppImpl::hideWorking()
{
    if (!s_workingShell) return;
    XmtDisplayDefaultCursor(s_workingShell);
    XtPopdown(s_workingShell);
    XtDestroyWidget(s_workingShell);
    s_workingShell = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Tool tips

void XmwAppImpl::addTip(Widget w, const char *tipName)
{
    XMW_ASSERT_OBJECT(w);
    // The name is kept for the life of the process, whatever becomes of the caller's text.
    const char *kept = tipName ? XrmQuarkToString(XrmStringToQuark(tipName)) : nullptr;
    XtAddEventHandler(w, EnterWindowMask | LeaveWindowMask, False, showTipEH, (XtPointer)kept);
    XtAddCallback(w, XtNdestroyCallback, tipWidgetDestroyedCB, nullptr);
}

void XmwAppImpl::addTips(Widget *widgets, const char **tipNames, int count)
{
    if (!widgets || !tipNames) return;
    for (int i = 0; i < count && widgets[i] && tipNames[i]; ++i) addTip(widgets[i], tipNames[i]);
}

void XmwAppImpl::showTipEH(Widget w, XtPointer tipName, XEvent *event, Boolean *)
{
    if (tipName) XmwApplication::the()->showTip(w, event, (const char *)tipName);
}

void XmwAppImpl::showTip(Widget w, XEvent *event, const char *tipName)
{
    if (!event || s_tipsDisabled || !tipsOn() || !xmwIsObject(w)) return;
    if (event->type == EnterNotify) {
        if (s_tipTimer) XtRemoveTimeOut(s_tipTimer);
        s_pendingTip = tipName;
        s_tipWidget = w;
        s_tipTimer = XtAppAddTimeOut(XtWidgetToApplicationContext(w), 250, showTipTC, w);
    } else if (event->type == LeaveNotify) {
        if (s_tipTimer && s_pendingTip) {
            XtRemoveTimeOut(s_tipTimer);
            s_tipTimer = 0;
            s_pendingTip = nullptr;
            s_tipWidget = nullptr;
        } else {
            popdownTip();
        }
    }
}

bool XmwAppImpl::createTipShell()
{
    if (s_tipShell) return true;
    if (s_tipsDisabled || !s_appShell) return false;
    Widget shell =
        XtCreatePopupShell("tip_shell", overrideShellWidgetClass, s_appShell, nullptr, 0);
    XmtCreateChildren(shell);
    Widget label = XtNameToWidget(shell, "*tiplabel");
    if (!label) {
        baseWarning("XmwAppImpl", __LINE__,
                    "No label \"tiplabel\" in \"tip_shell\" of the resource file: tool tips are "
                    "off.");
        XtDestroyWidget(shell);
        s_tipsDisabled = true;
        return false;
    }
    s_tipShell = shell;
    s_tipLabel = label;
    XtVaSetValues(s_tipShell, XtNsaveUnder, True, XtNborderColor,
                  BlackPixelOfScreen(XtScreen(s_tipShell)), XtNborderWidth, 1, NULL);
    return true;
}

void XmwAppImpl::showTipTC(XtPointer widget, XtIntervalId *)
{
    s_tipTimer = 0;
    Widget w = (Widget)widget;
    const char *tipName = s_pendingTip;
    s_pendingTip = nullptr;
    if (!tipName || !xmwIsObject(w) || !XmwApplication::the()->createTipShell()) return;

    const char *text = XmtLocalize(s_tipShell, "", "tips", tipName);
    if (!text || !*text) return;

    XmString label = XmtCreateXmString(text);
    XtVaSetValues(s_tipLabel, XmNlabelString, label, NULL);
    XmFontList fonts = nullptr;
    XtVaGetValues(s_tipLabel, XmNfontList, &fonts, NULL);
    Dimension textWidth = 0, textHeight = 0;
    if (fonts) XmStringExtent(fonts, label, &textWidth, &textHeight);
    XmStringFree(label);

    Position rootX = 0, rootY = 0;
    XtTranslateCoords(w, 0, 0, &rootX, &rootY);
    Dimension widgetHeight = 0;
    XtVaGetValues(w, XtNheight, &widgetHeight, NULL);
    int width = textWidth + 8;
    int height = textHeight + 4;
    int x = rootX + 4;
    int y = rootY + widgetHeight + 4;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    if (x + width > s_screenWidth) x = s_screenWidth - width;
    if (y + height > s_screenHeight) y = s_screenHeight - height;
    XtVaSetValues(s_tipShell, XtNx, x, XtNy, y, XtNwidth, width, XtNheight, height, NULL);
    XtRealizeWidget(s_tipShell);
    XtPopup(s_tipShell, XtGrabNone);
    s_tipWidget = w;
}

void XmwAppImpl::tipWidgetDestroyedCB(Widget w, XtPointer, XtPointer)
{
    if (s_tipWidget != w) return;
    if (s_tipTimer) {
        XtRemoveTimeOut(s_tipTimer);
        s_tipTimer = 0;
        s_pendingTip = nullptr;
    }
    popdownTip();
    s_tipWidget = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The hover highlight

void XmwAppImpl::addHighlight(Widget w)
{
    XMW_ASSERT_OBJECT(w);
    XtAddEventHandler(w, EnterWindowMask | LeaveWindowMask, False, highlightWidgetEH, nullptr);
    XtAddCallback(
        w, XtNdestroyCallback,
        [](Widget w, XtPointer, XtPointer) {
            if (s_savedWidget == w) s_savedWidget = nullptr;
        },
        nullptr);
    if (isToggle(w)) {
        if (XmToggleButtonGetState(w))
            setShadows(w, s_mainBottomShadow, s_mainTopShadow);
        else
            setShadows(w, s_mainBackground, s_mainBackground);
    }
}

void XmwAppImpl::addHighlights(Widget *widgets, int count)
{
    if (!widgets) return;
    for (int i = 0; i < count; ++i) {
        XMW_ASSERT_OBJECT(widgets[i]);
        XtAddEventHandler(widgets[i], EnterWindowMask | LeaveWindowMask, False, highlightWidgetEH,
                          nullptr);
    }
}

void XmwAppImpl::highlightWidgetEH(Widget w, XtPointer, XEvent *event, Boolean *)
{
    if (!event) return;
    if (event->type == EnterNotify) {
        if (!isToggle(w)) {
            XtVaGetValues(w, XmNbottomShadowColor, &s_savedBottomShadow, XmNtopShadowColor,
                          &s_savedTopShadow, XmNlabelPixmap, &s_savedPixmap, NULL);
            s_savedWidget = w;
        }
        setShadows(w, s_mainBottomShadow, s_mainTopShadow);
    } else if (event->type == LeaveNotify) {
        // A text button gets back its own colours; a pixmap button turns flat again; a toggle
        // button shows its state.
        if (s_savedWidget == w && s_savedPixmap == XmUNSPECIFIED_PIXMAP)
            setShadows(w, s_savedBottomShadow, s_savedTopShadow);
        else if (!isSetToggle(w))
            setShadows(w, s_mainBackground, s_mainBackground);
        else
            setShadows(w, s_mainBottomShadow, s_mainTopShadow);
    }
}

void XmwAppImpl::removeHighlight(Widget w)
{
    XMW_ASSERT_OBJECT(w);
    if (isToggle(w)) {
        Pixmap pixmap = XmUNSPECIFIED_PIXMAP;
        XtVaGetValues(w, XmNlabelPixmap, &pixmap, NULL);
        if (pixmap != XmUNSPECIFIED_PIXMAP) setShadows(w, s_mainBackground, s_mainBackground);
    }
    popdownTip();
}

// ---------------------------------------------------------------------------------------------

void XmwAppImpl::widgetMissingReport(const char *widgetName)
{
    if (!s_appShell) return;
    XmtDisplayErrorMsgAndWait(s_appShell, (String) "widgetMissingReport",
                              (String) "@fB%s@fR not found in resources.", (String) "Error",
                              nullptr, widgetName ? widgetName : "");
}
