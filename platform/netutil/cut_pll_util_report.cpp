// The report's PLL queries of CUT_PLL_UTIL (see cut_pll_util.h).
#include "netutil/cut_pll_util.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_pll_parameters.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "compframe/cmp_names.h"
#include "containers/ztl_enum_base.h"
#include "standin/standin_reset.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

namespace {

struct PARAMETERS {
    std::unique_ptr<CDB_ATOM_PLL_INTERNAL_PARAMETERS> internal;
    std::unique_ptr<CDB_ATOM_PLL_EXTERNAL_PARAMETERS> external;
};

struct REPORT_STATE {
    std::map<const CDB_ATOM_NODE*, PARAMETERS> parameters;
    std::map<int, int> next_cascade; // replaced steps of the cascade order
};

REPORT_STATE& state() {
    static REPORT_STATE s_state;
    return s_state;
}

void reset_report_state() {
    state().parameters.clear();
    state().next_cascade.clear();
}

const bool s_reset_registered = standin_register_reset("netutil.pll_util_report", reset_report_state);

PARAMETERS& parameters_of(const CDB_ATOM_NODE* atom) {
    PARAMETERS& p = state().parameters[atom];
    if (!p.internal) {
        p.internal = std::make_unique<CDB_ATOM_PLL_INTERNAL_PARAMETERS>(atom);
        p.external = std::make_unique<CDB_ATOM_PLL_EXTERNAL_PARAMETERS>(atom);
    }
    return p;
}

// The PLL features of the families: (feature, families that have it, or that lack it).
struct FAMILY_FEATURE {
    int id;
    bool listed_have_it;
    std::vector<int> families;
};

const std::vector<int> s_older_families = {6, 7, 14, 15, 30, 31, 32, 42, 44, 50, 51};

const std::vector<FAMILY_FEATURE>& family_features() {
    static const std::vector<FAMILY_FEATURE> s_features = {
        {CUT_PLL_BOOL_SEPARATE_SCLKOUT, true, {6, 30, 56}},
        {CUT_PLL_BOOL_TIME_DELAY, false, s_older_families},
        {CUT_PLL_BOOL_COUNTER_CASCADING, true, {6, 7, 14, 30, 31, 32, 42, 44, 50, 51}},
        {CUT_PLL_BOOL_MULTIPLE_PLL_TYPES, false, {14, 15, 42}},
        {CUT_PLL_BOOL_SEPARATE_GPP_EGPP, false, s_older_families},
        {CUT_PLL_BOOL_EXTERNAL_FEEDBACK_MODE, false, {7, 14, 15, 31, 32, 42, 44, 50, 51}},
        {CUT_PLL_BOOL_FEEDBACK_SOURCE_CHOICE, false, {7, 14, 15, 31, 32, 42, 44, 50, 51}},
        {CUT_PLL_BOOL_MULTIPLE_SWITCH_OVER_TYPES, true, {6, 7, 14, 30, 31, 32, 42, 44, 50, 51}},
        {CUT_PLL_BOOL_AUTO_SWITCH_OVER, false, {7, 14, 15, 31, 32, 42, 44, 50, 51}},
        {CUT_PLL_BOOL_SELF_RESET_SUPPORTED, true, {6, 15, 30}},
        {CUT_PLL_BOOL_GATED_LOCK, true, {6, 15, 30}},
        {CUT_PLL_BOOL_PRIMARY_CLOCK_CHOICE, false, s_older_families},
        {CUT_PLL_BOOL_VCO_POST_SCALE, true, s_older_families},
        {CUT_PLL_BOOL_DPA_PROGRAMMABILITY, true, {7, 31, 32, 42, 44, 50, 51}},
        {CUT_PLL_BOOL_SPREAD_SPECTRUM, false, {7, 14, 15, 31, 32, 42, 44, 50, 51}},
        {CUT_PLL_BOOL_SCAN_RECONFIG, false, {15}},
    };
    return s_features;
}

// A feature: the atom's bool setting when it has one, else what the family of the settings interface
// offers (nothing without a family).
bool feature(const CDB_ATOM_NODE* atom, int id) {
    bool value = false;
    const CGA_INTERFACE* cga = cga_current_interface();
    if (atom == nullptr || cga == nullptr)
        return false;
    if (cga->get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(id), &value))
        return value;
    const int family = cga->get_family();
    if (family == DEV_FAMILY_INVALID)
        return false;
    for (const FAMILY_FEATURE& f : family_features()) {
        if (f.id != id)
            continue;
        const bool listed = std::find(f.families.begin(), f.families.end(), family) != f.families.end();
        return listed == f.listed_have_it;
    }
    return false;
}

int value(const CDB_ATOM_NODE* atom, int id, int fallback) {
    long32 v = fallback;
    const CGA_INTERFACE* cga = cga_current_interface();
    if (atom != nullptr && cga != nullptr)
        cga->get_int_data(atom, static_cast<CGA_INT_DATA_ENUM>(id), &v);
    return v;
}

std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

const CDB_ATOM_PLL_INTERNAL_PARAMETERS*
CUT_PLL_UTIL::get_real_internal_parameters(const CDB_ATOM_NODE* atom) {
    return atom != nullptr ? parameters_of(atom).internal.get() : nullptr;
}

const CDB_ATOM_PLL_EXTERNAL_PARAMETERS*
CUT_PLL_UTIL::get_real_external_parameters(const CDB_ATOM_NODE* atom) {
    return atom != nullptr ? parameters_of(atom).external.get() : nullptr;
}

const CDB_ATOM_PLL_EXTERNAL_PARAMETERS*
CUT_PLL_UTIL::get_user_external_parameters(const CDB_ATOM_NODE* atom) {
    return get_real_external_parameters(atom);
}

std::vector<CUT_PLL_OUTPUT_CLOCK> CUT_PLL_UTIL::get_used_output_clocks_list(const CDB_ATOM_NODE* atom) {
    return cdb_pll_output_clocks(atom);
}

std::string CUT_PLL_UTIL::get_clock_port_name(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port,
                                              unsigned short index) {
    const CDB_ATOM_OTERM* oterm = atom != nullptr ? atom->get_output_term_by_type(port, index) : nullptr;
    const std::string name =
        oterm != nullptr ? oterm->get_wysiwyg_port_name() : cdb_get_wysiwyg_port_name(port);
    return lower(name) + "[" + std::to_string(index) + "]";
}

bool CUT_PLL_UTIL::is_separate_sclkout_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_SEPARATE_SCLKOUT);
}
bool CUT_PLL_UTIL::is_time_delay_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_TIME_DELAY);
}
bool CUT_PLL_UTIL::is_counter_cascading_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_COUNTER_CASCADING);
}
bool CUT_PLL_UTIL::is_multiple_pll_types_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_MULTIPLE_PLL_TYPES);
}
bool CUT_PLL_UTIL::is_separate_gpp_egpp_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_SEPARATE_GPP_EGPP);
}
bool CUT_PLL_UTIL::is_external_feedback_mode_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_EXTERNAL_FEEDBACK_MODE);
}
bool CUT_PLL_UTIL::is_feedback_source_specification_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_FEEDBACK_SOURCE_CHOICE);
}
bool CUT_PLL_UTIL::is_multiple_switch_over_types_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_MULTIPLE_SWITCH_OVER_TYPES);
}
bool CUT_PLL_UTIL::is_auto_switch_over_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_AUTO_SWITCH_OVER);
}
bool CUT_PLL_UTIL::is_self_reset_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_SELF_RESET_SUPPORTED);
}
bool CUT_PLL_UTIL::is_gated_lock_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_GATED_LOCK);
}
bool CUT_PLL_UTIL::is_primary_clock_specification_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_PRIMARY_CLOCK_CHOICE);
}
bool CUT_PLL_UTIL::is_vco_post_scale_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_VCO_POST_SCALE);
}
bool CUT_PLL_UTIL::is_dpa_programmability_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_DPA_PROGRAMMABILITY);
}
bool CUT_PLL_UTIL::is_spread_spectrum_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_SPREAD_SPECTRUM);
}
bool CUT_PLL_UTIL::is_scan_reconfig_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_SCAN_RECONFIG);
}
bool CUT_PLL_UTIL::is_separate_extclk_supported(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_SEPARATE_EXTCLK);
}
bool CUT_PLL_UTIL::is_using_switch_over(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_USING_SWITCH_OVER);
}
bool CUT_PLL_UTIL::get_switch_over_on_lossclk(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_SWITCH_OVER_ON_LOSSCLK);
}
bool CUT_PLL_UTIL::enable_switch_over_counter(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_ENABLE_SWITCH_OVER_COUNTER);
}
bool CUT_PLL_UTIL::get_switch_over_on_gated_lock(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_SWITCH_OVER_ON_GATED_LOCK);
}
bool CUT_PLL_UTIL::get_gate_lock_signal(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_GATE_LOCK_SIGNAL);
}
bool CUT_PLL_UTIL::is_using_reconfig(const CDB_ATOM_NODE* atom) {
    return feature(atom, CUT_PLL_BOOL_USING_RECONFIG);
}
bool CUT_PLL_UTIL::is_force_user_counter_order(const CDB_ATOM_NODE* atom, const void*) {
    return feature(atom, CUT_PLL_BOOL_FORCE_USER_COUNTER_ORDER);
}
bool CUT_PLL_UTIL::get_bool_data(const CDB_ATOM_NODE* atom, int setting) {
    return feature(atom, setting);
}

int CUT_PLL_UTIL::get_pll_switch_over_type_data(const CDB_ATOM_NODE* atom, int setting) {
    ZTL_ENUM_BASE data;
    const CGA_INTERFACE* cga = cga_current_interface();
    if (atom != nullptr && cga != nullptr)
        cga->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(setting), &data);
    return data.get_int_value();
}

std::string CUT_PLL_UTIL::get_pll_type_user_name(const CDB_ATOM_NODE* atom, int) {
    const char* text = astr_lookup_user_string("CDB_PLL_TYPE_ENUM", get_pll_type(atom));
    return text != nullptr ? text : "";
}

int CUT_PLL_UTIL::get_primary_clock(const CDB_ATOM_NODE* atom) {
    return value(atom, CUT_PLL_INT_PRIMARY_CLOCK, 0);
}
int CUT_PLL_UTIL::get_scan_chain(const CDB_ATOM_NODE* atom) {
    return value(atom, CUT_PLL_INT_SCAN_CHAIN, -1);
}
int CUT_PLL_UTIL::get_feedback_source(const CDB_ATOM_NODE* atom) {
    const int none = is_separate_extclk_supported(atom) ? get_num_of_extclk(atom) : get_num_of_clk(atom);
    return value(atom, CUT_PLL_INT_FEEDBACK_SOURCE, none);
}
int CUT_PLL_UTIL::get_num_of_extclk(const CDB_ATOM_NODE* atom) {
    return value(atom, CUT_PLL_INT_NUM_OF_EXTCLK, 4);
}
int CUT_PLL_UTIL::get_num_of_clk(const CDB_ATOM_NODE* atom) {
    return value(atom, CUT_PLL_INT_NUM_OF_CLK, 6);
}
int CUT_PLL_UTIL::get_compensate_clock(const CDB_ATOM_NODE* atom) {
    return value(atom, CUT_PLL_INT_COMPENSATE_CLOCK, 0);
}
int CUT_PLL_UTIL::get_switch_over_counter(const CDB_ATOM_NODE* atom) {
    return value(atom, CUT_PLL_INT_SWITCH_OVER_COUNTER, 0);
}
int CUT_PLL_UTIL::get_glocked_counter(const CDB_ATOM_NODE* atom) {
    return value(atom, CUT_PLL_INT_GLOCKED_COUNTER, 0);
}
int CUT_PLL_UTIL::get_max_lock_period(const CDB_ATOM_NODE* atom) {
    return value(atom, CUT_PLL_INT_MAX_LOCK_PERIOD, 0);
}
int CUT_PLL_UTIL::get_min_lock_period(const CDB_ATOM_NODE* atom) {
    return value(atom, CUT_PLL_INT_MIN_LOCK_PERIOD, 0);
}
int CUT_PLL_UTIL::get_pll_clock_offset(const CDB_ATOM_NODE* atom) {
    return value(atom, CUT_PLL_INT_CLOCK_OFFSET, 0);
}

void CUT_PLL_UTIL::get_scan_chain_mif_file(const CDB_ATOM_NODE* atom, std::string& text) {
    text.clear();
    const CGA_INTERFACE* cga = cga_current_interface();
    if (atom != nullptr && cga != nullptr)
        cga->get_string_data(atom, static_cast<CGA_STRING_DATA_ENUM>(CUT_PLL_STRING_SCAN_CHAIN_MIF_FILE),
                             &text);
}

int CUT_PLL_UTIL::get_input_port_size(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    int count = 0;
    if (atom != nullptr)
        for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it)
            count += (*it)->get_port_type() == port ? 1 : 0;
    return count;
}

int CUT_PLL_UTIL::get_inclk_input_period(const CDB_ATOM_NODE* atom, int index) {
    return value(atom, index == 1 ? CUT_PLL_INT_INCLK1_PERIOD : CUT_PLL_INT_INCLK0_PERIOD, 0);
}

int CUT_PLL_UTIL::get_real_output_clock_period(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port,
                                               unsigned short index, unsigned) {
    const CDB_ATOM_PLL_EXTERNAL_PARAMETERS* ext = get_real_external_parameters(atom);
    if (ext == nullptr)
        return 0;
    const long long period = get_inclk_input_period(atom, get_primary_clock(atom));
    const long long mult = ext->get_clk_multiply_by(port, index);
    const long long div = ext->get_clk_divide_by(port, index);
    return mult == 0 ? 0 : static_cast<int>(period * div / mult);
}

BIG_TIME CUT_PLL_UTIL::get_real_output_clock_period_big_time(const CDB_ATOM_NODE* atom,
                                                             DB_OUTPUT_PORT_TYPE port, unsigned short index,
                                                             unsigned flags) {
    return BIG_TIME(static_cast<std::int64_t>(get_real_output_clock_period(atom, port, index, flags)));
}

int CUT_PLL_UTIL::get_nominal_pfd_period(const CDB_ATOM_NODE* atom, unsigned) {
    const CDB_ATOM_PLL_INTERNAL_PARAMETERS* in = get_real_internal_parameters(atom);
    if (in == nullptr)
        return 0;
    const long long n = in->get_n() > 0 ? in->get_n() : 1;
    return static_cast<int>(get_inclk_input_period(atom, get_primary_clock(atom)) * n);
}

int CUT_PLL_UTIL::get_nominal_vco_period(const CDB_ATOM_NODE* atom, unsigned flags) {
    const CDB_ATOM_PLL_INTERNAL_PARAMETERS* in = get_real_internal_parameters(atom);
    if (in == nullptr || in->get_m() == 0)
        return 0;
    return static_cast<int>(static_cast<long long>(get_nominal_pfd_period(atom, flags)) / in->get_m());
}

int CUT_PLL_UTIL::get_next_casc_counter(int counter) {
    auto it = state().next_cascade.find(counter);
    if (it != state().next_cascade.end())
        return it->second;
    return counter >= 0 && counter < 19 ? counter + 1 : -1;
}

int CUT_PLL_UTIL::get_previous_casc_counter(int counter) {
    for (int c = 0; c < CDB_PLL_COUNTER_COUNT; ++c)
        if (get_next_casc_counter(c) == counter)
            return c;
    return -1;
}

void CUT_PLL_UTIL::set_next_casc_counter(int counter, int next) {
    state().next_cascade[counter] = next;
}

int CUT_PLL_UTIL::get_bit_setting_for_charge_pump_or_loop_filter_value(int, int, int) {
    return -1;
}
