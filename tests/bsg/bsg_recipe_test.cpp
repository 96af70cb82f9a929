// Edit recipes: their text, their merging, and what committing them does to the netlist.
#include "bsg_netlist_export.h"
#include "bsg_recipe_export.h"
#include "zen_test.h"

#include <string>
#include <vector>

namespace {

const char* const TAG = "BSG";

BSG_PORT* add_port(BSG_NODE* node, const std::string& name, int bus_index = 0,
                   BSG_END_POINT::DIRECTION direction = BSG_END_POINT::INPUT,
                   BSG_PORT::CONNECTION_TYPE type = BSG_PORT::NO_CONNECT) {
    auto* port = new BSG_PORT(node, name, direction, bus_index, type);
    node->add_port(port);
    return port;
}

class BsgRecipe : public ::testing::Test {
protected:
    BSG_NODE* node(const std::string& name, const std::string& type = "t") {
        BSG_NODE* n = m_netlist.create_node(name);
        n->set_node_type(type);
        return n;
    }
    BSG_PIN* pin(const std::string& name, BSG_END_POINT::DIRECTION direction = BSG_END_POINT::INPUT) {
        auto* p = new BSG_PIN(&m_netlist, name, direction, 0);
        m_netlist.add_pin(p);
        return p;
    }
    void commit(BSG_RECIPE* recipe) {
        m_netlist.get_recipe_vector()->add_recipe(recipe);
        m_netlist.commit_recipes_to_netlist();
    }
    BSG_NETLIST m_netlist;
};

TEST_F(BsgRecipe, to_string_writes_the_nine_line_forms_in_the_order_of_application) {
    BSG_NODE* a = node("a", "lab");
    BSG_PORT* p = add_port(a, "d", 1);
    BSG_PORT* q = add_port(a, "q", 0, BSG_END_POINT::OUTPUT);
    BSG_PORT* r = add_port(a, "r");
    BSG_PIN* clk = pin("clk");
    p->connect_net("n");
    clk->connect_net("n");
    q->connect_net("m");
    r->connect_net("m");
    BSG_RECIPE recipe;
    EXPECT_EQ(recipe.to_string(), "");
    recipe.add_operation(BSG_CHANGE_NODE_TYPE_OP(a, "lab_sw_wrapper"));
    recipe.add_operation(BSG_CREATE_NET_OP({p, clk}));
    recipe.add_operation(BSG_TIE_OFF_UNCONNECTED_PORT_OP(r, BSG_PORT::VCC));
    recipe.add_operation(BSG_INVERT_PORT_OP(r));
    recipe.add_operation(BSG_DELETE_NODE_OP(a));
    recipe.add_operation(BSG_DISCONNECT_END_POINT_OP(clk));
    recipe.add_operation(BSG_EDGE_PORT_MAP_OP(q, r, p));
    recipe.add_operation(BSG_SIMPLE_PORT_MAP_OP(q, r));
    recipe.add_operation(BSG_PIN_PORT_MAP_OP(p, r));
    EXPECT_EQ(recipe.size(), 9u);
    EXPECT_EQ(recipe.to_string(), "EDGE_PORT_MAP_OP a:q[0], a:r[0] --> a:d[1]\n"
                                  "SIMPLE_PORT_MAP a:q[0] --> a:r[0]\n"
                                  "DISCONNECT_OP PIN:clk[0]\n"
                                  "PIN_PORT_MAP a:d[1] --> a:r[0]\n"
                                  "DELETE_NODE_OP lab:a\n"
                                  "CREATE_NET_OP a:d[1] PIN:clk[0] \n"
                                  "TIE_OFF_OP a:r[0] vcc\n"
                                  "INVERT_PORT_OP a:r[0]\n"
                                  "CHANGE_NODE_TYPE_OP lab:a --> lab_sw_wrapper\n");
    BSG_RECIPE empty_net;
    empty_net.add_operation(BSG_CREATE_NET_OP({}));
    EXPECT_INTERNAL_ERROR(empty_net.to_string(), "op.get_endpoints().size() > 0", TAG);
}

TEST_F(BsgRecipe, recipes_merge_by_kind_and_commit_as_one_then_the_vector_is_empty) {
    BSG_NODE* a = node("a");
    BSG_PORT* x = add_port(a, "x");
    BSG_PORT* y = add_port(a, "y");
    BSG_RECIPE first, second;
    first.add_operation(BSG_CHANGE_NODE_TYPE_OP(a, "one"));
    second.add_operation(BSG_CHANGE_NODE_TYPE_OP(a, "two"));
    second.add_operation(BSG_CREATE_NET_OP({x, y}));
    first.add_recipe(second);
    EXPECT_EQ(first.to_string(), "CREATE_NET_OP a:x[0] a:y[0] \nCHANGE_NODE_TYPE_OP t:a --> one\n"
                                 "CHANGE_NODE_TYPE_OP t:a --> two\n");
    first.add_recipe(first); // a recipe added to itself doubles
    EXPECT_EQ(first.size(), 6u);

    // Across recipes: the later recipe's type change comes last, its net creation before both.
    auto* r1 = new BSG_RECIPE();
    r1->add_operation(BSG_CHANGE_NODE_TYPE_OP(a, "one"));
    auto* r2 = new BSG_RECIPE();
    r2->add_operation(BSG_CHANGE_NODE_TYPE_OP(a, "two"));
    r2->add_operation(BSG_CREATE_NET_OP({x, y}));
    m_netlist.get_recipe_vector()->add_recipe(r1);
    m_netlist.get_recipe_vector()->add_recipe(r2);
    m_netlist.commit_recipes_to_netlist();
    EXPECT_EQ(m_netlist.get_recipe_vector()->size(), 0u);
    EXPECT_EQ(a->get_node_type(), "two");
    ASSERT_NE(x->get_net(), nullptr);
    EXPECT_EQ(x->get_net()->get_name(), "net_0");
    EXPECT_EQ(y->get_net(), x->get_net());
    EXPECT_EQ(x->get_connection_type(), BSG_PORT::SIGNAL);

    // A recipe added after a commit is the only one the next commit applies.
    auto* r3 = new BSG_RECIPE();
    r3->add_operation(BSG_CHANGE_NODE_TYPE_OP(a, "three"));
    commit(r3);
    EXPECT_EQ(a->get_node_type(), "three");
}

TEST_F(BsgRecipe, an_edge_map_of_a_later_recipe_runs_before_a_net_creation_of_an_earlier_one) {
    BSG_NODE* a = node("a");
    BSG_NODE* b = node("b");
    BSG_PORT* q = add_port(a, "q", 0, BSG_END_POINT::OUTPUT);
    BSG_PORT* d = add_port(b, "d");
    BSG_PORT* q2 = add_port(b, "q2", 0, BSG_END_POINT::OUTPUT);
    BSG_PORT* e = add_port(b, "e");
    q->connect_net("n");
    d->connect_net("n");
    auto* r1 = new BSG_RECIPE();
    r1->add_operation(BSG_CREATE_NET_OP({q, e})); // q is off its net by then: e joins a new net with it
    auto* r2 = new BSG_RECIPE();
    r2->add_operation(BSG_EDGE_PORT_MAP_OP(q, d, q2));
    m_netlist.get_recipe_vector()->add_recipe(r1);
    m_netlist.get_recipe_vector()->add_recipe(r2);
    m_netlist.commit_recipes_to_netlist();
    ASSERT_NE(q2->get_net(), nullptr);
    EXPECT_EQ(q2->get_net()->get_name(), "n");
    EXPECT_EQ(d->get_net()->get_name(), "n");
    EXPECT_EQ(q->get_net()->get_name(), "net_0");
    EXPECT_EQ(e->get_net(), q->get_net());
}

TEST_F(BsgRecipe, net_creation_names_new_nets_after_those_in_use_and_refuses_two_nets) {
    m_netlist.create_net("net_0");
    BSG_NODE* a = node("a");
    BSG_PORT* p[4] = {add_port(a, "p", 0), add_port(a, "p", 1), add_port(a, "p", 2), add_port(a, "p", 3)};
    auto* recipe = new BSG_RECIPE();
    recipe->add_operation(BSG_CREATE_NET_OP({p[0], p[1]}));
    recipe->add_operation(BSG_CREATE_NET_OP({p[2]}));
    commit(recipe);
    EXPECT_EQ(p[0]->get_net()->get_name(), "net_1");
    EXPECT_EQ(p[2]->get_net()->get_name(), "net_2");
    // An end point on a net gives the net to the others.
    recipe = new BSG_RECIPE();
    recipe->add_operation(BSG_CREATE_NET_OP({p[3], p[2]}));
    commit(recipe);
    EXPECT_EQ(p[3]->get_net()->get_name(), "net_2");
    recipe = new BSG_RECIPE();
    recipe->add_operation(BSG_CREATE_NET_OP({p[3], p[0]}));
    m_netlist.get_recipe_vector()->add_recipe(recipe);
    EXPECT_INTERNAL_ERROR(m_netlist.commit_recipes_to_netlist(), "Conflicting net on a:p[0]", TAG);
}

TEST_F(BsgRecipe, tie_offs_and_inversions_follow_the_connection_type) {
    BSG_NODE* a = node("a");
    BSG_PORT* free_in = add_port(a, "f");
    BSG_PORT* wired = add_port(a, "w");
    wired->connect_net("n");
    auto* recipe = new BSG_RECIPE();
    recipe->add_operation(BSG_TIE_OFF_UNCONNECTED_PORT_OP(free_in, BSG_PORT::GND));
    recipe->add_operation(BSG_TIE_OFF_UNCONNECTED_PORT_OP(wired, BSG_PORT::VCC));
    recipe->add_operation(BSG_INVERT_PORT_OP(free_in)); // tie-offs come first: GND becomes VCC
    recipe->add_operation(BSG_INVERT_PORT_OP(wired));
    commit(recipe);
    EXPECT_EQ(free_in->get_connection_type(), BSG_PORT::VCC);
    EXPECT_EQ(wired->get_connection_type(), BSG_PORT::INVERTED_SIGNAL);
    ASSERT_NE(wired->get_net(), nullptr);

    struct CASE {
        BSG_PORT* port;
        const char* error;
    };
    BSG_PORT* output = add_port(a, "o", 0, BSG_END_POINT::OUTPUT);
    BSG_PORT* nc = add_port(a, "nc");
    const CASE bad_inversions[] = {
        {nc, "port connection type(no_connect) on port a:nc[0] is not compatible with inversion operation"}};
    for (const CASE& c : bad_inversions) {
        auto* r = new BSG_RECIPE();
        r->add_operation(BSG_INVERT_PORT_OP(c.port));
        m_netlist.get_recipe_vector()->add_recipe(r);
        EXPECT_INTERNAL_ERROR(m_netlist.commit_recipes_to_netlist(), c.error, TAG);
        m_netlist.get_recipe_vector()->clear();
    }
    auto* r = new BSG_RECIPE();
    r->add_operation(BSG_TIE_OFF_UNCONNECTED_PORT_OP(output, BSG_PORT::VCC));
    m_netlist.get_recipe_vector()->add_recipe(r);
    EXPECT_INTERNAL_ERROR(m_netlist.commit_recipes_to_netlist(),
                          "op.get_dst_port()->get_direction() != BSG_END_POINT::OUTPUT", TAG);
    m_netlist.get_recipe_vector()->clear();
    r = new BSG_RECIPE();
    r->add_operation(BSG_TIE_OFF_UNCONNECTED_PORT_OP(nc, BSG_PORT::HI_Z));
    m_netlist.get_recipe_vector()->add_recipe(r);
    EXPECT_INTERNAL_ERROR(
        m_netlist.commit_recipes_to_netlist(),
        "op.get_tie_off_setting() == BSG_PORT::VCC || op.get_tie_off_setting() == BSG_PORT::GND", TAG);
}

TEST_F(BsgRecipe, disconnecting_the_last_end_point_deletes_its_net_and_deletion_needs_a_loose_node) {
    BSG_NODE* a = node("a");
    BSG_PORT* p = add_port(a, "p");
    BSG_PORT* q = add_port(a, "q");
    BSG_PORT* r = add_port(a, "r");
    p->connect_net("two");
    q->connect_net("two");
    r->connect_net("one");
    auto* recipe = new BSG_RECIPE();
    recipe->add_operation(BSG_DISCONNECT_END_POINT_OP(p));
    recipe->add_operation(BSG_DISCONNECT_END_POINT_OP(r));
    commit(recipe);
    EXPECT_EQ(m_netlist.lookup_net("one"), nullptr);
    ASSERT_NE(m_netlist.lookup_net("two"), nullptr);
    EXPECT_EQ(m_netlist.lookup_net("two")->get_connections().size(), 1u);
    EXPECT_EQ(p->get_connection_type(), BSG_PORT::NO_CONNECT);

    recipe = new BSG_RECIPE();
    recipe->add_operation(BSG_DELETE_NODE_OP(a));
    m_netlist.get_recipe_vector()->add_recipe(recipe);
    EXPECT_INTERNAL_ERROR(m_netlist.commit_recipes_to_netlist(),
                          "Node a cannot be deleted because it has 1 connections", TAG);
    m_netlist.get_recipe_vector()->clear();
    recipe = new BSG_RECIPE();
    recipe->add_operation(BSG_DISCONNECT_END_POINT_OP(p));
    m_netlist.get_recipe_vector()->add_recipe(recipe);
    EXPECT_INTERNAL_ERROR(m_netlist.commit_recipes_to_netlist(),
                          "Source port a:p[0] is not connected to a net", TAG);
}

// Two atoms that share one node each record its deletion: the node goes once and the second operation
// does nothing (it never reads the node that is gone).
TEST_F(BsgRecipe, a_node_deleted_twice_in_one_commit_is_deleted_once) {
    BSG_NODE* a = node("a");
    add_port(a, "p");
    auto* first = new BSG_RECIPE();
    first->add_operation(BSG_DELETE_NODE_OP(a));
    auto* second = new BSG_RECIPE();
    second->add_operation(BSG_DELETE_NODE_OP(a));
    m_netlist.get_recipe_vector()->add_recipe(first);
    m_netlist.get_recipe_vector()->add_recipe(second);
    m_netlist.commit_recipes_to_netlist();
    EXPECT_EQ(m_netlist.lookup_node("a"), nullptr);
    EXPECT_TRUE(m_netlist.get_nodes().empty());
}

TEST_F(BsgRecipe, edge_maps_move_point_to_point_edges_and_split_fan_outs) {
    BSG_NODE* a = node("a");
    BSG_NODE* b = node("b");
    BSG_PORT* src = add_port(a, "q", 0, BSG_END_POINT::OUTPUT);
    BSG_PORT* dst = add_port(b, "d");
    BSG_PORT* other = add_port(b, "e");
    BSG_PORT* new_port = add_port(b, "q2", 0, BSG_END_POINT::OUTPUT);
    src->connect_net("n");
    dst->connect_net("n");
    other->connect_net("n");
    auto* recipe = new BSG_RECIPE();
    recipe->add_operation(BSG_EDGE_PORT_MAP_OP(src, dst, new_port));
    commit(recipe);
    BSG_NET* kept = m_netlist.lookup_net("n_split_0");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->get_properties()->get_string("split_net"), "n");
    EXPECT_EQ(src->get_net(), kept);
    EXPECT_EQ(other->get_net(), kept);
    ASSERT_NE(m_netlist.lookup_net("n"), nullptr);
    EXPECT_EQ(dst->get_net()->get_name(), "n");
    EXPECT_EQ(new_port->get_net()->get_name(), "n");

    // A later split of the split net starts from its recorded name.
    BSG_PORT* third = add_port(b, "f");
    BSG_PORT* new2 = add_port(b, "q3", 0, BSG_END_POINT::OUTPUT);
    third->set_net(kept);
    recipe = new BSG_RECIPE();
    recipe->add_operation(BSG_EDGE_PORT_MAP_OP(src, third, new2));
    commit(recipe);
    EXPECT_EQ(src->get_net()->get_name(), "n_split_1");
    EXPECT_EQ(third->get_net()->get_name(), "n_split_0");
    EXPECT_EQ(new2->get_net(), third->get_net());

    // Point to point onto a port with a net of its own: the destination moves over, the old net goes.
    BSG_NODE* c = node("c");
    BSG_PORT* s = add_port(c, "s", 0, BSG_END_POINT::OUTPUT);
    BSG_PORT* t = add_port(c, "t");
    BSG_PORT* u = add_port(c, "u", 0, BSG_END_POINT::OUTPUT);
    s->connect_net("pp");
    t->connect_net("pp");
    u->connect_net("uu");
    recipe = new BSG_RECIPE();
    recipe->add_operation(BSG_EDGE_PORT_MAP_OP(s, t, u));
    commit(recipe);
    EXPECT_EQ(m_netlist.lookup_net("pp"), nullptr);
    EXPECT_EQ(t->get_net()->get_name(), "uu");
    EXPECT_EQ(s->get_net(), nullptr);
}

TEST_F(BsgRecipe, port_maps_move_logical_connections_onto_one_physical_port) {
    BSG_NODE* atom = node("atom");
    BSG_NODE* block = node("block");
    BSG_PORT* l1 = add_port(atom, "a");
    BSG_PORT* l2 = add_port(atom, "b");
    BSG_PORT* l3 = add_port(atom, "c");
    BSG_PORT* phys = add_port(block, "in");
    BSG_PORT* other = add_port(block, "other");
    l1->connect_net("n");
    l2->connect_net("n");
    l3->connect_net("m");
    other->connect_net("m");
    auto* recipe = new BSG_RECIPE();
    recipe->add_operation(BSG_SIMPLE_PORT_MAP_OP(l1, phys));
    recipe->add_operation(BSG_SIMPLE_PORT_MAP_OP(l2, phys));
    commit(recipe);
    EXPECT_EQ(phys->get_net()->get_name(), "n");
    EXPECT_EQ(l1->get_net(), nullptr);
    recipe = new BSG_RECIPE();
    recipe->add_operation(BSG_SIMPLE_PORT_MAP_OP(l3, phys));
    m_netlist.get_recipe_vector()->add_recipe(recipe);
    EXPECT_INTERNAL_ERROR(
        m_netlist.commit_recipes_to_netlist(),
        "Trying to map multiple logical ports to one physical port."
        "                              However physical port block:in[0] does not share the "
        "same                              net as the previous logical ports",
        TAG);
    EXPECT_INTERNAL_ERROR(BSG_SIMPLE_PORT_MAP_OP(nullptr, phys), "m_src_port", TAG);
    EXPECT_INTERNAL_ERROR(BSG_SIMPLE_PORT_MAP_OP(l1, nullptr), "m_new_port", TAG);
}

TEST_F(BsgRecipe, a_pin_port_map_needs_a_two_point_net_to_one_pin) {
    BSG_NODE* atom = node("atom");
    BSG_NODE* block = node("block");
    BSG_PORT* l1 = add_port(atom, "a");
    BSG_PORT* l2 = add_port(atom, "b");
    BSG_PORT* pad = add_port(block, "pad");
    BSG_PIN* p = pin("clk");
    l1->connect_net("n");
    p->connect_net("n");
    EXPECT_INTERNAL_ERROR(BSG_PIN_PORT_MAP_OP(l2, pad), "Source port atom:b[0] has no connection to a net",
                          TAG);
    l2->connect_net("m");
    add_port(block, "m_end")->connect_net("m");
    EXPECT_INTERNAL_ERROR(BSG_PIN_PORT_MAP_OP(l2, pad), "Source port atom:b[0] has no connection to a pin",
                          TAG);
    BSG_PORT* l3 = add_port(atom, "c");
    l3->connect_net("n");
    EXPECT_INTERNAL_ERROR(BSG_PIN_PORT_MAP_OP(l1, pad), "unexpected number of end point on port atom:a[0]",
                          TAG);
    l3->disconnect_net();
    const BSG_PIN_PORT_MAP_OP op(l1, pad);
    EXPECT_EQ(op.get_pin(), p);
    auto* recipe = new BSG_RECIPE();
    recipe->add_operation(op);
    commit(recipe);
    EXPECT_EQ(pad->get_net()->get_name(), "n");
    EXPECT_EQ(BSG_PIN_PORT_MAP_OP::find_connected_pin(pad), p);
}

} // namespace
