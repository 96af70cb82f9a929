#include "bitsbase/asmdb_translator.h"

#include "msgcore/msg_internal_error.h"
#include "standin/standin_reset.h"

#include <climits>
#include <map>
#include <utility>

namespace {

struct ASMDB_NAME_ENTRY {
    std::string name;
    std::string user_text;
};

// The names of one kind of number.
class ASMDB_NAME_TABLE {
public:
    explicit ASMDB_NAME_TABLE(const char* prefix) : m_prefix(prefix) {}

    void add(int value, const std::string& name, const std::string& user_text) {
        int parsed = 0;
        if (name.empty() || parse_prefixed(name, parsed)) {
            std::string text = "Illegal name for a database number: \"" + name + "\"";
            MSG_INTERNAL_ERROR::report(text.c_str(), "ASMDB", __FILE__, __LINE__);
        }
        auto taken = m_by_name.find(name);
        if (taken != m_by_name.end() && taken->second != value) {
            std::string text = "Database name given to two numbers: \"" + name + "\"";
            MSG_INTERNAL_ERROR::report(text.c_str(), "ASMDB", __FILE__, __LINE__);
        }
        auto old = m_by_value.find(value);
        if (old != m_by_value.end())
            m_by_name.erase(old->second.name);
        m_by_value[value] = ASMDB_NAME_ENTRY{name, user_text.empty() ? name : user_text};
        m_by_name[name] = value;
    }

    std::string name(int value) const {
        auto it = m_by_value.find(value);
        return it != m_by_value.end() ? it->second.name : m_prefix + std::to_string(value);
    }

    std::string user_text(int value) const {
        auto it = m_by_value.find(value);
        return it != m_by_value.end() ? it->second.user_text : m_prefix + std::to_string(value);
    }

    bool find(const std::string& name, int& value) const {
        auto it = m_by_name.find(name);
        if (it != m_by_name.end()) {
            value = it->second;
            return true;
        }
        return parse_prefixed(name, value);
    }

    void clear() {
        m_by_value.clear();
        m_by_name.clear();
    }

private:
    // "<prefix><decimal>" as name() spells it: an optional '-', no leading zeros.
    bool parse_prefixed(const std::string& name, int& value) const {
        if (name.compare(0, m_prefix.size(), m_prefix) != 0)
            return false;
        std::string digits = name.substr(m_prefix.size());
        bool negative = !digits.empty() && digits[0] == '-';
        if (negative)
            digits.erase(0, 1);
        if (digits.empty() || digits.size() > 10 || (digits[0] == '0' && (digits.size() > 1 || negative)))
            return false;
        long long v = 0;
        for (char c : digits) {
            if (c < '0' || c > '9')
                return false;
            v = v * 10 + (c - '0');
        }
        v = negative ? -v : v;
        if (v < INT_MIN || v > INT_MAX)
            return false;
        value = static_cast<int>(v);
        return true;
    }

    std::string m_prefix;
    std::map<int, ASMDB_NAME_ENTRY> m_by_value;
    std::map<std::string, int> m_by_name;
};

struct ASMDB_NAMES {
    ASMDB_NAME_TABLE block_types{"BLOCK_TYPE_"};
    ASMDB_NAME_TABLE arch_group_types{"ARCH_GROUP_TYPE_"};
    ASMDB_NAME_TABLE dirt_types{"DIRT_TYPE_"};
};

void add_built_in_names(ASMDB_NAMES& names) {
    const std::pair<int, const char*> block_types[] = {{BLOCK_NO_TYPE, "BLOCK_NO_TYPE"},
                                                       {BLOCK_MEAB, "BLOCK_MEAB"},
                                                       {BLOCK_MAC, "BLOCK_MAC"},
                                                       {66, "BLOCK_GX_QUAD"},
                                                       {BLOCK_DEVICE, "BLOCK_DEVICE"}};
    const std::pair<int, const char*> arch_group_types[] = {
        {ASMDB_AT_MIO_DQS_CLOCK_TO_CORE_SELECT, "ASMDB_AT_MIO_DQS_CLOCK_TO_CORE_SELECT"},
        {ASMDB_AT_MIO_DQS_CLOCK_DIVIDER_DQS_BUS_SELECT, "ASMDB_AT_MIO_DQS_CLOCK_DIVIDER_DQS_BUS_SELECT"},
        {ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_A_SELECT, "ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_A_SELECT"},
        {ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_B_SELECT, "ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_B_SELECT"},
        {ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_A2_SELECT, "ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_A2_SELECT"},
        {ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_B2_SELECT, "ASMDB_AT_MIO_DQS_LOCAL_DQS_BUS_B2_SELECT"},
        {ASMDB_AT_MIO_DQS_BUS_A_MODE_SELECT, "ASMDB_AT_MIO_DQS_BUS_A_MODE_SELECT"},
        {ASMDB_AT_MIO_DQS_BUS_B_MODE_SELECT, "ASMDB_AT_MIO_DQS_BUS_B_MODE_SELECT"}};
    const std::pair<int, const char*> dirt_types[] = {
        {ASMDB_DIRT_CONST_NUM_CLOCKS_PER_LAB, "ASMDB_DIRT_CONST_NUM_CLOCKS_PER_LAB"},
        {ASMDB_DIRT_CONST_NUM_FAST_INPUTS, "ASMDB_DIRT_CONST_NUM_FAST_INPUTS"},
        {ASMDB_DIRT_CONST_NUM_MAC_CLK_LINES, "ASMDB_DIRT_CONST_NUM_MAC_CLK_LINES"},
        {ASMDB_DIRT_CONST_NUM_EXTRA_RAMPIA_LINES_PER_EAB, "ASMDB_DIRT_CONST_NUM_EXTRA_RAMPIA_LINES_PER_EAB"}};
    for (const auto& entry : block_types)
        names.block_types.add(entry.first, entry.second, entry.second);
    for (const auto& entry : arch_group_types)
        names.arch_group_types.add(entry.first, entry.second, entry.second);
    for (const auto& entry : dirt_types)
        names.dirt_types.add(entry.first, entry.second, entry.second);
}

ASMDB_NAMES& names() {
    static ASMDB_NAMES s_names = [] {
        ASMDB_NAMES n;
        add_built_in_names(n);
        return n;
    }();
    return s_names;
}

void reset_names() {
    names().block_types.clear();
    names().arch_group_types.clear();
    names().dirt_types.clear();
    add_built_in_names(names());
}

const bool s_reset_registered = standin_register_reset("bitsbase names", reset_names);

[[noreturn]] void report_unknown(const std::string& name, const char* what) {
    std::string text = "Unknown " + std::string(what) + " name: \"" + name + "\"";
    MSG_INTERNAL_ERROR::report(text.c_str(), "ASMDB", __FILE__, __LINE__);
}

} // namespace

std::string asmdb_get_debug_string(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    return names().block_types.name(block_type);
}

std::string asmdb_get_debug_string(ASMDB_DIRT_TYPE dirt_type) {
    return names().dirt_types.name(dirt_type);
}

std::string asmdb_get_user_string(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    return names().block_types.user_text(block_type);
}

std::string asmdb_get_user_string(ASMDB_ARCH_GROUP_TYPE type) {
    return names().arch_group_types.user_text(type);
}

bool asmdb_exists_asmdb_arch_group_type_by_string(const std::string& name) {
    int value = 0;
    return names().arch_group_types.find(name, value);
}

ASMDB_ARCH_GROUP_TYPE asmdb_get_asmdb_arch_group_type_by_string(const std::string& name) {
    int value = 0;
    if (!names().arch_group_types.find(name, value))
        report_unknown(name, "arch group type");
    return ASMDB_ARCH_GROUP_TYPE(value);
}

bool asmdb_exists_asmdb_arch_group_block_type_by_string(const std::string& name) {
    int value = 0;
    return names().block_types.find(name, value);
}

ASMDB_ARCH_GROUP_BLOCK_TYPE asmdb_get_asmdb_arch_group_block_type_by_string(const std::string& name) {
    int value = 0;
    if (!names().block_types.find(name, value))
        report_unknown(name, "arch group block type");
    return ASMDB_ARCH_GROUP_BLOCK_TYPE(value);
}

const ASMDB_TRANSLATOR* ASMDB_TRANSLATOR::get_instance() {
    static const ASMDB_TRANSLATOR s_instance;
    return &s_instance;
}

std::string ASMDB_TRANSLATOR::get_user_string(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    return asmdb_get_user_string(block_type);
}

void asmdb_register_block_type_name(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, const std::string& name,
                                    const std::string& user_text) {
    names().block_types.add(block_type, name, user_text);
}

void asmdb_register_arch_group_type_name(ASMDB_ARCH_GROUP_TYPE type, const std::string& name,
                                         const std::string& user_text) {
    names().arch_group_types.add(type, name, user_text);
}

void asmdb_register_dirt_type_name(ASMDB_DIRT_TYPE dirt_type, const std::string& name) {
    names().dirt_types.add(dirt_type, name, name);
}
