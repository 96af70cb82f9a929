#include "bsgi_netlist_simplifier_export.h"

#include "bsg_netlist_export.h"
#include "bsgi_internal.h"

#include "settingsfile/cfg_settings.h"

#include <cstdio>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"bsgi_remove_tied_off_io_buffers",
                                          "bsgi_report_unconnected_input_ports"};
} // namespace

namespace {

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

} // namespace

BSGI_NETLIST_SIMPLIFIER::~BSGI_NETLIST_SIMPLIFIER() = default;

void bsgi_optimize_bsg_netlist(BSG_NETLIST* netlist) {
    BSGI_NETLIST_SIMPLIFIER simplifier(netlist, cfg_is_on("bsgi_report_unconnected_input_ports", false),
                                       cfg_is_on("bsgi_remove_tied_off_io_buffers", false));
    simplifier.simplify();
}

void BSGI_NETLIST_SIMPLIFIER::simplify() {
    const std::vector<BSG_NODE*> nodes = m_netlist->get_nodes();
    for (BSG_NODE* node : nodes) {
        if (m_report_unconnected_inputs)
            report_unconnected_inputs(node);
        if (node->get_num_connected_ports() == 0 && is_created_ground(node)) {
            m_netlist->delete_node(node->get_name());
            continue;
        }
        const std::string& type = node->get_node_type();
        if (contains(type, "io_ibuf") || contains(type, "io_obuf"))
            remove_buffer(node, node->lookup_port("i", 0), node->lookup_port("o", 0));
        else if (contains(type, "_clkena"))
            remove_buffer(node, node->lookup_port("inclk", 0), node->lookup_port("outclk", 0));
    }
}

void BSGI_NETLIST_SIMPLIFIER::remove_buffer(BSG_NODE* node, BSG_PORT* in, BSG_PORT* out) {
    if (in == nullptr || out == nullptr)
        return;
    const int connected = node->get_num_connected_ports();
    if (connected == 2 && in->get_connection_type() == BSG_PORT::SIGNAL &&
        out->get_connection_type() == BSG_PORT::SIGNAL && in->get_net() != nullptr &&
        out->get_net() != nullptr) {
        BSG_NET* in_net = in->get_net();
        BSG_NET* out_net = out->get_net();
        const std::string in_name = in_net->get_name();
        in->disconnect_net();
        out->disconnect_net();
        out_net->merge(m_netlist, in_name);
        m_netlist->delete_node(node->get_name());
    } else if (connected == 1 && m_remove_tied_off_io_buffers) {
        m_netlist->delete_node(node->get_name());
    }
}

bool BSGI_NETLIST_SIMPLIFIER::is_created_ground(BSG_NODE* node) {
    const std::string& name = node->get_name();
    if (contains(name, "ZENTOR_CREATED_GND"))
        return true;
    if (!contains(name, "la_lab") && !contains(name, "la_mlab"))
        return false;
    std::string text;
    node->get_properties()->convert_to_string(text);
    return contains(text, "ZENTOR_CREATED_GND");
}

void BSGI_NETLIST_SIMPLIFIER::report_unconnected_inputs(BSG_NODE* node) {
    for (BSG_PORT* port : node->get_ports())
        if (port->get_direction() != BSG_END_POINT::OUTPUT && port->get_net() == nullptr &&
            port->get_connection_type() == BSG_PORT::NO_CONNECT)
            std::printf("INFO: unconnected input: %s %s\n",
                        BSG_END_POINT::direction_to_str(port->get_direction()), port->debug_str().c_str());
}

void bsgi_rename_pins_to_icd_names(BSG_NETLIST* netlist) {
    for (BSG_PIN* pin : netlist->get_pins()) {
        pin->set_name(bsgi_lower_case(pin->get_properties()->get_string("icd_name")));
        pin->set_bus_index(0);
        if (pin->get_direction() == BSG_END_POINT::INPUT && pin->get_net() != nullptr) {
            const std::string name = pin->get_net()->get_name();
            pin->disconnect_net();
            pin->set_bidir_net(name);
        }
        pin->set_direction(BSG_END_POINT::INOUT);
    }
}
