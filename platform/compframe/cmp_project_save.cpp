#include "compframe/cmp_project_save.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomnet/cdb_atom_types.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_fit_stamp.h"
#include "compframe/cmp_project.h"
#include "devicebase/dev_enums.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_json.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_output_set.h"
#include "gencore/gen_env.h"
#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_post.h"
#include "routenet/cdb_re_netlist.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/writer.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

const char* const CMP_FITTED_FOLDER_NAME = "db";

std::string cmp_fitted_project_folder(const std::string& project_folder) {
    return (project_folder.empty() ? std::string(".") : project_folder) + "/" + CMP_FITTED_FOLDER_NAME;
}

namespace {

using namespace std::string_view_literals;

const unsigned s_message_ids[] = {CMP_MSG_CANNOT_SAVE_FITTED_PROJECT, CMP_MSG_FITTED_PROJECT_KEPT};
const MSG_POST_TYPE s_message_types[] = {MSG_POST_TYPE_ERROR, MSG_POST_TYPE_ERROR};
static_assert(std::size(s_message_ids) == std::size(s_message_types), "one post type per id");
const MSG_ID_REGISTRAR s_registrar(s_message_ids, s_message_types, std::size(s_message_ids));

// The writer's output stream: straight into the result text, with no buffer to copy from.
struct TEXT_STREAM {
    typedef char Ch;
    std::string& text;
    void Put(char c) { text.push_back(c); }
    void Flush() {}
};

// A compact writer that starts a line before each member of the file's object and before each element of
// an array near the top (a member of the file's object or of an object there: the atoms, the connections,
// the routing's nodes and links...): no indentation, and a fitted project still compares line by line.
template <typename OS> class LINE_WRITER : public rapidjson::Writer<OS> {
    using Base = rapidjson::Writer<OS>;
    using Level = typename Base::Level;

public:
    explicit LINE_WRITER(OS& os) : Base(os) {}

    bool Null() { return prefix(), Base::WriteNull(); }
    bool Bool(bool b) { return prefix(), Base::WriteBool(b); }
    bool Int(int i) { return prefix(), Base::WriteInt(i); }
    bool Uint(unsigned u) { return prefix(), Base::WriteUint(u); }
    bool Int64(int64_t i) { return prefix(), Base::WriteInt64(i); }
    bool Uint64(uint64_t u) { return prefix(), Base::WriteUint64(u); }
    bool Double(double d) { return prefix(), Base::WriteDouble(d); }
    bool String(const char* text, rapidjson::SizeType length, bool = false) {
        return prefix(), Base::WriteString(text, length);
    }
    bool String(const char* text) { return String(text, rapidjson::internal::StrLen(text)); }
    bool Key(const char* text, rapidjson::SizeType length, bool = false) { return String(text, length); }
    bool Key(const char* text) { return String(text); }
    bool StartObject() {
        prefix();
        new (Base::level_stack_.template Push<Level>()) Level(false);
        return Base::WriteStartObject();
    }
    bool EndObject(rapidjson::SizeType = 0) { return end(), Base::WriteEndObject(); }
    bool StartArray() {
        prefix();
        new (Base::level_stack_.template Push<Level>()) Level(true);
        return Base::WriteStartArray();
    }
    bool EndArray(rapidjson::SizeType = 0) { return end(), Base::WriteEndArray(); }

private:
    std::size_t depth() const { return Base::level_stack_.GetSize() / sizeof(Level); }
    // The innermost container has a line per member or element.
    bool lined() const {
        const Level* levels = Base::level_stack_.template Bottom<Level>();
        const std::size_t at = depth();
        if (!levels[at - 1].inArray)
            return at == 1;
        return at == 2 || (at == 3 && !levels[1].inArray);
    }
    // The separator before a value (a key in an object), and the line break of a lined container.
    void prefix() {
        if (depth() == 0) {
            Base::hasRoot_ = true;
            return;
        }
        Level* level = Base::level_stack_.template Top<Level>();
        const bool member = level->inArray || level->valueCount % 2 == 0;
        if (level->valueCount > 0)
            Base::os_->Put(member ? ',' : ':');
        if (member && lined())
            Base::os_->Put('\n');
        ++level->valueCount;
    }
    // A lined container that is not empty closes on a line of its own.
    void end() {
        const bool line = lined() && Base::level_stack_.template Top<Level>()->valueCount > 0;
        Base::level_stack_.template Pop<Level>(1);
        if (line)
            Base::os_->Put('\n');
    }
};

bool fail(std::string* error, const std::string& text) {
    if (error != nullptr)
        *error = fio_one_line(text);
    return false;
}

// Each node's position in the file, found by its address: entries of the node's address and its position,
// sorted by address (12 bytes a node), and a directory of address ranges (half a byte a node) that narrows
// each search to a few neighbouring entries, so that a search reads the directory and one or two lines of
// entries.
class NODE_POSITIONS {
public:
    void reserve(std::size_t nodes) { m_entries.reserve(nodes); }
    // The next position's node; ports_unique: none of its outputs shares its port with another.
    void add(const CDB_RE_NODE* node, bool ports_unique) {
        m_entries.push_back(ENTRY{reinterpret_cast<std::uintptr_t>(node),
                                  static_cast<std::uint32_t>(m_entries.size()) | (ports_unique ? UNIQUE : 0u)});
    }
    void sort() {
        ZEN_CHECK(m_entries.size() < UNIQUE, "CMP");
        // A node listed twice keeps its first position first.
        std::sort(m_entries.begin(), m_entries.end(), [](const ENTRY& a, const ENTRY& b) {
            return a.address < b.address ||
                   (a.address == b.address && (a.position & ~UNIQUE) < (b.position & ~UNIQUE));
        });
        make_directory();
    }
    // The node's first position, and whether its outputs' ports are unique; false when the netlist's node
    // list lacks it.
    bool find(const CDB_RE_NODE* node, std::size_t* position, bool* ports_unique) const {
        if (m_entries.empty())
            return false;
        const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(node);
        if (address < m_low || address > m_high)
            return false;
        const std::size_t range = static_cast<std::size_t>((address - m_low) >> m_shift);
        const auto first = m_entries.begin() + m_directory[range];
        const auto last = m_entries.begin() + m_directory[range + 1];
        auto found = std::lower_bound(first, last, address,
                                      [](const ENTRY& entry, std::uintptr_t a) { return entry.address < a; });
        if (found == last || found->address != address)
            return false;
        *position = found->position & ~UNIQUE;
        *ports_unique = (found->position & UNIQUE) != 0;
        return true;
    }

private:
#pragma pack(push, 4)
    struct ENTRY {
        std::uintptr_t address;
        std::uint32_t position;
    };
#pragma pack(pop)
    static_assert(sizeof(ENTRY) == 12, "an entry takes 12 bytes");
    static constexpr std::uint32_t UNIQUE = 0x80000000u; // the position's flag of unique ports

    // The addresses from the lowest to the highest node's fall into ranges of 2^m_shift bytes, about
    // one range per 8 nodes; m_directory[r] is the first sorted entry at or above range r.
    void make_directory() {
        m_directory.assign(2, 0);
        if (m_entries.empty())
            return;
        m_low = m_entries.front().address;
        m_high = m_entries.back().address;
        const std::size_t wanted = std::max<std::size_t>(1, m_entries.size() / 8);
        m_shift = 0;
        while (((m_high - m_low) >> m_shift) >= wanted)
            ++m_shift;
        const std::size_t ranges = static_cast<std::size_t>((m_high - m_low) >> m_shift) + 1;
        m_directory.assign(ranges + 1, static_cast<std::uint32_t>(m_entries.size()));
        std::size_t entry = 0;
        for (std::size_t range = 0; range < ranges; ++range) {
            while (entry < m_entries.size() && ((m_entries[entry].address - m_low) >> m_shift) < range)
                ++entry;
            m_directory[range] = static_cast<std::uint32_t>(entry);
        }
    }

    std::vector<ENTRY> m_entries;
    std::vector<std::uint32_t> m_directory;
    std::uintptr_t m_low = 0;
    std::uintptr_t m_high = 0;
    unsigned m_shift = 0;
};

// True when the output is its node's first of its port, the one a link names without a bus index; the
// outputs before it are read only until it is met.
bool first_of_its_port(const CDB_RE_OBJECT* output) {
    const DB_OUTPUT_PORT_TYPE port = output->get_output_port_type();
    const CDB_RE_NODE* node = output->get_my_node();
    for (auto it = node->begin_oterm(); it != node->end_oterm(); ++it) {
        if (*it == output)
            return true;
        if ((*it)->get_output_port_type() == port)
            return false;
    }
    return false;
}

// True when no two of the node's outputs have one port: each is the first of its port.
bool ports_unique(const CDB_RE_NODE* node) {
    for (auto it = node->begin_oterm(); it != node->end_oterm(); ++it)
        for (auto later = it + 1; later != node->end_oterm(); ++later)
            if ((*it)->get_output_port_type() == (*later)->get_output_port_type())
                return false;
    return true;
}

// Asks for the drivers of the node's inputs to be fetched, ahead of their use.
void prefetch_sources(const CDB_RE_NODE* node) {
    for (unsigned place = 0; place < node->get_number_of_iterms(); ++place)
        if (const CDB_RE_OBJECT* input = node->get_input_term(place))
            __builtin_prefetch(input->get_source());
}

template <typename WRITER> void write_routing(WRITER& out, const CDB_RE_NETLIST& netlist) {
    NODE_POSITIONS positions;
    positions.reserve(netlist.get_number_of_nodes());
    out.Key("routing");
    out.StartObject();
    out.Key("nodes");
    out.StartArray();
    for (const CDB_RE_NODE* node : netlist.get_node_list()) {
        if (node == nullptr)
            continue;
        positions.add(node, ports_unique(node));
        // A row: [type, gid] or [type, gid, atom].
        out.StartArray();
        out.Int(static_cast<int>(node->get_re_type()));
        out.Uint(node->get_global_id());
        if (node->get_atom() != nullptr)
            out.Uint(node->get_atom()->get_id());
        out.EndArray();
    }
    out.EndArray();
    positions.sort();
    bool links = false;
    std::size_t to = 0;
    const auto& nodes = netlist.get_node_list();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const CDB_RE_NODE* node = nodes[i];
        if (node == nullptr)
            continue;
        // The drivers are read at random: the next node's are fetched while this one's are written.
        if (i + 1 < nodes.size() && nodes[i + 1] != nullptr)
            prefetch_sources(nodes[i + 1]);
        const std::size_t node_position = to++;
        for (unsigned place = 0; place < node->get_number_of_iterms(); ++place) {
            const CDB_RE_OBJECT* input = node->get_input_term(place);
            const CDB_RE_OBJECT* source = input != nullptr ? input->get_source() : nullptr;
            if (source == nullptr)
                continue;
            std::size_t from = 0;
            bool unique = false;
            if (!positions.find(source->get_my_node(), &from, &unique))
                continue; // driven from outside the netlist: no link the file can name
            if (!links) {
                out.Key("links");
                out.StartArray();
                links = true;
            }
            // A row: [from node, output port, to node, input place, input port]; an output that is not its
            // node's first of the port names its bus index after the port.
            out.StartArray();
            out.Uint64(from);
            out.Int(static_cast<int>(source->get_output_port_type()));
            if (!unique && !first_of_its_port(source))
                out.Uint(source->get_literal_index());
            out.Uint64(node_position);
            out.Uint(place);
            out.Int(static_cast<int>(input->get_port_type()));
            out.EndArray();
        }
    }
    if (links)
        out.EndArray();
    out.EndObject();
}

// Copies the project's events to the writer, replacing on the way what the fit decides: chip.device,
// every atom's location and element (written last in the atom), and the routing (written last). The
// design is never held as a tree: the cost is the writer's stack and a table of the netlist's atoms.
template <typename WRITER> class FITTED_COPY {
public:
    // With a stamp, the copy ends with it ("fit_stamp"), its revision and chip taken from the file, and its
    // project hash from project_hash (the hash of the bytes copied) where that is given.
    FITTED_COPY(WRITER& out, const CDB_CHIP_DB_ENTRY& entry, CMP_FIT_STAMP* stamp,
                std::function<std::string()> project_hash)
        : m_out(out), m_part(entry.get_device_name()), m_netlist(entry.get_atom_netlist()), m_stamp(stamp),
          m_project_hash(std::move(project_hash)) {
        if (m_netlist != nullptr)
            for (const CDB_ATOM_NODE* node : m_netlist->get_node_list())
                if (node != nullptr) {
                    ++m_atoms;
                    m_max_id = std::max(m_max_id, node->get_id());
                }
        m_seen.assign(m_atoms == 0 ? 0 : std::size_t(m_max_id) + 1, false);
        m_routing = entry.get_re_netlist();
        if (m_routing != nullptr && !m_routing->has_nodes())
            m_routing = nullptr;
    }

    bool Null() { return m_held_depth > 0 ? (hold(TOKEN::NUL), true) : !scalar() || m_out.Null(); }
    bool Bool(bool b) {
        if (m_held_depth > 0)
            return hold(TOKEN::BOOL).flag = b, true;
        return !scalar() || m_out.Bool(b);
    }
    bool Int(int i) {
        if (m_held_depth > 0)
            return hold(TOKEN::INT64).signed_value = i, true;
        return !scalar() || m_out.Int(i);
    }
    bool Uint(unsigned u) {
        if (m_held_depth > 0)
            return hold(TOKEN::UINT64).unsigned_value = u, true;
        if (!scalar())
            return true;
        if (in_atom() && m_stack.back().key == KEY::ID) {
            m_atom_id = u;
            m_atom_has_id = true;
        }
        if (in_atom() && m_stack.back().key == KEY::TYPE)
            m_atom_is_pin = u == PIN_TYPE;
        return m_out.Uint(u);
    }
    bool Int64(int64_t i) {
        if (m_held_depth > 0)
            return hold(TOKEN::INT64).signed_value = i, true;
        return !scalar() || m_out.Int64(i);
    }
    bool Uint64(uint64_t u) {
        if (m_held_depth > 0)
            return hold(TOKEN::UINT64).unsigned_value = u, true;
        return !scalar() || m_out.Uint64(u);
    }
    bool Double(double d) {
        if (m_held_depth > 0)
            return hold(TOKEN::DOUBLE).float_value = d, true;
        return !scalar() || m_out.Double(d);
    }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; } // not asked for
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        if (m_held_depth > 0)
            return hold(TOKEN::STRING).text.assign(text, length), true;
        if (!scalar())
            return true;
        if (in_atom() && m_stack.back().key == KEY::TYPE)
            m_atom_is_pin = std::string_view(text, length) == PIN_TYPE_NAME;
        if (m_stack.size() == 1 && m_stack[0].key == KEY::REVISION)
            m_revision.assign(text, length);
        else if (m_stack.size() == 2 && m_stack[0].key == KEY::CHIP && m_stack[1].key == KEY::NAME)
            m_chip.assign(text, length);
        return m_out.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) {
        if (m_held_depth > 0)
            return hold(TOKEN::KEY).text.assign(text, length), true;
        if (m_skip > 0)
            return true;
        const std::string_view key(text, length);
        const bool top = m_stack.size() == 1;
        const bool chip = m_stack.size() == 2 && m_stack[0].key == KEY::CHIP;
        if ((top && (key == "routing"sv || key == "fit_stamp"sv)) ||
            (in_atom() && (key == "location"sv || key == "element"sv))) {
            m_skip_next = true; // written anew: routing at the end, placement at the atom's end
            return true;
        }
        m_stack.back().key = known_key(key);
        if (chip && key == "device"sv && !m_part.empty()) {
            m_device_written = true;
            m_skip_next = true;
            return m_out.Key("device") && m_out.String(m_part.c_str());
        }
        return m_out.Key(text, length, copy);
    }
    bool StartObject() {
        if (m_held_depth > 0)
            return ++m_held_depth, hold(TOKEN::START_OBJECT), true;
        if (!open())
            return true;
        if (m_stack.size() == 2 && m_stack[0].key == KEY::CONNECTIONS && !m_stack[1].object) {
            m_held_depth = 1; // a connection: held until its end
            m_held_count = 0;
            return true;
        }
        if (m_stack.empty())
            m_root_object = true;
        m_stack.push_back({true, KEY::OTHER});
        if (in_atom()) {
            m_atom_has_id = false;
            m_atom_id = 0;
            m_atom_is_pin = false;
        }
        return m_out.StartObject();
    }
    bool EndObject(rapidjson::SizeType) {
        if (m_held_depth > 0) {
            if (--m_held_depth == 0)
                return write_held_connection();
            return hold(TOKEN::END_OBJECT), true;
        }
        if (m_skip > 0) {
            --m_skip;
            return true;
        }
        if (in_atom()) {
            if (m_atom_is_pin && m_atom_has_id)
                m_file_pins.insert(m_atom_id);
            write_placement();
        }
        if (m_stack.size() == 2 && m_stack[0].key == KEY::CHIP) {
            m_chip_seen = true;
            if (!m_device_written && !m_part.empty())
                m_out.Key("device") && m_out.String(m_part.c_str());
        }
        if (m_stack.size() == 1 && m_routing != nullptr)
            write_routing(m_out, *m_routing);
        if (m_stack.size() == 1 && m_stamp != nullptr)
            write_stamp();
        m_stack.pop_back();
        return m_out.EndObject();
    }
    bool StartArray() {
        if (m_held_depth > 0)
            return ++m_held_depth, hold(TOKEN::START_ARRAY), true;
        if (!open())
            return true;
        if (m_stack.size() == 1 && m_stack[0].key == KEY::ATOMS)
            m_atoms_seen = true;
        m_stack.push_back({false, KEY::OTHER});
        return m_out.StartArray();
    }
    bool EndArray(rapidjson::SizeType) {
        if (m_held_depth > 0)
            return --m_held_depth, hold(TOKEN::END_ARRAY), true;
        if (m_skip > 0) {
            --m_skip;
            return true;
        }
        if (m_stack.size() == 2 && m_stack[0].key == KEY::ATOMS)
            write_made_buffers();
        m_stack.pop_back();
        return m_out.EndArray();
    }

    bool is_project() const { return m_root_object && m_chip_seen && m_atoms_seen; }
    // An atom of the fitted netlist that the file lacks (its data would be lost), or null.
    const CDB_ATOM_NODE* missing_atom() const {
        if (m_seen_atoms == m_atoms)
            return nullptr;
        const CDB_ATOM_NODE* missing = nullptr;
        for (const CDB_ATOM_NODE* node : m_netlist->get_node_list())
            if (node != nullptr && !m_seen[node->get_id()] &&
                (missing == nullptr || node->get_id() < missing->get_id()))
                missing = node;
        return missing;
    }

private:
    // The keys the copy looks for.
    enum class KEY : unsigned char { OTHER, ID, TYPE, REVISION, CHIP, NAME, CONNECTIONS, ATOMS };
    static KEY known_key(std::string_view key) {
        switch (key.size()) {
        case 2:
            return key == "id"sv ? KEY::ID : KEY::OTHER;
        case 4:
            return key == "type"sv ? KEY::TYPE : key == "chip"sv ? KEY::CHIP : key == "name"sv ? KEY::NAME : KEY::OTHER;
        case 5:
            return key == "atoms"sv ? KEY::ATOMS : KEY::OTHER;
        case 8:
            return key == "revision"sv ? KEY::REVISION : KEY::OTHER;
        case 11:
            return key == "connections"sv ? KEY::CONNECTIONS : KEY::OTHER;
        default:
            return KEY::OTHER;
        }
    }

    struct LEVEL {
        bool object;
        KEY key; // the key last read in an object
    };

    // An event of a held connection.
    struct TOKEN {
        enum KIND : unsigned char {
            NUL,
            BOOL,
            INT64,
            UINT64,
            DOUBLE,
            STRING, // the last scalar
            KEY,
            START_OBJECT,
            END_OBJECT,
            START_ARRAY,
            END_ARRAY
        };
        KIND kind = NUL;
        bool flag = false;
        std::int64_t signed_value = 0;
        std::uint64_t unsigned_value = 0;
        double float_value = 0;
        std::string text;
    };

    // The next event of the held connection (the tokens are reused from one connection to the next).
    TOKEN& hold(typename TOKEN::KIND kind) {
        if (m_held_count == m_held.size())
            m_held.emplace_back();
        TOKEN& token = m_held[m_held_count++];
        token.kind = kind;
        return token;
    }

    void write_token(const TOKEN& token) {
        switch (token.kind) {
        case TOKEN::NUL:
            m_out.Null();
            break;
        case TOKEN::BOOL:
            m_out.Bool(token.flag);
            break;
        case TOKEN::INT64:
            m_out.Int64(token.signed_value);
            break;
        case TOKEN::UINT64:
            m_out.Uint64(token.unsigned_value);
            break;
        case TOKEN::DOUBLE:
            m_out.Double(token.float_value);
            break;
        case TOKEN::STRING:
            m_out.String(token.text.data(), static_cast<rapidjson::SizeType>(token.text.size()));
            break;
        case TOKEN::KEY:
            m_out.Key(token.text.data(), static_cast<rapidjson::SizeType>(token.text.size()));
            break;
        case TOKEN::START_OBJECT:
            m_out.StartObject();
            break;
        case TOKEN::END_OBJECT:
            m_out.EndObject();
            break;
        case TOKEN::START_ARRAY:
            m_out.StartArray();
            break;
        case TOKEN::END_ARRAY:
            m_out.EndArray();
            break;
        }
    }

    // The held connection: a row [from atom, port, index, to atom, port, index] when it has only "from"
    // and "to", three scalars each; else the object as it was.
    bool write_held_connection() {
        const TOKEN* terms[2] = {nullptr, nullptr}; // of "from" and "to"
        bool row = m_held_count == 12;
        for (std::size_t at = 0; row && at < 12; at += 6) {
            const TOKEN* t = &m_held[at];
            row = t[0].kind == TOKEN::KEY && t[1].kind == TOKEN::START_ARRAY && t[2].kind <= TOKEN::STRING &&
                  t[3].kind <= TOKEN::STRING && t[4].kind <= TOKEN::STRING && t[5].kind == TOKEN::END_ARRAY;
            const int which = !row ? -1 : t[0].text == "from"sv ? 0 : t[0].text == "to"sv ? 1 : -1;
            row = which >= 0 && terms[which] == nullptr;
            if (row)
                terms[which] = t + 2;
        }
        if (row) {
            m_out.StartArray();
            for (const TOKEN* term : terms)
                for (int i = 0; i < 3; ++i)
                    write_token(term[i]);
            return m_out.EndArray();
        }
        m_out.StartObject();
        for (std::size_t i = 0; i < m_held_count; ++i)
            write_token(m_held[i]);
        return m_out.EndObject();
    }

    // An atom object: an element of the top-level "atoms" array.
    bool in_atom() const {
        return m_stack.size() == 3 && m_stack[0].key == KEY::ATOMS && !m_stack[1].object && m_stack[2].object;
    }
    // False when the scalar is not copied (inside or as a skipped value).
    bool scalar() {
        if (m_skip_next) {
            m_skip_next = false;
            return false;
        }
        return m_skip == 0;
    }
    // False when the container is not copied; counts the depth of a skipped one.
    bool open() {
        if (m_skip_next) {
            m_skip_next = false;
            m_skip = 1;
            return false;
        }
        if (m_skip > 0) {
            ++m_skip;
            return false;
        }
        return true;
    }

    // The pad of an I/O buffer: the atom that drives an input buffer's input 10, or that an output
    // buffer's output 114 drives.
    static const CDB_ATOM_NODE* pad_of(const CDB_ATOM_NODE* buffer) {
        if (buffer->is_io_ibuf()) {
            const CDB_ATOM_ITERM* in = buffer->get_input_term_by_type(DB_INPUT_PORT_TYPE(10), 0);
            return in != nullptr && in->get_source() != nullptr ? in->get_source()->get_my_node() : nullptr;
        }
        const CDB_ATOM_OTERM* out = buffer->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(114), 0);
        return out != nullptr && out->get_first_fanout() != nullptr ? out->get_first_fanout()->get_my_node()
                                                                    : nullptr;
    }

    // The I/O buffers that the opening made for the file's pin atoms (compframe/cmp_pin_pads.h) are not in
    // the file: they follow its atoms, with their placement, and the next opening takes them as the pins'
    // buffers again.
    void write_made_buffers() {
        if (m_netlist == nullptr || m_seen_atoms == m_atoms || m_file_pins.empty())
            return;
        for (const CDB_ATOM_NODE* node : m_netlist->get_node_list()) {
            if (node == nullptr || m_seen[node->get_id()] || !(node->is_io_ibuf() || node->is_io_obuf()))
                continue;
            const CDB_ATOM_NODE* pad = pad_of(node);
            if (pad == nullptr || m_file_pins.count(pad->get_id()) == 0)
                continue;
            const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(node->get_atom_type());
            m_out.StartObject();
            m_out.Key("id");
            m_out.Uint(node->get_id());
            m_out.Key("type");
            if (info != nullptr)
                m_out.String(info->name.c_str());
            else
                m_out.Int(static_cast<int>(node->get_atom_type()));
            m_out.Key("name");
            m_out.String(node->get_name().c_str());
            if (!node->get_string_hpath().empty()) {
                m_out.Key("hpath");
                m_out.String(node->get_string_hpath().c_str());
            }
            m_atom_id = node->get_id();
            m_atom_has_id = true;
            write_placement();
            m_out.EndObject();
        }
    }

    void write_stamp() {
        if (m_project_hash)
            m_stamp->project_hash = m_project_hash();
        m_out.Key("fit_stamp");
        m_out.StartObject();
        const std::pair<const char*, const std::string*> members[] = {
            {"revision", &m_revision},
            {"chip", &m_chip},
            {"part", &m_stamp->part},
            {"project", &m_stamp->project_hash},
            {"settings", &m_stamp->settings_hash}};
        for (const auto& member : members) {
            m_out.Key(member.first);
            m_out.String(member.second->c_str(), static_cast<rapidjson::SizeType>(member.second->size()));
        }
        m_out.EndObject();
    }

    void write_placement() {
        if (!m_atom_has_id)
            return;
        const CDB_ATOM_NODE* node =
            m_atom_id < m_seen.size() ? m_netlist->find_node_by_id(m_atom_id) : nullptr;
        if (node == nullptr)
            return;
        if (!m_seen[m_atom_id]) {
            m_seen[m_atom_id] = true;
            ++m_seen_atoms;
        }
        m_out.Key("location");
        if (node->get_location_index() == ZEN_ALL_ONES) {
            m_out.String("unplaced");
            return;
        }
        m_out.Uint(node->get_location_index());
        const int element = static_cast<int>(node->get_location_element());
        if (element > DEV_ELEMENT_INVALID && element < DEV_ELEMENT_MAX) {
            m_out.Key("element");
            m_out.Int(element);
        }
    }

    WRITER& m_out;
    const std::string m_part;
    const CDB_ATOM_NETLIST* m_netlist;
    std::size_t m_atoms = 0;      // the netlist's atoms
    unsigned m_max_id = 0;        // their largest id
    std::vector<bool> m_seen;     // by id: the netlist's atom was in the file
    std::size_t m_seen_atoms = 0; // how many of them
    const CDB_RE_NETLIST* m_routing = nullptr;
    CMP_FIT_STAMP* m_stamp;
    const std::function<std::string()> m_project_hash;
    std::string m_revision;
    std::string m_chip;
    std::vector<LEVEL> m_stack; // the copied containers
    unsigned m_skip = 0;        // depth inside a skipped object or array
    bool m_skip_next = false;   // the next value is skipped
    bool m_device_written = false;
    bool m_chip_seen = false;
    bool m_atoms_seen = false;
    bool m_root_object = false;
    bool m_atom_has_id = false;
    unsigned m_atom_id = 0;
    bool m_atom_is_pin = false;     // the atom's type in the file is the pin atom's
    std::set<unsigned> m_file_pins; // the ids of the file's pin atoms
    std::vector<TOKEN> m_held;      // the events of the connection being held
    std::size_t m_held_count = 0;
    unsigned m_held_depth = 0; // depth inside it; 0 when none is held

    static constexpr unsigned PIN_TYPE = 5;
    static constexpr const char* PIN_TYPE_NAME = "CDB_ATOM_PIN";
};

// Copies the project read from `in` to `out` with the fit written over it; false with *error set when the
// input is not a project or lacks an atom of the netlist.
template <typename IN, typename OUT>
bool copy_fitted(IN& in, OUT& out_stream, const CDB_CHIP_DB_ENTRY& entry, std::string* error,
                 CMP_FIT_STAMP* stamp = nullptr, std::function<std::string()> project_hash = {}) {
    LINE_WRITER<OUT> out(out_stream);
    FITTED_COPY<LINE_WRITER<OUT>> copy(out, entry, stamp, std::move(project_hash));
    rapidjson::Reader reader;
    if (!reader.Parse<rapidjson::kParseFullPrecisionFlag>(in, copy))
        return fail(error, std::string(CMP_PROJECT_FILE_NAME) + ": not JSON");
    if (!copy.is_project())
        return fail(error, std::string(CMP_PROJECT_FILE_NAME) + ": not a project (no chip or atoms)");
    if (const CDB_ATOM_NODE* node = copy.missing_atom())
        return fail(error, std::string(CMP_PROJECT_FILE_NAME) + ": atom " + std::to_string(node->get_id()) +
                               " of the fitted netlist is not in the project file");
    out_stream.Put('\n');
    return true;
}

} // namespace

std::string cmp_fitted_project_text(const std::string& project_text, const CDB_CHIP_DB_ENTRY& entry,
                                    std::string* error) {
    std::string fitted;
    fitted.reserve(project_text.size() + project_text.size() / 4);
    TEXT_STREAM out{fitted};
    rapidjson::MemoryStream in(project_text.data(), project_text.size());
    if (!copy_fitted(in, out, entry, error))
        return std::string();
    return fitted;
}

namespace {

// A file opened for reading: regular files only, opened without waiting (a FIFO is refused, not read).
class INPUT_FILE {
public:
    explicit INPUT_FILE(const std::string& path) {
        int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat record;
        if (::fstat(fd, &record) != 0 || !S_ISREG(record.st_mode) || (m_file = ::fdopen(fd, "rb")) == nullptr)
            ::close(fd);
    }
    ~INPUT_FILE() {
        if (m_file != nullptr)
            std::fclose(m_file);
    }
    INPUT_FILE(const INPUT_FILE&) = delete;
    INPUT_FILE& operator=(const INPUT_FILE&) = delete;

    std::FILE* get() const { return m_file; }

private:
    std::FILE* m_file = nullptr;
};

bool write_whole_file(const std::string& path, const std::string& text, std::string* error) {
    std::string reason;
    if (!fio_write_output_file(path, text, &reason))
        return fail(error, path + ": cannot be written (" + reason + ")");
    return true;
}

// A rapidjson output stream into the output writer, handed over in large pieces.
class OUTPUT_STREAM {
public:
    typedef char Ch;
    explicit OUTPUT_STREAM(FIO_OUTPUT_FILE& file) : m_file(file), m_buffer(1 << 16) {}
    void Put(char c) {
        if (m_used == m_buffer.size())
            Flush();
        m_buffer[m_used++] = c;
    }
    void Flush() {
        m_file.write(m_buffer.data(), m_used);
        m_used = 0;
    }

private:
    FIO_OUTPUT_FILE& m_file;
    std::vector<char> m_buffer;
    std::size_t m_used = 0;
};

// The input stream of the copy: the file read in large pieces, each hashed as it comes, so that the
// stamp's hash is checked against the very bytes the copy was made from.
class HASHING_STREAM {
public:
    typedef char Ch;
    explicit HASHING_STREAM(std::FILE* file) : m_file(file), m_buffer(1 << 16) { fill(); }
    Ch Peek() const { return m_at < m_size ? m_buffer[m_at] : '\0'; }
    Ch Take() {
        if (m_at == m_size)
            return '\0';
        const Ch c = m_buffer[m_at++];
        if (m_at == m_size)
            fill();
        return c;
    }
    std::size_t Tell() const { return m_before + m_at; }
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    std::size_t PutEnd(Ch*) { return 0; }

    // Reads (and hashes) the rest of the file; its hash.
    std::uint64_t finish() {
        while (m_size > 0) {
            m_at = m_size;
            fill();
        }
        return m_hash;
    }

private:
    void fill() {
        m_before += m_size;
        m_at = 0;
        m_size = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file);
        m_hash = cmp_fnv1a64(m_buffer.data(), m_size, m_hash);
    }

    std::FILE* m_file;
    std::vector<char> m_buffer;
    std::size_t m_size = 0;   // bytes in the buffer
    std::size_t m_at = 0;     // the next byte's place in it
    std::size_t m_before = 0; // the file's bytes before the buffer
    std::uint64_t m_hash = CMP_FNV1A64_OFFSET;
};

// Streams the fitted project from `in` into `file` (not yet committed); false when it fails.
// The stamp's project hash is that of the very bytes copied: the file is read once, to its end by the time
// the stamp (the copy's last member) is written.
bool write_fitted_file(std::FILE* in, FIO_OUTPUT_FILE& file, const CDB_CHIP_DB_ENTRY& entry,
                       CMP_FIT_STAMP& stamp, std::string* error) {
    if (!file.is_open())
        return fail(error, file.path() + ": cannot be written (" + file.reason() + ")");
    HASHING_STREAM in_stream(in);
    OUTPUT_STREAM out_stream(file);
    bool ok = copy_fitted(in_stream, out_stream, entry, error, &stamp,
                          [&in_stream] { return cmp_hash_text(in_stream.finish()); });
    out_stream.Flush();
    in_stream.finish();
    if (ok && std::ferror(in) != 0)
        ok = fail(error, std::string(CMP_PROJECT_FILE_NAME) + ": cannot be read");
    return ok;
}

} // namespace

bool cmp_save_fitted_project(const std::string& project_folder, const std::string& fitted_folder,
                             const CDB_CHIP_DB_ENTRY& entry, std::string* error) {
    const std::string base = project_folder.empty() ? std::string(".") : project_folder;
    INPUT_FILE project(base + "/" + CMP_PROJECT_FILE_NAME);
    if (project.get() == nullptr)
        return fail(error, base + "/" + CMP_PROJECT_FILE_NAME + ": cannot be read");
    CMP_FIT_STAMP stamp;
    stamp.part = entry.get_device_name();
    std::string settings;
    const std::string settings_path = base + "/" + CMP_SETTINGS_FILE_NAME;
    const bool has_settings = FIO_FILE_SYSTEM::exists(settings_path);
    if (has_settings && FIO_FILE_SYSTEM::read_regular_file(settings_path, settings) != FIO_READ_OK)
        return fail(error, settings_path + ": cannot be read");
    // The hashes are of the bytes saved: the settings read here, the project as it is copied.
    stamp.settings_hash = has_settings ? cmp_hash_text(cmp_fnv1a64(settings.data(), settings.size())) : "none";
    const std::string& folder = fitted_folder;
    std::error_code ec;
    const bool made = std::filesystem::create_directories(folder, ec);
    if (ec)
        return fail(error, folder + ": cannot be made (" + ec.message() + ")");
    // The project goes to a temporary file first, so a failed copy leaves the folder as it was.
    const std::string project_path = folder + "/" + CMP_PROJECT_FILE_NAME;
    FIO_OUTPUT_FILE fitted(project_path);
    if (!write_fitted_file(project.get(), fitted, entry, stamp, error)) {
        fitted.discard();
        if (made)
            std::filesystem::remove(folder, ec);
        return false;
    }
    bool ok = true;
    if (has_settings)
        ok = write_whole_file(folder + "/" + CMP_SETTINGS_FILE_NAME, settings, error);
    else if (!fio_output_set_remove(folder + "/" + CMP_SETTINGS_FILE_NAME))
        ok = fail(error, folder + "/" + CMP_SETTINGS_FILE_NAME + ": cannot be removed");
    if (!ok)
        return false;
    if (!fitted.commit())
        return fail(error, project_path + ": cannot be written (" + fitted.reason() + ")");
    return true;
}

bool cmp_remove_fitted_project(const std::string& fitted_folder) {
    return fio_output_set_remove(fitted_folder + "/" + CMP_PROJECT_FILE_NAME);
}

bool cmp_save_run_fitted_project(bool fit_ok, const CDB_CHIP_DB_ENTRY* entry, std::string* error) {
    const std::string project_folder = gen_get_working_directory();
    if (entry == nullptr || !FIO_FILE_SYSTEM::exists(project_folder + "/" + CMP_PROJECT_FILE_NAME))
        return true;
    const std::string fitted_folder = gen_get_db_dir_full_name();
    if (!fit_ok) {
        cmp_remove_fitted_project(fitted_folder);
        return true;
    }
    return cmp_save_fitted_project(project_folder, fitted_folder, *entry, error);
}

void cmp_keep_run_fitted_project(const CDB_CHIP_DB_ENTRY* entry) {
    const std::string project_folder = gen_get_working_directory();
    if (entry == nullptr || !FIO_FILE_SYSTEM::exists(project_folder + "/" + CMP_PROJECT_FILE_NAME))
        return;
    const std::string path = gen_get_db_dir_full_name() + "/" + CMP_PROJECT_FILE_NAME;
    MSG_E msg;
    msg.fill_args("The fitted project was not saved because the core placement did not succeed; %1!s! "
                  "%2!s!/ECMP_FITTED_PROJECT_KEPT",
                  path.c_str(), FIO_FILE_SYSTEM::exists(path) ? "is kept as it was" : "does not exist");
    msg.set_id(CMP_MSG_FITTED_PROJECT_KEPT);
    msg.post();
}

void cmp_post_cannot_save_fitted_project(const std::string& error) {
    MSG_E msg;
    msg.fill_args("Cannot save the fitted project: %1!s!/ECMP_CANNOT_SAVE_FITTED_PROJECT", error.c_str());
    msg.set_id(CMP_MSG_CANNOT_SAVE_FITTED_PROJECT);
    msg.post();
}
