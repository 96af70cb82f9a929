// The staged flow's regression-test dumps of the created netlist (the same dumps the single-command flow
// runs), switched on and written back under keys of the section "General Section".
#pragma once

#include "placeflow_export.h"

#include "atomnet/cdb_atom_node.h"

#include <string>
#include <vector>

class CMP_FACADE;

using FIT2_ATOM_LIST = std::vector<const CDB_ATOM_NODE*>;

// "CMP_LIST_OPTIONS": where the named option is held (action point, atoms, output terms).
PLACEFLOW_EXPORT void fit2_dump_list_options(CMP_FACADE* facade);
// The four atom dumps over the atoms sorted by instance name.
PLACEFLOW_EXPORT void fit2_run_regtest_dumps(CMP_FACADE* facade);
// Writes one line under a key of "General Section".
PLACEFLOW_EXPORT void fit2_set_regtest_value(const char* key, const char* value);

PLACEFLOW_EXPORT bool fit2_atom_name_less(const CDB_ATOM_NODE* lhs, const CDB_ATOM_NODE* rhs);
PLACEFLOW_EXPORT void fit2_dump_periph_reg(const FIT2_ATOM_LIST& atoms);
PLACEFLOW_EXPORT void fit2_dump_tdc_io(const FIT2_ATOM_LIST& atoms);
PLACEFLOW_EXPORT void fit2_dump_fast_vio(const FIT2_ATOM_LIST& atoms);
PLACEFLOW_EXPORT void fit2_dump_test_notpush_fitter(const FIT2_ATOM_LIST& atoms);
PLACEFLOW_EXPORT void fit2_dump_control_row(const CDB_ATOM_NODE* atom);
PLACEFLOW_EXPORT void fit2_append_control_cell(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                               std::string& row);
