// The tidy-up passes on small block netlists: buffers removed with their nets merged, created grounds
// removed, unconnected inputs reported, pins renamed to their block-connection names.
#include "bsgi_netlist_simplifier_export.h"

#include "bsg_netlist_export.h"

#include "zen_test.h"

#include <sstream>

namespace {

using BsgiPasses = zen_test::STANDIN_TEST;

BSG_NODE* add_node(BSG_NETLIST& netlist, const std::string& name, const std::string& type) {
    BSG_NODE* node = netlist.create_node(name);
    node->set_node_type(type);
    return node;
}

BSG_PORT* add_port(BSG_NODE* node, const std::string& name, BSG_END_POINT::DIRECTION direction,
                   const std::string& net = "", BSG_PORT::CONNECTION_TYPE type = BSG_PORT::SIGNAL,
                   int bus = 0) {
    auto* port = new BSG_PORT(node, name, direction, bus, net.empty() ? BSG_PORT::NO_CONNECT : type);
    node->add_port(port);
    if (!net.empty())
        port->connect_net(net);
    return port;
}

// A pin driving an input buffer that drives a register; the buffer's output on `out_net`.
void buffered_input(BSG_NETLIST& netlist, const std::string& out_net) {
    auto* pin = new BSG_PIN(&netlist, "d", BSG_END_POINT::INPUT, 0);
    netlist.add_pin(pin);
    pin->connect_net("pad_net");
    BSG_NODE* ibuf = add_node(netlist, "ib", "io_ibuf");
    add_port(ibuf, "i", BSG_END_POINT::INPUT, "pad_net");
    add_port(ibuf, "o", BSG_END_POINT::OUTPUT, out_net);
    BSG_NODE* reg = add_node(netlist, "r", "dffeas");
    add_port(reg, "d", BSG_END_POINT::INPUT, out_net.empty() ? "" : out_net);
}

TEST_F(BsgiPasses, ABufferBetweenTwoNetsGoesAndItsNetsMerge) {
    BSG_NETLIST netlist;
    buffered_input(netlist, "buf_net");
    bsgi_optimize_bsg_netlist(&netlist);
    EXPECT_EQ(netlist.lookup_node("ib"), nullptr);
    // The output side's net takes the input side's end points.
    EXPECT_EQ(netlist.lookup_net("pad_net"), nullptr);
    ASSERT_NE(netlist.lookup_net("buf_net"), nullptr);
    EXPECT_EQ(netlist.lookup_node("r")->lookup_port("d", 0)->get_net(), netlist.lookup_net("buf_net"));
    EXPECT_EQ(netlist.get_pins()[0]->get_net(), netlist.lookup_net("buf_net"));
}

TEST_F(BsgiPasses, ABufferWithOneConnectionGoesOnlyWhenTiedOffBuffersAreRemoved) {
    BSG_NETLIST kept;
    buffered_input(kept, "");
    bsgi_optimize_bsg_netlist(&kept);
    EXPECT_NE(kept.lookup_node("ib"), nullptr);

    zen_test::SCOPED_SWITCH on("bsgi_remove_tied_off_io_buffers", "on");
    BSG_NETLIST removed;
    buffered_input(removed, "");
    bsgi_optimize_bsg_netlist(&removed);
    EXPECT_EQ(removed.lookup_node("ib"), nullptr);
}

TEST_F(BsgiPasses, CreatedGroundsWithoutConnectionsGo) {
    BSG_NETLIST netlist;
    add_node(netlist, "top:ZENTOR_CREATED_GND~0", "lcell_comb");
    add_port(add_node(netlist, "top:ZENTOR_CREATED_GND~1", "lcell_comb"), "combout", BSG_END_POINT::OUTPUT,
             "g");
    BSG_NODE* lab = add_node(netlist, "la_lab_3", "lab");
    lab->get_properties()->set_string("atom_7", "top:ZENTOR_CREATED_GND~2");
    add_node(netlist, "la_lab_4", "lab");
    bsgi_optimize_bsg_netlist(&netlist);
    EXPECT_EQ(netlist.lookup_node("top:ZENTOR_CREATED_GND~0"), nullptr);
    EXPECT_NE(netlist.lookup_node("top:ZENTOR_CREATED_GND~1"), nullptr);
    EXPECT_EQ(netlist.lookup_node("la_lab_3"), nullptr);
    EXPECT_NE(netlist.lookup_node("la_lab_4"), nullptr);
}

TEST_F(BsgiPasses, UnconnectedInputsAreReportedWhenAsked) {
    BSG_NETLIST netlist;
    BSG_NODE* u1 = add_node(netlist, "u1", "dffeas");
    add_port(u1, "DATA", BSG_END_POINT::INPUT, "", BSG_PORT::NO_CONNECT, 3);
    add_port(u1, "DATA", BSG_END_POINT::INPUT, "n", BSG_PORT::SIGNAL, 2);
    add_port(u1, "Q", BSG_END_POINT::OUTPUT);
    auto* tied = new BSG_PORT(u1, "ENA", BSG_END_POINT::INPUT, 0, BSG_PORT::VCC);
    u1->add_port(tied);
    testing::internal::CaptureStdout();
    bsgi_optimize_bsg_netlist(&netlist);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    zen_test::SCOPED_SWITCH on("bsgi_report_unconnected_input_ports", "on");
    testing::internal::CaptureStdout();
    bsgi_optimize_bsg_netlist(&netlist);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "INFO: unconnected input: input u1:DATA[3]\n");
}

// Two pins may take one name: the Verilog declares it once.
TEST_F(BsgiPasses, RenamedPinsAreBidirectionalAndLowerCaseAndMayShareAName) {
    BSG_NETLIST netlist;
    netlist.set_design_name("chip");
    auto* in = new BSG_PIN(&netlist, "din", BSG_END_POINT::INPUT, 1);
    auto* out = new BSG_PIN(&netlist, "q", BSG_END_POINT::OUTPUT, 0);
    auto* twin = new BSG_PIN(&netlist, "q2", BSG_END_POINT::OUTPUT, 0);
    for (BSG_PIN* pin : {in, out, twin})
        netlist.add_pin(pin);
    in->connect_net("in_net");
    out->connect_net("out_net");
    twin->connect_net("twin_net");
    in->get_properties()->set_string("icd_name", "IOC_X0_Y1_N0");
    out->get_properties()->set_string("icd_name", "Ioc_X9_y3_N0");
    twin->get_properties()->set_string("icd_name", "IOC_X9_Y3_N0");
    BSG_NODE* reg = add_node(netlist, "r", "dffeas");
    add_port(reg, "d", BSG_END_POINT::INPUT, "in_net");
    add_port(reg, "q", BSG_END_POINT::OUTPUT, "out_net");
    add_port(reg, "qn", BSG_END_POINT::OUTPUT, "twin_net");

    bsgi_rename_pins_to_icd_names(&netlist);
    EXPECT_EQ(in->get_name(), "ioc_x0_y1_n0");
    EXPECT_EQ(in->get_bus_index(), 0);
    EXPECT_EQ(in->get_net(), nullptr);
    EXPECT_EQ(in->get_bidir_net(), netlist.lookup_net("in_net"));
    EXPECT_EQ(out->get_name(), "ioc_x9_y3_n0");
    EXPECT_EQ(out->get_net(), netlist.lookup_net("out_net"));
    for (BSG_PIN* pin : {in, out, twin})
        EXPECT_EQ(pin->get_direction(), BSG_END_POINT::INOUT);

    std::ostringstream verilog;
    netlist.write_verilog(verilog);
    const std::string text = verilog.str();
    std::size_t declarations = 0;
    for (std::size_t at = text.find("inout ioc_x9_y3_n0;"); at != std::string::npos;
         at = text.find("inout ioc_x9_y3_n0;", at + 1))
        ++declarations;
    EXPECT_EQ(declarations, 1u) << text;

    auto* nameless = new BSG_PIN(&netlist, "x", BSG_END_POINT::INPUT, 0);
    netlist.add_pin(nameless);
    EXPECT_INTERNAL_ERROR(bsgi_rename_pins_to_icd_names(&netlist), "has_string_key(key)", "BSG");
}

} // namespace
