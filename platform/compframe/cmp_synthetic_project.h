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
//
// With pll_groups (1 to CMP_SYNTHETIC_MAX_PLL_GROUPS) the design is one for the Sundra V part SU80F1152C6,
// whose die has the clock network: in the middle of the atoms, per group a clock buffer and a clock
// select fed by the PLL through a clock-buffer cluster, a clock buffer tied to VCC and a fractional PLL
// whose feedback output returns to its feedback input through a cluster.
//
// With xcvr_channels (1 to CMP_SYNTHETIC_MAX_XCVR_CHANNELS) the design is one for the Velmor IV GX part
// CMP_SYNTHETIC_XCVR_PART, whose two transceiver quads hold two channels each: in the middle of the
// atoms, per channel a receiver PMA feeding a receiver PCS and a transmitter PCS feeding a transmitter
// PMA, then one CMU per quad the channels fill (two channels to a quad, in die order), with the settings
// the transceiver groups read; no RAMs, and at most 3 input and 3 output pins besides the clock. At most
// one of dsp_groups, pll_groups and xcvr_channels is nonzero.
//
// With bank_channels (1 to CMP_SYNTHETIC_MAX_BANK_CHANNELS) the design is one for the Velmor V part
// CMP_SYNTHETIC_BANK_PART, whose 28 nm transceiver bank has two columns of PMA triplets: in the middle of
// the atoms, per channel a TX CGB, a channel PLL in CMU mode (CGA_ENUM_PLL_TYPE 9) that the TX CGB's XN
// line (output 7738) reaches, and a PCS that the channel PLL's H line (output 6858) clocks; the fit puts
// them on the first column's channels in die order. No RAMs, and at most 3 input and 3 output pins besides
// the clock. It excludes the other three kinds.
//
// With lut_port1 the logic cells take their second data input on port 1 instead of DATAB (port 4), as the
// generator wrote them before: the same atoms and connections otherwise.
constexpr unsigned CMP_SYNTHETIC_MAX_DSP_GROUPS = 8;
constexpr unsigned CMP_SYNTHETIC_MAX_PLL_GROUPS = 2;
constexpr unsigned CMP_SYNTHETIC_MAX_XCVR_CHANNELS = 4;
constexpr const char* CMP_SYNTHETIC_XCVR_PART = "VF60GXF256C6";
constexpr unsigned CMP_SYNTHETIC_MAX_BANK_CHANNELS = 6;
constexpr const char* CMP_SYNTHETIC_BANK_PART = "VL50GXF256C6";
PLATFORM_EXPORT bool cmp_write_synthetic_project(const std::string& folder, unsigned long atoms,
                                                 unsigned long seed, std::string* error,
                                                 unsigned dsp_groups = 0, unsigned pll_groups = 0,
                                                 unsigned xcvr_channels = 0, unsigned bank_channels = 0,
                                                 bool lut_port1 = false);
