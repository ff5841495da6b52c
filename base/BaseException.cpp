#include "BaseException.h"

#ifdef NDEBUG
#undef NDEBUG
#endif
#include <assert.h>
#include <stdio.h>
#include <stdlib.h>
#include <string>

namespace {

void writeLine(const char *source, int line, const char *kind, const char *message)
{
    std::string text = source ? source : "";
    text += ":";
    text += std::to_string(line);
    text += kind;
    text += message ? message : "";
    text += "\n";
    fflush(stdout);
    fputs(text.c_str(), stderr);
    fflush(stderr);
}

}  // namespace

void baseFatal(const char *source, int line, const char *message)
{
    writeLine(source, line, " Base Exception, ", message);
    exit(-1);
}

void baseWarning(const char *source, int line, const char *message)
{
    writeLine(source, line, " Base Warning, ", message);
}

void baseSingletonFailure(const char *source, int line, const char *className)
{
    std::string message = "Cannot create ";
    message += className ? className : "";
    message += "instance.";
    baseFatal(source, line, message.c_str());
}

void baseAssertFail(const char *expression, const char *file, unsigned int line,
                    const char *function)
{
    __assert_fail(expression, file, line, function);
}
