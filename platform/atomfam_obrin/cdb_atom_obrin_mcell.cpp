#include "atomfam_obrin/cdb_atom_obrin_mcell.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <unordered_map>

namespace {

std::unordered_map<unsigned, CDB_ATOM_OBRIN_MCELL>& mcell_table() {
    static std::unordered_map<unsigned, CDB_ATOM_OBRIN_MCELL> s_table;
    return s_table;
}

void reset_mcell_table() {
    mcell_table().clear();
}

const bool s_reset_registered = standin_register_reset("atomfam_obrin.mcell", reset_mcell_table);

} // namespace

const CDB_ATOM_OBRIN_MCELL* CDB_ATOM_OBRIN_MCELL::find(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return nullptr;
    auto it = mcell_table().find(atom->get_id());
    return it == mcell_table().end() ? nullptr : &it->second;
}

CDB_ATOM_OBRIN_MCELL& CDB_ATOM_OBRIN_MCELL::attach(const CDB_ATOM_NODE* atom) {
    return mcell_table()[atom->get_id()];
}

const CDB_ATOM_OBRIN_MCELL::PTERM& CDB_ATOM_OBRIN_MCELL::get_pterm(int group) const {
    static const PTERM s_empty;
    if (group < 0 || static_cast<unsigned>(group) >= m_pterms.size())
        return s_empty;
    return m_pterms[group];
}

void CDB_ATOM_OBRIN_MCELL::set_pterm(int group, const PTERM& pterm) {
    if (group < 0)
        return;
    if (static_cast<unsigned>(group) >= m_pterms.size())
        m_pterms.resize(group + 1);
    m_pterms[group] = pterm;
}

bool CDB_ATOM_OBRIN_MCELL::is_pterm_vcc_or_gnd(const PTERM& pterm) {
    if (pterm.empty())
        return true;
    for (const CDB_PTERM_LITERAL_USAGE& literal : pterm)
        if (is_literal_vcc_or_gnd(literal))
            return true;
    return false;
}

CDB_ATOM_ITERM* CDB_ATOM_OBRIN_MCELL::get_literal_iterm(const CDB_ATOM_NODE* atom,
                                                        const CDB_PTERM_LITERAL_USAGE& literal) {
    if (atom == nullptr || is_literal_vcc_or_gnd(literal))
        return nullptr;
    for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it)
        if (*it != nullptr && (*it)->get_literal_index() == literal.get_literal())
            return *it;
    return nullptr;
}
