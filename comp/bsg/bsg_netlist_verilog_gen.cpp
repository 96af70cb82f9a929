#include "bsg_netlist_verilog_gen_export.h"

#include "bsg_anonymous_net_name_export.h"
#include "bsg_netlist_export.h"
#include "bsg_text_hash.h"
#include "bsg_threads.h"
#include "bsg_verilog_export.h"
#include "buildinfo/ver_info.h"
#include "gencore/gen_time.h"
#include "msgcore/msg_internal_error.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <new>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    const std::uint64_t h =
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

std::uint32_t hash_of(std::string_view name) {
    return bsg_hash_text(name);
}

// Two names are equal: most are short, and differ in their length or first byte.
[[gnu::always_inline]] inline bool same_name(const std::string& a, const std::string& b) {
    const std::size_t size = a.size();
    if (size != b.size())
        return false;
    if (size > 8)
        return std::memcmp(a.data(), b.data(), size) == 0;
    for (std::size_t i = 0; i < size; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Two texts are equal; short ones are compared in two loads each that may overlap, without a call.
[[gnu::always_inline]] inline bool same_text(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size())
        return false;
    if (size >= 8 && size <= 16) {
        std::uint64_t a0, a1, b0, b1;
        std::memcpy(&a0, a.data(), 8);
        std::memcpy(&a1, a.data() + size - 8, 8);
        std::memcpy(&b0, b.data(), 8);
        std::memcpy(&b1, b.data() + size - 8, 8);
        return a0 == b0 && a1 == b1;
    }
    return size == 0 || std::memcmp(a.data(), b.data(), size) == 0;
}

// What cleaning a name needs to know of it: its colons (0, 1 or 2 for more), the first colon and the
// first bar (size when there is none), and whether some byte must be replaced in an escaped identifier.
struct NAME_SCAN {
    std::size_t colons = 0;
    std::size_t first_colon;
    std::size_t first_bar;
    bool escapes = false;
};

#if defined(__SSE2__)
// Sixteen bytes at a time; the copy has room behind the name for the last block.
NAME_SCAN scan_name(const char* copy, std::size_t size) {
    NAME_SCAN scan;
    scan.first_colon = size;
    scan.first_bar = size;
    const __m128i colon = _mm_set1_epi8(':');
    const __m128i bar = _mm_set1_epi8('|');
    const __m128i blank = _mm_set1_epi8(' ');
    const __m128i del = _mm_set1_epi8(0x7f);
    for (std::size_t i = 0; i < size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(copy + i));
        const unsigned valid = size - i >= 16 ? 0xffffu : (1u << (size - i)) - 1;
        const unsigned colons =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, colon))) & valid;
        const unsigned bars = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, bar))) & valid;
        // A byte at most " " (unsigned) or DEL.
        const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(block, blank), block);
        const unsigned escapes =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(low, _mm_cmpeq_epi8(block, del)))) & valid;
        if (colons != 0) {
            if (scan.colons == 0)
                scan.first_colon = i + static_cast<std::size_t>(__builtin_ctz(colons));
            scan.colons += (colons & (colons - 1)) != 0 ? 2 : 1;
        }
        if (bars != 0 && scan.first_bar == size)
            scan.first_bar = i + static_cast<std::size_t>(__builtin_ctz(bars));
        scan.escapes |= escapes != 0;
    }
    return scan;
}
#else
// Eight bytes at a time; the bytes beyond the name count as letters.
constexpr std::uint64_t ONES = 0x0101010101010101ull;
constexpr std::uint64_t HIGHS = 0x8080808080808080ull;
constexpr std::uint64_t LOWS = 0x7f7f7f7f7f7f7f7full;
// The high bit of each byte equal to c (exactly), and whether some byte lies below c.
inline std::uint64_t bytes_equal(std::uint64_t word, unsigned char c) {
    const std::uint64_t x = word ^ (ONES * c);
    return ~(((x & LOWS) + LOWS) | x | LOWS);
}
inline bool has_byte_below(std::uint64_t word, unsigned char c) {
    return ((word - ONES * c) & ~word & HIGHS) != 0;
}
NAME_SCAN scan_name(const char* copy, std::size_t size) {
    NAME_SCAN scan;
    scan.first_colon = size;
    scan.first_bar = size;
    for (std::size_t i = 0; i < size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, copy + i, 8);
        if (size - i < 8) {
            const std::uint64_t kept = (std::uint64_t(1) << ((size - i) * 8)) - 1;
            word = (word & kept) | (ONES * 'a' & ~kept);
        }
        const std::uint64_t colons = bytes_equal(word, ':');
        const std::uint64_t bars = bytes_equal(word, '|');
        if (colons != 0) {
            if (scan.colons == 0)
                scan.first_colon = i + static_cast<std::size_t>(__builtin_ctzll(colons)) / 8;
            scan.colons += (colons & (colons - 1)) != 0 ? 2 : 1;
        }
        if (bars != 0 && scan.first_bar == size)
            scan.first_bar = i + static_cast<std::size_t>(__builtin_ctzll(bars)) / 8;
        scan.escapes |= has_byte_below(word, 0x21) | (bytes_equal(word, 0x7f) != 0);
    }
    return scan;
}
#endif

// Writes the escaped-identifier body of the name's cleaned form (as bsg_escaped_identifier_body of
// clean_hierarchical_name gives it) to out, which has room for size + 16 bytes; its length. One scan of
// the copy finds the separators and the bytes to replace: most names hold neither, and are their own
// body, or one entity name in front, and are what follows its ":".
std::size_t put_cleaned_body(char* out, const char* text, std::size_t size) {
    if (size != 0)
        std::memcpy(out, text, size);
    const NAME_SCAN scan = scan_name(out, size);
    const std::size_t colons = scan.colons;
    const std::size_t first_colon = scan.first_colon;
    const std::size_t first_bar = scan.first_bar;
    const bool escapes = scan.escapes;
    std::size_t length = size;
    if (colons == 1 && first_bar > first_colon) {
        // One entity name in front: what follows its ":".
        length = size - first_colon - 1;
        std::memmove(out, out + first_colon + 1, length);
    } else if (colons != 0 || first_bar != size) {
        // ":" ends an entity name and "|" a hierarchy level: each entity name goes with its ":".
        const std::size_t last = colons == 0 ? std::string::npos : std::string_view(text, size).rfind(':');
        bool skipping = colons != 0 && first_bar > first_colon;
        length = 0;
        for (std::size_t k = 0; k < size; ++k) {
            const char ch = text[k];
            if (!skipping)
                out[length++] = ch;
            if (ch == ':')
                skipping = false;
            else if (ch == '|' && k < last)
                skipping = true;
        }
    }
    if (escapes)
        for (std::size_t k = 0; k < length; ++k)
            if (ends_escaped_identifier(static_cast<unsigned char>(out[k])))
                out[k] = '_';
    if (length == 0)
        out[length++] = '_';
    return length;
}

// Text blocks of the name generator hold this much at least.
constexpr std::size_t TEXT_BLOCK_SIZE = std::size_t(2) << 20;

// A block of memory, zeroed where asked; a large one comes from huge pages where the kernel has them,
// since the tables and texts of a large write are read all over, and is kept for the next write when it
// is let go of (bsg_large_memory_export.h).
class LARGE_BLOCK {
public:
    LARGE_BLOCK() = default;
    LARGE_BLOCK(std::size_t bytes, bool zeroed) : m_bytes(bytes) {
        m_data = zeroed ? bsg_large_allocate_zeroed(bytes, HUGE_BLOCK_BYTES)
                        : bsg_large_allocate(bytes, HUGE_BLOCK_BYTES);
    }
    LARGE_BLOCK(LARGE_BLOCK&& other) noexcept { swap(other); }
    LARGE_BLOCK& operator=(LARGE_BLOCK&& other) noexcept {
        LARGE_BLOCK gone;
        gone.swap(other);
        swap(gone);
        return *this;
    }
    LARGE_BLOCK(const LARGE_BLOCK&) = delete;
    LARGE_BLOCK& operator=(const LARGE_BLOCK&) = delete;
    ~LARGE_BLOCK() { bsg_large_release(m_data, m_bytes, HUGE_BLOCK_BYTES); }
    template <class T> T* as() const { return static_cast<T*>(m_data); }

private:
    static constexpr std::size_t HUGE_BLOCK_BYTES = std::size_t(2) << 20;
    void swap(LARGE_BLOCK& other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_bytes, other.m_bytes);
    }
    void* m_data = nullptr;
    std::size_t m_bytes = 0;
};

// An open-addressing table, at most half full, a power of two in size; an empty slot is all zero. A
// SLOT tells whether it is empty and where it belongs (before the mask).
template <class SLOT> struct OPEN_TABLE {
    LARGE_BLOCK block;
    std::size_t slots = 0;
    std::size_t count = 0;

    SLOT* data() const { return block.as<SLOT>(); }
    std::size_t mask() const { return slots - 1; }
    // Room for `wanted` slots in use.
    void grow(std::size_t wanted) {
        std::size_t size = std::max<std::size_t>(16, slots);
        while (size < wanted * 2)
            size *= 2;
        if (size == slots)
            return;
        LARGE_BLOCK old(size * sizeof(SLOT), true);
        std::swap(old, block);
        const std::size_t old_slots = slots;
        slots = size;
        for (std::size_t i = 0; i < old_slots; ++i)
            if (!old.as<SLOT>()[i].empty())
                place(old.as<SLOT>()[i]);
    }
    void add(const SLOT& slot) {
        if ((count + 1) * 2 > slots)
            grow(count + 1);
        place(slot);
        ++count;
    }

private:
    void place(const SLOT& slot) {
        SLOT* all = data();
        std::size_t i = slot.place() & mask();
        while (!all[i].empty())
            i = (i + 1) & mask();
        all[i] = slot;
    }
};

// Every generator's stamp is its own.
std::atomic<std::uint64_t> s_next_stamp{1};

} // namespace

// ---- the name generator ----

// The generator's tables and texts.
struct BSG_CDB_ATOM_VERILOG_NAME_GEN::STORE {
    struct OBJECT_SLOT {
        const void* object;
        const char* entry;
        bool empty() const { return object == nullptr; }
        std::size_t place() const { return hash_of(object); }
    };
    // The objects named: pins always, nodes and nets once a look-up could not be answered from the
    // object itself.
    OPEN_TABLE<OBJECT_SLOT> objects;
    // The nodes and nets named, in order, with their entries; `objects` holds them too once it must.
    BSG_LARGE_VECTOR<OBJECT_SLOT> named;
    bool objects_hold_named = false;
    // Every name used, with its entry and its hash.
    struct NAME_SLOT {
        const char* entry;
        std::uint64_t hash;
        bool empty() const { return entry == nullptr; }
        std::size_t place() const { return static_cast<std::size_t>(hash); }
    };
    OPEN_TABLE<NAME_SLOT> names;
    // The entry of each pin name: the bits of a bus pin share it.
    std::unordered_map<std::string, const char*> pin_entries;
    // Texts in blocks that never move.
    struct ARENA {
        std::vector<LARGE_BLOCK> blocks;
        char* pos = nullptr;
        std::size_t left = 0;

        // Room for an entry of a written text of up to `size` bytes; commit() keeps it with the
        // written text's first `used` bytes.
        char* entry_room(std::size_t size) {
            if (size + ENTRY_HEAD + ENTRY_SLACK > left) {
                const std::size_t block = std::max(size + ENTRY_HEAD + ENTRY_SLACK, TEXT_BLOCK_SIZE);
                blocks.emplace_back(block, false);
                pos = blocks.back().as<char>();
                left = block;
            }
            return pos + ENTRY_HEAD;
        }
        const char* commit(std::size_t used, unsigned char kind) {
            char* entry = pos;
            const auto size = static_cast<std::uint32_t>(used);
            std::memcpy(entry, &size, sizeof size);
            entry[4] = static_cast<char>(kind);
            pos += ENTRY_HEAD + used;
            left -= ENTRY_HEAD + used;
            return entry;
        }
        // The provisional entry of the name's identifier: "\\" and its cleaned body, made in place.
        const char* cleaned_entry(std::string_view name, std::uint32_t& hash) {
            char* room = entry_room(name.size() + 2);
            room[0] = '\\';
            const std::size_t length = put_cleaned_body(room + 1, name.data(), name.size());
            hash = hash_of(std::string_view(room + 1, length));
            return commit(length + 1, NODE_OR_NET);
        }
    };
    ARENA texts;
    // The texts that the threads of a write cleaned, one arena each.
    std::vector<std::unique_ptr<ARENA>> thread_texts;

    static std::string_view identifier_of(const char* entry) {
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
    static bool is_pin_entry(const char* entry) { return entry[4] != NODE_OR_NET; }

    char* entry_room(std::size_t size) { return texts.entry_room(size); }
    const char* commit(std::size_t used, unsigned char kind) { return texts.commit(used, kind); }
    const char* store_entry(std::string_view written, unsigned char kind) {
        char* room = entry_room(written.size());
        if (!written.empty())
            std::memcpy(room, written.data(), written.size());
        return commit(written.size(), kind);
    }

    void add_object(const void* object, const char* entry) { objects.add({object, entry}); }
    const char* find(const void* object) const {
        if (objects.slots == 0)
            return nullptr;
        const OBJECT_SLOT* slots = objects.data();
        for (std::size_t i = hash_of(object) & objects.mask();; i = (i + 1) & objects.mask()) {
            if (slots[i].object == object)
                return slots[i].entry;
            if (slots[i].object == nullptr)
                return nullptr;
        }
    }
    const NAME_SLOT* slot_of(std::uint32_t hash) const {
        return names.slots == 0 ? nullptr : names.data() + (hash & names.mask());
    }
    const char* find_name(std::string_view name, std::uint32_t hash) const {
        if (names.slots == 0)
            return nullptr;
        const NAME_SLOT* slots = names.data();
        for (std::size_t i = hash & names.mask();; i = (i + 1) & names.mask()) {
            const NAME_SLOT& slot = slots[i];
            if (slot.entry == nullptr)
                return nullptr;
            if (slot.hash == hash && same_text(identifier_of(slot.entry), name))
                return slot.entry;
        }
    }
    void add_name(const char* entry, std::uint32_t hash) { names.add({entry, hash}); }
    // Asks ahead for what the clash rule will read of a name: its table place, and where the place is
    // taken by a name of the same hash (most likely the same name), that name's text and the place of
    // the name with the suffix's first number.
    void prefetch_clash(const char* provisional, std::uint32_t hash, const char* suffix) const {
        const NAME_SLOT* slot = slot_of(hash);
        if (slot == nullptr || slot->entry == nullptr || slot->hash != hash)
            return;
        __builtin_prefetch(slot->entry);
        const std::string_view identifier = identifier_of(provisional);
        char candidate[256];
        const std::size_t suffix_size = std::strlen(suffix);
        if (identifier.size() + suffix_size + 1 > sizeof candidate)
            return;
        std::memcpy(candidate, identifier.data(), identifier.size());
        std::memcpy(candidate + identifier.size(), suffix, suffix_size);
        candidate[identifier.size() + suffix_size] = '0';
        __builtin_prefetch(
            slot_of(hash_of(std::string_view(candidate, identifier.size() + suffix_size + 1))));
    }

    // The entry of an identifier whose cleaned body is written as the entry `provisional` (with its
    // hash), made unique: a taken one gets the suffix with the first free number.
    const char* unique_entry(const char* provisional, std::uint32_t& hash, const char* suffix) {
        const std::string_view identifier = identifier_of(provisional);
        if (find_name(identifier, hash) == nullptr)
            return provisional;
        // "\\", the identifier, the suffix and the first number i that makes a free name, written in place.
        const std::size_t suffix_size = std::strlen(suffix);
        char* room = entry_room(identifier.size() + suffix_size + 24);
        room[0] = '\\';
        std::memcpy(room + 1, identifier.data(), identifier.size());
        std::memcpy(room + 1 + identifier.size(), suffix, suffix_size);
        char* const digits = room + 1 + identifier.size() + suffix_size;
        for (unsigned long long i = 0;; ++i) {
            char number[24];
            char* p = number + sizeof number;
            unsigned long long rest = i;
            do {
                *--p = static_cast<char>('0' + rest % 10);
                rest /= 10;
            } while (rest != 0);
            const std::size_t count = static_cast<std::size_t>(number + sizeof number - p);
            std::memcpy(digits, p, count);
            const std::string_view result(room + 1, static_cast<std::size_t>(digits + count - room - 1));
            hash = hash_of(result);
            if (find_name(result, hash) == nullptr)
                return commit(result.size() + 1, NODE_OR_NET);
        }
    }
    const char* cleaned_entry(std::string_view name, std::uint32_t& hash) {
        return texts.cleaned_entry(name, hash);
    }
    // Makes every node and net of the generator's findable in `objects`.
    void hold_named() {
        if (objects_hold_named)
            return;
        objects_hold_named = true;
        objects.grow(objects.count + named.size());
        for (const OBJECT_SLOT& slot : named)
            add_object(slot.object, slot.entry);
    }
};

BSG_CDB_ATOM_VERILOG_NAME_GEN::BSG_CDB_ATOM_VERILOG_NAME_GEN()
    : m_stamp(s_next_stamp.fetch_add(1)), m_store(std::make_unique<STORE>()) {}

BSG_CDB_ATOM_VERILOG_NAME_GEN::~BSG_CDB_ATOM_VERILOG_NAME_GEN() = default;

void BSG_CDB_ATOM_VERILOG_NAME_GEN::reserve(std::size_t objects) {
    STORE& store = *m_store;
    store.names.grow(store.names.count + objects);
    // A write names some nets of its own besides.
    store.named.reserve(store.named.size() + objects + objects / 4);
    if (store.objects_hold_named)
        store.objects.grow(store.objects.count + objects);
}

const char* BSG_CDB_ATOM_VERILOG_NAME_GEN::find_named(const void* object, std::uint64_t stamp) {
    // The object carries the stamp of the generator that named it last. Another stamp means this
    // generator did not name it, unless another one named it since: the object table answers then. A
    // stamp of 0 was never overwritten.
    if (stamp == m_stamp)
        return nullptr; // not reached: the callers answer that case themselves
    if (stamp == 0 || m_store->named.empty())
        return nullptr;
    m_store->hold_named();
    return m_store->find(object);
}

template <class OBJECT> void BSG_CDB_ATOM_VERILOG_NAME_GEN::settle(OBJECT* object, const char* entry) {
    object->m_verilog_stamp = m_stamp;
    object->m_verilog_entry = entry;
    if constexpr (std::is_same_v<OBJECT, BSG_NET>)
        object->m_verilog_size = static_cast<std::uint32_t>(written_of(entry).size());
    // Filled in place: a slot built aside would be copied in one load of two stores.
    STORE::OBJECT_SLOT& slot = m_store->named.emplace_back();
    slot.object = object;
    slot.entry = entry;
    if (m_store->objects_hold_named)
        m_store->add_object(object, entry);
}

template <class OBJECT>
std::string_view BSG_CDB_ATOM_VERILOG_NAME_GEN::name_one(OBJECT* object, std::uint64_t stamp,
                                                         const char* suffix) {
    if (object == nullptr)
        ZEN_INTERNAL_ERROR("bsg_obj", MODULE_TAG);
    if (const char* entry = find_named(object, stamp))
        return written_of(entry);
    std::uint32_t hash;
    const char* entry = m_store->unique_entry(m_store->cleaned_entry(object->get_name(), hash), hash, suffix);
    m_store->add_name(entry, hash);
    settle(object, entry);
    return written_of(entry);
}

std::string_view BSG_CDB_ATOM_VERILOG_NAME_GEN::name_object(BSG_NODE* node, std::uint64_t stamp) {
    return name_one(node, stamp, "_n");
}

std::string_view BSG_CDB_ATOM_VERILOG_NAME_GEN::name_object(BSG_NET* net, std::uint64_t stamp) {
    return name_one(net, stamp, "_w");
}

std::string_view BSG_CDB_ATOM_VERILOG_NAME_GEN::name_made_wire(std::string_view plain) {
    // A simple identifier is its own cleaned name.
    if (m_store->find_name(plain, hash_of(plain)) == nullptr)
        return std::string_view();
    std::uint32_t hash;
    const char* entry = m_store->unique_entry(m_store->cleaned_entry(plain, hash), hash, "_w");
    m_store->add_name(entry, hash);
    return written_of(entry);
}

template <class OBJECT>
void BSG_CDB_ATOM_VERILOG_NAME_GEN::name_list(OBJECT* const* objects, std::size_t count,
                                              const std::string_view* texts, const char* suffix,
                                              bool named_before, std::string_view* names) {
    // Objects named before name_in_order may have been named since by another generator: only then
    // does a look-up of the object table tell which of them are named. Names given beside the objects
    // (an index's list, each object once) are read from there. (A generator that has named nothing yet
    // names an index's lists with name_fresh_list.)
    // In groups of BATCH, in three steps a group apart: the cleaned names and their hashes, asking for
    // their places in the name table; then what the clash rule will read of the names that are taken;
    // then the clash rule and the naming, in order. The objects and their names' texts are asked for
    // ahead of the first step.
    constexpr std::size_t BATCH = 16;
    constexpr std::size_t STEPS = 3;
    const char* provisional[STEPS][BATCH];
    std::uint32_t hashes[STEPS][BATCH];
    bool skip[STEPS][BATCH];
    const std::size_t batches = (count + BATCH - 1) / BATCH;
    auto clean = [&](std::size_t batch) {
        const std::size_t first = batch * BATCH;
        const std::size_t end = std::min(count, first + BATCH);
        const std::size_t step = batch % STEPS;
        // An object's stamp and name may lie across two cache lines.
        for (std::size_t i = first + 2 * BATCH; i < std::min(count, first + 3 * BATCH); ++i) {
            __builtin_prefetch(objects[i]);
            __builtin_prefetch(reinterpret_cast<const char*>(objects[i]) + 64);
        }
        if (texts == nullptr)
            for (std::size_t i = first + BATCH; i < std::min(count, first + 2 * BATCH); ++i)
                __builtin_prefetch(objects[i]->get_name().data());
        for (std::size_t i = first; i < end; ++i) {
            OBJECT* object = objects[i];
            if (object == nullptr)
                ZEN_INTERNAL_ERROR("bsg_obj", MODULE_TAG);
            const std::uint64_t stamp = object->m_verilog_stamp;
            bool& skipped = skip[step][i - first];
            skipped = stamp == m_stamp || (named_before && find_named(object, stamp) != nullptr);
            if (skipped)
                continue;
            provisional[step][i - first] = m_store->cleaned_entry(
                texts != nullptr ? texts[i] : std::string_view(object->get_name()), hashes[step][i - first]);
            __builtin_prefetch(m_store->slot_of(hashes[step][i - first]));
        }
    };
    auto look_ahead = [&](std::size_t batch) {
        const std::size_t first = batch * BATCH;
        const std::size_t step = batch % STEPS;
        for (std::size_t i = first; i < std::min(count, first + BATCH); ++i)
            if (!skip[step][i - first])
                m_store->prefetch_clash(provisional[step][i - first], hashes[step][i - first], suffix);
    };
    auto settle_batch = [&](std::size_t batch) {
        const std::size_t first = batch * BATCH;
        const std::size_t step = batch % STEPS;
        for (std::size_t i = first; i < std::min(count, first + BATCH); ++i) {
            // An object listed twice is named once.
            if (skip[step][i - first] || objects[i]->m_verilog_stamp == m_stamp) {
                if (names != nullptr)
                    names[i] =
                        skip[step][i - first] ? std::string_view() : written_of(objects[i]->m_verilog_entry);
                continue;
            }
            std::uint32_t hash = hashes[step][i - first];
            const char* entry = m_store->unique_entry(provisional[step][i - first], hash, suffix);
            m_store->add_name(entry, hash);
            settle(objects[i], entry);
            if (names != nullptr)
                names[i] = written_of(entry);
        }
    };
    for (std::size_t batch = 0; batch < std::min<std::size_t>(batches, 2); ++batch)
        clean(batch);
    if (batches > 0)
        look_ahead(0);
    for (std::size_t batch = 0; batch < batches; ++batch) {
        if (batch + 2 < batches)
            clean(batch + 2);
        if (batch + 1 < batches)
            look_ahead(batch + 1);
        settle_batch(batch);
    }
}

template <class OBJECT>
void BSG_CDB_ATOM_VERILOG_NAME_GEN::name_fresh_list(OBJECT* const* objects, std::size_t count,
                                                    const std::string_view* texts, const char* suffix,
                                                    std::string_view* names, unsigned threads) {
    // Each object once, none named by this generator yet, its name given beside it: in three passes.
    // The threads clean runs of the names into texts of their own, with their hashes; meanwhile the
    // clash rule makes each name unique, run after run in order, as it must; then the threads write the
    // objects. A missing object stops the naming where one pass in order would have stopped.
    STORE& store = *m_store;
    constexpr std::size_t RUN = 4096;
    const std::size_t runs = (count + RUN - 1) / RUN;
    while (store.thread_texts.size() < threads)
        store.thread_texts.push_back(std::make_unique<STORE::ARENA>());
    LARGE_BLOCK entry_block(count * sizeof(const char*), false);
    LARGE_BLOCK hash_block(count * sizeof(std::uint32_t), false);
    const char** const entries = entry_block.as<const char*>();
    std::uint32_t* const hashes = hash_block.as<std::uint32_t>();
    std::vector<std::size_t> stopped_at(runs, count);
    std::vector<std::exception_ptr> failures(runs);
    std::size_t named_count = count;
    std::exception_ptr failure;
    // The clash rule reads the name table's place of a name and, where it is taken, the name there: both
    // are asked for ahead, within the run.
    constexpr std::size_t AHEAD = 16;
    bsg_pipeline(
        runs, threads,
        [&](unsigned worker, std::size_t r) {
            STORE::ARENA& arena = *store.thread_texts[worker];
            const std::size_t end = std::min(count, (r + 1) * RUN);
            std::size_t i = r * RUN;
            try {
                for (; i < end; ++i) {
                    if (objects[i] == nullptr)
                        ZEN_INTERNAL_ERROR("bsg_obj", MODULE_TAG);
                    entries[i] = arena.cleaned_entry(texts[i], hashes[i]);
                }
            } catch (...) {
                stopped_at[r] = i;
                failures[r] = std::current_exception();
            }
        },
        [&](std::size_t r, const auto&) {
            if (failure)
                return;
            const std::size_t end = failures[r] ? stopped_at[r] : std::min(count, (r + 1) * RUN);
            for (std::size_t i = r * RUN; i < end; ++i) {
                if (i + AHEAD < end)
                    __builtin_prefetch(store.slot_of(hashes[i + AHEAD]));
                if (i + AHEAD / 2 < end)
                    store.prefetch_clash(entries[i + AHEAD / 2], hashes[i + AHEAD / 2], suffix);
                std::uint32_t hash = hashes[i];
                const char* entry = store.unique_entry(entries[i], hash, suffix);
                store.add_name(entry, hash);
                entries[i] = entry;
            }
            if (failures[r]) {
                named_count = end;
                failure = failures[r];
            }
        });
    const std::size_t first_named = store.named.size();
    store.named.resize(first_named + named_count);
    STORE::OBJECT_SLOT* const named = store.named.data() + first_named;
    const std::uint64_t stamp = m_stamp;
    bsg_run_ranges((named_count + RUN - 1) / RUN, threads, [&](unsigned, std::size_t r) {
        const std::size_t end = std::min(named_count, (r + 1) * RUN);
        for (std::size_t i = r * RUN; i < end; ++i) {
            if (i + 8 < end)
                __builtin_prefetch(&objects[i + 8]->m_verilog_stamp, 1);
            OBJECT* object = objects[i];
            const char* entry = entries[i];
            object->m_verilog_stamp = stamp;
            object->m_verilog_entry = entry;
            if constexpr (std::is_same_v<OBJECT, BSG_NET>)
                object->m_verilog_size = static_cast<std::uint32_t>(written_of(entry).size());
            named[i].object = object;
            named[i].entry = entry;
            if (names != nullptr)
                names[i] = written_of(entry);
        }
    });
    if (store.objects_hold_named)
        for (std::size_t i = 0; i < named_count; ++i)
            store.add_object(named[i].object, named[i].entry);
    if (failure)
        std::rethrow_exception(failure);
}

void BSG_CDB_ATOM_VERILOG_NAME_GEN::name_in_order(const std::vector<BSG_NODE*>& nodes,
                                                  const std::vector<BSG_NET*>& nets) {
    const bool named_before = !m_store->named.empty();
    reserve(nodes.size() + nets.size());
    name_list(nodes.data(), nodes.size(), nullptr, "_n", named_before, nullptr);
    name_list(nets.data(), nets.size(), nullptr, "_w", named_before, nullptr);
}

void BSG_CDB_ATOM_VERILOG_NAME_GEN::name_in_order(const std::vector<BSG_NODE*>& nodes,
                                                  const std::vector<BSG_NET*>& nets,
                                                  std::vector<std::string_view>& net_names) {
    net_names.assign(nets.size(), std::string_view());
    name_lists(nodes.data(), nodes.size(), nullptr, nets.data(), nets.size(), nullptr, net_names.data(), 1);
}

void BSG_CDB_ATOM_VERILOG_NAME_GEN::name_in_order(const BSG_LARGE_VECTOR<BSG_NODE*>& nodes,
                                                  const BSG_LARGE_VECTOR<std::string_view>& node_texts,
                                                  const BSG_LARGE_VECTOR<BSG_NET*>& nets,
                                                  const BSG_LARGE_VECTOR<std::string_view>& net_texts,
                                                  BSG_LARGE_VECTOR<std::string_view>& net_names,
                                                  unsigned threads) {
    if (node_texts.size() != nodes.size() || net_texts.size() != nets.size())
        ZEN_INTERNAL_ERROR("texts.size() == objects.size()", MODULE_TAG);
    net_names.assign(nets.size(), std::string_view());
    name_lists(nodes.data(), nodes.size(), node_texts.data(), nets.data(), nets.size(), net_texts.data(),
               net_names.data(), threads);
}

void BSG_CDB_ATOM_VERILOG_NAME_GEN::name_lists(BSG_NODE* const* nodes, std::size_t node_count,
                                               const std::string_view* node_texts, BSG_NET* const* nets,
                                               std::size_t net_count, const std::string_view* net_texts,
                                               std::string_view* net_names, unsigned threads) {
    const bool named_before = !m_store->named.empty();
    reserve(node_count + net_count);
    if (node_texts != nullptr && net_texts != nullptr && !named_before) {
        name_fresh_list(nodes, node_count, node_texts, "_n", nullptr, threads);
        name_fresh_list(nets, net_count, net_texts, "_w", net_names, threads);
        return;
    }
    name_list(nodes, node_count, node_texts, "_n", named_before, nullptr);
    name_list(nets, net_count, net_texts, "_w", named_before, net_names);
    // Nets named before are looked up now.
    for (std::size_t i = 0; i < net_count; ++i)
        if (net_names[i].empty())
            net_names[i] = net_name(nets[i]);
}

std::string_view BSG_CDB_ATOM_VERILOG_NAME_GEN::pin_name(BSG_PIN* pin) {
    if (pin == nullptr)
        ZEN_INTERNAL_ERROR("bsg_obj", MODULE_TAG);
    STORE& store = *m_store;
    if (const char* entry = store.find(pin))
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
    const char* entry = store.find_name(identifier, hash);
    if (entry != nullptr && !STORE::is_pin_entry(entry))
        ZEN_INTERNAL_ERROR("m_name_used_map.find(result) == m_name_used_map.end()", MODULE_TAG);
    // The pins of one name share its entry: the bits of a bus pin.
    if (auto same = store.pin_entries.find(name); same != store.pin_entries.end()) {
        store.add_object(pin, same->second);
        return written_of(same->second);
    }
    const std::string_view written = simple ? std::string_view(name) : std::string_view(escaped);
    if (entry == nullptr) {
        entry = store.store_entry(written, simple ? SIMPLE_PIN : ESCAPED_PIN);
        store.add_name(entry, hash);
    } else {
        // Another pin's name cleans to the same identifier ("a b", "a\tb" and "a_b"), which Verilog reads
        // as one port: this name gets the first free numbered identifier.
        const std::string base(identifier);
        for (unsigned long long i = 0;; ++i) {
            const std::string candidate = base + "_p" + std::to_string(i);
            const std::uint32_t candidate_hash = hash_of(candidate);
            if (store.find_name(candidate, candidate_hash) != nullptr)
                continue;
            const bool plain = bsg_is_simple_verilog_identifier(candidate);
            entry = store.store_entry(plain ? candidate : "\\" + candidate + " ", plain ? SIMPLE_PIN : ESCAPED_PIN);
            store.add_name(entry, candidate_hash);
            break;
        }
    }
    store.pin_entries.emplace(name, entry);
    store.add_object(pin, entry);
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

BSG_BIDIR_TIE_OFF_MANAGER::TIE_OFF BSG_BIDIR_TIE_OFF_MANAGER::tie_off_of(BSG_PORT* port) const {
    const BSG_PORT::CONNECTION_TYPE type = port->get_connection_type();
    if (type != BSG_PORT::VCC && type != BSG_PORT::GND)
        return TIE_OFF::NONE;
    // The value is not read: the key alone asks for a net of the port's own.
    if (port->get_properties()->has_int_key(NEEDS_SEPARATE_NET))
        return TIE_OFF::SEPARATE;
    if (port->get_direction() == BSG_END_POINT::INOUT)
        return type == BSG_PORT::VCC ? TIE_OFF::SHARED_VCC : TIE_OFF::SHARED_GND;
    return TIE_OFF::NONE;
}

std::string BSG_BIDIR_TIE_OFF_MANAGER::get_tie_off_net(BSG_PORT* port) {
    const bool vcc = port->get_connection_type() == BSG_PORT::VCC;
    switch (tie_off_of(port)) {
    case TIE_OFF::SEPARATE:
        return vcc ? m_vcc_net_namer->get_new_net_name() : m_gnd_net_namer->get_new_net_name();
    case TIE_OFF::SHARED_VCC:
        return m_vcc_net_name;
    case TIE_OFF::SHARED_GND:
        return m_gnd_net_name;
    case TIE_OFF::NONE:
        break;
    }
    return std::string();
}

// ---- the writer ----

namespace {

// The names of the dummy wires: the prefix and a number, and the written name: a backslash before it.
const char DUMMY_PREFIX[] = "dummy_wire_";
constexpr std::size_t DUMMY_NAME_ROOM = 48;
// The plain name of dummy wire `number`, made in `text` (DUMMY_NAME_ROOM bytes).
std::string_view dummy_name(std::uint64_t number, char* text) {
    constexpr std::size_t prefix = sizeof DUMMY_PREFIX - 1;
    std::memcpy(text, DUMMY_PREFIX, prefix);
    const auto [end, error] = std::to_chars(text + prefix, text + DUMMY_NAME_ROOM, number);
    (void)error;
    return std::string_view(text, static_cast<std::size_t>(end - text));
}
// The written name: "\\" and the plain name, made in `text`.
std::string_view dummy_written_name(std::uint64_t number, char* text) {
    text[0] = '\\';
    return std::string_view(text, dummy_name(number, text + 1).size() + 1);
}

// Items laid out in a row per request, in chunks that never move: a round's plan grows without being
// copied. The chunks are large blocks (huge pages where the kernel has them), and clear() hands them out
// again from the first: each round of a write takes the chunks of the round before.
template <class T> class CHUNKS {
    static_assert(std::is_trivially_copyable<T>::value, "chunk items are copied as bytes");

public:
    // Room for n items in a row; commit(m) keeps the first m of them.
    T* room(std::size_t n) {
        if (n > m_left) {
            if (m_used == m_chunks.size() || m_chunks[m_used].second < n) {
                const std::size_t size = std::max(n, CHUNK_BYTES / sizeof(T));
                m_chunks.emplace(m_chunks.begin() + static_cast<std::ptrdiff_t>(m_used),
                                 LARGE_BLOCK(size * sizeof(T), false), size);
            }
            m_pos = m_chunks[m_used].first.template as<T>();
            m_left = m_chunks[m_used].second;
            ++m_used;
        }
        return m_pos;
    }
    void commit(std::size_t m) {
        m_pos += m;
        m_left -= m;
    }
    // Every item given up; the chunks stay for the next.
    void clear() {
        m_used = 0;
        m_pos = nullptr;
        m_left = 0;
    }

private:
    static constexpr std::size_t CHUNK_BYTES = std::size_t(4) << 20;
    // Each chunk and the items it holds.
    std::vector<std::pair<LARGE_BLOCK, std::size_t>> m_chunks;
    std::size_t m_used = 0;
    T* m_pos = nullptr;
    std::size_t m_left = 0;
};

// An array of plain items in one large block, sized before it is filled.
template <class T> class LARGE_ARRAY {
    static_assert(std::is_trivially_copyable<T>::value, "array items are copied as bytes");

public:
    void reserve(std::size_t n) {
        if (n <= m_capacity)
            return;
        LARGE_BLOCK block(n * sizeof(T), false);
        if (m_size != 0)
            std::memcpy(block.as<T>(), data(), m_size * sizeof(T));
        m_block = std::move(block);
        m_capacity = n;
    }
    // n items, those beyond the size before left as they are.
    void resize(std::size_t n) {
        reserve(n);
        m_size = n;
    }
    std::size_t size() const { return m_size; }
    T* data() const { return m_block.as<T>(); }
    T& operator[](std::size_t i) const { return data()[i]; }

private:
    LARGE_BLOCK m_block;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// The texts of the names last asked for, a few at a time (most names come again and again); the oldest
// makes room. A text stays valid while its name is kept.
template <std::size_t N> class RECENT_TEXTS {
public:
    // The name's text, made by make(the kept copy of the name) when the name is not kept.
    template <class MAKE> std::string_view text_of(const std::string& name, MAKE make) {
        for (const ITEM& item : m_items)
            if (!item.text.empty() && same_name(item.name, name))
                return item.text;
        ITEM& item = m_items[m_next];
        m_next = (m_next + 1) % N;
        item.name = name;
        item.text = make(item.name);
        return item.text;
    }

private:
    struct ITEM {
        std::string name;
        std::string_view text;
    };
    ITEM m_items[N];
    std::size_t m_next = 0;
};

} // namespace

struct BSG_NETLIST_VERILOG_GEN::WRITE {
    // One instance as the first pass leaves it for the second: its texts, and the place of its groups
    // in `groups` and of their bits in `bits`, which follow one another node by node.
    struct GROUP_PLAN;
    struct NODE_PLAN {
        BSG_NODE* node;
        std::string_view name;
        std::string_view type;
        const BSG_NODE::PARAMETERS::value_type* parameters;
        const GROUP_PLAN* groups;
        const BSG_VERILOG_BIT* bits;
        std::uint32_t parameter_count;
        std::uint32_t group_count;
        std::uint32_t bit_count;
        bool has_properties;
    };
    // One port name of an instance: its bits, highest last; a port whose every bit is unconnected has
    // none and is written empty.
    struct GROUP_PLAN {
        std::string_view identifier;
        std::uint32_t bit_count;
    };
    // The ports of a node grouped by name (first appearance of each name, smallest and largest bus
    // index), for every node whose ports have the same names and bus indexes in the same order: most
    // nodes share the layout of a node before them.
    struct LAYOUT {
        struct GROUP {
            std::string_view identifier;
            int min_bus_index;
            int max_bus_index;
        };
        std::vector<std::string> names;
        std::vector<int> bus_indexes;
        std::vector<std::uint32_t> group_of;
        std::vector<GROUP> groups;
        // Every port a name of its own, at bus index 0: each is a group of one bit, or of none.
        bool singles = false;
    };
    // What the first pass leaves to be done in node order, one after another, because it makes nets or
    // names: a dummy wire, a tie-off net of the port's own, a name the generator has not given yet.
    struct FIXUP {
        enum KIND : unsigned char { NET_TEXT, NET_TEXT_OR_DUMMY, DUMMY, TIE_OFF, NODE_NAME };
        KIND kind;
        // The bit (NODE_NAME: the node's plan) the text goes into.
        void* target;
        // The net (NET_TEXT*), the port (TIE_OFF) or the node (NODE_NAME).
        void* object;
    };
    // A run of nodes that one worker plans or prints at a time; the fixups of the run, in order, and
    // what stopped it.
    static constexpr std::size_t RANGE_NODES = 2048;
    struct RANGE {
        std::vector<FIXUP> fixups;
        std::exception_ptr failure;
    };
    // The scratch of one thread of the write, and what lives as long as the texts it gave.
    struct WORKER {
        explicit WORKER(WRITE& w) : w(w) {}
        WRITE& w;
        CHUNKS<GROUP_PLAN> groups;
        CHUNKS<BSG_VERILOG_BIT> bits;
        std::vector<std::unique_ptr<LAYOUT>> layouts;
        std::size_t last_layout = 0;
        // Port names and node types as written, each made once.
        using IDENTIFIERS = std::unordered_map<std::string, std::unique_ptr<std::string>>;
        IDENTIFIERS port_identifiers;
        IDENTIFIERS type_identifiers;
        // Type and parameter identifiers, kept until the write ends.
        std::vector<std::unique_ptr<std::string>> kept;
        std::string last_type;
        std::string_view last_type_identifier;
        // The range being planned, and where the fixups of the node being planned begin in it.
        RANGE* range = nullptr;
        std::size_t node_fixups = 0;
        // Scratch of one node.
        std::vector<char> unconnected;
        std::vector<std::size_t> group_first;
        std::vector<char> bit_set;
        std::string properties;
        std::string comment;
        // A parameter name as written; the names of the last few asked for are remembered (most nodes
        // have the parameters of a node before them).
        RECENT_TEXTS<8> parameter_identifiers;

        std::string_view keep(std::string text) {
            kept.push_back(std::make_unique<std::string>(std::move(text)));
            return *kept.back();
        }
        std::string_view identifier_of(const std::string& name) {
            return parameter_identifiers.text_of(name, [this](const std::string& kept_name) {
                return bsg_is_simple_verilog_identifier(kept_name) ? std::string_view(kept_name)
                                                                   : keep(bsg_verilog_identifier(kept_name));
            });
        }
        std::string_view port_identifier(const std::string& name) {
            return identifier_in(port_identifiers, name);
        }
        static std::string_view identifier_in(IDENTIFIERS& made, const std::string& name) {
            std::unique_ptr<std::string>& written = made[name];
            if (written == nullptr)
                written = std::make_unique<std::string>(bsg_verilog_identifier(name));
            return *written;
        }
        void fix_later(FIXUP::KIND kind, void* target, void* object) {
            range->fixups.push_back({kind, target, object});
        }
        // A bit of the node that a later port of the same name and bus index takes: a fixup of the bit
        // still makes its net or name, but leaves the text of the later port.
        void forget_target(const BSG_VERILOG_BIT* bit) {
            for (std::size_t f = range->fixups.size(); f > node_fixups; --f)
                if (range->fixups[f - 1].target == bit)
                    range->fixups[f - 1].target = nullptr;
        }

        const LAYOUT& layout_of(const BSG_NODE::PORTS& ports);
        // The bit a port gives its connection, at `at`; what needs a net or name made is left to a
        // fixup.
        void put_bit(BSG_PORT* port, BSG_VERILOG_BIT* at);
        // The first pass at node i: its checks and its plan; what makes nets or names is left to
        // fixups.
        void plan_node(std::size_t i);
        // The groups and bits of a node whose layout has buses or repeated names: the groups into
        // node_groups, the bits into room of `bits` that it returns (not committed), bit_count of them.
        BSG_VERILOG_BIT* plan_groups(const BSG_NODE::PORTS& ports, const LAYOUT& layout,
                                     GROUP_PLAN* node_groups, std::size_t& bit_count);
        void write_node(BSG_VERILOG_OUTPUT& out, const NODE_PLAN& plan);
    };

    WRITE(BSG_NETLIST_VERILOG_GEN& writer, BSG_CDB_ATOM_VERILOG_NAME_GEN* cdb) : writer(writer), cdb(cdb) {}

    BSG_NETLIST_VERILOG_GEN& writer;
    // The generator as its own class where it is one, for copy-free names.
    BSG_CDB_ATOM_VERILOG_NAME_GEN* cdb;
    // The nodes and the nets of the netlist before the write, descending by name.
    BSG_LARGE_VECTOR<BSG_NODE*> nodes;
    BSG_LARGE_VECTOR<BSG_NET*> nets;
    // The names of the nodes and nets, as the indexes hold them.
    BSG_LARGE_VECTOR<std::string_view> node_texts;
    BSG_LARGE_VECTOR<std::string_view> net_texts;
    // The nets' texts, as the generator gave them (this module's generator gives them all at once).
    BSG_LARGE_VECTOR<std::string_view> net_names;
    // The dummy wires, in the order made. With this module's generator a dummy wire is a number alone
    // (a large write makes millions, and no net of the netlist): the numbers from 0 on but those whose
    // names a net holds, and the written names of those that another object's name made take the nets'
    // suffix; its text of a round is made for the round. Another generator gets a net for each.
    std::uint64_t next_dummy = 0;
    std::size_t dummy_wire_count = 0;
    std::vector<std::uint64_t> skipped_dummies;
    std::vector<std::pair<std::uint64_t, std::string_view>> suffixed_dummies;
    std::uint64_t replayed_number = 0;
    std::size_t replayed_skips = 0;
    CHUNKS<char> dummy_texts;
    std::vector<BSG_NET*> dummy_nets;
    std::vector<const BSG_NET*> listed_tie_offs;
    // The plans of the nodes from plan_first on, a round of them at a time.
    LARGE_ARRAY<NODE_PLAN> node_plans;
    std::size_t plan_first = 0;
    // A write of more nodes than a round checks every node and makes every net first, a round at a time,
    // and then plans each round again to print it: the second time its fixups take the nets the first
    // made, in the order made (the dummy wires from dummy_nets, the tie-off nets' uses from
    // tie_off_uses), and make none.
    bool replay = false;
    std::size_t dummies_replayed = 0;
    std::vector<std::string_view> tie_off_uses;
    std::size_t tie_offs_replayed = 0;
    // The threads of the passes over the nodes, and their scratch.
    unsigned threads = 1;
    std::vector<std::unique_ptr<WORKER>> workers;
    // The uses of the shared tie-off nets, where the writer's manager ties ports.
    BSG_BIDIR_TIE_OFF_MANAGER* bidir = nullptr;
    std::string_view shared_gnd_use;
    std::string_view shared_vcc_use;
    // Texts of another generator, kept until the write ends.
    std::vector<std::unique_ptr<std::string>> kept;
    // The netlist's properties as text.
    std::string properties;
    // The made nets last looked up by name (the shared tie-off nets come again and again), and their
    // uses.
    RECENT_TEXTS<4> made_uses;

    std::string_view keep(std::string text) {
        kept.push_back(std::make_unique<std::string>(std::move(text)));
        return *kept.back();
    }
    std::string_view net_name_of(BSG_NET* net) {
        return cdb != nullptr ? cdb->net_name(net) : keep(writer.m_name_gen->get_net_name(net));
    }
    std::string_view node_name_of(BSG_NODE* node) {
        return cdb != nullptr ? cdb->node_name(node) : keep(writer.m_name_gen->get_node_name(node));
    }

    // The text under which a net the writer made (dummy wire, tie-off net) is used: its plain name where
    // the generator gave it that name, else the generator's name, so that a use never binds to another
    // identifier.
    std::string_view use_name_of_made_net(BSG_NET* net) {
        if (net == nullptr)
            ZEN_INTERNAL_ERROR("bsg_obj", MODULE_TAG);
        const std::string& plain_name = net->get_name();
        const std::string_view written = net_name_of(net);
        // "\dummy_wire_0 " and "dummy_wire_0" are one identifier; the plain form is kept where they agree.
        if (written.size() == plain_name.size() + 1 && written[0] == '\\' && written.substr(1) == plain_name)
            return net->get_name();
        return written;
    }
    std::string_view use_name_of_made_net(const std::string& plain_name) {
        return made_uses.text_of(plain_name, [this](const std::string& name) {
            return use_name_of_made_net(writer.m_netlist->lookup_net(name));
        });
    }
    std::size_t dummy_count() const { return cdb != nullptr ? dummy_wire_count : dummy_nets.size(); }
    // The written name of dummy wire `number` where it took the nets' suffix, else empty.
    std::string_view suffixed_dummy(std::uint64_t number) const {
        const auto at = std::lower_bound(suffixed_dummies.begin(), suffixed_dummies.end(), number,
                                         [](const std::pair<std::uint64_t, std::string_view>& entry,
                                            std::uint64_t n) { return entry.first < n; });
        return at != suffixed_dummies.end() && at->first == number ? at->second : std::string_view();
    }
    // The use of dummy wire `number`: its plain name, or its written one where it took the suffix.
    std::string_view dummy_use(std::uint64_t number) {
        const std::string_view suffixed = suffixed_dummy(number);
        if (!suffixed.empty())
            return suffixed;
        char text[DUMMY_NAME_ROOM];
        const std::string_view name = dummy_name(number, text);
        char* room = dummy_texts.room(name.size());
        std::memcpy(room, name.data(), name.size());
        dummy_texts.commit(name.size());
        return std::string_view(room, name.size());
    }
    std::string_view new_dummy_use() {
        if (replay) {
            if (dummies_replayed >= dummy_count())
                ZEN_INTERNAL_ERROR("dummies_replayed < dummy_nets.size()", MODULE_TAG);
            const std::size_t d = dummies_replayed++;
            if (cdb == nullptr)
                return use_name_of_made_net(dummy_nets[d]);
            std::uint64_t number = replayed_number++;
            for (; replayed_skips < skipped_dummies.size() && skipped_dummies[replayed_skips] == number;
                 ++replayed_skips)
                number = replayed_number++;
            return dummy_use(number);
        }
        if (cdb != nullptr) {
            // The names the anonymous namer would give: the first numbers whose names no net holds.
            char text[DUMMY_NAME_ROOM];
            std::uint64_t number = next_dummy++;
            while (writer.m_netlist->lookup_net(std::string(dummy_name(number, text))) != nullptr) {
                skipped_dummies.push_back(number);
                number = next_dummy++;
            }
            const std::string_view written = cdb->name_made_wire(dummy_name(number, text));
            if (!written.empty())
                suffixed_dummies.emplace_back(number, written);
            ++dummy_wire_count;
            return dummy_use(number);
        }
        BSG_NET* net = writer.m_anonymous_net_name->get_new_net();
        dummy_nets.push_back(net);
        return use_name_of_made_net(net);
    }

    // The plans of nodes first to end - 1, with their checks; what makes nets or names is done in node
    // order.
    void plan_nodes(std::size_t first, std::size_t end);
    // Lets go of the plans of the round and of their scratch.
    void release_plans();
    // What a fixup leaves done.
    void apply(const FIXUP& fixup);
    // The instances' text, in node order.
    void write_nodes(BSG_VERILOG_OUTPUT& out);
    // Prints runs 0 to runs - 1 with print(worker, output, r) and hands their texts on in order: side by
    // side into texts of their own, a round of them at a time, when the write has several threads.
    template <class PRINT> void print_runs(BSG_VERILOG_OUTPUT& out, std::size_t runs, PRINT print);
    void write_nets(BSG_VERILOG_OUTPUT& out);
    // Asks the processor ahead for what the first pass reads at node i: the node objects, their port
    // lists, their ports and their nets, each a few nodes ahead of the one before. At large sizes none of
    // it is in a cache, and the pass would wait on each read.
    void prefetch_plan(std::size_t i) const;
};

namespace {

// The nodes a write plans and prints at a time (0: ROUND_NODES): a round's plan is some 2 kB a node of
// a large design, and the write's texts of a round of runs take as many nodes.
constexpr std::size_t ROUND_NODES = std::size_t(16) * 2048;
std::atomic<std::size_t> s_round_nodes{0};

} // namespace

void BSG_NETLIST_VERILOG_GEN::set_round_nodes(std::size_t nodes) {
    s_round_nodes.store(nodes);
}

void BSG_NETLIST_VERILOG_GEN::set_threads(unsigned threads) {
    bsg_set_threads(threads);
}

unsigned BSG_NETLIST_VERILOG_GEN::threads_for(std::size_t nodes) {
    return bsg_threads_for(nodes);
}

const BSG_NETLIST_VERILOG_GEN::WRITE::LAYOUT&
BSG_NETLIST_VERILOG_GEN::WRITE::WORKER::layout_of(const BSG_NODE::PORTS& ports) {
    auto matches = [&ports](const LAYOUT& layout) {
        if (layout.names.size() != ports.size())
            return false;
        for (std::size_t i = 0; i < ports.size(); ++i)
            if (layout.bus_indexes[i] != ports[i]->get_bus_index() ||
                !same_name(layout.names[i], ports[i]->get_name()))
                return false;
        return true;
    };
    for (std::size_t k = 0; k < layouts.size(); ++k) {
        const std::size_t at = (last_layout + k) % layouts.size();
        if (matches(*layouts[at])) {
            last_layout = at;
            return *layouts[at];
        }
    }
    // A layout of its own: each port name's group where it first appears.
    auto layout = std::make_unique<LAYOUT>();
    std::unordered_map<std::string_view, std::uint32_t> group_index;
    for (const BSG_PORT* port : ports) {
        const std::string& name = port->get_name();
        const int bus_index = port->get_bus_index();
        const auto [found, added] =
            group_index.emplace(name, static_cast<std::uint32_t>(layout->groups.size()));
        if (added)
            layout->groups.push_back({port_identifier(name), bus_index, bus_index});
        LAYOUT::GROUP& group = layout->groups[found->second];
        group.min_bus_index = std::min(group.min_bus_index, bus_index);
        group.max_bus_index = std::max(group.max_bus_index, bus_index);
        layout->names.push_back(name);
        layout->bus_indexes.push_back(bus_index);
        layout->group_of.push_back(found->second);
    }
    layout->singles = layout->groups.size() == ports.size();
    for (const LAYOUT::GROUP& group : layout->groups)
        layout->singles = layout->singles && group.min_bus_index == 0 && group.max_bus_index == 0;
    // A few layouts are kept, the oldest making room.
    constexpr std::size_t KEPT_LAYOUTS = 16;
    if (layouts.size() < KEPT_LAYOUTS) {
        layouts.push_back(std::move(layout));
        last_layout = layouts.size() - 1;
    } else {
        last_layout = (last_layout + 1) % KEPT_LAYOUTS;
        layouts[last_layout] = std::move(layout);
    }
    return *layouts[last_layout];
}

void BSG_NETLIST_VERILOG_GEN::WRITE::WORKER::put_bit(BSG_PORT* port, BSG_VERILOG_BIT* at) {
    const BSG_PORT::CONNECTION_TYPE type = port->get_connection_type();
    BSG_VERILOG_BIT& bit = *at;
    bit = BSG_VERILOG_BIT();
    switch (type) {
    case BSG_PORT::SIGNAL:
    case BSG_PORT::INVERTED_SIGNAL: {
        BSG_NET* net = port->get_net();
        if (net == nullptr)
            ZEN_INTERNAL_ERROR("port->get_net()", MODULE_TAG);
        bit.inverted = type == BSG_PORT::INVERTED_SIGNAL;
        // Names of this module's generator are never empty; another generator's may be, and a signal
        // without a name takes a dummy wire.
        if (w.cdb != nullptr && w.cdb->has_named(net))
            bit.text = w.cdb->net_name(net);
        else
            fix_later(bit.inverted ? FIXUP::NET_TEXT : FIXUP::NET_TEXT_OR_DUMMY, at, net);
        return;
    }
    case BSG_PORT::NO_CONNECT:
        fix_later(FIXUP::DUMMY, at, nullptr);
        return;
    case BSG_PORT::VCC:
        bit.text = "1'b1";
        break;
    case BSG_PORT::GND:
        bit.text = "1'b0";
        break;
    case BSG_PORT::HI_Z:
        bit.text = "1'bz";
        return;
    case BSG_PORT::UNKNOWN_X:
        bit.text = "1'bx";
        return;
    default:
        ZEN_INTERNAL_ERROR("Unexpected connection type", MODULE_TAG);
    }
    // A tied port takes the manager's net instead of its constant. The writer's own managers tie only
    // constants 0 and 1, and the null one none.
    if (w.bidir == nullptr)
        return;
    switch (w.bidir->tie_off_of(port)) {
    case BSG_BIDIR_TIE_OFF_MANAGER::TIE_OFF::SHARED_GND:
        bit.text = w.shared_gnd_use;
        break;
    case BSG_BIDIR_TIE_OFF_MANAGER::TIE_OFF::SHARED_VCC:
        bit.text = w.shared_vcc_use;
        break;
    case BSG_BIDIR_TIE_OFF_MANAGER::TIE_OFF::SEPARATE:
        fix_later(FIXUP::TIE_OFF, at, port);
        break;
    case BSG_BIDIR_TIE_OFF_MANAGER::TIE_OFF::NONE:
        break;
    }
}

void BSG_NETLIST_VERILOG_GEN::WRITE::WORKER::plan_node(std::size_t i) {
    BSG_NODE* node = w.nodes[i];
    NODE_PLAN& plan = w.node_plans[i - w.plan_first];
    node_fixups = range->fixups.size();
    const BSG_NODE::PORTS& ports = node->get_ports();
    const LAYOUT& layout = layout_of(ports);
    const std::size_t group_count = layout.groups.size();
    GROUP_PLAN* const node_groups = groups.room(group_count);
    BSG_VERILOG_BIT* node_bits;
    std::size_t bit_count = 0;
    if (layout.singles) {
        // Each port is a group of its own: one bit, or none when it is unconnected.
        node_bits = bits.room(ports.size());
        for (std::size_t p = 0; p < ports.size(); ++p) {
            if (ports[p]->get_connection_type() == BSG_PORT::NO_CONNECT) {
                node_groups[p] = {layout.groups[p].identifier, 0};
                continue;
            }
            put_bit(ports[p], &node_bits[bit_count++]);
            node_groups[p] = {layout.groups[p].identifier, 1};
        }
    } else {
        node_bits = plan_groups(ports, layout, node_groups, bit_count);
    }
    groups.commit(group_count);
    bits.commit(bit_count);
    // An instance needs its name and its type; an empty type stays empty and is refused. This module's
    // generator never gives an empty name.
    std::string_view name;
    if (w.cdb != nullptr && w.cdb->has_named(node))
        name = w.cdb->node_name(node);
    else
        fix_later(FIXUP::NODE_NAME, &plan, node);
    const std::string& type = node->get_node_type();
    if (type.empty())
        ZEN_INTERNAL_ERROR("m_type is not set", MODULE_TAG);
    if (last_type_identifier.empty() || !same_name(type, last_type)) {
        last_type = type;
        last_type_identifier = identifier_in(type_identifiers, type);
    }
    BSG_NODE::PARAMETERS& parameters = node->get_parameters();
    plan = {node,
            name,
            last_type_identifier,
            parameters.data(),
            node_groups,
            node_bits,
            static_cast<std::uint32_t>(parameters.size()),
            static_cast<std::uint32_t>(group_count),
            static_cast<std::uint32_t>(bit_count),
            !node->get_properties()->empty()};
}

BSG_VERILOG_BIT* BSG_NETLIST_VERILOG_GEN::WRITE::WORKER::plan_groups(const BSG_NODE::PORTS& ports,
                                                                     const LAYOUT& layout,
                                                                     GROUP_PLAN* node_groups,
                                                                     std::size_t& bit_count) {
    const std::size_t group_count = layout.groups.size();
    // Whether every bit of a port name is unconnected: what the node's port_has_unnconnected_bus
    // answers, inverted (despite its name, it is true when some bit is connected).
    unconnected.assign(group_count, 1);
    for (std::size_t i = 0; i < ports.size(); ++i)
        if (ports[i]->get_connection_type() != BSG_PORT::NO_CONNECT)
            unconnected[layout.group_of[i]] = 0;
    // A bus is as wide as the span of its bus indexes; the bits of the groups follow one another.
    group_first.resize(group_count);
    bit_count = 0;
    for (std::size_t g = 0; g < group_count; ++g) {
        group_first[g] = bit_count;
        if (unconnected[g])
            continue;
        const LAYOUT::GROUP& group = layout.groups[g];
        const std::int64_t span = static_cast<std::int64_t>(group.max_bus_index) - group.min_bus_index;
        if (span >= BSG_VERILOG_MAX_BUS_WIDTH)
            ZEN_INTERNAL_ERROR("bus width <= BSG_VERILOG_MAX_BUS_WIDTH", MODULE_TAG);
        bit_count += static_cast<std::size_t>(span) + 1;
    }
    BSG_VERILOG_BIT* const node_bits = bits.room(bit_count);
    bit_set.assign(bit_count, 0);
    for (std::size_t i = 0; i < ports.size(); ++i) {
        BSG_PORT* port = ports[i];
        const std::uint32_t g = layout.group_of[i];
        // Every bit unconnected: the port is written once, empty.
        if (unconnected[g])
            continue;
        const std::size_t at =
            group_first[g] + static_cast<std::size_t>(port->get_bus_index() - layout.groups[g].min_bus_index);
        if (bit_set[at])
            forget_target(&node_bits[at]);
        put_bit(port, &node_bits[at]);
        bit_set[at] = 1;
    }
    // A bus whose bus indexes leave gaps gets a dummy wire in each missing position, so that every
    // position of its concatenation holds an expression.
    for (std::size_t at = 0; at < bit_count; ++at) {
        if (!bit_set[at]) {
            node_bits[at] = BSG_VERILOG_BIT();
            fix_later(FIXUP::DUMMY, &node_bits[at], nullptr);
        }
    }
    for (std::size_t g = 0; g < group_count; ++g) {
        const std::size_t end = g + 1 < group_count ? group_first[g + 1] : bit_count;
        node_groups[g] = {layout.groups[g].identifier, static_cast<std::uint32_t>(end - group_first[g])};
    }
    return node_bits;
}

void BSG_NETLIST_VERILOG_GEN::WRITE::apply(const FIXUP& fixup) {
    // A fixup without a target only makes its net or name: a later port took its bit.
    auto* bit = static_cast<BSG_VERILOG_BIT*>(fixup.target);
    std::string_view text;
    switch (fixup.kind) {
    case FIXUP::NET_TEXT:
        text = net_name_of(static_cast<BSG_NET*>(fixup.object));
        break;
    case FIXUP::NET_TEXT_OR_DUMMY:
        text = net_name_of(static_cast<BSG_NET*>(fixup.object));
        if (text.empty())
            text = new_dummy_use();
        break;
    case FIXUP::DUMMY:
        text = new_dummy_use();
        break;
    case FIXUP::TIE_OFF: {
        if (replay) {
            if (tie_offs_replayed >= tie_off_uses.size())
                ZEN_INTERNAL_ERROR("tie_offs_replayed < tie_off_uses.size()", MODULE_TAG);
            text = tie_off_uses[tie_offs_replayed++];
            if (text.empty())
                return;
            break;
        }
        const std::string tie_off =
            writer.m_tie_off_manager->get_tie_off_net(static_cast<BSG_PORT*>(fixup.object));
        if (!tie_off.empty())
            text = use_name_of_made_net(tie_off);
        tie_off_uses.push_back(text);
        if (text.empty())
            return;
        break;
    }
    case FIXUP::NODE_NAME: {
        const std::string_view name = node_name_of(static_cast<BSG_NODE*>(fixup.object));
        if (name.empty())
            ZEN_INTERNAL_ERROR("m_name is not set", MODULE_TAG);
        static_cast<NODE_PLAN*>(fixup.target)->name = name;
        return;
    }
    }
    if (bit != nullptr)
        bit->text = text;
}

void BSG_NETLIST_VERILOG_GEN::WRITE::plan_nodes(std::size_t first, std::size_t end) {
    // The workers plan runs of nodes side by side, reading the netlist only; what makes a net or a name
    // is done here meanwhile, run after run in node order, as a pass of one thread would do it, and a
    // run's failure stops the write where that pass would have stopped. The nets made are new objects
    // that no worker reads; a name given to an object a worker may read waits until every run is
    // planned.
    plan_first = first;
    node_plans.resize(end - first);
    const std::size_t range_count = (end - first + RANGE_NODES - 1) / RANGE_NODES;
    std::vector<RANGE> ranges(range_count);
    bool alone = threads <= 1;
    bsg_pipeline(
        range_count, threads,
        [this, &ranges, first, end](unsigned worker, std::size_t r) {
            WORKER& planner = *workers[worker];
            planner.range = &ranges[r];
            try {
                const std::size_t range_end = std::min(end, first + (r + 1) * RANGE_NODES);
                for (std::size_t i = first + r * RANGE_NODES; i < range_end; ++i) {
                    prefetch_plan(i);
                    planner.plan_node(i);
                }
            } catch (...) {
                ranges[r].failure = std::current_exception();
            }
        },
        [this, &ranges, &alone](std::size_t r, const auto& drain) {
            RANGE& range = ranges[r];
            for (const FIXUP& fixup : range.fixups) {
                if (!alone && (fixup.kind == FIXUP::NET_TEXT || fixup.kind == FIXUP::NET_TEXT_OR_DUMMY ||
                               fixup.kind == FIXUP::NODE_NAME)) {
                    drain();
                    alone = true;
                }
                apply(fixup);
            }
            std::vector<FIXUP>().swap(range.fixups);
            if (range.failure)
                std::rethrow_exception(range.failure);
        });
}

void BSG_NETLIST_VERILOG_GEN::WRITE::release_plans() {
    node_plans.resize(0);
    dummy_texts.clear();
    for (const std::unique_ptr<WORKER>& worker : workers) {
        worker->groups.clear();
        worker->bits.clear();
    }
}

void BSG_NETLIST_VERILOG_GEN::WRITE::prefetch_plan(std::size_t i) const {
    // Each step reads what the steps before asked for: node objects 16 nodes ahead, their port lists 10
    // ahead, the ports (the fields read share a line) 6 ahead, the ports' nets 3 ahead.
    const std::size_t count = nodes.size();
    if (i + 16 < count) {
        const char* node = reinterpret_cast<const char*>(nodes[i + 16]);
        __builtin_prefetch(node);
        __builtin_prefetch(node + 64);
        __builtin_prefetch(node + 192);
    }
    if (i + 10 < count && !nodes[i + 10]->get_ports().empty())
        __builtin_prefetch(nodes[i + 10]->get_ports().data());
    if (i + 6 < count)
        for (const BSG_PORT* port : nodes[i + 6]->get_ports()) {
            __builtin_prefetch(port);
            __builtin_prefetch(reinterpret_cast<const char*>(port) + 63);
        }
    if (i + 3 < count)
        for (const BSG_PORT* port : nodes[i + 3]->get_ports())
            if (port->get_net() != nullptr)
                __builtin_prefetch(reinterpret_cast<const char*>(port->get_net()) + 8);
}

void BSG_NETLIST_VERILOG_GEN::WRITE::WORKER::write_node(BSG_VERILOG_OUTPUT& out, const NODE_PLAN& plan) {
    const GROUP_PLAN* group = plan.groups;
    const BSG_VERILOG_BIT* bit = plan.bits;
    if (plan.has_properties) {
        plan.node->get_properties()->convert_to_string(properties);
        comment.assign(plan.node->get_name()).append(" properties");
        BSG_VERILOG_MODULE::put_comment(out, comment, 1);
        BSG_VERILOG_MODULE::put_comment(out, properties, 1);
    }
    const bool has_connections = plan.group_count != 0;
    BSG_VERILOG_MODULE_INSTANCE::put_start(out, std::string_view(), plan.type, plan.name, has_connections);
    for (std::uint32_t g = 0; g < plan.group_count; ++g, ++group) {
        BSG_VERILOG_MODULE_INSTANCE::put_connection_start(out, group->identifier);
        BSG_VERILOG_PORT_CONNECTION::put_expression(out, bit, group->bit_count);
        bit += group->bit_count;
        BSG_VERILOG_MODULE_INSTANCE::put_connection_end(out, g + 1 == plan.group_count);
    }
    BSG_VERILOG_MODULE_INSTANCE::put_connections_end(out, has_connections);
    for (std::uint32_t p = 0; p < plan.parameter_count; ++p)
        BSG_VERILOG_MODULE_INSTANCE::put_defparam(out, plan.name, identifier_of(plan.parameters[p].first),
                                                  plan.parameters[p].second);
    BSG_VERILOG_MODULE_INSTANCE::put_end(out);
}

template <class PRINT>
void BSG_NETLIST_VERILOG_GEN::WRITE::print_runs(BSG_VERILOG_OUTPUT& out, std::size_t runs, PRINT print) {
    if (threads <= 1) {
        for (std::size_t r = 0; r < runs; ++r)
            print(*workers[0], out, r);
        return;
    }
    const std::size_t round = static_cast<std::size_t>(threads) * 4;
    std::vector<std::string> texts(std::min(round, runs));
    std::vector<std::exception_ptr> failures(texts.size());
    for (std::size_t first = 0; first < runs; first += round) {
        const std::size_t in_round = std::min(round, runs - first);
        bsg_run_ranges(in_round, threads, [&](unsigned worker, std::size_t k) {
            try {
                texts[k].clear();
                BSG_VERILOG_OUTPUT to(texts[k]);
                print(*workers[worker], to, first + k);
            } catch (...) {
                failures[k] = std::current_exception();
            }
        });
        for (std::size_t k = 0; k < in_round; ++k) {
            if (failures[k])
                std::rethrow_exception(failures[k]);
            out.put(texts[k]);
        }
    }
}

void BSG_NETLIST_VERILOG_GEN::WRITE::write_nodes(BSG_VERILOG_OUTPUT& out) {
    // The parameters of the nodes and the texts of their bits are asked for a few nodes ahead.
    const std::size_t count = node_plans.size();
    print_runs(out, (count + RANGE_NODES - 1) / RANGE_NODES,
               [this, count](WORKER& printer, BSG_VERILOG_OUTPUT& to, std::size_t r) {
                   const std::size_t end = std::min(count, (r + 1) * RANGE_NODES);
                   for (std::size_t i = r * RANGE_NODES; i < end; ++i) {
                       if (i + 8 < count)
                           __builtin_prefetch(node_plans[i + 8].parameters);
                       if (i + 3 < count) {
                           const NODE_PLAN& ahead = node_plans[i + 3];
                           for (std::uint32_t b = 0; b < ahead.bit_count; ++b)
                               __builtin_prefetch(ahead.bits[b].text.data());
                       }
                       printer.write_node(to, node_plans[i]);
                   }
               });
}

void BSG_NETLIST_VERILOG_GEN::WRITE::write_nets(BSG_VERILOG_OUTPUT& out) {
    // The wires made since the netlist's nets were listed are merged into the list by name: made wire i
    // is dummy wire i below the count of dummy wires without a net, then the nets made (the dummy wires
    // of another generator, the tie-off nets). Should the count of nets made not agree, the netlist's
    // index is listed again. A large write makes millions of dummy wires: each is an index here.
    std::vector<BSG_NET*> made_nets = dummy_nets;
    {
        BSG_VERILOG_MODULE tie_offs;
        writer.m_tie_off_manager->add_tie_off_assigns(&tie_offs);
        for (const auto& assign : tie_offs.assigns()) {
            BSG_NET* net = writer.m_netlist->lookup_net(assign.first);
            if (net != nullptr &&
                std::find(listed_tie_offs.begin(), listed_tie_offs.end(), net) == listed_tie_offs.end())
                made_nets.push_back(net);
        }
    }
    // Made wire i: the number of dummy wire i, or NET_MADE and the place of a made net.
    constexpr std::uint64_t NET_MADE = std::uint64_t(1) << 63;
    std::vector<std::uint64_t> codes;
    codes.reserve(dummy_wire_count + made_nets.size());
    for (std::uint64_t number = 0, skip = 0; number < next_dummy; ++number) {
        if (skip < skipped_dummies.size() && skipped_dummies[skip] == number)
            ++skip;
        else
            codes.push_back(number);
    }
    for (std::size_t i = 0; i < made_nets.size(); ++i)
        codes.push_back(NET_MADE | i);
    const std::size_t wires = dummy_wire_count;
    // The plain name of made wire i; a dummy wire's is made in `text` (DUMMY_NAME_ROOM bytes).
    auto name_of = [wires, &codes, &made_nets](std::size_t i, char* text) {
        return i < wires ? dummy_name(codes[i], text) : std::string_view(made_nets[i - wires]->get_name());
    };
    // The made wires in descending order of their names.
    std::vector<std::size_t> made(codes.size());
    {
        // Sorted by the keys of their names' first bytes, the names compared only where the keys agree;
        // the keys are made and sorted on the write's threads. A net listed twice is one item twice: the
        // order of the two does not matter.
        struct KEYED {
            BSG_TEXT_KEY key;
            std::size_t made;
        };
        std::vector<KEYED> keyed(made.size());
        constexpr std::size_t KEY_RUN = 16384;
        bsg_run_ranges((made.size() + KEY_RUN - 1) / KEY_RUN, threads,
                       [&keyed, &name_of](unsigned, std::size_t r) {
                           char text[DUMMY_NAME_ROOM];
                           const std::size_t end = std::min(keyed.size(), (r + 1) * KEY_RUN);
                           for (std::size_t i = r * KEY_RUN; i < end; ++i)
                               keyed[i] = {bsg_text_key(name_of(i, text)), i};
                       });
        bsg_sort(
            keyed.begin(), keyed.end(),
            [&name_of](const KEYED& a, const KEYED& b) {
                if (!(a.key == b.key))
                    return b.key < a.key;
                char a_text[DUMMY_NAME_ROOM];
                char b_text[DUMMY_NAME_ROOM];
                return name_of(a.made, a_text) > name_of(b.made, b_text);
            },
            threads);
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = keyed[i].made;
    }
    auto same_net = [wires, &made_nets](std::size_t a, std::size_t b) {
        return a >= wires && b >= wires && made_nets[a - wires] == made_nets[b - wires];
    };
    made.erase(std::unique(made.begin(), made.end(), same_net), made.end());
    const std::size_t nets_made = static_cast<std::size_t>(
        std::count_if(made.begin(), made.end(), [wires](std::size_t i) { return i >= wires; }));
    if (nets.size() + nets_made != writer.m_netlist->get_net_map().size()) {
        const std::vector<BSG_NET*> listed = writer.m_netlist->get_nets();
        nets.assign(listed.begin(), listed.end());
        net_names.clear();
        for (BSG_NET* net : nets)
            net_names.push_back(net_name_of(net));
        made.erase(std::remove_if(made.begin(), made.end(), [wires](std::size_t i) { return i >= wires; }),
                   made.end());
    }
    // The written names of the nets made, given here: the printing threads read them.
    std::vector<std::string_view> made_net_names(made_nets.size());
    for (std::size_t i : made)
        if (i >= wires)
            made_net_names[i - wires] = net_name_of(made_nets[i - wires]);
    // Where each made wire goes: behind how many listed nets. The made wires mostly lie together: their
    // places are searched from the last one on, in steps that double.
    auto before_net = [](std::string_view name, const BSG_NET* net) { return name > net->get_name(); };
    std::vector<std::size_t> behind(made.size());
    std::size_t at = 0;
    for (std::size_t m = 0; m < made.size(); ++m) {
        char text[DUMMY_NAME_ROOM];
        const std::string_view name = name_of(made[m], text);
        std::size_t low = at;
        std::size_t high = at;
        for (std::size_t step = 1; high < nets.size() && !before_net(name, nets[high]); step *= 2) {
            low = high + 1;
            high = at + step;
        }
        high = std::min(high, nets.size());
        at = static_cast<std::size_t>(std::upper_bound(nets.begin() + static_cast<std::ptrdiff_t>(low),
                                                       nets.begin() + static_cast<std::ptrdiff_t>(high), name,
                                                       before_net) -
                                      nets.begin());
        behind[m] = at;
    }
    // The written name of made wire i; a dummy wire's plain one is made in `text`.
    auto written_of_made = [this, wires, &codes, &made_net_names](std::size_t i, char* text) {
        if (i >= wires)
            return made_net_names[i - wires];
        const std::string_view suffixed = suffixed_dummy(codes[i]);
        return !suffixed.empty() ? suffixed : dummy_written_name(codes[i], text);
    };
    // Runs of the listed nets are printed side by side, each with the made wires that go before its
    // listed ones; the last run has those behind every listed one too.
    constexpr std::size_t WIRE_RUN = 16384;
    const std::size_t listed = nets.size();
    const std::size_t runs = std::max<std::size_t>(1, (listed + WIRE_RUN - 1) / WIRE_RUN);
    print_runs(out, runs, [&](WORKER&, BSG_VERILOG_OUTPUT& to, std::size_t r) {
        const std::size_t first = r * WIRE_RUN;
        const std::size_t end = r + 1 == runs ? listed : std::min(listed, first + WIRE_RUN);
        char text[DUMMY_NAME_ROOM];
        std::size_t m =
            static_cast<std::size_t>(std::lower_bound(behind.begin(), behind.end(), first) - behind.begin());
        for (std::size_t i = first; i < end; ++i) {
            for (; m < made.size() && behind[m] == i; ++m)
                BSG_VERILOG_MODULE::put_wire(to, "wire", written_of_made(made[m], text));
            BSG_VERILOG_MODULE::put_wire(to, "wire", net_names[i]);
        }
        if (r + 1 == runs)
            for (; m < made.size(); ++m)
                BSG_VERILOG_MODULE::put_wire(to, "wire", written_of_made(made[m], text));
    });
    BSG_VERILOG_MODULE::put_wires_end(out, !nets.empty() || !made.empty());
}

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
            gen->m_write.reset();
            delete gen->m_anonymous_net_name;
            gen->m_anonymous_net_name = nullptr;
            delete gen->m_tie_off_manager;
            gen->m_tie_off_manager = nullptr;
        }
    } release{this};

    m_write = std::make_unique<WRITE>(*this, dynamic_cast<BSG_CDB_ATOM_VERILOG_NAME_GEN*>(m_name_gen));
    WRITE& w = *m_write;
    // The netlist's nodes and nets are listed before the write makes nets of its own: its indexes stay
    // in order for the write and after it.
    m_netlist->get_nodes(w.nodes, w.node_texts);
    // With room for the two shared tie-off nets, which are put into the list below.
    w.nets.reserve(m_netlist->get_net_map().size() + 2);
    w.net_texts.reserve(m_netlist->get_net_map().size() + 2);
    m_netlist->get_nets(w.nets, w.net_texts);
    m_anonymous_net_name = new BSG_ANONYMOUS_NET_NAME(DUMMY_PREFIX, m_netlist);
    if (m_bidir_tie_off)
        m_tie_off_manager = new BSG_BIDIR_TIE_OFF_MANAGER(m_netlist);
    else
        m_tie_off_manager = new BSG_NULL_BIDIR_TIE_OFF_MANAGER();

    // The module's pins, assignments and header; its name is written as an identifier: a design name
    // that is none is escaped.
    BSG_VERILOG_MODULE module;
    const std::string& design_name = m_netlist->get_design_name();
    module.set_name(design_name.empty() ? design_name : bsg_verilog_identifier(design_name));
    m_netlist->get_properties()->convert_to_string(w.properties);
    if (!w.properties.empty()) {
        module.add_comment(design_name + " properties");
        module.add_comment(w.properties);
    }

    // Pins first, so that they keep their names; then nodes, which win a name over nets. The nets the
    // tie-off manager made already are listed with the netlist's, in their places by name.
    {
        BSG_VERILOG_MODULE tie_offs;
        m_tie_off_manager->add_tie_off_assigns(&tie_offs);
        for (const auto& assign : tie_offs.assigns()) {
            BSG_NET* net = m_netlist->lookup_net(assign.first);
            w.listed_tie_offs.push_back(net);
            if (net == nullptr)
                continue;
            const std::string_view name = net->get_name();
            const auto at = std::partition_point(w.net_texts.begin(), w.net_texts.end(),
                                                 [name](std::string_view listed) { return listed > name; });
            if (at != w.net_texts.end() && *at == name)
                continue; // listed already
            w.nets.insert(w.nets.begin() + (at - w.net_texts.begin()), net);
            w.net_texts.insert(at, name);
        }
    }
    if (w.cdb != nullptr)
        w.cdb->reserve(m_netlist->get_pins().size() + w.nodes.size() + w.nets.size());
    for (BSG_PIN* pin : m_netlist->get_pins())
        m_name_gen->get_pin_name(pin);
    // The threads of the passes over the nodes; another generator is asked on this thread alone.
    w.threads = w.cdb != nullptr ? threads_for(w.nodes.size()) : 1;
    if (w.cdb != nullptr) {
        w.cdb->name_in_order(w.nodes, w.node_texts, w.nets, w.net_texts, w.net_names, w.threads);
        // The index's texts are not kept beyond this: the nets made next may move them.
        w.node_texts = {};
        w.net_texts = {};
    } else {
        for (BSG_NODE* node : w.nodes)
            w.node_name_of(node);
        for (BSG_NET* net : w.nets)
            w.net_names.push_back(w.net_name_of(net));
    }

    // Every check, and every net the write makes, before the first byte: a failure leaves the stream
    // untouched. A write of more nodes than a round plans them a round at a time and lets each round's
    // plan go; the rounds are planned again as they are printed.
    for (unsigned t = 0; t < w.threads; ++t)
        w.workers.push_back(std::make_unique<WRITE::WORKER>(w));
    if (m_bidir_tie_off) {
        // The shared tie-off nets, made with the manager, are named with the netlist's nets.
        w.bidir = static_cast<BSG_BIDIR_TIE_OFF_MANAGER*>(m_tie_off_manager);
        w.shared_gnd_use = w.use_name_of_made_net(w.bidir->shared_gnd_net_name());
        w.shared_vcc_use = w.use_name_of_made_net(w.bidir->shared_vcc_net_name());
    }
    const std::size_t set_round = s_round_nodes.load();
    const std::size_t round = set_round != 0 ? set_round : ROUND_NODES;
    const std::size_t node_count = w.nodes.size();
    // Another generator may give a name once only: its write plans every node once, before the first
    // byte, as ever.
    const bool in_rounds = w.cdb != nullptr && node_count > round;
    if (!in_rounds) {
        w.plan_nodes(0, node_count);
    } else {
        for (std::size_t first = 0; first < node_count; first += round) {
            w.plan_nodes(first, std::min(node_count, first + round));
            w.release_plans();
        }
    }
    write_pins(&module);
    const std::size_t first_tie_off_assign = module.assigns().size();
    m_tie_off_manager->add_tie_off_assigns(&module);
    // The manager gives its nets' plain names; they are used under the names they are declared with.
    for (std::size_t i = first_tie_off_assign; i < module.assigns().size(); ++i)
        module.assigns()[i].first = std::string(w.use_name_of_made_net(module.assigns()[i].first));
    if (module.get_name().empty())
        ZEN_INTERNAL_ERROR("module_name is not set", MODULE_TAG);

    BSG_VERILOG_OUTPUT out(os);
    write_header(out);
    BSG_VERILOG_MODULE::put_start(out, module.get_header(), module.get_name(), module.port_decls());
    w.write_nets(out);
    for (const auto& assign : module.assigns())
        BSG_VERILOG_MODULE::put_assign(out, assign.first, assign.second);
    BSG_VERILOG_MODULE::put_assigns_end(out, !module.assigns().empty());
    if (!in_rounds) {
        w.write_nodes(out);
    } else {
        w.replay = true;
        for (std::size_t first = 0; first < node_count; first += round) {
            w.plan_nodes(first, std::min(node_count, first + round));
            w.write_nodes(out);
            w.release_plans();
        }
        if (w.dummies_replayed != w.dummy_count() || w.tie_offs_replayed != w.tie_off_uses.size())
            ZEN_INTERNAL_ERROR("every made net replayed", MODULE_TAG);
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

// ---- the netlist's entry ----

void BSG_NETLIST::write_verilog(std::ostream& os) {
    BSG_CDB_ATOM_VERILOG_NAME_GEN name_gen;
    BSG_NETLIST_VERILOG_GEN gen(this, &name_gen, true);
    gen.stream_verilog(os);
}
