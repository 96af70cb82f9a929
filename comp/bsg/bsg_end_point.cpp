#include "bsg_end_point_export.h"
#include "bsg_intern.h"

#include "bsg_net_export.h"
#include "bsg_netlist_export.h"
#include "bsg_node_export.h"
#include "bsg_pool.h"
#include "msgcore/msg_internal_error.h"

namespace {

constexpr const char* TAG = "BSG";

const char* const DIRECTION_TEXTS[] = {"input", "output", "inout"};
const char* const CONNECTION_TYPE_TEXTS[] = {"signal", "inverted_signal", "no_connect", "vcc",
                                             "gnd",    "hi_z",            "unknown_x"};

} // namespace

// ---- conversions -------------------------------------------------------------------------------------

const char* BSG_END_POINT::direction_to_str(DIRECTION direction) {
    const auto value = static_cast<std::int32_t>(direction);
    if (value < 0 || value > 2)
        MSG_INTERNAL_ERROR::report("Unexpected direction", TAG, __FILE__, __LINE__);
    return DIRECTION_TEXTS[value];
}

BSG_END_POINT::DIRECTION BSG_END_POINT::str_to_direction(const std::string& text) {
    for (std::int32_t value = 0; value <= 2; ++value)
        if (text == DIRECTION_TEXTS[value])
            return static_cast<DIRECTION>(value);
    MSG_INTERNAL_ERROR::report("Unexpected direction string", TAG, __FILE__, __LINE__);
}

const char* BSG_PORT::connection_type_to_str(CONNECTION_TYPE type) {
    const auto value = static_cast<std::int32_t>(type);
    if (value < 0 || value > 6)
        MSG_INTERNAL_ERROR::report("Unexpected connection type", TAG, __FILE__, __LINE__);
    return CONNECTION_TYPE_TEXTS[value];
}

BSG_PORT::CONNECTION_TYPE BSG_PORT::str_to_connection_type(const std::string& text) {
    for (std::int32_t value = 0; value <= 6; ++value)
        if (text == CONNECTION_TYPE_TEXTS[value])
            return static_cast<CONNECTION_TYPE>(value);
    MSG_INTERNAL_ERROR::report("Unexpected connection type string", TAG, __FILE__, __LINE__);
}

// ---- end points --------------------------------------------------------------------------------------

BSG_END_POINT::~BSG_END_POINT() = default;

void BSG_END_POINT::add_to_net(BSG_NET* net, BSG_END_POINT* ep) {
    net->add_connection(ep);
}

void BSG_END_POINT::remove_from_net(BSG_NET* net, BSG_END_POINT* ep) {
    net->delete_connection(ep);
}

void BSG_END_POINT::set_net(BSG_NET* net) {
    net->add_connection(this);
    m_net = net;
}

void BSG_END_POINT::disconnect_net() {
    if (m_net == nullptr)
        MSG_INTERNAL_ERROR::report("m_net", TAG, __FILE__, __LINE__);
    m_net->delete_connection(this);
    m_net = nullptr;
}

void BSG_END_POINT::set_name(const std::string& name) {
    m_name = name.empty() ? nullptr : bsg_intern_text(name);
}

void BSG_END_POINT::connect_net(const std::string& net_name) {
    set_net(get_netlist()->create_net(net_name));
}

void BSG_END_POINT::init() {
    m_direction = INPUT;
    m_name = nullptr;
    m_properties.clear();
    m_net = nullptr;
}

void BSG_END_POINT::dump_json_obj(json::UnknownElement& json_element) {
    json::UnknownElement object;
    object.make_object();
    object["m_direction"] = direction_to_str(get_direction());
    object["m_name"] = get_name();
    object["m_bus_index"] = m_bus_index;
    if (m_net != nullptr)
        object["m_net"] = m_net->get_name();
    m_properties.dump_json_obj(object);
    json_element = std::move(object);
}

void BSG_END_POINT::load_json_obj(json::UnknownElement& json_element) {
    // init() drops the nets without leaving them: an end point on a net would stay in the net's set.
    if (m_net != nullptr)
        MSG_INTERNAL_ERROR::report("get_net() == NULL", TAG, __FILE__, __LINE__);
    if (BSG_PIN* pin = cast_to_pin(); pin != nullptr && pin->get_bidir_net() != nullptr)
        MSG_INTERNAL_ERROR::report("get_bidir_net() == NULL", TAG, __FILE__, __LINE__);
    init();
    json_element.make_object();
    m_properties.load_json_obj(json_element);
    if (json::UnknownElement direction = json_element["m_direction"]; !direction.is_null())
        m_direction = static_cast<std::uint8_t>(str_to_direction(direction.as_string()));
    if (json::UnknownElement name = json_element["m_name"]; !name.is_null())
        set_name(name.as_string());
    if (json::UnknownElement bus_index = json_element["m_bus_index"]; !bus_index.is_null())
        m_bus_index = bus_index.as_int32("m_bus_index");
    if (json::UnknownElement net = json_element["m_net"]; !net.is_null()) {
        const std::string net_name = net.as_string();
        set_net(get_netlist()->create_net(net_name));
    }
}

// ---- ports -------------------------------------------------------------------------------------------

BSG_PORT::BSG_PORT(BSG_NODE* node) : m_node(node) {}

BSG_PORT::BSG_PORT(BSG_NODE* node, const std::string& name, DIRECTION direction, int bus_index,
                   CONNECTION_TYPE type)
    : m_node(node) {
    m_connection_type = static_cast<std::uint8_t>(type);
    set_name(name);
    m_direction = static_cast<std::uint8_t>(direction);
    m_bus_index = bus_index;
}

BSG_PORT::~BSG_PORT() = default;

void BSG_PORT::set_net(BSG_NET* net) {
    BSG_END_POINT::set_net(net);
    if (m_connection_type != SIGNAL && m_connection_type != INVERTED_SIGNAL)
        m_connection_type = SIGNAL;
}

void BSG_PORT::disconnect_net() {
    BSG_END_POINT::disconnect_net();
    m_connection_type = NO_CONNECT;
}

BSG_NETLIST* BSG_PORT::get_netlist() {
    if (m_node == nullptr)
        MSG_INTERNAL_ERROR::report("m_node", TAG, __FILE__, __LINE__);
    if (m_node->get_netlist() == nullptr)
        MSG_INTERNAL_ERROR::report("m_node->get_netlist()", TAG, __FILE__, __LINE__);
    return m_node->get_netlist();
}

std::string BSG_PORT::debug_str() {
    return (m_node != nullptr ? m_node->get_name() : std::string()) + ":" + get_name() + "[" +
           std::to_string(m_bus_index) + "]";
}

void BSG_PORT::init() {
    BSG_END_POINT::init();
    m_connection_type = NO_CONNECT;
}

void BSG_PORT::dump_json_obj(json::UnknownElement& json_element) {
    BSG_END_POINT::dump_json_obj(json_element);
    json_element["m_connection_type"] = connection_type_to_str(get_connection_type());
}

void BSG_PORT::load_json_obj(json::UnknownElement& json_element) {
    if (m_net != nullptr)
        MSG_INTERNAL_ERROR::report("get_net() == NULL", TAG, __FILE__, __LINE__);
    init();
    BSG_END_POINT::load_json_obj(json_element);
    if (json::UnknownElement type = json_element["m_connection_type"]; !type.is_null())
        m_connection_type = static_cast<std::uint8_t>(str_to_connection_type(type.as_string()));
}

// ---- pins --------------------------------------------------------------------------------------------

BSG_PIN::BSG_PIN(BSG_NETLIST* netlist) : m_netlist(netlist) {}

BSG_PIN::BSG_PIN(BSG_NETLIST* netlist, const std::string& name, DIRECTION direction, int bus_index)
    : m_netlist(netlist) {
    set_name(name);
    m_direction = static_cast<std::uint8_t>(direction);
    m_bus_index = bus_index;
}

BSG_PIN::~BSG_PIN() = default;

std::string BSG_PIN::debug_str() {
    return "PIN:" + get_name() + "[" + std::to_string(m_bus_index) + "]";
}

void BSG_PIN::set_bidir_net(const std::string& net_name) {
    if (m_netlist == nullptr)
        MSG_INTERNAL_ERROR::report("m_netlist", TAG, __FILE__, __LINE__);
    BSG_NET* net = m_netlist->create_net(net_name);
    add_to_net(net, this);
    m_bidir_net = net;
}

void BSG_PIN::disconnect_bidir_net() {
    if (m_netlist == nullptr)
        MSG_INTERNAL_ERROR::report("m_netlist", TAG, __FILE__, __LINE__);
    if (m_bidir_net == nullptr)
        MSG_INTERNAL_ERROR::report("m_bidir_net", TAG, __FILE__, __LINE__);
    remove_from_net(m_bidir_net, this);
    m_bidir_net = nullptr;
}

void BSG_PIN::init() {
    BSG_END_POINT::init();
    m_bidir_net = nullptr;
}

BSG_POOLED_DEFINE(BSG_PORT)
BSG_POOLED_DEFINE(BSG_PIN)
