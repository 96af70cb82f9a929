#include "bsg_node_export.h"

#include "bsg_end_point_export.h"
#include "bsg_intern.h"
#include "bsg_netlist_export.h"
#include "bsg_pool.h"
#include "msgcore/msg_internal_error.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr const char* TAG = "BSG";

// Deletes a port that was read only in part, off its net first.
struct PORT_RELEASE {
    void operator()(BSG_PORT* port) const {
        if (port->get_net() != nullptr)
            port->disconnect_net();
        delete port;
    }
};

} // namespace

BSG_NODE::BSG_NODE(BSG_NETLIST* netlist) : m_netlist(netlist) {}

BSG_NODE::~BSG_NODE() {
    for (auto it = m_ports.rbegin(); it != m_ports.rend(); ++it)
        delete *it;
}

void BSG_NODE::disconnect_ports() {
    for (BSG_PORT* port : m_ports)
        if (port->get_net() != nullptr)
            port->disconnect_net();
}

void BSG_NODE::set_node_type(const std::string& type) {
    m_type = type.empty() ? nullptr : bsg_intern_text(type);
}

void BSG_NODE::add_param(const std::string& name, const std::string& value) {
    m_parameters.emplace_back(name, value);
}

void BSG_NODE::add_port(BSG_PORT* port) {
    m_ports.push_back(port);
}

void BSG_NODE::delete_port(BSG_PORT* port) {
    auto found = std::find(m_ports.begin(), m_ports.end(), port);
    if (found == m_ports.end())
        MSG_INTERNAL_ERROR::report("port_found", TAG, __FILE__, __LINE__);
    m_ports.erase(found);
    delete port;
}

BSG_PORT* BSG_NODE::lookup_port(const std::string& name, int bus_index) const {
    for (BSG_PORT* port : m_ports)
        if (port->get_bus_index() == bus_index && port->get_name() == name)
            return port;
    return nullptr;
}

BSG_PORT* BSG_NODE::lookup_full_port_string(const std::string& full_name) const {
    const std::size_t open = full_name.find('[');
    if (open == std::string::npos)
        return lookup_port(full_name, 0);
    const std::size_t close = full_name.find(']');
    if (close == std::string::npos || close != full_name.size() - 1)
        MSG_INTERNAL_ERROR::report("bracket_end_pos == tmp.size() - 1", TAG, __FILE__, __LINE__);
    // The index reads as a decimal number from its start: blanks and a sign first, digits up to the first
    // other character, 0 without digits. Digits beyond the integer range saturate instead of overflowing.
    const std::string index_text = full_name.substr(open + 1, close - open - 1);
    const long long value = std::strtoll(index_text.c_str(), nullptr, 10);
    const int bus_index = static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
    return lookup_port(full_name.substr(0, open), bus_index);
}

int BSG_NODE::get_min_bus_offset(const std::string& name) const {
    bool found = false;
    int smallest = 0;
    for (const BSG_PORT* port : m_ports) {
        if (port->get_name() != name)
            continue;
        if (!found || port->get_bus_index() < smallest)
            smallest = port->get_bus_index();
        found = true;
    }
    return smallest;
}

bool BSG_NODE::port_has_unnconnected_bus(const std::string& name) const {
    // True when some bit is connected, whatever the name says: the Verilog writer reads it that way.
    for (const BSG_PORT* port : m_ports)
        if (port->get_name() == name && port->get_connection_type() != BSG_PORT::NO_CONNECT)
            return true;
    return false;
}

int BSG_NODE::get_num_connected_ports() const {
    int count = 0;
    for (const BSG_PORT* port : m_ports)
        if (port->get_net() != nullptr)
            ++count;
    return count;
}

void BSG_NODE::dump_json_obj(json::UnknownElement& json_element) {
    json_element.make_object();
    m_properties.dump_json_obj(json_element);
    json_element["m_type"] = get_node_type();
    json_element["m_name"] = m_name;
    if (!m_parameters.empty()) {
        // A repeated name keeps the place of its first occurrence and the value of its last.
        json::UnknownElement parameters;
        parameters.make_object();
        for (const auto& [name, value] : m_parameters)
            parameters[name] = value;
        json_element["m_parameters"] = std::move(parameters);
    }
    if (!m_ports.empty()) {
        json::UnknownElement ports;
        ports.make_array();
        for (BSG_PORT* port : m_ports) {
            json::UnknownElement element = ports.append();
            port->dump_json_obj(element);
        }
        json_element["m_ports"] = std::move(ports);
    }
}

void BSG_NODE::load_json_obj(json::UnknownElement& json_element) {
    json_element.make_object();
    m_properties.load_json_obj(json_element);

    json::UnknownElement type = json_element["m_type"];
    if (type == json::Null())
        MSG_INTERNAL_ERROR::report("!(json_element[\"m_type\"] == json::Null())", TAG, __FILE__, __LINE__);
    set_node_type(type.as_string());

    json::UnknownElement name = json_element["m_name"];
    if (name == json::Null())
        MSG_INTERNAL_ERROR::report("!(json_element[\"m_name\"] == json::Null())", TAG, __FILE__, __LINE__);
    if (!m_name.empty())
        MSG_INTERNAL_ERROR::report("m_name == \"\"", TAG, __FILE__, __LINE__);
    m_name = name.as_string();

    m_parameters.clear();
    {
        json::UnknownElement parameters = json_element["m_parameters"].copy();
        const json::UnknownElement& read_only = parameters;
        const std::size_t count = parameters.member_count();
        for (std::size_t i = 0; i < count; ++i)
            m_parameters.emplace_back(read_only.member_name(i), read_only.member_value(i).get_string());
    }

    // Emptying the list deletes the ports it held, off their nets first.
    disconnect_ports();
    for (auto it = m_ports.rbegin(); it != m_ports.rend(); ++it)
        delete *it;
    m_ports.clear();
    json::UnknownElement ports = json_element["m_ports"].copy();
    const std::size_t count = ports.array_size();
    m_ports.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<BSG_PORT, PORT_RELEASE> port(new BSG_PORT(this));
        json::UnknownElement element = ports.element(i);
        port->load_json_obj(element);
        add_port(port.release());
    }
}

BSG_POOLED_DEFINE(BSG_NODE)
// A slot of two cache lines: a netlist of a million atoms has a million nodes.
static_assert(sizeof(BSG_NODE) <= 128, "a node fits a pool slot of 128 bytes");
