#ifndef XMW_ASSERT_H
#define XMW_ASSERT_H

#include <X11/Intrinsic.h>

#include "BaseException.h"

// A toolkit object; false for a null widget.
inline bool xmwIsObject(Widget w)
{
    return w && XtIsObject(w);
}

// The assertion that a widget is a toolkit object. A null widget (a name that the resource file
// does not supply) fails it with the same text, where the toolkit's own test would crash.
#define XMW_ASSERT_OBJECT(w) XMW_ASSERT_OBJECT_TEXT(w, "XtIsObject(" #w ")")
// The same with the assertion's text as written where it is spaced ("XtIsObject( list_ )").
#define XMW_ASSERT_OBJECT_TEXT(w, text)                                                            \
    (xmwIsObject(w) ? static_cast<void>(0)                                                         \
                    : baseAssertFail(text, __FILE__, __LINE__, BASE_FUNCTION_SIGNATURE))

#endif
