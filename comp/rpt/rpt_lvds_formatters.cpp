// Cell formatters and helpers of the LVDS channel and package-skew tables.
#include "rpt_check.h"
#include "rpt_collector.h"
#include "rpt_lvds_pll.h"

#include "atomfam_korrin/cdb_atom_krn_lvds.h"
#include "atomnet/cdb_atom_lvds_types.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "containers/ztl_enum_base.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_pad_info.h"
#include "devicectl/dmgr_utility.h"
#include "hierbase/hdb_instance_name.h"
#include "netutil/cut_atom_util.h"
#include "reportbase/rdb_texts.h"

#include <initializer_list>
#include <memory>

namespace {

DB_INPUT_PORT_TYPE in_port(int port) {
    return static_cast<DB_INPUT_PORT_TYPE>(port);
}
DB_OUTPUT_PORT_TYPE out_port(int port) {
    return static_cast<DB_OUTPUT_PORT_TYPE>(port);
}

bool type_is(const CDB_ATOM_NODE* atom, std::initializer_list<int> types) {
    for (int t : types)
        if (atom->get_atom_type() == t)
            return true;
    return false;
}

std::string name_of(const CDB_ATOM_NODE* atom) {
    const HDB_INSTANCE_NAME* name = atom != nullptr ? atom->get_instance_name() : nullptr;
    return name != nullptr ? name->get_short_hpath() : std::string();
}

std::string name_of(const CDB_ATOM_OTERM* oterm) {
    const HDB_INSTANCE_NAME* name = oterm != nullptr ? oterm->get_instance_name() : nullptr;
    return name != nullptr ? name->get_short_hpath() : std::string();
}

bool read_bool(const CDB_ATOM_NODE* atom, int id) {
    bool value = false;
    if (const CGA_INTERFACE* cga = cga_current_interface())
        cga->get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(id), &value);
    return value;
}

BIG_TIME output_clock_frequency(const CDB_ATOM_NODE* atom) {
    BIG_TIME value;
    if (const CGA_INTERFACE* cga = cga_current_interface())
        cga->get_time_data(atom, static_cast<CGA_TIME_DATA_ENUM>(5), &value);
    return value;
}

// The atom driving the input from the output, after a type check of the atom.
CDB_ATOM_NODE* navigate(CDB_ATOM_NODE* atom, std::initializer_list<int> types, const char* type_condition,
                        int input, int output) {
    if (atom == nullptr)
        RPT_FAIL("atom != NULL");
    if (!type_is(atom, types))
        RPT_FAIL(type_condition);
    return CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(atom, in_port(input), out_port(output), 0, false,
                                                        nullptr);
}

// The pin behind a fan-out or source node: an I/O buffer stands for its pad.
const CDB_ATOM_NODE* pin_behind(const CDB_ATOM_NODE* node, bool output_side, const char* missing) {
    if ((output_side && node->is_io_obuf()) || (!output_side && node->is_io_ibuf())) {
        node = rpt_get_pad_of_io_buffer(node);
        if (node == nullptr)
            RPT_FAIL(missing);
    }
    return node;
}

// A pin's name and location become the cell's.
void take_pin(const CDB_ATOM_NODE* node, std::string* text, ulong32* location) {
    if (!node->is_pin())
        return;
    *text = name_of(node);
    if (location != nullptr)
        *location = node->get_location_index();
}

// What drives a connected input: the source's name, VCC or GND, else the given text.
std::string source_text(const CDB_ATOM_ITERM* in, const char* no_source) {
    if (in->get_source() != nullptr)
        return name_of(in->get_source());
    if (in->is_vcc())
        return RDB_VCC;
    if (in->is_gnd())
        return RDB_GND;
    return no_source;
}

// The pins an output drives; the last one wins.
std::string output_pin(const CDB_ATOM_OTERM* oterm, ulong32* location) {
    std::string text = "--";
    if (!oterm->has_fanout())
        return text;
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it) {
        const CDB_ATOM_ITERM* iterm = *it;
        if (iterm == nullptr)
            RPT_FAIL("iterm");
        const CDB_ATOM_NODE* node = iterm->get_my_node();
        if (node == nullptr)
            RPT_FAIL("fanout_node");
        node = pin_behind(node, true, "fanout_node");
        take_pin(node, &text, location);
    }
    return text;
}

// The pin that drives an input.
std::string input_pin(const CDB_ATOM_ITERM* iterm, ulong32* location) {
    std::string text = "--";
    if (iterm == nullptr || !iterm->is_connected() || iterm->is_vcc() || iterm->is_gnd())
        return text;
    const CDB_ATOM_OTERM* source = iterm->get_source();
    if (source == nullptr)
        RPT_FAIL("oterm");
    const CDB_ATOM_NODE* node = source->get_my_node();
    if (node == nullptr)
        RPT_FAIL("source_atom");
    take_pin(pin_behind(node, false, "source_atom"), &text, location);
    return text;
}

// The clock input of an LVDS atom for the clocking-PLL and data-rate cells.
CDB_ATOM_ITERM* lvds_clock_input(CDB_ATOM_NODE* atom, bool second_port) {
    int port = 33;
    if (atom->is_serdes_dpa())
        port = second_port ? 3367 : 3366;
    else if (atom->is_ir_fifo_userdes())
        port = 6864;
    return atom->get_input_term_by_type(in_port(port), 0);
}

bool is_fractional_pll(const CDB_ATOM_NODE* atom) {
    return type_is(atom, {CDB_ATOM_VELMORV_FRACTIONAL_PLL_ENUM, CDB_ATOM_SUNDRAV_FRACTIONAL_PLL_ENUM,
                          CDB_ATOM_PELLIXV_FRACTIONAL_PLL_ENUM});
}

bool is_dpa_receiver(const CDB_ATOM_NODE* atom) {
    return type_is(atom, {CDB_ATOM_VELMORV_LVDS_RX_ENUM, CDB_ATOM_SUNDRAV_SERDES_DPA_ENUM});
}

bool has_output_clock_periods(const CDB_ATOM_NODE* pll) {
    return type_is(pll, {262, 184, 106});
}

std::string mbps(const BIG_TIME& t) {
    return t.to_string_without_unit(TIME_UNIT_MHZ, 1, true) + " Mbps";
}

const DEV_DEVICE* current_device() {
    return DMGR_UTILITY::get_current_device();
}

} // namespace

// ---- navigation ----

CDB_ATOM_NODE* rpt_get_lvds_output_counter(CDB_ATOM_NODE* atom) {
    return navigate(
        atom,
        {CDB_ATOM_VELMORV_PLL_LVDS_OUTPUT_ENUM, CDB_ATOM_SUNDRAV_PLL_LVDS_OUTPUT_ENUM,
         CDB_ATOM_PELLIXV_PLL_LVDS_OUTPUT_ENUM},
        "atom->get_atom_type() == CDB_ATOM_VELMORV_PLL_LVDS_OUTPUT_ENUM || atom->get_atom_type() == "
        "CDB_ATOM_SUNDRAV_PLL_LVDS_OUTPUT_ENUM || atom->get_atom_type() == "
        "CDB_ATOM_PELLIXV_PLL_LVDS_OUTPUT_ENUM",
        3309, 4424);
}

CDB_ATOM_NODE* rpt_get_lvds_dpa_output_atom(CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        RPT_FAIL("atom != NULL");
    return navigate(atom, {CDB_ATOM_VELMORV_LVDS_RX_ENUM, CDB_ATOM_SUNDRAV_SERDES_DPA_ENUM},
                    "atom->get_atom_type() == CDB_ATOM_VELMORV_LVDS_RX_ENUM || atom->get_atom_type() == "
                    "CDB_ATOM_SUNDRAV_SERDES_DPA_ENUM",
                    atom->is_serdes_dpa() ? 3376 : 227, 7878);
}

CDB_ATOM_NODE* rpt_get_dpa_output_fractional_pll(CDB_ATOM_NODE* atom) {
    return navigate(
        atom, {CDB_ATOM_VELMORV_PLL_DPA_OUTPUT_ENUM, CDB_ATOM_SUNDRAV_PLL_DPA_OUTPUT_ENUM},
        "atom->get_atom_type() == CDB_ATOM_VELMORV_PLL_DPA_OUTPUT_ENUM || atom->get_atom_type() == "
        "CDB_ATOM_SUNDRAV_PLL_DPA_OUTPUT_ENUM",
        6945, 4347);
}

CDB_ATOM_NODE* rpt_get_fractional_pll_refclk_select(CDB_ATOM_NODE* atom) {
    return navigate(
        atom,
        {CDB_ATOM_VELMORV_FRACTIONAL_PLL_ENUM, CDB_ATOM_SUNDRAV_FRACTIONAL_PLL_ENUM,
         CDB_ATOM_PELLIXV_FRACTIONAL_PLL_ENUM},
        "atom->get_atom_type() == CDB_ATOM_VELMORV_FRACTIONAL_PLL_ENUM || atom->get_atom_type() == "
        "CDB_ATOM_SUNDRAV_FRACTIONAL_PLL_ENUM || atom->get_atom_type() == "
        "CDB_ATOM_PELLIXV_FRACTIONAL_PLL_ENUM",
        3259, 4510);
}

CDB_ATOM_NODE* rpt_get_counter_fractional_pll(CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        RPT_FAIL("atom != NULL");
    if (!type_is(atom, {CDB_ATOM_VELMORV_PLL_OUTPUT_COUNTER_ENUM, CDB_ATOM_SUNDRAV_PLL_OUTPUT_COUNTER_ENUM,
                        CDB_ATOM_PELLIXV_PLL_OUTPUT_COUNTER_ENUM}))
        RPT_FAIL(
            "atom->get_atom_type() == CDB_ATOM_VELMORV_PLL_OUTPUT_COUNTER_ENUM || atom->get_atom_type() == "
            "CDB_ATOM_SUNDRAV_PLL_OUTPUT_COUNTER_ENUM || atom->get_atom_type() == "
            "CDB_ATOM_PELLIXV_PLL_OUTPUT_COUNTER_ENUM");
    ZTL_ENUM_BASE source;
    if (const CGA_INTERFACE* cga = cga_current_interface())
        cga->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(5022), &source);
    int input = 0;
    if (source.get_int_value() == 0)
        input = 6958;
    else if (source.get_int_value() == 1)
        input = 6959;
    else
        return nullptr;
    return CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(atom, in_port(input), out_port(4347), 0, false,
                                                        nullptr);
}

// ---- channel cells ----

std::string rpt_lvds_port_source_name_string(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    if (atom == nullptr)
        RPT_FAIL("atom != 0");
    const CDB_ATOM_ITERM* in = atom->get_input_term_by_type(port, 0);
    if (in == nullptr || !in->is_connected())
        return RDB_NONE;
    return source_text(in, RDB_NONE);
}

std::string rpt_lvds_input_source_string(const RPT_COLLECTOR& collector, int index, CDB_ATOM_NODE* atom) {
    static const int korrin_ports[] = {33, 185, 186, 201, 206, 72, 71};
    static const int settings_ports[] = {33, 185, -1, -1, 206, 72, -1};
    const RPT_DEVICE_INFO& info = *collector.get_device_info();
    const int* ports = nullptr;
    if (rpt_flags::lvds_korrin_atoms(info))
        ports = korrin_ports;
    else if (rpt_flags::lvds_settings_interface(info))
        ports = settings_ports;
    if (ports == nullptr) {
        rpt_debug("%s", rpt_s_lvds_unsupported_text);
        return "";
    }
    if (index < 0 || index > 6 || ports[index] < 0) {
        rpt_debug("Illegal port input port.");
        return RDB_NONE;
    }
    const CDB_ATOM_ITERM* in = atom->get_input_term_by_type(in_port(ports[index]), 0);
    if (in == nullptr || !in->is_connected())
        return RDB_NONE;
    return source_text(in, "* ERROR *  No source");
}

std::string rpt_lvds_data_width_string(const RPT_COLLECTOR& collector, CDB_ATOM_NODE* atom) {
    const RPT_DEVICE_INFO& info = *collector.get_device_info();
    if (rpt_flags::lvds_korrin_atoms(info)) {
        if (const CDB_ATOM_KRN_LVDS_RX* rx = CDB_ATOM_KRN_LVDS_RX::cast(atom))
            return std::to_string(rx->get_data_width());
        if (const CDB_ATOM_KRN_LVDS_TX* tx = CDB_ATOM_KRN_LVDS_TX::cast(atom))
            return std::to_string(tx->get_data_width());
        rpt_debug("Unknown type for LVDS");
        return "0";
    }
    if (rpt_flags::lvds_settings_interface(info)) {
        long32 width = 0;
        if (const CGA_INTERFACE* cga = cga_current_interface())
            cga->get_int_data(atom, static_cast<CGA_INT_DATA_ENUM>(90), &width);
        return std::to_string(width);
    }
    rpt_debug("%s", rpt_s_lvds_unsupported_text);
    return "";
}

std::string rpt_lvds_tx_pin_name_string(CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        RPT_FAIL("atom");
    const int port = atom->is_serdes_dpa() ? 4604 : (atom->is_ir_fifo_userdes() ? 7825 : 3);
    const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(out_port(port), 0);
    if (oterm == nullptr)
        RPT_FAIL("oterm");
    return output_pin(oterm, nullptr);
}

std::string rpt_lvds_rx_pin_name_string(CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        RPT_FAIL("atom");
    const int port = atom->is_serdes_dpa() ? 3375 : (atom->is_ir_fifo_userdes() ? 6856 : 19);
    return input_pin(atom->get_input_term_by_type(in_port(port), 0), nullptr);
}

std::string rpt_lvds_output_pin_name_and_location(CDB_ATOM_NODE* atom, ulong32* location) {
    if (atom == nullptr)
        RPT_FAIL("atom");
    const CDB_ATOM_OTERM* oterm = nullptr;
    for (int port : {3, 4604, 7825}) {
        oterm = atom->get_output_term_by_type(out_port(port), 0);
        if (oterm != nullptr)
            break;
    }
    if (const CDB_ATOM_OTERM* buffer_out = atom->get_output_term_by_type(out_port(114), 0))
        oterm = buffer_out;
    if (oterm == nullptr)
        RPT_FAIL("oterm != 0");
    return output_pin(oterm, location);
}

std::string rpt_lvds_input_pin_name_and_location(CDB_ATOM_NODE* atom, ulong32* location) {
    if (atom == nullptr)
        RPT_FAIL("atom");
    const CDB_ATOM_ITERM* in = nullptr;
    for (int port : {19, 3375, 6856, 7}) {
        in = atom->get_input_term_by_type(in_port(port), 0);
        if (in != nullptr)
            break;
    }
    if (in == nullptr && atom->get_input_term_by_type(in_port(3309), 0) != nullptr) {
        CDB_ATOM_NODE* rs = rpt_get_fractional_pll_refclk_select(
            rpt_get_counter_fractional_pll(rpt_get_lvds_output_counter(atom)));
        if (rs == nullptr)
            RPT_FAIL("pll_refclk_select_atom != NULL");
        if (!type_is(rs, {CDB_ATOM_VELMORV_PLL_REFCLK_SELECT_ENUM, CDB_ATOM_SUNDRAV_PLL_REFCLK_SELECT_ENUM,
                          CDB_ATOM_PELLIXV_PLL_REFCLK_SELECT_ENUM}))
            RPT_FAIL("pll_refclk_select_atom->get_atom_type() == CDB_ATOM_VELMORV_PLL_REFCLK_SELECT_ENUM || "
                     "pll_refclk_select_atom->get_atom_type() == CDB_ATOM_SUNDRAV_PLL_REFCLK_SELECT_ENUM || "
                     "pll_refclk_select_atom->get_atom_type() == CDB_ATOM_PELLIXV_PLL_REFCLK_SELECT_ENUM");
        const int size = CUT_PLL_UTIL::get_input_port_size(rs, in_port(3298));
        for (int i = 0; i < size && in == nullptr; ++i) {
            const CDB_ATOM_ITERM* candidate =
                rs->get_input_term_by_type(in_port(3298), static_cast<unsigned short>(i));
            if (candidate != nullptr && candidate->is_connected())
                in = candidate;
        }
    }
    return input_pin(in, location);
}

std::string rpt_lvds_pll_name_string(CDB_ATOM_NODE* atom, bool second_port) {
    if (atom == nullptr)
        RPT_FAIL("atom");
    const CDB_ATOM_ITERM* in = lvds_clock_input(atom, second_port);
    const CDB_ATOM_OTERM* src = in != nullptr ? in->get_source() : nullptr;
    const bool dpa_clock = read_bool(atom, 44);
    if (src != nullptr) {
        CDB_ATOM_NODE* node = src->get_my_node();
        if (node == nullptr)
            RPT_FAIL("source_atom");
        if (node->is_pll())
            return name_of(node);
        if (node->is_pll_lvds_output()) {
            CDB_ATOM_NODE* counter = rpt_get_lvds_output_counter(node);
            // A PLL LVDS output that no output counter drives names no PLL.
            if (counter == nullptr)
                return "--";
            CDB_ATOM_NODE* fpll = rpt_get_counter_fractional_pll(counter);
            if (fpll == nullptr)
                RPT_FAIL("source_atom != NULL");
            return is_fractional_pll(fpll) ? name_of(fpll) : std::string("--");
        }
        return "--";
    }
    if (!dpa_clock || !is_dpa_receiver(atom))
        return "--";
    CDB_ATOM_NODE* dpa = rpt_get_lvds_dpa_output_atom(atom);
    if (dpa == nullptr)
        RPT_FAIL("source_atom != NULL");
    CDB_ATOM_NODE* fpll = rpt_get_dpa_output_fractional_pll(dpa);
    if (fpll == nullptr)
        RPT_FAIL("source_atom != NULL");
    return is_fractional_pll(fpll) ? name_of(fpll) : std::string("--");
}

std::string rpt_lvds_data_rate_string(CDB_ATOM_NODE* atom, bool second_port) {
    if (atom == nullptr)
        RPT_FAIL("atom");
    const CDB_ATOM_ITERM* in = lvds_clock_input(atom, second_port);
    const CDB_ATOM_OTERM* src = in != nullptr ? in->get_source() : nullptr;
    const bool dpa_clock = read_bool(atom, 44);
    CDB_ATOM_NODE* node = src != nullptr ? src->get_my_node() : nullptr;
    if (node != nullptr && node->is_pll()) {
        const int period = has_output_clock_periods(node)
                               ? CUT_PLL_UTIL::get_real_output_clock_period(
                                     node, src->get_port_type(), src->get_literal_index(), 0x80000001u)
                               : CUT_PLL_UTIL::get_nominal_vco_period(node, 0x80000001u);
        if (period == 0)
            return "0 Mbps";
        return mbps(BIG_TIME(static_cast<std::int64_t>(period)));
    }
    if (node != nullptr && node->is_pll_lvds_output()) {
        CDB_ATOM_NODE* counter = rpt_get_lvds_output_counter(node);
        // Without an output counter the rate is not known.
        if (counter == nullptr)
            return "--";
        return mbps(output_clock_frequency(counter));
    }
    if (src == nullptr && dpa_clock && is_dpa_receiver(atom)) {
        CDB_ATOM_NODE* dpa = rpt_get_lvds_dpa_output_atom(atom);
        if (dpa == nullptr)
            RPT_FAIL("dpa_output_atom != NULL");
        return mbps(output_clock_frequency(dpa));
    }
    return "--";
}

std::string rpt_lvds_clock_rate_string(CDB_ATOM_NODE* atom, BIG_TIME* out) {
    if (atom == nullptr)
        RPT_FAIL("atom");
    int port = -1;
    if (atom->implements(in_port(69)) && atom->get_input_term_by_type(in_port(69), 0) != nullptr)
        port = 69;
    else if (atom->implements(in_port(33)) && atom->get_input_term_by_type(in_port(33), 0) != nullptr)
        port = 33;
    if (port < 0)
        RPT_FAIL("source_atom != 0");
    const CDB_ATOM_ITERM* in = atom->get_input_term_by_type(in_port(port), 0);
    if (in == nullptr)
        RPT_FAIL("iterm");
    const CDB_ATOM_OTERM* src = in->get_source();
    if (src == nullptr)
        RPT_FAIL("oterm != 0");
    CDB_ATOM_NODE* node = src->get_my_node();
    if (node->is_pll()) {
        *out = has_output_clock_periods(node)
                   ? CUT_PLL_UTIL::get_real_output_clock_period_big_time(
                         node, src->get_port_type(), src->get_literal_index(), 0x80000001u)
                   : BIG_TIME(
                         static_cast<std::int64_t>(CUT_PLL_UTIL::get_nominal_vco_period(node, 0x80000001u)));
    } else if (node->is_pll_lvds_output()) {
        const CDB_ATOM_ITERM* counter_in = node->get_input_term_by_type(in_port(3309), 0);
        const CDB_ATOM_OTERM* counter_out = counter_in != nullptr ? counter_in->get_source() : nullptr;
        const CDB_ATOM_NODE* counter = counter_out != nullptr ? counter_out->get_my_node() : nullptr;
        if (counter != nullptr && counter->is_pll_output_counter())
            *out =
                BIG_TIME(static_cast<std::int64_t>(output_clock_frequency(counter).convert_to_tsm_delay()));
    }
    return mbps(*out);
}

bool rpt_lvds_clock_period_exceeds_limit(CDB_ATOM_NODE* atom) {
    BIG_TIME out(0);
    rpt_lvds_clock_rate_string(atom, &out);
    std::int64_t delay = out.convert_to_tsm_delay();
    if (atom->is_clkbuf())
        delay *= 2;
    return delay > 840;
}

std::string rpt_lvds_dpa_fifo_mode_string(CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM internal_family) {
    if (internal_family != 12) {
        rpt_debug("%s", rpt_s_lvds_unsupported_text);
        return "";
    }
    if (const CDB_ATOM_KRN_LVDS_RX* rx = CDB_ATOM_KRN_LVDS_RX::cast(atom))
        return rx->is_fifo_enabled() ? "Enable" : "Bypass";
    rpt_debug("Unknown type for LVDS");
    return "Bypass";
}

// ---- device queries ----

bool rpt_pkg_pin_data9_varies() {
    const DEV_DEVICE* device = current_device();
    const DEV_PKG_INFO* pkg = device != nullptr ? device->get_pkg_info() : nullptr;
    if (pkg == nullptr)
        return false;
    bool have_first = false;
    long32 first = 0;
    for (ulong32 pin = 0; pin < pkg->get_number_of_pins(); ++pin) {
        if (!pkg->is_valid_pin_int_enum(pin, 9))
            continue;
        const long32 value = pkg->get_pin_int_data(pin, 9);
        if (!have_first) {
            first = value;
            have_first = true;
        } else if (value != first) {
            return true;
        }
    }
    return false;
}

int rpt_pkg_max_pin_data9(const DEV_PKG_INFO* pkg) {
    int result = 0;
    for (ulong32 pin = 0; pkg != nullptr && pin < pkg->get_number_of_pins(); ++pin) {
        if (!pkg->is_valid_pin_int_enum(pin, 9))
            continue;
        const int value = pkg->get_pin_int_data(pin, 9);
        if (result == 0 || value > result)
            result = value;
    }
    return result;
}

std::vector<DEV_PART_ENUM>& rpt_get_migration_part_list(std::vector<DEV_PART_ENUM>& parts) {
    const DEV_DEVICE* device = current_device();
    if (device == nullptr)
        RPT_FAIL("device != 0");
    // A device without migration information has no migration chain.
    const DEV_MIGRATION_INFO* mig_info = device->get_migration_info();
    parts.clear();
    if (mig_info != nullptr)
        parts = mig_info->get_part_enum_list_in_migration_chain();
    return parts;
}

int rpt_get_migration_part_count() {
    std::vector<DEV_PART_ENUM> parts;
    return static_cast<int>(rpt_get_migration_part_list(parts).size());
}
