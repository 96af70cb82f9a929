#include "netutil/cut_clkbuf_util.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <set>
#include <utility>

namespace {

struct CLKBUF_TABLES {
    std::set<unsigned> clkselect_users; // atom ids
    std::set<std::pair<const CDB_ATOM_OTERM*, const CDB_ATOM_ITERM*>> feedback_paths;
};

CLKBUF_TABLES& tables() {
    static CLKBUF_TABLES s_tables;
    return s_tables;
}

void reset_clkbuf_tables() {
    tables() = CLKBUF_TABLES();
}

const bool s_reset_registered = standin_register_reset("netutil.clkbuf_util", reset_clkbuf_tables);

} // namespace

bool CUT_CLKBUF_UTIL::is_pure_clkbuf(const CDB_ATOM_NODE* clkbuf) {
    return clkbuf != nullptr && clkbuf->is_clkbuf() && !does_clkbuf_use_clkselect(clkbuf);
}

bool CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(const CDB_ATOM_NODE* clkbuf) {
    return clkbuf != nullptr && tables().clkselect_users.count(clkbuf->get_id()) != 0;
}

bool CUT_CLKBUF_UTIL::is_fpll_clock_feedback_path(const CDB_ATOM_NODE*, const CDB_ATOM_OTERM* oterm,
                                                  const CDB_ATOM_ITERM* iterm) {
    return tables().feedback_paths.count({oterm, iterm}) != 0;
}

void CUT_CLKBUF_UTIL::set_clkbuf_uses_clkselect(const CDB_ATOM_NODE* clkbuf, bool uses) {
    if (clkbuf == nullptr)
        return;
    if (uses)
        tables().clkselect_users.insert(clkbuf->get_id());
    else
        tables().clkselect_users.erase(clkbuf->get_id());
}

void CUT_CLKBUF_UTIL::set_fpll_clock_feedback_path(const CDB_ATOM_OTERM* oterm, const CDB_ATOM_ITERM* iterm,
                                                   bool on) {
    if (on)
        tables().feedback_paths.insert({oterm, iterm});
    else
        tables().feedback_paths.erase({oterm, iterm});
}
