#include "compframe/cmp_project_save.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomnet/cdb_atom_types.h"
#include "atomsettings/cga_interface.h"
#include "ztl_enum_sys.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_fit_stamp.h"
#include "compframe/cmp_project.h"
#include "compframe/cmp_project_stream.h"
#include "devicebase/dev_enums.h"
#include "devicetext/dev_strings.h"
#include "filecore/fio_file_system.h"
#include "filecore/fio_json.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_output_set.h"
#include "gencore/gen_env.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_post.h"
#include "routenet/cdb_re_netlist.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <type_traits>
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
    void Write(const char* data, std::size_t size) { text.append(data, size); }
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

    // Elements of the innermost array, a lined one, written apart: `count` of them, each ",\n" and its
    // text, as the writer would write them.
    void RawElements(std::string_view text, std::size_t count) {
        if (count == 0)
            return;
        Level* level = Base::level_stack_.template Top<Level>();
        if (level->valueCount == 0)
            text.remove_prefix(1); // the first element follows no other
        Base::os_->Write(text.data(), text.size());
        level->valueCount += count;
    }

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
    // Room for the nodes' positions, each set once (by threads of their own, each its own positions).
    void resize(std::size_t nodes) {
        ZEN_CHECK(nodes < UNIQUE, "CMP");
        m_entries.resize(nodes);
    }
    // The node at the position; ports_unique: none of its outputs shares its port with another.
    void set(std::size_t position, const CDB_RE_NODE* node, bool ports_unique) {
        m_entries[position] = ENTRY{reinterpret_cast<std::uintptr_t>(node),
                                    static_cast<std::uint32_t>(position) | (ports_unique ? UNIQUE : 0u)};
    }
    void sort() {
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

// Rows of the routing formatted apart from the writer, as it would write them as elements of a lined
// array: each ",\n[...]".
struct ROW_TEXT {
    std::string text;
    std::size_t rows = 0;

    void clear() {
        text.clear();
        rows = 0;
    }
    void start_row() {
        text += ",\n[";
        ++rows;
        m_first = true;
    }
    template <typename T> void number(T value) {
        char digits[24];
        char* at = digits;
        if (!m_first)
            *at++ = ',';
        m_first = false;
        at = std::to_chars(at, digits + sizeof(digits), value).ptr;
        text.append(digits, static_cast<std::size_t>(at - digits));
    }
    void end_row() { text += ']'; }

private:
    bool m_first = true;
};

// Makes the texts of chunks 0 to chunks - 1 on threads of their own and takes them here in chunk order,
// a few chunks ahead at most (so that what waits stays small); one thread alone where no other is had.
// An exception of either side stops the rest and passes on once the threads have ended.
template <typename MAKE, typename TAKE> void make_in_order(std::size_t chunks, const MAKE& make, const TAKE& take) {
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned workers = static_cast<unsigned>(std::min<std::size_t>({chunks, cores > 1 ? cores - 1 : 0, 4}));
    if (workers < 2) {
        ROW_TEXT rows;
        for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
            rows.clear();
            make(chunk, rows);
            take(rows);
        }
        return;
    }
    struct SLOT {
        ROW_TEXT rows;
        bool ready = false;
    };
    const std::size_t window = std::size_t(workers) + 2;
    std::vector<SLOT> slots(window);
    std::mutex mutex;
    std::condition_variable made;  // a chunk is ready, or a thread failed
    std::condition_variable taken; // a slot is free again, or the work stops
    std::size_t next = 0;          // the next chunk to make
    std::size_t done = 0;          // the chunks taken
    bool stop = false;
    std::exception_ptr failure;
    auto work = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        while (true) {
            taken.wait(lock, [&] { return stop || next >= chunks || next < done + window; });
            if (stop || next >= chunks)
                return;
            const std::size_t chunk = next++;
            SLOT& slot = slots[chunk % window];
            lock.unlock();
            try {
                slot.rows.clear();
                make(chunk, slot.rows);
            } catch (...) {
                lock.lock();
                if (!failure)
                    failure = std::current_exception();
                stop = true;
                made.notify_all();
                taken.notify_all();
                return;
            }
            lock.lock();
            slot.ready = true;
            made.notify_all();
        }
    };
    std::vector<std::thread> threads;
    // The threads are stopped and joined however this leaves.
    struct JOIN {
        std::vector<std::thread>& threads;
        std::mutex& mutex;
        std::condition_variable& taken;
        bool& stop;
        ~JOIN() {
            {
                std::lock_guard<std::mutex> lock(mutex);
                stop = true;
            }
            taken.notify_all();
            for (std::thread& thread : threads)
                thread.join();
        }
    } join{threads, mutex, taken, stop};
    for (unsigned i = 0; i < workers; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break; // fewer threads, or none: the rest is made here
        }
    }
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
        SLOT& slot = slots[chunk % window];
        std::unique_lock<std::mutex> lock(mutex);
        if (threads.empty() && !slot.ready && next == chunk) {
            ++next;
            lock.unlock();
            slot.rows.clear();
            make(chunk, slot.rows);
            lock.lock();
            slot.ready = true;
        }
        made.wait(lock, [&] { return slot.ready || failure != nullptr; });
        if (failure)
            std::rethrow_exception(failure);
        lock.unlock();
        take(slot.rows);
        lock.lock();
        slot.ready = false;
        ++done;
        taken.notify_all();
    }
}

// The routing: its nodes, then its links, as rows, a chunk of nodes at a time on threads of their own
// (the netlist is only read), written in node order.
template <typename WRITER> void write_routing(WRITER& out, const CDB_RE_NETLIST& netlist) {
    constexpr std::size_t CHUNK = 8192; // nodes
    const auto& nodes = netlist.get_node_list();
    const std::size_t chunks = (nodes.size() + CHUNK - 1) / CHUNK;
    // The position of each chunk's first node among the nodes listed.
    std::vector<std::size_t> first(chunks + 1, 0);
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
        std::size_t listed = 0;
        for (std::size_t i = chunk * CHUNK; i < std::min(nodes.size(), (chunk + 1) * CHUNK); ++i)
            listed += nodes[i] != nullptr ? 1 : 0;
        first[chunk + 1] = first[chunk] + listed;
    }
    NODE_POSITIONS positions;
    positions.resize(first[chunks]);
    out.Key("routing");
    out.StartObject();
    out.Key("nodes");
    out.StartArray();
    // A row: [type, gid] or [type, gid, atom].
    make_in_order(
        chunks,
        [&](std::size_t chunk, ROW_TEXT& rows) {
            std::size_t position = first[chunk];
            for (std::size_t i = chunk * CHUNK; i < std::min(nodes.size(), (chunk + 1) * CHUNK); ++i) {
                const CDB_RE_NODE* node = nodes[i];
                if (node == nullptr)
                    continue;
                positions.set(position++, node, ports_unique(node));
                rows.start_row();
                rows.number(static_cast<int>(node->get_re_type()));
                rows.number(node->get_global_id());
                if (node->get_atom() != nullptr)
                    rows.number(node->get_atom()->get_id());
                rows.end_row();
            }
        },
        [&](const ROW_TEXT& rows) { out.RawElements(rows.text, rows.rows); });
    out.EndArray();
    positions.sort();
    bool links = false;
    // A row: [from node, output port, to node, input place, input port]; an output that is not its node's
    // first of the port names its bus index after the port.
    make_in_order(
        chunks,
        [&](std::size_t chunk, ROW_TEXT& rows) {
            std::size_t to = first[chunk];
            const std::size_t end = std::min(nodes.size(), (chunk + 1) * CHUNK);
            for (std::size_t i = chunk * CHUNK; i < end; ++i) {
                const CDB_RE_NODE* node = nodes[i];
                if (node == nullptr)
                    continue;
                // The drivers are read at random: the next node's are fetched while this one's are written.
                if (i + 1 < end && nodes[i + 1] != nullptr)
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
                    rows.start_row();
                    rows.number(static_cast<std::uint64_t>(from));
                    rows.number(static_cast<int>(source->get_output_port_type()));
                    if (!unique && !first_of_its_port(source))
                        rows.number(static_cast<unsigned>(source->get_literal_index()));
                    rows.number(static_cast<std::uint64_t>(node_position));
                    rows.number(place);
                    rows.number(static_cast<int>(input->get_port_type()));
                    rows.end_row();
                }
            }
        },
        [&](const ROW_TEXT& rows) {
            if (rows.rows == 0)
                return;
            if (!links) {
                out.Key("links");
                out.StartArray();
                links = true;
            }
            out.RawElements(rows.text, rows.rows);
        });
    if (links)
        out.EndArray();
    out.EndObject();
}

// Copies the project's events to the writer, replacing on the way what the fit decides: chip.device,
// every atom's location and element (written last in the atom), every pin's I/O standard (the one the
// file gives, when the fit kept it; else the fit's: a default standard, an instance's assignment) and the
// routing (written last). The design is never held as a tree: the cost is the writer's stack and a table
// of the netlist's atoms.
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
        if (at_pin_standard())
            return copy_pin_standard(static_cast<int>(u), [&] { return m_out.Uint(u); });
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
        if (at_pin_standard())
            return copy_pin_standard(static_cast<int>(dstr_get_dev_io_standard_enum_by_string(
                                         std::string(text, length).c_str())),
                                     [&] { return m_out.String(text, length, copy); });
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
            m_pin_standard_written = false;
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
        if (in_atom_enums())
            write_pin_standard(0);
        else if (in_atom_settings())
            write_pin_standard(1);
        if (in_atom()) {
            if (m_atom_is_pin && m_atom_has_id)
                m_file_pins.insert(m_atom_id);
            write_pin_standard(2);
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
    enum class KEY : unsigned char {
        OTHER, ID, TYPE, REVISION, CHIP, NAME, CONNECTIONS, ATOMS, SETTINGS, ENUM, IO_STANDARD
    };
    static KEY known_key(std::string_view key) {
        switch (key.size()) {
        case 2:
            return key == "id"sv ? KEY::ID : key == "15"sv ? KEY::IO_STANDARD : KEY::OTHER;
        case 4:
            return key == "type"sv   ? KEY::TYPE
                   : key == "chip"sv ? KEY::CHIP
                   : key == "name"sv ? KEY::NAME
                   : key == "enum"sv ? KEY::ENUM
                                     : KEY::OTHER;
        case 5:
            return key == "atoms"sv ? KEY::ATOMS : KEY::OTHER;
        case 8:
            return key == "revision"sv ? KEY::REVISION : key == "settings"sv ? KEY::SETTINGS : KEY::OTHER;
        case 11:
            return key == "connections"sv ? KEY::CONNECTIONS : KEY::OTHER;
        case 20:
            return key == "CGA_ENUM_IO_STANDARD"sv ? KEY::IO_STANDARD : KEY::OTHER;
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
    // Inside an atom's settings object, and inside its enum settings.
    bool in_atom_settings() const {
        return m_stack.size() == 4 && m_stack[0].key == KEY::ATOMS && !m_stack[1].object && m_stack[2].object &&
               m_stack[2].key == KEY::SETTINGS && m_stack[3].object;
    }
    bool in_atom_enums() const {
        return m_stack.size() == 5 && m_stack[0].key == KEY::ATOMS && !m_stack[1].object && m_stack[2].object &&
               m_stack[2].key == KEY::SETTINGS && m_stack[3].object && m_stack[3].key == KEY::ENUM &&
               m_stack[4].object;
    }
    // The value at hand is the I/O standard in an atom's enum settings.
    bool at_pin_standard() const { return in_atom_enums() && m_stack.back().key == KEY::IO_STANDARD; }

    // The I/O standard the fit gave the atom being copied when it is a pin of the netlist; -1 otherwise.
    int fit_pin_standard() const {
        const CDB_ATOM_NODE* node =
            m_atom_has_id && m_atom_id < m_seen.size() ? m_netlist->find_node_by_id(m_atom_id) : nullptr;
        const CGA_INTERFACE* cga = cga_current_interface();
        ZTL_ENUM_TYPE<DEV_IO_STANDARD_ENUM> value;
        if (node == nullptr || !node->is_pin() || cga == nullptr ||
            !cga->get_enum_data(node, static_cast<CGA_ENUM_DATA_ENUM>(PIN_IO_STANDARD_SETTING), &value))
            return -1;
        return static_cast<int>(value.get_value());
    }
    // The file's standard of a pin: copied as the file gives it when the fit kept it, else the fit's.
    template <typename COPY> bool copy_pin_standard(int file_standard, COPY copy) {
        m_pin_standard_written = true;
        const int fit = fit_pin_standard();
        return fit < 0 || fit == file_standard ? copy() : m_out.Uint(static_cast<unsigned>(fit));
    }
    // Where the file gives a pin no standard and the fit gave it one, the fit's, at the end of the atom's
    // enum settings (levels 0), of its settings (1: with an enum object) or of the atom (2: with both).
    void write_pin_standard(int levels) {
        if (m_pin_standard_written)
            return;
        const int fit = fit_pin_standard();
        if (fit < 0)
            return;
        m_pin_standard_written = true;
        if (levels >= 2) {
            m_out.Key("settings");
            m_out.StartObject();
        }
        if (levels >= 1) {
            m_out.Key("enum");
            m_out.StartObject();
        }
        m_out.Key("15");
        m_out.Uint(static_cast<unsigned>(fit));
        if (levels >= 1)
            m_out.EndObject();
        if (levels >= 2)
            m_out.EndObject();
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
    bool m_pin_standard_written = false; // the atom's I/O standard is written
    std::set<unsigned> m_file_pins; // the ids of the file's pin atoms
    std::vector<TOKEN> m_held;      // the events of the connection being held
    std::size_t m_held_count = 0;
    unsigned m_held_depth = 0; // depth inside it; 0 when none is held

    static constexpr unsigned PIN_TYPE = 5;
    static constexpr int PIN_IO_STANDARD_SETTING = 15;
    static constexpr const char* PIN_TYPE_NAME = "CDB_ATOM_PIN";
};

// Copies the project read from `in` to `out` with the fit written over it; false with *error set when the
// input is not a project or lacks an atom of the netlist.
// Copies the project that parse(copy) hands to the copy's handler calls (false: not JSON) to `out` with the
// fit written over it; false with *error set when the input is not a project or lacks an atom of the
// netlist.
template <typename OUT, typename PARSE>
bool copy_fitted_by(const PARSE& parse, OUT& out_stream, const CDB_CHIP_DB_ENTRY& entry, std::string* error,
                    CMP_FIT_STAMP* stamp = nullptr, std::function<std::string()> project_hash = {}) {
    LINE_WRITER<OUT> out(out_stream);
    FITTED_COPY<LINE_WRITER<OUT>> copy(out, entry, stamp, std::move(project_hash));
    if (!parse(copy))
        return fail(error, std::string(CMP_PROJECT_FILE_NAME) + ": not JSON");
    if (!copy.is_project())
        return fail(error, std::string(CMP_PROJECT_FILE_NAME) + ": not a project (no chip or atoms)");
    if (const CDB_ATOM_NODE* node = copy.missing_atom())
        return fail(error, std::string(CMP_PROJECT_FILE_NAME) + ": atom " + std::to_string(node->get_id()) +
                               " of the fitted netlist is not in the project file");
    out_stream.Put('\n');
    return true;
}

// The copy read from a stream by the JSON library's reader on this thread.
template <typename IN, typename OUT>
bool copy_fitted(IN& in, OUT& out_stream, const CDB_CHIP_DB_ENTRY& entry, std::string* error,
                 CMP_FIT_STAMP* stamp = nullptr, std::function<std::string()> project_hash = {}) {
    return copy_fitted_by(
        [&in](auto& copy) {
            rapidjson::Reader reader;
            return !reader.Parse<rapidjson::kParseFullPrecisionFlag>(in, copy).IsError();
        },
        out_stream, entry, error, stamp, std::move(project_hash));
}

// The pipelined parser's events handed to the copy as the JSON library's reader hands them: an integer
// as Int or Uint where it fits 32 bits, else as Int64 or Uint64.
template <typename COPY> class COPY_EVENTS : public CMP_JSON_EVENTS {
public:
    explicit COPY_EVENTS(COPY& copy) : m_copy(copy) {}
    void on_null() override { m_copy.Null(); }
    void on_bool(bool value) override { m_copy.Bool(value); }
    void on_signed(long long value) override {
        if (value >= INT32_MIN && value <= INT32_MAX)
            m_copy.Int(static_cast<int>(value));
        else
            m_copy.Int64(value);
    }
    void on_unsigned(unsigned long long value) override {
        if (value <= UINT32_MAX)
            m_copy.Uint(static_cast<unsigned>(value));
        else
            m_copy.Uint64(value);
    }
    void on_float(double value) override { m_copy.Double(value); }
    void on_string(std::string_view value) override {
        m_copy.String(value.data(), static_cast<rapidjson::SizeType>(value.size()), true);
    }
    void on_key(std::string_view key) override {
        m_copy.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()), true);
    }
    void on_start_object() override { m_copy.StartObject(); }
    void on_end_object() override { m_copy.EndObject(0); }
    void on_start_array() override { m_copy.StartArray(); }
    void on_end_array() override { m_copy.EndArray(0); }
    std::string place() const override { return std::string(); }

private:
    COPY& m_copy;
};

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
    void Write(const char* data, std::size_t size) {
        while (size > 0) {
            if (m_used == m_buffer.size())
                Flush();
            const std::size_t part = std::min(size, m_buffer.size() - m_used);
            std::memcpy(m_buffer.data() + m_used, data, part);
            m_used += part;
            data += part;
            size -= part;
        }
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

// The FNV-1a hash of a mapped project's text, made on a thread of its own (where one is had) while the
// text is copied, just behind the copy's parse (so that it reads pages the parse has brought in), and the
// pages it has passed are given back as it goes: the text is never resident whole.
class TEXT_HASH {
public:
    explicit TEXT_HASH(const FIO_MAPPED_FILE& file) : m_file(file), m_text(file.text()) {}
    ~TEXT_HASH() { finish(); }
    TEXT_HASH(const TEXT_HASH&) = delete;
    TEXT_HASH& operator=(const TEXT_HASH&) = delete;

    void start() {
        try {
            m_thread = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            // no thread to be had: hashed by finish()
        }
    }
    // The parse has gone past the first `offset` bytes.
    void parsed(std::size_t offset) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_parsed = std::max(m_parsed, offset);
        }
        m_moved.notify_all();
    }
    // The text's hash, once all of it is hashed.
    std::uint64_t finish() {
        parsed(m_text.size());
        if (m_thread.joinable())
            m_thread.join();
        else if (!m_done)
            run();
        return m_hash;
    }

private:
    void run() {
        std::size_t at = 0;
        while (at < m_text.size()) {
            std::size_t end = 0;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_moved.wait(lock, [&] { return m_parsed > at; });
                end = m_parsed;
            }
            m_hash = cmp_fnv1a64(m_text.data() + at, end - at, m_hash);
            at = end;
            m_file.release_before(at);
        }
        m_done = true;
    }

    const FIO_MAPPED_FILE& m_file;
    const std::string_view m_text;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_moved;
    std::size_t m_parsed = 0; // under the mutex
    std::uint64_t m_hash = CMP_FNV1A64_OFFSET;
    bool m_done = false;
};

// Streams the fitted project from the project's text into `file` (not yet committed); false when it fails.
// The stamp's project hash is that of the very bytes copied. A large text is parsed on a thread of its own
// and hashed on another while the copy is written on this one.
bool write_fitted_file(const FIO_MAPPED_FILE& in, FIO_OUTPUT_FILE& file, const CDB_CHIP_DB_ENTRY& entry,
                       CMP_FIT_STAMP& stamp, std::string* error) {
    if (!file.is_open())
        return fail(error, file.path() + ": cannot be written (" + file.reason() + ")");
    const std::string_view text = in.text();
    TEXT_HASH hash(in);
    OUTPUT_STREAM out_stream(file);
    auto project_hash = [&hash] { return cmp_hash_text(hash.finish()); };
    bool ok = false;
    if (text.size() < CMP_PIPELINE_MIN_BYTES) {
        rapidjson::MemoryStream stream(text.data(), text.size());
        ok = copy_fitted(stream, out_stream, entry, error, &stamp, project_hash);
    } else {
        hash.start();
        ok = copy_fitted_by(
            [&](auto& copy) {
                COPY_EVENTS<std::remove_reference_t<decltype(copy)>> events(copy);
                return cmp_parse_json_pipelined(
                    text, events, 0, [&hash](std::size_t offset) { hash.parsed(offset); }, true);
            },
            out_stream, entry, error, &stamp, project_hash);
    }
    out_stream.Flush();
    hash.finish();
    return ok;
}

} // namespace

bool cmp_save_fitted_project(const std::string& project_folder, const std::string& fitted_folder,
                             const CDB_CHIP_DB_ENTRY& entry, std::string* error) {
    const std::string base = project_folder.empty() ? std::string(".") : project_folder;
    // Mapped, not read into memory; a file that cannot be mapped is read.
    FIO_MAPPED_FILE project;
    if (project.open(base + "/" + CMP_PROJECT_FILE_NAME) != FIO_READ_OK)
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
    if (!write_fitted_file(project, fitted, entry, stamp, error)) {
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
    // What the fit's last steps freed goes back before the save's own tables are made.
    mem_give_back_free_heap();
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
