#include "zen_blocknet_gen.h"

#include "bsg_end_point_export.h"
#include "bsg_netlist_export.h"
#include "bsg_node_export.h"

#include <string>

namespace {

// One node in this many is a register with 8-bit buses; the others are LUTs.
constexpr std::int64_t REGISTER_EVERY = 8;
constexpr int BUS_WIDTH = 8;
constexpr int PAD_COUNT = 4;

std::string num(std::int64_t n) {
    return std::to_string(n);
}

BSG_PORT* add_port(BSG_NODE* node, const std::string& name, BSG_END_POINT::DIRECTION direction, int bus_index,
                   BSG_PORT::CONNECTION_TYPE type, const std::string& net = std::string()) {
    BSG_PORT* port = new BSG_PORT(node, name, direction, bus_index, type);
    node->add_port(port);
    if (!net.empty())
        port->connect_net(net);
    return port;
}

void add_pin(BSG_NETLIST& netlist, const std::string& name, BSG_END_POINT::DIRECTION direction, int bus_index,
             const std::string& net, const std::string& bidir_net = std::string()) {
    BSG_PIN* pin = new BSG_PIN(&netlist, name, direction, bus_index);
    netlist.add_pin(pin);
    pin->connect_net(net);
    if (!bidir_net.empty())
        pin->set_bidir_net(bidir_net);
}

// The output net of LUT i ("a:" entity prefix), and its second output ("b:", the same cleaned name).
std::string lut_y(std::int64_t i) {
    return "a:lut_" + num(i) + "|y";
}

// The register bus bit b of register r (the register of node r * REGISTER_EVERY + REGISTER_EVERY - 1).
std::string reg_q(std::int64_t r, int b) {
    return r < 0 ? "din" + num(b) : "top:reg_" + num(r) + "|q[" + num(b) + "]";
}

void add_lut(BSG_NETLIST& netlist, std::int64_t i) {
    BSG_NODE* node = netlist.create_node("lut_" + num(i));
    node->set_node_type("zlut");
    node->add_param("LUT_MASK", "16'h6996");
    const BSG_PORT::CONNECTION_TYPE b_type = i % 16 == 5 ? BSG_PORT::INVERTED_SIGNAL : BSG_PORT::SIGNAL;
    add_port(node, "A", BSG_END_POINT::INPUT, 0, BSG_PORT::SIGNAL, i == 0 ? "din0" : lut_y(i - 1));
    // The carry net is named like the node before: the node keeps the name, the net is renamed.
    add_port(node, "B", BSG_END_POINT::INPUT, 0, b_type, i == 0 ? "clk" : "lut_" + num(i - 1));
    add_port(node, "Y", BSG_END_POINT::OUTPUT, 0, BSG_PORT::SIGNAL, lut_y(i));
    add_port(node, "C", BSG_END_POINT::OUTPUT, 0, BSG_PORT::SIGNAL, "lut_" + num(i));
    if (i % 4 == 1)
        add_port(node, "Y2", BSG_END_POINT::OUTPUT, 0, BSG_PORT::SIGNAL, "b:lut_" + num(i) + "|y");
    if (i % 10 == 3) {
        node->get_properties()->set_string("source", "generated lut " + num(i));
        node->get_properties()->set_int("line", static_cast<int>(i % 1000000));
    }
}

void add_register(BSG_NETLIST& netlist, std::int64_t i) {
    const std::int64_t r = i / REGISTER_EVERY;
    BSG_NODE* node = netlist.create_node("reg_" + num(r));
    node->set_node_type("zreg");
    node->add_param("WIDTH", "8");
    node->add_param("INIT", "8'h00");
    for (int b = BUS_WIDTH - 1; b >= 0; --b)
        add_port(node, "D", BSG_END_POINT::INPUT, b, BSG_PORT::SIGNAL, reg_q(r - 1, b));
    add_port(node, "CLK", BSG_END_POINT::INPUT, 0, r % 7 == 3 ? BSG_PORT::INVERTED_SIGNAL : BSG_PORT::SIGNAL,
             "clk");
    add_port(node, "EN", BSG_END_POINT::INPUT, 0, BSG_PORT::VCC);
    BSG_PORT* io = add_port(node, "IO", BSG_END_POINT::INOUT, 0, r % 2 == 0 ? BSG_PORT::GND : BSG_PORT::VCC);
    if (r % 5 == 2)
        io->get_properties()->set_int("needs_separate_net", 1);
    // Every third register leaves bit 3 of its output unconnected.
    for (int b = 0; b < BUS_WIDTH; ++b) {
        if (b == 3 && r % 3 == 0)
            add_port(node, "Q", BSG_END_POINT::OUTPUT, b, BSG_PORT::NO_CONNECT);
        else
            add_port(node, "Q", BSG_END_POINT::OUTPUT, b, BSG_PORT::SIGNAL, reg_q(r, b));
    }
    // A select bus with bits 0 and 2 only: the gap gets a dummy wire.
    add_port(node, "S", BSG_END_POINT::INPUT, 0, BSG_PORT::SIGNAL, lut_y(i - 1));
    add_port(node, "S", BSG_END_POINT::INPUT, 2, BSG_PORT::GND);
    add_port(node, "T", BSG_END_POINT::INPUT, 0, BSG_PORT::NO_CONNECT);
    add_port(node, "T", BSG_END_POINT::INPUT, 1, BSG_PORT::NO_CONNECT);
}

} // namespace

void zen_generate_blocknet(BSG_NETLIST& netlist, std::int64_t nodes) {
    netlist.set_design_name("blocknet_gen");
    netlist.get_properties()->set_string("generator", "zen_blocknet");
    netlist.get_properties()->set_int("nodes", static_cast<int>(nodes));
    // The pin clk takes the name; the net clk is written as clk_w0.
    add_pin(netlist, "clk", BSG_END_POINT::INPUT, 0, "clk");
    for (int b = BUS_WIDTH - 1; b >= 0; --b)
        add_pin(netlist, "din", BSG_END_POINT::INPUT, b, "din" + num(b));
    const std::int64_t last_register = nodes / REGISTER_EVERY - 1;
    for (int b = 0; b < BUS_WIDTH; ++b)
        add_pin(netlist, "dout", BSG_END_POINT::OUTPUT, b, reg_q(last_register, b));
    for (int b = 0; b < PAD_COUNT; ++b)
        add_pin(netlist, "pad", BSG_END_POINT::INOUT, b, "pad_o" + num(b), "pad_i" + num(b));
    for (std::int64_t i = 0; i < nodes; ++i) {
        if (i % REGISTER_EVERY == REGISTER_EVERY - 1)
            add_register(netlist, i);
        else
            add_lut(netlist, i);
    }
}
