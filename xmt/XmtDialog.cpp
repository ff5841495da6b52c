// Dialogs bound to a resource list: every bound child shows one field of the caller's data
// structure; the dialog runs modeless (XmtDialogDo) or blocking (XmtDialogDoSync). Also the value
// procedures of the bindable Motif types and dialog positioning.
#include "XmtDialog.h"
#include "XmtShell.h"

#include <X11/IntrinsicP.h>
#include <X11/CompositeP.h>
#include <Xm/Scale.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>
#include <string.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct DialogInfo {
    Widget dialog;
    std::vector<XtResource> resources;  // private copy, names as strings
    std::vector<std::string> names;     // storage of the copy's strings
    std::vector<Widget> widgets;
    std::vector<XmtWidgetType *> types;
    XtPointer base = NULL;
    XtPointer return_value = NULL;
    Boolean blocking = False;
    int waiting = 0;    // nested XmtDialogDoSync waits on this record
    bool dead = false;  // the dialog was destroyed while waited on
};

std::map<Widget, DialogInfo *> &Records()
{
    static auto &records = *new std::map<Widget, DialogInfo *>;
    return records;
}

DialogInfo *FindRecord(Widget w)
{
    for (; w; w = XtParent(w)) {
        auto it = Records().find(w);
        if (it != Records().end()) return it->second;
    }
    return NULL;
}

XtPointer FindHook(Widget w)
{
    return (XtPointer)FindRecord(w);
}

int BindHook(XtPointer record, String resource_name, Widget child, XmtWidgetType *type)
{
    DialogInfo *info = (DialogInfo *)record;
    for (size_t i = 0; i < info->resources.size(); i++) {
        if (strcmp(info->resources[i].resource_name, resource_name) == 0) {
            info->widgets[i] = child;
            info->types[i] = type;
            return 0;
        }
    }
    return 1;
}

void DestroyRecord(Widget w, XtPointer client_data, XtPointer call_data)
{
    DialogInfo *info = (DialogInfo *)client_data;
    Records().erase(w);
    info->blocking = False;
    if (info->waiting > 0)
        info->dead = true;  // freed when the wait ends
    else
        delete info;
}

// A fresh copy of the record's list for the toolkit (which may compile it in place).
std::vector<XtResource> ListCopy(DialogInfo *info)
{
    return info->resources;
}

Widget ShellChild(Widget w)
{
    if (XtIsShell(w)) {
        CompositeWidget cw = (CompositeWidget)w;
        return cw->composite.num_children > 0 ? cw->composite.children[0] : NULL;
    }
    return w;
}

}  // namespace

void XmtDialogBindResourceList(Widget dialog, XtResourceList resources, Cardinal num_resources)
{
    static bool hooks = false;
    if (!hooks) {
        hooks = true;
        XmtSetDialogBindingHooks(FindHook, BindHook);
    }
    auto it = Records().find(dialog);
    if (it != Records().end()) {
        XtRemoveCallback(dialog, XtNdestroyCallback, DestroyRecord, (XtPointer)it->second);
        if (it->second->waiting > 0) {
            it->second->dead = true;
            it->second->blocking = False;
        } else {
            delete it->second;
        }
        Records().erase(it);
    }
    DialogInfo *info = new DialogInfo;
    info->dialog = dialog;
    info->names.reserve(num_resources * 4);
    for (Cardinal i = 0; i < num_resources; i++) {
        XtResource r = resources[i];
        info->resources.push_back(r);
    }
    info->widgets.assign(num_resources, NULL);
    info->types.assign(num_resources, NULL);
    Records()[dialog] = info;
    XtAddCallback(dialog, XtNdestroyCallback, DestroyRecord, (XtPointer)info);
}

void XmtDialogSetDialogValues(Widget dialog, XtPointer data)
{
    DialogInfo *info = FindRecord(dialog);
    if (!info) {
        XmtWarningMsg("XmtDialogSetDialogValues", "undef",
                      "no dialog information for widget '%s'.\n\tUse XmtBuildDialog() or call "
                      "XmtDialogBindResourceList().",
                      XtName(dialog));
        return;
    }
    for (size_t i = 0; i < info->resources.size(); i++) {
        if (!info->widgets[i] || !info->types[i]) continue;
        const XtResource &r = info->resources[i];
        if (!info->types[i]->set_value_proc) {
            XmtWarningMsg("XmtDialogSetDialogValues", "noproc",
                          "Resource '%s':\n\twidget type '%s' nas no set value procedure",
                          r.resource_name, info->types[i]->name);
            continue;
        }
        (*info->types[i]->set_value_proc)(info->widgets[i], (char *)data + r.resource_offset,
                                          XrmStringToQuark(r.resource_type), r.resource_size);
    }
}

void XmtDialogGetDialogValues(Widget dialog, XtPointer data)
{
    DialogInfo *info = FindRecord(dialog);
    if (!info) {
        XmtWarningMsg("XmtDialogGetDialogValues", "undef",
                      "no dialog information for widget '%s'.\n\tWidget was probably not created "
                      "with XmtBuildDialog().",
                      XtName(dialog));
        return;
    }
    for (size_t i = 0; i < info->resources.size(); i++) {
        if (!info->widgets[i] || !info->types[i] || !info->types[i]->get_value_proc) continue;
        const XtResource &r = info->resources[i];
        (*info->types[i]->get_value_proc)(info->widgets[i], (char *)data + r.resource_offset,
                                          XrmStringToQuark(r.resource_type), r.resource_size);
    }
}

void XmtDialogGetDefaultValues(Widget dialog, XtPointer data, ArgList args, Cardinal num_args)
{
    DialogInfo *info = FindRecord(dialog);
    if (!info) {
        XmtWarningMsg("XmtDialogGetDefaultValues", "undef",
                      "no dialog information for widget '%s'.\n\tWidget was probably not created "
                      "with XmtBuildDialog().",
                      XtName(dialog));
        return;
    }
    std::vector<XtResource> list = ListCopy(info);
    XtGetSubresources(dialog, data, "xmtDefaults", "XmtDefaults", list.data(),
                      (Cardinal)list.size(), args, num_args);
}

XtPointer XmtDialogGetDataAddress(Widget dialog)
{
    DialogInfo *info = FindRecord(dialog);
    return info ? info->base : NULL;
}

void XmtDialogSetReturnValue(Widget dialog, XtPointer value)
{
    DialogInfo *info = FindRecord(dialog);
    if (!info) return;
    info->return_value = value;
    info->blocking = False;
}

void XmtDialogDo(Widget dialog, XtPointer data)
{
    DialogInfo *info = FindRecord(dialog);
    if (!info) {
        XmtWarningMsg("XmtDialogDo", "undef",
                      "no dialog information for widget '%s'.\n\tWidget was probably not created "
                      "with XmtBuildDialog().",
                      XtName(dialog));
        return;
    }
    Widget w = ShellChild(dialog);
    if (!w) return;
    if (XtIsManaged(w))
        XmtWarningMsg("XmtDialogDo", "managed", "dialog '%s' is already popped up.", XtName(w));
    XmtDialogSetDialogValues(dialog, data);
    info->base = data;
    XtManageChild(w);
}

XtPointer XmtDialogDoSync(Widget dialog, XtPointer data)
{
    DialogInfo *info = FindRecord(dialog);
    if (!info) {
        XmtWarningMsg("XmtDialogDoSync", "undef",
                      "no dialog information for widget '%s'.\n\tWidget was probably not created "
                      "with XmtBuildDialog().",
                      XtName(dialog));
        return (XtPointer)False;
    }
    if (info->blocking) {
        XmtWarningMsg("XmtDialogDoSync", "block", "dialog '%s' already blocking for input.",
                      XtName(dialog));
        return (XtPointer)False;
    }
    XmtDialogDo(dialog, data);
    info->blocking = True;
    info->waiting++;
    XmtWaitUntilCleared(dialog, &info->blocking);
    info->waiting--;
    XtPointer result = info->return_value;
    if (info->dead && info->waiting == 0) delete info;
    return result;
}

static void Finish(Widget w, bool get, XtPointer value)
{
    DialogInfo *info = FindRecord(w);
    if (!info) return;
    if (get && info->base) XmtDialogGetDialogValues(w, info->base);
    info->return_value = value;
    info->blocking = False;
    Widget shell = XmtGetShell(info->dialog);
    Widget child = shell ? ShellChild(shell) : NULL;
    if (child) XtUnmanageChild(child);
}

void XmtDialogOkayCallback(Widget w, XtPointer, XtPointer)
{
    Finish(w, true, (XtPointer)True);
}
void XmtDialogCancelCallback(Widget w, XtPointer, XtPointer)
{
    Finish(w, false, (XtPointer)False);
}
void XmtDialogDoneCallback(Widget w, XtPointer, XtPointer)
{
    Finish(w, false, (XtPointer)True);
}

void XmtDialogApplyCallback(Widget w, XtPointer, XtPointer)
{
    DialogInfo *info = FindRecord(w);
    if (info && info->base) XmtDialogGetDialogValues(w, info->base);
}

void XmtDialogResetCallback(Widget w, XtPointer, XtPointer)
{
    DialogInfo *info = FindRecord(w);
    if (info && info->base) XmtDialogSetDialogValues(w, info->base);
}

void XmtDialogPosition(Widget dialog, Widget reference)
{
    if (!dialog || !reference) return;
    if (!XtIsRealized(dialog)) XtRealizeWidget(dialog);
    Position cx, cy;
    XtTranslateCoords(reference, (Position)(reference->core.width / 2),
                      (Position)(reference->core.height / 2), &cx, &cy);
    int w = dialog->core.width + 2 * dialog->core.border_width;
    int h = dialog->core.height + 2 * dialog->core.border_width;
    Screen *s = XtScreen(dialog);
    int x = cx >= w / 2 ? cx - w / 2 : 0;
    if (x + w > WidthOfScreen(s)) x = WidthOfScreen(s) - w;
    int y = cy >= h / 2 ? cy - h / 2 : 0;
    if (y + h > HeightOfScreen(s)) y = HeightOfScreen(s) - h;
    XtVaSetValues(dialog, XmNx, (Position)x, XmNy, (Position)y, NULL);
}

void XmtSetInitialFocus(Widget dialog, Widget initial)
{
    XtVaSetValues(dialog, XmNinitialFocus, initial, NULL);
}

// ---------------------------------------------------------------------------------------------
// Value procedures.

static bool IsType(XrmQuark type, const char *name)
{
    return type == XrmStringToQuark(name);
}

static void TextSet(Widget w, XtPointer address, XrmQuark type, bool field)
{
    const char *text;
    if (IsType(type, XtRString))
        text = *(String *)address;
    else if (IsType(type, "Buffer"))
        text = (const char *)address;
    else {
        XmtWarningMsg("XmtDialogSetDialogValues", field ? "xmtextf" : "xmtext",
                      "Type mismatch:\n\tCan't set value from resource of type '%s'.  String or "
                      "Buffer expected.",
                      XrmQuarkToString(type));
        return;
    }
    if (field)
        XmTextFieldSetString(w, (char *)(text ? text : ""));
    else
        XmTextSetString(w, (char *)(text ? text : ""));
}

static void TextGet(Widget w, XtPointer address, XrmQuark type, Cardinal size, bool field)
{
    if (!IsType(type, XtRString) && !IsType(type, "Buffer")) {
        XmtWarningMsg("XmtDialogGetDialogValues", field ? "xmtextfType" : "xmtextType",
                      "Type mismatch:\n\tCan't set input value on a resource of type '%s'.  String "
                      "or Buffer expected.",
                      XrmQuarkToString(type));
        return;
    }
    char *text = field ? XmTextFieldGetString(w) : XmTextGetString(w);
    if (!text) text = XtNewString("");
    if (IsType(type, XtRString)) {
        *(String *)address = XtNewString(text);
    } else if (size > 0) {
        size_t len = strlen(text);
        if (len > size - 1) {
            XmtWarningMsg("XmtDialogGetDialogValues", field ? "xmtextfTrunc" : "xmtextTrunc",
                          "The input value is %d characters long\n\tand does not fit into a buffer "
                          "%d characters long.\n\tThe trailing characters have been truncated.",
                          (int)len, (int)size);
            len = size - 1;
        }
        memcpy(address, text, len);
        ((char *)address)[len] = '\0';
    }
    XtFree(text);
}

void _XmtTextSetValue(Widget w, XtPointer address, XrmQuark type, Cardinal)
{
    TextSet(w, address, type, false);
}
void _XmtTextGetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size)
{
    TextGet(w, address, type, size, false);
}
void _XmtTextFieldSetValue(Widget w, XtPointer address, XrmQuark type, Cardinal)
{
    TextSet(w, address, type, true);
}
void _XmtTextFieldGetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size)
{
    TextGet(w, address, type, size, true);
}

static long ReadScalar(XtPointer address, Cardinal size, bool is_signed)
{
    switch (size) {
    case 1: return is_signed ? (long)*(signed char *)address : (long)*(unsigned char *)address;
    case 2: return is_signed ? (long)*(short *)address : (long)*(unsigned short *)address;
    case 4: return is_signed ? (long)*(int *)address : (long)*(unsigned int *)address;
    default: return 0;
    }
}

static void WriteScalar(XtPointer address, Cardinal size, long v)
{
    switch (size) {
    case 1: *(unsigned char *)address = (unsigned char)v; break;
    case 2: *(unsigned short *)address = (unsigned short)v; break;
    case 4: *(unsigned int *)address = (unsigned int)v; break;
    default: break;
    }
}

static bool ToggleType(XrmQuark t)
{
    return IsType(t, XtRBoolean) || IsType(t, XtRBool) || IsType(t, XtRCardinal) ||
           IsType(t, XtREnum) || IsType(t, XtRInt) || IsType(t, XtRShort) ||
           IsType(t, XtRUnsignedChar);
}

void _XmtToggleButtonSetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size)
{
    if (!ToggleType(type)) {
        XmtWarningMsg("XmtDialogSetDialogValues", "toggleb",
                      "Type mismatch: Widget '%s':\n\tCan't set widget value from a resource of "
                      "type '%s'; scalar type expected.",
                      XtName(w), XrmQuarkToString(type));
        return;
    }
    XmToggleButtonSetState(w, ReadScalar(address, size, false) != 0, False);
}

void _XmtToggleButtonGetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size)
{
    if (!ToggleType(type)) {
        XmtWarningMsg("XmtDialogGetDialogValues", "toggleb",
                      "Type mismatch: Widget '%s':\n\tCan't set state on resource of type '%s'; "
                      "scalar type expected.",
                      XtName(w), XrmQuarkToString(type));
        return;
    }
    WriteScalar(address, size, XmToggleButtonGetState(w) ? 1 : 0);
}

static bool ScaleType(XrmQuark t, bool *is_signed)
{
    *is_signed = IsType(t, XtRPosition) || IsType(t, XtRInt) || IsType(t, XtRShort);
    return IsType(t, XtRCardinal) || IsType(t, XtRDimension) || IsType(t, XtRPosition) ||
           IsType(t, XtRInt) || IsType(t, XtRShort) || IsType(t, XtRUnsignedChar);
}

void _XmtScaleSetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size)
{
    bool is_signed;
    if (!ScaleType(type, &is_signed)) {
        XmtWarningMsg("XmtDialogSetDialogValues", "scale",
                      "Type mismatch: Widget '%s':\n\tCan't set widget value from a resource of "
                      "type '%s'; scalar type expected.",
                      XtName(w), XrmQuarkToString(type));
        return;
    }
    XmScaleSetValue(w, (int)ReadScalar(address, size, is_signed));
}

void _XmtScaleGetValue(Widget w, XtPointer address, XrmQuark type, Cardinal size)
{
    bool is_signed;
    if (!ScaleType(type, &is_signed)) {
        XmtWarningMsg("XmtDialogGetDialogValues", "scale",
                      "Type mismatch: Widget '%s':\n\tCan't set value on resource of type '%s'; "
                      "scalar type expected.",
                      XtName(w), XrmQuarkToString(type));
        return;
    }
    int v = 0;
    XmScaleGetValue(w, &v);
    WriteScalar(address, size, v);
}
