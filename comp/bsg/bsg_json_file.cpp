#include "bsg_json_file_export.h"

#include "bsg_end_point_export.h"
#include "bsg_net_export.h"
#include "bsg_netlist_export.h"
#include "bsg_node_export.h"
#include "bsg_threads.h"
#include "compframe/cmp_project_stream.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_json.h"
#include "jsonelement/json_element.h"
#include "msgcore/msg_internal_error.h"

#include <charconv>
#include <exception>
#include <cstring>
#include <cmath>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using JSON = nlohmann::ordered_json;

struct SHAPE_FAULT {
    std::string place;
    std::string text;
};

std::string member_place(const std::string& place, const std::string& key) {
    return place.empty() ? key : place + "." + key;
}

std::string element_place(const std::string& place, std::size_t index) {
    return place + "[" + std::to_string(index) + "]";
}

std::string in_quotes(const std::string& text) {
    return "\"" + text + "\"";
}

// The number's value fits a 32-bit integer once truncated toward zero.
bool fits_int32(const JSON& number) {
    if (number.is_number_unsigned())
        return number.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
    if (number.is_number_integer()) {
        const std::int64_t value = number.get<std::int64_t>();
        return value >= INT32_MIN && value <= INT32_MAX;
    }
    return json::number_fits_int32(number.get<double>());
}

// The object's member of that key, or null when it has none or it is null. Members are few: a plain
// search, comparing lengths first.
const JSON* find_member(const JSON& object, std::string_view key) {
    for (const auto& entry : object.get_ref<const JSON::object_t&>())
        if (entry.first.size() == key.size() && std::memcmp(entry.first.data(), key.data(), key.size()) == 0)
            return entry.second.is_null() ? nullptr : &entry.second;
    return nullptr;
}

// Where a value stands in the tree, "m_nodes[3].m_ports[0].m_net", made into text only for a fault.
struct PLACE {
    const PLACE* parent = nullptr;
    const char* key = nullptr; // a member of the parent's object, or else
    std::size_t index = 0;     // an element of the parent's array

    PLACE member(const char* name) const { return PLACE{this, name, 0}; }
    PLACE element(std::size_t i) const { return PLACE{this, nullptr, i}; }

    std::string text() const {
        if (parent == nullptr)
            return key == nullptr ? std::string() : std::string(key);
        const std::string above = parent->text();
        return key != nullptr ? member_place(above, key) : element_place(above, index);
    }
};

// Checks that a netlist has the layout that BSG_NETLIST::load_json_obj reads, so that reading it cannot
// fail half-way: every key known, every value of its kind, every text one the model knows. The nodes and
// the pins are checked one element at a time as the text is read (node, end_point); the top level at the
// end (top), with the first fault each list met, in the order a walk of the whole tree meets them.
class LAYOUT_CHECK {
public:
    struct LIST_FAULT {
        bool found = false;
        SHAPE_FAULT fault;
    };

    static void top(const JSON& root, const LIST_FAULT& nodes, const LIST_FAULT& pins) {
        const PLACE top;
        if (!root.is_object())
            fault(top, "a netlist object expected");
        keys(root, top, {"m_design_name", "m_nodes", "m_pins", "m_properties"});
        optional_string(root, top, "m_design_name");
        properties(root, top);
        optional_array(root, top, "m_nodes");
        if (nodes.found)
            throw nodes.fault;
        optional_array(root, top, "m_pins");
        if (pins.found)
            throw pins.fault;
    }

    static void node(const JSON& element, const PLACE& place) {
        if (!element.is_object())
            fault(place, "a node object expected");
        keys(element, place, {"m_properties", "m_type", "m_name", "m_parameters", "m_ports"});
        properties(element, place);
        required_string(element, place, "m_type");
        required_string(element, place, "m_name");
        if (const JSON* parameters = member(element, "m_parameters")) {
            const PLACE parameters_place = place.member("m_parameters");
            if (!parameters->is_object())
                fault(parameters_place, "an object expected");
            for (auto it = parameters->begin(); it != parameters->end(); ++it)
                if (!it->is_string())
                    fault(parameters_place.member(it.key().c_str()), "a string expected");
        }
        if (const JSON* ports = optional_array(element, place, "m_ports")) {
            const PLACE ports_place = place.member("m_ports");
            for (std::size_t i = 0; i < ports->size(); ++i)
                end_point((*ports)[i], ports_place.element(i), true);
        }
    }

    static void end_point(const JSON& element, const PLACE& place, bool is_port) {
        if (!element.is_object())
            fault(place, is_port ? "a port object expected" : "a pin object expected");
        if (is_port)
            keys(element, place,
                 {"m_direction", "m_name", "m_bus_index", "m_net", "m_properties", "m_connection_type"});
        else
            keys(element, place, {"m_direction", "m_name", "m_bus_index", "m_net", "m_properties"});
        properties(element, place);
        if (const JSON* direction = optional_string(element, place, "m_direction")) {
            const std::string& text = direction->get_ref<const std::string&>();
            if (text != "input" && text != "output" && text != "inout")
                fault(place.member("m_direction"), "unknown direction " + in_quotes(text));
        }
        optional_string(element, place, "m_name");
        if (const JSON* bus_index = member(element, "m_bus_index"); bus_index != nullptr && !bus_index->is_number())
            fault(place.member("m_bus_index"), "a number expected");
        optional_string(element, place, "m_net");
        if (!is_port)
            return;
        if (const JSON* type = optional_string(element, place, "m_connection_type")) {
            const std::string& text = type->get_ref<const std::string&>();
            static const char* const TYPES[] = {"signal", "inverted_signal", "no_connect", "vcc",
                                                "gnd",    "hi_z",            "unknown_x"};
            bool known = false;
            for (const char* name : TYPES)
                known = known || text == name;
            if (!known)
                fault(place.member("m_connection_type"), "unknown connection type " + in_quotes(text));
            // A port that carries a signal is joined to its net: the writers read the net of every one.
            if ((text == "signal" || text == "inverted_signal") && member(element, "m_net") == nullptr)
                fault(place, "a port of connection type " + in_quotes(text) + " without its net (\"m_net\")");
        }
    }

    [[noreturn]] static void fault(const PLACE& place, const std::string& text) {
        throw SHAPE_FAULT{place.text(), text};
    }

private:
    static void keys(const JSON& object, const PLACE& place, std::initializer_list<std::string_view> known) {
        for (const auto& entry : object.get_ref<const JSON::object_t&>()) {
            bool is_known = false;
            for (std::string_view key : known)
                is_known = is_known || entry.first == key;
            if (!is_known)
                fault(place.member(entry.first.c_str()), "unknown key");
        }
    }

    static const JSON* member(const JSON& object, const char* key) {
        return find_member(object, key);
    }

    static const JSON* optional_string(const JSON& object, const PLACE& place, const char* key) {
        const JSON* value = member(object, key);
        if (value != nullptr && !value->is_string())
            fault(place.member(key), "a string expected");
        return value;
    }

    static const JSON* optional_array(const JSON& object, const PLACE& place, const char* key) {
        const JSON* value = member(object, key);
        if (value != nullptr && !value->is_array())
            fault(place.member(key), "an array expected");
        return value;
    }

    static void required_string(const JSON& object, const PLACE& place, const char* key) {
        if (member(object, key) == nullptr)
            fault(place, "missing key " + in_quotes(key));
        optional_string(object, place, key);
    }

    static void properties(const JSON& owner, const PLACE& place) {
        const JSON* set = member(owner, "m_properties");
        if (set == nullptr)
            return;
        const PLACE set_place = place.member("m_properties");
        if (!set->is_object())
            fault(set_place, "an object expected");
        for (auto it = set->begin(); it != set->end(); ++it)
            if (!it->is_number() && !it->is_string())
                fault(set_place.member(it.key().c_str()), "a number or a string expected");
    }
};

// Fills a netlist from elements that LAYOUT_CHECK has passed, reading each where it stands, as
// BSG_NETLIST::load_json_obj reads it: a node or a pin at a time, then the top level (design name and
// properties) once the whole text has read well. What a read added is taken out again by undo(), which
// leaves the netlist as it was before.
class CHECKED_READER {
public:
    explicit CHECKED_READER(BSG_NETLIST& netlist)
        : m_netlist(netlist), m_first_pin(netlist.get_pins().size()) {
        // The netlist's own check of load_json_obj: it is read into while it has no nodes.
        if (!netlist.get_node_map().empty())
            MSG_INTERNAL_ERROR::report("m_str_node_map.size() == 0", "BSG", __FILE__, __LINE__);
        for (BSG_NET* net : netlist.get_nets())
            m_nets_before.insert(net->get_name());
    }

    void node(const JSON& element) {
        BSG_NODE* node = m_netlist.create_node(member(element, "m_name")->get_ref<const std::string&>());
        properties(element, node->get_properties());
        node->set_node_type(member(element, "m_type")->get_ref<const std::string&>());
        if (const JSON* parameters = member(element, "m_parameters"))
            for (auto it = parameters->begin(); it != parameters->end(); ++it)
                node->add_param(it.key(), it->get_ref<const std::string&>());
        if (const JSON* ports = member(element, "m_ports"))
            for (const JSON& port_element : *ports) {
                auto* port = new BSG_PORT(node);
                node->add_port(port);
                end_point(port_element, port);
                // The connection type read last, as the port's own read does: it stands over what
                // joining the net made of it.
                if (const JSON* type = member(port_element, "m_connection_type"))
                    port->set_connection_type(
                        BSG_PORT::str_to_connection_type(type->get_ref<const std::string&>()));
            }
    }

    void pin(const JSON& element) {
        auto* pin = new BSG_PIN(&m_netlist);
        m_netlist.add_pin(pin);
        end_point(element, pin);
    }

    // The top level, as load_json_obj reads it: the design name ("" when the text has none), the
    // properties, and the pins the netlist had before the read emptied.
    void top(const JSON& root) {
        const JSON* name = member(root, "m_design_name");
        m_netlist.set_design_name(name != nullptr ? name->get_ref<const std::string&>() : std::string());
        if (const JSON* set = member(root, "m_properties")) {
            JSON owner = JSON::object();
            owner["m_properties"] = *set;
            json::UnknownElement element = json::UnknownElement::view(owner);
            m_netlist.get_properties()->load_json_obj(element);
        }
        m_netlist.release_pins(0, m_first_pin);
    }

    void undo() {
        for (BSG_NODE* node : m_netlist.get_nodes())
            m_netlist.delete_node(node->get_name());
        m_netlist.release_pins(m_first_pin, m_netlist.get_pins().size());
        for (BSG_NET* net : m_netlist.get_nets())
            if (m_nets_before.count(net->get_name()) == 0)
                m_netlist.delete_net(net->get_name());
    }

private:
    static const JSON* member(const JSON& object, const char* key) {
        return find_member(object, key);
    }

    // A number as the element adapter's as_int32 reads it: truncated toward zero (its range was checked
    // when the text was parsed).
    static std::int32_t int32_of(const JSON& number) {
        if (number.is_number_unsigned())
            return static_cast<std::int32_t>(number.get<std::uint64_t>());
        if (number.is_number_integer())
            return static_cast<std::int32_t>(number.get<std::int64_t>());
        return static_cast<std::int32_t>(std::trunc(number.get<double>()));
    }

    static void properties(const JSON& owner, BSG_PROPERTY_SET* set) {
        const JSON* members = member(owner, "m_properties");
        if (members == nullptr)
            return;
        for (auto it = members->begin(); it != members->end(); ++it) {
            if (it->is_string())
                set->set_string(it.key(), it->get_ref<const std::string&>());
            else
                set->set_int(it.key(), int32_of(*it));
        }
    }

    void end_point(const JSON& element, BSG_END_POINT* ep) {
        properties(element, ep->get_properties());
        if (const JSON* direction = member(element, "m_direction"))
            ep->set_direction(BSG_END_POINT::str_to_direction(direction->get_ref<const std::string&>()));
        if (const JSON* name = member(element, "m_name"))
            ep->set_name(name->get_ref<const std::string&>());
        if (const JSON* bus_index = member(element, "m_bus_index"))
            ep->set_bus_index(int32_of(*bus_index));
        if (const JSON* net = member(element, "m_net"))
            ep->set_net(m_netlist.create_net(net->get_ref<const std::string&>()));
    }

    BSG_NETLIST& m_netlist;
    const std::size_t m_first_pin;
    std::unordered_set<std::string> m_nets_before;
};

// Reads the text from the parser's events, the path following along: a key given twice in one object, a
// number beyond the 32-bit range and nesting too deep are faults placed by the path. The top level is
// built as a tree, except the elements of its "m_nodes" and "m_pins" arrays: each of those is built
// alone, checked, read into the netlist and dropped, so that no more than one node's tree is held at a
// time. The first layout fault of each list is kept (the text is still parsed to its end, since a text
// that is not JSON is the fault to give) and the netlist is no longer filled after any. Members are
// appended without a search, since the path has refused a repeated key already.
class STREAM_READER {
public:
    STREAM_READER(JSON& root, FIO_JSON_PATH& path, CHECKED_READER& reader)
        : m_root(root), m_path(path), m_reader(reader) {}

    bool null() { return value(JSON(nullptr)); }
    bool boolean(bool v) { return value(JSON(v)); }
    bool number_integer(JSON::number_integer_t v) { return number(JSON(v)); }
    bool number_unsigned(JSON::number_unsigned_t v) { return number(JSON(v)); }
    bool number_float(JSON::number_float_t v, const JSON::string_t&) { return number(JSON(v)); }
    bool string(JSON::string_t& v) { return value(JSON(std::move(v))); }
    bool binary(JSON::binary_t&) { return value(JSON(nullptr)); }

    bool start_object(std::size_t) {
        m_path.on_start(depth(), false);
        m_stack.push_back(place(JSON(JSON::value_t::object)));
        return true;
    }
    bool key(JSON::string_t& key) {
        m_path.on_key(depth(), key);
        m_key = std::move(key);
        return true;
    }
    bool end_object() { return end(); }
    bool start_array(std::size_t) {
        m_path.on_start(depth(), true);
        // A list of the top level: its elements go one at a time to the reader.
        const bool list = depth() == 1 && m_root.is_object() && (m_key == "m_nodes" || m_key == "m_pins");
        if (list)
            m_list = m_key == "m_nodes" ? NODES : PINS;
        m_stack.push_back(place(JSON(JSON::value_t::array)));
        if (list)
            m_list_array = m_stack.back();
        return true;
    }
    bool end_array() { return end(); }

    // The parser's own faults (text that is not JSON, a number beyond a double's range) are thrown as they
    // come, with their own type.
    template <class EXCEPTION>
    bool parse_error(std::size_t, const std::string&, const EXCEPTION& error) {
        throw error;
    }

    const LAYOUT_CHECK::LIST_FAULT& nodes_fault() const { return m_faults[NODES]; }
    const LAYOUT_CHECK::LIST_FAULT& pins_fault() const { return m_faults[PINS]; }

private:
    enum LIST { NODES, PINS, NONE };

    int depth() const { return static_cast<int>(m_stack.size()); }

    bool number(JSON number) {
        // Every number of a netlist is a 32-bit integer: refuse the others where they stand.
        if (!fits_int32(number))
            throw FIO_JSON_FAULT{m_path.place(depth() - 1),
                                 "number " + number.dump() + " is beyond the 32-bit integer range"};
        return value(std::move(number));
    }

    bool value(JSON v) {
        m_path.on_value(depth());
        place(std::move(v));
        if (in_list_element())
            element_done();
        return true;
    }

    bool end() {
        m_path.on_end(depth() - 1);
        const bool list_end = m_stack.back() == m_list_array;
        m_stack.pop_back();
        if (list_end) {
            m_list_array = nullptr;
            m_list = NONE;
        } else if (in_list_element()) {
            element_done();
        }
        return true;
    }

    // A value just placed or a container just closed is a whole element of the list being read.
    bool in_list_element() const { return m_list_array != nullptr && m_stack.back() == m_list_array; }

    // Puts the value where the parser stands: the root, the list's element, the next element, or the
    // member of the last key.
    JSON* place(JSON v) {
        if (m_stack.empty()) {
            m_root = std::move(v);
            return &m_root;
        }
        if (m_stack.back() == m_list_array) {
            m_element = std::move(v);
            return &m_element;
        }
        JSON& container = *m_stack.back();
        if (container.is_array()) {
            auto& elements = container.get_ref<JSON::array_t&>();
            elements.push_back(std::move(v));
            return &elements.back();
        }
        auto& members = static_cast<std::vector<std::pair<const std::string, JSON>>&>(
            container.get_ref<JSON::object_t&>());
        members.emplace_back(std::move(m_key), std::move(v));
        return &members.back().second;
    }

    // Checks the list's element that was read whole and reads it into the netlist while no fault was met.
    void element_done() {
        const std::size_t index = m_count[m_list]++;
        LAYOUT_CHECK::LIST_FAULT& list_fault = m_faults[m_list];
        if (!list_fault.found) {
            try {
                check(index);
                if (m_filling)
                    m_list == NODES ? m_reader.node(m_element) : m_reader.pin(m_element);
            } catch (const SHAPE_FAULT& fault) {
                list_fault.found = true;
                list_fault.fault = fault;
                m_filling = false;
                if (m_list == NODES)
                    m_names = {};
            }
        }
        m_element = JSON();
    }

    void check(std::size_t index) {
        const PLACE list{nullptr, m_list == NODES ? "m_nodes" : "m_pins", 0};
        const PLACE place = list.element(index);
        if (m_list == PINS) {
            LAYOUT_CHECK::end_point(m_element, place, false);
            return;
        }
        LAYOUT_CHECK::node(m_element, place);
        const std::string& name = find_member(m_element, "m_name")->get_ref<const std::string&>();
        auto [it, inserted] = m_names.emplace(name, index);
        if (!inserted)
            LAYOUT_CHECK::fault(place.member("m_name"), "node name " + in_quotes(name) +
                                                            " is given twice (first at " +
                                                            list.element(it->second).text() + ")");
    }

    JSON& m_root;
    FIO_JSON_PATH& m_path;
    CHECKED_READER& m_reader;
    std::vector<JSON*> m_stack;
    std::string m_key;
    LIST m_list = NONE;
    JSON* m_list_array = nullptr; // the top level's member that holds the list being read
    JSON m_element;
    std::size_t m_count[2] = {0, 0};
    LAYOUT_CHECK::LIST_FAULT m_faults[2];
    bool m_filling = true;
    // node name -> the index where it was first given
    std::unordered_map<std::string, std::size_t> m_names;
};

std::string fault_line(const std::string& file, const std::string& place, const std::string& text) {
    std::string line = file + ": ";
    if (!place.empty())
        line += fio_one_line(place) + ": ";
    return line + fio_one_line(text);
}

// The fault line of a text that did not read, "" for one that did.
std::string read_text(const std::string& text, const std::string& file_label, CHECKED_READER& reader) {
    JSON root;
    FIO_JSON_PATH path;
    try {
        STREAM_READER events(root, path, reader);
        JSON::sax_parse(text, &events);
        LAYOUT_CHECK::top(root, events.nodes_fault(), events.pins_fault());
    } catch (const JSON::parse_error& error) {
        return fault_line(file_label, "", cmp_describe_json_parse_error(error.what(), error.byte));
    } catch (const JSON::out_of_range& error) {
        const FIO_JSON_FAULT fault = fio_json_number_fault(path.place(), error.what());
        return fault_line(file_label, fault.place, fault.text);
    } catch (const FIO_JSON_FAULT& fault) {
        return fault_line(file_label, fault.place, fault.text);
    } catch (const SHAPE_FAULT& fault) {
        return fault_line(file_label, fault.place, fault.text);
    } catch (const JSON::exception& error) {
        return fault_line(file_label, path.place(), std::string("not valid JSON (") + error.what() + ")");
    }
    reader.top(root);
    return std::string();
}

} // namespace

std::string bsg_read_netlist_json_text(const std::string& text, const std::string& file_label,
                                       BSG_NETLIST& netlist) {
    CHECKED_READER reader(netlist);
    std::string fault;
    try {
        fault = read_text(text, file_label, reader);
    } catch (...) {
        reader.undo();
        throw;
    }
    if (!fault.empty())
        reader.undo();
    return fault;
}

std::string bsg_read_netlist_json_file(const std::string& path, BSG_NETLIST& netlist) {
    std::string text;
    switch (FIO_FILE_SYSTEM::read_regular_file(path, text)) {
    case FIO_READ_OK:
        return bsg_read_netlist_json_text(text, path, netlist);
    case FIO_READ_NOT_REGULAR:
        return fault_line(path, "", "not a regular file");
    case FIO_READ_FAILED:
        break;
    }
    return fault_line(path, "", "cannot be read");
}

namespace {

// JSON text handed to a stream in blocks of about this size.
constexpr std::size_t JSON_BLOCK = 1 << 16;

// The netlist's JSON text written as it is walked, straight from the nodes, ports and pins, with no
// element tree in between: the bytes are those of the whole tree's dump(2) (two blanks a level, ", "
// after a key's colon, "{}" and "[]" for empty ones, strings escaped as the tree escapes them).
class JSON_WRITER {
public:
    explicit JSON_WRITER(std::ostream& os) : m_os(&os) { m_text.reserve(2 * JSON_BLOCK); }
    // A writer into its own text alone (text()), handed on by its owner.
    JSON_WRITER() = default;

    void raw(std::string_view text) { m_text.append(text.data(), text.size()); }
    void number(long value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        m_text.append(digits, static_cast<std::size_t>(end - digits));
    }
    void string(std::string_view text) {
        // Plain ASCII without quotes, back slashes or control characters stands as it is; anything else
        // is escaped (and its UTF-8 checked) by the tree's own dump.
        for (const char c : text) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') {
                escaped(text);
                return;
            }
        }
        m_text += '"';
        m_text.append(text.data(), text.size());
        m_text += '"';
    }
    // Opens the next member of an object (`first`: its first) or element of an array at `level`.
    void next(bool& first, char open, int level) {
        if (first) {
            m_text += open;
            m_text += '\n';
            first = false;
        } else {
            m_text.append(",\n", 2);
        }
        m_text.append(static_cast<std::size_t>(level) * 2, ' ');
    }
    void key(bool& first, int level, std::string_view name) {
        next(first, '{', level);
        string(name);
        m_text.append(": ", 2);
    }
    // Closes an object or array of members at `level` + 1; `first` still set: it had none.
    void close(bool first, char open, char close, int level) {
        if (first) {
            m_text += open;
        } else {
            m_text += '\n';
            m_text.append(static_cast<std::size_t>(level) * 2, ' ');
        }
        m_text += close;
    }
    void drain_if_full() {
        if (m_text.size() >= JSON_BLOCK)
            finish();
    }
    void finish() {
        m_os->write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
        m_text.clear();
    }
    std::string& text() { return m_text; }
    // What is pending, then the text, to the stream.
    void write_through(std::string_view text) {
        finish();
        m_os->write(text.data(), static_cast<std::streamsize>(text.size()));
    }

private:
    void escaped(std::string_view text) {
        try {
            m_text += JSON(std::string(text)).dump();
        } catch (const JSON::type_error& error) {
            throw json::Exception(std::string("a name is not valid UTF-8 (") + error.what() + ")");
        }
    }

    std::ostream* m_os = nullptr;
    std::string m_text;
};

// The member "m_properties" of an object at `level`, when the set has any.
void write_properties(JSON_WRITER& out, bool& first, int level, const BSG_PROPERTY_SET& set) {
    if (set.empty())
        return;
    out.key(first, level + 1, "m_properties");
    bool none = true;
    set.for_each(
        [&](const std::string& key, std::int32_t value) {
            out.key(none, level + 2, key);
            out.number(value);
        },
        [&](const std::string& key, const std::string& value) {
            out.key(none, level + 2, key);
            out.string(value);
        });
    out.close(none, '{', '}', level + 1);
}

// An end point's object at `level`: a port's with its connection type.
void write_end_point(JSON_WRITER& out, int level, BSG_END_POINT& end_point, const BSG_PORT* port) {
    bool first = true;
    out.key(first, level + 1, "m_direction");
    out.string(BSG_END_POINT::direction_to_str(end_point.get_direction()));
    out.key(first, level + 1, "m_name");
    out.string(end_point.get_name());
    out.key(first, level + 1, "m_bus_index");
    out.number(end_point.get_bus_index());
    if (const BSG_NET* net = end_point.get_net()) {
        out.key(first, level + 1, "m_net");
        out.string(net->get_name());
    }
    write_properties(out, first, level, *end_point.get_properties());
    if (port != nullptr) {
        out.key(first, level + 1, "m_connection_type");
        out.string(BSG_PORT::connection_type_to_str(port->get_connection_type()));
    }
    out.close(first, '{', '}', level);
}

// A node's object at `level`. A repeated parameter name keeps the place of its first occurrence and
// the value of its last.
void write_node(JSON_WRITER& out, int level, BSG_NODE& node) {
    bool first = true;
    write_properties(out, first, level, *node.get_properties());
    out.key(first, level + 1, "m_type");
    out.string(node.get_node_type());
    out.key(first, level + 1, "m_name");
    out.string(node.get_name());
    const BSG_NODE::PARAMETERS& parameters = node.get_parameters();
    if (!parameters.empty()) {
        out.key(first, level + 1, "m_parameters");
        bool none = true;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const std::string& name = parameters[i].first;
            bool repeated = false;
            for (std::size_t j = 0; j < i && !repeated; ++j)
                repeated = parameters[j].first == name;
            if (repeated)
                continue;
            const std::string* value = &parameters[i].second;
            for (std::size_t j = i + 1; j < parameters.size(); ++j)
                if (parameters[j].first == name)
                    value = &parameters[j].second;
            out.key(none, level + 2, name);
            out.string(*value);
        }
        out.close(none, '{', '}', level + 1);
    }
    const BSG_NODE::PORTS& ports = node.get_ports();
    if (!ports.empty()) {
        out.key(first, level + 1, "m_ports");
        bool none = true;
        for (BSG_PORT* port : ports) {
            out.next(none, '[', level + 2);
            write_end_point(out, level + 2, *port, port);
        }
        out.close(none, '[', ']', level + 1);
    }
    out.close(first, '{', '}', level);
}

// The nodes' texts are made a run of nodes at a time, side by side on the writer's threads, a round of
// runs at a time, and handed on in order: the text is the same whatever the number of threads, and no more
// than one round's text is held.
constexpr std::size_t NODES_PER_RUN = 256;

// The elements of "m_nodes" (nodes by descending name), the first opening the array.
void write_nodes(JSON_WRITER& out, BSG_NETLIST& netlist) {
    BSG_LARGE_VECTOR<BSG_NODE*> nodes;
    BSG_LARGE_VECTOR<std::string_view> names;
    netlist.get_nodes(nodes, names);
    names = {};
    const unsigned threads = bsg_threads_for(nodes.size());
    const std::size_t runs = (nodes.size() + NODES_PER_RUN - 1) / NODES_PER_RUN;
    struct RUN {
        JSON_WRITER text;
        std::exception_ptr failure;
    };
    std::vector<RUN> round(threads * 8);
    for (std::size_t first_run = 0; first_run < runs; first_run += round.size()) {
        const std::size_t count = std::min(round.size(), runs - first_run);
        auto make = [&](unsigned, std::size_t r) {
            RUN& run = round[r];
            run.text.text().clear();
            run.failure = nullptr;
            const std::size_t begin = (first_run + r) * NODES_PER_RUN;
            const std::size_t end = std::min(nodes.size(), begin + NODES_PER_RUN);
            // Every element but the very first opens with its comma: what the runs make stands side by side.
            bool opening = begin == 0;
            try {
                for (std::size_t i = begin; i < end; ++i) {
                    run.text.next(opening, '[', 2);
                    write_node(run.text, 2, *nodes[i]);
                }
            } catch (...) {
                run.failure = std::current_exception();
            }
        };
        if (threads <= 1)
            for (std::size_t r = 0; r < count; ++r)
                make(0, r);
        else
            bsg_run_ranges(count, threads, make);
        for (std::size_t r = 0; r < count; ++r) {
            if (round[r].failure)
                std::rethrow_exception(round[r].failure);
            out.write_through(round[r].text.text());
        }
    }
}

} // namespace

void bsg_write_netlist_json(std::ostream& os, BSG_NETLIST& netlist) {
    // The members of BSG_NETLIST::dump_json_obj, in its order and with its omissions.
    JSON_WRITER out(os);
    bool first = true;
    out.key(first, 1, "m_design_name");
    out.string(netlist.get_design_name());
    if (!netlist.get_node_map().empty()) {
        out.key(first, 1, "m_nodes");
        write_nodes(out, netlist);
        out.close(false, '[', ']', 1);
    }
    const BSG_NETLIST::PINS& pins = netlist.get_pins();
    if (!pins.empty()) {
        out.key(first, 1, "m_pins");
        bool none = true;
        for (BSG_PIN* pin : pins) {
            out.next(none, '[', 2);
            write_end_point(out, 2, *pin, nullptr);
            out.drain_if_full();
        }
        out.close(none, '[', ']', 1);
    }
    write_properties(out, first, 0, *netlist.get_properties());
    out.close(first, '{', '}', 0);
    out.raw("\n");
    out.finish();
}

std::string bsg_write_netlist_json_text(BSG_NETLIST& netlist) {
    std::ostringstream text;
    bsg_write_netlist_json(text, netlist);
    return std::move(text).str();
}
