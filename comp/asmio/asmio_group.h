// The common pattern of the I/O setting groups, and the factory rows through which they are created.
//
// A setting group watches the atoms of the atom phase; for an atom in one of its I/O blocks it reads the
// block's usage mask from the pin model, finds by its element rules whether the atom is the element its
// setting belongs to, derives a value (a constant, a setting, the polarity of a port, the index of a
// routing source) and writes it once through mux_select. The steps live here once:
//
//   ASMIO_IO_GROUP          base of the groups: register kind, database type and index, the per-atom
//                           facts (read_facts), tracked allocation under "ASMIO"
//   ASMIO_ATOM_FACTS        the block index, usage mask, I/O type, location element, physical
//                           implementation and pad atom of the current atom, each read once on demand
//   ASMIO_ELEMENT_RULE      one element rule as data: flag + condition + register kind + index
//                           condition, with the flags that must be clear (mask texts) and the flags of
//                           which one must be set (requirement texts); asmio_match_element walks a list
//   asmio_port_polarity     the port polarity rule
//   asmio_routing_source    the routing-source rule (with asmio_illegal_re_type)
//   asmio_read_*            typed setting reads, with the caller's text for a failed read
//   asmio_choose_by_family  a per-family choice made in a constructor ("Unsupported Family" otherwise)
//
// How to add a class and its factory rows:
//   1. Declare the class in a header of its topic (asmio_reg.h, ...), deriving from ASMIO_IO_GROUP (or
//      from a module base that derives from it). Per-family variants are members chosen in the
//      constructor (asmio_choose_by_family): constants, bools, or a pointer to a member handler.
//   2. Keep its element rules in a const ASMIO_ELEMENT_RULE table beside it, in the order its
//      description gives; process_atom calls read_facts, asmio_match_element and mux_select.
//   3. In the class's own source file add its rows and register them once:
//          const ASMIO_FACTORY_ROW k_rows[] = {
//              ASMIO_ROW_KIND(269, 269, ASMIO_MIO_USE_CLR, 396),
//              ASMIO_ROW(227, 229, ASMIO_MIO_SET_SLEW_RATE),
//          };
//          const ASMIO_FACTORY_ROWS k_registered(ASMIO_FACTORY_MIO, k_rows);
//      ASMIO_ROW builds T(arch_group), ASMIO_ROW_KIND T(arch_group, kind), ASMIO_ROW_FLAG
//      T(arch_group, flag of the factory). Rows of one class may go to several factories. A type that
//      two rows of one factory claim stops the first lookup with an internal error naming it. A class
//      that is not built has no row: its factory answers null for its types.
#pragma once

#include "asmcc_model_export.h"
#include "asmio_pin_model_export.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsio_export.h"
#include "memcore/mem_core.h"
#include "netcore/cdb_port_types.h"
#include "zen_long_sys.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CDB_ATOM_ITERM;
class CDB_RE_NODE;

namespace asmio_detail {
using USAGE_FLAG = ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM;
}

// No register kind: the group serves the whole I/O cell.
constexpr long32 ASMIO_NO_REGISTER_KIND = -1;
// The flag of a rule that asks nothing of the usage mask (its condition alone decides).
constexpr ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM ASMIO_ANY_USAGE =
    ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_USAGE_NOT_CLASSIFIED;

// ---------------------------------------------------------------------------------------------------------
// Texts of the usage flags.

// The enumerator name of a flag ("ASMIO_OUT_FF"); "" outside 0..94.
BITSIO_EXPORT const char* asmio_usage_name(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM flag);
// "mask.test(ASMIO_MODULAR_IO_PIN_MODEL::<flag>)".
BITSIO_EXPORT std::string asmio_mask_test_text(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM flag);
// The text of a flag that must be clear: "!(mask.test(...))".
BITSIO_EXPORT std::string asmio_mask_clear_text(ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM flag);
// The text of flags of which one must be set: "(mask.test(...)) || (mask.test(...))", in the given order.
BITSIO_EXPORT std::string
asmio_mask_requirement_text(std::initializer_list<ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM> flags);
BITSIO_EXPORT std::string
asmio_mask_requirement_text(const ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM* flags, std::size_t count);

// ---------------------------------------------------------------------------------------------------------
// Facts of the current atom.

class BITSIO_EXPORT ASMIO_ATOM_FACTS {
public:
    using USAGE_MASK = ASMIO_MODULAR_IO_PIN_MODEL::USAGE_MASK;
    using USAGE = ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM;

    // Reads the usage mask of (block_type, index) from the registered pin model.
    ASMIO_ATOM_FACTS(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, long32 index);

    CDB_ATOM_NODE* atom() const { return m_atom; }
    long32 index() const { return m_index; }
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type() const { return m_block_type; }
    const USAGE_MASK& mask() const { return m_mask; }
    bool has(USAGE flag) const { return m_mask.test(flag); }
    // The usage the atom itself implements (95 when not classified).
    USAGE io_type();
    int location_element() const;
    // The physical implementation of the atom's location; none stops the run.
    long32 phys_impl();
    // The pad atom of the I/O (may be null).
    CDB_ATOM_NODE* pad_atom();

private:
    CDB_ATOM_NODE* m_atom;
    ASMDB_ARCH_GROUP_BLOCK_TYPE m_block_type;
    long32 m_index;
    USAGE_MASK m_mask;
    bool m_have_io_type = false;
    USAGE m_io_type = ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_USAGE_NOT_CLASSIFIED;
    bool m_have_phys_impl = false;
    long32 m_phys_impl = 0;
    bool m_have_pad = false;
    CDB_ATOM_NODE* m_pad = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// Element rules.

// The condition on the atom of a rule; `value` is the rule's argument.
enum class ASMIO_ELEMENT_TEST : unsigned char {
    FF_IN_MODE,                // a register in physical implementation `value`
    DDIO_OE_AT,                // a DDIO output-enable atom at location element `value` (0: any)
    DDIO_OUT_AT,               // a DDIO output atom at element `value` (0: any)
    DDIO_IN_AT,                // a DDIO input atom at element `value` (0: any)
    IO_TYPE,                   // the atom's I/O type is `value` (-1: the rule's flag)
    DDIO_OUT_AT_PHYS,          // a DDIO output atom at physical implementation `value`
    HALF_RATE_INPUT,           // a half-rate input atom
    INPUT_PHASE_ALIGN,         // an input phase-alignment atom
    INPUT_PHASE_ALIGN_AT_PHYS, // an input phase-alignment atom at physical implementation `value`
    OUTPUT_PHASE_ALIGN_AT,     // an output phase-alignment atom at element `value` (0: any)
    FIFO_AT,                   // a FIFO atom at element `value` (0: any)
    FIFO_WITH_PORT,            // a FIFO atom whose input port `value` is connected
    DELAY_CHAIN_AT_PHYS,       // a delay-chain atom at physical implementation `value`
    OUTPUT_BUFFER,             // an output buffer
    INPUT_BUFFER,              // an input buffer
    PSEUDO_DIFF_OUT,           // a pseudo-differential output
    IO_PAD,                    // an I/O atom
    ALWAYS                     // no condition
};

// Which arch groups of its kind a rule serves.
enum class ASMIO_INDEX_CONDITION : unsigned char {
    ANY,
    FIRST, // database index 0 or -1
    SECOND // database index 1
};

// Up to four flags, in order.
struct ASMIO_FLAGS {
    using USAGE = ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM;
    constexpr ASMIO_FLAGS() = default;
    constexpr ASMIO_FLAGS(std::initializer_list<USAGE> list) {
        for (USAGE flag : list)
            if (count < 4)
                flags[count++] = flag;
    }
    USAGE flags[4] = {};
    unsigned char count = 0;
};

struct ASMIO_ELEMENT_RULE {
    using USAGE = ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM;

    // The rule applies when `flag` is set in the mask (ASMIO_ANY_USAGE: always) and, for a
    // register-kind group, `kind` is the group's kind (ASMIO_NO_REGISTER_KIND: every group).
    constexpr ASMIO_ELEMENT_RULE(USAGE flag_, long32 kind_, ASMIO_ELEMENT_TEST test_, long32 value_ = 0)
        : flag(flag_), kind(kind_), test(test_), value(value_) {}

    // Flags that must be clear when the rule applies (each failure is its mask text).
    constexpr ASMIO_ELEMENT_RULE with_clear(ASMIO_FLAGS f) const {
        ASMIO_ELEMENT_RULE r = *this;
        r.clear = f;
        return r;
    }
    // Flags of which one must be set when the rule applies (the requirement text).
    constexpr ASMIO_ELEMENT_RULE with_one_of(ASMIO_FLAGS f) const {
        ASMIO_ELEMENT_RULE r = *this;
        r.one_of = f;
        return r;
    }
    constexpr ASMIO_ELEMENT_RULE at_index(ASMIO_INDEX_CONDITION c) const {
        ASMIO_ELEMENT_RULE r = *this;
        r.index = c;
        return r;
    }
    // A rule that decides: when its flag is set and its condition fails, no later rule is tried.
    constexpr ASMIO_ELEMENT_RULE deciding() const {
        ASMIO_ELEMENT_RULE r = *this;
        r.decides = true;
        return r;
    }
    // What the class does on a hit (its own numbering: a port to follow, a case of its table).
    constexpr ASMIO_ELEMENT_RULE with_action(int a) const {
        ASMIO_ELEMENT_RULE r = *this;
        r.action = a;
        return r;
    }

    USAGE flag;
    long32 kind;
    ASMIO_ELEMENT_TEST test;
    long32 value;
    ASMIO_FLAGS clear;
    ASMIO_FLAGS one_of;
    ASMIO_INDEX_CONDITION index = ASMIO_INDEX_CONDITION::ANY;
    bool decides = false;
    int action = 0;
};

// Whether the atom meets the rule's condition (the flag and the mask checks aside).
BITSIO_EXPORT bool asmio_element_test(const ASMIO_ELEMENT_RULE& rule, ASMIO_ATOM_FACTS& facts);

// The first rule of [begin, end) that serves the group (register kind, database index), whose flag is set
// and whose condition holds; its mask checks are made when its flag is set, before its condition. Null
// when none matches, or when a deciding rule's condition fails.
BITSIO_EXPORT const ASMIO_ELEMENT_RULE* asmio_match_element(const ASMIO_ELEMENT_RULE* begin,
                                                            const ASMIO_ELEMENT_RULE* end,
                                                            ASMIO_ATOM_FACTS& facts, long32 register_kind,
                                                            long32 group_index);
template <std::size_t N>
const ASMIO_ELEMENT_RULE* asmio_match_element(const ASMIO_ELEMENT_RULE (&rules)[N], ASMIO_ATOM_FACTS& facts,
                                              long32 register_kind, long32 group_index) {
    return asmio_match_element(rules, rules + N, facts, register_kind, group_index);
}

// The mask checks of one rule alone (the clear flags, then the one-of flags).
BITSIO_EXPORT void asmio_check_mask(const ASMIO_ELEMENT_RULE& rule, const ASMIO_ATOM_FACTS& facts);
// Stops with the mask text when `flag` is set.
BITSIO_EXPORT void asmio_require_clear(const ASMIO_ATOM_FACTS& facts,
                                       ASMIO_MODULAR_IO_PIN_MODEL::ASMIO_IO_USAGE_ENUM flag);

// ---------------------------------------------------------------------------------------------------------
// Values from ports and settings.

inline DB_INPUT_PORT_TYPE asmio_port(int port) {
    return static_cast<DB_INPUT_PORT_TYPE>(port);
}
// Whether the atom (null: false) has the input connected.
BITSIO_EXPORT bool asmio_is_connected(const CDB_ATOM_NODE* atom, int port, unsigned short index = 0);
// A flag of device data that is set and true (false for null data).
template <typename D> bool asmio_data_flag(const D* data, int id) {
    return data != nullptr && data->is_valid_bool_enum(id) && data->get_bool_data(id);
}

// A connected input term of the atom, else null.
BITSIO_EXPORT CDB_ATOM_ITERM* asmio_connected_input(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                                    unsigned short index = 0);
// The port polarity rule: false (no value) when the input is missing or unconnected; tied: 1 when the tie
// level differs from the port's default level; driven: the inversion of the term.
BITSIO_EXPORT bool asmio_port_polarity(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                       unsigned short index, ulong32& value);
// The routing-source rule: the first useful routing source of a connected, untied input; null otherwise.
BITSIO_EXPORT CDB_RE_NODE* asmio_routing_source(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                                unsigned short index = 0);
// The routing-mux index of a routing source.
BITSIO_EXPORT ulong32 asmio_routing_index(const CDB_RE_NODE* source);
// A routing source of a type the group neither takes nor ignores.
[[noreturn]] BITSIO_EXPORT void asmio_illegal_re_type();

// Setting reads of the atom by numeric id: the try forms report whether the atom has the setting; the
// others stop the run with `error_text` when it has not.
BITSIO_EXPORT bool asmio_try_read_enum(const CDB_ATOM_NODE* atom, int id, int& value);
BITSIO_EXPORT bool asmio_try_read_bool(const CDB_ATOM_NODE* atom, int id, bool& value);
BITSIO_EXPORT bool asmio_try_read_uint(const CDB_ATOM_NODE* atom, int id, ulong32& value);
BITSIO_EXPORT bool asmio_try_read_int(const CDB_ATOM_NODE* atom, int id, long32& value);
BITSIO_EXPORT int asmio_read_enum(const CDB_ATOM_NODE* atom, int id, const char* error_text);
BITSIO_EXPORT bool asmio_read_bool(const CDB_ATOM_NODE* atom, int id, const char* error_text);
BITSIO_EXPORT ulong32 asmio_read_uint(const CDB_ATOM_NODE* atom, int id, const char* error_text);
BITSIO_EXPORT long32 asmio_read_int(const CDB_ATOM_NODE* atom, int id, const char* error_text);

// The module's internal error (tag "ASMIO"); never returns.
[[noreturn]] BITSIO_EXPORT void asmio_internal_error(const std::string& text, const char* file, int line);
#define ASMIO_GROUP_FAIL(text) asmio_internal_error((text), __FILE__, __LINE__)
#define ASMIO_GROUP_CHECK(cond, text)                                                                        \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            asmio_internal_error((text), __FILE__, __LINE__);                                                \
    } while (0)

// ---------------------------------------------------------------------------------------------------------
// Per-family choices made in a constructor.

template <typename T> struct ASMIO_FAMILY_CASE {
    std::vector<int> families;
    T value;
};

// The value of the case that lists ASM_MODEL::s_base_family; none stops with `error_text`.
template <typename T>
T asmio_choose_by_family(std::initializer_list<ASMIO_FAMILY_CASE<T>> cases,
                         const char* error_text = "Unsupported Family") {
    const int family = static_cast<int>(ASM_MODEL::s_base_family);
    for (const ASMIO_FAMILY_CASE<T>& c : cases)
        for (int f : c.families)
            if (f == family)
                return c.value;
    asmio_internal_error(error_text, __FILE__, __LINE__);
}

// ---------------------------------------------------------------------------------------------------------
// The base of the groups.

class BITSIO_EXPORT ASMIO_IO_GROUP : public ASM_ARCH_GROUP {
public:
    explicit ASMIO_IO_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group,
                            long32 register_kind = ASMIO_NO_REGISTER_KIND);
    ~ASMIO_IO_GROUP() override;

    // Groups are tracked by the memory library under the module's tracker.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* object) noexcept;
    static void operator delete(void* object, const std::nothrow_t&) noexcept;

    // The register the group serves (ASMIO_NO_REGISTER_KIND when it serves the cell).
    long32 register_kind() const { return m_register_kind; }
    // The database arch group's type and index (-1: it has none).
    ulong32 group_type() const;
    long32 group_index() const;

protected:
    // Steps 1 and 3 of the per-atom work: nothing when the atom's block index is -1 (then no mask is
    // read), else the facts with the block's usage mask.
    std::optional<ASMIO_ATOM_FACTS> read_facts(CDB_ATOM_NODE* atom) const;
    // The element rule that decides for the atom, within this group's register kind and index.
    template <std::size_t N>
    const ASMIO_ELEMENT_RULE* match(const ASMIO_ELEMENT_RULE (&rules)[N], ASMIO_ATOM_FACTS& facts) const {
        return asmio_match_element(rules, rules + N, facts, m_register_kind, group_index());
    }
    const ASMIO_ELEMENT_RULE* match(const ASMIO_ELEMENT_RULE* begin, const ASMIO_ELEMENT_RULE* end,
                                    ASMIO_ATOM_FACTS& facts) const {
        return asmio_match_element(begin, end, facts, m_register_kind, group_index());
    }
    void write(const ASMIO_ATOM_FACTS& facts, ulong32 value, ASMDB_SETTING_STREAMS& streams) const {
        mux_select(static_cast<ulong32>(facts.index()), value, streams);
    }

    // The end of the phase of the groups that write the pins no atom occupies: `value_of` is asked for
    // every index i of the block type's pin-type list (an index without an entry is UNBONDED and
    // lengthens the walk by one) and its value is written at i unless it answers false. A pin type
    // outside 0..3 stops with "Unhandled pin type".
    using PIN_VALUE =
        std::function<bool(ulong32 index, ASMIO_MODULAR_IO_PIN_MODEL::IO_PIN_TYPE type, ulong32& value)>;
    void write_pin_list(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const PIN_VALUE& value_of,
                        ASMDB_SETTING_STREAMS& streams) const;

    long32 m_register_kind;
};

// Whether the groups that write unused pins take part in the end of the phase: 1 unless a netlist-facts
// object is registered whose periphery is not prewired.
BITSIO_EXPORT int asmio_unused_pins_query_end_of_phase();

// The pin types of a block type by index, as the end-of-phase walks read them: an index without an entry
// is UNBONDED and lengthens the list by one; a type outside 0..3 stops with "Unhandled pin type".
BITSIO_EXPORT std::vector<ASMIO_MODULAR_IO_PIN_MODEL::IO_PIN_TYPE>
asmio_pin_types_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);

// The pad's differential-input override (the bool option of assignment variable 714 on the pad atom's
// hierarchy name): false when the pad has no such option; on when its own option is on, or when the
// partner pad of its pair has the option on.
BITSIO_EXPORT bool asmio_option_714_on(const CDB_ATOM_NODE* pad_atom);

// ---------------------------------------------------------------------------------------------------------
// Factory rows.

// The factories built from rows.
enum ASMIO_FACTORY_ID : int {
    ASMIO_FACTORY_MIO,         // asmio_search_for_mio_arch_groups
    ASMIO_FACTORY_SUNDRAV_MIO, // asmio_search_for_sundrav_mio_arch_groups
    ASMIO_FACTORY_DQS,         // asmio_search_for_dqs_arch_groups
    ASMIO_FACTORY_VL5_DQS,     // asmio_search_for_vl5_dqs_arch_groups
    ASMIO_FACTORY_SUNDRAV_DQS, // asmio_search_for_sundrav_dqs_arch_groups
    ASMIO_FACTORY_COUNT
};

// What a row's creator receives.
struct ASMIO_FACTORY_ARGS {
    const ASMDB_ARCH_GROUP_BASE* arch_group;
    const CDB_CHIP_DB_ENTRY* chip;
    const FIO_PATH* path;
    bool flag; // the Sundra V user-family flag of the factories that take one
};

using ASMIO_GROUP_CREATOR = ASM_ARCH_GROUP* (*)(const ASMIO_FACTORY_ARGS& args, long32 register_kind);

// Type ids first..last create `class_name` through `create`, with `register_kind` where the class takes one.
struct ASMIO_FACTORY_ROW {
    ulong32 first_type;
    ulong32 last_type;
    const char* class_name;
    long32 register_kind;
    ASMIO_GROUP_CREATOR create;
};

// Tracked creation: null when the allocation fails.
template <typename T, typename... A> ASM_ARCH_GROUP* asmio_new_group(A&&... args) {
    if (mem_take_forced_failure())
        return nullptr;
    return new (std::nothrow) T(std::forward<A>(args)...);
}
template <typename T> ASM_ARCH_GROUP* asmio_create_plain(const ASMIO_FACTORY_ARGS& a, long32) {
    return asmio_new_group<T>(a.arch_group);
}
template <typename T> ASM_ARCH_GROUP* asmio_create_with_kind(const ASMIO_FACTORY_ARGS& a, long32 kind) {
    return asmio_new_group<T>(a.arch_group, kind);
}
template <typename T> ASM_ARCH_GROUP* asmio_create_with_flag(const ASMIO_FACTORY_ARGS& a, long32) {
    return asmio_new_group<T>(a.arch_group, a.flag);
}

#define ASMIO_ROW(first, last, CLASS)                                                                        \
    { (first), (last), #CLASS, ASMIO_NO_REGISTER_KIND, &asmio_create_plain<CLASS> }
#define ASMIO_ROW_KIND(first, last, CLASS, kind)                                                             \
    { (first), (last), #CLASS, (kind), &asmio_create_with_kind<CLASS> }
#define ASMIO_ROW_FLAG(first, last, CLASS)                                                                   \
    { (first), (last), #CLASS, ASMIO_NO_REGISTER_KIND, &asmio_create_with_flag<CLASS> }

// Registers a block of rows with a factory for the object's life: a static object of the file that
// holds the rows' classes (or a test's local one).
class BITSIO_EXPORT ASMIO_FACTORY_ROWS {
public:
    ASMIO_FACTORY_ROWS(ASMIO_FACTORY_ID factory, const ASMIO_FACTORY_ROW* rows, std::size_t count);
    template <std::size_t N>
    ASMIO_FACTORY_ROWS(ASMIO_FACTORY_ID factory, const ASMIO_FACTORY_ROW (&rows)[N])
        : ASMIO_FACTORY_ROWS(factory, rows, N) {}
    ~ASMIO_FACTORY_ROWS();
    ASMIO_FACTORY_ROWS(const ASMIO_FACTORY_ROWS&) = delete;
    ASMIO_FACTORY_ROWS& operator=(const ASMIO_FACTORY_ROWS&) = delete;

private:
    ASMIO_FACTORY_ID m_factory;
    const ASMIO_FACTORY_ROW* m_rows;
    std::size_t m_count;
};

// The row of a factory for a type id, null when no row lists it.
BITSIO_EXPORT const ASMIO_FACTORY_ROW* asmio_find_factory_row(ASMIO_FACTORY_ID factory, ulong32 type);
// Every row registered with a factory, ordered by first type id.
BITSIO_EXPORT std::vector<const ASMIO_FACTORY_ROW*> asmio_factory_rows(ASMIO_FACTORY_ID factory);
// Creates the group of the factory's row for the arch group's type; null when no row lists it.
BITSIO_EXPORT ASM_ARCH_GROUP* asmio_create_from_rows(ASMIO_FACTORY_ID factory,
                                                     const ASMIO_FACTORY_ARGS& args);

// The register kind of a group built by this module (ASMIO_NO_REGISTER_KIND for one without).
BITSIO_EXPORT long32 asmio_group_register_kind(const ASM_ARCH_GROUP* group);
