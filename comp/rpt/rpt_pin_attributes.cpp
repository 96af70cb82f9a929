#include "rpt_pin_attributes.h"
#include "rpt_check.h"

#include "rpt_collector.h"

#include "atomnet/cdb_atom_lut_view.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_pin_facts.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_pad_info.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "devutil/cut_dev_resource_util.h"
#include "gencore/gen_string.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_atom_util.h"
#include "netutil/cut_clkbuf_util.h"
#include "netutil/cut_lcell_util.h"
#include "reportbase/rdb_texts.h"
#include "routenet/cdb_re_netlist.h"
#include "sigintegrity/sin_value_utils.h"
#include "ztl_enum_sys.h"

#include <memory>
#include <unordered_set>
#include <vector>

namespace {

constexpr DB_INPUT_PORT_TYPE in_port(int port) {
    return static_cast<DB_INPUT_PORT_TYPE>(port);
}

constexpr DB_OUTPUT_PORT_TYPE out_port(int port) {
    return static_cast<DB_OUTPUT_PORT_TYPE>(port);
}

bool has_bit(const CDB_ATOM_NODE* atom, int bit) {
    return atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(bit));
}

const char* yes_no(bool yes) {
    return yes ? RDB_YES : RDB_NO;
}

std::string user_text(const char* text) {
    return text != nullptr ? text : "";
}

// The atom's first input or output of a port, at any literal index.
CDB_ATOM_ITERM* input_of_type(const CDB_ATOM_NODE* atom, int port) {
    return atom != nullptr ? atom->get_any_input_term_at_type(in_port(port)) : nullptr;
}

CDB_ATOM_NODE* source_atom(const CDB_ATOM_ITERM* iterm) {
    const CDB_ATOM_OTERM* source = iterm != nullptr ? iterm->get_source() : nullptr;
    return source != nullptr ? source->get_my_node() : nullptr;
}

// Atom kinds of the fan-out walks. A clock select hands its clock on to more clock network, so neither
// it nor what it feeds is a destination; router-created wires are looked through; logic cells and the
// plain registers count their fan-out whole.
bool is_pass_through(const CDB_ATOM_NODE* atom) {
    return atom->is_clksel();
}

bool is_second_pass_through(const CDB_ATOM_NODE* atom) {
    return CUT_LCELL_UTIL::atom_is_router_created_wire(atom);
}

bool is_logic_cell(const CDB_ATOM_NODE* atom) {
    return atom->is_lcell() || atom->is_lcell_comb() || atom->is_lcell_ff();
}

bool is_second_register(const CDB_ATOM_NODE* atom) {
    return atom->is_ff();
}

bool is_register(const CDB_ATOM_NODE* atom) {
    return atom->is_ff() || atom->is_lcell_ff();
}

// Output terms still to walk; each is walked once, so a loop in the netlist ends the walk.
class OTERM_STACK {
public:
    void push_connected_outputs(const CDB_ATOM_NODE* atom, bool skip_clock_feedback) {
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
            CDB_ATOM_OTERM* oterm = *it;
            if (oterm == nullptr || !cdb_is_connected(oterm))
                continue;
            if (skip_clock_feedback && oterm->is_used_as(out_port(378)))
                continue;
            push(oterm);
        }
    }
    void push(CDB_ATOM_OTERM* oterm) {
        if (m_seen.insert(oterm).second)
            m_stack.push_back(oterm);
    }
    bool empty() const { return m_stack.empty(); }
    CDB_ATOM_OTERM* pop() {
        CDB_ATOM_OTERM* oterm = m_stack.back();
        m_stack.pop_back();
        return oterm;
    }

private:
    std::vector<CDB_ATOM_OTERM*> m_stack;
    std::unordered_set<const CDB_ATOM_OTERM*> m_seen;
};

unsigned sum_fanout_nodes(const CDB_ATOM_NODE* atom, bool registered) {
    unsigned count = 0;
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
        if (*it != nullptr && (*it)->is_registered() == registered)
            count += (*it)->get_number_of_fanout_nodes();
    return count;
}

// A setting of the atom read through the settings interface; -1 (all ones) when absent.
long32 int_setting(const CDB_ATOM_NODE* atom, int setting) {
    long32 value = -1;
    if (const CGA_INTERFACE* cga = cga_current_interface())
        cga->get_int_data(atom, static_cast<CGA_INT_DATA_ENUM>(setting), &value);
    return value;
}

std::string int_setting_text(CDB_ATOM_NODE* atom, int setting) {
    RPT_CHECK(atom != NULL);
    RPT_CHECK(atom->is_io_pad());
    const CDB_ATOM_NODE* obuf = CUT_ATOM_IO::get_output_buffer(atom, nullptr);
    RPT_CHECK(obuf != NULL);
    const long32 value = int_setting(obuf, setting);
    return value == -1 ? std::string(RDB_NO) : gen_itoa(value, 10);
}

std::string group_text(int value) {
    return std::string("Group ") + gen_itoa(value, 10);
}

const HDB_INT_OPTION* group_option(const HDB_INSTANCE_NAME* name) {
    return HDB_INT_OPTION::get_int_option(name, static_cast<ACF_VARIABLE_TYPE_ENUM>(659));
}

const HDB_INSTANCE_NAME* primary_oterm_name(const CDB_ATOM_NODE* atom) {
    const CDB_ATOM_OTERM* oterm = cdb_atom_get_primary_oterm(atom);
    return oterm != nullptr ? oterm->get_instance_name() : nullptr;
}

// The driver of a pin's output enable, and whether the enable reaches the pin inverted.
struct OE_DRIVER {
    const CDB_ATOM_OTERM* driver = nullptr;
    bool inverted = false;
};

OE_DRIVER find_oe_driver(CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM internal_family) {
    OE_DRIVER result;
    CDB_ATOM_NODE* target = atom->is_io_pad() ? CUT_ATOM_IO::get_output_buffer(atom, nullptr) : atom;
    if (target == nullptr)
        return result;
    CDB_ATOM_ITERM* term = input_of_type(target, 21);
    bool open_drain = false;
    if ((term == nullptr || term->is_logical_vcc()) && CUT_ATOM_IO::get_open_drain(target)) {
        // An open-drain output is enabled by its data.
        term = atom->is_io_pad() ? input_of_type(target, 9) : input_of_type(atom, 19);
        open_drain = true;
    }
    if (term == nullptr)
        return result;
    result.inverted = atom->is_active_high(term->get_any_usage_as()) == term->is_inverted();
    if (open_drain)
        result.inverted = !result.inverted;
    const CDB_ATOM_ITERM* real_term = CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(term);
    result.driver = real_term != nullptr ? real_term->get_source() : nullptr;
    const int family = static_cast<int>(internal_family);
    if (result.driver != nullptr && (family == 56 || family == 12) &&
        result.driver->is_used_as(DB_COMB_OUT)) {
        // A logic cell whose LUT is constant does not drive the enable.
        const CDB_ATOM_LUT_VIEW* lut = CDB_ATOM_LUT_VIEW::find(result.driver->get_my_node());
        if (lut != nullptr) {
            const std::uint32_t mask = lut->get_lut_mask(result.driver);
            if (mask == 0 || mask == 65535)
                result.driver = nullptr;
        }
    }
    return result;
}

// The group assigned to the pin's primary output, else the enable's driver as the source. A negative
// group there leaves both texts as they are.
void take_own_group_or_driver(CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM internal_family, std::string& source,
                              std::string& group) {
    const HDB_INT_OPTION* own = group_option(primary_oterm_name(atom));
    if (own == nullptr) {
        const OE_DRIVER oe = find_oe_driver(atom, internal_family);
        source =
            oe.driver != nullptr ? oe.driver->get_string_hpath() + (oe.inverted ? " (inverted)" : "") : "-";
        group = "-";
    } else if (own->get_value() >= 0) {
        group = group_text(own->get_value());
        source = "-";
    }
}

} // namespace

CDB_ATOM_OTERM* rpt_get_any_output_term_at_type(const CDB_ATOM_NODE* atom, int port) {
    if (atom == nullptr)
        return nullptr;
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
        if (*it != nullptr && static_cast<int>((*it)->get_port_type()) == port)
            return *it;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Pin filter and device queries

bool rpt_is_reportable_user_pin(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io) {
    RPT_CHECK(atom != NULL && cut_io != NULL);
    return atom->is_pin() && !cut_io->is_pin_skipped_in_reports(atom) && !rpt_is_excluded_pin_atom(atom);
}

bool rpt_device_has_termination_control_block(const DEV_DEVICE* device) {
    const DEV_BASIC_INFO* basic = device != nullptr ? device->get_basic_info() : nullptr;
    const DEV_ELEMENT_DESC* io_elem_desc = basic != nullptr ? basic->get_element_by_enum(163) : nullptr;
    RPT_CHECK(io_elem_desc != 0);
    return io_elem_desc->get_bool_data(5);
}

bool rpt_device_supports_pad_feature(const DEV_DEVICE* device, int pad_bool_id) {
    if (!rpt_device_has_termination_control_block(device))
        return true;
    const DEV_PAD_INFO* pad_info = device->get_pad_info();
    if (pad_info == nullptr || !pad_info->is_valid_bool_enum(pad_bool_id))
        return true;
    return pad_info->get_bool_data(pad_bool_id);
}

bool rpt_io_standards_have_table(const DEV_PAD_INFO* pad_info, int table_id) {
    if (pad_info == nullptr)
        return false;
    for (const DEV_IO_STANDARD_DESC* desc : pad_info->get_io_standard_descs())
        if (desc != nullptr && desc->is_valid_2d_int_enum(table_id))
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Fan-out

std::string rpt_get_pin_combinational_fanout(CDB_ATOM_NODE* atom) {
    RPT_CHECK(atom != NULL);
    if (!atom->is_io_pad())
        return gen_itoa(static_cast<long32>(sum_fanout_nodes(atom, false)), 10);
    bool shared = false;
    const CDB_ATOM_NODE* ibuf = CUT_ATOM_IO::get_input_buffer(atom, &shared);
    if (shared || ibuf == nullptr)
        return "0";
    CDB_ATOM_OTERM* data_out = rpt_get_any_output_term_at_type(ibuf, 114);
    if (!cdb_is_connected(data_out))
        return "0";

    unsigned count = 0;
    OTERM_STACK stack;
    stack.push(data_out);
    while (!stack.empty()) {
        const CDB_ATOM_OTERM* oterm = stack.pop();
        const CDB_ATOM_NODE* owner = oterm->get_my_node();
        for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it) {
            const CDB_ATOM_ITERM* iterm = *it;
            const CDB_ATOM_NODE* dest = iterm->get_my_node();
            if (dest == nullptr)
                continue;
            const bool pure_clkbuf = dest->is_clkbuf() && CUT_CLKBUF_UTIL::is_pure_clkbuf(dest);
            if (is_pass_through(dest) || is_pass_through(owner) || is_second_pass_through(dest) ||
                pure_clkbuf) {
                stack.push_connected_outputs(dest, dest->is_clkbuf());
                continue;
            }
            const bool data_input = iterm->is_used_as(DB_DATA_IN);
            if (dest->is_delay_chain() || (dest->is_ddio_in() && data_input) ||
                (is_logic_cell(dest) && dest->get_primitive_type() == 394 && data_input))
                continue;
            ++count;
        }
    }
    return gen_itoa(static_cast<long32>(count), 10);
}

std::string rpt_get_pin_registered_fanout(CDB_ATOM_NODE* atom) {
    RPT_CHECK(atom != NULL);
    if (!atom->is_io_pad())
        return gen_itoa(static_cast<long32>(sum_fanout_nodes(atom, true)), 10);
    bool shared = false;
    const CDB_ATOM_NODE* ibuf = CUT_ATOM_IO::get_input_buffer(atom, &shared);
    if (shared)
        return "0";
    const CDB_ATOM_NODE* in_reg = CUT_ATOM_IO::get_in_reg_from_ibuf(ibuf);
    if (in_reg == nullptr)
        return "0";

    unsigned count = 0;
    OTERM_STACK stack;
    stack.push_connected_outputs(in_reg, false);
    while (!stack.empty()) {
        const CDB_ATOM_OTERM* oterm = stack.pop();
        const CDB_ATOM_NODE* owner = oterm->get_my_node();
        if (is_logic_cell(owner) || is_second_register(owner)) {
            count += oterm->get_number_of_fanout_nodes();
            continue;
        }
        for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it) {
            const CDB_ATOM_NODE* dest = (*it)->get_my_node();
            if (dest == nullptr)
                continue;
            if (!is_pass_through(dest) && !is_second_pass_through(dest) && !is_second_register(dest))
                ++count;
            else
                stack.push_connected_outputs(dest, false);
        }
    }
    return gen_itoa(static_cast<long32>(count), 10);
}

// ---------------------------------------------------------------------------------------------------------
// Registers and power-up

std::string rpt_get_pin_input_register(CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM base_family,
                                       CUT_ATOM_IO* cut_io) {
    RPT_CHECK(atom != NULL && cut_io != NULL);
    const int family = static_cast<int>(base_family);
    if (family == 35 || family == 37) {
        const CDB_ATOM_OTERM* data_out = rpt_get_any_output_term_at_type(atom, 3);
        if (data_out != nullptr)
            for (auto it = data_out->begin_iterm_fanout(); it != data_out->end_iterm_fanout(); ++it)
                if ((*it)->is_used_as(in_port(148)))
                    return RDB_YES;
        return RDB_NO;
    }
    return yes_no(cut_io->has_input_register(atom));
}

std::string rpt_get_pin_output_register(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io) {
    RPT_CHECK(atom != NULL && cut_io != NULL);
    if (cut_io->has_output_register(atom))
        return RDB_YES;
    const CDB_ATOM_NODE* obuf = atom->is_io_pad() ? CUT_ATOM_IO::get_output_buffer(atom, nullptr) : nullptr;
    if (obuf == nullptr)
        return RDB_NO;
    const CDB_ATOM_NODE* partner = CUT_ATOM_IO::get_pseudo_diff_output_from_obuf(obuf);
    const CDB_ATOM_ITERM* term = partner != nullptr ? input_of_type(partner, 10) : input_of_type(obuf, 9);
    if (term == nullptr)
        return RDB_NO;
    // Data reaches the buffer through at most two delay chains.
    if (cdb_is_connected(term) && !term->is_vcc_or_gnd()) {
        for (int step = 0; step < 2 && term != nullptr; ++step) {
            const CDB_ATOM_NODE* chain = CUT_ATOM_UTIL::get_atom_via_iterm_oterm(term, DB_DATA_OUT);
            if (chain == nullptr || !chain->is_delay_chain())
                break;
            term = CUT_ATOM_UTIL::get_input_term_by_type(chain, DB_DATA_IN);
        }
    }
    if (term == nullptr || !cdb_is_connected(term) || term->is_vcc_or_gnd())
        return RDB_NO;
    const CDB_ATOM_NODE* driver = CUT_ATOM_UTIL::get_atom_via_iterm(term);
    return yes_no(driver != nullptr && is_register(driver));
}

std::string rpt_get_pin_oe_register(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io) {
    RPT_CHECK(atom != NULL && cut_io != NULL);
    return yes_no(cut_io->has_oe_register(atom));
}

std::string rpt_get_pin_powers_up(CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM base_family, CUT_ATOM_IO* cut_io) {
    RPT_CHECK(atom != NULL && cut_io != NULL);
    if (static_cast<int>(base_family) == 37) {
        if (has_bit(atom, 4) || has_bit(atom, 6))
            for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
                for (const CDB_ATOM_ITERM* iterm : (*it)->get_fanout()) {
                    const CDB_ATOM_NODE* dest = iterm->get_my_node();
                    if (dest != nullptr && dest->is_macrocell() && dest->powers_up())
                        return RDB_YES;
                }
        if (has_bit(atom, 5) || has_bit(atom, 6))
            for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it) {
                const CDB_ATOM_NODE* source = cdb_is_connected(*it) ? source_atom(*it) : nullptr;
                if (source != nullptr && source->is_macrocell() && source->powers_up())
                    return RDB_YES;
            }
        return RDB_NO;
    }
    const bool input = cdb_atom_is_used_as_input(atom) && cut_io->input_register_powers_up(atom);
    const bool output = cdb_atom_is_used_as_output(atom) && cut_io->output_register_powers_up(atom);
    return yes_no(input || output);
}

// ---------------------------------------------------------------------------------------------------------
// Electrical attributes

std::string rpt_get_pin_slew_rate(CDB_ATOM_NODE* atom) {
    RPT_CHECK(atom != NULL);
    if (!atom->is_io_pad())
        return yes_no(cdb_atom_is_slow_slew_rate(atom));
    if (!cdb_atom_is_used_as_output(atom) && !cdb_atom_is_bidir(atom))
        return RDB_NO;
    const CDB_ATOM_NODE* obuf = CUT_ATOM_IO::get_output_buffer(atom, nullptr);
    RPT_CHECK(obuf != NULL);
    const long32 value = int_setting(obuf, 285);
    return value == -1 ? std::string(RDB_NO) : gen_itoa(value, 10);
}

std::string rpt_get_pin_pci_io(CDB_ATOM_NODE* atom) {
    RPT_CHECK(atom != NULL);
    return yes_no(atom->is_pci_io_enabled());
}

std::string rpt_get_pin_open_drain(CDB_ATOM_NODE* atom) {
    RPT_CHECK(atom != NULL);
    return yes_no(CUT_ATOM_IO::get_open_drain(atom));
}

std::string rpt_get_pin_tri_primitive(CDB_ATOM_NODE* atom) {
    RPT_CHECK(atom != NULL);
    if (atom->implements(DB_OUTPUT_ENABLE) && input_of_type(atom, DB_OUTPUT_ENABLE) != nullptr)
        return RDB_YES;
    if (atom->is_io_pad()) {
        const CDB_ATOM_NODE* obuf = CUT_ATOM_IO::get_output_buffer(atom, nullptr);
        if (obuf != nullptr && cdb_is_connected(input_of_type(obuf, DB_OUTPUT_ENABLE)))
            return RDB_YES;
    }
    return RDB_NO;
}

std::string rpt_get_pin_bus_hold(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io) {
    RPT_CHECK(atom != NULL && cut_io != NULL);
    return yes_no(cut_io->has_bus_hold(atom));
}

std::string rpt_get_pin_weak_pull_up(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io) {
    RPT_CHECK(atom != NULL && cut_io != NULL);
    return cut_io->has_weak_pull_up(atom) ? "On" : "Off";
}

std::string rpt_get_pin_turbo_bit(CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM base_family) {
    RPT_CHECK(atom != NULL);
    if (static_cast<int>(base_family) != 37)
        return yes_no(atom->is_turbo());
    if (has_bit(atom, 5))
        for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it) {
            const CDB_ATOM_NODE* source = cdb_is_connected(*it) ? source_atom(*it) : nullptr;
            if (source != nullptr && source->is_macrocell() && source->is_turbo())
                return RDB_YES;
        }
    return RDB_NO;
}

std::string rpt_get_pin_oct_impedance_matching(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io, bool input_side) {
    RPT_CHECK(atom != NULL && cut_io != NULL);
    DEV_OCT_IMPEDANCE_MATCHING_ENUM value = static_cast<DEV_OCT_IMPEDANCE_MATCHING_ENUM>(1);
    if (atom->is_io_pad()) {
        const CDB_ATOM_NODE* buffer = input_side ? CUT_ATOM_IO::get_input_buffer(atom, nullptr)
                                                 : CUT_ATOM_IO::get_output_buffer(atom, nullptr);
        if (buffer != nullptr) {
            ZTL_ENUM_TYPE<DEV_OCT_IMPEDANCE_MATCHING_ENUM> setting;
            const CGA_INTERFACE* cga = cga_current_interface();
            const bool res =
                cga != nullptr && cga->get_enum_data(buffer, static_cast<CGA_ENUM_DATA_ENUM>(19), &setting);
            RPT_CHECK(res);
            value = setting.get_value();
        }
    } else {
        value = cut_io->get_oct_impedance_matching(atom);
    }
    return user_text(dstr_get_user_string(value));
}

std::string rpt_get_pin_termination_control_block(CDB_ATOM_NODE* atom) {
    RPT_CHECK(atom != NULL);
    const CDB_ATOM_NODE* obuf = atom->is_io_pad() ? CUT_ATOM_IO::get_output_buffer(atom, nullptr) : nullptr;
    const CDB_ATOM_ITERM* term = input_of_type(obuf, 390);
    if (term == nullptr || term->is_vcc_or_gnd() || term->get_source() == nullptr)
        return RDB_NONE;
    const CDB_ATOM_NODE* traversal_atom = source_atom(term);
    RPT_CHECK(traversal_atom != NULL);
    if (traversal_atom->is_termination())
        return traversal_atom->get_string_hpath();
    if (!traversal_atom->is_termination_s2p_logic())
        return RDB_NONE;
    const CDB_ATOM_ITERM* s2p_term = input_of_type(traversal_atom, 555);
    if (s2p_term == nullptr)
        s2p_term = input_of_type(traversal_atom, 7176);
    if (s2p_term == nullptr || s2p_term->is_vcc_or_gnd())
        return RDB_NONE;
    traversal_atom = source_atom(s2p_term);
    RPT_CHECK(traversal_atom != NULL);
    return traversal_atom->is_termination() ? traversal_atom->get_string_hpath() : std::string(RDB_NONE);
}

std::string rpt_get_pin_io_bypass_out(CDB_ATOM_NODE* atom) {
    RPT_CHECK(atom != NULL);
    const CDB_ATOM_ITERM* data_in = input_of_type(atom, DB_DATA_IN);
    const CDB_ATOM_NODE* driver = source_atom(data_in);
    const CDB_RE_NODE* pin_re = atom->get_routing_element();
    const CDB_RE_OBJECT* pin_re_iterm = data_in != nullptr ? data_in->get_equivalent_re_iterm() : nullptr;
    const CDB_RE_NODE* driver_re = driver != nullptr ? driver->get_routing_element() : nullptr;
    if (driver == nullptr || pin_re == nullptr || pin_re_iterm == nullptr || driver_re == nullptr ||
        !pin_re_iterm->is_connected() || pin_re == driver_re)
        return RDB_NO;
    // Walk back along the routing from the pin towards its driver; a loop in the routing ends the walk.
    std::unordered_set<const CDB_RE_NODE*> seen;
    const CDB_RE_NODE* current_re = pin_re;
    const CDB_RE_OBJECT* current_re_iterm = pin_re_iterm;
    while (seen.insert(current_re).second) {
        if (static_cast<int>(current_re->get_re_type()) == 430)
            return RDB_YES;
        const CDB_RE_OBJECT* current_re_oterm = current_re_iterm->get_source();
        RPT_CHECK(current_re_oterm != NULL);
        current_re = current_re_oterm->get_my_node();
        RPT_CHECK(current_re != NULL);
        if (current_re == driver_re)
            break;
        current_re_iterm = current_re->get_single_iterm();
        RPT_CHECK(current_re_iterm != NULL);
    }
    return RDB_NO;
}

std::string rpt_get_pin_current_strength(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io) {
    RPT_CHECK(atom != NULL && cut_io != NULL);
    const int standard = static_cast<int>(rpt_get_pin_io_standard(atom));
    const int matching = static_cast<int>(cut_io->get_oct_impedance_matching(atom));
    if (CUT_ATOM_IO::is_series_oct(matching) || CUT_ATOM_IO::is_parallel_oct(matching))
        return RDB_NONE;
    if (standard == 14 || standard == 15 || standard == 17 || standard == 18 || standard == 19)
        return RDB_PCI_COMPLIANT;
    return user_text(dstr_get_user_string(cut_io->get_current_strength(atom)));
}

std::string rpt_get_pin_duty_cycle_delay(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io) {
    RPT_CHECK(atom != NULL && cut_io != NULL);
    if (!atom->is_io_pad() || (!cdb_atom_is_used_as_output(atom) && !cdb_atom_is_bidir(atom)))
        return std::string();
    return gen_itoa(cut_io->get_output_duty_cycle_delay(atom), 10);
}

std::string rpt_get_pin_duty_cycle_control(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io) {
    RPT_CHECK(atom != NULL && cut_io != NULL);
    if (!cdb_atom_is_used_as_output(atom) && !cdb_atom_is_bidir(atom))
        return std::string();
    return user_text(dstr_get_user_string(cut_io->get_output_duty_cycle(atom)));
}

std::string rpt_get_pin_io_bank(const DEV_PAD_INFO* pad_info, CDB_ATOM_NODE* atom) {
    RPT_CHECK(pad_info != NULL && atom != NULL);
    if (atom->get_location_index() == ZEN_ALL_ONES)
        return RDB_NONE;
    const DEV_PAD* pad = pad_info->get_pad_by_global_id(atom->get_location_index());
    if (pad == nullptr || !pad->is_valid_int_enum(2))
        return RDB_NONE;
    std::string name;
    CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(pad_info, static_cast<int>(pad->get_int_data(2)), name);
    return name;
}

std::string rpt_get_pin_pre_emphasis(CDB_ATOM_NODE* atom) {
    return int_setting_text(atom, 99);
}

std::string rpt_get_pin_differential_voltage(CDB_ATOM_NODE* atom) {
    return int_setting_text(atom, 100);
}

std::string rpt_get_pin_output_load(CDB_ATOM_NODE* atom) {
    const CDB_ATOM_NODE* io_atom = atom;
    RPT_CHECK(io_atom != NULL);
    long32 load = SIN_VALUE_UTILS::get_io_output_load(atom);
    if (load < 0) {
        const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
        const DEV_PAD_INFO* pad_info = device != nullptr ? device->get_pad_info() : nullptr;
        RPT_CHECK(pad_info != 0);
        const DEV_IO_STANDARD_DESC* desc =
            pad_info->get_default_desc_for_io_standard(rpt_get_pin_io_standard(atom));
        if (desc != nullptr && desc->is_valid_int_enum(23))
            load = desc->get_int_data(23);
    }
    if (load < 0)
        return "Unspecified";
    return gen_itoa(load, 10) + " pF";
}

// ---------------------------------------------------------------------------------------------------------
// Output enable

void RPT_COLLECTOR::get_output_enable_source_and_group(CDB_ATOM_NODE* atom, std::string& source,
                                                       std::string& group) {
    if (atom == nullptr || !atom->is_pin() || !CUT_ATOM_IO::is_available(m_base_device_family))
        return;
    std::unique_ptr<CUT_ATOM_IO> cut_io(
        CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), m_base_device_family, false));
    RPT_CHECK(cut_io != NULL);
    if (!rpt_is_reportable_user_pin(atom, cut_io.get()) && !cut_io->is_pin_of_class(atom, 1))
        return;

    if (has_bit(atom, 5)) {
        CDB_ATOM_NODE* target = atom->is_io_pad() ? CUT_ATOM_IO::get_output_buffer(atom, nullptr) : atom;
        const HDB_INSTANCE_NAME* iname = target != nullptr ? primary_oterm_name(target) : nullptr;
        if (iname == nullptr)
            RPT_FAIL("iname!=NULL");
        // The first group assignment among the pin's names, preferring those without flag 9.
        std::vector<const HDB_INSTANCE_NAME*> names;
        cut_io->collect_all_inames_for_io_assignments_reading(atom, names, false, false);
        const HDB_INT_OPTION* plain = nullptr;
        const HDB_INT_OPTION* flagged = nullptr;
        for (const HDB_INSTANCE_NAME* name : names) {
            const HDB_INT_OPTION* option = group_option(name);
            if (option == nullptr)
                continue;
            const HDB_INT_OPTION*& first = option->test_flag(9) ? flagged : plain;
            if (first == nullptr)
                first = option;
        }
        const HDB_INT_OPTION* option = plain != nullptr ? plain : flagged;
        source = "-";
        group = "-";
        if (option != nullptr && option->get_value() >= 0)
            group = group_text(option->get_value());
        else if (option != nullptr)
            take_own_group_or_driver(atom, m_internal_device_family, source, group);
    } else if (has_bit(atom, 6)) {
        take_own_group_or_driver(atom, m_internal_device_family, source, group);
    }
}
