// XmwFieldHandler: typed numbers to and from the text of input fields and labels, and a few
// common resources of text widgets, working boxes and choosers. Each number type has one
// format in both directions: short "%hd", int "%d", long "%ld", float and double "%.14g" (a
// float printed as the double of its value). Reading a field rewrites it in that format when
// its text differs, so a field always shows the value that was read.
#pragma once

#include <X11/Intrinsic.h>
#include <Xm/Xm.h>

class XmwFieldHandler {
public:
    // The singleton, made on first use.
    static XmwFieldHandler *the();

    // The input field's committed text; setting replaces it.
    const char *getString(Widget field);
    void setString(Widget field, const char *text);

    // Reads the field as a number (a text that is no number, or none, reads as 0; an integer
    // beyond the type wraps to it), stores it, and shows it back in the type's format.
    short getValue(Widget field, short *value);
    int getValue(Widget field, int *value);
    long getValue(Widget field, long *value);
    float getValue(Widget field, float *value);
    double getValue(Widget field, double *value);

    void setValue(Widget field, short value);
    void setValue(Widget field, int value);
    void setValue(Widget field, long value);
    void setValue(Widget field, float value);
    void setValue(Widget field, double value);

    // The label's labelString from the text with "@f" font escapes, or from a number.
    void setLabel(Widget label, const char *text);
    void setLabel(Widget label, short value);
    void setLabel(Widget label, int value);
    void setLabel(Widget label, long value);
    void setLabel(Widget label, float value);
    void setLabel(Widget label, double value);

    // Message and button label of a working box (each only when given), then lets the box
    // handle its pending events. Nothing for a null widget.
    void setWorkingBox(Widget box, const char *message, const char *buttonLabel);

    void setEditable(Widget text, Boolean flag);
    void setReadOnly(Widget text);
    void setTopCharacter(Widget text, XmTextPosition position);

    int getChooserState(Widget chooser);
    // The integer that the value of the chooser's current item points to (0 without one).
    int getChooserValue(Widget chooser);
    void setChooserState(Widget chooser, int state, Boolean notify);

    // The text of the last number formatted (valid until the next conversion).
    const char *buffer() const { return _buffer; }

private:
    XmwFieldHandler() { _buffer[0] = '\0'; }
    XmwFieldHandler(const XmwFieldHandler &) = delete;
    XmwFieldHandler &operator=(const XmwFieldHandler &) = delete;

    const char *format(short value);
    const char *format(int value);
    const char *format(long value);
    const char *format(float value);
    const char *format(double value);
    // Writes the scratch buffer into the field when the field's text differs (or is none).
    void writeBack(Widget field, const char *text);

    char _buffer[128];
};
