// XzavCommandLine: the program's own options, handled before any contact with the X server.
//
//     -h, -help     the usage text and the init-file template, then exit status 0
//     -p            planning version (only the prediction interval on the time lines)
//     -f filename   the init file to read
//
// An option is a whole argument: "-palette", "-helpFile", "-fullcmap", "-fn" and the other
// options of the tools layer and the X toolkit are not taken for "-p", "-h" or "-f", and the
// value that follows such an option ("-title -p") is its value, not an option of ours. The
// program's options stay in the argument vector; the toolkit start-up receives it unchanged.
#pragma once

#include <iosfwd>

namespace XzavCommandLine {

// Writes the usage text with the init-file template.
void writeUsage(std::ostream &out);
// Writes the start-up banner.
void writeBanner(std::ostream &out);

// The position of the first argument (from 1) that is the option; 0 when there is none.
// Arguments that are the values of the toolkit's and the tools layer's options are skipped.
// "-h" also matches "-help".
int find(int argc, char **argv, const char *option);

// Steps of the start-up before the toolkit: "-h" (usage, result 0), the banner, "-p" (sets the
// planning flag), "-f" (missing name: the message on err, result 0; otherwise the init file is
// parsed into the parameter records, and its errors end the program with status -1).
// Returns -1 when the start-up goes on, else the exit status to end with.
int handle(int argc, char **argv, std::ostream &out, std::ostream &err);

}  // namespace XzavCommandLine
