// The writer kinds of the generated setting writers: one engine per kind, each class of a kind a table.
//
// A writer reads one atom setting, chosen by its arch group's type id, and writes it:
//   PLL ("PL") kinds, written as a register value with the plain mux_select:
//     ASMDD_PL_BOOL_WRITER   a bool, as 0/1 or the row's two values;
//     ASMDD_PL_MAP_WRITER<K> an enum, int or time setting through one of the class's constant maps;
//   transceiver ("HD") kinds:
//     ASMDD_HD_BITVEC_WRITER a bit vector, bit i as setting i (vector_mux_select);
//     ASMDD_HD_ENUM_WRITER   an enum, as the setting text of its value (or that text mapped once more);
//     ASMDD_HD_UINT_WRITER   an unsigned value, as the text a value table gives it.
// An atom that does not lie in a block of the group is skipped before anything is read: nothing is read,
// written or reported. A type id the class's table does not hold is "unknown arch_type for <CLASS>
// archgroup", reported only for an atom of the group.
//
// A class of a kind is its table and a constructor:
//     class ASMDD_HD_G3PCS_TX_CHNL_BITVEC_TO_BITVEC : public ASMDD_HD_BITVEC_WRITER {
//     public:
//         explicit ASMDD_HD_G3PCS_TX_CHNL_BITVEC_TO_BITVEC(const ASMDB_ARCH_GROUP_BASE* g)
//             : ASMDD_HD_BITVEC_WRITER(g, TABLE) {}   // TABLE: a static const ASMDD_HD_BITVEC_TABLE
//     };
//     ASMDD_REGISTER_GROUP(ASMDD_HD_G3PCS_TX_CHNL_BITVEC_TO_BITVEC)
// A class whose rows depend on the family picks its table in its constructor (asmdd::table_for_family).
#pragma once

#include "asmdd_mapper.h"
#include "timevalue/big_time.h"

#include <initializer_list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CDB_ATOM_NODE;

namespace asmdd {

// The first row of the constant table `rows` whose key (`key_of` of the row) is `key`; null when none is.
// Each table is indexed by that key once, so that a lookup takes constant time.
template <typename ROW, typename KEY_OF>
const ROW* find_row_by(const std::vector<ROW>& rows, int key, KEY_OF key_of) {
    static std::unordered_map<const std::vector<ROW>*, std::unordered_map<int, const ROW*>> s_indexes;
    auto index = s_indexes.find(&rows);
    if (index == s_indexes.end()) {
        std::unordered_map<int, const ROW*> rows_by_key;
        for (const ROW& row : rows)
            rows_by_key.emplace(key_of(row), &row);
        index = s_indexes.emplace(&rows, std::move(rows_by_key)).first;
    }
    const auto found = index->second.find(key);
    return found == index->second.end() ? nullptr : found->second;
}

// The first row of `rows` whose type is `type`; null when none is.
template <typename ROW> const ROW* find_row(const std::vector<ROW>& rows, int type) {
    return find_row_by(rows, type, [](const ROW& row) { return row.type; });
}

// The base family of the run (ASM_MODEL::s_base_family).
BITSTAB_EXPORT int base_family();
[[noreturn]] BITSTAB_EXPORT void stop(const char* text, const char* source, int line);

// The table of the run's base family; another family stops with `text` ("unknown family for <CLASS>" by
// custom) under `source`.
template <typename TABLE>
const TABLE& table_for_family(std::initializer_list<std::pair<int, const TABLE*>> tables, const char* text,
                              const char* source) {
    for (const auto& entry : tables)
        if (entry.first == base_family())
            return *entry.second;
    stop(text, source, __LINE__);
}

} // namespace asmdd

// ---------------------------------------------------------------------------------------------------------
// PLL writers

// A bool setting: false writes if_false, true writes if_true.
struct ASMDD_PL_BOOL_ROW {
    int type;
    int setting;
    ulong32 if_false = 0;
    ulong32 if_true = 1;
};
struct ASMDD_PL_BOOL_TABLE {
    const char* class_name;
    const char* source;
    std::vector<ASMDD_PL_BOOL_ROW> rows;
};

class BITSTAB_EXPORT ASMDD_PL_BOOL_WRITER : public ASMDD_ARCH_GROUP {
public:
    ASMDD_PL_BOOL_WRITER(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASMDD_PL_BOOL_TABLE& table);
    ~ASMDD_PL_BOOL_WRITER() override = default;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    const ASMDD_PL_BOOL_TABLE& m_table;
};

// The setting kinds a PLL map writer reads: the key its maps are searched with, and how a generated
// pair's key is written in the table.
enum ASMDD_PL_MAP_KIND : int { ASMDD_PL_ENUM = 0, ASMDD_PL_INT = 1, ASMDD_PL_TIME = 2 };
template <ASMDD_PL_MAP_KIND KIND> struct ASMDD_PL_KIND_TRAITS;
template <> struct ASMDD_PL_KIND_TRAITS<ASMDD_PL_ENUM> {
    using KEY = int; // the enum value
    using TABLE_KEY = int;
    static KEY key(TABLE_KEY k) { return k; }
    // The setting of the atom; false when it has none.
    static bool read(const CDB_ATOM_NODE* atom, int setting, const char* source, KEY* key);
};
template <> struct ASMDD_PL_KIND_TRAITS<ASMDD_PL_INT> {
    using KEY = long32;
    using TABLE_KEY = long32;
    static KEY key(TABLE_KEY k) { return k; }
    // The setting of the atom; false when it has none.
    static bool read(const CDB_ATOM_NODE* atom, int setting, const char* source, KEY* key);
};
template <> struct ASMDD_PL_KIND_TRAITS<ASMDD_PL_TIME> {
    using KEY = BIG_TIME;
    using TABLE_KEY = const char*; // "150 ps"
    static KEY key(TABLE_KEY k) { return BIG_TIME(k, TIME_UNIT_PS, true); }
    // The setting of the atom; false when it has none.
    static bool read(const CDB_ATOM_NODE* atom, int setting, const char* source, KEY* key);
};

// One constant map of a class: its member name (named when a value is missing), the name its size check
// gives (the enum type for an enum map, else the member) and its generated pairs.
template <ASMDD_PL_MAP_KIND KIND> struct ASMDD_PL_MAP_DEF {
    const char* member;
    const char* check_name;
    std::vector<std::pair<typename ASMDD_PL_KIND_TRAITS<KIND>::TABLE_KEY, int>> pairs;
};
// A setting read through map `map` of the class.
struct ASMDD_PL_MAP_ROW {
    int type;
    int setting;
    int map;
};
template <ASMDD_PL_MAP_KIND KIND> struct ASMDD_PL_MAP_TABLE {
    const char* class_name;
    const char* source;
    std::vector<ASMDD_PL_MAP_ROW> rows;
    std::vector<ASMDD_PL_MAP_DEF<KIND>> maps; // in declaration order
};

template <ASMDD_PL_MAP_KIND KIND> class BITSTAB_EXPORT ASMDD_PL_MAP_WRITER : public ASMDD_ARCH_GROUP {
public:
    using KEY = typename ASMDD_PL_KIND_TRAITS<KIND>::KEY;

    // Fills every map and checks its size.
    ASMDD_PL_MAP_WRITER(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASMDD_PL_MAP_TABLE<KIND>& table);
    ~ASMDD_PL_MAP_WRITER() override = default;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    const ASMDD_PL_MAP_TABLE<KIND>& m_table;
    std::vector<std::map<KEY, int>> m_maps;
};

using ASMDD_PL_ENUM_WRITER = ASMDD_PL_MAP_WRITER<ASMDD_PL_ENUM>;
using ASMDD_PL_INT_WRITER = ASMDD_PL_MAP_WRITER<ASMDD_PL_INT>;
using ASMDD_PL_TIME_WRITER = ASMDD_PL_MAP_WRITER<ASMDD_PL_TIME>;

// ---------------------------------------------------------------------------------------------------------
// Transceiver writers

// A bit-vector setting.
struct ASMDD_HD_BITVEC_ROW {
    int type;
    int setting;
};
struct ASMDD_HD_BITVEC_TABLE {
    const char* class_name;
    const char* source;
    ASMDD_INDEX_RULE index_rule;
    std::vector<ASMDD_HD_BITVEC_ROW> rows;
};

class BITSTAB_EXPORT ASMDD_HD_BITVEC_WRITER : public ASMDD_ARCH_GROUP {
public:
    ASMDD_HD_BITVEC_WRITER(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASMDD_HD_BITVEC_TABLE& table);
    ~ASMDD_HD_BITVEC_WRITER() override = default;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    const ASMDD_HD_BITVEC_TABLE& m_table;
};

// An enum setting, written as the user text of its value in the text registry for enum type
// `enum_type` (a CDB_..._ENUM name); the holder starts at `initial`. With `map` other than -1 the text is
// looked up in text map `map` of the table and the map's value is written.
struct ASMDD_HD_ENUM_ROW {
    int type;
    int setting;
    const char* enum_type;
    int initial = -1;
    int map = -1;
};
// A text-to-text map; a text it does not hold stops with `failure`.
struct ASMDD_HD_TEXT_MAP_DEF {
    const char* failure;
    std::vector<std::pair<const char*, const char*>> pairs;
};
struct ASMDD_HD_ENUM_TABLE {
    const char* class_name;
    const char* source;
    ASMDD_INDEX_RULE index_rule;
    std::vector<ASMDD_HD_ENUM_ROW> rows;
    std::vector<ASMDD_HD_TEXT_MAP_DEF> maps = {};
};

class BITSTAB_EXPORT ASMDD_HD_ENUM_WRITER : public ASMDD_ARCH_GROUP {
public:
    ASMDD_HD_ENUM_WRITER(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASMDD_HD_ENUM_TABLE& table);
    ~ASMDD_HD_ENUM_WRITER() override = default;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    const ASMDD_HD_ENUM_TABLE& m_table;
    std::vector<std::map<std::string, std::string>> m_maps;
};

// An unsigned setting, written as the text value map `map` gives it; `name` is the setting's CGA name
// for the failure "Cannot find legal attribute setting on <name>".
struct ASMDD_HD_UINT_ROW {
    int type;
    int setting;
    const char* name;
    int map;
};
struct ASMDD_HD_UINT_TABLE {
    const char* class_name;
    const char* source;
    const char* read_failure; // the text of a failed read
    std::vector<ASMDD_HD_UINT_ROW> rows;
    std::vector<std::vector<std::pair<unsigned, const char*>>> maps;
};

class BITSTAB_EXPORT ASMDD_HD_UINT_WRITER : public ASMDD_ARCH_GROUP {
public:
    ASMDD_HD_UINT_WRITER(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASMDD_HD_UINT_TABLE& table);
    ~ASMDD_HD_UINT_WRITER() override = default;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    const ASMDD_HD_UINT_TABLE& m_table;
    std::vector<std::map<unsigned, std::string>> m_maps;
};

// ---------------------------------------------------------------------------------------------------------
// The setting domains of the writer tables: what a table maps (a PLL map's keys, an unsigned value table's
// values, an enum's values that have a setting text and, through a text map, a text the map holds) is
// what the host holds the project's values against before any group runs. Registered once, when the
// library is loaded, for the base families whose databases list the module's writers.

namespace asmdd {

// 8 and 48 (a function, for the registrations of other files at load).
BITSTAB_EXPORT const std::vector<int>& writer_families();

// A bit-vector table's settings that have a catalogue default: a vector no longer than that default (the
// width of the field the device's database gives the row), on atoms of the default's role. A longer one
// would write past its arch group.
BITSTAB_EXPORT bool register_domains(const ASMDD_HD_BITVEC_TABLE& table, const std::vector<int>& families);
BITSTAB_EXPORT bool register_domains(const ASMDD_HD_UINT_TABLE& table,
                                     const std::vector<int>& families = writer_families());
BITSTAB_EXPORT bool register_domains(const ASMDD_HD_ENUM_TABLE& table,
                                     const std::vector<int>& families = writer_families());
BITSTAB_EXPORT bool register_domains(const ASMDD_PL_MAP_TABLE<ASMDD_PL_ENUM>& table,
                                     const std::vector<int>& families = writer_families());
BITSTAB_EXPORT bool register_domains(const ASMDD_PL_MAP_TABLE<ASMDD_PL_INT>& table,
                                     const std::vector<int>& families = writer_families());
// A delay table's settings that have a catalogue default among its map's delays: a delay its map holds,
// on atoms of the default's role (a time is the string setting of its number, which atoms of other roles
// use for other texts).
BITSTAB_EXPORT bool register_domains(const ASMDD_PL_MAP_TABLE<ASMDD_PL_TIME>& table,
                                     const std::vector<int>& families = writer_families());

} // namespace asmdd

// Registers the domains of a table of the file, at namespace scope after the table.
#define ASMDD_REGISTER_DOMAINS(TABLE)                                                                        \
    namespace {                                                                                              \
    [[maybe_unused]] const bool asmdd_domains_##TABLE = asmdd::register_domains(TABLE);                     \
    }
// The same for a table of one base family (asmdd::table_for_family).
#define ASMDD_REGISTER_FAMILY_DOMAINS(TABLE, FAMILY)                                                         \
    namespace {                                                                                              \
    [[maybe_unused]] const bool asmdd_domains_##TABLE = asmdd::register_domains(TABLE, {FAMILY});            \
    }
