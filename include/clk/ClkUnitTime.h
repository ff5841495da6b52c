// ClkUnitTime: whole seconds, unsigned 32-bit. Durations and seconds of the day are handed out
// in this type; a negative difference therefore wraps to a very large value.
#pragma once

#include <stdint.h>

#include "BaseList.h"

typedef uint32_t ClkUnitTime;

// Lists of seconds (the demo's hourly tables) are named after this type.
BASE_LIST_TYPE_NAME(ClkUnitTime, "ClkUnitTime")
