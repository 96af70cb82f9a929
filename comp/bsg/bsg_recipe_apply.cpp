// Committing the recipes: BSG_RUN_RECIPE_VISITOR carries out each operation on the netlist.
#include "bsg_anonymous_net_name_export.h"
#include "bsg_netlist_export.h"
#include "bsg_recipe_export.h"
#include "bsg_recipe_internal.h"

#include <memory>
#include <set>

namespace {

class BSG_RUN_RECIPE_VISITOR : public BSG_RECIPE_VISITOR {
public:
    explicit BSG_RUN_RECIPE_VISITOR(BSG_NETLIST* netlist)
        : m_netlist(netlist), m_net_namer(std::make_unique<BSG_ANONYMOUS_NET_NAME>("net_", netlist)) {}
    // The nets made for recipes stay in the netlist.
    ~BSG_RUN_RECIPE_VISITOR() override { m_net_namer->get_created_nets().clear(); }

    void visit(const BSG_CREATE_NET_OP& op) override {
        BSG_RECIPE_CHECK(op.get_endpoints().size() > 0, "op.get_endpoints().size() > 0");
        BSG_NET* shared = nullptr;
        for (BSG_END_POINT* ep : op.get_endpoints()) {
            if (ep->get_net() == nullptr)
                continue;
            if (shared == nullptr)
                shared = ep->get_net();
            else if (ep->get_net() != shared)
                bsg_recipe_error("Conflicting net on %s", ep, __LINE__);
        }
        if (shared == nullptr)
            shared = m_net_namer->get_new_net();
        for (BSG_END_POINT* ep : op.get_endpoints())
            if (ep->get_net() == nullptr)
                ep->set_net(shared);
    }

    void visit(const BSG_CHANGE_NODE_TYPE_OP& op) override {
        op.get_node()->set_node_type(op.get_node_type());
    }

    void visit(const BSG_TIE_OFF_UNCONNECTED_PORT_OP& op) override {
        BSG_PORT* port = op.get_dst_port();
        BSG_RECIPE_CHECK(port->get_direction() != BSG_END_POINT::OUTPUT,
                         "op.get_dst_port()->get_direction() != BSG_END_POINT::OUTPUT");
        BSG_RECIPE_CHECK(
            op.get_tie_off_setting() == BSG_PORT::VCC || op.get_tie_off_setting() == BSG_PORT::GND,
            "op.get_tie_off_setting() == BSG_PORT::VCC || op.get_tie_off_setting() == BSG_PORT::GND");
        if (port->get_net() == nullptr)
            port->set_connection_type(op.get_tie_off_setting());
    }

    void visit(const BSG_INVERT_PORT_OP& op) override {
        BSG_PORT* port = op.get_dst_port();
        const bool on_net = port->get_net() != nullptr;
        switch (port->get_connection_type()) {
        case BSG_PORT::SIGNAL:
        case BSG_PORT::INVERTED_SIGNAL:
            BSG_RECIPE_CHECK(on_net, "op.get_dst_port()->get_net() != NULL");
            port->set_connection_type(port->get_connection_type() == BSG_PORT::SIGNAL
                                          ? BSG_PORT::INVERTED_SIGNAL
                                          : BSG_PORT::SIGNAL);
            return;
        case BSG_PORT::VCC:
        case BSG_PORT::GND:
            BSG_RECIPE_CHECK(!on_net, "op.get_dst_port()->get_net() == NULL");
            port->set_connection_type(port->get_connection_type() == BSG_PORT::VCC ? BSG_PORT::GND
                                                                                   : BSG_PORT::VCC);
            return;
        default: {
            const std::string format = std::string("port connection type(") +
                                       BSG_PORT::connection_type_to_str(port->get_connection_type()) +
                                       ") on port %s is not compatible with inversion operation";
            bsg_recipe_error(format, port, __LINE__);
        }
        }
    }

    void visit(const BSG_DELETE_NODE_OP& op) override {
        // Two atoms that share one node each ask for its deletion: the second asks for a node that is
        // gone, and is passed over without reading it.
        if (!m_deleted_nodes.insert(op.get_node()).second)
            return;
        BSG_NODE* node = op.get_node();
        const int connections = node->get_num_connected_ports();
        if (connections != 0) {
            const std::string text = "Node " + node->get_name() + " cannot be deleted because it has " +
                                     std::to_string(connections) + " connections";
            MSG_INTERNAL_ERROR::report(text.c_str(), BSG_RECIPE_TAG, __FILE__, __LINE__);
        }
        m_netlist->delete_node(node->get_name());
    }

    void visit(const BSG_DISCONNECT_END_POINT_OP& op) override {
        BSG_END_POINT* ep = op.get_dst_port();
        BSG_NET* net = ep->get_net();
        if (net == nullptr)
            bsg_recipe_error("Source port %s is not connected to a net", ep, __LINE__);
        const std::size_t connections = net->get_connections().size();
        BSG_RECIPE_CHECK(connections >= 1, "num_connections >= 1");
        ep->disconnect_net();
        if (connections == 1)
            m_netlist->delete_net(net->get_name());
    }

    void visit(const BSG_EDGE_PORT_MAP_OP& op) override {
        BSG_PORT* src = op.get_src_port();
        BSG_PORT* dst = op.get_dst_port();
        BSG_PORT* new_port = op.get_new_port();
        BSG_NET* src_net = src->get_net();
        if (src_net == nullptr)
            bsg_recipe_error("Source port %s is not connected to a net", src, __LINE__);
        const std::size_t connections = src_net->get_connections().size();
        BSG_RECIPE_CHECK(connections >= 2, "src_net->get_connections().size() >= 2");
        BSG_NET* new_net = new_port->get_net();
        if (connections == 2) {
            src->disconnect_net();
            BSG_RECIPE_CHECK(new_port->get_net() != src_net, "op.get_new_port()->get_net() != src_net");
            if (new_net == nullptr) {
                new_port->set_net(src_net);
            } else {
                dst->disconnect_net();
                dst->set_net(new_net);
                m_netlist->delete_net(src_net->get_name());
            }
            return;
        }
        if (new_net != nullptr) {
            dst->disconnect_net();
            dst->set_net(new_net);
            return;
        }
        split(src_net, dst, new_port);
    }

    void visit(const BSG_SIMPLE_PORT_MAP_OP& op) override {
        BSG_PORT* new_port = op.get_new_port();
        BSG_NET* src_net = nullptr;
        if (!map_onto(op.get_src_port(), new_port, src_net) && new_port->get_net() != src_net)
            bsg_recipe_error("Trying to map multiple logical ports to one physical port."
                             "                              However physical port %s does not share the same"
                             "                              net as the previous logical ports",
                             new_port, __LINE__);
    }

    void visit(const BSG_PIN_PORT_MAP_OP& op) override {
        BSG_PORT* new_port = op.get_new_port();
        BSG_NET* src_net = nullptr;
        if (!map_onto(op.get_src_port(), new_port, src_net) &&
            BSG_PIN_PORT_MAP_OP::find_connected_pin(new_port) != op.get_pin())
            bsg_recipe_error(
                "Trying to map multiple logical ports to one physical port."
                "                          However physical port %s is not mapped to the same pin",
                new_port, __LINE__);
    }

private:
    // What both port maps do first: the source leaves its net, which the new port takes when it is on
    // none (true); false when the new port is on a net already, which the caller checks.
    static bool map_onto(BSG_PORT* src, BSG_PORT* new_port, BSG_NET*& src_net) {
        src_net = src->get_net();
        if (src_net == nullptr)
            bsg_recipe_error("Source port %s has no connection to a net", src, __LINE__);
        src->disconnect_net();
        if (new_port->get_net() != nullptr)
            return false;
        new_port->set_net(src_net);
        return true;
    }

    // A fan-out net whose destination moves to a new port that is on no net: the source and the other
    // end points continue under a new name, which records the name it was split from; the destination
    // keeps the old name, now shared with the new port alone.
    void split(BSG_NET* src_net, BSG_PORT* dst, BSG_PORT* new_port) {
        const std::string old_name = src_net->get_name();
        BSG_PROPERTY_SET* properties = src_net->get_properties();
        const std::string base =
            properties->has_string_key("split_net") ? properties->get_string("split_net") : old_name;
        std::string candidate = base;
        for (int i = 0; m_netlist->lookup_net(candidate) != nullptr; ++i)
            candidate = base + "_split_" + std::to_string(i);
        m_netlist->rename_net(old_name, candidate);
        properties->set_string("split_net", base);
        BSG_RECIPE_CHECK(m_netlist->lookup_net(old_name) == nullptr,
                         "m_netlist->lookup_net(dst_net_name) == NULL");
        BSG_NET* dst_net = m_netlist->create_net(old_name);
        new_port->set_net(dst_net);
        dst->disconnect_net();
        dst->set_net(dst_net);
    }

    BSG_NETLIST* m_netlist;
    std::unique_ptr<BSG_ANONYMOUS_NET_NAME> m_net_namer;
    std::set<const BSG_NODE*> m_deleted_nodes;
};

} // namespace

void BSG_NETLIST::commit_recipes_to_netlist() {
    BSG_RUN_RECIPE_VISITOR visitor(this);
    m_recipe_vector->accept(&visitor);
    m_recipe_vector->clear();
}
