// The DQS factory of base family 48 (VL5) and its groups.
#include "asmio_dqs_internal.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_io_atom_proxy_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "asmio_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicectl/dmgr_utility.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_pad_info.h"
#include "devicebase/dev_part_manager.h"
#include "msgcore/msg_post.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"

#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asm_do_dqs_bus_hack"};
} // namespace

using namespace asmio_detail;
using namespace asmio_dqs;

namespace {

const DEV_DIE_INFO* die_info() {
    return ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// DLL selection



// Which of the two DLLs drives a delay-control input, read from the name of the DLL's container.
class ASMIO_MIO_VL5_DLL_SELECTION : public ASM_ARCH_GROUP {
public:
    explicit ASMIO_MIO_VL5_DLL_SELECTION(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASM_ARCH_GROUP(arch_group) {
        const DEV_BASIC_INFO* basic = s_ddb_proxy != nullptr ? s_ddb_proxy->get_basic_info() : nullptr;
        if (basic == nullptr)
            return;
        const int base = static_cast<int>(asmcc_get_base_device(basic->get_device_enum()));
        m_left_pair_dll_layout = base == 97 || base == 98 || (base >= 391 && base <= 397) || (base >= 416 && base <= 418);
    }

    unsigned get_vl5_dll_source(const CDB_ATOM_NODE* source, const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE in_type,
                                DB_OUTPUT_PORT_TYPE out_type) const;

protected:
    bool m_left_pair_dll_layout = false;
};

unsigned ASMIO_MIO_VL5_DLL_SELECTION::get_vl5_dll_source(const CDB_ATOM_NODE* source, const CDB_ATOM_NODE*,
                                                         DB_INPUT_PORT_TYPE in_type,
                                                         DB_OUTPUT_PORT_TYPE out_type) const {
    ASMIO_REQUIRE(source != nullptr && (source->is_dll() || is_dll_offset_ctrl(source)),
                  "(source_dll != NULL) && (source_dll->is_dll() || source_dll->is_dll_offset_ctrl())");
    ASMIO_REQUIRE(s_chip_model != nullptr, "s_chip_model != NULL");
    const unsigned int container =
        s_chip_model->get_container_device_gid(source->get_location_index(), DEV_ELEMENT_ENUM(395), -1, false);
    ASMIO_REQUIRE(container != DEV_ILLEGAL_GLOBAL_ID, "container_gid != DEV_ILLEGAL_GLOBAL_ID");
    const DEV_DIE_INFO* die = die_info();
    ASMIO_REQUIRE(die != nullptr, "die_info != NULL");
    const std::string name = die->get_string_data(container, 1);
    struct NAME_RULE {
        const char* text;
        unsigned r;
    };
    static const NAME_RULE kLeftPair[] = {{"dll_l1", 0}, {"dll_l0", 0}, {"dll_t0", 1}, {"dll_b0", 1}};
    static const NAME_RULE kOther[] = {{"dll_l", 0},  {"dll_t0", 0}, {"dll_b0", 0},
                                       {"dll_r", 1},  {"dll_t1", 1}, {"dll_b1", 1}};
    int r = -1;
    if (m_left_pair_dll_layout) {
        for (const NAME_RULE& rule : kLeftPair)
            if (r == -1 && name.find(rule.text) != std::string::npos)
                r = static_cast<int>(rule.r);
    } else {
        for (const NAME_RULE& rule : kOther)
            if (r == -1 && name.find(rule.text) != std::string::npos)
                r = static_cast<int>(rule.r);
    }
    ASMIO_REQUIRE(r != -1, "Unknown DLL icd string location");
    if (static_cast<int>(out_type) == 345 && static_cast<int>(in_type) == 270)
        return 5 + static_cast<unsigned>(r);
    return static_cast<unsigned>(r);
}

class ASMIO_MIO_VL5_LEVELING_DLL_SELECT : public ASMIO_MIO_VL5_DLL_SELECTION {
public:
    using ASMIO_MIO_VL5_DLL_SELECTION::ASMIO_MIO_VL5_DLL_SELECTION;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

class ASMIO_MIO_VL5_DQS_DELAY_CHAIN_INPUT_SELECT : public ASMIO_MIO_VL5_DLL_SELECTION {
public:
    using ASMIO_MIO_VL5_DLL_SELECTION::ASMIO_MIO_VL5_DLL_SELECTION;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
};

void ASMIO_MIO_VL5_LEVELING_DLL_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_leveling_index == -1)
        return;
    unsigned dll = 7;
    auto rule = [&](CDB_ATOM_NODE* source) {
        return get_vl5_dll_source(source, atom, DB_INPUT_PORT_TYPE(269), DB_OUTPUT_PORT_TYPE(251));
    };
    if (leveling_dll_choice(atom, rule,
                            "dll_loc == this->get_vl5_dll_source(source, atom, DB_DELAY_CTRL_IN, DB_DELAY_CTRL_OUT)",
                            dll))
        mux_select(static_cast<ulong32>(s_leveling_index), dll, streams);
}

void ASMIO_MIO_VL5_DQS_DELAY_CHAIN_INPUT_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!is_dqs_delay_chain(atom))
        return;
    bool offset = false;
    ASMIO_REQUIRE(s_cga_interface != nullptr && s_cga_interface->get_bool_data(atom, CGA_BOOL_DATA_ENUM(413), &offset),
                  "s_cga_interface->get_bool_data(atom, CGA_BOOL_DQS_OFFSETCTRL_ENABLE, &dqs_offsetctrl_enable)");
    int port = 269;
    const int type = static_cast<int>(m_asmdb_arch_group->get_type());
    if (type == 348)
        port = offset ? 270 : 269;
    else if (type != 345)
        ASMIO_FAIL("unknown arch_type for MIO_DQS_DELAY_CHAIN_INPUT_SELECT");
    DELAY_CONTROL_RESULT results;
    for (unsigned short i = 0; i < 7; ++i) {
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(port), i);
        if (iterm == nullptr || !cdb_is_connected(iterm))
            continue;
        unsigned temp = 2;
        if (iterm->is_vcc_or_gnd()) {
            ASMIO_REQUIRE(port != 270, "dqs_delay_chain error:  dqs_offsetctrl_enable==true but offsetctrlin is "
                                       "connected to vcc/gnd");
            // A tied delay-control input selects what a core-routed source selects.
            temp = 2;
        } else {
            CDB_ATOM_OTERM* oterm = iterm->get_source();
            ASMIO_REQUIRE(oterm != nullptr, "oterm != NULL");
            CDB_ATOM_NODE* source = oterm->get_my_node();
            ASMIO_REQUIRE(source != nullptr, "source != NULL");
            std::vector<CDB_RE_NODE*> res;
            const bool has_core = asmcc_find_core_res_to_input(atom, DB_INPUT_PORT_TYPE(port), i, res);
            if ((source->is_dll() || is_dll_offset_ctrl(source)) && !has_core) {
                temp = get_vl5_dll_source(source, atom, DB_INPUT_PORT_TYPE(port), oterm->get_any_usage_as());
                ASMIO_REQUIRE(!iterm->is_inverted(), "!iterm->is_inverted()");
            }
        }
        results.add(temp);
    }
    if (results.found && s_dqs_index != -1)
        mux_select(static_cast<ulong32>(s_dqs_index), results.result, streams);
}



// ---------------------------------------------------------------------------------------------------------
// Groups on the DQS base



ASMIO_DQS_GROUP(ASMIO_MIO_VL5_DQS_HALF_RATE_RSC_CLOCK_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_VL5_DQS_CGA_INT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_VL5_DQS_CGA_UINT, ASMIO_MIO_DQS_ARCH_GROUP);

// The clock-phase-select kinds and their values.
enum ASM_DQS_CLK_PHASE_TYPE : int { ASM_DQS_CLK_PHASE_TYPE_MAX = 13 };

// The groups that serve the clock-phase-select atoms, and the complementary write of a trait-13 device.
class ASMIO_VL5_CLK_PHASE_GROUP : public ASMIO_MIO_DQS_ARCH_GROUP {
public:
    using ASMIO_MIO_DQS_ARCH_GROUP::ASMIO_MIO_DQS_ARCH_GROUP;
    int query_atom() override { return 1; }

    // Leaves type unchanged for an atom that is no clock-phase select.
    void get_vl5_clk_phase_type(CDB_ATOM_NODE* atom, int& type) const;
    // 0 to 11 by the feeding leveling chain's clock source and the phase.
    unsigned get_vl5_clk_phase_setting(CDB_ATOM_NODE* atom) const;

protected:
    void write(ulong32 index, ulong32 value, bool complementary, ASMDB_SETTING_STREAMS& streams) const {
        mux_select(index, value, streams);
        if (complementary && m_is_trait13_device)
            mux_select(complementary_index(index), value, streams);
    }
};

void ASMIO_VL5_CLK_PHASE_GROUP::get_vl5_clk_phase_type(CDB_ATOM_NODE* atom, int& type) const {
    if (!is_clk_phase_select(atom))
        return;
    type = ASM_DQS_CLK_PHASE_TYPE_MAX;
    ASMIO_REQUIRE(die_info() != nullptr, "die_info != NULL");
    static const char* const kNames[] = {"addr_select",       "ck_2x_select",     "dqs_0phase_select",
                                         "dqs_2x_select",     "dqs_select",       "dq_0phase_select",
                                         "dq_2x_select",      "dq_select",        "io_clkdiv0",
                                         "pst_0phase_select", "pst_select",       "rsc_0phase_select",
                                         "rsc_select"};
    const std::string name = subblock_name(atom->get_location_index());
    for (int k = 0; k < ASM_DQS_CLK_PHASE_TYPE_MAX; ++k)
        if (name == kNames[k]) {
            type = k;
            break;
        }
    ASMIO_REQUIRE(type != ASM_DQS_CLK_PHASE_TYPE_MAX, "result_sel_type != ASM_DQS_CLK_PHASE_TYPE_MAX");
}

unsigned ASMIO_VL5_CLK_PHASE_GROUP::get_vl5_clk_phase_setting(CDB_ATOM_NODE* atom) const {
    ASMIO_REQUIRE(atom != nullptr && is_clk_phase_select(atom), "cps_atom && cps_atom->is_clk_phase_select()");
    CDB_ATOM_NODE* chain = nullptr;
    for (unsigned short i = 0; i < 4 && chain == nullptr; ++i) {
        CDB_ATOM_NODE* source = source_atom(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(3079), i));
        if (is_leveling_delay_chain(source))
            chain = source;
    }
    const char* const clk_text =
        "s_cga_interface->get_enum_data(leveling_delay_chain_atom, CGA_ENUM_PHYSICAL_CLOCK_SOURCE, &clk_source)";
    ASMIO_REQUIRE(chain != nullptr, clk_text);
    const int clk_source = read_enum(chain, 134, clk_text);
    const long32 phase = read_int(atom, 324, "Illegal DQS atom state");
    int base = 0;
    switch (clk_source) {
    case 0: base = 0; break;
    case 2: base = 4; break;
    case 1: base = 8; break;
    default: ASMIO_FAIL("Unknown clock phase select input clock type");
    }
    ASMIO_REQUIRE(phase >= 0 && phase <= 3, "Unexpected phase setting");
    return static_cast<unsigned>(base + phase);
}

ASMIO_DQS_GROUP(ASMIO_MIO_VL5_DQS_CGA_BOOL, ASMIO_VL5_CLK_PHASE_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_VL5_DQS_CGA_ENUM, ASMIO_VL5_CLK_PHASE_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_VL5_DQS_CLK_PHASE_CGA_INT, ASMIO_VL5_CLK_PHASE_GROUP);

ASMIO_DQS_GROUP(ASMIO_MIO_DQS_VL5_DYNAMIC_DELAY_SETTING, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_VL5_DQS_OCTRT_OUT_SEL, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_STATIC_T11_DELAY_SETTING, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_STATIC_DESKEW_DELAY_SETTING, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_VL5_POWER_SAVING_SETTING, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_VL5_PVT_DELAY_SETTING, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_VL5_PVT_COMP_RECONFIG, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_VL5_ENABLE_VT_TRACKING, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_VL5_DYNAMIC_DCC, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_DFT_RDFT2_ITG, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_RBL_IP_SC_CLK_PWR_SVG_N, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_RBL_PHYCLK_PWR_SVG_N, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_VL5_DQS_PSTAMBLE_EXTRA_DELAY, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_VL5_OCT_OUT_CYCLE_DLY_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_VL5_DQS_DELAY_DQS_ENABLE_SELECTION, ASMIO_MIO_DQS_ARCH_GROUP);

ASMIO_DQS_GROUP(ASMIO_MIO_VL5_DQS_PST_HALF_RATE_RESYNC_CLOCK_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_VL5_DYN_OCT_LVL_CLK_SOURCE_SEL, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_VL5_DYN_OCT_HR_CLK_SOURCE_SEL, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_VL5_DQS_USE_MASTER_IN, ASMIO_MIO_DQS_ARCH_GROUP);

// The clock source of an I/O clock divider read from its clock path.
class ASMIO_MIO_VL5_DQS_CLOCK_DIVIDER_INPUT_SELECT : public ASMIO_MIO_DQS_ARCH_GROUP {
public:
    using ASMIO_MIO_DQS_ARCH_GROUP::ASMIO_MIO_DQS_ARCH_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    unsigned get_vl5_clock_divider_source(CDB_ATOM_NODE* atom) const;
};

ASMIO_DQS_GROUP(ASMIO_MIO_VL5_DQS_EXISTS_ATOM, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT, ASMIO_MIO_DQS_ARCH_GROUP);

// The local DQS bus of a VL5 DQS group and the completion of its bus-multiplexer fan-out.
class ASMIO_MIO_VL5_DQS_LOCAL_DQS_BUS_SELECT : public ASMIO_MIO_DQS_ARCH_GROUP {
public:
    using ASMIO_MIO_DQS_ARCH_GROUP::ASMIO_MIO_DQS_ARCH_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

    void do_dqs_bus_hack(CDB_RE_NODE* bus_node, ASMDB_SETTING_STREAMS& streams, unsigned select);
    bool is_dqs_bus_hack_device() const;
    void get_route_element_name(unsigned gid, std::string& name) const;

private:
    // The DQS block and sub-block index of the pad behind a bus-multiplexer element.
    void dqs_of_mux(ulong32 mux_gid, long32& new_dqs, long32& sub) const;
};

static bool in(int value, std::initializer_list<int> list) {
    for (int v : list)
        if (v == value)
            return true;
    return false;
}



void ASMIO_MIO_VL5_DQS_HALF_RATE_RSC_CLOCK_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_dqs_index != -1) {
        ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_VL5_LEVELING_MUX_USAGE* usage = nullptr;
        s_modular_io_pin_model->get_vl5_leveling_mux_usage(s_dqs_index, usage);
        if (usage != nullptr)
            mux_select(static_cast<ulong32>(s_dqs_index), usage->m_hr_rsc_clock_from_core ? 0 : 1, streams);
    }
    if (s_gpio_index != -1 && is_half_rate_input(atom))
        ASMIO_FAIL("Half rate input atom not supported");
}

void ASMIO_MIO_VL5_DQS_CGA_INT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_vl5_dqs_index();
    if (index == -1)
        return;
    int kind = 0;
    ASMIO_REQUIRE(dqs_io_index(index, kind) != -1, "dqs_io_index != -1");
    const int type = arch_type();
    if (type == 339) {
        if (!is_dqs_delay_chain(atom))
            return;
    } else if (type == 375) {
        if (!is_dqs_delay_chain(atom) ||
            read_bool(atom, 234, "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_PHASECTRLIN, &use_phasectrlin)"))
            return;
    } else {
        ASMIO_FAIL("unknown arch_type for MIO_DQS_CGA_INT archgroup");
    }
    mux_select(static_cast<ulong32>(index), static_cast<ulong32>(read_int(atom, 324, "Illegal DQS atom state")),
               streams);
}

void ASMIO_MIO_VL5_DQS_CGA_UINT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_vl5_dqs_index();
    if (index == -1)
        return;
    int local_kind = 0;
    const long32 local = local_io_index(local_kind);
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(index, mask);
    int kind = 0;
    ASMIO_REQUIRE(dqs_io_index(index, kind) != -1, "dqs_io_index != -1");
    const int type = arch_type();
    ulong32 value = 0;
    if (type == 388) {
        if (!is_dqs_enable_ctrl(atom))
            return;
        value = read_uint(atom, 422, "Illegal DQS atom state");
    } else if (type == 899) {
        if (!atom->is_io_obuf() || !is_driven(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(567), 0)) ||
            mask.test(usage_of(24)))
            return;
        ASMIO_REQUIRE(local != -1, "oct_local_index != -1");
        CDB_ATOM_NODE* result_atom = s_modular_io_pin_model->get_io_pad_pointer(block(local_kind), local);
        ASMIO_REQUIRE(result_atom != nullptr, "result_atom != NULL");
        value = read_uint(result_atom, 155, "Illegal DQS atom state");
    } else {
        ASMIO_FAIL("unknown arch_type for MIO_DQS_CGA_UINT archgroup");
    }
    mux_select(static_cast<ulong32>(index), value, streams);
}

void ASMIO_MIO_VL5_DQS_CGA_BOOL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_vl5_dqs_index();
    if (index == -1)
        return;
    int phase = ASM_DQS_CLK_PHASE_TYPE_MAX;
    get_vl5_clk_phase_type(atom, phase);
    struct ROW {
        int type, setting, kind_or_phase; // kind: -1 DQS delay chain, -2 DQS enable control, else a phase
        bool compl_;
    };
    static const ROW kRows[] = {{343, 490, -1, false}, {944, 234, -1, false}, {376, 488, -2, false},
                                {421, 239, -2, false}, {512, 242, -2, false}, {514, 242, -2, false},
                                {516, 243, -2, false}, {467, 234, 0, true},   {466, 234, 1, true},
                                {468, 234, 2, true},   {462, 234, 3, true},   {453, 234, 4, true},
                                {491, 234, 6, true},   {487, 234, 7, true},   {469, 234, 9, true},
                                {483, 234, 10, true},  {488, 234, 12, true}};
    const int type = arch_type();
    for (const ROW& row : kRows) {
        if (row.type != type)
            continue;
        const bool condition = row.kind_or_phase == -1   ? is_dqs_delay_chain(atom)
                               : row.kind_or_phase == -2 ? is_dqs_enable_ctrl(atom)
                                                         : phase == row.kind_or_phase;
        if (condition)
            write(static_cast<ulong32>(index), read_bool(atom, row.setting, "Illegal DQS atom state") ? 1 : 0,
                  row.compl_, streams);
        return;
    }
    ASMIO_FAIL("unknown arch_type for MIO_DQS_CGA_BOOL archgroup");
}

void ASMIO_MIO_VL5_DQS_CGA_ENUM::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_vl5_dqs_index();
    if (index == -1)
        return;
    const int usage = atom_usage(atom);
    enum { OPA_RT = -1, ENA_CTRL = -2, CLK_DIV = -3 };
    struct ROW {
        int type, setting;
        bool cff; // cff: 1 when the value is 0; selector: 1 when the value is 4
        int condition; // a usage, or one of the kinds above
        bool compl_;
    };
    static const ROW kRows[] = {
        {910, 88, true, OPA_RT, false},   {930, 87, false, OPA_RT, false},  {933, 88, false, OPA_RT, false},
        {423, 88, true, ENA_CTRL, false}, {387, 88, false, ENA_CTRL, false}, {446, 90, true, CLK_DIV, false},
        {450, 90, false, CLK_DIV, false}, {474, 90, true, 68, true},         {481, 90, false, 68, true},
        {479, 90, true, 69, true},        {458, 90, false, 69, true},        {464, 90, true, 71, true},
        {459, 90, false, 71, true},       {480, 90, true, 72, true},         {492, 90, false, 72, true},
        {460, 90, true, 74, true},        {477, 90, false, 74, true},        {452, 90, true, 75, true},
        {493, 90, false, 75, true},       {485, 90, true, 78, true},         {463, 90, false, 78, true},
        {454, 90, true, 80, true},        {489, 90, false, 80, true}};
    const int type = arch_type();
    for (const ROW& row : kRows) {
        if (row.type != type)
            continue;
        bool condition = false;
        switch (row.condition) {
        case OPA_RT: condition = usage == 21 || usage == 89; break;
        case ENA_CTRL: condition = is_dqs_enable_ctrl(atom); break;
        case CLK_DIV: condition = is_io_clock_divider(atom); break;
        default: condition = usage == row.condition; break;
        }
        if (!condition)
            return;
        const int v = read_enum(atom, row.setting, "Illegal DQS atom state");
        const ulong32 value = row.cff ? (v == 0 ? 1 : 0) : (v == 4 ? 1 : 0);
        write(static_cast<ulong32>(index), value, row.compl_, streams);
        return;
    }
    ASMIO_FAIL("unknown arch_type for MIO_DQS_CGA_ENUM archgroup");
}

void ASMIO_MIO_VL5_DQS_CLK_PHASE_CGA_INT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_vl5_dqs_index();
    if (index == -1 || !is_clk_phase_select(atom))
        return;
    int phase = ASM_DQS_CLK_PHASE_TYPE_MAX;
    get_vl5_clk_phase_type(atom, phase);
    int accepted = -1;
    switch (arch_type()) {
    case 448: accepted = 0; break;
    case 457: accepted = 1; break;
    case 470: accepted = 2; break;
    case 476: accepted = 3; break;
    case 455: accepted = 4; break;
    case 473: accepted = 5; break;
    case 484: accepted = 6; break;
    case 447: accepted = 7; break;
    case 451: accepted = 9; break;
    case 465: accepted = 10; break;
    case 449: accepted = 12; break;
    default: ASMIO_FAIL("unknown arch_type for MIO_DQS_CLK_PHASE_CGA_INT archgroup");
    }
    if (phase != accepted)
        return;
    write(static_cast<ulong32>(index), get_vl5_clk_phase_setting(atom), true, streams);
}


// ---- delay, power-saving and calibration ----

void ASMIO_MIO_DQS_VL5_DYNAMIC_DELAY_SETTING::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1 || !atom->is_delay_chain())
        return;
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(index, mask);
    const int usage = atom_usage(atom);
    auto b = [&mask](int flag) { return mask.test(usage_of(flag)); };
    int source_usage = 0, alt_usage = -1, inputs = 0;
    bool t11 = false;
    switch (arch_type()) {
    case 471:
        if (usage != 63 || !b(63))
            return;
        source_usage = 4612, alt_usage = 4661, inputs = 8, t11 = true;
        break;
    case 472:
        if (usage != 64 || !b(64))
            return;
        source_usage = 542, alt_usage = 4662, inputs = 8, t11 = true;
        break;
    case 967:
        if (usage != 57 && usage != 58)
            return;
        if (!b(57) || !b(58)) {
            msg_local_debug(ASMIO_TAG, 2, "Found only one T7 delay chain in the DQS delay chain path.");
            return;
        }
        source_usage = usage == 57 ? 536 : 4614, inputs = 6;
        break;
    case 968:
        if (usage != 23 && usage != 85)
            return;
        if (!b(23) || !b(85)) {
            msg_local_debug(ASMIO_TAG, 2, "Found only one T9 delay chain in the OCT path.");
            return;
        }
        source_usage = usage == 23 ? 543 : 544, inputs = 5;
        break;
    default:
        ASMIO_FAIL("Unsupported Dynamic Delay Chain in DQS block detected.");
    }
    if (t11)
        refuse_unless_config_drives(atom, 269, inputs, {source_usage, alt_usage}, true);
    else
        refuse_unless_config_drives(atom, 269, inputs, {source_usage});
    for (int i = 0; i < inputs; ++i) {
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(269), static_cast<unsigned short>(i));
        ASMIO_REQUIRE(is_driven(iterm), "cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()");
        CDB_ATOM_OTERM* oterm = iterm->get_source();
        ASMIO_REQUIRE(oterm != nullptr, "oterm != NULL");
        CDB_ATOM_NODE* config = oterm->get_my_node();
        ASMIO_REQUIRE(config != nullptr, "config != NULL");
        const int port_type = static_cast<int>(oterm->get_any_usage_as());
        if (t11) {
            ASMIO_REQUIRE(is_dqs_config(config) || is_dqs_enable_ctrl(config),
                          "config->is_dqs_config() || config->is_dqs_enable_ctrl()");
            ASMIO_REQUIRE(port_type == source_usage || port_type == alt_usage,
                          "(port_type == dynamic_src_type) || (port_type == alt_dynamic_src_type_for_t11)");
        } else {
            ASMIO_REQUIRE(is_dqs_config(config), "config->is_dqs_config()");
            ASMIO_REQUIRE(port_type == source_usage, "port_type == dynamic_src_type");
        }
    }
    mux_select(static_cast<ulong32>(index), 1, streams);
}

void ASMIO_MIO_VL5_DQS_OCTRT_OUT_SEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_vl5_dqs_index();
    if (index == -1)
        return;
    USAGE_MASK usage_flag;
    auto b = [&usage_flag](int flag) { return usage_flag.test(usage_of(flag)); };
    if (atom->is_io_obuf()) {
        int kind = 0;
        const long32 local = local_io_index(kind);
        ASMIO_REQUIRE(local != -1, "local_io_index != -1");
        if (!is_driven(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(567), 0)))
            return;
        get_io_mask_for_dqs_index(index, usage_flag);
        ulong32 value = 4;
        if (!b(20) && !b(19) && !b(21) && !b(67)) {
            ASMIO_REQUIRE(!b(18), "!usage_flag.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DQS_DDIO_OUT_RTENA)");
        } else {
            CDB_ATOM_NODE* pad_atom = s_modular_io_pin_model->get_io_pad_pointer(block(kind), local);
            ASMIO_REQUIRE(pad_atom != nullptr, "pad_atom != NULL");
            const ulong32 t4_delay = read_uint(
                pad_atom, 148, "s_cga_interface->get_uint_data(pad_atom, CGA_UINT_T4_DELAY_CHAIN, &t4_delay)");
            value = b(67) ? 5 : (t4_delay > 0 ? 2 : 3);
        }
        mux_select(static_cast<ulong32>(index), value, streams);
    } else if (is_dqs_config(atom) || is_io_config(atom)) {
        if (!is_driven(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(3396), 0)))
            return;
        get_io_mask_for_dqs_index(index, usage_flag);
        if (b(20) || b(19) || b(21) || b(67))
            return;
        ulong32 value = 4;
        if (b(87) || b(88) || b(89) || b(92))
            value = b(92) ? 5 : 3;
        else
            ASMIO_REQUIRE(!b(86), "!usage_flag.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DQS_DDIO_OUT_MRANK)");
        mux_select(static_cast<ulong32>(index), value, streams);
    }
}

void ASMIO_MIO_DQS_STATIC_T11_DELAY_SETTING::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1 || !is_dqs_enable_ctrl(atom))
        return;
    const long32 io = conv(index, 52, 134);
    ASMIO_REQUIRE(io != -1, "io_index != -1");
    CDB_ATOM_NODE* result_atom = s_modular_io_pin_model->get_io_pad_pointer(block(134), io);
    ASMIO_REQUIRE(result_atom != nullptr, "result_atom != NULL");
    const ulong32 v = read_uint(result_atom, 156, "Illegal DQS atom state");
    switch (arch_type()) {
    case 378:
    case 379: mux_select(static_cast<ulong32>(index), (v >> 5) & 7, streams); break;
    case 380:
    case 381: mux_select(static_cast<ulong32>(index), v & 31, streams); break;
    default: ASMIO_FAIL("Unknown delay chain arch group detected.");
    }
}

void ASMIO_MIO_DQS_STATIC_DESKEW_DELAY_SETTING::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1 || (!is_dqs_delay_chain(atom) && !atom->is_io_obuf()))
        return;
    const long32 io = conv(index, 52, 134);
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(index, mask);
    int setting = 0;
    if (is_dqs_delay_chain(atom)) {
        if (mask.test(usage_of(57)) || mask.test(usage_of(58)))
            return;
        setting = 149;
    } else {
        if (!is_driven(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(567), 0)) || mask.test(usage_of(23)))
            return;
        setting = 152;
    }
    CDB_ATOM_NODE* result_atom = io != -1 ? s_modular_io_pin_model->get_io_pad_pointer(block(134), io) : nullptr;
    ASMIO_REQUIRE(result_atom != nullptr, "result_atom != NULL");
    const ulong32 v = read_uint(result_atom, setting, "Illegal DQS atom state");
    switch (arch_type()) {
    case 971:
    case 989: mux_select(static_cast<ulong32>(index), v & 3, streams); break;
    case 972:
    case 990: mux_select(static_cast<ulong32>(index), (v >> 2) & 15, streams); break;
    case 973:
    case 974:
    case 992:
    case 993: mux_select(static_cast<ulong32>(index), 0, streams); break;
    default: ASMIO_FAIL("Unknown delay chain arch group detected.");
    }
}

void ASMIO_MIO_DQS_VL5_POWER_SAVING_SETTING::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1 || !atom->is_delay_chain())
        return;
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(index, mask);
    const int type = arch_type();
    if (type == 934 || type == 940) {
        if (mask.test(usage_of(23)) && mask.test(usage_of(85)))
            mux_select(static_cast<ulong32>(index), 0, streams);
    } else if (type == 988 || type == 991) {
        if (mask.test(usage_of(57)) && mask.test(usage_of(58)))
            mux_select(static_cast<ulong32>(index), 0, streams);
    } else {
        ASMIO_FAIL("Unsupported Power Saving attribute detected.");
    }
}

void ASMIO_MIO_DQS_VL5_PVT_DELAY_SETTING::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1 || !atom->is_delay_chain())
        return;
    if (!read_bool(atom, 488, "Not able to fetch use pvt compensation parameter."))
        return;
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(index, mask);
    const int usage = atom_usage(atom);
    const int type = arch_type();
    bool write = false;
    if (type == 929)
        write = (usage == 23 || usage == 85) && mask.test(usage_of(23)) && mask.test(usage_of(85));
    else if (type == 953)
        write = (usage == 57 || usage == 58) && mask.test(usage_of(57)) && mask.test(usage_of(58));
    else
        ASMIO_FAIL("Unsupported arch group encountered for pvt compensation.");
    if (write)
        mux_select(static_cast<ulong32>(index), 1, streams);
}

void ASMIO_MIO_DQS_VL5_PVT_COMP_RECONFIG::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1 || (!is_dqs_config(atom) && !is_io_config(atom)))
        return;
    if (read_bool(atom, 488, "Not able to fetch use pvt compensation parameter."))
        mux_select(static_cast<ulong32>(index), 0, streams);
}

void ASMIO_MIO_DQS_VL5_ENABLE_VT_TRACKING::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_vl5_dqs_index();
    if (index == -1 || !is_io_config(atom))
        return;
    if (arch_index() != get_io_config_index(atom))
        return;
    if (read_bool(atom, 489, "Illegal IO_CONFIG atom found"))
        mux_select(static_cast<ulong32>(index), 1, streams);
}

void ASMIO_MIO_DQS_VL5_DYNAMIC_DCC::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1 || !is_dqs_config(atom))
        return;
    long32 value = 12;
    const bool read = s_cga_interface->get_int_data(atom, CGA_INT_DATA_ENUM(411), &value);
    ASMIO_REQUIRE(read && value >= 0 && value <= 12, "Illegal DCA calibration input select value");
    switch (arch_type()) {
    case 946: mux_select(static_cast<ulong32>(index), static_cast<ulong32>(value), streams); break;
    case 959: mux_select(static_cast<ulong32>(index), value == 12 ? 1 : 0, streams); break;
    default: ASMIO_FAIL("Unsupported Dynamic DCC arch group in DQS block detected.");
    }
}

void ASMIO_MIO_DQS_DFT_RDFT2_ITG::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1 || atom_usage(atom) != 25)
        return;
    ulong32 value = 0;
    for (unsigned short i = 0; i < 7 && value == 0; ++i) {
        CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(566), i);
        if (oterm != nullptr && oterm->has_fanout())
            value = 1;
    }
    mux_select(static_cast<ulong32>(index), value, streams);
}

void ASMIO_MIO_DQS_RBL_IP_SC_CLK_PWR_SVG_N::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_dqs_index != -1 && (is_io_config(atom) || is_dqs_config(atom)))
        mux_select(static_cast<ulong32>(s_dqs_index), 1, streams);
}

void ASMIO_MIO_DQS_RBL_PHYCLK_PWR_SVG_N::process_atom(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS& streams) {
    if (s_gpio_index == -1)
        return;
    USAGE_MASK mask;
    s_modular_io_pin_model->get_io_mask(block(134), s_gpio_index, mask);
    if (!mask.test(usage_of(40)))
        return;
    // A GPIO block that serves no DQS block has none to write.
    const long32 dqs = conv(s_gpio_index, 134, 52);
    if (dqs != -1)
        mux_select(static_cast<ulong32>(dqs), 1, streams);
}

void ASMIO_MIO_VL5_DQS_PSTAMBLE_EXTRA_DELAY::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_vl5_dqs_index();
    if (index == -1 || !is_dqs_enable_ctrl(atom))
        return;
    const ulong32 v = read_uint(atom, 421, "Illegal DQS atom state");
    switch (arch_type()) {
    case 384: mux_select(static_cast<ulong32>(index), v == 0 ? 1 : 0, streams); break;
    case 385: mux_select(static_cast<ulong32>(index), v == 2 ? 1 : 0, streams); break;
    default: ASMIO_FAIL("Unknown arch group");
    }
}

void ASMIO_MIO_VL5_OCT_OUT_CYCLE_DLY_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!is_output_alignment(atom) || s_dqs_index == -1)
        return;
    const int mode = read_enum(atom, 87, "s_cga_interface->get_enum_data(atom, CGA_ENUM_OUTPUT_CYCLE_DELAY_MODE, &mode)");
    ulong32 value = 0;
    switch (mode) {
    case 0: value = 1; break;
    case 1: value = 0; break;
    case 2: value = 2; break;
    case 3: value = 3; break;
    case 4: return;
    default: ASMIO_FAIL("Unknown delay mode");
    }
    mux_select(static_cast<ulong32>(s_dqs_index), value, streams);
}

void ASMIO_MIO_VL5_DQS_DELAY_DQS_ENABLE_SELECTION::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_vl5_dqs_index();
    if (index == -1)
        return;
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(index, mask);
    ulong32 value = 0;
    if (is_dqs_enable_ctrl(atom))
        value = read_bool(atom, 241,
                          "s_cga_interface->get_bool_data(atom, CGA_BOOL_DELAY_DQS_ENABLE_BY_HALF_CYCLE, "
                          "&delay_dqs_enable_by_half_cycle)")
                    ? 2
                    : 1;
    else if (is_dqs_delay_chain(atom) && !mask.test(usage_of(14)))
        value = 0;
    else
        return;
    mux_select(static_cast<ulong32>(index), value, streams);
}

// ---- clock-source selects ----

namespace {

// Whether the name with index 0 lies on the input's path.
bool traces(const ASMIO_MIO_DQS_ARCH_GROUP& group, CDB_ATOM_NODE* atom, int port, const char* name,
            DEV_ELEMENT_ENUM* element_out = nullptr) {
    DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
    const bool found = group.trace_input_to_blc_re(atom, DB_INPUT_PORT_TYPE(port), 0, name, 0, element);
    if (element_out != nullptr)
        *element_out = element;
    return found;
}

} // namespace

void ASMIO_MIO_VL5_DQS_PST_HALF_RATE_RESYNC_CLOCK_SELECT::process_atom(CDB_ATOM_NODE* atom,
                                                                       ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_vl5_dqs_index();
    if (index == -1 || atom_usage(atom) != 15)
        return;
    if (!traces(*this, atom, 579, "HR_RSC_CLK_PST"))
        return;
    const bool found_rsc_clk = traces(*this, atom, 579, "IOEHR_RSC_CLK");
    const bool found_hr_clkin = traces(*this, atom, 579, "HR_CLK_IN");
    DEV_ELEMENT_ENUM block_clkdiv = DEV_ELEMENT_INVALID;
    const bool found_clkdiv = traces(*this, atom, 579, "CLK_OUT", &block_clkdiv);
    if (found_clkdiv)
        ASMIO_REQUIRE(static_cast<int>(block_clkdiv) == 631, "block_clkdiv == DEV_ELEMENT_IO_CLOCK_DIVIDER");
    ASMIO_REQUIRE(found_rsc_clk ^ found_hr_clkin ^ found_clkdiv, "found_rsc_clk ^ found_hr_clkin ^ found_clkdiv");
    ASMIO_REQUIRE(!(found_rsc_clk && found_hr_clkin && found_clkdiv),
                  "!(found_rsc_clk & found_hr_clkin & found_clkdiv)");
    const ulong32 value = found_rsc_clk ? 1 : (found_hr_clkin ? 0 : 2);
    mux_select(static_cast<ulong32>(index), value, streams);
}

void ASMIO_MIO_VL5_DYN_OCT_LVL_CLK_SOURCE_SEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_dqs_index == -1)
        return;
    const int usage = atom_usage(atom);
    if (usage != 19 && usage != 20)
        return;
    const bool found_dqsclk = traces(*this, atom, 7, "DQS_CLK");
    const bool found_ioehr_rsc_clk = traces(*this, atom, 7, "IOEHR_RSC_CLK");
    ASMIO_REQUIRE(found_ioehr_rsc_clk != found_dqsclk, "found_ioehr_rsc_clk ^ found_dqsclk");
    mux_select(static_cast<ulong32>(s_dqs_index), found_dqsclk ? 0 : 1, streams);
}

void ASMIO_MIO_VL5_DYN_OCT_HR_CLK_SOURCE_SEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_dqs_index == -1 || atom_usage(atom) != 18)
        return;
    const bool found_oct_hr_clk = asmcc_check_for_specific_re_on_input_path(
        atom, DB_INPUT_PORT_TYPE(579), 0, CDB_RE_TYPE(775), "OCT_HR_CLK", 0, true, nullptr);
    const bool found_hr_clk_in = asmcc_check_for_specific_re_on_input_path(
        atom, DB_INPUT_PORT_TYPE(579), 0, CDB_RE_TYPE(775), "HR_CLK_IN", 0, true, nullptr);
    ASMIO_REQUIRE(found_oct_hr_clk != found_hr_clk_in, "found_oct_hr_clk ^ found_hr_clk_in");
    mux_select(static_cast<ulong32>(s_dqs_index), found_oct_hr_clk ? 0 : 1, streams);
}

unsigned ASMIO_MIO_VL5_DQS_CLOCK_DIVIDER_INPUT_SELECT::get_vl5_clock_divider_source(CDB_ATOM_NODE* atom) const {
    ASMIO_REQUIRE(atom != nullptr && is_io_clock_divider(atom), "(atom != NULL) && atom->is_io_clock_divider()");
    const bool found_dqs_bus = traces(*this, atom, 7, "DQS_BUS");
    const bool found_resync = traces(*this, atom, 7, "RSC_CLK");
    const bool found_resync_0phase = traces(*this, atom, 7, "RSC_0PHASE_CLK");
    ASMIO_REQUIRE(found_dqs_bus ^ found_resync ^ found_resync_0phase, "found_dqs_bus ^ found_resync ^ found_resync_0phase");
    ASMIO_REQUIRE(!(found_dqs_bus && found_resync && found_resync_0phase),
                  "!(found_dqs_bus & found_resync & found_resync_0phase)");
    return found_dqs_bus ? 0 : (found_resync ? 1 : 2);
}

void ASMIO_MIO_VL5_DQS_CLOCK_DIVIDER_INPUT_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!is_io_clock_divider(atom))
        return;
    const long32 index = resolve_dqs_index();
    ASMIO_REQUIRE(index != -1, "io_index != -1");
    const unsigned value = get_vl5_clock_divider_source(atom);
    ASMIO_REQUIRE(value != 3, "result != ASM_DDR_IO_CLK_DIVIDER_INPUT_SELECT_MAX");
    mux_select(static_cast<ulong32>(index), value, streams);
}

void ASMIO_MIO_VL5_DQS_USE_MASTER_IN::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!is_io_clock_divider(atom))
        return;
    const bool value = read_bool(atom, 235, "Illegal IO_CLOCK_DIVIDER atom state");
    if (s_dqs_index != -1)
        mux_select(static_cast<ulong32>(s_dqs_index), value ? 1 : 0, streams);
}

// ---- existence bits ----

void ASMIO_MIO_VL5_DQS_EXISTS_ATOM::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_vl5_dqs_index();
    if (index == -1)
        return;
    const int type = arch_type();
    const int loc = static_cast<int>(atom->get_location_element());
    const long32 phys = read_phys_impl(atom->get_location_index());
    const int usage = atom_usage(atom);
    ulong32 value = 1;
    bool checks = true;
    const bool t11 = atom->is_delay_chain() && phys == 456;
    switch (type) {
    case 374: {
        if (!is_dqs_delay_chain(atom))
            return;
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(3379), 0);
        value = is_used(iterm) ? 0 : 1;
        break;
    }
    case 377:
        if (!t11 || (usage != 63 && usage != 64))
            return;
        break;
    case 382: {
        if (!t11 || (usage != 63 && usage != 64))
            return;
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(269), 0);
        if (!is_driven(iterm))
            refuse_unless_config_drives(atom, 269, 1, {4612, 542});
        ASMIO_REQUIRE(is_driven(iterm), "cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()");
        CDB_ATOM_NODE* source = source_atom(iterm);
        if (!is_dqs_config(source)) {
            value = 1;
        } else {
            const int source_type = static_cast<int>(iterm->get_source()->get_any_usage_as());
            ASMIO_REQUIRE(source_type == 4612 || source_type == 542,
                          "(source_type == DB_OPORT_DQS_DISABLE_DELAY_SETTING) || (source_type == "
                          "DB_OPORT_DQS_ENABLE_DELAY_SETTING)");
            value = 0;
        }
        break;
    }
    case 386:
        if (!is_dqs_enable_ctrl(atom))
            return;
        break;
    case 390:
        if (usage != 15)
            return;
        break;
    case 494:
        if (usage == 15 && traces(*this, atom, 579, "IOEHR_RSC_CLK")) {
        } else if (usage == 30) {
        } else if (usage == 59 && traces(*this, atom, 579, "IOEHR_RSC_CLK")) {
            checks = false;
        } else if (usage == 60 && traces(*this, atom, 7, "IOEHR_RSC_CLK")) {
            checks = false;
        } else {
            return;
        }
        break;
    case 906:
        if (!in(usage, {19, 20, 87, 88}))
            return;
        if (is_ddio_oe(atom)) {
            value = 1;
        } else if (atom->is_ff()) {
            value = 0;
        } else {
            ASMIO_REQUIRE(is_output_alignment(atom), "atom->is_output_alignment()");
            const int opa_mode = read_enum(
                atom, 85,
                "s_cga_interface->get_enum_data(atom, CGA_ENUM_OUTPUT_PHASE_ALIGNMENT_OPERATION_MODE, &opa_mode)");
            ASMIO_REQUIRE(opa_mode == 4 || opa_mode == 5,
                          "(opa_mode == CDB_ATOM_OUTPUT_PHASE_ALIGNMENT_OPERATION_MODE_RTENA) || (opa_mode == "
                          "CDB_ATOM_OUTPUT_PHASE_ALIGNMENT_OPERATION_MODE_EXTENDED_RTENA)");
            value = opa_mode == 5 ? 1 : 0;
        }
        break;
    case 920:
        if (usage != 18 && usage != 86)
            return;
        break;
    case 951:
        if (!t11 || usage != 94)
            return;
        break;
    case 954:
        if (usage != 18)
            return;
        break;
    default:
        ASMIO_FAIL("unknown arch_type for MIO_DQS_EXISTS_ATOM archgroup");
    }
    if (checks && (is_ddio_out(atom) || (is_output_phase_alignment(atom) && loc == 638) ||
                   (is_output_alignment(atom) && loc == 838)))
        check_dqs_register_controls(atom);
    mux_select(static_cast<ulong32>(index), value, streams);
}

// ---- programmable inversion ----

namespace {

// A chain check of the termination or multi-rank write path: the first applicable of (flag, out, usage, in).
struct CHAIN_STEP {
    int flag, out, usage, in;
};

void chain_checks(CDB_ATOM_NODE* atom, const ASMIO_MIO_DQS_ARCH_GROUP::USAGE_MASK& mask,
                  std::initializer_list<CHAIN_STEP> steps) {
    for (const CHAIN_STEP& step : steps)
        if (mask.test(usage_of(step.flag))) {
            require_single_or_2_fanout(atom, step.out, step.usage, step.in);
            return;
        }
}

} // namespace

bool ASMIO_MIO_DQS_ARCH_GROUP::get_vl5_mrank_input_port_status(CDB_ATOM_NODE* atom, long32 dqs_index,
                                                               DB_INPUT_PORT_TYPE* port) const {
    ASMIO_REQUIRE(dqs_index != -1, "dqs_index != -1");
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(dqs_index, mask);
    auto b = [&mask](int flag) { return mask.test(usage_of(flag)); };
    int found = -1;
    switch (atom_usage(atom)) {
    case 86:
        ASMIO_REQUIRE(b(86), "exists_ddio_out");
        found = 549;
        chain_checks(atom, mask, {{89, 3, 89, 19}, {88, 3, 88, 21}, {87, 3, 87, 19}, {90, 3, 90, 19}, {93, 3, 93, 19}});
        break;
    case 87:
        ASMIO_REQUIRE(b(87), "exists_ff");
        if (!b(86))
            found = 19;
        chain_checks(atom, mask, {{92, 10, 92, 19}, {90, 10, 90, 19}, {93, 10, 93, 19}});
        break;
    case 88:
        ASMIO_REQUIRE(b(88), "exists_ddio_oe");
        if (!b(86))
            found = 21;
        chain_checks(atom, mask, {{92, 3, 92, 19}, {90, 3, 90, 19}, {93, 3, 93, 19}});
        break;
    case 89:
        ASMIO_REQUIRE(b(89), "exists_out_phase_align");
        if (!b(86))
            found = 19;
        chain_checks(atom, mask, {{87, 3, 87, 19}, {88, 3, 88, 21}, {90, 3, 90, 19}, {93, 3, 93, 19}});
        break;
    case 90:
        ASMIO_REQUIRE(b(90), "exists_t9_delay");
        if (!b(86) && !b(88) && !b(89) && !b(87))
            found = 19;
        chain_checks(atom, mask, {{93, 3, 93, 19}});
        break;
    case 93:
        ASMIO_REQUIRE(b(93), "exists_t10_delay");
        if (!b(86) && !b(88) && !b(89) && !b(90) && !b(87))
            found = 19;
        break;
    default:
        if (is_io_config(atom) || is_dqs_config(atom)) {
            CDB_ATOM_ITERM* rank_select_write = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(3396), 0);
            if (!b(86) && !b(88) && !b(89) && !b(90) && !b(93) && !b(87)) {
                if (is_driven(rank_select_write))
                    found = 3396;
            } else if (is_driven(rank_select_write)) {
                ASMIO_REQUIRE(!rank_select_write->is_inverted(), "!rank_select_write->is_inverted()");
            }
        }
        break;
    }
    if (found == -1)
        return false;
    *port = DB_INPUT_PORT_TYPE(found);
    return true;
}

bool ASMIO_MIO_DQS_ARCH_GROUP::get_vl5_dqs_input_port_status(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE* port,
                                                             unsigned short* port_index) const {
    const int type = arch_type();
    const long32 index = arch_index();
    long32 dqs_index = s_dqs_index;
    if (dqs_index == -1) {
        if (s_hsio_index != -1) {
            dqs_index = conv(s_hsio_index, 134, 52);
            ASMIO_REQUIRE(dqs_index != -1, "dqs_index != -1");
        } else {
            dqs_index = s_leveling_index;
            ASMIO_REQUIRE(dqs_index != -1, "non-I/O atom found in DQS input processing");
        }
    }
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(dqs_index, mask);
    auto b = [&mask](int flag) { return mask.test(usage_of(flag)); };
    const int loc = static_cast<int>(atom->get_location_element());
    const int usage = atom_usage(atom);
    const bool config = is_io_config(atom) || is_dqs_config(atom);
    int found = -1;
    unsigned short found_index = 0;
    switch (type) {
    case 393: if (config) found = 19; break;
    case 429: if (config) found = 7; break;
    case 430: if (config) found = 565; break;
    case 945: if (config) found = 3410; break;
    case 980: if (is_dqs_config(atom)) found = 3397; break;
    case 513: if (is_dqs_enable_ctrl(atom)) found = 3380; break;
    case 478: if (is_io_clock_divider(atom)) found = 7; break;
    case 904: if (usage == 18) found = 548; break;
    case 431:
        if (is_dqs_config(atom) && index == 0) {
            found = 177;
        } else if (is_io_config(atom) && index >= 1) {
            const int config_index = get_io_config_index(atom);
            ASMIO_REQUIRE(config_index != -1, "config_index != -1");
            if (index == config_index + 1)
                found = 177;
        }
        break;
    case 445: {
        DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
        if (usage == 18 && trace_input_to_blc_re(atom, DB_INPUT_PORT_TYPE(579), 0, "OCT_HR_CLK", 0, element))
            found = 579;
        break;
    }
    case 927: {
        DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
        if (usage == 15) {
            if (trace_input_to_blc_re(atom, DB_INPUT_PORT_TYPE(579), 0, "IOEHR_RSC_CLK", 0, element))
                found = 579;
        } else if (usage == 30) {
            ASMIO_REQUIRE(!trace_input_to_blc_re(atom, DB_INPUT_PORT_TYPE(7), 0, "IOEHR_RSC_CLK", 0, element),
                          "Half rate input not supported in register input path");
        }
        break;
    }
    case 363: {
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(74), 0);
        if (!is_dqs_delay_chain(atom) || !is_driven(iterm))
            break;
        ASMIO_REQUIRE(static_cast<int>(step_back(iterm->get_equivalent_re_iterm())->get_re_type()) == 755,
                      "unknown DQS UPDATE_ENABLE source");
        std::vector<CDB_RE_NODE*> res;
        if (asmcc_find_core_res_to_input(atom, DB_INPUT_PORT_TYPE(74), 0, res))
            found = 74;
        break;
    }
    case 364: {
        const unsigned short i = static_cast<unsigned short>(index);
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(269), i);
        if (!is_dqs_delay_chain(atom) || iterm == nullptr || !cdb_is_connected(iterm))
            break;
        if (iterm->is_vcc_or_gnd()) {
            found = 269;
            found_index = i;
            break;
        }
        CDB_RE_NODE* node = step_back(iterm->get_equivalent_re_iterm());
        const int re_type = static_cast<int>(node->get_re_type());
        ASMIO_REQUIRE(re_type == 436 || re_type == 755,
                      "src_re_type == CDB_RE_DQS_DELAYCTRL_ENUM || (src_re_type == CDB_RE_DQS_DELAY_CHAIN_INPUT_ENUM)");
        ASMIO_REQUIRE(static_cast<int>(step_back(node->get_single_iterm())->get_re_type()) == 773,
                      "unknown DELAYCTRLIN source");
        std::vector<CDB_RE_NODE*> res;
        if (asmcc_find_core_res_to_input(atom, DB_INPUT_PORT_TYPE(269), i, res)) {
            found = 269;
            found_index = i;
        }
        break;
    }
    case 422:
        if (index == 1) {
            if (usage == 15)
                found = 548;
        } else if (index == 0) {
            if (usage == 14) {
                ASMIO_REQUIRE(b(14), "exists_enable_ctrl");
                if (!b(15))
                    found = 560;
                if ((b(63) || b(64)) && !(single_or_2_fanout(atom, 525, 63, 19) && single_or_2_fanout(atom, 525, 64, 19)))
                    throw std::runtime_error(
                        "DQS enable control \"" + atom->get_name() + "\" (id " + std::to_string(atom->get_id()) +
                        "): its DQS block holds a T11 delay chain, and its output 525 does not drive the data input "
                        "(19) of both T11 chains of the block, the disabling and the enabling one, alone");
                if ((b(63) || b(64)) && !(single_or_2_fanout(atom, 525, 63, 19) && single_or_2_fanout(atom, 525, 64, 19)))
                    ASMIO_FAIL(("(" + fanout_test_text("is_single_or_2_fanout", 525, 63, 19) + ") && (" +
                                fanout_test_text("is_single_or_2_fanout", 525, 64, 19) + ")")
                                   .c_str());
            } else if (usage == 15) {
                ASMIO_REQUIRE(b(15), "exists_ddio_out");
                found = 549;
            } else if (usage == 63 || usage == 64) {
                ASMIO_REQUIRE(b(63) || b(64), "exists_delay_chain");
                if (!b(15) && !b(14))
                    found = 19;
            }
        } else {
            ASMIO_FAIL("unknown LABLINE_TO_POST_AMBLE index");
        }
        break;
    case 498:
        if (is_leveling_delay_chain(atom)) {
            if (static_cast<int>(s_io_atom_proxy->get_leveling_delay_clock_source(atom)) == 1)
                found = 3079;
        } else if (is_dqs_enable_ctrl(atom)) {
            ASMIO_REQUIRE(b(14), "exists_dqs_ena_ctrl");
            found = 7;
        } else if (is_input_phase_alignment(atom)) {
            found = 7;
        } else if (is_io_clock_divider(atom)) {
            ASMIO_REQUIRE(b(22), "exists_io_clock_divider");
        }
        break;
    case 499:
    case 500:
        if (is_output_phase_alignment(atom)) {
            const bool use_primary_clock = read_bool(
                atom, 238, "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_PRIMARY_CLOCK, &use_primary_clock)");
            if (type == 500) {
                if (use_primary_clock)
                    found = 7;
            } else if (loc == 638) {
                ASMIO_REQUIRE(use_primary_clock, "use_primary_clock");
            } else if (!use_primary_clock) {
                found = 7;
            }
        } else if (is_leveling_delay_chain(atom) &&
                   static_cast<int>(s_io_atom_proxy->get_leveling_delay_clock_source(atom)) == (type == 499 ? 2 : 0)) {
            found = 3079;
        }
        break;
    case 914: {
        switch (usage) {
        case 18:
            ASMIO_REQUIRE(b(18), "exists_ddio_out");
            found = 549;
            chain_checks(atom, mask, {{21, 3, 21, 19}, {19, 3, 19, 21}, {20, 3, 20, 19}, {23, 3, 23, 19}, {24, 3, 24, 19}});
            break;
        case 19:
            ASMIO_REQUIRE(b(19), "exists_ddio_oe");
            if (!b(18))
                found = 21;
            chain_checks(atom, mask, {{67, 3, 67, 19}, {23, 3, 23, 19}, {24, 3, 24, 19}});
            break;
        case 20:
            ASMIO_REQUIRE(b(20), "exists_ff");
            if (!b(18))
                found = 19;
            chain_checks(atom, mask, {{67, 10, 67, 19}, {23, 10, 23, 19}, {24, 10, 24, 19}});
            break;
        case 21:
            ASMIO_REQUIRE(b(21), "exists_out_phase_align");
            if (!b(18))
                found = 19;
            chain_checks(atom, mask, {{20, 3, 20, 19}, {19, 3, 19, 21}, {23, 3, 23, 19}, {24, 3, 24, 19}});
            break;
        case 23:
            ASMIO_REQUIRE(b(23), "exists_t9_delay");
            if (!b(18) && !b(19) && !b(21) && !b(20))
                found = 19;
            chain_checks(atom, mask, {{24, 3, 24, 19}});
            break;
        case 24:
            ASMIO_REQUIRE(b(24), "exists_t10_delay");
            if (!b(18) && !b(19) && !b(21) && !b(23) && !b(20))
                found = 19;
            break;
        default:
            if (atom->is_io_obuf()) {
                CDB_ATOM_ITERM* dyn_term_ctrl = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(567), 0);
                if (!b(18) && !b(19) && !b(20) && !b(21) && !b(23) && !b(24)) {
                    if (is_driven(dyn_term_ctrl))
                        found = 567;
                } else if (is_driven(dyn_term_ctrl)) {
                    ASMIO_REQUIRE(!dyn_term_ctrl->is_inverted(), "!dyn_term_ctrl->is_inverted()");
                }
            }
            break;
        }
        break;
    }
    case 970:
        if (index == 0) {
            DB_INPUT_PORT_TYPE mrank_port = DB_INPUT_PORT_TYPE(9224);
            if (get_vl5_mrank_input_port_status(atom, dqs_index, &mrank_port))
                found = static_cast<int>(mrank_port);
        } else if (index == 1 && usage == 86) {
            ASMIO_REQUIRE(b(86), "exists_mrank_ddio_out");
            found = 548;
        }
        break;
    default:
        ASMIO_FAIL("don't know how to process this archgroup in get_vl5_dqs_input_port_status");
    }
    if (found == -1)
        return false;
    *port = DB_INPUT_PORT_TYPE(found);
    *port_index = found_index;
    return true;
}

void ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_vl5_dqs_index();
    if (index == -1)
        return;
    DB_INPUT_PORT_TYPE port = DB_INPUT_PORT_TYPE(9224);
    unsigned short port_index = 0;
    if (!get_vl5_dqs_input_port_status(atom, &port, &port_index))
        return;
    write_input_inversion(atom, port, port_index, index, streams);
}

// ---- local DQS bus ----

void ASMIO_MIO_VL5_DQS_LOCAL_DQS_BUS_SELECT::dqs_of_mux(ulong32 mux_gid, long32& new_dqs, long32& sub) const {
    ASMIO_REQUIRE(s_chip_model != nullptr, "s_chip_model != NULL");
    const DEV_DIE_INFO* die = die_info();
    const unsigned int container = s_chip_model->get_local_dqs_logic_container_gid(mux_gid);
    const long32 dqs_logic = static_cast<long32>(die->get_index_of_global_id(container));
    const long32 pad_index = conv(dqs_logic, 52, 62);
    const ulong32 pad_gid = pad_index != -1 ? die->get_global_id(602, static_cast<ulong32>(pad_index)) : DEV_ILLEGAL_GLOBAL_ID;
    ASMIO_REQUIRE(pad_gid != DEV_ILLEGAL_GLOBAL_ID, "error locating DQS pin in MIO_DQS_LOCAL_DQS_BUS_SELECT archgroup");
    const DEV_PAD* pad = s_ddb_proxy->get_pad_info() != nullptr ? s_ddb_proxy->get_pad_info()->get_pad_by_global_id(pad_gid)
                                                                : nullptr;
    ASMIO_REQUIRE(pad != nullptr, "pad != NULL");
    ASMIO_REQUIRE(pad->is_valid_bool_enum(24) && pad->get_bool_data(24),
                  "pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_DQS_PAD) && pad->get_bool_data(DEV_PAD_BOOL_IS_DQS_PAD)");
    new_dqs = static_cast<long32>(s_modular_io_pin_model->look_up_advanced_io_index(pad_gid, block(52)));
    ASMIO_REQUIRE(new_dqs != -1, "new_dqs_index != -1");
    sub = conv(new_dqs, 52, 281);
    ASMIO_REQUIRE(sub != -1, "static_cast<SDWORD>(dqs_sub_index) != -1");
}

bool ASMIO_MIO_VL5_DQS_LOCAL_DQS_BUS_SELECT::is_dqs_bus_hack_device() const {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    ASMIO_REQUIRE(device != nullptr, "m_dev_device != NULL");
    const DEV_BASIC_INFO* basic = s_ddb_proxy != nullptr ? s_ddb_proxy->get_basic_info() : nullptr;
    ASMIO_REQUIRE(basic != nullptr, "m_dev_basic_info != NULL");
    const int device_enum = static_cast<int>(basic->get_device_enum());
    const DEV_PART_ENUM part = basic->get_part_enum();
    const DEV_PART_MANAGER part_manager;
    return device_enum >= 406 && device_enum <= 415 && part != DEV_PART_INVALID &&
           part_manager.test_part_trait_of(part, 13);
}

void ASMIO_MIO_VL5_DQS_LOCAL_DQS_BUS_SELECT::get_route_element_name(unsigned gid, std::string& name) const {
    const DEV_DIE_INFO* die = die_info();
    ASMIO_REQUIRE(die != nullptr && die->get_krn_die_info() != nullptr, "route_info != NULL");
    ASMIO_REQUIRE(s_ddb_proxy->get_basic_info() != nullptr, "basic_info");
    const DEV_ELEMENT_DESC* element_desc = die->get_element_desc(gid);
    ASMIO_REQUIRE(element_desc != nullptr && element_desc->is_valid_string_enum(0),
                  "element_desc->is_valid_string_enum(DEV_ELEMENT_DESC_STRING_LOC_PREFIX)");
    DEV_LOCATION loc;
    die->get_location(gid, loc);
    char text[256];
    std::snprintf(text, sizeof text, "%s:X%dY%dS%dI%d", element_desc->get_string_data(0).c_str(),
                  static_cast<int>(loc[DEV_LOCATION_X]), static_cast<int>(loc[DEV_LOCATION_Y]),
                  static_cast<int>(loc[DEV_LOCATION_Z]), static_cast<int>(loc[DEV_LOCATION_INDEX]));
    name = text;
}

// Checks the bus-mode node's multiplexer fan-out against what its element allows. Only the
// multiplexers the routed netlist holds get bits (step 6 of the caller writes them); one the router did
// not connect gets none.
void ASMIO_MIO_VL5_DQS_LOCAL_DQS_BUS_SELECT::do_dqs_bus_hack(CDB_RE_NODE* bus_node, ASMDB_SETTING_STREAMS&,
                                                              unsigned) {
    if (!cfg_is_on("asm_do_dqs_bus_hack", true) || !is_dqs_bus_hack_device())
        return;
    const DEV_DIE_INFO* die = die_info();
    ASMIO_REQUIRE(die != nullptr && die->get_krn_die_info() != nullptr, "route_info != NULL");
    std::size_t expected = 0;
    switch (static_cast<int>(die->get_element_enum(bus_node->get_global_id()))) {
    case 378: expected = 2; break;
    case 380: expected = 4; break;
    case 382: expected = 8; break;
    default: return;
    }
    std::string name;
    get_route_element_name(bus_node->get_global_id(), name);
    msg_local_debug(ASMIO_TAG, 2, "asm_do_dqs_bus_hack: found usage of node %s", name.c_str());
    ASMIO_REQUIRE(!bus_node->is_an_atom() && !bus_node->is_source_node(), "!src_re_node->is_src_or_dest()");
    CDB_RE_OBJECT* src_re_oterm = bus_node->get_single_oterm();
    ASMIO_REQUIRE(src_re_oterm != nullptr, "src_re_oterm != 0");
    std::vector<ulong32> found_fanout_gid_vec;
    for (CDB_RE_OBJECT* dest_re_iterm : src_re_oterm->get_fanout()) {
        ASMIO_REQUIRE(dest_re_iterm != nullptr, "dest_re_iterm != 0");
        CDB_RE_NODE* dest_re_node = dest_re_iterm->get_my_node();
        ASMIO_REQUIRE(dest_re_node != nullptr, "dest_re_node != 0");
        if (static_cast<int>(die->get_element_enum(dest_re_node->get_global_id())) != 383)
            continue;
        found_fanout_gid_vec.push_back(dest_re_node->get_global_id());
        get_route_element_name(dest_re_node->get_global_id(), name);
        msg_local_debug(ASMIO_TAG, 2, "\tasm_do_dqs_bus_hack: node already had fanout %s", name.c_str());
    }
    if (found_fanout_gid_vec.empty()) {
        msg_local_debug(ASMIO_TAG, 2, "\tasm_do_dqs_bus_hack: node had no BUS_MUX fanout, continuing");
        return;
    }
    if (found_fanout_gid_vec.size() == expected) {
        msg_local_debug(ASMIO_TAG, 2, "\tasm_do_dqs_bus_hack: node correctly had %d BUS_MUX fanout, continuing",
                        static_cast<int>(expected));
        return;
    }
    ASMIO_REQUIRE(found_fanout_gid_vec.size() < expected, "found_fanout_gid_vec.size() < expcected_mux_fanout");
}

void ASMIO_MIO_VL5_DQS_LOCAL_DQS_BUS_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_dqs_index == -1)
        return;
    const int type = arch_type();
    const long32 index = arch_index();
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(s_dqs_index, mask);
    const int usage = atom_usage(atom);
    const bool b57 = mask.test(usage_of(57)), b58 = mask.test(usage_of(58));
    int port = 0;
    if (is_dqs_delay_chain(atom) && !b57 && !b58) {
        port = 260;
    } else if (atom->is_delay_chain() && usage == 57) {
        if (b58)
            return;
        port = 3;
    } else if (atom->is_delay_chain() && usage == 58) {
        port = 3;
    } else if (is_io_clock_divider(atom) && type == 482) {
        std::vector<CDB_RE_NODE*> found, ends;
        s_modular_io_pin_model->find_res_from_output(atom, DB_OUTPUT_PORT_TYPE(384), 0, found, ends);
        if (!found.empty()) {
            DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
            std::string block_name, re_name;
            unsigned long re_index = 0;
            asmcc_get_blc_re_string_name(found.front(), element, block_name, re_name, re_index);
            if (re_name == "REC_SS_CLK")
                mux_select(static_cast<ulong32>(s_dqs_index), 1, streams);
        }
        return;
    } else {
        return;
    }
    require_elements_602_835();
    ASMIO_REQUIRE(atom->implements(DB_OUTPUT_PORT_TYPE(port)), "atom->implements(output_port)");
    CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(port), 0);
    if (!asm_is_connected(oterm))
        return;
    CDB_RE_NODE* node = walk_strobe_to_bus_line(atom, port);
    int re_type = 0;
    unsigned select = 0;
    bool is_ndqs = false;
    switch (static_cast<int>(node->get_re_type())) {
    case 303: select = 0; break;
    case 307: select = 1; break;
    case 305: select = 2; break;
    case 309: select = 3; break;
    case 313: select = 0; is_ndqs = true; break;
    case 315: select = 1; is_ndqs = true; break;
    case 314: select = 2; is_ndqs = true; break;
    case 316: select = 3; is_ndqs = true; break;
    default: ASMIO_FAIL("unknown DQSBUS fanout");
    }
    do_dqs_bus_hack(node, streams, select);
    CDB_RE_OBJECT* bus_out = node->get_single_oterm();
    ASMIO_REQUIRE(bus_out != nullptr, "re_oterm != NULL");
    const bool b14 = mask.test(usage_of(14));
    for (CDB_RE_OBJECT* fanout : bus_out->get_fanout()) {
        CDB_RE_NODE* mux = fanout->get_my_node();
        re_type = static_cast<int>(mux->get_re_type());
        ASMIO_REQUIRE(is_ndqs ? re_type == 317 : re_type == 310,
                      "is_ndqs ? (re_type == CDB_RE_NDQS_LOCAL_BUS_MUX_ENUM) : (re_type == "
                      "CDB_RE_DQS_LOCAL_BUS_MUX_ENUM)");
        ASMIO_REQUIRE(mux->get_global_id() != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
        long32 new_dqs = -1, sub = -1;
        dqs_of_mux(mux->get_global_id(), new_dqs, sub);
        const ulong32 at = static_cast<ulong32>(new_dqs);
        switch (type) {
        case 482:
            break;
        case 509:
            if (b14 && select == 0)
                mux_select(at, 1, streams);
            else if (b14 && select == 2)
                mux_select(at, new_dqs == s_dqs_index ? 1 : 0, streams);
            break;
        case 508:
            if (b14)
                mux_select(at, 1, streams);
            break;
        case 931: {
            CDB_RE_OBJECT* mux_out = mux->get_single_oterm();
            ASMIO_REQUIRE(mux_out != nullptr, "re_oterm != NULL");
            for (CDB_RE_OBJECT* next : mux_out->get_fanout()) {
                CDB_RE_NODE* n = next->get_my_node();
                const int t = static_cast<int>(n->get_re_type());
                if (t == 311 || t == 318)
                    continue;
                ASMIO_REQUIRE(t == 775, "unknown fanout of DQSMUX");
                DEV_ELEMENT_ENUM dqsbus_block = DEV_ELEMENT_INVALID;
                std::string block_name, dqsbus_name;
                unsigned long re_index = 0;
                asmcc_get_blc_re_string_name(n, dqsbus_block, block_name, dqsbus_name, re_index);
                ASMIO_REQUIRE(static_cast<int>(dqsbus_block) == 835, "dqsbus_block == DEV_ELEMENT_DQS_LOGIC");
                ASMIO_REQUIRE(dqsbus_name == "DQS_BUS" || dqsbus_name == "NDQS_BUS",
                              "(dqsbus_name == \"DQS_BUS\") || (dqsbus_name == \"NDQS_BUS\")");
                if (index == sub)
                    mux_select(at, is_ndqs ? 1 : 0, streams);
            }
            break;
        }
        case 414:
        case 415:
            if (((type == 415 && is_ndqs) || (type == 414 && !is_ndqs)) && index == sub)
                mux_select(at, select, streams);
            break;
        default:
            ASMIO_FAIL("(arch_type == ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_A2_SELECT) || (arch_type == "
                       "ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_B2_SELECT)");
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// The VL5 DQS factory

namespace {

const ASMIO_FACTORY_ROW k_rows[] = {
    ASMIO_ROW(339, 339, ASMIO_MIO_VL5_DQS_CGA_INT),
    ASMIO_ROW(375, 375, ASMIO_MIO_VL5_DQS_CGA_INT),
    ASMIO_ROW(343, 343, ASMIO_MIO_VL5_DQS_CGA_BOOL),
    ASMIO_ROW(376, 376, ASMIO_MIO_VL5_DQS_CGA_BOOL),
    ASMIO_ROW(421, 421, ASMIO_MIO_VL5_DQS_CGA_BOOL),
    ASMIO_ROW(453, 453, ASMIO_MIO_VL5_DQS_CGA_BOOL),
    ASMIO_ROW(462, 462, ASMIO_MIO_VL5_DQS_CGA_BOOL),
    ASMIO_ROW(466, 469, ASMIO_MIO_VL5_DQS_CGA_BOOL),
    ASMIO_ROW(483, 483, ASMIO_MIO_VL5_DQS_CGA_BOOL),
    ASMIO_ROW(487, 488, ASMIO_MIO_VL5_DQS_CGA_BOOL),
    ASMIO_ROW(491, 491, ASMIO_MIO_VL5_DQS_CGA_BOOL),
    ASMIO_ROW(512, 512, ASMIO_MIO_VL5_DQS_CGA_BOOL),
    ASMIO_ROW(514, 514, ASMIO_MIO_VL5_DQS_CGA_BOOL),
    ASMIO_ROW(516, 516, ASMIO_MIO_VL5_DQS_CGA_BOOL),
    ASMIO_ROW(944, 944, ASMIO_MIO_VL5_DQS_CGA_BOOL),
    ASMIO_ROW(387, 387, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(423, 423, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(446, 446, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(450, 450, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(452, 452, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(454, 454, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(458, 460, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(463, 464, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(474, 474, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(477, 477, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(479, 481, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(485, 485, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(489, 489, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(492, 493, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(910, 910, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(930, 930, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(933, 933, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(388, 388, ASMIO_MIO_VL5_DQS_CGA_UINT),
    ASMIO_ROW(899, 899, ASMIO_MIO_VL5_DQS_CGA_UINT),
    ASMIO_ROW(447, 449, ASMIO_MIO_VL5_DQS_CLK_PHASE_CGA_INT),
    ASMIO_ROW(451, 451, ASMIO_MIO_VL5_DQS_CLK_PHASE_CGA_INT),
    ASMIO_ROW(455, 455, ASMIO_MIO_VL5_DQS_CLK_PHASE_CGA_INT),
    ASMIO_ROW(457, 457, ASMIO_MIO_VL5_DQS_CLK_PHASE_CGA_INT),
    ASMIO_ROW(465, 465, ASMIO_MIO_VL5_DQS_CLK_PHASE_CGA_INT),
    ASMIO_ROW(470, 470, ASMIO_MIO_VL5_DQS_CLK_PHASE_CGA_INT),
    ASMIO_ROW(473, 473, ASMIO_MIO_VL5_DQS_CLK_PHASE_CGA_INT),
    ASMIO_ROW(476, 476, ASMIO_MIO_VL5_DQS_CLK_PHASE_CGA_INT),
    ASMIO_ROW(484, 484, ASMIO_MIO_VL5_DQS_CLK_PHASE_CGA_INT),
    ASMIO_ROW(378, 381, ASMIO_MIO_DQS_STATIC_T11_DELAY_SETTING),
    ASMIO_ROW(384, 385, ASMIO_MIO_VL5_DQS_PSTAMBLE_EXTRA_DELAY),
    ASMIO_ROW(373, 373, ASMIO_MIO_VL5_DQS_DELAY_DQS_ENABLE_SELECTION),
    ASMIO_ROW(471, 472, ASMIO_MIO_DQS_VL5_DYNAMIC_DELAY_SETTING),
    ASMIO_ROW(967, 968, ASMIO_MIO_DQS_VL5_DYNAMIC_DELAY_SETTING),
    ASMIO_ROW(921, 921, ASMIO_MIO_VL5_DQS_OCTRT_OUT_SEL),
    ASMIO_ROW(925, 925, ASMIO_MIO_VL5_OCT_OUT_CYCLE_DLY_SELECT),
    ASMIO_ROW(929, 929, ASMIO_MIO_DQS_VL5_PVT_DELAY_SETTING),
    ASMIO_ROW(953, 953, ASMIO_MIO_DQS_VL5_PVT_DELAY_SETTING),
    ASMIO_ROW(934, 934, ASMIO_MIO_DQS_VL5_POWER_SAVING_SETTING),
    ASMIO_ROW(940, 940, ASMIO_MIO_DQS_VL5_POWER_SAVING_SETTING),
    ASMIO_ROW(988, 988, ASMIO_MIO_DQS_VL5_POWER_SAVING_SETTING),
    ASMIO_ROW(991, 991, ASMIO_MIO_DQS_VL5_POWER_SAVING_SETTING),
    ASMIO_ROW(946, 946, ASMIO_MIO_DQS_VL5_DYNAMIC_DCC),
    ASMIO_ROW(959, 959, ASMIO_MIO_DQS_VL5_DYNAMIC_DCC),
    ASMIO_ROW(949, 949, ASMIO_MIO_DQS_DFT_RDFT2_ITG),
    ASMIO_ROW(955, 955, ASMIO_MIO_DQS_RBL_IP_SC_CLK_PWR_SVG_N),
    ASMIO_ROW(956, 956, ASMIO_MIO_DQS_RBL_PHYCLK_PWR_SVG_N),
    ASMIO_ROW(979, 979, ASMIO_MIO_DQS_VL5_PVT_COMP_RECONFIG),
    ASMIO_ROW(2593, 2593, ASMIO_MIO_DQS_VL5_ENABLE_VT_TRACKING),
    ASMIO_ROW(461, 461, ASMIO_MIO_VL5_DQS_CLOCK_DIVIDER_INPUT_SELECT),
    ASMIO_ROW(475, 475, ASMIO_MIO_VL5_DQS_USE_MASTER_IN),
    ASMIO_ROW(490, 490, ASMIO_MIO_VL5_DYN_OCT_HR_CLK_SOURCE_SEL),
    ASMIO_ROW(938, 938, ASMIO_MIO_VL5_DYN_OCT_LVL_CLK_SOURCE_SEL),
    ASMIO_ROW(943, 943, ASMIO_MIO_VL5_DQS_PST_HALF_RATE_RESYNC_CLOCK_SELECT),
    ASMIO_ROW(495, 495, ASMIO_MIO_VL5_DQS_HALF_RATE_RSC_CLOCK_SELECT),
    ASMIO_ROW(374, 374, ASMIO_MIO_VL5_DQS_EXISTS_ATOM),
    ASMIO_ROW(377, 377, ASMIO_MIO_VL5_DQS_EXISTS_ATOM),
    ASMIO_ROW(382, 382, ASMIO_MIO_VL5_DQS_EXISTS_ATOM),
    ASMIO_ROW(386, 386, ASMIO_MIO_VL5_DQS_EXISTS_ATOM),
    ASMIO_ROW(390, 390, ASMIO_MIO_VL5_DQS_EXISTS_ATOM),
    ASMIO_ROW(494, 494, ASMIO_MIO_VL5_DQS_EXISTS_ATOM),
    ASMIO_ROW(906, 906, ASMIO_MIO_VL5_DQS_EXISTS_ATOM),
    ASMIO_ROW(920, 920, ASMIO_MIO_VL5_DQS_EXISTS_ATOM),
    ASMIO_ROW(951, 951, ASMIO_MIO_VL5_DQS_EXISTS_ATOM),
    ASMIO_ROW(954, 954, ASMIO_MIO_VL5_DQS_EXISTS_ATOM),
    ASMIO_ROW(363, 364, ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(393, 393, ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(422, 422, ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(429, 431, ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(445, 445, ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(478, 478, ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(498, 500, ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(513, 513, ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(904, 904, ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(914, 914, ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(927, 927, ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(945, 945, ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(970, 970, ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(980, 980, ASMIO_MIO_VL5_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(414, 415, ASMIO_MIO_VL5_DQS_LOCAL_DQS_BUS_SELECT),
    ASMIO_ROW(482, 482, ASMIO_MIO_VL5_DQS_LOCAL_DQS_BUS_SELECT),
    ASMIO_ROW(508, 509, ASMIO_MIO_VL5_DQS_LOCAL_DQS_BUS_SELECT),
    ASMIO_ROW(931, 931, ASMIO_MIO_VL5_DQS_LOCAL_DQS_BUS_SELECT),
    ASMIO_ROW(345, 345, ASMIO_MIO_VL5_DQS_DELAY_CHAIN_INPUT_SELECT),
    ASMIO_ROW(348, 348, ASMIO_MIO_VL5_DQS_DELAY_CHAIN_INPUT_SELECT),
    ASMIO_ROW(497, 497, ASMIO_MIO_VL5_LEVELING_DLL_SELECT),
    ASMIO_ROW(383, 383, ASM_ARCH_GROUP),
    ASMIO_ROW(507, 507, ASM_ARCH_GROUP),
    ASMIO_ROW(510, 511, ASM_ARCH_GROUP),
    ASMIO_ROW(515, 515, ASM_ARCH_GROUP),
    ASMIO_ROW(517, 517, ASM_ARCH_GROUP),
    ASMIO_ROW(898, 898, ASM_ARCH_GROUP),
    ASMIO_ROW(902, 902, ASM_ARCH_GROUP),
    ASMIO_ROW(916, 916, ASM_ARCH_GROUP),
    ASMIO_ROW(923, 924, ASM_ARCH_GROUP),
    ASMIO_ROW(928, 928, ASM_ARCH_GROUP),
    ASMIO_ROW(932, 932, ASM_ARCH_GROUP),
    ASMIO_ROW(935, 937, ASM_ARCH_GROUP),
    ASMIO_ROW(939, 939, ASM_ARCH_GROUP),
    ASMIO_ROW(941, 942, ASM_ARCH_GROUP),
    ASMIO_ROW(947, 947, ASM_ARCH_GROUP),
    ASMIO_ROW(950, 950, ASM_ARCH_GROUP),
    ASMIO_ROW(952, 952, ASM_ARCH_GROUP),
    ASMIO_ROW(957, 958, ASM_ARCH_GROUP),
    ASMIO_ROW(960, 966, ASM_ARCH_GROUP),
    ASMIO_ROW(969, 969, ASM_ARCH_GROUP),
    ASMIO_ROW(975, 978, ASM_ARCH_GROUP),
    ASMIO_ROW(981, 981, ASM_ARCH_GROUP),
};
const ASMIO_FACTORY_ROWS k_registered(ASMIO_FACTORY_VL5_DQS, k_rows);

} // namespace


// The general factory's rows of the DQS-derived static deskew delay.
namespace {
const ASMIO_FACTORY_ROW k_mio_rows[] = {
    ASMIO_ROW(971, 974, ASMIO_MIO_DQS_STATIC_DESKEW_DELAY_SETTING),
    ASMIO_ROW(989, 990, ASMIO_MIO_DQS_STATIC_DESKEW_DELAY_SETTING),
    ASMIO_ROW(992, 993, ASMIO_MIO_DQS_STATIC_DESKEW_DELAY_SETTING),
};
const ASMIO_FACTORY_ROWS k_mio_registered(ASMIO_FACTORY_MIO, k_mio_rows);

// The Sundra V DQS factory's rows of the settings-interface enum copies.
const ASMIO_FACTORY_ROW k_sundrav_rows[] = {
    ASMIO_ROW(387, 387, ASMIO_MIO_VL5_DQS_CGA_ENUM), ASMIO_ROW(423, 423, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(463, 463, ASMIO_MIO_VL5_DQS_CGA_ENUM), ASMIO_ROW(474, 474, ASMIO_MIO_VL5_DQS_CGA_ENUM),
    ASMIO_ROW(485, 485, ASMIO_MIO_VL5_DQS_CGA_ENUM),
};
const ASMIO_FACTORY_ROWS k_sundrav_registered(ASMIO_FACTORY_SUNDRAV_DQS, k_sundrav_rows);
} // namespace
