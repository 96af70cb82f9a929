// The DQS base class, the DQS factory of the generic families and its groups.
#include "asmio_dqs_internal.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_io_atom_proxy_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "asmio_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomnet/cdb_atom_types.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_die.h"
#include "bitsbase/asmdb_dirt.h"
#include "compframe/cmp_setting_domains.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_pad_info.h"
#include "devicebase/dev_part_manager.h"
#include "msgcore/msg_post.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"
#include "ztl_enum_sys.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The settings the DQS groups of Sundra V (base family 8) and Velmor V (48) read from a clock-phase
// select, whichever of its block's select sites the fit puts it on: each site kind's groups read their
// own, so every select holds all of them, and one without them is refused by name before any group runs.
constexpr int SETTING_CPS_PHASE = 324;         // int, the phase
constexpr int SETTING_CPS_INVERT_PHASE = 90;   // enum
constexpr int SETTING_CPS_USE_PHASECTRL = 234; // bool
constexpr int SETTING_CPS_DYNAMIC = 558;       // bool, read at the postamble zero-phase select of Sundra V
// The settings the same groups read from the other strobe atoms, each whenever the atom stands in a DQS
// block of a device that lists the group, and none of them with a default.
constexpr int SETTING_PHASE = 324;             // int: a delay chain's phase (Velmor V)
constexpr int SETTING_USE_PHASECTRL = 234;     // bool (Velmor V delay chain)
constexpr int SETTING_OFFSET_CTRL = 413;       // bool, the offset-control input's use (Velmor V delay chain)
constexpr int SETTING_CHAIN_490 = 490;         // bool (delay chain)
constexpr int SETTING_CHAIN_492 = 492;         // bool (Sundra V delay chain)
constexpr int SETTING_CHAIN_TEST_MODE = 209;   // enum (Sundra V delay chain)
constexpr int SETTING_ENABLE_CTRL_DELAY = 422; // uint (Velmor V enable control)
constexpr int SETTING_USE_PVT = 488;           // bool (Velmor V enable control and DQS configuration)
constexpr int SETTING_POSTAMBLE_DELAY = 421;   // uint, the postamble's extra delay (Velmor V enable control)
constexpr int SETTING_DCA_SELECT = 411;        // int, calibration input (Velmor V DQS configuration)
constexpr int SETTING_ENABLE_CTRL_239 = 239;   // bool (Velmor V enable control)
constexpr int SETTING_ENABLE_CTRL_242 = 242;   // bool (Velmor V enable control)
constexpr int SETTING_ENABLE_CTRL_243 = 243;   // bool (Velmor V enable control)
constexpr int SETTING_PHASE_TRANSFER = 88;     // enum, a cycle-delay mode (Velmor V enable control)
constexpr int SETTING_DELAY_DQS_ENABLE = 89;   // enum (Sundra V enable control)
constexpr int SETTING_INVERT_PHASE = 90;       // enum (Velmor V clock divider)
constexpr int SETTING_USE_MASTER_IN = 235;     // bool (Velmor V clock divider)
constexpr int SETTING_LFIFO_LATENCY = 402;     // int (Sundra V read FIFO)
constexpr int SETTING_FIFO_MODE = 5019;        // enum (Sundra V input FIFO)
constexpr int SETTING_FIFO_TX_OUTCLK = 617;    // bool (Sundra V input FIFO)
constexpr int SETTING_OFFSET_CTRL_IV = 119;    // bool, offset-control use (Velmor IV delay chain)
constexpr int SETTING_ENHANCED = 432;          // bool, enhanced mode (Velmor IV T7 and T11 chains)
constexpr int SETTING_CONFIG_ENHANCED = 433;   // bool, enhanced mode (Velmor IV DQS configuration)
constexpr int SUNDRA_V = 8;
constexpr int VELMOR_V = 48;
constexpr int VELMOR_IV = 50;
CMP_SETTING_DOMAIN required_setting(const char* atom_type, CGA_DATA_KIND kind, int id,
                                    std::vector<CMP_VALUE_RANGE> values, const char* what,
                                    std::vector<int> families) {
    CMP_SETTING_DOMAIN domain{kind, id, std::move(values), what};
    domain.atom_type = atom_type;
    domain.families = std::move(families);
    domain.required = true;
    return domain;
}
CMP_SETTING_DOMAIN required_cps_setting(CGA_DATA_KIND kind, int id, std::vector<CMP_VALUE_RANGE> values,
                                        const char* what, std::vector<int> families) {
    return required_setting("CDB_ATOM_CLK_PHASE_SELECT", kind, id, std::move(values), what,
                            std::move(families));
}
const std::vector<CMP_VALUE_RANGE> BOOL_VALUES = {{0, 1}};
constexpr const char* DELAY_CHAIN = "CDB_ATOM_DQS_DELAY_CHAIN";
constexpr const char* ENABLE_CTRL = "CDB_ATOM_DQS_ENABLE_CTRL";
constexpr const char* CLOCK_DIVIDER = "CDB_ATOM_IO_CLOCK_DIVIDER";
constexpr const char* DQS_CONFIG = "CDB_ATOM_DQS_CONFIG";
constexpr const char* IR_FIFO = "CDB_ATOM_IR_FIFO_USERDES";
constexpr int SETTING_FIFO_DATA_WIDTH = 504; // uint (Sundra V input FIFO)
CMP_SETTING_DOMAIN fifo_data_width_required() {
    CMP_SETTING_DOMAIN domain = required_setting(IR_FIFO, CGA_KIND_UINT, SETTING_FIFO_DATA_WIDTH,
                                                 {{0, 4294967295LL}}, "an input FIFO's data width", {SUNDRA_V});
    domain.conditions = {{CGA_KIND_ENUM, SETTING_FIFO_MODE, {{3, 4}}, false, "in a receiver mode (3 or 4)"}};
    return domain;
}
[[maybe_unused]] const bool s_cps_domains_registered = cmp_register_setting_domains(
    ASMIO_TAG, {required_cps_setting(CGA_KIND_INT, SETTING_CPS_PHASE, {{0, 3}},
                                     "a strobe clock-phase select's phase", {SUNDRA_V, VELMOR_V}),
                required_cps_setting(CGA_KIND_ENUM, SETTING_CPS_INVERT_PHASE, {{0, 7}},
                                     "a strobe clock-phase select's phase inversion", {SUNDRA_V, VELMOR_V}),
                required_cps_setting(CGA_KIND_BOOL, SETTING_CPS_USE_PHASECTRL, BOOL_VALUES,
                                     "a strobe clock-phase select's phase-control use", {SUNDRA_V, VELMOR_V}),
                required_cps_setting(CGA_KIND_BOOL, SETTING_CPS_DYNAMIC, BOOL_VALUES,
                                     "a strobe clock-phase select's postamble setting", {SUNDRA_V}),
                // Velmor V: the delay chain, the enable control and the I/O clock divider.
                required_setting(DELAY_CHAIN, CGA_KIND_INT, SETTING_PHASE, {{0, 7}},
                                 "a strobe delay chain's phase", {VELMOR_V}),
                required_setting(DELAY_CHAIN, CGA_KIND_BOOL, SETTING_USE_PHASECTRL, BOOL_VALUES,
                                 "a strobe delay chain's phase-control use", {VELMOR_V}),
                required_setting(DELAY_CHAIN, CGA_KIND_BOOL, SETTING_CHAIN_490, BOOL_VALUES,
                                 "a strobe delay chain's setting", {SUNDRA_V, VELMOR_V}),
                required_setting(DELAY_CHAIN, CGA_KIND_BOOL, SETTING_OFFSET_CTRL, BOOL_VALUES,
                                 "a strobe delay chain's offset-control use", {VELMOR_V}),
                required_setting(ENABLE_CTRL, CGA_KIND_UINT, SETTING_ENABLE_CTRL_DELAY, {{0, 7}},
                                 "a strobe enable control's delay setting", {VELMOR_V}),
                required_setting(ENABLE_CTRL, CGA_KIND_BOOL, SETTING_USE_PVT, BOOL_VALUES,
                                 "a strobe enable control's compensation use", {VELMOR_V}),
                required_setting(ENABLE_CTRL, CGA_KIND_BOOL, SETTING_ENABLE_CTRL_239, BOOL_VALUES,
                                 "a strobe enable control's setting", {VELMOR_V}),
                required_setting(ENABLE_CTRL, CGA_KIND_BOOL, SETTING_ENABLE_CTRL_242, BOOL_VALUES,
                                 "a strobe enable control's setting", {VELMOR_V}),
                required_setting(ENABLE_CTRL, CGA_KIND_BOOL, SETTING_ENABLE_CTRL_243, BOOL_VALUES,
                                 "a strobe enable control's setting", {VELMOR_V}),
                required_setting(ENABLE_CTRL, CGA_KIND_ENUM, SETTING_PHASE_TRANSFER, {{0, 7}},
                                 "a strobe enable control's cycle delay", {VELMOR_V}),
                required_setting(ENABLE_CTRL, CGA_KIND_UINT, SETTING_POSTAMBLE_DELAY, {{0, 4294967295LL}},
                                 "a strobe enable control's postamble delay", {VELMOR_V}),
                required_setting(DQS_CONFIG, CGA_KIND_INT, SETTING_DCA_SELECT, {{0, 12}},
                                 "a DQS configuration's duty-cycle calibration input", {VELMOR_V}),
                required_setting(DQS_CONFIG, CGA_KIND_BOOL, SETTING_USE_PVT, BOOL_VALUES,
                                 "a DQS configuration's compensation use", {VELMOR_V}),
                required_setting("CDB_ATOM_DELAY_CHAIN", CGA_KIND_BOOL, SETTING_USE_PVT, BOOL_VALUES,
                                 "a strobe-path delay chain's compensation use", {VELMOR_V}),
                required_setting(CLOCK_DIVIDER, CGA_KIND_ENUM, SETTING_INVERT_PHASE, {{0, 7}},
                                 "an I/O clock divider's phase inversion", {VELMOR_V}),
                required_setting(CLOCK_DIVIDER, CGA_KIND_BOOL, SETTING_USE_MASTER_IN, BOOL_VALUES,
                                 "an I/O clock divider's master-input use", {VELMOR_V}),
                // Sundra V: the delay chain, the enable control and the read FIFO.
                required_setting(DELAY_CHAIN, CGA_KIND_BOOL, SETTING_CHAIN_492, BOOL_VALUES,
                                 "a strobe delay chain's setting", {SUNDRA_V}),
                required_setting(DELAY_CHAIN, CGA_KIND_ENUM, SETTING_CHAIN_TEST_MODE, {{0, 7}},
                                 "a strobe delay chain's test mode", {SUNDRA_V}),
                required_setting(ENABLE_CTRL, CGA_KIND_ENUM, SETTING_DELAY_DQS_ENABLE, {{0, 0}, {5, 6}},
                                 "a strobe enable control's delay", {SUNDRA_V}),
                required_setting("CDB_ATOM_LFIFO", CGA_KIND_INT, SETTING_LFIFO_LATENCY, {{0, 15}},
                                 "a read FIFO's latency", {SUNDRA_V}),
                // Velmor IV: the delay chains of its DQS blocks.
                required_setting(DELAY_CHAIN, CGA_KIND_BOOL, SETTING_OFFSET_CTRL_IV, BOOL_VALUES,
                                 "a strobe delay chain's offset-control use", {VELMOR_IV}),
                required_setting("CDB_ATOM_DELAY_CHAIN", CGA_KIND_BOOL, SETTING_ENHANCED, BOOL_VALUES,
                                 "a strobe-path delay chain's enhanced mode", {VELMOR_IV}),
                required_setting(DQS_CONFIG, CGA_KIND_BOOL, SETTING_CONFIG_ENHANCED, BOOL_VALUES,
                                 "a DQS configuration's enhanced mode", {VELMOR_IV}),
                // The input FIFO and deserialiser: its mode (the FIFO groups' and the LVDS report's) and
                // whether it serves as a transmitter's output clock (the report's).
                required_setting(IR_FIFO, CGA_KIND_ENUM, SETTING_FIFO_MODE, {{0, 4}}, "an input FIFO's mode",
                                 {SUNDRA_V}),
                required_setting(IR_FIFO, CGA_KIND_BOOL, SETTING_FIFO_TX_OUTCLK, BOOL_VALUES,
                                 "an input FIFO's transmitter output-clock use", {SUNDRA_V}),
                // In the receiver modes (3 and 4) the LVDS report's channel tables show its data width.
                fifo_data_width_required()});

} // namespace

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asmio_dump_rsc_clk_atoms",
                                          "asmio_skip_clk_div_identical_clocks_check"};
} // namespace

using namespace asmio_detail;
using asmio_dqs::is_dll_offset_ctrl;
using asmio_dqs::is_leveling_delay_chain;

namespace {

const DEV_DIE_INFO* die_info() {
    return ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
}

// The enum of any type that a settings read fills.
enum ASMIO_DQS_ANY_ENUM : int {};

bool in_list(int value, std::initializer_list<int> list) {
    for (int v : list)
        if (v == value)
            return true;
    return false;
}

// The block types that resolve to the DQS block itself.
bool is_dqs_block_type(int block_type) {
    return in_list(block_type, {52, 153, 154, 161, 162, 165, 166, 170, 174, 175, 176, 177, 178, 197});
}

// (x, y, z) of a gid in the die information; all -1 when unknown.
DEV_LOCATION location_of(ulong32 gid) {
    DEV_LOCATION loc;
    const DEV_DIE_INFO* die = die_info();
    if (die != nullptr)
        die->get_location(gid, loc);
    return loc;
}

long32 grid_size(int which) {
    const DEV_BASIC_INFO* basic = ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_basic_info() : nullptr;
    const DEV_LOCATION_DESC* desc = basic != nullptr ? basic->get_location_by_enum(which) : nullptr;
    return desc != nullptr && desc->is_valid_int_enum(1) ? desc->get_int_data(1) : 0;
}

bool pad_flag(const DEV_PAD* pad, int id) { return pad != nullptr && pad->is_valid_bool_enum(id) && pad->get_bool_data(id); }

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The base

ASMIO_MIO_DQS_ARCH_GROUP::ASMIO_MIO_DQS_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMIO_IO_GROUP(arch_group) {
    const DEV_PART_MANAGER part_manager;
    const DEV_BASIC_INFO* basic = s_ddb_proxy != nullptr ? s_ddb_proxy->get_basic_info() : nullptr;
    if (basic != nullptr) {
        const DEV_DEVICE_ENUM base_device = asmcc_get_base_device(basic->get_device_enum());
        m_is_trait13_device =
            part_manager.test_part_trait_of(basic->get_part_enum(), 13) && static_cast<int>(base_device) == 413;
    }
}

ASMIO_MIO_DQS_ARCH_GROUP::~ASMIO_MIO_DQS_ARCH_GROUP() = default;

int ASMIO_MIO_DQS_ARCH_GROUP::arch_type() const { return static_cast<int>(m_asmdb_arch_group->get_type()); }
long32 ASMIO_MIO_DQS_ARCH_GROUP::arch_index() const { return m_asmdb_arch_group->get_index(); }
int ASMIO_MIO_DQS_ARCH_GROUP::arch_block_type() const {
    return static_cast<int>(m_asmdb_arch_group->get_block_type());
}

long32 ASMIO_MIO_DQS_ARCH_GROUP::conv(long32 index, int from, int to) {
    ASMIO_REQUIRE(s_modular_io_pin_model != nullptr, "s_modular_io_pin_model != NULL");
    return s_modular_io_pin_model->convert_index(index, block(from), block(to));
}

long32 ASMIO_MIO_DQS_ARCH_GROUP::local_io_index(int& kind) {
    if (s_hio_index != -1) {
        kind = 5;
        return s_hio_index;
    }
    if (s_vio_index != -1) {
        kind = 6;
        return s_vio_index;
    }
    if (s_hsio_index != -1) {
        kind = 134;
        return s_hsio_index;
    }
    kind = 0;
    return -1;
}

long32 ASMIO_MIO_DQS_ARCH_GROUP::dqs_io_index(long32 dqs_index, int& kind) {
    for (int k : {5, 6, 134}) {
        const long32 io = conv(dqs_index, 52, k);
        if (io != -1) {
            kind = k;
            return io;
        }
    }
    kind = 0;
    return -1;
}

long32 ASMIO_MIO_DQS_ARCH_GROUP::resolve_dqs_index() const {
    const int type = arch_block_type();
    int kind = 0;
    const long32 io = local_io_index(kind);
    if (is_dqs_block_type(type)) {
        if (s_dqs_index != -1)
            return s_dqs_index;
        return io != -1 ? conv(io, kind, 58) : -1;
    }
    switch (type) {
    case 53:
    case 54: {
        const int side = type == 53 ? 5 : 6;
        const long32 side_index = type == 53 ? s_hio_index : s_vio_index;
        if (s_dqs_index != -1)
            return conv(s_dqs_index, 52, type);
        return side_index != -1 ? conv(conv(side_index, side, 58), 52, type) : -1;
    }
    case 55:
    case 137:
    case 138:
        if (s_dqs_index != -1)
            return conv(s_dqs_index, 52, 55);
        return io != -1 ? conv(conv(io, kind, 58), 52, 55) : -1;
    case 56:
    case 57: {
        const int side = type == 56 ? 5 : 6;
        const long32 side_index = type == 56 ? s_hio_index : s_vio_index;
        if (s_dqs_index != -1)
            return conv(conv(s_dqs_index, 52, 55), 55, type);
        return side_index != -1 ? conv(conv(conv(side_index, side, 58), 52, 55), 55, type) : -1;
    }
    case 159:
        return s_leveling_index;
    default:
        ASMIO_FAIL("don't know how to resolve this block type");
    }
}

long32 ASMIO_MIO_DQS_ARCH_GROUP::resolve_vl5_dqs_index() const {
    if (is_dqs_block_type(arch_block_type())) {
        if (s_dqs_index != -1)
            return s_dqs_index;
        return s_hsio_index != -1 ? conv(s_hsio_index, 134, 52) : -1;
    }
    return resolve_dqs_index();
}

long32 ASMIO_MIO_DQS_ARCH_GROUP::resolve_sundrav_dqs_index() const {
    ASMIO_REQUIRE(is_dqs_block_type(arch_block_type()), "don't know how to resolve this block type");
    long32 index = s_dqs_index;
    if (index == -1) {
        if (s_hsio_index == -1)
            return -1;
        index = conv(s_hsio_index, 134, 52);
    }
    return index == -2 ? -1 : index;
}

void ASMIO_MIO_DQS_ARCH_GROUP::get_io_mask_for_dqs_index(long32 dqs_index, USAGE_MASK& mask) const {
    int kind = 0;
    const long32 io = dqs_io_index(dqs_index, kind);
    ASMIO_REQUIRE(io != -1, "io_index != -1");
    if (!s_modular_io_pin_model->exists_io_mask(block(kind), io))
        mask = USAGE_MASK();
    else
        s_modular_io_pin_model->get_io_mask(block(kind), io, mask);
}

unsigned ASMIO_MIO_DQS_ARCH_GROUP::get_clock_divider_input_select(const CDB_ATOM_NODE* atom) const {
    ASMIO_REQUIRE(atom != nullptr && is_io_clock_divider(atom), "(atom != NULL) && atom->is_io_clock_divider()");
    const bool use_phasectrlin =
        read_bool(atom, 234, "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_PHASECTRLIN, &use_phasectrlin)");
    const ulong32 phase_setting =
        read_uint(atom, 141, "s_cga_interface->get_uint_data(atom, CGA_UINT_PHASE_SETTING, &phase_setting)");
    const int invert_phase =
        read_enum(atom, 90, "s_cga_interface->get_enum_data(atom, CGA_ENUM_INVERT_PHASE, &invert_phase)");
    const bool plain = !use_phasectrlin && phase_setting == 0 && invert_phase == 1;
    CDB_ATOM_ITERM* clock = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(7), 0);
    if (clock == nullptr || !cdb_is_connected(clock))
        return 3;
    if (!clock->is_vcc_or_gnd()) {
        CDB_RE_OBJECT* re_iterm = clock->get_equivalent_re_iterm();
        ASMIO_REQUIRE(re_iterm != nullptr, "re_iterm != NULL");
        CDB_RE_OBJECT* re_source = re_iterm->get_source();
        ASMIO_REQUIRE(re_source != nullptr, "re_source != NULL");
        CDB_RE_NODE* re_node = re_source->get_my_node();
        ASMIO_REQUIRE(re_node != nullptr, "re_node != NULL");
        const int re_type = static_cast<int>(re_node->get_re_type());
        if (re_type == 310 || re_type == 317) {
            ASMIO_REQUIRE(!use_phasectrlin, "!use_phasectrlin");
            ASMIO_REQUIRE(phase_setting == 0, "phase_setting == 0");
            ASMIO_REQUIRE(invert_phase == 1, "invert_phase == CDB_ATOM_CYCLE_DELAY_MODE_VALUE_FALSE");
            return 0;
        }
        if (!in_list(re_type, {191, 395, 543, 1322}))
            ASMIO_FAIL("unknown CLK source for IO_CLOCK_DIVIDER");
    }
    return plain ? 2 : 1;
}

unsigned ASMIO_MIO_DQS_ARCH_GROUP::get_dll_source(const CDB_ATOM_NODE* source, const CDB_ATOM_NODE* atom,
                                                  DB_INPUT_PORT_TYPE in_type, DB_OUTPUT_PORT_TYPE out_type) const {
    const int family = static_cast<int>(s_base_family);
    const bool rule_a = family == 31 || family == 32;
    const bool rule_b = family == 42;
    const bool rule_c = family == 50 || family == 51;
    ASMIO_REQUIRE(rule_a || rule_b || rule_c, "unknown family for get_dll_source");
    ASMIO_REQUIRE(source != nullptr && (source->is_dll() || is_dll_offset_ctrl(source)),
                  "(source_dll != NULL) && (source_dll->is_dll() || source_dll->is_dll_offset_ctrl())");
    const DEV_LOCATION src = location_of(source->get_location_index());
    const DEV_LOCATION dst = location_of(atom->get_location_index());
    const long32 x_src = src[DEV_LOCATION_X], y_src = src[DEV_LOCATION_Y], z_src = src[DEV_LOCATION_Z];
    const long32 x_dst = dst[DEV_LOCATION_X], y_dst = dst[DEV_LOCATION_Y];
    const long32 columns = grid_size(DEV_LOCATION_X), rows = grid_size(DEV_LOCATION_Y);
    const bool offset = static_cast<int>(in_type) == 270 && static_cast<int>(out_type) == 345;
    unsigned r = 0;
    long32 z_wanted = 0;
    if (rule_a) {
        const DEV_PAD_INFO* pads = s_ddb_proxy->get_pad_info();
        const DEV_PAD* pad = pads != nullptr ? pads->get_pad_by_global_id(atom->get_location_index()) : nullptr;
        if (pad_flag(pad, 3) || pad_flag(pad, 4)) {
            r = y_dst >= y_src ? 1 : 0;
            z_wanted = 2;
        } else if (pad_flag(pad, 1) || pad_flag(pad, 2)) {
            r = x_dst < x_src ? 1 : 0;
            z_wanted = 1;
        } else {
            ASMIO_FAIL("Unknown Destination Location");
        }
    } else if (rule_c) {
        if (y_dst == 0 || y_dst == rows - 1) {
            r = x_dst < x_src ? 1 : 0;
            z_wanted = 1;
        } else {
            ASMIO_REQUIRE(x_dst == 0 || x_dst == columns - 1, "could not compute DLL location");
            r = y_dst >= y_src ? 1 : 0;
            z_wanted = 2;
        }
    } else {
        bool last_row_dll = false;
        if (y_src == rows - 1)
            last_row_dll = true;
        else if (x_src == columns - 3 && y_src == 0)
            last_row_dll = false;
        else
            ASMIO_FAIL("Unable to find DLL");
        r = last_row_dll ? 0 : 1;
        if (offset) {
            if (y_dst == rows - 1 || x_dst == columns - 1)
                z_wanted = last_row_dll ? 1 : 2;
            else if (y_dst == 0)
                z_wanted = last_row_dll ? 2 : 1;
            else
                ASMIO_FAIL("could not compute DLL location");
        }
    }
    if (!offset)
        return r;
    ASMIO_REQUIRE(z_src == z_wanted, z_wanted == 1 ? "z_src == 1" : "z_src == 2");
    return 5 + r;
}

unsigned ASMIO_MIO_DQS_ARCH_GROUP::get_sundrav_dll_source(const CDB_ATOM_NODE* source, const CDB_ATOM_NODE* atom,
                                                          DB_INPUT_PORT_TYPE in_type) const {
    ASMIO_REQUIRE(source != nullptr && (source->is_dll() || is_dll_offset_ctrl(source)),
                  "(source_dll != NULL) && (source_dll->is_dll() || source_dll->is_dll_offset_ctrl())");
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(in_type, 0);
    CDB_RE_OBJECT* re_iterm = iterm != nullptr ? iterm->get_equivalent_re_iterm() : nullptr;
    CDB_RE_OBJECT* re_oterm = re_iterm != nullptr ? re_iterm->get_source() : nullptr;
    ASMIO_REQUIRE(re_oterm != nullptr, "re_oterm != NULL");
    CDB_RE_NODE* node = re_oterm->get_my_node();
    for (;;) {
        ASMIO_REQUIRE(node != nullptr && !node->is_an_atom(), "found");
        CDB_RE_OBJECT* single = node->get_single_iterm();
        ASMIO_REQUIRE(single != nullptr, "re_iterm != NULL");
        CDB_RE_OBJECT* above = single->get_source();
        ASMIO_REQUIRE(above != nullptr, "re_oterm != NULL");
        node = above->get_my_node();
        ASMIO_REQUIRE(node != nullptr, "source_re != NULL");
        DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
        std::string block_name, re_name;
        unsigned long re_index = 0;
        if (!asmcc_get_blc_re_string_name(node, element, block_name, re_name, re_index))
            continue;
        int result = -1;
        if (re_name.find("CTL_DLL2") != std::string::npos || re_name.find("DELAY_CTRL_IN_2") != std::string::npos)
            result = 1;
        else if (re_name.find("CTL_DLL1") != std::string::npos ||
                 re_name.find("DELAY_CTRL_IN_1") != std::string::npos)
            result = 0;
        if (result == -1)
            continue;
        const int re_type = static_cast<int>(node->get_re_type());
        ASMIO_REQUIRE(re_type == 803 || re_type == 773,
                      "re_type == CDB_RE_LEVELING_DELAY_CHAIN_GROUP_RE_ENUM || re_type == "
                      "CDB_RE_DQS_DELAY_CHAIN_PATH_RE_ENUM");
        return static_cast<unsigned>(result);
    }
}

bool ASMIO_MIO_DQS_ARCH_GROUP::is_fed_by_clk_phase_select(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) const {
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, 0);
    ASMIO_REQUIRE(is_driven(iterm), "cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()");
    CDB_ATOM_OTERM* oterm = iterm->get_source();
    ASMIO_REQUIRE(oterm != nullptr, "oterm != NULL");
    CDB_ATOM_NODE* clkphase = oterm->get_my_node();
    ASMIO_REQUIRE(clkphase != nullptr, "clkphase != NULL");
    return is_clk_phase_select(clkphase);
}

bool ASMIO_MIO_DQS_ARCH_GROUP::trace_input_to_blc_re(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                                     unsigned short port_index, std::string name,
                                                     ulong32 name_index, DEV_ELEMENT_ENUM& element) const {
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, port_index);
    if (!is_driven(iterm))
        return false;
    CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
    ASMIO_REQUIRE(re_iterm != nullptr, "re_iterm != NULL");
    CDB_RE_OBJECT* fanin = re_iterm->get_source();
    ASMIO_REQUIRE(fanin != nullptr, "fanin_re_oterm != NULL");
    CDB_RE_NODE* node = fanin->get_my_node();
    ASMIO_REQUIRE(node != nullptr, "re_source != NULL");
    // A source or destination of the routing: an atom's own element, or one with nothing routed above it.
    auto src_or_dest = [](const CDB_RE_NODE* n) { return n->is_an_atom() || n->is_source_node(); };
    bool found = false;
    while (!found && !src_or_dest(node)) {
        CDB_RE_OBJECT* single = node->get_single_iterm();
        CDB_RE_OBJECT* above = single != nullptr ? single->get_source() : nullptr;
        if (above == nullptr || above->get_my_node() == nullptr)
            break;
        node = above->get_my_node();
        std::string block_name, re_name;
        unsigned long re_index = 0;
        asmcc_get_blc_re_string_name(node, element, block_name, re_name, re_index);
        found = re_name == name && re_index == name_index;
    }
    return found;
}

int ASMIO_MIO_DQS_ARCH_GROUP::get_io_config_index(CDB_ATOM_NODE* atom) const {
    const std::string name = subblock_name(atom->get_location_index());
    ASMIO_REQUIRE(std::strstr(name.c_str(), "io_config") != nullptr, "strstr(subblock_name.c_str(), \"io_config\")");
    return static_cast<int>(asm_get_index_from_string_at_end(name.c_str()));
}

ulong32 ASMIO_MIO_DQS_ARCH_GROUP::inversion_of(const CDB_ATOM_NODE* atom, const CDB_ATOM_ITERM* iterm,
                                               DB_INPUT_PORT_TYPE port) {
    if (iterm->is_vcc_or_gnd())
        return iterm->is_vcc() != atom->is_active_high(port) ? 1 : 0;
    return iterm->is_inverted() ? 1 : 0;
}

void ASMIO_MIO_DQS_ARCH_GROUP::write_input_inversion(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                                     unsigned short port_index, long32 index,
                                                     ASMDB_SETTING_STREAMS& streams) const {
    ASMIO_REQUIRE(atom->implements(port), "atom->implements(input_port)");
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, port_index);
    if (is_used(iterm))
        mux_select(static_cast<ulong32>(index), inversion_of(atom, iterm, port), streams);
}

bool ASMIO_MIO_DQS_ARCH_GROUP::is_used(const CDB_ATOM_ITERM* iterm) {
    return iterm != nullptr && cdb_is_connected(iterm);
}

bool ASMIO_MIO_DQS_ARCH_GROUP::is_driven(const CDB_ATOM_ITERM* iterm) {
    return is_used(iterm) && !iterm->is_vcc_or_gnd();
}

CDB_ATOM_NODE* ASMIO_MIO_DQS_ARCH_GROUP::source_atom(const CDB_ATOM_ITERM* iterm) {
    if (!is_used(iterm) || iterm->get_source() == nullptr)
        return nullptr;
    return iterm->get_source()->get_my_node();
}

bool ASMIO_MIO_DQS_ARCH_GROUP::read_bool(const CDB_ATOM_NODE* atom, int id, const char* text) {
    return asmio_read_bool(atom, id, text);
}

ulong32 ASMIO_MIO_DQS_ARCH_GROUP::read_uint(const CDB_ATOM_NODE* atom, int id, const char* text) {
    return asmio_read_uint(atom, id, text);
}

long32 ASMIO_MIO_DQS_ARCH_GROUP::read_int(const CDB_ATOM_NODE* atom, int id, const char* text) {
    return asmio_read_int(atom, id, text);
}

int ASMIO_MIO_DQS_ARCH_GROUP::read_enum(const CDB_ATOM_NODE* atom, int id, const char* text) {
    return asmio_read_enum(atom, id, text);
}

int ASMIO_MIO_DQS_ARCH_GROUP::atom_usage(CDB_ATOM_NODE* atom) {
    USAGE usage = ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_USAGE_NOT_CLASSIFIED;
    s_modular_io_pin_model->get_io_type(atom, usage);
    return static_cast<int>(usage);
}

ulong32 ASMIO_MIO_DQS_ARCH_GROUP::complementary_index(ulong32 index) {
    static const std::string relation = "dqs_to_dqs_complementary_index";
    ASMIO_REQUIRE(s_die != nullptr, "s_die != NULL");
    const long32 result = s_die->convert_index(static_cast<long32>(index), &relation);
    ASMIO_REQUIRE(static_cast<ulong32>(result) != ZEN_ALL_ONES, "complementary_index != static_cast<DWORD>(-1)");
    return static_cast<ulong32>(result);
}

std::string ASMIO_MIO_DQS_ARCH_GROUP::subblock_name(ulong32 gid) {
    const DEV_DIE_INFO* die = die_info();
    ASMIO_REQUIRE(die != nullptr, "die_info != NULL");
    return die->get_string_data(gid, 1);
}

// ---------------------------------------------------------------------------------------------------------
// Which input a port-level group stands for (generic families)

namespace asmio_dqs {

const char* in_port_name(int port) {
    switch (port) {
    case 19: return "DB_DATA_IN";
    case 21: return "DB_OUTPUT_ENABLE";
    case 558: return "DB_DQS_ENABLE";
    case 560: return "DB_DQS_ENABLE_IN";
    default: return "DB_MAX_INPUT_PORT_TYPE";
    }
}

const char* out_port_name(int port) {
    switch (port) {
    case 3: return "DB_DATA_OUT";
    case 10: return "DB_REG_OUT";
    case 525: return "DB_DQS_ENABLE_OUT";
    default: return "DB_MAX_OUTPUT_PORT_TYPE";
    }
}

// The text of a failed fan-out test, as the call is written.
std::string fanout_test_text(const char* test, int out, int usage, int in) {
    return std::string("s_modular_io_pin_model->") + test + "( atom, " + out_port_name(out) + ", 0, " +
           "ASMIO_MODULAR_IO_PIN_MODEL::" + asmio_usage_name(usage_of(usage)) + ", " + in_port_name(in) + ", 0, " +
           "ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_INV_POS)";
}

void require_single_direct_connect(CDB_ATOM_NODE* atom, int out, int usage, int in) {
    const bool ok = ASM_MODEL::s_modular_io_pin_model->is_single_direct_connect(
        atom, DB_OUTPUT_PORT_TYPE(out), 0, usage_of(usage), DB_INPUT_PORT_TYPE(in), 0,
        ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_INV_POS);
    if (!ok)
        ASMIO_FAIL(fanout_test_text("is_single_direct_connect", out, usage, in).c_str());
}

bool single_or_2_fanout(CDB_ATOM_NODE* atom, int out, int usage, int in) {
    return ASM_MODEL::s_modular_io_pin_model->is_single_or_2_fanout(atom, DB_OUTPUT_PORT_TYPE(out), 0, usage_of(usage),
                                                                    DB_INPUT_PORT_TYPE(in), 0,
                                                                    ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_INV_POS);
}

void require_single_or_2_fanout(CDB_ATOM_NODE* atom, int out, int usage, int in) {
    if (!single_or_2_fanout(atom, out, usage, in))
        ASMIO_FAIL(fanout_test_text("is_single_or_2_fanout", out, usage, in).c_str());
}

// One routing step back from a node's input term: the source output term and its node.
CDB_RE_NODE* step_back(CDB_RE_OBJECT* re_iterm) {
    ASMIO_REQUIRE(re_iterm != nullptr, "re_iterm != NULL");
    CDB_RE_OBJECT* src_re_oterm = re_iterm->get_source();
    ASMIO_REQUIRE(src_re_oterm != nullptr, "src_re_oterm != NULL");
    CDB_RE_NODE* src_re_node = src_re_oterm->get_my_node();
    ASMIO_REQUIRE(src_re_node != nullptr, "src_re_node != NULL");
    return src_re_node;
}

void require_elements_602_835() {
    const DEV_BASIC_INFO* basic = ASM_MODEL::s_ddb_proxy->get_basic_info();
    ASMIO_REQUIRE(basic != nullptr && basic->get_element_by_enum(602) != nullptr, "io_pad_desc != NULL");
    ASMIO_REQUIRE(basic->get_element_by_enum(835) != nullptr, "dqs_desc != NULL");
}

CDB_RE_NODE* only_fanout(CDB_RE_OBJECT* re_oterm) {
    ASMIO_REQUIRE(re_oterm != nullptr, "re_oterm != NULL");
    ASMIO_REQUIRE(re_oterm->has_fanout_exactly(1), "re_oterm->has_fanout_exactly(1)");
    return re_oterm->get_fanout().front()->get_my_node();
}

CDB_RE_NODE* walk_strobe_to_bus_line(CDB_ATOM_NODE* atom, int port) {
    CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(port), 0);
    CDB_RE_NODE* node = only_fanout(oterm->get_equivalent_re_oterm());
    const int re_type = static_cast<int>(node->get_re_type());
    ASMIO_REQUIRE(re_type == 756 || re_type == 664,
                  "(re_type == CDB_RE_DQS_DELAY_CHAIN_OUTPUT_ENUM) || (re_type == CDB_RE_DELAY_CHAIN_OUTPUT_ENUM)");
    node = only_fanout(node->get_single_oterm());
    ASMIO_REQUIRE(static_cast<int>(node->get_re_type()) == 773, "re_type == CDB_RE_DQS_DELAY_CHAIN_PATH_RE_ENUM");
    node = only_fanout(node->get_single_oterm());
    ASMIO_REQUIRE(static_cast<int>(node->get_re_type()) == 775, "re_type == CDB_RE_DQS_LOGIC_RE_ENUM");
    node = only_fanout(node->get_single_oterm());
    ASMIO_REQUIRE(static_cast<int>(node->get_re_type()) == 302, "re_type == CDB_RE_DQS_LOCAL_BUS_ENUM");
    return only_fanout(node->get_single_oterm());
}

void DELAY_CONTROL_RESULT::add(unsigned r) {
    if (!found) {
        result = r;
        found = true;
    } else if (result == 3 || result == 4) {
        ASMIO_REQUIRE(r == 3 || r == 4,
                      "(temp_result == ASM_DDR_INPUT_SELECT_VCC) || (temp_result == ASM_DDR_INPUT_SELECT_GND)");
    } else {
        ASMIO_REQUIRE(r == result, "temp_result == result");
    }
}

} // namespace asmio_dqs

using namespace asmio_dqs;

namespace {

// The DQS index of a port-level group's atom: the DQS index, else the converted I/O index, else the
// leveling index.
long32 port_status_dqs_index(long32 (*conv)(long32, int, int)) {
    if (ASM_MODEL::s_dqs_index != -1)
        return ASM_MODEL::s_dqs_index;
    long32 io = -1;
    int kind = 0;
    if (ASM_MODEL::s_hio_index != -1) {
        io = ASM_MODEL::s_hio_index;
        kind = 5;
    } else if (ASM_MODEL::s_vio_index != -1) {
        io = ASM_MODEL::s_vio_index;
        kind = 6;
    } else if (ASM_MODEL::s_hsio_index != -1) {
        io = ASM_MODEL::s_hsio_index;
        kind = 134;
    }
    long32 dqs_index = -1;
    if (io != -1) {
        dqs_index = conv(io, kind, 58);
        ASMIO_REQUIRE(dqs_index != -1, "dqs_index != -1");
        return dqs_index;
    }
    ASMIO_REQUIRE(ASM_MODEL::s_leveling_index != -1, "non-I/O atom found in DQS input processing");
    return ASM_MODEL::s_leveling_index;
}

} // namespace

bool ASMIO_MIO_DQS_ARCH_GROUP::get_dqs_input_port_status(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE* port,
                                                         unsigned short* port_index) const {
    const int type = arch_type();
    const long32 index = arch_index();
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(port_status_dqs_index(&conv), mask);
    const long32 phys = read_phys_impl(atom->get_location_index());
    const int loc = static_cast<int>(atom->get_location_element());
    auto b = [&mask](int flag) { return mask.test(usage_of(flag)); };
    int found_port = -1;
    unsigned short found_index = 0;
    const bool config = is_io_config(atom) || is_dqs_config(atom);

    // The clock-divider test of the LAB-line clock rows: a clock fed straight by the I/O clock divider
    // is not a LAB-line input.
    auto clock_divider_test = [&](int p, bool check_inversion) {
        if (loc == 638)
            return;
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(p), 0);
        if (!is_driven(iterm) || iterm->get_source() == nullptr)
            return;
        CDB_ATOM_NODE* source = iterm->get_source()->get_my_node();
        ASMIO_REQUIRE(source != nullptr, "source_atom != NULL");
        if (is_io_clock_divider(source) && asm_is_direct_connection(source, iterm)) {
            ASMIO_REQUIRE(b(22), "exists_io_clock_divider");
            if (check_inversion)
                ASMIO_REQUIRE(!iterm->is_inverted(), "!iterm->is_inverted()");
            found_port = -1;
        }
    };

    switch (type) {
    case 317:
    case 430:
        if (config)
            found_port = 565;
        break;
    case 318:
    case 393:
        if (config)
            found_port = 19;
        break;
    case 326:
    case 332:
    case 429:
        if (config)
            found_port = 7;
        break;
    case 325:
    case 331:
    case 434:
        if (is_ddio_out(atom) && phys == 439)
            found_port = 579;
        break;
    case 436:
    case 437:
    case 438:
        if (is_dqs_enable_ctrl(atom))
            found_port = 7;
        break;
    case 319:
    case 417:
        if (index == 1) {
            if (is_ddio_out(atom) && phys == 440)
                found_port = 549;
        } else if (index == 0) {
            if (b(15) || b(14) || b(13)) {
                ASMIO_REQUIRE(b(12), "exists_enable");
                ASMIO_REQUIRE(b(10), "exists_dqs_delay_chain");
            }
            if (is_ddio_out(atom) && phys == 440) {
                ASMIO_REQUIRE(b(15), "exists_ddio_out");
                found_port = 548;
                if (b(14))
                    require_single_direct_connect(atom, 3, 14, 560);
                else if (b(13))
                    require_single_direct_connect(atom, 3, 13, 19);
                else
                    require_single_direct_connect(atom, 3, 12, 558);
            } else if (is_dqs_enable_ctrl(atom)) {
                ASMIO_REQUIRE(b(14), "exists_enable_ctrl");
                if (!b(15))
                    found_port = 560;
                if (b(13))
                    require_single_direct_connect(atom, 525, 13, 19);
                else
                    require_single_direct_connect(atom, 525, 12, 558);
            } else if (atom->is_delay_chain() && phys == 456) {
                ASMIO_REQUIRE(b(13), "exists_delay_chain");
                if (!b(15) && !b(14))
                    found_port = 19;
                require_single_direct_connect(atom, 3, 12, 558);
            } else if (is_dqs_enable(atom)) {
                ASMIO_REQUIRE(b(12), "exists_enable");
                if (!b(15) && !b(14) && !b(13))
                    found_port = 558;
            }
        } else {
            ASMIO_FAIL("unknown LABLINE_TO_POST_AMBLE index");
        }
        break;
    case 320:
    case 416:
        if (index == 1) {
            if (is_ddio_out(atom) && phys == 439)
                found_port = 549;
        } else if (index == 0) {
            const bool rt_regs = b(18) || b(19) || b(20) || b(21);
            auto t9_t10 = [&](int out) {
                if (b(23))
                    require_single_direct_connect(atom, out, 23, 19);
                else if (b(24))
                    require_single_direct_connect(atom, out, 24, 19);
            };
            if (is_ddio_out(atom) && phys == 439) {
                ASMIO_REQUIRE(b(18), "exists_ddio_out");
                found_port = 548;
                if (b(21))
                    require_single_direct_connect(atom, 3, 21, 19);
                else if (b(19))
                    require_single_direct_connect(atom, 3, 19, 21);
                else if (b(20))
                    require_single_direct_connect(atom, 3, 20, 19);
                else
                    t9_t10(3);
            } else if (atom->is_ff() && loc == 638) {
                ASMIO_REQUIRE(b(20), "exists_ff");
                if (!b(18))
                    found_port = 19;
                t9_t10(10);
            } else if (is_output_phase_alignment(atom) && loc == 638) {
                ASMIO_REQUIRE(b(21), "exists_out_phase_align");
                if (!b(18))
                    found_port = 19;
                t9_t10(3);
            } else if (is_ddio_oe(atom) && loc == 638) {
                ASMIO_REQUIRE(b(19), "exists_ddio_oe");
                if (!b(18))
                    found_port = 21;
                t9_t10(3);
            } else if (atom->is_delay_chain() && phys == 451) {
                ASMIO_REQUIRE(b(23), "exists_t9_delay");
                if (!rt_regs)
                    found_port = 19;
                if (b(24))
                    require_single_direct_connect(atom, 3, 24, 19);
            } else if (atom->is_delay_chain() && phys == 455) {
                ASMIO_REQUIRE(b(24), "exists_t10_delay");
                if (!rt_regs && !b(23))
                    found_port = 19;
            } else if (atom->is_io_obuf()) {
                if (!rt_regs && !b(23) && !b(24)) {
                    found_port = 567;
                } else {
                    CDB_ATOM_ITERM* dyn_term_ctrl = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(567), 0);
                    if (is_driven(dyn_term_ctrl))
                        ASMIO_REQUIRE(!dyn_term_ctrl->is_inverted(), "!dyn_term_ctrl->is_inverted()");
                }
            }
        } else {
            ASMIO_FAIL("unknown LABLINE_TO_OCT_CONTROL index");
        }
        break;
    case 321:
    case 364: {
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(269), static_cast<unsigned short>(index));
        if (!is_dqs_delay_chain(atom) || !is_driven(iterm))
            break;
        CDB_RE_NODE* node = step_back(iterm->get_equivalent_re_iterm());
        ASMIO_REQUIRE(static_cast<int>(node->get_re_type()) == 436, "src_re_type == CDB_RE_DQS_DELAYCTRL_ENUM");
        node = step_back(node->get_single_iterm());
        const int re_type = static_cast<int>(node->get_re_type());
        if (re_type == 395 || re_type == 445) {
            found_port = 269;
            found_index = static_cast<unsigned short>(index);
        } else if (re_type != 519) {
            ASMIO_FAIL("unknown DELAYCTRLIN source");
        }
        break;
    }
    case 322:
    case 363: {
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(74), 0);
        if (!is_dqs_delay_chain(atom) || !is_driven(iterm))
            break;
        const int re_type = static_cast<int>(step_back(iterm->get_equivalent_re_iterm())->get_re_type());
        if (re_type == 395 || re_type == 525)
            found_port = 74;
        else if (re_type != 1557)
            ASMIO_FAIL("unknown DQS UPDATE_ENABLE source");
        break;
    }
    case 323:
    case 431:
        if (is_dqs_config(atom) && index == 0) {
            found_port = 8;
        } else if (is_io_config(atom) && index > 0) {
            int kind = 0;
            const long32 io = local_io_index(kind);
            ASMIO_REQUIRE(io != -1, "can't resolve this IO config atom");
            const long32 config_index = conv(io, kind, 59);
            ASMIO_REQUIRE(config_index != -1, "config_index != -1");
            if (index == config_index + 1)
                found_port = 8;
        }
        break;
    case 324:
    case 330:
    case 433:
        if (is_ddio_out(atom) && phys == 440) {
            ASMIO_REQUIRE(b(15), "exists_ddio_out_dqsena");
            if (type != 433) {
                found_port = 579;
                clock_divider_test(579, false);
            }
        } else if (is_half_rate_input(atom)) {
            found_port = 7;
            clock_divider_test(7, true);
        } else if (atom->is_ff() && loc == 638) {
            ASMIO_REQUIRE(b(20), "exists_ff_rtena");
            found_port = 7;
        } else if (is_ddio_oe(atom) && loc == 638) {
            ASMIO_REQUIRE(b(19), "exists_ddio_oe_rtena");
            found_port = 7;
        }
        break;
    case 327:
    case 333:
    case 498:
        if (is_leveling_delay_chain(atom)) {
            if (static_cast<int>(s_io_atom_proxy->get_leveling_delay_clock_source(atom)) == 1)
                found_port = 3079;
        } else if (is_dqs_enable_ctrl(atom)) {
            ASMIO_REQUIRE(b(14), "exists_dqs_ena_ctrl");
            found_port = 7;
        } else if (is_input_phase_alignment(atom)) {
            found_port = 7;
        } else if (is_io_clock_divider(atom)) {
            ASMIO_REQUIRE(b(22), "exists_io_clock_divider");
            if (type != 498 && get_clock_divider_input_select(atom) != 0)
                found_port = 7;
        }
        break;
    case 328:
    case 334:
    case 499:
    case 329:
    case 335:
    case 500: {
        const bool primary_row = type == 329 || type == 335 || type == 500;
        if (is_output_phase_alignment(atom)) {
            const bool use_primary_clock =
                read_bool(atom, 238,
                          "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_PRIMARY_CLOCK, &use_primary_clock)");
            if (primary_row) {
                if (use_primary_clock)
                    found_port = 7;
            } else if (loc == 638) {
                ASMIO_REQUIRE(use_primary_clock, "use_primary_clock");
            } else if (!use_primary_clock) {
                found_port = 7;
            }
        } else if (is_leveling_delay_chain(atom)) {
            const int source = static_cast<int>(s_io_atom_proxy->get_leveling_delay_clock_source(atom));
            if (source == (primary_row ? 0 : 2))
                found_port = 3079;
        }
        break;
    }
    default:
        ASMIO_FAIL("don't know how to process this archgroup in get_dqs_input_port_status");
    }
    if (found_port == -1)
        return false;
    *port = DB_INPUT_PORT_TYPE(found_port);
    *port_index = found_index;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Generic DQS groups



ASMIO_DQS_GROUP(ASMIO_MIO_DQS_LABLINE_TO_PORT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_FAST_MUX, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_PROGRAMMABLE_INVERT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_CGA_ENUM, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_CGA_BOOL, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_CGA_UINT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_EXISTS_ATOM, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_LEVELING_DLL_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_DELAY_CHAIN_INPUT_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_CLOCK_DIVIDER_INPUT_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_USE_ZERO_DEGREE_CLOCKS, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_DELAY_DQS_ZERO_PHASE_CLK_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_HALF_RATE_RESYNC_CLOCK_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_OCTRT_REG_CLOCK_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_OCTRT_OUTPUT_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_DQ_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_CONFIG_TEST_CAPTURE, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_CONFIG_DFT_OUTPUT_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);
ASMIO_DQS_GROUP(ASMIO_MIO_DQS_DELAY_DQS_ENABLE_BY_HALF_CYCLE, ASMIO_MIO_DQS_ARCH_GROUP);

// Reads the enhanced-mode switch once per base family.
class ASMIO_MIO_SHIFT_REGISTER_LENGTH_SELECTION : public ASMIO_MIO_DQS_ARCH_GROUP {
public:
    explicit ASMIO_MIO_SHIFT_REGISTER_LENGTH_SELECTION(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_MIO_DQS_ARCH_GROUP(arch_group),
          m_is_enhanced_mode_valid(asmio_choose_by_family<bool>({{{31, 32, 50}, true}, {{14, 44, 51}, false}},
                                                                "Unknown Family")) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    bool m_is_enhanced_mode_valid = false;
};

// Whether the pad of a DQS pin lookup sits at sub-location 1 is fixed per base family.
class ASMIO_MIO_DQS_LOCAL_DQS_BUS_SELECT : public ASMIO_MIO_DQS_ARCH_GROUP {
public:
    explicit ASMIO_MIO_DQS_LOCAL_DQS_BUS_SELECT(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_MIO_DQS_ARCH_GROUP(arch_group),
          m_pad_lookup_at_z1(asmio_choose_by_family<bool>({{{31, 32}, true}, {{14, 44, 50, 51}, false}},
                                                          "Unknown Family")) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    bool m_pad_lookup_at_z1 = false;
};

ASMIO_DQS_GROUP(ASMIO_MIO_DQS_BUS_SELECT, ASMIO_MIO_DQS_ARCH_GROUP);

// Collects per DQS block during the atom phase and writes every DQS block at the end of the phase.
class ASMIO_MIO_DQS_CLOCK_INVERT_BASE : public ASMIO_MIO_DQS_ARCH_GROUP {
public:
    explicit ASMIO_MIO_DQS_CLOCK_INVERT_BASE(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_MIO_DQS_ARCH_GROUP(arch_group) {
        const ASMDB_DIRT* cache = s_dirt != nullptr ? s_dirt->get_child(ASMDB_DIRT_TYPE(23)) : nullptr;
        const ASMDB_DIRT* entry = nullptr;
        if (cache != nullptr) {
            std::vector<const ASMDB_DIRT*> children;
            cache->get_children(children);
            for (const ASMDB_DIRT* child : children)
                if (child->get_index() == 52) {
                    entry = child;
                    break;
                }
        }
        ASMIO_REQUIRE(entry != nullptr, "dqs_cache != NULL");
        m_count = static_cast<long32>(entry->get_num_elements());
        m_a.assign(static_cast<std::size_t>(m_count), false);
        m_b.assign(static_cast<std::size_t>(m_count), false);
        m_c.assign(static_cast<std::size_t>(m_count), false);
    }
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

protected:
    // The bit of DQS block i, refusing an index outside the device's DQS blocks.
    std::vector<bool, MEM_STL_ALLOCATOR<bool>>::reference bit(std::vector<bool, MEM_STL_ALLOCATOR<bool>>& v,
                                                             long32 i) {
        ASMIO_REQUIRE(i >= 0 && i < m_count, "dqs_index < dqs_count");
        return v[static_cast<std::size_t>(i)];
    }

    std::vector<bool, MEM_STL_ALLOCATOR<bool>> m_a, m_b, m_c;
    long32 m_count = 0;
};

class ASMIO_MIO_DQS_CLOCK_DIVIDER_CLK_INVERT : public ASMIO_MIO_DQS_CLOCK_INVERT_BASE {
public:
    using ASMIO_MIO_DQS_CLOCK_INVERT_BASE::ASMIO_MIO_DQS_CLOCK_INVERT_BASE;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

class ASMIO_MIO_DQS_DDIO_OUT_DQSENA_CLK_INVERT : public ASMIO_MIO_DQS_CLOCK_INVERT_BASE {
public:
    using ASMIO_MIO_DQS_CLOCK_INVERT_BASE::ASMIO_MIO_DQS_CLOCK_INVERT_BASE;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

// The source of an input through the first useful routing element.
static CDB_RE_NODE* first_useful_source(CDB_ATOM_ITERM* iterm) {
    CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
    ASMIO_REQUIRE(ASM_MODEL::s_re_proxy != nullptr, "s_re_proxy != NULL");
    return ASM_MODEL::s_re_proxy->get_first_useful_re_source(re_iterm);
}



void ASMIO_MIO_DQS_LABLINE_TO_PORT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1)
        return;
    DB_INPUT_PORT_TYPE port = DB_INPUT_PORT_TYPE(9224);
    unsigned short port_index = 0;
    if (!get_dqs_input_port_status(atom, &port, &port_index))
        return;
    ASMIO_REQUIRE(atom->implements(port), "atom->implements(input_port)");
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, port_index);
    if (!is_used(iterm))
        return;
    asm_validate_port_polarity(atom, iterm, port);
    if (iterm->is_vcc_or_gnd())
        return;
    CDB_RE_NODE* source = first_useful_source(iterm);
    ASMIO_REQUIRE(source != nullptr, "re_source != NULL");
    const int re_type = static_cast<int>(source->get_re_type());
    if (re_type == 191)
        mux_select(static_cast<ulong32>(index), s_re_proxy->get_index(source), streams);
    else if (re_type != 217 && re_type != 223 && re_type != 428)
        ASMIO_FAIL("Illegal RE type found in DQS LEIM processing");
}

void ASMIO_MIO_DQS_FAST_MUX::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1)
        return;
    DB_INPUT_PORT_TYPE port = DB_INPUT_PORT_TYPE(9224);
    unsigned short port_index = 0;
    if (!get_dqs_input_port_status(atom, &port, &port_index))
        return;
    ASMIO_REQUIRE(atom->implements(port), "atom->implements(input_port)");
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, port_index);
    if (!is_driven(iterm))
        return;
    CDB_RE_NODE* source = first_useful_source(iterm);
    ASMIO_REQUIRE(source != nullptr, "re_source != NULL");
    const int re_type = static_cast<int>(source->get_re_type());
    ulong32 value = 0;
    if (re_type == 217 || re_type == 223)
        value = s_re_proxy->get_index(source) + 1;
    else if (re_type != 191)
        ASMIO_FAIL("Illegal RE type found in DQS FAST MUX processing");
    if (arch_type() == 333 && cfg_is_on("asmio_dump_rsc_clk_atoms", false))
        msg_local_debug(ASMIO_TAG, 2, "RSC_CLOCK_FAST_MUX setting: atom=%d, io index=%d, value = %d",
                        static_cast<int>(atom->get_id()), static_cast<int>(index), static_cast<int>(value));
    mux_select(static_cast<ulong32>(index), value, streams);
}

void ASMIO_MIO_DQS_PROGRAMMABLE_INVERT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1)
        return;
    DB_INPUT_PORT_TYPE port = DB_INPUT_PORT_TYPE(9224);
    unsigned short port_index = 0;
    if (!get_dqs_input_port_status(atom, &port, &port_index))
        return;
    write_input_inversion(atom, port, port_index, index, streams);
}

namespace {

// Every instance of an input comes straight from the DQS configuration atom with the expected usage.
void check_dqs_config_connection(CDB_ATOM_NODE* atom, int port, int instances, int usage, const char* missing_text,
                                 const char* usage_text) {
    asmio_dqs::refuse_unless_config_drives(atom, port, instances, {usage});
    for (int i = 0; i < instances; ++i) {
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(port), static_cast<unsigned short>(i));
        ASMIO_REQUIRE(iterm != nullptr && cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd(), missing_text);
        CDB_ATOM_OTERM* oterm = iterm->get_source();
        CDB_ATOM_NODE* source = oterm != nullptr ? oterm->get_my_node() : nullptr;
        ASMIO_REQUIRE(is_dqs_config(source), "source->is_dqs_config()");
        ASMIO_REQUIRE(static_cast<int>(oterm->get_any_usage_as()) == usage, usage_text);
        ASMIO_REQUIRE(asm_is_direct_connection(source, iterm), "asm_is_direct_connection(source, iterm)");
    }
}

const char* const kPhaseInvertMissing = "found missing PHASE_INVERT_CTRL connection to DQS Logic atom";
const char* const kPhaseTransferMissing = "found missing ENA_PHASE_TRANSFER_REG connection to DQS Logic atom";

bool uses_phasectrl_clock(CDB_ATOM_NODE* atom) {
    bool value = false;
    ASMIO_REQUIRE(ASM_MODEL::s_cga_interface->get_bool_data(atom, CGA_BOOL_DATA_ENUM(237), &value),
                  "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_PHASECTRL_CLOCK, &use_phasectrl_clock)");
    return value;
}

} // namespace

void ASMIO_MIO_DQS_CGA_ENUM::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1)
        return;
    const int type = arch_type();
    const ulong32 at = static_cast<ulong32>(index);
    int setting = 0;
    bool condition = false;
    int check_port = 0, check_usage = 0;
    const char* check_text = nullptr;
    const bool opa = is_output_phase_alignment(atom);
    const bool at_638 = static_cast<int>(atom->get_location_element()) == 638;
    switch (type) {
    case 408:
        if (is_io_clock_divider(atom)) {
            CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(559), 0);
            if (is_driven(iterm)) {
                CDB_ATOM_OTERM* oterm = iterm->get_source();
                CDB_ATOM_NODE* source = oterm != nullptr ? oterm->get_my_node() : nullptr;
                ASMIO_REQUIRE(is_dqs_config(source), "source->is_dqs_config()");
                ASMIO_REQUIRE(static_cast<int>(oterm->get_any_usage_as()) == 531,
                              "source_type == DB_DIVIDER_PHASE_SETTING");
                ASMIO_REQUIRE(asm_is_direct_connection(source, iterm), "asm_is_direct_connection(source, iterm)");
                mux_select(at, 4, streams);
            } else {
                mux_select(at, 0, streams);
            }
        }
        return;
    case 341:
        setting = 31;
        condition = is_dqs_delay_chain(atom);
        break;
    case 395:
        setting = 87;
        condition = opa && at_638 &&
                    !read_bool(atom, 274,
                               "s_cga_interface->get_bool_data(atom, CGA_BOOL_BYPASS_INPUT_REGISTER, "
                               "&bypass_input_register)");
        check_port = 561;
        check_usage = 532;
        check_text = "found missing ENA_OUTPUT_CYCLE_DELAY connection to DQS Logic atom";
        break;
    case 419:
        setting = 88;
        condition = opa && at_638;
        check_port = 570;
        check_usage = 558;
        check_text = kPhaseTransferMissing;
        break;
    case 420:
        setting = 88;
        condition = is_dqs_enable_ctrl(atom) &&
                    read_bool(atom, 240,
                              "s_cga_interface->get_bool_data(atom, CGA_BOOL_LEVEL_DQS_ENABLE, &level_dqs_enable)");
        check_port = 570;
        check_usage = 557;
        check_text = kPhaseTransferMissing;
        break;
    case 424:
        setting = 90;
        condition = is_input_phase_alignment(atom) ||
                    (is_io_clock_divider(atom) && get_clock_divider_input_select(atom) == 1);
        check_port = 572;
        check_usage = 562;
        check_text = kPhaseInvertMissing;
        break;
    case 425:
        setting = 90;
        condition = is_dqs_enable_ctrl(atom);
        check_port = 572;
        check_usage = 559;
        check_text = kPhaseInvertMissing;
        break;
    case 426:
    case 427:
        setting = 90;
        condition = opa && uses_phasectrl_clock(atom) &&
                    s_modular_io_pin_model->out_phase_align_uses_dqs_clk(atom, at) == (type == 427);
        check_port = 572;
        check_usage = type == 426 ? 561 : 560;
        check_text = kPhaseInvertMissing;
        break;
    default:
        ASMIO_FAIL("unknown arch_type for MIO_DQS_CGA_ENUM archgroup");
    }
    if (!condition)
        return;
    const int value = read_enum(atom, setting, "Illegal DQS atom state");
    if (value == 4 && check_text != nullptr)
        check_dqs_config_connection(atom, check_port, 1, check_usage, check_text, "source_type == dyn_port");
    mux_select(at, static_cast<ulong32>(value), streams);
}

void ASMIO_MIO_DQS_CGA_BOOL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1)
        return;
    const int type = arch_type();
    const ulong32 at = static_cast<ulong32>(index);
    int setting = 234, instances = 0, usage = 0;
    bool condition = false;
    switch (type) {
    case 337:
        condition = is_dqs_delay_chain(atom);
        instances = 3;
        usage = 537;
        break;
    case 342:
        condition = is_dqs_delay_chain(atom);
        setting = 120;
        break;
    case 355:
        condition = is_input_phase_alignment(atom) ||
                    (is_io_clock_divider(atom) && get_clock_divider_input_select(atom) == 1);
        instances = 4;
        usage = 541;
        break;
    case 356:
    case 357:
        condition = is_output_phase_alignment(atom) && uses_phasectrl_clock(atom) &&
                    s_modular_io_pin_model->out_phase_align_uses_dqs_clk(atom, at) == (type == 357);
        instances = 4;
        usage = type == 356 ? 540 : 539;
        break;
    case 366:
        condition = is_dqs_enable_ctrl(atom);
        instances = 4;
        usage = 538;
        break;
    case 389:
        condition = is_dqs_enable_ctrl(atom);
        setting = 240;
        break;
    case 409:
        condition = is_dqs_delay_chain(atom);
        setting = 273;
        break;
    default:
        ASMIO_FAIL("unknown arch_type for MIO_DQS_CGA_BOOL archgroup");
    }
    if (!condition)
        return;
    const bool value = read_bool(atom, setting, "Illegal DQS atom state");
    if (value && instances > 0)
        check_dqs_config_connection(atom, 557, instances, usage,
                                    "found missing PHASE_CTRL_IN connections to DQS Logic Block atom",
                                    "source_type == port_type");
    mux_select(at, value ? 1 : 0, streams);
}

void ASMIO_MIO_DQS_CGA_UINT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1)
        return;
    int kind = 0;
    const long32 io = dqs_io_index(index, kind);
    ASMIO_REQUIRE(io != -1, "dqs_io_index != -1");
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(index, mask);
    enum { ATOM, DQS_PAD, OWN_PAD } from = ATOM;
    int setting = 141;
    bool condition = false;
    const int type = arch_type();
    auto phasectrlin = [&]() {
        return read_bool(atom, 234,
                         "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_PHASECTRLIN, &use_phasectrlin)");
    };
    auto termination_driven = [&]() {
        return atom->is_io_obuf() && is_driven(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(567), 0));
    };
    switch (type) {
    case 338: condition = is_dqs_delay_chain(atom); break;
    case 351: condition = is_dqs_delay_chain(atom); setting = 149; from = DQS_PAD; break;
    case 352: condition = is_dqs_delay_chain(atom); setting = 19; from = DQS_PAD; break;
    case 353: condition = is_dqs_delay_chain(atom); setting = 159; break;
    case 358:
        condition = (is_input_phase_alignment(atom) ||
                     (is_io_clock_divider(atom) && get_clock_divider_input_select(atom) == 1)) &&
                    !phasectrlin();
        break;
    case 359:
    case 360:
        condition = is_output_phase_alignment(atom) && uses_phasectrl_clock(atom) && !phasectrlin() &&
                    s_modular_io_pin_model->out_phase_align_uses_dqs_clk(atom, static_cast<ulong32>(index)) ==
                        (type == 360);
        break;
    case 365: condition = is_dqs_enable_ctrl(atom); break;
    case 401: condition = is_dqs_enable(atom); setting = 156; from = DQS_PAD; break;
    case 402: condition = is_dqs_enable(atom); setting = 295; from = DQS_PAD; break;
    case 403: condition = is_dqs_enable(atom); setting = 302; from = DQS_PAD; break;
    case 405: condition = termination_driven() && !mask.test(usage_of(24)); setting = 155; from = OWN_PAD; break;
    case 407: condition = termination_driven() && !mask.test(usage_of(23)); setting = 154; from = OWN_PAD; break;
    case 439: condition = is_dqs_delay_chain(atom); setting = 304; from = DQS_PAD; break;
    default:
        ASMIO_FAIL("unknown arch_type for MIO_DQS_CGA_UINT archgroup");
    }
    if (!condition)
        return;
    CDB_ATOM_NODE* result_atom = atom;
    if (from == DQS_PAD) {
        // The strobe's delays are settings of the pin on its DQS pad: a chain or enable on a DQS site whose
        // strobe pad holds no pin, or a pin without the setting, is the project's fault, refused by name.
        result_atom = s_modular_io_pin_model->exists_io_pad_pointer(block(kind), io)
                          ? s_modular_io_pin_model->get_io_pad_pointer(block(kind), io)
                          : nullptr;
        ulong32 value = 0;
        if (result_atom == nullptr || !asmio_try_read_uint(result_atom, setting, value)) {
            const std::string where = result_atom == nullptr
                                          ? std::string("holds no pin")
                                          : "holds pin \"" + result_atom->get_name() +
                                                "\", which has no uint setting " + std::to_string(setting);
            throw std::runtime_error(
                std::string(is_dqs_enable(atom) ? "DQS enable" : "DQS delay chain") + " \"" +
                atom->get_name() + "\" (id " + std::to_string(atom->get_id()) +
                "): the strobe pad of its DQS site " + where +
                "; the strobe pin there holds the delays its DQS site is configured with");
        }
        mux_select(static_cast<ulong32>(index), value, streams);
        return;
    } else if (from == OWN_PAD) {
        int own_kind = 0;
        const long32 own = local_io_index(own_kind);
        ASMIO_REQUIRE(own != -1, "oct_local_index != -1");
        result_atom = s_modular_io_pin_model->get_io_pad_pointer(block(own_kind), own);
    }
    ASMIO_REQUIRE(result_atom != nullptr, "result_atom != NULL");
    mux_select(static_cast<ulong32>(index), read_uint(result_atom, setting, "Illegal DQS atom state"), streams);
}

namespace asmio_dqs {

bool is_used_input(const CDB_ATOM_ITERM* iterm) { return iterm != nullptr && cdb_is_connected(iterm); }

// The project's fault, named: an input that the block's DQS configuration must drive is open, tied,
// or driven by another atom or another output of it.
void refuse_unless_config_drives(CDB_ATOM_NODE* atom, int port, int instances, std::initializer_list<int> outputs,
                                 bool or_enable_ctrl) {
    for (int i = 0; i < instances; ++i) {
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(port), static_cast<unsigned short>(i));
        CDB_ATOM_OTERM* oterm = is_used_input(iterm) && !iterm->is_vcc_or_gnd() ? iterm->get_source() : nullptr;
        CDB_ATOM_NODE* source = oterm != nullptr ? oterm->get_my_node() : nullptr;
        const bool kind = source != nullptr && (is_dqs_config(source) || (or_enable_ctrl && is_dqs_enable_ctrl(source)));
        bool output = false;
        for (int o : outputs)
            output = output || (oterm != nullptr && static_cast<int>(oterm->get_any_usage_as()) == o);
        if (kind && output)
            continue;
        std::string wanted;
        for (int o : outputs)
            wanted += (wanted.empty() ? "" : " or ") + std::to_string(o);
        const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(atom->get_atom_type());
        const std::string what = source == nullptr ? (is_used_input(iterm) ? "is tied to a constant" : "is open")
                                                   : "is driven by atom \"" + source->get_name() + "\" (output " +
                                                         std::to_string(static_cast<int>(oterm->get_any_usage_as())) +
                                                         ")";
        throw std::runtime_error((info != nullptr ? info->user : std::string("atom")) + " \"" + atom->get_name() +
                                 "\" (id " + std::to_string(atom->get_id()) + "): its input port " +
                                 std::to_string(port) + "[" + std::to_string(i) + "] " + what +
                                 "; at its site it takes that input from output " + wanted +
                                 " of its DQS block's configuration" + (or_enable_ctrl ? " or enable control" : ""));
    }
}

// A register marked used keeps its clock enable and resets inactive.
void check_dqs_register_controls(CDB_ATOM_NODE* atom) {
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(8), 0);
    if (is_used_input(iterm))
        ASMIO_REQUIRE(iterm->is_vcc_or_gnd() && iterm->is_vcc() == atom->is_active_high(DB_INPUT_PORT_TYPE(8)),
                      "!cdb_is_connected(iterm) || (iterm->is_vcc_or_gnd() && (iterm->is_vcc() == "
                      "atom->is_active_high(DB_CLOCK_ENABLE)))");
    iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(71), 0);
    if (is_used_input(iterm))
        ASMIO_REQUIRE(iterm->is_vcc_or_gnd() && iterm->is_gnd() == atom->is_active_high(DB_INPUT_PORT_TYPE(71)),
                      "!cdb_is_connected(iterm) || (iterm->is_vcc_or_gnd() && (iterm->is_gnd() == "
                      "atom->is_active_high(DB_ARESET)))");
    iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(72), 0);
    if (is_used_input(iterm))
        ASMIO_REQUIRE(iterm->is_vcc_or_gnd() && iterm->is_gnd() == atom->is_active_high(DB_INPUT_PORT_TYPE(72)),
                      "!cdb_is_connected(iterm) || (iterm->is_vcc_or_gnd() && (iterm->is_gnd() == "
                      "atom->is_active_high(DB_SRESET)))");
}

} // namespace asmio_dqs

void ASMIO_MIO_DQS_EXISTS_ATOM::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1)
        return;
    const long32 phys = read_phys_impl(atom->get_location_index());
    const int loc = static_cast<int>(atom->get_location_element());
    const int type = arch_type();
    ulong32 value = 1;
    int delay_instances = 0, delay_usage = 0, enhanced_usage = 0;
    bool condition = false;
    switch (type) {
    case 336: condition = is_dqs_enable(atom); break;
    case 354: condition = atom->is_delay_chain() && phys == 446; delay_instances = 4; delay_usage = 536; break;
    case 362: condition = is_dqs_delay_chain(atom); break;
    case 390: condition = is_ddio_out(atom) && phys == 440; break;
    case 394: condition = is_ddio_out(atom) && phys == 439; break;
    case 396:
        condition = is_output_phase_alignment(atom) && loc == 638 &&
                    !read_bool(atom, 274,
                               "s_cga_interface->get_bool_data(atom, CGA_BOOL_BYPASS_INPUT_REGISTER, "
                               "&bypass_input_reg)");
        break;
    case 397:
        if (loc != 638)
            break;
        condition = true;
        if (is_ddio_oe(atom)) {
            value = 1;
        } else if (atom->is_ff()) {
            value = 0;
        } else {
            ASMIO_REQUIRE(is_output_phase_alignment(atom), "atom->is_output_phase_alignment()");
            const int opa_mode =
                read_enum(atom, 85,
                          "s_cga_interface->get_enum_data(atom, CGA_ENUM_OUTPUT_PHASE_ALIGNMENT_OPERATION_MODE, "
                          "&opa_mode)");
            ASMIO_REQUIRE(opa_mode == 4 || opa_mode == 5,
                          "(opa_mode == CDB_ATOM_OUTPUT_PHASE_ALIGNMENT_OPERATION_MODE_RTENA) || (opa_mode == "
                          "CDB_ATOM_OUTPUT_PHASE_ALIGNMENT_OPERATION_MODE_EXTENDED_RTENA)");
            value = opa_mode == 5 ? 1 : 0;
        }
        break;
    case 399: condition = atom->is_delay_chain() && phys == 456; delay_instances = 3; delay_usage = 542; break;
    case 400: condition = atom->is_delay_chain() && phys == 456; enhanced_usage = 932; break;
    case 404: condition = atom->is_delay_chain() && phys == 455; delay_instances = 3; delay_usage = 544; break;
    case 406: condition = atom->is_delay_chain() && phys == 451; delay_instances = 4; delay_usage = 543; break;
    case 440: condition = atom->is_delay_chain() && phys == 446; enhanced_usage = 931; break;
    default:
        ASMIO_FAIL("unknown arch_type for MIO_DQS_EXISTS_ATOM archgroup");
    }
    if (!condition)
        return;
    if (delay_instances > 0)
        check_dqs_config_connection(atom, 269, delay_instances, delay_usage,
                                    "found missing DELAY_CTRL_IN connections to DELAY_CHAIN atom",
                                    "source_type == dyn_source");
    if (enhanced_usage != 0) {
        if (!read_bool(atom, 432, "Illegal DQS atom state")) {
            value = 0;
        } else {
            CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(927), 0);
            ASMIO_REQUIRE(is_driven(iterm), "cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()");
            CDB_ATOM_OTERM* oterm = iterm->get_source();
            CDB_ATOM_NODE* source = oterm != nullptr ? oterm->get_my_node() : nullptr;
            ASMIO_REQUIRE(is_dqs_config(source), "source->is_dqs_config()");
            ASMIO_REQUIRE(static_cast<int>(oterm->get_any_usage_as()) == enhanced_usage, "source_type == dyn_source");
            ASMIO_REQUIRE(asm_is_direct_connection(source, iterm), "asm_is_direct_connection(source, iterm)");
            ASMIO_REQUIRE(read_bool(source, 433, "Illegal DQS_CONFIG atom state"), "enhanced_mode");
        }
    }
    if (is_ddio_out(atom) || (is_output_phase_alignment(atom) && loc == 638)) {
        check_dqs_register_controls(atom);
        if (is_ddio_out(atom))
            ASMIO_REQUIRE(read_bool(atom, 270,
                                    "s_cga_interface->get_bool_data(atom, CGA_BOOL_HALF_RATE_MODE, &half_rate_mode)"),
                          "DDIO_OUT placed in DQSENA or OCT locations must have half_rate_mode=TRUE");
    }
    mux_select(static_cast<ulong32>(index), value, streams);
}

// ---- clock and DLL selection ----

void ASMIO_MIO_LEVELING_DLL_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1)
        return;
    if (!is_output_phase_alignment(atom) && !is_input_phase_alignment(atom) && !is_dqs_enable_ctrl(atom) &&
        !is_io_clock_divider(atom))
        return;
    unsigned dll = 0;
    auto rule = [&](CDB_ATOM_NODE* source) {
        return get_dll_source(source, atom, DB_INPUT_PORT_TYPE(269), DB_OUTPUT_PORT_TYPE(251));
    };
    if (leveling_dll_choice(atom, rule,
                            "dll_loc == this->get_dll_source(source, atom, DB_DELAY_CTRL_IN, DB_DELAY_CTRL_OUT)", dll))
        mux_select(static_cast<ulong32>(index), dll, streams);
}

void ASMIO_MIO_DQS_DELAY_CHAIN_INPUT_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!is_dqs_delay_chain(atom))
        return;
    const bool offset = read_bool(
        atom, 119, "s_cga_interface->get_bool_data(atom, CGA_BOOL_DQS_OFFSET_CTRL_ENABLE, &dqs_offsetctrl_enable)");
    int port = 269, instances = 6;
    switch (arch_type()) {
    case 345: port = 74; instances = 1; break;
    case 346: break;
    case 347: port = offset ? 270 : 269; break;
    default: ASMIO_FAIL("unknown arch_type for MIO_DQS_DELAY_CHAIN_INPUT_SELECT");
    }
    DELAY_CONTROL_RESULT results;
    for (int i = 0; i < instances; ++i) {
        CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(port), static_cast<unsigned short>(i));
        if (!is_used(iterm))
            continue;
        unsigned r = 2;
        if (iterm->is_vcc_or_gnd()) {
            ASMIO_REQUIRE(port != 270, "dqs_delay_chain error:  dqs_offsetctrl_enable==true but offsetctrlin is "
                                       "connected to vcc/gnd");
            r = iterm->is_vcc() == atom->is_active_high(DB_INPUT_PORT_TYPE(port)) ? 3 : 4;
        } else {
            CDB_ATOM_OTERM* oterm = iterm->get_source();
            ASMIO_REQUIRE(oterm != nullptr, "oterm != NULL");
            CDB_ATOM_NODE* source = oterm->get_my_node();
            ASMIO_REQUIRE(source != nullptr, "source != NULL");
            if (source->is_dll() || is_dll_offset_ctrl(source)) {
                r = get_dll_source(source, atom, DB_INPUT_PORT_TYPE(port), oterm->get_any_usage_as());
                ASMIO_REQUIRE(!iterm->is_inverted(), "!iterm->is_inverted()");
            }
        }
        results.add(r);
    }
    if (results.found && s_dqs_index != -1)
        mux_select(static_cast<ulong32>(s_dqs_index), results.result, streams);
}

void ASMIO_MIO_DQS_CLOCK_DIVIDER_INPUT_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!is_io_clock_divider(atom))
        return;
    const long32 index = resolve_dqs_index();
    ASMIO_REQUIRE(index != -1, "io_index != -1");
    const unsigned result = get_clock_divider_input_select(atom);
    ASMIO_REQUIRE(result != 3, "result != ASM_DDR_IO_CLK_DIVIDER_INPUT_SELECT_MAX");
    mux_select(static_cast<ulong32>(index), result, streams);
}



// The master's wish to be a slave of another clock divider (bool 235), and the checks of that link.
class ASMIO_MIO_DQS_USE_MASTERIN : public ASMIO_MIO_DQS_ARCH_GROUP {
public:
    explicit ASMIO_MIO_DQS_USE_MASTERIN(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMIO_MIO_DQS_ARCH_GROUP(arch_group),
          m_skip_clock_check(cfg_is_on("asmio_skip_clk_div_identical_clocks_check", false)) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    bool m_skip_clock_check;
};



void ASMIO_MIO_DQS_USE_MASTERIN::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!is_io_clock_divider(atom))
        return;
    const bool value = read_bool(atom, 235, "Illegal IO_CLOCK_DIVIDER atom state");
    // A clock divider without a DQS index has no block to write.
    if (s_dqs_index != -1)
        mux_select(static_cast<ulong32>(s_dqs_index), value ? 1 : 0, streams);
    if (!value)
        return;
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(569), 0);
    ASMIO_REQUIRE(is_driven(iterm), "found missing MASTERIN connection to IO_CLOCK_DIVIDER atom");
    CDB_ATOM_OTERM* oterm = iterm->get_source();
    CDB_ATOM_NODE* source = oterm != nullptr ? oterm->get_my_node() : nullptr;
    ASMIO_REQUIRE(is_io_clock_divider(source), "source->is_io_clock_divider()");
    ASMIO_REQUIRE(static_cast<int>(oterm->get_any_usage_as()) == 549, "source_type == DB_SLAVE_OUT");
    ASMIO_REQUIRE(asm_is_direct_connection(source, iterm), "asm_is_direct_connection(source, iterm)");
    if (m_skip_clock_check)
        return;
    CDB_ATOM_ITERM* master_clk = source->get_input_term_by_type(DB_INPUT_PORT_TYPE(7), 0);
    CDB_ATOM_ITERM* slave_clk = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(7), 0);
    ASMIO_REQUIRE(is_used(master_clk) && is_used(slave_clk), "cdb_is_connected(master_clk) && cdb_is_connected(slave_clk)");
    const unsigned master_input_type = get_clock_divider_input_select(source);
    const unsigned slave_input_type = get_clock_divider_input_select(atom);
    ASMIO_REQUIRE(master_input_type == slave_input_type, "master_input_type == slave_input_type");
    if (master_input_type != 1)
        return;
    const int invert_phase_slave =
        read_enum(atom, 90, "s_cga_interface->get_enum_data(atom, CGA_ENUM_INVERT_PHASE, &invert_phase_slave)");
    const int invert_phase_master =
        read_enum(source, 90, "s_cga_interface->get_enum_data(source, CGA_ENUM_INVERT_PHASE, &invert_phase_master)");
    ASMIO_REQUIRE(invert_phase_slave == invert_phase_master, "invert_phase_slave == invert_phase_master");
    const ulong32 slave_phase_setting =
        read_uint(atom, 141, "s_cga_interface->get_uint_data(atom, CGA_UINT_PHASE_SETTING, &slave_phase_setting)");
    const ulong32 master_phase_setting = read_uint(
        source, 141, "s_cga_interface->get_uint_data(source, CGA_UINT_PHASE_SETTING, &master_phase_setting)");
    const bool slave_use_phasectrlin = read_bool(
        atom, 234, "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_PHASECTRLIN, &slave_use_phasectrlin)");
    const bool master_use_phasectrlin = read_bool(
        source, 234, "s_cga_interface->get_bool_data(source, CGA_BOOL_USE_PHASECTRLIN, &master_use_phasectrlin)");
    ASMIO_REQUIRE(slave_use_phasectrlin == master_use_phasectrlin, "slave_use_phasectrlin == master_use_phasectrlin");
    if (!slave_use_phasectrlin)
        ASMIO_REQUIRE(slave_phase_setting == master_phase_setting, "slave_phase_setting == master_phase_setting");
}

void ASMIO_MIO_DQS_USE_ZERO_DEGREE_CLOCKS::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1)
        return;
    const bool divider = is_io_clock_divider(atom) && get_clock_divider_input_select(atom) != 0;
    if (divider || is_dqs_enable_ctrl(atom) || is_input_phase_alignment(atom) || is_output_phase_alignment(atom))
        mux_select(static_cast<ulong32>(index), 1, streams);
}

void ASMIO_MIO_DQS_DELAY_DQS_ZERO_PHASE_CLK_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!is_output_phase_alignment(atom))
        return;
    const long32 index = resolve_dqs_index();
    ASMIO_REQUIRE(index != -1, "io_index != -1");
    const bool use_delayed_clock =
        read_bool(atom, 236, "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_DELAYED_CLOCK, &use_delayed_clock)");
    const bool use_phasectrl_clock = read_bool(
        atom, 237, "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_PHASECTRL_CLOCK, &use_phasectrl_clock)");
    const bool bypass_input_register = read_bool(
        atom, 274, "s_cga_interface->get_bool_data(atom, CGA_BOOL_BYPASS_INPUT_REGISTER, &bypass_input_register)");
    const ulong32 delayed_clock_setting = read_uint(
        atom, 142,
        "s_cga_interface->get_uint_data(atom, CGA_UINT_PHASE_SETTING_FOR_DELAYED_CLOCK, &delayed_clock_setting)");
    const int add_phase_transfer_reg = read_enum(
        atom, 88, "s_cga_interface->get_enum_data(atom, CGA_ENUM_ADD_PHASE_TRANSFER_REG, &add_phase_transfer_reg)");
    if (bypass_input_register && add_phase_transfer_reg == 1 && use_phasectrl_clock)
        return;
    mux_select(static_cast<ulong32>(index), use_delayed_clock ? delayed_clock_setting : 0, streams);
}

void ASMIO_MIO_DQS_HALF_RATE_RESYNC_CLOCK_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1)
        return;
    const long32 phys = read_phys_impl(atom->get_location_index());
    int port = 0;
    if (is_ddio_out(atom) && phys == 440)
        port = 579;
    else if (is_half_rate_input(atom))
        port = 7;
    else
        return;
    CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(port), 0);
    if (!is_used(iterm))
        return;
    ulong32 value = 0;
    if (!iterm->is_vcc_or_gnd()) {
        CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
        ASMIO_REQUIRE(re_iterm != nullptr, "re_iterm != NULL");
        CDB_RE_NODE* source = s_re_proxy->get_first_useful_re_source(re_iterm);
        ASMIO_REQUIRE(source != nullptr, "re_source != NULL");
        const int re_type = static_cast<int>(source->get_re_type());
        if (re_type == 1563)
            value = 1;
        else if (!in_list(re_type, {191, 217, 223, 395, 428, 1322}))
            ASMIO_FAIL("unknown RE source for input half-rate resync clock");
    }
    mux_select(static_cast<ulong32>(index), value, streams);
}

// ---- termination clock, test and enable timing ----

void ASMIO_MIO_DQS_OCTRT_REG_CLOCK_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_dqs_index == -1 || static_cast<int>(atom->get_location_element()) != 638)
        return;
    ulong32 value = 0;
    if (!atom->is_ff() && !is_ddio_oe(atom) && is_output_phase_alignment(atom))
        value = 1;
    mux_select(static_cast<ulong32>(s_dqs_index), value, streams);
}

void ASMIO_MIO_DQS_OCTRT_OUTPUT_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1 || !atom->is_io_obuf())
        return;
    int kind = 0;
    const long32 local = local_io_index(kind);
    ASMIO_REQUIRE(local != -1, "local_io_index != -1");
    if (!is_driven(atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(567), 0)))
        return;
    USAGE_MASK usage_flag;
    get_io_mask_for_dqs_index(index, usage_flag);
    ulong32 value = 4;
    if (usage_flag.test(usage_of(20)) || usage_flag.test(usage_of(19)) || usage_flag.test(usage_of(21))) {
        CDB_ATOM_NODE* pad_atom = s_modular_io_pin_model->get_io_pad_pointer(block(kind), local);
        ASMIO_REQUIRE(pad_atom != nullptr, "pad_atom != NULL");
        const ulong32 t4_delay = read_uint(
            pad_atom, 148, "s_cga_interface->get_uint_data(pad_atom, CGA_UINT_T4_DELAY_CHAIN, &t4_delay)");
        value = t4_delay != 0 ? 2 : 3;
    } else {
        ASMIO_REQUIRE(!usage_flag.test(usage_of(18)),
                      "!usage_flag.test(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_DQS_DDIO_OUT_RTENA)");
    }
    mux_select(static_cast<ulong32>(index), value, streams);
}

void ASMIO_MIO_DQS_DQ_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!is_output_phase_alignment(atom))
        return;
    const long32 index = resolve_dqs_index();
    ASMIO_REQUIRE(index != -1, "io_index != -1");
    if (s_modular_io_pin_model->out_phase_align_uses_dqs_clk(atom, static_cast<ulong32>(index)))
        return;
    const bool use_primary_clock =
        read_bool(atom, 238, "s_cga_interface->get_bool_data(atom, CGA_BOOL_USE_PRIMARY_CLOCK, &use_primary_clock)");
    mux_select(static_cast<ulong32>(index), use_primary_clock ? 1 : 0, streams);
}

void ASMIO_MIO_DQS_CONFIG_TEST_CAPTURE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index != -1 && (is_dqs_config(atom) || is_io_config(atom)))
        mux_select(static_cast<ulong32>(index), 0, streams);
}

void ASMIO_MIO_DQS_CONFIG_DFT_OUTPUT_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_dqs_index == -1)
        return;
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(s_dqs_index, mask);
    const long32 phys = read_phys_impl(atom->get_location_index());
    int out = 0;
    if (mask.test(usage_of(24))) {
        if (!(atom->is_delay_chain() && phys == 455))
            return;
        out = 3;
    } else if (mask.test(usage_of(23))) {
        if (!(atom->is_delay_chain() && phys == 451))
            return;
        out = 3;
    } else {
        if (static_cast<int>(atom->get_location_element()) != 638)
            return;
        if (atom->is_ff())
            out = 10;
        else if (is_ddio_oe(atom) || is_output_phase_alignment(atom))
            out = 3;
        else
            ASMIO_FAIL("unknown atom in MP_OCT_CONTROL_REG");
    }
    ASMIO_REQUIRE(atom->implements(DB_OUTPUT_PORT_TYPE(out)), "atom->implements(out_port_type)");
    CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(out), 0);
    if (oterm == nullptr || !oterm->has_fanout())
        return;
    for (CDB_ATOM_ITERM* fanout : oterm->get_fanout()) {
        CDB_ATOM_NODE* dest = fanout->get_my_node();
        const bool termination = dest != nullptr && dest->is_io_obuf() && static_cast<int>(fanout->get_port_type()) == 567 &&
                                 asm_is_direct_connection(atom, fanout);
        if (!termination) {
            mux_select(static_cast<ulong32>(s_dqs_index), 3, streams);
            return;
        }
    }
}

void ASMIO_MIO_SHIFT_REGISTER_LENGTH_SELECTION::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
    if (index == -1)
        return;
    bool set_bits = false;
    if (is_dqs_config(atom) || is_io_config(atom))
        set_bits = read_bool(atom, 433, "s_cga_interface->get_bool_data(atom, CGA_BOOL_ENHANCED_MODE, &set_bits)");
    if (!set_bits)
        return;
    ASMIO_REQUIRE(m_is_enhanced_mode_valid, "m_is_enhanced_mode_valid");
    mux_select(static_cast<ulong32>(index), 1, streams);
}

void ASMIO_MIO_DQS_DELAY_DQS_ENABLE_BY_HALF_CYCLE::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = resolve_dqs_index();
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
    else if (is_dqs_enable(atom) && !mask.test(usage_of(14)))
        value = 0;
    else
        return;
    mux_select(static_cast<ulong32>(index), value, streams);
}

// ---- DQS bus selection ----

namespace {

struct DQS_BUS {
    bool is_ndqs = false;
    unsigned mode = 0;
    CDB_RE_NODE* bus_node = nullptr;
};

// The nodes of a routing output term's fan-outs, in order.
std::vector<CDB_RE_NODE*> fanout_nodes(const CDB_RE_OBJECT* re_oterm) {
    std::vector<CDB_RE_NODE*> nodes;
    for (CDB_RE_OBJECT* fanout : re_oterm->get_fanout())
        nodes.push_back(fanout->get_my_node());
    return nodes;
}


// From the atom's output to the bus node; false when the output is not connected.
bool walk_to_dqs_bus(CDB_ATOM_NODE* atom, int port, bool bus_select, DQS_BUS& bus) {
    const DEV_BASIC_INFO* basic = ASM_MODEL::s_ddb_proxy->get_basic_info();
    ASMIO_REQUIRE(basic != nullptr && basic->get_element_by_enum(602) != nullptr, "io_pad_desc != NULL");
    ASMIO_REQUIRE(atom->implements(DB_OUTPUT_PORT_TYPE(port)), "atom->implements(output_port)");
    CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(port), 0);
    if (!asm_is_connected(oterm))
        return false;
    CDB_RE_NODE* node = only_fanout(oterm->get_equivalent_re_oterm());
    ASMIO_REQUIRE(static_cast<int>(node->get_re_type()) == 229, "re_type == CDB_RE_IO_RAWDATAIN_ENUM");
    node = only_fanout(node->get_single_oterm());
    ASMIO_REQUIRE(static_cast<int>(node->get_re_type()) == 302, "re_type == CDB_RE_DQS_LOCAL_BUS_ENUM");
    node = only_fanout(node->get_single_oterm());
    switch (static_cast<int>(node->get_re_type())) {
    case 303: bus.mode = 0; break;
    case 305: bus.mode = 1; break;
    case 307: bus.mode = 2; break;
    case 309: bus.mode = 3; break;
    case 314: bus.mode = 1; bus.is_ndqs = true; break;
    case 315: bus.mode = 2; bus.is_ndqs = true; break;
    case 316: bus.mode = 3; bus.is_ndqs = true; break;
    case 568:
        if (!bus_select)
            ASMIO_FAIL("unknown DQSBUS fanout");
        bus.mode = 4;
        break;
    case 569:
        if (!bus_select)
            ASMIO_FAIL("unknown DQSBUS fanout");
        bus.mode = 4;
        bus.is_ndqs = true;
        break;
    default:
        ASMIO_FAIL("unknown DQSBUS fanout");
    }
    bus.bus_node = node;
    return true;
}

// The local bus muxes the bus feeds, in order, checked for the bus's kind.
std::vector<CDB_RE_NODE*> bus_muxes(const DQS_BUS& bus) {
    CDB_RE_OBJECT* re_oterm = bus.bus_node->get_single_oterm();
    ASMIO_REQUIRE(re_oterm != nullptr, "re_oterm != NULL");
    std::vector<CDB_RE_NODE*> muxes;
    for (CDB_RE_OBJECT* fanout : re_oterm->get_fanout()) {
        CDB_RE_NODE* mux = fanout->get_my_node();
        const int re_type = static_cast<int>(mux->get_re_type());
        ASMIO_REQUIRE(bus.is_ndqs ? re_type == 317 : re_type == 310,
                      "is_ndqs ? (re_type == CDB_RE_NDQS_LOCAL_BUS_MUX_ENUM) : (re_type == "
                      "CDB_RE_DQS_LOCAL_BUS_MUX_ENUM)");
        ASMIO_REQUIRE(mux->get_global_id() != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
        muxes.push_back(mux);
    }
    return muxes;
}

// The DQS pad found at a location with the I/O pad element.
ulong32 dqs_pin_at(const DEV_LOCATION& loc, const char* not_found_text) {
    const DEV_DIE_INFO* die = die_info();
    const ulong32 gid = die != nullptr ? die->get_global_id(loc, 602) : DEV_ILLEGAL_GLOBAL_ID;
    ASMIO_REQUIRE(gid != DEV_ILLEGAL_GLOBAL_ID, not_found_text);
    const DEV_PAD* pad = ASM_MODEL::s_ddb_proxy->get_pad_info() != nullptr
                             ? ASM_MODEL::s_ddb_proxy->get_pad_info()->get_pad_by_global_id(gid)
                             : nullptr;
    ASMIO_REQUIRE(pad != nullptr, "pad != NULL");
    ASMIO_REQUIRE(pad_flag(pad, 24),
                  "pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_DQS_PAD) && pad->get_bool_data(DEV_PAD_BOOL_IS_DQS_PAD)");
    return gid;
}

long32 dqs_index_of_pin(ulong32 gid) {
    const long32 index = static_cast<long32>(ASM_MODEL::s_modular_io_pin_model->look_up_advanced_io_index(gid, block(52)));
    ASMIO_REQUIRE(index != -1, "new_dqs_index != -1");
    return index;
}

const char* const kBusModeSelectPin = "error locating DQS pin in MIO_DQS_BUS_MODE_SELECT archgroup";
const char* const kLocalBusSelectPin = "error locating DQS pin in MIO_DQS_LOCAL_DQS_BUS_SELECT archgroup";

// The I/O block (5 or 6) of the data pin behind a fan-out of a bus mux.
long32 data_pin_block(CDB_RE_NODE* node, int& block_type2, long32& dqindex) {
    const ulong32 gid2 = node->get_global_id();
    ASMIO_REQUIRE(gid2 != DEV_ILLEGAL_GLOBAL_ID, "gid2 != DEV_ILLEGAL_GLOBAL_ID");
    DEV_LOCATION loc = location_of(gid2);
    dqindex = loc[DEV_LOCATION_INDEX];
    ASMIO_REQUIRE(dqindex == 1 || dqindex == 0, "(dqindex == 1) || (dqindex == 0)");
    loc[DEV_LOCATION_Z] = loc[DEV_LOCATION_Z] * 31;
    loc[DEV_LOCATION_INDEX] = -1;
    const ulong32 pin = die_info()->get_global_id(loc, 602);
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = block(0);
    const long32 index2 = static_cast<long32>(ASM_MODEL::s_modular_io_pin_model->look_up_io_block_type_and_index(pin, type));
    block_type2 = static_cast<int>(type);
    ASMIO_REQUIRE(block_type2 == 5 || block_type2 == 6, "(block_type2 == BLOCK_HIO) || (block_type2 == BLOCK_VIO)");
    return index2;
}

} // namespace

void ASMIO_MIO_DQS_BUS_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_dqs_index == -1)
        return;
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(s_dqs_index, mask);
    read_phys_impl(atom->get_location_index());
    const bool driver = (is_dqs_delay_chain(atom) && !mask.test(usage_of(11)) && !mask.test(usage_of(12))) ||
                        is_dqs_enable(atom);
    DQS_BUS bus;
    if (!driver || !walk_to_dqs_bus(atom, 260, true, bus))
        return;
    const int type = arch_type();
    for (CDB_RE_NODE* mux : bus_muxes(bus)) {
        DEV_LOCATION loc = location_of(mux->get_global_id());
        loc[DEV_LOCATION_Z] = 31;
        const long32 new_dqs = dqs_index_of_pin(dqs_pin_at(loc, kBusModeSelectPin));
        if (type == 441 || type == 442) {
            if ((!bus.is_ndqs && type == 441) || (bus.is_ndqs && type == 442))
                mux_select(static_cast<ulong32>(new_dqs), bus.mode, streams);
            continue;
        }
        if (type != 435 && type != 443 && type != 444)
            ASMIO_FAIL("(arch_type == ASMDB_AT_MIO_DQS_BUS_A_MODE_SELECT) || (arch_type == "
                       "ASMDB_AT_MIO_DQS_BUS_B_MODE_SELECT)");
        CDB_RE_OBJECT* mux_out = mux->get_single_oterm();
        ASMIO_REQUIRE(mux_out != nullptr, "re_oterm != NULL");
        for (CDB_RE_NODE* fanout : fanout_nodes(mux_out)) {
            const int re_type = static_cast<int>(fanout->get_re_type());
            int block_type2 = 0;
            long32 dqindex = 0;
            if (type == 435) {
                if (re_type == 311 || re_type == 318)
                    continue;
                ASMIO_REQUIRE(re_type == 228, "unknown fanout of Zarvid DQSMUX");
                const long32 index2 = data_pin_block(fanout, block_type2, dqindex);
                ASMIO_REQUIRE((bus.is_ndqs && dqindex == 1) || (!bus.is_ndqs && dqindex == 0),
                              "(is_ndqs && (dqindex == 1)) || (!is_ndqs && (dqindex == 0))");
                if (arch_index() == (bus.is_ndqs ? 1 : 0) && arch_block_type() == block_type2)
                    mux_select(static_cast<ulong32>(index2), 5, streams);
            } else {
                if (re_type == 228)
                    continue;
                ASMIO_REQUIRE(re_type == 311 || re_type == 318, "unknown fanout of Zarvid DQSMUX");
                const long32 index2 = data_pin_block(fanout, block_type2, dqindex);
                CDB_RE_OBJECT* re_oterm3 = fanout->get_single_oterm();
                ASMIO_REQUIRE(re_oterm3 != nullptr, "re_oterm3 != NULL");
                ASMIO_REQUIRE(re_oterm3->has_fanout_exactly(1), "re_oterm3->has_fanout_exactly(1)");
                CDB_RE_OBJECT* dest = re_oterm3->get_fanout().front();
                CDB_RE_NODE* node3 = dest->get_my_node();
                ASMIO_REQUIRE(static_cast<int>(node3->get_re_type()) == 1555, "re_type3 == CDB_RE_GRENDAL_DDIO_IN_ENUM");
                CDB_ATOM_NODE* ddio_atom = node3->get_atom();
                ASMIO_REQUIRE(ddio_atom != nullptr, "ddio_atom != NULL");
                int clock_port = 0;
                CDB_ATOM_ITERM* p550 = ddio_atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(550), 0);
                CDB_ATOM_ITERM* p7 = ddio_atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(7), 0);
                if (p550 != nullptr && p550->get_equivalent_re_iterm() == dest)
                    clock_port = 550;
                else if (p7 != nullptr && p7->get_equivalent_re_iterm() == dest)
                    clock_port = 7;
                else
                    ASMIO_FAIL("Unable to find which clock port of ddio atom dqs drives");
                if (arch_block_type() == block_type2 &&
                    ((bus.is_ndqs && type == 443 && clock_port == 7) || (!bus.is_ndqs && type == 444 && clock_port == 550)))
                    mux_select(static_cast<ulong32>(index2), 1, streams);
            }
        }
    }
}

unsigned ASMIO_MIO_DQS_ARCH_GROUP::get_io_bank_orientation(unsigned int gid) const {
    const DEV_PAD* pad = s_ddb_proxy->get_pad_info() != nullptr ? s_ddb_proxy->get_pad_info()->get_pad_by_global_id(gid)
                                                                : nullptr;
    ASMIO_REQUIRE(pad != nullptr, "pad != NULL");
    ASMIO_REQUIRE(pad_flag(pad, 24),
                  "pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_DQS_PAD) && pad->get_bool_data(DEV_PAD_BOOL_IS_DQS_PAD)");
    ASMIO_REQUIRE(pad->is_valid_string_enum(6), "pad->is_valid_string_enum(DEV_PAD_STRING_IC_AUXILIARY_FUNCTION_NAME)");
    const std::string name = pad->get_string_data(6);
    const std::string::size_type pos = name.find("DQS");
    ASMIO_REQUIRE(pos != std::string::npos, "pos != STL_STRING::npos");
    // A name too short to hold the number five characters after "DQS" names no bank.
    ASMIO_REQUIRE(pos + 5 < name.size(), "bad I/O bank found");
    switch (std::atoi(name.c_str() + pos + 5)) {
    case 1:
    case 3:
    case 6:
    case 8:
        return 0;
    case 2:
    case 4:
    case 5:
    case 7:
        return 1;
    default:
        ASMIO_FAIL("bad I/O bank found");
    }
}

void ASMIO_MIO_DQS_LOCAL_DQS_BUS_SELECT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (s_dqs_index == -1)
        return;
    USAGE_MASK mask;
    get_io_mask_for_dqs_index(s_dqs_index, mask);
    const long32 phys = read_phys_impl(atom->get_location_index());
    const int type = arch_type();
    int port = 0;
    if (is_dqs_delay_chain(atom) && !mask.test(usage_of(11)) && !mask.test(usage_of(12))) {
        port = 260;
    } else if (atom->is_delay_chain() && phys == 446 && !mask.test(usage_of(12))) {
        port = 3;
    } else if (is_dqs_enable(atom)) {
        port = 260;
    } else if (is_io_clock_divider(atom) && type == 369) {
        CDB_ATOM_OTERM* clk_out = atom->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(384), 0);
        if (!asm_is_connected(clk_out))
            return;
        CDB_RE_OBJECT* re_oterm = clk_out->get_equivalent_re_oterm();
        ASMIO_REQUIRE(re_oterm != nullptr, "re_oterm != NULL");
        for (CDB_RE_OBJECT* fanout : re_oterm->get_fanout()) {
            const int re_type = static_cast<int>(fanout->get_my_node()->get_re_type());
            if (re_type == 395 || re_type == 509) {
                mux_select(static_cast<ulong32>(s_dqs_index), 1, streams);
                return;
            }
            if (re_type != 1554 && re_type != 1566)
                ASMIO_FAIL("unknown output of IO_CLOCK_DIVIDER CLK_OUT");
        }
        return;
    } else {
        return;
    }
    DQS_BUS bus;
    if (!walk_to_dqs_bus(atom, port, false, bus))
        return;
    for (CDB_RE_NODE* mux : bus_muxes(bus)) {
        DEV_LOCATION loc = location_of(mux->get_global_id());
        if (m_pad_lookup_at_z1)
            loc[DEV_LOCATION_Z] = 1;
        const ulong32 pin = dqs_pin_at(loc, kLocalBusSelectPin);
        const long32 d0 = dqs_index_of_pin(pin);
        const unsigned orientation = get_io_bank_orientation(pin);
        long32 n = d0, c = -1;
        if (m_pad_lookup_at_z1) {
            ASMIO_REQUIRE(type == 369 || type == 371 || type == 412 || type == 413,
                          "(arch_type == ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_A_SELECT) || (arch_type == "
                          "ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_B_SELECT) || (arch_type == "
                          "ASMDB_AT_MIO_DQS_CLOCK_DIVIDER_DQS_BUS_SELECT) || (arch_type == "
                          "ASMDB_AT_MIO_DQS_CLOCK_TO_CORE_SELECT)");
            n = arch_block_type() == 165 ? d0 : conv(d0, 52, 55);
            ASMIO_REQUIRE(n != -1, "new_dqs_index != -1");
            c = d0;
        }
        const int block_type = arch_block_type();
        if (type == 369 || type == 371) {
            const ulong32 side = (bus.is_ndqs ? orientation == 0 : orientation == 1) ? 1 : 0;
            CDB_RE_OBJECT* mux_out = mux->get_single_oterm();
            ASMIO_REQUIRE(mux_out != nullptr, "re_oterm != NULL");
            for (CDB_RE_NODE* fanout : fanout_nodes(mux_out)) {
                const int re_type = static_cast<int>(fanout->get_re_type());
                if (re_type == 311 || re_type == 318)
                    continue;
                ASMIO_REQUIRE(re_type == 509 || re_type == 1563, "unknown fanout of DQSMUX");
                if (type == 371) {
                    const long32 sub = conv(c, 52, 138);
                    if ((block_type == 138 && sub == arch_index()) || (block_type == 137 && sub == 12) ||
                        (block_type != 137 && block_type != 138))
                        mux_select(static_cast<ulong32>(n), side, streams);
                } else if (re_type == 509) {
                    mux_select(static_cast<ulong32>(n), 0, streams);
                }
            }
            continue;
        }
        ASMIO_REQUIRE(type == 412 || type == 413,
                      "(arch_type == ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_A_SELECT) || (arch_type == "
                      "ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_B_SELECT)");
        const bool a_side = bus.is_ndqs ? orientation == 1 : orientation == 0;
        if ((type == 412) != a_side)
            continue;
        const long32 sub = conv(c, 52, 138);
        if (block_type == 138 && sub != arch_index())
            continue;
        if (block_type == 137) {
            if (sub != 12)
                continue;
            ASMIO_REQUIRE(bus.mode == 0, "asm_bus_mode == ASM_DDR_DQS_BUS_MODE_X4");
        }
        mux_select(static_cast<ulong32>(n), bus.mode, streams);
    }
}

// ---- clock inverts written at the end of the phase ----

void ASMIO_MIO_DQS_CLOCK_DIVIDER_CLK_INVERT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    const long32 i = resolve_dqs_index();
    if (i == -1)
        return;
    bool divider = false;
    if (is_io_clock_divider(atom)) {
        divider = true;
        if (get_clock_divider_input_select(atom) == 0)
            bit(m_a, i) = true;
    } else if (!is_input_phase_alignment(atom) && !is_dqs_enable_ctrl(atom)) {
        return;
    }
    CDB_ATOM_ITERM* clock = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(7), 0);
    if (!is_used(clock))
        return;
    bit(divider ? m_c : m_b, i) = inversion_of(atom, clock, DB_INPUT_PORT_TYPE(7)) != 0;
}

void ASMIO_MIO_DQS_CLOCK_DIVIDER_CLK_INVERT::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    for (long32 i = 0; i < m_count; ++i) {
        const bool value = m_a[static_cast<std::size_t>(i)] ? m_c[static_cast<std::size_t>(i)]
                                                            : m_c[static_cast<std::size_t>(i)] != m_b[static_cast<std::size_t>(i)];
        mux_select(static_cast<ulong32>(i), value ? 1 : 0, streams);
    }
}

void ASMIO_MIO_DQS_DDIO_OUT_DQSENA_CLK_INVERT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    const long32 i = resolve_dqs_index();
    if (i == -1)
        return;
    const long32 phys = read_phys_impl(atom->get_location_index());
    const bool at_638 = static_cast<int>(atom->get_location_element()) == 638;
    int port = 7;
    bool ddio = false;
    if (is_half_rate_input(atom) || (atom->is_ff() && at_638) || (is_ddio_oe(atom) && at_638)) {
        port = 7;
    } else if (is_ddio_out(atom) && phys == 440) {
        port = 579;
        ddio = true;
    } else {
        return;
    }
    CDB_ATOM_ITERM* clock = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(port), 0);
    if (!is_used(clock))
        return;
    const bool v = inversion_of(atom, clock, DB_INPUT_PORT_TYPE(port)) != 0;
    if (ddio && !clock->is_vcc_or_gnd()) {
        CDB_ATOM_OTERM* oterm = clock->get_source();
        ASMIO_REQUIRE(oterm != nullptr, "oterm != NULL");
        CDB_ATOM_NODE* source = oterm->get_my_node();
        ASMIO_REQUIRE(source != nullptr, "source != NULL");
        bit(m_c, i) = is_io_clock_divider(source) && asm_is_direct_connection(source, clock);
    }
    bit(ddio ? m_b : m_a, i) = v;
}

void ASMIO_MIO_DQS_DDIO_OUT_DQSENA_CLK_INVERT::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    for (long32 i = 0; i < m_count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const bool value = m_c[k] ? m_b[k] : m_b[k] != m_a[k];
        mux_select(static_cast<ulong32>(i), value ? 1 : 0, streams);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The generic DQS factory

namespace {

const ASMIO_FACTORY_ROW k_rows[] = {
    ASMIO_ROW(290, 290, ASMIO_MIO_SHIFT_REGISTER_LENGTH_SELECTION),
    ASMIO_ROW(317, 329, ASMIO_MIO_DQS_LABLINE_TO_PORT),
    ASMIO_ROW(436, 436, ASMIO_MIO_DQS_LABLINE_TO_PORT),
    ASMIO_ROW(330, 335, ASMIO_MIO_DQS_FAST_MUX),
    ASMIO_ROW(438, 438, ASMIO_MIO_DQS_FAST_MUX),
    ASMIO_ROW(336, 336, ASMIO_MIO_DQS_EXISTS_ATOM),
    ASMIO_ROW(354, 354, ASMIO_MIO_DQS_EXISTS_ATOM),
    ASMIO_ROW(362, 362, ASMIO_MIO_DQS_EXISTS_ATOM),
    ASMIO_ROW(390, 390, ASMIO_MIO_DQS_EXISTS_ATOM),
    ASMIO_ROW(394, 394, ASMIO_MIO_DQS_EXISTS_ATOM),
    ASMIO_ROW(396, 397, ASMIO_MIO_DQS_EXISTS_ATOM),
    ASMIO_ROW(399, 400, ASMIO_MIO_DQS_EXISTS_ATOM),
    ASMIO_ROW(404, 404, ASMIO_MIO_DQS_EXISTS_ATOM),
    ASMIO_ROW(406, 406, ASMIO_MIO_DQS_EXISTS_ATOM),
    ASMIO_ROW(440, 440, ASMIO_MIO_DQS_EXISTS_ATOM),
    ASMIO_ROW(337, 337, ASMIO_MIO_DQS_CGA_BOOL),
    ASMIO_ROW(342, 342, ASMIO_MIO_DQS_CGA_BOOL),
    ASMIO_ROW(355, 357, ASMIO_MIO_DQS_CGA_BOOL),
    ASMIO_ROW(366, 366, ASMIO_MIO_DQS_CGA_BOOL),
    ASMIO_ROW(389, 389, ASMIO_MIO_DQS_CGA_BOOL),
    ASMIO_ROW(409, 409, ASMIO_MIO_DQS_CGA_BOOL),
    ASMIO_ROW(338, 338, ASMIO_MIO_DQS_CGA_UINT),
    ASMIO_ROW(351, 353, ASMIO_MIO_DQS_CGA_UINT),
    ASMIO_ROW(358, 360, ASMIO_MIO_DQS_CGA_UINT),
    ASMIO_ROW(365, 365, ASMIO_MIO_DQS_CGA_UINT),
    ASMIO_ROW(401, 403, ASMIO_MIO_DQS_CGA_UINT),
    ASMIO_ROW(405, 405, ASMIO_MIO_DQS_CGA_UINT),
    ASMIO_ROW(407, 407, ASMIO_MIO_DQS_CGA_UINT),
    ASMIO_ROW(439, 439, ASMIO_MIO_DQS_CGA_UINT),
    ASMIO_ROW(341, 341, ASMIO_MIO_DQS_CGA_ENUM),
    ASMIO_ROW(395, 395, ASMIO_MIO_DQS_CGA_ENUM),
    ASMIO_ROW(408, 408, ASMIO_MIO_DQS_CGA_ENUM),
    ASMIO_ROW(419, 420, ASMIO_MIO_DQS_CGA_ENUM),
    ASMIO_ROW(424, 427, ASMIO_MIO_DQS_CGA_ENUM),
    ASMIO_ROW(345, 347, ASMIO_MIO_DQS_DELAY_CHAIN_INPUT_SELECT),
    ASMIO_ROW(361, 361, ASMIO_MIO_DQS_DQ_SELECT),
    ASMIO_ROW(363, 364, ASMIO_MIO_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(393, 393, ASMIO_MIO_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(416, 417, ASMIO_MIO_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(429, 431, ASMIO_MIO_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(433, 434, ASMIO_MIO_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(437, 437, ASMIO_MIO_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(498, 500, ASMIO_MIO_DQS_PROGRAMMABLE_INVERT),
    ASMIO_ROW(367, 367, ASMIO_MIO_DQS_USE_ZERO_DEGREE_CLOCKS),
    ASMIO_ROW(368, 368, ASMIO_MIO_DQS_HALF_RATE_RESYNC_CLOCK_SELECT),
    ASMIO_ROW(369, 369, ASMIO_MIO_DQS_LOCAL_DQS_BUS_SELECT),
    ASMIO_ROW(371, 371, ASMIO_MIO_DQS_LOCAL_DQS_BUS_SELECT),
    ASMIO_ROW(412, 413, ASMIO_MIO_DQS_LOCAL_DQS_BUS_SELECT),
    ASMIO_ROW(370, 370, ASMIO_MIO_DQS_CLOCK_DIVIDER_INPUT_SELECT),
    ASMIO_ROW(372, 372, ASMIO_MIO_DQS_DELAY_DQS_ENABLE_BY_HALF_CYCLE),
    ASMIO_ROW(391, 391, ASMIO_MIO_DQS_CLOCK_DIVIDER_CLK_INVERT),
    ASMIO_ROW(392, 392, ASMIO_MIO_DQS_DDIO_OUT_DQSENA_CLK_INVERT),
    ASMIO_ROW(398, 398, ASMIO_MIO_DQS_OCTRT_OUTPUT_SELECT),
    ASMIO_ROW(410, 410, ASMIO_MIO_DQS_CONFIG_DFT_OUTPUT_SELECT),
    ASMIO_ROW(411, 411, ASMIO_MIO_DQS_CONFIG_TEST_CAPTURE),
    ASMIO_ROW(418, 418, ASMIO_MIO_DQS_DELAY_DQS_ZERO_PHASE_CLK_SELECT),
    ASMIO_ROW(428, 428, ASMIO_MIO_DQS_USE_MASTERIN),
    ASMIO_ROW(432, 432, ASMIO_MIO_DQS_OCTRT_REG_CLOCK_SELECT),
    ASMIO_ROW(435, 435, ASMIO_MIO_DQS_BUS_SELECT),
    ASMIO_ROW(441, 444, ASMIO_MIO_DQS_BUS_SELECT),
    ASMIO_ROW(497, 497, ASMIO_MIO_LEVELING_DLL_SELECT),
};
const ASMIO_FACTORY_ROWS k_registered(ASMIO_FACTORY_DQS, k_rows);

} // namespace

