// Typed numbers in input fields and labels.
#include "XmwFieldHandler.h"

#include "BaseException.h"
#include "XmtChooser.h"
#include "XmtConverters.h"
#include "XmtInputField.h"
#include "XmtWorkingBox.h"

#include <Xm/Text.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Decimal integer conversion: the longest leading number, 0 when there is none.
long long integerOf(const char *text)
{
    return text ? strtoll(text, nullptr, 10) : 0;
}

double realOf(const char *text)
{
    return text ? strtod(text, nullptr) : 0.0;
}

}  // namespace

XmwFieldHandler *XmwFieldHandler::the()
{
    static XmwFieldHandler *instance = nullptr;
    if (!instance) {
        instance = new (std::nothrow) XmwFieldHandler;
        if (!instance) baseSingletonFailure("XmwFieldHandler", 27, "XmwFieldHandler");
    }
    return instance;
}

const char *XmwFieldHandler::getString(Widget field)
{
    return XmtInputFieldGetString(field);
}

void XmwFieldHandler::setString(Widget field, const char *text)
{
    XmtInputFieldSetString(field, text);
}

const char *XmwFieldHandler::format(short value)
{
    snprintf(_buffer, sizeof _buffer, "%hd", value);
    return _buffer;
}
const char *XmwFieldHandler::format(int value)
{
    snprintf(_buffer, sizeof _buffer, "%d", value);
    return _buffer;
}
const char *XmwFieldHandler::format(long value)
{
    snprintf(_buffer, sizeof _buffer, "%ld", value);
    return _buffer;
}
const char *XmwFieldHandler::format(float value)
{
    snprintf(_buffer, sizeof _buffer, "%.14g", double(value));
    return _buffer;
}
const char *XmwFieldHandler::format(double value)
{
    snprintf(_buffer, sizeof _buffer, "%.14g", value);
    return _buffer;
}

void XmwFieldHandler::writeBack(Widget field, const char *text)
{
    const char *current = getString(field);
    if (!current || strcmp(current, text) != 0) setString(field, text);
}

short XmwFieldHandler::getValue(Widget field, short *value)
{
    // Beyond 16 bits the value keeps its low 16 bits, and the field shows that value.
    short v = short((unsigned short)(integerOf(getString(field)) & 0xffff));
    if (value) *value = v;
    writeBack(field, format(v));
    return v;
}

int XmwFieldHandler::getValue(Widget field, int *value)
{
    int v = int((unsigned int)(integerOf(getString(field)) & 0xffffffffULL));
    if (value) *value = v;
    writeBack(field, format(v));
    return v;
}

long XmwFieldHandler::getValue(Widget field, long *value)
{
    long v = long(integerOf(getString(field)));
    if (value) *value = v;
    writeBack(field, format(v));
    return v;
}

float XmwFieldHandler::getValue(Widget field, float *value)
{
    float v = float(realOf(getString(field)));
    if (value) *value = v;
    writeBack(field, format(v));
    return v;
}

double XmwFieldHandler::getValue(Widget field, double *value)
{
    double v = realOf(getString(field));
    if (value) *value = v;
    writeBack(field, format(v));
    return v;
}

void XmwFieldHandler::setValue(Widget field, short value)
{
    setString(field, format(value));
}
void XmwFieldHandler::setValue(Widget field, int value)
{
    setString(field, format(value));
}
void XmwFieldHandler::setValue(Widget field, long value)
{
    setString(field, format(value));
}
void XmwFieldHandler::setValue(Widget field, float value)
{
    setString(field, format(value));
}
void XmwFieldHandler::setValue(Widget field, double value)
{
    setString(field, format(value));
}

void XmwFieldHandler::setLabel(Widget label, const char *text)
{
    if (!label) return;
    XmString s = XmtCreateXmString(text ? text : "");
    XtVaSetValues(label, XmNlabelString, s, nullptr);
    XmStringFree(s);
}
void XmwFieldHandler::setLabel(Widget label, short value)
{
    setLabel(label, format(value));
}
void XmwFieldHandler::setLabel(Widget label, int value)
{
    setLabel(label, format(value));
}
void XmwFieldHandler::setLabel(Widget label, long value)
{
    setLabel(label, format(value));
}
void XmwFieldHandler::setLabel(Widget label, float value)
{
    setLabel(label, format(value));
}
void XmwFieldHandler::setLabel(Widget label, double value)
{
    setLabel(label, format(value));
}

void XmwFieldHandler::setWorkingBox(Widget box, const char *message, const char *buttonLabel)
{
    if (!box) return;
    if (message) XtVaSetValues(box, XmtNmessage, message, nullptr);
    if (buttonLabel) XtVaSetValues(box, XmtNbuttonLabel, buttonLabel, nullptr);
    XmtWorkingBoxHandleEvents(box);
}

void XmwFieldHandler::setEditable(Widget text, Boolean flag)
{
    if (!text) return;
    XtVaSetValues(text, XmNeditable, flag, XmNcursorPositionVisible, flag, nullptr);
}

void XmwFieldHandler::setReadOnly(Widget text)
{
    setEditable(text, False);
}

void XmwFieldHandler::setTopCharacter(Widget text, XmTextPosition position)
{
    if (!text) return;
    XtVaSetValues(text, XmNtopCharacter, position, nullptr);
}

int XmwFieldHandler::getChooserState(Widget chooser)
{
    return XmtChooserGetState(chooser);
}

int XmwFieldHandler::getChooserValue(Widget chooser)
{
    XtPointer value = XmtChooserGetValue(chooser);
    return value ? *static_cast<int *>(value) : 0;
}

void XmwFieldHandler::setChooserState(Widget chooser, int state, Boolean notify)
{
    XmtChooserSetState(chooser, state, notify);
}
