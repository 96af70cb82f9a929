// The block netlist's Verilog writer: the worked example byte for byte, the layout rules of pins, buses
// and tie-offs, the nets made for a write and removed again, and the mended faults (gaps in a bus, nets
// the writer made used under the names they are declared with, names that would break the text).
#include "bsg_json_file_export.h"
#include "bsg_netlist_export.h"
#include "bsg_netlist_verilog_gen_export.h"
#include "gencore/gen_time.h"

#include "zen_test.h"

#include <fstream>
#include <sstream>

namespace {

// 01/01/2026 00:00:00 UTC.
constexpr std::time_t FROZEN = 1767225600;

class BsgVerilogWriter : public zen_test::STANDIN_TEST {
protected:
    void SetUp() override {
        STANDIN_TEST::SetUp();
        gen_freeze_clock(FROZEN);
    }

    BSG_PIN* pin(const std::string& name, BSG_END_POINT::DIRECTION dir, int bus, const std::string& net) {
        BSG_PIN* p = new BSG_PIN(&m_netlist, name, dir, bus);
        m_netlist.add_pin(p);
        if (!net.empty())
            p->connect_net(net);
        return p;
    }

    BSG_PORT* port(BSG_NODE* node, const std::string& name, BSG_END_POINT::DIRECTION dir, int bus,
                   BSG_PORT::CONNECTION_TYPE type, const std::string& net = std::string()) {
        BSG_PORT* p = new BSG_PORT(node, name, dir, bus, type);
        node->add_port(p);
        if (!net.empty())
            p->connect_net(net);
        return p;
    }

    BSG_NODE* node(const std::string& name, const std::string& type) {
        BSG_NODE* n = m_netlist.create_node(name);
        n->set_node_type(type);
        return n;
    }

    std::string verilog() {
        std::ostringstream os;
        m_netlist.write_verilog(os);
        return os.str();
    }

    // The text after the nine header lines.
    std::string body() {
        std::string text = verilog();
        std::size_t at = 0;
        for (int line = 0; line < 9; ++line)
            at = text.find('\n', at) + 1;
        return text.substr(at);
    }

    std::vector<std::string> net_names() {
        std::vector<std::string> names;
        for (BSG_NET* net : m_netlist.get_nets())
            names.push_back(net->get_name() + ":" + std::to_string(net->get_connections().size()));
        return names;
    }

    void build_worked_example() {
        m_netlist.set_design_name("chip");
        m_netlist.create_net("u1");
        pin("clk", BSG_END_POINT::INPUT, 0, "clk");
        pin("d", BSG_END_POINT::INPUT, 1, "d1");
        pin("d", BSG_END_POINT::INPUT, 0, "d0");
        pin("q", BSG_END_POINT::OUTPUT, 0, "top:u1|q");
        BSG_NODE* u1 = node("u1", "dff");
        u1->add_param("WIDTH", "2");
        port(u1, "D", BSG_END_POINT::INPUT, 1, BSG_PORT::SIGNAL, "d1");
        port(u1, "D", BSG_END_POINT::INPUT, 0, BSG_PORT::SIGNAL, "d0");
        port(u1, "CLK", BSG_END_POINT::INPUT, 0, BSG_PORT::INVERTED_SIGNAL, "clk");
        port(u1, "EN", BSG_END_POINT::INPUT, 0, BSG_PORT::VCC);
        port(u1, "Q", BSG_END_POINT::OUTPUT, 0, BSG_PORT::SIGNAL, "top:u1|q");
        port(u1, "Q", BSG_END_POINT::OUTPUT, 1, BSG_PORT::NO_CONNECT);
        port(u1, "IO", BSG_END_POINT::INOUT, 0, BSG_PORT::GND);
        port(u1, "T", BSG_END_POINT::INPUT, 0, BSG_PORT::NO_CONNECT);
    }

    BSG_NETLIST m_netlist;
};

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(BsgVerilogWriter, WorkedExampleByteForByte) {
    build_worked_example();
    const std::vector<std::string> nets_before = net_names();
    const std::string golden =
        read_file(std::string(ZEN_SOURCE_DIR) + "/tests/golden/blocknet/worked_example.v");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(verilog(), golden);
    // The dummy wire and the tie-off nets are gone again, and every net has its end points.
    EXPECT_EQ(net_names(), nets_before);
    // A second write gives the same text.
    EXPECT_EQ(verilog(), golden);
}

// The example with buses, gaps, tie-offs, comments and escaped names, read from its netlist file.
TEST_F(BsgVerilogWriter, FeaturesExampleMatchesGolden) {
    ASSERT_EQ(bsg_read_netlist_json_file(std::string(ZEN_SOURCE_DIR) + "/examples/blocknet/features.json",
                                         m_netlist),
              "");
    const std::string golden = read_file(std::string(ZEN_SOURCE_DIR) + "/tests/golden/blocknet/features.v");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(verilog(), golden);
}

TEST_F(BsgVerilogWriter, ModuleWithoutPinsAndPortWithoutConnections) {
    m_netlist.set_design_name("x");
    BSG_NODE* n = node("n", "blk");
    port(n, "P", BSG_END_POINT::INPUT, 0, BSG_PORT::NO_CONNECT);
    port(n, "P", BSG_END_POINT::INPUT, 1, BSG_PORT::NO_CONNECT);
    port(n, "P", BSG_END_POINT::INPUT, 2, BSG_PORT::NO_CONNECT);
    EXPECT_EQ(body(), "module x();\n"
                      "  wire \\bidir_vcc0 ;\n"
                      "  wire \\bidir_gnd0 ;\n"
                      "\n"
                      "  assign bidir_gnd0 = 1'b0 ;\n"
                      "  assign bidir_vcc0 = 1'b1 ;\n"
                      "\n"
                      "  blk \\n (\n"
                      "    .P()\n"
                      "  );\n"
                      "\n"
                      "endmodule\n");
}

TEST_F(BsgVerilogWriter, PinsBusesAndAssignments) {
    m_netlist.set_design_name("top");
    for (int b = 0; b < 4; ++b)
        pin("p", BSG_END_POINT::INPUT, b, "n" + std::to_string(b));
    pin("s", BSG_END_POINT::OUTPUT, 0, "");
    BSG_PIN* io = pin("io", BSG_END_POINT::INOUT, 0, "o");
    io->set_bidir_net("i");
    BSG_NODE* n = node("n", "blk");
    // Bus indexes 4 and 5 are positions 0 and 1: bit 5 first.
    port(n, "B", BSG_END_POINT::INPUT, 4, BSG_PORT::SIGNAL, "n0");
    port(n, "B", BSG_END_POINT::INPUT, 5, BSG_PORT::SIGNAL, "n1");
    port(n, "K", BSG_END_POINT::INPUT, 0, BSG_PORT::VCC);
    port(n, "X", BSG_END_POINT::INPUT, 0, BSG_PORT::UNKNOWN_X);
    port(n, "Z", BSG_END_POINT::OUTPUT, 0, BSG_PORT::HI_Z);
    port(n, "V", BSG_END_POINT::INOUT, 0, BSG_PORT::VCC);
    const std::string text = body();
    EXPECT_NE(text.find("  input [3:0]  p;\n  output s;\n  inout io;\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  assign \\n0 = p[0] ;\n  assign \\n1 = p[1] ;\n  assign \\n2 = p[2] ;\n"
                        "  assign \\n3 = p[3] ;\n  assign io = \\o ;\n  assign \\i = io ;\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("    .B({\\n1 , \\n0 }),\n    .K(1'b1 ),\n    .X(1'bx ),\n    .Z(1'bz ),\n"
                        "    .V(bidir_vcc0 )\n"),
              std::string::npos)
        << text;
}

TEST_F(BsgVerilogWriter, SeparateTieOffNetsAndPropertyComments) {
    m_netlist.set_design_name("top");
    m_netlist.get_properties()->set_string("origin", "test\nline two");
    BSG_NODE* n = node("n", "blk");
    n->get_properties()->set_int("w", -3);
    port(n, "A", BSG_END_POINT::INOUT, 0, BSG_PORT::GND)->get_properties()->set_int("needs_separate_net", 1);
    port(n, "B", BSG_END_POINT::INPUT, 0, BSG_PORT::GND)->get_properties()->set_int("needs_separate_net", 1);
    const std::string text = body();
    EXPECT_EQ(text.substr(0, text.find("module")), "//top properties\n//origin = test\n//line two\n");
    EXPECT_NE(text.find("  assign bidir_gnd0 = 1'b0 ;\n  assign bidir_gnd1 = 1'b0 ;\n"
                        "  assign bidir_gnd2 = 1'b0 ;\n  assign bidir_vcc0 = 1'b1 ;\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  //n properties\n  //w = -3\n  blk \\n (\n    .A(bidir_gnd1 ),\n"
                        "    .B(bidir_gnd2 )\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(m_netlist.get_nets().empty());
}

TEST_F(BsgVerilogWriter, ExistingNetsNamedLikeMadeNetsStay) {
    m_netlist.set_design_name("top");
    m_netlist.create_net("dummy_wire_0");
    m_netlist.create_net("bidir_gnd0");
    BSG_NODE* n = node("n", "blk");
    port(n, "Q", BSG_END_POINT::OUTPUT, 0, BSG_PORT::SIGNAL, "q");
    port(n, "Q", BSG_END_POINT::OUTPUT, 1, BSG_PORT::NO_CONNECT);
    port(n, "IO", BSG_END_POINT::INOUT, 0, BSG_PORT::GND);
    const std::string text = body();
    EXPECT_NE(text.find(".Q({dummy_wire_1 , \\q }),\n    .IO(bidir_gnd1 )"), std::string::npos) << text;
    EXPECT_EQ(net_names(), (std::vector<std::string>{"q:1", "dummy_wire_0:0", "bidir_gnd0:0"}));
}

// A bus whose bus indexes leave a gap: each missing position gets a dummy wire of its own rather than an
// empty slot, which no Verilog reader takes.
TEST_F(BsgVerilogWriter, GapInBusGetsDummyWires) {
    m_netlist.set_design_name("top");
    BSG_NODE* n = node("n", "blk");
    port(n, "S", BSG_END_POINT::INPUT, 3, BSG_PORT::SIGNAL, "c");
    port(n, "S", BSG_END_POINT::INPUT, 0, BSG_PORT::NO_CONNECT);
    port(n, "R", BSG_END_POINT::INPUT, 7, BSG_PORT::SIGNAL, "c");
    port(n, "R", BSG_END_POINT::INPUT, 5, BSG_PORT::GND);
    const std::string text = body();
    EXPECT_NE(text.find(".S({\\c , dummy_wire_2 , dummy_wire_1 , dummy_wire_0 }),\n"
                        "    .R({\\c , dummy_wire_3 , 1'b0 })\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("wire \\dummy_wire_3 ;"), std::string::npos);
    EXPECT_EQ(net_names(), std::vector<std::string>{"c:2"});
}

// Nets the writer makes are used under the names they are declared with: a pin that holds their plain
// name keeps it, and the made nets are renamed in their uses too, so no use binds to the pin.
TEST_F(BsgVerilogWriter, MadeNetsUsedUnderTheirDeclaredNames) {
    m_netlist.set_design_name("top");
    pin("bidir_gnd0", BSG_END_POINT::OUTPUT, 0, "");
    pin("dummy_wire_0", BSG_END_POINT::OUTPUT, 0, "");
    BSG_NODE* n = node("n", "blk");
    port(n, "Q", BSG_END_POINT::OUTPUT, 0, BSG_PORT::SIGNAL, "q");
    port(n, "Q", BSG_END_POINT::OUTPUT, 1, BSG_PORT::NO_CONNECT);
    port(n, "IO", BSG_END_POINT::INOUT, 0, BSG_PORT::GND);
    const std::string text = body();
    EXPECT_NE(text.find("  wire \\dummy_wire_0_w0 ;\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  wire \\bidir_gnd0_w0 ;\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  assign \\bidir_gnd0_w0 = 1'b0 ;\n"), std::string::npos) << text;
    EXPECT_NE(text.find(".Q({\\dummy_wire_0_w0 , \\q }),\n    .IO(\\bidir_gnd0_w0 )"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("assign bidir_gnd0 "), std::string::npos) << text;
}

// The dummy wires take the numbers whose names no net holds, a name another object holds gets the nets'
// suffix, and each is declared in its place among the netlist's nets and the shared tie-off nets by name
// (descending); a write in rounds of one node writes the same text, and neither leaves a net behind.
TEST_F(BsgVerilogWriter, DummyWiresTakeTheirPlacesAmongTheNetsByName) {
    m_netlist.set_design_name("top");
    for (const char* name : {"a", "e", "dummy_wire_10", "dummy_wire_1a"})
        m_netlist.create_net(name);
    BSG_NODE* first = node("n", "blk");
    for (int bit = 0; bit < 7; ++bit)
        port(first, "D", BSG_END_POINT::INPUT, bit, BSG_PORT::NO_CONNECT);
    port(first, "D", BSG_END_POINT::INPUT, 7, BSG_PORT::SIGNAL, "e");
    // Written after "n": its five dummy wires are numbers 7 to 9, 11 and 12.
    BSG_NODE* second = node("dummy_wire_2", "blk");
    for (int bit = 0; bit < 5; ++bit)
        port(second, "D", BSG_END_POINT::INPUT, bit, BSG_PORT::NO_CONNECT);
    port(second, "D", BSG_END_POINT::INPUT, 5, BSG_PORT::SIGNAL, "a");
    const std::vector<std::string> nets_before = net_names();

    const std::string whole = body();
    std::string wires;
    for (std::size_t at = whole.find("  wire ");
         at != std::string::npos && whole.compare(at, 7, "  wire ") == 0; at = whole.find('\n', at) + 1)
        wires += whole.substr(at, whole.find('\n', at) + 1 - at);
    EXPECT_EQ(wires, "  wire \\e ;\n"
                     "  wire \\dummy_wire_9 ;\n  wire \\dummy_wire_8 ;\n  wire \\dummy_wire_7 ;\n"
                     "  wire \\dummy_wire_6 ;\n  wire \\dummy_wire_5 ;\n  wire \\dummy_wire_4 ;\n"
                     "  wire \\dummy_wire_3 ;\n  wire \\dummy_wire_2_w0 ;\n  wire \\dummy_wire_1a ;\n"
                     "  wire \\dummy_wire_12 ;\n  wire \\dummy_wire_11 ;\n  wire \\dummy_wire_10 ;\n"
                     "  wire \\dummy_wire_1 ;\n  wire \\dummy_wire_0 ;\n  wire \\bidir_vcc0 ;\n"
                     "  wire \\bidir_gnd0 ;\n  wire \\a ;\n");
    EXPECT_NE(whole.find(".D({\\e , dummy_wire_6 , dummy_wire_5 , dummy_wire_4 , dummy_wire_3 , "
                         "\\dummy_wire_2_w0 , dummy_wire_1 , dummy_wire_0 })"),
              std::string::npos)
        << whole;
    EXPECT_NE(
        whole.find(".D({\\a , dummy_wire_12 , dummy_wire_11 , dummy_wire_9 , dummy_wire_8 , dummy_wire_7 })"),
        std::string::npos)
        << whole;
    EXPECT_EQ(net_names(), nets_before);

    BSG_NETLIST_VERILOG_GEN::set_round_nodes(1);
    const std::string in_rounds = body();
    BSG_NETLIST_VERILOG_GEN::set_round_nodes(0);
    EXPECT_EQ(in_rounds, whole);
    EXPECT_EQ(net_names(), nets_before);
}

// Names that are no simple identifiers are escaped wherever they are written; white space and control
// bytes, which would end an escaped identifier, become "_"; no name ends its comment line.
TEST_F(BsgVerilogWriter, NamesThatNeedEscaping) {
    m_netlist.set_design_name("my chip\nmodule evil;");
    pin("a+b", BSG_END_POINT::INPUT, 0, "n");
    pin("wire", BSG_END_POINT::OUTPUT, 1, "m");
    BSG_NODE* n = node("u 1", "cell-x");
    n->add_param("P Q", "1");
    port(n, "in put", BSG_END_POINT::INPUT, 0, BSG_PORT::SIGNAL, "n");
    const std::string text = verilog();
    EXPECT_EQ(text.substr(0, text.find("//\n") + 3),
              "// Full Verilog netlist for design \"my chip\n//module evil;\"\n//\n");
    EXPECT_NE(text.find("module \\my_chip_module_evil; (\n    \\a+b ,\n    \\wire \n  );\n"
                        "  input \\a+b ;\n  output [1:0]  \\wire ;\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  assign \\n = \\a+b  ;\n  assign \\wire [1] = \\m ;\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  \\cell-x  \\u_1 (\n    .\\in_put (\\n )\n  );\n  defparam \\u_1 .\\P_Q  = 1 ;\n"),
              std::string::npos)
        << text;
}

TEST_F(BsgVerilogWriter, FailuresLeaveStreamAndNetsUntouched) {
    build_worked_example();
    const std::vector<std::string> nets_before = net_names();
    std::ostringstream os;
    m_netlist.set_design_name("");
    EXPECT_INTERNAL_ERROR(m_netlist.write_verilog(os), "module_name is not set", "BSG");
    EXPECT_EQ(os.str(), "");
    EXPECT_EQ(net_names(), nets_before);
    m_netlist.set_design_name("chip");
    BSG_NODE* bad = node("v", "blk");
    port(bad, "P", BSG_END_POINT::INPUT, 0, BSG_PORT::SIGNAL);
    EXPECT_INTERNAL_ERROR(m_netlist.write_verilog(os), "port->get_net()", "BSG");
    bad->get_ports().back()->set_connection_type(static_cast<BSG_PORT::CONNECTION_TYPE>(9));
    EXPECT_INTERNAL_ERROR(m_netlist.write_verilog(os), "Unexpected connection type", "BSG");
    EXPECT_EQ(os.str(), "");
    EXPECT_EQ(net_names(), nets_before);
}

TEST_F(BsgVerilogWriter, NullTieOffManagerKeepsConstants) {
    m_netlist.set_design_name("top");
    BSG_NODE* n = node("n", "blk");
    port(n, "IO", BSG_END_POINT::INOUT, 0, BSG_PORT::GND);
    BSG_CDB_ATOM_VERILOG_NAME_GEN gen;
    BSG_NETLIST_VERILOG_GEN writer(&m_netlist, &gen, false);
    std::ostringstream os;
    writer.stream_verilog(os);
    EXPECT_NE(os.str().find("module top();\n  blk \\n (\n    .IO(1'b0 )\n  );\n"), std::string::npos)
        << os.str();
}

} // namespace
