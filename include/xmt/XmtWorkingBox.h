// XmtWorkingBox: the "busy" panel of long operations (an icon with a message, an optional
// progress scale and stop button), a layout widget that creates its own children, and the
// polling through which long-running code keeps it painted and learns of the stop button.
//
// Resources:
// Name          Class        Type     Default
// message       Message      String   unset
// scaleLabel    ScaleLabel   String   unset
// buttonLabel   ButtonLabel  String   unset
// icon          Icon         Pixmap   None
// showScale     ShowScale    Boolean  True
// showButton    ShowButton   Boolean  True
// scaleValue    ScaleValue   Int      0
// scaleMin      ScaleMin     Int      0
// scaleMax      ScaleMax     Int      100
// scaleWidget   ReadOnly     Widget   NULL
// buttonWidget  ReadOnly     Widget   NULL
// "unset": the widget supplies its own text.
#pragma once

#include "Xmt.h"

#define XmtNmessage "message"
#define XmtCMessage "Message"
#define XmtNscaleLabel "scaleLabel"
#define XmtCScaleLabel "ScaleLabel"
#define XmtNbuttonLabel "buttonLabel"
#define XmtCButtonLabel "ButtonLabel"
#define XmtNicon "icon"
#define XmtCIcon "Icon"
#define XmtNshowScale "showScale"
#define XmtCShowScale "ShowScale"
#define XmtNshowButton "showButton"
#define XmtCShowButton "ShowButton"
#define XmtNscaleValue "scaleValue"
#define XmtCScaleValue "ScaleValue"
#define XmtNscaleMin "scaleMin"
#define XmtCScaleMin "ScaleMin"
#define XmtNscaleMax "scaleMax"
#define XmtCScaleMax "ScaleMax"
#define XmtNscaleWidget "scaleWidget"
#define XmtNbuttonWidget "buttonWidget"

extern WidgetClass xmtWorkingBoxWidgetClass;

Widget XmtCreateWorkingBox(Widget parent, String name, ArgList args, Cardinal n);
// The box in a dialog shell named name + "_shell"; destroying the box destroys the shell.
Widget XmtCreateWorkingDialog(Widget parent, String name, ArgList args, Cardinal n);
void XmtWorkingBoxSetScaleValue(Widget w, int value);
// Keeps the box painted, drops all other input, and tells whether the stop button was pressed
// since the last call.
Boolean XmtWorkingBoxHandleEvents(Widget w);

// Registers the widget types "XmtWorkingBox" and "XmtWorkingDialog".
void XmtRegisterWorkingBox(void);
