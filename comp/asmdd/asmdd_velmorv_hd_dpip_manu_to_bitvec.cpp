// The hand-written hard-IP setting groups of the 28 nm transceivers.
//
// ASMDD_VELMORV_HD_DPIP_MANU_TO_BITVEC is one table: per field its mode setting, its further reads and
// the rule that turns them into the field's bit vector. A user vector narrower than the bits a rule copies
// out of it is refused by name rather than read past its end.
#include "asmdd_velmorv_hd_dpip_manu.h"

#define ASMDD_SOURCE "comp/asmdd/asmdd_velmorv_hd_dpip_manu_to_bitvec"
#include "asmdd_util.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_atom_defaults.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_dirt.h"
#include "compframe/cmp_setting_domains.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "ztl_bool_vector_sys.h"
#include "ztl_enum_sys.h"

#include <map>
#include <string>
#include <vector>

namespace {

enum ASMDD_ANY_ENUM : int {};
using ENUM_HOLDER = ZTL_ENUM_TYPE<ASMDD_ANY_ENUM>;

[[noreturn]] void fail(const std::string& text) {
    MSG_INTERNAL_ERROR::report(text.c_str(), ASMDD_TAG, ASMDD_SOURCE, __LINE__);
}

// The user text of value `value` of enum type `enum_type`, as the library gives it.
std::string user_text(const char* enum_type, int value) {
    return astr_get_user_string(enum_type, value);
}

// The enum setting of the atom (holder from -1); false when the atom has none.
bool read_enum(const CDB_ATOM_NODE* atom, int setting, int* value) {
    ENUM_HOLDER holder(-1);
    if (!ASM_MODEL::s_cga_interface->get_enum_data(atom, CGA_ENUM_DATA_ENUM(setting), &holder))
        return false;
    *value = holder.get_int_value();
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// The twenty fields

// What a field reads beside its mode: a bit vector or an unsigned value, on every device or only on the
// devices that keep the value as a number (ON_UINT_DEVICES) or only on the others.
enum READ_KIND : int { BITVEC, UINT };
enum READ_DEVICES : int { ALL_DEVICES, ON_UINT_DEVICES, ON_OTHER_DEVICES };
struct FIELD_READ {
    READ_KIND kind;
    int setting;
    const char* failure;
    READ_DEVICES devices = ALL_DEVICES;
};

// The values a rule builds from: the mode and the reads in the row's order (a read the device does not
// make stays empty).
class FIELD_INPUTS {
public:
    FIELD_INPUTS(const char* enum_name, const std::vector<FIELD_READ>& reads)
        : m_enum_name(enum_name), m_reads(reads), m_vectors(reads.size()), m_uints(reads.size(), 0) {}

    int mode = -1;
    bool uint_device = false;
    const ZTL_BOOL_VECTOR& vec(std::size_t read) const { return m_vectors[read]; }
    ZTL_BOOL_VECTOR& vec_for_read(std::size_t read) { return m_vectors[read]; }
    ulong32& uint_for_read(std::size_t read) { return m_uints[read]; }
    ulong32 uint(std::size_t read) const { return m_uints[read]; }

    // A mode value outside the field's rule.
    [[noreturn]] void unknown_mode() const { fail(std::string("unknown ENUM on ") + m_enum_name); }

    // Bits [from, from + count) of user vector `read` at bit `at` of `out`; a vector that holds fewer bits
    // stops, naming the setting.
    void copy(ZTL_BOOL_VECTOR& out, unsigned at, std::size_t read, unsigned from, unsigned count) const {
        const ZTL_BOOL_VECTOR& in = m_vectors[read];
        if (std::uint64_t(from) + count > in.size())
            fail("bit vector setting " + std::to_string(m_reads[read].setting) + " holds " +
                 std::to_string(in.size()) + " bits; its field takes bits " + std::to_string(from) + " to " +
                 std::to_string(from + count - 1));
        for (unsigned i = 0; i < count; ++i)
            if (in.test(from + i))
                out.set(at + i);
    }

private:
    const char* m_enum_name;
    const std::vector<FIELD_READ>& m_reads;
    std::vector<ZTL_BOOL_VECTOR> m_vectors;
    std::vector<ulong32> m_uints;
};

// `out` as `width` clear bits.
void clear(ZTL_BOOL_VECTOR& out, unsigned width) {
    out.clear();
    out.resize(width, false);
}

// A pattern of '0' and '1' (its last character bit 0) at bit `at` of `out`.
void put_pattern(ZTL_BOOL_VECTOR& out, unsigned at, const std::string& pattern) {
    const std::size_t n = pattern.size();
    for (std::size_t i = 0; i < n; ++i)
        if (pattern[n - 1 - i] == '1')
            out.set(at + static_cast<unsigned>(i));
}

// A whole output given as a pattern.
void assign(ZTL_BOOL_VECTOR& out, const std::string& pattern) {
    clear(out, static_cast<unsigned>(pattern.size()));
    put_pattern(out, 0, pattern);
}

// The low `width` bits of a number.
void assign_number(ZTL_BOOL_VECTOR& out, unsigned width, ulong32 value) {
    clear(out, width);
    for (unsigned i = 0; i < width && i < 32; ++i)
        if ((value >> i) & 1u)
            out.set(i);
}

// The text of a vector: one character per bit, its highest bit first.
std::string vector_text(const ZTL_BOOL_VECTOR& v) {
    std::string text;
    for (unsigned i = v.size(); i > 0; --i)
        text += v.test(i - 1) ? '1' : '0';
    return text;
}

using FIELD_RULE = void (*)(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out);

struct FIELD_ROW {
    int type;
    int mode_setting;      // -1: the field has no mode
    const char* enum_name; // the mode's enum type without _ENUM
    const char* mode_failure;
    std::vector<FIELD_READ> reads;
    FIELD_RULE rule;
};

// 8G PIPE swing and emphasis: five 6-bit reads, the first at the top.
void rule_pipe_fields(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    clear(out, 30);
    for (unsigned k = 0; k < 5; ++k)
        in.copy(out, 24 - 6 * k, k, 0, 6);
}

void rule_cid_pattern(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    if (in.mode != 0 && in.mode != 1)
        in.unknown_mode();
    clear(out, 9);
    in.copy(out, 0, 0, 0, 8);
    if (in.mode == 1)
        out.set(8);
}

void rule_fixed_pat_det(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    clear(out, 5);
    if (in.mode == 1) {
        out.set(4);
        in.copy(out, 0, 0, 0, 4);
    } else if (in.mode != 0) {
        in.unknown_mode();
    }
}

void rule_clk_slip_spacing(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    if (in.mode == 0) {
        clear(out, 10);
        out.set(4);
    } else if (in.mode == 1) {
        out = in.vec(0);
    } else {
        in.unknown_mode();
    }
}

void rule_runlength_check(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    clear(out, 7);
    if (in.mode == 0)
        return;
    if (in.mode != 1 && in.mode != 2)
        in.unknown_mode();
    out.set(6);
    in.copy(out, 0, 0, 0, in.mode == 1 ? 5 : 6);
}

void rule_dw_symbol_bo(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    clear(out, 12);
    switch (in.mode) {
    case 0:
        return;
    case 1:
        out.set(11);
        out.set(0);
        return;
    case 2:
        out.set(10);
        out.set(9);
        out.set(0);
        in.copy(out, 1, 0, 10, 8);
        return;
    case 3:
        out.set(10);
        out.set(0);
        in.copy(out, 1, 0, 10, 9);
        return;
    case 4:
        out.set(0);
        in.copy(out, 1, 0, 10, 10);
        return;
    default:
        in.unknown_mode();
    }
}

void rule_byte_order(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    struct MODE {
        unsigned n;
        const char* bits_22_to_20;
    };
    static const MODE MODES[] = {{0, "000"}, {8, "010"}, {9, "100"}, {10, "110"},
                                 {8, "011"}, {9, "101"}, {10, "111"}};
    if (in.mode < 0 || in.mode > 6)
        in.unknown_mode();
    const MODE& m = MODES[in.mode];
    clear(out, 23);
    put_pattern(out, 20, m.bits_22_to_20);
    in.copy(out, 0, 1, 0, m.n);  // the BO pad
    in.copy(out, 10, 0, 0, m.n); // the BO pattern
}

void rule_cdr_ctrl(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    clear(out, 30);
    if (in.mode == 0)
        return;
    if (in.mode != 1 && in.mode != 2)
        in.unknown_mode();
    out.set(29);
    if (in.mode == 2)
        out.set(28);
    in.copy(out, 20, 0, 0, 8);  // the wait count
    in.copy(out, 10, 1, 0, 10); // the mask count
}

void rule_sync_sm_ctrl(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    // The fixed fields of modes 0 to 4: k, e, g, os, v.
    static const char* const FIXED[][5] = {
        {"00000011", "000011", "00000011", "01", "0000000000000"},
        {"00000011", "010000", "00001111", "00", "0000000000000"},
        {"00000011", "000011", "00000011", "00", "0000000000000"},
        {"01111111", "000011", "11111111", "00", "0000000000000"},
        {"01111111", "000011", "11111111", "00", "0111111111111"},
    };
    static const unsigned AT[] = {30, 24, 16, 14, 0}, WIDTH[] = {8, 6, 8, 2, 13};
    clear(out, 38);
    if (in.mode >= 0 && in.mode <= 4) {
        for (unsigned f = 0; f < 5; ++f)
            put_pattern(out, AT[f], FIXED[in.mode][f]);
        return;
    }
    if (in.mode < 5 || in.mode > 7)
        in.unknown_mode();
    for (unsigned f = 0; f < 4; ++f)
        in.copy(out, AT[f], f, 0, WIDTH[f]);
    if (in.mode == 6)
        in.copy(out, 0, 4, 0, 13);
    if (in.mode == 7)
        out.set(13);
}

void rule_auto_speed_nego(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    switch (in.mode) {
    case 0:
        clear(out, 40);
        return;
    case 2:
        clear(out, 40);
        out.set(39);
        return;
    case 1:
        clear(out, 37);
        in.copy(out, 19, 0, 0, 18);
        put_pattern(out, 14, "10100");
        put_pattern(out, 7, "0110100");
        put_pattern(out, 1, "100100");
        return;
    default:
        in.unknown_mode();
    }
}

void rule_wa_pd(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    // Per mode: the 3-bit code and either the first `bits` bits of the pattern data or a fixed pattern.
    struct MODE {
        const char* code;
        unsigned bits;
        const char* pattern;
    };
    static const MODE MODES[] = {
        {"000", 0, nullptr},
        {"001", 0, nullptr},
        {"000", 7, nullptr},
        {"010", 10, nullptr},
        {"100", 20, nullptr},
        {"110", 40, nullptr},
        {"011", 8, nullptr},
        {"001", 8, nullptr},
        {"001", 16, nullptr},
        {"011", 16, nullptr},
        {"101", 32, nullptr},
        {"000", 0, "0000000000000000000000000000000001111100"},
        {"010", 0, "0000000000000000000000000000000101111100"},
        {"001", 0, "0000000000000000000000000001010001101111"},
        {"011", 0, "0000000000000000000000000001010001101111"},
        {"101", 0, "0000000000010100000101000110111101101111"},
        {"001", 0, "0000000000000000000000000111111111111111"},
        {"011", 0, "0000000000000000000000000111111111111111"},
        {"100", 0, "0000000000000000000000000111111111111111"},
        {"001", 0, "0000000000000000000000001111111111111111"},
        {"011", 0, "0000000000000000000000001111111111111111"},
        {"010", 0, "0000000000000000000000000000001111111111"},
        {"110", 0, "0000000001111111111111111111111111111111"},
        {"001", 0, "0000000000000000000000001111111101011010"},
        {"010", 0, "0000000000000000000000000000001111111111"},
        {"001", 0, "0000000000000000000000000011000001000000"},
        {"010", 0, "0000000000000000000000000011000001000000"},
        {"100", 0, "0000000000000000000000000011000001000000"},
        {"001", 0, "0000000000000000000001000011000001000000"},
        {"101", 0, "0000000000000000011111111111111111111111"},
        {"110", 0, "0000000000000000011111111111111111111111"},
    };
    if (in.mode < 0 || in.mode > 30)
        in.unknown_mode();
    const MODE& m = MODES[in.mode];
    clear(out, 43);
    put_pattern(out, 40, m.code);
    if (m.pattern != nullptr)
        put_pattern(out, 0, m.pattern);
    else
        in.copy(out, 0, 0, 0, m.bits);
}

void rule_rate_match(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    static const char* const FIXED[] = {
        nullptr,
        "10000000000011010000110000000000001011110000111101011011011010010100",
        "11101000100101011111001010101101101000001100111101011011011010010100",
        "10110100001110100000110010111100010111110011011101011011011010010100",
        "10110100001110100000110010111100010111110011000000000001101010000000",
        nullptr,
        "10110100001110100000110010111100010111110000011101011011011010010110",
        "10110100001110100000110010111100010111110000000000000001101010000010",
    };
    if (in.mode == 0) {
        clear(out, 68);
        return;
    }
    if (in.mode == 5 || in.mode == 8) {
        const std::string text =
            "10" + vector_text(in.vec(0)) + vector_text(in.vec(1)) + "01111101011011011010010100";
        if (text.size() != 68)
            fail(in.mode == 5 ? "Incorrect PCS8G_DIGI_RX_RATE_MATCH size in SW_BASIC mode"
                              : "Incorrect PCS8G_DIGI_RX_RATE_MATCH size in DW_BASIC mode");
        assign(out, text);
        return;
    }
    if (in.mode < 0 || in.mode > 8)
        in.unknown_mode();
    assign(out, FIXED[in.mode]);
}

void rule_bitslip_wait_cnt(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    if (in.mode == 1)
        assign(out, "000");
    else if (in.mode == 2)
        assign(out, "111");
    else if (in.mode != 0 && in.mode != 3)
        in.unknown_mode();
    else if (in.uint_device)
        assign_number(out, 3, in.uint(0));
    else
        out = in.vec(1);
}

void rule_dispchk_rd_level(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    if (in.mode == 0 || in.mode == 3)
        out = in.vec(0);
    else if (in.mode == 1)
        assign(out, "00000001");
    else if (in.mode == 2)
        assign(out, "11111111");
    else
        in.unknown_mode();
}

void rule_mfrm_length(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    if (in.mode == 0 || in.mode == 3)
        assign_number(out, 13, in.uint(0));
    else if (in.mode == 1)
        assign(out, "0000000000101");
    else if (in.mode == 2)
        assign(out, "1111111111111");
    else
        in.unknown_mode();
}

void rule_ber_timer_window(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    if (in.mode == 0)
        assign_number(out, 21, 0x4C4A);
    else if (in.mode == 1)
        out = in.vec(0);
    else
        in.unknown_mode();
}

// The two fixed scrambler seeds of modes 1 and 2: all ones, and ones and zeros alternating from the top.
const char* const SCRM_SEED_MODE_1 = "1111111111111111111111111111111111111111111111111111111111";
const char* const SCRM_SEED_MODE_2 = "1010101010101010101010101010101010101010101010101010101010";

void rule_scrm_seed(const FIELD_INPUTS& in, ZTL_BOOL_VECTOR& out) {
    if (in.mode == 0)
        out = in.vec(0);
    else if (in.mode == 1)
        assign(out, SCRM_SEED_MODE_1);
    else if (in.mode == 2)
        assign(out, SCRM_SEED_MODE_2);
    else
        in.unknown_mode();
}

const char* const PIPE_READ_FAILURE = "Failed to get RVOD pr RPRE_EMPH bitvec data from 8G PIPE atom.";
const char* const BO_PATTERN_FAILURE = "Failed to get pcs_digi_rx BO_PATTERN bitvec data from atom.";

const std::vector<FIELD_ROW>& field_rows() {
    static const std::vector<FIELD_ROW> rows = {
        {3539,
         -1,
         "",
         nullptr,
         {{BITVEC, 2132, PIPE_READ_FAILURE},
          {BITVEC, 2122, PIPE_READ_FAILURE},
          {BITVEC, 2124, PIPE_READ_FAILURE},
          {BITVEC, 2127, PIPE_READ_FAILURE},
          {BITVEC, 2130, PIPE_READ_FAILURE}},
         rule_pipe_fields},
        {3540,
         -1,
         "",
         nullptr,
         {{BITVEC, 2126, PIPE_READ_FAILURE},
          {BITVEC, 2129, PIPE_READ_FAILURE},
          {BITVEC, 2123, PIPE_READ_FAILURE},
          {BITVEC, 2121, PIPE_READ_FAILURE},
          {BITVEC, 2131, PIPE_READ_FAILURE}},
         rule_pipe_fields},
        {3552,
         4856,
         "CDB_HD_PCS8G_DIGI_TX_CID_PATTERN",
         "Failed to get digi_tx_8g: CID_PATTERN enum data from atom",
         {{BITVEC, 2118, "Failed to get digi_tx_8g CID_PATTERN_LEN bitvec data from atom."}},
         rule_cid_pattern},
        {3583,
         4765,
         "CDB_HD_PCS8G_DIGI_RX_WA_PD",
         "Failed to get wa_pd enum data from atom",
         {{BITVEC, 2100, "Failed to get wa_pd_data bitvec data from atom."}},
         rule_wa_pd},
        {3584,
         4768,
         "CDB_HD_PCS8G_DIGI_RX_WA_SYNC_SM_CTRL",
         "Failed to get sync_sm_ctrl enum data from atom",
         {{BITVEC, 2101, "Failed to get knumber bitvec data from atom."},
          {BITVEC, 2102, "Failed to get enumber bitvec data from atom."},
          {BITVEC, 2103, "Failed to get gnumber bitvec data from atom."},
          {BITVEC, 2104, "Failed to get osnumber bitvec data from atom."},
          {BITVEC, 2112, "Failed to get vnumber bitvec data from atom."}},
         rule_sync_sm_ctrl},
        {3586,
         4824,
         "CDB_HD_PCS8G_DIGI_RX_FIXED_PAT_DET",
         "Failed to get FIXED_PAT_DET enum data from atom",
         {{BITVEC, 2117, "Failed to get FIXED_PAT_NUM bitvec data from atom."}},
         rule_fixed_pat_det},
        {3590,
         4771,
         "CDB_HD_PCS8G_DIGI_RX_WA_CLK_SLIP_SPACING",
         "Failed to get WA_CLK_SLIP_SPACING enum data from atom",
         {{BITVEC, 2105, "Failed to get WA_CLK_SLIP_SPACING_DATA bitvec data from atom."}},
         rule_clk_slip_spacing},
        {3594,
         4812,
         "CDB_HD_PCS8G_DIGI_RX_RUNLENGTH_CHECK",
         "Failed to get RUNLENGTH_CHECK enum data from atom",
         {{BITVEC, 2114, "Failed to get RUNLENGTH_VAL bitvec data from atom."}},
         rule_runlength_check},
        {3597,
         4775,
         "CDB_HD_PCS8G_DIGI_RX_RATE_MATCH",
         "Failed to get RATE_MATCH enum data from atom",
         {{BITVEC, 2115, "Failed to get CLKCMP_PATTERN_P bitvec data from atom."},
          {BITVEC, 2116, "Failed to get CLKCMP_PATTERN_N bitvec data from atom."}},
         rule_rate_match},
        {3606,
         4784,
         "CDB_HD_PCS8G_DIGI_RX_BYTE_ORDER",
         "Failed to get digi_rx_8g: BYTE_ORDER enum data from atom",
         {{BITVEC, 2107, BO_PATTERN_FAILURE},
          {BITVEC, 2108, "Failed to get pcs_digi_rx BO_PAD bitvec data from atom."}},
         rule_byte_order},
        {3607,
         4799,
         "CDB_HD_PCS8G_DIGI_RX_DW_ONE_OR_TWO_SYMBOL_BO",
         "Failed to get digi_rx_8g: DW_ONE_OR_TWO_SYMBOL_BO enum data from atom",
         {{BITVEC, 2107, BO_PATTERN_FAILURE}},
         rule_dw_symbol_bo},
        {3613,
         4788,
         "CDB_HD_PCS8G_DIGI_RX_CID_PATTERN",
         "Failed to get digi_rx_8g: CID_PATTERN enum data from atom",
         {{BITVEC, 2109, "Failed to get pcs_digi_rx CID_PATTERN_LEN bitvec data from atom."}},
         rule_cid_pattern},
        {3616,
         4790,
         "CDB_HD_PCS8G_DIGI_RX_CDR_CTRL",
         "Failed to get digi_rx_8g: CDR_CTRL enum data from atom",
         {{BITVEC, 2110, "Failed to get pcs_digi_rx WAIT_CNT bitvec data from atom."},
          {BITVEC, 2111, "Failed to get pcs_digi_rx MASK_CNT bitvec data from atom."}},
         rule_cdr_ctrl},
        {3618,
         4839,
         "CDB_HD_PCS8G_DIGI_RX_AUTO_SPEED_NEGO",
         "Failed to get digi_rx_8g: AUTO_SPEED_NEGO enum data from atom",
         {{BITVEC, 2113, "Failed to get pcs_digi_rx pma_done_count bitvec data from atom."}},
         rule_auto_speed_nego},
        {3750,
         11525,
         "CDB_HD_PCS10G_RX_CHNL_BLKSYNC_BITSLIP_WAIT_CNT",
         "Failed to get pcs10g_rx: BLKSYNC_BITSLIP_WAIT_CNT enum data from atom",
         {{UINT, 518, "Failed to get pcs10g_rx BITSLIP_WAIT_CNT_USER uint data from atom.", ON_UINT_DEVICES},
          {BITVEC, 3591, "Failed to get pcs10g_rx BCLKSYNC_BITSLIP_WAIT_CNT_USER uint data from atom.",
           ON_OTHER_DEVICES}},
         rule_bitslip_wait_cnt},
        {3754,
         11526,
         "CDB_HD_PCS10G_RX_CHNL_DISPCHK_RD_LEVEL",
         "Failed to get pcs10g_rx: DISPCHK_RD_LEVEL enum data from atom",
         {{BITVEC, 3588, "Failed to get pcs10g_rx DISPCHK_RD_LEVEL_USER bitvec data from atom."}},
         rule_dispchk_rd_level},
        {3760,
         11528,
         "CDB_HD_PCS10G_RX_CHNL_FRMSYNC_MFRM_LENGTH",
         "Failed to get pcs10g_rx: FRMSYNC_MFRM_LENGTH enum data from atom",
         {{UINT, 519, "Failed to get pcs10g_rx FRMSYNC_MFRM_LENGTH_USER uint data from atom."}},
         rule_mfrm_length},
        {3769,
         11529,
         "CDB_HD_PCS10G_RX_CHNL_BER_XUS_TIMER_WINDOW",
         "Failed to get pcs10g_rx: BER_XUS_TIMER_WINDOW enum data from atom",
         {{BITVEC, 3590, "Failed to get pcs_digi10g_rx BER_XUS_TIMER_WINDOW_USER bitvec data from atom."}},
         rule_ber_timer_window},
        {3842,
         11541,
         "CDB_HD_PCS10G_TX_CHNL_FRMGEN_MFRM_LENGTH",
         "Failed to get pcs10g_tx: FRMGEN_MFRM_LENGTH enum data from atom",
         {{UINT, 528, "Failed to get pcs10g_tx FRMGEN_MFRM_LENGTH_USER uint data from atom."}},
         rule_mfrm_length},
        {3860,
         11546,
         "CDB_HD_PCS10G_TX_CHNL_SCRM_SEED",
         "Failed to get pcs10g_tx: SCRM_SEED enum data from atom",
         {{BITVEC, 3595, "Failed to get pcs10g_tx SCRM_SEED_USER bitvec data from atom."}},
         rule_scrm_seed},
    };
    return rows;
}

// The devices that keep the bit-slip wait count as a number.
bool is_uint_device() {
    const int device = static_cast<int>(ASM_MODEL::s_ddb_proxy->get_basic_info()->get_device_enum());
    return device == 401 || device == 413 || device == 415;
}

// The modes each field's rule takes and, per mode, the bits it copies out of each user vector: the host
// refuses other modes and shorter vectors by name before any group runs. They are found by running the
// rules themselves (every mode the mode setting can hold, with vectors long enough and then one shorter
// at a time), so that the rules and the check cannot drift apart.
constexpr unsigned PROBE_MODES = 64;      // beyond the modes of any field's enum type
constexpr unsigned PROBE_LENGTH = 4096;   // the longest vector the check takes
const std::vector<int> FIELD_FAMILIES = {8, 17, 48};
const char* const UNKNOWN_MODE = "unknown ENUM on ";

enum class PROBE : int { TAKEN, UNKNOWN_MODE, REFUSED };

// Whether the rule takes the mode with vectors of the lengths given (0 for every read but `short_read`,
// which has `length` bits, when it is a vector read).
PROBE probe(const FIELD_ROW& row, int mode, std::size_t short_read, unsigned length) {
    FIELD_INPUTS in(row.enum_name, row.reads);
    in.mode = mode;
    for (std::size_t i = 0; i < row.reads.size(); ++i)
        if (row.reads[i].kind == BITVEC)
            in.vec_for_read(i).resize(i == short_read ? length : PROBE_LENGTH, false);
    ZTL_BOOL_VECTOR out;
    try {
        row.rule(in, out);
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& error) {
        return error.text().rfind(UNKNOWN_MODE, 0) == 0 ? PROBE::UNKNOWN_MODE : PROBE::REFUSED;
    }
    return PROBE::TAKEN;
}

// The field as a refusal names it: its mode's enum type, else its arch group.
std::string field_text(const FIELD_ROW& row) {
    return *row.enum_name != '\0' ? std::string(row.enum_name) : "the field of arch group " + std::to_string(row.type);
}

std::string mode_condition_text(const FIELD_ROW& row, const std::vector<long long>& modes) {
    const char* name = astr_get_setting_name(CGA_KIND_ENUM, row.mode_setting);
    std::string text = std::string("with ") + (name != nullptr ? name : std::to_string(row.mode_setting)) + " at ";
    for (std::size_t i = 0; i < modes.size(); ++i)
        text += (i == 0 ? "" : i + 1 == modes.size() ? " or " : ", ") + std::to_string(modes[i]);
    return text;
}

[[maybe_unused]] const bool s_domains_registered = [] {
    std::vector<CMP_SETTING_DOMAIN> domains;
    for (const FIELD_ROW& row : field_rows()) {
        // A field without a mode is probed once, as the group runs it (mode -1).
        const bool has_mode = row.mode_setting != -1;
        std::vector<long long> taken;
        // Per vector read: the modes by the length they need.
        std::vector<std::map<unsigned, std::vector<long long>>> needs(row.reads.size());
        for (int mode = has_mode ? 0 : -1; mode < (has_mode ? static_cast<int>(PROBE_MODES) : 0); ++mode) {
            const PROBE whole = probe(row, mode, row.reads.size(), 0);
            if (whole == PROBE::UNKNOWN_MODE)
                continue;
            taken.push_back(mode);
            if (whole != PROBE::TAKEN)
                continue; // a rule over the vectors together (a pattern of two halves) keeps its own check
            for (std::size_t i = 0; i < row.reads.size(); ++i) {
                if (row.reads[i].kind != BITVEC)
                    continue;
                // The shortest length taken (the rules only ever need a vector at least so long).
                unsigned low = 0, high = PROBE_LENGTH;
                while (low < high) {
                    const unsigned middle = (low + high) / 2;
                    if (probe(row, mode, i, middle) == PROBE::TAKEN)
                        high = middle;
                    else
                        low = middle + 1;
                }
                if (low > 0)
                    needs[i][low].push_back(mode);
            }
        }
        if (has_mode) {
            CMP_SETTING_DOMAIN mode{CGA_KIND_ENUM, row.mode_setting, cmp_ranges_of(taken),
                                    std::string("a mode of ") + row.enum_name};
            mode.families = FIELD_FAMILIES;
            domains.push_back(std::move(mode));
        }
        for (std::size_t i = 0; i < row.reads.size(); ++i)
            for (const auto& need : needs[i]) {
                CMP_SETTING_DOMAIN length{CGA_KIND_BITVEC, row.reads[i].setting,
                                          {{need.first, PROBE_LENGTH}},
                                          "long enough for " + field_text(row)};
                length.measure = CMP_DOMAIN_MEASURE::LENGTH;
                length.families = FIELD_FAMILIES;
                if (has_mode)
                    length.conditions = {{CGA_KIND_ENUM, row.mode_setting, cmp_ranges_of(need.second), false,
                                          mode_condition_text(row, need.second)}};
                domains.push_back(std::move(length));
            }
    }
    return cmp_register_setting_domains(ASMDD_TAG, std::move(domains));
}();

} // namespace

ASMDD_VELMORV_HD_DPIP_MANU_TO_BITVEC::ASMDD_VELMORV_HD_DPIP_MANU_TO_BITVEC(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMDD_ARCH_GROUP(arch_group) {
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    if (family != 8 && family != 17 && family != 48)
        ASMDD_ERROR("unknown family for HSSI MANU_TO_BITVEC");
}

void ASMDD_VELMORV_HD_DPIP_MANU_TO_BITVEC::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
    resolve_index(atom, &index, &block_type);
    if (index == -1)
        return;
    const int type = static_cast<int>(m_asmdb_arch_group->get_type());
    const FIELD_ROW* row = nullptr;
    for (const FIELD_ROW& r : field_rows())
        if (r.type == type)
            row = &r;
    if (row == nullptr)
        ASMDD_ERROR("unknown arch_type for ASMDD_VELMORV_HD_DPIP_MANU_TO_BITVEC archgroup");

    // Every read of the row, before the rule and whatever the mode.
    FIELD_INPUTS in(row->enum_name, row->reads);
    if (row->mode_setting != -1 && !read_enum(atom, row->mode_setting, &in.mode))
        ASMDD_ERROR(row->mode_failure);
    in.uint_device = is_uint_device();
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    for (std::size_t i = 0; i < row->reads.size(); ++i) {
        const FIELD_READ& read = row->reads[i];
        if ((read.devices == ON_UINT_DEVICES && !in.uint_device) ||
            (read.devices == ON_OTHER_DEVICES && in.uint_device))
            continue;
        const bool found =
            read.kind == BITVEC
                ? cga->get_bitvec_data(atom, CGA_BITVEC_DATA_ENUM(read.setting), &in.vec_for_read(i))
                : cga->get_uint_data(atom, CGA_UINT_DATA_ENUM(read.setting), &in.uint_for_read(i));
        if (!found)
            ASMDD_ERROR(read.failure);
    }
    ZTL_BOOL_VECTOR out;
    row->rule(in, out);
    vector_mux_select(static_cast<ulong32>(index), out, streams);
}

ASMDD_REGISTER_GROUP(ASMDD_VELMORV_HD_DPIP_MANU_TO_BITVEC)

// ---------------------------------------------------------------------------------------------------------
// Channel PLLs, the hard IP and the interface enables

namespace {

constexpr int BLOCK_HIP = 406;

ulong32 atom_gid(const CDB_ATOM_NODE* atom) {
    return static_cast<ulong32>(atom->get_location_index());
}

} // namespace

bool cdr_pll_is_driven_by_hip(const CDB_ATOM_NODE* atom) {
    if (!atom->is_cdr_pll())
        return false;
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(DB_INPUT_PORT_TYPE(5883), 0);
    if (iterm == nullptr || !iterm->is_connected() || iterm->is_vcc_or_gnd())
        return false;
    const CDB_ATOM_OTERM* oterm = iterm->get_source();
    ASMDD_CHECK(oterm != NULL);
    const CDB_ATOM_NODE* drv_atom = oterm->get_my_node();
    ASMDD_CHECK(drv_atom != NULL);
    return drv_atom->is_hssi_pcie_hip();
}

unsigned get_com_pld_pcs_index_from_cdr_pll(const CDB_ATOM_NODE* atom, const ASMDB_DIRT* dirt) {
    ASMDD_CHECK(dirt != NULL);
    const ASMDB_DIRT* index_cache = dirt->get_child(ASMDB_DIRT_TYPE(23));
    ASMDD_CHECK(index_cache != NULL);
    const ASMDB_DIRT* ddata = nullptr;
    std::vector<const ASMDB_DIRT*> children;
    index_cache->get_children(children);
    for (const ASMDB_DIRT* child : children)
        if (child->get_index() == 230) {
            ddata = child;
            break;
        }
    ASMDD_CHECK(ddata != NULL);
    const ulong32 atom_global_id = atom_gid(atom);
    for (ulong32 i = 0; i < ddata->get_num_elements(); ++i) {
        const ulong32 gid = ddata->get_element(i);
        ASMDD_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
        asmdd_debug("CDR_PLL_GID = %d  --> index = %d", static_cast<int>(gid), static_cast<int>(i));
        if (gid == atom_global_id)
            return i;
    }
    ASMDD_ERROR("Cannot find COM_PLD_PCS block index from CDR_PLL atom");
    return 0;
}

void ASMDD_VELMORV_HD_DPIP_FORCE_MDIO_DIS_CSR_CTRL_MANU::process_atom(CDB_ATOM_NODE* atom,
                                                                      ASMDB_SETTING_STREAMS& streams) {
    if (!atom->is_cdr_pll())
        return;
    bool value = false;
    if (!ASM_MODEL::s_cga_interface->get_bool_data(atom, CGA_BOOL_DATA_ENUM(576), &value))
        ASMDD_ERROR("Failed to get bool data from atom");
    if (!value)
        return;
    mux_select(get_com_pld_pcs_index_from_cdr_pll(atom, ASM_MODEL::s_dirt), 1, streams);
}

void ASMDD_VELMORV_HD_DPIP_CVP_ENABLE_MANU::process_atom(CDB_ATOM_NODE* atom,
                                                         ASMDB_SETTING_STREAMS& streams) {
    if (static_cast<int>(ASM_MODEL::s_atom_block_type) != BLOCK_HIP)
        return;
    int mode = -1;
    if (!read_enum(atom, 11898, &mode))
        ASMDD_ERROR("Failed to get enum data from atom.");
    if (mode != 0 && mode != 1)
        ASMDD_ERROR("Unexpected CVP_MODE ");
    mux_select(static_cast<ulong32>(ASM_MODEL::s_atom_asm_index), static_cast<ulong32>(mode), streams);
}

// One enable class: its own setting per family, and what a channel PLL driven by the hard IP writes.
enum ASMDD_CDR_PLL_RULE : int {
    ASMDD_CDR_NOTHING,       // nothing
    ASMDD_CDR_PCS_INDEX,     // at get_corresponding_pcs_index of the channel PLL, with the debug line
    ASMDD_CDR_COM_PLD_INDEX, // at get_com_pld_pcs_index_from_cdr_pll
};
struct ASMDD_DPIP_CDR_PLL_WRITE {
    ASMDD_CDR_PLL_RULE rule;
    const char* debug; // the debug line of ASMDD_CDR_PCS_INDEX ("...%d...%d": gid, index)
    const char* enum_type;
    int value; // the enum value whose text is written
};
struct ASMDD_DPIP_ENABLE_ROW {
    const char* family_failure;
    // [0]: base family 8 or 17, [1]: 48
    int setting[2];
    const char* enum_type[2];
    ASMDD_DPIP_CDR_PLL_WRITE cdr_pll[2];
};

namespace {

const char* const CFGUSR_ENUM = "CDB_HD_SMRT_COM_PCS_PLD_IF_HRDRSTCTRL_EN_CFGUSR_ENUM";
const char* const CFG_ENUM = "CDB_HD_SMRT_COM_PCS_PLD_IF_HRDRSTCTRL_EN_CFG_ENUM";
const char* const HIP_ENABLE_ENUM = "CDB_HD_SMRT_COM_PCS_PLD_IF_HIP_ENABLE_ENUM";
const char* const EMSIP_ENABLE_ENUM = "CDB_HD_SMRT_COM_PCS_PLD_IF_EMSIP_ENABLE_ENUM";

const ASMDD_DPIP_ENABLE_ROW HRDRSTCTRL_EN_CFGUSR = {
    "unknown family for HSSI HRDRSTCTRL_EN_CFGUSR_MANU",
    {4898, 4898},
    {CFGUSR_ENUM, CFGUSR_ENUM},
    {{ASMDD_CDR_PCS_INDEX, "Set (HRDRSTCTRL_EN_CFGUSR) based on Channel PLL ATOM GID (%d) -> %d", CFGUSR_ENUM,
      1},
     {ASMDD_CDR_COM_PLD_INDEX, nullptr, CFGUSR_ENUM, 1}}};
const ASMDD_DPIP_ENABLE_ROW HRDRSTCTRL_EN_CFG = {
    "unknown family for HSSI HRDRSTCTRL_EN_CFG_MANU",
    {4911, 4911},
    {CFG_ENUM, CFG_ENUM},
    {{ASMDD_CDR_NOTHING, nullptr, nullptr, 0}, {ASMDD_CDR_COM_PLD_INDEX, nullptr, CFG_ENUM, 1}}};
const ASMDD_DPIP_ENABLE_ROW EMSIP_ENABLE = {
    "unknown family for HSSI EMSIP/HIP Enable",
    {4897, 11566},
    {HIP_ENABLE_ENUM, EMSIP_ENABLE_ENUM},
    {{ASMDD_CDR_PCS_INDEX, "Set (HIP_ENABLE) based on corresponding Channel PLL ATOM GID (%d) -> %d",
      HIP_ENABLE_ENUM, 1},
     {ASMDD_CDR_COM_PLD_INDEX, nullptr, EMSIP_ENABLE_ENUM, 0}}};

} // namespace

ASMDD_DPIP_ENABLE_GROUP::ASMDD_DPIP_ENABLE_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                 const ASMDD_DPIP_ENABLE_ROW& row)
    : ASMDD_ARCH_GROUP(arch_group), m_row(row), m_is_family_8_or_17(false) {
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    if (family == 8 || family == 17)
        m_is_family_8_or_17 = true;
    else if (family != 48)
        ASMDD_ERROR(row.family_failure);
}

void ASMDD_DPIP_ENABLE_GROUP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const int f = m_is_family_8_or_17 ? 0 : 1;
    const int b = static_cast<int>(m_asmdb_arch_group->get_block_type());
    const long32 i = ASM_MODEL::s_atom_asm_index;
    const int a = static_cast<int>(ASM_MODEL::s_atom_block_type);
    if ((i != -1 && b == 389 && a == 389) || (b == 460 && a == 460)) {
        int value = -1;
        if (!read_enum(atom, m_row.setting[f], &value))
            ASMDD_ERROR("Failed to get enum data from COM_PCS_PLD_IF atom.");
        mux_select_cga_enum(static_cast<ulong32>(i), user_text(m_row.enum_type[f], value), streams);
    }
    const ASMDD_DPIP_CDR_PLL_WRITE& write = m_row.cdr_pll[f];
    if (write.rule == ASMDD_CDR_NOTHING || (b != 389 && b != 460) || !cdr_pll_is_driven_by_hip(atom))
        return;
    long32 index = -1;
    if (write.rule == ASMDD_CDR_PCS_INDEX) {
        const ulong32 gid = atom_gid(atom);
        index = static_cast<long32>(get_corresponding_pcs_index(gid));
        asmdd_debug(write.debug, static_cast<int>(gid), static_cast<int>(index));
    } else {
        index = static_cast<long32>(get_com_pld_pcs_index_from_cdr_pll(atom, ASM_MODEL::s_dirt));
    }
    if (index != -1)
        mux_select_cga_enum(static_cast<ulong32>(index), user_text(write.enum_type, write.value), streams);
}

ASMDD_VELMORV_HD_DPIP_HRDRSTCTRL_EN_CFGUSR_MANU::ASMDD_VELMORV_HD_DPIP_HRDRSTCTRL_EN_CFGUSR_MANU(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMDD_DPIP_ENABLE_GROUP(arch_group, HRDRSTCTRL_EN_CFGUSR) {}
ASMDD_VELMORV_HD_DPIP_HRDRSTCTRL_EN_CFG_MANU::ASMDD_VELMORV_HD_DPIP_HRDRSTCTRL_EN_CFG_MANU(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMDD_DPIP_ENABLE_GROUP(arch_group, HRDRSTCTRL_EN_CFG) {}
ASMDD_VELMORV_HD_DPIP_EMSIP_ENABLE_MANU::ASMDD_VELMORV_HD_DPIP_EMSIP_ENABLE_MANU(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMDD_DPIP_ENABLE_GROUP(arch_group, EMSIP_ENABLE) {}

void ASMDD_VELMORV_HD_DPIP_PCS10G_MANU::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 i = ASM_MODEL::s_atom_asm_index;
    if (i == -1)
        return;
    const int b = static_cast<int>(m_asmdb_arch_group->get_block_type());
    const int a = static_cast<int>(ASM_MODEL::s_atom_block_type);
    if (!((b == 398 && (a == 399 || a == 400)) || (b == 430 && (a == 431 || a == 432))))
        return;
    const int t = static_cast<int>(m_asmdb_arch_group->get_type());
    if (t >= 3732 && t <= 3735) {
        ZTL_BOOL_VECTOR bits;
        if (!ASM_MODEL::s_cga_interface->get_bitvec_data(atom, CGA_BITVEC_DATA_ENUM(3584 + (t - 3732)),
                                                         &bits))
            ASMDD_ERROR("Failed to get bitvec data from pcs10g atom.");
        vector_mux_select(static_cast<ulong32>(i), bits, streams);
        return;
    }
    if (t != 3736 && t != 3737)
        ASMDD_ERROR("unknown arch_type for ASMDD_HD_PCS10G_MANU archgroup");
    const int setting = t == 3736 ? 11522 : 11521;
    const char* enum_type = t == 3736 ? "CDB_HD_PCS10G_SKIP_CTRL_ENUM" : "CDB_HD_PCS10G_TEST_BUS_MODE_ENUM";
    int value = -1;
    if (!read_enum(atom, setting, &value))
        ASMDD_ERROR("Failed to get enum data from 10g pcs atom.");
    mux_select_cga_enum(static_cast<ulong32>(i), user_text(enum_type, value), streams);
}

namespace {

// What the 10G PCS interface group reads, on the atoms of the roles that have it by default: a bit vector
// no longer than its default (the field the database gives the type), an enum value its type has a text
// for.
[[maybe_unused]] const bool s_pcs10g_domains_registered = [] {
    const struct {
        CGA_DATA_KIND kind;
        int setting;
        const char* enum_type;
    } reads[] = {{CGA_KIND_BITVEC, 3584, nullptr},
                 {CGA_KIND_BITVEC, 3585, nullptr},
                 {CGA_KIND_BITVEC, 3586, nullptr},
                 {CGA_KIND_BITVEC, 3587, nullptr},
                 {CGA_KIND_ENUM, 11522, "CDB_HD_PCS10G_SKIP_CTRL_ENUM"},
                 {CGA_KIND_ENUM, 11521, "CDB_HD_PCS10G_TEST_BUS_MODE_ENUM"}};
    std::vector<CMP_SETTING_DOMAIN> domains;
    for (const auto& read : reads)
        for (const CGA_ATOM_DEFAULT& entry : cga_atom_defaults()) {
            if (entry.kind != read.kind || entry.id != read.setting)
                continue;
            CMP_SETTING_DOMAIN domain{read.kind, read.setting, {}, ""};
            if (read.kind == CGA_KIND_BITVEC) {
                domain.values = {{0, entry.value}};
                domain.what = "no longer than the field ASMDD_VELMORV_HD_DPIP_PCS10G_MANU writes";
                domain.measure = CMP_DOMAIN_MEASURE::LENGTH;
            } else {
                std::vector<long long> values;
                for (int value : astr_get_enum_values(read.enum_type))
                    values.push_back(value);
                domain.values = cmp_ranges_of(values);
                domain.what = std::string("a value of ") + read.enum_type +
                              " that ASMDD_VELMORV_HD_DPIP_PCS10G_MANU writes";
            }
            domain.role = static_cast<int>(entry.role);
            domain.families = FIELD_FAMILIES;
            if (!domain.values.empty())
                domains.push_back(std::move(domain));
        }
    return cmp_register_setting_domains(ASMDD_TAG, std::move(domains));
}();

} // namespace

// ---------------------------------------------------------------------------------------------------------
// PPMSEL

ASMDD_VELMORV_HD_DPIP_PPMSEL_MANU::ASMDD_VELMORV_HD_DPIP_PPMSEL_MANU(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMDD_ARCH_GROUP(arch_group), m_device_has_att(false) {
    m_gid_conversion_map_iter = m_gid_conversion_map.end();
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    const int device = static_cast<int>(proxy->get_basic_info()->get_device_enum());
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    if (family == 48)
        m_device_has_att = device == 410 || device == 411 || device == 412 || device == 413 || device == 415;
    else if (family != 8)
        ASMDD_ERROR("Unexpected Device using ATT");
    if (!m_device_has_att)
        return;
    // Each ATT site (1796) belongs to the block of type 386 whose element (1715) stands five rows above
    // it in the same column.
    const DEV_ELEMENT_DESC* desc_1715 = proxy->get_basic_info()->get_element_by_enum(1715);
    const DEV_ELEMENT_DESC* desc_1796 = proxy->get_basic_info()->get_element_by_enum(1796);
    ASMDD_CHECK(desc_1715 != NULL);
    ASMDD_CHECK(desc_1796 != NULL);
    const DEV_DIE_INFO* die_info = proxy->get_die_info();
    const ulong32 count_1715 = die_info->get_number_of_elements(desc_1715);
    const ulong32 count_1796 = die_info->get_number_of_elements(desc_1796);
    for (ulong32 i = 0; i < count_1715; ++i) {
        const ulong32 g1 = die_info->get_global_id(desc_1715, i);
        DEV_LOCATION l1;
        die_info->get_location(g1, l1);
        for (ulong32 j = 0; j < count_1796; ++j) {
            const ulong32 g2 = die_info->get_global_id(desc_1796, j);
            DEV_LOCATION l2;
            die_info->get_location(g2, l2);
            const DEV_LOCATION& c1 = l1;
            const DEV_LOCATION& c2 = l2;
            if (c1[13] == c2[13] && c1[14] == c2[14] + 5)
                m_gid_conversion_map[g2] =
                    static_cast<unsigned>(ASM_MODEL::s_chip_model->get_index_for_gid_and_type(
                        g1, ASMDB_ARCH_GROUP_BLOCK_TYPE(386)));
            const long32 y = c2[14];
            if (y != 34 && y != 58 && y != 82 && y != 106)
                ASMDD_ERROR("Error; ATT placement change detected. Need to update ASM hack!");
        }
    }
}

ASMDD_VELMORV_HD_DPIP_PPMSEL_MANU::~ASMDD_VELMORV_HD_DPIP_PPMSEL_MANU() {
    m_gid_conversion_map.clear();
}

void ASMDD_VELMORV_HD_DPIP_PPMSEL_MANU::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    static const char* const PPMSEL_ENUM = "CDB_HD_SMRT_COM_PCS_PMA_IF_PPMSEL_ENUM";
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
    resolve_index(atom, &index, &block_type);
    if (index != -1) {
        int value = -1;
        if (!read_enum(atom, 4885, &value))
            ASMDD_ERROR("Failed to get enum data from atom.");
        mux_select_cga_enum(static_cast<ulong32>(index), user_text(PPMSEL_ENUM, value), streams);
    }
    if (!atom->is_hssi_pma_cdr_att())
        return;
    ASMDD_CHECK(m_device_has_att);
    int value = -1;
    if (!read_enum(atom, 4885, &value))
        ASMDD_ERROR("Failed to get enum data from atom.");
    m_gid_conversion_map_iter = m_gid_conversion_map.find(atom_gid(atom));
    ASMDD_CHECK(m_gid_conversion_map_iter != m_gid_conversion_map.end());
    mux_select_cga_enum(m_gid_conversion_map_iter->second, user_text(PPMSEL_ENUM, value), streams);
}

ASMDD_REGISTER_GROUP(ASMDD_VELMORV_HD_DPIP_FORCE_MDIO_DIS_CSR_CTRL_MANU)
ASMDD_REGISTER_GROUP(ASMDD_VELMORV_HD_DPIP_CVP_ENABLE_MANU)
ASMDD_REGISTER_GROUP(ASMDD_VELMORV_HD_DPIP_HRDRSTCTRL_EN_CFGUSR_MANU)
ASMDD_REGISTER_GROUP(ASMDD_VELMORV_HD_DPIP_HRDRSTCTRL_EN_CFG_MANU)
ASMDD_REGISTER_GROUP(ASMDD_VELMORV_HD_DPIP_EMSIP_ENABLE_MANU)
ASMDD_REGISTER_GROUP(ASMDD_VELMORV_HD_DPIP_PCS10G_MANU)
ASMDD_REGISTER_GROUP(ASMDD_VELMORV_HD_DPIP_PPMSEL_MANU)
