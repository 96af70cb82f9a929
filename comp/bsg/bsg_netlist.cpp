#include "bsg_netlist_export.h"

#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* TAG = "BSG";

// The library's memory-tracking tag.
const MEM_INITIALIZER s_mem_initializer(TAG);

// Nodes, nets and the recipe vector are counted by the memory library, one tracker per class.
template <typename T> T* tracked(T* object, const char* tracker) {
    mem_note_allocation(tracker, __FILE__, sizeof(T));
    return object;
}

template <typename T> void delete_tracked(T* object, const char* tracker) {
    if (object == nullptr)
        return;
    mem_note_free(tracker, __FILE__);
    delete object;
}

} // namespace

BSG_NETLIST::BSG_NETLIST()
    : m_recipe_vector(tracked(new BSG_RECIPE_VECTOR(), "BSG_RECIPE_VECTOR")), m_design_name("bsg_netlist") {}

BSG_NETLIST::~BSG_NETLIST() {
    // Everything goes, so no port or pin needs to leave its net first.
    m_str_node_map.for_each_unordered([](BSG_NODE* node) { delete_tracked(node, "BSG_NODE"); });
    m_str_net_map.for_each_unordered([](BSG_NET* net) { delete_tracked(net, "BSG_NET"); });
    for (BSG_PIN* pin : m_pins)
        delete pin;
    delete_tracked(m_recipe_vector, "BSG_RECIPE_VECTOR");
}

BSG_NODE* BSG_NETLIST::lookup_node(const std::string& name) const {
    return m_str_node_map.find(name);
}

BSG_NODE* BSG_NETLIST::create_node(const std::string& name) {
    if (BSG_NODE* node = m_str_node_map.find(name))
        return node;
    BSG_NODE* node = tracked(new BSG_NODE(this), "BSG_NODE");
    node->set_name(name);
    m_str_node_map.insert(name, node);
    return node;
}

void BSG_NETLIST::rename_node(const std::string& old_name, const std::string& new_name) {
    BSG_NODE* node = m_str_node_map.find(old_name);
    if (node == nullptr)
        MSG_INTERNAL_ERROR::report("node != NULL", TAG, __FILE__, __LINE__);
    if (new_name == old_name)
        return;
    // Filing the node over another one would leave that one unreachable and never deleted.
    if (m_str_node_map.count(new_name) != 0)
        MSG_INTERNAL_ERROR::report("lookup_node(new_name) == NULL", TAG, __FILE__, __LINE__);
    m_str_node_map.erase(old_name);
    m_str_node_map.insert(new_name, node);
    node->set_name(new_name);
}

void BSG_NETLIST::release_node(BSG_NODE* node) {
    node->disconnect_ports();
    delete_tracked(node, "BSG_NODE");
}

void BSG_NETLIST::delete_node(const std::string& name) {
    BSG_NODE* node = m_str_node_map.erase(name);
    if (node == nullptr)
        MSG_INTERNAL_ERROR::report("node != NULL", TAG, __FILE__, __LINE__);
    release_node(node);
}

std::vector<BSG_NODE*> BSG_NETLIST::get_nodes() const {
    return m_str_node_map.descending();
}

void BSG_NETLIST::get_nodes(BSG_LARGE_VECTOR<BSG_NODE*>& nodes,
                            BSG_LARGE_VECTOR<std::string_view>& names) const {
    m_str_node_map.descending(nodes, names);
}

BSG_NET* BSG_NETLIST::lookup_net(const std::string& name) const {
    return m_str_net_map.find(name);
}

BSG_NET* BSG_NETLIST::create_net(const std::string& name) {
    if (BSG_NET* net = m_str_net_map.find(name))
        return net;
    BSG_NET* net = tracked(new BSG_NET(name), "BSG_NET");
    m_str_net_map.insert(name, net);
    return net;
}

void BSG_NETLIST::rename_net(const std::string& old_name, const std::string& new_name) {
    BSG_NET* net = m_str_net_map.find(old_name);
    if (net == nullptr)
        MSG_INTERNAL_ERROR::report("net != NULL", TAG, __FILE__, __LINE__);
    if (new_name == old_name)
        return;
    // Filing the net over another one would leave that one unreachable, its end points pointing at it.
    if (m_str_net_map.count(new_name) != 0)
        MSG_INTERNAL_ERROR::report("lookup_net(new_name) == NULL", TAG, __FILE__, __LINE__);
    m_str_net_map.erase(old_name);
    m_str_net_map.insert(new_name, net);
    net->set_name(new_name);
}

void BSG_NETLIST::delete_net(const std::string& name) {
    BSG_NET* net = m_str_net_map.find(name);
    if (net == nullptr)
        MSG_INTERNAL_ERROR::report("net", TAG, __FILE__, __LINE__);
    while (!net->get_connections().empty()) {
        BSG_END_POINT* ep = *net->get_connections().begin();
        BSG_PIN* pin = ep->cast_to_pin();
        if (ep->get_net() == net)
            ep->disconnect_net();
        else if (pin != nullptr && pin->get_bidir_net() == net)
            pin->disconnect_bidir_net(); // a pin on the net by its bidirectional side
        else
            MSG_INTERNAL_ERROR::report("ep->get_net() == net", TAG, __FILE__, __LINE__);
    }
    m_str_net_map.erase(name);
    delete_tracked(net, "BSG_NET");
}

std::vector<BSG_NET*> BSG_NETLIST::get_nets() const {
    return m_str_net_map.descending();
}

void BSG_NETLIST::get_nets(BSG_LARGE_VECTOR<BSG_NET*>& nets,
                           BSG_LARGE_VECTOR<std::string_view>& names) const {
    m_str_net_map.descending(nets, names);
}

void BSG_NETLIST::add_pin(BSG_PIN* pin) {
    m_pins.push_back(pin);
}

int BSG_NETLIST::get_max_bus_index_for_pin(const std::string& name) const {
    int largest = 0;
    for (const BSG_PIN* pin : m_pins)
        if (pin->get_name() == name)
            largest = std::max(largest, pin->get_bus_index());
    return largest;
}

void BSG_NETLIST::release_pins() {
    release_pins(0, m_pins.size());
}

void BSG_NETLIST::release_pins(std::size_t first, std::size_t last) {
    last = std::min(last, m_pins.size());
    if (first >= last)
        return;
    for (std::size_t i = first; i < last; ++i) {
        BSG_PIN* pin = m_pins[i];
        if (pin->get_net() != nullptr)
            pin->disconnect_net();
        if (pin->get_bidir_net() != nullptr)
            pin->disconnect_bidir_net();
        delete pin;
    }
    m_pins.erase(m_pins.begin() + static_cast<std::ptrdiff_t>(first),
                 m_pins.begin() + static_cast<std::ptrdiff_t>(last));
}

void BSG_NETLIST::dump_json_obj(json::UnknownElement& json_element) {
    json::UnknownElement object;
    object.make_object();
    object["m_design_name"] = m_design_name;
    if (!m_str_node_map.empty()) {
        json::UnknownElement nodes;
        nodes.make_array();
        for (BSG_NODE* node : m_str_node_map.descending()) {
            json::UnknownElement element = nodes.append();
            node->dump_json_obj(element);
        }
        object["m_nodes"] = std::move(nodes);
    }
    if (!m_pins.empty()) {
        json::UnknownElement pins;
        pins.make_array();
        for (BSG_PIN* pin : m_pins) {
            json::UnknownElement element = pins.append();
            pin->dump_json_obj(element);
        }
        object["m_pins"] = std::move(pins);
    }
    m_properties.dump_json_obj(object);
    json_element = std::move(object);
}

void BSG_NETLIST::load_json_obj(json::UnknownElement& json_element) {
    json_element.make_object();
    m_properties.load_json_obj(json_element);

    json::UnknownElement design_name = json_element["m_design_name"];
    m_design_name = design_name.is_null() ? std::string() : design_name.as_string();

    if (!m_str_node_map.empty())
        MSG_INTERNAL_ERROR::report("m_str_node_map.size() == 0", TAG, __FILE__, __LINE__);

    {
        json::UnknownElement nodes = json_element["m_nodes"].copy();
        const std::size_t count = nodes.array_size();
        for (std::size_t i = 0; i < count; ++i) {
            // A node that fails to read is not filed: it goes, off its nets.
            std::unique_ptr<BSG_NODE, void (*)(BSG_NODE*)> node(tracked(new BSG_NODE(this), "BSG_NODE"),
                                                                [](BSG_NODE* n) {
                                                                    n->disconnect_ports();
                                                                    delete_tracked(n, "BSG_NODE");
                                                                });
            json::UnknownElement element = nodes.element(i);
            node->load_json_obj(element);
            // A later node of the same name replaces the earlier one, which goes with its connections.
            if (BSG_NODE* earlier = m_str_node_map.erase(node->get_name()))
                release_node(earlier);
            m_str_node_map.insert(node->get_name(), node.get());
            node.release();
        }
    }

    // Emptying the pin list deletes the pins it held, off their nets first.
    release_pins();
    json::UnknownElement pins = json_element["m_pins"].copy();
    const std::size_t count = pins.array_size();
    m_pins.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<BSG_PIN, void (*)(BSG_PIN*)> pin(new BSG_PIN(this), [](BSG_PIN* p) {
            if (p->get_net() != nullptr)
                p->disconnect_net();
            delete p;
        });
        json::UnknownElement element = pins.element(i);
        pin->load_json_obj(element);
        add_pin(pin.release());
    }
}
