// The row-data and block-feature setting classes: their descriptor rows, the readers that run them,
// and the classes written out (asmmac_legacy_classes_row.h).
#include "asmmac_legacy_classes_row.h"
#include "asmmac_legacy_util.h"

#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "bitsbase/asmdb_arch_group.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "routenet/cdb_re_netlist.h"

#include <memory>

namespace {

using namespace asmmac_legacy;
using STATS = ASM_MAC_ROW_DATA_REG_STATS;
using SMM = ASM_SINGLE_MAC_MODEL;

// Short names for the rows.
constexpr ASMMAC_WALK BLOCK = ASMMAC_WALK_BLOCK;
constexpr ASMMAC_WALK MODEL = ASMMAC_WALK_MODEL;
constexpr ASMMAC_WALK USED = ASMMAC_WALK_USED;
constexpr ASMMAC_WALK ROW_BLOCK = ASMMAC_WALK_ROW_BLOCK;
constexpr ASMMAC_WALK ROW = ASMMAC_WALK_ROW;
constexpr ASMMAC_READER SOURCE = ASMMAC_READ_ROW_SOURCE;
constexpr ASMMAC_READER INVERSION = ASMMAC_READ_ROW_INVERSION;
constexpr ASMMAC_READER REGISTER = ASMMAC_READ_ROW_REGISTER;
constexpr ASMMAC_READER CONTROL = ASMMAC_READ_REG_CONTROL;
constexpr ASMMAC_READER FEATURE = ASMMAC_READ_FEATURE;
constexpr ASMMAC_READER RESET = ASMMAC_READ_RESET_PIPELINE;
constexpr ASMMAC_READER USED_BLOCK = ASMMAC_READ_USED;
constexpr ASMMAC_LINE G = ASMMAC_LINE_G;
constexpr ASMMAC_LINE SLOT = ASMMAC_LINE_ROW_SLOT;
constexpr ASMMAC_LINE DATA = ASMMAC_LINE_ROW_DATA;
constexpr ASMMAC_LINE FX_DATA = ASMMAC_LINE_FX_DATA;
constexpr ASMMAC_LINE LOCAL = ASMMAC_LINE_LOCAL_ROW;
constexpr ASMMAC_LINE NONE = ASMMAC_LINE_NONE;
constexpr int FLAG = ASMMAC_ROW_FLAG, CLK = ASMMAC_ROW_CLK, CLR = ASMMAC_ROW_CLR;
constexpr int IREG_LOWER = STATS::IREG_LOWER, IREG_UPPER = STATS::IREG_UPPER, PREG = STATS::PREG,
              OREG_LOWER = STATS::OREG_LOWER, OREG_UPPER = STATS::OREG_UPPER,
              SCAN_IN_LOWER = ASMMAC_ROW_SCAN_IN_LOWER, SCAN_IN_UPPER = ASMMAC_ROW_SCAN_IN_UPPER;
constexpr int ISELECT_CLK = SMM::ISELECT_CLK, ISELECT_CLR = SMM::ISELECT_CLR, PSELECT_CLK = SMM::PSELECT_CLK,
              PSELECT_CLR = SMM::PSELECT_CLR, OSELECT_CLK = SMM::OSELECT_CLK, OSELECT_CLR = SMM::OSELECT_CLR;
constexpr unsigned SWAP_SIGNAL = ASMMAC_SWAP_SIGNAL, SWAP_ROW = ASMMAC_SWAP_ROW;

// The data lines of one row-data slot (device-data type 207 of the DSP block type).
ulong32 lines_per_row() {
    const ulong32 lines = mac_constant(207);
    ASMMAC_LEGACY_CHECK(lines != 0, "get_constant(207, BLOCK_MAC) != 0");
    return lines;
}

ulong32 num_elem(int element) {
    return ASM_MODEL::s_ddb_proxy->get_num_elem(DEV_ELEMENT_ENUM(element));
}

// The found-flag look-up of a feature.
ulong32 look_up_feature(const SMM& model, int feature, ulong32 index, bool& found) {
    switch (feature) {
    case ASMMAC_CASCADE:
        return model.look_up_cascade(index, found);
    case ASMMAC_CASCADE_1ST:
        return model.look_up_cascade_1st(index, found);
    case ASMMAC_CASCADE_TAPOUT:
        return model.look_up_cascade_tapout(index, found);
    case ASMMAC_ROUND_BIAS:
        return model.look_up_round_bias(index, found);
    case ASMMAC_SAT_ASYMMETRIC:
        return model.look_up_sat_asymmetric(index, found);
    case ASMMAC_FIRST_LEVEL_ADD_SUB:
        return model.look_up_first_level_add_sub(index, found);
    case ASMMAC_SECOND_LEVEL_ADD_SUB:
        return model.look_up_second_level_add_sub(index, found);
    case ASMMAC_CHAINOUT:
        return model.look_up_chainout(index, found);
    case ASMMAC_CHAININ_ZERO:
        return model.look_up_chainin_zero(index, found);
    case ASMMAC_LOOPBACK:
        return model.look_up_loopback(index, found);
    case ASMMAC_SWITCH_INPUTS:
        return model.look_up_switch_inputs(index, found);
    }
    ASMMAC_LEGACY_ERROR("Unknown feature");
}

} // namespace

const std::vector<ASMMAC_SETTING_CLASS_ROW>& asmmac_row_class_rows() {
    // type, class, walk, reader, register / kind / feature, register part, line, flags
    static const std::vector<ASMMAC_SETTING_CLASS_ROW> ROWS = {
        {2139, "ASM_MAC_ROW_DATA_INPUT", ROW_BLOCK, SOURCE, 0, 0, DATA, 0},
        {2140, "ASM_MAC_ROW_DATA_INVERT", ROW_BLOCK, INVERSION, 0, 0, DATA, 0},
        {2141, "ASM_MAC_ROW_DATA_INVERT_FX", MODEL, INVERSION, 0, 0, FX_DATA, 0},
        {2143, "ASM_MAC_ROW_IREG_LOWER_DATA", ROW_BLOCK, REGISTER, IREG_LOWER, FLAG, SLOT, 0},
        {2144, "ASM_MAC_ROW_IREG_LOWER_DATA_FX", MODEL, REGISTER, IREG_LOWER, FLAG, G, 0},
        {2145, "ASM_MAC_ROW_IREG_UPPER_DATA", ROW_BLOCK, REGISTER, IREG_UPPER, FLAG, SLOT, 0},
        {2146, "ASM_MAC_ROW_IREG_UPPER_DATA_FX", MODEL, REGISTER, IREG_UPPER, FLAG, G, 0},
        {2147, "ASM_MAC_ROW_PREG_DATA", ROW_BLOCK, REGISTER, PREG, FLAG, SLOT, 0},
        {2148, "ASM_MAC_ROW_PREG_DATA_FX", MODEL, REGISTER, PREG, FLAG, G, SWAP_ROW},
        {2149, "ASM_MAC_ROW_OREG_LOWER_DATA", ROW_BLOCK, REGISTER, OREG_LOWER, FLAG, SLOT, 0},
        {2150, "ASM_MAC_ROW_OREG_LOWER_DATA_FX", MODEL, REGISTER, OREG_LOWER, FLAG, G, SWAP_ROW},
        {2151, "ASM_MAC_ROW_OREG_UPPER_DATA", ROW_BLOCK, REGISTER, OREG_UPPER, FLAG, SLOT, 0},
        {2152, "ASM_MAC_ROW_OREG_UPPER_DATA_FX", MODEL, REGISTER, OREG_UPPER, FLAG, G, 0},
        {2153, "ASM_MAC_ROW_ISELECT_CLK", MODEL, CONTROL, ISELECT_CLK, 0, G, 0},
        {2154, "ASM_MAC_ROW_ISELECT_CLK_LOWER_DATA", ROW_BLOCK, REGISTER, IREG_LOWER, CLK, SLOT, 0},
        {2155, "ASM_MAC_ROW_ISELECT_CLK_UPPER_DATA", ROW_BLOCK, REGISTER, IREG_UPPER, CLK, SLOT, 0},
        {2156, "ASM_MAC_ROW_ISELECT_CLK_LOWER_DATA_FX", MODEL, REGISTER, IREG_LOWER, CLK, G, 0},
        {2157, "ASM_MAC_ROW_ISELECT_CLK_UPPER_DATA_FX", MODEL, REGISTER, IREG_UPPER, CLK, G, 0},
        {2158, "ASM_MAC_ROW_ISELECT_CLR", MODEL, CONTROL, ISELECT_CLR, 0, G, 0},
        {2159, "ASM_MAC_ROW_ISELECT_CLR_LOWER_DATA", ROW_BLOCK, REGISTER, IREG_LOWER, CLR, SLOT, 0},
        {2160, "ASM_MAC_ROW_ISELECT_CLR_UPPER_DATA", ROW_BLOCK, REGISTER, IREG_UPPER, CLR, SLOT, 0},
        {2161, "ASM_MAC_ROW_ISELECT_CLR_LOWER_DATA_FX", MODEL, REGISTER, IREG_LOWER, CLR, G, 0},
        {2162, "ASM_MAC_ROW_ISELECT_CLR_UPPER_DATA_FX", MODEL, REGISTER, IREG_UPPER, CLR, G, 0},
        {2163, "ASM_MAC_ROW_PSELECT_CLK", MODEL, CONTROL, PSELECT_CLK, 0, G, 0},
        {2164, "ASM_MAC_ROW_PSELECT_CLK_DATA", ROW_BLOCK, REGISTER, PREG, CLK, SLOT, 0},
        {2165, "ASM_MAC_ROW_PSELECT_CLR", MODEL, CONTROL, PSELECT_CLR, 0, G, 0},
        {2166, "ASM_MAC_ROW_PSELECT_CLR_DATA", ROW_BLOCK, REGISTER, PREG, CLR, SLOT, 0},
        {2167, "ASM_MAC_ROW_PSELECT_CLK_DATA_FX", MODEL, REGISTER, PREG, CLK, G, 0},
        {2168, "ASM_MAC_ROW_PSELECT_CLR_DATA_FX", MODEL, REGISTER, PREG, CLR, G, 0},
        {2169, "ASM_MAC_ROW_OSELECT_CLK", MODEL, CONTROL, OSELECT_CLK, 0, G, SWAP_SIGNAL},
        {2170, "ASM_MAC_ROW_OSELECT_CLK_LOWER_DATA", ROW_BLOCK, REGISTER, OREG_LOWER, CLK, SLOT, 0},
        {2171, "ASM_MAC_ROW_OSELECT_CLK_UPPER_DATA", ROW_BLOCK, REGISTER, OREG_UPPER, CLK, SLOT, 0},
        {2172, "ASM_MAC_ROW_OSELECT_CLR", MODEL, CONTROL, OSELECT_CLR, 0, G, SWAP_SIGNAL},
        {2173, "ASM_MAC_ROW_OSELECT_CLR_LOWER_DATA", ROW_BLOCK, REGISTER, OREG_LOWER, CLR, SLOT, 0},
        {2174, "ASM_MAC_ROW_OSELECT_CLR_UPPER_DATA", ROW_BLOCK, REGISTER, OREG_UPPER, CLR, SLOT, 0},
        {2175, "ASM_MAC_ROW_OSELECT_CLK_LOWER_DATA_FX", MODEL, REGISTER, OREG_LOWER, CLK, G, 0},
        {2176, "ASM_MAC_ROW_OSELECT_CLK_UPPER_DATA_FX", MODEL, REGISTER, OREG_UPPER, CLK, G, 0},
        {2177, "ASM_MAC_ROW_OSELECT_CLR_LOWER_DATA_FX", MODEL, REGISTER, OREG_LOWER, CLR, G, 0},
        {2178, "ASM_MAC_ROW_OSELECT_CLR_UPPER_DATA_FX", MODEL, REGISTER, OREG_UPPER, CLR, G, 0},
        {2179, "ASM_MAC_ROW_SCAN_IN_LOWER_DATA", ROW, REGISTER, SCAN_IN_LOWER, FLAG, LOCAL, 0},
        {2180, "ASM_MAC_ROW_SCAN_IN_UPPER_DATA", ROW, REGISTER, SCAN_IN_UPPER, FLAG, LOCAL, 0},
        {2181, "ASM_MAC_CASCADE", BLOCK, FEATURE, ASMMAC_CASCADE, 0, G, 0},
        {2182, "ASM_MAC_CASCADE_1ST", BLOCK, FEATURE, ASMMAC_CASCADE_1ST, 0, G, 0},
        // The tap-out look-up, as the cascade-out setting is specified (look_up_cascade_out is not read).
        {2183, "ASM_MAC_CASCADE_OUT", BLOCK, FEATURE, ASMMAC_CASCADE_TAPOUT, 0, G, 0},
        {2186, "ASM_MAC_PIPELINE_SET_LOW", MODEL, RESET, 0, 0, G, 0},
        {2187, "ASM_MAC_BIAS_ROUND", USED, FEATURE, ASMMAC_ROUND_BIAS, 0, G, SWAP_SIGNAL},
        {2188, "ASM_MAC_ASYMMETRIC_SAT", USED, FEATURE, ASMMAC_SAT_ASYMMETRIC, 0, G, SWAP_SIGNAL},
        {2192, "ASM_MAC_FIRST_LEVEL_SUB", USED, FEATURE, ASMMAC_FIRST_LEVEL_ADD_SUB, 0, G, 0},
        {2193, "ASM_MAC_SECOND_LEVEL_SUB", USED, FEATURE, ASMMAC_SECOND_LEVEL_ADD_SUB, 0, G, 0},
        {2194, "ASM_MAC_CHAINOUT", BLOCK, FEATURE, ASMMAC_CHAINOUT, 0, G, 0},
        {2195, "ASM_MAC_CHAININZERO", USED, FEATURE, ASMMAC_CHAININ_ZERO, 0, G, 0},
        {2196, "ASM_MAC_LOOPBACK", BLOCK, FEATURE, ASMMAC_LOOPBACK, 0, G, 0},
        {2197, "ASM_MAC_PWROFF", BLOCK, USED_BLOCK, 0, 0, NONE, 0},
        {2199, "ASM_MAC_SWITCH_INPUTS", USED, FEATURE, ASMMAC_SWITCH_INPUTS, 0, G, 0},
    };
    return ROWS;
}

// ---- the readers ----

ulong32 ASM_MAC_SETTING_GROUP::swapped_line(const ASM_SINGLE_MAC_MODEL& model, ulong32 line) const {
    const unsigned swap = m_row.flags & (ASMMAC_SWAP_SIGNAL | ASMMAC_SWAP_ROW);
    if (swap == 0 || !model.mode_has_fixara_style_shifting())
        return line;
    ASMMAC_LEGACY_CHECK(line < 2,
                        swap == ASMMAC_SWAP_SIGNAL ? "signal_index < 2" : "model_row_local_index < 2");
    return 1 - line;
}

bool ASM_MAC_SETTING_GROUP::read_row_feature(const ASM_SINGLE_MAC_MODEL& model, ulong32 line,
                                             ulong32& value) const {
    switch (m_row.reader) {
    case ASMMAC_READ_ROW_SOURCE: {
        // `line` is the row-data index; the line within it is g mod c.
        const CDB_RE_NODE* source = model.look_up_row_data_source(line, group_index() % lines_per_row());
        if (source == nullptr)
            return false;
        switch (static_cast<int>(source->get_re_type())) {
        case 191:
            value = static_cast<ulong32>(ASM_MODEL::s_re_proxy->get_index(source));
            return true;
        case 1309:
        case 1542:
        case 1543:
        case 1586:
            return false;
        default:
            ASMMAC_LEGACY_ERROR("Illegal RE type");
        }
    }
    case ASMMAC_READ_ROW_INVERSION: {
        bool inverted = false;
        if (!model.look_up_row_data_stats(line, group_index() % lines_per_row(), inverted))
            return false;
        value = inverted ? 1 : 0;
        return true;
    }
    case ASMMAC_READ_ROW_REGISTER: {
        const STATS& s = model.look_up_row_reg_stats(line);
        bool used = false;
        ulong32 clk = 0, clr = 0;
        switch (m_row.key) {
        case STATS::IREG_LOWER:
            used = s.get_ireg_lower(), clk = s.get_ireg_lower_clk(), clr = s.get_ireg_lower_clr();
            break;
        case STATS::IREG_UPPER:
            used = s.get_ireg_upper(), clk = s.get_ireg_upper_clk(), clr = s.get_ireg_upper_clr();
            break;
        case STATS::PREG:
            used = s.get_preg(), clk = s.get_preg_clk(), clr = s.get_preg_clr();
            break;
        case STATS::OREG_LOWER:
            used = s.get_oreg_lower(), clk = s.get_oreg_lower_clk(), clr = s.get_oreg_lower_clr();
            break;
        case STATS::OREG_UPPER:
            used = s.get_oreg_upper(), clk = s.get_oreg_upper_clk(), clr = s.get_oreg_upper_clr();
            break;
        case ASMMAC_ROW_SCAN_IN_LOWER:
            used = s.get_scan_in_feeds_lower();
            break;
        case ASMMAC_ROW_SCAN_IN_UPPER:
            used = s.get_scan_in_feeds_upper();
            break;
        default:
            ASMMAC_LEGACY_ERROR("Unknown row register");
        }
        switch (m_row.part) {
        case ASMMAC_ROW_FLAG:
            value = used ? 1 : 0;
            return true;
        case ASMMAC_ROW_CLK:
            value = clk;
            return used;
        case ASMMAC_ROW_CLR:
            value = clr;
            return used;
        }
        ASMMAC_LEGACY_ERROR("Unknown register part");
    }
    case ASMMAC_READ_REG_CONTROL: {
        value = model.look_up_reg_control_stats(static_cast<SMM::MAC_REG_CONTROL_TYPE>(m_row.key), line);
        return value != ZEN_ALL_ONES;
    }
    case ASMMAC_READ_FEATURE: {
        bool found = false;
        value = look_up_feature(model, m_row.key, line, found);
        return found;
    }
    case ASMMAC_READ_RESET_PIPELINE:
        // The pipeline reset is kept per half of a block: an index beyond the two halves is refused here
        // rather than read past the model's table.
        ASMMAC_LEGACY_CHECK(line < 2, "reset_pipeline_index < 2");
        value = model.get_reset_pipeline(line) ? 1 : 0;
        return true;
    case ASMMAC_READ_USED:
        value = 1;
        return true;
    default:
        break;
    }
    ASMMAC_LEGACY_ERROR("Unknown setting reader");
}

// ---- the named row classes ----

ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_DATA_INPUT, 2139)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_DATA_INVERT, 2140)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_DATA_INVERT_FX, 2141)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_IREG_LOWER_DATA, 2143)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_IREG_LOWER_DATA_FX, 2144)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_IREG_UPPER_DATA, 2145)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_IREG_UPPER_DATA_FX, 2146)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_PREG_DATA, 2147)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_PREG_DATA_FX, 2148)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_OREG_LOWER_DATA, 2149)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_OREG_LOWER_DATA_FX, 2150)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_OREG_UPPER_DATA, 2151)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_OREG_UPPER_DATA_FX, 2152)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLK, 2153)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLK_LOWER_DATA, 2154)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLK_UPPER_DATA, 2155)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLK_LOWER_DATA_FX, 2156)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLK_UPPER_DATA_FX, 2157)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLR, 2158)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLR_LOWER_DATA, 2159)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLR_UPPER_DATA, 2160)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLR_LOWER_DATA_FX, 2161)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLR_UPPER_DATA_FX, 2162)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_PSELECT_CLK, 2163)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_PSELECT_CLK_DATA, 2164)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_PSELECT_CLR, 2165)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_PSELECT_CLR_DATA, 2166)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_PSELECT_CLK_DATA_FX, 2167)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_PSELECT_CLR_DATA_FX, 2168)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLK, 2169)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLK_LOWER_DATA, 2170)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLK_UPPER_DATA, 2171)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLR, 2172)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLR_LOWER_DATA, 2173)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLR_UPPER_DATA, 2174)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLK_LOWER_DATA_FX, 2175)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLK_UPPER_DATA_FX, 2176)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLR_LOWER_DATA_FX, 2177)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLR_UPPER_DATA_FX, 2178)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_SCAN_IN_LOWER_DATA, 2179)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ROW_SCAN_IN_UPPER_DATA, 2180)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_CASCADE, 2181)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_CASCADE_1ST, 2182)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_CASCADE_OUT, 2183)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_PIPELINE_SET_LOW, 2186)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_BIAS_ROUND, 2187)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_ASYMMETRIC_SAT, 2188)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_FIRST_LEVEL_SUB, 2192)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_SECOND_LEVEL_SUB, 2193)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_CHAINOUT, 2194)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_CHAININZERO, 2195)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_LOOPBACK, 2196)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_PWROFF, 2197)
ASMMAC_DEFINE_SETTING_CLASS(ASM_MAC_SWITCH_INPUTS, 2199)

// ---- the classes written out ----

ASM_MAC_OWN_STEPS_GROUP::~ASM_MAC_OWN_STEPS_GROUP() {}

#define ASMMAC_DEFINE_OWN_STEPS_CLASS(NAME)                                                                  \
    NAME::NAME(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASM_MAC_MODEL* mac_model)                      \
        : ASM_MAC_OWN_STEPS_GROUP(arch_group, mac_model) {}                                                  \
    NAME::~NAME() {}

ASMMAC_DEFINE_OWN_STEPS_CLASS(ASM_MAC_ROW_DATAOUT_INVERT)
ASMMAC_DEFINE_OWN_STEPS_CLASS(ASM_MAC_ROW_SWAP_LOWER_DATA_OUTPUT)
ASMMAC_DEFINE_OWN_STEPS_CLASS(ASM_MAC_ROW_SWAP_UPPER_DATA_OUTPUT)
ASMMAC_DEFINE_OWN_STEPS_CLASS(ASM_MAC_HIGH_SPEED_LOW_POWER)

void ASM_MAC_ROW_DATAOUT_INVERT::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 g = group_index();
    const ulong32 c = lines_per_row();
    walk_rows([&](ulong32 row, const ASM_SINGLE_MAC_MODEL& model, ulong32 local_row) {
        // The lowest line that carries logical index g.
        for (ulong32 line = 0; line < c; ++line) {
            if (model.look_up_row_output_logical_index(local_row, line) != g)
                continue;
            bool inverted = false;
            const bool output_is_used = model.look_up_row_output_stats(local_row, line, inverted);
            ASMMAC_LEGACY_CHECK(output_is_used, "output_is_used");
            mux_select(row, inverted ? 1 : 0, streams);
            return;
        }
    });
}

void ASM_MAC_ROW_SWAP_LOWER_DATA_OUTPUT::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 g = group_index();
    walk_rows([&](ulong32 row, const ASM_SINGLE_MAC_MODEL& model, ulong32 local_row) {
        const ulong32 v = model.look_up_row_output_logical_index(local_row, g);
        if (v != ZEN_ALL_ONES)
            mux_select(row, v, streams);
    });
}

void ASM_MAC_ROW_SWAP_UPPER_DATA_OUTPUT::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 g = group_index();
    const ulong32 h = lines_per_row() / 2;
    // h + g must name a line, not wrap round to one.
    ASMMAC_LEGACY_CHECK(g < ZEN_ALL_ONES - h, "driver_index < outputs.size()");
    walk_rows([&](ulong32 row, const ASM_SINGLE_MAC_MODEL& model, ulong32 local_row) {
        const ulong32 v = model.look_up_row_output_logical_index(local_row, h + g);
        if (v == ZEN_ALL_ONES)
            return;
        ASMMAC_LEGACY_CHECK(v >= h, "Illegal routing");
        mux_select(row, v - h, streams);
    });
}

ASM_MAC_TWO_HALF_GROUP::~ASM_MAC_TWO_HALF_GROUP() {}

void ASM_MAC_TWO_HALF_GROUP::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 g = group_index();
    // 2g + 1 must not wrap round to another index.
    ASMMAC_LEGACY_CHECK(g < 0x80000000u, "2 * index + 1 < 2^32");
    walk_models(false, [&](ulong32 block, const SMM& model) {
        bool even = false, odd = false;
        const ulong32 v = look_up(model, 2 * g, even);
        look_up(model, 2 * g + 1, odd);
        if (even || odd)
            mux_select(block, v, streams);
    });
}

#define ASMMAC_DEFINE_TWO_HALF_CLASS(NAME)                                                                   \
    NAME::NAME(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASM_MAC_MODEL* mac_model)                      \
        : ASM_MAC_TWO_HALF_GROUP(arch_group, mac_model) {}                                                   \
    NAME::~NAME() {}

ASMMAC_DEFINE_TWO_HALF_CLASS(ASM_MAC_ROUND_POS)
ASMMAC_DEFINE_TWO_HALF_CLASS(ASM_MAC_SAT_POS)
ASMMAC_DEFINE_TWO_HALF_CLASS(ASM_MAC_SYMSAT_POS_SEL)

// The rounding look-up reports two flags per index; either decides.
ulong32 ASM_MAC_ROUND_POS::look_up(const SMM& model, ulong32 index, bool& found) const {
    bool a = false, b = false;
    const ulong32 v = model.look_up_round_position(index, a, b);
    found = a || b;
    return v;
}

ulong32 ASM_MAC_SAT_POS::look_up(const SMM& model, ulong32 index, bool& found) const {
    return model.look_up_sat_position(index, found);
}

ulong32 ASM_MAC_SYMSAT_POS_SEL::look_up(const SMM& model, ulong32 index, bool& found) const {
    return model.look_up_symsat_pos_sel(index, found);
}

ASM_MAC_CASCADE_DELAY::ASM_MAC_CASCADE_DELAY(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                             const ASM_MAC_MODEL* mac_model)
    : ASM_MAC_OWN_STEPS_GROUP(arch_group, mac_model), m_check_tapout(false) {
    const int family = base_family();
    if (family_in(family, {6, 14, 15, 42, 44, 50, 51}))
        m_check_tapout = true;
    else if (!family_in(family, {31, 32}))
        ASMMAC_LEGACY_ERROR("Unexpected MAC Family");
}

ASM_MAC_CASCADE_DELAY::~ASM_MAC_CASCADE_DELAY() {}

void ASM_MAC_CASCADE_DELAY::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const ulong32 g = group_index();
    walk_models(false, [&](ulong32 block, const SMM& model) {
        bool is_scanouta_reg_used = false;
        const long32 scanouta_reg = model.look_up_scanouta_reg(g, is_scanouta_reg_used);
        if (!is_scanouta_reg_used || scanouta_reg != 1)
            return;
        bool is_chainout_used = false;
        const ulong32 chainout = model.look_up_chainout(g, is_chainout_used);
        ASMMAC_LEGACY_CHECK(is_chainout_used && chainout == 1, "is_chainout_used && (chainout==1)");
        bool is_cascade_used = false;
        const ulong32 cascade = model.look_up_cascade(g, is_cascade_used);
        ASMMAC_LEGACY_CHECK(is_cascade_used && cascade == 1, "is_cascade_used && (cascade==1)");
        bool is_scanouta_clock_set = false;
        const long32 scanouta_clock = model.look_up_scanouta_clock(g, is_scanouta_clock_set);
        ASMMAC_LEGACY_CHECK(is_scanouta_clock_set && scanouta_clock != -1,
                            "is_scanouta_clock_set && (scanouta_clock!=-1)");
        // Written before the tap-out check: a stop there leaves it written, as every stop of the module
        // leaves the settings made before it (the run fails as a whole).
        mux_select(block, 1, streams);
        if (!m_check_tapout)
            return;
        bool is_tapout_used = false;
        const ulong32 tapout = model.look_up_cascade_tapout(g, is_tapout_used);
        ASMMAC_LEGACY_CHECK(!(is_tapout_used && tapout != 0), "Using Delay Reg on the Scanout to Core path");
    });
}

void ASM_MAC_HIGH_SPEED_LOW_POWER::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const DEV_BASIC_INFO* basic = ASM_MODEL::s_ddb_proxy->get_basic_info();
    const DEV_ELEMENT_DESC* mac_desc = basic == nullptr ? nullptr : basic->get_element_by_enum(262);
    ASMMAC_LEGACY_CHECK(mac_desc != nullptr, "mac_desc != NULL");
    const ulong32 num_macs = num_elem(262);
    std::unique_ptr<ASM_HSLP_UTIL> hslp_util(new ASM_HSLP_UTIL());
    ASMMAC_LEGACY_CHECK(num_macs <= hslp_util->get_num_tiles(), "NUM_MACS <= hslp_util->get_num_tiles()");
    const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy->get_die_info();
    // In the families whose block models exist only for the blocks that hold atoms, a block without one
    // is an unused block.
    const bool models_on_first_atom = family_in(base_family(), {30, 31, 32});
    auto it = m_mac_model->get_single_mac_model_begin();
    const auto end = m_mac_model->get_single_mac_model_end();
    for (ulong32 k = 0; k < num_macs; ++k) {
        const ulong32 gid = die->get_global_id(mac_desc, k);
        ASMMAC_LEGACY_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "gid != DEV_ILLEGAL_GLOBAL_ID");
        DEV_LOCATION location;
        die->get_location(gid, location);
        const int setting =
            static_cast<int>(hslp_util->get_tile_setting(location[DEV_LOCATION_X], location[DEV_LOCATION_Y]));
        bool used = false;
        if (models_on_first_atom) {
            while (it != end && it->first < k)
                ++it;
            used = it != end && it->first == k && it->second->is_used();
        } else {
            used = m_mac_model->get_single_mac_model(k)->is_used();
        }
        ASMMAC_LEGACY_CHECK(!(used && setting != 0), "Used MAC blocks must be high speed");
        if (setting != 1)
            mux_select(k, static_cast<ulong32>(setting), streams);
    }
}
