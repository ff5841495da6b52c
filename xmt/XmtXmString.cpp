// Compound strings from texts with font escapes.
#include "XmtConverters.h"

#include <string>

namespace {

// Appends one segment of text with the given tag (and a separator when asked) to result.
void appendSegment(XmString *result, const std::string &text, const std::string &tag,
                   bool separator)
{
    XmString seg =
        XmStringCreate(const_cast<char *>(text.c_str()), const_cast<char *>(tag.c_str()));
    if (separator) {
        XmString sep = XmStringSeparatorCreate();
        XmString both = XmStringConcat(seg, sep);
        XmStringFree(seg);
        XmStringFree(sep);
        seg = both;
    }
    if (*result == NULL) {
        *result = seg;
    } else {
        XmString joined = XmStringConcat(*result, seg);
        XmStringFree(*result);
        XmStringFree(seg);
        *result = joined;
    }
}

}  // namespace

XmString XmtCreateXmString(const char *text)
{
    if (text == NULL) return NULL;
    std::string tag = XmFONTLIST_DEFAULT_TAG;
    if (*text == '\0') return XmStringCreate(const_cast<char *>(""), XmFONTLIST_DEFAULT_TAG);

    XmString result = NULL;
    std::string segment;
    const char *p = text;
    while (*p) {
        if (*p == '\n') {
            appendSegment(&result, segment, tag, true);
            segment.clear();
            p++;
        } else if (p[0] == '@' && p[1] == '@') {
            segment += '@';
            p += 2;
        } else if (p[0] == '@' && p[1] == 'f' && p[2] != '\0') {
            // Find the tag that the escape selects; a malformed escape is ordinary text.
            std::string newtag;
            const char *after = NULL;
            if (p[2] == '[') {
                const char *close = p + 3;
                while (*close && *close != ']') close++;
                if (*close == ']') {
                    newtag.assign(p + 3, close - (p + 3));
                    after = close + 1;
                }
            } else if (p[2] == '(') {
                if (p[3] != '\0' && p[4] != '\0') {
                    newtag.assign(p + 3, 2);
                    after = p + 5;
                }
            } else {
                newtag.assign(p + 2, 1);
                after = p + 3;
            }
            if (after == NULL) {
                segment += *p++;
                continue;
            }
            if (!segment.empty()) appendSegment(&result, segment, tag, false);
            segment.clear();
            tag = newtag;
            p = after;
        } else {
            segment += *p++;
        }
    }
    if (!segment.empty() || result == NULL) appendSegment(&result, segment, tag, false);
    return result;
}
