// On-line help: help files of named nodes, context help from the widget tree's resources, and
// the help box (a title, an icon and a scrolled text with an Okay button).
//
// Resources of the help box:
// Name             Class         Type                 Default
// helpText         HelpText      String               unset
// helpTitle        HelpTitle     String               unset
// helpNode         HelpNode      String               NULL
// helpPixmap       HelpPixmap    Pixmap               None
// visibleLines     VisibleLines  Short                8
// helpFontList     FontList      FontList             NULL
// titleFontList    FontList      FontList             computed
// titleForeground  Foreground    Pixel                computed
// helpForeground   Foreground    Pixel                computed
// helpBackground   Background    Pixel                computed
// marginWidth      MarginWidth   HorizontalDimension  5
// marginHeight     MarginHeight  VerticalDimension    5
//
// Resources of the help browser:
// Name             Class           Type       Default
// titleLabel       TitleLabel      String     unset
// tocLabel         TocLabel        String     unset
// indexLabel       IndexLabel      String     unset
// nextLabel        NextLabel       String     unset
// prevLabel        PrevLabel       String     unset
// crossrefLabel    CrossrefLabel   String     unset
// doneLabel        DoneLabel       String     unset
// topNode          TopNode         String     unset
// currentNode      CurrentNode     String     unset
// titlePixmap      TitlePixmap     Pixmap     None
// textFontList     FontList        FontList   new century schoolbook, 14 point (R, B, I, BIG, HUGE)
// sectionFontList  FontList        FontList   helvetica bold, 18 point
// tocFontList      FontList        FontList   helvetica medium, 12 point
// indexFontList    FontList        FontList   helvetica oblique, 12 point
// textForeground   Foreground      Pixel      computed
// textBackground   Background      Pixel      computed
// textRows         Rows            Dimension  15
// textColumns      Columns         Dimension  60
// tocRows          TocRows         Dimension  6
// autoUnmanage     AutoUnmanage    Boolean    False
// buttonFontList   ButtonFontList  FontList   helvetica bold, 14 point
// fontList         FontList        FontList   helvetica bold, 14 point (BIG 18, HUGE 24)
// "unset": the widget supplies its own text. "computed": derived from the widget's other
// colours or fonts when it is created.
#pragma once

#include "Xmt.h"

#include <cstdio>

// Formats of a node's body.
#define XmtHelpFormatString 0
#define XmtHelpFormatXmString 1

// A help node. Bodies are read on demand: either the whole named file, or a stretch of the
// open help file.
typedef struct {
    String title;
    unsigned char format;  // XmtHelpFormatString or XmtHelpFormatXmString
    short num_keywords;
    short num_crossrefs;
    short num_subnodes;
    String *keywords;
    String *crossrefs;
    String *subnodes;
    String body_file;  // a ".Filename" body, else NULL
    FILE *file;        // a ".Body" body: the help file, the body's offset and length
    long offset;
    long length;
} XmtHelpNode;

// Help files and nodes.
void XmtHelpParseFile(Widget w, const char *name);
XmtHelpNode *XmtHelpLookupNode(Widget w, const char *name);
String XmtHelpNodeGetBody(XmtHelpNode *node);  // XtFree the result

// Context help.
void XmtHelpGetContextHelp(Widget w, String *help_text_return, String *help_title_return);
void XmtHelpDisplayContextHelp(Widget w);
void XmtHelpDoContextHelp(Widget w);
void XmtHelpContextHelpCallback(Widget w, XtPointer client_data, XtPointer call_data);
void XmtHelpInstallContextHelp(Widget w, XtCallbackProc callback, XtPointer client_data);

// The help box.
extern WidgetClass xmtHelpBoxWidgetClass;

#define XmtNhelpText ((char *)"helpText")
#define XmtCHelpText ((char *)"HelpText")
#define XmtNhelpTitle ((char *)"helpTitle")
#define XmtCHelpTitle ((char *)"HelpTitle")
#define XmtNhelpNode ((char *)"helpNode")
#define XmtCHelpNode ((char *)"HelpNode")
#define XmtNhelpPixmap ((char *)"helpPixmap")
#define XmtCHelpPixmap ((char *)"HelpPixmap")
#define XmtNvisibleLines ((char *)"visibleLines")
#define XmtCVisibleLines ((char *)"VisibleLines")
#define XmtNhelpFontList ((char *)"helpFontList")
#define XmtNtitleFontList ((char *)"titleFontList")
#define XmtNtitleForeground ((char *)"titleForeground")
#define XmtNhelpForeground ((char *)"helpForeground")
#define XmtNhelpBackground ((char *)"helpBackground")

Widget XmtCreateHelpBox(Widget parent, String name, ArgList args, Cardinal n);
// The box in a dialog shell named name + "_shell"; destroying the box destroys the shell.
Widget XmtCreateHelpDialog(Widget parent, String name, ArgList args, Cardinal n);

// The help browser: a table of contents, a keyword index and the current section's text, with
// its ancestors and cross references, and Next, Prev and Done buttons.
extern WidgetClass xmtHelpBrowserWidgetClass;

#define XmtNtitleLabel ((char *)"titleLabel")
#define XmtCTitleLabel ((char *)"TitleLabel")
#define XmtNtocLabel ((char *)"tocLabel")
#define XmtCTocLabel ((char *)"TocLabel")
#define XmtNindexLabel ((char *)"indexLabel")
#define XmtCIndexLabel ((char *)"IndexLabel")
#define XmtNnextLabel ((char *)"nextLabel")
#define XmtCNextLabel ((char *)"NextLabel")
#define XmtNprevLabel ((char *)"prevLabel")
#define XmtCPrevLabel ((char *)"PrevLabel")
#define XmtNcrossrefLabel ((char *)"crossrefLabel")
#define XmtCCrossrefLabel ((char *)"CrossrefLabel")
#define XmtNdoneLabel ((char *)"doneLabel")
#define XmtCDoneLabel ((char *)"DoneLabel")
#define XmtNtopNode ((char *)"topNode")
#define XmtCTopNode ((char *)"TopNode")
#define XmtNcurrentNode ((char *)"currentNode")
#define XmtCCurrentNode ((char *)"CurrentNode")
#define XmtNtitlePixmap ((char *)"titlePixmap")
#define XmtCTitlePixmap ((char *)"TitlePixmap")
#define XmtNtextFontList ((char *)"textFontList")
#define XmtNsectionFontList ((char *)"sectionFontList")
#define XmtNtocFontList ((char *)"tocFontList")
#define XmtNindexFontList ((char *)"indexFontList")
#define XmtNtextForeground ((char *)"textForeground")
#define XmtNtextBackground ((char *)"textBackground")
#define XmtNtextRows ((char *)"textRows")
#define XmtNtextColumns ((char *)"textColumns")
#define XmtNtocRows ((char *)"tocRows")
#define XmtCTocRows ((char *)"TocRows")

// The browser in a dialog shell named name + "_shell" (the arguments apply to both);
// destroying the browser destroys the shell.
Widget XmtCreateHelpBrowser(Widget parent, String name, ArgList args, Cardinal n);

// Registers the widget types "XmtHelpBox", "XmtHelpDialog" and "XmtHelpBrowser". Repeating
// it does nothing.
void XmtRegisterHelp(void);
