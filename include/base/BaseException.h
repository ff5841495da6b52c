// Error reporting of the class libraries.
//
// No exceptions are thrown. A fatal error writes
//     <source>:<line> Base Exception, <message>
// on the error stream and ends the process with status -1; a warning writes the same line with
// " Base Warning, " and the caller goes on with a default. A singleton that cannot be created
// reports "Cannot create <class>instance." as a fatal error.
//
// Violated preconditions are assertions: BASE_ASSERT calls the system library's assertion
// routine with the expression text, the source file, the line and the full signature of the
// function, whether or not NDEBUG is defined. Write the expression as it should read in the
// message, e.g. BASE_ASSERT(cmd_ != __null).
#pragma once

// Writes "<source>:<line> Base Exception, <message>" and a line end to the error stream, then
// exits with status -1.
[[noreturn]] void baseFatal(const char *source, int line, const char *message);

// Writes "<source>:<line> Base Warning, <message>" and a line end to the error stream.
void baseWarning(const char *source, int line, const char *message);

// The singleton creation failure: baseFatal with "Cannot create <className>instance.".
[[noreturn]] void baseSingletonFailure(const char *source, int line, const char *className);

// Hands a failed assertion to the system library's assertion routine (message and abort).
[[noreturn]] void baseAssertFail(const char *expression, const char *file, unsigned int line,
                                 const char *function);

#if defined(__GNUC__)
#define BASE_FUNCTION_SIGNATURE __PRETTY_FUNCTION__
#else
#define BASE_FUNCTION_SIGNATURE __func__
#endif

#define BASE_ASSERT(expr)                                                                          \
    (static_cast<bool>(expr) ? static_cast<void>(0)                                                \
                             : baseAssertFail(#expr, __FILE__, __LINE__, BASE_FUNCTION_SIGNATURE))
