// The DQS factory of base family 8 (Sundra V and Pellix V) and its groups.
#include "asmio_dqs_internal.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_netlist_faq.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "asmio_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_pad_info.h"
#include "routenet/cdb_re_netlist.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace asmio_detail;
using namespace asmio_dqs;

namespace {

const DEV_DIE_INFO* die_info() {
    return ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
}

bool pad_flag(const DEV_PAD* pad, int id) { return pad != nullptr && pad->is_valid_bool_enum(id) && pad->get_bool_data(id); }

} // namespace

ASMIO_DQS_GROUP(ASMIO_MIO_SUNDRAV_DQS_CGA_BOOL, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_SUNDRAV_DQS_CGA_INT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_SUNDRAV_DQS_CGA_UINT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_SUNDRAV_DQS_DFT_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_SUNDRAV_DQS_DELAY_DQS_ENABLE_SELECTION, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_RB_BYP_SEL_OCT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_SUNDRAV_DELAY_CHAIN_POWER_SAVING, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_SUNDRAV_DQS_DELAY_CHAIN_INPUT_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_SUNDRAV_LEVELING_DLL_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_SUNDRAV_DQS_PROGRAMMABLE_INVERT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_SUNDRAV_DQS_LOCAL_DQS_BUS_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);

// The phase of a clock-phase select, by its leveling chain's clock source.
class ASMIO_MIO_SUNDRAV_DQS_CLK_PHASE_CGA_INT : public ASMIO_MIO_DQS_ARCH_GROUP {
public:
    using ASMIO_MIO_DQS_ARCH_GROUP::ASMIO_MIO_DQS_ARCH_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    unsigned get_clk_phase_setting(CDB_ATOM_NODE* atom) const;
};

// Records its writes of four types, and on an HPS device of user family 8 writes the DQS blocks of fixed
// positions that the design left unused at the end of the phase.
class ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM : public ASMIO_MIO_DQS_ARCH_GROUP {
public:
    using ASMIO_MIO_DQS_ARCH_GROUP::ASMIO_MIO_DQS_ARCH_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override {
        return s_netlist_faq == nullptr || s_netlist_faq->generate_netlist_with_prewired_periphery() ? 1 : 0;
    }

private:
    bool hps_end_of_phase_type() const {
        const int type = arch_type();
        return s_ddb_proxy != nullptr && s_ddb_proxy->is_hps_devce() && static_cast<int>(s_user_family) == 8 &&
               (type == 2652 || type == 2657 || type == 2658 || type == 2675);
    }
    std::set<long32, std::less<long32>, MEM_STL_ALLOCATOR<long32>> m_exists_dqs_indexes;
};

// The clock pair of a SERDES or deserialiser, at the DQS block that serves it.
class ASMIO_MIO_SUNDRAV_SERDES_LOADEN_FCLK_SELECT : public ASMIO_MIO_DQS_ARCH_GROUP {
public:
    ASMIO_MIO_SUNDRAV_SERDES_LOADEN_FCLK_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group, bool is_sundrav_user_family)
        : ASMIO_MIO_DQS_ARCH_GROUP(arch_group), m_is_sundrav_user_family(is_sundrav_user_family) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    ulong32 get_fclk_clock_select(CDB_ATOM_NODE* atom, int port_a, int port_b) const;

private:
    bool m_is_sundrav_user_family;
};

// ---------------------------------------------------------------------------------------------------------
// Settings, delays and DLL selection

void ASMIO_MIO_SUNDRAV_DQS_CGA_BOOL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_sundrav_dqs_index();
    if (index == -1)
        return;
    const int usage = atom_usage(atom);
    const ulong32 at = static_cast<ulong32>(index);
    switch (arch_type()) {
    case 338:
        if (usage == 10)
            mux_select(at, read_bool(atom, 492, "Illegal DQS atom state") ? 1 : 0, streams);
        break;
    case 342:
        if (is_dqs_delay_chain(atom))
            mux_select(at, read_bool(atom, 490, "Illegal DQS atom state") ? 1 : 0, streams);
        break;
    case 483:
        if (usage == 78)
            mux_select(at, read_bool(atom, 234, "Illegal DQS atom state") ? 1 : 0, streams);
        break;
    case 2677:
        if (usage == 77)
            mux_select(at, read_bool(atom, 558, "Illegal DQS atom state") ? 1 : 0, streams);
        break;
    case 906:
        if (usage == 19)
            mux_select(at, read_bool(atom, 569, "Illegal DQS atom state") ? 1 : 0, streams);
        else if (usage == 20)
            mux_select(at, 1, streams);
        break;
    default:
        ASMIO_FAIL("unknown arch_type for MIO_DQS_CGA_BOOL archgroup");
    }
}

void ASMIO_MIO_SUNDRAV_DQS_CGA_INT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_sundrav_dqs_index();
    if (index == -1)
        return;
    if (arch_type() != 2673)
        ASMIO_FAIL("unknown arch_type for MIO_DQS_CGA_INT archgroup");
    if (atom_usage(atom) == 37)
        mux_select(static_cast<ulong32>(index), static_cast<ulong32>(read_int(atom, 402, "Illegal DQS atom state")),
                   streams);
}

void ASMIO_MIO_SUNDRAV_DQS_CGA_UINT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_sundrav_dqs_index();
    if (index == -1 || index == -2)
        return;
    int local_kind = 0;
    const long32 local = local_io_index(local_kind);
    int kind = 0;
    const long32 io = dqs_io_index(index, kind);
    ASMIO_REQUIRE(io != -1, "dqs_io_index != -1");
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(index, mask);
    auto b = [&mask](int flag) { return mask.test(usage_of(flag)); };
    int setting = 0;
    bool own = false;
    switch (arch_type()) {
    case 2679:
        if (!is_dqs_delay_chain(atom) || b(63))
            return;
        setting = 157;
        break;
    case 2681:
        if (!is_dqs_delay_chain(atom) || b(64))
            return;
        setting = 158;
        break;
    case 2683:
        if (!is_dqs_delay_chain(atom) || b(11))
            return;
        setting = 149;
        break;
    case 2685:
        if (!atom->is_io_obuf() || !is_driven(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(567), 0)) || b(23))
            return;
        ASMIO_REQUIRE(local != -1, "oct_local_index != -1");
        setting = 154;
        own = true;
        break;
    default:
        ASMIO_FAIL("unknown arch_type for MIO_DQS_CGA_UINT archgroup");
    }
    if (own) {
        CDB_ATOM_NODE* pad = s_modular_io_pin_model->get_io_pad_pointer(block(local_kind), local);
        ASMIO_REQUIRE(pad != nullptr, "result_atom != NULL");
        mux_select(static_cast<ulong32>(index), read_uint(pad, setting, "Illegal DQS atom state"), streams);
        return;
    }
    // A strobe's delays are settings of its pad: the pad at the strobe pin of the chain's DQS site. A chain
    // on a site whose strobe pin holds no pad, or another pad than its strobe's, is the project's fault
    // (a second chain fed by the same strobe, say), refused naming the chain.
    CDB_ATOM_NODE* result_atom = s_modular_io_pin_model->exists_io_pad_pointer(block(kind), io)
                                     ? s_modular_io_pin_model->get_io_pad_pointer(block(kind), io)
                                     : nullptr;
    ulong32 value = 0;
    if (result_atom == nullptr || !asmio_try_read_uint(result_atom, setting, value)) {
        const std::string where = result_atom == nullptr
                                      ? std::string("holds no pad")
                                      : "holds pad \"" + result_atom->get_name() +
                                            "\", which has no uint setting " + std::to_string(setting);
        throw std::runtime_error("DQS delay chain \"" + atom->get_name() + "\" (id " +
                                 std::to_string(atom->get_id()) + "): the strobe pin of its DQS site " +
                                 where +
                                 "; a chain stands at the DQS site of the strobe pad that drives it, which "
                                 "holds its delays");
    }
    mux_select(static_cast<ulong32>(index), value, streams);
}

unsigned ASMIO_MIO_SUNDRAV_DQS_CLK_PHASE_CGA_INT::get_clk_phase_setting(CDB_ATOM_NODE* atom) const {
    ASMIO_REQUIRE(atom != nullptr && is_clk_phase_select(atom), "cps_atom && cps_atom->is_clk_phase_select()");
    CDB_ATOM_NODE* chain = nullptr;
    for (unsigned short i = 0; i < 4 && chain == nullptr; ++i) {
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(3079), i);
        if (iterm == nullptr)
            continue;
        CDB_ATOM_NODE* source = source_atom(iterm);
        if (is_leveling_delay_chain(source))
            chain = source;
    }
    // No leveling chain feeds the select: the clock source cannot be read, which is the read's failure.
    const char* const clk_text =
        "s_cga_interface->get_enum_data(leveling_delay_chain_atom, CGA_ENUM_PHYSICAL_CLOCK_SOURCE, &clk_source)";
    ASMIO_REQUIRE(chain != nullptr, clk_text);
    const int clk_source = read_enum(chain, 134, clk_text);
    const long32 phase = read_int(atom, 324, "Illegal DQS atom state");
    int base = 0;
    switch (clk_source) {
    case 0: base = 0; break;
    case 2: base = 4; break;
    case 3:
    case 4: base = 12; break;
    default: ASMIO_FAIL("Unknown clock phase select input clock type");
    }
    ASMIO_REQUIRE(phase >= 0 && phase <= 3, "Unexpected phase setting");
    return static_cast<unsigned>(base + phase);
}

void ASMIO_MIO_SUNDRAV_DQS_CLK_PHASE_CGA_INT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_sundrav_dqs_index();
    if (index == -1 || !is_clk_phase_select(atom))
        return;
    const int usage = atom_usage(atom);
    int wanted = 0;
    switch (arch_type()) {
    case 448: wanted = 68; break;
    case 465: wanted = 78; break;
    default: ASMIO_FAIL("unknown arch_type for MIO_DQS_CLK_PHASE_CGA_INT archgroup");
    }
    if (usage == wanted)
        mux_select(static_cast<ulong32>(index), get_clk_phase_setting(atom), streams);
}

void ASMIO_MIO_SUNDRAV_DQS_DFT_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_sundrav_dqs_index();
    if (index == -1)
        return;
    const int type = arch_type();
    if (type != 932 && type != 942)
        ASMIO_FAIL("unknown arch_type for MIO_DQS_DFT_SELECT archgroup");
    if (!is_dqs_delay_chain(atom))
        return;
    const int mode = read_enum(atom, 209, "Illegal DQS atom state");
    mux_select(static_cast<ulong32>(index), mode == (type == 932 ? 0 : 1) ? 1 : 0, streams);
}

void ASMIO_MIO_SUNDRAV_DQS_DELAY_DQS_ENABLE_SELECTION::process_atom(CDB_ATOM_NODE* atom,
                                                                    ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_sundrav_dqs_index();
    if (index == -1)
        return;
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(index, mask);
    const bool b14 = mask.test(usage_of(14));
    ulong32 value = 0;
    if (is_dqs_enable_ctrl(atom) && b14) {
        const int delay_dqs = read_enum(atom, 89, "s_cga_interface->get_enum_data(atom, CGA_ENUM_DELAY_DQS_ENABLE, &delay_dqs)");
        switch (delay_dqs) {
        case 0: value = 1; break;
        case 5: value = 0; break;
        case 6: value = 2; break;
        default: ASMIO_FAIL("Unknown delay dqs enable value");
        }
    } else if (is_dqs_delay_chain(atom) && !b14) {
        value = 3;
    } else {
        return;
    }
    mux_select(static_cast<ulong32>(index), value, streams);
}

void ASMIO_MIO_RB_BYP_SEL_OCT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_sundrav_dqs_index();
    if (index == -1 || !atom->is_io_obuf())
        return;
    int kind = 0;
    ASMIO_REQUIRE(local_io_index(kind) != -1, "local_io_index != -1");
    if (!is_driven(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(567), 0)))
        return;
    USAGE_MASK usage_flag;
    get_io_mask_for_dqs_index(index, usage_flag);
    auto b = [&usage_flag](int flag) { return usage_flag.test(usage_of(flag)); };
    ulong32 value = 4;
    if (!b(19)) {
        if (b(67))
            value = 5;
        else if (b(20))
            value = 2;
        else
            ASMIO_REQUIRE(!b(18), "!usage_flag.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DQS_DDIO_OUT_RTENA)");
    } else {
        value = b(67) ? 5 : 2;
    }
    mux_select(static_cast<ulong32>(index), value, streams);
}

void ASMIO_MIO_SUNDRAV_DELAY_CHAIN_POWER_SAVING::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_sundrav_dqs_index();
    if (index == -1 || !atom->is_delay_chain())
        return;
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(index, mask);
    if (arch_type() != 4520)
        ASMIO_FAIL("Unsupported Power Saving attribute in IO register detected.");
    for (int flag : {11, 23, 63, 64})
        if (mask.test(usage_of(flag)))
            return;
    mux_select(static_cast<ulong32>(index), 1, streams);
}

void ASMIO_MIO_SUNDRAV_DQS_DELAY_CHAIN_INPUT_SELECT::process_atom(CDB_ATOM_NODE* atom,
                                                                  ASMDB_SETTING_STREAMS& streams) {
    if (!is_dqs_delay_chain(atom))
        return;
    int port = 269, instances = 7;
    switch (arch_type()) {
    case 345: port = 74; instances = 1; break;
    case 346: break;
    default: ASMIO_FAIL("unknown arch_type for MIO_DQS_DELAY_CHAIN_INPUT_SELECT");
    }
    DELAY_CONTROL_RESULT results;
    for (int i = 0; i < instances; ++i) {
        const unsigned short instance = static_cast<unsigned short>(i);
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(port), instance);
        if (!is_used(iterm))
            continue;
        unsigned r = 2;
        if (iterm->is_vcc_or_gnd()) {
            r = iterm->is_vcc() == atom->is_active_high(DB_INPUT_PORT_TYPE(port)) ? 3 : 4;
        } else {
            CDB_ATOM_OTERM* oterm = iterm->get_source();
            ASMIO_REQUIRE(oterm != nullptr, "oterm != NULL");
            CDB_ATOM_NODE* source = oterm->get_my_node();
            ASMIO_REQUIRE(source != nullptr, "source != NULL");
            std::vector<CDB_RE_NODE*> res;
            if (source->is_dll() && !asmcc_find_core_res_to_input(atom, DB_INPUT_PORT_TYPE(port), instance, res)) {
                r = get_sundrav_dll_source(source, atom, DB_INPUT_PORT_TYPE(port));
                ASMIO_REQUIRE(!iterm->is_inverted(), "!iterm->is_inverted()");
            }
        }
        results.add(r);
    }
    if (results.found && s_dqs_index != -1)
        mux_select(static_cast<ulong32>(s_dqs_index), results.result, streams);
}

void ASMIO_MIO_SUNDRAV_LEVELING_DLL_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_leveling_index == -1)
        return;
    unsigned dll = 0;
    auto rule = [&](CDB_ATOM_NODE* source) { return get_sundrav_dll_source(source, atom, DB_INPUT_PORT_TYPE(269)); };
    if (leveling_dll_choice(atom, rule, "dll_loc == this->get_sundrav_dll_source(source, atom, in_type)", dll))
        mux_select(static_cast<ulong32>(s_leveling_index), dll, streams);
}

// ---------------------------------------------------------------------------------------------------------
// Existence

void ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_sundrav_dqs_index();
    if (index == -1 || index == -2)
        return;
    read_phys_impl(atom->get_location_index());
    const int usage = atom_usage(atom);
    auto used = [atom](int port) { return is_used(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(port), 0)); };
    auto driven = [atom](int port) { return is_driven(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(port), 0)); };
    auto among = [usage](std::initializer_list<int> list) {
        for (int u : list)
            if (u == usage)
                return true;
        return false;
    };
    ulong32 value = 1;
    int dynamic_source = 0;
    bool condition = false;
    switch (arch_type()) {
    case 386: condition = usage == 10; break;
    case 2650: condition = usage == 67; break;
    case 2652: condition = (among({35, 36}) && used(71)) || (usage == 37 && used(3050)); break;
    case 2653: condition = (among({14, 62}) && used(5883)) || (among({16, 17}) && used(71)); break;
    case 2654: condition = usage == 68; break;
    case 2656: condition = usage == 71; break;
    case 2657: condition = usage == 72; break;
    case 2658: condition = usage == 37; break;
    case 2659: condition = usage == 75; break;
    case 2660: condition = usage == 42 && driven(6865); break;
    case 2661: condition = among({19, 20}); break;
    case 2663:
        condition = among({19, 20});
        if (condition)
            value = is_fed_by_clk_phase_select(atom, DB_INPUT_PORT_TYPE(7)) ? 1 : 0;
        break;
    case 2664:
        condition = among({16, 17, 18, 35, 36});
        if (condition) {
            CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(73), 0);
            value = is_used(iterm) && iterm->is_vcc() ? 0 : 1;
        }
        break;
    case 2665:
        condition = among({16, 17, 18, 35, 36});
        if (condition) {
            CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(73), 0);
            if (!is_driven(iterm)) {
                value = 0;
            } else {
                CDB_ATOM_OTERM* oterm = iterm->get_source();
                ASMIO_REQUIRE(oterm != nullptr, "oterm != NULL");
                CDB_ATOM_NODE* dqsconfig = oterm->get_my_node();
                ASMIO_REQUIRE(dqsconfig != nullptr, "dqsconfig != NULL");
                ASMIO_REQUIRE(is_dqs_config(dqsconfig), "dqsconfig->is_dqs_config()");
                ASMIO_REQUIRE(static_cast<int>(oterm->get_any_usage_as()) == 4646,
                              "port_type == DB_OPORT_DQS_HALF_RATE_BYPASS");
            }
        }
        break;
    case 2666: condition = usage == 81; break;
    case 2667: condition = usage == 18; break;
    case 2670:
        condition = usage == 18;
        if (condition)
            value = is_fed_by_clk_phase_select(atom, DB_INPUT_PORT_TYPE(579)) ? 1 : 0;
        break;
    case 2671:
        condition = among({16, 17});
        if (condition)
            value = is_fed_by_clk_phase_select(atom, DB_INPUT_PORT_TYPE(579)) ? 1 : 0;
        break;
    case 2672:
        if (usage == 19) {
            condition = true;
            CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(849), 0);
            if (!is_driven(iterm)) {
                value = 0;
            } else {
                CDB_ATOM_OTERM* oterm = iterm->get_source();
                ASMIO_REQUIRE(oterm != nullptr, "oterm != NULL");
                CDB_ATOM_NODE* lfifo = oterm->get_my_node();
                ASMIO_REQUIRE(lfifo != nullptr, "lfifo != NULL");
                ASMIO_REQUIRE(is_lfifo(lfifo), "lfifo->is_lfifo()");
                ASMIO_REQUIRE(static_cast<int>(oterm->get_any_usage_as()) == 4654, "port_type == DB_OPORT_OCT_LFIFO");
                value = read_int(lfifo, 402, "Illegal DQS atom state") != 0 ? 1 : 0;
            }
        } else if (usage == 20) {
            condition = true;
            value = 0;
        }
        break;
    case 2675:
        condition = among({35, 36});
        if (condition)
            value = is_fed_by_clk_phase_select(atom, DB_INPUT_PORT_TYPE(579)) ? 1 : 0;
        break;
    case 2676: condition = usage == 77; break;
    case 2678: condition = usage == 78; break;
    case 2680: condition = usage == 64; dynamic_source = 4594; break;
    case 2682: condition = usage == 63; dynamic_source = 4595; break;
    case 2684: condition = usage == 11; dynamic_source = 536; break;
    case 2686: condition = usage == 23; dynamic_source = 4592; break;
    case 2687: condition = usage == 62; break;
    default:
        ASMIO_FAIL("unknown arch_type for MIO_DQS_EXISTS_ATOM archgroup");
    }
    if (!condition)
        return;
    if (hps_end_of_phase_type())
        m_exists_dqs_indexes.insert(index);
    for (unsigned short i = 0; dynamic_source != 0 && i < 5; ++i) {
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(269), i);
        ASMIO_REQUIRE(is_driven(iterm), "cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()");
        CDB_ATOM_OTERM* oterm = iterm->get_source();
        ASMIO_REQUIRE(oterm != nullptr, "oterm != NULL");
        CDB_ATOM_NODE* config = oterm->get_my_node();
        ASMIO_REQUIRE(config != nullptr, "config != NULL");
        ASMIO_REQUIRE(is_dqs_config(config), "config->is_dqs_config()");
        ASMIO_REQUIRE(static_cast<int>(oterm->get_any_usage_as()) == dynamic_source, "port_type == dyn_source");
    }
    mux_select(static_cast<ulong32>(index), value, streams);
}

void ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    if (!hps_end_of_phase_type())
        return;
    const DEV_DIE_INFO* die = die_info();
    if (die == nullptr)
        return;
    const ulong32 n = die->get_number_of_elements(835);
    static const char* const kMarkers[] = {"P2A0R", "P6A0R", "P10A0R", "P14A0R", "P18A0R", "P22A0R", "P26A0R"};
    for (ulong32 i = 0; i < n; ++i) {
        const ulong32 gid = die->get_global_id(835, i);
        ASMIO_REQUIRE(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
        const std::string name = subblock_name(gid);
        bool marked = false;
        for (const char* marker : kMarkers)
            marked = marked || name.find(marker) != std::string::npos;
        if (marked && m_exists_dqs_indexes.count(static_cast<long32>(i)) == 0)
            mux_select(i, 1, streams);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Programmable inverts

bool ASMIO_MIO_DQS_ARCH_GROUP::get_sundrav_dqs_input_port_status(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE* port,
                                                                 unsigned short* port_index) const {
    const int type = arch_type();
    // The input-register and FIFO inputs of the I/O block's own groups need no DQS mask.
    if (type == 4500 || type == 4524) {
        const int usage = atom_usage(atom);
        int found = -1;
        if (type == 4500 && (usage == 5 || usage == 9))
            found = 7;
        else if (usage == 42)
            found = type == 4500 ? 6864 : 6859;
        if (found == -1)
            return false;
        *port = DB_INPUT_PORT_TYPE(found);
        *port_index = 0;
        return true;
    }
    const long32 ai = arch_index();
    const long32 dqs_index = s_dqs_index != -1 ? s_dqs_index : conv(s_hsio_index, 134, 52);
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(dqs_index, mask);
    auto b = [&mask](int flag) { return mask.test(usage_of(flag)); };
    const int usage = atom_usage(atom);
    int found = -1;
    switch (type) {
    case 2651: if (usage == 67) found = 7; break;
    case 2662: if (usage == 19 || usage == 20) found = 7; break;
    case 2668: if (usage == 18) found = 579; break;
    case 2669: if (usage == 16 || usage == 17) found = 579; break;
    case 2674: if (usage == 35 || usage == 36) found = 579; break;
    case 904: if (usage == 18) found = 548; break;
    case 4513:
        if (usage == 16 || usage == 17)
            found = 71;
        else if (usage == 62)
            found = 5883;
        break;
    case 4518:
        if (usage == 35 || usage == 36)
            found = 71;
        else if (usage == 37)
            found = 3050;
        break;
    case 422:
        if (ai == 1) {
            if (usage == 16 || usage == 35)
                found = 548;
        } else if (ai == 0) {
            if (usage == 14) {
                ASMIO_REQUIRE(b(14), "exists_enable_ctrl");
                if (!b(16))
                    found = 560;
            } else if (usage == 16) {
                ASMIO_REQUIRE(b(16), "exists_ddio_out");
                found = 549;
            } else if (usage == 35) {
                ASMIO_REQUIRE(b(35), "exists_ddio_out_lfifo");
                found = 549;
            } else if (usage == 37) {
                ASMIO_REQUIRE(b(37), "exists_lfifo");
                if (!b(35))
                    found = 3406;
            } else if (usage == 63 || usage == 64) {
                ASMIO_REQUIRE(b(63) || b(64), "exists_delay_chain");
                if (!b(16) && !b(14))
                    found = 19;
            }
        } else {
            ASMIO_FAIL("unknown LABLINE_TO_POST_AMBLE index");
        }
        break;
    case 4514:
        if (ai == 1) {
            if (usage == 17)
                found = 548;
        } else if (ai == 0) {
            if (usage == 17) {
                ASMIO_REQUIRE(b(17), "exists_ddio_out");
                found = 549;
            } else if (usage == 62) {
                ASMIO_REQUIRE(b(62), "exists_vfifo");
                if (!b(17))
                    found = 7177;
            }
        } else {
            ASMIO_FAIL("unknown ag index");
        }
        break;
    case 4517:
        if (ai == 1) {
            if (usage == 36)
                found = 548;
        } else if (ai == 0) {
            if (usage == 36) {
                ASMIO_REQUIRE(b(36), "exists_ddio_out");
                found = 549;
            } else if (usage == 37) {
                ASMIO_REQUIRE(b(37), "exists_lfifo");
                if (!b(36))
                    found = 3407;
            }
        } else {
            ASMIO_FAIL("unknown ag index");
        }
        break;
    case 914:
        if (usage == 18) {
            ASMIO_REQUIRE(b(18), "exists_ddio_out");
            found = 549;
        } else if (usage == 19) {
            ASMIO_REQUIRE(b(19), "exists_ddio_oe");
            if (!b(18))
                found = 21;
        } else if (usage == 23) {
            ASMIO_REQUIRE(b(23), "exists_t9_delay");
            if (!b(18) && !b(19))
                found = 19;
        } else if (atom->is_io_obuf()) {
            CDB_ATOM_ITERM* dyn_term_ctrl = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(567), 0);
            if (!b(18) && !b(19) && !b(23)) {
                if (is_driven(dyn_term_ctrl))
                    found = 567;
            } else if (is_driven(dyn_term_ctrl)) {
                ASMIO_REQUIRE(!dyn_term_ctrl->is_inverted(), "!dyn_term_ctrl->is_inverted()");
            }
        }
        break;
    default:
        ASMIO_FAIL("don't know how to process this archgroup in get_sundrav_dqs_input_port_status");
    }
    if (found == -1)
        return false;
    *port = DB_INPUT_PORT_TYPE(found);
    *port_index = 0;
    return true;
}

void ASMIO_MIO_SUNDRAV_DQS_PROGRAMMABLE_INVERT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_sundrav_dqs_index();
    if (index == -1)
        return;
    DB_INPUT_PORT_TYPE port = DB_INPUT_PORT_TYPE(9224);
    unsigned short port_index = 0;
    if (!get_sundrav_dqs_input_port_status(atom, &port, &port_index))
        return;
    write_input_inversion(atom, port, port_index, index, streams);
}

// ---------------------------------------------------------------------------------------------------------
// Local DQS bus and SERDES load-enable clock

void ASMIO_MIO_SUNDRAV_DQS_LOCAL_DQS_BUS_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_dqs_index == -1)
        return;
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(s_dqs_index, mask);
    const int usage = atom_usage(atom);
    int port = 3;
    if (is_dqs_delay_chain(atom) && !mask.test(usage_of(11)))
        port = 260;
    else if (usage != 11)
        return;
    require_elements_602_835();
    ASMIO_REQUIRE(atom->implements(DB_OUTPUT_PORT_TYPE(port)), "atom->implements(output_port)");
    CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(port), 0);
    if (!asm_is_connected(oterm))
        return;
    CDB_RE_NODE* node = walk_strobe_to_bus_line(atom, port);
    int re_type = 0;
    ulong32 value = 0;
    bool is_ndqs = false;
    switch (static_cast<int>(node->get_re_type())) {
    case 305: value = 1; break;
    case 307: value = 2; break;
    case 309: value = 3; break;
    case 314: value = 1; is_ndqs = true; break;
    case 315: value = 2; is_ndqs = true; break;
    case 316: value = 3; is_ndqs = true; break;
    default: ASMIO_FAIL("unknown DQSBUS fanout");
    }
    CDB_RE_OBJECT* bus_out = node->get_single_oterm();
    ASMIO_REQUIRE(bus_out != nullptr, "re_oterm != NULL");
    const DEV_DIE_INFO* die = die_info();
    const bool hps = s_ddb_proxy->is_hps_devce();
    for (CDB_RE_OBJECT* fanout : bus_out->get_fanout()) {
        CDB_RE_NODE* mux = fanout->get_my_node();
        re_type = static_cast<int>(mux->get_re_type());
        ASMIO_REQUIRE(is_ndqs ? re_type == 317 : re_type == 310,
                      "is_ndqs ? (re_type == CDB_RE_NDQS_LOCAL_BUS_MUX_ENUM) : (re_type == "
                      "CDB_RE_DQS_LOCAL_BUS_MUX_ENUM)");
        ASMIO_REQUIRE(mux->get_global_id() != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
        ASMIO_REQUIRE(s_chip_model != nullptr, "s_chip_model != NULL");
        const unsigned int container =
            s_chip_model->get_local_element_container_gid(mux->get_global_id(), DEV_ELEMENT_ENUM(835));
        ulong32 pad_gid = DEV_ILLEGAL_GLOBAL_ID;
        if (container != DEV_ILLEGAL_GLOBAL_ID) {
            const long32 pad_index = conv(static_cast<long32>(die->get_index_of_global_id(container)), 52, 62);
            if (pad_index != -1)
                pad_gid = die->get_global_id(602, static_cast<ulong32>(pad_index));
        }
        ASMIO_REQUIRE(pad_gid != DEV_ILLEGAL_GLOBAL_ID,
                      "error locating DQS pin in MIO_DQS_LOCAL_DQS_BUS_SELECT archgroup");
        const DEV_PAD* pad = s_ddb_proxy->get_pad_info() != nullptr
                                 ? s_ddb_proxy->get_pad_info()->get_pad_by_global_id(pad_gid)
                                 : nullptr;
        ASMIO_REQUIRE(pad != nullptr, "pad != NULL");
        if (hps)
            ASMIO_REQUIRE(pad_flag(pad, 24) || pad_flag(pad, 25),
                          "(pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_DQS_PAD) && "
                          "pad->get_bool_data(DEV_PAD_BOOL_IS_DQS_PAD)) ||(pad->is_valid_bool_enum("
                          "DEV_PAD_BOOL_IS_HMI_DQS_PAD) && pad->get_bool_data(DEV_PAD_BOOL_IS_HMI_DQS_PAD))");
        else
            ASMIO_REQUIRE(pad_flag(pad, 24), "pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_DQS_PAD) && "
                                             "pad->get_bool_data(DEV_PAD_BOOL_IS_DQS_PAD)");
        const long32 dqs = static_cast<long32>(s_modular_io_pin_model->look_up_advanced_io_index(pad_gid, block(52)));
        // A pad the pin model holds in no DQS block has no block to write.
        if (dqs != -1)
            mux_select(static_cast<ulong32>(dqs), value, streams);
    }
}

ulong32 ASMIO_MIO_SUNDRAV_SERDES_LOADEN_FCLK_SELECT::get_fclk_clock_select(CDB_ATOM_NODE* atom, int port_a,
                                                                         int port_b) const {
    auto on_path = [atom](int port, const char* name) {
        return asmcc_check_for_specific_re_on_input_path(atom, DB_INPUT_PORT_TYPE(port), 0, CDB_RE_TYPE(775), name, 0,
                                                         true, nullptr);
    };
    const bool found_dqs_clk = on_path(port_b, "DQS_CLK_X");
    const bool found_dqs2x_clk = on_path(port_b, "DQS_2X_CLK_X");
    ASMIO_REQUIRE(found_dqs_clk != found_dqs2x_clk, "found_dqs_clk ^ found_dqs2x_clk");
    const bool found_hr_clk = on_path(port_a, "SEQ_HR_CLK_X");
    const bool found_dq_clk = on_path(port_a, "DQ_CLK_X");
    ASMIO_REQUIRE(found_hr_clk != found_dq_clk, "found_hr_clk ^ found_dq_clk");
    ASMIO_REQUIRE(found_dqs2x_clk == found_dq_clk, "found_dqs2x_clk == found_dq_clk");
    ASMIO_REQUIRE(found_dqs_clk == found_hr_clk, "found_dqs_clk == found_hr_clk");
    return found_dqs2x_clk ? 1 : 0;
}

void ASMIO_MIO_SUNDRAV_SERDES_LOADEN_FCLK_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 ai = arch_index();
    const int type = arch_type();
    auto container_name = [atom](int element) {
        const ulong32 gid = atom->get_location_index();
        ASMIO_REQUIRE(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
        ASMIO_REQUIRE(s_chip_model != nullptr, "s_chip_model != NULL");
        const unsigned int container = s_chip_model->get_container_device_gid(gid, DEV_ELEMENT_ENUM(element), -1, false);
        ASMIO_REQUIRE(container != DEV_ILLEGAL_GLOBAL_ID, "container_gid != DEV_ILLEGAL_GLOBAL_ID");
        ASMIO_REQUIRE(die_info() != nullptr, "die_info != NULL");
        return subblock_name(container);
    };
    // Receiver and transmitter sections.
    struct SIDE {
        long32 index;
        int port_a, port_b;
        long32 a_ai, b_ai; // the arch-group index that dpaa/dpac and dpab/dpad select
    };
    const SIDE sides[] = {{s_rx_index, 3378, 3367, 3, 1}, {s_tx_index, 3372, 3366, 2, 0}};
    for (const SIDE& side : sides) {
        if (side.index == -1 || !is_used(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(side.port_a), 0)))
            continue;
        ASMIO_REQUIRE(is_used(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(side.port_b), 0)),
                      "cdb_is_connected(atom_iterm)");
        ASMIO_REQUIRE(s_chip_model != nullptr, "s_chip_model != NULL");
        const long32 dqs_index =
            conv(s_chip_model->convert_index(s_fx_index, block(355), block(134)), 134, 52);
        ASMIO_REQUIRE(dqs_index != -2, "dqs_index != static_cast<DWORD>(-2)");
        const std::string name = container_name(1112);
        bool selected = false;
        if (name == "dpaa")
            selected = ai == side.a_ai && type == 2702;
        else if (name == "dpab")
            selected = ai == side.b_ai && type == 2702;
        else if (name == "dpac")
            selected = ai == side.a_ai && type == 2703;
        else if (name == "dpad")
            selected = ai == side.b_ai && type == 2703;
        else
            ASMIO_FAIL("unknow dpa icd string");
        // A SERDES whose DQS block the maps do not hold has none to write.
        if (selected && dqs_index != -1)
            mux_select(static_cast<ulong32>(dqs_index), get_fclk_clock_select(atom, side.port_a, side.port_b), streams);
    }
    // Deserialiser section.
    if (m_is_sundrav_user_family || !atom->is_ir_fifo_userdes() ||
        !is_used(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(6858), 0)))
        return;
    CDB_ATOM_ITERM* clock = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(6864), 0);
    ASMIO_REQUIRE(is_used(clock), "cdb_is_connected(atom_iterm)");
    CDB_ATOM_NODE* driver = source_atom(clock);
    if (driver == nullptr || !(driver->is_pll_lvds_output() || driver->is_pll_output_counter() || driver->is_clkbuf()))
        return;
    const std::string name = container_name(163);
    long32 i = conv(s_gpio_index, 134, 472);
    long32 dqs_index = -1;
    if (i == -2)
        dqs_index = conv(conv(s_gpio_index, 134, 474), 474, 52);
    else
        dqs_index = conv(i, 472, 52);
    ASMIO_REQUIRE(dqs_index != -2 && dqs_index != -1,
                  "dqs_index != static_cast<DWORD>(-2) && dqs_index != static_cast<DWORD>(-1)");
    struct ROW {
        const char* first;
        const char* second;
        long32 ai;
        int type;
    };
    static const ROW kRows[] = {{"io_a0", "io_a1", 3, 2702}, {"io_a2", "io_a3", 2, 2702}, {"io_b0", "io_b1", 1, 2702},
                                {"io_b2", "io_b3", 0, 2702}, {"io_c0", "io_c1", 3, 2703}, {"io_c2", "io_c3", 2, 2703},
                                {"io_d0", "io_d1", 1, 2703}, {"io_d2", "io_d3", 0, 2703}};
    for (const ROW& row : kRows)
        if (name.find(row.first) != std::string::npos || name.find(row.second) != std::string::npos) {
            if (ai == row.ai && type == row.type)
                mux_select(static_cast<ulong32>(dqs_index), get_fclk_clock_select(atom, 6858, 6864), streams);
            return;
        }
    ASMIO_FAIL("unknow io icd string");
}

// ---------------------------------------------------------------------------------------------------------
// The Sundra V DQS factory

namespace {

const ASMIO_FACTORY_ROW k_rows[] = {
    ASMIO_ROW_FLAG(2702, 2703, ASMIO_MIO_SUNDRAV_SERDES_LOADEN_FCLK_SELECT),
    ASMIO_ROW(338, 338, ASMIO_MIO_SUNDRAV_DQS_CGA_BOOL),
    ASMIO_ROW(342, 342, ASMIO_MIO_SUNDRAV_DQS_CGA_BOOL),
    ASMIO_ROW(483, 483, ASMIO_MIO_SUNDRAV_DQS_CGA_BOOL),
    ASMIO_ROW(906, 906, ASMIO_MIO_SUNDRAV_DQS_CGA_BOOL),
    ASMIO_ROW(2677, 2677, ASMIO_MIO_SUNDRAV_DQS_CGA_BOOL),
    ASMIO_ROW(2673, 2673, ASMIO_MIO_SUNDRAV_DQS_CGA_INT),
    ASMIO_ROW(2679, 2679, ASMIO_MIO_SUNDRAV_DQS_CGA_UINT),
    ASMIO_ROW(2681, 2681, ASMIO_MIO_SUNDRAV_DQS_CGA_UINT),
    ASMIO_ROW(2683, 2683, ASMIO_MIO_SUNDRAV_DQS_CGA_UINT),
    ASMIO_ROW(2685, 2685, ASMIO_MIO_SUNDRAV_DQS_CGA_UINT),
    ASMIO_ROW(448, 448, ASMIO_MIO_SUNDRAV_DQS_CLK_PHASE_CGA_INT),
    ASMIO_ROW(465, 465, ASMIO_MIO_SUNDRAV_DQS_CLK_PHASE_CGA_INT),
    ASMIO_ROW(932, 932, ASMIO_MIO_SUNDRAV_DQS_DFT_SELECT),
    ASMIO_ROW(942, 942, ASMIO_MIO_SUNDRAV_DQS_DFT_SELECT),
    ASMIO_ROW(373, 373, ASMIO_MIO_SUNDRAV_DQS_DELAY_DQS_ENABLE_SELECTION),
    ASMIO_ROW(2655, 2655, ASMIO_MIO_RB_BYP_SEL_OCT),
    ASMIO_ROW(4520, 4520, ASMIO_MIO_SUNDRAV_DELAY_CHAIN_POWER_SAVING),
    ASMIO_ROW(345, 346, ASMIO_MIO_SUNDRAV_DQS_DELAY_CHAIN_INPUT_SELECT),
    ASMIO_ROW(497, 497, ASMIO_MIO_SUNDRAV_LEVELING_DLL_SELECT),
    ASMIO_ROW(386, 386, ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM),
    ASMIO_ROW(2650, 2650, ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM),
    ASMIO_ROW(2652, 2654, ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM),
    ASMIO_ROW(2656, 2661, ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM),
    ASMIO_ROW(2663, 2667, ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM),
    ASMIO_ROW(2670, 2672, ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM),
    ASMIO_ROW(2675, 2676, ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM),
    ASMIO_ROW(2678, 2678, ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM),
    ASMIO_ROW(2680, 2680, ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM),
    ASMIO_ROW(2682, 2682, ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM),
    ASMIO_ROW(2684, 2684, ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM),
    ASMIO_ROW(2686, 2687, ASMIO_MIO_SUNDRAV_DQS_EXISTS_ATOM),
    ASMIO_ROW(422, 422, ASMIO_MIO_SUNDRAV_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(904, 904, ASMIO_MIO_SUNDRAV_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(914, 914, ASMIO_MIO_SUNDRAV_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(2651, 2651, ASMIO_MIO_SUNDRAV_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(2662, 2662, ASMIO_MIO_SUNDRAV_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(2668, 2669, ASMIO_MIO_SUNDRAV_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(2674, 2674, ASMIO_MIO_SUNDRAV_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(4513, 4514, ASMIO_MIO_SUNDRAV_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(4517, 4518, ASMIO_MIO_SUNDRAV_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(2647, 2647, ASMIO_MIO_SUNDRAV_DQS_LOCAL_DQS_BUS_SELECT),
    ASMIO_ROW(499, 500, ASM_ARCH_GROUP),
    ASMIO_ROW(902, 902, ASM_ARCH_GROUP),
    ASMIO_ROW(923, 923, ASM_ARCH_GROUP),
    ASMIO_ROW(935, 936, ASM_ARCH_GROUP),
    ASMIO_ROW(950, 950, ASM_ARCH_GROUP),
    ASMIO_ROW(2648, 2649, ASM_ARCH_GROUP),
    ASMIO_ROW(2688, 2692, ASM_ARCH_GROUP),
    ASMIO_ROW(2694, 2701, ASM_ARCH_GROUP),
    ASMIO_ROW(2705, 2705, ASM_ARCH_GROUP),
    ASMIO_ROW(2774, 2775, ASM_ARCH_GROUP),
};
const ASMIO_FACTORY_ROWS k_registered(ASMIO_FACTORY_SUNDRAV_DQS, k_rows);

} // namespace

