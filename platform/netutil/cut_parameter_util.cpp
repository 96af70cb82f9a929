#include "netutil/cut_parameter_util.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <unordered_map>

namespace {

std::unordered_map<unsigned, std::vector<CUT_ATOM_PARAMETER>>& parameters() {
    static std::unordered_map<unsigned, std::vector<CUT_ATOM_PARAMETER>> s_parameters;
    return s_parameters;
}

const bool s_reset_registered = standin_register_reset("netutil.parameters", [] { parameters().clear(); });

} // namespace

void cut_set_atom_parameters(unsigned atom_id, std::vector<CUT_ATOM_PARAMETER> list) {
    if (list.empty())
        parameters().erase(atom_id);
    else
        parameters()[atom_id] = std::move(list);
}

void cut_clear_atom_parameters() {
    parameters().clear();
}

void CUT_PARAMETER_UTIL::get_parameter_list(const CDB_ATOM_NODE* atom, std::vector<CUT_ATOM_PARAMETER>* list,
                                            bool, bool) const {
    (void)m_util;
    if (atom == nullptr || list == nullptr)
        return;
    auto found = parameters().find(atom->get_id());
    if (found != parameters().end())
        list->insert(list->end(), found->second.begin(), found->second.end());
}
