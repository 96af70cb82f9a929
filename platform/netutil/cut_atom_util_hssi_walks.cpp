// The transceiver channel walks of CUT_ATOM_UTIL (cut_atom_util.h).
#include "netutil/cut_atom_util.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"

namespace {

constexpr auto CLOCK_OUT = static_cast<DB_OUTPUT_PORT_TYPE>(22);
constexpr auto CLOCK_IN = static_cast<DB_INPUT_PORT_TYPE>(69);
constexpr auto RX_PMA_DATA_OUT = static_cast<DB_OUTPUT_PORT_TYPE>(5);
constexpr auto PCS_PMA_DATA_IN = static_cast<DB_INPUT_PORT_TYPE>(19);

CDB_ATOM_NODE* clock_driver(const CDB_ATOM_NODE* atom) {
    return CUT_ATOM_UTIL::get_atom_via_atom_iterm(atom, CLOCK_IN, 0, false, nullptr);
}

// The first atom of the kind the output feeds through an input of that port.
template <typename KIND>
CDB_ATOM_NODE* first_fed(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE out, DB_INPUT_PORT_TYPE in,
                         KIND kind) {
    const CDB_ATOM_OTERM* oterm = atom != nullptr ? atom->get_output_term_by_type(out, 0) : nullptr;
    if (oterm == nullptr)
        return nullptr;
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it) {
        const CDB_ATOM_ITERM* iterm = *it;
        if (iterm == nullptr || iterm->get_port_type() != in)
            continue;
        CDB_ATOM_NODE* node = iterm->get_my_node();
        if (node != nullptr && kind(node))
            return node;
    }
    return nullptr;
}

} // namespace

CDB_ATOM_NODE* CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(const CDB_ATOM_NODE* rx_pma) {
    CDB_ATOM_NODE* pll = rx_pma != nullptr && rx_pma->is_hssi_rx_pma() ? clock_driver(rx_pma) : nullptr;
    return pll != nullptr && pll->is_hssi_pll() ? pll : nullptr;
}

CDB_ATOM_NODE* CUT_ATOM_UTIL::get_clock_divider_from_tx_pma(const CDB_ATOM_NODE* tx_pma) {
    CDB_ATOM_NODE* divider = tx_pma != nullptr && tx_pma->is_hssi_tx_pma() ? clock_driver(tx_pma) : nullptr;
    return divider != nullptr && divider->is_hssi_clock_divider() ? divider : nullptr;
}

CDB_ATOM_NODE* CUT_ATOM_UTIL::get_cmu_pll_from_tx_pma(const CDB_ATOM_NODE* tx_pma) {
    CDB_ATOM_NODE* driver = tx_pma != nullptr && tx_pma->is_hssi_tx_pma() ? clock_driver(tx_pma) : nullptr;
    if (driver != nullptr && driver->is_hssi_clock_divider())
        driver = clock_driver(driver);
    return driver != nullptr && driver->is_hssi_pll() ? driver : nullptr;
}

CDB_ATOM_NODE* CUT_ATOM_UTIL::get_clock_divider_from_cmu_pll(const CDB_ATOM_NODE* pll) {
    if (pll == nullptr || !pll->is_hssi_pll())
        return nullptr;
    return first_fed(pll, CLOCK_OUT, CLOCK_IN,
                     [](const CDB_ATOM_NODE* a) { return a->is_hssi_clock_divider(); });
}

CDB_ATOM_NODE* CUT_ATOM_UTIL::get_rx_pcs_from_rx_pma(const CDB_ATOM_NODE* rx_pma) {
    if (rx_pma == nullptr || !rx_pma->is_hssi_rx_pma())
        return nullptr;
    return first_fed(rx_pma, RX_PMA_DATA_OUT, PCS_PMA_DATA_IN,
                     [](const CDB_ATOM_NODE* a) { return a->is_hssi_rx_pcs(); });
}

CDB_ATOM_NODE* CUT_ATOM_UTIL::get_tx_pcs_from_tx_pma(const CDB_ATOM_NODE* tx_pma) {
    if (tx_pma == nullptr || !tx_pma->is_hssi_tx_pma())
        return nullptr;
    CDB_ATOM_NODE* pcs = get_atom_via_atom_iterm(tx_pma, PCS_PMA_DATA_IN, 0, false, nullptr);
    return pcs != nullptr && pcs->is_hssi_tx_pcs() ? pcs : nullptr;
}
