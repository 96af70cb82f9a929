#include "netutil/cut_pll_util.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"

#include <cstdint>
#include <map>

namespace {

std::int64_t uint_setting(const CDB_ATOM_NODE* atom, int id) {
    const CGA_INTERFACE* cga = cga_current_interface();
    ulong32 value = 0;
    if (atom == nullptr || cga == nullptr ||
        !cga->get_uint_data(atom, static_cast<CGA_UINT_DATA_ENUM>(id), &value))
        return 0;
    return value;
}

std::int64_t at_least_one(std::int64_t value) {
    return value == 0 ? 1 : value;
}

// A period that fits the callers' integer; 0 for one that does not.
int period(std::int64_t ps) {
    return ps > 0 && ps <= INT32_MAX ? static_cast<int>(ps) : 0;
}

constexpr int SERIAL_CLOCK_PERIOD = 118, DESERIALIZATION_FACTOR = 120, SERIALIZATION_FACTOR = 121;

std::string true_vcm(const std::map<std::string, std::string>& table, const std::string& vcm) {
    auto found = table.find(vcm);
    return found != table.end() ? found->second : vcm;
}

} // namespace

int CUT_CDR_UTIL::rx_get_cruclk_period(const CDB_ATOM_NODE* atom) {
    return period(uint_setting(atom, SERIAL_CLOCK_PERIOD) * at_least_one(uint_setting(atom, 94)) /
                  (at_least_one(uint_setting(atom, 95)) * at_least_one(uint_setting(atom, 96))));
}

int CUT_CDR_UTIL::rx_get_clkout_period(const CDB_ATOM_NODE* atom) {
    return period(uint_setting(atom, SERIAL_CLOCK_PERIOD) / 2 * uint_setting(atom, DESERIALIZATION_FACTOR));
}

int CUT_CDR_UTIL::tx_get_serclk_period(const CDB_ATOM_NODE* atom) {
    return period(uint_setting(atom, SERIAL_CLOCK_PERIOD));
}

int CUT_CDR_UTIL::tx_get_coreclk_period(const CDB_ATOM_NODE* atom) {
    return period(uint_setting(atom, SERIAL_CLOCK_PERIOD) / 2 * uint_setting(atom, SERIALIZATION_FACTOR));
}

int CUT_CDR_UTIL::cmu_pll_get_output_period(const CDB_ATOM_NODE* atom) {
    const CGA_INTERFACE* cga = cga_current_interface();
    ulong32 input = 0;
    if (atom == nullptr || cga == nullptr ||
        !cga->get_uint_vec_data(atom, static_cast<CGA_UINT_VEC_DATA_ENUM>(12),
                                static_cast<unsigned>(uint_setting(atom, 109)), &input))
        return 0;
    const std::int64_t multiply = uint_setting(atom, 61);
    return multiply == 0
               ? 0
               : period(input * at_least_one(uint_setting(atom, CUT_CDR_UINT_DIVIDE_BY)) / multiply);
}

int CUT_CDR_UTIL::cmuclk_div_get_output_period(const CDB_ATOM_NODE* atom, int output_port) {
    if (atom == nullptr || (output_port != 395 && output_port != 398))
        return 0;
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(453), 0);
    const CDB_ATOM_OTERM* source = iterm != nullptr ? iterm->get_source() : nullptr;
    const CDB_ATOM_NODE* pll = source != nullptr ? source->get_my_node() : nullptr;
    if (pll == nullptr || !pll->is_hssi_cmu_pll())
        return 0;
    const CGA_INTERFACE* cga = cga_current_interface();
    long32 divide = 1;
    if (cga != nullptr)
        cga->get_int_data(atom, static_cast<CGA_INT_DATA_ENUM>(193), &divide);
    return divide <= 0 ? 0 : period(std::int64_t(cmu_pll_get_output_period(pll)) * divide);
}

std::string CUT_CDR_UTIL::rx_atom_vcm_to_true_vcm(const std::string& vcm) {
    static const std::map<std::string, std::string> TABLE = {{"0.85V", "0.82 V"}, {"1.2V", "1.1 V"}};
    return true_vcm(TABLE, vcm);
}

std::string CUT_CDR_UTIL::tx_atom_vcm_to_true_vcm(const std::string& vcm) {
    static const std::map<std::string, std::string> TABLE = {{"0.6V", "0.65 V"}, {"0.7V", "0.75 V"}};
    return true_vcm(TABLE, vcm);
}

bool cut_cga_get_bool_data(const CDB_ATOM_NODE* atom, int setting, bool def) {
    const CGA_INTERFACE* cga = cga_current_interface();
    bool value = def;
    if (atom == nullptr || cga == nullptr ||
        !cga->get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(setting), &value))
        return def;
    return value;
}
