// Delay-chain control of the I/O register.
#include "asmio_reg_delay_control.h"

#include "asmcc_proxy_export.h"
#include "asmio_internal.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_die_info.h"
#include "msgcore/msg_post.h"

using namespace asmio_reg;
using namespace asmio_detail;

namespace {

using M = ASMIO_MODULAR_IO_PIN_MODEL;
using USAGE = M::ASMIO_IO_USAGE_ENUM;

const char* const kDynamicCtrlText = "port_type == dynamic_ctrl_type";
const char* const kDynamicSrcText = "port_type == dynamic_src_type";
const char* const kT10SourceText = "unknown control source for T10 output delay chain";

void require_flag(const ASMIO_ATOM_FACTS& facts, USAGE flag) {
    ASMIO_GROUP_CHECK(facts.has(flag), asmio_mask_test_text(flag));
}

bool dynamic_enabled(const CDB_ATOM_NODE* chain) {
    return asmio_read_bool(chain, 432, "Illegal DELAY_CHAIN atom found");
}

// The usage of the configuration output that drives literal 0 of the port.
int control_usage(CDB_ATOM_NODE* atom, int port) {
    int usage = 0;
    io_config_source(atom, port, 0, usage);
    return usage;
}

// How one arch-group type of the dynamic control is written.
struct DYNAMIC_CASE {
    bool gate = false;
    bool read_432 = false;
    ulong32 value = 1;
    int port = 269;
    int count = 1;
    int source = 0;
    bool enhanced = false;
};

} // namespace

void ASMIO_MIO_DELAY_CHAIN_DYNAMIC_CONTROL::process_atom(CDB_ATOM_NODE* atom,
                                                         ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f)
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    const long32 phys = facts.phys_impl();
    DYNAMIC_CASE c;
    auto enable = [&](int source) {
        c.read_432 = true;
        c.port = 927;
        c.count = 1;
        c.source = source;
        c.enhanced = true;
    };
    switch (group_type()) {
    case 200:
        c.gate = phys == 445;
        if (c.gate)
            require_flag(facts, M::ASMIO_T1_DELAY);
        c.count = 4;
        c.source = 528;
        break;
    case 201:
        c.gate = phys == 445;
        enable(926);
        break;
    case 208:
        if (phys == 453 && dynamic_enabled(atom)) {
            const int usage = control_usage(atom, 927);
            ASMIO_GROUP_CHECK(usage == 927 || usage == 925, kT10SourceText);
            c.gate = usage == 927;
        }
        enable(927);
        break;
    case 211:
        if (phys == 454) {
            c.gate = true;
        } else if (phys == 453 && dynamic_enabled(atom)) {
            const int usage = control_usage(atom, 927);
            ASMIO_GROUP_CHECK(usage == 927 || usage == 925, kT10SourceText);
            c.gate = usage == 925;
        }
        enable(925);
        break;
    case 212:
        c.count = 3;
        if (phys == 454) {
            require_flag(facts, M::ASMIO_T10_DELAY_OE);
            c.gate = true;
            c.source = 530;
        } else if (phys == 453) {
            require_flag(facts, M::ASMIO_T10_DELAY_OUT);
            c.gate = true;
            c.source = control_usage(atom, 269);
            c.enhanced = c.source == 929;
        }
        break;
    case 215:
        c.gate = phys == 449 || phys == 450;
        enable(924);
        break;
    case 216:
        c.gate = phys == 449 || phys == 450;
        if (c.gate)
            ASMIO_GROUP_CHECK(facts.has(M::ASMIO_T9_DELAY_OUT) || facts.has(M::ASMIO_T9_DELAY_OE),
                              asmio_mask_test_text(M::ASMIO_T9_DELAY_OUT) + " || " +
                                  asmio_mask_test_text(M::ASMIO_T9_DELAY_OE));
        c.count = 4;
        c.source = 529;
        break;
    case 222: {
        // The duty-cycle delay of an output phase-alignment stage.
        if (!is_output_phase_alignment(atom) || !is_one_of(facts.location_element(), {607, 608}))
            return;
        const int mode = asmio_read_enum(atom, 124, "Illegal OUTPUT_PHASE_ALIGNMENT atom found");
        if (mode == 0) {
            write(facts, 0, streams);
            return;
        }
        ASMIO_GROUP_CHECK(mode == 1 || mode == 2, "unknown duty cycle delay mode enum");
        check_dynamic_control(atom, 928, 1, 928, "port_type == DB_DUTY_CYCLE_DELAY_MODE");
        check_enhanced_mode(
            check_dynamic_control(atom, 929, 4, 930, "port_type == DB_DUTY_CYCLE_DELAY_SETTINGS"));
        write(facts, 1, streams);
        return;
    }
    default:
        ASMIO_GROUP_FAIL("unknown arch_type for MIO_DELAY_CHAIN_DYNAMIC_CONTROL archgroup");
    }
    if (!c.gate)
        return;
    ASMIO_GROUP_CHECK(atom->is_delay_chain(), "atom->is_delay_chain()");
    if (c.read_432)
        c.value = dynamic_enabled(atom) ? 1 : 0;
    if (c.value != 0) {
        CDB_ATOM_NODE* io_config = check_dynamic_control(atom, c.port, c.count, c.source, kDynamicCtrlText);
        if (c.enhanced)
            check_enhanced_mode(io_config);
    }
    write(facts, c.value, streams);
}

// ---------------------------------------------------------------------------------------------------------

ASMIO_MIO_T10_OUTPUT_SETTINGS_SHARED_WITH_OE_SETTINGS::ASMIO_MIO_T10_OUTPUT_SETTINGS_SHARED_WITH_OE_SETTINGS(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group),
      m_check_shared_fine_settings(asmio_choose_by_family<bool>({{{31, 32, 50}, true}, {{51}, false}})) {}

void ASMIO_MIO_T10_OUTPUT_SETTINGS_SHARED_WITH_OE_SETTINGS::process_atom(CDB_ATOM_NODE* atom,
                                                                         ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f)
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    if (!atom->is_delay_chain() || facts.phys_impl() != 453)
        return;
    const int usage = control_usage(atom, 269);
    ASMIO_GROUP_CHECK(usage == 530 || usage == 929, kT10SourceText);
    const bool share_with_oe = usage == 530;
    const bool dynamic = dynamic_enabled(atom);
    if (dynamic) {
        // A shared chain takes its enable from the output enable's control (925), its own from 927.
        const int enable_usage = control_usage(atom, 927);
        ASMIO_GROUP_CHECK(enable_usage == 925 || enable_usage == 927, kT10SourceText);
        if (share_with_oe)
            ASMIO_GROUP_CHECK(enable_usage == 925, "share_with_oe");
        else
            ASMIO_GROUP_CHECK(enable_usage == 927, "!share_with_oe");
    } else if (share_with_oe && m_check_shared_fine_settings) {
        const CDB_ATOM_NODE* pad_atom = facts.pad_atom();
        ASMIO_GROUP_CHECK(pad_atom != nullptr, "pad_atom != NULL");
        ASMIO_GROUP_CHECK(asmio_read_uint(pad_atom, 301, "Illegal io pad atom") ==
                              asmio_read_uint(pad_atom, 303, "Illegal io pad atom"),
                          "T10 output fine setting must match T10 output enable fine setting in this case");
        if (facts.has(M::ASMIO_T10_DELAY_OE)) {
            const CDB_ATOM_ITERM* pad_in = pad_atom->get_input_term_by_type(in_port(24), 0);
            ASMIO_GROUP_CHECK(cdb_is_connected(pad_in) && !pad_in->is_vcc_or_gnd(),
                              "cdb_is_connected(pad_in) && !pad_in->is_vcc_or_gnd()");
            const CDB_ATOM_NODE* obuf = pad_in->get_source()->get_my_node();
            ASMIO_GROUP_CHECK(obuf != nullptr && obuf->is_io_obuf(), "obuf->is_io_obuf()");
            const CDB_ATOM_ITERM* oe = obuf->get_input_term_by_type(in_port(21), 0);
            ASMIO_GROUP_CHECK(cdb_is_connected(oe) && !oe->is_vcc_or_gnd(),
                              "cdb_is_connected(oe) && !oe->is_vcc_or_gnd()");
            const CDB_ATOM_NODE* t10_oe = oe->get_source()->get_my_node();
            ASMIO_GROUP_CHECK(t10_oe != nullptr && t10_oe->is_delay_chain(), "t10_oe->is_delay_chain()");
            long32 t10_oe_phys_impl_type = 0;
            const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy->get_die_info();
            ASMIO_GROUP_CHECK(
                die != nullptr && die->get_int_data(t10_oe->get_location_index(),
                                                    DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &t10_oe_phys_impl_type),
                "s_ddb_proxy->get_die_info()->get_int_data(t10_oe_gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, "
                "&phys_impl_temp)");
            ASMIO_GROUP_CHECK(t10_oe_phys_impl_type == 454, "t10_oe_phys_impl_type == DEV_PHYS_IMPL_T10_OE");
            ASMIO_GROUP_CHECK(
                !dynamic_enabled(t10_oe),
                "T10 output fine control must match T10 output enable fine control in this case");
        }
    }
    write(facts, share_with_oe ? 1 : 0, streams);
}

// ---------------------------------------------------------------------------------------------------------

void ASMIO_MIO_SET_T4_DELAY_CHAIN::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (resolve_io_index_for_block() == -1 || !atom->is_io_pad())
        return;
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    const ulong32 t4 = asmio_read_uint(atom, 148, "Illegal T4 delay setting");
    const bool is_neg_pin = asmio_read_bool(atom, 18, "Illegal HSSI setting");
    if (t4 == 0)
        return;
    const bool output_path = facts->has(M::ASMIO_DDIO_OUT) || facts->has(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT) ||
                             facts->has(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO) ||
                             facts->has(M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI) ||
                             facts->has(M::ASMIO_OUTPUT_PHASE_ALIGN_OE);
    ASMIO_GROUP_CHECK(
        output_path || is_neg_pin,
        asmio_mask_requirement_text({M::ASMIO_DDIO_OUT, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT,
                                     M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_LO, M::ASMIO_OUTPUT_PHASE_ALIGN_OUT_HI,
                                     M::ASMIO_OUTPUT_PHASE_ALIGN_OE}) +
            " || is_neg_pin");
    write(*facts, t4, streams);
}

void ASMIO_MIO_USE_T4_DELAY_OE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (resolve_io_index_for_block() == -1 || !atom->is_io_pad())
        return;
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    const ulong32 t4 = asmio_read_uint(atom, 148, "Illegal T4 delay setting");
    if (t4 > 0 && (facts->has(M::ASMIO_OE_FF) || facts->has(M::ASMIO_DDIO_OE) ||
                   facts->has(M::ASMIO_OUTPUT_PHASE_ALIGN_OE)))
        write(*facts, 1, streams);
}

// ---------------------------------------------------------------------------------------------------------

namespace {

// A pair of delay chains of one path: the I/O types of its two chains and their flags.
struct CHAIN_PAIR {
    USAGE first, second;
};
constexpr CHAIN_PAIR kT1{M::ASMIO_T1_DELAY, M::ASMIO_T1B_DELAY};
constexpr CHAIN_PAIR kT9Out{M::ASMIO_T9_DELAY_OUT, M::ASMIO_T9B_DELAY_OUT};
constexpr CHAIN_PAIR kT9Oe{M::ASMIO_T9_DELAY_OE, M::ASMIO_T9B_DELAY_OE};

bool is_of(const CHAIN_PAIR& pair, USAGE io_type) {
    return io_type == pair.first || io_type == pair.second;
}
bool both(const ASMIO_ATOM_FACTS& facts, const CHAIN_PAIR& pair) {
    return facts.has(pair.first) && facts.has(pair.second);
}

} // namespace

void ASMIO_MIO_VL5_DELAY_CHAIN_DYNAMIC_CONTROL::process_atom(CDB_ATOM_NODE* atom,
                                                             ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f || !atom->is_delay_chain())
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    const USAGE io_type = facts.io_type();
    int count = 0;
    int source = 0;
    switch (group_type()) {
    case 2632:
        if (io_type == M::ASMIO_T8A_DELAY_IN || io_type == M::ASMIO_T8B_DELAY_IN) {
            if (!facts.has(io_type))
                return;
            count = 2;
            source = io_type == M::ASMIO_T8A_DELAY_IN ? 4520 : 4522;
        }
        break;
    case 2635:
        if (is_of(kT1, io_type)) {
            ASMIO_GROUP_CHECK(both(facts, kT1),
                              "Found only one T1 delay chain in the input path of IO register.");
            count = 6;
            source = io_type == M::ASMIO_T1_DELAY ? 528 : 4521;
        }
        break;
    case 2636:
        for (const CHAIN_PAIR* pair : {&kT9Out, &kT9Oe}) {
            if (!is_of(*pair, io_type))
                continue;
            if (!both(facts, *pair)) {
                msg_local_debug(
                    ASMIO_TAG, 2, "%s\n",
                    pair == &kT9Out
                        ? "Found only one T9 delay chain in the output path of IO register."
                        : "Found only one T9 delay chain in the output enable path of IO register.");
                return;
            }
            count = 6;
            source = io_type == pair->first ? 529 : 530;
        }
        break;
    default:
        ASMIO_GROUP_FAIL("Unsupported Dynamic Delay Chain in IO register detected.");
    }
    if (count == 0)
        return;
    check_dynamic_control(atom, 269, count, source, kDynamicSrcText);
    write(facts, 1, streams);
}

void ASMIO_MIO_VL5_PVT_DELAY_SETTING::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f || !atom->is_delay_chain())
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    if (!asmio_read_bool(atom, 488, "Not able to fetch use pvt compensation parameter."))
        return;
    const USAGE io_type = facts.io_type();
    bool compensated = false;
    switch (group_type()) {
    case 2587:
        compensated = is_of(kT1, io_type) && both(facts, kT1);
        break;
    case 2616:
        compensated =
            (is_of(kT9Out, io_type) && both(facts, kT9Out)) || (is_of(kT9Oe, io_type) && both(facts, kT9Oe));
        break;
    default:
        ASMIO_GROUP_FAIL("Unsupported arch group encountered for pvt compensation.");
    }
    if (compensated)
        write(facts, 1, streams);
}

void ASMIO_MIO_VL5_DELAY_CHAIN_POWER_SAVING::process_atom(CDB_ATOM_NODE* atom,
                                                          ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f || !atom->is_delay_chain())
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    const long32 type = static_cast<long32>(group_type());
    bool in_use = false;
    if (is_one_of(type, {2581, 2582}))
        in_use = both(facts, kT9Oe);
    else if (is_one_of(type, {2595, 2596}))
        in_use = both(facts, kT1);
    else if (type == 2599)
        in_use = facts.has(M::ASMIO_T8B_DELAY_IN);
    else if (type == 2600)
        in_use = facts.has(M::ASMIO_T8A_DELAY_IN);
    else if (is_one_of(type, {2610, 2611}))
        in_use = both(facts, kT9Out);
    else if (!is_one_of(type, {2578, 2579, 2580, 2597, 2598, 2607, 2608, 2609}))
        ASMIO_GROUP_FAIL("Unsupported Power Saving attribute in IO register detected.");
    // A chain in use is not powered down.
    if (in_use)
        write(facts, 0, streams);
}

// ---------------------------------------------------------------------------------------------------------

void ASMIO_MIO_SUNDRAV_IOREG_DELAY_CHAIN_POWER_SAVING::process_atom(CDB_ATOM_NODE* atom,
                                                                    ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> facts = read_facts(atom);
    if (!facts || !atom->is_delay_chain())
        return;
    ASMIO_GROUP_CHECK(group_type() == 4519, "Unsupported Power Saving attribute in IO register detected.");
    if (!facts->has(M::ASMIO_T1_DELAY) && !facts->has(M::ASMIO_T9_DELAY_OUT) &&
        !facts->has(M::ASMIO_T9_DELAY_OE))
        write(*facts, 1, streams);
}

void ASMIO_MIO_DELAY_CHAIN_IPSC_CONTROL_ENABLE::process_atom(CDB_ATOM_NODE* atom,
                                                             ASMDB_SETTING_STREAMS& streams) {
    std::optional<ASMIO_ATOM_FACTS> f = read_facts(atom);
    if (!f || !atom->is_delay_chain())
        return;
    ASMIO_ATOM_FACTS& facts = *f;
    static const struct {
        ulong32 type;
        USAGE io_type;
        int source;
    } kCases[] = {{4526, M::ASMIO_T1_DELAY, 528},
                  {4528, M::ASMIO_T9_DELAY_OUT, 4649},
                  {4530, M::ASMIO_T9_DELAY_OE, 4648}};
    for (const auto& c : kCases) {
        if (c.type != group_type())
            continue;
        if (facts.io_type() != c.io_type)
            return;
        ASMIO_GROUP_CHECK(facts.has(c.io_type), "set_bit");
        check_dynamic_control(atom, 269, 5, c.source, kDynamicSrcText);
        write(facts, 1, streams);
        return;
    }
    ASMIO_GROUP_FAIL("Unsupported Dynamic Delay Chain in IO register detected.");
}

void ASMIO_MIO_DESKEW_DELAY_CHAIN_CFF_SETTING::process_atom(CDB_ATOM_NODE* atom,
                                                            ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !atom->is_io_pad())
        return;
    int setting = 0;
    switch (group_type()) {
    case 4527:
        setting = 144;
        break;
    case 4529:
        setting = 152;
        break;
    case 4531:
        setting = 298;
        break;
    default:
        ASMIO_GROUP_FAIL("Unknown delay chain arch group detected.");
    }
    mux_select(static_cast<ulong32>(index), asmio_read_uint(atom, setting, "Illegal io pad atom"), streams);
}

void ASMIO_MIO_RB_IREG_T1T3_BYPASS::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_io_index_for_block();
    if (index == -1 || !atom->is_ir_fifo_userdes() || !m_is_sundrav_user_family)
        return;
    const CDB_ATOM_ITERM* data = asmio_connected_input(atom, in_port(6864));
    if (data == nullptr || data->is_vcc_or_gnd())
        return;
    const CDB_ATOM_OTERM* oterm = data->get_source();
    ASMIO_GROUP_CHECK(oterm != nullptr, "oterm != NULL");
    const CDB_ATOM_NODE* dpa = oterm->get_my_node();
    if (dpa == nullptr || !dpa->is_serdes_dpa())
        return;
    if (!asmio_read_bool(dpa, 562, "Illegal serdes dpa atom"))
        mux_select(static_cast<ulong32>(index), 1, streams);
}

// ---------------------------------------------------------------------------------------------------------
// Factory rows

namespace {

const ASMIO_FACTORY_ROW kRows[] = {
    ASMIO_ROW(200, 201, ASMIO_MIO_DELAY_CHAIN_DYNAMIC_CONTROL),
    ASMIO_ROW(206, 206, ASMIO_MIO_SET_T4_DELAY_CHAIN),
    ASMIO_ROW(207, 207, ASMIO_MIO_T10_OUTPUT_SETTINGS_SHARED_WITH_OE_SETTINGS),
    ASMIO_ROW(208, 208, ASMIO_MIO_DELAY_CHAIN_DYNAMIC_CONTROL),
    ASMIO_ROW(211, 212, ASMIO_MIO_DELAY_CHAIN_DYNAMIC_CONTROL),
    ASMIO_ROW(215, 216, ASMIO_MIO_DELAY_CHAIN_DYNAMIC_CONTROL),
    ASMIO_ROW(219, 219, ASMIO_MIO_USE_T4_DELAY_OE),
    ASMIO_ROW(222, 222, ASMIO_MIO_DELAY_CHAIN_DYNAMIC_CONTROL),
    ASMIO_ROW(2578, 2582, ASMIO_MIO_VL5_DELAY_CHAIN_POWER_SAVING),
    ASMIO_ROW(2587, 2587, ASMIO_MIO_VL5_PVT_DELAY_SETTING),
    ASMIO_ROW(2595, 2600, ASMIO_MIO_VL5_DELAY_CHAIN_POWER_SAVING),
    ASMIO_ROW(2607, 2611, ASMIO_MIO_VL5_DELAY_CHAIN_POWER_SAVING),
    ASMIO_ROW(2616, 2616, ASMIO_MIO_VL5_PVT_DELAY_SETTING),
    ASMIO_ROW(2632, 2632, ASMIO_MIO_VL5_DELAY_CHAIN_DYNAMIC_CONTROL),
    ASMIO_ROW(2635, 2636, ASMIO_MIO_VL5_DELAY_CHAIN_DYNAMIC_CONTROL),
};
const ASMIO_FACTORY_ROWS kRegistered(ASMIO_FACTORY_MIO, kRows);

const ASMIO_FACTORY_ROW kSundravRows[] = {
    ASMIO_ROW(4519, 4519, ASMIO_MIO_SUNDRAV_IOREG_DELAY_CHAIN_POWER_SAVING),
    ASMIO_ROW_FLAG(4525, 4525, ASMIO_MIO_RB_IREG_T1T3_BYPASS),
    ASMIO_ROW(4526, 4526, ASMIO_MIO_DELAY_CHAIN_IPSC_CONTROL_ENABLE),
    ASMIO_ROW(4527, 4527, ASMIO_MIO_DESKEW_DELAY_CHAIN_CFF_SETTING),
    ASMIO_ROW(4528, 4528, ASMIO_MIO_DELAY_CHAIN_IPSC_CONTROL_ENABLE),
    ASMIO_ROW(4529, 4529, ASMIO_MIO_DESKEW_DELAY_CHAIN_CFF_SETTING),
    ASMIO_ROW(4530, 4530, ASMIO_MIO_DELAY_CHAIN_IPSC_CONTROL_ENABLE),
    ASMIO_ROW(4531, 4531, ASMIO_MIO_DESKEW_DELAY_CHAIN_CFF_SETTING),
};
const ASMIO_FACTORY_ROWS kSundravRegistered(ASMIO_FACTORY_SUNDRAV_MIO, kSundravRows);

} // namespace
