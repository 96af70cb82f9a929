// Synthetic projects for benchmarks and trials: N atoms on family 8 with device "AUTO" (about 4% input
// pins and 4% output pins, a PLL clocking the registers and RAMs, 45% logic cells, 1% RAMs, the rest
// registers, in a hierarchy of blocks of 1000 atoms), each atom driven from earlier atoms. The same
// atom count and seed give the same files.
#pragma once

#include "platform_export.h"

#include <string>

// Writes project.json and zentor.ini into the folder (made when absent); false with *error set when a
// file cannot be written.
PLATFORM_EXPORT bool cmp_write_synthetic_project(const std::string& folder, unsigned long atoms,
                                                 unsigned long seed, std::string* error);
