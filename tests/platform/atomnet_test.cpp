#include "zen_test.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomnet/cdb_atom_types.h"
#include "hierbase/hdb_instance_name.h"
#include "netcore/cdb_lutmask.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"
#include "standin/standin_reset.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const DB_INPUT_PORT_TYPE kDataA = DB_INPUT_PORT_TYPE(0);
const CDB_ATOM_BITS_ENUM kBit41 = CDB_ATOM_BITS_ENUM(41);

// Every link seen from either end agrees with the other end.
void expect_links_agree(const CDB_ATOM_NETLIST& netlist) {
    for (CDB_ATOM_NODE* atom : netlist.get_node_list()) {
        if (atom == nullptr)
            continue;
        for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it) {
            CDB_ATOM_ITERM* iterm = *it;
            EXPECT_EQ(iterm->get_my_node(), atom);
            if (CDB_ATOM_OTERM* source = iterm->get_source()) {
                const auto& fanout = source->get_fanout();
                EXPECT_EQ(std::count(fanout.begin(), fanout.end(), iterm), 1) << atom->get_name();
                EXPECT_TRUE(iterm->is_connected());
                EXPECT_FALSE(iterm->is_vcc_or_gnd());
            }
        }
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
            CDB_ATOM_OTERM* oterm = *it;
            std::vector<CDB_ATOM_ITERM*> walked;
            for (CDB_ATOM_ITERM* i = oterm->get_first_fanout(); i != nullptr; i = i->get_next_fanout())
                walked.push_back(i);
            EXPECT_EQ(walked,
                      std::vector<CDB_ATOM_ITERM*>(oterm->get_fanout().begin(), oterm->get_fanout().end()))
                << atom->get_name();
            for (CDB_ATOM_ITERM* iterm : oterm->get_fanout())
                EXPECT_EQ(iterm->get_source(), oterm);
        }
    }
}

// in (pin) -> lut -> ff -> out (pin), the lut also enabling out; a PLL on its own.
class AtomNetlistTest : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        zen_test::STANDIN_TEST::SetUp();
        m_netlist = new CDB_ATOM_NETLIST;
        CDB_ATOM_NETLIST_BUILDER b(*m_netlist);
        b.add_pin(5, "in", CDB_ATOM_NETLIST_BUILDER::PIN_INPUT, "top|in");
        b.add_atom(2, "lut", "top|lut");
        b.add_atom(31, "ff", "top|ff");
        b.add_pin(5, "out", CDB_ATOM_NETLIST_BUILDER::PIN_OUTPUT, "top|out");
        b.add_atom(8, "pll", "top|pll");
        b.connect("in", DB_DATA_OUT, 0, "lut", kDataA, 0);
        b.connect("lut", DB_COMB_OUT, 0, "ff", DB_DATA_IN, 0);
        b.connect("ff", DB_REG_OUT, 0, "out", DB_DATA_IN, 0);
        b.connect("lut", DB_COMB_OUT, 0, "out", DB_OUTPUT_ENABLE, 0);
        b.set_location(b.atom("lut"), 1200, 7);
        b.set_bit(b.atom("ff"), 41);
        m_builder = new CDB_ATOM_NETLIST_BUILDER(*m_netlist);
    }
    void TearDown() override {
        delete m_builder;
        delete m_netlist;
        zen_test::STANDIN_TEST::TearDown();
    }
    CDB_ATOM_NODE* atom(const char* name) const { return m_builder->atom(name); }

    CDB_ATOM_NETLIST* m_netlist = nullptr;
    CDB_ATOM_NETLIST_BUILDER* m_builder = nullptr;
};

std::vector<std::string> names_of(const CDB_ATOM_NETLIST& netlist) {
    std::vector<std::string> names;
    for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it)
        names.push_back(*it == nullptr ? "(null)" : (*it)->get_name());
    return names;
}

TEST_F(AtomNetlistTest, NodeListKeepsInsertionOrderAndInjectedNulls) {
    m_builder->add_null_entry();
    m_builder->add_atom(2, "late");
    EXPECT_EQ(names_of(*m_netlist),
              (std::vector<std::string>{"in", "lut", "ff", "out", "pll", "(null)", "late"}));
    EXPECT_FALSE(m_netlist->empty());

    // Ids are unique and follow creation; find by id and name agree with the list.
    unsigned previous = 0;
    bool first = true;
    for (CDB_ATOM_NODE* node : m_netlist->get_node_list()) {
        if (node == nullptr)
            continue;
        if (!first) {
            EXPECT_GT(node->get_id(), previous);
        }
        first = false;
        previous = node->get_id();
        EXPECT_EQ(m_netlist->find_node_by_id(node->get_id()), node);
        EXPECT_EQ(m_netlist->find_node_by_name(node->get_name()), node);
    }
    EXPECT_EQ(m_netlist->find_node_by_name("nothing"), nullptr);
    EXPECT_EQ(m_netlist->get_input_nodes(), std::vector<CDB_ATOM_NODE*>{atom("in")});
    EXPECT_EQ(m_netlist->get_output_nodes(), std::vector<CDB_ATOM_NODE*>{atom("out")});
    EXPECT_TRUE(atom("in")->test_bit(CDB_ATOM_BITS_ENUM(4)));
    EXPECT_TRUE(atom("out")->test_bit(CDB_ATOM_BITS_ENUM(5)));
    EXPECT_EQ(atom("ff")->get_string_hpath(), "top|ff");

    CDB_ATOM_NETLIST empty;
    EXPECT_TRUE(empty.empty());
}

TEST_F(AtomNetlistTest, IdsRestartAfterReset) {
    CDB_ATOM_NODE::reset_next_id(0);
    CDB_ATOM_NODE first(CDB_ATOM_TYPE(2));
    CDB_ATOM_NODE second(CDB_ATOM_TYPE(2));
    EXPECT_EQ(first.get_id(), 0u);
    EXPECT_EQ(second.get_id(), 1u);
}

// The wire test answers from the wires alive: true for a wire while it lives, false for every other atom
// before, during and after.
TEST_F(AtomNetlistTest, RouterCreatedWireTestFollowsTheWiresAlive) {
    const CDB_ATOM_TYPE wire_type = CDB_ATOM_TYPE(28);
    EXPECT_FALSE(CDB_ATOM_NODE::router_created_wires_exist());
    EXPECT_FALSE(atom("lut")->is_router_created_wire());
    {
        CDB_ATOM_NODE wire(wire_type);
        CDB_ATOM_NODE second(wire_type);
        EXPECT_TRUE(CDB_ATOM_NODE::router_created_wires_exist());
        EXPECT_TRUE(wire.is_router_created_wire());
        EXPECT_FALSE(atom("lut")->is_router_created_wire());
        { CDB_ATOM_NODE gone(wire_type); }
        EXPECT_TRUE(second.is_router_created_wire());
    }
    EXPECT_FALSE(CDB_ATOM_NODE::router_created_wires_exist());
    CDB_ATOM_NODE again(wire_type);
    EXPECT_TRUE(again.is_router_created_wire());
}

TEST_F(AtomNetlistTest, TermLinksAgreeBothWaysThroughEveryChange) {
    expect_links_agree(*m_netlist);
    CDB_ATOM_OTERM* comb = atom("lut")->get_output_term_by_type(DB_COMB_OUT, 0);
    ASSERT_NE(comb, nullptr);
    EXPECT_EQ(comb->get_number_of_fanout(), 2u);
    EXPECT_EQ(comb->get_number_of_fanout_nodes(), 2u);
    EXPECT_TRUE(comb->has_fanout_exactly(2) && comb->has_fanout_greater_than(1) &&
                comb->has_fanout_less_than(3));

    // Moving an input to another driver leaves the old driver's fan-out.
    CDB_ATOM_ITERM* oe = atom("out")->get_input_term_by_type(DB_OUTPUT_ENABLE, 0);
    oe->set_source(atom("ff")->get_output_term_by_type(DB_REG_OUT, 0));
    expect_links_agree(*m_netlist);
    EXPECT_EQ(comb->get_number_of_fanout(), 1u);
    EXPECT_EQ(atom("ff")->get_output_term_by_type(DB_REG_OUT, 0)->get_number_of_fanout_nodes(), 1u);

    // Tying to a constant drops the driver; the input stays connected.
    CDB_ATOM_ITERM* d = atom("ff")->get_input_term_by_type(DB_DATA_IN, 0);
    d->set_vcc();
    expect_links_agree(*m_netlist);
    EXPECT_EQ(d->get_source(), nullptr);
    EXPECT_TRUE(d->is_connected() && d->is_vcc() && d->is_logical_vcc());
    d->set_inverted(true);
    EXPECT_TRUE(d->is_logical_gnd());
    EXPECT_FALSE(comb->has_fanout());

    // Driving it again clears the constant.
    d->set_source(comb);
    EXPECT_FALSE(d->is_vcc_or_gnd());
    d->disconnect();
    EXPECT_FALSE(d->is_connected());
    EXPECT_FALSE(cdb_is_connected(d));
    EXPECT_FALSE(cdb_is_connected(static_cast<CDB_ATOM_ITERM*>(nullptr)));
    EXPECT_FALSE(cdb_is_connected(static_cast<CDB_ATOM_OTERM*>(nullptr)));
    expect_links_agree(*m_netlist);
}

TEST_F(AtomNetlistTest, DeletingANodeLeavesNoDanglingTerm) {
    CDB_ATOM_NODE* lut = atom("lut");
    lut->delete_node();
    // ASan reports any term still pointing at the deleted atom's terms.
    expect_links_agree(*m_netlist);
    EXPECT_EQ(names_of(*m_netlist), (std::vector<std::string>{"in", "ff", "out", "pll"}));
    EXPECT_FALSE(atom("in")->get_output_term_by_type(DB_DATA_OUT, 0)->has_fanout());
    CDB_ATOM_ITERM* d = atom("ff")->get_input_term_by_type(DB_DATA_IN, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->get_source(), nullptr);
    EXPECT_FALSE(d->is_connected());

    // A node listed by two netlists leaves both.
    CDB_ATOM_NETLIST second;
    second.set_own_all_nodes(false);
    second.add_node(atom("ff"));
    atom("ff")->delete_node();
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(names_of(*m_netlist), (std::vector<std::string>{"in", "out", "pll"}));
    expect_links_agree(*m_netlist);
}

// Atoms taken off a list in any order leave the others in their order, found by id and name, whether the
// list's ids ascend or not.
TEST_F(AtomNetlistTest, AtomsTakenOffInAnyOrderLeaveTheOthersInOrder) {
    enum class HOW { DELETE, REMOVE };
    const struct {
        const char* name;
        bool ids_descend;       // made with falling ids
        bool null_entry;        // a null entry after the third atom
        std::vector<int> order; // places of the atoms taken off, one after the other
        HOW how;
    } cases[] = {
        {"front to back", false, false, {0, 1, 2, 3, 4, 5, 6, 7}, HOW::DELETE},
        {"back to front", false, false, {7, 6, 5, 4, 3, 2, 1, 0}, HOW::DELETE},
        {"every other, then the rest", false, false, {1, 3, 5, 7, 0, 2, 4, 6}, HOW::DELETE},
        {"taken off without deleting", false, false, {2, 5, 0, 7}, HOW::REMOVE},
        {"with a null entry", false, true, {4, 1, 6}, HOW::DELETE},
        {"ids falling", true, false, {3, 0, 6, 1}, HOW::DELETE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDB_ATOM_NETLIST netlist;
        CDB_ATOM_NETLIST_BUILDER b(netlist);
        std::vector<CDB_ATOM_NODE*> atoms;
        std::vector<std::string> expected;
        for (int i = 0; i < 8; ++i) {
            if (c.ids_descend)
                CDB_ATOM_NODE::reset_next_id(static_cast<unsigned>(1000 - 10 * i));
            atoms.push_back(b.add_atom(2, "a" + std::to_string(i)));
            expected.push_back("a" + std::to_string(i));
            if (c.null_entry && i == 2) {
                b.add_null_entry();
                expected.push_back("(null)");
            }
        }
        for (int place : c.order) {
            CDB_ATOM_NODE* gone = atoms[static_cast<std::size_t>(place)];
            const unsigned id = gone->get_id();
            if (c.how == HOW::DELETE) {
                gone->delete_node();
            } else {
                EXPECT_TRUE(netlist.remove_node(gone));
                EXPECT_FALSE(netlist.remove_node(gone));
            }
            expected.erase(std::find(expected.begin(), expected.end(), "a" + std::to_string(place)));
            EXPECT_EQ(names_of(netlist), expected);
            EXPECT_EQ(netlist.get_number_of_nodes(), expected.size());
            EXPECT_EQ(netlist.find_node_by_id(id), nullptr);
            if (c.how == HOW::REMOVE) {
                // Taken off, the atom can be listed again (last).
                netlist.add_node(gone);
                expected.push_back(gone->get_name());
                EXPECT_EQ(names_of(netlist), expected);
                EXPECT_EQ(netlist.find_node_by_id(id), gone);
                EXPECT_TRUE(netlist.remove_node(gone));
                expected.pop_back();
                delete gone;
            }
        }
        for (CDB_ATOM_NODE* node : netlist.get_node_list())
            if (node != nullptr) {
                EXPECT_EQ(netlist.find_node_by_id(node->get_id()), node);
                EXPECT_EQ(netlist.find_node_by_name(node->get_name()), node);
            }
        EXPECT_EQ(names_of(netlist), expected);
    }
}

// An atom named after its path keeps the path when its name changes or goes, and an atom whose name spells
// another path keeps its own.
TEST_F(AtomNetlistTest, AnAtomsPathOutlivesChangesOfItsInstanceName) {
    const struct {
        const char* hpath;
        const char* name_path; // the instance name given; "" for none
    } cases[] = {
        {"top|lut", "top|lut"}, {"top||x", "top||x"}, {"top|a|b", "top|a"},
        {"top|a", "top|a|b"},   {"top|ab", "top|b"},  {"top|lut", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hpath + std::string(" named ") + c.name_path);
        CDB_ATOM_NODE* node = m_builder->add_atom(2, std::string("n") + c.hpath, c.hpath);
        node->set_instance_name(*c.name_path != '\0' ? hdb_make_instance_name(c.name_path) : nullptr);
        EXPECT_EQ(node->get_string_hpath(), c.hpath);
        node->set_instance_name(hdb_make_instance_name("top|other"));
        EXPECT_EQ(node->get_string_hpath(), c.hpath);
        node->set_instance_name(hdb_make_instance_name(c.hpath));
        EXPECT_EQ(node->get_string_hpath(), c.hpath);
        EXPECT_EQ(node->get_instance_name()->get_hierarchy_path(), c.hpath);
        node->set_instance_name(nullptr);
        EXPECT_EQ(node->get_string_hpath(), c.hpath);
    }
    CDB_ATOM_NODE* bare = m_builder->add_atom(2, "bare");
    bare->set_instance_name(hdb_make_instance_name("top|bare"));
    EXPECT_EQ(bare->get_string_hpath(), "");
}

TEST_F(AtomNetlistTest, NetlistWithoutOwnershipLeavesItsNodes) {
    // The rebuild pattern: new netlist takes the atoms, the old one goes without them.
    auto* rebuilt = new CDB_ATOM_NETLIST;
    for (CDB_ATOM_NODE* node : m_netlist->get_node_list())
        rebuilt->add_node(node);
    m_netlist->set_own_all_nodes(false);
    delete m_netlist;
    m_netlist = rebuilt;
    EXPECT_EQ(names_of(*m_netlist), (std::vector<std::string>{"in", "lut", "ff", "out", "pll"}));
    expect_links_agree(*m_netlist);
    EXPECT_INTERNAL_ERROR(m_netlist->add_node(atom("pll")),
                          "std::find(listed_by.begin(), listed_by.end(), this) == listed_by.end()",
                          "ATOMNET");
}

TEST_F(AtomNetlistTest, PlacementAndBits) {
    EXPECT_EQ(atom("ff")->get_location_index(), 0xFFFFFFFFu);
    EXPECT_EQ(atom("lut")->get_location_index(), 1200u);
    EXPECT_EQ(atom("lut")->get_location_element(), DEV_ELEMENT_LE);
    EXPECT_EQ(atom("lut")->get_routing_element(), nullptr);

    // Bit 41 was made legal and set; bit 2 is not legal for a register, so it tests false even when set.
    EXPECT_TRUE(atom("ff")->test_bit(kBit41));
    atom("ff")->set_bit(CDB_ATOM_BITS_ENUM(2), true);
    EXPECT_FALSE(atom("ff")->bit_is_legal(CDB_ATOM_BITS_ENUM(2)));
    EXPECT_FALSE(atom("ff")->test_bit(CDB_ATOM_BITS_ENUM(2)));
    // Legal by the type table: the pin's bit 46, still clear.
    EXPECT_TRUE(atom("in")->bit_is_legal(CDB_ATOM_BITS_ENUM(46)));
    EXPECT_FALSE(atom("in")->test_bit(CDB_ATOM_BITS_ENUM(46)));
    EXPECT_FALSE(atom("in")->bit_is_legal(CDB_ATOM_BITS_ENUM(-1)));
    EXPECT_FALSE(atom("in")->test_bit(CDB_ATOM_BITS_ENUM(100000)));
}

TEST_F(AtomNetlistTest, TermsByTypeAndIndex) {
    CDB_ATOM_NODE* ff = atom("ff");
    CDB_ATOM_ITERM* bus = ff->add_input_term(DB_INPUT_PORT_TYPE(6), 3);
    CDB_ATOM_ITERM* plain = ff->add_input_term(DB_INPUT_PORT_TYPE(7), CDB_NET_NO_LITERAL_INDEX);
    EXPECT_EQ(ff->get_input_term_by_type(DB_INPUT_PORT_TYPE(6), 3), bus);
    EXPECT_EQ(ff->get_input_term_by_type(DB_INPUT_PORT_TYPE(6), 0), nullptr);
    EXPECT_EQ(ff->get_input_term_by_type(DB_INPUT_PORT_TYPE(7), 65535), plain);
    EXPECT_EQ(ff->get_input_term_by_type(DB_INPUT_PORT_TYPE(7), static_cast<unsigned short>(0xFFFFFFFFu)),
              plain);
    EXPECT_EQ(ff->get_any_input_term_at_type(DB_INPUT_PORT_TYPE(6)), bus);
    EXPECT_EQ(ff->get_single_iterm(), ff->get_input_term_by_type(DB_DATA_IN, 0));
    EXPECT_TRUE(ff->has_registered_oterm());
    EXPECT_FALSE(atom("lut")->has_registered_oterm());

    // Places follow the list; an unordered term goes after the ordered ones.
    EXPECT_EQ(ff->get_ordered_input_count(), 3u);
    auto* extra = new CDB_ATOM_ITERM(ff, DB_INPUT_PORT_TYPE(3364));
    ff->insert_unordered_fanin_term(extra);
    EXPECT_EQ(ff->get_ordered_input_count(), 3u);
    EXPECT_EQ(extra->get_port_index(), 3u);
    for (unsigned place = 0; place < ff->get_number_of_iterms(); ++place)
        EXPECT_EQ(ff->get_input_term(place)->get_port_index(), place);

    // Setting a term of the same (port, index) replaces the old one, which leaves its driver.
    auto* fresh = new CDB_ATOM_ITERM(ff, DB_DATA_IN);
    ff->set_input_term_by_type(fresh, DB_DATA_IN, 0);
    EXPECT_EQ(ff->get_input_term_by_type(DB_DATA_IN, 0), fresh);
    EXPECT_EQ(fresh->get_port_index(), 0u);
    expect_links_agree(*m_netlist);
    EXPECT_EQ(atom("lut")->get_output_term_by_type(DB_COMB_OUT, 0)->get_number_of_fanout(), 1u);
}

// An atom keeps its inputs and outputs in one block that grows one term at a time up to 8 and doubles
// beyond: every change, on either list and across those sizes, keeps both lists, the places and the links.
TEST_F(AtomNetlistTest, InputsAndOutputsKeepTheirOrderAndPlacesAsTheAtomGrowsAndShrinks) {
    struct STEP {
        char what;      // 'i' an ordered input, 'u' an unordered input, 'o' an output, 'I'/'O' delete
        unsigned which; // for a delete: the place in the list
    };
    const std::vector<std::vector<STEP>> cases = {
        {{'i', 0}, {'I', 0}},
        {{'o', 0}, {'i', 0}, {'O', 0}, {'I', 0}},
        {{'i', 0}, {'o', 0}, {'i', 0}, {'o', 0}, {'u', 0}, {'i', 0}, {'I', 1}, {'O', 0}},
        // Across 8 and 16 terms, both ways, deleting first, last and middle terms.
        {{'i', 0},
         {'i', 0},
         {'i', 0},
         {'i', 0},
         {'o', 0},
         {'o', 0},
         {'i', 0},
         {'u', 0},
         {'i', 0},
         {'o', 0},
         {'i', 0},
         {'I', 0},
         {'O', 2},
         {'I', 6},
         {'I', 3},
         {'O', 0}},
        {{'o', 0}, {'o', 0}, {'o', 0}, {'o', 0},  {'o', 0}, {'o', 0}, {'o', 0}, {'o', 0},
         {'o', 0}, {'o', 0}, {'o', 0}, {'o', 0},  {'o', 0}, {'o', 0}, {'o', 0}, {'o', 0},
         {'o', 0}, {'i', 0}, {'u', 0}, {'O', 16}, {'O', 0}, {'O', 7}, {'I', 0}, {'I', 0}},
    };
    CDB_ATOM_OTERM* driver = atom("in")->get_output_term_by_type(DB_DATA_OUT, 0);
    unsigned number = 0;
    for (const std::vector<STEP>& steps : cases) {
        CDB_ATOM_NODE* node = m_builder->add_atom(2, "grown" + std::to_string(number++));
        std::vector<CDB_ATOM_ITERM*> inputs;
        std::vector<CDB_ATOM_OTERM*> outputs;
        unsigned ordered = 0;
        unsigned port = 100;
        for (const STEP& step : steps) {
            SCOPED_TRACE(std::string(1, step.what) + " " + std::to_string(step.which));
            switch (step.what) {
            case 'i':
                inputs.insert(inputs.begin() + ordered++,
                              node->add_input_term(DB_INPUT_PORT_TYPE(port++), 0));
                inputs[ordered - 1]->set_source(driver);
                break;
            case 'u':
                inputs.push_back(new CDB_ATOM_ITERM(node, DB_INPUT_PORT_TYPE(port++)));
                node->insert_unordered_fanin_term(inputs.back());
                break;
            case 'o': {
                const unsigned index = port++;
                outputs.push_back(node->add_output_term(DB_OUTPUT_PORT_TYPE(index % 40),
                                                        static_cast<unsigned short>(index)));
                break;
            }
            case 'I':
                if (step.which < ordered)
                    --ordered;
                node->delete_input_term(inputs[step.which]);
                inputs.erase(inputs.begin() + step.which);
                break;
            case 'O':
                node->delete_output_term(outputs[step.which]);
                outputs.erase(outputs.begin() + step.which);
                break;
            }
            ASSERT_EQ(std::vector<CDB_ATOM_ITERM*>(node->begin_iterm(), node->end_iterm()), inputs);
            ASSERT_EQ(std::vector<CDB_ATOM_OTERM*>(node->begin_oterm(), node->end_oterm()), outputs);
            EXPECT_EQ(node->get_ordered_input_count(), ordered);
            for (unsigned place = 0; place < inputs.size(); ++place) {
                EXPECT_EQ(node->get_input_term(place), inputs[place]);
                EXPECT_EQ(inputs[place]->get_port_index(), place);
            }
            EXPECT_EQ(node->get_input_term(static_cast<unsigned>(inputs.size())), nullptr);
            EXPECT_EQ(node->get_output_term(static_cast<unsigned>(outputs.size())), nullptr);
        }
        expect_links_agree(*m_netlist);
    }
}

// An output's fed inputs sit in a list of its own that grows one at a time up to 8 and doubles beyond.
TEST_F(AtomNetlistTest, AtomFanoutKeepsConnectionOrderThroughDisconnectsAndGrowth) {
    struct CASE {
        unsigned fed;                  // inputs connected
        std::vector<unsigned> dropped; // inputs disconnected or moved, by their number, in this order
        unsigned fed_again;            // inputs connected after the drops
    };
    const std::vector<CASE> cases = {
        {1, {0}, 0},
        {3, {1, 0}, 1},
        {9, {8, 0, 4}, 2},
        {20, {19, 0, 10, 11, 5}, 9},
        {40, {39, 38, 0, 1, 20}, 0},
    };
    unsigned number = 0;
    for (const CASE& test : cases) {
        SCOPED_TRACE(test.fed);
        CDB_ATOM_NODE* source = m_builder->add_atom(2, "source" + std::to_string(number));
        CDB_ATOM_NODE* sink = m_builder->add_atom(2, "sink" + std::to_string(number++));
        CDB_ATOM_OTERM* out = source->add_output_term(DB_COMB_OUT, 0);
        CDB_ATOM_OTERM* other_out = atom("ff")->get_output_term_by_type(DB_REG_OUT, 0);
        std::vector<CDB_ATOM_ITERM*> inputs, expected;
        auto feed = [&](unsigned count) {
            for (unsigned i = 0; i < count; ++i) {
                inputs.push_back(sink->add_input_term(DB_INPUT_PORT_TYPE(200 + inputs.size()), 0));
                inputs.back()->set_source(out);
                inputs.back()->set_source(out); // again: no second entry
                expected.push_back(inputs.back());
            }
        };
        auto listed = [](const CDB_ATOM_OTERM* output) {
            return std::vector<CDB_ATOM_ITERM*>(output->begin_iterm_fanout(), output->end_iterm_fanout());
        };
        feed(test.fed);
        ASSERT_EQ(listed(out), expected);
        for (unsigned dropped : test.dropped) {
            // Every other dropped input moves to another output rather than opening.
            if (dropped % 2 == 0)
                inputs[dropped]->disconnect();
            else
                inputs[dropped]->set_source(other_out);
            expected.erase(std::find(expected.begin(), expected.end(), inputs[dropped]));
            ASSERT_EQ(listed(out), expected) << dropped;
        }
        feed(test.fed_again);
        ASSERT_EQ(listed(out), expected);
        expect_links_agree(*m_netlist);
        EXPECT_EQ(out->get_number_of_fanout(), expected.size());
        EXPECT_EQ(out->get_fanout().front(), expected.empty() ? nullptr : expected.front());
        EXPECT_EQ(out->get_fanout().back(), expected.empty() ? nullptr : expected.back());
        EXPECT_EQ(out->get_first_fanout(), expected.empty() ? nullptr : expected.front());
        // The source goes, and its output with it: what it fed is open.
        source->delete_node();
        for (CDB_ATOM_ITERM* input : expected) {
            EXPECT_EQ(input->get_source(), nullptr);
            EXPECT_FALSE(input->is_connected());
        }
        expect_links_agree(*m_netlist);
    }
}

// An atom whose instance name's own text is its name keeps no copy of it: the name stays what it was
// made with however the instance name changes.
TEST_F(AtomNetlistTest, AnAtomsNameOutlivesChangesOfItsInstanceName) {
    const struct {
        const char* name;
        const char* name_path; // the instance name given first; "" for none
    } cases[] = {
        {"lut2", "top|lut2"}, {"lut2", "top|lut2x"}, {"lut2", "lut2"}, {"", "top|x"}, {"lut2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(" named ") + c.name_path);
        CDB_ATOM_NODE* node = m_builder->add_atom(2, c.name, std::string("top|") + c.name);
        node->set_instance_name(*c.name_path != '\0' ? hdb_make_instance_name(c.name_path) : nullptr);
        EXPECT_EQ(node->get_name(), c.name);
        node->set_instance_name(hdb_make_instance_name("top|other"));
        EXPECT_EQ(node->get_name(), c.name);
        node->set_instance_name(hdb_make_instance_name(std::string("top|b|") + c.name));
        EXPECT_EQ(node->get_name(), c.name);
        node->set_instance_name(nullptr);
        EXPECT_EQ(node->get_name(), c.name);
        node->set_instance_name(hdb_make_instance_name(std::string("top|") + c.name));
        EXPECT_EQ(node->get_name(), c.name);
        node->delete_node();
    }
}

TEST_F(AtomNetlistTest, KindTestsComeFromTheTypeTable) {
    struct CASE {
        int type;
        std::function<bool(const CDB_ATOM_NODE&)> test;
        bool expected;
    };
    const CASE cases[] = {
        {5, &CDB_ATOM_NODE::is_pin, true},        {5, &CDB_ATOM_NODE::is_pll, false},
        {4, &CDB_ATOM_NODE::is_io_pad, true},     {4, &CDB_ATOM_NODE::is_pin, true},
        {8, &CDB_ATOM_NODE::is_pll, true},        {9, &CDB_ATOM_NODE::is_fractional_pll, true},
        {40, &CDB_ATOM_NODE::is_lutram, true},    {434, &CDB_ATOM_NODE::is_lutram, true},
        {2, &CDB_ATOM_NODE::is_lcell_comb, true}, {2, &CDB_ATOM_NODE::is_ff, false},
        {390, &CDB_ATOM_NODE::is_ff, true},       {14, &CDB_ATOM_NODE::is_clkbuf, true},
        {2743, &CDB_ATOM_NODE::is_clkbuf, true},  {709, &CDB_ATOM_NODE::is_hssi, true},
        {27, &CDB_ATOM_NODE::is_bcm, true},       {10, &CDB_ATOM_NODE::is_ram, true},
        {99999, &CDB_ATOM_NODE::is_pin, false},   {99999, &CDB_ATOM_NODE::is_lutram, false},
    };
    for (const CASE& c : cases) {
        CDB_ATOM_NODE node(CDB_ATOM_TYPE(c.type));
        EXPECT_EQ(c.test(node), c.expected) << "type " << c.type;
    }
    CDB_ATOM_NODE divider(CDB_ATOM_TYPE(161));
    EXPECT_EQ(divider.get_basic_type(), 161);
    EXPECT_TRUE(divider.has_role(CDB_ATOM_ROLE_CLOCK_DIVIDER));
    // Ports: a type that lists none implements every port in range.
    EXPECT_TRUE(divider.implements(DB_INPUT_PORT_TYPE(168)));
    EXPECT_FALSE(divider.implements(DB_MAX_INPUT_PORT_TYPE));
    EXPECT_TRUE(divider.implements(DB_REG_OUT));
}

TEST(AtomTypeTable, BadTextNamesTheSourceAndKeepsTheTable) {
    struct CASE {
        const char* text;
        const char* fault;
    };
    const CASE cases[] = {
        {"{", "types.json: "},
        {R"({"types": [{"type": 1}]})", "types.json: types[0]: no \"name\" text"},
        {R"({"types": [{"type": 1, "name": "A", "roles": ["pinn"]}]})",
         "types.json: types[0]: unknown role \"pinn\""},
        {R"({"types": [{"type": 1, "name": "A"}, {"type": 1, "name": "B"}]})",
         "types.json: types[1]: type 1 listed twice"},
    };
    for (const CASE& c : cases) {
        std::string error;
        EXPECT_FALSE(cdb_load_atom_type_table(c.text, "types.json", &error));
        EXPECT_EQ(error.rfind(c.fault, 0), 0u) << error;
    }
    EXPECT_TRUE(cdb_atom_type_has_role(CDB_ATOM_TYPE(5), CDB_ATOM_ROLE_PIN));
}

// The role sets give the row's answer for every type and role: the data file's table, one put in place
// from text (a type beyond the sets included), and the data file's again after a reset.
TEST(AtomTypeTable, RoleSetsAnswerAsTheRowsForEveryTypeAndRole) {
    auto expect_sets_match_rows = [](const char* table) {
        for (int type = -2; type < CDB_ATOM_ROLE_SETS::TYPES + 8; ++type)
            for (int r = 0; r < CDB_ATOM_ROLE_COUNT; ++r) {
                const auto t = CDB_ATOM_TYPE(type);
                const auto role = CDB_ATOM_ROLE(r);
                ASSERT_EQ(cdb_atom_type_has_role(t, role), cdb_atom_type_row_has_role(t, role))
                    << table << ": type " << type << ", role " << cdb_get_atom_role_name(role);
            }
    };
    standin_reset_all();
    expect_sets_match_rows("data file");
    EXPECT_TRUE(CDB_ATOM_ROLE_SETS::s_ready.load());
    EXPECT_TRUE(cdb_atom_type_has_role(CDB_ATOM_TYPE(5), CDB_ATOM_ROLE_PIN));

    std::string error;
    ASSERT_TRUE(cdb_load_atom_type_table(R"({"types": [
        {"type": 5, "name": "A", "roles": ["pll"]},
        {"type": 0, "name": "B", "roles": ["pin", "fx_ram"]},
        {"type": 4095, "name": "C", "roles": ["ram"]},
        {"type": 5000, "name": "D", "roles": ["lcell", "ff"]}]})",
                                         "text", &error))
        << error;
    expect_sets_match_rows("text");
    EXPECT_FALSE(cdb_atom_type_has_role(CDB_ATOM_TYPE(5), CDB_ATOM_ROLE_PIN));
    EXPECT_TRUE(cdb_atom_type_has_role(CDB_ATOM_TYPE(5), CDB_ATOM_ROLE_PLL));
    EXPECT_TRUE(cdb_atom_type_has_role(CDB_ATOM_TYPE(0), CDB_ATOM_ROLE_FX_RAM));
    EXPECT_TRUE(cdb_atom_type_has_role(CDB_ATOM_TYPE(4095), CDB_ATOM_ROLE_RAM));
    EXPECT_TRUE(cdb_atom_type_has_role(CDB_ATOM_TYPE(5000), CDB_ATOM_ROLE_FF));
    EXPECT_FALSE(cdb_atom_type_has_role(CDB_ATOM_TYPE(5000), CDB_ATOM_ROLE_PIN));

    standin_reset_all();
    EXPECT_FALSE(CDB_ATOM_ROLE_SETS::s_ready.load());
    EXPECT_TRUE(cdb_atom_type_has_role(CDB_ATOM_TYPE(5), CDB_ATOM_ROLE_PIN));
    expect_sets_match_rows("data file after a reset");
}

// Threads that make the first kind tests at once read the table once and all get the rows' answers.
TEST(AtomTypeTable, FirstKindTestsFromSeveralThreadsAgree) {
    standin_reset_all();
    std::vector<CDB_ATOM_ROLE_SET> expected(CDB_ATOM_ROLE_SETS::TYPES);
    for (const CDB_ATOM_TYPE_INFO& row : cdb_get_atom_type_table())
        expected[static_cast<std::size_t>(row.type)] = row.roles;
    standin_reset_all();
    std::vector<int> wrong(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < wrong.size(); ++t)
        threads.emplace_back([&, t]() {
            for (int type = 0; type < CDB_ATOM_ROLE_SETS::TYPES; ++type)
                for (int r = 0; r < CDB_ATOM_ROLE_COUNT; ++r)
                    if (cdb_atom_type_has_role(CDB_ATOM_TYPE(type), CDB_ATOM_ROLE(r)) !=
                        expected[static_cast<std::size_t>(type)].test(r))
                        ++wrong[t];
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

TEST_F(AtomNetlistTest, PortAnswersAndUsages) {
    CDB_ATOM_NODE* ff = atom("ff");
    EXPECT_TRUE(ff->is_active_high(DB_INPUT_PORT_TYPE(8)));
    EXPECT_FALSE(ff->is_vcc_illegal(DB_INPUT_PORT_TYPE(8)));
    ff->set_port_answer(DB_INPUT_PORT_TYPE(8), CDB_ATOM_PORT_VCC_ILLEGAL, true);
    ff->set_port_answer(DB_INPUT_PORT_TYPE(8), CDB_ATOM_PORT_ACTIVE_HIGH, false);
    EXPECT_TRUE(ff->is_vcc_illegal(DB_INPUT_PORT_TYPE(8)));
    EXPECT_FALSE(ff->is_active_high(DB_INPUT_PORT_TYPE(8)));
    EXPECT_FALSE(ff->is_gnd_illegal(DB_INPUT_PORT_TYPE(8)));

    CDB_ATOM_ITERM* d = ff->get_input_term_by_type(DB_DATA_IN, 0);
    EXPECT_TRUE(d->is_used_as(DB_DATA_IN));
    EXPECT_EQ(d->get_any_usage_as(), DB_DATA_IN);
    d->add_usage(DB_INPUT_PORT_TYPE(7));
    EXPECT_FALSE(d->is_used_as(DB_DATA_IN));
    EXPECT_EQ(std::vector<DB_INPUT_PORT_TYPE>(d->begin_usage(), d->end_usage()),
              std::vector<DB_INPUT_PORT_TYPE>{DB_INPUT_PORT_TYPE(7)});
    EXPECT_EQ(m_netlist->get_int_attribute(31), -1);
    m_netlist->set_int_attribute(31, 0x7FFFFFFF);
    EXPECT_EQ(m_netlist->get_int_attribute(31), 0x7FFFFFFF);
}

TEST_F(AtomNetlistTest, CyclesAndDeepChainsAreBuildable) {
    CDB_ATOM_NETLIST_BUILDER& b = *m_builder;
    b.add_atom(2, "a");
    b.add_atom(2, "b");
    b.add_atom(2, "c");
    b.connect("a", DB_COMB_OUT, 0, "b", kDataA, 0);
    b.connect("b", DB_COMB_OUT, 0, "c", kDataA, 0);
    b.connect("c", DB_COMB_OUT, 0, "a", kDataA, 0);
    // A self-loop too.
    b.connect("a", DB_COMB_OUT, 0, "a", DB_INPUT_PORT_TYPE(1), 0);
    expect_links_agree(*m_netlist);
    CDB_ATOM_NODE* walk = atom("a");
    for (int step = 0; step < 3; ++step)
        walk = walk->get_output_term_by_type(DB_COMB_OUT, 0)->get_first_fanout()->get_my_node();
    EXPECT_EQ(walk, atom("a"));

    CDB_ATOM_NODE* previous = atom("c");
    for (int i = 0; i < 20000; ++i) {
        CDB_ATOM_NODE* next = b.add_atom(2, "chain" + std::to_string(i));
        b.connect(previous, DB_COMB_OUT, 0, next, kDataA, 0);
        previous = next;
    }
    EXPECT_EQ(m_netlist->get_number_of_nodes(), 5u + 3u + 20000u);
    // Deleting the cycle's member keeps the rest consistent; the fixture deletes the chain.
    atom("b")->delete_node();
    expect_links_agree(*m_netlist);
}

// ---- routing netlist ----

class RoutingNetlistTest : public AtomNetlistTest {};

TEST_F(RoutingNetlistTest, RoutingTermsLinkBothWaysAndToTheirAtoms) {
    CDB_RE_NETLIST re;
    CDB_RE_NETLIST_BUILDER rb(re);
    EXPECT_FALSE(re.has_nodes());
    CDB_RE_NODE* in_re = rb.add_node(5, 100, atom("in"));
    CDB_RE_NODE* wire = rb.add_node(124, 101);
    CDB_RE_NODE* lut_re = rb.add_node(14, 102, atom("lut"));
    rb.connect(in_re, wire);
    CDB_RE_OBJECT* lut_in = rb.connect(wire, lut_re, 0, DB_MAX_OUTPUT_PORT_TYPE, kDataA);
    EXPECT_TRUE(re.has_nodes());
    EXPECT_EQ(atom("lut")->get_routing_element(), lut_re);
    EXPECT_TRUE(lut_re->is_an_atom() && wire->is_an_interconnect());
    EXPECT_EQ(lut_re->get_single_iterm(), lut_in);
    EXPECT_EQ(lut_in->get_source()->get_my_node(), wire);
    const CDB_RE_OBJECT::FANOUT_LIST wire_fanout = wire->get_single_oterm()->get_fanout();
    EXPECT_EQ(std::vector<CDB_RE_OBJECT*>(wire_fanout.begin(), wire_fanout.end()),
              std::vector<CDB_RE_OBJECT*>{lut_in});
    EXPECT_TRUE(cdb_is_connected(lut_in));
    EXPECT_TRUE(cdb_is_connected(wire->get_single_oterm()));
    EXPECT_EQ(lut_re->get_re_type(), 14);
    EXPECT_EQ(lut_re->get_global_id(), 102u);

    // The atom input at place 0 and the routing input at place 0 stand for each other.
    EXPECT_EQ(atom("lut")->get_input_term(0)->get_equivalent_re_iterm(), lut_in);

    // A new routing input given a place, as the tie-off code does.
    CDB_ATOM_NODE* ff = atom("ff");
    CDB_RE_NODE* ff_re = rb.add_node(15, 103, ff);
    auto* t = new CDB_ATOM_ITERM(ff, DB_INPUT_PORT_TYPE(3364));
    t->set_literal_index(2);
    ff->insert_unordered_fanin_term(t);
    auto* u = new CDB_RE_ITERM_IMPL(ff_re, DB_MAX_INPUT_PORT_TYPE);
    u->set_port_type(DB_INPUT_PORT_TYPE(3364));
    u->set_literal_index(2);
    ff_re->set_input_term(u, t->get_port_index());
    EXPECT_EQ(t->get_equivalent_re_iterm(), u);
    u->set_vcc();
    EXPECT_TRUE(u->is_vcc_or_gnd() && cdb_is_connected(u));
    // A routing output may stand for a constant too; it keeps its fan-out.
    CDB_RE_OBJECT* in_out = in_re->get_single_oterm();
    in_out->set_gnd();
    EXPECT_TRUE(in_out->is_gnd());
    EXPECT_EQ(in_out->get_number_of_fanout(), 1u);

    // Deleting the wire opens the input it fed; deleting an atom unlinks its element.
    delete wire;
    EXPECT_EQ(lut_in->get_source(), nullptr);
    EXPECT_FALSE(in_re->get_single_oterm()->get_number_of_fanout());
    atom("lut")->delete_node();
    EXPECT_EQ(lut_re->get_atom(), nullptr);
    EXPECT_EQ(re.get_number_of_nodes(), 3u);
}

// Every input's index is its place: unordered fan-in terms move up behind the ordered places as those
// widen, one at a time or at once, and a term put over another takes its place.
TEST_F(RoutingNetlistTest, InputPlacesWidenWithUnorderedTermsBehindThem) {
    CDB_RE_NETLIST re;
    CDB_RE_NETLIST_BUILDER rb(re);
    CDB_RE_NODE* node = rb.add_node(14, 100);
    auto* unordered = new CDB_RE_ITERM_IMPL(node, kDataA);
    node->add_unordered_fanin_term(unordered);
    rb.input(node, 1, kDataA);
    EXPECT_EQ(node->get_ordered_input_count(), 2u);
    node->widen_input_places(4);
    node->widen_input_places(3); // never narrows
    CDB_RE_OBJECT* first = rb.input(node, 0, kDataA);
    auto* replacement = new CDB_RE_ITERM_IMPL(node, kDataA);
    node->set_input_term(replacement, 1); // the former term at place 1 is deleted
    CDB_RE_OBJECT* beyond = rb.input(node, 5, kDataA);
    EXPECT_EQ(node->get_ordered_input_count(), 6u);
    const std::vector<CDB_RE_OBJECT*> expected = {first, replacement, nullptr, nullptr, nullptr, beyond, unordered};
    ASSERT_EQ(std::vector<CDB_RE_OBJECT*>(node->begin_iterm(), node->end_iterm()), expected);
    for (unsigned place = 0; place < expected.size(); ++place)
        if (expected[place] != nullptr) {
            EXPECT_EQ(expected[place]->get_port_index(), place) << place;
        }
}

// A node's outputs and inputs share one block: outputs added between inputs, unordered fan-in terms
// past eight and sixteen, and places widened at once all keep both lists whole and in order, each input
// at its index, and a term driven from the node's own output survives the block's moves.
TEST_F(RoutingNetlistTest, OutputsAndInputsKeepTheirOrderAsTheNodeGrows) {
    // Steps: "o" an output, "u" an unordered input, "wN" widen to N places, "sN" a new input set at place N.
    const std::vector<std::string> cases = {
        "u o u o",
        "w3 o s1 u o w12 o",
        "o u u u u u u u u u o s20 u o w40 s0",
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        CDB_RE_NETLIST re;
        CDB_RE_NETLIST_BUILDER rb(re);
        CDB_RE_NODE* node = rb.add_node(14, 300 + static_cast<ulong32>(c));
        std::vector<CDB_RE_OBJECT*> ordered, unordered, outputs;
        std::istringstream steps(cases[c]);
        for (std::string word; steps >> word;) {
            const char op = word[0];
            const unsigned n = word.size() > 1 ? static_cast<unsigned>(std::stoul(word.substr(1))) : 0;
            if (op == 'o') {
                outputs.push_back(node->add_output_term(DB_OUTPUT_PORT_TYPE(outputs.size())));
            } else if (op == 'u') {
                auto* term = new CDB_RE_ITERM_IMPL(node, kDataA);
                node->add_unordered_fanin_term(term);
                unordered.push_back(term);
            } else if (op == 'w') {
                node->widen_input_places(n);
                if (ordered.size() < n)
                    ordered.resize(n, nullptr);
            } else {
                auto* term = new CDB_RE_ITERM_IMPL(node, kDataA);
                node->set_input_term(term, n);
                if (ordered.size() <= n)
                    ordered.resize(n + 1, nullptr);
                ordered[n] = term;
            }
            std::vector<CDB_RE_OBJECT*> inputs = ordered;
            inputs.insert(inputs.end(), unordered.begin(), unordered.end());
            ASSERT_EQ(std::vector<CDB_RE_OBJECT*>(node->begin_iterm(), node->end_iterm()), inputs) << c;
            ASSERT_EQ(std::vector<CDB_RE_OBJECT*>(node->begin_oterm(), node->end_oterm()), outputs) << c;
            for (unsigned place = 0; place < inputs.size(); ++place) {
                EXPECT_EQ(node->get_input_term(place), inputs[place]) << c;
                if (inputs[place] != nullptr) {
                    EXPECT_EQ(inputs[place]->get_port_index(), place) << c;
                }
            }
            EXPECT_EQ(node->get_input_term(static_cast<unsigned>(inputs.size())), nullptr);
            EXPECT_EQ(node->get_output_term(static_cast<unsigned>(outputs.size())), nullptr);
            EXPECT_EQ(node->get_ordered_input_count(), ordered.size()) << c;
        }
        // The node's first unordered input fed from its own first output, and a second node fed by all of
        // its outputs: deleting the node leaves the other one's inputs open.
        ASSERT_FALSE(unordered.empty());
        unordered.front()->set_source(outputs.front());
        EXPECT_EQ(node->get_fanout_nodes(), std::vector<CDB_RE_NODE*>{node});
        CDB_RE_NODE* other = rb.add_node(14, 400);
        std::vector<CDB_RE_OBJECT*> fed;
        for (unsigned i = 0; i < outputs.size(); ++i) {
            fed.push_back(rb.input(other, i, kDataA));
            fed.back()->set_source(outputs[i]);
        }
        EXPECT_EQ(node->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(outputs.size() - 1)), outputs.back());
        re.remove_node(node);
        delete node;
        for (CDB_RE_OBJECT* input : fed)
            EXPECT_EQ(input->get_source(), nullptr) << c;
    }
}

// An output's fan-out stays in connection order through disconnects anywhere in it, moves to another
// driver, growth past what was reserved and past eight and sixteen inputs; deleting the output opens
// every input it still feeds.
TEST_F(RoutingNetlistTest, FanoutKeepsConnectionOrderThroughDisconnectsAndGrowth) {
    struct CASE {
        unsigned fed;                  // inputs connected
        unsigned reserved;             // reserve_fanout first (0: none)
        std::vector<unsigned> dropped; // inputs disconnected, by their number, in this order
    };
    const std::vector<CASE> cases = {
        {1, 0, {0}},
        {3, 0, {1, 0}},
        {9, 4, {8, 0, 4}},
        {20, 20, {19, 0, 10, 11, 5}},
        {40, 0, {39, 38, 0, 1, 20}},
    };
    for (const CASE& test : cases) {
        CDB_RE_NETLIST re;
        CDB_RE_NETLIST_BUILDER rb(re);
        CDB_RE_NODE* source = rb.add_node(14, 500);
        CDB_RE_NODE* other = rb.add_node(14, 501);
        CDB_RE_NODE* sink = rb.add_node(14, 502);
        CDB_RE_OBJECT* out = rb.output(source);
        CDB_RE_OBJECT* other_out = rb.output(other);
        if (test.reserved != 0)
            out->reserve_fanout(test.reserved);
        std::vector<CDB_RE_OBJECT*> inputs, expected;
        for (unsigned i = 0; i < test.fed; ++i) {
            inputs.push_back(rb.input(sink, i, kDataA));
            inputs.back()->set_source(out);
            inputs.back()->set_source(out); // again: no second entry
            expected.push_back(inputs.back());
        }
        auto listed = [](const CDB_RE_OBJECT* output) {
            return std::vector<CDB_RE_OBJECT*>(output->begin_fanout(), output->end_fanout());
        };
        ASSERT_EQ(listed(out), expected) << test.fed;
        for (unsigned number : test.dropped) {
            // Every other dropped input moves to the other output rather than opening.
            if (number % 2 == 0)
                inputs[number]->disconnect();
            else
                inputs[number]->set_source(other_out);
            expected.erase(std::find(expected.begin(), expected.end(), inputs[number]));
            ASSERT_EQ(listed(out), expected) << test.fed << " " << number;
            EXPECT_EQ(inputs[number]->get_source(), number % 2 == 0 ? nullptr : other_out);
            EXPECT_EQ(inputs[number]->is_connected(), number % 2 != 0);
        }
        EXPECT_EQ(out->get_number_of_fanout(), expected.size());
        EXPECT_EQ(out->get_fanout().front(), expected.empty() ? nullptr : expected.front());
        EXPECT_EQ(out->get_fanout().back(), expected.empty() ? nullptr : expected.back());
        EXPECT_TRUE(inputs.front()->get_fanout().empty()); // an input feeds nothing
        // The source's node goes, and its output with it.
        re.remove_node(source);
        delete source;
        for (CDB_RE_OBJECT* input : expected) {
            EXPECT_EQ(input->get_source(), nullptr);
            EXPECT_FALSE(input->is_connected());
        }
        for (unsigned number : test.dropped)
            if (number % 2 != 0) {
                EXPECT_EQ(inputs[number]->get_source(), other_out);
            }
    }
}

TEST_F(RoutingNetlistTest, ChainsMayCloseIntoCyclesAndClearingDeletesOwnedNodes) {
    CDB_RE_NETLIST re;
    CDB_RE_NETLIST_BUILDER rb(re);
    std::vector<CDB_RE_NODE*> nodes;
    for (int i = 0; i < 1000; ++i)
        nodes.push_back(rb.add_node(230, 200 + i));
    rb.connect_chain(nodes, true);
    CDB_RE_NODE* walk = nodes[0];
    for (int step = 0; step < 1000; ++step)
        walk = walk->get_fanout_nodes().at(0);
    EXPECT_EQ(walk, nodes[0]);
    EXPECT_EQ(nodes[0]->get_number_of_fanout_nodes(), 1u);
    re.add_node(nullptr);
    EXPECT_EQ(re.get_node_list().back(), nullptr);

    // Released nodes outlive the netlist; the owner clears them.
    CDB_RE_NETLIST keeper;
    auto* released = new CDB_RE_NETLIST;
    for (CDB_RE_NODE* node : nodes)
        released->add_node(node);
    released->release_node_ownership();
    delete released;
    EXPECT_EQ(nodes[1]->get_single_iterm()->get_source()->get_my_node(), nodes[0]);
    re.clear_all_data();
    EXPECT_FALSE(re.has_nodes());
}

// A node's index, row and column, and its flags beside a wide input list, belong to the node alone: a
// node made after a positioned one is deleted starts at the defaults.
TEST_F(RoutingNetlistTest, PositionAndFlagsBelongToTheNode) {
    for (int round = 0; round < 2; ++round) {
        auto* placed = new CDB_RE_NODE(CDB_RE_TYPE(14), 7);
        EXPECT_EQ(placed->get_index(), ZEN_ALL_ONES);
        EXPECT_EQ(placed->get_row(), -1);
        EXPECT_EQ(placed->get_col(), -1);
        placed->set_index(3);
        placed->set_row_col(4, 5);
        placed->set_block_local_position(true);
        placed->set_input_term(new CDB_RE_ITERM_IMPL(placed, kDataA), 40);
        EXPECT_EQ(placed->get_index(), 3u);
        EXPECT_EQ(placed->get_row(), 4);
        EXPECT_EQ(placed->get_col(), 5);
        EXPECT_TRUE(placed->has_block_local_position());
        EXPECT_EQ(placed->get_ordered_input_count(), 41u);
        EXPECT_EQ(placed->get_global_id(), 7u);
        delete placed;

        auto* plain = new CDB_RE_NODE(CDB_RE_TYPE(14), 8);
        EXPECT_EQ(plain->get_index(), ZEN_ALL_ONES);
        EXPECT_EQ(plain->get_row(), -1);
        EXPECT_EQ(plain->get_col(), -1);
        EXPECT_FALSE(plain->has_block_local_position());
        EXPECT_EQ(plain->get_ordered_input_count(), 0u);
        delete plain;
    }
}

// ---- LUT masks ----

TEST(CdbLutmask, WideningKeepsTheFunction) {
    CDB_LUTMASK mux(3, 0xE4);
    mux.set_num_inputs(6);
    EXPECT_EQ(mux.get_value(), 0xE4E4E4E4E4E4E4E4ull);
    EXPECT_EQ(mux.get_num_inputs(), 6u);
    for (unsigned i = 3; i < 6; ++i)
        EXPECT_TRUE(mux.is_independent_of(i));
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_FALSE(mux.is_independent_of(i));
    CDB_LUTMASK bits(2, 0xFFFF);
    EXPECT_EQ(bits.get_value(), 0xFu);
    EXPECT_INTERNAL_ERROR(CDB_LUTMASK(7, 0), "num_inputs <= MAX_INPUTS", "NETCORE");
}

TEST(CdbLutmask, DroppingAndSwitchingInputs) {
    // f = a AND NOT b on inputs (a, b): rows 00..11 -> 0,1,0,0.
    CDB_LUTMASK f(2, 0x2);
    f.switch_inputs(0, 1);
    EXPECT_EQ(f.get_value(), 0x4u); // now b AND NOT a
    f.switch_inputs(1, 0);
    EXPECT_EQ(f.get_value(), 0x2u);

    // Widened to 4 inputs, then the ignored input 2 dropped: back to 3 inputs, same function.
    CDB_LUTMASK g(2, 0x2);
    g.set_num_inputs(4);
    g.make_independent_of(2);
    EXPECT_EQ(g, CDB_LUTMASK(3, 0x22));
    // Dropping an input the function uses keeps its 0 half: a AND NOT b without b is a.
    CDB_LUTMASK h(2, 0x2);
    h.make_independent_of(1);
    EXPECT_EQ(h, CDB_LUTMASK(1, 0x2));
    h.make_independent_of(5);
    EXPECT_EQ(h, CDB_LUTMASK(1, 0x2));
}

} // namespace
