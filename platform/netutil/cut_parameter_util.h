// The parameters of atoms, as the primitive library names them: what a project file gives an atom under
// "parameters" (docs/project-format.md), kept per atom id for the open project, and read back in the
// file's order through CUT_PARAMETER_UTIL.
#pragma once

#include "netutil/cut_util.h"
#include "platform_export.h"

#include <string>
#include <vector>

class CDB_ATOM_NODE;

class PLATFORM_EXPORT CUT_ATOM_PARAMETER {
public:
    enum VALUE_TYPE { INTEGER = 1, STRING = 2, HEX_STRING = 3, BOOLEAN = 4, BIT_VECTOR = 5, ENUM = 6 };

    CUT_ATOM_PARAMETER(std::string name, VALUE_TYPE type, int int_value, std::string string_value)
        : m_name(std::move(name)), m_type(type), m_int_value(int_value),
          m_string_value(std::move(string_value)) {}

    const std::string& get_name() const { return m_name; }
    VALUE_TYPE get_type() const { return m_type; }
    // An integer's value, a boolean's 0 or 1.
    int get_int_value() const { return m_int_value; }
    bool get_bool_value() const { return m_int_value != 0; }
    // A string's, hex string's, bit vector's or enumeration's text.
    const std::string& get_string_value() const { return m_string_value; }

private:
    std::string m_name;
    VALUE_TYPE m_type;
    int m_int_value;
    std::string m_string_value;
};

// The project's atom parameters by atom id: the project loader sets them (replacing an atom's earlier
// list); a stand-in reset and the opening of another project clear them.
PLATFORM_EXPORT void cut_set_atom_parameters(unsigned atom_id, std::vector<CUT_ATOM_PARAMETER> parameters);
PLATFORM_EXPORT void cut_clear_atom_parameters();

class PLATFORM_EXPORT CUT_PARAMETER_UTIL {
public:
    explicit CUT_PARAMETER_UTIL(CUT_UTIL* util) : m_util(util) {}

    // Appends the atom's parameters to the list in the project's order; none for an atom without any.
    // The two flags are accepted for the callers' form and change nothing.
    void get_parameter_list(const CDB_ATOM_NODE* atom, std::vector<CUT_ATOM_PARAMETER>* list, bool,
                            bool) const;

private:
    CUT_UTIL* m_util;
};
