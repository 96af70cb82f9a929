// Regression-test dumps of the fitted netlist, switched on by values of the section "General Section"
// and written back under the same keys. Outside regression-test mode every routine returns at once.
#pragma once

#include "classicflow_export.h"

#include "atomnet/cdb_atom_node.h"

#include <string>
#include <vector>

class CMP_FACADE;

using ZFIT_ATOM_LIST = std::vector<const CDB_ATOM_NODE*>;

// "CMP_LIST_OPTIONS": where the named option is held (action point, atoms, output terms).
CLASSICFLOW_EXPORT void zfit_dump_list_options(CMP_FACADE* facade);
// The four atom dumps over the atoms sorted by instance name.
CLASSICFLOW_EXPORT void zfit_run_regtest_dumps(CMP_FACADE* facade);

CLASSICFLOW_EXPORT bool zfit_atom_name_less(const CDB_ATOM_NODE* lhs, const CDB_ATOM_NODE* rhs);
CLASSICFLOW_EXPORT void zfit_dump_periph_reg(const ZFIT_ATOM_LIST& atoms);
CLASSICFLOW_EXPORT void zfit_dump_tdc_io(const ZFIT_ATOM_LIST& atoms);
CLASSICFLOW_EXPORT void zfit_dump_fast_vio(const ZFIT_ATOM_LIST& atoms);
CLASSICFLOW_EXPORT void zfit_dump_test_notpush_fitter(const ZFIT_ATOM_LIST& atoms);
CLASSICFLOW_EXPORT void zfit_dump_control_row(const CDB_ATOM_NODE* atom);
CLASSICFLOW_EXPORT void zfit_append_control_cell(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                                 std::string& row);
