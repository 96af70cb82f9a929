// The PLL cascade queries of CUT_PLL_UTIL (cut_pll_util.h).
#include "netutil/cut_pll_util.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"

#include <algorithm>

namespace {

constexpr int REFERENCE_CLOCK_IN = 69;
constexpr int CLOCK_OUT = 22;

bool is_any_pll(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && (atom->is_hssi_pll() || atom->is_pll());
}

// Calls visit(source term) for each connected reference-clock input of the atom, in input order.
template <typename VISIT> void for_each_reference_source(const CDB_ATOM_NODE* atom, VISIT visit) {
    for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it) {
        const CDB_ATOM_ITERM* iterm = *it;
        if (iterm == nullptr || static_cast<int>(iterm->get_port_type()) != REFERENCE_CLOCK_IN)
            continue;
        if (const CDB_ATOM_OTERM* source = iterm->get_source())
            visit(source);
    }
}

} // namespace

bool CUT_PLL_UTIL::is_pll_cascaded(const CDB_ATOM_NODE* atom, std::vector<CDB_ATOM_NODE*>* sources) {
    if (sources != nullptr)
        sources->clear();
    if (!is_any_pll(atom))
        return false;
    bool cascaded = false;
    for_each_reference_source(atom, [&](const CDB_ATOM_OTERM* source) {
        CDB_ATOM_NODE* node = source->get_my_node();
        if (!is_any_pll(node))
            return;
        cascaded = true;
        if (sources != nullptr && std::find(sources->begin(), sources->end(), node) == sources->end())
            sources->push_back(node);
    });
    return cascaded;
}

bool CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(const CDB_ATOM_NODE* destination,
                                                      const CDB_ATOM_NODE* source) {
    if (!is_any_pll(destination) || !is_any_pll(source))
        return false;
    bool dedicated = false;
    for_each_reference_source(destination, [&](const CDB_ATOM_OTERM* term) {
        if (term->get_my_node() == source && static_cast<int>(term->get_port_type()) == CLOCK_OUT)
            dedicated = true;
    });
    return dedicated;
}
