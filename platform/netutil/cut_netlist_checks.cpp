#include "netutil/cut_netlist_checks.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_term.h"
#include "hierbase/hdb_instance_name.h"
#include "msgcore/msg_post.h"
#include "netutil/cut_util.h"

#include <algorithm>
#include <cstdarg>
#include <iterator>
#include <map>
#include <unordered_set>

namespace {

const unsigned s_msg_ids[] = {CUT_MSG_DUPLICATE_ATOM_NAME, CUT_MSG_DUPLICATE_OTERM_NAME,
                              CUT_MSG_ILLEGAL_CONNECTION};
const MSG_POST_TYPE s_msg_types[] = {MSG_POST_TYPE_WARNING, MSG_POST_TYPE_WARNING, MSG_POST_TYPE_WARNING};
static_assert(std::size(s_msg_ids) == std::size(s_msg_types), "one post type per id");
const MSG_ID_REGISTRAR s_msg_registrar(s_msg_ids, s_msg_types, std::size(s_msg_ids));

void post_warning(unsigned id, const char* literal, ...) {
    MSG_W msg;
    va_list args;
    va_start(args, literal);
    msg.vfill_args(literal, args);
    va_end(args);
    msg.set_id(id);
    msg.post();
}

// One warning per name held more than once; true when there is none.
bool report_repeats(const std::map<std::string, int>& uses, unsigned id, const char* literal) {
    bool unique = true;
    for (const auto& [name, count] : uses) {
        if (count < 2)
            continue;
        post_warning(id, literal, name.c_str(), count);
        unique = false;
    }
    return unique;
}

} // namespace

void CUT_UTIL::create_duplicate_atom_names(CDB_ATOM_NETLIST* netlist) {
    if (netlist == nullptr)
        return;
    const HDB_INSTANCE_NAME* first = nullptr;
    for (CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || atom->get_instance_name() == nullptr)
            continue;
        if (first == nullptr) {
            first = atom->get_instance_name();
            continue;
        }
        atom->set_instance_name(first);
        return;
    }
}

bool CUT_UTIL::check_duplicate_atom_names(const CDB_ATOM_NETLIST* netlist) {
    if (netlist == nullptr)
        return true;
    std::map<std::string, int> uses;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
        if (atom != nullptr && atom->get_instance_name() != nullptr)
            ++uses[atom->get_instance_name()->get_hpath_to_root()];
    return report_repeats(uses, CUT_MSG_DUPLICATE_ATOM_NAME,
                          "Atom name %1!s! is held by %2!d! atoms/WCUT_DUPLICATE_ATOM_NAME");
}

bool CUT_UTIL::check_duplicate_oterm_names(const CDB_ATOM_NETLIST* netlist) {
    if (netlist == nullptr)
        return true;
    std::map<std::string, int> uses;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr)
            continue;
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
            if (*it != nullptr && (*it)->get_instance_name() != nullptr)
                ++uses[(*it)->get_instance_name()->get_hpath_to_root()];
    }
    return report_repeats(uses, CUT_MSG_DUPLICATE_OTERM_NAME,
                          "Output name %1!s! is held by %2!d! atom outputs/WCUT_DUPLICATE_OTERM_NAME");
}

bool cut_legality_check_atom_netlist(CMP_FACADE*, const CDB_ATOM_NETLIST* netlist,
                                     const std::vector<const void*>*, bool, bool) {
    if (netlist == nullptr)
        return true;
    std::unordered_set<const CDB_ATOM_NODE*> atoms;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
        if (atom != nullptr)
            atoms.insert(atom);
    bool legal = true;
    auto fault = [&legal](const CDB_ATOM_NODE* atom, const char* what) {
        post_warning(CUT_MSG_ILLEGAL_CONNECTION,
                     "Atom %1!s! has an illegal connection: %2!s!/WCUT_ILLEGAL_CONNECTION",
                     atom->get_name().c_str(), what);
        legal = false;
    };
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr)
            continue;
        for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it) {
            const CDB_ATOM_ITERM* iterm = *it;
            const CDB_ATOM_OTERM* source = iterm != nullptr ? iterm->get_source() : nullptr;
            if (source == nullptr)
                continue;
            if (atoms.count(source->get_my_node()) == 0)
                fault(atom, "an input is driven from outside the netlist");
            const auto& fanout = source->get_fanout();
            if (std::find(fanout.begin(), fanout.end(), iterm) == fanout.end())
                fault(atom, "an input is missing from its driver's fan-out");
        }
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
            if (*it == nullptr)
                continue;
            for (const CDB_ATOM_ITERM* fed : (*it)->get_fanout())
                if (fed == nullptr || fed->get_source() != *it)
                    fault(atom, "an output feeds an input it does not drive");
        }
    }
    return legal;
}
