// Helpers shared by the fuzz targets: the input as text or as a file, and a guard that turns
// the exits some parsers take on bad input into a return, so that a specified exit is told
// apart from a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace fuzz {

// The input as a NUL-terminated text (cut at its first NUL).
std::string text(const uint8_t *data, size_t size);

// Writes the input to this process's scratch file and returns its path.
const char *file(const uint8_t *data, size_t size);

// Runs body(context). When it calls exit(), control comes back here: the status must be one of
// `allowed`, or the run ends as a crash. Returns true when body returned normally.
bool runAllowingExit(void (*body)(void *), void *context, std::initializer_list<int> allowed);

// Silences the messages the parsers write for bad input (toolkit warnings, C++ error stream),
// so that fuzzing is not slowed down by them. Sanitizer reports still go to standard error.
void quiet();

}  // namespace fuzz

#include <X11/Intrinsic.h>

namespace fuzz {

// A realized-less application shell on $DISPLAY (the program ends when there is none).
Widget shell();

}  // namespace fuzz
