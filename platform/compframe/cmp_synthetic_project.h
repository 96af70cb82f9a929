// Synthetic projects for benchmarks and trials: N atoms on family 8 with device "AUTO" (about 4% input
// pins and 4% output pins, a PLL clocking the registers and RAMs, 45% logic cells, 1% RAMs, the rest
// registers, in a hierarchy of blocks of 1000 atoms), each atom driven from earlier atoms. The same
// atom count and seed give the same files.
#pragma once

#include "platform_export.h"

#include <string>

// Writes project.json and zentor.ini into the folder (made when absent); false with *error set when a
// file cannot be written.
//
// With dsp_groups (1 to CMP_SYNTHETIC_MAX_DSP_GROUPS) the design is one for the Korrin family (device
// "AUTO") instead: that many DSP groups (two registered 18-bit multipliers into one adder, whose result
// bits feed later atoms) in the middle of the atoms, no RAMs, and at most 5 input and 5 output pins
// besides the clock, so that its pins fit every Korrin part from KR20 on.
constexpr unsigned CMP_SYNTHETIC_MAX_DSP_GROUPS = 8;
PLATFORM_EXPORT bool cmp_write_synthetic_project(const std::string& folder, unsigned long atoms,
                                                 unsigned long seed, std::string* error,
                                                 unsigned dsp_groups = 0);
