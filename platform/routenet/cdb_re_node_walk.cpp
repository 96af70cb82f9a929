#include "routenet/cdb_re_netlist.h"

bool CDB_RE_NODE::is_source_node() const {
    const CDB_RE_OBJECT* iterm = get_single_iterm();
    return iterm == nullptr || iterm->get_source() == nullptr;
}
