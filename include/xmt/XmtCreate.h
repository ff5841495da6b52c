// Widget types by name and widgets built from resources: the widget-type registry, the
// "xmtChildren" and "xmtType" resources, styles and templates, creation callbacks, query
// tables and the Build functions.
#pragma once

#include "Xmt.h"
#include "XmtLexer.h"
#include <X11/Intrinsic.h>

typedef Widget (*XmtWidgetConstructor)(Widget parent, String name, ArgList args, Cardinal n);
// Dialog value binding (set the widget from the field at address / read it back).
typedef void (*XmtSetValueProc)(Widget w, XtPointer address, XrmQuark type, Cardinal size);
typedef void (*XmtGetValueProc)(Widget w, XtPointer address, XrmQuark type, Cardinal size);

typedef struct {
    String name;
    WidgetClass wclass;
    XmtWidgetConstructor constructor;
    XmtSetValueProc set_value_proc;
    XmtGetValueProc get_value_proc;
    Boolean popup;
} XmtWidgetType;

// Registry.
void XmtRegisterWidgetTypes(XmtWidgetType *types, Cardinal count);
void XmtRegisterWidgetClass(String name, WidgetClass wclass);
void XmtRegisterWidgetConstructor(String name, XmtWidgetConstructor constructor);
void XmtRegisterPopupClass(String name, WidgetClass wclass);
void XmtRegisterPopupConstructor(String name, XmtWidgetConstructor constructor);
void XmtVaRegisterWidgetClasses(String name, WidgetClass wclass, ...);
void XmtVaRegisterWidgetConstructors(String name, XmtWidgetConstructor constructor, ...);
XmtWidgetType *XmtLookupWidgetType(String name);
Widget XmtCreateWidgetType(String name, XmtWidgetType *type, Widget parent, ArgList args,
                           Cardinal n);

// The 46 Motif types and the five with dialog value procedures.
void XmtRegisterMotifWidgets(void);
// The four toolkit shells (TopLevelShell, TransientShell, OverrideShell, ApplicationShell).
// The tools layer's own widget types are registered by their modules.
void XmtRegisterXmtWidgets(void);

// Templates and styles, stored in the screen's resource database.
void XmtRegisterTemplate(Widget w, String name, String text);
void XmtRegisterStyle(Widget w, String name, String text);
String XmtLookupTemplate(Widget w, String name);
String XmtLookupStyle(Widget w, String name);
void XmtTemplateInstantiate(Widget parent, String child_name, String text, String *args,
                            Cardinal nargs);

// Building.
void XmtCreateChildren(Widget parent);
void XmtCreateQueryChildren(Widget parent, ...);
Widget XmtCreateChild(Widget parent, String name);
Widget XmtCreateQueryChild(Widget parent, String name, ...);
Widget XmtBuildDialog(Widget parent, String name, XtResourceList resources, Cardinal num_resources);
Widget XmtBuildQueryDialog(Widget parent, String name, XtResourceList resources,
                           Cardinal num_resources, ...);
Widget XmtBuildToplevel(Widget parent, String name);
Widget XmtBuildQueryToplevel(Widget parent, String name, ...);
Widget XmtBuildApplication(String app_name, String app_class, Display *display, ArgList args,
                           Cardinal nargs);
Widget XmtBuildQueryApplication(String app_name, String app_class, Display *display, ArgList args,
                                Cardinal nargs, ...);

// Parsing a type ("xmtType", or the front of an "xmtChildren" declaration) from a lexer
// positioned at its first token (the lexer's keywords are "managed" and "unmanaged"). w is the
// widget whose resource is parsed. Returns True and fills the results when a registered type
// or a template was found: *type_return is the type (NULL for a template), *template_return
// the expanded template text (XtFree), *styles_return an XtMalloc'ed array of the expanded
// style texts (XtFree each and the array) with *num_styles_return entries.
Boolean XmtParseWidgetType(XmtLexer lexer, Widget w, XmtWidgetType **type_return,
                           String *template_return, String **styles_return, int *num_styles_return,
                           Boolean *managed_return);

// Template and style argument expansion: "%0".."%9" replaced by the arguments (nothing when
// fewer were given), "%%" by "%". expected_return receives the number of arguments the text
// expects. The result is XtMalloc'ed.
String XmtExpandTemplateArgs(const char *text, String *args, Cardinal nargs, int *expected_return);

// Dialog binding glue: the dialogs module installs these when it attaches its first
// resource list, so that "=" bindings in "xmtChildren" reach the dialog's binding record.
//   find(w): the binding record of w or its nearest ancestor, or NULL;
//   bind(record, resource_name, child, type): 0 bound, 1 resource name not in the list.
typedef XtPointer (*XmtDialogFindBindingProc)(Widget w);
typedef int (*XmtDialogBindChildProc)(XtPointer record, String resource_name, Widget child,
                                      XmtWidgetType *type);
void XmtSetDialogBindingHooks(XmtDialogFindBindingProc find, XmtDialogBindChildProc bind);
