#include "bsgi_atom_importer_export.h"

#include "bsg_netlist_export.h"
#include "bsgi_compiler_proxy_export.h"
#include "bsgi_internal.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_pin_facts.h"
#include "atomnet/cdb_atom_term.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_pad_info.h"
#include "msgcore/msg_post.h"
#include "netutil/cut_parameter_util.h"
#include "primitiveinfo/wys_info.h"

#include <cstdlib>
#include <vector>

namespace {

// Pad string datum 5: the pad's block-connection name.
constexpr int PAD_ICD_NAME = 5;
// The literal index of a term that is no bus bit.
constexpr unsigned short BSGI_NO_BUS_INDEX = 65535;

BSGI_ATOM_NAME_PROXY& name_proxy() {
    return BSGI_COMPILER_PROXY::get_instance()->get_atom_name_proxy();
}

// A string parameter's text: quoted, with the characters that would end or escape the quotes escaped.
std::string quoted(const std::string& value) {
    std::string text = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\')
            text += '\\';
        text += c;
    }
    return text + "\"";
}

// The input ports (by number) that the block netlist leaves out.
bool is_port_less_input(DB_INPUT_PORT_TYPE port) {
    return port >= 49 && port <= 52;
}

BSG_PORT* required_port(BSG_NODE* node, const char* name) {
    BSG_PORT* port = node->lookup_port(name, 0);
    BSGI_CHECK(port != nullptr, "port != NULL");
    return port;
}

} // namespace

void bsgi_parse_bus_name(const char* text, std::string& base_name, int& bus_index) {
    std::string tmp = text;
    bool negative = false;
    const std::size_t negative_pin_start = tmp.find("(n)");
    if (negative_pin_start != std::string::npos) {
        BSGI_CHECK(negative_pin_start == tmp.size() - 3, "negative_pin_start == tmp.size() - 3");
        tmp.erase(negative_pin_start);
        negative = true;
    }
    const std::size_t bracket_start_pos = tmp.find('[');
    if (bracket_start_pos == std::string::npos) {
        base_name = negative ? tmp + "_n_" : tmp;
        bus_index = 0;
        return;
    }
    const std::size_t bracket_end_pos = tmp.find(']');
    BSGI_CHECK(bracket_end_pos == tmp.size() - 1, "bracket_end_pos == tmp.size() - 1");
    base_name = tmp.substr(0, bracket_start_pos) + (negative ? "_n_" : "");
    bus_index = std::atoi(tmp.c_str() + bracket_start_pos + 1);
}

bool bsgi_is_bus_name(const std::string& text) {
    std::string tmp = text;
    const std::size_t negative_pin_start = tmp.find("(n)");
    if (negative_pin_start != std::string::npos) {
        if (negative_pin_start != tmp.size() - 3)
            return false;
        tmp.erase(negative_pin_start);
    }
    return tmp.find('[') == std::string::npos || tmp.find(']') == tmp.size() - 1;
}

// ---- parameters ----

BSGI_CDB_ATOM_PARAMETER_IMPORTER::~BSGI_CDB_ATOM_PARAMETER_IMPORTER() = default;

void BSGI_CDB_ATOM_PARAMETER_IMPORTER::format_integer(std::string& text, const CUT_ATOM_PARAMETER& param) {
    BSGI_CHECK(param.get_type() == CUT_ATOM_PARAMETER::INTEGER,
               "param.get_type() == CUT_ATOM_PARAMETER::INTEGER");
    text = std::to_string(param.get_int_value());
}

void BSGI_CDB_ATOM_PARAMETER_IMPORTER::format_string(std::string& text, const CUT_ATOM_PARAMETER& param) {
    BSGI_CHECK(param.get_type() == CUT_ATOM_PARAMETER::STRING,
               "param.get_type() == CUT_ATOM_PARAMETER::STRING");
    text = bsgi_lower_case(quoted(param.get_string_value()));
}

void BSGI_CDB_ATOM_PARAMETER_IMPORTER::format_bit_vector(std::string& text, const CUT_ATOM_PARAMETER& param) {
    BSGI_CHECK(param.get_type() == CUT_ATOM_PARAMETER::BIT_VECTOR,
               "param.get_type() == CUT_ATOM_PARAMETER::BIT_VECTOR");
    text = std::to_string(param.get_string_value().size()) + "'b" + param.get_string_value();
}

void BSGI_CDB_ATOM_PARAMETER_IMPORTER::format_enum(std::string& text, const CUT_ATOM_PARAMETER& param) {
    BSGI_CHECK(param.get_type() == CUT_ATOM_PARAMETER::ENUM, "param.get_type() == CUT_ATOM_PARAMETER::ENUM");
    text = bsgi_lower_case(quoted(param.get_string_value()));
}

void BSGI_CDB_ATOM_PARAMETER_IMPORTER::format_hex_string(std::string& text, const CUT_ATOM_PARAMETER& param) {
    BSGI_CHECK(param.get_type() == CUT_ATOM_PARAMETER::HEX_STRING,
               "param.get_type() == CUT_ATOM_PARAMETER::HEX_STRING");
    text = std::to_string(4 * param.get_string_value().size()) + "'h" + param.get_string_value();
}

void BSGI_CDB_ATOM_PARAMETER_IMPORTER::format_bool(std::string&, const CUT_ATOM_PARAMETER&) {
    MSG_INTERNAL_ERROR::report("bool parameters not supported yet", BSGI_MODULE_TAG, __FILE__, __LINE__);
}

void BSGI_CDB_ATOM_PARAMETER_IMPORTER::import_parameters(BSG_NODE* node, const CDB_ATOM_NODE* atom) {
    BSGI_COMPILER_PROXY* proxy = BSGI_COMPILER_PROXY::get_instance();
    CUT_UTIL util(proxy->get_base_family(), nullptr);
    CUT_PARAMETER_UTIL parameter_util(&util);
    std::vector<CUT_ATOM_PARAMETER> list;
    parameter_util.get_parameter_list(atom, &list, false, true);
    for (const CUT_ATOM_PARAMETER& param : list) {
        const std::string& name = param.get_name();
        // A number's digits reach the Verilog as they are: an empty one would make an unreadable
        // constant, a foreign character could end the statement.
        const char* digits = param.get_type() == CUT_ATOM_PARAMETER::BIT_VECTOR   ? "01"
                             : param.get_type() == CUT_ATOM_PARAMETER::HEX_STRING ? "0123456789abcdefABCDEF"
                                                                                  : nullptr;
        if (digits != nullptr && param.get_string_value().empty()) {
            msg_local_debug(BSGI_MODULE_TAG, 1, "atom %s: parameter %s has no digits and is left out",
                            name_proxy().get_atom_name(atom).c_str(), name.c_str());
            continue;
        }
        if (digits != nullptr && param.get_string_value().find_first_not_of(digits) != std::string::npos)
            MSG_INTERNAL_ERROR::report(
                ("atom " + name_proxy().get_atom_name(atom) + ": parameter " + name +
                 " has a value that is not a " +
                 (param.get_type() == CUT_ATOM_PARAMETER::BIT_VECTOR ? "binary" : "hexadecimal") + " number")
                    .c_str(),
                BSGI_MODULE_TAG, __FILE__, __LINE__);
        std::string text;
        switch (param.get_type()) {
        case CUT_ATOM_PARAMETER::INTEGER:
            format_integer(text, param);
            break;
        case CUT_ATOM_PARAMETER::STRING:
            format_string(text, param);
            break;
        case CUT_ATOM_PARAMETER::BIT_VECTOR:
            format_bit_vector(text, param);
            break;
        case CUT_ATOM_PARAMETER::ENUM:
            format_enum(text, param);
            break;
        case CUT_ATOM_PARAMETER::HEX_STRING:
            format_hex_string(text, param);
            break;
        case CUT_ATOM_PARAMETER::BOOLEAN:
            format_bool(text, param);
            break;
        default:
            MSG_INTERNAL_ERROR::report("Unsupported parameter type", BSGI_MODULE_TAG, __FILE__, __LINE__);
        }
        node->add_param(name, text);
    }
}

// ---- atoms ----

BSGI_CDB_ATOM_IMPORTER::~BSGI_CDB_ATOM_IMPORTER() = default;

void bsgi_import_atom_netlist(BSG_NETLIST* netlist) {
    BSGI_CDB_ATOM_IMPORTER importer(netlist);
    BSGI_COMPILER_PROXY* proxy = BSGI_COMPILER_PROXY::get_instance();
    const CDB_ATOM_NETLIST* atom_netlist = proxy->get_chip_db_entry()->get_atom_netlist();
    BSGI_CHECK(atom_netlist != nullptr, "atom_netlist != NULL");
    importer.import_netlist(atom_netlist);
    netlist->set_design_name(proxy->get_design_name());
}

void BSGI_CDB_ATOM_IMPORTER::import_netlist(const CDB_ATOM_NETLIST* atom_netlist) {
    for (auto it = atom_netlist->begin_node_list(); it != atom_netlist->end_node_list(); ++it) {
        const CDB_ATOM_NODE* atom = *it;
        if (atom == nullptr)
            continue;
        if (atom->is_io_pad()) {
            import_pin(atom);
        } else if (atom->is_lcell_comb()) {
            finish_lcell_comb(import_node(atom));
        } else if (atom->is_ff() || atom->is_lcell_ff()) {
            finish_register(import_node(atom));
        } else {
            import_node(atom);
        }
    }
}

void BSGI_CDB_ATOM_IMPORTER::finish_lcell_comb(BSG_NODE* node) {
    // Unused data inputs, carry-in and share-in are tied low.
    std::string data = "data?";
    std::vector<std::string> tied;
    for (char letter = 'a'; letter <= 'g'; ++letter) {
        data[4] = letter;
        tied.push_back(data);
    }
    tied.push_back("cin");
    tied.push_back("sharein");
    for (const std::string& name : tied) {
        BSG_PORT* port = required_port(node, name.c_str());
        if (port->get_connection_type() == BSG_PORT::NO_CONNECT) {
            BSGI_CHECK(port->get_net() == nullptr, "port->get_net() == NULL");
            port->set_connection_type(BSG_PORT::GND);
        }
    }
    // The carry chain's propagate ports are not block ports; one on a net leaves the net first.
    for (const char* name : {"propagatein", "propagateout"}) {
        if (BSG_PORT* port = node->lookup_port(name, 0)) {
            if (port->get_net() != nullptr)
                port->disconnect_net();
            node->delete_port(port);
        }
    }
}

void BSGI_CDB_ATOM_IMPORTER::finish_register(BSG_NODE* node) {
    node->set_node_type("dffeas");
    if (BSG_PORT* sdata = node->lookup_port("sdata", 0))
        sdata->set_name("asdata");
    // A register without an asynchronous data port has nothing to tie.
    if (BSG_PORT* asdata = node->lookup_port("asdata", 0))
        if (asdata->get_connection_type() == BSG_PORT::NO_CONNECT)
            asdata->set_connection_type(BSG_PORT::VCC);
    // The block's clear is active high where the atom's is active low.
    BSG_PORT* clrn = required_port(node, "clrn");
    switch (clrn->get_connection_type()) {
    case BSG_PORT::SIGNAL:
        clrn->set_connection_type(BSG_PORT::INVERTED_SIGNAL);
        break;
    case BSG_PORT::INVERTED_SIGNAL:
        clrn->set_connection_type(BSG_PORT::SIGNAL);
        break;
    case BSG_PORT::VCC:
        clrn->set_connection_type(BSG_PORT::GND);
        break;
    case BSG_PORT::GND:
        clrn->set_connection_type(BSG_PORT::VCC);
        break;
    default:
        break;
    }
}

BSG_NODE* BSGI_CDB_ATOM_IMPORTER::import_node(const CDB_ATOM_NODE* atom) {
    const std::string type = name_proxy().get_atom_type_name(atom);
    const std::string name = name_proxy().get_atom_name(atom);
    BSG_NODE* node = m_netlist->create_node(name);
    node->set_node_type(type);
    BSGI_CDB_ATOM_PARAMETER_IMPORTER().import_parameters(node, atom);
    import_ports(node, atom);
    import_properties(node, atom);
    return node;
}

void BSGI_CDB_ATOM_IMPORTER::import_ports(BSG_NODE* node, const CDB_ATOM_NODE* atom) {
    const int type = atom->get_primitive_type();
    const DEV_PHYS_IMPL_ENUM implementation =
        atom->has_phys_impl() ? atom->get_phys_impl_enum() : static_cast<DEV_PHYS_IMPL_ENUM>(1);
    const WYS_PORT_MAP_RECORD* records = WYS_INFO::get_port_map(type, implementation);
    const int count = WYS_INFO::get_port_map_size(type, implementation);
    // The node's port list is made once, as long as the ports below: a design of a million atoms has
    // some fifteen million ports.
    std::size_t ports = node->get_ports().size();
    for (int i = 0; i < count; ++i) {
        const WYS_PORT_MAP_RECORD& record = records[i];
        const bool imported =
            record.direction == 0
                ? !is_port_less_input(static_cast<DB_INPUT_PORT_TYPE>(record.port_type))
                : record.direction != 1 ||
                      !atom->skip_output_port(static_cast<DB_OUTPUT_PORT_TYPE>(record.port_type));
        if (imported && record.width > 0)
            ports += static_cast<std::size_t>(record.width);
    }
    node->reserve_ports(ports);
    for (int i = 0; i < count; ++i) {
        const WYS_PORT_MAP_RECORD& record = records[i];
        if (record.direction == 0)
            import_input_ports(node, atom, static_cast<DB_INPUT_PORT_TYPE>(record.port_type), record.width);
        else if (record.direction == 1)
            import_output_ports(node, atom, static_cast<DB_OUTPUT_PORT_TYPE>(record.port_type), record.width);
        else
            MSG_INTERNAL_ERROR::report("Unrecognized port type", BSGI_MODULE_TAG, __FILE__, __LINE__);
    }
}

void BSGI_CDB_ATOM_IMPORTER::import_input_ports(BSG_NODE* node, const CDB_ATOM_NODE* atom,
                                                DB_INPUT_PORT_TYPE port_type, int width) {
    if (is_port_less_input(port_type))
        return;
    const std::string name = bsgi_lower_case(atom->get_port_name(port_type));
    const bool polarity = atom->get_port_polarity(port_type);
    for (int bit = 0; bit < width; ++bit) {
        auto* port = new BSG_PORT(node, name, BSG_END_POINT::INPUT, bit, BSG_PORT::SIGNAL);
        const CDB_ATOM_ITERM* term =
            atom->get_input_term_by_type(port_type, static_cast<unsigned short>(bit));
        // A term that is no bus bit (a DSP block's sign inputs) is bit 0 of its port.
        if (term == nullptr && bit == 0)
            term = atom->get_input_term_by_type(port_type, BSGI_NO_BUS_INDEX);
        if (term == nullptr || !term->is_connected()) {
            port->set_connection_type(BSG_PORT::NO_CONNECT);
        } else if (term->get_source() == nullptr) {
            const bool high = term->is_vcc();
            port->set_connection_type(high == polarity ? BSG_PORT::VCC : BSG_PORT::GND);
        } else {
            port->connect_net(name_proxy().get_oterm_name(term->get_source()));
            port->set_connection_type(term->is_inverted() != !polarity ? BSG_PORT::INVERTED_SIGNAL
                                                                       : BSG_PORT::SIGNAL);
        }
        port->get_properties()->set_int("db_input_port_type", static_cast<int>(port_type));
        node->add_port(port);
    }
}

void BSGI_CDB_ATOM_IMPORTER::import_output_ports(BSG_NODE* node, const CDB_ATOM_NODE* atom,
                                                 DB_OUTPUT_PORT_TYPE port_type, int width) {
    if (atom->skip_output_port(port_type))
        return;
    const std::string name = bsgi_lower_case(atom->get_port_name(port_type));
    for (int bit = 0; bit < width; ++bit) {
        const CDB_ATOM_OTERM* term =
            atom->get_output_term_by_type(port_type, static_cast<unsigned short>(bit));
        auto* port = new BSG_PORT(node, name, BSG_END_POINT::OUTPUT, bit, BSG_PORT::SIGNAL);
        node->add_port(port);
        if (cdb_is_connected(term)) {
            port->connect_net(name_proxy().get_oterm_name(term));
            port->set_connection_type(BSG_PORT::SIGNAL);
        } else {
            port->set_connection_type(BSG_PORT::NO_CONNECT);
        }
        port->get_properties()->set_int("db_output_port_type", static_cast<int>(port_type));
    }
}

void BSGI_CDB_ATOM_IMPORTER::import_properties(BSG_NODE* node, const CDB_ATOM_NODE* atom) {
    node->get_properties()->set_int("atom_id", static_cast<int>(atom->get_id()));
    const std::string location = BSGI_COMPILER_PROXY::get_instance()->get_user_location_string(atom);
    if (!location.empty())
        node->get_properties()->set_string("location", location);
}

void BSGI_CDB_ATOM_IMPORTER::import_pin(const CDB_ATOM_NODE* atom) {
    BSGI_CHECK(atom->is_pin(), "atom->is_pin()");
    BSG_END_POINT::DIRECTION port_direction = BSG_END_POINT::INPUT;
    const bool input = cdb_atom_is_used_as_input(atom), output = cdb_atom_is_used_as_output(atom);
    if (input && output)
        port_direction = BSG_END_POINT::INOUT;
    else if (output)
        port_direction = BSG_END_POINT::OUTPUT;
    else if (input)
        port_direction = BSG_END_POINT::INPUT;
    else
        MSG_INTERNAL_ERROR::report("unexpected pin type", BSGI_MODULE_TAG, __FILE__, __LINE__);

    std::string base_name;
    int index = 0;
    const std::string pin_name = name_proxy().get_atom_short_name(atom);
    if (bsgi_is_bus_name(pin_name))
        bsgi_parse_bus_name(pin_name.c_str(), base_name, index);
    else
        base_name = pin_name;
    auto* new_pin = new BSG_PIN(m_netlist, base_name, port_direction, index);
    m_netlist->add_pin(new_pin);
    if (BSGI_COMPILER_PROXY::get_instance()->bcm_data_available()) {
        // A pad the device data give no block-connection name leaves the pin without one.
        const DEV_PAD* pad = get_pad_of_atom(atom);
        if (pad->is_valid_string_enum(PAD_ICD_NAME))
            new_pin->get_properties()->set_string("icd_name", pad->get_string_data(PAD_ICD_NAME));
    }
    for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it) {
        const CDB_ATOM_ITERM* term = *it;
        if (term == nullptr || !term->is_connected() || term->get_source() == nullptr)
            continue;
        BSGI_CHECK(new_pin->get_net() == nullptr, "new_pin->get_net() == NULL");
        new_pin->connect_net(name_proxy().get_oterm_name(term->get_source()));
    }
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
        const CDB_ATOM_OTERM* term = *it;
        if (!cdb_is_connected(term))
            continue;
        const std::string name = name_proxy().get_oterm_name(term);
        if (new_pin->get_net() == nullptr || new_pin->get_net()->get_name() == name) {
            new_pin->connect_net(name);
        } else {
            BSGI_CHECK(port_direction == BSG_PORT::INOUT, "port_direction == BSG_PORT::INOUT");
            BSGI_CHECK(new_pin->get_bidir_net() == nullptr, "new_pin->get_bidir_net() == NULL");
            new_pin->set_bidir_net(name);
        }
    }
}
