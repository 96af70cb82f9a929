// The on-chip termination groups and their factory rows.
#include "asmio_termination.h"

#include "bitsbase/asmdb_arch_group.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_pad_info.h"
#include "devicetext/dev_strings.h"
#include "netutil/cut_atom_util.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"

#include "asmio_buffer.h"
#include "asmio_internal.h"

#include "compframe/cmp_setting_domains.h"

#include <algorithm>
#include <string>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asmio_dynamic_oct_skip_ibuf_existence_check",
                                          "oct_skip_input_port_connection_check"};
} // namespace

using namespace asmio_buffer;

namespace {

using MODEL = ASMIO_MODULAR_IO_PIN_MODEL;

enum : int { SETTING_OCT_TYPE = 19, SETTING_SHIFT_SERIES = 247 };
enum : int {
    PAD_IS_OCTRUP = 35,
    PAD_IS_OCTRDN = 36,
    PAD_CALIBRATION = 37,
    PAD_64 = 64,
    PAD_PAIR_PIN = 66,
    PAD_TRUE_DIFF_IN = 122,
    PAD_TRUE_DIFF_OUT = 123,
};
const DB_OUTPUT_PORT_TYPE PAD_TO_IBUF = DB_OUTPUT_PORT_TYPE(116);
const DB_INPUT_PORT_TYPE PAD_FROM_OBUF = DB_INPUT_PORT_TYPE(24);
const DB_OUTPUT_PORT_TYPE BUFFER_OUT = DB_OUTPUT_PORT_TYPE(114);
const DB_INPUT_PORT_TYPE IBUF_FROM_PAD = DB_INPUT_PORT_TYPE(10);
const DB_INPUT_PORT_TYPE OBUF_DYNAMIC_OCT = DB_INPUT_PORT_TYPE(567);
const int OCT_CONTROL_USAGE = 390;
const int SERIES_25_OHMS_WITH_CALIBRATION = 19;

bool in_range(int value, int first, int last) { return value >= first && value <= last; }

// The input-buffer terminations the LVDS termination-enable group takes: off, differential, and the
// calibrated parallel kinds. The group is in the I/O tables of Sundra V only (base family 8), where an
// input buffer's termination outside these is refused by its domain before any setting group runs.
const std::vector<CMP_VALUE_RANGE> k_lvds_enable_ibuf_kinds = {{1, 1}, {4, 4}, {21, 21}, {34, 38}};

bool lvds_enable_takes(int kind) {
    return cmp_in_ranges(kind, k_lvds_enable_ibuf_kinds);
}

const CMP_DOMAIN_OWNER s_domain_owner(ASMIO_TAG);
[[maybe_unused]] const bool s_domains_registered = [] {
    CMP_SETTING_DOMAIN domain{CGA_KIND_ENUM, SETTING_OCT_TYPE, k_lvds_enable_ibuf_kinds,
                              "an input buffer's termination on Sundra V"};
    domain.role = CDB_ATOM_ROLE_IO_IBUF;
    domain.families = {8};
    return cmp_register_setting_domains(ASMIO_TAG, {domain});
}();

int read_kind(const CDB_ATOM_NODE* buffer) { return asmio_read_enum(buffer, SETTING_OCT_TYPE, "Illegal pin state"); }

std::string kind_text(int kind) {
    const char* text = dstr_get_debug_string(DEV_OCT_IMPEDANCE_MATCHING_ENUM(kind));
    return text != nullptr ? text : std::to_string(kind);
}

// Whether an input buffer's kind is calibrated parallel termination; an unknown kind stops.
bool ibuf_rt(int kind, const char* unknown_prefix = "Invalid ibuf impedance matching enum: ") {
    if (kind == 1 || kind == 4 || in_range(kind, 30, 33))
        return false;
    if (kind == 21 || in_range(kind, 34, 38))
        return true;
    ASMIO_GROUP_FAIL(std::string(unknown_prefix) + kind_text(kind));
}

// Whether an output buffer's kind is series termination; an unknown kind stops.
bool obuf_series(int kind) {
    if (kind == 1 || in_range(kind, 22, 33))
        return false;
    if (in_range(kind, 13, 20))
        return true;
    ASMIO_GROUP_FAIL("Invalid obuf impedance matching enum: " + kind_text(kind));
}

bool calibrated_kind(int kind) { return kind == 14 || kind == 16 || kind == 19 || kind == 20 || kind == 21; }

CDB_ATOM_NODE* source_node(const CDB_ATOM_ITERM* term) {
    return term != nullptr && term->get_source() != nullptr ? term->get_source()->get_my_node() : nullptr;
}

bool constant_at_active_level(const CDB_ATOM_NODE* atom, const CDB_ATOM_ITERM* term, DB_INPUT_PORT_TYPE port) {
    return term->is_vcc_or_gnd() && term->is_vcc() == atom->is_active_high(port);
}

// The output buffer that drives a pad's input 24 (null when unconnected); it must be an output buffer.
CDB_ATOM_NODE* output_buffer_of_pad(const CDB_ATOM_NODE* pad_atom) {
    CDB_ATOM_ITERM* term = pad_atom->get_input_term_by_type(PAD_FROM_OBUF, 0);
    if (!cdb_is_connected(term))
        return nullptr;
    CDB_ATOM_NODE* obuf = source_node(term);
    ASMIO_GROUP_CHECK(obuf != nullptr && obuf->is_io_obuf(), "obuf_atom->is_io_obuf()");
    return obuf;
}

// The rt of an input buffer after the dynamic control of the pad's output buffer: a driven control, or
// one tied to its inactive level, drops it; one tied to its active level needs it.
bool rt_after_dynamic_control(const CDB_ATOM_NODE* pad_atom, bool rt) {
    const CDB_ATOM_NODE* obuf = output_buffer_of_pad(pad_atom);
    if (obuf == nullptr)
        return rt;
    const CDB_ATOM_ITERM* control = obuf->get_input_term_by_type(OBUF_DYNAMIC_OCT, 0);
    if (!cdb_is_connected(control))
        return rt;
    if (!constant_at_active_level(obuf, control, OBUF_DYNAMIC_OCT))
        return false;
    ASMIO_GROUP_CHECK(rt, "use_rt_calibration");
    return rt;
}

// The pad of the atom's routing element, which both must exist.
const DEV_PAD* routing_pad(const CDB_ATOM_NODE* atom) {
    const CDB_RE_NODE* re = atom->get_routing_element();
    ASMIO_GROUP_CHECK(re != nullptr, "re != NULL");
    const DEV_PAD* pad = pad_at(static_cast<ulong32>(re->get_global_id()));
    ASMIO_GROUP_CHECK(pad != nullptr, "pad != NULL");
    return pad;
}

void require_rup_rdn_valid(const DEV_PAD* pad) {
    ASMIO_GROUP_CHECK(pad->is_valid_bool_enum(PAD_IS_OCTRUP), "pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_OCTRUP_PAD)");
    ASMIO_GROUP_CHECK(pad->is_valid_bool_enum(PAD_IS_OCTRDN), "pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_OCTRDN_PAD)");
}

// Whether the atom feeds the calibration inputs of termination blocks (and nothing else).
bool calibration_fanout(const CDB_ATOM_NODE* atom) {
    bool driving_termination = false;
    bool driving_other = false;
    for (auto o = atom->begin_oterm(); o != atom->end_oterm(); ++o) {
        for (auto f = (*o)->begin_iterm_fanout(); f != (*o)->end_iterm_fanout(); ++f) {
            CDB_ATOM_ITERM* fanout = *f;
            ASMIO_GROUP_CHECK(fanout != nullptr && fanout->get_my_node() != nullptr, "fanout != NULL");
            const int usage = fanout->get_any_usage_as();
            if (usage == 383 || usage == 384 || usage == 5449) {
                ASMIO_GROUP_CHECK(fanout->get_my_node()->is_termination(), "fanout->is_termination()");
                driving_termination = true;
            } else {
                driving_other = true;
            }
        }
    }
    ASMIO_GROUP_CHECK(!(driving_termination && driving_other), "!driving_other");
    return driving_termination;
}

// The connected OCT control inputs of a buffer.
std::vector<CDB_ATOM_ITERM*> oct_control_inputs(const CDB_ATOM_NODE* atom) {
    std::vector<CDB_ATOM_ITERM*> inputs;
    for (auto i = atom->begin_iterm(); i != atom->end_iterm(); ++i)
        if (*i != nullptr && cdb_is_connected(*i) && (*i)->get_any_usage_as() == OCT_CONTROL_USAGE)
            inputs.push_back(*i);
    return inputs;
}

const CUT_ATOM_IO* io_util() { return ASM_MODEL::s_cut_io_util; }

CDB_ATOM_NODE* pad_of_buffer(const CDB_ATOM_NODE* buffer) {
    CDB_ATOM_NODE* pad_atom = io_util() != nullptr ? io_util()->get_pad_from_buffer(buffer, true) : nullptr;
    ASMIO_GROUP_CHECK(pad_atom != nullptr, "pad_atom != NULL");
    return pad_atom;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_TERMINATION_MODE::ASMIO_MIO_TERMINATION_MODE(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group),
      m_skip_ibuf_existence_check(cfg_is_on("asmio_dynamic_oct_skip_ibuf_existence_check", false)) {}

CDB_ATOM_NODE* ASMIO_MIO_TERMINATION_MODE::dynamic_control_pad(CDB_ATOM_NODE* obuf) const {
    const CDB_ATOM_ITERM* control = obuf->get_input_term_by_type(OBUF_DYNAMIC_OCT, 0);
    if (!cdb_is_connected(control) || control->is_vcc_or_gnd())
        return nullptr;
    CDB_ATOM_OTERM* out = obuf->get_output_term_by_type(BUFFER_OUT, 0);
    CDB_ATOM_NODE* pad_atom =
        out != nullptr && out->get_first_fanout() != nullptr ? out->get_first_fanout()->get_my_node() : nullptr;
    ASMIO_GROUP_CHECK(pad_atom != nullptr && pad_atom->is_io_pad(), "pad_atom->is_io_pad()");
    if (!m_skip_ibuf_existence_check)
        ASMIO_GROUP_CHECK(cdb_is_connected(pad_atom->get_output_term_by_type(PAD_TO_IBUF, 0)),
                          "dynamic OCT is connected to OBUF, but no IBUF exists");
    return pad_atom;
}

void ASMIO_MIO_TERMINATION_MODE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !atom->is_io_pad())
        return;
    bool has_ibuf = false, has_obuf = false, rt = false, series = false, dynamic = false;
    if (CDB_ATOM_NODE* ibuf = input_buffer_of_pad(atom)) {
        has_ibuf = true;
        rt = rt_after_dynamic_control(atom, ibuf_rt(read_kind(ibuf)));
    }
    if (atom->test_bit(CDB_ATOM_BITS_ENUM(6)))
        rt = false;
    CDB_ATOM_ITERM* from_obuf = atom->get_input_term_by_type(PAD_FROM_OBUF, 0);
    CDB_ATOM_NODE* obuf = cdb_is_connected(from_obuf) ? source_node(from_obuf) : nullptr;
    if (obuf != nullptr && obuf->is_io_obuf()) {
        has_obuf = true;
        series = obuf_series(read_kind(obuf));
        dynamic = dynamic_control_pad(obuf) != nullptr;
    }
    if (!has_ibuf && !has_obuf)
        return;
    const ulong32 value = rt ? 4 : dynamic && series ? 3 : dynamic ? 2 : series ? 1 : 0;
    mux_select(static_cast<ulong32>(index), value, streams);
}

void ASMIO_MIO_DYNAMIC_TERMINATION_CONTROL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !atom->is_io_obuf())
        return;
    mux_select(static_cast<ulong32>(index), dynamic_control_pad(atom) != nullptr ? 1 : 0, streams);
}

void ASMIO_MIO_PARALLEL_TERMINATION_CONTROL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !atom->is_io_ibuf())
        return;
    bool rt = ibuf_rt(read_kind(atom), "Invalid OCT impedance matching setting on ibuf.");
    CDB_ATOM_NODE* pad_atom = source_node(atom->get_input_term_by_type(IBUF_FROM_PAD, 0));
    ASMIO_GROUP_CHECK(pad_atom != nullptr && pad_atom->is_io_pad(), "pad_atom->is_io_pad()");
    rt = rt_after_dynamic_control(pad_atom, rt);
    mux_select(static_cast<ulong32>(index), rt ? 1 : 0, streams);
    const DEV_PAD* pad = pad_at(static_cast<ulong32>(pad_atom->get_location_index()));
    const bool differential = standard_flag(standard_at(pad, read_io_standard(pad_atom)), 11);
    if (!(differential && rt && pad_flag(pad, PAD_64)))
        return;
    const CDB_ATOM_NODE* partner = io_util() != nullptr ? io_util()->get_partner_pin(pad_atom) : nullptr;
    if (partner == nullptr)
        return;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = BLOCK_NO_TYPE;
    const ulong32 partner_index = ASM_MODEL::s_modular_io_pin_model->look_up_io_block_type_and_index(
        static_cast<unsigned int>(partner->get_location_index()), type);
    // A partner outside the I/O blocks has no index to write at.
    if (static_cast<long32>(partner_index) < 0)
        return;
    mux_select(partner_index, 1, streams);
}

void ASMIO_MIO_TERMINATION_CONTROL_ENABLE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1)
        return;
    routing_pad(atom);
    if (!atom->is_io_obuf())
        return;
    const int kind = read_kind(atom);
    bool calibrated = false;
    if (in_range(kind, 13, 20)) {
        calibrated = true;
    } else if (kind == 1 || in_range(kind, 22, 33)) {
        const CDB_ATOM_NODE* ibuf = CUT_ATOM_IO::get_input_buffer(pad_of_buffer(atom), nullptr);
        calibrated = ibuf != nullptr && ibuf_rt(read_kind(ibuf));
    } else {
        ASMIO_GROUP_FAIL("Invalid obuf impedance matching enum: " + kind_text(kind));
    }
    const std::vector<CDB_ATOM_ITERM*> inputs = oct_control_inputs(atom);
    if (!cfg_is_on("oct_skip_input_port_connection_check", false)) {
        for (CDB_ATOM_ITERM* input : inputs) {
            const CDB_ATOM_OTERM* oterm = input->get_source();
            ASMIO_GROUP_CHECK(oterm != nullptr, "oterm != NULL");
            const int source_type = oterm->get_any_usage_as();
            ASMIO_GROUP_CHECK(source_type == 518 || source_type == 8037,
                              "source_type == DB_SERIES_TERMINATION_CONTROL || source_type == "
                              "DB_OPORT_SERIESTERMINATIONCONTROL");
            const CDB_ATOM_NODE* fanin = oterm->get_my_node();
            ASMIO_GROUP_CHECK(fanin != nullptr, "fanin != NULL");
            ASMIO_GROUP_CHECK(fanin->is_termination_s2p_logic(), "fanin->is_termination_s2p_logic()");
        }
    }
    ASMIO_GROUP_CHECK(!inputs.empty() == calibrated, "OCT enum does not match OCT CONTROL network connectivity");
    mux_select(static_cast<ulong32>(index), calibrated ? 1 : 0, streams);
}

void ASMIO_MIO_TERMINATION_CONTROL_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1)
        return;
    const DEV_PAD* pad = routing_pad(atom);
    require_rup_rdn_valid(pad);
    ulong32 value = 0;
    if (!pad->get_bool_data(PAD_IS_OCTRUP) && !pad->get_bool_data(PAD_IS_OCTRDN)) {
        if (!atom->is_io_obuf())
            return;
        const int kind = read_kind(atom);
        const std::vector<CDB_ATOM_ITERM*> inputs = oct_control_inputs(atom);
        for (CDB_ATOM_ITERM* input : inputs) {
            const CDB_ATOM_OTERM* oterm = input->get_source();
            ASMIO_GROUP_CHECK(oterm != nullptr, "oterm != NULL");
            const int source_type = oterm->get_any_usage_as();
            ASMIO_GROUP_CHECK(source_type == 357 || source_type == 518,
                              "source_type == DB_CONTROL || source_type == DB_SERIES_TERMINATION_CONTROL");
            const CDB_ATOM_NODE* fanin = oterm->get_my_node();
            ASMIO_GROUP_CHECK(fanin != nullptr, "fanin != NULL");
            ASMIO_GROUP_CHECK(fanin->is_termination() || fanin->is_termination_s2p_logic(),
                              "fanin->is_termination() || fanin->is_termination_s2p_logic()");
        }
        const std::size_t count = inputs.size();
        ASMIO_GROUP_CHECK(count == 0 || count == 14 || count == 16,
                          "control_input_count == NUM_VELMORII_OCT_CONTROL_INPUTS_PER_IO ||control_input_count == "
                          "NUM_PELLIXIII_OCT_CONTROL_INPUTS_PER_IO");
        value = count > 0 ? 1 : 0;
        ASMIO_GROUP_CHECK((value == 1) == calibrated_kind(kind),
                          "OCT enum does not match OCT CONTROL network connectivity");
    } else {
        if (!atom->is_io_ibuf())
            return;
        value = calibration_fanout(atom) ? 1 : 0;
    }
    mux_select(static_cast<ulong32>(index), value, streams);
}

ASMIO_MIO_TERMINATION_CONTROL_RUPDN::ASMIO_MIO_TERMINATION_CONTROL_RUPDN(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group),
      m_single_calibration_pad(asmio_choose_by_family<bool>({{{8, 48}, true}, {{14, 31, 32, 42, 44, 50, 51}, false}})) {}

void ASMIO_MIO_TERMINATION_CONTROL_RUPDN::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1)
        return;
    const DEV_PAD* pad = routing_pad(atom);
    bool calibration = false;
    if (m_single_calibration_pad) {
        calibration = pad_flag(pad, PAD_CALIBRATION);
    } else {
        require_rup_rdn_valid(pad);
        calibration = pad->get_bool_data(PAD_IS_OCTRUP) || pad->get_bool_data(PAD_IS_OCTRDN);
    }
    if (calibration && atom->is_io_ibuf())
        mux_select(static_cast<ulong32>(index), calibration_fanout(atom) ? 1 : 0, streams);
}

void ASMIO_MIO_TERMINATION_CONTROL_SHIFT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !atom->is_io_obuf())
        return;
    ulong32 value = 0;
    if (asmio_read_bool(atom, SETTING_SHIFT_SERIES, "Cannot read shift series termination control flag enum.")) {
        ASMIO_GROUP_CHECK(read_kind(atom) == SERIES_25_OHMS_WITH_CALIBRATION,
                          "oct_type == DEV_OCT_IMPEDANCE_MATCHING_SERIES_25_OHMS_WITH_CALIBRATION");
        value = 1;
    }
    mux_select(static_cast<ulong32>(index), value, streams);
}

void ASMIO_MIO_LVDS_TERMINATION_ENABLE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !atom->is_io_ibuf())
        return;
    const DEV_PAD* re_pad = routing_pad(atom);
    std::string position;
    const bool hps = hps_position(re_pad, position);
    const bool true_input = hps ? (position == "A0" || position == "A1") : pad_flag(re_pad, PAD_TRUE_DIFF_IN);
    CDB_ATOM_NODE* pad_atom = pad_of_buffer(atom);
    bool positive = false;
    bool strict = false;
    if (true_input) {
        DEV_IO_STANDARD_ENUM standard = DEV_IO_STANDARD_ENUM(read_io_standard(pad_atom));
        const DEV_PAD* own_pad = pad_at(static_cast<ulong32>(atom->get_location_index()));
        std::string own_position;
        positive = hps_position(own_pad, own_position) ? (own_position == "A0" || own_position == "B0")
                                                       : pad_flag(own_pad, PAD_PAIR_PIN);
        strict = standard_flag(standard_at(re_pad, standard), 40) &&
                 !ASM_MODEL::s_modular_io_pin_model->check_for_diff_xstl_standard(standard);
    }
    const int kind = read_kind(atom);
    ulong32 value = 0;
    if (!lvds_enable_takes(kind)) {
        ASMIO_GROUP_FAIL("Invalid ibuf impedance matching enum: " + kind_text(kind));
    } else if (kind == 4) {
        value = 1;
    } else if (kind != 1) {
        ASMIO_GROUP_CHECK(!strict, "!is_differential");
    }
    if (positive)
        mux_select(static_cast<ulong32>(index), value, streams);
    else
        ASMIO_GROUP_CHECK(value != 1, "!bit_value");
}

void ASMIO_MIO_LVDS_OUTPUT_TERMINATION_RESISTANCE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !atom->is_io_pad())
        return;
    const DEV_PAD* pad = pad_at(static_cast<ulong32>(atom->get_location_index()));
    if (standard_flag(standard_at(pad, read_io_standard(atom)), 41) && pad_flag(pad, PAD_TRUE_DIFF_OUT) &&
        pad_flag(pad, PAD_PAIR_PIN))
        mux_select(static_cast<ulong32>(index), 2, streams);
}

void ASMIO_MIO_LVDS_IN_EQUALIZER::process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&) {
    resolve_io_index_for_block();
}

namespace {

const ASMIO_FACTORY_ROW k_mio_rows[] = {
    ASMIO_ROW(152, 152, ASMIO_MIO_TERMINATION_CONTROL_SELECT),
    ASMIO_ROW(153, 153, ASMIO_MIO_TERMINATION_CONTROL_ENABLE),
    ASMIO_ROW(154, 154, ASMIO_MIO_TERMINATION_CONTROL_RUPDN),
    ASMIO_ROW(155, 155, ASMIO_MIO_TERMINATION_CONTROL_SHIFT),
    ASMIO_ROW(156, 156, ASMIO_MIO_PARALLEL_TERMINATION_CONTROL),
    ASMIO_ROW(157, 157, ASMIO_MIO_DYNAMIC_TERMINATION_CONTROL),
    ASMIO_ROW(158, 158, ASMIO_MIO_TERMINATION_MODE),
    ASMIO_ROW(233, 233, ASMIO_MIO_LVDS_TERMINATION_ENABLE),
    ASMIO_ROW(246, 246, ASMIO_MIO_LVDS_IN_EQUALIZER),
    ASMIO_ROW(247, 247, ASMIO_MIO_LVDS_OUTPUT_TERMINATION_RESISTANCE),
};
const ASMIO_FACTORY_ROWS k_mio_registered(ASMIO_FACTORY_MIO, k_mio_rows);

const ASMIO_FACTORY_ROW k_sundrav_rows[] = {
    ASMIO_ROW(154, 154, ASMIO_MIO_TERMINATION_CONTROL_RUPDN),
    ASMIO_ROW(155, 155, ASMIO_MIO_TERMINATION_CONTROL_SHIFT),
    ASMIO_ROW(158, 158, ASMIO_MIO_TERMINATION_MODE),
    ASMIO_ROW(233, 233, ASMIO_MIO_LVDS_TERMINATION_ENABLE),
};
const ASMIO_FACTORY_ROWS k_sundrav_registered(ASMIO_FACTORY_SUNDRAV_MIO, k_sundrav_rows);

} // namespace
