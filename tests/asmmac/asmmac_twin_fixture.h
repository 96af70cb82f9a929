// The context of a Grendal or RLX model test: DSP blocks of four rows at (10 + 3b, 20, Z 0), multipliers
// placed on a row of a block (Grendal: Y = 20 + 4 - 1 - row, Z the place in the row; RLX: Y = 20 + 4 -
// row), mac_outs at the block's place, and the models with their caches opened.
#pragma once

#include "asmmac_model_fixture.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "settingsfile/cfg_settings.h"

namespace asmmac_model_test {

// A twin model with its caches opened for tests.
template <typename MODEL> class OPEN_TWIN : public MODEL {
public:
    explicit OPEN_TWIN(const std::vector<ASM_MAC_MODEL_SPACE::MAC_SECONDARY_INPUT_INTERFACE>& table)
        : MODEL(table, false) {}

    using MODEL::cache_fundamentals;
    using MODEL::cache_mac_out_input_signals_for_36x36_mult_mode;
    using MODEL::cache_mac_out_input_signals_for_output_only_18x18_mode;
    using MODEL::cache_cascade_stats;
    using MODEL::cache_first_level_add_sub_stats;
    using MODEL::cache_round_stats;
    using MODEL::cache_sat_stats;
    using MODEL::cache_structured_asic_cell;
    using MODEL::calculate_round_position;
    using MODEL::m_reg_controls;
    using MODEL::m_row_data_lines;
    using MODEL::look_up_physical;
    using MODEL::m_cascade_stats;
    using MODEL::m_chainin_zero_stats;
    using MODEL::m_chainout_stats;
    using MODEL::m_first_level_add_sub_stats;
    using MODEL::m_loopback_stats;
    using MODEL::m_round_stats;
    using MODEL::m_sat_stats;
    using MODEL::m_second_level_add_sub_stats;
    using MODEL::m_switch_input_stats;
    using MODEL::m_row_data_reg_stats;
    using MODEL::m_sign_reg_stats;
    using MODEL::m_zero_acc_reg_stats;
    using MODEL::s_clk_logical_to_physical_map;

    const ASM_SINGLE_MAC_MODEL::SOURCE_LINES& lines(ASM_SINGLE_MAC_MODEL::MAC_INPUT_PORT_TYPE type) {
        return this->input_list(type);
    }
    const ASM_SINGLE_MAC_MODEL::REG_STATS_LIST& stats(ASM_SINGLE_MAC_MODEL::MAC_INPUT_PORT_TYPE type) {
        return this->reg_stats_list(type);
    }
};
using GRENDAL = OPEN_TWIN<ASM_SINGLE_MAC_MODEL_GRENDAL>;
using RLX = OPEN_TWIN<ASM_SINGLE_MAC_MODEL_RLX>;

class TWIN_TEST : public MAC_MODEL_TEST {
protected:
    void TearDown() override {
        ASM_MODEL::register_chip(nullptr);
        cfg_reset();
        MAC_MODEL_TEST::TearDown();
    }

    // Blocks of four rows; every other DSP constant 4 unless overridden (207: 18 lines per row).
    void set_up_twin(int family, ulong32 blocks = 2, std::map<int, ulong32> overrides = {}) {
        m_family = family;
        // Four sign lines (two per half), a zero-accumulate line per half.
        overrides.insert({198, 4});
        set_up(family, 0, 4, overrides);
        for (ulong32 b = 0; b < blocks; ++b)
            place_record(262, block_x(b), BLOCK_Y, 0);
        refresh_die();
    }

    // A new gid of that element at (x, y, z).
    ulong32 place_record(int element, long32 x, long32 y, long32 z) {
        const ulong32 gid = m_next_gid++;
        DEV_GID_RECORD* record = data->add_gid(gid, DEV_ELEMENT_ENUM(element));
        record->location[DEV_LOCATION_X] = x;
        record->location[DEV_LOCATION_Y] = y;
        record->location[DEV_LOCATION_Z] = z;
        return gid;
    }

    bool rlx() const { return m_family == 31 || m_family == 32; }

    // A multiplier of block b on `row`, at place z of the row (Grendal), of that base width.
    CDB_ATOM_NODE* twin_mult(ulong32 b, ulong32 row, ulong32 z = 0, unsigned width = 18, long32 rows = 4) {
        CDB_ATOM_NODE* atom = atoms.add_atom(12, "mult" + std::to_string(m_next_gid));
        const long32 y = BLOCK_Y + rows - static_cast<long32>(row) - (rlx() ? 0 : 1);
        re.add_node(12, place_record(300, block_x(b), y, static_cast<long32>(z)), atom);
        CUT_MAC_UTIL::set_base_width(atom, width);
        return atom;
    }
    // A mac_out of block b in that mode (CUT_MAC_MODE_ENUM value).
    CDB_ATOM_NODE* twin_out(ulong32 b, int cut_mode) {
        CDB_ATOM_NODE* atom = atoms.add_atom(13, "out" + std::to_string(m_next_gid));
        re.add_node(13, place_record(300, block_x(b), BLOCK_Y, 0), atom);
        CUT_MAC_UTIL::set_mode(atom, static_cast<CUT_MAC_MODE_ENUM>(cut_mode));
        return atom;
    }

    // The mult's result into data input `port` (bit 0) of the mac_out.
    void feed_into(CDB_ATOM_NODE* m, CDB_ATOM_NODE* out, int port) {
        CDB_ATOM_ITERM* iterm = atoms.connect(m, OP(3), 0, out, P(port), 0);
        re.connect(m->get_routing_element(), out->get_routing_element(), iterm->get_port_index());
    }
    // The scan-out of `from` (output 106 bit 0) into data input 12 bit 0 of `to`, through the routing.
    void scan_chain(CDB_ATOM_NODE* from, CDB_ATOM_NODE* to) {
        CDB_ATOM_ITERM* iterm = atoms.connect(from, OP(106), 0, to, P(12), 0);
        re.connect(from->get_routing_element(), to->get_routing_element(), iterm->get_port_index(), OP(106));
    }
    // Both sign inputs of a multiplier tied to ground, the first one grounded inside the block.
    void ground_signs(CDB_ATOM_NODE* m) {
        tie(m, 169, CDB_NET_NO_LITERAL_INDEX, false);
        tie(m, 170, CDB_NET_NO_LITERAL_INDEX, false);
        CUT_MAC_UTIL::set_input_port_internally_grounded(m, P(169));
    }
    // Clock, enable and clear lines 0 and 1 of the atom on the block's control lines 0 and 1 (Grendal:
    // rows 3 and 2 above the block).
    void drive_controls(CDB_ATOM_NODE* atom) {
        for (int port : {6, 7, 8})
            for (unsigned short i = 0; i < 2; ++i)
                drive_control(atom, port, i, 0, 3 - i);
    }

    // The design's migration targets (part names).
    void migrate_to(const std::set<std::string>& parts) {
        chip.set_dev_mig_targeted_device(parts);
        ASM_MODEL::register_chip(&chip);
    }

    // Grendal's register-control entries: line k of each control kind at 3 - k rows above the block.
    static const std::vector<ASM_MAC_MODEL_SPACE::MAC_SECONDARY_INPUT_INTERFACE>& TABLE_T() {
        static const std::vector<ASM_MAC_MODEL_SPACE::MAC_SECONDARY_INPUT_INTERFACE> table = {
            {P(6), 0, 3}, {P(7), 0, 3}, {P(8), 0, 3}, {P(6), 1, 2}, {P(7), 1, 2}, {P(8), 1, 2},
            {P(6), 2, 1}, {P(7), 2, 1}, {P(8), 2, 1}, {P(7), 3, 0}, {P(8), 3, 0}, {P(6), 3, 0}};
        return table;
    }
    static const std::vector<ASM_MAC_MODEL_SPACE::MAC_SECONDARY_INPUT_INTERFACE>& no_table() {
        static const std::vector<ASM_MAC_MODEL_SPACE::MAC_SECONDARY_INPUT_INTERFACE> table;
        return table;
    }

    int m_family = 42;
    CDB_CHIP_DB_ENTRY chip;
};

} // namespace asmmac_model_test
