// The Grendal and RLX models: what a mac_out records in each of its modes (one table of steps per mode
// over shared steps), and the round, saturation and cascade statistics.
#include "asmmac_legacy_util.h"

#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_die_info.h"
#include "netutil/cut_mac_util.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"

using namespace asmmac_legacy;
using TWIN = ASM_SINGLE_MAC_MODEL_TWIN;
using SINGLE = ASM_SINGLE_MAC_MODEL;
using ROW_STATS = ASM_MAC_ROW_DATA_REG_STATS;

namespace {

const CFG_KNOWN_SWITCHES s_known_switches{"dsp_enable_internal_test_mode"};

const unsigned char IS_SET = 1;

// An entry of a line or register list of the block; past its end is an internal error.
template <typename LIST> typename LIST::value_type& entry_of(LIST& list, ulong32 index) {
    ASMMAC_LEGACY_CHECK(index < list.size(), "line_index < reg_stats_list.size()");
    return list[index];
}

// ---- the steps of the input side ----

enum STEP_KIND { PROBE, INVERT, UNCONNECTED, ADDERS, SECOND_ADDER, LOOPBACK, CHAINOUT, VERIFY_CHAINOUT, CHAININ_ZERO };
// Which entry of a list: the row r, the row r + 1, the half h.
enum WHERE { AT_R, AT_R1, AT_H };
enum WHEN { ALWAYS, IF_LAST, IF_NOT_LAST, IF_TEST, IF_NOT_TEST };
enum STAT { NO_STAT, SAT_STAT, ROUND_STAT };
// The mac_out index given to a statistic: i, i + 2, or (two adders) i + 2 on Grendal and 1 on RLX.
enum STAT_INDEX { IDX_I, IDX_I2, IDX_K };
enum LSB { LSB_NO, LSB_YES, LSB_IF_CHAINED };
const unsigned I = 1, PR = 2, O = 4;

struct STEP {
    STEP_KIND kind;
    WHEN when;
    int port;
    SINGLE::MAC_INPUT_PORT_TYPE list;
    WHERE where;
    unsigned registers; // PROBE: I, PR, O; INVERT: the inversion; ADDERS: 2 for rows r and r + 1
    STAT stat;
    STAT_INDEX stat_index;
    int round_port;
    LSB lsb;
    int mode; // ADDERS: the mode given to the adders (0: the atom's)
    std::vector<int> ports;
};

STEP probe(int port, SINGLE::MAC_INPUT_PORT_TYPE list, WHERE where, unsigned registers, WHEN when = ALWAYS) {
    return {PROBE, when, port, list, where, registers, NO_STAT, IDX_I, 0, LSB_NO, 0, {}};
}
STEP probe_sat(int port, WHERE where, unsigned registers, STAT_INDEX index, int round_port, LSB lsb) {
    return {PROBE, ALWAYS, port, SINGLE::SATAC, where, registers, SAT_STAT, index, round_port, lsb, 0, {}};
}
STEP probe_round(int port, WHERE where, unsigned registers, STAT_INDEX index, WHEN when = ALWAYS) {
    return {PROBE, when, port, SINGLE::ROUNDAC, where, registers, ROUND_STAT, index, 0, LSB_NO, 0, {}};
}
STEP invert(SINGLE::MAC_INPUT_PORT_TYPE list, WHERE where, bool value, WHEN when = ALWAYS) {
    return {INVERT, when, 0, list, where, value ? 1u : 0u, NO_STAT, IDX_I, 0, LSB_NO, 0, {}};
}
STEP unconnected(std::vector<int> ports, WHEN when = ALWAYS) {
    return {UNCONNECTED, when, 0, SINGLE::SIGN, AT_R, 0, NO_STAT, IDX_I, 0, LSB_NO, 0, std::move(ports)};
}
STEP adders(int mode, unsigned rows) {
    return {ADDERS, ALWAYS, 0, SINGLE::SIGN, AT_R, rows, NO_STAT, IDX_I, 0, LSB_NO, mode, {}};
}
STEP step(STEP_KIND kind) {
    return {kind, ALWAYS, 0, SINGLE::SIGN, AT_R, 0, NO_STAT, IDX_I, 0, LSB_NO, 0, {}};
}

const SINGLE::MAC_INPUT_PORT_TYPE ZA = SINGLE::ZERO_ACC, RA = SINGLE::ROUNDAC, SA = SINGLE::SATAC,
                                  LZ = SINGLE::LOOPZERO, ZC = SINGLE::ZERO_CHAINOUT;
const std::vector<int> ALL_CONTROLS = {283, 289, 277, 543, 542, 545, 544};

// The chain-out steps of modes 13 and 15.
std::vector<STEP> chain_out_steps() {
    return {probe_sat(547, AT_R, I | PR | O, IDX_I, 546, LSB_IF_CHAINED),
            probe_sat(289, AT_R1, I | PR, IDX_I2, 283, LSB_YES),
            probe_round(546, AT_R, I | PR | O, IDX_I, IF_LAST),
            invert(RA, AT_R, false, IF_NOT_LAST),
            unconnected({546}, IF_NOT_LAST),
            probe(542, ZC, AT_H, O),
            step(CHAINOUT),
            step(VERIFY_CHAINOUT),
            step(CHAININ_ZERO)};
}

std::vector<STEP> join(std::vector<STEP> a, const std::vector<STEP>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The steps of each mode after the common first steps (index: mode - 7).
const std::vector<STEP>& mode_steps(ASM_MAC_MODE_ENUM mode) {
    static const std::vector<STEP> OUTPUT_ONLY = {invert(SA, AT_R, false), invert(RA, AT_R, false),
                                                  invert(ZA, AT_H, true), unconnected(ALL_CONTROLS)};
    static const std::vector<STEP> STEPS[] = {
        OUTPUT_ONLY,
        OUTPUT_ONLY,
        {probe_sat(289, AT_R, I | PR, IDX_I, 283, LSB_NO), probe_round(283, AT_R, I | PR, IDX_I),
         invert(ZA, AT_H, true), unconnected({277, 543, 542, 545, 544})},
        {probe_sat(289, AT_R, I | PR, IDX_I, 283, LSB_NO), probe_round(283, AT_R, I | PR, IDX_I),
         adders(10, 1), invert(ZA, AT_H, true), unconnected({277, 543, 542, 545, 544})},
        {probe_sat(289, AT_R, I | PR, IDX_I, 283, LSB_NO), probe_round(283, AT_R, I | PR, IDX_I),
         probe(543, LZ, AT_H, I | PR | O), adders(11, 1), step(LOOPBACK), invert(ZA, AT_H, true),
         unconnected({277, 542, 545, 544})},
        {probe_sat(289, AT_R1, I | PR, IDX_I2, 283, LSB_YES), probe(277, ZA, AT_H, I | PR | O), adders(12, 2),
         step(SECOND_ADDER), invert(RA, AT_R, false), invert(RA, AT_R1, false),
         unconnected({283, 543, 542, 545, 544})},
        join(chain_out_steps(),
             {probe(277, ZA, AT_H, I | PR | O), adders(14, 2), step(SECOND_ADDER), invert(RA, AT_R1, false),
              unconnected({543, 283, 545, 544})}),
        {probe_sat(289, AT_R1, I | PR, IDX_K, 283, LSB_NO), probe_round(283, AT_R1, I | PR, IDX_K), adders(14, 2),
         invert(ZA, AT_H, true), unconnected({277, 543, 542, 545, 544})},
        join(chain_out_steps(), {adders(14, 2), invert(ZA, AT_H, true), invert(RA, AT_R1, false),
                                 unconnected({277, 543, 283, 545, 544})}),
        {probe(283, RA, AT_R1, I | PR | O, IF_TEST), probe(546, RA, AT_R, I | PR | O, IF_TEST),
         probe(289, SA, AT_R1, I | PR | O, IF_TEST), probe(547, SA, AT_R, I | PR | O, IF_TEST),
         probe(277, ZA, AT_H, I | PR, IF_TEST), probe(543, LZ, AT_H, I | PR | O, IF_TEST),
         probe(542, ZC, AT_H, O, IF_TEST), probe(545, SINGLE::SHFTR, AT_H, I | PR | O, IF_TEST),
         probe(544, SINGLE::ROTATE, AT_H, I | PR | O, IF_TEST), invert(ZA, AT_H, true, IF_NOT_TEST),
         invert(SA, AT_R, false, IF_NOT_TEST), invert(RA, AT_R, false, IF_NOT_TEST),
         unconnected(ALL_CONTROLS, IF_NOT_TEST)},
        {probe(545, SINGLE::SHFTR, AT_H, I | PR | O), probe(544, SINGLE::ROTATE, AT_H, I | PR | O),
         invert(ZA, AT_H, true), invert(SA, AT_R, false), invert(RA, AT_R, false),
         unconnected({283, 289, 277, 543, 542})},
        {invert(ZA, AT_H, true), invert(SA, AT_R, false), invert(RA, AT_R, false), unconnected(ALL_CONTROLS)},
    };
    return STEPS[mode - ASM_MAC_MODE_OUTPUT_ONLY_9X9];
}

// ---- the records of the output side ----

enum OUTPUT_SOURCE { FROM_PORT, FROM_INPUT_12 };
struct OUTPUT_RECORD {
    bool second;          // the second record of the pair (Grendal 4r + 4, RLX 1); else 4r (RLX 0)
    OUTPUT_SOURCE source;
    bool only_at_index_1; // only when i & 3 is 1
};
const std::vector<OUTPUT_RECORD>& output_records(ASM_MAC_MODE_ENUM mode) {
    static const std::vector<OUTPUT_RECORD> ONE = {{false, FROM_PORT, false}};
    static const std::vector<OUTPUT_RECORD> TWELVE = {{false, FROM_PORT, false}, {true, FROM_PORT, true}};
    static const std::vector<OUTPUT_RECORD> PAIR = {{false, FROM_PORT, false}, {true, FROM_PORT, false}};
    static const std::vector<OUTPUT_RECORD> CHAIN = {{true, FROM_INPUT_12, false}, {false, FROM_PORT, false}};
    switch (mode) {
    case ASM_MAC_MODE_OUTPUT_ONLY_12X12:
        return TWELVE;
    case ASM_MAC_MODE_ACCUM_CHAINOUT:
    case ASM_MAC_MODE_TWO_ADDERS_CHAINOUT:
        return CHAIN;
    case ASM_MAC_MODE_ACCUM_GRL:
    case ASM_MAC_MODE_TWO_ADDERS_GRL:
    case ASM_MAC_MODE_36X36_GRL:
    case ASM_MAC_MODE_SHIFT:
    case ASM_MAC_MODE_DOUBLE:
        return PAIR;
    default:
        return ONE;
    }
}

bool two_rows(ASM_MAC_MODE_ENUM mode) {
    return mode >= ASM_MAC_MODE_ACCUM_GRL;
}

// Whether the routing source of the multiplier's input 12 is a multiplier atom.
bool input_from_mult(const CDB_ATOM_NODE* mult) {
    const CDB_ATOM_ITERM* iterm = mult->get_input_term_by_type(P(12), 0);
    const CDB_RE_OBJECT* re_iterm = iterm == nullptr ? nullptr : iterm->get_equivalent_re_iterm();
    const CDB_RE_OBJECT* source = re_iterm == nullptr ? nullptr : re_iterm->get_source();
    const CDB_RE_NODE* node = source == nullptr ? nullptr : source->get_my_node();
    const CDB_ATOM_NODE* atom = node == nullptr ? nullptr : node->get_atom();
    return atom != nullptr && atom->is_mac_mult();
}

} // namespace

// ---- the mode table: (mode, input-signal operation, output-data operation) ----

void TWIN::cache_mac_out_for_mode(ASM_MAC_MODE_ENUM mode, CDB_ATOM_NODE* mac_out, ulong32 block_y,
                                  ulong32 mac_out_index) {
    using INPUT_OP = void (TWIN::*)(CDB_ATOM_NODE*, ulong32);
    using OUTPUT_OP = void (TWIN::*)(CDB_ATOM_NODE*, ulong32, ulong32);
    struct MODE_ROW {
        ASM_MAC_MODE_ENUM mode;
        INPUT_OP input;
        OUTPUT_OP output;
    };
    static const MODE_ROW ROWS[] = {
        {ASM_MAC_MODE_OUTPUT_ONLY_9X9, &TWIN::cache_mac_out_input_signals_for_output_only_9x9_mode,
         &TWIN::cache_mac_out_output_data_for_output_only_9x9_mode},
        {ASM_MAC_MODE_OUTPUT_ONLY_12X12, &TWIN::cache_mac_out_input_signals_for_output_only_12x12_mode,
         &TWIN::cache_mac_out_output_data_for_output_only_12x12_mode},
        {ASM_MAC_MODE_OUTPUT_ONLY_18X18, &TWIN::cache_mac_out_input_signals_for_output_only_18x18_mode,
         &TWIN::cache_mac_out_output_data_for_output_only_18x18_mode},
        {ASM_MAC_MODE_ONE_ADDER_GRL, &TWIN::cache_mac_out_input_signals_for_1adder_mode,
         &TWIN::cache_mac_out_output_data_for_1adder_mode},
        {ASM_MAC_MODE_LOOPBACK, &TWIN::cache_mac_out_input_signals_for_loopback_mode,
         &TWIN::cache_mac_out_output_data_for_loopback_mode},
        {ASM_MAC_MODE_ACCUM_GRL, &TWIN::cache_mac_out_input_signals_for_accum_mode,
         &TWIN::cache_mac_out_output_data_for_accum_mode},
        {ASM_MAC_MODE_ACCUM_CHAINOUT, &TWIN::cache_mac_out_input_signals_for_accum_chainout_mode,
         &TWIN::cache_mac_out_output_data_for_accum_chainout_mode},
        {ASM_MAC_MODE_TWO_ADDERS_GRL, &TWIN::cache_mac_out_input_signals_for_2adder_mode,
         &TWIN::cache_mac_out_output_data_for_2adder_mode},
        {ASM_MAC_MODE_TWO_ADDERS_CHAINOUT, &TWIN::cache_mac_out_input_signals_for_2adder_chainout_mode,
         &TWIN::cache_mac_out_output_data_for_2adder_chainout_mode},
        {ASM_MAC_MODE_36X36_GRL, &TWIN::cache_mac_out_input_signals_for_36x36_mult_mode,
         &TWIN::cache_mac_out_output_data_for_36x36_mult_mode},
        {ASM_MAC_MODE_SHIFT, &TWIN::cache_mac_out_input_signals_for_shift_mode,
         &TWIN::cache_mac_out_output_data_for_shift_mode},
        {ASM_MAC_MODE_DOUBLE, &TWIN::cache_mac_out_input_signals_for_double_mode,
         &TWIN::cache_mac_out_output_data_for_double_mode},
    };
    for (const MODE_ROW& row : ROWS)
        if (row.mode == mode) {
            (this->*row.input)(mac_out, mac_out_index);
            (this->*row.output)(mac_out, block_y, mac_out_index);
            return;
        }
    ASMMAC_LEGACY_ERROR("Unsupported mode");
}

// Each mode's pair of operations runs the shared steps of its mode.
#define ASMMAC_TWIN_MODE(input_name, output_name, mode)                                                      \
    void TWIN::input_name(CDB_ATOM_NODE* mac_out, ulong32 index) { cache_input_signals(mode, mac_out, index); } \
    void TWIN::output_name(CDB_ATOM_NODE* mac_out, ulong32, ulong32 index) {                                 \
        cache_output_data(mode, mac_out, index);                                                             \
    }
ASMMAC_TWIN_MODE(cache_mac_out_input_signals_for_output_only_9x9_mode,
                 cache_mac_out_output_data_for_output_only_9x9_mode, ASM_MAC_MODE_OUTPUT_ONLY_9X9)
ASMMAC_TWIN_MODE(cache_mac_out_input_signals_for_output_only_12x12_mode,
                 cache_mac_out_output_data_for_output_only_12x12_mode, ASM_MAC_MODE_OUTPUT_ONLY_12X12)
ASMMAC_TWIN_MODE(cache_mac_out_input_signals_for_output_only_18x18_mode,
                 cache_mac_out_output_data_for_output_only_18x18_mode, ASM_MAC_MODE_OUTPUT_ONLY_18X18)
ASMMAC_TWIN_MODE(cache_mac_out_input_signals_for_1adder_mode, cache_mac_out_output_data_for_1adder_mode,
                 ASM_MAC_MODE_ONE_ADDER_GRL)
ASMMAC_TWIN_MODE(cache_mac_out_input_signals_for_loopback_mode, cache_mac_out_output_data_for_loopback_mode,
                 ASM_MAC_MODE_LOOPBACK)
ASMMAC_TWIN_MODE(cache_mac_out_input_signals_for_accum_mode, cache_mac_out_output_data_for_accum_mode,
                 ASM_MAC_MODE_ACCUM_GRL)
ASMMAC_TWIN_MODE(cache_mac_out_input_signals_for_accum_chainout_mode,
                 cache_mac_out_output_data_for_accum_chainout_mode, ASM_MAC_MODE_ACCUM_CHAINOUT)
ASMMAC_TWIN_MODE(cache_mac_out_input_signals_for_2adder_mode, cache_mac_out_output_data_for_2adder_mode,
                 ASM_MAC_MODE_TWO_ADDERS_GRL)
ASMMAC_TWIN_MODE(cache_mac_out_input_signals_for_2adder_chainout_mode,
                 cache_mac_out_output_data_for_2adder_chainout_mode, ASM_MAC_MODE_TWO_ADDERS_CHAINOUT)
ASMMAC_TWIN_MODE(cache_mac_out_input_signals_for_36x36_mult_mode, cache_mac_out_output_data_for_36x36_mult_mode,
                 ASM_MAC_MODE_36X36_GRL)
ASMMAC_TWIN_MODE(cache_mac_out_input_signals_for_shift_mode, cache_mac_out_output_data_for_shift_mode,
                 ASM_MAC_MODE_SHIFT)
ASMMAC_TWIN_MODE(cache_mac_out_input_signals_for_double_mode, cache_mac_out_output_data_for_double_mode,
                 ASM_MAC_MODE_DOUBLE)
#undef ASMMAC_TWIN_MODE

// ---- the shared steps of the input side ----

void TWIN::cache_input_signals(ASM_MAC_MODE_ENUM mode, CDB_ATOM_NODE* atom, ulong32 i) {
    const bool rlx = m_traits.structured_asic;
    const ulong32 r = i >> 1;
    const ulong32 h = i >> 2;
    const ulong32 second = rlx ? 1 : 4 * r + m_traits.second_data_record;
    row_reg_stats(4 * r).set_row_register_data(
        ROW_STATS::PREG, CUT_MAC_UTIL::is_pipeline_registered(atom, P(12)), CUT_MAC_UTIL::get_pipeline_clock(atom, P(12)),
        CUT_MAC_UTIL::get_pipeline_clear(atom, P(12)), s_clk_logical_to_physical_map, s_clr_logical_to_physical_map);
    if (two_rows(mode))
        row_reg_stats(second).set_row_register_data(
            ROW_STATS::PREG, CUT_MAC_UTIL::is_pipeline_registered(atom, P(14)),
            CUT_MAC_UTIL::get_pipeline_clock(atom, P(14)), CUT_MAC_UTIL::get_pipeline_clear(atom, P(14)),
            s_clk_logical_to_physical_map, s_clr_logical_to_physical_map);
    const bool signed_modes = mode >= ASM_MAC_MODE_OUTPUT_ONLY_18X18;
    if (signed_modes) {
        ASMMAC_LEGACY_CHECK(i <= m_traits.max_mac_out_index, "Illegal MAC_OUT Index");
        cache_mac_signal_preg_stats(entry_of(reg_stats_list(SIGN), 2 * h), atom, P(169));
        cache_mac_signal_preg_stats(entry_of(reg_stats_list(SIGN), 2 * h + 1), atom, P(170));
    }
    if (two_rows(mode))
        ASMMAC_LEGACY_CHECK(i == 0 || i == 4, "Illegal MAC_OUT index for this mode");
    const bool chained = mode == ASM_MAC_MODE_ACCUM_CHAINOUT || mode == ASM_MAC_MODE_TWO_ADDERS_CHAINOUT;
    const bool last = !chained || CUT_MAC_UTIL::get_chain_out_mac_out(atom) == nullptr;
    const bool test_mode = mode == ASM_MAC_MODE_36X36_GRL && cfg_is_on("dsp_enable_internal_test_mode", false);

    for (const STEP& s : mode_steps(mode)) {
        if ((s.when == IF_LAST && !last) || (s.when == IF_NOT_LAST && last) || (s.when == IF_TEST && !test_mode) ||
            (s.when == IF_NOT_TEST && test_mode))
            continue;
        const ulong32 entry = s.where == AT_R ? r : s.where == AT_R1 ? r + 1 : h;
        switch (s.kind) {
        case PROBE: {
            if (!probe_control(s.list, entry, atom, s.port, s.registers))
                break;
            const ulong32 index = s.stat_index == IDX_I ? i : s.stat_index == IDX_I2 || !rlx ? i + 2 : 1;
            if (s.stat == SAT_STAT)
                cache_sat_stats(index, mode, atom, P(s.port), P(s.round_port),
                                s.lsb == LSB_YES || (s.lsb == LSB_IF_CHAINED && !last));
            else if (s.stat == ROUND_STAT)
                cache_round_stats(index, mode, atom, P(s.port));
            break;
        }
        case INVERT:
            set_input_via_invert(entry_of(input_list(s.list), entry), atom, P(s.list == ZA ? 277 : s.list == RA ? 283 : 289),
                                 ZEN_ALL_ONES, s.registers != 0);
            break;
        case UNCONNECTED:
            for (int port : s.ports) {
                const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(P(port), CDB_NET_NO_LITERAL_INDEX);
                ASMMAC_LEGACY_CHECK(iterm == nullptr || !cdb_is_connected(iterm) || iterm->is_vcc_or_gnd(),
                                    "atom_iterm->is_vcc_or_gnd()");
            }
            break;
        case ADDERS:
            for (ulong32 k = 0; k < s.registers; ++k)
                cache_first_level_add_sub_stats(m_first_level_add_sub_stats.at(r + k), r + k,
                                                static_cast<ASM_MAC_MODE_ENUM>(s.mode), atom);
            break;
        case SECOND_ADDER:
            cache_second_level_add_sub_stats(m_second_level_add_sub_stats.at(h), r, atom);
            break;
        case LOOPBACK:
            m_loopback_stats.at(h).set_or_compare(MAC_LOOPBACK_STATS::LOOPBACK, IS_SET, 1,
                                                  "loopback_stats.loopback == 1");
            break;
        case CHAINOUT:
            m_chainout_stats.at(h).set_or_compare(MAC_CHAINOUT_STATS::CHAINOUT, IS_SET, 1,
                                                  "chainout_stats.chainout == 1");
            break;
        case VERIFY_CHAINOUT:
            verify_chainout_location(atom);
            break;
        case CHAININ_ZERO:
            cache_chainin_zero_stats(m_chainin_zero_stats.at(h), atom);
            break;
        }
    }
}

bool TWIN::is_tied_off(const CDB_ATOM_NODE* atom, int port) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(P(port), CDB_NET_NO_LITERAL_INDEX);
    return iterm != nullptr && iterm->is_vcc_or_gnd() && iterm->is_vcc() != atom->is_active_high(P(port));
}

bool TWIN::probe_control(MAC_INPUT_PORT_TYPE list, ulong32 entry, CDB_ATOM_NODE* atom, int port,
                         unsigned registers) {
    MAC_SOURCE_SIGNAL_DATA& signal = entry_of(input_list(list), entry);
    if (!probe_db_input(signal, atom, P(port), ZEN_ALL_ONES)) {
        set_input_via_invert(signal, atom, P(port), ZEN_ALL_ONES, false);
        return false;
    }
    if (is_tied_off(atom, port))
        return false;
    MAC_SIGNAL_REG_STATS& stats = entry_of(reg_stats_list(list), entry);
    if (registers & I)
        cache_mac_signal_ireg_stats(stats, atom, P(port));
    if (registers & PR)
        cache_mac_signal_preg_stats(stats, atom, P(port));
    if (registers & O)
        cache_mac_signal_oreg_stats(stats, atom, P(port));
    return true;
}

void TWIN::cache_output_data(ASM_MAC_MODE_ENUM mode, CDB_ATOM_NODE* atom, ulong32 i) {
    const bool rlx = m_traits.structured_asic;
    const ulong32 r = i >> 1;
    for (const OUTPUT_RECORD& record : output_records(mode)) {
        if (record.only_at_index_1 && (i & 3) != 1)
            continue;
        const ulong32 index = record.second ? (rlx ? 1 : 4 * r + 4) : (rlx ? 0 : 4 * r);
        const bool from_port = record.source == FROM_PORT;
        row_reg_stats(index).set_row_register_data(
            ROW_STATS::OREG_LOWER,
            from_port ? CUT_MAC_UTIL::is_output_port_registered(atom, OP(3))
                      : CUT_MAC_UTIL::is_output_register_used(atom, P(12)),
            from_port ? CUT_MAC_UTIL::get_output_port_clock(atom, OP(3))
                      : CUT_MAC_UTIL::get_output_register_clock(atom, P(12)),
            from_port ? CUT_MAC_UTIL::get_output_port_clear(atom, OP(3))
                      : CUT_MAC_UTIL::get_output_register_clear(atom, P(12)),
            s_clk_logical_to_physical_map, s_clr_logical_to_physical_map);
    }
}

// ---- round and saturation ----

ulong32 TWIN::calculate_round_position(ASM_MAC_MODE_ENUM mode, DB_INPUT_PORT_TYPE port, CDB_ATOM_NODE* atom) const {
    const ulong32 width = CUT_MAC_UTIL::get_round_saturate_width(atom, port);
    ulong32 base = 0, full = 0;
    if (mode >= ASM_MAC_MODE_OUTPUT_ONLY_18X18 && mode <= ASM_MAC_MODE_LOOPBACK)
        base = 15, full = 36;
    else if (mode == ASM_MAC_MODE_TWO_ADDERS_GRL)
        base = 17, full = 38;
    else if (mode == ASM_MAC_MODE_ACCUM_GRL || mode == ASM_MAC_MODE_ACCUM_CHAINOUT ||
             mode == ASM_MAC_MODE_TWO_ADDERS_CHAINOUT)
        base = 23, full = 44;
    else
        ASMMAC_LEGACY_ERROR("Mode does not support rounding");
    return width == full ? ZEN_ALL_ONES : base - width + 15;
}

ulong32 TWIN::calculate_sat_position(ASM_MAC_MODE_ENUM mode, DB_INPUT_PORT_TYPE port, CDB_ATOM_NODE* atom) const {
    const ulong32 width = CUT_MAC_UTIL::get_round_saturate_width(atom, port);
    if (mode >= ASM_MAC_MODE_OUTPUT_ONLY_18X18 && mode <= ASM_MAC_MODE_LOOPBACK)
        return 8 - width;
    if (mode == ASM_MAC_MODE_TWO_ADDERS_GRL)
        return 10 - width;
    if (mode == ASM_MAC_MODE_ACCUM_GRL || mode == ASM_MAC_MODE_ACCUM_CHAINOUT ||
        mode == ASM_MAC_MODE_TWO_ADDERS_CHAINOUT)
        return 16 - width;
    ASMMAC_LEGACY_ERROR("Mode does not support saturation");
}

void TWIN::cache_round_stats(ulong32 i, ASM_MAC_MODE_ENUM mode, CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE round_port) {
    MAC_ROUND_STATS& e = m_round_stats.at(i >> 1);
    MAC_ROUND_STATS& p = m_round_stats.at(2 * (i >> 2));
    const ulong32 mode_value = CUT_MAC_UTIL::get_round_mode(atom, round_port);
    const ulong32 pos = calculate_round_position(mode, round_port, atom);
    ASMMAC_LEGACY_CHECK(pos != ZEN_ALL_ONES, "Illegal round position");
    const ulong32 bias = mode_value == 1 ? 1 : 0;
    if (e.test(IS_SET)) {
        ASMMAC_LEGACY_CHECK(e.values[MAC_ROUND_STATS::BIAS] == bias, "Illegal round mode");
        ASMMAC_LEGACY_CHECK(p.values[MAC_ROUND_STATS::POSITION] == pos, "Illegal round position");
        return;
    }
    if (p.test(IS_SET) && &p != &e) {
        ASMMAC_LEGACY_CHECK(p.values[MAC_ROUND_STATS::POSITION] == pos, "Illegal round position");
        e.values[MAC_ROUND_STATS::BIAS] = bias;
        e.mark(IS_SET);
        return;
    }
    // The first atom of the half (or the even row after the odd one) states the half's position.
    e.values[MAC_ROUND_STATS::BIAS] = bias;
    e.mark(IS_SET);
    p.values[MAC_ROUND_STATS::POSITION] = pos;
}

void TWIN::cache_sat_stats(ulong32 i, ASM_MAC_MODE_ENUM mode, CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE sat_port,
                           DB_INPUT_PORT_TYPE round_port, bool lsb_must_be_bit_0) {
    MAC_SAT_STATS& e = m_sat_stats.at(i >> 1);
    MAC_SAT_STATS& p = m_sat_stats.at(2 * (i >> 2));
    MAC_ROUND_STATS& r = m_round_stats.at(2 * (i >> 2));
    const ulong32 mode_value = CUT_MAC_UTIL::get_saturate_mode(atom, sat_port);
    const ulong32 pos = calculate_sat_position(mode, sat_port, atom);
    const ulong32 asym = mode_value == 0 ? 1 : 0;
    const bool tied = !m_traits.structured_asic && is_tied_off(atom, 283);
    if (lsb_must_be_bit_0 && asym == 0 && static_cast<int>(sat_port) == 289 &&
        calculate_round_position(mode, round_port, atom) != ZEN_ALL_ONES)
        ASMMAC_LEGACY_ERROR("Symmetric saturation allowed only if LSB = bit 0");
    if (e.test(IS_SET)) {
        ASMMAC_LEGACY_CHECK(e.values[MAC_SAT_STATS::ASYMMETRIC] == asym, "Illegal saturation mode");
        ASMMAC_LEGACY_CHECK(p.values[MAC_SAT_STATS::POSITION] == pos, "Illegal saturation position");
        if (asym == 0 && r.test(MAC_ROUND_STATS::SYMSAT_POSITION)) {
            const ulong32 rpos = calculate_round_position(mode, round_port, atom);
            const bool bit_0 = rpos == ZEN_ALL_ONES;
            ASMMAC_LEGACY_CHECK(r.values[MAC_ROUND_STATS::POSITION] == (bit_0 ? 0 : rpos), "Illegal round position");
            ASMMAC_LEGACY_CHECK(p.values[MAC_SAT_STATS::SYMSAT_POS_SEL] == (bit_0 ? 1u : 0u),
                                "Illegal symmetric saturation LSB position");
        }
        return;
    }
    if (p.test(IS_SET) && &p != &e) {
        ASMMAC_LEGACY_CHECK(p.values[MAC_SAT_STATS::POSITION] == pos, "Illegal saturation position");
        e.values[MAC_SAT_STATS::ASYMMETRIC] = asym;
        e.mark(IS_SET);
    } else {
        e.values[MAC_SAT_STATS::ASYMMETRIC] = asym;
        e.mark(IS_SET);
        p.values[MAC_SAT_STATS::POSITION] = pos;
    }
    if (asym == 1)
        return;
    // Symmetric: which LSB the half saturates to.
    const ulong32 rpos = calculate_round_position(mode, round_port, atom);
    if (!r.test(IS_SET) && !r.test(MAC_ROUND_STATS::SYMSAT_POSITION)) {
        r.mark(MAC_ROUND_STATS::SYMSAT_POSITION);
        const bool bit_0 = rpos == ZEN_ALL_ONES || tied;
        r.values[MAC_ROUND_STATS::POSITION] = bit_0 ? 0 : rpos;
        p.values[MAC_SAT_STATS::SYMSAT_POS_SEL] = bit_0 ? 1 : 0;
        return;
    }
    if (tied) {
        p.values[MAC_SAT_STATS::SYMSAT_POS_SEL] = 1;
    } else if (rpos == ZEN_ALL_ONES) {
        ASMMAC_LEGACY_CHECK(r.values[MAC_ROUND_STATS::POSITION] == 0, "Illegal round position");
        p.values[MAC_SAT_STATS::SYMSAT_POS_SEL] = 1;
    } else {
        ASMMAC_LEGACY_CHECK(r.values[MAC_ROUND_STATS::POSITION] == rpos, "Illegal round position");
        p.values[MAC_SAT_STATS::SYMSAT_POS_SEL] = 0;
    }
}

// ---- cascade ----

void TWIN::cache_cascade_stats(MAC_CASCADE_STATS& stats, ulong32 row, ulong32 z, CDB_ATOM_NODE* mult) {
    using C = MAC_CASCADE_STATS;
    const bool rlx = m_traits.structured_asic;
    const ASM_MAC_MODE_ENUM mode = get_mode(row);
    const bool mode_9 = mode == ASM_MAC_MODE_OUTPUT_ONLY_18X18;
    const ulong32 in_group = rlx ? row % 4 : row % 2;
    const bool first = rlx ? in_group == 0 : (in_group == 0 && z == 0);
    const bool last = rlx ? in_group == (mode_9 ? 1u : 3u) : (in_group == 1 && z == (mode_9 ? 0u : 1u));
    const bool tapout = rlx ? in_group == 3 : (in_group == 1 && z == 1);
    auto set = [&](C::FIELD field, ulong32 value, const char* text) {
        stats.set_or_compare(field, C::bit(field), value, text);
    };
    CDB_ATOM_NODE* scan_out = CUT_MAC_UTIL::get_scan_out_mult(mult, P(12));

    if (first) {
        if (scan_out != nullptr)
            set(C::CASCADE, 1, "Invalid cascade signal");
        const bool first_in = get_scan_in_mult_extra(mult, P(12)) != nullptr && input_from_mult(mult);
        set(C::CASCADE_1ST, first_in ? 1 : 0, "Invalid cascade signal");
    } else {
        const bool in = CUT_MAC_UTIL::get_scan_in_mult(mult, P(12)) != nullptr && input_from_mult(mult);
        set(C::CASCADE, in ? 1 : 0, "Invalid cascade signal");
    }
    const bool cascade = stats.test(C::bit(C::CASCADE)) && stats.values[C::CASCADE] == 1;
    if (cascade && last) {
        set(C::SCANOUTA_CLOCK, CUT_MAC_UTIL::get_output_port_clock(mult, OP(106)), "Illegal scanouta_clock");
        ulong32 reg = 0;
        if (CUT_MAC_UTIL::is_output_port_registered(mult, OP(106))) {
            reg = 1;
            ASMMAC_LEGACY_CHECK(stats.values[C::SCANOUTA_CLOCK] != ZEN_ALL_ONES, "cascade_stats.scanouta_clock!=-1");
        }
        set(C::SCANOUTA_REG, reg, "Illegal scanouta reg");
        set(C::CASCADE_OUT, scan_out != nullptr ? 1 : 0, "Invalid cascade signal");
    }
    const CDB_ATOM_OTERM* scan_oterm = mult->get_output_term_by_type(OP(106), 0);
    const unsigned fanouts = scan_oterm == nullptr ? 0 : scan_oterm->get_number_of_fanout();
    if (tapout) {
        ulong32 value = 1;
        if (fanouts == 0) {
            value = 0;
        } else if (fanouts == 1 && scan_out != nullptr) {
            const CDB_RE_OBJECT* re_oterm = scan_oterm->get_equivalent_re_oterm();
            ASMMAC_LEGACY_CHECK(re_oterm != nullptr && re_oterm->get_number_of_fanout() > 0 &&
                                    re_oterm->get_fanout().front() != nullptr,
                                "re_iterm != NULL");
            const CDB_RE_NODE* node = re_oterm->get_fanout().front()->get_my_node();
            const CDB_ATOM_NODE* atom = node == nullptr ? nullptr : node->get_atom();
            if (atom != nullptr && atom->is_mac_mult())
                value = 0;
        }
        set(C::CASCADE_TAPOUT, value, "Invalid rtapout setting");
    }
    const bool allowed = mode_9 || (mode >= ASM_MAC_MODE_ACCUM_GRL && mode <= ASM_MAC_MODE_TWO_ADDERS_CHAINOUT);
    if (!allowed && cascade)
        ASMMAC_LEGACY_ERROR("This mode does not support cascading");
    if (mode_9 && cascade) {
        const ulong32 k = row >> 1;
        for (ulong32 record : {8 * k + 2, 8 * k + 3, 8 * k + 6, 8 * k + 7})
            ASMMAC_LEGACY_CHECK(record >= m_row_data_reg_stats.size() || !m_row_data_reg_stats[record].get_ireg_lower(),
                                "Illegal input register usage");
    }
    const bool first_cascade = stats.test(C::bit(C::CASCADE_1ST)) && stats.values[C::CASCADE_1ST] == 1;
    if ((cascade || first_cascade) && scan_out != nullptr)
        check_scan_out_routing(mult, row, z, last, mode_9, fanouts);
}

void TWIN::check_scan_out_routing(CDB_ATOM_NODE* mult, ulong32, ulong32 z, bool last, bool mode_9,
                                  unsigned fanouts) {
    const bool rlx = m_traits.structured_asic;
    const DEV_LOCATION s = location_of(m_die_info, mult->get_routing_element()->get_global_id());
    const CDB_ATOM_OTERM* scan_oterm = mult->get_output_term_by_type(OP(106), 0);
    auto location_of_atom = [&](const CDB_ATOM_NODE* atom) {
        return location_of(m_die_info, atom->get_routing_element()->get_global_id());
    };
    if (!last) {
        ASMMAC_LEGACY_CHECK(fanouts == 1, "Illegal fanout of SCANOUTA port from MAC_MULT");
        if (rlx)
            return;
        const CDB_RE_OBJECT* re_oterm = scan_oterm->get_equivalent_re_oterm();
        ASMMAC_LEGACY_CHECK(re_oterm != nullptr && re_oterm->get_number_of_fanout() > 0 &&
                                re_oterm->get_fanout().front() != nullptr,
                            "re_iterm != NULL");
        const CDB_RE_NODE* node = re_oterm->get_fanout().front()->get_my_node();
        const CDB_ATOM_NODE* target = node == nullptr ? nullptr : node->get_atom();
        if (target == nullptr || !target->is_mac_mult())
            return;
        const DEV_LOCATION t = location_of_atom(target);
        if (mode_9) {
            ASMMAC_LEGACY_CHECK(t[DEV_LOCATION_Y] == s[DEV_LOCATION_Y] - 1,
                                "Illegal placement for using scanchain dedicated routing");
            ASMMAC_LEGACY_CHECK(t[DEV_LOCATION_Z] == 0, "Illegal placement of 18x18 mode multiplier");
        } else if (z == 1) {
            ASMMAC_LEGACY_CHECK(t[DEV_LOCATION_Y] == s[DEV_LOCATION_Y] - 1 && t[DEV_LOCATION_Z] == 0,
                                "Illegal placement for using scanchain dedicated routing");
        } else if (z == 0) {
            ASMMAC_LEGACY_CHECK(t[DEV_LOCATION_Y] == s[DEV_LOCATION_Y] && t[DEV_LOCATION_Z] == 1,
                                "Illegal placement for using scanchain dedicated routing");
        } else {
            ASMMAC_LEGACY_ERROR("Illegal location of MAC_MULT");
        }
        return;
    }
    if (fanouts == 0)
        return;
    const CDB_RE_OBJECT* re_oterm = scan_oterm->get_equivalent_re_oterm();
    if (re_oterm == nullptr)
        return;
    for (const CDB_RE_OBJECT* fanout : re_oterm->get_fanout()) {
        ASMMAC_LEGACY_CHECK(fanout != nullptr, "re_iterm != NULL");
        const CDB_RE_NODE* node = fanout->get_my_node();
        const CDB_ATOM_NODE* target = node == nullptr ? nullptr : node->get_atom();
        if (target == nullptr || !target->is_mac_mult())
            continue;
        const DEV_LOCATION t = location_of_atom(target);
        ASMMAC_LEGACY_CHECK(t[DEV_LOCATION_X] == s[DEV_LOCATION_X], "Illegal scanout location");
        ASMMAC_LEGACY_CHECK(t[DEV_LOCATION_Y] >= s[DEV_LOCATION_Y] - 4 && t[DEV_LOCATION_Y] <= s[DEV_LOCATION_Y] - 1,
                            "Illegal scanout location");
        DEV_LOCATION block;
        block[DEV_LOCATION_X] = t[DEV_LOCATION_X];
        block[DEV_LOCATION_Y] = t[DEV_LOCATION_Y] - 1;
        block[DEV_LOCATION_Z] = 0;
        bool found = m_die_info->get_global_id(block, 262) != DEV_ILLEGAL_GLOBAL_ID;
        if (!found) {
            block[DEV_LOCATION_Y] = t[DEV_LOCATION_Y] - 3;
            found = m_die_info->get_global_id(block, 262) != DEV_ILLEGAL_GLOBAL_ID;
        }
        ASMMAC_LEGACY_CHECK(found, "Illegal scanout location");
        return;
    }
}
