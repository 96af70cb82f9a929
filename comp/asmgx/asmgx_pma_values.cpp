// The PMA value groups: one table per class over the value engine; the rules read the channel width,
// the loss threshold, the cutoff of the device data, the I/O buffer's termination and the PLL that clocks
// a clock divider.
#define ASMGX_SOURCE "comp/asmgx/asmgx_pma"
#include "asmgx_device_wide.h"
#include "asmgx_groups.h"

#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_dirt.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_part_manager.h"
#include "settingsfile/cfg_settings.h"
#include "timevalue/big_time.h"

#include <map>

using namespace asmgx;

namespace {

const CFG_KNOWN_SWITCHES s_known_switches{"hssi_set_refclk_vcm"};

constexpr unsigned F_ES_DEVICE = 1u << 16; // the eye-width monitor is refused (engineering sample)

// ---- rule hooks ----

// A bool written only when it is true.
bool one_when_true(const ASMGX_ROW_CONTEXT&, ulong32 read, ulong32* value) {
    *value = 1;
    return read != 0;
}

// Setting 224 when setting 223 is false.
bool bool_unless_223(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    if (c.read_bool(223))
        return false;
    *value = c.read_bool(c.row.setting) ? 1 : 0;
    return true;
}

// The reverse serial loopback of the receiver: written when the transmitter fed by output 429 allows it.
bool when_transmitter_allows(const ASMGX_ROW_CONTEXT& c, ulong32 read, ulong32* value) {
    const CDB_ATOM_OTERM* oterm = c.atom->get_output_term_by_type(OP(429), 0);
    const CDB_ATOM_ITERM* fanout = oterm != nullptr ? oterm->get_first_fanout() : nullptr;
    if (fanout == nullptr)
        return false;
    const CDB_ATOM_NODE* tx_atom = fanout->get_my_node();
    if (tx_atom == nullptr || !(tx_atom->is_hssi_tx() || tx_atom->is_hssi_tx_pma()))
        c.fail("(tx_atom != NULL) && (tx_atom->is_hssi_tx() || tx_atom->is_hssi_tx_pma())");
    *value = read;
    return c.read_bool_of(tx_atom, 219);
}

// The transmitter's reverse serial loopback needs its input 508 driven.
bool with_reverse_loopback_input(const ASMGX_ROW_CONTEXT& c, ulong32 read, ulong32* value) {
    if (read != 0) {
        const CDB_ATOM_ITERM* revserlpbk_iterm = c.atom->get_input_term_by_type(IP(508), 0);
        if (!cdb_is_connected(revserlpbk_iterm) || revserlpbk_iterm->is_vcc_or_gnd())
            c.fail("::cdb_is_connected(revserlpbk_iterm) && !revserlpbk_iterm->is_vcc_or_gnd()");
    }
    *value = read;
    return true;
}

// The receiver's serial loopback needs its enable input 488 connected.
bool with_serial_loopback_enable(const ASMGX_ROW_CONTEXT& c, ulong32 read, ulong32* value) {
    if (read != 0 && !cdb_is_connected(c.atom->get_input_term_by_type(IP(488), 0)))
        c.fail("SERIAL LOOPBACK ENABLE signal must be connected if ALLOW SERIAL LOOPBACK flag is on");
    *value = read;
    return true;
}

// The channel width: 1 for a width of tens, 0 for one of eights; with 8B/10B (enum args[0]) a multiple
// of eight, which writes 1.
bool channel_width(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    const ulong32 data_width = c.read_uint(38);
    const bool coded = c.read_enum(c.row.args[0]) != 0;
    if (!((data_width % 8) == 0 || (data_width % 10) == 0))
        c.fail("((data_width % 8) == 0) || ((data_width % 10) == 0)");
    if (!coded) {
        *value = data_width % 10 == 0 ? 1 : 0;
        return true;
    }
    if (data_width % 8 != 0)
        c.fail(c.row.args[1] == 0 ? "Invalid RX channel_width when 8B10B is used"
                                  : "Invalid TX channel_width when 8B10B is used");
    *value = 1;
    return true;
}

bool one_when_nonzero(const ASMGX_ROW_CONTEXT&, ulong32 read, ulong32* value) {
    *value = read != 0 ? 1 : 0;
    return true;
}

// The loss threshold of the signal detect: 0 is refused outside family variant 13.
bool signal_detect(const ASMGX_ROW_CONTEXT& c, ulong32 read, ulong32* value) {
    const DEV_BASIC_INFO* basic = ASM_MODEL::s_ddb_proxy->get_basic_info();
    const DEV_PART_ENUM part = basic->get_part_enum();
    const DEV_PART_MANAGER* parts = ASM_MODEL::s_dev_part_manager;
    DEV_PART_MANAGER local_parts;
    if (parts == nullptr)
        parts = &local_parts;
    const int variant = part != DEV_PART_INVALID ? parts->get_family_variant_of(part) : -1;
    if (variant != 13 && read == 0)
        c.fail("SIGNAL_DETECT_LOSS_THESHOLD has an illegal setting of 0.");
    *value = read;
    return true;
}

// The receiver's bandwidth corner: in device family 44 from the cutoff of the device data, else setting
// 311.
bool cutoff(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    if (static_cast<int>(ASM_MODEL::s_ddb_proxy->get_basic_info()->get_family_enum()) != 44) {
        *value = c.read_uint(311);
        return true;
    }
    const ASMDB_DIRT* main_dirt = asm_get_dirt_for_arch_group(ASM_MODEL::s_dirt, ASMDB_ARCH_GROUP_TYPE(2524),
                                                              -1, ASMDB_ARCH_GROUP_BLOCK_TYPE(220));
    if (main_dirt == nullptr || !main_dirt->is_inner_node())
        c.fail("(main_dirt != NULL) && main_dirt->is_inner_node()");
    std::vector<const ASMDB_DIRT*> children;
    main_dirt->get_children(children);
    for (const ASMDB_DIRT* child : children) {
        if (child == nullptr || !child->is_inner_node())
            c.fail("(main_dirt != NULL) && main_dirt->is_inner_node()");
        const ASMDB_DIRT* name_dirt = child->get_child(ASMDB_DIRT_TYPE(4));
        if (name_dirt == nullptr || !name_dirt->is_string_node())
            c.fail("(name_dirt != NULL) && name_dirt->is_string_node()");
        if (name_dirt->get_string() != "CUTOFF_FREQ")
            continue;
        const ASMDB_DIRT* settings_dirt = child->get_child(ASMDB_DIRT_TYPE(24));
        if (settings_dirt == nullptr || !settings_dirt->is_integer_node())
            c.fail("(settings_dirt != NULL) && settings_dirt->is_integer_node()");
        const BIG_TIME limit(settings_dirt->get_integer(0));
        BIG_TIME rate;
        if (!asmgx_read_time(c.atom, 0, &rate))
            c.fail(ILLEGAL_HSSI_STATE);
        *value = rate < limit ? 3 : 6;
        return true;
    }
    return false;
}

// The setting of a transmitter block by the group's index (rows 1176 and 1178).
bool setting_by_arch_index(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    static const std::map<int, std::vector<int>> SETTINGS = {{1176, {113, 291, 292, 290}},
                                                             {1178, {112, 285, 288, 289, 287}}};
    const std::vector<int>& settings = SETTINGS.at(c.row.type);
    const long32 arch_index = c.arch_index() < 0 ? 0 : c.arch_index();
    if (arch_index >= static_cast<long32>(settings.size()))
        c.fail("Unknown arch index encountered");
    *value = c.read_uint(settings[static_cast<std::size_t>(arch_index)]);
    return true;
}

// Setting args[0] when bool 372 is true.
bool uint_when_372(const ASMGX_ROW_CONTEXT& c, ulong32 read, ulong32* value) {
    if (read == 0)
        return false;
    *value = c.read_uint(c.row.args[0]);
    return true;
}

// The receiver's CRU clock: the oldest family's model answers which input clocks it.
bool cru_clock(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32*) {
    ASMGX_VELMORIIGX_MODEL* vliigx_model = gx_model()->get_velmoriigx_model();
    if (vliigx_model == nullptr)
        c.fail("vliigx_model != NULL");
    c.fail("the receiver clock input of this family's channels is not known");
}

// An enum written only when bool 223 is false.
bool enum_unless_223(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    if (c.read_bool(223))
        return false;
    *value = static_cast<ulong32>(c.read_enum(c.row.setting));
    return true;
}

bool refclk_vcm(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value);

// The eye-width monitor: refused on engineering-sample parts unless 0, which then writes nothing. The
// setting is the project's, so the atom is refused by name rather than stopped with an internal error.
bool eye_width_monitor(const ASMGX_ROW_CONTEXT& c, ulong32 read, ulong32* value) {
    if (c.flag(F_ES_DEVICE)) {
        if (read != 0)
            asmgx_refuse_atom(
                c.atom, "There is no support for EYEWIDTH monitor in Velmor IV (GT/GX/E) 230 ES devices.");
        return false;
    }
    *value = read;
    return true;
}

// Whether the divider's output 385 drives a routing element of type 476.
bool drives_clock_line(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    *value = asmgx_is_output_port_driving_re_type(c.atom, 385, 476, 0) ? 1 : 0;
    return true;
}

bool analog_power(const ASMGX_ROW_CONTEXT& c, ulong32 read, ulong32* value) {
    if (read != 1 && read != 2)
        c.fail("unknown analog power value for CGA_ENUM_ANALOG_POWER archgroup");
    *value = read == 1 ? 1 : 0;
    return true;
}

// Whether the PLL that clocks the divider (input 762) is the ring-oscillator one.
bool ring_vco_pll(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    if (!c.atom->is_hssi_clock_divider())
        c.fail("atom->is_hssi_clock_divider()");
    const CDB_ATOM_ITERM* iterm = c.atom->get_input_term_by_type(IP(762), 0);
    if (!cdb_is_connected(iterm) || iterm->is_vcc_or_gnd())
        c.fail("cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()");
    const CDB_ATOM_NODE* pll = iterm->get_source() != nullptr ? iterm->get_source()->get_my_node() : nullptr;
    if (pll == nullptr || !pll->is_hssi_pll())
        c.fail("(pll != NULL) && pll->is_hssi_pll()");
    long32 temp_phys_impl = 0;
    if (!asmgx_die_info()->get_int_data(static_cast<ulong32>(pll->get_location_index()), 0, &temp_phys_impl))
        c.fail("die_info->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, &temp_phys_impl)");
    if (temp_phys_impl != 471 && temp_phys_impl != 472)
        c.fail("expected to find 10G corner hssi pll type");
    *value = temp_phys_impl == 472 ? 1 : 0;
    return true;
}

// The termination of the I/O atom: the transmitter's fan-out on output 3, or the receiver's source on
// input 19; args[0] 1 for a transmitter, args[1] 1 for a PMA that reads setting 452 first and meets an
// I/O buffer (0: a pin).
bool termination(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    *value = 1;
    const bool tx = c.row.args[0] == 1;
    const bool buffer = c.row.args[1] == 1;
    if (buffer && c.read_bool(452))
        return true;
    const CDB_ATOM_NODE* io = nullptr;
    if (tx) {
        const CDB_ATOM_OTERM* oterm = c.atom->get_output_term_by_type(OP(3), 0);
        const CDB_ATOM_ITERM* fanout = oterm != nullptr ? oterm->get_first_fanout() : nullptr;
        if (fanout == nullptr)
            return true;
        io = fanout->get_my_node();
        if (io == nullptr)
            c.fail("tx_io != NULL");
        if (buffer ? !io->is_io_obuf() : !io->is_pin())
            c.fail(buffer ? "tx_io->is_io_obuf()" : "tx_io->is_pin()");
    } else {
        const CDB_ATOM_ITERM* iterm = c.atom->get_input_term_by_type(IP(19), 0);
        if (!cdb_is_connected(iterm) || iterm->is_vcc_or_gnd())
            return true;
        const CDB_ATOM_OTERM* rx_fanin = iterm->get_source();
        if (rx_fanin == nullptr)
            c.fail("rx_fanin != NULL");
        io = rx_fanin->get_my_node();
        if (io == nullptr)
            c.fail("rx_io != NULL");
        if (buffer ? !io->is_io_ibuf() : !io->is_pin())
            c.fail(buffer ? "rx_io->is_io_ibuf()" : "rx_io->is_pin()");
    }
    int oct = 0;
    if (!asmgx_read_enum(io, 19, &oct))
        c.fail("Illegal IO atom state");
    *value = static_cast<ulong32>(oct);
    return true;
}

// ---- the tables ----

const std::vector<ASMGX_VALUE_ROW> RX_BOOL_ROWS = {ASMGX_R(1182, BOOL, 223, one_when_true),
                                                   ASMGX_R(1191, NONE, 224, bool_unless_223),
                                                   ASMGX_B(1863, 172),
                                                   ASMGX_R(1878, BOOL, 197, when_transmitter_allows),
                                                   ASMGX_B(1885, 71),
                                                   ASMGX_R(1888, BOOL, 205, with_serial_loopback_enable),
                                                   ASMGX_B(1889, 206),
                                                   ASMGX_B(1890, 207),
                                                   ASMGX_B(1891, 208),
                                                   ASMGX_B(1892, 444),
                                                   ASMGX_B(1893, 445),
                                                   ASMGX_B(1894, 209),
                                                   ASMGX_B(1896, 210),
                                                   ASMGX_B(1897, 164),
                                                   ASMGX_B(2493, 455),
                                                   ASMGX_B(2495, 462),
                                                   ASMGX_B(2500, 460),
                                                   ASMGX_B(2503, 454),
                                                   ASMGX_B(2527, 517),
                                                   ASMGX_B(2529, 521)};

const ASMGX_VALUE_CLASS PMA_CGA_BOOL_TABLE = {
    "ASMGX_PMA_CGA_BOOL",
    "GX_PMA_CGA_BOOL",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{{67, 220, 222, 230}, RX_BOOL_ROWS},
     {{68, 221, 223, 239},
      {ASMGX_B(1141, 209), ASMGX_B(1146, 422), ASMGX_B(1153, 215), ASMGX_R(1187, BOOL, 223, one_when_true),
       ASMGX_B(1197, 225), ASMGX_B(1198, 226), ASMGX_B(1209, 372),
       ASMGX_R(1880, BOOL, 219, with_reverse_loopback_input), ASMGX_B(1906, 171)}}}};

// The receiver's unsigned rows; the PMA blocks 220 and 222 read other settings for seven of them.
std::vector<ASMGX_VALUE_ROW> rx_uint_rows(bool pma) {
    std::vector<ASMGX_VALUE_ROW> rows = {ASMGX_R(1149, NONE, 0, channel_width, 53, 0),
                                         ASMGX_U(1151, 64),
                                         ASMGX_U(1155, 96),
                                         ASMGX_U(1160, pma ? 221 : 86),
                                         ASMGX_U(1161, pma ? 222 : 87),
                                         ASMGX_U(1162, pma ? 223 : 88),
                                         ASMGX_U(1163, pma ? 224 : 89),
                                         ASMGX_U(1164, pma ? 225 : 90),
                                         ASMGX_U(1167, 93),
                                         ASMGX_U(1168, 92),
                                         ASMGX_U(1179, 111),
                                         ASMGX_U(1180, 84),
                                         ASMGX_U(1181, pma ? 226 : 91),
                                         ASMGX_U(1183, 97),
                                         ASMGX_U(1184, 94),
                                         ASMGX_U(1185, 95),
                                         ASMGX_U(1186, 66),
                                         ASMGX_U(1190, pma ? 219 : 85),
                                         ASMGX_U(1192, 279),
                                         ASMGX_R(1193, UINT, 220, signal_detect),
                                         ASMGX_U(1895, 284),
                                         ASMGX_U(1916, 65),
                                         ASMGX_U(1917, 134),
                                         ASMGX_U(1919, 120),
                                         ASMGX_R(1920, UINT, 227, one_when_nonzero),
                                         ASMGX_U(1931, 83),
                                         ASMGX_U(1932, 286),
                                         ASMGX_U(1933, 293),
                                         ASMGX_U(2478, 314),
                                         ASMGX_U(2479, 316),
                                         ASMGX_U(2480, 315),
                                         ASMGX_U(2488, 313),
                                         ASMGX_U(2489, 310),
                                         ASMGX_U(2494, 308),
                                         ASMGX_R(2524, NONE, 311, cutoff),
                                         ASMGX_U(2525, 312),
                                         ASMGX_U(2532, 330),
                                         ASMGX_U(2543, 309),
                                         ASMGX_U(2544, 329)};
    return rows;
}

// The transmitter's unsigned rows; the PMA blocks 221 and 223 write setting 229 under bool 372 for 1208.
std::vector<ASMGX_VALUE_ROW> tx_uint_rows(bool pma) {
    return {ASMGX_R(1139, NONE, 0, channel_width, 48, 1),
            ASMGX_U(1142, 75),
            ASMGX_U(1174, 111),
            ASMGX_U(1175, 114),
            ASMGX_R(1176, NONE, 0, setting_by_arch_index),
            ASMGX_U(1177, 115),
            ASMGX_R(1178, NONE, 0, setting_by_arch_index),
            pma ? ASMGX_VALUE_ROW ASMGX_R(1208, BOOL, 372, uint_when_372, 229)
                : ASMGX_VALUE_ROW ASMGX_U(1208, 110),
            ASMGX_U(1914, 121)};
}

const ASMGX_VALUE_CLASS PMA_CGA_UINT_TABLE = {"ASMGX_PMA_CGA_UINT",
                                              "GX_PMA_CGA_UINT",
                                              ASMGX_SOURCE,
                                              ILLEGAL_HSSI_STATE,
                                              false,
                                              {{{220, 222}, rx_uint_rows(true)},
                                               {{67, 230, 224}, rx_uint_rows(false)},
                                               {{221, 223}, tx_uint_rows(true)},
                                               {{68, 239}, tx_uint_rows(false)}}};

const std::vector<ASMGX_VALUE_ROW> RX_ENUM_ROWS = {
    ASMGX_R(1143, NONE, 0, cru_clock),        ASMGX_E(1152, 64), ASMGX_E(1159, 61), ASMGX_E(1194, 68),
    ASMGX_R(1195, NONE, 68, enum_unless_223), ASMGX_E(1879, 96)};

const ASMGX_VALUE_CLASS PMA_CGA_ENUM_TABLE = {
    "ASMGX_PMA_CGA_ENUM",
    "GX_PMA_CGA_ENUM",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{{67, 220, 224, 222, 230}, RX_ENUM_ROWS},
     {{68, 239},
      {ASMGX_E(1143, 51), ASMGX_E(1154, 102), ASMGX_R(1195, NONE, 69, enum_unless_223), ASMGX_E(1196, 69)}},
     {{221, 225, 223}, {ASMGX_E(1143, 51), ASMGX_E(1154, 102), ASMGX_E(1195, 69), ASMGX_E(1196, 69)}},
     {{73}, {ASMGX_R(1194, NONE, 0, refclk_vcm)}}}};

const ASMGX_VALUE_CLASS PMA_CGA_UINT_ES_TABLE = {
    "ASMGX_PMA_CGA_UINT_ES",
    "GX_PMA_CGA_UINT",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{{220, 222, 224}, {ASMGX_R(1929, UINT, 307, eye_width_monitor)}}}};

const ASMGX_VALUE_CLASS PMA_COMPLEX_BOOL_TABLE = {"ASMGX_PMA_COMPLEX_BOOL",
                                                  "GX_PMA_FIND_OUTPUT_CONNECTION",
                                                  ASMGX_SOURCE,
                                                  ILLEGAL_HSSI_STATE,
                                                  false,
                                                  {{{240}, {ASMGX_R(1072, NONE, 0, drives_clock_line)}}}};

const ASMGX_VALUE_CLASS PMA_ANALOG_POWER_TABLE = {
    "ASMGX_PMA_ANALOG_POWER",
    "GX_PMA_ANALOG_POWER",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{{220, 222, 225, 221, 223}, {ASMGX_R(1934, ENUM, 70, analog_power)}}}};

// Any block type (a side without block types serves every one).
const ASMGX_VALUE_CLASS PMA_10G_CORNER_USE_RING_VCO_PLL_TABLE = {
    "ASMGX_PMA_10G_CORNER_USE_RING_VCO_PLL",
    "GX_PMA_10G_CORNER_USE_RING_VCO_PLL",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{{}, {ASMGX_R(1937, NONE, 0, ring_vco_pll)}}}};

// By side: transmitter (1) or receiver (0), an I/O buffer behind setting 452 (1) or a pin (0).
const ASMGX_VALUE_CLASS PMA_TERMINATION_RESISTOR_TABLE = {
    "ASMGX_PMA_TERMINATION_RESISTOR",
    "GX_PMA_TERMINATION_RESISTOR",
    ASMGX_SOURCE,
    ILLEGAL_HSSI_STATE,
    false,
    {{{221, 223}, {ASMGX_R(1188, NONE, 0, termination, 1, 1), ASMGX_R(1189, NONE, 0, termination, 1, 1)}},
     {{220, 222}, {ASMGX_R(1188, NONE, 0, termination, 0, 1), ASMGX_R(1189, NONE, 0, termination, 0, 1)}},
     {{68}, {ASMGX_R(1188, NONE, 0, termination, 1, 0), ASMGX_R(1189, NONE, 0, termination, 1, 0)}},
     {{67}, {ASMGX_R(1188, NONE, 0, termination, 0, 0), ASMGX_R(1189, NONE, 0, termination, 0, 0)}}}};

bool refclk_vcm(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    const long32 vcm = static_cast<const ASMGX_PMA_CGA_ENUM&>(c.group).refclk_vcm_value();
    // The families without a configured common mode have no value to write: the device data that asks
    // for one there is inconsistent.
    if (vcm == -1)
        c.fail("m_set_refclk_vcm");
    *value = static_cast<ulong32>(vcm);
    return true;
}

// The reference clock's common mode in the families that configure it, from the named switch.
long32 refclk_vcm_of_switch() {
    const unsigned set =
        asmgx_family_flags("ASMGX_PMA_CGA_ENUM", {{6, 0}, {32, 1}, {42, 0}, {44, 0}, {50, 1}});
    if (set == 0)
        return -1;
    switch (cfg_get_int_value("hssi_set_refclk_vcm", 1)) {
    case 0:
        return 4;
    case 1:
        return 5;
    case 2:
        return 0;
    default:
        ASMGX_ERROR("illegal value used for \"hssi_set_refclk_vcm\" ini.  Legal values are limited to 0-2.");
    }
}

unsigned es_device_flag() {
    const unsigned family = asmgx_family_flags("ASMGX_PMA_CGA_UINT_ES", {{32, 0}, {42, 0}, {50, 1}});
    return family == 1 && gx_model()->get_mzx_model()->check_to_include_es_related_code_change() ? F_ES_DEVICE
                                                                                                 : 0;
}

} // namespace

namespace asmgx {
const std::vector<const ASMGX_VALUE_CLASS*>& asmgx_pma_setting_value_classes() {
    static const std::vector<const ASMGX_VALUE_CLASS*> CLASSES = {&PMA_CGA_BOOL_TABLE,
                                                                  &PMA_CGA_UINT_TABLE,
                                                                  &PMA_CGA_ENUM_TABLE,
                                                                  &PMA_CGA_UINT_ES_TABLE,
                                                                  &PMA_COMPLEX_BOOL_TABLE,
                                                                  &PMA_ANALOG_POWER_TABLE,
                                                                  &PMA_10G_CORNER_USE_RING_VCO_PLL_TABLE,
                                                                  &PMA_TERMINATION_RESISTOR_TABLE};
    return CLASSES;
}
} // namespace asmgx

ASMGX_PMA_CGA_ENUM::ASMGX_PMA_CGA_ENUM(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, PMA_CGA_ENUM_TABLE, 0), m_refclk_vcm_value(refclk_vcm_of_switch()) {}

ASMGX_PMA_CGA_UINT_ES::ASMGX_PMA_CGA_UINT_ES(const ASMDB_ARCH_GROUP_BASE* g)
    : ASMGX_TABLE_GROUP(g, PMA_CGA_UINT_ES_TABLE, es_device_flag()) {}

#define ASMGX_DEFINE_PMA_CLASS(NAME, TABLE)                                                                  \
    NAME::NAME(const ASMDB_ARCH_GROUP_BASE* g) : ASMGX_TABLE_GROUP(g, TABLE, 0) {}
ASMGX_DEFINE_PMA_CLASS(ASMGX_PMA_CGA_BOOL, PMA_CGA_BOOL_TABLE)
ASMGX_DEFINE_PMA_CLASS(ASMGX_PMA_CGA_UINT, PMA_CGA_UINT_TABLE)
ASMGX_DEFINE_PMA_CLASS(ASMGX_PMA_COMPLEX_BOOL, PMA_COMPLEX_BOOL_TABLE)
ASMGX_DEFINE_PMA_CLASS(ASMGX_PMA_ANALOG_POWER, PMA_ANALOG_POWER_TABLE)
ASMGX_DEFINE_PMA_CLASS(ASMGX_PMA_10G_CORNER_USE_RING_VCO_PLL, PMA_10G_CORNER_USE_RING_VCO_PLL_TABLE)
ASMGX_DEFINE_PMA_CLASS(ASMGX_PMA_TERMINATION_RESISTOR, PMA_TERMINATION_RESISTOR_TABLE)
#undef ASMGX_DEFINE_PMA_CLASS
