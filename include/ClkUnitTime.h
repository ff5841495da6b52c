// ClkUnitTime: whole seconds, unsigned 32-bit. Durations and seconds of the day are handed out
// in this type; a negative difference therefore wraps to a very large value.
#pragma once

#include <stdint.h>

typedef uint32_t ClkUnitTime;
