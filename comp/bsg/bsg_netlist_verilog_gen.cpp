#include "bsg_netlist_verilog_gen_export.h"

#include "bsg_anonymous_net_name_export.h"
#include "bsg_netlist_export.h"
#include "bsg_verilog_export.h"
#include "buildinfo/ver_info.h"
#include "gencore/gen_time.h"
#include "msgcore/msg_internal_error.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace {

const char* const MODULE_TAG = "BSG";

// The int property that gives a tied port a constant net of its own.
const std::string NEEDS_SEPARATE_NET = "needs_separate_net";

// The reserved words of Verilog-2005; a name that is one is written as an escaped identifier.
// clang-format off
const char* const VERILOG_KEYWORDS[] = {
    "always", "and", "assign", "automatic", "begin", "buf", "bufif0", "bufif1", "case", "casex", "casez",
    "cell", "cmos", "config", "deassign", "default", "defparam", "design", "disable", "edge", "else", "end",
    "endcase", "endconfig", "endfunction", "endgenerate", "endmodule", "endprimitive", "endspecify",
    "endtable", "endtask", "event", "for", "force", "forever", "fork", "function", "generate", "genvar",
    "highz0", "highz1", "if", "ifnone", "incdir", "include", "initial", "inout", "input", "instance",
    "integer", "join", "large", "liblist", "library", "localparam", "macromodule", "medium", "module",
    "nand", "negedge", "nmos", "nor", "noshowcancelled", "not", "notif0", "notif1", "or", "output",
    "parameter", "pmos", "posedge", "primitive", "pull0", "pull1", "pulldown", "pullup",
    "pulsestyle_ondetect", "pulsestyle_onevent", "rcmos", "real", "realtime", "reg", "release", "repeat",
    "rnmos", "rpmos", "rtran", "rtranif0", "rtranif1", "scalared", "showcancelled", "signed", "small",
    "specify", "specparam", "strong0", "strong1", "supply0", "supply1", "table", "task", "time", "tran",
    "tranif0", "tranif1", "tri", "tri0", "tri1", "triand", "trior", "trireg", "unsigned", "use", "uwire",
    "vectored", "wait", "wand", "weak0", "weak1", "while", "wire", "wor", "xnor", "xor"};
// clang-format on

bool is_keyword(const std::string& text) {
    // Every keyword is in lower case, from "always" to "xor": most names are settled without a look-up.
    if (text.size() < 2 || text[0] < 'a' || text[0] > 'x')
        return false;
    static const std::unordered_set<std::string> s_keywords(std::begin(VERILOG_KEYWORDS),
                                                            std::end(VERILOG_KEYWORDS));
    return s_keywords.count(text) != 0;
}

bool is_letter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool is_digit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// A byte that ends an escaped identifier or has no place in one: white space and control bytes.
bool ends_escaped_identifier(unsigned char c) {
    return c <= ' ' || c == 0x7f;
}

// The objects of an ordered index in descending name order, as BSG_NETLIST::get_nodes and get_nets give
// them, walked forward (a reverse walk of a tree steps back twice per element).
template <class MAP> auto descending(const MAP& map) {
    std::vector<typename MAP::mapped_type> objects(map.size());
    std::size_t at = objects.size();
    for (const auto& entry : map)
        objects[--at] = entry.second;
    return objects;
}

} // namespace

// ---- Verilog identifiers ----

bool bsg_is_simple_verilog_identifier(const std::string& text) {
    if (text.empty() || !is_letter(static_cast<unsigned char>(text[0])))
        return false;
    for (char c : text) {
        unsigned char b = static_cast<unsigned char>(c);
        if (!is_letter(b) && !is_digit(b) && b != '$')
            return false;
    }
    return !is_keyword(text);
}

std::string bsg_escaped_identifier_body(const std::string& text) {
    if (text.empty())
        return "_";
    std::string body = text;
    for (char& c : body)
        if (ends_escaped_identifier(static_cast<unsigned char>(c)))
            c = '_';
    return body;
}

std::string bsg_verilog_identifier(const std::string& name) {
    if (bsg_is_simple_verilog_identifier(name))
        return name;
    return "\\" + bsg_escaped_identifier_body(name) + " ";
}

// ---- the name generator ----

std::string BSG_CDB_ATOM_VERILOG_NAME_GEN::clean_hierarchical_name(const std::string& name) {
    // ":" ends an entity name and "|" a hierarchy level: each entity name goes with its ":".
    bool has_separator = false;
    for (char ch : name)
        has_separator |= ch == ':' || ch == '|';
    if (!has_separator)
        return name;
    const std::size_t c = name.find(':');
    const std::size_t p = name.find('|');
    const std::size_t last = name.rfind(':');
    bool skipping = p > c;
    std::string result;
    result.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        char ch = name[i];
        if (!skipping)
            result += ch;
        if (ch == ':')
            skipping = false;
        else if (ch == '|' && i < last)
            skipping = true;
    }
    return result;
}

namespace {

std::uint32_t hash_of(const void* object) {
    // Addresses are aligned: their low bits are mixed in from the whole word.
    return ZTL_HASHED_INDEX::fold(
        static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(object) * 0x9E3779B97F4A7C15ull));
}

std::uint32_t hash_of(const std::string& name) {
    return ZTL_HASHED_INDEX::fold(std::hash<std::string>()(name));
}

} // namespace

void BSG_CDB_ATOM_VERILOG_NAME_GEN::reserve(std::size_t objects) {
    m_obj_name_map.reserve(objects);
    m_name_used_map.reserve(objects);
    m_objects.reserve(m_objects.size() + objects);
    m_names.reserve(m_names.size() + objects);
}

std::uint32_t BSG_CDB_ATOM_VERILOG_NAME_GEN::find(const void* object) const {
    if (object == nullptr)
        ZEN_INTERNAL_ERROR("bsg_obj", MODULE_TAG);
    return m_obj_name_map.find(hash_of(object),
                               [&](std::uint32_t id) { return m_objects[id - 1].object == object; });
}

const std::string& BSG_CDB_ATOM_VERILOG_NAME_GEN::add_object(const void* object, std::string written) {
    m_objects.push_back({object, std::move(written)});
    const auto id = static_cast<std::uint32_t>(m_objects.size());
    m_obj_name_map.insert(hash_of(object), id, [](std::uint32_t) { return false; });
    return m_objects.back().written;
}

std::uint32_t BSG_CDB_ATOM_VERILOG_NAME_GEN::find_name(const std::string& name, std::uint32_t hash) const {
    return m_name_used_map.find(hash, [&](std::uint32_t id) { return m_names[id - 1] == name; });
}

const std::string& BSG_CDB_ATOM_VERILOG_NAME_GEN::name_node_or_net(const void* object,
                                                                   const std::string& name,
                                                                   const char* suffix) {
    // Bytes that would end the escaped identifier become "_" before the clash rule, so that the rule
    // compares the identifiers as they are written.
    const std::string base = bsg_escaped_identifier_body(clean_hierarchical_name(name));
    std::string result = base;
    std::uint32_t hash = hash_of(result);
    for (int i = 0; find_name(result, hash) != 0; ++i) {
        result = base + suffix + std::to_string(i);
        hash = hash_of(result);
    }
    m_names.push_back(result);
    m_name_is_pin.push_back(false);
    m_name_used_map.insert(hash, static_cast<std::uint32_t>(m_names.size()),
                           [](std::uint32_t) { return false; });
    return add_object(object, "\\" + result);
}

const std::string& BSG_CDB_ATOM_VERILOG_NAME_GEN::node_name(BSG_NODE* node) {
    if (std::uint32_t id = find(node))
        return m_objects[id - 1].written;
    return name_node_or_net(node, node->get_name(), "_n");
}

const std::string& BSG_CDB_ATOM_VERILOG_NAME_GEN::net_name(BSG_NET* net) {
    if (std::uint32_t id = find(net))
        return m_objects[id - 1].written;
    return name_node_or_net(net, net->get_name(), "_w");
}

const std::string& BSG_CDB_ATOM_VERILOG_NAME_GEN::pin_name(BSG_PIN* pin) {
    if (std::uint32_t id = find(pin))
        return m_objects[id - 1].written;
    // Pins keep their names; a name that is not a simple identifier is written escaped, and the maps
    // hold the identifier without its escape, as they do for nodes and nets. The bits of a bus pin share
    // their name.
    const std::string& name = pin->get_name();
    const bool simple = bsg_is_simple_verilog_identifier(name);
    std::string identifier = simple ? name : bsg_escaped_identifier_body(name);
    const std::uint32_t hash = hash_of(identifier);
    const std::uint32_t taken = find_name(identifier, hash);
    if (taken != 0 && !m_name_is_pin[taken - 1])
        ZEN_INTERNAL_ERROR("m_name_used_map.find(result) == m_name_used_map.end()", MODULE_TAG);
    if (taken == 0) {
        m_names.push_back(identifier);
        m_name_is_pin.push_back(true);
        m_name_used_map.insert(hash, static_cast<std::uint32_t>(m_names.size()),
                               [](std::uint32_t) { return false; });
    }
    return add_object(pin, simple ? name : "\\" + identifier + " ");
}

// ---- bidirectional tie-offs ----

BSG_BIDIR_TIE_OFF_MANAGER::BSG_BIDIR_TIE_OFF_MANAGER(BSG_NETLIST* netlist)
    : m_gnd_net_namer(new BSG_ANONYMOUS_NET_NAME("bidir_gnd", netlist)),
      m_vcc_net_namer(new BSG_ANONYMOUS_NET_NAME("bidir_vcc", netlist)), m_netlist(netlist) {
    m_gnd_net_name = m_gnd_net_namer->get_new_net_name();
    m_vcc_net_name = m_vcc_net_namer->get_new_net_name();
}

BSG_BIDIR_TIE_OFF_MANAGER::~BSG_BIDIR_TIE_OFF_MANAGER() {
    delete m_gnd_net_namer;
    delete m_vcc_net_namer;
}

void BSG_BIDIR_TIE_OFF_MANAGER::add_tie_off_assigns(BSG_VERILOG_MODULE* module) {
    for (const std::string& name : m_gnd_net_namer->get_created_nets())
        module->assigns().emplace_back(name, "1'b0");
    for (const std::string& name : m_vcc_net_namer->get_created_nets())
        module->assigns().emplace_back(name, "1'b1");
}

std::string BSG_BIDIR_TIE_OFF_MANAGER::get_tie_off_net(BSG_PORT* port) {
    const BSG_PORT::CONNECTION_TYPE type = port->get_connection_type();
    if (port->get_properties()->has_int_key(NEEDS_SEPARATE_NET)) {
        // The value is not read: the key alone asks for a net of the port's own.
        if (type == BSG_PORT::VCC)
            return m_vcc_net_namer->get_new_net_name();
        if (type == BSG_PORT::GND)
            return m_gnd_net_namer->get_new_net_name();
        return std::string();
    }
    if (port->get_direction() == BSG_END_POINT::INOUT) {
        if (type == BSG_PORT::VCC)
            return m_vcc_net_name;
        if (type == BSG_PORT::GND)
            return m_gnd_net_name;
    }
    return std::string();
}

// ---- the writer ----

BSG_NETLIST_VERILOG_GEN::BSG_NETLIST_VERILOG_GEN(BSG_NETLIST* netlist, BSG_VERILOG_NAME_GEN* name_gen,
                                                 bool bidir_tie_off)
    : m_netlist(netlist), m_name_gen(name_gen), m_bidir_tie_off(bidir_tie_off) {}

BSG_NETLIST_VERILOG_GEN::~BSG_NETLIST_VERILOG_GEN() {
    // stream_verilog always lets go of its manager; one still set means the write was left half way.
    if (m_tie_off_manager != nullptr)
        MSG_INTERNAL_ERROR::report_and_continue("m_tie_off_manager == NULL", MODULE_TAG, __FILE__, __LINE__);
}

void BSG_NETLIST_VERILOG_GEN::stream_verilog(std::ostream& os) {
    // The nets made for the write go whatever happens: the dummy wires first, then the tie-off nets.
    struct RELEASE {
        BSG_NETLIST_VERILOG_GEN* gen;
        ~RELEASE() {
            gen->m_nodes.clear();
            delete gen->m_anonymous_net_name;
            gen->m_anonymous_net_name = nullptr;
            delete gen->m_tie_off_manager;
            gen->m_tie_off_manager = nullptr;
        }
    } release{this};

    m_cdb_name_gen = dynamic_cast<BSG_CDB_ATOM_VERILOG_NAME_GEN*>(m_name_gen);
    m_anonymous_net_name = new BSG_ANONYMOUS_NET_NAME("dummy_wire_", m_netlist);
    if (m_bidir_tie_off)
        m_tie_off_manager = new BSG_BIDIR_TIE_OFF_MANAGER(m_netlist);
    else
        m_tie_off_manager = new BSG_NULL_BIDIR_TIE_OFF_MANAGER();

    BSG_VERILOG_MODULE module;
    // The module name is written as an identifier: a design name that is none is escaped.
    const std::string& design_name = m_netlist->get_design_name();
    module.set_name(design_name.empty() ? design_name : bsg_verilog_identifier(design_name));

    std::string properties;
    m_netlist->get_properties()->convert_to_string(properties);
    if (!properties.empty()) {
        module.add_comment(design_name + " properties");
        module.add_comment(properties);
    }

    // Pins first, so that they keep their names; then nodes, which win a name over nets.
    m_nodes = descending(m_netlist->get_node_map());
    const std::vector<BSG_NODE*>& nodes = m_nodes;
    if (m_cdb_name_gen != nullptr)
        m_cdb_name_gen->reserve(m_netlist->get_pins().size() + nodes.size() +
                                m_netlist->get_net_map().size());
    for (BSG_PIN* pin : m_netlist->get_pins())
        m_name_gen->get_pin_name(pin);
    for (BSG_NODE* node : nodes)
        m_name_gen->get_node_name(node);
    for (BSG_NET* net : descending(m_netlist->get_net_map()))
        m_name_gen->get_net_name(net);

    write_pins(&module);
    write_nodes(&module);
    const std::size_t first_tie_off_assign = module.assigns().size();
    m_tie_off_manager->add_tie_off_assigns(&module);
    // The manager gives its nets' plain names; they are used under the names they are declared with.
    for (std::size_t i = first_tie_off_assign; i < module.assigns().size(); ++i)
        module.assigns()[i].first = use_name_of_made_net(module.assigns()[i].first);
    write_nets(&module);

    // The module refuses a missing name only when it prints; asked here, the refusal comes before the
    // header too, and the stream stays untouched.
    if (module.get_name().empty())
        ZEN_INTERNAL_ERROR("module_name is not set", MODULE_TAG);
    write_header(os);
    module.write(os);
}

void BSG_NETLIST_VERILOG_GEN::write_header(std::ostream& os) {
    std::time_t now = gen_get_clock_time();
    std::tm parts{};
    gmtime_r(&now, &parts);
    char date[128];
    std::size_t n = std::strftime(date, sizeof date, "%m/%d/%Y %H:%M:%S", &parts);

    std::string text = "// Full Verilog netlist for design \"";
    // A design name cannot end the comment line it is printed in.
    BSG_VERILOG_MODULE::append_comment_text(text, m_netlist->get_design_name(), 0);
    text += "\"\n//\n// Date Created   = \"";
    text.append(date, n);
    text += "\"\n// Program        = \"" + ver_get_korvane_product_name();
    text += "\"\n// Full Version   = \"" + ver_get_full_version(true);
    text += "\"\n// Version Number = \"" + ver_get_version();
    text += "\"\n// Build Number   = \"" + ver_get_build_number_string();
    text += "\"\n// Build Date     = \"" + ver_get_build_date();
    text += "\"\n// Version Index  = " + std::to_string(ver_get_current_version_index_number()) + "\n";
    os << text;
}

void BSG_NETLIST_VERILOG_GEN::write_pins(BSG_VERILOG_MODULE* module) {
    const BSG_NETLIST::PINS& pins = m_netlist->get_pins();
    // The largest bus index of each written name (never below 0), in one pass over the pins.
    std::unordered_map<std::string, int> max_bus_index;
    for (BSG_PIN* pin : pins) {
        int& h = max_bus_index.emplace(m_name_gen->get_pin_name(pin), 0).first->second;
        h = std::max(h, pin->get_bus_index());
    }
    std::unordered_set<std::string> declared;
    for (BSG_PIN* pin : pins) {
        const char* direction = BSG_END_POINT::direction_to_str(pin->get_direction());
        std::string name = m_name_gen->get_pin_name(pin);
        const int h = max_bus_index[name];
        if (declared.insert(name).second) {
            std::string decl = direction;
            if (h > 0)
                decl += " [" + std::to_string(h) + ":0] ";
            module->port_decls().emplace_back(std::move(decl), name);
        }
        std::string bit = h == 0 ? name : name + "[" + std::to_string(pin->get_bus_index()) + "]";
        const BSG_END_POINT::DIRECTION dir = pin->get_direction();
        BSG_NET* net = pin->get_net();
        if (net != nullptr && (dir == BSG_END_POINT::OUTPUT || dir == BSG_END_POINT::INOUT))
            module->assigns().emplace_back(bit, m_name_gen->get_net_name(net));
        else if (net != nullptr && dir == BSG_END_POINT::INPUT)
            module->assigns().emplace_back(m_name_gen->get_net_name(net), bit);
        if (dir == BSG_END_POINT::INOUT && pin->get_bidir_net() != nullptr)
            module->assigns().emplace_back(m_name_gen->get_net_name(pin->get_bidir_net()), bit);
    }
}

void BSG_NETLIST_VERILOG_GEN::write_nodes(BSG_VERILOG_MODULE* module) {
    // One instance object serves every node: its storage is reused.
    BSG_VERILOG_MODULE_INSTANCE inst;
    std::string properties;
    // The nodes as named: the write adds none.
    for (BSG_NODE* node : m_nodes) {
        inst.reset();
        write_verilog_module_instance(node, &inst);
        node->get_properties()->convert_to_string(properties);
        if (!properties.empty()) {
            inst.add_comment(node->get_name() + " properties");
            inst.add_comment(properties);
        }
        module->add_instance(inst);
    }
}

void BSG_NETLIST_VERILOG_GEN::group_ports(BSG_NODE* node) {
    const BSG_NODE::PORTS& ports = node->get_ports();
    m_port_groups.clear();
    m_port_group_of.resize(ports.size());
    // Few ports are grouped by a plain search over the groups, many through an index.
    const bool indexed = ports.size() > 16;
    if (indexed)
        m_group_index.clear();
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const BSG_PORT* port = ports[i];
        const std::string& name = port->get_name();
        std::uint32_t group = static_cast<std::uint32_t>(m_port_groups.size());
        // The bits of a bus mostly follow one another.
        if (i > 0 && *m_port_groups[m_port_group_of[i - 1]].name == name) {
            group = m_port_group_of[i - 1];
        } else if (indexed) {
            group = m_group_index.emplace(name, group).first->second;
        } else {
            for (std::uint32_t g = 0; g < m_port_groups.size(); ++g)
                if (*m_port_groups[g].name == name) {
                    group = g;
                    break;
                }
        }
        if (group == m_port_groups.size())
            m_port_groups.push_back({&name, port->get_bus_index(), port->get_bus_index(), true});
        PORT_GROUP& g = m_port_groups[group];
        g.min_bus_index = std::min(g.min_bus_index, port->get_bus_index());
        g.max_bus_index = std::max(g.max_bus_index, port->get_bus_index());
        if (port->get_connection_type() != BSG_PORT::NO_CONNECT)
            g.all_no_connect = false;
        m_port_group_of[i] = group;
    }
}

void BSG_NETLIST_VERILOG_GEN::write_verilog_module_instance(BSG_NODE* node,
                                                            BSG_VERILOG_MODULE_INSTANCE* inst) {
    inst->set_name(m_name_gen->get_node_name(node));
    // An empty type stays empty: the instance refuses it.
    const std::string& type = node->get_node_type();
    inst->set_type(type.empty() ? type : bsg_verilog_identifier(type));
    for (const auto& parameter : node->get_parameters())
        inst->add_defparam(bsg_verilog_identifier(parameter.first), parameter.second);

    // One pass over the ports finds, per port name, where it first appears, its smallest bus index and
    // whether every bit of it is unconnected. That last test is what the node's
    // port_has_unnconnected_bus answers, inverted: despite its name, it is true when some bit is
    // connected. The groups are made in the order of first appearance, which is the order of the
    // instance's connections, so group g is connection g.
    group_ports(node);
    const BSG_NODE::PORTS& ports = node->get_ports();
    for (const PORT_GROUP& group : m_port_groups) {
        // A bus is as wide as the span of its bus indexes.
        const std::int64_t span = static_cast<std::int64_t>(group.max_bus_index) - group.min_bus_index;
        if (!group.all_no_connect && span >= BSG_VERILOG_MAX_BUS_WIDTH)
            ZEN_INTERNAL_ERROR("bus width <= BSG_VERILOG_MAX_BUS_WIDTH", MODULE_TAG);
        inst->append_port_connection(bsg_verilog_identifier(*group.name));
    }
    for (std::size_t i = 0; i < ports.size(); ++i) {
        BSG_PORT* port = ports[i];
        std::string text = get_verilog_connection_str(port);
        const PORT_GROUP& group = m_port_groups[m_port_group_of[i]];
        BSG_VERILOG_PORT_CONNECTION& connection = inst->get_connection(m_port_group_of[i]);
        if (group.all_no_connect) {
            // Every bit unconnected: the port is written once, empty.
            if (connection.get_bits().empty())
                connection.set_bit(0, std::move(text));
            continue;
        }
        if (text.empty())
            text = use_name_of_made_net(m_anonymous_net_name->get_new_net_name());
        connection.set_bit(static_cast<std::size_t>(port->get_bus_index() - group.min_bus_index),
                           std::move(text));
    }
    // A bus whose bus indexes leave gaps gets a dummy wire in each missing position, so that every
    // position of its concatenation holds an expression.
    for (std::size_t g = 0; g < m_port_groups.size(); ++g) {
        if (m_port_groups[g].all_no_connect)
            continue;
        BSG_VERILOG_PORT_CONNECTION& connection = inst->get_connection(g);
        for (std::size_t bit = 0; bit < connection.get_bits().size(); ++bit)
            if (connection.get_bits()[bit].empty())
                connection.set_bit(bit, use_name_of_made_net(m_anonymous_net_name->get_new_net_name()));
    }
}

std::string BSG_NETLIST_VERILOG_GEN::use_name_of_made_net(const std::string& plain_name) {
    BSG_NET* net = m_netlist->lookup_net(plain_name);
    std::string written = m_name_gen->get_net_name(net);
    // "\dummy_wire_0 " and "dummy_wire_0" are one identifier; the plain form is kept where they agree.
    if (written.size() == plain_name.size() + 1 && written[0] == '\\' &&
        written.compare(1, std::string::npos, plain_name) == 0)
        return plain_name;
    return written;
}

std::string BSG_NETLIST_VERILOG_GEN::net_name_of(BSG_NET* net) {
    return m_cdb_name_gen != nullptr ? m_cdb_name_gen->net_name(net) : m_name_gen->get_net_name(net);
}

std::string BSG_NETLIST_VERILOG_GEN::get_verilog_connection_str(BSG_PORT* port) {
    if (port == nullptr)
        ZEN_INTERNAL_ERROR("port", MODULE_TAG);
    std::string text;
    switch (port->get_connection_type()) {
    case BSG_PORT::SIGNAL:
        if (port->get_net() == nullptr)
            ZEN_INTERNAL_ERROR("port->get_net()", MODULE_TAG);
        text = net_name_of(port->get_net());
        break;
    case BSG_PORT::INVERTED_SIGNAL:
        if (port->get_net() == nullptr)
            ZEN_INTERNAL_ERROR("port->get_net()", MODULE_TAG);
        text = "! " + net_name_of(port->get_net());
        break;
    case BSG_PORT::NO_CONNECT:
        break;
    case BSG_PORT::VCC:
        text = "1'b1";
        break;
    case BSG_PORT::GND:
        text = "1'b0";
        break;
    case BSG_PORT::HI_Z:
        text = "1'bz";
        break;
    case BSG_PORT::UNKNOWN_X:
        text = "1'bx";
        break;
    default:
        ZEN_INTERNAL_ERROR("Unexpected connection type", MODULE_TAG);
    }
    std::string tie_off = m_tie_off_manager->get_tie_off_net(port);
    if (!tie_off.empty())
        text = use_name_of_made_net(tie_off);
    return text;
}

void BSG_NETLIST_VERILOG_GEN::write_nets(BSG_VERILOG_MODULE* module) {
    for (BSG_NET* net : descending(m_netlist->get_net_map()))
        module->wires().emplace_back("wire", net_name_of(net));
}

// ---- the netlist's entry ----

void BSG_NETLIST::write_verilog(std::ostream& os) {
    BSG_CDB_ATOM_VERILOG_NAME_GEN name_gen;
    BSG_NETLIST_VERILOG_GEN gen(this, &name_gen, true);
    gen.stream_verilog(os);
}
