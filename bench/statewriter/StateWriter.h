// Writer of sample state files (speed ".spd", density ".dsy", flow ".flw") for the tests, the
// benchmark and the demo.
//
// A day of demo sheets: sheet s (the record time) holds rows 0 .. rows-1 (the record ids); the
// network views show row k of sheet s for the time of day
//     start + k / (rows - 1) x (s x period + predict)
// so the values of a row are those of that time of day. Columns are the network's segments in
// list order.
//
// The traffic: free flow at night; in the morning peak a queue grows upstream from the east
// end of the eastbound carriageway, in the evening peak from the west end of the westbound
// one, with stop-and-go waves travelling upstream inside the queue; ramps and arterials load
// with the demand of the day.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace statewriter {

// One column: a segment's midpoint, its direction of travel and its road.
struct Column {
    double x = 0.0;
    double y = 0.0;
    int direction = 1;  // +1 travelling towards larger x, -1 towards smaller x
    int roadType = 1;   // 1 freeway, 2 ramp, 3 arterial
    int lanes = 3;
    float freeSpeed = 65.0f;  // miles per hour
};

// The sheets and rows of a day of demo sheets.
struct Day {
    int start = 7 * 3600 + 2 * 60;  // time of day of the demo start, seconds
    int period = 120;               // seconds per sheet
    int predict = 1800;             // length of the prediction interval, seconds
    int sheets = 720;
    int rows = 30;
};

// Missing values in the headers.
const float kMissingSpeed = -1.0f;
const float kMissingDensity = -1.0f;
const int32_t kMissingFlow = -1;

// N columns of one straight eastbound freeway, in downstream order.
std::vector<Column> freewayColumns(int n);

// Time of day (seconds, 0 .. 86399) that row k of sheet s shows.
double rowTimeOfDay(const Day &day, int sheet, int row);

// The values of every column at a time of day: speed (mph), density (vehicles per mile and
// lane) and flow (vehicles per hour, all lanes). salt varies the small noise between rows.
void values(const std::vector<Column> &columns, double timeOfDay, uint32_t salt, float *speed,
            float *density, int32_t *flow);

// Writes base.spd, base.dsy and base.flw. Which of the three: a combination of 's', 'd', 'f'.
// False with a message when a file cannot be written.
bool writeFiles(const std::string &base, const std::vector<Column> &columns, const Day &day,
                const std::string &which, std::string &error);

}  // namespace statewriter
