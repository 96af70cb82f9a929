// The general library: text helpers, clock and stopwatch, profiling, random values, process and folder
// queries.
#pragma once

#include "gencore/gen_env.h"
#include "gencore/gen_profile.h"
#include "gencore/gen_string.h"
#include "gencore/gen_time.h"
#include "gencore/gen_util.h"
