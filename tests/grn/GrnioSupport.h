// Helpers of the network reader and writer tests.
#pragma once

#include <string>
#include <vector>

#include "GrnNetwork.h"

namespace grnio {

// A network that records its progress lines (and when it was organised) instead of printing
// them.
class RecordingNetwork : public GrnNetwork {
public:
    void message(const char *text) override { lines.push_back(text ? text : ""); }
    void organize() override
    {
        lines.push_back("<organize>");
        GrnNetwork::organize();
    }
    std::vector<std::string> lines;
};

// Reads a file into a new recording network (with an empty world space). Networks stay alive
// for the life of the test program, as the program's one network does.
RecordingNetwork *readNetwork(const std::string &path);

// The network written as a file (in the current world space).
std::string writeNetwork(GrnNetwork *network);

// A small complete network file, one record per line:
//   line 1     [Title]
//   line 3-6   [Link Labels] with label 1
//   line 8-13  [Nodes] 1, 2 (destinations 1 and 3), 3
//   line 15-26 [Links]: link 10 (1 -> 2, segment 101, lanes 1011 1012) and link 20
//              (2 -> 3, segment 201, lanes 2011 2012)
//   line 28-32 [Lane Connectors] 1011->2011, 1012->2012
//   line 34-36 [Turn Prohibitors], 38-40 [Sensors], 42-44 [Signals], 46-48 [Toll Plazas]
std::string miniNetwork();

// The text with the first occurrence of `from` replaced by `to` (which must be there).
std::string replaced(const std::string &text, const std::string &from, const std::string &to);

}  // namespace grnio
