#include "GrnioSupport.h"

#include <sstream>
#include <stdexcept>

#include "GrnParser.h"
#include "GrnWorldSpace.h"

namespace grnio {

namespace {
std::vector<RecordingNetwork *> &keptNetworks()
{
    static std::vector<RecordingNetwork *> *networks = new std::vector<RecordingNetwork *>;
    return *networks;
}
}  // namespace

RecordingNetwork *readNetwork(const std::string &path)
{
    GrnWorldSpace::the()->reset();
    RecordingNetwork *network = new RecordingNetwork;
    keptNetworks().push_back(network);
    GrnParser parser(path.c_str());
    parser.parse(network);
    return network;
}

std::string writeNetwork(GrnNetwork *network)
{
    std::ostringstream out;
    network->write(out);
    return out.str();
}

std::string miniNetwork()
{
    return "[Title] : \"Mini\"\n"             // 1
           "\n"                               // 2
           "[Link Labels] : 1\n"              // 3
           "{\n"                              // 4
           "  {1 \"Main Street\"}\n"          // 5
           "}\n"                              // 6
           "\n"                               // 7
           "[Nodes] : 3\n"                    // 8
           "{\n"                              // 9
           "  {1 0x20 \"West\"}\n"            // 10
           "  {2 0 \"Middle\"}\n"             // 11
           "  {3 0x20 \"East\"}\n"            // 12
           "}\n"                              // 13
           "\n"                               // 14
           "[Links] : 2 : 2 : 4\n"            // 15
           "{\n"                              // 16
           "  {10 1 1 2 1\n"                  // 17
           "    {101 30 35 {0 0 0 1000 0}\n"  // 18
           "      {1011 3} {1012 3} }\n"      // 19
           "  }\n"                            // 20
           "  {20 1 2 3 0\n"                  // 21
           "    {201 30 35 1.5\n"             // 22
           "      {1000 0 0.25 2000 500}\n"   // 23
           "      {2011 0} {2012 0} }\n"      // 24
           "  }\n"                            // 25
           "}\n"                              // 26
           "\n"                               // 27
           "[Lane Connectors] :\n"            // 28
           "{\n"                              // 29
           "  {1011 2011}\n"                  // 30
           "  {1012 2012}\n"                  // 31
           "}\n"                              // 32
           "\n"                               // 33
           "[Turn Prohibitors] :\n"           // 34
           "{\n"                              // 35
           "}\n"                              // 36
           "\n"                               // 37
           "[Sensors] :\n"                    // 38
           "{\n"                              // 39
           "}\n"                              // 40
           "\n"                               // 41
           "[Signals] :\n"                    // 42
           "{\n"                              // 43
           "}\n"                              // 44
           "\n"                               // 45
           "[Toll Plazas] :\n"                // 46
           "{\n"                              // 47
           "}\n";                             // 48
}

std::string replaced(const std::string &text, const std::string &from, const std::string &to)
{
    size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("fixture text not found: " + from);
    return text.substr(0, at) + to + text.substr(at + from.size());
}

}  // namespace grnio
