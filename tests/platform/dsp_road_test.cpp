// The stand-ins' DSP road: the DSP utility's per-atom answers from a project's settings (and their
// defaults), KR20's DSP block layout, and the placer's DSP groups, input lines and output lines (on KR20,
// and on MI10's Parvex blocks).
#include "zen_test.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_term.h"
#include "compframe/cmp_project.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "hierbase/hdb_instance_name.h"
#include "msgcore/msg_post.h"
#include "netutil/cut_mac_util.h"
#include "placeengine/fmain_placer.h"
#include "routenet/cdb_re_netlist.h"

#include <memory>
#include <string>
#include <vector>

namespace {

const ACF_VARIABLE_TYPE_ENUM LOCATION_VARIABLE = static_cast<ACF_VARIABLE_TYPE_ENUM>(200);

DEV_LOCATION location_of(ulong32 gid) {
    DEV_LOCATION loc;
    EXPECT_TRUE(DMGR_UTILITY::get_current_device()->get_die_info()->get_location(gid, loc)) << gid;
    return loc;
}

// A project on KR20 (or the part given) whose atoms the test adds: pins 1 (clock) and 2, 3 (data), then
// its own atoms.
std::string project(const std::string& atoms, const std::string& connections,
                    const std::string& chip = R"("family": "Korrin", "device": "KR20F256C6")") {
    return R"({"format": 1, "revision": "t", "chip": {"name": "t", )" + chip + R"(},
  "atoms": [
    {"id": 1, "type": "CDB_ATOM_PIN", "name": "clk", "hpath": "top|clk", "pin": "input"},
    {"id": 2, "type": "CDB_ATOM_PIN", "name": "x", "hpath": "top|x", "pin": "input"},
    {"id": 3, "type": "CDB_ATOM_PIN", "name": "y", "hpath": "top|y", "pin": "input"})" +
           atoms + R"(],
  "connections": [)" +
           connections + "]}";
}

class DspRoadTest : public zen_test::STANDIN_TEST {
protected:
    void open(const std::string& text, const char* part = "KR20F256C6") {
        std::string error;
        m_project = cmp_open_project_text(text, "", "dsp_road_test_project", &error);
        ASSERT_NE(m_project, nullptr) << error;
        ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string(part)));
    }
    void TearDown() override {
        m_project.reset();
        STANDIN_TEST::TearDown();
    }
    CDB_ATOM_NODE* atom(const std::string& name) const {
        return m_project->get_atom_netlist()->find_node_by_name(name);
    }
    // The routing element that drives the atom's input (port, index).
    CDB_RE_NODE* driver(const std::string& name, int port, unsigned short index) const {
        const CDB_ATOM_ITERM* iterm =
            atom(name)->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(port), index);
        const CDB_RE_OBJECT* source = iterm != nullptr && iterm->get_equivalent_re_iterm() != nullptr
                                          ? iterm->get_equivalent_re_iterm()->get_source()
                                          : nullptr;
        return source != nullptr ? source->get_my_node() : nullptr;
    }

    std::unique_ptr<CMP_PROJECT> m_project;
};

// A one-adder group (multipliers a and b into s) and an output-only one (c into t), each with its mode
// bit; a's settings name its width and registers, c's leave them to their defaults.
const char* const GROUPS = R"(,
    {"id": 10, "type": "CDB_ATOM_MAC_MULT", "name": "a", "hpath": "top|a", "settings": {
      "uint": {"CGA_UINT_MAC_BASE_WIDTH": 18},
      "uint_vec": {"CGA_UINT_VEC_MAC_INPUT_REGISTERS": [12, 1, 2, 13, 0, 0],
                   "CGA_UINT_VEC_MAC_PIPELINE_REGISTERS": [169, 3, 0],
                   "CGA_UINT_VEC_MAC_OUTPUT_REGISTERS": [170, 2, 1],
                   "CGA_UINT_VEC_MAC_REGISTERED_OUTPUTS": [3, 1, 0],
                   "CGA_UINT_VEC_MAC_ZERO_INPUTS": [13], "CGA_UINT_VEC_MAC_GROUNDED_INPUTS": [169],
                   "CGA_UINT_VEC_MAC_ORIGINAL_WIDTHS": [12, 16]},
      "bool": {"CGA_BOOL_MAC_BYPASS_MULTIPLIER": true}}},
    {"id": 11, "type": "CDB_ATOM_MAC_MULT", "name": "b", "hpath": "top|b"},
    {"id": 12, "type": "CDB_ATOM_MAC_OUT", "name": "s", "hpath": "top|s", "bits": [33], "settings": {
      "uint_vec": {"CGA_UINT_VEC_MAC_INVERTED_OUTPUTS": [3, 5]},
      "bool": {"CGA_BOOL_MAC_LOADABLE_ACCUMULATOR": true}}},
    {"id": 13, "type": "CDB_ATOM_MAC_MULT", "name": "c", "hpath": "top|c"},
    {"id": 14, "type": "CDB_ATOM_MAC_OUT", "name": "t", "hpath": "top|t", "settings": {"uint": {"CGA_UINT_MAC_MODE": 0}}},
    {"id": 15, "type": "CDB_ATOM_LCELL_COMB", "name": "u", "hpath": "top|u"})";

const char* const GROUP_WIRES = R"(
    {"from": [2, 3, 0], "to": [10, 12, 0]}, {"from": [3, 3, 0], "to": [10, 12, 10]},
    {"from": [3, 3, 0], "to": [10, 13, 0]}, {"from": [2, 3, 0], "to": [11, 12, 0]},
    {"from": [1, 3, 0], "to": [10, 7, 0]}, {"from": [1, 3, 0], "to": [11, 7, 0]},
    {"const": "vcc", "to": [10, 8, 0]}, {"from": [2, 3, 0], "to": [11, 8, 0]},
    {"from": [10, 3, 0], "to": [12, 12, 0]}, {"from": [11, 3, 0], "to": [12, 12, 1]},
    {"from": [2, 3, 0], "to": [13, 12, 0]}, {"from": [13, 3, 0], "to": [14, 12, 0]},
    {"from": [12, 3, 20], "to": [15, 0, 0]}, {"from": [14, 3, 1], "to": [15, 4, 0]})";

TEST_F(DspRoadTest, the_dsp_utility_answers_from_the_atoms_settings_by_name_and_else_by_its_defaults) {
    open(project(GROUPS, GROUP_WIRES));
    const CDB_ATOM_NODE* a = atom("a");
    const CDB_ATOM_NODE* c = atom("c");
    const auto in = [](int port) { return static_cast<DB_INPUT_PORT_TYPE>(port); };
    const auto out = [](int port) { return static_cast<DB_OUTPUT_PORT_TYPE>(port); };
    // Modes: the setting, else the first mode bit, else output only.
    EXPECT_EQ(CUT_MAC_UTIL::get_mode(atom("s")), CUT_MAC_MODE_ONE_ADDER);
    EXPECT_EQ(CUT_MAC_UTIL::get_mode(atom("t")), CUT_MAC_MODE_OUTPUT_ONLY);
    // Widths: the setting, else 9 for buses below bit 9 (c) and 18 above (b has bit 0 only: 9).
    EXPECT_EQ(CUT_MAC_UTIL::get_base_width(a), 18u);
    EXPECT_EQ(CUT_MAC_UTIL::get_base_width(c), 9u);
    // Register triples of the lists, unregistered elsewhere.
    struct REG {
        bool (*registered)(const CDB_ATOM_NODE*, DB_INPUT_PORT_TYPE);
        unsigned (*clock)(const CDB_ATOM_NODE*, DB_INPUT_PORT_TYPE);
        unsigned (*clear)(const CDB_ATOM_NODE*, DB_INPUT_PORT_TYPE);
        int port;
        bool used;
        unsigned clk, clr;
    };
    const REG regs[] = {
        {CUT_MAC_UTIL::is_input_port_registered, CUT_MAC_UTIL::get_input_port_clock,
         CUT_MAC_UTIL::get_input_port_clear, 12, true, 1, 2},
        {CUT_MAC_UTIL::is_input_port_registered, CUT_MAC_UTIL::get_input_port_clock,
         CUT_MAC_UTIL::get_input_port_clear, 13, true, 0, 0},
        {CUT_MAC_UTIL::is_input_port_registered, CUT_MAC_UTIL::get_input_port_clock,
         CUT_MAC_UTIL::get_input_port_clear, 169, false, 0, 0},
        {CUT_MAC_UTIL::is_pipeline_registered, CUT_MAC_UTIL::get_pipeline_clock,
         CUT_MAC_UTIL::get_pipeline_clear, 169, true, 3, 0},
        {CUT_MAC_UTIL::is_output_register_used, CUT_MAC_UTIL::get_output_register_clock,
         CUT_MAC_UTIL::get_output_register_clear, 170, true, 2, 1},
        {CUT_MAC_UTIL::is_output_register_used, CUT_MAC_UTIL::get_output_register_clock,
         CUT_MAC_UTIL::get_output_register_clear, 169, false, 0, 0},
    };
    for (const REG& r : regs) {
        SCOPED_TRACE(r.port);
        EXPECT_EQ(r.registered(a, in(r.port)), r.used);
        EXPECT_EQ(r.clock(a, in(r.port)), r.clk);
        EXPECT_EQ(r.clear(a, in(r.port)), r.clr);
        EXPECT_FALSE(r.registered(c, in(r.port)));
    }
    EXPECT_TRUE(CUT_MAC_UTIL::is_output_port_registered(a, out(3)));
    EXPECT_EQ(CUT_MAC_UTIL::get_output_port_clock(a, out(3)), 1u);
    EXPECT_FALSE(CUT_MAC_UTIL::is_output_port_registered(a, out(102)));
    // Port tests.
    EXPECT_TRUE(CUT_MAC_UTIL::is_output_prog_invert(atom("s"), out(3), 5));
    EXPECT_FALSE(CUT_MAC_UTIL::is_output_prog_invert(atom("s"), out(3), 4));
    EXPECT_TRUE(CUT_MAC_UTIL::is_input_port_forced_to_zero(a, in(13)));
    EXPECT_FALSE(CUT_MAC_UTIL::is_input_port_forced_to_zero(a, in(12)));
    EXPECT_TRUE(CUT_MAC_UTIL::is_input_port_internally_grounded(a, in(169)));
    EXPECT_FALSE(CUT_MAC_UTIL::is_input_port_internally_grounded(c, in(169)));
    EXPECT_TRUE(CUT_MAC_UTIL::is_using_loadable_accum(atom("s")));
    EXPECT_FALSE(CUT_MAC_UTIL::is_using_loadable_accum(atom("t")));
    EXPECT_TRUE(CUT_MAC_UTIL::is_bypass_multiplier(a));
    EXPECT_FALSE(CUT_MAC_UTIL::is_bypass_multiplier(c));
    // Original widths: the setting, else one past the highest bus index (a's B: bit 0; c's B: none).
    EXPECT_EQ(CUT_MAC_UTIL::get_input_port_original_width(a, in(12)), 16u);
    EXPECT_EQ(CUT_MAC_UTIL::get_input_port_original_width(a, in(13)), 1u);
    EXPECT_EQ(CUT_MAC_UTIL::get_input_port_original_width(c, in(13)), 0u);
    EXPECT_EQ(CUT_MAC_UTIL::get_scan_out_port_type_for_input_port(in(13)), out(107));
    EXPECT_EQ(CUT_MAC_UTIL::get_scan_out_port_type_for_input_port(in(7)), DB_MAX_OUTPUT_PORT_TYPE);

    // The builders write the same settings: a port's register record is replaced, not added.
    CUT_MAC_UTIL::set_input_register(a, in(12), 3, 3);
    CUT_MAC_UTIL::set_mode(atom("s"), CUT_MAC_MODE_36X36);
    CUT_MAC_UTIL::set_base_width(c, 18);
    EXPECT_EQ(CUT_MAC_UTIL::get_input_port_clock(a, in(12)), 3u);
    EXPECT_EQ(CUT_MAC_UTIL::get_input_port_clock(a, in(13)), 0u);
    EXPECT_EQ(CUT_MAC_UTIL::get_mode(atom("s")), CUT_MAC_MODE_36X36);
    EXPECT_EQ(CUT_MAC_UTIL::get_base_width(c), 18u);
}

// A key given by number is named by its name.
TEST_F(DspRoadTest, out_of_range_dsp_settings_are_refused_naming_the_atom_and_the_key) {
    struct CASE {
        const char* atom;
        const char* fault;
    };
    const CASE cases[] = {
        {R"(, {"id": 10, "type": "CDB_ATOM_MAC_MULT", "name": "a", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 12}}})",
         "project.json: atom \"a\" (id 10): uint setting CGA_UINT_MAC_BASE_WIDTH (8901): 12 is not a DSP multiplier's base width (9 or 18)"},
        {R"(, {"id": 10, "type": "CDB_ATOM_MAC_OUT", "name": "s", "settings": {"uint": {"8900": 11}}})",
         "project.json: atom \"s\" (id 10): uint setting CGA_UINT_MAC_MODE (8900): 11 is not a DSP output's mode (0 to 10)"},
    };
    for (const CASE& c : cases) {
        std::string error;
        EXPECT_EQ(cmp_open_project_text(project(c.atom, ""), "", "dsp_road_test_project", &error), nullptr);
        EXPECT_EQ(error, c.fault);
    }
}

TEST_F(DspRoadTest, kr20s_dsp_blocks_hold_their_multiplier_sites_output_rows_and_lines) {
    open(project("", ""));
    const DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
    ASSERT_EQ(die->get_number_of_elements(262), 4u);
    for (ulong32 k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const ulong32 block = die->get_global_id(262, k);
        const DEV_LOCATION at = location_of(block);
        EXPECT_EQ(at[DEV_LOCATION_X], 20);
        EXPECT_EQ(at[DEV_LOCATION_Y], static_cast<long32>(1 + 8 * k));
        // Every site and line of the block lies inside it.
        for (int element : {281, 282, 191, 210}) {
            int inside = 0;
            for (ulong32 i = 0; i < die->get_number_of_elements(element); ++i)
                inside += die->get_container(die->get_global_id(element, i)) == block ? 1 : 0;
            EXPECT_EQ(inside, element == 191 ? 192 : element == 210 ? 144 : 8) << element;
        }
    }
    // Block 1 (Y 9): the multiplier of local row 2, sub-location 1, at Y 13; output row 5 at X 21;
    // input line 3 of block row 1 (Y 15, by sub-location) and output line 17 of block row 0 (Y 16, by
    // index).
    struct SITE {
        int element;
        int x, y, which, number;
    };
    for (const SITE& s :
         {SITE{281, 20, 13, DEV_LOCATION_SUB_LOC, 1}, SITE{282, 21, 9, DEV_LOCATION_SUB_LOC, 5},
          SITE{191, 20, 15, DEV_LOCATION_SUB_LOC, 3}, SITE{210, 20, 16, DEV_LOCATION_INDEX, 17}}) {
        DEV_LOCATION loc;
        loc[DEV_LOCATION_X] = s.x;
        loc[DEV_LOCATION_Y] = s.y;
        loc[s.which] = s.number;
        const ulong32 gid = die->get_global_id(loc, s.element);
        ASSERT_NE(gid, DEV_ILLEGAL_GLOBAL_ID) << s.element;
        EXPECT_EQ(die->get_container(gid), die->get_global_id(262, 1)) << s.element;
    }
}

TEST_F(DspRoadTest,
       the_placer_puts_each_group_into_a_block_of_its_mode_and_routes_it_through_the_blocks_lines) {
    open(project(GROUPS, GROUP_WIRES));
    ASSERT_TRUE(fmain_start(m_project->get_facade()));
    const auto site = [&](const std::string& name) { return location_of(atom(name)->get_location_index()); };
    // The one-adder group on block 0 (Y 1) at index 0, its multipliers on local rows 0 and 2 (Y 7, 5);
    // the output-only group on block 1 (Y 9), index 0, row 0 (Y 15).
    struct PLACE {
        const char* name;
        int element, x, y, sub_loc;
    };
    for (const PLACE& p : {PLACE{"a", 281, 20, 7, 0}, PLACE{"b", 281, 20, 5, 0}, PLACE{"s", 282, 21, 1, 0},
                           PLACE{"c", 281, 20, 15, 0}, PLACE{"t", 282, 21, 9, 0}}) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(atom(p.name)->get_location_element(), p.element);
        const DEV_LOCATION at = site(p.name);
        EXPECT_EQ(at[DEV_LOCATION_X], p.x);
        EXPECT_EQ(at[DEV_LOCATION_Y], p.y);
        EXPECT_EQ(at[DEV_LOCATION_SUB_LOC], p.sub_loc);
    }
    // Inputs enter through input lines: a's A bits on block row 0 (Y 8), its B on row 1 (Y 7), b's A on
    // row 2 (Y 6); a's clock on physical clock line 0 (Y 6), b's clock from the same pin on the same line,
    // b's enable routed beside it. One line per source and row: a's A bit 0 and b's A bit 0 come from
    // pin x onto different rows, a's A bit 10 from pin y onto the row of bit 0.
    struct LINE {
        const char* name;
        int port;
        unsigned short index;
        int y;
    };
    for (const LINE& l : {LINE{"a", 12, 0, 8}, LINE{"a", 12, 10, 8}, LINE{"a", 13, 0, 7}, LINE{"b", 12, 0, 6},
                          LINE{"a", 7, 0, 6}, LINE{"b", 7, 0, 6}, LINE{"b", 8, 0, 6}, LINE{"c", 12, 0, 16}}) {
        SCOPED_TRACE(std::string(l.name) + " " + std::to_string(l.port) + " " + std::to_string(l.index));
        const CDB_RE_NODE* line = driver(l.name, l.port, l.index);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(static_cast<int>(line->get_re_type()), 191);
        EXPECT_EQ(location_of(line->get_global_id())[DEV_LOCATION_Y], l.y);
    }
    EXPECT_EQ(driver("a", 7, 0), driver("b", 7, 0));
    EXPECT_NE(driver("a", 12, 0), driver("a", 12, 10));
    EXPECT_NE(driver("a", 12, 0), driver("b", 12, 0));
    // The constant enable takes no line; the multipliers' products reach their mac_out directly.
    EXPECT_EQ(driver("a", 8, 0), nullptr);
    EXPECT_EQ(driver("s", 12, 0), atom("a")->get_routing_element());
    // Results leave through output lines: s's bit 20 (one adder, width 18, index 0: block line 29, row 1
    // line 11) and t's bit 1 (output only, index 0: row 0 line 1).
    const CDB_RE_NODE* wide = driver("u", 0, 0);
    const CDB_RE_NODE* narrow = driver("u", 4, 0);
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(static_cast<int>(wide->get_re_type()), 210);
    EXPECT_EQ(location_of(wide->get_global_id())[DEV_LOCATION_Y], 7);
    EXPECT_EQ(location_of(wide->get_global_id())[DEV_LOCATION_INDEX], 11);
    EXPECT_EQ(location_of(narrow->get_global_id())[DEV_LOCATION_Y], 16);
    EXPECT_EQ(location_of(narrow->get_global_id())[DEV_LOCATION_INDEX], 1);
}

// MI10's Parvex blocks (one row each, at X 8, Y 1 and 3) place by Z: two 9-bit groups share a block's
// row at Z 0 and 1, an 18-bit one takes a block of its own (a block holds one base width). Every input
// enters on the block's one row, one line per source; the results leave without an output line.
TEST_F(DspRoadTest, parvex_blocks_take_a_whole_row_or_two_halves_by_z_and_route_every_input_on_their_row) {
    const char* atoms = R"(,
    {"id": 10, "type": "CDB_ATOM_MAC_MULT", "name": "a", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 9}}},
    {"id": 11, "type": "CDB_ATOM_MAC_OUT", "name": "s", "settings": {"uint": {"CGA_UINT_MAC_MODE": 0}}},
    {"id": 12, "type": "CDB_ATOM_MAC_MULT", "name": "b", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 18}}},
    {"id": 13, "type": "CDB_ATOM_MAC_OUT", "name": "t", "settings": {"uint": {"CGA_UINT_MAC_MODE": 0}}},
    {"id": 14, "type": "CDB_ATOM_MAC_MULT", "name": "c", "settings": {"uint": {"CGA_UINT_MAC_BASE_WIDTH": 9}}},
    {"id": 15, "type": "CDB_ATOM_MAC_OUT", "name": "u", "settings": {"uint": {"CGA_UINT_MAC_MODE": 0}}},
    {"id": 16, "type": "CDB_ATOM_LCELL_COMB", "name": "v", "hpath": "top|v"})";
    const char* wires = R"(
    {"from": [2, 3, 0], "to": [10, 12, 0]}, {"from": [1, 3, 0], "to": [10, 7, 0]},
    {"const": "vcc", "to": [10, 8, 0]}, {"from": [3, 3, 0], "to": [12, 12, 17]},
    {"from": [3, 3, 0], "to": [14, 12, 0]}, {"from": [2, 3, 0], "to": [14, 13, 8]},
    {"from": [3, 3, 0], "to": [14, 169, 65535]},
    {"from": [10, 3, 0], "to": [11, 12, 0]}, {"from": [12, 3, 0], "to": [13, 12, 0]},
    {"from": [14, 3, 0], "to": [15, 12, 0]}, {"from": [11, 3, 0], "to": [16, 0, 0]})";
    open(project(atoms, wires, R"("family": "Mirel", "device": "MI10F256C6")"), "MI10F256C6");
    ASSERT_TRUE(fmain_start(m_project->get_facade()));
    struct PLACE {
        const char* name;
        int element, y, z;
    };
    for (const PLACE& p : {PLACE{"a", 281, 1, 0}, PLACE{"s", 282, 1, 0}, PLACE{"b", 281, 3, 0},
                           PLACE{"t", 282, 3, 0}, PLACE{"c", 281, 1, 1}, PLACE{"u", 282, 1, 1}}) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(atom(p.name)->get_location_element(), p.element);
        const DEV_LOCATION at = location_of(atom(p.name)->get_location_index());
        EXPECT_EQ(at[DEV_LOCATION_X], 8);
        EXPECT_EQ(at[DEV_LOCATION_Y], p.y);
        EXPECT_EQ(at[DEV_LOCATION_Z], p.z);
    }
    struct LINE {
        const char* name;
        int port;
        unsigned short index;
        int y;
    };
    for (const LINE& l : {LINE{"a", 12, 0, 1}, LINE{"a", 7, 0, 1}, LINE{"b", 12, 17, 3}, LINE{"c", 12, 0, 1},
                          LINE{"c", 13, 8, 1}, LINE{"c", 169, 65535, 1}}) {
        SCOPED_TRACE(std::string(l.name) + " " + std::to_string(l.port) + " " + std::to_string(l.index));
        const CDB_RE_NODE* line = driver(l.name, l.port, l.index);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(static_cast<int>(line->get_re_type()), 191);
        EXPECT_EQ(location_of(line->get_global_id())[DEV_LOCATION_X], 8);
        EXPECT_EQ(location_of(line->get_global_id())[DEV_LOCATION_Y], l.y);
    }
    // One line per source on the row: pin x feeds a's A and c's B over one line, pin y c's A and sign
    // over another.
    EXPECT_EQ(driver("a", 12, 0), driver("c", 13, 8));
    EXPECT_EQ(driver("c", 12, 0), driver("c", 169, 65535));
    EXPECT_NE(driver("a", 12, 0), driver("c", 12, 0));
    EXPECT_EQ(driver("a", 8, 0), nullptr);
    EXPECT_EQ(driver("s", 12, 0), atom("a")->get_routing_element());
    EXPECT_EQ(driver("v", 0, 0), atom("s")->get_routing_element());
}

TEST_F(DspRoadTest, groups_that_find_no_block_of_their_mode_fail_the_fit_naming_the_group_left) {
    // Five 36 x 36 groups of one multiplier each: every group takes a whole block, and KR20 has four.
    std::string atoms, wires;
    for (int g = 0; g < 5; ++g) {
        const int mult = 10 + 2 * g;
        atoms += R"(, {"id": )" + std::to_string(mult) + R"(, "type": "CDB_ATOM_MAC_MULT", "name": "m)" +
                 std::to_string(g) + R"("}, {"id": )" + std::to_string(mult + 1) +
                 R"(, "type": "CDB_ATOM_MAC_OUT", "name": "o)" + std::to_string(g) + R"(", "bits": [37]})";
        wires += std::string(g == 0 ? "" : ", ") + R"({"from": [)" + std::to_string(mult) +
                 R"(, 3, 0], "to": [)" + std::to_string(mult + 1) + R"(, 12, 0]})";
    }
    open(project(atoms, wires));
    EXPECT_FALSE(fmain_start(m_project->get_facade()));
    ASSERT_FALSE(MSG_LOG::posts().empty());
    const std::string& text = MSG_LOG::posts().back().text;
    // The fit names the group left over and what it asks of a block, not a count of blocks.
    EXPECT_NE(text.find("Can't place the DSP group of o4 -- no DSP block of part KR20F256C6 has room left for "
                        "its mode 7, base width 9 and 1 multiplier(s)"),
              std::string::npos)
        << text;
}

} // namespace

// Scan chains and chained mac_outs from the connections: p's A scan output feeds q's A input bit for bit,
// u's result feeds an input of v; the buffers setting, else not allowed.
TEST_F(DspRoadTest, the_scan_and_chain_answers_follow_the_connections) {
    open(project(R"(,
    {"id": 10, "type": "CDB_ATOM_MAC_MULT", "name": "p", "hpath": "top|p"},
    {"id": 11, "type": "CDB_ATOM_MAC_MULT", "name": "q", "hpath": "top|q", "settings": {
      "bool": {"CGA_BOOL_MAC_SCAN_CHAIN_BUFFERS": true}}},
    {"id": 12, "type": "CDB_ATOM_MAC_OUT", "name": "u", "hpath": "top|u"},
    {"id": 13, "type": "CDB_ATOM_MAC_OUT", "name": "v", "hpath": "top|v"})",
                 R"(
    {"from": [2, 3, 0], "to": [10, 12, 0]}, {"from": [2, 3, 0], "to": [10, 13, 0]},
    {"from": [10, 106, 0], "to": [11, 12, 0]}, {"from": [10, 106, 1], "to": [11, 12, 1]},
    {"from": [3, 3, 0], "to": [11, 13, 0]},
    {"from": [10, 3, 0], "to": [12, 12, 0]}, {"from": [11, 3, 0], "to": [13, 12, 0]},
    {"from": [12, 3, 0], "to": [13, 15, 0]})"));
    const auto in = [](int port) { return static_cast<DB_INPUT_PORT_TYPE>(port); };
    EXPECT_EQ(CUT_MAC_UTIL::get_scan_out_mult(atom("p"), in(12)), atom("q"));
    EXPECT_EQ(CUT_MAC_UTIL::get_scan_out_mult(atom("p"), in(13)), nullptr);
    EXPECT_EQ(CUT_MAC_UTIL::get_scan_out_mult(atom("q"), in(12)), nullptr);
    EXPECT_EQ(CUT_MAC_UTIL::get_scan_in_mult(atom("q"), in(12)), atom("p"));
    EXPECT_EQ(CUT_MAC_UTIL::get_scan_in_mult(atom("q"), in(13)), nullptr);
    EXPECT_EQ(CUT_MAC_UTIL::get_scan_in_mult(atom("p"), in(12)), nullptr);
    EXPECT_EQ(CUT_MAC_UTIL::get_chain_out_mac_out(atom("u")), atom("v"));
    EXPECT_EQ(CUT_MAC_UTIL::get_chain_out_mac_out(atom("v")), nullptr);
    EXPECT_EQ(CUT_MAC_UTIL::get_chain_in_mac_out(atom("v")), atom("u"));
    EXPECT_EQ(CUT_MAC_UTIL::get_chain_in_mac_out(atom("u")), nullptr);
    EXPECT_TRUE(CUT_MAC_UTIL::are_buffers_allowed_in_scan_chain(atom("q")));
    EXPECT_FALSE(CUT_MAC_UTIL::are_buffers_allowed_in_scan_chain(atom("p")));
    EXPECT_EQ(CUT_MAC_UTIL::get_scan_out_port_type_for_input_port(in(274)), static_cast<DB_OUTPUT_PORT_TYPE>(107));
}
