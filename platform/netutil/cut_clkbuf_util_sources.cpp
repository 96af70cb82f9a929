// The clock-buffer helper's feedback and clock-select questions (see cut_clkbuf_util.h).
#include "netutil/cut_clkbuf_util.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <set>

namespace {

std::set<unsigned>& feedback_clkbufs() {
    static std::set<unsigned> s_feedback_clkbufs; // atom ids
    return s_feedback_clkbufs;
}

void reset_feedback_clkbufs() {
    feedback_clkbufs().clear();
}

const bool s_reset_registered = standin_register_reset("netutil.clkbuf_util_sources", reset_feedback_clkbufs);

} // namespace

bool CUT_CLKBUF_UTIL::is_pll_clock_feedback_clkbuf(const CDB_ATOM_NODE* clkbuf) {
    return clkbuf != nullptr && feedback_clkbufs().count(clkbuf->get_id()) != 0;
}

void CUT_CLKBUF_UTIL::set_pll_clock_feedback_clkbuf(const CDB_ATOM_NODE* clkbuf, bool on) {
    if (clkbuf == nullptr)
        return;
    if (on)
        feedback_clkbufs().insert(clkbuf->get_id());
    else
        feedback_clkbufs().erase(clkbuf->get_id());
}

CDB_ATOM_NODE* CUT_CLKBUF_UTIL::find_clkselect_atom(const CDB_ATOM_NODE* clkbuf) {
    if (clkbuf == nullptr)
        return nullptr;
    for (auto it = clkbuf->begin_iterm(); it != clkbuf->end_iterm(); ++it) {
        const CDB_ATOM_OTERM* source = *it != nullptr ? (*it)->get_source() : nullptr;
        if (source != nullptr && source->get_my_node()->is_clksel())
            return source->get_my_node();
    }
    return nullptr;
}
