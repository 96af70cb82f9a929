#include "compframe/cmp_names.h"

#include "assignbase/acf_variable.h"
#include "atomnet/cdb_atom_types.h"
#include "atomtext/astr_text.h"
#include "devicebase/dev_database.h"
#include "netcore/cdb_port_types.h"

#include <algorithm>

namespace {

struct NAMED {
    int number;
    const char* name;
};

// clang-format off
// Input ports (and usages) the system and the sample projects spell. An input without a usage counts as
// its own port, so the data inputs keep clear of the numbers of the control usages (1 is the asynchronous
// load, 6 the clear, 7 the clock, 8 the clock enable).
const NAMED s_input_ports[] = {
    {0, "DB_DATAA"},
    {1, "DB_ALOAD"},
    {4, "DB_DATAB"},
    {2, "DB_DATAC"},
    {3, "DB_DATAD"},
    {6, "DB_CLEAR"},
    {7, "DB_CLOCK"},
    {8, "DB_CLOCK_ENABLE"},
    {DB_DATA_IN, "DB_DATA_IN"},
    {DB_OUTPUT_ENABLE, "DB_OUTPUT_ENABLE"},
    {22, "DB_CLK"},
    {23, "DB_CLRN"},
    {24, "DB_ENA"},
    {33, "DB_CLK0"},
    {34, "DB_CLK1"},
    {43, "DB_DATAE"},
    {44, "DB_DATAF"},
    {45, "DB_DATAG"},
    {46, "DB_CIN"},
    {47, "DB_SHAREIN"},
    {48, "DB_SDATA"},
    {72, "DB_SRESET"},
    {269, "DB_DELAY_CTRL_IN"},
};

// Output ports.
const NAMED s_output_ports[] = {
    {DB_DATA_OUT, "DB_DATA_OUT"},
    {DB_CARRY_OUT, "DB_CARRY_OUT"},
    {DB_CASCADE_OUT, "DB_CASCADE_OUT"},
    {DB_COMB_OUT, "DB_COMB_OUT"},
    {DB_REG_OUT, "DB_REG_OUT"},
    {22, "DB_OPORT_CLOCK_OUT"},
    {41, "DB_PORT_A_DATA_OUT"},
    {DB_PORT_B_DATA_OUT, "DB_PORT_B_DATA_OUT"},
    {114, "DB_BUFFER_OUT"},
    {251, "DB_DELAY_CTRL_OUT"},
};

// RAM block kinds, as the RAM utility keeps the kind a RAM was mapped to: the device's small, medium and
// large RAM elements, then the fitter's own choice.
const NAMED s_ram_block_kinds[] = {
    {0, "M512"},
    {1, "M4K"},
    {2, "M-RAM"},
    {3, "AUTO"},
};
// clang-format on

template <std::size_t N> bool find_in(const NAMED (&table)[N], const std::string& name, int* number) {
    for (const NAMED& row : table)
        if (name == row.name) {
            *number = row.number;
            return true;
        }
    return false;
}

template <std::size_t N> std::string name_in(const NAMED (&table)[N], int number) {
    for (const NAMED& row : table)
        if (row.number == number)
            return row.name;
    return std::string();
}

template <std::size_t N> std::vector<std::pair<int, std::string>> all_of(const NAMED (&table)[N]) {
    std::vector<std::pair<int, std::string>> names;
    for (const NAMED& row : table)
        names.emplace_back(row.number, row.name);
    return names;
}

const DEV_TEXT_TABLE& texts(DEV_TEXT_KIND kind) {
    return DEV_DATABASE::get().texts(kind);
}

// An assignment name that is the table's own (not the generated "ACF_VARIABLE_<n>" or a decimal).
bool is_table_variable(ACF_VARIABLE_TYPE_ENUM var) {
    const std::vector<ACF_VARIABLE_TYPE_ENUM> named = acf_get_named_variables();
    return std::find(named.begin(), named.end(), var) != named.end();
}

bool is_table_section(ACF_SECTION_TYPE_ENUM type) {
    const std::vector<ACF_SECTION_TYPE_ENUM> named = acf_get_named_section_types();
    return std::find(named.begin(), named.end(), type) != named.end();
}

} // namespace

const char* cmp_name_kind_text(CMP_NAME_KIND kind) {
    switch (kind) {
    case CMP_NAME_KIND::ATOM_TYPE:
        return "atom type";
    case CMP_NAME_KIND::INPUT_PORT:
        return "input port";
    case CMP_NAME_KIND::OUTPUT_PORT:
        return "output port";
    case CMP_NAME_KIND::SETTING:
        return "setting";
    case CMP_NAME_KIND::VARIABLE:
        return "assignment variable";
    case CMP_NAME_KIND::SECTION_TYPE:
        return "section type";
    case CMP_NAME_KIND::IO_STANDARD:
        return "I/O standard";
    case CMP_NAME_KIND::RAM_BLOCK_KIND:
        return "RAM block kind";
    }
    return "";
}

bool cmp_find_named_number(CMP_NAME_KIND kind, const std::string& name, int* number,
                           CGA_DATA_KIND setting_kind) {
    int found = 0;
    bool ok = false;
    switch (kind) {
    case CMP_NAME_KIND::ATOM_TYPE:
        for (const CDB_ATOM_TYPE_INFO& info : cdb_get_atom_type_table())
            if (info.name == name) {
                found = info.type;
                ok = true;
                break;
            }
        break;
    case CMP_NAME_KIND::INPUT_PORT:
        ok = find_in(s_input_ports, name, &found);
        break;
    case CMP_NAME_KIND::OUTPUT_PORT:
        ok = find_in(s_output_ports, name, &found);
        break;
    case CMP_NAME_KIND::SETTING:
        ok = astr_find_setting_id(setting_kind, name, &found);
        break;
    case CMP_NAME_KIND::VARIABLE: {
        ACF_VARIABLE_TYPE_ENUM var = acf_string_to_variable_type(name.c_str());
        ok = var != ACF_VARIABLE_TYPE_NONE && is_table_variable(var) &&
             name == acf_variable_type_to_string(var);
        found = var;
        break;
    }
    case CMP_NAME_KIND::SECTION_TYPE: {
        ACF_SECTION_TYPE_ENUM type = acf_string_to_section_type(name.c_str());
        ok = type != ACF_SECTION_TYPE_NONE && is_table_section(type) && name == acf_get_section_name(type);
        found = type;
        break;
    }
    case CMP_NAME_KIND::IO_STANDARD:
        ok = texts(DEV_TEXT_KIND::IO_STANDARD).find(name, &found);
        break;
    case CMP_NAME_KIND::RAM_BLOCK_KIND:
        ok = find_in(s_ram_block_kinds, name, &found);
        break;
    }
    if (ok && number != nullptr)
        *number = found;
    return ok;
}

std::string cmp_get_number_name(CMP_NAME_KIND kind, int number, CGA_DATA_KIND setting_kind) {
    switch (kind) {
    case CMP_NAME_KIND::ATOM_TYPE: {
        const CDB_ATOM_TYPE_INFO* info = cdb_find_atom_type_info(static_cast<CDB_ATOM_TYPE>(number));
        return info != nullptr ? info->name : std::string();
    }
    case CMP_NAME_KIND::INPUT_PORT:
        return name_in(s_input_ports, number);
    case CMP_NAME_KIND::OUTPUT_PORT:
        return name_in(s_output_ports, number);
    case CMP_NAME_KIND::SETTING: {
        const char* name = astr_get_setting_name(setting_kind, number);
        return name != nullptr ? name : std::string();
    }
    case CMP_NAME_KIND::VARIABLE: {
        auto var = static_cast<ACF_VARIABLE_TYPE_ENUM>(number);
        return is_table_variable(var) ? acf_variable_type_to_string(var) : std::string();
    }
    case CMP_NAME_KIND::SECTION_TYPE: {
        auto type = static_cast<ACF_SECTION_TYPE_ENUM>(number);
        return is_table_section(type) ? acf_get_section_name(type) : std::string();
    }
    case CMP_NAME_KIND::IO_STANDARD: {
        const char* name = texts(DEV_TEXT_KIND::IO_STANDARD).user_string(number);
        return name != nullptr ? name : std::string();
    }
    case CMP_NAME_KIND::RAM_BLOCK_KIND:
        return name_in(s_ram_block_kinds, number);
    }
    return std::string();
}

std::vector<std::pair<int, std::string>> cmp_get_names(CMP_NAME_KIND kind, CGA_DATA_KIND setting_kind) {
    std::vector<std::pair<int, std::string>> names;
    switch (kind) {
    case CMP_NAME_KIND::ATOM_TYPE:
        for (const CDB_ATOM_TYPE_INFO& info : cdb_get_atom_type_table())
            names.emplace_back(info.type, info.name);
        break;
    case CMP_NAME_KIND::INPUT_PORT:
        names = all_of(s_input_ports);
        break;
    case CMP_NAME_KIND::OUTPUT_PORT:
        names = all_of(s_output_ports);
        break;
    case CMP_NAME_KIND::SETTING:
        names = astr_get_setting_names(setting_kind);
        break;
    case CMP_NAME_KIND::VARIABLE:
        for (ACF_VARIABLE_TYPE_ENUM var : acf_get_named_variables())
            names.emplace_back(var, acf_variable_type_to_string(var));
        break;
    case CMP_NAME_KIND::SECTION_TYPE:
        for (ACF_SECTION_TYPE_ENUM type : acf_get_named_section_types())
            names.emplace_back(type, acf_get_section_name(type));
        break;
    case CMP_NAME_KIND::IO_STANDARD:
        for (int id : texts(DEV_TEXT_KIND::IO_STANDARD).ids())
            names.emplace_back(id, texts(DEV_TEXT_KIND::IO_STANDARD).user_string(id));
        break;
    case CMP_NAME_KIND::RAM_BLOCK_KIND:
        names = all_of(s_ram_block_kinds);
        break;
    }
    std::stable_sort(names.begin(), names.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return names;
}
