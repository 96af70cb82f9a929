// The helpers of the second-generation transceiver tables (rpt_collector_velmoriigx_gxb_tables.cpp).
#pragma once

#include "placereport_export.h"

class CDB_ATOM_NODE;
class CGA_INTERFACE;

// The CMU that drives a receiver or transmitter channel's CMU input (458); every failure is an internal
// error.
PLACEREPORT_EXPORT CDB_ATOM_NODE* rpt_get_velmoriigx_cmu_atom(CDB_ATOM_NODE* channel_atom);
// The equalizer setting (0 to 15) whose control values (A, B, C, D, V: uint settings 86 to 90) the atom
// holds; false, the value untouched, when none does. A control above 7 is an internal error.
PLACEREPORT_EXPORT bool rpt_infer_velmoriigx_equalizer_control(CGA_INTERFACE* cga, CDB_ATOM_NODE* atom,
                                                               unsigned* value);
