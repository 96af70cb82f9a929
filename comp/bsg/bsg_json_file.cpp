#include "bsg_json_file_export.h"

#include "bsg_end_point_export.h"
#include "bsg_netlist_export.h"
#include "compframe/cmp_project_stream.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_json.h"
#include "jsonelement/json_element.h"

#include <initializer_list>
#include <map>
#include <string>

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

// Checks that a netlist tree has the layout that BSG_NETLIST::load_json_obj reads, so that reading it
// cannot fail half-way: every key known, every value of its kind, every text one the model knows.
class LAYOUT_CHECK {
public:
    void netlist(const JSON& root) {
        if (!root.is_object())
            fault("", "a netlist object expected");
        keys(root, "", {"m_design_name", "m_nodes", "m_pins", "m_properties"});
        optional_string(root, "", "m_design_name");
        properties(root, "");
        if (const JSON* nodes = optional_array(root, "", "m_nodes")) {
            std::map<std::string, std::string> first_place; // node name -> where it was first given
            for (std::size_t i = 0; i < nodes->size(); ++i) {
                const std::string place = element_place("m_nodes", i);
                node((*nodes)[i], place);
                const std::string& name = (*nodes)[i].at("m_name").get_ref<const std::string&>();
                auto [it, inserted] = first_place.emplace(name, place);
                if (!inserted)
                    fault(member_place(place, "m_name"),
                          "node name " + in_quotes(name) + " is given twice (first at " + it->second + ")");
            }
        }
        if (const JSON* pins = optional_array(root, "", "m_pins"))
            for (std::size_t i = 0; i < pins->size(); ++i)
                end_point((*pins)[i], element_place("m_pins", i), false);
    }

private:
    [[noreturn]] static void fault(const std::string& place, const std::string& text) {
        throw SHAPE_FAULT{place, text};
    }

    static void keys(const JSON& object, const std::string& place, std::initializer_list<const char*> known) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool is_known = false;
            for (const char* key : known)
                is_known = is_known || it.key() == key;
            if (!is_known)
                fault(member_place(place, it.key()), "unknown key");
        }
    }

    static const JSON* member(const JSON& object, const char* key) {
        auto found = object.find(key);
        return found == object.end() || found->is_null() ? nullptr : &*found;
    }

    static const JSON* optional_string(const JSON& object, const std::string& place, const char* key) {
        const JSON* value = member(object, key);
        if (value != nullptr && !value->is_string())
            fault(member_place(place, key), "a string expected");
        return value;
    }

    static const JSON* optional_array(const JSON& object, const std::string& place, const char* key) {
        const JSON* value = member(object, key);
        if (value != nullptr && !value->is_array())
            fault(member_place(place, key), "an array expected");
        return value;
    }

    static void required_string(const JSON& object, const std::string& place, const char* key) {
        if (member(object, key) == nullptr)
            fault(place, "missing key " + in_quotes(key));
        optional_string(object, place, key);
    }

    static void properties(const JSON& owner, const std::string& place) {
        const JSON* set = member(owner, "m_properties");
        if (set == nullptr)
            return;
        const std::string set_place = member_place(place, "m_properties");
        if (!set->is_object())
            fault(set_place, "an object expected");
        for (auto it = set->begin(); it != set->end(); ++it)
            if (!it->is_number() && !it->is_string())
                fault(member_place(set_place, it.key()), "a number or a string expected");
    }

    static void node(const JSON& element, const std::string& place) {
        if (!element.is_object())
            fault(place, "a node object expected");
        keys(element, place, {"m_properties", "m_type", "m_name", "m_parameters", "m_ports"});
        properties(element, place);
        required_string(element, place, "m_type");
        required_string(element, place, "m_name");
        if (const JSON* parameters = member(element, "m_parameters")) {
            const std::string parameters_place = member_place(place, "m_parameters");
            if (!parameters->is_object())
                fault(parameters_place, "an object expected");
            for (auto it = parameters->begin(); it != parameters->end(); ++it)
                if (!it->is_string())
                    fault(member_place(parameters_place, it.key()), "a string expected");
        }
        if (const JSON* ports = optional_array(element, place, "m_ports"))
            for (std::size_t i = 0; i < ports->size(); ++i)
                end_point((*ports)[i], element_place(member_place(place, "m_ports"), i), true);
    }

    static void end_point(const JSON& element, const std::string& place, bool is_port) {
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
                fault(member_place(place, "m_direction"), "unknown direction " + in_quotes(text));
        }
        optional_string(element, place, "m_name");
        if (const JSON* bus_index = member(element, "m_bus_index"); bus_index != nullptr && !bus_index->is_number())
            fault(member_place(place, "m_bus_index"), "a number expected");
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
                fault(member_place(place, "m_connection_type"), "unknown connection type " + in_quotes(text));
        }
    }
};

// Builds the tree from the parser's events, the path following along: a key given twice in one object,
// a number beyond the 32-bit range and nesting too deep are faults placed by the path. Members are
// appended without a search, since the path has refused a repeated key already.
class STRICT_TREE_BUILDER {
public:
    STRICT_TREE_BUILDER(JSON& root, FIO_JSON_PATH& path) : m_root(root), m_path(path) {}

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
    bool end_object() {
        m_path.on_end(depth() - 1);
        m_stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        m_path.on_start(depth(), true);
        m_stack.push_back(place(JSON(JSON::value_t::array)));
        return true;
    }
    bool end_array() {
        m_path.on_end(depth() - 1);
        m_stack.pop_back();
        return true;
    }

    // The parser's own faults (text that is not JSON, a number beyond a double's range) are thrown as they
    // come, with their own type.
    template <class EXCEPTION>
    bool parse_error(std::size_t, const std::string&, const EXCEPTION& error) {
        throw error;
    }

private:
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
        return true;
    }

    // Puts the value where the parser stands: the root, the next element, or the member of the last key.
    JSON* place(JSON v) {
        if (m_stack.empty()) {
            m_root = std::move(v);
            return &m_root;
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

    JSON& m_root;
    FIO_JSON_PATH& m_path;
    std::vector<JSON*> m_stack;
    std::string m_key;
};

std::string fault_line(const std::string& file, const std::string& place, const std::string& text) {
    std::string line = file + ": ";
    if (!place.empty())
        line += fio_one_line(place) + ": ";
    return line + fio_one_line(text);
}

} // namespace

std::string bsg_read_netlist_json_text(const std::string& text, const std::string& file_label,
                                       BSG_NETLIST& netlist) {
    JSON root;
    FIO_JSON_PATH path;
    try {
        STRICT_TREE_BUILDER builder(root, path);
        JSON::sax_parse(text, &builder);
    } catch (const JSON::parse_error& error) {
        return fault_line(file_label, "", cmp_describe_json_parse_error(error.what(), error.byte));
    } catch (const JSON::out_of_range& error) {
        const FIO_JSON_FAULT fault = fio_json_number_fault(path.place(), error.what());
        return fault_line(file_label, fault.place, fault.text);
    } catch (const FIO_JSON_FAULT& fault) {
        return fault_line(file_label, fault.place, fault.text);
    } catch (const JSON::exception& error) {
        return fault_line(file_label, path.place(), std::string("not valid JSON (") + error.what() + ")");
    }

    try {
        LAYOUT_CHECK().netlist(root);
    } catch (const SHAPE_FAULT& fault) {
        return fault_line(file_label, fault.place, fault.text);
    }

    json::UnknownElement element = json::UnknownElement::view(root);
    netlist.load_json_obj(element);
    return std::string();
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

std::string bsg_write_netlist_json_text(BSG_NETLIST& netlist) {
    json::UnknownElement root;
    netlist.dump_json_obj(root);
    try {
        return root.value().dump(2) + "\n";
    } catch (const JSON::type_error& error) {
        throw json::Exception(std::string("a name is not valid UTF-8 (") + error.what() + ")");
    }
}
