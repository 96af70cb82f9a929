// Options of the hierarchy and option database: the value an assignment gives a variable in one scope
// (the chip, a section, the compile action point, an instance name).
//
// Every option keeps its value as text; the typed views read it. A scope holds at most one option per
// variable, and a typed getter finds an option only when it is of that kind.
#pragma once

#include "assignbase/acf_enums.h"
#include "platform_export.h"
#include "zen_long_sys.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class HDB_CMP_ACTION_PT_INSTANCE;
class HDB_OPTION_INTERFACE;

enum HDB_OPTION_KIND : int {
    HDB_OPTION_KIND_BOOL = 0,
    HDB_OPTION_KIND_ENUM = 1,
    HDB_OPTION_KIND_INT = 2,
    HDB_OPTION_KIND_STRING = 3,
    HDB_OPTION_KIND_LOCATION = 4
};

// The assignment an option came from; its flags are numbers (flag n is bit n, n < 64).
class PLATFORM_EXPORT HDB_ASSIGNMENT {
public:
    virtual ~HDB_ASSIGNMENT() = default;
    bool test_flag(int flag) const;
    void set_flag(int flag, bool on = true);
    const HDB_ASSIGNMENT* get_assignment() const { return this; }

private:
    std::uint64_t m_flags = 0;
};

class PLATFORM_EXPORT HDB_OPTION : public HDB_ASSIGNMENT {
public:
    HDB_OPTION(ACF_VARIABLE_TYPE_ENUM var, HDB_OPTION_KIND kind, std::string text);

    ACF_VARIABLE_TYPE_ENUM get_variable() const { return m_variable; }
    HDB_OPTION_KIND get_kind() const { return m_kind; }
    // The value as text: "ON"/"OFF", the enumeration identifier, a decimal, or the text as assigned.
    const std::string& get_value_str() const { return m_text; }
    // True for "on", "true" and "1" in any case; false for anything else.
    bool parse_on_off_value() const;

    // The variable's option in the scope, of any kind; null when the scope is null or has none.
    static const HDB_OPTION* get_option(const HDB_OPTION_INTERFACE* scope, ACF_VARIABLE_TYPE_ENUM var);

    // Whether the text is a valid value of the kind (the loader's check).
    static bool is_valid_text(HDB_OPTION_KIND kind, const std::string& text);
    // "on"/"true"/"1" and "off"/"false"/"0" in any case.
    static bool is_on_off_text(const std::string& text);

protected:
    ACF_VARIABLE_TYPE_ENUM m_variable;
    HDB_OPTION_KIND m_kind;
    std::string m_text;
};

class PLATFORM_EXPORT HDB_BOOL_OPTION : public HDB_OPTION {
public:
    static constexpr HDB_OPTION_KIND KIND = HDB_OPTION_KIND_BOOL;
    HDB_BOOL_OPTION(ACF_VARIABLE_TYPE_ENUM var, std::string text) : HDB_OPTION(var, KIND, std::move(text)) {}
    bool get_value() const { return parse_on_off_value(); }

    static const HDB_BOOL_OPTION* get_bool_option(const HDB_OPTION_INTERFACE* scope,
                                                  ACF_VARIABLE_TYPE_ENUM var);
    static HDB_BOOL_OPTION* get_bool_option(HDB_OPTION_INTERFACE* scope, ACF_VARIABLE_TYPE_ENUM var);
};

class PLATFORM_EXPORT HDB_ENUM_OPTION : public HDB_OPTION {
public:
    static constexpr HDB_OPTION_KIND KIND = HDB_OPTION_KIND_ENUM;
    // The text is the value's identifier (acf_enum_value_to_string) or a decimal.
    HDB_ENUM_OPTION(ACF_VARIABLE_TYPE_ENUM var, std::string text);
    ACF_ENUM_VALUE_ENUM get_value() const { return m_value; }
    ACF_ENUM_VALUE_ENUM get_value_enum() const { return m_value; }

    // The third argument of the callers is accepted and has no effect: options are read on the scope
    // alone.
    static const HDB_ENUM_OPTION* get_enum_option(const HDB_OPTION_INTERFACE* scope,
                                                  ACF_VARIABLE_TYPE_ENUM var, bool inherit = false);
    static HDB_ENUM_OPTION* get_enum_option(HDB_OPTION_INTERFACE* scope, ACF_VARIABLE_TYPE_ENUM var,
                                            bool inherit = false);

private:
    ACF_ENUM_VALUE_ENUM m_value = ACF_ENUM_VALUE_INVALID;
};

class PLATFORM_EXPORT HDB_INT_OPTION : public HDB_OPTION {
public:
    static constexpr HDB_OPTION_KIND KIND = HDB_OPTION_KIND_INT;
    // The text is a decimal, optionally signed.
    HDB_INT_OPTION(ACF_VARIABLE_TYPE_ENUM var, std::string text);
    int get_value() const { return m_value; }

    static const HDB_INT_OPTION* get_int_option(const HDB_OPTION_INTERFACE* scope,
                                                ACF_VARIABLE_TYPE_ENUM var);
    static HDB_INT_OPTION* get_int_option(HDB_OPTION_INTERFACE* scope, ACF_VARIABLE_TYPE_ENUM var);

private:
    int m_value = 0;
};

class PLATFORM_EXPORT HDB_STRING_OPTION : public HDB_OPTION {
public:
    static constexpr HDB_OPTION_KIND KIND = HDB_OPTION_KIND_STRING;
    HDB_STRING_OPTION(ACF_VARIABLE_TYPE_ENUM var, std::string text)
        : HDB_OPTION(var, KIND, std::move(text)) {}
    const std::string& get_value() const { return m_text; }

    static const HDB_STRING_OPTION* get_string_option(const HDB_OPTION_INTERFACE* scope,
                                                      ACF_VARIABLE_TYPE_ENUM var);
    static HDB_STRING_OPTION* get_string_option(HDB_OPTION_INTERFACE* scope, ACF_VARIABLE_TYPE_ENUM var);
};

// A location assignment; the value is the location's name.
class PLATFORM_EXPORT HDB_LOCATION_OPTION : public HDB_OPTION {
public:
    static constexpr HDB_OPTION_KIND KIND = HDB_OPTION_KIND_LOCATION;
    HDB_LOCATION_OPTION(ACF_VARIABLE_TYPE_ENUM var, std::string text)
        : HDB_OPTION(var, KIND, std::move(text)) {}
    const std::string& get_value() const { return m_text; }

    // The scope's location assignment (its first location option in variable order); null when none.
    static const HDB_LOCATION_OPTION* get_option(const HDB_OPTION_INTERFACE* scope);
    static const HDB_LOCATION_OPTION* get_location_option(const HDB_OPTION_INTERFACE* scope,
                                                          ACF_VARIABLE_TYPE_ENUM var);
};

// A scope that holds options: chips, sections, the action point and instance names derive from it.
class PLATFORM_EXPORT HDB_OPTION_INTERFACE {
public:
    HDB_OPTION_INTERFACE() = default;
    virtual ~HDB_OPTION_INTERFACE();
    HDB_OPTION_INTERFACE(const HDB_OPTION_INTERFACE&) = delete;
    HDB_OPTION_INTERFACE& operator=(const HDB_OPTION_INTERFACE&) = delete;

    // The scope's option query: the variable's option of any kind, or null.
    const HDB_OPTION* get_option(ACF_VARIABLE_TYPE_ENUM var) const;
    HDB_OPTION* get_option(ACF_VARIABLE_TYPE_ENUM var);
    bool has_option(ACF_VARIABLE_TYPE_ENUM var) const { return get_option(var) != nullptr; }
    const std::map<int, std::unique_ptr<HDB_OPTION>>& get_options() const;

    // Builders: each replaces the variable's option in this scope and returns the new one.
    HDB_BOOL_OPTION* set_bool_option(ACF_VARIABLE_TYPE_ENUM var, bool value);
    HDB_ENUM_OPTION* set_enum_option(ACF_VARIABLE_TYPE_ENUM var, ACF_ENUM_VALUE_ENUM value);
    HDB_INT_OPTION* set_int_option(ACF_VARIABLE_TYPE_ENUM var, int value);
    HDB_STRING_OPTION* set_string_option(ACF_VARIABLE_TYPE_ENUM var, const std::string& value);
    HDB_LOCATION_OPTION* set_location_option(ACF_VARIABLE_TYPE_ENUM var, const std::string& location);
    // The loader's form: the value as text; null (and nothing changed) when the text does not fit the kind.
    HDB_OPTION* set_option_text(ACF_VARIABLE_TYPE_ENUM var, HDB_OPTION_KIND kind, const std::string& text);
    void remove_option(ACF_VARIABLE_TYPE_ENUM var);
    // Removes every option of the scope.
    void clear_options() { m_options.reset(); }

private:
    HDB_OPTION* put(std::unique_ptr<HDB_OPTION> option);
    // Made on the first option: most scopes (a name per atom) have none.
    std::unique_ptr<std::map<int, std::unique_ptr<HDB_OPTION>>> m_options;
};

// The device-wide lookup of the libraries: the chip's option of the kind; when the chip has none, the
// option in the action point's section of type 21; null when neither has one (or cap and chip are null).
PLATFORM_EXPORT const HDB_OPTION* hdb_find_chip_option(const HDB_CMP_ACTION_PT_INSTANCE* cap,
                                                       const HDB_OPTION_INTERFACE* chip,
                                                       ACF_VARIABLE_TYPE_ENUM var, HDB_OPTION_KIND kind);

template <typename OPTION>
const OPTION* hdb_find_chip_option(const HDB_CMP_ACTION_PT_INSTANCE* cap, const HDB_OPTION_INTERFACE* chip,
                                   ACF_VARIABLE_TYPE_ENUM var) {
    return static_cast<const OPTION*>(hdb_find_chip_option(cap, chip, var, OPTION::KIND));
}
