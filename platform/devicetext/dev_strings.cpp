#include "devicetext/dev_strings.h"

#include "devicebase/dev_database.h"

#include <set>
#include <string>

namespace {

const char* user_text(DEV_TEXT_KIND kind, int value) {
    const char* text = DEV_DATABASE::get().texts(kind).user_string(value);
    return text == nullptr ? "" : text;
}

const char* debug_text(DEV_TEXT_KIND kind, int value) {
    const char* text = DEV_DATABASE::get().texts(kind).debug_string(value);
    if (text != nullptr)
        return text;
    static std::set<std::string> s_numbers;
    return s_numbers.insert(std::to_string(value)).first->c_str();
}

bool exists(DEV_TEXT_KIND kind, const char* text) {
    return text != nullptr && DEV_DATABASE::get().texts(kind).find(text, nullptr);
}

int lookup(DEV_TEXT_KIND kind, const char* text, int none) {
    int id = none;
    if (text == nullptr || !DEV_DATABASE::get().texts(kind).find(text, &id))
        return none;
    return id;
}

} // namespace

#define ZEN_DSTR_TEXTS(ENUM, KIND)                                                                           \
    const char* dstr_get_user_string(ENUM value) {                                                           \
        return user_text(DEV_TEXT_KIND::KIND, value);                                                        \
    }                                                                                                        \
    const char* dstr_get_debug_string(ENUM value) {                                                          \
        return debug_text(DEV_TEXT_KIND::KIND, value);                                                       \
    }

ZEN_DSTR_TEXTS(DEV_FAMILY_ENUM, FAMILY)
ZEN_DSTR_TEXTS(DEV_PART_ENUM, PART)
ZEN_DSTR_TEXTS(DEV_DEVICE_ENUM, DEVICE)
ZEN_DSTR_TEXTS(DEV_PACKAGE_ENUM, PACKAGE)
ZEN_DSTR_TEXTS(DEV_SPEED_ENUM, SPEED)
ZEN_DSTR_TEXTS(DEV_TEMPERATURE_GRADE_ENUM, TEMPERATURE_GRADE)
ZEN_DSTR_TEXTS(DEV_VOLTAGE_ENUM, VOLTAGE)
ZEN_DSTR_TEXTS(DEV_IO_STANDARD_ENUM, IO_STANDARD)
ZEN_DSTR_TEXTS(DEV_ELEMENT_ENUM, ELEMENT)
ZEN_DSTR_TEXTS(DEV_LOCATION_ENUM, LOCATION)
ZEN_DSTR_TEXTS(DEV_OCT_IMPEDANCE_MATCHING_ENUM, OCT_IMPEDANCE_MATCHING)
ZEN_DSTR_TEXTS(DEV_CURRENT_STRENGTH_ENUM, CURRENT_STRENGTH)
ZEN_DSTR_TEXTS(DEV_OUTPUT_DUTY_CYCLE_ENUM, OUTPUT_DUTY_CYCLE)
ZEN_DSTR_TEXTS(DEV_PHYS_IMPL_ENUM, PHYS_IMPL)
ZEN_DSTR_TEXTS(DEV_IO_RULE_ENUM, IO_RULE)
ZEN_DSTR_TEXTS(DEV_IO_RULE_STATUS_ENUM, IO_RULE_STATUS)
ZEN_DSTR_TEXTS(DEV_IO_RULE_CATEGORY_ENUM, IO_RULE_CATEGORY)
ZEN_DSTR_TEXTS(DEV_IO_RULE_SEVERITY_ENUM, IO_RULE_SEVERITY)
ZEN_DSTR_TEXTS(DEV_IO_RULE_AREA_ENUM, IO_RULE_AREA)

#define ZEN_DSTR_LOOKUP(NAME, ENUM, KIND, NONE)                                                              \
    bool dstr_exists_dev_##NAME##_enum_by_string(const char* text) {                                         \
        return exists(DEV_TEXT_KIND::KIND, text);                                                            \
    }                                                                                                        \
    ENUM dstr_get_dev_##NAME##_enum_by_string(const char* text) {                                            \
        return static_cast<ENUM>(lookup(DEV_TEXT_KIND::KIND, text, NONE));                                   \
    }

ZEN_DSTR_LOOKUP(family, DEV_FAMILY_ENUM, FAMILY, DEV_FAMILY_INVALID)
ZEN_DSTR_LOOKUP(part, DEV_PART_ENUM, PART, DEV_PART_INVALID)
ZEN_DSTR_LOOKUP(device, DEV_DEVICE_ENUM, DEVICE, DEV_DEVICE_INVALID)
ZEN_DSTR_LOOKUP(package, DEV_PACKAGE_ENUM, PACKAGE, DEV_PACKAGE_INVALID)
ZEN_DSTR_LOOKUP(speed, DEV_SPEED_ENUM, SPEED, DEV_SPEED_INVALID)
ZEN_DSTR_LOOKUP(voltage, DEV_VOLTAGE_ENUM, VOLTAGE, DEV_VOLTAGE_INVALID)
ZEN_DSTR_LOOKUP(io_standard, DEV_IO_STANDARD_ENUM, IO_STANDARD, DEV_IO_STANDARD_NONE)
ZEN_DSTR_LOOKUP(current_strength, DEV_CURRENT_STRENGTH_ENUM, CURRENT_STRENGTH, DEV_CURRENT_STRENGTH_INVALID)
ZEN_DSTR_LOOKUP(io_rule, DEV_IO_RULE_ENUM, IO_RULE, DEV_IO_RULE_INVALID)
ZEN_DSTR_LOOKUP(io_rule_status, DEV_IO_RULE_STATUS_ENUM, IO_RULE_STATUS, DEV_IO_RULE_STATUS_INVALID)
