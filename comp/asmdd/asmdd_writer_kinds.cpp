// The engines of the writer kinds.
#define ASMDD_SOURCE "comp/asmdd/asmdd"
#include "asmdd_writer_kinds.h"

#include "atomsettings/cga_atom_defaults.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "compframe/cmp_setting_domains.h"
#include "bitsbase/asmdb_arch_group.h"
#include "ztl_enum_sys.h"

#include <algorithm>

namespace {

// The holder an enum setting is read into; the enum type itself is named by the row.
enum ASMDD_CGA_ENUM_VALUE : int {};
using ENUM_HOLDER = ZTL_ENUM_TYPE<ASMDD_CGA_ENUM_VALUE>;
const char* const ENUM_HOLDER_TRACKER = "ZTL_ENUM_TYPE";

int own_type(const ASMDB_ARCH_GROUP_BASE* arch_group) {
    return static_cast<int>(arch_group->get_type());
}

[[noreturn]] void unknown_type(const char* class_name, const char* source) {
    const std::string text = std::string("unknown arch_type for ") + class_name + " archgroup";
    ASMDD_ERROR_AT(source, text.c_str());
}

// The row of the group's type id in the class's table; a type the table does not hold stops.
template <typename TABLE>
auto own_row(const TABLE& table, const ASMDB_ARCH_GROUP_BASE* arch_group) -> decltype(&table.rows[0]) {
    const auto* row = asmdd::find_row(table.rows, own_type(arch_group));
    if (row == nullptr)
        unknown_type(table.class_name, table.source);
    return row;
}

// The enum setting of the atom through a holder allocated for the call; false when the atom has none.
bool read_enum(const CDB_ATOM_NODE* atom, int setting, int initial, const char* source, int* value) {
    ENUM_HOLDER* enum_base = mem_new_wrapper<ENUM_HOLDER>(ENUM_HOLDER_TRACKER, source, initial);
    if (enum_base == NULL)
        ASMDD_ERROR_AT(source, "enum_base != NULL");
    const bool read = ASM_MODEL::s_cga_interface->get_enum_data(atom, CGA_ENUM_DATA_ENUM(setting), enum_base);
    *value = enum_base->get_int_value();
    mem_delete_wrapper(enum_base, ENUM_HOLDER_TRACKER, source);
    return read;
}

// The enum type (text function) of a setting of an enum table, by the table's index of its settings;
// null for a setting the table does not name.
const char* text_type_of(const ASMDD_HD_ENUM_TABLE& table, int setting) {
    const ASMDD_HD_ENUM_ROW* row =
        asmdd::find_row_by(table.rows, setting, [](const ASMDD_HD_ENUM_ROW& r) { return r.setting; });
    return row != nullptr ? row->enum_type : nullptr;
}

const char* read_failure(ASMDD_PL_MAP_KIND kind) {
    switch (kind) {
    case ASMDD_PL_ENUM:
        return "Failed to get enum data from atom.";
    case ASMDD_PL_INT:
        return "Failed to get int data from atom.";
    default:
        return "Failed to get time data from atom.";
    }
}

} // namespace

bool ASMDD_PL_KIND_TRAITS<ASMDD_PL_ENUM>::read(const CDB_ATOM_NODE* atom, int setting, const char* source,
                                               KEY* key) {
    return read_enum(atom, setting, -1, source, key);
}
bool ASMDD_PL_KIND_TRAITS<ASMDD_PL_INT>::read(const CDB_ATOM_NODE* atom, int setting, const char*, KEY* key) {
    *key = -1;
    return ASM_MODEL::s_cga_interface->get_int_data(atom, CGA_INT_DATA_ENUM(setting), key);
}
bool ASMDD_PL_KIND_TRAITS<ASMDD_PL_TIME>::read(const CDB_ATOM_NODE* atom, int setting, const char*,
                                               KEY* key) {
    *key = BIG_TIME();
    return ASM_MODEL::s_cga_interface->get_time_data(atom, CGA_TIME_DATA_ENUM(setting), key);
}

namespace asmdd {

int base_family() {
    return static_cast<int>(ASM_MODEL::s_base_family);
}

void stop(const char* text, const char* source, int line) {
    MSG_INTERNAL_ERROR::report(text, ASMDD_TAG, source, line);
}

} // namespace asmdd

// ---------------------------------------------------------------------------------------------------------
// PLL writers

ASMDD_PL_BOOL_WRITER::ASMDD_PL_BOOL_WRITER(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                           const ASMDD_PL_BOOL_TABLE& table)
    : ASMDD_ARCH_GROUP(arch_group), m_table(table) {}

void ASMDD_PL_BOOL_WRITER::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = writer_block_index(atom, ASMDD_RESOLVED_INDEX);
    if (index == -1)
        return;
    const ASMDD_PL_BOOL_ROW* row = own_row(m_table, m_asmdb_arch_group);
    bool value = false;
    if (!ASM_MODEL::s_cga_interface->get_bool_data(atom, CGA_BOOL_DATA_ENUM(row->setting), &value))
        ASMDD_ERROR_AT(m_table.source, "Failed to get bool data from atom.");
    mux_select(static_cast<ulong32>(index), value ? row->if_true : row->if_false, streams);
}

template <ASMDD_PL_MAP_KIND KIND>
ASMDD_PL_MAP_WRITER<KIND>::ASMDD_PL_MAP_WRITER(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                               const ASMDD_PL_MAP_TABLE<KIND>& table)
    : ASMDD_ARCH_GROUP(arch_group), m_table(table), m_maps(table.maps.size()) {
    for (std::size_t m = 0; m < table.maps.size(); ++m)
        asmdd::fill_checked(m_maps[m], table.maps[m].pairs, ASMDD_PL_KIND_TRAITS<KIND>::key,
                            table.maps[m].check_name, table.source);
}

template <ASMDD_PL_MAP_KIND KIND>
void ASMDD_PL_MAP_WRITER<KIND>::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = writer_block_index(atom, ASMDD_RESOLVED_INDEX);
    if (index == -1)
        return;
    const ASMDD_PL_MAP_ROW* row = own_row(m_table, m_asmdb_arch_group);
    KEY key{};
    if (!ASMDD_PL_KIND_TRAITS<KIND>::read(atom, row->setting, m_table.source, &key))
        ASMDD_ERROR_AT(m_table.source, read_failure(KIND));
    if (row->map < 0 || static_cast<std::size_t>(row->map) >= m_maps.size())
        ASMDD_ERROR_AT(m_table.source, "Cannot get equivalent value for unknown cga");
    const auto& map = m_maps[row->map];
    const auto rslt_iter = map.find(key);
    if (rslt_iter == map.end()) {
        const std::string text = std::string("rslt_iter != ") + m_table.maps[row->map].member + ".end()";
        ASMDD_ERROR_AT(m_table.source, text.c_str());
    }
    mux_select(static_cast<ulong32>(index), static_cast<ulong32>(rslt_iter->second), streams);
}

template class BITSTAB_EXPORT ASMDD_PL_MAP_WRITER<ASMDD_PL_ENUM>;
template class BITSTAB_EXPORT ASMDD_PL_MAP_WRITER<ASMDD_PL_INT>;
template class BITSTAB_EXPORT ASMDD_PL_MAP_WRITER<ASMDD_PL_TIME>;

// ---------------------------------------------------------------------------------------------------------
// Transceiver writers

ASMDD_HD_BITVEC_WRITER::ASMDD_HD_BITVEC_WRITER(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                               const ASMDD_HD_BITVEC_TABLE& table)
    : ASMDD_ARCH_GROUP(arch_group), m_table(table) {}

void ASMDD_HD_BITVEC_WRITER::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = writer_block_index(atom, m_table.index_rule);
    if (index == -1)
        return;
    const ASMDD_HD_BITVEC_ROW* row = own_row(m_table, m_asmdb_arch_group);
    ZTL_BOOL_VECTOR bits;
    if (!ASM_MODEL::s_cga_interface->get_bitvec_data(atom, CGA_BITVEC_DATA_ENUM(row->setting), &bits))
        ASMDD_ERROR_AT(m_table.source, "Failed to get bitvec data from atom.");
    vector_mux_select(static_cast<ulong32>(index), bits, streams);
}

ASMDD_HD_ENUM_WRITER::ASMDD_HD_ENUM_WRITER(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                           const ASMDD_HD_ENUM_TABLE& table)
    : ASMDD_ARCH_GROUP(arch_group), m_table(table), m_maps(table.maps.size()) {
    for (std::size_t m = 0; m < table.maps.size(); ++m) {
        ASMDD_MAPPER<std::string, std::string> mapper(&m_maps[m]);
        for (const auto& pair : table.maps[m].pairs)
            mapper(pair.first, pair.second);
    }
}

void ASMDD_HD_ENUM_WRITER::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = writer_block_index(atom, m_table.index_rule);
    if (index == -1)
        return;
    const ASMDD_HD_ENUM_ROW* row = own_row(m_table, m_asmdb_arch_group);
    int value = -1;
    if (!read_enum(atom, row->setting, row->initial, m_table.source, &value))
        ASMDD_ERROR_AT(m_table.source, "Failed to get enum data from atom.");
    // The text function of the setting: the enum type the table's setting index gives.
    const char* enum_type = text_type_of(m_table, row->setting);
    if (enum_type == nullptr)
        ASMDD_ERROR_AT(m_table.source, "Cannot get equivalent value for unknown cga");
    // The library's text is written as it is; the database group selects the configuration by it.
    std::string setting_text = astr_get_user_string(enum_type, value);
    if (row->map >= 0) {
        const auto& map = m_maps.at(static_cast<std::size_t>(row->map));
        const auto it = map.find(setting_text);
        if (it == map.end())
            ASMDD_ERROR_AT(m_table.source, m_table.maps[row->map].failure);
        setting_text = it->second;
    }
    mux_select_cga_enum(static_cast<ulong32>(index), setting_text, streams);
}

ASMDD_HD_UINT_WRITER::ASMDD_HD_UINT_WRITER(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                           const ASMDD_HD_UINT_TABLE& table)
    : ASMDD_ARCH_GROUP(arch_group), m_table(table), m_maps(table.maps.size()) {
    for (std::size_t m = 0; m < table.maps.size(); ++m) {
        ASMDD_MAPPER<unsigned, std::string> mapper(&m_maps[m]);
        for (const auto& pair : table.maps[m])
            mapper(pair.first, pair.second);
    }
}

void ASMDD_HD_UINT_WRITER::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = writer_block_index(atom, ASMDD_RESOLVED_INDEX);
    if (index == -1)
        return;
    const ASMDD_HD_UINT_ROW* row = own_row(m_table, m_asmdb_arch_group);
    ulong32 value = 0;
    if (!ASM_MODEL::s_cga_interface->get_uint_data(atom, CGA_UINT_DATA_ENUM(row->setting), &value))
        ASMDD_ERROR_AT(m_table.source, m_table.read_failure);
    if (row->map < 0 || static_cast<std::size_t>(row->map) >= m_maps.size())
        ASMDD_ERROR_AT(m_table.source, "Cannot get equivalent value for unknown cga_uint");
    const auto& map = m_maps[row->map];
    const auto it = map.find(static_cast<unsigned>(value));
    if (it == map.end()) {
        const std::string text = std::string("Cannot find legal attribute setting on ") + row->name;
        ASMDD_ERROR_AT(m_table.source, text.c_str());
    }
    mux_select_cga_enum(static_cast<ulong32>(index), it->second, streams);
}

// ---------------------------------------------------------------------------------------------------------
// The setting domains of the writer tables

const std::vector<int>& asmdd::writer_families() {
    static const std::vector<int> s_families = {8, 48};
    return s_families;
}

namespace {

// The module's domains leave the registry when the library is unloaded.
const CMP_DOMAIN_OWNER s_domain_owner(ASMDD_TAG);

CMP_SETTING_DOMAIN writer_domain(CGA_DATA_KIND kind, int setting, const std::vector<long long>& values,
                                 const char* class_name, const std::vector<int>& families) {
    CMP_SETTING_DOMAIN domain{kind, setting, cmp_ranges_of(values),
                              std::string("a value that ") + class_name + " writes"};
    domain.families = families;
    return domain;
}

// A table that maps no value (an enum type without texts) reaches no atom a project can give it: it
// has no domain.
bool register_writer_domains(std::vector<CMP_SETTING_DOMAIN> domains) {
    domains.erase(std::remove_if(domains.begin(), domains.end(),
                                 [](const CMP_SETTING_DOMAIN& domain) { return domain.values.empty(); }),
                  domains.end());
    return cmp_register_setting_domains(ASMDD_TAG, std::move(domains));
}

template <ASMDD_PL_MAP_KIND KIND>
bool register_map_domains(const ASMDD_PL_MAP_TABLE<KIND>& table, CGA_DATA_KIND kind,
                          const std::vector<int>& families) {
    std::vector<CMP_SETTING_DOMAIN> domains;
    for (const ASMDD_PL_MAP_ROW& row : table.rows) {
        if (row.map < 0 || static_cast<std::size_t>(row.map) >= table.maps.size())
            continue;
        std::vector<long long> keys;
        for (const auto& pair : table.maps[row.map].pairs)
            keys.push_back(static_cast<long long>(pair.first));
        domains.push_back(writer_domain(kind, row.setting, keys, table.class_name, families));
    }
    return register_writer_domains(std::move(domains));
}

} // namespace

bool asmdd::register_domains(const ASMDD_HD_BITVEC_TABLE& table, const std::vector<int>& families) {
    std::vector<CMP_SETTING_DOMAIN> domains;
    for (const ASMDD_HD_BITVEC_ROW& row : table.rows)
        for (const CGA_ATOM_DEFAULT& entry : cga_atom_defaults()) {
            if (entry.kind != CGA_KIND_BITVEC || entry.id != row.setting)
                continue;
            CMP_SETTING_DOMAIN domain{CGA_KIND_BITVEC,
                                      row.setting,
                                      {{0, entry.value}},
                                      std::string("no longer than the field ") + table.class_name +
                                          " writes"};
            domain.measure = CMP_DOMAIN_MEASURE::LENGTH;
            domain.role = static_cast<int>(entry.role);
            domain.families = families;
            domains.push_back(std::move(domain));
        }
    return cmp_register_setting_domains(ASMDD_TAG, std::move(domains));
}

bool asmdd::register_domains(const ASMDD_HD_UINT_TABLE& table, const std::vector<int>& families) {
    std::vector<CMP_SETTING_DOMAIN> domains;
    for (const ASMDD_HD_UINT_ROW& row : table.rows) {
        if (row.map < 0 || static_cast<std::size_t>(row.map) >= table.maps.size())
            continue;
        std::vector<long long> values;
        for (const auto& pair : table.maps[row.map])
            values.push_back(pair.first);
        domains.push_back(writer_domain(CGA_KIND_UINT, row.setting, values, table.class_name, families));
    }
    return register_writer_domains(std::move(domains));
}

bool asmdd::register_domains(const ASMDD_HD_ENUM_TABLE& table, const std::vector<int>& families) {
    std::vector<CMP_SETTING_DOMAIN> domains;
    for (const ASMDD_HD_ENUM_ROW& row : table.rows) {
        // The text function of a setting is the first row's that reads it, as the writer looks it up.
        const ASMDD_HD_ENUM_ROW* text_row = nullptr;
        for (const ASMDD_HD_ENUM_ROW& r : table.rows)
            if (r.setting == row.setting) {
                text_row = &r;
                break;
            }
        if (text_row->enum_type == nullptr)
            continue;
        std::vector<long long> values;
        for (int value : astr_get_enum_values(text_row->enum_type)) {
            if (row.map >= 0) {
                const char* user = astr_lookup_user_string(text_row->enum_type, value);
                const auto& pairs = table.maps.at(static_cast<std::size_t>(row.map)).pairs;
                if (std::none_of(pairs.begin(), pairs.end(),
                                 [user](const auto& pair) { return std::string(pair.first) == user; }))
                    continue;
            }
            values.push_back(value);
        }
        CMP_SETTING_DOMAIN domain = writer_domain(CGA_KIND_ENUM, row.setting, values, table.class_name, families);
        domain.what = std::string("a value of ") + text_row->enum_type + " that " + table.class_name + " writes";
        domains.push_back(std::move(domain));
    }
    return register_writer_domains(std::move(domains));
}

bool asmdd::register_domains(const ASMDD_PL_MAP_TABLE<ASMDD_PL_ENUM>& table, const std::vector<int>& families) {
    return register_map_domains(table, CGA_KIND_ENUM, families);
}

bool asmdd::register_domains(const ASMDD_PL_MAP_TABLE<ASMDD_PL_INT>& table, const std::vector<int>& families) {
    return register_map_domains(table, CGA_KIND_INT, families);
}

bool asmdd::register_domains(const ASMDD_PL_MAP_TABLE<ASMDD_PL_TIME>& table,
                             const std::vector<int>& families) {
    std::vector<CMP_SETTING_DOMAIN> domains;
    for (const ASMDD_PL_MAP_ROW& row : table.rows) {
        if (row.map < 0 || static_cast<std::size_t>(row.map) >= table.maps.size())
            continue;
        std::vector<long long> delays;
        for (const auto& pair : table.maps[row.map].pairs)
            delays.push_back(cmp_delay_picoseconds(pair.first));
        // The roles whose default of the number is a delay of the map: another role's string of the
        // same number is no delay of this writer.
        for (const CGA_ATOM_DEFAULT& entry : cga_atom_defaults()) {
            if (entry.kind != CGA_KIND_STRING || entry.id != row.setting || entry.text == nullptr ||
                std::find(delays.begin(), delays.end(), cmp_delay_picoseconds(entry.text)) == delays.end())
                continue;
            CMP_SETTING_DOMAIN domain =
                writer_domain(CGA_KIND_TIME, row.setting, delays, table.class_name, families);
            domain.what = std::string("a delay that ") + table.class_name + " writes";
            domain.role = static_cast<int>(entry.role);
            domains.push_back(std::move(domain));
        }
    }
    return register_writer_domains(std::move(domains));
}
