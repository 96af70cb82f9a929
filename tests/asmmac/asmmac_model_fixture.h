// The context of one DSP-model test: a device of DSP blocks (element 262) with their output rows (282),
// the constants of the DSP block type, the device and routing proxies and the settings interface, and
// builders for multiplier and mac_out atoms placed in a block, their routed or constant inputs and the
// routing elements their results drive.
#pragma once

#include "asm_module_test.h"
#include "asmmac_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "netutil/cut_mac_util.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace asmmac_model_test {

const char* const TAG = "ASMMAC";

inline DB_INPUT_PORT_TYPE P(int n) {
    return static_cast<DB_INPUT_PORT_TYPE>(n);
}
inline DB_OUTPUT_PORT_TYPE OP(int n) {
    return static_cast<DB_OUTPUT_PORT_TYPE>(n);
}

// The single-MAC model base with the family answers a test sets and its caching helpers opened.
class TEST_SINGLE_MAC_MODEL : public ASM_SINGLE_MAC_MODEL {
public:
    explicit TEST_SINGLE_MAC_MODEL(const std::vector<MAC_SECONDARY_INPUT_INTERFACE>& table)
        : ASM_SINGLE_MAC_MODEL(table, false) {}

    void process_atom_mac_mult(CDB_ATOM_NODE*, ulong32, ulong32, ulong32, ulong32) override {}
    void process_atom_mac_out(CDB_ATOM_NODE*, ulong32, ulong32) override {}
    void process_end_of_phase(DEV_LOCATION&) override {}
    using ASM_SINGLE_MAC_MODEL::process_end_of_phase;
    ASM_MAC_MODE_ENUM get_mode(ulong32) const override {
        ++mode_asked;
        return mode;
    }
    ulong32 get_base_width(ulong32) const override {
        ++width_asked;
        return width;
    }

    using ASM_SINGLE_MAC_MODEL::cache_mac_driver_data;
    using ASM_SINGLE_MAC_MODEL::cache_mac_signal_ireg_stats;
    using ASM_SINGLE_MAC_MODEL::cache_mac_signal_oreg_stats;
    using ASM_SINGLE_MAC_MODEL::cache_register_controls;
    using ASM_SINGLE_MAC_MODEL::check_pia_connection;
    using ASM_SINGLE_MAC_MODEL::look_up_physical;
    using ASM_SINGLE_MAC_MODEL::probe_db_input;
    using ASM_SINGLE_MAC_MODEL::probe_db_input_bypass_scan_sel;
    using ASM_SINGLE_MAC_MODEL::set_input_via_invert;

    SOURCE_LINES& lines(MAC_INPUT_PORT_TYPE type) { return input_list(type); }
    REG_STATS_LIST& stats(MAC_INPUT_PORT_TYPE type) { return reg_stats_list(type); }
    ASM_MAC_ROW_DATA_REG_STATS& row_stats(ulong32 row) { return m_row_data_reg_stats.at(row); }
    void add_reg_control_list(MAC_REG_CONTROL_TYPE type, REG_CONTROL_LIST* list) {
        m_mac_reg_control_lists[type] = list;
    }
    // The register controls of one atom as the Korrin model caches them: enables, clocks, clears.
    void cache_controls(CDB_ATOM_NODE* atom, ulong32 block_y) {
        cache_register_controls(input_list(CE), atom, P(8), s_ce_logical_to_physical_map, block_y);
        cache_register_controls(input_list(CLK), atom, P(7), s_clk_logical_to_physical_map, block_y);
        cache_register_controls(input_list(CLR), atom, P(6), s_clr_logical_to_physical_map, block_y);
    }

    ASM_MAC_MODE_ENUM mode = ASM_MAC_MODE_OUTPUT_ONLY;
    ulong32 width = 18;
    mutable int mode_asked = 0;
    mutable int width_asked = 0;

protected:
    void cache_fundamentals(CDB_ATOM_NODE*, CDB_ATOM_NODE*) override {}
};

class MAC_MODEL_TEST : public zen_test::ASM_MODULE_TEST {
protected:
    static constexpr long32 BLOCK_Y = 20;

    void TearDown() override {
        release();
        zen_test::ASM_MODULE_TEST::TearDown();
    }

    // A device of `blocks` DSP blocks of height `height` at (10 + 3b, 20), each with `height` output
    // rows beside it (Korrin's layout: X + 1, the block's Y, one sub-location per local row); the DSP
    // constants (4 lines of each control kind, 2 of ADD_NSUB, SIGN and ZERO_ACC, 18 lines per row) with
    // `overrides` (type -> value).
    void set_up(int family, ulong32 blocks = 2, ulong32 height = 8, std::map<int, ulong32> overrides = {}) {
        release();
        m_height = height;
        make_device(family, "MACDEV");
        for (int element : {262, 282, 300})
            data->add_element(DEV_ELEMENT_ENUM(element)).set_int_data(1, 1);
        for (ulong32 b = 0; b < blocks; ++b)
            add_block(block_x(b), BLOCK_Y);
        for (ulong32 b = 0; b < blocks; ++b)
            for (ulong32 s = 0; s < height; ++s) {
                DEV_GID_RECORD* row = data->add_gid(m_next_gid++, DEV_ELEMENT_ENUM(282));
                row->location[DEV_LOCATION_X] = block_x(b) + 1;
                row->location[DEV_LOCATION_Y] = BLOCK_Y;
                row->location[DEV_LOCATION_SUB_LOC] = static_cast<long32>(s);
            }
        open_device(family);
        std::map<int, ulong32> constants;
        for (int type = 187; type <= 209; ++type)
            constants[type] = 4;
        constants[187] = height;
        constants[194] = constants[198] = constants[199] = 2;
        constants[207] = 18;
        for (const auto& o : overrides)
            constants[o.first] = o.second;
        load_dirt("{\"type\": 1, \"children\": [{\"type\": 57, \"children\": [" + block_table_json(constants) +
                  "]}]}");
        ASSERT_NE(dirt, nullptr);
        register_context(family);
    }

    void release() { release_context(); }

    // After device data were added: a new die and proxy over them.
    void refresh_die() {
        die = std::make_unique<DEV_DIE_INFO>(data);
        proxy = std::make_unique<ASM_DDB_PROXY>(basic.get(), die.get(), nullptr, nullptr, DEV_SPEED_ENUM(6));
        ASM_MODEL::register_ddb_proxy(proxy.get());
    }

    static long32 block_x(ulong32 b) { return 10 + 3 * static_cast<long32>(b); }

    ulong32 add_block(long32 x, long32 y) {
        const ulong32 gid = m_next_gid++;
        DEV_GID_RECORD* block = data->add_gid(gid, DEV_ELEMENT_ENUM(262));
        block->location[DEV_LOCATION_X] = x;
        block->location[DEV_LOCATION_Y] = y;
        return gid;
    }

    // A routing element of that type at a place of the die (components below 0 are left absent).
    CDB_RE_NODE* place_node(int type, long32 x, long32 y, long32 sub_loc = -1, long32 index = -1,
                            CDB_ATOM_NODE* atom = nullptr) {
        const ulong32 gid = m_next_gid++;
        DEV_GID_RECORD* record = data->add_gid(gid, DEV_ELEMENT_ENUM(300));
        record->location[DEV_LOCATION_X] = x;
        record->location[DEV_LOCATION_Y] = y;
        if (sub_loc >= 0)
            record->location[DEV_LOCATION_SUB_LOC] = sub_loc;
        if (index >= 0)
            record->location[DEV_LOCATION_INDEX] = index;
        return re.add_node(type, gid, atom);
    }

    // A multiplier of block b on local row `row` (Korrin: Y = block Y + H - 2 - row) at sub-location s.
    CDB_ATOM_NODE* mult(ulong32 b, ulong32 row, ulong32 s = 0, unsigned width = 18) {
        CDB_ATOM_NODE* atom = atoms.add_atom(12, "mult" + std::to_string(m_next_gid));
        place_node(12, block_x(b), BLOCK_Y + static_cast<long32>(m_height) - 2 - static_cast<long32>(row),
                   static_cast<long32>(s), -1, atom);
        CUT_MAC_UTIL::set_base_width(atom, width);
        return atom;
    }
    // A mac_out of block b at mac_out index `index`, its mode bit set (-1: none).
    CDB_ATOM_NODE* mac_out(ulong32 b, ulong32 index, int mode_bit = 30) {
        CDB_ATOM_NODE* atom = atoms.add_atom(13, "out" + std::to_string(m_next_gid));
        place_node(13, block_x(b) + 1, BLOCK_Y, static_cast<long32>(index), -1, atom);
        if (mode_bit >= 0)
            atoms.set_bit(atom, mode_bit);
        return atom;
    }
    // The multiplier's result (port 3 bit 0) into the mac_out's data input (port 12 bit 0).
    void feed(CDB_ATOM_NODE* m, CDB_ATOM_NODE* out) {
        CDB_ATOM_ITERM* iterm = atoms.connect(m, OP(3), 0, out, P(12), 0);
        re.connect(m->get_routing_element(), out->get_routing_element(), iterm->get_port_index());
    }
    // Drives input (port, index) of the atom from a new logic cell through a routing element of that type
    // at (x, y); returns the element.
    CDB_RE_NODE* drive(CDB_ATOM_NODE* atom, int port, unsigned short index, int type, long32 x, long32 y) {
        CDB_ATOM_NODE* source = atoms.add_atom(2, "src" + std::to_string(m_next_gid));
        re.add_node(2, m_next_gid++, source);
        CDB_ATOM_ITERM* iterm = atoms.connect(source, DB_COMB_OUT, 0, atom, P(port), index);
        CDB_RE_NODE* driver = place_node(type, x, y);
        re.connect(source->get_routing_element(), driver, 0, DB_COMB_OUT);
        re.connect(driver, atom->get_routing_element(), iterm->get_port_index());
        m_driver_sources[driver] = source;
        return driver;
    }
    // Drives input (port, index) of the atom from a routing element made by drive (one net, two sinks).
    void share(CDB_ATOM_NODE* atom, int port, unsigned short index, CDB_RE_NODE* driver) {
        CDB_ATOM_ITERM* iterm =
            atoms.connect(m_driver_sources.at(driver), DB_COMB_OUT, 0, atom, P(port), index);
        re.connect(driver, atom->get_routing_element(), iterm->get_port_index());
    }
    // A register control of block b driven from the routing line into the block at row offset `offset`.
    CDB_RE_NODE* drive_control(CDB_ATOM_NODE* atom, int port, unsigned short index, ulong32 b,
                               long32 offset) {
        return drive(atom, port, index, 191, block_x(b), BLOCK_Y + offset);
    }
    // A constant input; a control port accepts either level (its floating input inverts).
    void tie(CDB_ATOM_NODE* atom, int port, unsigned short index, bool vcc) {
        atom->set_port_answer(P(port), CDB_ATOM_PORT_FLOAT_INVERTS, true);
        if (vcc)
            atoms.tie_vcc(atom, P(port), index);
        else
            atoms.tie_gnd(atom, P(port), index);
    }
    // Result bit `bit` of output port `port` into a new sink, through a routing element of type 210 whose
    // place (line index e, Y for local row r) names output line (r, e) of block b.
    CDB_RE_NODE* drive_result(CDB_ATOM_NODE* out, int port, unsigned short bit, ulong32 r, ulong32 e,
                              int type = 210) {
        CDB_ATOM_NODE* sink = atoms.add_atom(2, "sink" + std::to_string(m_next_gid));
        re.add_node(2, m_next_gid++, sink);
        atoms.connect(out, OP(port), bit, sink, P(0), 0);
        CDB_ATOM_OTERM* oterm = out->get_output_term_by_type(OP(port), bit);
        unsigned place = 0;
        while (out->get_output_term(place) != oterm)
            ++place;
        CDB_RE_NODE* node = out->get_routing_element();
        while (node->get_number_of_oterms() <= place)
            node->add_output_term(OP(port));
        CDB_RE_NODE* driver = place_node(type, block_x(0) + 1,
                                         static_cast<long32>(m_height) + BLOCK_Y - 1 - static_cast<long32>(r),
                                         -1, static_cast<long32>(e));
        re.input(driver, 0)->set_source(node->get_output_term(place));
        return driver;
    }

    // The secondary input table of Korrin, for models built outside the MAC model.
    static const std::vector<ASM_MAC_MODEL_SPACE::MAC_SECONDARY_INPUT_INTERFACE>& korrin_table() {
        static const std::vector<ASM_MAC_MODEL_SPACE::MAC_SECONDARY_INPUT_INTERFACE> table = {
            {P(6), 0, 6}, {P(7), 0, 5}, {P(8), 0, 5}, {P(6), 1, 4}, {P(7), 1, 4}, {P(8), 1, 4},
            {P(6), 2, 3}, {P(7), 2, 3}, {P(8), 2, 3}, {P(7), 3, 2}, {P(8), 3, 2}, {P(6), 3, 1}};
        return table;
    }

    ulong32 m_height = 8;
    std::map<CDB_RE_NODE*, CDB_ATOM_NODE*> m_driver_sources;
};

} // namespace asmmac_model_test
