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

std::size_t hash_of(const void* object) {
    // Addresses are aligned: their low bits are mixed in from the whole word.
    const std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object)) *
                            0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

std::uint32_t hash_of(std::string_view name) {
    // Eight bytes a step, then the rest, then mixed: names are short, and this runs once per name and
    // per probe ahead.
    const char* at = name.data();
    std::size_t left = name.size();
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ left;
    while (left >= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        h = (h ^ word) * 0xbf58476d1ce4e5b9ull;
        h ^= h >> 31;
        at += 8;
        left -= 8;
    }
    std::uint64_t tail = 0;
    if (left != 0)
        std::memcpy(&tail, at, left);
    h = (h ^ tail) * 0x94d049bb133111ebull;
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// Two names are equal: most differ in their length or first byte.
bool same_name(const std::string& a, const std::string& b) {
    return a.size() == b.size() && (a.empty() || (a[0] == b[0] && std::memcmp(a.data(), b.data(), a.size()) == 0));
}

// Replaces, in place, every byte that would end an escaped identifier by "_"; eight bytes are tested at
// once (a byte below 0x21, or 0x7f), and only a word that has one is gone through byte by byte.
void escape_in_place(char* text, std::size_t size) {
    constexpr std::uint64_t ONES = 0x0101010101010101ull;
    constexpr std::uint64_t HIGH = 0x8080808080808080ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text + i, 8);
        const std::uint64_t below = (word - ONES * 0x21) & ~word & HIGH;
        const std::uint64_t del = word ^ (ONES * 0x7f);
        const std::uint64_t is_del = (del - ONES) & ~del & HIGH;
        if ((below | is_del) != 0)
            for (std::size_t k = i; k < i + 8; ++k)
                if (ends_escaped_identifier(static_cast<unsigned char>(text[k])))
                    text[k] = '_';
    }
    for (; i < size; ++i)
        if (ends_escaped_identifier(static_cast<unsigned char>(text[i])))
            text[i] = '_';
}

// Writes the escaped-identifier body of the name's cleaned form (as bsg_escaped_identifier_body of
// clean_hierarchical_name gives it) to out, which has room for name.size() + 1 bytes; its length.
std::size_t put_cleaned_body(char* out, const std::string& name) {
    const char* const text = name.data();
    const std::size_t size = name.size();
    const char* const end = text + size;
    const auto* colon = static_cast<const char*>(std::memchr(text, ':', size));
    const auto* bar = static_cast<const char*>(std::memchr(text, '|', size));
    std::size_t length = 0;
    if (colon == nullptr && bar == nullptr) {
        // No entity and no hierarchy: the name itself.
        if (size != 0)
            std::memcpy(out, text, size);
        length = size;
    } else if (colon != nullptr && (bar == nullptr || bar > colon) &&
               std::memchr(colon + 1, ':', static_cast<std::size_t>(end - colon - 1)) == nullptr) {
        // One entity name in front: what follows its ":".
        length = static_cast<std::size_t>(end - colon - 1);
        if (length != 0)
            std::memcpy(out, colon + 1, length);
    } else {
        // ":" ends an entity name and "|" a hierarchy level: each entity name goes with its ":".
        const std::size_t c = colon == nullptr ? std::string::npos : static_cast<std::size_t>(colon - text);
        const std::size_t p = bar == nullptr ? std::string::npos : static_cast<std::size_t>(bar - text);
        const std::size_t last = name.rfind(':');
        bool skipping = p > c;
        for (std::size_t i = 0; i < size; ++i) {
            const char ch = text[i];
            if (!skipping)
                out[length++] = ch;
            if (ch == ':')
                skipping = false;
            else if (ch == '|' && i < last)
                skipping = true;
        }
    }
    escape_in_place(out, length);
    if (length == 0)
        out[length++] = '_';
    return length;
}

// Text blocks of the name generator hold this much at least.
constexpr std::size_t TEXT_BLOCK_SIZE = 1 << 20;

} // namespace

std::string_view BSG_CDB_ATOM_VERILOG_NAME_GEN::written_of(const char* entry) {
    std::uint32_t size;
    std::memcpy(&size, entry, sizeof size);
    return std::string_view(entry + ENTRY_HEAD, size);
}

std::string_view BSG_CDB_ATOM_VERILOG_NAME_GEN::identifier_of(const char* entry) {
    const std::string_view written = written_of(entry);
    switch (static_cast<unsigned char>(entry[4])) {
    case SIMPLE_PIN:
        return written;
    case ESCAPED_PIN:
        return written.substr(1, written.size() - 2);
    default:
        return written.substr(1);
    }
}

char* BSG_CDB_ATOM_VERILOG_NAME_GEN::entry_room(std::size_t size) {
    if (size + ENTRY_HEAD > m_text_left) {
        const std::size_t block = std::max(size + ENTRY_HEAD, TEXT_BLOCK_SIZE);
        m_text_blocks.emplace_back(new char[block]);
        m_text_pos = m_text_blocks.back().get();
        m_text_left = block;
    }
    return m_text_pos + ENTRY_HEAD;
}

const char* BSG_CDB_ATOM_VERILOG_NAME_GEN::commit(std::size_t used, unsigned char kind) {
    char* entry = m_text_pos;
    const auto size = static_cast<std::uint32_t>(used);
    std::memcpy(entry, &size, sizeof size);
    entry[4] = static_cast<char>(kind);
    m_text_pos += ENTRY_HEAD + used;
    m_text_left -= ENTRY_HEAD + used;
    return entry;
}

const char* BSG_CDB_ATOM_VERILOG_NAME_GEN::store_entry(std::string_view written, unsigned char kind) {
    char* room = entry_room(written.size());
    if (!written.empty())
        std::memcpy(room, written.data(), written.size());
    return commit(written.size(), kind);
}

void BSG_CDB_ATOM_VERILOG_NAME_GEN::grow_objects(std::size_t objects) {
    std::size_t size = std::max<std::size_t>(16, m_object_slots.size());
    while (size < objects * 2)
        size *= 2;
    if (size == m_object_slots.size())
        return;
    std::vector<OBJECT_SLOT> old(size, OBJECT_SLOT{nullptr, nullptr});
    old.swap(m_object_slots);
    const std::size_t mask = m_object_slots.size() - 1;
    for (const OBJECT_SLOT& slot : old)
        if (slot.object != nullptr) {
            std::size_t i = hash_of(slot.object) & mask;
            while (m_object_slots[i].object != nullptr)
                i = (i + 1) & mask;
            m_object_slots[i] = slot;
        }
}

void BSG_CDB_ATOM_VERILOG_NAME_GEN::grow_names(std::size_t names) {
    std::size_t size = std::max<std::size_t>(16, m_name_slots.size());
    while (size < names * 2)
        size *= 2;
    if (size == m_name_slots.size())
        return;
    std::vector<NAME_SLOT> old(size, NAME_SLOT{0, nullptr});
    old.swap(m_name_slots);
    const std::size_t mask = m_name_slots.size() - 1;
    for (const NAME_SLOT& slot : old)
        if (slot.entry != nullptr) {
            std::size_t i = slot.hash & mask;
            while (m_name_slots[i].entry != nullptr)
                i = (i + 1) & mask;
            m_name_slots[i] = slot;
        }
}

void BSG_CDB_ATOM_VERILOG_NAME_GEN::reserve(std::size_t objects) {
    grow_objects(m_object_count + objects);
    grow_names(m_name_count + objects);
}

const char* BSG_CDB_ATOM_VERILOG_NAME_GEN::find(const void* object) const {
    if (object == nullptr)
        ZEN_INTERNAL_ERROR("bsg_obj", MODULE_TAG);
    if (m_object_slots.empty())
        return nullptr;
    const std::size_t mask = m_object_slots.size() - 1;
    for (std::size_t i = hash_of(object) & mask;; i = (i + 1) & mask) {
        const OBJECT_SLOT& slot = m_object_slots[i];
        if (slot.object == object)
            return slot.entry;
        if (slot.object == nullptr)
            return nullptr;
    }
}

void BSG_CDB_ATOM_VERILOG_NAME_GEN::prefetch(const void* object) const {
    if (!m_object_slots.empty())
        __builtin_prefetch(&m_object_slots[hash_of(object) & (m_object_slots.size() - 1)]);
}

void BSG_CDB_ATOM_VERILOG_NAME_GEN::prefetch_name(const std::string& name) const {
    char body[256];
    if (m_name_slots.empty() || name.size() + 1 > sizeof body)
        return;
    const std::size_t length = put_cleaned_body(body, name);
    __builtin_prefetch(&m_name_slots[hash_of(std::string_view(body, length)) & (m_name_slots.size() - 1)]);
}

template <class OBJECT>
void BSG_CDB_ATOM_VERILOG_NAME_GEN::name_list(const std::vector<OBJECT*>& objects, const char* suffix) {
    // Each step reads what the steps before asked for: the object 8 ahead, its name's text 6 ahead, the
    // name's table place 4 ahead.
    const std::size_t count = objects.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 8 < count) {
            __builtin_prefetch(objects[i + 8]);
            prefetch(objects[i + 8]);
        }
        if (i + 6 < count)
            __builtin_prefetch(objects[i + 6]->get_name().data());
        if (i + 4 < count)
            prefetch_name(objects[i + 4]->get_name());
        if (find(objects[i]) == nullptr)
            name_node_or_net(objects[i], objects[i]->get_name(), suffix);
    }
}

void BSG_CDB_ATOM_VERILOG_NAME_GEN::name_in_order(const std::vector<BSG_NODE*>& nodes,
                                                  const std::vector<BSG_NET*>& nets) {
    reserve(nodes.size() + nets.size());
    name_list(nodes, "_n");
    name_list(nets, "_w");
}

void BSG_CDB_ATOM_VERILOG_NAME_GEN::add_object(const void* object, const char* entry) {
    if ((m_object_count + 1) * 2 > m_object_slots.size())
        grow_objects(m_object_count + 1);
    const std::size_t mask = m_object_slots.size() - 1;
    std::size_t i = hash_of(object) & mask;
    while (m_object_slots[i].object != nullptr)
        i = (i + 1) & mask;
    m_object_slots[i] = {object, entry};
    ++m_object_count;
}

const char* BSG_CDB_ATOM_VERILOG_NAME_GEN::find_name(std::string_view name, std::uint32_t hash) const {
    if (m_name_slots.empty())
        return nullptr;
    const std::size_t mask = m_name_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const NAME_SLOT& slot = m_name_slots[i];
        if (slot.entry == nullptr)
            return nullptr;
        if (slot.hash == hash && identifier_of(slot.entry) == name)
            return slot.entry;
    }
}

void BSG_CDB_ATOM_VERILOG_NAME_GEN::add_name(const char* entry, std::uint32_t hash) {
    if ((m_name_count + 1) * 2 > m_name_slots.size())
        grow_names(m_name_count + 1);
    const std::size_t mask = m_name_slots.size() - 1;
    std::size_t i = hash & mask;
    while (m_name_slots[i].entry != nullptr)
        i = (i + 1) & mask;
    m_name_slots[i] = {hash, entry};
    ++m_name_count;
}

std::string_view BSG_CDB_ATOM_VERILOG_NAME_GEN::name_node_or_net(const void* object, const std::string& name,
                                                                 const char* suffix) {
    // The written text is "\\" and the identifier, made in place. Bytes that would end the escaped
    // identifier become "_" before the clash rule, so that the rule compares the identifiers as they
    // are written.
    char* room = entry_room(name.size() + 2);
    room[0] = '\\';
    const std::size_t length = put_cleaned_body(room + 1, name);
    std::string_view identifier(room + 1, length);
    std::uint32_t hash = hash_of(identifier);
    const char* entry;
    if (find_name(identifier, hash) == nullptr) {
        entry = commit(length + 1, NODE_OR_NET);
    } else {
        const std::string base(identifier);
        std::string result;
        for (int i = 0;; ++i) {
            result = base + suffix + std::to_string(i);
            hash = hash_of(result);
            if (find_name(result, hash) == nullptr)
                break;
        }
        entry = store_entry("\\" + result, NODE_OR_NET);
    }
    add_name(entry, hash);
    add_object(object, entry);
    return written_of(entry);
}

std::string_view BSG_CDB_ATOM_VERILOG_NAME_GEN::node_name(BSG_NODE* node) {
    if (const char* entry = find(node))
        return written_of(entry);
    return name_node_or_net(node, node->get_name(), "_n");
}

std::string_view BSG_CDB_ATOM_VERILOG_NAME_GEN::net_name(BSG_NET* net) {
    if (const char* entry = find(net))
        return written_of(entry);
    return name_node_or_net(net, net->get_name(), "_w");
}

std::string_view BSG_CDB_ATOM_VERILOG_NAME_GEN::pin_name(BSG_PIN* pin) {
    if (const char* entry = find(pin))
        return written_of(entry);
    // Pins keep their names; a name that is not a simple identifier is written escaped, and the tables
    // hold the identifier without its escape, as they do for nodes and nets. The bits of a bus pin share
    // their name, and their text.
    const std::string& name = pin->get_name();
    const bool simple = bsg_is_simple_verilog_identifier(name);
    const std::string escaped = simple ? std::string() : "\\" + bsg_escaped_identifier_body(name) + " ";
    const std::string_view identifier =
        simple ? std::string_view(name) : std::string_view(escaped).substr(1, escaped.size() - 2);
    const std::uint32_t hash = hash_of(identifier);
    const char* entry = find_name(identifier, hash);
    if (entry != nullptr && !is_pin_entry(entry))
        ZEN_INTERNAL_ERROR("m_name_used_map.find(result) == m_name_used_map.end()", MODULE_TAG);
    // Pins of one identifier share its entry where they are written alike ("a b" and "a_b" are not).
    const std::string_view written = simple ? std::string_view(name) : std::string_view(escaped);
    if (entry == nullptr) {
        entry = store_entry(written, simple ? SIMPLE_PIN : ESCAPED_PIN);
        add_name(entry, hash);
    } else if (written_of(entry) != written) {
        entry = store_entry(written, simple ? SIMPLE_PIN : ESCAPED_PIN);
    }
    add_object(pin, entry);
    return written_of(entry);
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

std::string_view BSG_NETLIST_VERILOG_GEN::identifier_of(const std::string& name) {
    if (bsg_is_simple_verilog_identifier(name))
        return name;
    m_identifier = bsg_verilog_identifier(name);
    return m_identifier;
}

void BSG_NETLIST_VERILOG_GEN::stream_verilog(std::ostream& os) {
    // The nets made for the write go whatever happens: the dummy wires first, then the tie-off nets.
    struct RELEASE {
        BSG_NETLIST_VERILOG_GEN* gen;
        ~RELEASE() {
            gen->m_nodes.clear();
            gen->m_nets.clear();
            gen->m_made_uses.clear();
            gen->m_next_made_use = 0;
            delete gen->m_anonymous_net_name;
            gen->m_anonymous_net_name = nullptr;
            delete gen->m_tie_off_manager;
            gen->m_tie_off_manager = nullptr;
            gen->m_kept.clear();
            gen->m_last_made_name.clear();
            gen->m_last_made_net = nullptr;
        }
    } release{this};

    m_cdb_name_gen = dynamic_cast<BSG_CDB_ATOM_VERILOG_NAME_GEN*>(m_name_gen);
    m_anonymous_net_name = new BSG_ANONYMOUS_NET_NAME("dummy_wire_", m_netlist);
    if (m_bidir_tie_off)
        m_tie_off_manager = new BSG_BIDIR_TIE_OFF_MANAGER(m_netlist);
    else
        m_tie_off_manager = new BSG_NULL_BIDIR_TIE_OFF_MANAGER();

    // The module's pins, assignments and header; its name is written as an identifier: a design name
    // that is none is escaped.
    BSG_VERILOG_MODULE module;
    const std::string& design_name = m_netlist->get_design_name();
    module.set_name(design_name.empty() ? design_name : bsg_verilog_identifier(design_name));
    m_netlist->get_properties()->convert_to_string(m_properties);
    if (!m_properties.empty()) {
        module.add_comment(design_name + " properties");
        module.add_comment(m_properties);
    }

    // Pins first, so that they keep their names; then nodes, which win a name over nets.
    m_nodes = descending(m_netlist->get_node_map());
    m_nets = descending(m_netlist->get_net_map());
    if (m_cdb_name_gen != nullptr)
        m_cdb_name_gen->reserve(m_netlist->get_pins().size() + m_nodes.size() + m_nets.size());
    for (BSG_PIN* pin : m_netlist->get_pins())
        m_name_gen->get_pin_name(pin);
    if (m_cdb_name_gen != nullptr) {
        m_cdb_name_gen->name_in_order(m_nodes, m_nets);
    } else {
        for (BSG_NODE* node : m_nodes)
            node_name_of(node);
        for (BSG_NET* net : m_nets)
            net_name_of(net);
    }

    // Every check, and every net the write makes, before the first byte: a failure leaves the stream
    // untouched.
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        prefetch_ahead(i, false);
        prepare_node(m_nodes[i]);
    }
    write_pins(&module);
    const std::size_t first_tie_off_assign = module.assigns().size();
    m_tie_off_manager->add_tie_off_assigns(&module);
    // The manager gives its nets' plain names; they are used under the names they are declared with.
    for (std::size_t i = first_tie_off_assign; i < module.assigns().size(); ++i)
        module.assigns()[i].first = std::string(use_name_of_made_net(module.assigns()[i].first));
    if (module.get_name().empty())
        ZEN_INTERNAL_ERROR("module_name is not set", MODULE_TAG);

    BSG_VERILOG_OUTPUT out(os);
    write_header(out);
    BSG_VERILOG_MODULE::put_start(out, module.get_header(), module.get_name(), module.port_decls());
    write_nets(out);
    for (const auto& assign : module.assigns())
        BSG_VERILOG_MODULE::put_assign(out, assign.first, assign.second);
    BSG_VERILOG_MODULE::put_assigns_end(out, !module.assigns().empty());
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        prefetch_ahead(i, true);
        write_node(out, m_nodes[i]);
    }
    BSG_VERILOG_MODULE::put_end(out);
    out.flush();
}

void BSG_NETLIST_VERILOG_GEN::write_header(BSG_VERILOG_OUTPUT& out) {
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
    out.put(text);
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

void BSG_NETLIST_VERILOG_GEN::prefetch_ahead(std::size_t i, bool names) const {
    // Each step reads what the step before asked for: node objects 12 nodes ahead, their port lists 8
    // ahead, the ports (their names, bus indexes, types and nets) 4 ahead, the nets' name slots 2 ahead.
    const std::size_t count = m_nodes.size();
    if (i + 12 < count)
        __builtin_prefetch(m_nodes[i + 12]);
    if (i + 8 < count && !m_nodes[i + 8]->get_ports().empty())
        __builtin_prefetch(m_nodes[i + 8]->get_ports().data());
    if (i + 4 < count)
        for (const BSG_PORT* port : m_nodes[i + 4]->get_ports()) {
            __builtin_prefetch(port);
            __builtin_prefetch(reinterpret_cast<const char*>(port) + 64);
            __builtin_prefetch(reinterpret_cast<const char*>(port) + 128);
        }
    if (names && m_cdb_name_gen != nullptr && i + 2 < count) {
        m_cdb_name_gen->prefetch(m_nodes[i + 2]);
        for (const BSG_PORT* port : m_nodes[i + 2]->get_ports())
            if (port->get_net() != nullptr)
                m_cdb_name_gen->prefetch(port->get_net());
    }
}

void BSG_NETLIST_VERILOG_GEN::group_ports(BSG_NODE* node) {
    const BSG_NODE::PORTS& ports = node->get_ports();
    m_port_groups.clear();
    m_port_group_of.resize(ports.size());
    // Few groups are found by a plain search, many through an index made once they are many.
    constexpr std::size_t SEARCHED_GROUPS = 16;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const BSG_PORT* port = ports[i];
        const std::string& name = port->get_name();
        std::uint32_t group = static_cast<std::uint32_t>(m_port_groups.size());
        // The bits of a bus mostly follow one another.
        if (i > 0 && same_name(*m_port_groups[m_port_group_of[i - 1]].name, name)) {
            group = m_port_group_of[i - 1];
        } else if (m_port_groups.size() > SEARCHED_GROUPS) {
            group = m_group_index.emplace(name, group).first->second;
        } else {
            for (std::uint32_t g = 0; g < m_port_groups.size(); ++g)
                if (same_name(*m_port_groups[g].name, name)) {
                    group = g;
                    break;
                }
        }
        if (group == m_port_groups.size()) {
            m_port_groups.push_back({&name, port->get_bus_index(), port->get_bus_index(), true, 0});
            if (m_port_groups.size() == SEARCHED_GROUPS + 1) {
                m_group_index.clear();
                for (std::uint32_t g = 0; g < m_port_groups.size(); ++g)
                    m_group_index.emplace(*m_port_groups[g].name, g);
            }
        }
        PORT_GROUP& g = m_port_groups[group];
        g.min_bus_index = std::min(g.min_bus_index, port->get_bus_index());
        g.max_bus_index = std::max(g.max_bus_index, port->get_bus_index());
        if (port->get_connection_type() != BSG_PORT::NO_CONNECT)
            g.all_no_connect = false;
        m_port_group_of[i] = group;
    }
    // The bits of the groups one after another.
    std::size_t bits = 0;
    for (PORT_GROUP& g : m_port_groups) {
        g.first_bit = bits;
        bits += bits_of(g);
    }
}

void BSG_NETLIST_VERILOG_GEN::prepare_node(BSG_NODE* node) {
    // Most nodes have single-bit ports on nets: nothing to check in their groups, no net to make.
    if (m_cdb_name_gen != nullptr) {
        bool plain = true;
        for (const BSG_PORT* port : node->get_ports()) {
            const BSG_PORT::CONNECTION_TYPE type = port->get_connection_type();
            const bool on_net = (type == BSG_PORT::SIGNAL || type == BSG_PORT::INVERTED_SIGNAL) &&
                                port->get_net() != nullptr;
            if (port->get_bus_index() != 0 || !(on_net || type == BSG_PORT::HI_Z || type == BSG_PORT::UNKNOWN_X)) {
                plain = false;
                break;
            }
        }
        if (plain) {
            if (node->get_node_type().empty())
                ZEN_INTERNAL_ERROR("m_type is not set", MODULE_TAG);
            return;
        }
    }
    // One pass over the ports finds, per port name, where it first appears, its smallest bus index and
    // whether every bit of it is unconnected. That last test is what the node's
    // port_has_unnconnected_bus answers, inverted: despite its name, it is true when some bit is
    // connected. The groups are made in the order of first appearance, which is the order of the
    // instance's connections, so group g is connection g.
    group_ports(node);
    for (const PORT_GROUP& group : m_port_groups) {
        // A bus is as wide as the span of its bus indexes.
        const std::int64_t span = static_cast<std::int64_t>(group.max_bus_index) - group.min_bus_index;
        if (!group.all_no_connect && span >= BSG_VERILOG_MAX_BUS_WIDTH)
            ZEN_INTERNAL_ERROR("bus width <= BSG_VERILOG_MAX_BUS_WIDTH", MODULE_TAG);
    }
    const std::size_t bit_count =
        m_port_groups.empty() ? 0 : m_port_groups.back().first_bit + bits_of(m_port_groups.back());
    m_bit_set.assign(bit_count, false);
    const BSG_NODE::PORTS& ports = node->get_ports();
    for (std::size_t i = 0; i < ports.size(); ++i) {
        BSG_PORT* port = ports[i];
        bool empty_text = false;
        switch (port->get_connection_type()) {
        case BSG_PORT::SIGNAL:
            if (port->get_net() == nullptr)
                ZEN_INTERNAL_ERROR("port->get_net()", MODULE_TAG);
            // Names of this module's generator are never empty; another generator's may be.
            empty_text = m_cdb_name_gen == nullptr && net_name_of(port->get_net()).empty();
            break;
        case BSG_PORT::INVERTED_SIGNAL:
            if (port->get_net() == nullptr)
                ZEN_INTERNAL_ERROR("port->get_net()", MODULE_TAG);
            break;
        case BSG_PORT::NO_CONNECT:
            empty_text = true;
            break;
        case BSG_PORT::VCC:
        case BSG_PORT::GND:
        case BSG_PORT::HI_Z:
        case BSG_PORT::UNKNOWN_X:
            break;
        default:
            ZEN_INTERNAL_ERROR("Unexpected connection type", MODULE_TAG);
        }
        // A tied port takes the manager's net instead of its constant. The writer's own managers tie
        // only constants 0 and 1, and the null one none.
        const BSG_PORT::CONNECTION_TYPE type = port->get_connection_type();
        const bool may_tie = m_bidir_tie_off && (type == BSG_PORT::VCC || type == BSG_PORT::GND);
        const std::string tie_off = may_tie ? m_tie_off_manager->get_tie_off_net(port) : std::string();
        if (!tie_off.empty()) {
            m_made_uses.push_back({port, use_name_of_made_net(tie_off)});
            empty_text = false;
        }
        const PORT_GROUP& group = m_port_groups[m_port_group_of[i]];
        // Every bit unconnected: the port is written once, empty.
        if (group.all_no_connect)
            continue;
        if (empty_text)
            m_made_uses.push_back({port, use_name_of_made_net(m_anonymous_net_name->get_new_net())});
        m_bit_set[group.first_bit + static_cast<std::size_t>(port->get_bus_index() - group.min_bus_index)] = true;
    }
    // A bus whose bus indexes leave gaps gets a dummy wire in each missing position, so that every
    // position of its concatenation holds an expression.
    for (const PORT_GROUP& group : m_port_groups) {
        if (group.all_no_connect)
            continue;
        const std::size_t end = group.first_bit + bits_of(group);
        for (std::size_t bit = group.first_bit; bit < end; ++bit)
            if (!m_bit_set[bit])
                m_made_uses.push_back({nullptr, use_name_of_made_net(m_anonymous_net_name->get_new_net())});
    }
    // An instance needs its name and its type; an empty type stays empty and is refused. This module's
    // generator never gives an empty name.
    if (m_cdb_name_gen == nullptr && node_name_of(node).empty())
        ZEN_INTERNAL_ERROR("m_name is not set", MODULE_TAG);
    if (node->get_node_type().empty())
        ZEN_INTERNAL_ERROR("m_type is not set", MODULE_TAG);
}

void BSG_NETLIST_VERILOG_GEN::write_node(BSG_VERILOG_OUTPUT& out, BSG_NODE* node) {
    group_ports(node);
    const std::size_t bit_count =
        m_port_groups.empty() ? 0 : m_port_groups.back().first_bit + bits_of(m_port_groups.back());
    m_bits.assign(bit_count, BSG_VERILOG_BIT());
    const BSG_NODE::PORTS& ports = node->get_ports();
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const PORT_GROUP& group = m_port_groups[m_port_group_of[i]];
        if (group.all_no_connect)
            continue;
        BSG_PORT* port = ports[i];
        BSG_VERILOG_BIT bit;
        if (m_next_made_use < m_made_uses.size() && m_made_uses[m_next_made_use].port == port) {
            bit.text = m_made_uses[m_next_made_use++].text;
        } else {
            switch (port->get_connection_type()) {
            case BSG_PORT::SIGNAL:
                bit.text = net_name_of(port->get_net());
                break;
            case BSG_PORT::INVERTED_SIGNAL:
                bit.text = net_name_of(port->get_net());
                bit.inverted = true;
                break;
            case BSG_PORT::VCC:
                bit.text = "1'b1";
                break;
            case BSG_PORT::GND:
                bit.text = "1'b0";
                break;
            case BSG_PORT::HI_Z:
                bit.text = "1'bz";
                break;
            case BSG_PORT::UNKNOWN_X:
                bit.text = "1'bx";
                break;
            default:
                // The first pass gave every other port a made net.
                ZEN_INTERNAL_ERROR("a made net for the port", MODULE_TAG);
            }
        }
        m_bits[group.first_bit + static_cast<std::size_t>(port->get_bus_index() - group.min_bus_index)] = bit;
    }
    for (const PORT_GROUP& group : m_port_groups) {
        if (group.all_no_connect)
            continue;
        const std::size_t end = group.first_bit + bits_of(group);
        for (std::size_t bit = group.first_bit; bit < end; ++bit)
            if (m_bits[bit].text.empty() && !m_bits[bit].inverted)
                m_bits[bit].text = m_made_uses[m_next_made_use++].text;
    }

    m_comment.clear();
    node->get_properties()->convert_to_string(m_properties);
    if (!m_properties.empty()) {
        m_comment = BSG_VERILOG_MODULE::format_comment(node->get_name() + " properties", 1);
        m_comment += BSG_VERILOG_MODULE::format_comment(m_properties, 1);
    }
    const std::string& type = node->get_node_type();
    if (type != m_type) {
        m_type = type;
        m_type_identifier = bsg_verilog_identifier(type);
    }
    const std::string_view name = node_name_of(node);
    const bool has_connections = !m_port_groups.empty();
    BSG_VERILOG_MODULE_INSTANCE::put_start(out, m_comment, m_type_identifier, name, has_connections);
    for (std::size_t g = 0; g < m_port_groups.size(); ++g) {
        const PORT_GROUP& group = m_port_groups[g];
        BSG_VERILOG_MODULE_INSTANCE::put_connection_start(out, identifier_of(*group.name));
        BSG_VERILOG_PORT_CONNECTION::put_expression(out, &m_bits[group.first_bit], bits_of(group));
        BSG_VERILOG_MODULE_INSTANCE::put_connection_end(out, g + 1 == m_port_groups.size());
    }
    BSG_VERILOG_MODULE_INSTANCE::put_connections_end(out, has_connections);
    for (const auto& parameter : node->get_parameters())
        BSG_VERILOG_MODULE_INSTANCE::put_defparam(out, name, identifier_of(parameter.first), parameter.second);
    BSG_VERILOG_MODULE_INSTANCE::put_end(out);
}

std::string_view BSG_NETLIST_VERILOG_GEN::keep(std::string text) {
    m_kept.push_back(std::make_unique<std::string>(std::move(text)));
    return *m_kept.back();
}

std::string_view BSG_NETLIST_VERILOG_GEN::use_name_of_made_net(const std::string& plain_name) {
    // The shared tie-off nets come again and again.
    if (m_last_made_name == plain_name && m_last_made_net != nullptr)
        return m_last_made_use;
    BSG_NET* net = m_netlist->lookup_net(plain_name);
    m_last_made_name = plain_name;
    m_last_made_net = net;
    m_last_made_use = use_name_of_made_net(net);
    return m_last_made_use;
}

std::string_view BSG_NETLIST_VERILOG_GEN::use_name_of_made_net(BSG_NET* net) {
    if (net == nullptr)
        ZEN_INTERNAL_ERROR("bsg_obj", MODULE_TAG);
    const std::string& plain_name = net->get_name();
    const std::string_view written = net_name_of(net);
    // "\dummy_wire_0 " and "dummy_wire_0" are one identifier; the plain form is kept where they agree.
    if (written.size() == plain_name.size() + 1 && written[0] == '\\' && written.substr(1) == plain_name)
        return net->get_name();
    return written;
}

std::string_view BSG_NETLIST_VERILOG_GEN::net_name_of(BSG_NET* net) {
    return m_cdb_name_gen != nullptr ? m_cdb_name_gen->net_name(net) : keep(m_name_gen->get_net_name(net));
}

std::string_view BSG_NETLIST_VERILOG_GEN::node_name_of(BSG_NODE* node) {
    return m_cdb_name_gen != nullptr ? m_cdb_name_gen->node_name(node) : keep(m_name_gen->get_node_name(node));
}

void BSG_NETLIST_VERILOG_GEN::write_nets(BSG_VERILOG_OUTPUT& out) {
    // The nets made since the netlist's nets were listed (dummy wires and tie-off nets) are known by
    // their names; they are merged into the list by name. Should the count not agree (a manager of
    // another kind), the netlist's index is walked again.
    std::vector<BSG_NET*> made;
    auto is_listed = [this](const BSG_NET* net) {
        return std::binary_search(m_nets.begin(), m_nets.end(), net, [](const BSG_NET* a, const BSG_NET* b) {
            return a->get_name() > b->get_name();
        });
    };
    auto add_made = [&](const std::string& name) {
        BSG_NET* net = m_netlist->lookup_net(name);
        if (net != nullptr && !is_listed(net))
            made.push_back(net);
    };
    for (const std::string& name : m_anonymous_net_name->get_created_nets())
        add_made(name);
    {
        BSG_VERILOG_MODULE tie_offs;
        m_tie_off_manager->add_tie_off_assigns(&tie_offs);
        for (const auto& assign : tie_offs.assigns())
            add_made(assign.first);
    }
    auto descending_name = [](const BSG_NET* a, const BSG_NET* b) { return a->get_name() > b->get_name(); };
    std::sort(made.begin(), made.end(), descending_name);
    made.erase(std::unique(made.begin(), made.end()), made.end());
    if (m_nets.size() + made.size() != m_netlist->get_net_map().size()) {
        m_nets = descending(m_netlist->get_net_map());
        made.clear();
    }
    auto put = [&](std::size_t i) {
        if (m_cdb_name_gen != nullptr && i + 8 < m_nets.size())
            m_cdb_name_gen->prefetch(m_nets[i + 8]);
        BSG_VERILOG_MODULE::put_wire(out, "wire", net_name_of(m_nets[i]));
    };
    std::size_t at = 0;
    for (BSG_NET* net : made) {
        const auto end = std::upper_bound(m_nets.begin() + static_cast<std::ptrdiff_t>(at), m_nets.end(), net,
                                          descending_name);
        for (; m_nets.begin() + static_cast<std::ptrdiff_t>(at) != end; ++at)
            put(at);
        BSG_VERILOG_MODULE::put_wire(out, "wire", net_name_of(net));
    }
    for (; at < m_nets.size(); ++at)
        put(at);
    BSG_VERILOG_MODULE::put_wires_end(out, !m_nets.empty() || !made.empty());
}

// ---- the netlist's entry ----

void BSG_NETLIST::write_verilog(std::ostream& os) {
    BSG_CDB_ATOM_VERILOG_NAME_GEN name_gen;
    BSG_NETLIST_VERILOG_GEN gen(this, &name_gen, true);
    gen.stream_verilog(os);
}
