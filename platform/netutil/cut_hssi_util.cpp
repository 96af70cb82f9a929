#include "netutil/cut_hssi_util.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "netutil/cut_atom_util.h"

namespace {

// The atoms that drive the atom's inputs.
template <typename F> void for_each_source(const CDB_ATOM_NODE* atom, F f) {
    for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it) {
        const CDB_ATOM_OTERM* source = (*it)->get_source();
        if (source != nullptr && source->get_my_node() != nullptr)
            f(source->get_my_node());
    }
}

bool faster(const CDB_ATOM_NODE* pll, const BIG_TIME& limit) {
    BIG_TIME rate;
    const CGA_INTERFACE* cga = cga_current_interface();
    return cga != nullptr && cga->get_time_data(pll, CGA_TIME_DATA_ENUM(1), &rate) &&
           rate.get_value_in(TIME_UNIT_HZ) > limit.get_value_in(TIME_UNIT_HZ);
}

} // namespace

bool CUT_HSSI_UTIL::is_pll_speeds_above_specify_speeds(const CDB_ATOM_NODE* pad, const BIG_TIME& limit) {
    if (pad == nullptr)
        return false;
    const CDB_ATOM_NODE* pma = CUT_ATOM_IO::get_pma_from_transceiver_rx_pad(pad, nullptr);
    if (pma == nullptr)
        pma = CUT_ATOM_IO::get_pma_from_transceiver_tx_pad(pad, nullptr);
    if (pma == nullptr)
        return false;
    bool fast = false;
    for_each_source(pma, [&](const CDB_ATOM_NODE* source) {
        if (source->is_hssi_pll())
            fast = fast || faster(source, limit);
        else if (source->is_hssi_clock_divider())
            for_each_source(source, [&](const CDB_ATOM_NODE* pll) {
                if (pll->is_hssi_pll())
                    fast = fast || faster(pll, limit);
            });
    });
    return fast;
}
