// Names of the Verilog writer: hierarchical names cleaned, clashes numbered, identifiers escaped;
// anonymous nets and the bidirectional tie-off manager.
#include "bsg_anonymous_net_name_export.h"
#include "bsg_netlist_export.h"
#include "bsg_netlist_verilog_gen_export.h"
#include "bsg_verilog_export.h"

#include "zen_test.h"

namespace {

class BsgVerilogNames : public zen_test::STANDIN_TEST {};

TEST_F(BsgVerilogNames, CleaningDropsEntityNames) {
    const std::pair<std::string, std::string> cases[] = {
        {"top:u1|q", "u1|q"}, {"a:b:c", "b:c"}, {"plain", "plain"},   {"t:a|e:b|q", "a|b|q"},
        {"x|y", "x|"},        {"", ""},         {"top:u1|q:", "u1|"}, {"a|b:c", "a|c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BSG_CDB_ATOM_VERILOG_NAME_GEN::clean_hierarchical_name(c.first), c.second) << c.first;
}

TEST_F(BsgVerilogNames, WrittenNamesAreTheEscapedBodiesOfTheCleanedNamesWhateverTheirShape) {
    // The generator makes the written text in one pass over the name; it must agree with the two steps
    // it stands for, for every mix of entity names, hierarchy levels, blanks, control bytes, the delete
    // byte and bytes beyond ASCII, short and longer than a machine word.
    const std::string cases[] = {
        "plain", "top:u1|q", "a:b:c", "x|y", "", ":", "|", "e:", "top:u1|q:", "a|b:c", "t:a|e:b|q",
        "a b", "a\tb", "long_name_with a blank", "long_name_with\x7f_delete", "nine_byte",
        "twelve_bytes\x01", "\x1f" "abcdefgh", "caf\xc3\xa9_bytes_beyond", "top:entity with blank|q[3]",
        "a:" + std::string(40, 'x') + "|" + std::string(3, ' '), std::string(17, '\x7f'),
    };
    for (const std::string& name : cases) {
        // Each on a netlist of its own, so that no clash renames it.
        BSG_NETLIST own;
        BSG_CDB_ATOM_VERILOG_NAME_GEN own_gen;
        const std::string expected =
            "\\" + bsg_escaped_identifier_body(BSG_CDB_ATOM_VERILOG_NAME_GEN::clean_hierarchical_name(name));
        EXPECT_EQ(own_gen.get_net_name(own.create_net(name)), expected) << name;
    }
}

TEST_F(BsgVerilogNames, ClashesAreNumberedPerObject) {
    BSG_NETLIST netlist;
    BSG_PIN* pin = new BSG_PIN(&netlist, "clk", BSG_END_POINT::INPUT, 0);
    netlist.add_pin(pin);
    BSG_NODE* node = netlist.create_node("u1");
    BSG_CDB_ATOM_VERILOG_NAME_GEN gen;
    EXPECT_EQ(gen.get_pin_name(pin), "clk");
    EXPECT_EQ(gen.get_node_name(node), "\\u1");
    EXPECT_EQ(gen.get_net_name(netlist.create_net("clk")), "\\clk_w0");
    EXPECT_EQ(gen.get_net_name(netlist.create_net("e:clk")), "\\clk_w1");
    EXPECT_EQ(gen.get_net_name(netlist.create_net("clk_w0")), "\\clk_w0_w0");
    EXPECT_EQ(gen.get_net_name(netlist.create_net("y:u1|q")), "\\u1|q");
    EXPECT_EQ(gen.get_net_name(netlist.create_net("x:u1|q")), "\\u1|q_w0");
    // A node asked after a net of its name is numbered with "_n".
    EXPECT_EQ(gen.get_net_name(netlist.create_net("u2")), "\\u2");
    EXPECT_EQ(gen.get_node_name(netlist.create_node("top:u2")), "\\u2_n0");
    // The first answer stays.
    EXPECT_EQ(gen.get_net_name(netlist.lookup_net("clk")), "\\clk_w0");
    EXPECT_EQ(gen.get_node_name(node), "\\u1");
    // A pin named like a node named before it cannot be renamed.
    BSG_PIN* late = new BSG_PIN(&netlist, "u1", BSG_END_POINT::INPUT, 0);
    netlist.add_pin(late);
    EXPECT_INTERNAL_ERROR(gen.get_pin_name(late), "m_name_used_map.find(result) == m_name_used_map.end()",
                          "BSG");
    EXPECT_INTERNAL_ERROR(gen.get_net_name(nullptr), "bsg_obj", "BSG");
}

TEST_F(BsgVerilogNames, EachGeneratorKeepsItsAnswersWhenAnotherNamesTheSameObjects) {
    // A generator keeps its names in the objects it names; another generator naming them since must not
    // change the first one's answers, nor make it name them twice.
    BSG_NETLIST netlist;
    BSG_PIN* pin = new BSG_PIN(&netlist, "a", BSG_END_POINT::INPUT, 0);
    netlist.add_pin(pin);
    BSG_NET* a = netlist.create_net("a");
    BSG_NET* b = netlist.create_net("b");
    BSG_NODE* u = netlist.create_node("u");
    BSG_CDB_ATOM_VERILOG_NAME_GEN first;
    EXPECT_EQ(first.get_net_name(a), "\\a");
    {
        BSG_CDB_ATOM_VERILOG_NAME_GEN second;
        EXPECT_EQ(second.get_pin_name(pin), "a");
        EXPECT_EQ(second.get_net_name(a), "\\a_w0");
        EXPECT_EQ(second.get_node_name(u), "\\u");
        EXPECT_EQ(first.get_net_name(a), "\\a");
        EXPECT_EQ(second.get_net_name(a), "\\a_w0");
    }
    // Listed again, a is not named twice; b and u are named in order.
    first.name_in_order({u}, {a, b, a});
    EXPECT_EQ(first.get_net_name(a), "\\a");
    EXPECT_EQ(first.get_net_name(b), "\\b");
    EXPECT_EQ(first.get_node_name(u), "\\u");
    EXPECT_EQ(first.get_net_name(netlist.create_net("top:b")), "\\b_w0");
}

TEST_F(BsgVerilogNames, IdentifiersThatNeedEscaping) {
    const std::pair<std::string, std::string> cases[] = {
        {"clk", "clk"},      {"_a$1", "_a$1"},      {"a+b", "\\a+b "},
        {"1x", "\\1x "},     {"input", "\\input "}, {"endmodule", "\\endmodule "},
        {"cell", "\\cell "}, {"a b", "\\a_b "},     {"a\tb\nc", "\\a_b_c "},
        {"d[0]", "\\d[0] "}, {"", "\\_ "},          {"$x", "\\$x "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bsg_verilog_identifier(c.first), c.second) << c.first;
}

TEST_F(BsgVerilogNames, WhiteSpaceBecomesUnderscoreBeforeTheClashRule) {
    BSG_NETLIST netlist;
    BSG_PIN* pin = new BSG_PIN(&netlist, "a b", BSG_END_POINT::INPUT, 0);
    netlist.add_pin(pin);
    BSG_CDB_ATOM_VERILOG_NAME_GEN gen;
    EXPECT_EQ(gen.get_pin_name(pin), "\\a_b ");
    // The net "a_b" would be the same identifier as the pin.
    EXPECT_EQ(gen.get_net_name(netlist.create_net("a_b")), "\\a_b_w0");
    EXPECT_EQ(gen.get_net_name(netlist.create_net("x y\r")), "\\x_y_");
    EXPECT_EQ(gen.get_node_name(netlist.create_node("x_y_")), "\\x_y__n0");
    EXPECT_EQ(gen.get_net_name(netlist.create_net("e:")), "\\_");
}

TEST_F(BsgVerilogNames, PinNamesThatCleanToOneIdentifierGetNumberedPorts) {
    // "a b" is written \a_b , which Verilog reads as the identifier a_b: the module would declare one
    // port twice. Whichever comes first keeps the identifier; the other is numbered, all its bits alike.
    for (bool plain_first : {true, false}) {
        BSG_NETLIST netlist;
        BSG_PIN* plain = new BSG_PIN(&netlist, "a_b", BSG_END_POINT::INPUT, 0);
        BSG_PIN* blank0 = new BSG_PIN(&netlist, "a b", BSG_END_POINT::INPUT, 0);
        BSG_PIN* blank1 = new BSG_PIN(&netlist, "a b", BSG_END_POINT::INPUT, 1);
        BSG_PIN* other = new BSG_PIN(&netlist, "a\tb", BSG_END_POINT::OUTPUT, 0);
        for (BSG_PIN* pin : {plain, blank0, blank1, other})
            netlist.add_pin(pin);
        BSG_CDB_ATOM_VERILOG_NAME_GEN gen;
        const std::string first = std::string(gen.get_pin_name(plain_first ? plain : blank0));
        const std::string second = std::string(gen.get_pin_name(plain_first ? blank0 : plain));
        EXPECT_EQ(first, plain_first ? "a_b" : "\\a_b ");
        EXPECT_EQ(second, "a_b_p0");
        EXPECT_EQ(gen.get_pin_name(blank1), gen.get_pin_name(blank0)) << "the bits of one bus share a port";
        EXPECT_EQ(gen.get_pin_name(other), "a_b_p1");
        // A net named as a numbered port still gets a name of its own.
        EXPECT_EQ(gen.get_net_name(netlist.create_net("a_b_p0")), "\\a_b_p0_w0");
    }
}

TEST_F(BsgVerilogNames, AnonymousNetsTakeTheNextFreeNumber) {
    BSG_NETLIST netlist;
    netlist.create_net("net_0");
    netlist.create_net("net_1");
    {
        BSG_ANONYMOUS_NET_NAME namer("net_", &netlist);
        EXPECT_EQ(namer.get_new_net_name(), "net_2");
        EXPECT_EQ(namer.get_new_net_name(), "net_3");
        EXPECT_NE(netlist.lookup_net("net_3"), nullptr);
        // An owner that keeps a net takes it off the list.
        namer.get_created_nets().erase(namer.get_created_nets().begin());
    }
    EXPECT_NE(netlist.lookup_net("net_2"), nullptr);
    EXPECT_EQ(netlist.lookup_net("net_3"), nullptr);
    EXPECT_EQ(netlist.get_nets().size(), 3u);
}

TEST_F(BsgVerilogNames, TieOffManagerNets) {
    BSG_NETLIST netlist;
    BSG_NODE* node = netlist.create_node("u");
    auto port = [&](const std::string& name, BSG_END_POINT::DIRECTION dir, BSG_PORT::CONNECTION_TYPE type,
                    bool separate) {
        BSG_PORT* p = new BSG_PORT(node, name, dir, 0, type);
        node->add_port(p);
        if (separate)
            p->get_properties()->set_int("needs_separate_net", 0);
        return p;
    };
    BSG_PORT* io_gnd = port("A", BSG_END_POINT::INOUT, BSG_PORT::GND, false);
    BSG_PORT* io_vcc = port("B", BSG_END_POINT::INOUT, BSG_PORT::VCC, false);
    BSG_PORT* in_vcc = port("C", BSG_END_POINT::INPUT, BSG_PORT::VCC, false);
    BSG_PORT* sep1 = port("D", BSG_END_POINT::INOUT, BSG_PORT::GND, true);
    BSG_PORT* sep2 = port("E", BSG_END_POINT::INPUT, BSG_PORT::GND, true);
    BSG_PORT* sep_x = port("F", BSG_END_POINT::INOUT, BSG_PORT::HI_Z, true);
    {
        BSG_BIDIR_TIE_OFF_MANAGER manager(&netlist);
        EXPECT_NE(netlist.lookup_net("bidir_gnd0"), nullptr);
        EXPECT_NE(netlist.lookup_net("bidir_vcc0"), nullptr);
        EXPECT_EQ(manager.get_tie_off_net(io_gnd), "bidir_gnd0");
        EXPECT_EQ(manager.get_tie_off_net(io_vcc), "bidir_vcc0");
        EXPECT_EQ(manager.get_tie_off_net(in_vcc), "");
        EXPECT_EQ(manager.get_tie_off_net(sep1), "bidir_gnd1");
        EXPECT_EQ(manager.get_tie_off_net(sep2), "bidir_gnd2");
        EXPECT_EQ(manager.get_tie_off_net(sep_x), "");
        BSG_VERILOG_MODULE module;
        manager.add_tie_off_assigns(&module);
        const BSG_VERILOG_MODULE::TEXT_PAIRS expected = {
            {"bidir_gnd0", "1'b0"}, {"bidir_gnd1", "1'b0"}, {"bidir_gnd2", "1'b0"}, {"bidir_vcc0", "1'b1"}};
        EXPECT_EQ(module.assigns(), expected);
    }
    EXPECT_TRUE(netlist.get_nets().empty());
    BSG_NULL_BIDIR_TIE_OFF_MANAGER null_manager;
    EXPECT_EQ(null_manager.get_tie_off_net(io_gnd), "");
}

} // namespace
