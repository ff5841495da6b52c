// Captures the tools layer's warnings through the toolkit's message handler.
//
// libXt's default message handler refuses to format messages for the root user, and the tests
// may run as root, so the handler here formats the text itself: the error database's text for
// (name, type, class), else the default, with the parameters.
#pragma once

#include <X11/Intrinsic.h>

#include <cstdio>
#include <string>
#include <vector>

namespace xmttest {

struct Message {
    std::string name, type, cls, text;
};

inline std::vector<Message> &messages()
{
    static std::vector<Message> list;
    return list;
}

inline XtAppContext &captureContext()
{
    static XtAppContext app = nullptr;
    return app;
}

inline void captureHandler(String name, String type, String cls, String defaultText, String *params,
                           Cardinal *numParams)
{
    char format[1024];
    XtAppGetErrorDatabaseText(captureContext(), name, type, cls, defaultText, format, sizeof format,
                              nullptr);
    String p[10] = {};
    Cardinal n = numParams ? *numParams : 0;
    for (Cardinal i = 0; i < n && i < 10; ++i) p[i] = params[i];
    char text[4096];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    snprintf(text, sizeof text, format, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]);
#pragma GCC diagnostic pop
    messages().push_back(Message{name ? name : "", type ? type : "", cls ? cls : "", text});
}

// Installs the capturing handler for warnings (process-wide in this libXt). app may be null:
// then a context is created for the lookup of database texts.
inline void captureWarnings(XtAppContext app = nullptr)
{
    if (!app) {
        XtToolkitInitialize();
        app = XtCreateApplicationContext();
    }
    captureContext() = app;
    XtAppSetWarningMsgHandler(app, captureHandler);
    messages().clear();
}

// The texts captured so far, joined with "|" between messages, and clears them.
inline std::string takeWarnings()
{
    std::string out;
    for (size_t i = 0; i < messages().size(); ++i) {
        if (i) out += "|";
        out += messages()[i].text;
    }
    messages().clear();
    return out;
}

}  // namespace xmttest
