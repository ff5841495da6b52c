// xzav-statewriter: writes sample state files for a road network file or a column count.
//
//   xzav-statewriter (--network FILE | --columns N) --base PATH [--start hh:mm:ss]
//                    [--period SECONDS] [--predict SECONDS] [--sheets N] [--rows N]
//
// Writes PATH.spd, PATH.dsy and PATH.flw: a day of demo sheets (see StateWriter.h) whose
// columns are the network's segments in list order.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "GrnLink.h"
#include "GrnNetwork.h"
#include "GrnParameter.h"
#include "GrnParser.h"
#include "GrnSegment.h"
#include "StateWriter.h"

namespace {

void usage()
{
    fprintf(
        stderr,
        "Usage: xzav-statewriter (--network FILE | --columns N) --base PATH [--start hh:mm:ss]\n"
        "                        [--period SECONDS] [--predict SECONDS] [--sheets N] [--rows N]\n");
    exit(2);
}

bool number(const char *text, long minimum, long maximum, long &value)
{
    char *end = nullptr;
    value = strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= minimum && value <= maximum;
}

bool timeOfDay(const char *text, int &seconds)
{
    int h = 0, m = 0, s = 0;
    char tail = 0;
    if (sscanf(text, "%d:%d:%d%c", &h, &m, &s, &tail) != 3 || h < 0 || h > 23 || m < 0 || m > 59 ||
        s < 0 || s > 59)
        return false;
    seconds = h * 3600 + m * 60 + s;
    return true;
}

std::vector<statewriter::Column> networkColumns(const char *file)
{
    GrnNetwork *network = GrnNetwork::the();
    GrnParser parser(file);
    parser.parse(network);
    std::vector<statewriter::Column> columns;
    for (int i = 0; i < network->nSegments(); ++i) {
        GrnSegment *segment = network->segment(i);
        statewriter::Column c;
        c.x = 0.5 * (segment->start().x() + segment->end().x());
        c.y = 0.5 * (segment->start().y() + segment->end().y());
        c.direction = segment->end().x() < segment->start().x() ? -1 : 1;
        c.roadType = segment->link() ? (segment->link()->type() & 7) : 1;
        c.lanes = segment->nLanes() > 0 ? segment->nLanes() : 1;
        float factor = GrnParameter::nativeSpeedToMetersPerSecond();
        c.freeSpeed = factor > 0.0f ? segment->freeSpeed() / factor : 65.0f;
        columns.push_back(c);
    }
    return columns;
}

}  // namespace

int main(int argc, char **argv)
{
    const char *network = nullptr;
    const char *base = nullptr;
    long columns = 0;
    statewriter::Day day;
    for (int i = 1; i < argc; ++i) {
        const char *option = argv[i];
        if (i + 1 >= argc) usage();
        const char *value = argv[++i];
        long n = 0;
        if (strcmp(option, "--network") == 0)
            network = value;
        else if (strcmp(option, "--base") == 0)
            base = value;
        else if (strcmp(option, "--columns") == 0 && number(value, 1, 100000000, n))
            columns = n;
        else if (strcmp(option, "--start") == 0 && timeOfDay(value, day.start))
            ;
        else if (strcmp(option, "--period") == 0 && number(value, 1, 86400, n))
            day.period = static_cast<int>(n);
        else if (strcmp(option, "--predict") == 0 && number(value, 0, 86400, n))
            day.predict = static_cast<int>(n);
        else if (strcmp(option, "--sheets") == 0 && number(value, 1, 1000000, n))
            day.sheets = static_cast<int>(n);
        else if (strcmp(option, "--rows") == 0 && number(value, 1, 100000, n))
            day.rows = static_cast<int>(n);
        else
            usage();
    }
    if (!base || (network == nullptr) == (columns == 0)) usage();

    std::vector<statewriter::Column> cols =
        network ? networkColumns(network) : statewriter::freewayColumns(static_cast<int>(columns));
    if (cols.empty()) {
        fprintf(stderr, "xzav-statewriter: no segments in %s\n", network ? network : "");
        return 1;
    }
    std::string error;
    if (!statewriter::writeFiles(base, cols, day, "sdf", error)) {
        fprintf(stderr, "xzav-statewriter: %s\n", error.c_str());
        return 1;
    }
    printf("xzav-statewriter: %s.spd, .dsy, .flw: %zu columns, %d sheets of %d rows\n", base,
           cols.size(), day.sheets, day.rows);
    return 0;
}
