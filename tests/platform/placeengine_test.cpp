// The stand-in placer: location assignments, placement faults and the routing netlist it leaves.
#include "zen_test.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_term.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_progress.h"
#include "compframe/cmp_project.h"
#include "devicebase/dev_device.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "hierbase/hdb_instance_name.h"
#include "placeengine/fmain_placer.h"
#include "routenet/cdb_re_netlist.h"
#include "standin/standin_reset.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// SU10F256C6: user I/Os 1000-1007 (pins A1-A8) and PLLs 2000-2001 (PLL_1, PLL_2) in die order.
const char* const PROJECT = R"({
  "format": 1,
  "revision": "t",
  "chip": {"name": "t", "family": 8, "device": "AUTO"},
  "atoms": [
    {"id": 1, "type": "CDB_ATOM_PIN", "name": "a", "hpath": "top|a", "pin": "input"},
    {"id": 2, "type": "CDB_ATOM_PIN", "name": "b", "hpath": "top|b", "pin": "input"},
    {"id": 3, "type": "CDB_ATOM_LCELL_COMB", "name": "c", "hpath": "top|c"},
    {"id": 4, "type": "CDB_ATOM_PIN", "name": "q", "hpath": "top|q", "pin": "output"},
    {"id": 5, "type": "CDB_ATOM_PLL", "name": "p", "hpath": "top|p"}
  ],
  "connections": [
    {"from": [1, 3, 0], "to": [3, 0, 0]},
    {"from": [2, 3, 0], "to": [3, 3, 0], "inverted": true},
    {"const": "vcc", "to": [3, 2, 0]},
    {"from": [3, 9, 0], "to": [4, 19, 0]},
    {"from": [1, 3, 0], "to": [5, 22, 0]}
  ]
})";

const ACF_VARIABLE_TYPE_ENUM LOCATION_VARIABLE = static_cast<ACF_VARIABLE_TYPE_ENUM>(200);

class PlaceengineTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        std::string error;
        m_project = cmp_open_project_text(PROJECT, "", "placeengine_test_project", &error);
        ASSERT_NE(m_project, nullptr) << error;
        ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("SU10F256C6")));
    }

    void TearDown() override {
        m_project.reset();
        STANDIN_TEST::TearDown();
    }

    CDB_ATOM_NODE* atom(const std::string& name) const {
        return m_project->get_atom_netlist()->find_node_by_name(name);
    }
    static void assign(const std::string& path, const std::string& location) {
        hdb_make_instance_name(path)->set_location_option(LOCATION_VARIABLE, location);
    }
    bool place() const { return fmain_start(m_project->get_facade()); }
    std::vector<ulong32> locations() const {
        std::vector<ulong32> gids;
        for (const CDB_ATOM_NODE* node : m_project->get_atom_netlist()->get_node_list())
            gids.push_back(node->get_location_index());
        return gids;
    }

    std::unique_ptr<CMP_PROJECT> m_project;
};

TEST_F(PlaceengineTest, assigned_atoms_take_their_locations_and_the_others_fill_free_sites_in_die_order) {
    assign("top|q", "PIN_A1");
    assign("top|p", "PLL_2");
    ASSERT_TRUE(place());
    EXPECT_EQ(atom("q")->get_location_index(), 1000u);
    EXPECT_EQ(atom("p")->get_location_index(), 2001u);
    EXPECT_EQ(atom("a")->get_location_index(), 1001u);
    EXPECT_EQ(atom("b")->get_location_index(), 1002u);
    // The cell takes the first logic element of the die's first LAB.
    const DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
    EXPECT_EQ(atom("c")->get_location_index(), die->get_global_id(DEV_ELEMENT_LE, 0));
    EXPECT_EQ(die->get_location_name(atom("c")->get_location_index()), "LE_X1_Y1_N0");
    // A placement that succeeds says only how many atoms it placed.
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>{CMP_MSG_ATOMS_PLACED});
}

struct REFUSAL_CASE {
    const char* name;
    std::vector<std::pair<const char*, const char*>> assignments; // path, location
    unsigned id;
    const char* text;
};

void PrintTo(const REFUSAL_CASE& c, std::ostream* out) {
    *out << c.name;
}

class PlaceengineRefusalTest : public PlaceengineTest, public ::testing::WithParamInterface<REFUSAL_CASE> {};

TEST_P(PlaceengineRefusalTest, a_location_that_cannot_be_had_fails_the_placement_naming_atom_and_location) {
    const REFUSAL_CASE& c = GetParam();
    for (const auto& assignment : c.assignments)
        assign(assignment.first, assignment.second);
    const std::vector<ulong32> before = locations();

    EXPECT_FALSE(place());
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].id, c.id);
    EXPECT_EQ(posts[0].type, MSG_POST_TYPE_ERROR);
    EXPECT_EQ(posts[0].text, c.text);
    EXPECT_EQ(locations(), before);
    EXPECT_FALSE(m_project->get_chip_entry()->get_re_netlist()->has_nodes());
}

INSTANTIATE_TEST_SUITE_P(
    CASES, PlaceengineRefusalTest,
    ::testing::Values(
        REFUSAL_CASE{"unknown_pin",
                     {{"top|q", "PIN_Z99"}},
                     FMAIN_MSG_NO_SUCH_LOCATION,
                     "Can't place top|q at location PIN_Z99 -- part SU10F256C6 has no such location for it"},
        REFUSAL_CASE{"pin_without_pad",
                     {{"top|q", "PIN_VCC1"}},
                     FMAIN_MSG_NO_SUCH_LOCATION,
                     "Can't place top|q at location PIN_VCC1 -- part SU10F256C6 has no such location for it"},
        REFUSAL_CASE{"site_of_another_kind",
                     {{"top|q", "PLL_1"}},
                     FMAIN_MSG_NO_SUCH_LOCATION,
                     "Can't place top|q at location PLL_1 -- part SU10F256C6 has no such location for it"},
        REFUSAL_CASE{"two_atoms_on_one_pin",
                     {{"top|a", "PIN_A3"}, {"top|q", "PIN_A3"}},
                     FMAIN_MSG_LOCATION_TAKEN,
                     "Can't place top|q at location PIN_A3 -- the location is already taken by top|a"}),
    [](const ::testing::TestParamInfo<REFUSAL_CASE>& info) { return info.param.name; });

TEST_F(PlaceengineTest, an_atom_placed_earlier_keeps_its_site_against_a_later_assignment) {
    atom("b")->set_location(1004, static_cast<DEV_ELEMENT_ENUM>(163));
    assign("top|q", "PIN_A5");
    EXPECT_FALSE(place());
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].text,
              "Can't place top|q at location PIN_A5 -- the location is already taken by top|b");
    EXPECT_EQ(atom("q")->get_location_index(), ZEN_ALL_ONES);
}

TEST_F(PlaceengineTest, running_out_of_instances_fails_with_the_element_and_both_counts) {
    CDB_ATOM_NETLIST* netlist = m_project->get_atom_netlist();
    for (int i = 0; i < 6; ++i)
        netlist->add_input_node(
            new CDB_ATOM_NODE(static_cast<CDB_ATOM_TYPE>(5), "extra" + std::to_string(i)));
    const std::vector<ulong32> before = locations();

    EXPECT_FALSE(place());
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].id, FMAIN_MSG_ELEMENT_FULL);
    EXPECT_EQ(posts[0].text,
              "Can't fit the design into part SU10F256C6 -- it needs 9 User I/O instance(s), but "
              "the part has 8");
    EXPECT_EQ(locations(), before);
}

// KR20F256C6's die has 14 user I/O sites, but its package bonds only the first 12 (1000-1011) to pins:
// the other two are no sites of the part, neither for free pins nor for an assignment by location name.
TEST_F(PlaceengineTest, pins_take_only_the_pads_that_the_parts_package_bonds) {
    DMGR_UTILITY::destroy_device();
    ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("KR20F256C6")));
    CDB_ATOM_NETLIST* netlist = m_project->get_atom_netlist();
    for (int i = 0; i < 9; ++i)
        netlist->add_input_node(
            new CDB_ATOM_NODE(static_cast<CDB_ATOM_TYPE>(5), "extra" + std::to_string(i)));
    ASSERT_TRUE(place()); // 12 pins
    for (const CDB_ATOM_NODE* node : netlist->get_node_list())
        if (node->is_pin()) {
            EXPECT_GE(node->get_location_index(), 1000u) << node->get_name();
            EXPECT_LE(node->get_location_index(), 1011u) << node->get_name();
        }
    zen_test::take_posts();

    netlist->add_input_node(new CDB_ATOM_NODE(static_cast<CDB_ATOM_TYPE>(5), "extra9"));
    for (CDB_ATOM_NODE* node : netlist->get_node_list())
        node->clear_location();
    EXPECT_FALSE(place()); // 13 pins
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(
        posts[0].text,
        "Can't fit the design into part KR20F256C6 -- it needs 13 User I/O instance(s), but the part has 12");

    assign("top|q", "IOC_X9_Y5_N0");
    EXPECT_FALSE(place());
    posts = zen_test::take_posts();
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts[0].text,
              "Can't place top|q at location IOC_X9_Y5_N0 -- part KR20F256C6 has no such location for it");
}

TEST_F(PlaceengineTest, without_a_device_the_placement_fails_with_a_message) {
    DMGR_UTILITY::destroy_device();
    EXPECT_FALSE(place());
    EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>({FMAIN_MSG_NOTHING_TO_PLACE}));
}

// Every atom input that is connected has a routing input driven (or tied) the same way.
void expect_routed(const CDB_ATOM_NETLIST& netlist) {
    for (const CDB_ATOM_NODE* node : netlist.get_node_list()) {
        const CDB_RE_NODE* re_node = node->get_routing_element();
        ASSERT_NE(re_node, nullptr) << node->get_name();
        EXPECT_EQ(re_node->get_global_id(), node->get_location_index()) << node->get_name();
        for (unsigned place = 0; place < node->get_number_of_iterms(); ++place) {
            const CDB_ATOM_ITERM* iterm = node->get_input_term(place);
            const CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
            ASSERT_NE(re_iterm, nullptr) << node->get_name() << " input " << place;
            EXPECT_EQ(re_iterm->get_port_type(), iterm->get_port_type());
            EXPECT_EQ(re_iterm->is_vcc(), iterm->is_vcc());
            EXPECT_EQ(re_iterm->is_inverted(), iterm->is_inverted());
            const CDB_RE_OBJECT* driver =
                iterm->get_source() != nullptr ? iterm->get_source()->get_equivalent_re_oterm() : nullptr;
            EXPECT_EQ(re_iterm->get_source(), driver) << node->get_name() << " input " << place;
            if (iterm->get_source() != nullptr) {
                EXPECT_NE(driver, nullptr);
            }
        }
    }
}

TEST_F(PlaceengineTest, placement_routes_every_connection_and_a_later_run_keeps_the_routing) {
    CDB_RE_NETLIST* routing = m_project->get_chip_entry()->get_re_netlist();
    ASSERT_TRUE(place());
    expect_routed(*m_project->get_atom_netlist());
    // The five atoms and the buffers of the three pins (Sundra V pads).
    EXPECT_EQ(routing->get_number_of_nodes(), 8u);

    // A second run on the fitted netlist moves nothing and keeps every routing element.
    std::vector<const CDB_RE_NODE*> elements;
    for (const CDB_ATOM_NODE* node : m_project->get_atom_netlist()->get_node_list())
        elements.push_back(node->get_routing_element());
    ASSERT_TRUE(place());
    EXPECT_EQ(fmain_get_call_log().back(), "fmain_start 0 1");
    for (size_t i = 0; i < elements.size(); ++i)
        EXPECT_EQ(m_project->get_atom_netlist()->get_node_list()[i]->get_routing_element(), elements[i]);

    // An atom that is moved gets a routing element at its new site, still linked to its driver.
    assign("top|q", "PIN_A8");
    ASSERT_TRUE(place());
    EXPECT_EQ(atom("q")->get_location_index(), 1007u);
    expect_routed(*m_project->get_atom_netlist());

    // A cleared routing netlist (a new part) is rebuilt whole.
    routing->clear_all_data();
    ASSERT_TRUE(place());
    expect_routed(*m_project->get_atom_netlist());
}

// DSP multipliers and outputs of hard blocks on SU10F256C6, whose DSP blocks are gids 3000 and 3001.
class PlaceengineHardBlockTest : public zen_test::STANDIN_TEST {
protected:
    void TearDown() override {
        m_project.reset();
        DMGR_UTILITY::destroy_device();
        STANDIN_TEST::TearDown();
    }

    // Opens the atoms (the second one's extra keys appended to it) with the hard blocks, and places them.
    bool place(const std::string& second_atom_keys, const std::string& more_atoms,
               const std::string& hard_blocks) {
        const std::string text =
            R"({"format": 1, "revision": "t", "chip": {"name": "t", "family": 8, "device": "AUTO"},
  "atoms": [
    {"id": 1, "type": "CDB_ATOM_MAC_MULT", "name": "mult0"},
    {"id": 2, "type": "CDB_ATOM_MAC_OUT", "name": "out0")" +
            second_atom_keys + R"(},
    {"id": 3, "type": "CDB_ATOM_MAC_MULT", "name": "mult1"})" +
            more_atoms + R"(],
  "hard_blocks": )" +
            hard_blocks + "}";
        std::string error;
        m_project = cmp_open_project_text(text, "", "placeengine_test_project", &error);
        EXPECT_NE(m_project, nullptr) << error;
        DMGR_UTILITY::destroy_device();
        EXPECT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("SU10F256C6")));
        return m_project != nullptr && fmain_start(m_project->get_facade());
    }

    std::unique_ptr<CMP_PROJECT> m_project;
};

// DSP atoms take the DSP blocks, and the atoms of one hard block share one block: the first placed gives
// it, an atom placed before the run included.
TEST_F(PlaceengineHardBlockTest, the_atoms_of_one_hard_block_share_the_dsp_block_of_the_first_placed) {
    struct CASE {
        const char* name;
        const char* out0_keys;
        std::vector<ulong32> expected;
    } cases[] = {
        {"all unplaced", "", {3000, 3000, 3001}},
        {"the block's second atom placed before",
         R"(, "location": 3001, "element": 262)",
         {3001, 3001, 3000}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(place(c.out0_keys, "", R"([{"atoms": [1, 2]}, {"atoms": [3]}])"));
        std::vector<ulong32> gids;
        for (const CDB_ATOM_NODE* node : m_project->get_atom_netlist()->get_node_list()) {
            gids.push_back(node->get_location_index());
            EXPECT_EQ(static_cast<int>(node->get_location_element()), 262) << node->get_name();
        }
        EXPECT_EQ(gids, c.expected);
    }
}

// A hard block needs one DSP block however many atoms it has: three blocks of four atoms need three.
TEST_F(PlaceengineHardBlockTest, a_hard_block_counts_once_when_the_dsp_blocks_run_out) {
    EXPECT_FALSE(place("", R"(, {"id": 4, "type": "CDB_ATOM_MAC_MULT", "name": "mult2"})",
                       R"([{"atoms": [1, 2]}, {"atoms": [3]}, {"atoms": [4]}])"));
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].text, "Can't fit the design into part SU10F256C6 -- it needs 3 DSP block instance(s), "
                             "but the part has 2");
}

// Pads with their I/O buffers (input buffer at port 10 from the pad's 116, output buffer's 114 into the
// pad's 24). SU10F256C6's pad cells 1000-1007 have input buffer cells 1100-1107 and output buffer cells
// 1200-1207 at their sites.
const char* const PADS = R"({
  "format": 1,
  "revision": "t",
  "chip": {"name": "t", "family": 8, "device": "AUTO"},
  "atoms": [
    {"id": 1, "type": "CDB_ATOM_IO_PAD", "name": "i", "hpath": "top|i", "pin": "input"},
    {"id": 2, "type": "CDB_ATOM_IO_IBUF", "name": "i~ibuf", "hpath": "top|i~ibuf"},
    {"id": 3, "type": "CDB_ATOM_IO_PAD", "name": "o", "hpath": "top|o", "pin": "output"},
    {"id": 4, "type": "CDB_ATOM_IO_OBUF", "name": "o~obuf", "hpath": "top|o~obuf"},
    {"id": 5, "type": "CDB_ATOM_LCELL_COMB", "name": "c", "hpath": "top|c"}
  ],
  "connections": [
    {"from": [1, 116, 0], "to": [2, 10, 0]},
    {"from": [2, 114, 0], "to": [5, 0, 0]},
    {"from": [5, 9, 0], "to": [4, 9, 0]},
    {"from": [4, 114, 0], "to": [3, 24, 0]}
  ]
})";

TEST_F(PlaceengineTest, io_buffers_take_the_buffer_cells_of_their_pads_unless_assigned_elsewhere) {
    // A fresh project and device for each run.
    auto open = [&](const std::string& text) {
        m_project.reset();
        standin_reset_all();
        ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("SU10F256C6")));
        std::string error;
        m_project = cmp_open_project_text(text, "", "placeengine_pads_project", &error);
        ASSERT_NE(m_project, nullptr) << error;
    };
    struct CASE {
        const char* name;
        std::vector<std::pair<const char*, const char*>> assignments; // path, location
        ulong32 i, ibuf, o, obuf;
    };
    const CASE cases[] = {
        {"free", {}, 1000, 1100, 1001, 1201},
        {"pad_assigned", {{"top|o", "PIN_A8"}, {"top|i", "PIN_A5"}}, 1004, 1104, 1007, 1207},
        // A buffer's own assignment holds over its pad's cell.
        {"buffer_assigned", {{"top|i~ibuf", "IBUF_X9_Y2_N0"}}, 1000, 1106, 1001, 1201},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        open(PADS);
        for (const auto& assignment : c.assignments)
            assign(assignment.first, assignment.second);
        ASSERT_TRUE(place());
        EXPECT_EQ(zen_test::posted_ids(), std::vector<unsigned>{CMP_MSG_ATOMS_PLACED});
        EXPECT_EQ(locations(),
                  (std::vector<ulong32>{c.i, c.ibuf, c.o, c.obuf, atom("c")->get_location_index()}));
        EXPECT_EQ(static_cast<int>(atom("i~ibuf")->get_location_element()), 599);
        EXPECT_EQ(static_cast<int>(atom("o~obuf")->get_location_element()), 600);
        expect_routed(*m_project->get_atom_netlist());
    }
    // Another buffer (of a pad of its own) assigned to the cell a pad's own buffer needs leaves that
    // buffer no cell.
    std::string text = PADS;
    const std::string atoms = "\"atoms\": [";
    text.insert(text.find(atoms) + atoms.size(),
                R"({"id": 6, "type": "CDB_ATOM_IO_IBUF", "name": "x", "hpath": "top|x"},)"
                R"({"id": 7, "type": "CDB_ATOM_IO_PAD", "name": "xp", "hpath": "top|xp", "pin": "input"},)");
    const std::string connections = "\"connections\": [";
    text.insert(text.find(connections) + connections.size(), R"({"from": [7, 116, 0], "to": [6, 10, 0]},)");
    open(text);
    assign("top|x", "IBUF_X0_Y0_N0");
    const std::vector<ulong32> before = locations();
    EXPECT_FALSE(place());
    std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].id, FMAIN_MSG_LOCATION_TAKEN);
    EXPECT_EQ(posts[0].text,
              "Can't place top|i~ibuf at location IBUF_X0_Y0_N0 -- the location is already taken by top|x");
    EXPECT_EQ(locations(), before);
}

// On a die without block buffers or paths (SU20F256C6) the connections are joined source by source; every
// routing output still lists its destinations in the order of the sink atoms and their inputs, as the
// sinks are walked. The sinks here take their sources in mixed order, and the sources come after some of
// their sinks in the netlist.
TEST_F(PlaceengineTest, routing_outputs_list_their_destinations_in_sink_order_when_joined_by_source) {
    std::string text = R"({"format": 1, "revision": "t", "chip": {"name": "t", "family": 8, "device": "AUTO"},
  "atoms": [)";
    const int SINKS = 12, SOURCES = 3;
    for (int id = 1; id <= SINKS + SOURCES; ++id)
        text += std::string(id > 1 ? "," : "") + R"({"id": )" + std::to_string(id) +
                R"(, "type": "CDB_ATOM_LCELL_COMB", "name": "n)" + std::to_string(id) +
                R"(", "hpath": "top|n)" + std::to_string(id) + "\"}";
    text += R"(], "connections": [)";
    bool first = true;
    for (int sink = 1; sink <= SINKS; ++sink)
        for (int port = 0; port < 4; ++port) {
            // Mostly the three sources, sometimes another sink.
            const int source = (sink * 7 + port * 5) % 4 == 0 ? 1 + (sink + port) % SINKS
                                                              : SINKS + 1 + (sink * 3 + port) % SOURCES;
            if (source == sink)
                continue;
            text += std::string(first ? "" : ",") + R"({"from": [)" + std::to_string(source) +
                    R"(, 9, 0], "to": [)" + std::to_string(sink) + ", " + std::to_string(port) + ", 0]}";
            first = false;
        }
    text += "]}";
    m_project.reset();
    standin_reset_all();
    ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("SU20F256C6")));
    ASSERT_FALSE(DMGR_UTILITY::get_current_device()->get_die_info()->has_routing_paths());
    std::string error;
    m_project = cmp_open_project_text(text, "", "placeengine_order_project", &error);
    ASSERT_NE(m_project, nullptr) << error;
    ASSERT_TRUE(place());
    const CDB_ATOM_NETLIST& netlist = *m_project->get_atom_netlist();
    expect_routed(netlist);
    // The destinations each routing output should have, sinks walked in order.
    std::map<const CDB_RE_OBJECT*, std::vector<const CDB_RE_OBJECT*>> expected;
    for (const CDB_ATOM_NODE* node : netlist.get_node_list())
        for (unsigned place = 0; place < node->get_number_of_iterms(); ++place) {
            const CDB_ATOM_ITERM* iterm = node->get_input_term(place);
            if (iterm != nullptr && iterm->get_source() != nullptr)
                expected[iterm->get_source()->get_equivalent_re_oterm()].push_back(
                    iterm->get_equivalent_re_iterm());
        }
    ASSERT_EQ(expected.size(), 9u) << "the three sources and six sinks that feed others";
    for (const auto& [re_oterm, destinations] : expected) {
        ASSERT_NE(re_oterm, nullptr);
        const auto& fanout = re_oterm->get_fanout();
        EXPECT_EQ(std::vector<const CDB_RE_OBJECT*>(fanout.begin(), fanout.end()), destinations);
    }
}

// TV30GXF256C6's quad: each core signal into a transceiver input takes one of the 26 core lines in die
// order (routing type 191, location index = line), shared by the inputs it drives; a transceiver block's
// own outputs take none. A 27th signal cannot be placed, nor can a channel whose core clock input (201)
// is open.
TEST_F(PlaceengineTest, core_signals_into_transceiver_inputs_take_a_core_line_each) {
    const auto project_of = [](int signals, bool clocked = true) {
        std::string atoms = R"({"id": 1, "type": "CDB_ATOM_HSSI_TX", "name": "tx", "hpath": "top|tx"},
            {"id": 2, "type": "CDB_ATOM_HSSI_RX", "name": "rx", "hpath": "top|rx"})";
        std::string connections = R"({"from": [2, 3, 0], "to": [1, 476, 0]})";
        for (int i = 0; i < signals; ++i) {
            const std::string id = std::to_string(10 + i);
            atoms += R"(, {"id": )" + id + R"(, "type": "CDB_ATOM_IO_OBUF", "name": "s)" + id + "\"}";
            connections += R"(, {"from": [)" + id + R"(, 3, 0], "to": [1, 470, )" + std::to_string(i) + "]}";
        }
        // The first signal also drives a second input, and both channels' core clocks.
        connections += R"(, {"from": [10, 3, 0], "to": [1, 474, 0]})";
        if (clocked)
            connections += R"(, {"from": [10, 3, 0], "to": [1, 201, 0]}, {"from": [10, 3, 0], "to": [2, 201, 0]})";
        return R"({"format": 1, "revision": "t", "chip": {"name": "t", "family": 46, "device": "TV30GXF256C6"},
            "atoms": [)" +
               atoms + R"(], "connections": [)" + connections + "]}";
    };
    m_project.reset();
    standin_reset_all();
    ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("TV30GXF256C6")));
    std::string error;
    m_project = cmp_open_project_text(project_of(2), "", "placeengine_core_lines", &error);
    ASSERT_NE(m_project, nullptr) << error;
    ASSERT_TRUE(place());
    const DEV_DIE_INFO* die = DMGR_UTILITY::get_current_device()->get_die_info();
    const auto driver_of = [&](int port, unsigned short index) {
        const CDB_ATOM_ITERM* iterm = atom("tx")->get_input_term_by_type(DB_INPUT_PORT_TYPE(port), index);
        return iterm->get_equivalent_re_iterm()->get_source()->get_my_node();
    };
    for (unsigned short i = 0; i < 2; ++i) {
        const CDB_RE_NODE* line = driver_of(470, i);
        EXPECT_EQ(static_cast<int>(line->get_re_type()), 191);
        EXPECT_EQ(line->get_global_id(), die->get_global_id(1190, i));
    }
    EXPECT_EQ(driver_of(474, 0), driver_of(470, 0));
    EXPECT_EQ(driver_of(476, 0), atom("rx")->get_routing_element());
    zen_test::take_posts();

    m_project.reset();
    standin_reset_all();
    ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("TV30GXF256C6")));
    m_project = cmp_open_project_text(project_of(27), "", "placeengine_core_lines", &error);
    ASSERT_NE(m_project, nullptr) << error;
    EXPECT_FALSE(place());
    const std::vector<MSG_LOG_ENTRY> posts = zen_test::take_posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].text,
              "Can't fit the design into part TV30GXF256C6 -- it needs 27 Transceiver core line "
              "instance(s), but the part has 26");

    m_project.reset();
    standin_reset_all();
    ASSERT_TRUE(DMGR_UTILITY::create_device(DEV_PART_MANAGER().get_part_enum_by_string("TV30GXF256C6")));
    m_project = cmp_open_project_text(project_of(1, false), "", "placeengine_core_lines", &error);
    ASSERT_NE(m_project, nullptr) << error;
    EXPECT_FALSE(place());
    std::vector<std::string> texts;
    for (const MSG_LOG_ENTRY& post : zen_test::take_posts())
        texts.push_back(post.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Can't place top|tx -- its input 201 is unconnected, and a transceiver channel of part "
                         "TV30GXF256C6 takes its core clock there",
                         "Can't place top|rx -- its input 201 is unconnected, and a transceiver channel of part "
                         "TV30GXF256C6 takes its core clock there"}));
}

} // namespace
