#include "hierbase/hdb_option.h"

#include "assignbase/acf_variable.h"
#include "hierbase/hdb_section.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <type_traits>

namespace {

constexpr int FALLBACK_SECTION_TYPE = 21;

bool iequals(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && b[i] == '\0';
}

bool parse_int(const std::string& text, int* value) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])))
        return false;
    errno = 0;
    char* end = nullptr;
    long parsed = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    *value = static_cast<int>(parsed);
    return true;
}

bool parse_enum(const std::string& text, ACF_ENUM_VALUE_ENUM* value) {
    int number = 0;
    if (parse_int(text, &number)) {
        *value = static_cast<ACF_ENUM_VALUE_ENUM>(number);
        return true;
    }
    return acf_string_to_enum_value(text.c_str(), value);
}

template <typename OPTION, typename SCOPE> auto typed_option(SCOPE* scope, ACF_VARIABLE_TYPE_ENUM var) {
    using RESULT = std::conditional_t<std::is_const<SCOPE>::value, const OPTION*, OPTION*>;
    if (scope == nullptr)
        return static_cast<RESULT>(nullptr);
    auto* option = scope->get_option(var);
    if (option == nullptr || option->get_kind() != OPTION::KIND)
        return static_cast<RESULT>(nullptr);
    return static_cast<RESULT>(option);
}

} // namespace

bool HDB_ASSIGNMENT::test_flag(int flag) const {
    return flag >= 0 && flag < 64 && (m_flags & (std::uint64_t(1) << flag)) != 0;
}

void HDB_ASSIGNMENT::set_flag(int flag, bool on) {
    if (flag < 0 || flag >= 64)
        return;
    if (on)
        m_flags |= std::uint64_t(1) << flag;
    else
        m_flags &= ~(std::uint64_t(1) << flag);
}

HDB_OPTION::HDB_OPTION(ACF_VARIABLE_TYPE_ENUM var, HDB_OPTION_KIND kind, std::string text)
    : m_variable(var), m_kind(kind), m_text(std::move(text)) {}

bool HDB_OPTION::parse_on_off_value() const {
    return iequals(m_text, "on") || iequals(m_text, "true") || m_text == "1";
}

bool HDB_OPTION::is_on_off_text(const std::string& text) {
    return iequals(text, "on") || iequals(text, "true") || text == "1" || iequals(text, "off") ||
           iequals(text, "false") || text == "0";
}

bool HDB_OPTION::is_valid_text(HDB_OPTION_KIND kind, const std::string& text) {
    int number = 0;
    ACF_ENUM_VALUE_ENUM value = ACF_ENUM_VALUE_INVALID;
    switch (kind) {
    case HDB_OPTION_KIND_BOOL:
        return is_on_off_text(text);
    case HDB_OPTION_KIND_ENUM:
        return parse_enum(text, &value);
    case HDB_OPTION_KIND_INT:
        return parse_int(text, &number);
    case HDB_OPTION_KIND_STRING:
    case HDB_OPTION_KIND_LOCATION:
        return true;
    }
    return false;
}

const HDB_OPTION* HDB_OPTION::get_option(const HDB_OPTION_INTERFACE* scope, ACF_VARIABLE_TYPE_ENUM var) {
    return scope == nullptr ? nullptr : scope->get_option(var);
}

const HDB_BOOL_OPTION* HDB_BOOL_OPTION::get_bool_option(const HDB_OPTION_INTERFACE* scope,
                                                        ACF_VARIABLE_TYPE_ENUM var) {
    return typed_option<HDB_BOOL_OPTION>(scope, var);
}

HDB_BOOL_OPTION* HDB_BOOL_OPTION::get_bool_option(HDB_OPTION_INTERFACE* scope, ACF_VARIABLE_TYPE_ENUM var) {
    return typed_option<HDB_BOOL_OPTION>(scope, var);
}

HDB_ENUM_OPTION::HDB_ENUM_OPTION(ACF_VARIABLE_TYPE_ENUM var, std::string text)
    : HDB_OPTION(var, KIND, std::move(text)) {
    parse_enum(m_text, &m_value);
}

const HDB_ENUM_OPTION* HDB_ENUM_OPTION::get_enum_option(const HDB_OPTION_INTERFACE* scope,
                                                        ACF_VARIABLE_TYPE_ENUM var, bool) {
    return typed_option<HDB_ENUM_OPTION>(scope, var);
}

HDB_ENUM_OPTION* HDB_ENUM_OPTION::get_enum_option(HDB_OPTION_INTERFACE* scope, ACF_VARIABLE_TYPE_ENUM var,
                                                  bool) {
    return typed_option<HDB_ENUM_OPTION>(scope, var);
}

HDB_INT_OPTION::HDB_INT_OPTION(ACF_VARIABLE_TYPE_ENUM var, std::string text)
    : HDB_OPTION(var, KIND, std::move(text)) {
    parse_int(m_text, &m_value);
}

const HDB_INT_OPTION* HDB_INT_OPTION::get_int_option(const HDB_OPTION_INTERFACE* scope,
                                                     ACF_VARIABLE_TYPE_ENUM var) {
    return typed_option<HDB_INT_OPTION>(scope, var);
}

HDB_INT_OPTION* HDB_INT_OPTION::get_int_option(HDB_OPTION_INTERFACE* scope, ACF_VARIABLE_TYPE_ENUM var) {
    return typed_option<HDB_INT_OPTION>(scope, var);
}

const HDB_STRING_OPTION* HDB_STRING_OPTION::get_string_option(const HDB_OPTION_INTERFACE* scope,
                                                              ACF_VARIABLE_TYPE_ENUM var) {
    return typed_option<HDB_STRING_OPTION>(scope, var);
}

HDB_STRING_OPTION* HDB_STRING_OPTION::get_string_option(HDB_OPTION_INTERFACE* scope,
                                                        ACF_VARIABLE_TYPE_ENUM var) {
    return typed_option<HDB_STRING_OPTION>(scope, var);
}

const HDB_LOCATION_OPTION* HDB_LOCATION_OPTION::get_option(const HDB_OPTION_INTERFACE* scope) {
    if (scope == nullptr)
        return nullptr;
    for (const auto& entry : scope->get_options())
        if (entry.second->get_kind() == KIND)
            return static_cast<const HDB_LOCATION_OPTION*>(entry.second.get());
    return nullptr;
}

const HDB_LOCATION_OPTION* HDB_LOCATION_OPTION::get_location_option(const HDB_OPTION_INTERFACE* scope,
                                                                    ACF_VARIABLE_TYPE_ENUM var) {
    return typed_option<HDB_LOCATION_OPTION>(scope, var);
}

HDB_OPTION_INTERFACE::~HDB_OPTION_INTERFACE() = default;

const std::map<int, std::unique_ptr<HDB_OPTION>>& HDB_OPTION_INTERFACE::get_options() const {
    static const std::map<int, std::unique_ptr<HDB_OPTION>> s_none;
    return m_options != nullptr ? *m_options : s_none;
}

const HDB_OPTION* HDB_OPTION_INTERFACE::get_option(ACF_VARIABLE_TYPE_ENUM var) const {
    if (m_options == nullptr)
        return nullptr;
    auto it = m_options->find(var);
    return it == m_options->end() ? nullptr : it->second.get();
}

HDB_OPTION* HDB_OPTION_INTERFACE::get_option(ACF_VARIABLE_TYPE_ENUM var) {
    if (m_options == nullptr)
        return nullptr;
    auto it = m_options->find(var);
    return it == m_options->end() ? nullptr : it->second.get();
}

HDB_OPTION* HDB_OPTION_INTERFACE::put(std::unique_ptr<HDB_OPTION> option) {
    if (m_options == nullptr)
        m_options = std::make_unique<std::map<int, std::unique_ptr<HDB_OPTION>>>();
    auto& slot = (*m_options)[option->get_variable()];
    slot = std::move(option);
    return slot.get();
}

HDB_BOOL_OPTION* HDB_OPTION_INTERFACE::set_bool_option(ACF_VARIABLE_TYPE_ENUM var, bool value) {
    return static_cast<HDB_BOOL_OPTION*>(put(std::make_unique<HDB_BOOL_OPTION>(var, value ? "ON" : "OFF")));
}

HDB_ENUM_OPTION* HDB_OPTION_INTERFACE::set_enum_option(ACF_VARIABLE_TYPE_ENUM var,
                                                       ACF_ENUM_VALUE_ENUM value) {
    return static_cast<HDB_ENUM_OPTION*>(
        put(std::make_unique<HDB_ENUM_OPTION>(var, acf_enum_value_to_string(value))));
}

HDB_INT_OPTION* HDB_OPTION_INTERFACE::set_int_option(ACF_VARIABLE_TYPE_ENUM var, int value) {
    return static_cast<HDB_INT_OPTION*>(put(std::make_unique<HDB_INT_OPTION>(var, std::to_string(value))));
}

HDB_STRING_OPTION* HDB_OPTION_INTERFACE::set_string_option(ACF_VARIABLE_TYPE_ENUM var,
                                                           const std::string& value) {
    return static_cast<HDB_STRING_OPTION*>(put(std::make_unique<HDB_STRING_OPTION>(var, value)));
}

HDB_LOCATION_OPTION* HDB_OPTION_INTERFACE::set_location_option(ACF_VARIABLE_TYPE_ENUM var,
                                                               const std::string& location) {
    return static_cast<HDB_LOCATION_OPTION*>(put(std::make_unique<HDB_LOCATION_OPTION>(var, location)));
}

HDB_OPTION* HDB_OPTION_INTERFACE::set_option_text(ACF_VARIABLE_TYPE_ENUM var, HDB_OPTION_KIND kind,
                                                  const std::string& text) {
    if (!HDB_OPTION::is_valid_text(kind, text))
        return nullptr;
    switch (kind) {
    case HDB_OPTION_KIND_BOOL:
        return put(std::make_unique<HDB_BOOL_OPTION>(var, text));
    case HDB_OPTION_KIND_ENUM:
        return put(std::make_unique<HDB_ENUM_OPTION>(var, text));
    case HDB_OPTION_KIND_INT:
        return put(std::make_unique<HDB_INT_OPTION>(var, text));
    case HDB_OPTION_KIND_STRING:
        return put(std::make_unique<HDB_STRING_OPTION>(var, text));
    case HDB_OPTION_KIND_LOCATION:
        return put(std::make_unique<HDB_LOCATION_OPTION>(var, text));
    }
    return nullptr;
}

void HDB_OPTION_INTERFACE::remove_option(ACF_VARIABLE_TYPE_ENUM var) {
    if (m_options != nullptr)
        m_options->erase(var);
}

const HDB_OPTION* hdb_find_chip_option(const HDB_CMP_ACTION_PT_INSTANCE* cap,
                                       const HDB_OPTION_INTERFACE* chip, ACF_VARIABLE_TYPE_ENUM var,
                                       HDB_OPTION_KIND kind) {
    if (chip != nullptr) {
        const HDB_OPTION* option = chip->get_option(var);
        if (option != nullptr && option->get_kind() == kind)
            return option;
    }
    if (cap == nullptr)
        return nullptr;
    const HDB_SECTION* section = cap->find_section(static_cast<ACF_SECTION_TYPE_ENUM>(FALLBACK_SECTION_TYPE));
    if (section == nullptr)
        return nullptr;
    const HDB_OPTION* option = section->get_option(var);
    return option != nullptr && option->get_kind() == kind ? option : nullptr;
}
