#include "bitsbase/asmdb_arch_group.h"

#include "msgcore/msg_internal_error.h"
#include "standin/standin_reset.h"

#include <sstream>

namespace {

struct ASMDB_CURRENT_ARCH_DATA {
    long32 index = -1;
    ASMDB_ARCH_GROUP_TYPE type = ASMDB_ARCH_GROUP_TYPE(0);
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BLOCK_NO_TYPE;
};

ASMDB_CURRENT_ARCH_DATA& current() {
    static ASMDB_CURRENT_ARCH_DATA s_current;
    return s_current;
}

void reset_current() {
    current() = ASMDB_CURRENT_ARCH_DATA();
}

const bool s_reset_registered = standin_register_reset("bitsbase arch groups", reset_current);

const char* form_name(ASMDB_SELECT_FORM form) {
    switch (form) {
    case ASMDB_SELECT_VECTOR:
        return "select_vector";
    case ASMDB_SELECT_WITH_FLAG:
        return "select_with_flag";
    case ASMDB_SELECT:
        return "select";
    case ASMDB_FIXARA_SELECT_WITH_FLAG:
        return "fixara_select_with_flag";
    case ASMDB_FIXARA_SELECT:
        return "fixara_select";
    case ASMDB_SELECT_BY_ENUM_NAME:
        return "select_by_enum_name";
    case ASMDB_SELECT_BY_ENUM_VALUE:
        return "select_by_enum_value";
    case ASMDB_FORCE_ALL_BITS_TO_ZERO:
        return "force_all_bits_to_zero";
    case ASMDB_SELECT_GROUP_WIDE:
        return "select_group_wide";
    }
    return "unknown_form";
}

// The table's bit of (index, setting); null when the table holds none. Out of line: most groups have no
// table, and their writes take the layout's short path.
[[gnu::noinline]] const DB_BIT_SETTING*
table_bit(const std::map<std::pair<ulong32, ulong32>, DB_BIT_SETTING>& table, ulong32 index,
          ulong32 setting) {
    auto it = table.find({index, setting});
    return it == table.end() ? nullptr : &it->second;
}

} // namespace

ASMDB_ARCH_GROUP_BASE::ASMDB_ARCH_GROUP_BASE(ASMDB_ARCH_GROUP_TYPE type,
                                             ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, long32 index)
    : m_type(type), m_block_type(block_type), m_index(index) {}

ASMDB_ARCH_GROUP_BASE::~ASMDB_ARCH_GROUP_BASE() = default;

void ASMDB_ARCH_GROUP_BASE::get_current_arch_data(long32* index, ASMDB_ARCH_GROUP_TYPE* type,
                                                  ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type) {
    if (index != nullptr)
        *index = current().index;
    if (type != nullptr)
        *type = current().type;
    if (block_type != nullptr)
        *block_type = current().block_type;
}

void ASMDB_ARCH_GROUP_BASE::note_current() const {
    current().index = m_index;
    current().type = m_type;
    current().block_type = m_block_type;
}

// Inlined into the writers, as append_setting below.
[[gnu::always_inline]] inline DB_BIT_SETTING ASMDB_ARCH_GROUP_BASE::bit_of(ulong32 index, ulong32 setting,
                                                                           bool block_level) const {
    if (!m_bit_table.empty())
        if (const DB_BIT_SETTING* bit = table_bit(m_bit_table, index, setting))
            return *bit;
    if (block_level)
        return DB_BIT_SETTING{setting, 1};
    if (setting >= m_bits_per_index)
        MSG_INTERNAL_ERROR::report("Setting outside the bits of the arch group", "ASMDB", __FILE__, __LINE__);
    // The group-wide select writes as block 0.
    std::uint64_t block = index == ASMDB_GROUP_WIDE_INDEX ? 0 : index;
    std::uint64_t address = std::uint64_t(m_base_address) + block * m_bits_per_index + setting;
    if (address > ZEN_ALL_ONES)
        MSG_INTERNAL_ERROR::report("Bit address of the arch group out of range", "ASMDB", __FILE__, __LINE__);
    return DB_BIT_SETTING{static_cast<ulong32>(address), 1};
}

// Inlined into its writers: the plain select of every bit write passes it. The binary layout's loop
// is out of line, so that the one-bit path needs no frame of its own.
[[gnu::always_inline]] inline void
ASMDB_ARCH_GROUP_BASE::append_setting(ulong32 index, ulong32 setting, ASMDB_SETTING_STREAMS& streams) const {
    if (m_binary)
        append_binary_setting(index, setting, streams);
    else
        streams.get_bit_settings().push_back(bit_of(index, setting, false));
}

bool ASMDB_ARCH_GROUP_BASE::holds_setting(ulong32 index, ulong32 setting) const {
    if (m_binary)
        return m_bits_per_index >= 32 || (setting >> m_bits_per_index) == 0;
    if (!m_bit_table.empty() && table_bit(m_bit_table, index, setting) != nullptr)
        return true;
    return setting < m_bits_per_index;
}

[[gnu::noinline]] void ASMDB_ARCH_GROUP_BASE::append_binary_setting(ulong32 index, ulong32 setting,
                                                                    ASMDB_SETTING_STREAMS& streams) const {
    if (m_bits_per_index < 32 && (setting >> m_bits_per_index) != 0)
        MSG_INTERNAL_ERROR::report("Setting outside the bits of the arch group", "ASMDB", __FILE__, __LINE__);
    for (ulong32 k = 0; k < m_bits_per_index; ++k) {
        DB_BIT_SETTING bit = bit_of(index, k, false);
        bit.value = (setting >> k) & 1u;
        streams.get_bit_settings().push_back(bit);
    }
}

void ASMDB_ARCH_GROUP_BASE::select_vector(ulong32 index, const std::vector<unsigned int>& values,
                                          ASMDB_SETTING_STREAMS& streams) const {
    note_current();
    for (std::size_t i = 0; i < values.size(); ++i) {
        DB_BIT_SETTING bit = bit_of(index, static_cast<ulong32>(i), false);
        bit.value = values[i] != 0;
        streams.get_bit_settings().push_back(bit);
    }
}

void ASMDB_ARCH_GROUP_BASE::select_with_flag(ulong32 index, ulong32 value, bool flag,
                                             ASMDB_SETTING_STREAMS& streams) const {
    note_current();
    DB_BIT_SETTING bit = bit_of(index, value, false);
    bit.value = flag;
    streams.get_bit_settings().push_back(bit);
}

void ASMDB_ARCH_GROUP_BASE::select(ulong32 index, ulong32 value, ASMDB_SETTING_STREAMS& streams) const {
    note_current();
    append_setting(index, value, streams);
}

void ASMDB_ARCH_GROUP_BASE::select_in_subspace(ulong32, ulong32 subspace_index, ulong32 value,
                                               ASMDB_SETTING_STREAMS& streams) const {
    select(subspace_index, value, streams);
}

void ASMDB_ARCH_GROUP_BASE::fixara_select_with_flag(ulong32 index, ulong32 value, bool flag,
                                                    ASMDB_SETTING_STREAMS& streams) const {
    note_current();
    DB_BIT_SETTING bit = bit_of(index, value, true);
    bit.value = flag;
    streams.get_bit_settings().push_back(bit);
}

void ASMDB_ARCH_GROUP_BASE::fixara_select(ulong32 index, ulong32 value,
                                          ASMDB_SETTING_STREAMS& streams) const {
    note_current();
    streams.get_bit_settings().push_back(bit_of(index, value, true));
}

void ASMDB_ARCH_GROUP_BASE::select_by_enum_name(ulong32 index, const std::string& name,
                                                ASMDB_SETTING_STREAMS& streams) const {
    note_current();
    auto it = m_enum_names.find(name);
    if (it == m_enum_names.end()) {
        std::string text = "Unknown setting name for the arch group: \"" + name + "\"";
        MSG_INTERNAL_ERROR::report(text.c_str(), "ASMDB", __FILE__, __LINE__);
    }
    append_setting(index, it->second, streams);
}

void ASMDB_ARCH_GROUP_BASE::select_by_enum_value(ulong32 index, unsigned int value,
                                                 ASMDB_SETTING_STREAMS& streams) const {
    note_current();
    append_setting(index, value, streams);
}

std::string ASMDB_ARCH_GROUP_BASE::get_setting_name(ulong32 index) const {
    auto it = m_setting_names.find(index);
    return it == m_setting_names.end() ? m_every_setting_name : it->second;
}

void ASMDB_ARCH_GROUP_BASE::force_all_bits_to_zero(ulong32 index, ASMDB_SETTING_STREAMS& streams) const {
    note_current();
    for (ulong32 setting = 0; setting < m_bits_per_index; ++setting) {
        DB_BIT_SETTING bit = bit_of(index, setting, false);
        bit.value = 0;
        streams.get_bit_settings().push_back(bit);
    }
    for (auto it = m_bit_table.lower_bound({index, m_bits_per_index});
         it != m_bit_table.end() && it->first.first == index; ++it)
        streams.get_bit_settings().push_back(DB_BIT_SETTING{it->second.addr, 0});
}

void ASMDB_ARCH_GROUP_BASE::select_group_wide(ulong32 value, ASMDB_SETTING_STREAMS& streams) const {
    note_current();
    append_setting(ASMDB_GROUP_WIDE_INDEX, value, streams);
}

void ASMDB_ARCH_GROUP_BASE::set_bit_layout(ulong32 base_address, ulong32 bits_per_index, bool binary) {
    m_base_address = base_address;
    m_bits_per_index = bits_per_index;
    m_binary = binary;
}

void ASMDB_ARCH_GROUP_BASE::set_setting_bit(ulong32 index, ulong32 setting, ulong32 address,
                                            unsigned char value) {
    m_bit_table[{index, setting}] = DB_BIT_SETTING{address, value};
}

void ASMDB_ARCH_GROUP_BASE::set_enum_name(const std::string& name, ulong32 setting) {
    m_enum_names[name] = setting;
}

void ASMDB_ARCH_GROUP_BASE::set_setting_name(ulong32 index, const std::string& name) {
    m_setting_names[index] = name;
}

DB_BIT_SETTING ASMDB_ARCH_GROUP_BASE::get_setting_bit(ulong32 index, ulong32 setting) const {
    return bit_of(index, setting, false);
}

bool operator==(const ASMDB_SELECT_RECORD& a, const ASMDB_SELECT_RECORD& b) {
    return a.type == b.type && a.group_index == b.group_index && a.index == b.index && a.form == b.form &&
           a.value == b.value && a.flag == b.flag && a.values == b.values && a.text == b.text;
}

std::string asmdb_to_string(const ASMDB_SELECT_RECORD& record) {
    std::ostringstream out;
    out << int(record.type) << '/' << record.group_index << ' ' << form_name(record.form) << '(';
    switch (record.form) {
    case ASMDB_SELECT_VECTOR:
        out << record.index << ", [";
        for (std::size_t i = 0; i < record.values.size(); ++i)
            out << (i ? "," : "") << record.values[i];
        out << ']';
        break;
    case ASMDB_SELECT_WITH_FLAG:
    case ASMDB_FIXARA_SELECT_WITH_FLAG:
        out << record.index << ", " << record.value << ", " << int(record.flag);
        break;
    case ASMDB_SELECT_BY_ENUM_NAME:
        out << record.index << ", \"" << record.text << '"';
        break;
    case ASMDB_FORCE_ALL_BITS_TO_ZERO:
        out << record.index;
        break;
    case ASMDB_SELECT_GROUP_WIDE:
        out << record.value;
        break;
    default:
        out << record.index << ", " << record.value;
        break;
    }
    out << ')';
    return out.str();
}

std::string asmdb_to_string(const std::vector<ASMDB_SELECT_RECORD>& records) {
    std::string text;
    for (const auto& record : records)
        text += asmdb_to_string(record) + "\n";
    return text;
}

ASMDB_RECORDING_ARCH_GROUP::ASMDB_RECORDING_ARCH_GROUP(ASMDB_ARCH_GROUP_TYPE type,
                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, long32 index,
                                                       std::vector<ASMDB_SELECT_RECORD>* shared_log)
    : ASMDB_ARCH_GROUP_BASE(type, block_type, index), m_log(shared_log ? shared_log : &m_records) {}

ASMDB_SELECT_RECORD ASMDB_RECORDING_ARCH_GROUP::record(ulong32 index, ASMDB_SELECT_FORM form, ulong32 value,
                                                       bool flag) const {
    ASMDB_SELECT_RECORD r;
    r.type = get_type();
    r.group_index = get_index();
    r.index = index;
    r.form = form;
    r.value = value;
    r.flag = flag;
    return r;
}

void ASMDB_RECORDING_ARCH_GROUP::select_vector(ulong32 index, const std::vector<unsigned int>& values,
                                               ASMDB_SETTING_STREAMS& streams) const {
    ASMDB_SELECT_RECORD r = record(index, ASMDB_SELECT_VECTOR);
    r.values = values;
    m_log->push_back(r);
    ASMDB_ARCH_GROUP_BASE::select_vector(index, values, streams);
}

void ASMDB_RECORDING_ARCH_GROUP::select_with_flag(ulong32 index, ulong32 value, bool flag,
                                                  ASMDB_SETTING_STREAMS& streams) const {
    m_log->push_back(record(index, ASMDB_SELECT_WITH_FLAG, value, flag));
    ASMDB_ARCH_GROUP_BASE::select_with_flag(index, value, flag, streams);
}

void ASMDB_RECORDING_ARCH_GROUP::select(ulong32 index, ulong32 value, ASMDB_SETTING_STREAMS& streams) const {
    m_log->push_back(record(index, ASMDB_SELECT, value));
    ASMDB_ARCH_GROUP_BASE::select(index, value, streams);
}

void ASMDB_RECORDING_ARCH_GROUP::fixara_select_with_flag(ulong32 index, ulong32 value, bool flag,
                                                         ASMDB_SETTING_STREAMS& streams) const {
    m_log->push_back(record(index, ASMDB_FIXARA_SELECT_WITH_FLAG, value, flag));
    ASMDB_ARCH_GROUP_BASE::fixara_select_with_flag(index, value, flag, streams);
}

void ASMDB_RECORDING_ARCH_GROUP::fixara_select(ulong32 index, ulong32 value,
                                               ASMDB_SETTING_STREAMS& streams) const {
    m_log->push_back(record(index, ASMDB_FIXARA_SELECT, value));
    ASMDB_ARCH_GROUP_BASE::fixara_select(index, value, streams);
}

void ASMDB_RECORDING_ARCH_GROUP::select_by_enum_name(ulong32 index, const std::string& name,
                                                     ASMDB_SETTING_STREAMS& streams) const {
    ASMDB_SELECT_RECORD r = record(index, ASMDB_SELECT_BY_ENUM_NAME);
    r.text = name;
    m_log->push_back(r);
    ASMDB_ARCH_GROUP_BASE::select_by_enum_name(index, name, streams);
}

void ASMDB_RECORDING_ARCH_GROUP::select_by_enum_value(ulong32 index, unsigned int value,
                                                      ASMDB_SETTING_STREAMS& streams) const {
    m_log->push_back(record(index, ASMDB_SELECT_BY_ENUM_VALUE, value));
    ASMDB_ARCH_GROUP_BASE::select_by_enum_value(index, value, streams);
}

void ASMDB_RECORDING_ARCH_GROUP::force_all_bits_to_zero(ulong32 index, ASMDB_SETTING_STREAMS& streams) const {
    m_log->push_back(record(index, ASMDB_FORCE_ALL_BITS_TO_ZERO));
    ASMDB_ARCH_GROUP_BASE::force_all_bits_to_zero(index, streams);
}

void ASMDB_RECORDING_ARCH_GROUP::select_group_wide(ulong32 value, ASMDB_SETTING_STREAMS& streams) const {
    m_log->push_back(record(0, ASMDB_SELECT_GROUP_WIDE, value));
    ASMDB_ARCH_GROUP_BASE::select_group_wide(value, streams);
}
