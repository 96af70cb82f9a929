// The block netlist model: nodes, ports and pins, nets and property sets.
#include "bsg_large_memory_export.h"
#include "bsg_netlist_export.h"
#include "zen_test.h"

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const TAG = "BSG";

std::vector<std::string> node_names(const BSG_NETLIST& netlist) {
    std::vector<std::string> names;
    for (BSG_NODE* node : netlist.get_nodes())
        names.push_back(node->get_name());
    return names;
}

std::vector<std::string> net_names(const BSG_NETLIST& netlist) {
    std::vector<std::string> names;
    for (BSG_NET* net : netlist.get_nets())
        names.push_back(net->get_name());
    return names;
}

BSG_PORT* add_port(BSG_NODE* node, const std::string& name, int bus_index,
                   BSG_PORT::CONNECTION_TYPE type = BSG_PORT::NO_CONNECT,
                   BSG_END_POINT::DIRECTION direction = BSG_END_POINT::INPUT) {
    auto* port = new BSG_PORT(node, name, direction, bus_index, type);
    node->add_port(port);
    return port;
}

TEST(BSG_NETLIST_MODEL, a_new_netlist_is_empty_and_named_bsg_netlist) {
    BSG_NETLIST netlist;
    EXPECT_EQ(netlist.get_design_name(), "bsg_netlist");
    EXPECT_TRUE(netlist.get_nodes().empty());
    EXPECT_TRUE(netlist.get_nets().empty());
    EXPECT_TRUE(netlist.get_pins().empty());
    EXPECT_NE(netlist.get_recipe_vector(), nullptr);
}

TEST(BSG_NETLIST_MODEL, create_returns_the_existing_object_unchanged_and_lists_descend_by_name) {
    BSG_NETLIST netlist;
    BSG_NODE* a = netlist.create_node("a");
    a->set_node_type("dff");
    add_port(a, "D", 0);
    netlist.create_node("c");
    netlist.create_node("b");
    EXPECT_EQ(netlist.create_node("a"), a);
    EXPECT_EQ(a->get_node_type(), "dff");
    EXPECT_EQ(a->get_ports().size(), 1u);
    EXPECT_EQ(a->get_netlist(), &netlist);
    EXPECT_EQ(node_names(netlist), (std::vector<std::string>{"c", "b", "a"}));

    BSG_NET* n = netlist.create_net("n");
    netlist.create_net("m");
    netlist.create_net("n_longer");
    EXPECT_EQ(netlist.create_net("n"), n);
    EXPECT_EQ(net_names(netlist), (std::vector<std::string>{"n_longer", "n", "m"}));
    EXPECT_EQ(netlist.lookup_node("x"), nullptr);
    EXPECT_EQ(netlist.lookup_net("x"), nullptr);
}

TEST(BSG_NETLIST_MODEL, large_lists_descend_by_name_as_the_index_does) {
    // Large indexes, filled out of order and thinned, list in the order their own walks give.
    BSG_NETLIST netlist;
    for (int i = 0; i < 20000; ++i) {
        const std::string name = "x" + std::to_string((i * 7919) % 20000);
        netlist.create_node(name);
        netlist.create_net(name);
    }
    for (int i = 0; i < 20000; i += 3)
        netlist.delete_net("x" + std::to_string(i));
    std::vector<std::string> expected_nodes;
    for (auto it = netlist.get_node_map().rbegin(); it != netlist.get_node_map().rend(); ++it)
        expected_nodes.push_back(it->first);
    std::vector<std::string> expected_nets;
    for (auto it = netlist.get_net_map().rbegin(); it != netlist.get_net_map().rend(); ++it)
        expected_nets.push_back(it->first);
    EXPECT_EQ(node_names(netlist), expected_nodes);
    EXPECT_EQ(net_names(netlist), expected_nets);
}

TEST(BSG_NETLIST_MODEL, the_indexes_agree_with_an_ordered_map_through_any_mix_of_changes_and_lists) {
    // Nets made, deleted and renamed in bursts (some taken out again before the next list, last first
    // or not), with lists and look-ups between them: the index answers as an ordered map does.
    std::mt19937 random(7);
    BSG_NETLIST netlist;
    std::map<std::string, BSG_NET*> expected;
    auto some_name = [&random] {
        return "n" + std::to_string(random() % 3000) + std::string(random() % 3, 'x');
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> made;
        const unsigned burst = 1 + random() % 40;
        for (unsigned i = 0; i < burst; ++i) {
            const std::string name = some_name();
            BSG_NET* net = netlist.create_net(name);
            auto [it, added] = expected.emplace(name, net);
            ASSERT_EQ(it->second, net) << name;
            if (added)
                made.push_back(name);
        }
        switch (random() % 4) {
        case 0: // the burst's nets go again, last first
            for (auto it = made.rbegin(); it != made.rend(); ++it) {
                netlist.delete_net(*it);
                expected.erase(*it);
            }
            break;
        case 1: // some nets go, in any order
            for (unsigned i = 0; i < 10 && !expected.empty(); ++i) {
                auto it = expected.begin();
                std::advance(it, random() % expected.size());
                netlist.delete_net(it->first);
                expected.erase(it);
            }
            break;
        case 2: { // a rename
            if (expected.empty())
                break;
            auto it = expected.begin();
            std::advance(it, random() % expected.size());
            const std::string name = some_name();
            if (expected.count(name) != 0)
                break;
            BSG_NET* net = it->second;
            netlist.rename_net(it->first, name);
            expected.erase(it);
            expected.emplace(name, net);
            break;
        }
        default:
            break;
        }
        ASSERT_EQ(netlist.get_net_map().size(), expected.size());
        for (unsigned i = 0; i < 5; ++i) {
            const std::string name = some_name();
            auto it = expected.find(name);
            ASSERT_EQ(netlist.lookup_net(name), it == expected.end() ? nullptr : it->second) << name;
        }
        if (random() % 3 != 0)
            continue;
        std::vector<BSG_NET*> descending;
        for (auto it = expected.rbegin(); it != expected.rend(); ++it)
            descending.push_back(it->second);
        ASSERT_EQ(netlist.get_nets(), descending) << "round " << round;
        std::vector<std::string> ascending;
        for (auto it = netlist.get_net_map().begin(); it != netlist.get_net_map().end(); ++it)
            ascending.push_back(it->first);
        ASSERT_EQ(ascending.size(), expected.size());
        ASSERT_TRUE(std::equal(ascending.begin(), ascending.end(), expected.begin(),
                               [](const std::string& a, const auto& b) { return a == b.first; }));
    }
}

TEST(BSG_NETLIST_MODEL, rename_refiles_and_keeps_the_same_name_in_place) {
    BSG_NETLIST netlist;
    BSG_NODE* node = netlist.create_node("x");
    netlist.rename_node("x", "x");
    EXPECT_EQ(netlist.lookup_node("x"), node);
    netlist.rename_node("x", "y");
    EXPECT_EQ(netlist.lookup_node("x"), nullptr);
    EXPECT_EQ(netlist.lookup_node("y"), node);
    EXPECT_EQ(node->get_name(), "y");

    BSG_NET* net = netlist.create_net("p");
    netlist.rename_net("p", "q");
    EXPECT_EQ(netlist.lookup_net("q"), net);
    EXPECT_EQ(net->get_name(), "q");

    EXPECT_INTERNAL_ERROR(netlist.rename_node("missing", "z"), "node != NULL", TAG);
    EXPECT_INTERNAL_ERROR(netlist.rename_net("missing", "z"), "net != NULL", TAG);
}

// Renaming onto a name that another object holds would leave that object unreachable: it is refused and
// both objects stay filed as they were.
TEST(BSG_NETLIST_MODEL, rename_onto_a_taken_name_is_refused_and_orphans_nothing) {
    BSG_NETLIST netlist;
    BSG_NODE* u1 = netlist.create_node("u1");
    BSG_NODE* u2 = netlist.create_node("u2");
    EXPECT_INTERNAL_ERROR(netlist.rename_node("u1", "u2"), "lookup_node(new_name) == NULL", TAG);
    EXPECT_EQ(netlist.lookup_node("u1"), u1);
    EXPECT_EQ(netlist.lookup_node("u2"), u2);

    BSG_NET* a = netlist.create_net("a");
    BSG_NET* b = netlist.create_net("b");
    EXPECT_INTERNAL_ERROR(netlist.rename_net("a", "b"), "lookup_net(new_name) == NULL", TAG);
    EXPECT_EQ(netlist.lookup_net("a"), a);
    EXPECT_EQ(netlist.lookup_net("b"), b);
    EXPECT_EQ(a->get_name(), "a");
}

// A port that records how it was connected when it was deleted.
class RECORDING_PORT : public BSG_PORT {
public:
    RECORDING_PORT(BSG_NODE* node, const std::string& name, std::vector<CONNECTION_TYPE>* seen)
        : BSG_PORT(node, name, INPUT, 0, INVERTED_SIGNAL), m_seen(seen) {}
    ~RECORDING_PORT() override {
        m_seen->push_back(get_connection_type());
        EXPECT_EQ(get_net(), nullptr);
    }

private:
    std::vector<CONNECTION_TYPE>* m_seen;
};

TEST(BSG_NETLIST_MODEL, delete_node_keeps_its_nets_and_leaves_its_ports_no_connect) {
    BSG_NETLIST netlist;
    BSG_NODE* node = netlist.create_node("u1");
    std::vector<BSG_PORT::CONNECTION_TYPE> seen;
    auto* d = new RECORDING_PORT(node, "D", &seen);
    auto* q = new RECORDING_PORT(node, "Q", &seen);
    node->add_port(d);
    node->add_port(q);
    d->connect_net("n1");
    q->connect_net("n2");
    BSG_NODE* other = netlist.create_node("u2");
    add_port(other, "A", 0)->connect_net("n1");

    netlist.delete_node("u1");
    EXPECT_EQ(seen, (std::vector<BSG_PORT::CONNECTION_TYPE>{BSG_PORT::NO_CONNECT, BSG_PORT::NO_CONNECT}));
    EXPECT_EQ(netlist.lookup_node("u1"), nullptr);
    ASSERT_NE(netlist.lookup_net("n1"), nullptr);
    ASSERT_NE(netlist.lookup_net("n2"), nullptr);
    EXPECT_EQ(netlist.lookup_net("n1")->get_connections().size(), 1u);
    EXPECT_TRUE(netlist.lookup_net("n2")->get_connections().empty());
    EXPECT_INTERNAL_ERROR(netlist.delete_node("u1"), "node != NULL", TAG);
}

TEST(BSG_NETLIST_MODEL, disconnect_makes_a_port_no_connect) {
    BSG_NETLIST netlist;
    BSG_NODE* node = netlist.create_node("u1");
    BSG_PORT* port = add_port(node, "D", 0, BSG_PORT::INVERTED_SIGNAL);
    port->connect_net("n");
    port->disconnect_net();
    EXPECT_EQ(port->get_connection_type(), BSG_PORT::NO_CONNECT);
    EXPECT_EQ(port->get_net(), nullptr);
    EXPECT_TRUE(netlist.lookup_net("n")->get_connections().empty());
}

TEST(BSG_NETLIST_MODEL, delete_net_detaches_every_end_point_including_a_pins_bidirectional_side) {
    BSG_NETLIST netlist;
    BSG_NODE* node = netlist.create_node("u1");
    BSG_PORT* port = add_port(node, "D", 0);
    port->connect_net("n");
    auto* pin = new BSG_PIN(&netlist, "p", BSG_END_POINT::INOUT, 0);
    netlist.add_pin(pin);
    pin->connect_net("n");
    auto* other = new BSG_PIN(&netlist, "o", BSG_END_POINT::INOUT, 0);
    netlist.add_pin(other);
    other->connect_net("x");
    other->set_bidir_net("n");

    netlist.delete_net("n");
    EXPECT_EQ(netlist.lookup_net("n"), nullptr);
    EXPECT_EQ(port->get_net(), nullptr);
    EXPECT_EQ(port->get_connection_type(), BSG_PORT::NO_CONNECT);
    EXPECT_EQ(pin->get_net(), nullptr);
    // A pin on the net by its bidirectional side leaves that side and keeps its main net.
    EXPECT_EQ(other->get_bidir_net(), nullptr);
    EXPECT_EQ(other->get_net(), netlist.lookup_net("x"));
    EXPECT_INTERNAL_ERROR(netlist.delete_net("n"), "net", TAG);
}

TEST(BSG_NETLIST_MODEL, set_net_turns_every_type_but_inverted_into_signal) {
    struct CASE {
        BSG_PORT::CONNECTION_TYPE before;
        BSG_PORT::CONNECTION_TYPE after;
    };
    const CASE cases[] = {
        {BSG_PORT::SIGNAL, BSG_PORT::SIGNAL},     {BSG_PORT::INVERTED_SIGNAL, BSG_PORT::INVERTED_SIGNAL},
        {BSG_PORT::NO_CONNECT, BSG_PORT::SIGNAL}, {BSG_PORT::VCC, BSG_PORT::SIGNAL},
        {BSG_PORT::GND, BSG_PORT::SIGNAL},        {BSG_PORT::HI_Z, BSG_PORT::SIGNAL},
        {BSG_PORT::UNKNOWN_X, BSG_PORT::SIGNAL},
    };
    BSG_NETLIST netlist;
    BSG_NODE* node = netlist.create_node("u1");
    int index = 0;
    for (const CASE& c : cases) {
        BSG_PORT* port = add_port(node, "P", index++, c.before);
        port->connect_net("n");
        EXPECT_EQ(port->get_connection_type(), c.after) << BSG_PORT::connection_type_to_str(c.before);
    }
    // A second attachment to the same net is refused.
    BSG_PORT* first = node->get_ports().front();
    EXPECT_INTERNAL_ERROR(first->set_net(netlist.lookup_net("n")),
                          "m_connection_set.find(ep) == m_connection_set.end()", TAG);
    EXPECT_EQ(netlist.lookup_net("n")->get_connections().size(), 7u);
}

TEST(BSG_NETLIST_MODEL, connect_net_creates_the_net_once_and_ports_join_it) {
    BSG_NETLIST netlist;
    BSG_NODE* node = netlist.create_node("u1");
    BSG_PORT* a = add_port(node, "A", 0);
    BSG_PORT* b = add_port(node, "B", 0);
    a->connect_net("data_net");
    b->connect_net("data_net");
    BSG_NET* net = netlist.lookup_net("data_net");
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(a->get_net(), net);
    EXPECT_EQ(b->get_net(), net);
    EXPECT_EQ(net->get_connections().size(), 2u);
    EXPECT_EQ(node->get_num_connected_ports(), 2);

    BSG_PORT orphan(nullptr, "X", BSG_END_POINT::INPUT, 0, BSG_PORT::SIGNAL);
    EXPECT_INTERNAL_ERROR(orphan.connect_net("n"), "m_node", TAG);
}

TEST(BSG_NETLIST_MODEL, merge_keeps_the_ports_marking_and_deletes_the_other_net) {
    BSG_NETLIST netlist;
    BSG_NODE* node = netlist.create_node("u1");
    BSG_PORT* inverted = add_port(node, "A", 0, BSG_PORT::INVERTED_SIGNAL);
    BSG_PORT* tied = add_port(node, "B", 0);
    BSG_PORT* stays = add_port(node, "C", 0);
    inverted->connect_net("a");
    tied->connect_net("a");
    tied->set_connection_type(BSG_PORT::VCC);
    auto* pin = new BSG_PIN(&netlist, "p", BSG_END_POINT::INPUT, 0);
    netlist.add_pin(pin);
    pin->connect_net("a");
    stays->connect_net("b");

    BSG_NET* b = netlist.lookup_net("b");
    b->merge(&netlist, "a");
    EXPECT_EQ(netlist.lookup_net("a"), nullptr);
    EXPECT_EQ(b->get_connections().size(), 4u);
    EXPECT_EQ(inverted->get_net(), b);
    EXPECT_EQ(inverted->get_connection_type(), BSG_PORT::INVERTED_SIGNAL);
    EXPECT_EQ(tied->get_connection_type(), BSG_PORT::VCC);
    EXPECT_EQ(pin->get_net(), b);
    EXPECT_EQ(stays->get_connection_type(), BSG_PORT::SIGNAL);

    EXPECT_INTERNAL_ERROR(b->merge(&netlist, "unknown"), "from", TAG);
}

// Merging a net with itself would move its end points onto itself and then delete it under them.
TEST(BSG_NETLIST_MODEL, merge_with_itself_changes_nothing) {
    BSG_NETLIST netlist;
    BSG_NODE* node = netlist.create_node("u1");
    BSG_PORT* port = add_port(node, "A", 0, BSG_PORT::INVERTED_SIGNAL);
    port->connect_net("n");
    BSG_NET* n = netlist.lookup_net("n");
    n->merge(&netlist, "n");
    EXPECT_EQ(netlist.lookup_net("n"), n);
    EXPECT_EQ(port->get_net(), n);
    EXPECT_EQ(port->get_connection_type(), BSG_PORT::INVERTED_SIGNAL);
    EXPECT_EQ(n->get_connections().size(), 1u);
}

TEST(BSG_NETLIST_MODEL, merge_moves_a_pins_bidirectional_side) {
    BSG_NETLIST netlist;
    auto* pin = new BSG_PIN(&netlist, "io", BSG_END_POINT::INOUT, 0);
    netlist.add_pin(pin);
    pin->connect_net("x");
    pin->set_bidir_net("y");
    BSG_NET* z = netlist.create_net("z");
    z->merge(&netlist, "y");
    EXPECT_EQ(netlist.lookup_net("y"), nullptr);
    EXPECT_EQ(pin->get_bidir_net(), z);
    EXPECT_EQ(pin->get_net(), netlist.lookup_net("x"));
    EXPECT_EQ(z->get_connections().count(pin), 1u);
}

TEST(BSG_NETLIST_MODEL, a_pin_can_hold_a_bidirectional_net_beside_its_net) {
    BSG_NETLIST netlist;
    auto* pin = new BSG_PIN(&netlist, "io", BSG_END_POINT::INOUT, 0);
    netlist.add_pin(pin);
    pin->connect_net("x");
    pin->set_bidir_net("y");
    EXPECT_EQ(netlist.lookup_net("x")->get_connections().count(pin), 1u);
    EXPECT_EQ(netlist.lookup_net("y")->get_connections().count(pin), 1u);
    pin->disconnect_bidir_net();
    EXPECT_EQ(pin->get_bidir_net(), nullptr);
    EXPECT_TRUE(netlist.lookup_net("y")->get_connections().empty());
    EXPECT_EQ(pin->get_net(), netlist.lookup_net("x"));
    EXPECT_INTERNAL_ERROR(pin->disconnect_bidir_net(), "m_bidir_net", TAG);
    EXPECT_INTERNAL_ERROR(pin->set_bidir_net("x"), "m_connection_set.find(ep) == m_connection_set.end()",
                          TAG);

    BSG_PIN loose(nullptr, "l", BSG_END_POINT::INPUT, 0);
    EXPECT_INTERNAL_ERROR(loose.set_bidir_net("y"), "m_netlist", TAG);
}

TEST(BSG_NETLIST_MODEL, lookup_full_port_string_reads_the_bus_index) {
    BSG_NETLIST netlist;
    BSG_NODE* node = netlist.create_node("u1");
    BSG_PORT* data0 = add_port(node, "DATA", 0);
    BSG_PORT* data7 = add_port(node, "DATA", 7);
    BSG_PORT* empty2 = add_port(node, "", 2);
    BSG_PORT* neg = add_port(node, "N", -3);
    struct CASE {
        const char* text;
        BSG_PORT* port;
    };
    const CASE cases[] = {
        {"DATA", data0},   {"DATA[7]", data7}, {"[2]", empty2},     {"DATA[x]", data0},
        {"DATA[]", data0}, {"N[-3]", neg},     {"DATA[ 7]", data7}, {"DATA[6]", nullptr},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(node->lookup_full_port_string(c.text), c.port) << c.text;
    for (const char* bad : {"DATA[7", "DATA[7]x", "DATA]7["})
        EXPECT_INTERNAL_ERROR(node->lookup_full_port_string(bad), "bracket_end_pos == tmp.size() - 1", TAG)
            << bad;
}

TEST(BSG_NETLIST_MODEL, bus_queries_over_ports_and_pins) {
    BSG_NETLIST netlist;
    BSG_NODE* node = netlist.create_node("u1");
    add_port(node, "B", 3);
    add_port(node, "B", 1);
    add_port(node, "B", 2);
    EXPECT_EQ(node->get_min_bus_offset("B"), 1);
    EXPECT_EQ(node->get_min_bus_offset("none"), 0);
    // True when some bit is connected in any way (the name reads the other way round).
    EXPECT_FALSE(node->port_has_unnconnected_bus("B"));
    EXPECT_FALSE(node->port_has_unnconnected_bus("none"));
    node->lookup_port("B", 2)->set_connection_type(BSG_PORT::GND);
    EXPECT_TRUE(node->port_has_unnconnected_bus("B"));

    netlist.add_pin(new BSG_PIN(&netlist, "p", BSG_END_POINT::INPUT, -2));
    netlist.add_pin(new BSG_PIN(&netlist, "p", BSG_END_POINT::INPUT, -1));
    netlist.add_pin(new BSG_PIN(&netlist, "q", BSG_END_POINT::INPUT, 5));
    EXPECT_EQ(netlist.get_max_bus_index_for_pin("p"), 0);
    EXPECT_EQ(netlist.get_max_bus_index_for_pin("q"), 5);
    EXPECT_EQ(netlist.get_max_bus_index_for_pin("r"), 0);
}

TEST(BSG_NETLIST_MODEL, delete_port_keeps_the_order_and_refuses_a_stranger) {
    BSG_NETLIST netlist;
    BSG_NODE* node = netlist.create_node("u1");
    BSG_PORT* a = add_port(node, "A", 0);
    BSG_PORT* b = add_port(node, "B", 0);
    BSG_PORT* c = add_port(node, "C", 0);
    node->delete_port(b);
    EXPECT_EQ(node->get_ports(), (BSG_NODE::PORTS{a, c}));
    BSG_PORT stranger(node, "S", BSG_END_POINT::INPUT, 0, BSG_PORT::NO_CONNECT);
    EXPECT_INTERNAL_ERROR(node->delete_port(&stranger), "port_found", TAG);
    EXPECT_EQ(node->lookup_port("C", 0), c);
}

TEST(BSG_NETLIST_MODEL, texts_of_directions_connection_types_and_end_points) {
    EXPECT_STREQ(BSG_END_POINT::direction_to_str(BSG_END_POINT::INOUT), "inout");
    EXPECT_EQ(BSG_END_POINT::str_to_direction("output"), BSG_END_POINT::OUTPUT);
    EXPECT_INTERNAL_ERROR(BSG_END_POINT::str_to_direction("Input"), "Unexpected direction string", TAG);
    EXPECT_INTERNAL_ERROR(BSG_END_POINT::direction_to_str(static_cast<BSG_END_POINT::DIRECTION>(3)),
                          "Unexpected direction", TAG);
    const char* const types[] = {"signal", "inverted_signal", "no_connect", "vcc", "gnd",
                                 "hi_z",   "unknown_x"};
    for (int value = 0; value < 7; ++value) {
        const auto type = static_cast<BSG_PORT::CONNECTION_TYPE>(value);
        EXPECT_STREQ(BSG_PORT::connection_type_to_str(type), types[value]);
        EXPECT_EQ(BSG_PORT::str_to_connection_type(types[value]), type);
    }
    EXPECT_TRUE(zen_test::catch_internal_error([] { BSG_PORT::str_to_connection_type("VCC"); }).has_value());
    EXPECT_TRUE(zen_test::catch_internal_error([] {
                    BSG_PORT::connection_type_to_str(static_cast<BSG_PORT::CONNECTION_TYPE>(7));
                }).has_value());

    BSG_NETLIST netlist;
    BSG_NODE* node = netlist.create_node("u1");
    EXPECT_EQ(add_port(node, "DATA", 3)->debug_str(), "u1:DATA[3]");
    BSG_PIN pin(&netlist, "clk", BSG_END_POINT::INPUT, 0);
    EXPECT_EQ(pin.debug_str(), "PIN:clk[0]");
}

TEST(BSG_PROPERTY_SET_MODEL, kinds_stay_apart_until_cleared) {
    BSG_PROPERTY_SET set;
    set.set_int("w", 1);
    set.set_int("w", 2);
    EXPECT_EQ(set.get_int("w"), 2);
    EXPECT_INTERNAL_ERROR(set.set_string("w", "x"), "!has_int_key(key)", TAG);
    EXPECT_INTERNAL_ERROR(set.get_string("w"), "has_string_key(key)", TAG);
    set.set_string("s", "a");
    EXPECT_INTERNAL_ERROR(set.set_int("s", 1), "!has_string_key(key)", TAG);
    EXPECT_INTERNAL_ERROR(set.get_int("s"), "has_int_key(key)", TAG);
    EXPECT_TRUE(set.has_int_key("w"));
    EXPECT_FALSE(set.has_string_key("w"));
    set.clear();
    set.set_string("w", "x");
    EXPECT_EQ(set.get_string("w"), "x");
    EXPECT_FALSE(set.has_int_key("w"));
}

TEST(BSG_PROPERTY_SET_MODEL, text_form_sorts_both_kinds_by_key) {
    BSG_PROPERTY_SET set;
    std::string text = "old";
    set.convert_to_string(text);
    EXPECT_EQ(text, "");
    set.set_int("width", 8);
    set.set_string("kind", "ram");
    set.set_int("a", -3);
    set.set_string("", "empty key");
    set.set_string("b", "");
    set.convert_to_string(text);
    EXPECT_EQ(text, " = empty key\na = -3\nb = \nkind = ram\nwidth = 8\n");
}

// Keys are the process's one copy of their text, however many there are and whichever thread gives a
// key first: with 300,000 keys of their own (the table of copies grows more than once, while other
// threads look keys up), every set finds its keys and values again, and two sets of one key share the
// key's copy. A set of one integer whose key came after the first 65,536 texts keeps it as a set of
// one entry would.
TEST(BSG_PROPERTY_SET_MODEL, keys_beyond_the_first_tables_are_found_again_and_shared_across_threads) {
    constexpr int KEYS = 300000, THREADS = 4;
    std::vector<BSG_PROPERTY_SET> first(KEYS), second(KEYS);
    auto key_of = [](int k) { return "intern_test_key_" + std::to_string(k); };
    std::vector<std::thread> threads;
    // Each thread puts every key, in an order of its own, into its share of the sets: all threads give
    // new keys at once.
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < KEYS; ++i) {
                const int k = static_cast<int>((static_cast<long long>(i) * 7919 + t * 104729) % KEYS);
                if (k % THREADS != t)
                    continue;
                first[static_cast<std::size_t>(k)].set_int(key_of(k), k);
                second[static_cast<std::size_t>(k)].set_string(key_of(k), std::to_string(-k));
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int k = 0; k < KEYS; ++k) {
        const BSG_PROPERTY_SET& a = first[static_cast<std::size_t>(k)];
        const BSG_PROPERTY_SET& b = second[static_cast<std::size_t>(k)];
        ASSERT_TRUE(a.has_int_key(key_of(k))) << k;
        ASSERT_EQ(a.get_int(key_of(k)), k);
        ASSERT_EQ(b.get_string(key_of(k)), std::to_string(-k));
        const std::string* a_key = nullptr;
        const std::string* b_key = nullptr;
        a.for_each([&](const std::string& key, std::int32_t) { a_key = &key; }, [](auto&&, auto&&) {});
        b.for_each([](auto&&, auto&&) {}, [&](const std::string& key, const std::string&) { b_key = &key; });
        ASSERT_EQ(a_key, b_key) << k;
        ASSERT_EQ(*a_key, key_of(k));
    }
}

// The set against a plain ordered model: properties put in random order, of both kinds, written over,
// copied and assigned mid-way and cleared, list the same entries in the same order as the model, and a
// copy changes apart from its original.
TEST(BSG_PROPERTY_SET_MODEL, puts_copies_and_clears_agree_with_an_ordered_model) {
    auto listed = [](const BSG_PROPERTY_SET& set) {
        std::string text;
        set.for_each(
            [&](const std::string& key, std::int32_t value) {
                text += key + "=" + std::to_string(value) + ";";
            },
            [&](const std::string& key, const std::string& value) { text += key + "='" + value + "';"; });
        return text;
    };
    auto modelled = [](const std::map<std::string, int>& ints,
                       const std::map<std::string, std::string>& strings) {
        std::string text;
        for (const auto& [key, value] : ints)
            text += key + "=" + std::to_string(value) + ";";
        for (const auto& [key, value] : strings)
            text += key + "='" + value + "';";
        return text;
    };
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        BSG_PROPERTY_SET set;
        std::map<std::string, int> ints;
        std::map<std::string, std::string> strings;
        BSG_PROPERTY_SET copy_mid_way;
        std::string copy_text;
        for (int step = 0; step < 12; ++step) {
            // Keys 0-5 hold integers, 6-11 strings; long values and keys leave the short-text room.
            const unsigned k = random() % 12;
            const std::string key = (k % 3 == 0 ? "a_rather_long_property_key_" : "k") + std::to_string(k);
            if (k < 6) {
                const int value = static_cast<int>(random() % 1000) - 500;
                set.set_int(key, value);
                ints[key] = value;
            } else {
                const std::string value = std::string(random() % 40, 'v') + std::to_string(step);
                set.set_string(key, value);
                strings[key] = value;
            }
            EXPECT_TRUE(k < 6 ? set.has_int_key(key) && !set.has_string_key(key)
                              : set.has_string_key(key) && !set.has_int_key(key));
            if (step == 5) {
                copy_mid_way = set;
                copy_text = listed(set);
            }
        }
        ASSERT_EQ(listed(set), modelled(ints, strings)) << "round " << round;
        for (const auto& [key, value] : ints)
            EXPECT_EQ(set.get_int(key), value);
        for (const auto& [key, value] : strings)
            EXPECT_EQ(set.get_string(key), value);
        const BSG_PROPERTY_SET copied(set);
        EXPECT_EQ(listed(copied), listed(set));
        EXPECT_EQ(listed(copy_mid_way), copy_text);
        const BSG_PROPERTY_SET& same = copy_mid_way;
        copy_mid_way = same; // assigned to itself it stays
        EXPECT_EQ(listed(copy_mid_way), copy_text);
        set.clear();
        EXPECT_TRUE(set.empty());
        EXPECT_EQ(listed(set), "");
        EXPECT_EQ(listed(copied), modelled(ints, strings));
    }
}

// Sets made on several threads at once, with keys they share and keys of their own, each hold exactly
// what their thread put in.
TEST(BSG_PROPERTY_SET_MODEL, sets_made_on_several_threads_keep_their_own_keys) {
    constexpr int THREADS = 4;
    constexpr int SETS = 500;
    std::vector<std::vector<BSG_PROPERTY_SET>> made(THREADS, std::vector<BSG_PROPERTY_SET>(SETS));
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&made, t] {
            for (int i = 0; i < SETS; ++i) {
                BSG_PROPERTY_SET& set = made[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)];
                set.set_int("shared_" + std::to_string(i % 37), i);
                set.set_int("thread_" + std::to_string(t) + "_" + std::to_string(i % 11), t);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < THREADS; ++t)
        for (int i = 0; i < SETS; ++i) {
            std::string text;
            made[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)].convert_to_string(text);
            const std::string shared = "shared_" + std::to_string(i % 37) + " = " + std::to_string(i) + "\n";
            const std::string own = "thread_" + std::to_string(t) + "_" + std::to_string(i % 11) + " = " +
                                    std::to_string(t) + "\n";
            ASSERT_EQ(text, shared + own) << "thread " << t << ", set " << i;
        }
}

// A net's end points, joined and left in random order on either side of the size where the list gives way
// to a tree, are listed in address order, each once, and are found by count exactly while on the net;
// a second join is refused as before.
TEST(BSG_END_POINT_MODEL, net_end_points_stay_in_address_order_across_list_and_tree) {
    for (const std::size_t ports : {std::size_t(5), BSG_CONNECTION_SET::LARGE - 1, BSG_CONNECTION_SET::LARGE,
                                    3 * BSG_CONNECTION_SET::LARGE}) {
        BSG_NETLIST netlist;
        BSG_NODE* node = netlist.create_node("u1");
        std::vector<BSG_PORT*> all;
        for (std::size_t i = 0; i < ports; ++i)
            all.push_back(add_port(node, "D", static_cast<int>(i)));
        std::mt19937 random(static_cast<unsigned>(ports));
        std::shuffle(all.begin(), all.end(), random);
        for (BSG_PORT* port : all)
            port->connect_net("n");
        BSG_NET* net = netlist.lookup_net("n");
        // Every other one leaves again.
        std::vector<BSG_END_POINT*> kept;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (i % 2 == 0)
                all[i]->disconnect_net();
            else
                kept.push_back(all[i]);
        }
        std::sort(kept.begin(), kept.end(), std::less<BSG_END_POINT*>());
        const std::vector<BSG_END_POINT*> listed(net->get_connections().begin(),
                                                 net->get_connections().end());
        EXPECT_EQ(listed, kept) << ports << " ports";
        EXPECT_EQ(net->get_connections().size(), kept.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            EXPECT_EQ(net->get_connections().count(all[i]), i % 2 == 0 ? 0u : 1u);
        EXPECT_INTERNAL_ERROR(kept.front()->set_net(net),
                              "m_connection_set.find(ep) == m_connection_set.end()", TAG);
    }
}

// Ports share their names' texts: renaming one port changes no other, and a name read before a rename
// stays the text it was.
TEST(BSG_END_POINT_MODEL, port_names_stay_their_own_when_shared) {
    BSG_NETLIST netlist;
    BSG_NODE* node = netlist.create_node("u1");
    auto* a = new BSG_PORT(node, "DATAA", BSG_END_POINT::INPUT, 0, BSG_PORT::NO_CONNECT);
    auto* b = new BSG_PORT(node, "DATAA", BSG_END_POINT::INPUT, 1, BSG_PORT::NO_CONNECT);
    node->add_port(a);
    node->add_port(b);
    const std::string& before = a->get_name();
    a->set_name("a_port_name_longer_than_the_short_text_room");
    EXPECT_EQ(before, "DATAA");
    EXPECT_EQ(b->get_name(), "DATAA");
    EXPECT_EQ(a->get_name(), "a_port_name_longer_than_the_short_text_room");
    a->set_name("");
    EXPECT_EQ(a->get_name(), "");
    EXPECT_EQ(a->debug_str(), "u1:[0]");
}

} // namespace

namespace {

TEST(BSG_NETLIST_MODEL, nodes_and_nets_are_counted_by_the_memory_library_and_all_freed) {
    EXPECT_TRUE(mem_tag_is_registered("BSG"));
    const long long nodes_before = mem_live_count("BSG_NODE");
    const long long nets_before = mem_live_count("BSG_NET");
    {
        BSG_NETLIST netlist;
        for (const char* name : {"a", "b", "c"}) {
            BSG_NODE* node = netlist.create_node(name);
            auto* port = new BSG_PORT(node, "P", BSG_END_POINT::INPUT, 0, BSG_PORT::SIGNAL);
            node->add_port(port);
            port->connect_net(std::string("n_") + name);
        }
        EXPECT_EQ(mem_live_count("BSG_NODE"), nodes_before + 3);
        EXPECT_EQ(mem_live_count("BSG_NET"), nets_before + 3);
        netlist.delete_node("a");
        netlist.delete_net("n_a");
        netlist.lookup_net("n_b")->merge(&netlist, "n_c");
        EXPECT_EQ(mem_live_count("BSG_NODE"), nodes_before + 2);
        EXPECT_EQ(mem_live_count("BSG_NET"), nets_before + 1);
        EXPECT_EQ(mem_live_count("BSG_RECIPE_VECTOR"), 1);
    }
    EXPECT_EQ(mem_live_count("BSG_NODE"), nodes_before);
    EXPECT_EQ(mem_live_count("BSG_NET"), nets_before);
    EXPECT_EQ(mem_live_count("BSG_RECIPE_VECTOR"), 0);
}

TEST(BSG_LARGE_MEMORY, a_zeroed_request_is_zero_though_its_region_was_used_before) {
    // Regions let go of are kept for the next request of their size: one asked for zeroed must not
    // bring the bytes of its last use along (the writer's hash tables take an all-zero slot as free).
    constexpr std::size_t FROM = std::size_t(2) << 20;
    for (const std::size_t bytes : {FROM - 64, FROM, FROM + 4096, 3 * FROM}) {
        for (int round = 0; round < 3; ++round) {
            auto* used = static_cast<unsigned char*>(bsg_large_allocate(bytes, FROM));
            std::fill(used, used + bytes, 0xa5);
            bsg_large_release(used, bytes, FROM);
        }
        auto* zeroed = static_cast<unsigned char*>(bsg_large_allocate_zeroed(bytes, FROM));
        EXPECT_EQ(std::count(zeroed, zeroed + bytes, 0), static_cast<std::ptrdiff_t>(bytes)) << bytes;
        bsg_large_release(zeroed, bytes, FROM);
    }
}

} // namespace
