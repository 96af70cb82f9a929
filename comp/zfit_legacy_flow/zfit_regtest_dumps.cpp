#include "zfit_regtest_dumps.h"

#include "zfit_utils.h"

#include "fit_regtest_dumps_sys.h"

namespace {

void write_value(const char* key, const char* value) {
    tst_set_value(fit_regtest::SECTION, key, value);
}

const FIT_REGTEST_FLOW FLOW = {"ZFIT_LEGACY_FLOW", __FILE__, zfit_debug, write_value};

} // namespace

void zfit_dump_list_options(CMP_FACADE* facade) {
    fit_regtest::dump_list_options(FLOW, facade);
}

void zfit_run_regtest_dumps(CMP_FACADE* facade) {
    fit_regtest::run_regtest_dumps(FLOW, facade);
}

bool zfit_atom_name_less(const CDB_ATOM_NODE* lhs, const CDB_ATOM_NODE* rhs) {
    return fit_regtest::name_less(FLOW, lhs, rhs);
}

void zfit_dump_periph_reg(const ZFIT_ATOM_LIST& atoms) {
    fit_regtest::dump_periph_lines(FLOW, atoms, fit_regtest::KEY_PERIPH_REG);
}

void zfit_dump_tdc_io(const ZFIT_ATOM_LIST& atoms) {
    fit_regtest::dump_periph_lines(FLOW, atoms, fit_regtest::KEY_TDC_IO);
}

void zfit_dump_fast_vio(const ZFIT_ATOM_LIST& atoms) {
    fit_regtest::dump_fast_vio(FLOW, atoms);
}

void zfit_dump_test_notpush_fitter(const ZFIT_ATOM_LIST& atoms) {
    fit_regtest::dump_test_notpush_fitter(FLOW, atoms);
}

void zfit_dump_control_row(const CDB_ATOM_NODE* atom) {
    fit_regtest::dump_control_row(FLOW, atom);
}

void zfit_append_control_cell(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, std::string& row) {
    fit_regtest::append_control_cell(atom, port, row);
}
