#include "netutil/cut_acf_assignment_util.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

// The (source, value text) of the target's assignment; false when it has none.
bool find_assignment(ACF_VARIABLE_TYPE_ENUM var, const std::vector<CDB_ATOM_OTERM*>& candidates,
                     const CDB_ATOM_OTERM* target, CDB_ATOM_OTERM** source, std::string* value) {
    if (target == nullptr || target->get_my_node() == nullptr)
        return false;
    const HDB_OPTION* option = HDB_OPTION::get_option(target->get_my_node()->get_instance_name(), var);
    if (option == nullptr)
        return false;
    const std::string& text = option->get_value_str();
    const std::size_t split = text.find('=');
    if (split == std::string::npos)
        return false;
    const std::string source_name = text.substr(0, split);
    *value = text.substr(split + 1);
    *source = nullptr;
    for (CDB_ATOM_OTERM* candidate : candidates)
        if (candidate != nullptr && !source_name.empty() && candidate->get_string_hpath() == source_name) {
            *source = candidate;
            break;
        }
    return true;
}

} // namespace

void CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(ACF_VARIABLE_TYPE_ENUM var, bool,
                                                  const std::vector<CDB_ATOM_OTERM*>& candidates,
                                                  const CDB_ATOM_OTERM* target,
                                                  std::vector<std::pair<CDB_ATOM_OTERM*, long32>>& out) {
    CDB_ATOM_OTERM* source = nullptr;
    std::string value;
    if (!find_assignment(var, candidates, target, &source, &value) || value.empty())
        return;
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(value.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || number < INT32_MIN || number > INT32_MAX)
        return;
    out.emplace_back(source, static_cast<long32>(number));
}

void CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(ACF_VARIABLE_TYPE_ENUM var, bool,
                                                  const std::vector<CDB_ATOM_OTERM*>& candidates,
                                                  const CDB_ATOM_OTERM* target,
                                                  std::vector<std::pair<CDB_ATOM_OTERM*, BIG_TIME>>& out) {
    CDB_ATOM_OTERM* source = nullptr;
    std::string value;
    if (!find_assignment(var, candidates, target, &source, &value) || value.empty())
        return;
    out.emplace_back(source, BIG_TIME(value, TIME_UNIT_PS, true));
}
