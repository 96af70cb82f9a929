#include "compframe/cmp_project.h"

#include "assignbase/acf_variable.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_netlist_builder.h"
#include "atomnet/cdb_atom_types.h"
#include "atomsettings/cga_atom_defaults.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "blockcfgbase/dbcm_db_manager.h"
#include "blockcfgbase/dbcm_model.h"
#include "blockcfgdb/u2b_config_db.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_batch_queue.h"
#include "compframe/cmp_fit_stamp.h"
#include "compframe/cmp_names.h"
#include "compframe/cmp_pin_pads.h"
#include "compframe/cmp_project_stream.h"
#include "compframe/cmp_project_values.h"
#include "containers/ztl_hashed_index.h"
#include "devicebase/dev_database.h"
#include "devicebase/dev_device_data.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_part_manager.h"
#include "devicetext/dev_strings.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_json.h"
#include "filecore/fio_path.h"
#include "gencore/gen_env.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_section.h"
#include "logicstore/logdb_database.h"
#include "netcore/cdb_ram_content.h"
#include "netutil/cut_parameter_util.h"
#include "netutil/cut_ram_util.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_report.h"
#include "routenet/cdb_re_netlist.h"
#include "routenet/cdb_re_netlist_builder.h"
#include "settingsfile/cfg_settings.h"
#include "ztl_bool_vector_sys.h"

#include <nlohmann/json.hpp>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

const char* const CMP_PROJECT_FILE_NAME = "project.json";
const char* const CMP_SETTINGS_FILE_NAME = "zentor.ini";
const char* const CMP_OUTPUT_FOLDER_NAME = "output";

namespace {

using JSON = nlohmann::json;

constexpr long long ALL_ONES = 0xFFFFFFFFLL;
// Report types installed for the revision: the current (fit) report and the flow (compiler) report.
constexpr int CURRENT_REPORT_TYPE = 8;
constexpr int FLOW_REPORT_TYPE = 1;

// ---------------------------------------------------------------------------------------------------
// Faults: one message, "<place>: <text>"; the caller adds the file.

struct LOAD_FAULT {
    std::string place;
    std::string text;
};

// A place in the file ("atoms[3].settings.enum"), built only when a fault names it: a key or an index
// below a parent place that outlives it. Never copied, so that parents stay where they are.
class PLACE {
public:
    // A top-level key, or "" for the whole file.
    PLACE(const char* key) : m_key(key) {}
    // A place given as text.
    explicit PLACE(std::string text) : m_owned(std::move(text)), m_key(m_owned) {}
    PLACE(const PLACE* parent, std::string_view key) : m_parent(parent), m_key(key) {}
    PLACE(const PLACE* parent, std::size_t index) : m_parent(parent), m_index(index), m_is_index(true) {}
    PLACE(const PLACE&) = delete;
    PLACE& operator=(const PLACE&) = delete;

    std::string text() const {
        std::string parent = m_parent != nullptr ? m_parent->text() : std::string();
        if (m_is_index)
            return parent + "[" + std::to_string(m_index) + "]";
        if (parent.empty())
            return std::string(m_key);
        return parent + "." + std::string(m_key);
    }

private:
    const PLACE* m_parent = nullptr;
    std::string m_owned;
    std::string_view m_key;
    std::size_t m_index = 0;
    bool m_is_index = false;
};

[[noreturn]] void fault(const PLACE& place, const std::string& text) {
    throw LOAD_FAULT{place.text(), text};
}

PLACE member(const PLACE& place, std::string_view key) {
    return PLACE(&place, key);
}

PLACE element(const PLACE& place, std::size_t index) {
    return PLACE(&place, index);
}

std::string in_quotes(const std::string& text) {
    return "\"" + text + "\"";
}

// One value of a record read from the event stream: a scalar with its value, an array with its elements
// (scalars, or containers by kind only), or an object by kind only. It answers as the JSON library's
// values do, so that the readers below take either.
class SLOT {
public:
    using value_t = JSON::value_t;

    value_t type() const { return m_type; }
    bool is_null() const { return m_type == value_t::null; }
    bool is_string() const { return m_type == value_t::string; }
    bool is_boolean() const { return m_type == value_t::boolean; }
    bool is_number_integer() const {
        return m_type == value_t::number_integer || m_type == value_t::number_unsigned;
    }
    bool is_number_unsigned() const { return m_type == value_t::number_unsigned; }
    bool is_object() const { return m_type == value_t::object; }
    bool is_array() const { return m_type == value_t::array; }

    template <typename T> T get() const {
        if constexpr (std::is_same_v<T, bool>)
            return m_bool;
        else if constexpr (std::is_same_v<T, std::string>)
            return m_text;
        else
            return m_type == value_t::number_unsigned ? static_cast<T>(m_unsigned) : static_cast<T>(m_signed);
    }
    template <typename T> const std::string& get_ref() const { return m_text; }
    std::size_t size() const { return m_item_count; }
    const SLOT& operator[](std::size_t i) const { return m_items[i]; }

    void set_null() { m_type = value_t::null; }
    void set_bool(bool value) {
        m_type = value_t::boolean;
        m_bool = value;
    }
    void set_signed(long long value) {
        m_type = value_t::number_integer;
        m_signed = value;
    }
    void set_unsigned(unsigned long long value) {
        m_type = value_t::number_unsigned;
        m_unsigned = value;
    }
    void set_float() { m_type = value_t::number_float; }
    void set_string(std::string_view text) {
        m_type = value_t::string;
        m_text.assign(text.data(), text.size());
    }
    // A container known by kind; an array collects its elements with add_item.
    void set_container(value_t type) {
        m_type = type;
        m_item_count = 0;
    }
    // Items are kept for reuse beyond the count; a reused one reads as new once it is set.
    SLOT& add_item() {
        if (m_item_count == m_items.size())
            m_items.emplace_back();
        SLOT& item = m_items[m_item_count++];
        item.m_type = value_t::discarded;
        return item;
    }

private:
    value_t m_type = value_t::discarded;
    bool m_bool = false;
    long long m_signed = 0;
    unsigned long long m_unsigned = 0;
    std::string m_text;
    std::vector<SLOT> m_items;
    std::size_t m_item_count = 0;
};

// An object read from the event stream: its known keys' values, each at most once (a second key is a
// fault of the event stream). Unknown keys are faults when they are read, so check_keys finds none.
template <std::size_t N> struct RECORD {
    explicit RECORD(const std::array<const char*, N>& key_names) : names(key_names) {
        for (std::size_t i = 0; i < N; ++i)
            keys[i] = names[i];
    }

    // The index of the key, or N. The keys of a record differ in their first letters or their lengths,
    // so that mostly only the key that matches is compared whole.
    std::size_t index_of(std::string_view key) const {
        for (std::size_t i = 0; i < N; ++i)
            if (key.size() == keys[i].size() && (key.empty() || key[0] == keys[i][0]) && key == keys[i])
                return i;
        return N;
    }
    // A key written as the record's own name of it is found by its address first.
    std::size_t index_of(const char* key) const {
        for (std::size_t i = 0; i < N; ++i)
            if (key == names[i])
                return i;
        return index_of(std::string_view(key));
    }
    void clear() { present = 0; }
    bool is_object() const { return true; }
    JSON::value_t type() const { return JSON::value_t::object; }

    std::array<const char*, N> names;
    std::array<std::string_view, N> keys;
    std::array<SLOT, N> slots;
    std::uint32_t present = 0; // bit i: slots[i] was read
};

template <std::size_t N> const SLOT* find_key(const RECORD<N>& record, const char* key) {
    std::size_t i = record.index_of(key);
    return i < N && (record.present >> i & 1) != 0 ? &record.slots[i] : nullptr;
}

template <std::size_t N>
void check_keys(const RECORD<N>&, const PLACE&, std::initializer_list<const char*>) {}

const char* kind_name(JSON::value_t type) {
    switch (type) {
    case JSON::value_t::null:
        return "null";
    case JSON::value_t::object:
        return "an object";
    case JSON::value_t::array:
        return "an array";
    case JSON::value_t::string:
        return "a string";
    case JSON::value_t::boolean:
        return "a boolean";
    case JSON::value_t::number_integer:
    case JSON::value_t::number_unsigned:
        return "an integer";
    case JSON::value_t::number_float:
        return "a number with a fraction";
    default:
        return "an unknown value";
    }
}

template <typename V> const char* kind_of(const V& value) {
    return kind_name(value.type());
}

template <typename V> [[noreturn]] void wrong_kind(const PLACE& place, const char* expected, const V& value) {
    fault(place, std::string("expected ") + expected + ", found " + kind_of(value));
}

template <typename V> const V& expect_object(const V& value, const PLACE& place) {
    if (!value.is_object())
        wrong_kind(place, "an object", value);
    return value;
}

template <typename V> const V& expect_array(const V& value, const PLACE& place) {
    if (!value.is_array())
        wrong_kind(place, "an array", value);
    return value;
}

// Every key of the object must be one of the allowed ones.
void check_keys(const JSON& object, const PLACE& place, std::initializer_list<const char*> allowed) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* key : allowed)
            known = known || it.key() == key;
        if (!known)
            fault(member(place, it.key()), "unknown key");
    }
}

const JSON* find_key(const JSON& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

template <typename R> const auto& require_key(const R& object, const char* key, const PLACE& place) {
    const auto* value = find_key(object, key);
    if (value == nullptr)
        fault(place, std::string("missing key ") + in_quotes(key));
    return *value;
}

template <typename V>
long long get_integer(const V& value, const PLACE& place, long long min, long long max) {
    long long number = 0;
    if (value.is_number_unsigned()) {
        auto u = value.template get<unsigned long long>();
        if (u > static_cast<unsigned long long>(max))
            fault(place,
                  std::to_string(u) + " is out of range " + std::to_string(min) + ".." + std::to_string(max));
        number = static_cast<long long>(u);
    } else if (value.is_number_integer()) {
        number = value.template get<long long>();
    } else {
        wrong_kind(place, "an integer", value);
    }
    if (number < min || number > max)
        fault(place, std::to_string(number) + " is out of range " + std::to_string(min) + ".." +
                         std::to_string(max));
    return number;
}

// A number of the name catalogue: an integer in min..max, or a name of the kind's table.
template <typename V>
long long get_named(const V& value, const PLACE& place, CMP_NAME_KIND kind, long long min, long long max,
                    CGA_DATA_KIND setting_kind = CGA_KIND_ENUM) {
    if (!value.is_string())
        return get_integer(value, place, min, max);
    const std::string& name = value.template get_ref<const std::string&>();
    int number = 0;
    if (!cmp_find_named_number(kind, name, &number, setting_kind))
        fault(place, std::string("unknown ") + cmp_name_kind_text(kind) + " " + in_quotes(name));
    return number;
}

template <typename V> const std::string& get_string(const V& value, const PLACE& place) {
    if (!value.is_string())
        wrong_kind(place, "a string", value);
    return value.template get_ref<const std::string&>();
}

template <typename V> bool get_bool(const V& value, const PLACE& place) {
    if (!value.is_boolean())
        wrong_kind(place, "a boolean", value);
    return value.template get<bool>();
}

// A key of the settings of one kind: a decimal id ("15") or a setting name of the kind.
int get_id_key(const std::string& key, const PLACE& place, CGA_DATA_KIND kind) {
    int id = 0;
    if (!key.empty() && key.size() <= 9 && std::all_of(key.begin(), key.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        }))
        return std::stoi(key);
    if (!cmp_find_named_number(CMP_NAME_KIND::SETTING, key, &id, kind))
        fault(place, "expected a decimal id as key, found " + in_quotes(key));
    return id;
}

bool iequals(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// ---------------------------------------------------------------------------------------------------
// The project as read, before anything is installed.

struct OPTION_SPEC {
    ACF_VARIABLE_TYPE_ENUM var;
    HDB_OPTION_KIND kind;
    std::string text;
};

struct SECTION_SPEC {
    ACF_SECTION_TYPE_ENUM type;
    std::string name;
    std::vector<OPTION_SPEC> options;
    std::vector<SECTION_SPEC> sections;
};

struct INSTANCE_SPEC {
    std::string path;
    std::vector<OPTION_SPEC> options;
};

struct TERM_REF {
    unsigned atom;
    int port;
    unsigned short index;
};

struct SETTING_SPEC {
    CGA_DATA_KIND kind;
    int id;
    long long number = 0;
    std::string text;
    std::vector<long long> values;
    std::vector<TERM_REF> oterms;
};

enum PIN_KIND { PIN_NONE, PIN_IN, PIN_OUT, PIN_BIDIR };

// The RAM utility's facts of a RAM atom ("ram" in the file): port modes and ranges, initial content and
// the slices its data outputs hold.
struct RAM_PORT_SPEC {
    std::vector<int> flags;
    bool has_range = false;
    ulong32 first = 0, last = 0, width = 0;
};

struct RAM_SLICE_SPEC {
    int port = 0;
    unsigned short index = 0;
    std::string name;
    ulong32 width = 0, depth = 0, bit = 0, first = 0, last = 0;
    std::string mif;
};

// The logical line that a physical input line of the atom carries in its block.
struct RAM_LINE_SPEC {
    int port = 0;
    unsigned short line = 0;
    int logical = 0;
};

struct RAM_SPEC {
    bool present = false;
    int block = -1; // the block kind the RAM was mapped to; -1: not given
    RAM_PORT_SPEC ports[2];
    std::string content;
    std::vector<RAM_SLICE_SPEC> slices;
    int physical_port = -1; // the block port the atom occupies (0 A, 1 B); -1: not given
    std::vector<RAM_LINE_SPEC> lines;
    std::string place; // where the file gives it ("atoms[3].ram"), for the faults of its files
};

struct ATOM_SPEC {
    unsigned id;
    CDB_ATOM_TYPE type;
    std::string name;
    std::string hpath;
    PIN_KIND pin = PIN_NONE;
    ulong32 gid = ZEN_ALL_ONES;
    int element = 0;
    std::vector<int> bits;
    std::vector<SETTING_SPEC> settings;
    std::vector<CUT_ATOM_PARAMETER> parameters;
    RAM_SPEC ram;

    // Swaps each field with the other atom's; a RAM's facts only where one of the two has them.
    void swap(ATOM_SPEC& other) noexcept {
        std::swap(id, other.id);
        std::swap(type, other.type);
        name.swap(other.name);
        hpath.swap(other.hpath);
        std::swap(pin, other.pin);
        std::swap(gid, other.gid);
        std::swap(element, other.element);
        bits.swap(other.bits);
        settings.swap(other.settings);
        parameters.swap(other.parameters);
        if (ram.present || other.ram.present)
            std::swap(ram, other.ram);
    }
};

struct CONNECTION_SPEC {
    bool has_source = false;
    TERM_REF from{};
    TERM_REF to{};
    int constant = 0; // 1 VCC, 2 GND
    bool inverted = false;
    int global = -1; // the global type of a global input; -1: not global
    int usage = -1;  // a usage the input gets besides its port; -1: none
};

struct RE_NODE_SPEC {
    int type;
    ulong32 gid;
    bool has_atom = false;
    unsigned atom = 0;
};

// 20 bytes a link (a design has more links than atoms): node positions up to 0x7FFFFFFF, ports up to
// their largest types, the input place up to 0xFFFF, as read.
struct RE_LINK_SPEC {
    std::uint32_t from;
    std::uint32_t to;
    std::int32_t out_index = -1; // the output's bus index; -1: the node's first output of the port
    std::uint16_t out_port;
    std::uint16_t in_port;
    std::uint16_t place;
};
static_assert(DB_MAX_OUTPUT_PORT_TYPE <= 0xFFFF && DB_MAX_INPUT_PORT_TYPE <= 0xFFFF,
              "a routing link's ports fit its 16-bit fields");

// A hard block's configuration ("hard_blocks" in the file): its atoms, the enum and bit-vector settings
// of its block-configuration atom, and its port mapping as (physical type, physical index, logical type,
// logical index).
struct HARD_BLOCK_SPEC {
    std::vector<unsigned> atoms;
    std::vector<SETTING_SPEC> settings;
    std::vector<std::array<int, 4>> ports;
};

struct PROJECT_SPEC {
    std::string revision;
    std::string chip_name;
    DEV_FAMILY_ENUM family = DEV_FAMILY_INVALID;
    DEV_FAMILY_ENUM base_family = DEV_FAMILY_INVALID;
    std::string device;
    DEV_PART_ENUM part = DEV_PART_INVALID;
    std::vector<OPTION_SPEC> chip_options;
    std::vector<OPTION_SPEC> cap_options;
    // The parts the migration options (TECHNOLOGY_MIGRATION_DEVICES, MIGRATION_DEVICES) name.
    std::set<std::string> migration_targets;
    std::vector<SECTION_SPEC> sections;
    std::vector<INSTANCE_SPEC> instances;
    // Entries earlier compile stages left in the log database: kind and values.
    std::vector<std::pair<int, std::vector<std::string>>> log_entries;
    std::vector<HARD_BLOCK_SPEC> hard_blocks;
    // The block configuration model ("block_configuration"); null when the file has none.
    std::unique_ptr<DBCM_CHIP> block_configuration;
    // The block configuration's port map: the block port ids of atom terms (input or not).
    struct PORT_MAP_SPEC {
        TERM_REF term;
        bool input;
        std::uint32_t uid;
        std::size_t index; // in the file's list
    };
    std::vector<PORT_MAP_SPEC> block_port_map;
    std::vector<ATOM_SPEC> atoms;
    std::vector<CONNECTION_SPEC> connections;
    bool has_routing = false;
    std::vector<RE_NODE_SPEC> re_nodes;
    std::vector<RE_LINK_SPEC> re_links;
    std::string top_entity;
    std::optional<CMP_FIT_STAMP> fit_stamp; // a fitted project's "fit_stamp"

    // Read from the event stream: the atom netlist built while reading (its atoms, pins, locations,
    // bits and connections; instance names come at install), the id after the largest, and what is
    // installed on top of it.
    struct STAGED_SETTING {
        std::size_t atom_index;
        unsigned atom_id;
        SETTING_SPEC setting;
    };
    std::unique_ptr<CDB_ATOM_NETLIST> netlist;
    unsigned next_id = 0;
    std::size_t connection_count = 0;
    std::vector<std::pair<unsigned, RAM_SPEC>> rams;
    std::vector<STAGED_SETTING> settings;
    std::vector<std::pair<unsigned, std::vector<CUT_ATOM_PARAMETER>>> parameters; // by atom id
};

// ---------------------------------------------------------------------------------------------------
// Readers of the parts of the file.

// The term at entries first to first + 2 of the array: atom id, port and index.
template <typename V> TERM_REF read_term_at(const V& value, std::size_t first, const PLACE& place, bool input) {
    TERM_REF term;
    term.atom = static_cast<unsigned>(get_integer(value[first], element(place, first), 0, ALL_ONES - 1));
    term.port = static_cast<int>(get_named(value[first + 1], element(place, first + 1),
                                           input ? CMP_NAME_KIND::INPUT_PORT : CMP_NAME_KIND::OUTPUT_PORT, 0,
                                           input ? DB_MAX_INPUT_PORT_TYPE - 1 : DB_MAX_OUTPUT_PORT_TYPE - 1));
    term.index =
        static_cast<unsigned short>(get_integer(value[first + 2], element(place, first + 2), 0, 65535));
    return term;
}

template <typename V> TERM_REF read_term(const V& value, const PLACE& place, bool input) {
    expect_array(value, place);
    if (value.size() != 3)
        fault(place, "expected [atom id, port, index], found " + std::to_string(value.size()) + " entries");
    return read_term_at(value, 0, place, input);
}

HDB_OPTION_KIND read_option_kind(const JSON& value, const PLACE& place) {
    const std::string& text = get_string(value, place);
    static const std::pair<const char*, HDB_OPTION_KIND> s_kinds[] = {{"bool", HDB_OPTION_KIND_BOOL},
                                                                      {"enum", HDB_OPTION_KIND_ENUM},
                                                                      {"int", HDB_OPTION_KIND_INT},
                                                                      {"string", HDB_OPTION_KIND_STRING},
                                                                      {"location", HDB_OPTION_KIND_LOCATION}};
    for (const auto& kind : s_kinds)
        if (text == kind.first)
            return kind.second;
    fault(place, "unknown option kind " + in_quotes(text) + " (bool, enum, int, string or location)");
}

// The variables whose readers take them in one kind only: an option of such a variable in another kind
// would be read by no one, so it is refused where it stands.
struct VARIABLE_KIND {
    int var;
    HDB_OPTION_KIND kind;
    const char* kind_name;
};
const VARIABLE_KIND s_variable_kinds[] = {{200, HDB_OPTION_KIND_LOCATION, "location"},
                                          {303, HDB_OPTION_KIND_STRING, "string"}};

void check_variable_kind(ACF_VARIABLE_TYPE_ENUM var, HDB_OPTION_KIND kind, const PLACE& place) {
    for (const VARIABLE_KIND& row : s_variable_kinds)
        if (row.var == static_cast<int>(var) && row.kind != kind) {
            const char* name = acf_variable_type_to_string(var);
            fault(place, std::string("variable ") +
                             (name != nullptr ? name : std::to_string(row.var).c_str()) +
                             " is read as kind " + in_quotes(row.kind_name) +
                             " only; an option of another kind " + "would not be applied");
        }
}

std::vector<OPTION_SPEC> read_options(const JSON* value, const PLACE& place) {
    std::vector<OPTION_SPEC> options;
    if (value == nullptr)
        return options;
    expect_array(*value, place);
    std::set<int> seen;
    for (std::size_t i = 0; i < value->size(); ++i) {
        PLACE at = element(place, i);
        const JSON& item = expect_object((*value)[i], at);
        check_keys(item, at, {"var", "kind", "value"});
        OPTION_SPEC option;
        option.var = static_cast<ACF_VARIABLE_TYPE_ENUM>(get_named(
            require_key(item, "var", at), member(at, "var"), CMP_NAME_KIND::VARIABLE, 1, 0x7FFFFFFF));
        option.kind = read_option_kind(require_key(item, "kind", at), member(at, "kind"));
        check_variable_kind(option.var, option.kind, member(at, "kind"));
        const JSON& v = require_key(item, "value", at);
        PLACE vat = member(at, "value");
        switch (option.kind) {
        case HDB_OPTION_KIND_BOOL:
            option.text = v.is_boolean() ? (v.get<bool>() ? "ON" : "OFF") : get_string(v, vat);
            break;
        case HDB_OPTION_KIND_ENUM:
            option.text =
                v.is_string() ? v.get<std::string>() : std::to_string(get_integer(v, vat, 0, 0x7FFFFFFF));
            break;
        case HDB_OPTION_KIND_INT:
            option.text = std::to_string(get_integer(v, vat, -0x80000000LL, 0x7FFFFFFF));
            break;
        case HDB_OPTION_KIND_STRING:
        case HDB_OPTION_KIND_LOCATION:
            option.text = get_string(v, vat);
            break;
        }
        if (!HDB_OPTION::is_valid_text(option.kind, option.text))
            fault(vat, in_quotes(option.text) + " is not a value of this kind");
        if (!seen.insert(option.var).second)
            fault(member(at, "var"),
                  "a second option of variable " + std::to_string(option.var) + " in this scope");
        options.push_back(std::move(option));
    }
    return options;
}

SECTION_SPEC read_section(const JSON& value, const PLACE& place, int depth) {
    if (depth > 64)
        fault(place, "sections nested too deeply");
    expect_object(value, place);
    check_keys(value, place, {"type", "name", "options", "sections"});
    SECTION_SPEC section;
    section.type =
        static_cast<ACF_SECTION_TYPE_ENUM>(get_named(require_key(value, "type", place), member(place, "type"),
                                                     CMP_NAME_KIND::SECTION_TYPE, 1, 0x7FFFFFFF));
    if (const JSON* name = find_key(value, "name"))
        section.name = get_string(*name, member(place, "name"));
    section.options = read_options(find_key(value, "options"), member(place, "options"));
    if (const JSON* subs = find_key(value, "sections")) {
        PLACE at = member(place, "sections");
        expect_array(*subs, at);
        for (std::size_t i = 0; i < subs->size(); ++i)
            section.sections.push_back(read_section((*subs)[i], element(at, i), depth + 1));
    }
    return section;
}

// A hierarchy path: parts separated by '|', none empty.
void check_path(const std::string& path, const PLACE& place) {
    if (path.empty())
        fault(place, "empty hierarchy path");
    std::size_t start = 0;
    while (true) {
        std::size_t bar = path.find('|', start);
        std::size_t end = bar == std::string::npos ? path.size() : bar;
        if (end == start)
            fault(place, "hierarchy path " + in_quotes(path) + " has an empty part");
        if (bar == std::string::npos)
            return;
        start = bar + 1;
    }
}

std::string top_of(const std::string& path) {
    return path.substr(0, path.find('|'));
}

// Atom types by table name, made for each reading (the table can be reloaded between readings).
using ATOM_TYPE_NAMES = std::unordered_map<std::string, CDB_ATOM_TYPE>;

ATOM_TYPE_NAMES atom_types_by_name() {
    ATOM_TYPE_NAMES names;
    for (const CDB_ATOM_TYPE_INFO& info : cdb_get_atom_type_table())
        names.emplace(info.name, info.type);
    return names;
}

template <typename V>
CDB_ATOM_TYPE read_atom_type(const V& value, const PLACE& place, const ATOM_TYPE_NAMES& names) {
    if (value.is_string()) {
        auto it = names.find(value.template get_ref<const std::string&>());
        if (it == names.end())
            fault(place, "unknown atom type " + in_quotes(value.template get<std::string>()));
        return it->second;
    }
    if (!value.is_number_integer() && !value.is_number_unsigned())
        wrong_kind(place, "an atom type number or name", value);
    long long number = get_integer(value, place, -0x80000000LL, 0x7FFFFFFF);
    if (cdb_find_atom_type_info(static_cast<CDB_ATOM_TYPE>(number)) == nullptr)
        fault(place, "unknown atom type " + std::to_string(number));
    return static_cast<CDB_ATOM_TYPE>(number);
}

CGA_DATA_KIND read_setting_kind(const std::string& key, const PLACE& place) {
    static const std::pair<const char*, CGA_DATA_KIND> s_kinds[] = {
        {"bitvec", CGA_KIND_BITVEC},     {"bool", CGA_KIND_BOOL},         {"enum", CGA_KIND_ENUM},
        {"enum_vec", CGA_KIND_ENUM_VEC}, {"int", CGA_KIND_INT},           {"string", CGA_KIND_STRING},
        {"uint", CGA_KIND_UINT},         {"uint_vec", CGA_KIND_UINT_VEC}, {"oterm_vec", CGA_KIND_OTERM_VEC}};
    for (const auto& kind : s_kinds)
        if (key == kind.first)
            return kind.second;
    fault(place, "unknown setting kind " + in_quotes(key) +
                     " (bitvec, bool, enum, enum_vec, int, string, uint, uint_vec or oterm_vec)");
}

// An enum setting whose values are I/O standards (which may be given by name).
bool is_io_standard_setting(int id) {
    const char* type = astr_get_enum_data_value_type(static_cast<CGA_ENUM_DATA_ENUM>(id));
    return type != nullptr && std::string_view(type) == "DEV_IO_STANDARD_ENUM";
}

SETTING_SPEC read_setting(CGA_DATA_KIND kind, int id, const JSON& value, const PLACE& place) {
    SETTING_SPEC setting;
    setting.kind = kind;
    setting.id = id;
    switch (kind) {
    case CGA_KIND_BITVEC: {
        setting.text = get_string(value, place);
        if (!std::all_of(setting.text.begin(), setting.text.end(),
                         [](char c) { return c == '0' || c == '1'; }))
            fault(place, "expected a text of 0 and 1, found " + in_quotes(setting.text));
        break;
    }
    case CGA_KIND_BOOL:
        setting.number = get_bool(value, place) ? 1 : 0;
        break;
    case CGA_KIND_ENUM:
        if (value.is_string() && is_io_standard_setting(id)) {
            setting.number = get_named(value, place, CMP_NAME_KIND::IO_STANDARD, 0, 0);
            break;
        }
        setting.number = get_integer(value, place, -0x80000000LL, 0x7FFFFFFF);
        break;
    case CGA_KIND_INT:
        setting.number = get_integer(value, place, -0x80000000LL, 0x7FFFFFFF);
        break;
    case CGA_KIND_UINT:
        setting.number = get_integer(value, place, 0, ALL_ONES);
        break;
    case CGA_KIND_STRING:
        setting.text = get_string(value, place);
        break;
    case CGA_KIND_ENUM_VEC:
    case CGA_KIND_UINT_VEC: {
        expect_array(value, place);
        bool is_uint = kind == CGA_KIND_UINT_VEC;
        for (std::size_t i = 0; i < value.size(); ++i)
            setting.values.push_back(get_integer(value[i], element(place, i), is_uint ? 0 : -0x80000000LL,
                                                 is_uint ? ALL_ONES : 0x7FFFFFFF));
        break;
    }
    case CGA_KIND_OTERM_VEC: {
        expect_array(value, place);
        for (std::size_t i = 0; i < value.size(); ++i)
            setting.oterms.push_back(read_term(value[i], element(place, i), false));
        break;
    }
    default:
        fault(place, "unknown setting kind");
    }
    return setting;
}

// The limits of a RAM's numbers: a data width is a bus of output terms (indexes below 65535), an address
// range and a logical depth are at most 2^24 words, and a logical memory at most 2^28 bits, which is more
// than any RAM of the device data holds; a larger number is a damaged file, not a design.
constexpr ulong32 RAM_MAX_WIDTH = 65535;
constexpr ulong32 RAM_MAX_DEPTH = 1u << 24;
constexpr unsigned long long RAM_MAX_BITS = 1ull << 28;

// A range of words first..last, at most RAM_MAX_DEPTH of them.
void check_word_range(ulong32 first, ulong32 last, const PLACE& place) {
    if (first > last)
        fault(member(place, "first"), "first word " + std::to_string(first) + " is above the last, " +
                                          std::to_string(last));
    if (static_cast<unsigned long long>(last) - first + 1 > RAM_MAX_DEPTH)
        fault(member(place, "last"), "range " + std::to_string(first) + ".." + std::to_string(last) +
                                         " is more than " + std::to_string(RAM_MAX_DEPTH) + " words");
}

// "ram": {"block": kind, "ports": {"a": {"flags": [...], "first": f, "last": l, "width": w}, "b": ...},
//         "content": "0101...", "slices": [{"output": [port, index], "name": path, "width": w, "depth": d,
//                                           "bit": b, "first": f, "last": l, "mif": file}, ...],
//         "physical_port": 0 or 1, "lines": [{"port": input port, "line": l, "logical": n}, ...]}
RAM_SPEC read_ram(const JSON& value, const PLACE& place) {
    expect_object(value, place);
    check_keys(value, place, {"block", "ports", "content", "slices", "physical_port", "lines"});
    RAM_SPEC ram;
    ram.present = true;
    if (const JSON* block = find_key(value, "block"))
        ram.block =
            static_cast<int>(get_named(*block, member(place, "block"), CMP_NAME_KIND::RAM_BLOCK_KIND, 0, 3));
    auto u32 = [](const JSON& v, const PLACE& at) {
        return static_cast<ulong32>(get_integer(v, at, 0, ALL_ONES));
    };
    if (const JSON* ports = find_key(value, "ports")) {
        PLACE at = member(place, "ports");
        expect_object(*ports, at);
        check_keys(*ports, at, {"a", "b"});
        for (int p = 0; p < 2; ++p) {
            const JSON* port = find_key(*ports, p == 0 ? "a" : "b");
            if (port == nullptr)
                continue;
            PLACE pat = member(at, p == 0 ? "a" : "b");
            expect_object(*port, pat);
            check_keys(*port, pat, {"flags", "first", "last", "width"});
            if (const JSON* flags = find_key(*port, "flags")) {
                PLACE fat = member(pat, "flags");
                expect_array(*flags, fat);
                for (std::size_t i = 0; i < flags->size(); ++i)
                    ram.ports[p].flags.push_back(
                        static_cast<int>(get_integer((*flags)[i], element(fat, i), 0, 86)));
            }
            if (find_key(*port, "width") != nullptr) {
                ram.ports[p].has_range = true;
                ram.ports[p].first = u32(require_key(*port, "first", pat), member(pat, "first"));
                ram.ports[p].last = u32(require_key(*port, "last", pat), member(pat, "last"));
                ram.ports[p].width = static_cast<ulong32>(
                    get_integer(require_key(*port, "width", pat), member(pat, "width"), 1, RAM_MAX_WIDTH));
                check_word_range(ram.ports[p].first, ram.ports[p].last, pat);
            }
        }
    }
    if (const JSON* content = find_key(value, "content")) {
        PLACE at = member(place, "content");
        ram.content = get_string(*content, at);
        if (ram.content.find_first_not_of("01") != std::string::npos)
            fault(at, "expected a text of 0 and 1");
    }
    if (const JSON* slices = find_key(value, "slices")) {
        PLACE at = member(place, "slices");
        expect_array(*slices, at);
        for (std::size_t i = 0; i < slices->size(); ++i) {
            PLACE sat = element(at, i);
            const JSON& item = expect_object((*slices)[i], sat);
            check_keys(item, sat, {"output", "name", "width", "depth", "bit", "first", "last", "mif"});
            RAM_SLICE_SPEC slice;
            PLACE oat = member(sat, "output");
            const JSON& output = expect_array(require_key(item, "output", sat), oat);
            if (output.size() != 2)
                fault(oat, "expected [port, index]");
            slice.port = static_cast<int>(get_named(output[0], element(oat, 0), CMP_NAME_KIND::OUTPUT_PORT, 0,
                                                    DB_MAX_OUTPUT_PORT_TYPE - 1));
            slice.index = static_cast<unsigned short>(get_integer(output[1], element(oat, 1), 0, 65535));
            slice.name = get_string(require_key(item, "name", sat), member(sat, "name"));
            check_path(slice.name, member(sat, "name"));
            slice.width = static_cast<ulong32>(
                get_integer(require_key(item, "width", sat), member(sat, "width"), 1, RAM_MAX_WIDTH));
            slice.depth = static_cast<ulong32>(
                get_integer(require_key(item, "depth", sat), member(sat, "depth"), 1, RAM_MAX_DEPTH));
            if (static_cast<unsigned long long>(slice.width) * slice.depth > RAM_MAX_BITS)
                fault(member(sat, "depth"), std::to_string(slice.depth) + " words of " +
                                                std::to_string(slice.width) + " bits are more than " +
                                                std::to_string(RAM_MAX_BITS) + " bits");
            slice.bit = static_cast<ulong32>(
                get_integer(require_key(item, "bit", sat), member(sat, "bit"), 0, slice.width - 1));
            slice.first = u32(require_key(item, "first", sat), member(sat, "first"));
            slice.last = u32(require_key(item, "last", sat), member(sat, "last"));
            check_word_range(slice.first, slice.last, sat);
            if (slice.last >= slice.depth)
                fault(member(sat, "last"), "word " + std::to_string(slice.last) + " is beyond the depth " +
                                               std::to_string(slice.depth));
            if (const JSON* mif = find_key(item, "mif"))
                slice.mif = get_string(*mif, member(sat, "mif"));
            ram.slices.push_back(std::move(slice));
        }
    }
    if (const JSON* physical = find_key(value, "physical_port"))
        ram.physical_port = static_cast<int>(get_integer(*physical, member(place, "physical_port"), 0, 1));
    if (const JSON* lines = find_key(value, "lines")) {
        PLACE at = member(place, "lines");
        expect_array(*lines, at);
        std::set<std::pair<int, unsigned short>> seen;
        for (std::size_t i = 0; i < lines->size(); ++i) {
            PLACE lat = element(at, i);
            const JSON& item = expect_object((*lines)[i], lat);
            check_keys(item, lat, {"port", "line", "logical"});
            RAM_LINE_SPEC line;
            line.port = static_cast<int>(get_named(require_key(item, "port", lat), member(lat, "port"),
                                                   CMP_NAME_KIND::INPUT_PORT, 0, DB_MAX_INPUT_PORT_TYPE - 1));
            line.line = static_cast<unsigned short>(
                get_integer(require_key(item, "line", lat), member(lat, "line"), 0, 65535));
            line.logical = static_cast<int>(
                get_integer(require_key(item, "logical", lat), member(lat, "logical"), 0, 0x7FFFFFFF));
            if (!seen.emplace(line.port, line.line).second)
                fault(lat, "a second logical line for input port " + std::to_string(line.port) + " line " +
                               std::to_string(line.line));
            ram.lines.push_back(line);
        }
    }
    // Without slices the RAM's name, size and data bits come from port A's range; a RAM that gives
    // neither has no size to report or place.
    if (ram.slices.empty() && !ram.ports[0].has_range)
        fault(place, "a RAM without \"slices\" needs the range of port a (\"ports\": {\"a\": {\"first\", "
                     "\"last\", \"width\"}})");
    return ram;
}

// The enum setting that holds a pin's I/O standard, and the atom bit of an atom whose device-dependent
// settings the earlier stages fixed.
constexpr int PIN_IO_STANDARD_SETTING = 15;
// The assignment variable of an instance's I/O standard.
constexpr ACF_VARIABLE_TYPE_ENUM IO_STANDARD_VARIABLE = static_cast<ACF_VARIABLE_TYPE_ENUM>(691);
constexpr int FIXED_BY_EARLIER_STAGES_BIT = 46;

bool is_legal_bit(const CDB_ATOM_TYPE_INFO& info, int bit) {
    return std::find(info.legal_bits.begin(), info.legal_bits.end(), bit) != info.legal_bits.end();
}

const JSON* find_tree(const JSON& object, const char* key) {
    return find_key(object, key);
}

// An atom's settings as (kind, id, value), in the file's order within each kind.
void read_settings(const JSON& settings, const PLACE& at, std::vector<SETTING_SPEC>& out) {
    expect_object(settings, at);
    for (auto kind_it = settings.begin(); kind_it != settings.end(); ++kind_it) {
        CGA_DATA_KIND kind = read_setting_kind(kind_it.key(), at);
        PLACE kat = member(at, kind_it.key());
        expect_object(*kind_it, kat);
        std::set<int> ids;
        for (auto it = kind_it->begin(); it != kind_it->end(); ++it) {
            PLACE sat = member(kat, it.key());
            int id = get_id_key(it.key(), kat, kind);
            // A number and a name of one setting.
            if (!ids.insert(id).second)
                fault(sat, "setting " + std::to_string(id) + " is given twice");
            out.push_back(read_setting(kind, id, *it, sat));
        }
    }
}

// An atom's parameters, in the file's order: each {"name": ..., <kind>: value} with one kind of int
// (32-bit), string, enum, bool, bitvec (binary digits) or hex (hexadecimal digits).
void read_parameters(const JSON& parameters, const PLACE& at, std::vector<CUT_ATOM_PARAMETER>& out) {
    expect_array(parameters, at);
    static const std::pair<const char*, CUT_ATOM_PARAMETER::VALUE_TYPE> s_kinds[] = {
        {"int", CUT_ATOM_PARAMETER::INTEGER},    {"string", CUT_ATOM_PARAMETER::STRING},
        {"enum", CUT_ATOM_PARAMETER::ENUM},      {"bool", CUT_ATOM_PARAMETER::BOOLEAN},
        {"bitvec", CUT_ATOM_PARAMETER::BIT_VECTOR}, {"hex", CUT_ATOM_PARAMETER::HEX_STRING}};
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const JSON& item = parameters[i];
        const PLACE pat = element(at, i);
        expect_object(item, pat);
        check_keys(item, pat, {"name", "int", "string", "enum", "bool", "bitvec", "hex"});
        const std::string name = get_string(require_key(item, "name", pat), member(pat, "name"));
        if (name.empty())
            fault(member(pat, "name"), "empty parameter name");
        if (item.size() != 2)
            fault(pat, "a parameter takes its name and one value: int, string, enum, bool, bitvec or hex");
        for (const auto& kind : s_kinds) {
            const JSON* value = find_key(item, kind.first);
            if (value == nullptr)
                continue;
            const PLACE vat = member(pat, kind.first);
            if (kind.second == CUT_ATOM_PARAMETER::INTEGER) {
                out.emplace_back(name, kind.second,
                                 static_cast<int>(get_integer(*value, vat, INT32_MIN, INT32_MAX)), "");
            } else if (kind.second == CUT_ATOM_PARAMETER::BOOLEAN) {
                if (!value->is_boolean())
                    wrong_kind(vat, "true or false", *value);
                out.emplace_back(name, kind.second, value->get<bool>() ? 1 : 0, "");
            } else {
                const std::string& text = get_string(*value, vat);
                const char* digits = kind.second == CUT_ATOM_PARAMETER::BIT_VECTOR ? "01"
                                     : kind.second == CUT_ATOM_PARAMETER::HEX_STRING
                                         ? "0123456789abcdefABCDEF"
                                         : nullptr;
                if (digits != nullptr && text.find_first_not_of(digits) != std::string::npos)
                    fault(vat, in_quotes(text) + " is not a " +
                               (kind.second == CUT_ATOM_PARAMETER::BIT_VECTOR ? "binary" : "hexadecimal") +
                               " number");
                out.emplace_back(name, kind.second, 0, text);
            }
        }
    }
}

// Reads into atom, which may hold an earlier atom (its vectors are reused).
template <typename R>
void read_atom(const R& value, const PLACE& place, const ATOM_TYPE_NAMES& type_names, ATOM_SPEC& atom) {
    expect_object(value, place);
    check_keys(value, place,
               {"id", "type", "name", "hpath", "pin", "location", "element", "bits", "settings", "ram",
                "parameters"});
    atom.pin = PIN_NONE;
    atom.gid = ZEN_ALL_ONES;
    atom.element = 0;
    atom.hpath.clear();
    atom.bits.clear();
    atom.settings.clear();
    atom.parameters.clear();
    if (atom.ram.present)
        atom.ram = RAM_SPEC();
    atom.id = static_cast<unsigned>(
        get_integer(require_key(value, "id", place), member(place, "id"), 0, ALL_ONES - 1));
    atom.type = read_atom_type(require_key(value, "type", place), member(place, "type"), type_names);
    const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(atom.type);
    atom.name = get_string(require_key(value, "name", place), member(place, "name"));
    if (atom.name.empty())
        fault(member(place, "name"), "empty atom name");
    if (const auto* hpath = find_key(value, "hpath")) {
        atom.hpath = get_string(*hpath, member(place, "hpath"));
        check_path(atom.hpath, member(place, "hpath"));
    }
    if (const auto* pin = find_key(value, "pin")) {
        PLACE at = member(place, "pin");
        const std::string& text = get_string(*pin, at);
        if (text == "input")
            atom.pin = PIN_IN;
        else if (text == "output")
            atom.pin = PIN_OUT;
        else if (text == "bidir")
            atom.pin = PIN_BIDIR;
        else
            fault(at, "unknown pin direction " + in_quotes(text) + " (input, output or bidir)");
        if (!info->has_role(CDB_ATOM_ROLE_PIN))
            fault(at, "atom type " + info->name + " is not a pin");
    }
    if (const auto* location = find_key(value, "location")) {
        PLACE at = member(place, "location");
        if (location->is_string()) {
            if (location->template get<std::string>() != "unplaced")
                fault(at, "expected a global id or \"unplaced\", found " +
                              in_quotes(location->template get<std::string>()));
        } else if (location->is_number_integer() || location->is_number_unsigned()) {
            atom.gid = static_cast<ulong32>(get_integer(*location, at, 0, ALL_ONES - 1));
        } else {
            wrong_kind(at, "a global id or \"unplaced\"", *location);
        }
    }
    if (const auto* elem = find_key(value, "element")) {
        PLACE at = member(place, "element");
        atom.element = static_cast<int>(get_integer(*elem, at, 0, DEV_ELEMENT_MAX - 1));
        if (atom.gid == ZEN_ALL_ONES)
            fault(at, "an element without a location");
    }
    if (const auto* bits = find_key(value, "bits")) {
        PLACE at = member(place, "bits");
        expect_array(*bits, at);
        for (std::size_t i = 0; i < bits->size(); ++i) {
            int bit = static_cast<int>(
                get_integer((*bits)[i], element(at, i), 0, CDB_ATOM_NODE::MAX_ATOM_BITS - 1));
            if (!is_legal_bit(*info, bit))
                fault(element(at, i), "bit " + std::to_string(bit) + " is not an atom bit of " + info->name);
            atom.bits.push_back(bit);
        }
    }
    if (const JSON* settings = find_tree(value, "settings"))
        read_settings(*settings, member(place, "settings"), atom.settings);
    if (const JSON* parameters = find_tree(value, "parameters"))
        read_parameters(*parameters, member(place, "parameters"), atom.parameters);
    // A pin that comes with its I/O standard had it fixed by the earlier stages, which mark such a pin so
    // that device selection does not give it the default standard.
    if (info->has_role(CDB_ATOM_ROLE_PIN) && is_legal_bit(*info, FIXED_BY_EARLIER_STAGES_BIT) &&
        std::find(atom.bits.begin(), atom.bits.end(), FIXED_BY_EARLIER_STAGES_BIT) == atom.bits.end() &&
        std::any_of(atom.settings.begin(), atom.settings.end(), [](const SETTING_SPEC& s) {
            return s.kind == CGA_KIND_ENUM && s.id == PIN_IO_STANDARD_SETTING;
        }))
        atom.bits.push_back(FIXED_BY_EARLIER_STAGES_BIT);
    if (const JSON* ram = find_tree(value, "ram")) {
        if (!info->has_role(CDB_ATOM_ROLE_RAM))
            fault(member(place, "ram"), "atom type " + info->name + " is not a RAM");
        atom.ram = read_ram(*ram, member(place, "ram"));
    }
}

template <typename R> CONNECTION_SPEC read_connection(const R& value, const PLACE& place) {
    expect_object(value, place);
    check_keys(value, place, {"from", "to", "const", "inverted", "global", "usage"});
    CONNECTION_SPEC connection;
    connection.to = read_term(require_key(value, "to", place), member(place, "to"), true);
    const auto* from = find_key(value, "from");
    const auto* constant = find_key(value, "const");
    if ((from == nullptr) == (constant == nullptr))
        fault(place, "expected either \"from\" or \"const\"");
    if (from != nullptr) {
        connection.has_source = true;
        connection.from = read_term(*from, member(place, "from"), false);
    } else {
        const std::string& text = get_string(*constant, member(place, "const"));
        if (text == "vcc")
            connection.constant = 1;
        else if (text == "gnd")
            connection.constant = 2;
        else
            fault(member(place, "const"), "expected \"vcc\" or \"gnd\", found " + in_quotes(text));
    }
    if (const auto* inverted = find_key(value, "inverted"))
        connection.inverted = get_bool(*inverted, member(place, "inverted"));
    if (const auto* global = find_key(value, "global"))
        connection.global = static_cast<int>(get_integer(*global, member(place, "global"), 0, 10));
    if (const auto* usage = find_key(value, "usage"))
        connection.usage = static_cast<int>(get_named(
            *usage, member(place, "usage"), CMP_NAME_KIND::INPUT_PORT, 0, DB_MAX_INPUT_PORT_TYPE - 1));
    return connection;
}

// The rows of the compact form (a saved fitted project), one array each: a connection [from atom, port,
// index, to atom, port, index] (a driven input without further keys), a routing node [type, gid] or [type,
// gid, atom], a routing link [from node, output port, to node, input place, input port], with the
// output's bus index after its port where the object form names one.
template <typename V> CONNECTION_SPEC read_connection_row(const V& row, const PLACE& place) {
    if (row.size() != 6)
        fault(place, "expected [from atom, port, index, to atom, port, index], found " +
                         std::to_string(row.size()) + " entries");
    CONNECTION_SPEC connection;
    connection.has_source = true;
    connection.from = read_term_at(row, 0, place, false);
    connection.to = read_term_at(row, 3, place, true);
    return connection;
}

template <typename V> RE_NODE_SPEC read_re_node_row(const V& row, const PLACE& place) {
    if (row.size() != 2 && row.size() != 3)
        fault(place, "expected [type, gid] or [type, gid, atom], found " + std::to_string(row.size()) + " entries");
    RE_NODE_SPEC node;
    node.type = static_cast<int>(get_integer(row[0], element(place, 0), 0, 0x7FFFFFFF));
    node.gid = static_cast<ulong32>(get_integer(row[1], element(place, 1), 0, ALL_ONES));
    if (row.size() == 3) {
        node.has_atom = true;
        node.atom = static_cast<unsigned>(get_integer(row[2], element(place, 2), 0, ALL_ONES - 1));
    }
    return node;
}

template <typename V> RE_LINK_SPEC read_re_link_row(const V& row, const PLACE& place) {
    if (row.size() != 5 && row.size() != 6)
        fault(place, "expected [from node, output port, to node, input place, input port] or [from node, "
                     "output port, index, to node, input place, input port], found " +
                         std::to_string(row.size()) + " entries");
    RE_LINK_SPEC link;
    link.from = static_cast<std::uint32_t>(get_integer(row[0], element(place, 0), 0, 0x7FFFFFFF));
    link.out_port = static_cast<std::uint16_t>(
        get_named(row[1], element(place, 1), CMP_NAME_KIND::OUTPUT_PORT, 0, DB_MAX_OUTPUT_PORT_TYPE));
    std::size_t to = 2;
    if (row.size() == 6)
        link.out_index = static_cast<std::int32_t>(get_integer(row[to++], element(place, 2), 0, 65535));
    link.to = static_cast<std::uint32_t>(get_integer(row[to], element(place, to), 0, 0x7FFFFFFF));
    link.place = static_cast<std::uint16_t>(get_integer(row[to + 1], element(place, to + 1), 0, 0xFFFF));
    link.in_port = static_cast<std::uint16_t>(
        get_named(row[to + 2], element(place, to + 2), CMP_NAME_KIND::INPUT_PORT, 0, DB_MAX_INPUT_PORT_TYPE));
    return link;
}

template <typename R> RE_NODE_SPEC read_re_node(const R& value, const PLACE& place) {
    expect_object(value, place);
    check_keys(value, place, {"type", "gid", "atom"});
    RE_NODE_SPEC node;
    node.type = static_cast<int>(
        get_integer(require_key(value, "type", place), member(place, "type"), 0, 0x7FFFFFFF));
    node.gid = static_cast<ulong32>(
        get_integer(require_key(value, "gid", place), member(place, "gid"), 0, ALL_ONES));
    if (const auto* atom = find_key(value, "atom")) {
        node.has_atom = true;
        node.atom = static_cast<unsigned>(get_integer(*atom, member(place, "atom"), 0, ALL_ONES - 1));
    }
    return node;
}

template <typename R> RE_LINK_SPEC read_re_link(const R& value, const PLACE& place) {
    expect_object(value, place);
    check_keys(value, place, {"from", "to"});
    RE_LINK_SPEC link;
    PLACE fat = member(place, "from");
    const auto& from = expect_array(require_key(value, "from", place), fat);
    if (from.size() != 2 && from.size() != 3)
        fault(fat, "expected [node, output port] or [node, output port, index]");
    link.from = static_cast<std::uint32_t>(get_integer(from[0], element(fat, 0), 0, 0x7FFFFFFF));
    link.out_port = static_cast<std::uint16_t>(
        get_named(from[1], element(fat, 1), CMP_NAME_KIND::OUTPUT_PORT, 0, DB_MAX_OUTPUT_PORT_TYPE));
    if (from.size() == 3)
        link.out_index = static_cast<std::int32_t>(get_integer(from[2], element(fat, 2), 0, 65535));
    PLACE tat = member(place, "to");
    const auto& to = expect_array(require_key(value, "to", place), tat);
    if (to.size() != 3)
        fault(tat, "expected [node, input place, input port]");
    link.to = static_cast<std::uint32_t>(get_integer(to[0], element(tat, 0), 0, 0x7FFFFFFF));
    link.place = static_cast<std::uint16_t>(get_integer(to[1], element(tat, 1), 0, 0xFFFF));
    link.in_port = static_cast<std::uint16_t>(
        get_named(to[2], element(tat, 2), CMP_NAME_KIND::INPUT_PORT, 0, DB_MAX_INPUT_PORT_TYPE));
    return link;
}

// A family as a message names it: its name in quotes ("Korrin"), or its number when it has none.
std::string family_words(DEV_FAMILY_ENUM family) {
    const char* name = dstr_get_user_string(family);
    return name != nullptr && *name != '\0' ? in_quotes(name) : std::to_string(static_cast<int>(family));
}

// ---------------------------------------------------------------------------------------------------
// Parsing. The big arrays (atoms, connections, routing nodes and links) are read one element at a time
// and dropped from the document, so that a large design never exists as a whole JSON tree.

class STREAMING_READER {
public:
    explicit STREAMING_READER(PROJECT_SPEC& spec) : m_spec(spec), m_type_names(atom_types_by_name()) {}

    // The parser's callback; the path has seen the event already.
    bool on_event(int depth, JSON::parse_event_t event, const JSON& parsed) {
        switch (event) {
        case JSON::parse_event_t::object_end:
        case JSON::parse_event_t::array_end:
        case JSON::parse_event_t::value:
            return !take_element(depth, parsed);
        default:
            return true;
        }
    }

    FIO_JSON_PATH& path() { return m_path; }

private:
    // True when the value was an element of a streamed array (and is consumed).
    bool take_element(int depth, const JSON& value) {
        if (depth == 2 && m_path.is_array_at(1)) {
            const std::string_view key = m_path.key_at(1);
            if (key == "atoms") {
                ATOM_SPEC atom;
                read_atom(value, element("atoms", m_spec.atoms.size()), m_type_names, atom);
                m_spec.atoms.push_back(std::move(atom));
                return true;
            }
            if (key == "connections") {
                const PLACE array("connections"); // the parent outlives the place below it
                const PLACE at = element(array, m_spec.connections.size());
                m_spec.connections.push_back(value.is_array() ? read_connection_row(value, at)
                                                              : read_connection(value, at));
                return true;
            }
        }
        if (depth == 3 && m_path.key_at(1) == "routing" && !m_path.is_array_at(1) && m_path.is_array_at(2)) {
            const std::string_view key = m_path.key_at(2);
            if (key == "nodes") {
                const PLACE array("routing.nodes"); // the parent outlives the place below it
                const PLACE at = element(array, m_spec.re_nodes.size());
                m_spec.re_nodes.push_back(value.is_array() ? read_re_node_row(value, at) : read_re_node(value, at));
                return true;
            }
            if (key == "links") {
                const PLACE array("routing.links"); // the parent outlives the place below it
                const PLACE at = element(array, m_spec.re_links.size());
                m_spec.re_links.push_back(value.is_array() ? read_re_link_row(value, at) : read_re_link(value, at));
                return true;
            }
        }
        return false;
    }

    PROJECT_SPEC& m_spec;
    const ATOM_TYPE_NAMES m_type_names;
    FIO_JSON_PATH m_path;
};

// Resolves the chip's family and device against the device database.
void resolve_device(const JSON& chip, PROJECT_SPEC& spec) {
    DEV_FAMILY_MANAGER families;
    DEV_PART_MANAGER parts;
    DEV_FAMILY_ENUM family = DEV_FAMILY_INVALID;
    if (const JSON* value = find_key(chip, "family")) {
        PLACE at = "chip.family";
        if (value->is_string()) {
            family = families.get_family_enum_by_string(value->get<std::string>());
            if (family == DEV_FAMILY_INVALID)
                fault(at, "unknown family " + in_quotes(value->get<std::string>()));
        } else {
            long long number = get_integer(*value, at, 0, 0x7FFFFFFF);
            family = static_cast<DEV_FAMILY_ENUM>(number);
            if (families.get_base_family_enum(family) == DEV_FAMILY_INVALID)
                fault(at, "unknown family " + std::to_string(number));
        }
    }
    spec.device = get_string(require_key(chip, "device", "chip"), "chip.device");
    const PLACE at = "chip.device";
    if (iequals(spec.device, "AUTO")) {
        if (family == DEV_FAMILY_INVALID)
            fault("chip", "missing key \"family\" (the device is AUTO)");
        spec.part = DEV_PART_GENERIC;
    } else if (families.exists_family_enum_by_string(spec.device)) {
        DEV_FAMILY_ENUM named = families.get_family_enum_by_string(spec.device);
        if (family != DEV_FAMILY_INVALID && named != family)
            fault(at, "family " + in_quotes(spec.device) + " differs from the chip's family " +
                          family_words(family));
        family = named;
        spec.part = DEV_PART_GENERIC;
    } else if (parts.exists_part_enum_by_string(spec.device)) {
        spec.part = parts.get_part_enum_by_string(spec.device);
        DEV_FAMILY_ENUM of_part = parts.get_family_of(spec.part);
        if (family != DEV_FAMILY_INVALID && of_part != family)
            fault(at, "part " + in_quotes(spec.device) + " is of family " + family_words(of_part) +
                          ", not of the chip's family " + family_words(family));
        family = of_part;
    } else {
        fault(at, "unknown device " + in_quotes(spec.device) + " (AUTO, a family name or a part name)");
    }
    spec.family = family;
    spec.base_family = families.get_base_family_enum(family);
}

// Cross references: ids, names, terms, routing nodes, the top entity and the family option.
void check_tail(const PROJECT_SPEC& spec, const std::function<void(unsigned, const PLACE&)>& atom_exists);

// An atom type lists its ports; one that lists none has every port.
void check_port(CDB_ATOM_TYPE type, int port, bool input, const PLACE& place) {
    const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(type);
    const std::vector<int>& ports = input ? info->inputs : info->outputs;
    if (!ports.empty() && std::find(ports.begin(), ports.end(), port) == ports.end())
        fault(place, "atom type " + info->name + " has no " + (input ? "input" : "output") + " port " +
                         std::to_string(port));
}

void check_references(PROJECT_SPEC& spec) {
    std::unordered_map<unsigned, std::size_t> by_id;
    by_id.reserve(spec.atoms.size());
    std::unordered_map<std::string, std::size_t> by_name;
    by_name.reserve(spec.atoms.size());
    for (std::size_t i = 0; i < spec.atoms.size(); ++i) {
        const ATOM_SPEC& atom = spec.atoms[i];
        auto id = by_id.emplace(atom.id, i);
        if (!id.second)
            fault(member(element("atoms", i), "id"), "duplicate atom id " + std::to_string(atom.id) +
                                                         " (also " +
                                                         element("atoms", id.first->second).text() + ")");
        auto name = by_name.emplace(atom.name, i);
        if (!name.second)
            fault(member(element("atoms", i), "name"), "duplicate atom name " + in_quotes(atom.name) +
                                                           " (also " +
                                                           element("atoms", name.first->second).text() + ")");
        if (!atom.hpath.empty()) {
            std::string top = top_of(atom.hpath);
            if (spec.top_entity.empty())
                spec.top_entity = top;
            else if (top != spec.top_entity)
                fault(member(element("atoms", i), "hpath"),
                      "top entity " + in_quotes(top) + " differs from " + in_quotes(spec.top_entity));
        }
    }
    auto atom_of = [&](unsigned id, const PLACE& place) -> const ATOM_SPEC& {
        auto it = by_id.find(id);
        if (it == by_id.end())
            fault(place, "no atom with id " + std::to_string(id));
        return spec.atoms[it->second];
    };
    auto check_atom_port = [&](const ATOM_SPEC& atom, int port, bool input, const PLACE& place) {
        check_port(atom.type, port, input, place);
    };

    struct INPUT_KEY {
        unsigned atom;
        int port;
        unsigned short index;
        bool operator==(const INPUT_KEY& o) const {
            return atom == o.atom && port == o.port && index == o.index;
        }
    };
    struct INPUT_KEY_HASH {
        std::size_t operator()(const INPUT_KEY& k) const {
            return (static_cast<std::size_t>(k.atom) * 1000003u) ^ (static_cast<std::size_t>(k.port) << 16) ^
                   k.index;
        }
    };
    std::unordered_map<INPUT_KEY, std::size_t, INPUT_KEY_HASH> driven;
    driven.reserve(spec.connections.size());
    const PLACE connections_place = "connections";
    for (std::size_t i = 0; i < spec.connections.size(); ++i) {
        const CONNECTION_SPEC& c = spec.connections[i];
        PLACE at = element(connections_place, i);
        const ATOM_SPEC& dst = atom_of(c.to.atom, member(at, "to"));
        check_atom_port(dst, c.to.port, true, element(member(at, "to"), 1));
        if (c.has_source) {
            const ATOM_SPEC& src = atom_of(c.from.atom, member(at, "from"));
            check_atom_port(src, c.from.port, false, element(member(at, "from"), 1));
        }
        auto slot = driven.emplace(INPUT_KEY{c.to.atom, c.to.port, c.to.index}, i);
        if (!slot.second)
            fault(member(at, "to"),
                  "input already connected by " + element("connections", slot.first->second).text());
    }
    for (std::size_t i = 0; i < spec.atoms.size(); ++i)
        for (const SETTING_SPEC& setting : spec.atoms[i].settings)
            for (std::size_t k = 0; k < setting.oterms.size(); ++k) {
                PLACE at(element(member(member(element("atoms", i), "settings.oterm_vec"),
                                        std::to_string(setting.id)),
                                 k)
                             .text());
                check_atom_port(atom_of(setting.oterms[k].atom, at), setting.oterms[k].port, false, at);
            }

    check_tail(spec, [&](unsigned id, const PLACE& place) { atom_of(id, place); });
}

// The migration options name parts, comma-separated; the chip's own part is no target.
void read_migration_targets(PROJECT_SPEC& spec) {
    const std::pair<const std::vector<OPTION_SPEC>*, PLACE> option_lists[] = {{&spec.cap_options, "options"},
                                                                            {&spec.chip_options, "chip.options"}};
    for (const auto& [options, list_place] : option_lists)
        for (std::size_t i = 0; i < options->size(); ++i) {
            const OPTION_SPEC& option = (*options)[i];
            const int var = static_cast<int>(option.var);
            if ((var != 553 && var != 554) || option.kind != HDB_OPTION_KIND_STRING)
                continue;
            const DEV_PART_MANAGER parts;
            std::size_t start = 0;
            while (start <= option.text.size()) {
                std::size_t comma = option.text.find(',', start);
                if (comma == std::string::npos)
                    comma = option.text.size();
                const std::string name = option.text.substr(start, comma - start);
                start = comma + 1;
                if (name.empty() || name == "<None>")
                    continue;
                if (!parts.exists_part_enum_by_string(name))
                    fault(member(element(list_place, i), "value"), "unknown migration part " + in_quotes(name));
                if (parts.get_part_enum_by_string(name) != spec.part)
                    spec.migration_targets.insert(name);
            }
        }

}

// The references checked last: routing nodes to atoms and links to nodes, instances to the top entity,
// the family option to the chip's family. atom_exists faults for an id that names no atom.
void check_tail(const PROJECT_SPEC& spec, const std::function<void(unsigned, const PLACE&)>& atom_exists) {
    // The atoms routed so far: a bit per id where the ids are about as many as the nodes (a design's
    // are), else a set.
    unsigned largest_id = 0;
    for (const RE_NODE_SPEC& node : spec.re_nodes)
        if (node.has_atom)
            largest_id = std::max(largest_id, node.atom);
    const bool by_bit = largest_id < 4 * spec.re_nodes.size() + 4096;
    std::vector<bool> routed_bits(by_bit ? std::size_t(largest_id) + 1 : 0);
    std::unordered_set<unsigned> routed;
    auto first_routing = [&](unsigned atom) {
        if (!by_bit)
            return routed.insert(atom).second;
        if (routed_bits[atom])
            return false;
        routed_bits[atom] = true;
        return true;
    };
    const PLACE nodes_place = "routing.nodes";
    for (std::size_t i = 0; i < spec.re_nodes.size(); ++i) {
        const RE_NODE_SPEC& node = spec.re_nodes[i];
        if (!node.has_atom)
            continue;
        PLACE node_place = element(nodes_place, i);
        PLACE at = member(node_place, "atom");
        atom_exists(node.atom, at);
        if (!first_routing(node.atom))
            fault(at, "atom " + std::to_string(node.atom) + " already has a routing node");
    }
    const PLACE links_place = "routing.links";
    for (std::size_t i = 0; i < spec.re_links.size(); ++i) {
        const RE_LINK_SPEC& link = spec.re_links[i];
        PLACE at = element(links_place, i);
        if (link.from >= spec.re_nodes.size())
            fault(element(member(at, "from"), 0), "no routing node " + std::to_string(link.from));
        if (link.to >= spec.re_nodes.size())
            fault(element(member(at, "to"), 0), "no routing node " + std::to_string(link.to));
    }
    for (std::size_t i = 0; i < spec.instances.size(); ++i)
        if (!spec.top_entity.empty() && top_of(spec.instances[i].path) != spec.top_entity)
            fault(member(element("instances", i), "path"), "top entity " +
                                                               in_quotes(top_of(spec.instances[i].path)) +
                                                               " differs from " + in_quotes(spec.top_entity));

    // Each atom of a hard block names an atom, and belongs to one hard block only.
    std::unordered_map<unsigned, std::size_t> hard_block_of;
    const PLACE blocks_place = "hard_blocks"; // the parents outlive the places below them
    for (std::size_t i = 0; i < spec.hard_blocks.size(); ++i) {
        PLACE block_place = element(blocks_place, i);
        PLACE atoms_place = member(block_place, "atoms");
        for (std::size_t j = 0; j < spec.hard_blocks[i].atoms.size(); ++j) {
            const unsigned id = spec.hard_blocks[i].atoms[j];
            PLACE at = element(atoms_place, j);
            atom_exists(id, at);
            auto slot = hard_block_of.emplace(id, i);
            if (!slot.second)
                fault(at, "atom " + std::to_string(id) + " is already in " +
                              element("hard_blocks", slot.first->second).text());
        }
    }

    // The action point's family option names the chip's family.
    constexpr ACF_VARIABLE_TYPE_ENUM FAMILY_VARIABLE = static_cast<ACF_VARIABLE_TYPE_ENUM>(303);
    for (std::size_t i = 0; i < spec.cap_options.size(); ++i) {
        const OPTION_SPEC& option = spec.cap_options[i];
        if (option.var == FAMILY_VARIABLE && option.kind == HDB_OPTION_KIND_STRING &&
            DEV_FAMILY_MANAGER().get_family_enum_by_string(option.text) != spec.family)
            fault(member(element("options", i), "value"), "family option " + in_quotes(option.text) +
                                                              " differs from the chip's family " +
                                                              std::to_string(spec.family));
    }
}

// "block_configuration": {"device": name, "intents": [{"type", "attributes": [{"name", "kind": "custom" |
// "direct", "default" | "width"}], "ports": [{"name", "type": "input" | "output" | "bidir"}]}],
// "blocks": [{"path", "type", "location": [x, y, z], "symbols": {...},
// "bitvecs": {...}}], "rpi": [{"uid", "block", "port", "mux", "signal", "bit"}]}
void read_block_configuration(const JSON& value, PROJECT_SPEC& spec) {
    const PLACE place = "block_configuration";
    expect_object(value, place);
    check_keys(value, place, {"device", "intents", "blocks", "rpi", "port_map"});
    auto chip = std::make_unique<DBCM_CHIP>();
    const std::string& device = get_string(require_key(value, "device", place), member(place, "device"));
    if (device.empty())
        fault(member(place, "device"), "the device type name is empty");
    chip->get_device()->set_device_name(device);

    if (const JSON* intents = find_key(value, "intents")) {
        const PLACE intents_place = member(place, "intents");
        expect_array(*intents, intents_place);
        for (std::size_t i = 0; i < intents->size(); ++i) {
            const PLACE at = element(intents_place, i);
            const JSON& item = expect_object((*intents)[i], at);
            check_keys(item, at, {"type", "attributes", "ports"});
            const std::string& type = get_string(require_key(item, "type", at), member(at, "type"));
            auto intent = std::make_unique<DBCM_INTENT>(ZSYM(type));
            if (const JSON* attributes = find_key(item, "attributes")) {
                const PLACE attributes_place = member(at, "attributes");
                expect_array(*attributes, attributes_place);
                for (std::size_t j = 0; j < attributes->size(); ++j) {
                    const PLACE aat = element(attributes_place, j);
                    const JSON& attribute = expect_object((*attributes)[j], aat);
                    check_keys(attribute, aat, {"name", "kind", "default", "width"});
                    const std::string& name = get_string(require_key(attribute, "name", aat), member(aat, "name"));
                    if (name.empty())
                        fault(member(aat, "name"), "an attribute name is empty");
                    const std::string& kind = get_string(require_key(attribute, "kind", aat), member(aat, "kind"));
                    bool added = false;
                    if (kind == "custom") {
                        if (find_key(attribute, "width"))
                            fault(member(aat, "width"), "a custom attribute has a default, not a width");
                        const std::string& fallback =
                            get_string(require_key(attribute, "default", aat), member(aat, "default"));
                        added = intent->add_attribute(
                            DBCM_ATTRIBUTE(ZSYM(name), DBCM_ATTRIBUTE::CUSTOM, ZSYM(fallback), 0));
                    } else if (kind == "direct") {
                        if (find_key(attribute, "default"))
                            fault(member(aat, "default"), "a direct attribute has a width, not a default");
                        const auto width = static_cast<unsigned>(
                            get_integer(require_key(attribute, "width", aat), member(aat, "width"), 1, 65536));
                        added = intent->add_attribute(DBCM_ATTRIBUTE(ZSYM(name), DBCM_ATTRIBUTE::DIRECT, ZSYM(), width));
                    } else {
                        fault(member(aat, "kind"), "unknown attribute kind " + in_quotes(kind) +
                                                       " (\"custom\" or \"direct\" expected)");
                    }
                    if (!added)
                        fault(member(aat, "name"), "a second attribute " + in_quotes(name));
                }
            }
            if (const JSON* ports = find_key(item, "ports")) {
                const PLACE ports_place = member(at, "ports");
                expect_array(*ports, ports_place);
                for (std::size_t j = 0; j < ports->size(); ++j) {
                    const PLACE pat = element(ports_place, j);
                    const JSON& port = expect_object((*ports)[j], pat);
                    check_keys(port, pat, {"name", "type"});
                    const std::string& name = get_string(require_key(port, "name", pat), member(pat, "name"));
                    if (name.empty())
                        fault(member(pat, "name"), "a port name is empty");
                    const std::string& direction =
                        get_string(require_key(port, "type", pat), member(pat, "type"));
                    const IHC_PORT_TYPE type = direction == "input"    ? IHC_PORT_TYPE_INPUT
                                               : direction == "output" ? IHC_PORT_TYPE_OUTPUT
                                               : direction == "bidir"  ? IHC_PORT_TYPE_BIDIR
                                                                       : IHC_PORT_TYPE_INVALID;
                    if (type == IHC_PORT_TYPE_INVALID)
                        fault(member(pat, "type"), "unknown port type " + in_quotes(direction) +
                                                       " (\"input\", \"output\" or \"bidir\" expected)");
                    if (!intent->ihc_block().add_port(name, type))
                        fault(member(pat, "name"), "a second port " + in_quotes(name));
                }
            }
            if (!chip->add_intent(std::move(intent)))
                fault(member(at, "type"), "a second intent for block type " + in_quotes(type));
        }
    }

    if (const JSON* blocks = find_key(value, "blocks")) {
        const PLACE blocks_place = member(place, "blocks");
        expect_array(*blocks, blocks_place);
        for (std::size_t i = 0; i < blocks->size(); ++i) {
            const PLACE at = element(blocks_place, i);
            const JSON& item = expect_object((*blocks)[i], at);
            check_keys(item, at, {"path", "type", "location", "symbols", "bitvecs"});
            const std::string& path_text = get_string(require_key(item, "path", at), member(at, "path"));
            const BCM_HPATH path = BCM_HPATH::from_text(path_text);
            if (path.empty())
                fault(member(at, "path"), "a block path is empty");
            const std::string& type = get_string(require_key(item, "type", at), member(at, "type"));
            const DBCM_INTENT* intent = chip->get_intent(ZSYM(type));
            if (!intent)
                fault(member(at, "type"), "no intent lists block type " + in_quotes(type));
            const PLACE location_place = member(at, "location");
            const JSON& location = expect_array(require_key(item, "location", at), location_place);
            if (location.size() != 3)
                fault(location_place, "expected [x, y, z], found " + std::to_string(location.size()) + " entries");
            int xyz[3];
            // A z of -1 names a block without a Z coordinate.
            for (std::size_t k = 0; k < 3; ++k)
                xyz[k] = static_cast<int>(
                    get_integer(location[k], element(location_place, k), k == 2 ? -1 : 0, 0x7FFFFFFF));
            if (chip->get_device()->find_path(path.get_path("", true)) || chip->get_instance(BCM_SYMBOL(path.get_symbol())))
                fault(member(at, "path"), "a second block at " + in_quotes(path_text));
            if (chip->get_device()->get_instance(xyz[0], xyz[1], xyz[2]))
                fault(location_place, "a second block at this location");
            DBCM_INSTANCE* block = chip->add_block(path, ZSYM(type), xyz[0], xyz[1], xyz[2]);
            if (const JSON* symbols = find_key(item, "symbols")) {
                const PLACE symbols_place = member(at, "symbols");
                expect_object(*symbols, symbols_place);
                for (auto it = symbols->begin(); it != symbols->end(); ++it) {
                    const PLACE sat = member(symbols_place, it.key());
                    const DBCM_ATTRIBUTE* attribute = intent->find_attribute(ZSYM(it.key()));
                    if (!attribute || attribute->get_kind() != DBCM_ATTRIBUTE::CUSTOM)
                        fault(sat, "not a custom attribute of block type " + in_quotes(type));
                    block->set_symbol(BCM_SYMBOL(ZSYM(it.key())), ZSYM(get_string(it.value(), sat)));
                }
            }
            if (const JSON* bitvecs = find_key(item, "bitvecs")) {
                const PLACE bitvecs_place = member(at, "bitvecs");
                expect_object(*bitvecs, bitvecs_place);
                for (auto it = bitvecs->begin(); it != bitvecs->end(); ++it) {
                    const PLACE bat = member(bitvecs_place, it.key());
                    const DBCM_ATTRIBUTE* attribute = intent->find_attribute(ZSYM(it.key()));
                    if (!attribute || attribute->get_kind() != DBCM_ATTRIBUTE::DIRECT)
                        fault(bat, "not a direct attribute of block type " + in_quotes(type));
                    const std::string& bits = get_string(it.value(), bat);
                    if (bits.size() != attribute->get_width() || bits.find_first_not_of("01") != std::string::npos)
                        fault(bat, "expected " + std::to_string(attribute->get_width()) +
                                       " bits of 0 and 1, found " + in_quotes(bits));
                    ZTL_BOOL_VECTOR vector;
                    vector = bits.c_str();
                    block->set_bitvec(BCM_SYMBOL(ZSYM(it.key())), vector);
                }
            }
        }
    }

    if (const JSON* ports = find_key(value, "rpi")) {
        const PLACE ports_place = member(place, "rpi");
        expect_array(*ports, ports_place);
        for (std::size_t i = 0; i < ports->size(); ++i) {
            const PLACE at = element(ports_place, i);
            const JSON& item = expect_object((*ports)[i], at);
            check_keys(item, at, {"uid", "block", "port", "mux", "signal", "bit"});
            const ZGL::UID32 uid(static_cast<std::uint32_t>(
                get_integer(require_key(item, "uid", at), member(at, "uid"), 0, ALL_ONES - 1)));
            const std::string& block_text = get_string(require_key(item, "block", at), member(at, "block"));
            const BCM_HPATH block_path = BCM_HPATH::from_text(block_text);
            if (!chip->get_instance(&block_path))
                fault(member(at, "block"), "no block at " + in_quotes(block_text));
            const std::string& port = get_string(require_key(item, "port", at), member(at, "port"));
            const std::string& mux = get_string(require_key(item, "mux", at), member(at, "mux"));
            const std::string& signal = get_string(require_key(item, "signal", at), member(at, "signal"));
            if (!chip->get_device()->add_rpi_port(uid, block_path, port, mux, signal))
                fault(member(at, "uid"), "a second port of uid " + std::to_string(uid.value()));
            if (const JSON* bit = find_key(item, "bit"))
                chip->rpi_of(block_path)->set_rpi_bit(uid, get_integer(*bit, member(at, "bit"), 0, 1) != 0);
        }
    }
    // "port_map": [{"input": [atom, port, index] | "output": [...], "uid": n}]
    if (const JSON* port_map = find_key(value, "port_map")) {
        const PLACE map_place = member(place, "port_map");
        expect_array(*port_map, map_place);
        for (std::size_t i = 0; i < port_map->size(); ++i) {
            const PLACE at = element(map_place, i);
            const JSON& item = expect_object((*port_map)[i], at);
            check_keys(item, at, {"input", "output", "uid"});
            const JSON* input = find_key(item, "input");
            const JSON* output = find_key(item, "output");
            if ((input == nullptr) == (output == nullptr))
                fault(at, "an entry names one \"input\" or one \"output\" term");
            PROJECT_SPEC::PORT_MAP_SPEC entry;
            entry.input = input != nullptr;
            entry.index = i;
            entry.term = read_term(entry.input ? *input : *output, member(at, entry.input ? "input" : "output"),
                                   entry.input);
            entry.uid = static_cast<std::uint32_t>(
                get_integer(require_key(item, "uid", at), member(at, "uid"), 0, ALL_ONES - 1));
            if (chip->get_device()->get_port_name(ZGL::UID32(entry.uid)).empty())
                fault(member(at, "uid"), "no rpi port has uid " + std::to_string(entry.uid));
            spec.block_port_map.push_back(entry);
        }
    }
    spec.block_configuration = std::move(chip);
}

void read_head(const JSON& root, PROJECT_SPEC& spec);

// "hard_blocks": [{"atoms": [id, ...], "settings": {"enum": {...}, "bitvec": {...}},
//                  "ports": [[physical, logical, position], ...]}, ...]
void read_hard_blocks(const JSON& value, PROJECT_SPEC& spec) {
    const PLACE blocks_place = "hard_blocks";
    expect_array(value, blocks_place);
    for (std::size_t i = 0; i < value.size(); ++i) {
        PLACE at = element(blocks_place, i);
        const JSON& item = expect_object(value[i], at);
        check_keys(item, at, {"atoms", "settings", "ports"});
        HARD_BLOCK_SPEC block;
        PLACE atoms_place = member(at, "atoms");
        const JSON& atoms = expect_array(require_key(item, "atoms", at), atoms_place);
        if (atoms.empty())
            fault(atoms_place, "a hard block needs at least one atom");
        for (std::size_t j = 0; j < atoms.size(); ++j)
            block.atoms.push_back(
                static_cast<unsigned>(get_integer(atoms[j], element(atoms_place, j), 0, ALL_ONES - 1)));
        if (const JSON* settings = find_key(item, "settings")) {
            read_settings(*settings, member(at, "settings"), block.settings);
            for (const SETTING_SPEC& setting : block.settings)
                if (setting.kind != CGA_KIND_ENUM && setting.kind != CGA_KIND_BITVEC)
                    fault(member(at, "settings"), "a hard block takes enum and bitvec settings only");
        }
        if (const JSON* ports = find_key(item, "ports")) {
            PLACE ports_place = member(at, "ports");
            expect_array(*ports, ports_place);
            for (std::size_t j = 0; j < ports->size(); ++j) {
                PLACE port_place = element(ports_place, j);
                const JSON& port = expect_array((*ports)[j], port_place);
                std::array<int, 4> mapping{};
                if (port.size() == 3) {
                    // [physical port, logical port, position]: a physical port known by its number alone
                    // (no port type), a logical port of that type at that position.
                    std::array<int, 3> numbers{};
                    for (std::size_t k = 0; k < 3; ++k)
                        numbers[k] =
                            static_cast<int>(get_integer(port[k], element(port_place, k), 0, 0x7FFFFFFF));
                    mapping = {DB_MAX_INPUT_PORT_TYPE, numbers[0], numbers[1], numbers[2]};
                } else if (port.size() == 4) {
                    // [physical port type, index, logical port type, index].
                    for (std::size_t k = 0; k < 4; ++k)
                        mapping[k] = static_cast<int>(
                            k % 2 == 0 ? get_named(port[k], element(port_place, k), CMP_NAME_KIND::INPUT_PORT, 0,
                                                   DB_MAX_INPUT_PORT_TYPE - 1)
                                       : get_integer(port[k], element(port_place, k), 0, 0x7FFFFFFF));
                } else {
                    fault(port_place, "expected [physical port, logical port, position] or [physical port "
                                      "type, index, logical port type, index], found " +
                                          std::to_string(port.size()) + " entries");
                }
                block.ports.push_back(mapping);
            }
        }
        spec.hard_blocks.push_back(std::move(block));
    }
}

void read_project(const std::string& text, PROJECT_SPEC& spec) {
    STREAMING_READER reader(spec);
    JSON root;
    try {
        fio_parse_json(
            text, root,
            [&](int depth, JSON::parse_event_t event, JSON& parsed) {
                return reader.on_event(depth, event, parsed);
            },
            &reader.path());
    } catch (const JSON::parse_error& error) {
        throw LOAD_FAULT{"", cmp_describe_json_parse_error(error.what(), error.byte)};
    } catch (const FIO_JSON_FAULT& f) {
        throw LOAD_FAULT{f.place, f.text};
    }
    read_head(root, spec);
    check_references(spec);
}

// The file's top level once parsed, its streamed arrays left empty: the keys, the format, the revision,
// the chip and its device, the options, sections, instances and log entries, and the shape of the
// streamed parts.
void read_head(const JSON& root, PROJECT_SPEC& spec) {
    expect_object(root, "the file");
    check_keys(root, "",
               {"format", "revision", "chip", "options", "sections", "instances", "atoms", "connections",
                "routing", "log_entries", "hard_blocks", "fit_stamp", "block_configuration"});
    const JSON* format = find_key(root, "format");
    if (format == nullptr)
        fault("", "missing key \"format\"");
    if (get_integer(*format, "format", 0, 0x7FFFFFFF) != 1)
        fault("format", "unsupported format " + format->dump() + " (1 expected)");

    if (!root.contains("revision"))
        fault("", "missing key \"revision\"");
    spec.revision = get_string(root.at("revision"), "revision");
    if (!fio_is_safe_file_name(spec.revision))
        fault("revision", in_quotes(spec.revision) + " is not a plain file name");

    // The stamp a fit leaves in the fitted project (cmp_fit_stamp.h): texts only, read by the assembler.
    if (const JSON* stamp = find_key(root, "fit_stamp")) {
        const PLACE stamp_place = "fit_stamp";
        expect_object(*stamp, stamp_place);
        check_keys(*stamp, stamp_place, {"revision", "chip", "part", "project", "settings"});
        CMP_FIT_STAMP read;
        std::string* texts[] = {&read.revision, &read.chip, &read.part, &read.project_hash,
                                &read.settings_hash};
        std::size_t n = 0;
        for (const char* key : {"revision", "chip", "part", "project", "settings"})
            *texts[n++] = get_string(require_key(*stamp, key, stamp_place), member(stamp_place, key));
        spec.fit_stamp = std::move(read);
    }

    if (!root.contains("chip"))
        fault("", "missing key \"chip\"");
    const JSON& chip = expect_object(root.at("chip"), "chip");
    check_keys(chip, "chip", {"name", "family", "device", "options"});
    spec.chip_name = get_string(require_key(chip, "name", "chip"), "chip.name");
    if (!fio_is_safe_file_name(spec.chip_name))
        fault("chip.name", in_quotes(spec.chip_name) + " is not a plain file name");
    resolve_device(chip, spec);
    spec.chip_options = read_options(find_key(chip, "options"), "chip.options");

    spec.cap_options = read_options(find_key(root, "options"), "options");
    read_migration_targets(spec);
    if (const JSON* sections = find_key(root, "sections")) {
        expect_array(*sections, "sections");
        for (std::size_t i = 0; i < sections->size(); ++i)
            spec.sections.push_back(read_section((*sections)[i], element("sections", i), 0));
    }
    if (const JSON* instances = find_key(root, "instances")) {
        expect_array(*instances, "instances");
        std::set<std::string> seen;
        const PLACE instances_place = "instances";
        for (std::size_t i = 0; i < instances->size(); ++i) {
            PLACE at = element(instances_place, i);
            const JSON& item = expect_object((*instances)[i], at);
            check_keys(item, at, {"path", "options"});
            INSTANCE_SPEC instance;
            instance.path = get_string(require_key(item, "path", at), member(at, "path"));
            check_path(instance.path, member(at, "path"));
            if (!seen.insert(instance.path).second)
                fault(member(at, "path"), "a second entry for instance " + in_quotes(instance.path));
            instance.options = read_options(find_key(item, "options"), member(at, "options"));
            // An instance's I/O standard is the name of one the device data knows.
            const JSON* options = find_key(item, "options");
            const PLACE options_at = member(at, "options"); // the parent of each option's place
            for (std::size_t j = 0; j < instance.options.size(); ++j) {
                if (instance.options[j].var != IO_STANDARD_VARIABLE)
                    continue;
                PLACE oat = element(options_at, j);
                if (instance.options[j].kind != HDB_OPTION_KIND_STRING)
                    fault(member(oat, "kind"), "an I/O standard is a \"string\" option");
                get_named((*options)[j].at("value"), member(oat, "value"), CMP_NAME_KIND::IO_STANDARD, 0, 0);
            }
            spec.instances.push_back(std::move(instance));
        }
    }
    if (const JSON* entries = find_key(root, "log_entries")) {
        expect_array(*entries, "log_entries");
        const PLACE entries_place = "log_entries";
        for (std::size_t i = 0; i < entries->size(); ++i) {
            PLACE at = element(entries_place, i);
            const JSON& item = expect_object((*entries)[i], at);
            check_keys(item, at, {"kind", "values"});
            const int kind = static_cast<int>(
                get_integer(require_key(item, "kind", at), member(at, "kind"), 0, 0x7FFFFFFF));
            PLACE values_place = member(at, "values");
            const JSON& values = expect_array(require_key(item, "values", at), values_place);
            std::vector<std::string> texts;
            texts.reserve(values.size());
            for (std::size_t j = 0; j < values.size(); ++j)
                texts.push_back(get_string(values[j], element(values_place, j)));
            spec.log_entries.emplace_back(kind, std::move(texts));
        }
    }
    if (const JSON* blocks = find_key(root, "hard_blocks"))
        read_hard_blocks(*blocks, spec);
    if (const JSON* configuration = find_key(root, "block_configuration"))
        read_block_configuration(*configuration, spec);
    // The streamed arrays are empty in the document now; what is left there has the wrong shape.
    if (!root.contains("atoms"))
        fault("", "missing key \"atoms\"");
    expect_array(root.at("atoms"), "atoms");
    if (const JSON* connections = find_key(root, "connections"))
        expect_array(*connections, "connections");
    if (const JSON* routing = find_key(root, "routing")) {
        expect_object(*routing, "routing");
        check_keys(*routing, "routing", {"nodes", "links"});
        expect_array(require_key(*routing, "nodes", "routing"), "routing.nodes");
        if (const JSON* links = find_key(*routing, "links"))
            expect_array(*links, "routing.links");
        spec.has_routing = true;
    }
}

// ---------------------------------------------------------------------------------------------------
// Reading from parser events. Atoms and connections go straight into the netlist as each element ends;
// routing nodes and links, settings and RAM facts are kept small until install; the rest of the file (the
// head: chip, options, sections, instances) is kept as a tree, as are an atom's "settings" and "ram".

constexpr std::array<const char*, 11> ATOM_KEYS = {"id",  "type",     "name", "hpath", "pin",
                                                   "location", "element", "bits", "settings", "ram",
                                                   "parameters"};
constexpr std::size_t ATOM_BITS_KEY = 7, ATOM_SETTINGS_KEY = 8, ATOM_RAM_KEY = 9, ATOM_PARAMETERS_KEY = 10;
constexpr std::array<const char*, 6> CONNECTION_KEYS = {"from", "to", "const", "inverted", "global", "usage"};
constexpr std::array<const char*, 3> RE_NODE_KEYS = {"type", "gid", "atom"};
constexpr std::array<const char*, 2> RE_LINK_KEYS = {"from", "to"};

struct ATOM_RECORD : RECORD<ATOM_KEYS.size()> {
    ATOM_RECORD() : RECORD(ATOM_KEYS) {}
    JSON settings;
    JSON ram;
    JSON parameters;

    // The tree of a key that holds one ("settings", "ram", "parameters"); null for the others.
    JSON* tree_of(std::size_t key) {
        return key == ATOM_SETTINGS_KEY     ? &settings
               : key == ATOM_RAM_KEY        ? &ram
               : key == ATOM_PARAMETERS_KEY ? &parameters
                                            : nullptr;
    }
};

const JSON* find_tree(const ATOM_RECORD& record, const char* key) {
    std::size_t i = record.index_of(key);
    if (i >= ATOM_KEYS.size() || (record.present >> i & 1) == 0)
        return nullptr;
    return const_cast<ATOM_RECORD&>(record).tree_of(i);
}

// What a connection gives its input besides its driver: inversion, a global type, a further usage.
void set_input_flags(CDB_ATOM_ITERM* iterm, const CONNECTION_SPEC& c) {
    if (c.inverted)
        iterm->set_inverted(true);
    if (c.global >= 0)
        iterm->set_global(true, c.global);
    if (c.usage >= 0)
        iterm->add_usage(static_cast<DB_INPUT_PORT_TYPE>(c.usage));
}

// Where the reader's atoms and connections go once read: straight into the netlist builder, or across to
// it on another thread.
class RECORD_SINK {
public:
    virtual ~RECORD_SINK() = default;
    // The atom at index of the file; the sink may take what it holds (the reader fills it again).
    virtual void atom(ATOM_SPEC& atom, std::size_t index) = 0;
    // The connection at index of the file; before_atoms: read before the end of the atoms.
    virtual void connection(const CONNECTION_SPEC& connection, std::size_t index, bool before_atoms) = 0;
};

// Builds the atom netlist from the atoms and connections read, in file order. The faults it finds (ids,
// names and terms that do not fit the atoms before them) wait until the head is read, so that it never
// throws while the text is read and a fault of the text itself comes first.
class NETLIST_BUILDER final : public RECORD_SINK {
public:
    explicit NETLIST_BUILDER(PROJECT_SPEC& spec)
        : m_spec(spec), m_saved_next_id(CDB_ATOM_NODE::get_next_id()) {
        m_spec.netlist = std::make_unique<CDB_ATOM_NETLIST>();
    }
    // Atoms take their ids from the node counter while they are made; the counter is put back after, and
    // the install sets it.
    ~NETLIST_BUILDER() override { CDB_ATOM_NODE::reset_next_id(m_saved_next_id); }

    // Past a fault of the references the design is not built; the rest of the text is still read.
    void atom(ATOM_SPEC& atom, std::size_t index) override {
        m_atoms_seen = index + 1;
        if (m_reference_fault)
            return;
        const PLACE atoms("atoms"); // the parent outlives the place below it
        PLACE at = element(atoms, index);
        try {
            check_atom(atom, at);
            make_atom(atom, index);
        } catch (LOAD_FAULT& f) {
            m_reference_fault = std::move(f);
        }
    }

    // A connection read before the atoms are all made waits for them.
    void connection(const CONNECTION_SPEC& connection, std::size_t index, bool before_atoms) override {
        if (before_atoms)
            m_pending.push_back(connection);
        else if (!m_reference_fault)
            try {
                add_connection(connection, index);
            } catch (LOAD_FAULT& f) {
                m_reference_fault = std::move(f);
            }
    }

    // Once the text and its head are read: the first fault of the references, the connections that waited,
    // the drivers, and the checks of the rest against the atoms.
    void finish(std::size_t connections_read) {
        if (m_reference_fault)
            throw *m_reference_fault;
        for (std::size_t i = 0; i < m_pending.size(); ++i)
            add_connection(m_pending[i], i);
        std::vector<CONNECTION_SPEC>().swap(m_pending);
        std::vector<std::uint64_t>().swap(m_inputs);
        std::vector<CDB_ATOM_TYPE>().swap(m_types);
        attach_sources();
        m_names = NAME_INDEX();
        for (const PROJECT_SPEC::STAGED_SETTING& staged : m_spec.settings)
            for (std::size_t k = 0; k < staged.setting.oterms.size(); ++k) {
                PLACE at(element(member(member(element("atoms", staged.atom_index), "settings.oterm_vec"),
                                        std::to_string(staged.setting.id)),
                                 k)
                             .text());
                check_port(atom_of(staged.setting.oterms[k].atom, at)->get_atom_type(),
                           staged.setting.oterms[k].port, false, at);
            }
        check_tail(m_spec, [&](unsigned id, const PLACE& place) { atom_of(id, place); });
        m_spec.connection_count = connections_read;
        if (m_atoms_seen > 0)
            m_spec.next_id = m_max_id + 1;
    }

private:
    // The atom against the atoms before it: ids, names and the top entity.
    void check_atom(const ATOM_SPEC& atom, const PLACE& at) {
        CDB_ATOM_NETLIST& netlist = *m_spec.netlist;
        if (CDB_ATOM_NODE* other = netlist.find_node_by_id(atom.id))
            fault(member(at, "id"), "duplicate atom id " + std::to_string(atom.id) + " (also " +
                                        element("atoms", place_of(other)).text() + ")");
        const std::size_t named = m_names.find(atom.name, netlist.get_node_list());
        if (named != NAME_INDEX::NONE)
            fault(member(at, "name"), "duplicate atom name " + in_quotes(atom.name) + " (also " +
                                          element("atoms", named).text() + ")");
        if (!atom.hpath.empty()) {
            std::string_view top = std::string_view(atom.hpath).substr(0, atom.hpath.find('|'));
            if (m_spec.top_entity.empty())
                m_spec.top_entity = std::string(top);
            else if (top != m_spec.top_entity)
                fault(member(at, "hpath"), "top entity " + in_quotes(std::string(top)) + " differs from " +
                                               in_quotes(m_spec.top_entity));
        }
    }

    void make_atom(ATOM_SPEC& atom, std::size_t index) {
        CDB_ATOM_NETLIST& netlist = *m_spec.netlist;
        CDB_ATOM_NODE::reset_next_id(atom.id);
        auto* node = new CDB_ATOM_NODE(atom.type, atom.name, atom.hpath);
        // Pins carry their direction bit (input 4, output 5, bidirectional 6).
        switch (atom.pin) {
        case PIN_IN:
            set_bit(node, 4);
            netlist.add_input_node(node);
            break;
        case PIN_OUT:
            set_bit(node, 5);
            netlist.add_output_node(node);
            break;
        case PIN_BIDIR:
            set_bit(node, 6);
            netlist.add_bidir_node(node);
            break;
        case PIN_NONE:
            netlist.add_node(node);
            break;
        }
        m_names.insert(node->get_name(), netlist.get_number_of_nodes() - 1, netlist.get_node_list());
        index_type(atom.id, atom.type);
        if (atom.gid != ZEN_ALL_ONES)
            node->set_location(atom.gid, static_cast<DEV_ELEMENT_ENUM>(atom.element));
        for (int bit : atom.bits)
            set_bit(node, bit);
        for (SETTING_SPEC& setting : atom.settings)
            m_spec.settings.push_back(PROJECT_SPEC::STAGED_SETTING{index, atom.id, std::move(setting)});
        if (atom.ram.present) {
            atom.ram.place = "atoms[" + std::to_string(index) + "].ram";
            m_spec.rams.emplace_back(atom.id, std::move(atom.ram));
        }
        if (!atom.parameters.empty())
            m_spec.parameters.emplace_back(atom.id, std::move(atom.parameters));
        m_max_id = std::max(m_max_id, atom.id);
    }

    static void set_bit(CDB_ATOM_NODE* node, int bit) {
        node->set_bit_legal(static_cast<CDB_ATOM_BITS_ENUM>(bit), true);
        node->set_bit(static_cast<CDB_ATOM_BITS_ENUM>(bit), true);
    }

    // The place of a listed atom in the file's atoms (the netlist lists them in the file's order).
    std::size_t place_of(const CDB_ATOM_NODE* node) const {
        const auto& nodes = m_spec.netlist->get_node_list();
        return static_cast<std::size_t>(std::find(nodes.begin(), nodes.end(), node) - nodes.begin());
    }

    CDB_ATOM_NODE* atom_of(unsigned id, const PLACE& place) const {
        CDB_ATOM_NODE* node = m_spec.netlist->find_node_by_id(id);
        if (node == nullptr)
            fault(place, "no atom with id " + std::to_string(id));
        return node;
    }

    // The types of the atoms made, by id: what a connection checks of its source is read from here, 4
    // bytes an atom, instead of from the source's node, which in a large design is a cache miss. Ids up to
    // about twice the atoms read are kept (the usual, dense case); another id is looked up in the netlist.
    void index_type(unsigned id, CDB_ATOM_TYPE type) {
        if (id >= m_types.size()) {
            if (id / 2 > m_atoms_seen + 1024)
                return;
            if (id >= m_types.capacity())
                m_types.reserve(std::max<std::size_t>(2 * m_types.capacity(), id + 1));
            m_types.resize(id + 1, CDB_ATOM_TYPE_INVALID);
        }
        m_types[id] = type;
    }

    CDB_ATOM_TYPE type_of(unsigned id, const PLACE& place) const {
        if (id < m_types.size() && m_types[id] != CDB_ATOM_TYPE_INVALID)
            return m_types[id];
        return atom_of(id, place)->get_atom_type();
    }

    // An input whose driver is attached once every connection is read.
    struct SOURCED_INPUT {
        unsigned source;
        std::uint16_t port;
        std::uint16_t index;
        CDB_ATOM_ITERM* input;
    };

    // Drives the inputs from their sources, the sources in id order and each source's inputs in file
    // order: a source's outputs are made and its fan-out filled in the order of the connections, as if
    // each were attached when read, while the walk over the sources' nodes, outputs and fan-out lists
    // goes through memory in order instead of at random.
    void attach_sources() {
        sort_by_source();
        const CDB_ATOM_NETLIST& netlist = *m_spec.netlist;
        CDB_ATOM_NODE* node = nullptr;
        CDB_ATOM_OTERM* output = nullptr;
        // The inputs lie anywhere in memory: each is fetched a few links ahead of its turn.
        constexpr std::size_t AHEAD = 16;
        for (std::size_t i = 0; i < m_sourced.size(); ++i) {
            if (i + AHEAD < m_sourced.size())
                __builtin_prefetch(m_sourced[i + AHEAD].input, 1);
            const SOURCED_INPUT& link = m_sourced[i];
            const auto port = static_cast<DB_OUTPUT_PORT_TYPE>(link.port);
            if (i == 0 || link.source != m_sourced[i - 1].source) {
                node = netlist.find_node_by_id(link.source);
                output = nullptr;
            }
            if (output == nullptr || output->get_port_type() != port ||
                output->get_literal_index() != link.index)
                output = node->add_output_term(port, link.index);
            link.input->set_source(output);
        }
        std::vector<SOURCED_INPUT>().swap(m_sourced);
    }

    // The sourced inputs into source id order, keeping file order among one source's: counted by id where
    // the ids are dense (one pass each way instead of a merge sort), else merge sorted.
    void sort_by_source() {
        const auto by_source = [](const SOURCED_INPUT& a, const SOURCED_INPUT& b) {
            return a.source < b.source;
        };
        std::size_t top = 0;
        for (const SOURCED_INPUT& link : m_sourced)
            top = std::max<std::size_t>(top, link.source);
        if (m_sourced.size() < 2 || top / 4 > m_sourced.size()) {
            std::stable_sort(m_sourced.begin(), m_sourced.end(), by_source);
            return;
        }
        std::vector<std::uint32_t> first(top + 2, 0);
        for (const SOURCED_INPUT& link : m_sourced)
            ++first[static_cast<std::size_t>(link.source) + 1];
        for (std::size_t id = 1; id < first.size(); ++id)
            first[id] += first[id - 1];
        std::vector<SOURCED_INPUT> sorted(m_sourced.size());
        for (const SOURCED_INPUT& link : m_sourced)
            sorted[first[link.source]++] = link;
        m_sourced.swap(sorted);
    }

    // The connection at index i of the file: checked against the atoms and the inputs driven before it,
    // then made.
    void add_connection(const CONNECTION_SPEC& c, std::size_t i) {
        const PLACE connections_place = "connections";
        PLACE at = element(connections_place, i);
        CDB_ATOM_NODE* dst = atom_of(c.to.atom, member(at, "to"));
        check_port(dst->get_atom_type(), c.to.port, true, element(member(at, "to"), 1));
        if (c.has_source)
            check_port(type_of(c.from.atom, member(at, "from")), c.from.port, false,
                       element(member(at, "from"), 1));
        const std::uint64_t input = static_cast<std::uint64_t>(c.to.atom) << 32 |
                                    static_cast<std::uint64_t>(c.to.port & 0xFFFF) << 16 | c.to.index;
        for (auto it = dst->begin_iterm(); it != dst->end_iterm(); ++it)
            if (*it != nullptr && (*it)->get_port_type() == c.to.port &&
                (*it)->get_literal_index() == c.to.index) {
                std::size_t first = static_cast<std::size_t>(
                    std::find(m_inputs.begin(), m_inputs.end(), input) - m_inputs.begin());
                fault(member(at, "to"), "input already connected by " + element("connections", first).text());
            }
        m_inputs.push_back(input);
        auto in_port = static_cast<DB_INPUT_PORT_TYPE>(c.to.port);
        CDB_ATOM_ITERM* iterm = dst->add_input_term(in_port, c.to.index);
        if (c.has_source)
            m_sourced.push_back(
                SOURCED_INPUT{c.from.atom, static_cast<std::uint16_t>(c.from.port), c.from.index, iterm});
        else if (c.constant == 1)
            iterm->set_vcc();
        else
            iterm->set_gnd();
        set_input_flags(iterm, c);
    }

    PROJECT_SPEC& m_spec;
    std::size_t m_atoms_seen = 0;
    unsigned m_max_id = 0;
    // The atoms made by name: their places in the node list (+ 1), found by the names' hashes.
    class NAME_INDEX {
    private:
        static std::uint32_t hash_of(const std::string& name) {
            return ZTL_HASHED_INDEX::fold(std::hash<std::string>()(name));
        }
        static auto matching(const std::string& name, const CDB_ATOM_NETLIST::NODE_VECTOR& nodes) {
            return [&name, &nodes](std::uint32_t number) { return nodes[number - 1]->get_name() == name; };
        }

    public:
        static constexpr std::size_t NONE = ~std::size_t(0);

        // The place of the atom of that name, or NONE.
        std::size_t find(const std::string& name, const CDB_ATOM_NETLIST::NODE_VECTOR& nodes) const {
            const std::uint32_t number = m_index.find(hash_of(name), matching(name, nodes));
            return number == ZTL_HASHED_INDEX::NONE ? NONE : number - 1;
        }
        // Adds the atom at place unless one of its name is there already (the first one stays).
        void insert(const std::string& name, std::size_t place, const CDB_ATOM_NETLIST::NODE_VECTOR& nodes) {
            m_index.insert(hash_of(name), static_cast<std::uint32_t>(place + 1), matching(name, nodes));
        }

    private:
        ZTL_HASHED_INDEX m_index;
    };
    NAME_INDEX m_names;
    std::vector<CDB_ATOM_TYPE> m_types;          // by id (CDB_ATOM_TYPE_INVALID: none)
    std::vector<SOURCED_INPUT> m_sourced;        // the inputs connected to a source, in file order
    std::vector<std::uint64_t> m_inputs;         // (atom, port, index) of each connection made, in order
    std::vector<CONNECTION_SPEC> m_pending;      // connections read before the atoms
    std::optional<LOAD_FAULT> m_reference_fault; // the first, thrown once the head is read
    const unsigned m_saved_next_id;
};

class EVENT_READER final : public CMP_JSON_EVENTS {
public:
    EVENT_READER(PROJECT_SPEC& spec, RECORD_SINK& sink)
        : m_spec(spec), m_sink(sink), m_type_names(atom_types_by_name()), m_connection(CONNECTION_KEYS),
          m_re_node(RE_NODE_KEYS), m_re_link(RE_LINK_KEYS) {}

    // Once the text is read: the head, then what the builder checks at the end.
    void finish(NETLIST_BUILDER& builder) {
        read_head(m_root, m_spec);
        builder.finish(m_connections_read);
    }

    std::string place() const override { return m_path.place(); }

    void on_null() override {
        scalar(
            JSON::value_t::null, [](SLOT& slot) { slot.set_null(); }, [] { return JSON(nullptr); });
    }
    void on_bool(bool value) override {
        scalar(
            JSON::value_t::boolean, [&](SLOT& slot) { slot.set_bool(value); }, [&] { return JSON(value); });
    }
    void on_signed(long long value) override {
        scalar(
            JSON::value_t::number_integer, [&](SLOT& slot) { slot.set_signed(value); },
            [&] { return JSON(value); });
    }
    void on_unsigned(unsigned long long value) override {
        scalar(
            JSON::value_t::number_unsigned, [&](SLOT& slot) { slot.set_unsigned(value); },
            [&] { return JSON(value); });
    }
    void on_float(double value) override {
        scalar(
            JSON::value_t::number_float, [](SLOT& slot) { slot.set_float(); }, [&] { return JSON(value); });
    }
    void on_string(std::string_view value) override {
        scalar(
            JSON::value_t::string, [&](SLOT& slot) { slot.set_string(value); },
            [&] { return JSON(std::string(value)); });
    }

    void on_key(std::string_view key) override {
        m_path.on_key(depth(), key);
        switch (context()) {
        case CTX::ROOT:
        case CTX::ROUTING:
        case CTX::TREE:
            m_key.assign(key.data(), key.size());
            break;
        case CTX::ATOM:
            m_key_index = known_key(m_atom, key);
            break;
        case CTX::CONNECTION:
            m_key_index = known_key(m_connection, key);
            break;
        case CTX::RE_NODE:
            m_key_index = known_key(m_re_node, key);
            break;
        case CTX::RE_LINK:
            m_key_index = known_key(m_re_link, key);
            break;
        default:
            break;
        }
    }

    void on_start_object() override { start(false); }
    void on_start_array() override { start(true); }

    void on_end_object() override { end(); }
    void on_end_array() override { end(); }

private:
    enum class CTX : unsigned char {
        ROOT,        // the file's object
        TREE,        // a value kept as a tree
        SKIP,        // a value known by its kind only
        NOT_ELEMENT, // an array where an element object belongs: a fault once it is read
        ITEMS,       // an array whose elements a slot collects
        ROW,         // an element of connections, routing nodes or links in the compact form: as ITEMS
        ATOMS,       // "atoms"
        ATOM,        // an element of it
        CONNECTIONS, // "connections"
        CONNECTION,
        ROUTING, // "routing"
        RE_NODES,
        RE_NODE,
        RE_LINKS,
        RE_LINK
    };

    // A scalar goes to the slot of its place, or into the tree being built (made only then).
    template <typename TO_SLOT, typename TO_TREE>
    void scalar(JSON::value_t kind, TO_SLOT to_slot, TO_TREE to_tree) {
        m_path.on_value(depth());
        if (SLOT* slot = scalar_slot(kind))
            to_slot(*slot);
        else
            tree_value(to_tree());
    }

    int depth() const { return static_cast<int>(m_contexts.size()); }
    CTX context() const { return m_contexts.empty() ? CTX::TREE : m_contexts.back(); }

    // The key's index in the record; N for an unknown key, whose value is dropped. Faults of an element
    // wait for its end, so that a fault of the text inside it (a duplicate key, a nesting too deep) is
    // found first, as when the element is read as a whole; of its unknown keys the first in key order
    // is named.
    template <std::size_t N> std::size_t known_key(const RECORD<N>& record, std::string_view key) {
        std::size_t i = record.index_of(key);
        if (i == N && (!m_has_unknown_key || key < m_unknown_key)) {
            m_unknown_key.assign(key.data(), key.size());
            m_has_unknown_key = true;
        }
        return i;
    }

    void check_element_keys(const char* array, std::size_t index) {
        if (m_has_unknown_key) {
            m_has_unknown_key = false;
            fault(member(element(array, index), m_unknown_key), "unknown key");
        }
    }

    // The slot a scalar at the current place goes to; null when it goes into a tree (or is a whole file)
    // or is dropped (the slot of a skipped container's insides is the junk slot).
    SLOT* scalar_slot(JSON::value_t kind) {
        switch (context()) {
        case CTX::SKIP:
        case CTX::NOT_ELEMENT:
            return &m_junk;
        case CTX::ITEMS:
        case CTX::ROW:
            return &m_items->add_item();
        case CTX::ATOM:
            if (m_atom.tree_of(m_key_index) != nullptr)
                return nullptr;
            return &record_slot(m_atom);
        case CTX::CONNECTION:
            return &record_slot(m_connection);
        case CTX::RE_NODE:
            return &record_slot(m_re_node);
        case CTX::RE_LINK:
            return &record_slot(m_re_link);
        case CTX::ATOMS:
            not_an_object("atoms", m_atoms_read, kind);
        case CTX::CONNECTIONS:
            not_an_object("connections", m_connections_read, kind);
        case CTX::RE_NODES:
            not_an_object("routing.nodes", m_spec.re_nodes.size(), kind);
        case CTX::RE_LINKS:
            not_an_object("routing.links", m_spec.re_links.size(), kind);
        default:
            return nullptr;
        }
    }

    template <std::size_t N> SLOT& record_slot(RECORD<N>& record) {
        if (m_key_index >= N)
            return m_junk;
        record.present |= std::uint32_t(1) << m_key_index;
        return record.slots[m_key_index];
    }

    // Something else where an element object belongs.
    [[noreturn]] void not_an_object(const char* array, std::size_t index, JSON::value_t kind) {
        fault(element(array, index), std::string("expected an object, found ") + kind_name(kind));
    }

    // A scalar into the tree being built, or as the member of the file or of "routing".
    void tree_value(JSON value) {
        switch (context()) {
        case CTX::ROOT:
            m_root[m_key] = std::move(value);
            break;
        case CTX::ROUTING:
            (*m_routing)[m_key] = std::move(value);
            break;
        case CTX::ATOM:
            *m_atom.tree_of(m_key_index) = std::move(value);
            m_atom.present |= std::uint32_t(1) << m_key_index;
            break;
        default:
            if (m_trees.empty()) {
                m_root = std::move(value); // the whole file is a scalar
                break;
            }
            JSON& parent = *m_trees.back();
            if (parent.is_object())
                parent[m_key] = std::move(value);
            else
                parent.push_back(std::move(value));
            break;
        }
    }

    // A container starts: where it goes depends on where it is.
    void start(bool is_array) {
        m_path.on_start(depth(), is_array);
        // The empty container of a tree, made only where a tree is built.
        const auto empty = [is_array] { return is_array ? JSON::array() : JSON::object(); };
        switch (context()) {
        case CTX::ROOT:
            if (m_key == "atoms" && is_array) {
                m_root[m_key] = JSON::array();
                return push(CTX::ATOMS);
            }
            if (m_key == "connections" && is_array) {
                m_root[m_key] = JSON::array();
                return push(CTX::CONNECTIONS);
            }
            if (m_key == "routing" && !is_array) {
                m_routing = &(m_root[m_key] = JSON::object());
                return push(CTX::ROUTING);
            }
            return push_tree(&(m_root[m_key] = empty()));
        case CTX::ROUTING:
            if ((m_key == "nodes" || m_key == "links") && is_array) {
                (*m_routing)[m_key] = JSON::array();
                return push(m_key == "nodes" ? CTX::RE_NODES : CTX::RE_LINKS);
            }
            return push_tree(&((*m_routing)[m_key] = empty()));
        case CTX::TREE: {
            if (m_trees.empty()) {
                if (!is_array && m_contexts.empty())
                    return push(CTX::ROOT);
                m_root = empty();
                return push_tree(&m_root);
            }
            JSON& parent = *m_trees.back();
            if (parent.is_object())
                return push_tree(&(parent[m_key] = empty()));
            parent.push_back(empty());
            return push_tree(&parent.back());
        }
        case CTX::SKIP:
        case CTX::NOT_ELEMENT:
            return push(CTX::SKIP);
        case CTX::ITEMS:
        case CTX::ROW:
            m_items->add_item().set_container(is_array ? JSON::value_t::array : JSON::value_t::object);
            return push(CTX::SKIP);
        case CTX::ATOMS:
            return start_element(is_array, m_atom, CTX::ATOM, false);
        case CTX::CONNECTIONS:
            return start_element(is_array, m_connection, CTX::CONNECTION, true);
        case CTX::RE_NODES:
            return start_element(is_array, m_re_node, CTX::RE_NODE, true);
        case CTX::RE_LINKS:
            return start_element(is_array, m_re_link, CTX::RE_LINK, true);
        case CTX::ATOM:
            if (JSON* tree_slot = m_atom.tree_of(m_key_index)) {
                JSON& tree = *tree_slot;
                m_atom.present |= std::uint32_t(1) << m_key_index;
                return push_tree(&(tree = empty()));
            }
            return start_in_slot(record_slot(m_atom), is_array, m_key_index == ATOM_BITS_KEY);
        case CTX::CONNECTION:
            // "from" and "to" are terms, [atom, port, index].
            return start_in_slot(record_slot(m_connection), is_array, m_key_index <= 1);
        case CTX::RE_NODE:
            return start_in_slot(record_slot(m_re_node), is_array, false);
        case CTX::RE_LINK:
            return start_in_slot(record_slot(m_re_link), is_array, true);
        }
    }

    // An element of a streamed array starts: an object is a record, an array a row where the array has
    // rows, anything else a fault at its end.
    template <std::size_t N> void start_element(bool is_array, RECORD<N>& record, CTX context, bool rows) {
        if (is_array && rows) {
            m_row.set_container(JSON::value_t::array);
            m_items = &m_row;
            return push(CTX::ROW);
        }
        if (is_array)
            return push(CTX::NOT_ELEMENT);
        record.clear();
        push(context);
    }

    // A container as a record's value: its elements collected (an array the record reads), or its kind.
    void start_in_slot(SLOT& slot, bool is_array, bool collect) {
        slot.set_container(is_array ? JSON::value_t::array : JSON::value_t::object);
        if (!is_array || !collect)
            return push(CTX::SKIP);
        m_items = &slot;
        push(CTX::ITEMS);
    }

    void push(CTX context) { m_contexts.push_back(context); }
    void push_tree(JSON* tree) {
        m_trees.push_back(tree);
        push(CTX::TREE);
    }

    void end() {
        CTX closing = context();
        m_contexts.pop_back();
        m_path.on_end(depth());
        switch (closing) {
        case CTX::TREE:
            m_trees.pop_back();
            break;
        case CTX::ATOMS:
            m_atoms_done = true;
            break;
        case CTX::NOT_ELEMENT:
            switch (context()) {
            case CTX::ATOMS:
                not_an_object("atoms", m_atoms_read, JSON::value_t::array);
            case CTX::CONNECTIONS:
                not_an_object("connections", m_connections_read, JSON::value_t::array);
            case CTX::RE_NODES:
                not_an_object("routing.nodes", m_spec.re_nodes.size(), JSON::value_t::array);
            default:
                not_an_object("routing.links", m_spec.re_links.size(), JSON::value_t::array);
            }
        case CTX::ATOM:
            check_element_keys("atoms", m_atoms_read);
            add_atom();
            break;
        case CTX::ROW:
            switch (context()) {
            case CTX::CONNECTIONS:
                m_sink.connection(read_connection_row(m_row, element("connections", m_connections_read)),
                                  m_connections_read, !m_atoms_done);
                ++m_connections_read;
                break;
            case CTX::RE_NODES:
                m_spec.re_nodes.push_back(
                    read_re_node_row(m_row, element("routing.nodes", m_spec.re_nodes.size())));
                break;
            default:
                m_spec.re_links.push_back(
                    read_re_link_row(m_row, element("routing.links", m_spec.re_links.size())));
                break;
            }
            break;
        case CTX::CONNECTION: {
            check_element_keys("connections", m_connections_read);
            m_sink.connection(read_connection(m_connection, element("connections", m_connections_read)),
                              m_connections_read, !m_atoms_done);
            ++m_connections_read;
            break;
        }
        case CTX::RE_NODE:
            check_element_keys("routing.nodes", m_spec.re_nodes.size());
            m_spec.re_nodes.push_back(
                read_re_node(m_re_node, element("routing.nodes", m_spec.re_nodes.size())));
            break;
        case CTX::RE_LINK:
            check_element_keys("routing.links", m_spec.re_links.size());
            m_spec.re_links.push_back(
                read_re_link(m_re_link, element("routing.links", m_spec.re_links.size())));
            break;
        default:
            break;
        }
    }

    // The atom just read goes to the sink.
    void add_atom() {
        const std::size_t index = m_atoms_read;
        {
            const PLACE atoms("atoms"); // the parent outlives the place below it
            read_atom(m_atom, element(atoms, index), m_type_names, m_spec_atom);
        }
        ++m_atoms_read;
        m_sink.atom(m_spec_atom, index);
    }

    PROJECT_SPEC& m_spec;
    RECORD_SINK& m_sink;
    const ATOM_TYPE_NAMES m_type_names;
    FIO_JSON_PATH m_path;
    std::vector<CTX> m_contexts;
    std::vector<JSON*> m_trees; // the open containers of the tree being built
    JSON m_root = JSON::object();
    JSON* m_routing = nullptr;
    std::string m_key;           // the key just read in the file's object, "routing" or a tree
    std::size_t m_key_index = 0; // the key just read in a record
    SLOT* m_items = nullptr;     // the slot collecting an array's elements
    std::string m_unknown_key;   // of the element being read
    bool m_has_unknown_key = false;
    SLOT m_junk;
    SLOT m_row; // the row being read

    ATOM_RECORD m_atom;
    ATOM_SPEC m_spec_atom;
    RECORD<CONNECTION_KEYS.size()> m_connection;
    RECORD<RE_NODE_KEYS.size()> m_re_node;
    RECORD<RE_LINK_KEYS.size()> m_re_link;

    std::size_t m_atoms_read = 0;
    std::size_t m_connections_read = 0;
    bool m_atoms_done = false;
};

// The atoms and connections read on one thread, in file order, for the builder on another: a batch holds
// atoms, then connections.
struct RECORD_BATCH {
    struct ATOM {
        ATOM_SPEC spec;
        std::size_t index = 0;
    };
    struct CONNECTION {
        CONNECTION_SPEC spec;
        std::size_t index;
        bool before_atoms;
    };
    std::vector<ATOM> atoms; // the first atom_count are this batch's; the rest are kept for reuse
    std::size_t atom_count = 0;
    std::vector<CONNECTION> connections;
    bool last = false;      // the reading ended with this batch
    bool parsed_ok = false; // of the last batch: the text was JSON

    std::size_t size() const { return atom_count + connections.size(); }
    void clear() {
        atom_count = 0;
        connections.clear();
    }
};
using RECORD_QUEUE = CMP_BATCH_QUEUE<RECORD_BATCH>;

// Thrown on the reading thread once the builder stopped taking batches.
struct READING_STOPPED {};

// Hands the reader's records over in batches.
class QUEUED_SINK final : public RECORD_SINK {
public:
    QUEUED_SINK(RECORD_QUEUE& queue, std::size_t batch_records)
        : m_queue(queue), m_batch_records(batch_records) {}

    void atom(ATOM_SPEC& atom, std::size_t index) override {
        if (m_batch && !m_batch->connections.empty())
            hand_over(); // keeps the file's order: a batch's atoms come first
        RECORD_BATCH& batch = current();
        if (batch.atom_count == batch.atoms.size())
            batch.atoms.emplace_back();
        RECORD_BATCH::ATOM& slot = batch.atoms[batch.atom_count++];
        slot.spec.swap(atom); // the reader gets an earlier atom's room back
        slot.index = index;
        hand_over_if_full();
    }
    void connection(const CONNECTION_SPEC& connection, std::size_t index, bool before_atoms) override {
        current().connections.push_back(RECORD_BATCH::CONNECTION{connection, index, before_atoms});
        hand_over_if_full();
    }
    // Hands the last batch over with the parse's outcome.
    void finish(bool parsed_ok) {
        RECORD_BATCH& batch = current();
        batch.last = true;
        batch.parsed_ok = parsed_ok;
        hand_over();
    }

private:
    RECORD_BATCH& current() {
        if (!m_batch && !(m_batch = m_queue.take_empty()))
            throw READING_STOPPED{};
        return *m_batch;
    }
    void hand_over() {
        if (!m_queue.put_full(std::move(m_batch)))
            throw READING_STOPPED{};
    }
    void hand_over_if_full() {
        if (m_batch->size() >= m_batch_records)
            hand_over();
    }

    RECORD_QUEUE& m_queue;
    const std::size_t m_batch_records;
    std::unique_ptr<RECORD_BATCH> m_batch;
};

enum class STAGED_READ { READ, NOT_JSON, NO_THREAD };

// Told how far the staged parse has read the text; may be empty.
using TEXT_PASSED = std::function<void(std::size_t)>;

// Reads the text on two threads of its own beside the caller's: one parses, one reads the atoms and
// connections (and the rest of the file) from its events, and the caller's builds the netlist from them
// meanwhile. A fault of the text or an exception of either thread comes through once the builder has
// taken every record before it.
STAGED_READ read_staged(std::string_view text, const CMP_LOAD_STAGES& stages, const TEXT_PASSED& passed,
                        PROJECT_SPEC& spec) {
    // The name tables load on first use: here, before the reading thread looks names up in them.
    int ignored = 0;
    cmp_find_named_number(CMP_NAME_KIND::SETTING, std::string(), &ignored, CGA_KIND_ENUM);
    cmp_find_named_number(CMP_NAME_KIND::IO_STANDARD, std::string(), &ignored);
    NETLIST_BUILDER builder(spec);
    RECORD_QUEUE queue;
    QUEUED_SINK sink(queue, stages.record_batch != 0 ? stages.record_batch : 1024);
    EVENT_READER reader(spec, sink);
    {
        std::thread reading;
        try {
            reading = std::thread([&] {
                try {
                    sink.finish(cmp_parse_json_pipelined(text, reader, stages.event_batch, passed));
                } catch (...) {
                    queue.fail(std::current_exception());
                }
            });
        } catch (const std::system_error&) {
            return STAGED_READ::NO_THREAD;
        }
        // The reading thread is stopped and joined however the builder leaves.
        CMP_PRODUCER_JOIN<RECORD_BATCH> join(queue, reading);
        while (true) {
            std::unique_ptr<RECORD_BATCH> batch = queue.take_full();
            for (std::size_t i = 0; i < batch->atom_count; ++i)
                builder.atom(batch->atoms[i].spec, batch->atoms[i].index);
            for (const RECORD_BATCH::CONNECTION& c : batch->connections)
                builder.connection(c.spec, c.index, c.before_atoms);
            if (batch->last) {
                if (!batch->parsed_ok)
                    return STAGED_READ::NOT_JSON;
                break;
            }
            queue.give_back(std::move(batch));
        }
    }
    reader.finish(builder);
    return STAGED_READ::READ;
}

// Reads the text with the parser, or in stages when they are given (and the text is large enough or the
// stages' batches are set); text that is not JSON to the fast reader is read again by the wording parser.
void read_project_events(std::string_view text, CMP_JSON_PARSER parser, const CMP_LOAD_STAGES* stages,
                         const TEXT_PASSED& passed, PROJECT_SPEC& spec) {
    try {
        STAGED_READ staged = STAGED_READ::NO_THREAD;
        if (stages != nullptr &&
            (text.size() >= CMP_PIPELINE_MIN_BYTES || stages->event_batch != 0 || stages->record_batch != 0))
            staged = read_staged(text, *stages, passed, spec);
        if (staged == STAGED_READ::READ)
            return;
        if (staged == STAGED_READ::NO_THREAD) {
            spec = PROJECT_SPEC();
            NETLIST_BUILDER builder(spec);
            EVENT_READER reader(spec, builder);
            if (parser(text, reader)) {
                reader.finish(builder);
                return;
            }
        }
        spec = PROJECT_SPEC();
        NETLIST_BUILDER builder(spec);
        EVENT_READER reader(spec, builder);
        cmp_parse_json_worded(text, reader);
        reader.finish(builder);
    } catch (const FIO_JSON_FAULT& f) {
        throw LOAD_FAULT{f.place, f.text};
    }
}

// ---------------------------------------------------------------------------------------------------
// Installing a checked project. Nothing here fails on the file's account.

void install_options(HDB_OPTION_INTERFACE* scope, const std::vector<OPTION_SPEC>& options) {
    for (const OPTION_SPEC& option : options)
        scope->set_option_text(option.var, option.kind, option.text);
}

void install_section(HDB_SECTION* parent, const SECTION_SPEC& spec) {
    HDB_SECTION* section = parent->add_section(spec.type, spec.name);
    install_options(section, spec.options);
    for (const SECTION_SPEC& sub : spec.sections)
        install_section(section, sub);
}

void install_setting(CGA_SETTING_STORE& store, const CDB_ATOM_NETLIST& netlist, unsigned atom,
                     const SETTING_SPEC& setting) {
    switch (setting.kind) {
    case CGA_KIND_BITVEC: {
        ZTL_BOOL_VECTOR bits;
        bits = setting.text.c_str();
        store.set_bitvec(atom, setting.id, bits);
        break;
    }
    case CGA_KIND_BOOL:
        store.set_bool(atom, setting.id, setting.number != 0);
        break;
    case CGA_KIND_ENUM:
        store.set_enum(atom, setting.id, static_cast<int>(setting.number));
        break;
    case CGA_KIND_INT:
        store.set_int(atom, setting.id, static_cast<long32>(setting.number));
        break;
    case CGA_KIND_UINT:
        store.set_uint(atom, setting.id, static_cast<ulong32>(setting.number));
        break;
    case CGA_KIND_STRING:
        store.set_string(atom, setting.id, setting.text);
        break;
    case CGA_KIND_ENUM_VEC: {
        std::vector<int> values(setting.values.begin(), setting.values.end());
        store.set_enum_vector(atom, setting.id, values);
        break;
    }
    case CGA_KIND_UINT_VEC: {
        std::vector<ulong32> values;
        for (long long v : setting.values)
            values.push_back(static_cast<ulong32>(v));
        store.set_uint_vector(atom, setting.id, values);
        break;
    }
    case CGA_KIND_OTERM_VEC: {
        std::vector<CDB_ATOM_OTERM*> terms;
        for (const TERM_REF& ref : setting.oterms)
            terms.push_back(netlist.find_node_by_id(ref.atom)->add_output_term(
                static_cast<DB_OUTPUT_PORT_TYPE>(ref.port), ref.index));
        store.set_oterm_vector(atom, setting.id, terms);
        break;
    }
    default:
        break;
    }
}

void install_ram(CDB_ATOM_NODE& atom, const RAM_SPEC& ram) {
    if (ram.block >= 0)
        CUT_RAM_UTIL::set_block_type(&atom, ram.block);
    for (int p = 0; p < 2; ++p) {
        CUT_RAM_MODE mode;
        for (int flag : ram.ports[p].flags)
            mode.set(static_cast<CDB_RAM_FLAG_ENUM>(flag));
        CUT_RAM_UTIL::set_ram_mode(&atom, p, mode);
        if (ram.ports[p].has_range) {
            const RAM_PORT_SPEC& port = ram.ports[p];
            CUT_RAM_UTIL::set_port_range(&atom, p, port.first, port.last, port.width);
            // The address lines the range uses, and the port's width in its block until device selection
            // chooses one.
            int address_width = 0;
            while (port.last > port.first && address_width < 32 &&
                   (static_cast<unsigned long long>(port.last - port.first) >> address_width) != 0)
                ++address_width;
            CUT_RAM_UTIL::set_address_width(&atom, p, address_width);
            CUT_RAM_UTIL::set_data_width_mode(&atom, p, static_cast<int>(port.width));
        }
    }
    if (!ram.content.empty()) {
        ZTL_BOOL_VECTOR content;
        content = ram.content.c_str();
        CUT_RAM_UTIL::set_content(&atom, content);
    }
    // A RAM without slices holds one logical memory named as the atom, port A's range deep and wide: one
    // slice per data bit of port A.
    std::vector<RAM_SLICE_SPEC> derived;
    if (ram.slices.empty() && ram.ports[0].has_range) {
        const RAM_PORT_SPEC& port = ram.ports[0];
        const std::string hpath = atom.get_string_hpath();
        const std::string name = !hpath.empty() ? hpath : atom.get_name();
        for (ulong32 bit = 0; bit < port.width && bit < 65535; ++bit) {
            RAM_SLICE_SPEC slice;
            slice.port = DB_PORT_A_DATA_OUT;
            slice.index = static_cast<unsigned short>(bit);
            slice.name = name;
            slice.width = port.width;
            slice.depth = port.last >= port.first ? port.last - port.first + 1 : 0;
            slice.bit = bit;
            slice.first = port.first;
            slice.last = port.last;
            derived.push_back(std::move(slice));
        }
    }
    for (const RAM_SLICE_SPEC& s : ram.slices.empty() ? derived : ram.slices) {
        CDB_RAM_SLICE_INFO slice;
        slice.set_logical_name(hdb_make_instance_name(s.name));
        slice.set_logical_shape(s.width, s.depth);
        slice.set_bit_number(s.bit);
        slice.set_address_range(s.first, s.last);
        slice.set_mif_name(s.mif);
        slice.set_mif_view(s.port == DB_PORT_B_DATA_OUT ? CDB_RAM_MIF_VIEW_PORT_B : CDB_RAM_MIF_VIEW_PORT_A);
        CUT_RAM_UTIL::set_slice_info(atom.add_output_term(static_cast<DB_OUTPUT_PORT_TYPE>(s.port), s.index),
                                     slice);
    }
    if (ram.physical_port >= 0)
        CUT_RAM_UTIL::set_physical_port(&atom, ram.physical_port);
    for (const RAM_LINE_SPEC& line : ram.lines)
        CUT_RAM_UTIL::set_logical_index(&atom, static_cast<DB_INPUT_PORT_TYPE>(line.port), line.line,
                                        line.logical);
}

// A pin written without its direction is used as its connections show: one that is driven and drives
// is bidirectional, one that is only driven an output, any other an input. It gets the direction's atom
// bit (input 4, output 5, bidirectional 6) and pin listing, as a pin that names its direction does.
void give_pins_their_directions(CDB_ATOM_NETLIST& netlist) {
    for (CDB_ATOM_NODE* node : netlist.get_node_list()) {
        if (node == nullptr || !node->is_pin())
            continue;
        bool has_direction = false;
        for (int bit : {4, 5, 6})
            has_direction = has_direction || node->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(bit));
        if (has_direction)
            continue;
        bool driven = false;
        for (unsigned place = 0; place < node->get_number_of_iterms() && !driven; ++place) {
            const CDB_ATOM_ITERM* iterm = node->get_input_term(place);
            driven = iterm != nullptr && (iterm->get_source() != nullptr || iterm->is_vcc() || iterm->is_gnd());
        }
        bool drives = false;
        for (unsigned place = 0; place < node->get_number_of_oterms() && !drives; ++place) {
            const CDB_ATOM_OTERM* oterm = node->get_output_term(place);
            drives = oterm != nullptr && !oterm->get_fanout().empty();
        }
        const int bit = driven && drives ? 6 : driven ? 5 : 4;
        node->set_bit_legal(static_cast<CDB_ATOM_BITS_ENUM>(bit), true);
        node->set_bit(static_cast<CDB_ATOM_BITS_ENUM>(bit), true);
        netlist.list_pin(node, bit == 6   ? CDB_ATOM_NETLIST::PIN_BIDIR
                               : bit == 5 ? CDB_ATOM_NETLIST::PIN_OUTPUT
                                          : CDB_ATOM_NETLIST::PIN_INPUT);
    }
}

} // namespace

namespace {

// Links of the read table between two returns of its pages to the kernel (5 MiB).
constexpr std::ptrdiff_t RELEASED_LINKS = std::ptrdiff_t(1) << 18;

// Gives the whole pages of [begin, end) of a table that is read once and in order back to the kernel (they
// are not read again; touched again, they would read as zeros); returns the end.
template <typename T> const T* release_pages(const T* begin, const T* end) {
    const long page = ::sysconf(_SC_PAGESIZE);
    if (page <= 0)
        return end;
    const auto size = static_cast<std::uintptr_t>(page);
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + size - 1) / size * size;
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) / size * size;
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    return end;
}

} // namespace

struct CMP_PROJECT_INSTALLER {
    static std::unique_ptr<CMP_PROJECT> install(PROJECT_SPEC& spec, const std::string& folder) {
        std::unique_ptr<CMP_PROJECT> project(new CMP_PROJECT);
        project->m_folder = folder;
        project->m_output_folder =
            (folder.empty() ? std::string(".") : folder) + "/" + CMP_OUTPUT_FOLDER_NAME;
        project->m_revision = spec.revision;
        project->m_family = spec.family;
        project->m_base_family = spec.base_family;
        project->m_device = spec.device;
        project->m_part = spec.part;
        project->m_chip_name = spec.chip_name;
        if (spec.fit_stamp)
            project->m_fit_stamp = std::make_unique<CMP_FIT_STAMP>(std::move(*spec.fit_stamp));
        project->m_connection_count = spec.netlist ? spec.connection_count : spec.connections.size();

        // An action point registered earlier under the name goes with its databases, before its atoms'
        // ids are taken again.
        if (HDB_CMP_ACTION_PT_INSTANCE* old = hdb_find_cmp_action_pt(spec.revision))
            CDB_CMP_ENTRY::set_db_entries(old, nullptr);
        CGA_SETTING_STORE& store = CGA_SETTING_STORE::get();
        store.clear();
        cut_clear_atom_parameters();

        CDB_ATOM_NETLIST* netlist =
            spec.netlist ? install_read_netlist(spec, store) : build_netlist(spec, store);
        give_pins_their_directions(*netlist);
        // What the stages before the fitter leave: pins on the family's pads and buffers, and the
        // settings of every atom that the design leaves out.
        if (cmp_family_has_pad_cells(spec.family))
            cmp_map_pins_to_pads(*netlist, store);
        cga_fill_atom_defaults(*netlist, store);

        // Routing netlist (empty without one in the file).
        auto* re_netlist = new CDB_RE_NETLIST;
        re_netlist->set_associated_atom_netlist(netlist);
        CDB_RE_NETLIST_BUILDER re_builder(*re_netlist);
        std::vector<CDB_RE_NODE*> re_nodes;
        re_nodes.reserve(spec.re_nodes.size());
        for (const RE_NODE_SPEC& node : spec.re_nodes)
            re_nodes.push_back(re_builder.add_node(
                node.type, node.gid, node.has_atom ? netlist->find_node_by_id(node.atom) : nullptr));
        std::vector<RE_NODE_SPEC>().swap(spec.re_nodes); // read: the nodes are made
        // A node of an atom has the atom's outputs at their places, so that each atom output finds its own;
        // a link names an output by port and bus index.
        for (CDB_RE_NODE* node : re_nodes) {
            const CDB_ATOM_NODE* atom = node->get_atom();
            for (unsigned place = 0; atom != nullptr && place < atom->get_number_of_oterms(); ++place) {
                const CDB_ATOM_OTERM* oterm = atom->get_output_term(place);
                node->add_output_term(oterm != nullptr ? oterm->get_port_type() : DB_MAX_OUTPUT_PORT_TYPE)
                    ->set_literal_index(oterm != nullptr ? oterm->get_literal_index() : 0);
            }
        }
        install_re_links(spec.re_links, re_nodes);
        std::vector<RE_LINK_SPEC>().swap(spec.re_links);

        // Hierarchy: the action point, its sections and options, the chip, the instance names.
        HDB_CMP_ACTION_PT_INSTANCE* cap = hdb_create_cmp_action_pt(spec.revision);
        install_options(cap, spec.cap_options);
        for (const SECTION_SPEC& section : spec.sections)
            install_section(cap, section);
        // The stages before the fitter always leave the project's and the chip's default sections; a
        // project written without them gets them empty, so that what the fit reads of them is a default.
        for (const int type : {12 /* DEFAULT_SECTION */, 21 /* CHIP_DEFAULT_SECTION */})
            if (cap->find_section(static_cast<ACF_SECTION_TYPE_ENUM>(type)) == nullptr)
                cap->add_section(static_cast<ACF_SECTION_TYPE_ENUM>(type), spec.revision);
        HDB_CHIP* chip = cap->add_chip(spec.chip_name);
        chip->get_device()->set_name(spec.device);
        install_options(chip, spec.chip_options);
        hdb_clear_instance_name_options();
        for (const INSTANCE_SPEC& instance : spec.instances)
            install_options(hdb_make_instance_name(instance.path), instance.options);
        if (!spec.top_entity.empty())
            cap->set_action_pt_tree(hdb_make_instance_name(spec.top_entity));

        // Chip entry 0 of the action point.
        auto* entry = new CDB_CHIP_DB_ENTRY(0);
        entry->set_chip(chip);
        entry->set_base_family_enum(spec.base_family);
        entry->set_user_family_enum(spec.family);
        entry->set_external_family_enum(spec.family);
        entry->set_device_name(spec.device);
        entry->set_atom_netlist(netlist);
        entry->set_re_netlist(re_netlist);
        if (!spec.migration_targets.empty())
            entry->set_dev_mig_targeted_device(spec.migration_targets);
        entry->clear_setter_log();
        auto* entries = new CDB_DB_ENTRIES(cap);
        entries->set_chip_db_entry(0, entry);
        CDB_CMP_ENTRY::set_db_entries(cap, entries);
        install_hard_blocks(spec, *netlist, *entry);
        // The block configuration chip is served while the project is open; a project without one
        // leaves none behind from an earlier project.
        project->m_block_configuration = spec.block_configuration.get();
        if (spec.block_configuration)
            DBCM_DB_MANAGER::get_or_create_instance()->set_chip(std::move(spec.block_configuration));
        else if (DBCM_DB_MANAGER* manager = DBCM_DB_MANAGER::get_instance())
            manager->set_chip(nullptr);
        install_block_port_map(spec, *netlist, project->m_block_configuration != nullptr);

        CDB_ATOM_NODE::set_netlist(netlist);
        cga_init_for(spec.family);

        for (int type : {CURRENT_REPORT_TYPE, FLOW_REPORT_TYPE}) {
            auto* report = new RDB_REPORT;
            auto* main_folder = new RDB_FOLDER_OBJECT(spec.revision);
            report->add_main_folder(main_folder);
            report->set_current_folder(main_folder);
            RDB_REPORT::add_report(spec.revision, type, report);
        }
        gen_set_project_output_directory(project->m_output_folder);
        gen_set_working_directory(folder);

        project->m_cap = cap;
        project->m_hdb_chip = chip;
        project->m_chip_entry = entry;
        project->m_facade = make_facade(*project);
        return project;
    }

    // The routing links into the netlist, in the file's order (each output's fan-out in link order). The
    // output of each link is found first (outputs a link names that its node lacks are added in link
    // order, as links are met), then each node's input places are widened once to the most its links name
    // and each output's fan-out is reserved at once to the links from it, so no list grows link by link.
    // The nodes fed are fetched ahead; the links read are given back as they are made into the netlist
    // (a large design's table is as large as a tenth of its routing netlist).
    static void install_re_links(std::vector<RE_LINK_SPEC>& links, const std::vector<CDB_RE_NODE*>& nodes) {
        // Each link's output as its place among the from node's outputs (kept in out_index from here on).
        constexpr std::size_t AHEAD = 8; // links
        const std::size_t count = links.size();
        RE_LINK_SPEC* const data = links.data();
        for (std::size_t at = 0; at < count; ++at) {
            if (at + 3 * AHEAD < count)
                __builtin_prefetch(&nodes[data[at + 3 * AHEAD].from]);
            if (at + 2 * AHEAD < count)
                __builtin_prefetch(nodes[data[at + 2 * AHEAD].from]);
            if (at + AHEAD < count) {
                const CDB_RE_NODE* ahead = nodes[data[at + AHEAD].from];
                if (ahead->get_number_of_oterms() != 0)
                    __builtin_prefetch(&*ahead->begin_oterm());
            }
            if (at + AHEAD / 2 < count) {
                const CDB_RE_NODE* ahead = nodes[data[at + AHEAD / 2].from];
                if (ahead->get_number_of_oterms() != 0)
                    __builtin_prefetch(ahead->get_output_term(0));
            }
            RE_LINK_SPEC& link = data[at];
            CDB_RE_NODE* from = nodes[link.from];
            unsigned place = 0;
            const unsigned outputs = from->get_number_of_oterms();
            for (; place < outputs; ++place) {
                const CDB_RE_OBJECT* candidate = from->get_output_term(place);
                if (candidate->get_output_port_type() == link.out_port &&
                    (link.out_index < 0 || candidate->get_literal_index() == link.out_index))
                    break;
            }
            if (place == outputs) {
                CDB_RE_OBJECT* output = from->add_output_term(static_cast<DB_OUTPUT_PORT_TYPE>(link.out_port));
                if (link.out_index >= 0)
                    output->set_literal_index(static_cast<unsigned short>(link.out_index));
            }
            link.out_index = static_cast<std::int32_t>(place);
        }
        {
            // Links per output: the outputs numbered node by node.
            std::vector<std::uint32_t> first(nodes.size() + 1, 0);
            for (std::size_t node = 0; node < nodes.size(); ++node)
                first[node + 1] = first[node] + nodes[node]->get_number_of_oterms();
            std::vector<std::uint32_t> fed(first.back(), 0);
            for (const RE_LINK_SPEC& link : links)
                ++fed[first[link.from] + static_cast<std::uint32_t>(link.out_index)];
            for (std::size_t node = 0; node < nodes.size(); ++node)
                for (std::uint32_t output = first[node]; output < first[node + 1]; ++output)
                    if (fed[output] != 0)
                        nodes[node]->get_output_term(output - first[node])->reserve_fanout(fed[output]);
        }
        {
            std::vector<std::uint32_t> places(nodes.size(), 0);
            for (const RE_LINK_SPEC& link : links)
                places[link.to] = std::max<std::uint32_t>(places[link.to], link.place + 1u);
            for (std::size_t node = 0; node < nodes.size(); ++node)
                if (places[node] != 0)
                    nodes[node]->widen_input_places(places[node]);
        }
        const RE_LINK_SPEC* released = data;
        for (std::size_t at = 0; at < count; ++at) {
            // Steps ahead of each other: the node pointers, the nodes, their term lists, the output, its fan-out.
            if (at + 4 * AHEAD < count) {
                __builtin_prefetch(&nodes[data[at + 4 * AHEAD].to]);
                __builtin_prefetch(&nodes[data[at + 4 * AHEAD].from]);
            }
            if (at + 3 * AHEAD < count) {
                __builtin_prefetch(nodes[data[at + 3 * AHEAD].to]);
                __builtin_prefetch(nodes[data[at + 3 * AHEAD].from]);
            }
            if (at + 2 * AHEAD < count) {
                const CDB_RE_NODE* to = nodes[data[at + 2 * AHEAD].to];
                __builtin_prefetch(&*to->begin_iterm());
                if (to->get_number_of_oterms() != 0)
                    __builtin_prefetch(&*to->begin_oterm());
                __builtin_prefetch(&*nodes[data[at + 2 * AHEAD].from]->begin_oterm());
            }
            if (at + AHEAD < count) {
                const RE_LINK_SPEC& ahead = data[at + AHEAD];
                __builtin_prefetch(nodes[ahead.from]->get_output_term(static_cast<unsigned>(ahead.out_index)));
            }
            if (at + AHEAD / 2 < count) {
                const RE_LINK_SPEC& ahead = data[at + AHEAD / 2];
                const CDB_RE_OBJECT* output =
                    nodes[ahead.from]->get_output_term(static_cast<unsigned>(ahead.out_index));
                __builtin_prefetch(output->get_fanout().data() + output->get_number_of_fanout(), 1);
            }
            if (data + at - released >= RELEASED_LINKS)
                released = release_pages(released, data + at);
            const RE_LINK_SPEC& link = data[at];
            CDB_RE_NODE* to = nodes[link.to];
            CDB_RE_OBJECT* input = to->get_input_term(link.place);
            if (input == nullptr) {
                input = new CDB_RE_ITERM_IMPL(to, static_cast<DB_INPUT_PORT_TYPE>(link.in_port));
                to->set_input_term(input, link.place);
            }
            input->set_source(nodes[link.from]->get_output_term(static_cast<unsigned>(link.out_index)));
        }
    }

    // The hard-block configuration database of the chip entry (none without hard blocks in the file).
    // The project's block port map, served to the block importer for a fit that wrote none of its own: a
    // project with a block configuration model has one (empty when the file lists none).
    static void install_block_port_map(const PROJECT_SPEC& spec, const CDB_ATOM_NETLIST& netlist,
                                       bool has_configuration) {
        if (!has_configuration) {
            U2B2_PORT_MAP_DB::set_project_port_map(nullptr);
            return;
        }
        auto db = std::make_unique<U2B2_PORT_MAP_DB>();
        for (const PROJECT_SPEC::PORT_MAP_SPEC& entry : spec.block_port_map) {
            const CDB_ATOM_NODE* atom = netlist.find_node_by_id(entry.term.atom);
            if (atom == nullptr) {
                const PLACE configuration = "block_configuration";
                const PLACE list = member(configuration, "port_map");
                const PLACE at = element(list, entry.index);
                const PLACE term = member(at, entry.input ? "input" : "output");
                fault(element(term, 0), "no atom with id " + std::to_string(entry.term.atom));
            }
            db->add(U2B2_LOGICAL_PORT(atom->get_name(), entry.term.port, entry.term.index, entry.input),
                    {entry.uid});
        }
        U2B2_PORT_MAP_DB::set_project_port_map(std::move(db));
    }

    static void install_hard_blocks(const PROJECT_SPEC& spec, const CDB_ATOM_NETLIST& netlist,
                                    CDB_CHIP_DB_ENTRY& entry) {
        if (spec.hard_blocks.empty())
            return;
        auto db = std::make_unique<U2B_CONFIG_DB>();
        for (const HARD_BLOCK_SPEC& block : spec.hard_blocks) {
            U2B_CONFIG* config = db->add_config();
            for (unsigned id : block.atoms)
                db->add_atom(config, netlist.find_node_by_id(id));
            for (const SETTING_SPEC& setting : block.settings) {
                if (setting.kind == CGA_KIND_ENUM) {
                    config->set_enum_setting(setting.id, static_cast<int>(setting.number));
                } else {
                    ZTL_BOOL_VECTOR bits;
                    bits = setting.text.c_str();
                    config->set_bitvec_setting(setting.id, bits);
                }
            }
            for (const std::array<int, 4>& port : block.ports)
                config->get_port_mapping()->add_mapping(
                    U2B_PORT(0, static_cast<DB_INPUT_PORT_TYPE>(port[0]), port[1]),
                    U2B_PORT(0, static_cast<DB_INPUT_PORT_TYPE>(port[2]), port[3]));
        }
        entry.adopt_u2b_config_db(std::move(db));
    }

    // The atom netlist from the atoms and connections read as a whole.
    static CDB_ATOM_NETLIST* build_netlist(const PROJECT_SPEC& spec, CGA_SETTING_STORE& store) {
        auto* netlist = new CDB_ATOM_NETLIST;
        CDB_ATOM_NETLIST_BUILDER builder(*netlist);
        unsigned next_id = 0;
        for (const ATOM_SPEC& atom : spec.atoms) {
            CDB_ATOM_NODE::reset_next_id(atom.id);
            CDB_ATOM_NODE* node = nullptr;
            switch (atom.pin) {
            case PIN_IN:
                node = builder.add_pin(atom.type, atom.name, CDB_ATOM_NETLIST_BUILDER::PIN_INPUT, atom.hpath);
                break;
            case PIN_OUT:
                node =
                    builder.add_pin(atom.type, atom.name, CDB_ATOM_NETLIST_BUILDER::PIN_OUTPUT, atom.hpath);
                break;
            case PIN_BIDIR:
                node = builder.add_pin(atom.type, atom.name, CDB_ATOM_NETLIST_BUILDER::PIN_BIDIR, atom.hpath);
                break;
            case PIN_NONE:
                node = builder.add_atom(atom.type, atom.name, atom.hpath);
                break;
            }
            if (atom.gid != ZEN_ALL_ONES)
                builder.set_location(node, atom.gid, atom.element);
            for (int bit : atom.bits)
                builder.set_bit(node, bit, true);
            next_id = std::max(next_id, atom.id + 1);
        }
        if (!spec.atoms.empty())
            CDB_ATOM_NODE::reset_next_id(next_id);
        for (const CONNECTION_SPEC& c : spec.connections) {
            CDB_ATOM_NODE* dst = netlist->find_node_by_id(c.to.atom);
            auto in_port = static_cast<DB_INPUT_PORT_TYPE>(c.to.port);
            CDB_ATOM_ITERM* iterm = nullptr;
            if (c.has_source)
                iterm = builder.connect(netlist->find_node_by_id(c.from.atom),
                                        static_cast<DB_OUTPUT_PORT_TYPE>(c.from.port), c.from.index, dst,
                                        in_port, c.to.index);
            else if (c.constant == 1)
                iterm = builder.tie_vcc(dst, in_port, c.to.index);
            else
                iterm = builder.tie_gnd(dst, in_port, c.to.index);
            set_input_flags(iterm, c);
        }
        for (const ATOM_SPEC& atom : spec.atoms)
            if (atom.ram.present)
                install_ram(*netlist->find_node_by_id(atom.id), atom.ram);
        for (const ATOM_SPEC& atom : spec.atoms)
            for (const SETTING_SPEC& setting : atom.settings)
                install_setting(store, *netlist, atom.id, setting);
        for (const ATOM_SPEC& atom : spec.atoms)
            cut_set_atom_parameters(atom.id, atom.parameters);

        return netlist;
    }

    // The atom netlist built while reading: instance names, the next id, RAM facts and settings.
    static CDB_ATOM_NETLIST* install_read_netlist(PROJECT_SPEC& spec, CGA_SETTING_STORE& store) {
        CDB_ATOM_NETLIST* netlist = spec.netlist.release();
        hdb_reserve_instance_names(netlist->get_number_of_nodes());
        for (CDB_ATOM_NODE* node : netlist->get_node_list()) {
            std::string hpath = node->get_string_hpath();
            if (!hpath.empty())
                node->set_instance_name(hdb_make_instance_name(hpath));
        }
        if (!netlist->empty())
            CDB_ATOM_NODE::reset_next_id(spec.next_id);
        for (const auto& ram : spec.rams)
            install_ram(*netlist->find_node_by_id(ram.first), ram.second);
        for (const PROJECT_SPEC::STAGED_SETTING& staged : spec.settings)
            install_setting(store, *netlist, staged.atom_id, staged.setting);
        for (auto& parameters : spec.parameters)
            cut_set_atom_parameters(parameters.first, std::move(parameters.second));
        return netlist;
    }

    static std::unique_ptr<CMP_FACADE> make_facade(const CMP_PROJECT& project) {
        auto facade = std::make_unique<CMP_FACADE>();
        facade->script_cap(project.m_cap);
        facade->script_base_family(project.m_base_family);
        facade->script_family(project.m_family);
        facade->script_device_family(project.m_family);
        facade->script_part(project.m_part);
        facade->script_revision_name(project.m_revision);
        facade->script_name_text(project.m_revision);
        facade->script_base_name(project.m_revision);
        facade->script_dump_name(project.m_revision);
        facade->script_output_folder(project.m_output_folder, true);
        facade->script_project_path(project.m_folder);
        return facade;
    }
};

CMP_PROJECT::~CMP_PROJECT() {
    // The block configuration chip served while the project is open goes with it.
    if (m_block_configuration)
        if (DBCM_DB_MANAGER* manager = DBCM_DB_MANAGER::get_instance())
            if (manager->read_chip() == m_block_configuration)
                manager->set_chip(nullptr);
}

CDB_ATOM_NETLIST* CMP_PROJECT::get_atom_netlist() const {
    return m_chip_entry != nullptr ? m_chip_entry->get_atom_netlist() : nullptr;
}

CDB_RE_NETLIST* CMP_PROJECT::get_re_netlist() const {
    return m_chip_entry != nullptr ? m_chip_entry->get_re_netlist() : nullptr;
}

namespace {

// ---------------------------------------------------------------------------------------------------
// Values the file may hold but the assembler's modules do not take: refused with the atom and the key.

// The value a domain is held against: a scalar's number, a vector's length.
CMP_SETTING_VALUE domain_value(const SETTING_SPEC& setting) {
    switch (setting.kind) {
    case CGA_KIND_BITVEC:
        return {setting.kind, setting.id, static_cast<long long>(setting.text.size())};
    case CGA_KIND_UINT_VEC:
    case CGA_KIND_ENUM_VEC:
        return {setting.kind, setting.id, static_cast<long long>(setting.values.size())};
    default:
        return {setting.kind, setting.id, setting.number};
    }
}

// What the domains hold of a setting: its value and, for a string, the delay it gives as the time
// setting of the same number (the settings interface keeps a time as that string).
void add_domain_values(const SETTING_SPEC& setting, std::vector<CMP_SETTING_VALUE>& values) {
    values.push_back(domain_value(setting));
    if (setting.kind == CGA_KIND_STRING)
        values.push_back({CGA_KIND_TIME, setting.id, cmp_delay_picoseconds(setting.text)});
}

// The atom's settings against the registered domains of its type, in one line naming the file, the
// atom, the setting and the legal values.
void check_atom_values(CDB_ATOM_TYPE type, int base_family, const std::string& name, unsigned id,
                       std::vector<CMP_SETTING_VALUE>& values) {
    CMP_VALUE_FAULT value_fault;
    if (!cmp_check_setting_values(type, base_family, values, &value_fault))
        return;
    throw LOAD_FAULT{"", cmp_domain_refusal("", name, id, value_fault)};
}

void check_setting_values(const PROJECT_SPEC& spec) {
    std::vector<CMP_SETTING_VALUE> values;
    if (spec.netlist == nullptr) {
        for (const ATOM_SPEC& atom : spec.atoms) {
            values.clear();
            for (const SETTING_SPEC& setting : atom.settings)
                add_domain_values(setting, values);
            check_atom_values(atom.type, spec.base_family, atom.name, atom.id, values);
        }
        return;
    }
    // The staged settings come atom by atom, in the file's order.
    const auto& nodes = spec.netlist->get_node_list();
    std::vector<bool> checked(nodes.size(), false);
    for (std::size_t k = 0; k < spec.settings.size();) {
        const std::size_t index = spec.settings[k].atom_index;
        values.clear();
        for (; k < spec.settings.size() && spec.settings[k].atom_index == index; ++k)
            add_domain_values(spec.settings[k].setting, values);
        check_atom_values(nodes[index]->get_atom_type(), spec.base_family, nodes[index]->get_name(),
                          nodes[index]->get_id(), values);
        if (index < checked.size())
            checked[index] = true;
    }
    // An atom without settings may still lack a required one.
    values.clear();
    for (std::size_t index = 0; index < nodes.size(); ++index)
        if (!checked[index] && nodes[index] != nullptr)
            check_atom_values(nodes[index]->get_atom_type(), spec.base_family, nodes[index]->get_name(),
                              nodes[index]->get_id(), values);
}

// Where the file gives the RAM facts of atom index.
std::string ram_place_of(std::size_t index) {
    return "atoms[" + std::to_string(index) + "].ram";
}

// A RAM that lists its physical lines lists every connected line of the ports it lists: the RAM module
// counts a port's used lines from the list, so an input it leaves out is a line the block cannot carry.
void check_ram_line(const RAM_SPEC& ram, const std::string& ram_place, int port, unsigned short line) {
    bool port_listed = false;
    for (const RAM_LINE_SPEC& listed : ram.lines) {
        if (listed.port != port)
            continue;
        if (listed.line == line)
            return;
        port_listed = true;
    }
    if (port_listed)
        fault(PLACE(ram_place + ".lines"), "input port " + std::to_string(port) + " line " +
                                               std::to_string(line) + " is connected but not listed");
}

// And of a port whose lines are connected, every line it lists is: the module maps each listed line of a
// port in use to a connected input. (A RAM may list the lines of a port it leaves unconnected.)
void check_listed_ram_lines(const RAM_SPEC& ram, const std::string& ram_place,
                            const std::function<bool(int port, unsigned short line)>& connected) {
    std::set<int> ports_in_use;
    for (const RAM_LINE_SPEC& listed : ram.lines)
        if (connected(listed.port, listed.line))
            ports_in_use.insert(listed.port);
    for (const RAM_LINE_SPEC& listed : ram.lines)
        if (ports_in_use.count(listed.port) != 0 && !connected(listed.port, listed.line))
            fault(PLACE(ram_place + ".lines"), "input port " + std::to_string(listed.port) + " line " +
                                                   std::to_string(listed.line) +
                                                   " is listed but not connected");
}

void check_ram_lines(const PROJECT_SPEC& spec) {
    if (spec.netlist == nullptr) {
        std::unordered_map<unsigned, std::size_t> rams; // atom id to its place in the atoms
        for (std::size_t i = 0; i < spec.atoms.size(); ++i)
            if (spec.atoms[i].ram.present && !spec.atoms[i].ram.lines.empty())
                rams[spec.atoms[i].id] = i;
        std::set<std::tuple<unsigned, int, unsigned short>> inputs;
        for (const CONNECTION_SPEC& connection : spec.connections) {
            auto it = rams.find(connection.to.atom);
            if (it == rams.end())
                continue;
            check_ram_line(spec.atoms[it->second].ram, ram_place_of(it->second), connection.to.port,
                           connection.to.index);
            inputs.emplace(connection.to.atom, connection.to.port, connection.to.index);
        }
        for (const auto& ram : rams)
            check_listed_ram_lines(spec.atoms[ram.second].ram, ram_place_of(ram.second),
                                   [&](int port, unsigned short line) {
                                       return inputs.count(std::make_tuple(ram.first, port, line)) != 0;
                                   });
        return;
    }
    // The netlist's RAMs know their place in the file.
    for (const auto& entry : spec.rams) {
        if (entry.second.lines.empty())
            continue;
        const CDB_ATOM_NODE* atom = spec.netlist->find_node_by_id(entry.first);
        if (atom == nullptr)
            continue;
        for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it)
            if (*it != nullptr && cdb_is_connected(*it))
                check_ram_line(entry.second, entry.second.place, static_cast<int>((*it)->get_port_type()),
                               (*it)->get_literal_index());
        check_listed_ram_lines(entry.second, entry.second.place, [&](int port, unsigned short line) {
            return cdb_is_connected(
                atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(port), line));
        });
    }
}

// In a routed project, an atom's output port that the routing links from the atom's node carries every
// connected output of that port: a connected output no link leaves is a connection the routing lost, on
// which the assembler's modules would find no route.
void check_routed_outputs(const PROJECT_SPEC& spec) {
    if (!spec.has_routing)
        return;
    // The outputs the links leave from, grouped by node in one pass (a count per node, then each link's
    // output at its node's place): (port, index), index -1 for the node's first output of the port.
    const std::size_t node_count = spec.re_nodes.size();
    auto leaves_atom = [&](const RE_LINK_SPEC& link) {
        return link.from < node_count && spec.re_nodes[link.from].has_atom;
    };
    std::vector<std::uint32_t> first(node_count + 1, 0);
    for (const RE_LINK_SPEC& link : spec.re_links)
        if (leaves_atom(link))
            ++first[link.from + 1];
    for (std::size_t i = 0; i < node_count; ++i)
        first[i + 1] += first[i];
    if (first[node_count] == 0)
        return;
    using PORT_INDEX = std::pair<int, int>;
    std::vector<PORT_INDEX> linked(first[node_count]);
    {
        std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
        for (const RE_LINK_SPEC& link : spec.re_links)
            if (leaves_atom(link))
                linked[next[link.from]++] = {link.out_port, link.out_index};
    }
    // Without a netlist read as the file went, the connected outputs come from the connections, sorted.
    std::vector<std::tuple<unsigned, int, int>> connections;
    if (spec.netlist == nullptr) {
        for (const CONNECTION_SPEC& connection : spec.connections)
            if (connection.has_source)
                connections.emplace_back(connection.from.atom, connection.from.port, connection.from.index);
        std::sort(connections.begin(), connections.end());
        connections.erase(std::unique(connections.begin(), connections.end()), connections.end());
    }
    // The fault of the smallest (atom id, port), as the ports are listed by atom and port.
    bool lost = false;
    unsigned lost_atom = 0;
    int lost_port = 0;
    int lost_index = 0;
    std::vector<int> connected; // a port's connected outputs' indexes, ascending
    for (std::size_t node = 0; node < node_count; ++node) {
        if (first[node] == first[node + 1])
            continue;
        const unsigned atom_id = spec.re_nodes[node].atom;
        if (lost && atom_id > lost_atom)
            continue;
        const CDB_ATOM_NODE* atom =
            spec.netlist != nullptr ? spec.netlist->find_node_by_id(atom_id) : nullptr;
        if (spec.netlist != nullptr && atom == nullptr)
            continue;
        const auto begin = linked.begin() + first[node];
        const auto end = linked.begin() + first[node + 1];
        std::sort(begin, end);
        const auto last = std::unique(begin, end);
        for (auto port_first = begin; port_first != last;) {
            const int port = port_first->first;
            auto port_last = port_first;
            while (port_last != last && port_last->first == port)
                ++port_last;
            connected.clear();
            if (atom != nullptr) {
                for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
                    if (*it != nullptr && static_cast<int>((*it)->get_port_type()) == port &&
                        !(*it)->get_fanout().empty())
                        connected.push_back((*it)->get_literal_index());
                std::sort(connected.begin(), connected.end());
                connected.erase(std::unique(connected.begin(), connected.end()), connected.end());
            } else {
                auto c = std::lower_bound(connections.begin(), connections.end(),
                                          std::make_tuple(atom_id, port, std::numeric_limits<int>::min()));
                for (; c != connections.end() && std::get<0>(*c) == atom_id && std::get<1>(*c) == port; ++c)
                    connected.push_back(std::get<2>(*c));
            }
            // A link from the node's first output of the port stands for the first connected one.
            const bool first_linked = port_first->second == -1;
            if (connected.size() > static_cast<std::size_t>(port_last - port_first) &&
                (!lost || atom_id < lost_atom || port < lost_port)) {
                for (int index : connected)
                    if (!std::binary_search(port_first, port_last, PORT_INDEX{port, index}) &&
                        (!first_linked || index != connected.front())) {
                        lost = true;
                        lost_atom = atom_id;
                        lost_port = port;
                        lost_index = index;
                        break;
                    }
            }
            port_first = port_last;
        }
    }
    if (!lost)
        return;
    std::size_t place = 0;
    if (spec.netlist != nullptr) {
        const auto& nodes = spec.netlist->get_node_list();
        place = static_cast<std::size_t>(
            std::find(nodes.begin(), nodes.end(), spec.netlist->find_node_by_id(lost_atom)) - nodes.begin());
    } else {
        while (place < spec.atoms.size() && spec.atoms[place].id != lost_atom)
            ++place;
    }
    fault(PLACE("atoms[" + std::to_string(place) + "]"), "output port " + std::to_string(lost_port) +
                                                             " index " + std::to_string(lost_index) +
                                                             " drives inputs, but no routing link leaves it");
}

// A RAM's initial content holds the words of each port's address range: the RAM module reads word a of
// a port from bits a x width on.
void check_ram_content_ranges(const RAM_SPEC& ram, const std::string& ram_place) {
    if (ram.content.empty())
        return;
    for (int p = 0; p < 2; ++p) {
        const RAM_PORT_SPEC& port = ram.ports[p];
        if (!port.has_range || port.last < port.first)
            continue;
        const unsigned long long bits = (static_cast<unsigned long long>(port.last) - port.first + 1) *
                                        static_cast<unsigned long long>(port.width);
        if (bits > ram.content.size())
            fault(PLACE(ram_place + ".ports." + (p == 0 ? "a" : "b")),
                  "addresses " + std::to_string(port.first) + " to " + std::to_string(port.last) +
                      " of width " + std::to_string(port.width) + " need " + std::to_string(bits) +
                      " content bits, the content has " + std::to_string(ram.content.size()));
    }
}

void check_ram_contents(const PROJECT_SPEC& spec) {
    if (spec.netlist == nullptr) {
        for (std::size_t i = 0; i < spec.atoms.size(); ++i)
            if (spec.atoms[i].ram.present)
                check_ram_content_ranges(spec.atoms[i].ram, ram_place_of(i));
        return;
    }
    for (const auto& entry : spec.rams)
        check_ram_content_ranges(entry.second, entry.second.place);
}

// A RAM port's data outputs are as many as its width: a connected data output of port a (b) at or past
// the port's width is a line the block does not drive.
void check_ram_output_width(const RAM_SPEC& ram, const std::string& ram_place, int port, unsigned short line) {
    const int p = port == DB_PORT_A_DATA_OUT ? 0 : port == DB_PORT_B_DATA_OUT ? 1 : -1;
    if (p < 0 || !ram.ports[p].has_range || line < ram.ports[p].width)
        return;
    fault(PLACE(ram_place + ".ports." + (p == 0 ? "a" : "b") + ".width"),
          "data output " + std::to_string(port) + " line " + std::to_string(line) +
              " is connected, but the port is " + std::to_string(ram.ports[p].width) + " bits wide");
}

void check_ram_output_widths(const PROJECT_SPEC& spec) {
    if (spec.netlist == nullptr) {
        std::unordered_map<unsigned, std::size_t> rams; // atom id to its place in the atoms
        for (std::size_t i = 0; i < spec.atoms.size(); ++i)
            if (spec.atoms[i].ram.present)
                rams[spec.atoms[i].id] = i;
        for (const CONNECTION_SPEC& connection : spec.connections) {
            if (!connection.has_source)
                continue;
            auto it = rams.find(connection.from.atom);
            if (it != rams.end())
                check_ram_output_width(spec.atoms[it->second].ram, ram_place_of(it->second), connection.from.port,
                                       connection.from.index);
        }
        return;
    }
    for (const auto& entry : spec.rams) {
        const CDB_ATOM_NODE* atom = spec.netlist->find_node_by_id(entry.first);
        if (atom == nullptr)
            continue;
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
            if (*it != nullptr && !(*it)->get_fanout().empty())
                check_ram_output_width(entry.second, entry.second.place, static_cast<int>((*it)->get_port_type()),
                                       (*it)->get_literal_index());
    }
}

// A null parser reads as the loader did before it read from events: a tree per element of the large
// arrays, the whole design read before any of it is built (kept for the loading benchmark). With stages,
// the parser reads only what is too small for them.
bool read_spec(std::string_view project_text, CMP_JSON_PARSER parser, const CMP_LOAD_STAGES* stages,
               PROJECT_SPEC& spec, std::string* error, const TEXT_PASSED& passed = {}) {
    try {
        if (parser == nullptr)
            read_project(std::string(project_text), spec);
        else
            read_project_events(project_text, parser, stages, passed, spec);
        check_setting_values(spec);
        check_ram_lines(spec);
        check_routed_outputs(spec);
        check_ram_contents(spec);
        check_ram_output_widths(spec);
        return true;
    } catch (const LOAD_FAULT& f) {
        if (error != nullptr)
            *error = fio_one_line(std::string(CMP_PROJECT_FILE_NAME) + ": " +
                                  (f.place.empty() ? "" : f.place + ": ") + f.text);
        return false;
    }
}

// The log database holds what the opened project's earlier stages left: its entries replace those of a
// database already loaded, and a project without entries leaves none behind. No database is made for a
// project without entries, nor when none can be loaded.
void install_log_entries(const PROJECT_SPEC& spec) {
    if (LOGDB_DATABASE* loaded = LOGDB_DATABASE::get_database())
        loaded->clear_entries();
    if (spec.log_entries.empty() || !LOGDB_DATABASE::load_database())
        return;
    LOGDB_DATABASE* database = LOGDB_DATABASE::get_database();
    for (const auto& entry : spec.log_entries)
        database->add_entry(entry.first, entry.second);
}

// A RAM whose content is not given inline takes it from the memory-initialisation files that the slices of
// its port A outputs name: the slice of data bit b fills content bits b x D + k, k from 0, where D is the
// depth of port A's range. Bits that no file gives are 0; a RAM whose slices name no file has no content.
void read_ram_file_content(RAM_SPEC& ram, const std::string& folder) {
    if (!ram.present || !ram.content.empty() || !ram.ports[0].has_range)
        return;
    const RAM_PORT_SPEC& port = ram.ports[0];
    const unsigned long long depth =
        port.last >= port.first ? static_cast<unsigned long long>(port.last - port.first) + 1 : 0;
    std::string content;
    for (std::size_t i = 0; i < ram.slices.size(); ++i) {
        const RAM_SLICE_SPEC& slice = ram.slices[i];
        if (slice.mif.empty() || slice.port != DB_PORT_A_DATA_OUT)
            continue;
        const std::string place = ram.place + ".slices[" + std::to_string(i) + "]";
        if (slice.index >= port.width || depth == 0 || slice.last < slice.first ||
            slice.last - slice.first + 1ull > depth)
            fault(PLACE(place), "the slice does not fit port a's range of " + std::to_string(depth) +
                                    " words of " + std::to_string(port.width) + " bits");
        if (content.empty())
            content.assign(static_cast<std::size_t>(depth * port.width), '0');
        ZTL_BOOL_VECTOR bits;
        if (!cdb_set_ram_content(bits, FIO_PATH(folder), slice.mif, slice.first, slice.last, slice.bit,
                                 slice.depth, slice.width, nullptr, nullptr, nullptr, 1, 1, 1, true, false,
                                 nullptr))
            fault(PLACE(place + ".mif"), cdb_get_ram_content_error());
        // The content text is written highest bit first.
        for (unsigned k = 0; k < bits.size(); ++k)
            content[content.size() - 1 - static_cast<std::size_t>(slice.index * depth + k)] =
                bits.test(k) ? '1' : '0';
    }
    ram.content = std::move(content);
}

// The memory-initialisation files are read before anything is installed: a bad one changes nothing.
bool read_ram_file_contents(PROJECT_SPEC& spec, const std::string& folder, std::string* error) {
    try {
        for (std::size_t i = 0; i < spec.atoms.size(); ++i) {
            spec.atoms[i].ram.place = "atoms[" + std::to_string(i) + "].ram";
            read_ram_file_content(spec.atoms[i].ram, folder);
        }
        for (auto& ram : spec.rams)
            read_ram_file_content(ram.second, folder);
        return true;
    } catch (const LOAD_FAULT& f) {
        if (error != nullptr)
            *error = fio_one_line(std::string(CMP_PROJECT_FILE_NAME) + ": " + f.place + ": " + f.text);
        return false;
    }
}

// Where the project names its part, every atom's location is a site of that part's die: a location
// beyond the die (a damaged fitted project) is refused here, before any stage looks it up.
bool check_locations(const PROJECT_SPEC& spec, std::string* error) {
    if (spec.part <= DEV_PART_INVALID || spec.part >= DEV_PART_GENERIC)
        return true;
    const DEV_PART_RECORD* part = DEV_DATABASE::get().find_part(spec.part);
    std::shared_ptr<const DEV_DEVICE_DATA> die =
        part != nullptr ? DEV_DATABASE::get().find_device(part->device) : nullptr;
    if (die == nullptr || !die->m_has_die)
        return true; // a part without die data: the placer says what it lacks
    auto on_die = [&](ulong32 gid) {
        DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
        return die->m_lab_grid.locate(gid, &element, nullptr, nullptr) || die->find_gid(gid) != nullptr;
    };
    auto refuse = [&](std::size_t index, ulong32 gid) {
        if (error != nullptr)
            *error = std::string(CMP_PROJECT_FILE_NAME) + ": atoms[" + std::to_string(index) +
                     "].location: " + std::to_string(gid) + " is no site of part " + part->name;
        return false;
    };
    // The routing elements of a fitted project are the die's too (all ones: an element with no site).
    auto check_routing_sites = [&] {
        for (std::size_t i = 0; i < spec.re_nodes.size(); ++i)
            if (spec.re_nodes[i].gid != ZEN_ALL_ONES && !on_die(spec.re_nodes[i].gid)) {
                if (error != nullptr)
                    *error = std::string(CMP_PROJECT_FILE_NAME) + ": routing.nodes[" + std::to_string(i) +
                             "].gid: " + std::to_string(spec.re_nodes[i].gid) + " is no site of part " +
                             part->name;
                return false;
            }
        return true;
    };
    if (spec.netlist) {
        std::size_t index = 0;
        for (const CDB_ATOM_NODE* node : spec.netlist->get_node_list()) {
            if (node == nullptr)
                continue;
            const ulong32 gid = node->get_location_index();
            if (gid != ZEN_ALL_ONES && !on_die(gid))
                return refuse(index, gid);
            ++index;
        }
        return check_routing_sites();
    }
    for (std::size_t i = 0; i < spec.atoms.size(); ++i)
        if (spec.atoms[i].gid != ZEN_ALL_ONES && !on_die(spec.atoms[i].gid))
            return refuse(i, spec.atoms[i].gid);
    return check_routing_sites();
}

// The settings file is all or nothing, and it goes first: a bad one leaves everything untouched.
std::unique_ptr<CMP_PROJECT> install_checked(PROJECT_SPEC& spec, const std::string& settings_text,
                                             const std::string& folder, std::string* error) {
    if (!read_ram_file_contents(spec, folder, error) || !check_locations(spec, error))
        return nullptr;
    if (!settings_text.empty()) {
        std::string settings_error;
        if (!cfg_load_settings_text(settings_text, CMP_SETTINGS_FILE_NAME, &settings_error)) {
            if (error != nullptr)
                *error = fio_one_line(settings_error);
            return nullptr;
        }
    }
    std::unique_ptr<CMP_PROJECT> project = CMP_PROJECT_INSTALLER::install(spec, folder);
    install_log_entries(spec);
    return project;
}

} // namespace

std::unique_ptr<CMP_PROJECT> cmp_open_project_text(const std::string& project_text,
                                                   const std::string& settings_text,
                                                   const std::string& folder, std::string* error) {
    PROJECT_SPEC spec;
    const CMP_LOAD_STAGES stages;
    if (!read_spec(project_text, cmp_parse_json_fast, &stages, spec, error))
        return nullptr;
    return install_checked(spec, settings_text, folder, error);
}

std::unique_ptr<CMP_PROJECT> cmp_create_project(const std::string& revision, const std::string& chip_name,
                                                DEV_FAMILY_ENUM family, const std::string& device,
                                                const std::string& folder, std::string* error) {
    PROJECT_SPEC spec;
    try {
        spec.revision = revision;
        if (!fio_is_safe_file_name(revision))
            fault("revision", in_quotes(revision) + " is not a plain file name");
        spec.chip_name = chip_name;
        if (!fio_is_safe_file_name(chip_name))
            fault("chip.name", in_quotes(chip_name) + " is not a plain file name");
        JSON chip = {{"family", static_cast<int>(family)}, {"device", device}};
        resolve_device(chip, spec);
    } catch (const LOAD_FAULT& f) {
        if (error != nullptr)
            *error = fio_one_line(f.place + ": " + f.text);
        return nullptr;
    }
    return CMP_PROJECT_INSTALLER::install(spec, folder);
}

namespace {

// The text of a file of the project folder; "" when it was read, else the one-line fault naming it.
std::string read_fault(const char* name, FIO_READ_RESULT result) {
    switch (result) {
    case FIO_READ_OK:
        return std::string();
    case FIO_READ_NOT_REGULAR:
        return std::string(name) + ": not a regular file";
    case FIO_READ_FAILED:
        break;
    }
    return std::string(name) + ": cannot be read";
}

std::string read_project_file(const std::string& folder, const char* name, std::string& text) {
    return read_fault(name, FIO_FILE_SYSTEM::read_regular_file(folder + "/" + name, text));
}

} // namespace

namespace {

std::unique_ptr<CMP_PROJECT> open_project(const std::string& folder, CMP_JSON_PARSER parser,
                                          const CMP_LOAD_STAGES* stages, std::string* error) {
    auto fail = [&](const std::string& text) {
        if (error != nullptr)
            *error = fio_one_line(text);
        return nullptr;
    };
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return fail(folder + ": not a project folder");
    if (!std::filesystem::exists(folder + "/" + CMP_PROJECT_FILE_NAME, ec))
        return fail(std::string(CMP_PROJECT_FILE_NAME) + ": missing in " + folder);
    // The project's text is mapped, not copied, and unmapped once read.
    FIO_MAPPED_FILE project_file;
    std::string fault =
        read_fault(CMP_PROJECT_FILE_NAME, project_file.open(folder + "/" + CMP_PROJECT_FILE_NAME));
    if (!fault.empty())
        return fail(fault);
    std::string settings_text;
    if (std::filesystem::exists(folder + "/" + CMP_SETTINGS_FILE_NAME, ec)) {
        fault = read_project_file(folder, CMP_SETTINGS_FILE_NAME, settings_text);
        if (!fault.empty())
            return fail(fault);
    }
    PROJECT_SPEC spec;
    // The mapped text's pages that the parse has gone past are given back as it reads on.
    const TEXT_PASSED release = [&project_file](std::size_t passed) { project_file.release_before(passed); };
    if (!read_spec(project_file.text(), parser, stages, spec, error, release))
        return nullptr;
    project_file.close(); // the text is not needed once read
    return install_checked(spec, settings_text, folder, error);
}

} // namespace

std::unique_ptr<CMP_PROJECT> cmp_open_project(const std::string& folder, std::string* error) {
    return cmp_open_project_staged(folder, CMP_LOAD_STAGES(), error);
}

std::unique_ptr<CMP_PROJECT> cmp_open_project_staged(const std::string& folder, const CMP_LOAD_STAGES& stages,
                                                     std::string* error) {
    return open_project(folder, cmp_parse_json_fast, &stages, error);
}

std::unique_ptr<CMP_PROJECT> cmp_open_project_parsed_by(const std::string& folder, CMP_JSON_PARSER parser,
                                                        std::string* error) {
    return open_project(folder, parser, nullptr, error);
}
