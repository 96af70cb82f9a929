// Expander charts.
#include "rpt_check.h"
#include "rpt_collector.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "reportbase/rdb_texts.h"

#include <memory>
#include <new>
#include <vector>

namespace {

constexpr ulong32 CHAIN_FLAG = 0x10;
constexpr int PORT_PEXP_IN = 25;
constexpr int PORT_PEXP_OUT = 6;
constexpr int ELEMENT_SHAREABLE_EXPANDER = 253;

} // namespace

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_parallel_expander_chart() {
    RPT_CHECK(m_atom_netlist != NULL);
    std::unique_ptr<RPT_HISTOGRAM_CHART> chart(new (std::nothrow) RPT_HISTOGRAM_CHART(
        RDB_PARALLEL_EXPANDER_CHART_NAME, RDB_EXPANDER_CHART_X_NAME, RDB_EXPANDER_CHART_Y_NAME, 10));
    for (CDB_ATOM_NODE* atom : m_atom_netlist->get_node_list()) {
        RPT_CHECK(atom != NULL);
        atom->clear_flags(CHAIN_FLAG);
    }
    // One value per macrocell that ends a chain: the number of macrocells lending it product terms.
    std::vector<unsigned> values;
    for (CDB_ATOM_NODE* atom : m_atom_netlist->get_node_list()) {
        RPT_CHECK(atom != NULL);
        if (atom->test_flags(CHAIN_FLAG) || !atom->is_macrocell())
            continue;
        atom->set_flags(CHAIN_FLAG);
        const CDB_ATOM_ITERM* pexp_in =
            atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(PORT_PEXP_IN), 0);
        const CDB_ATOM_OTERM* pexp_out =
            atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(PORT_PEXP_OUT), 0);
        if (pexp_in == nullptr || pexp_out != nullptr)
            continue;
        unsigned n = 0;
        for (const CDB_ATOM_ITERM* t = pexp_in; t != nullptr;) {
            const CDB_ATOM_OTERM* s = t->get_source();
            if (s == nullptr)
                break;
            CDB_ATOM_NODE* m = s->get_my_node();
            if (m == nullptr)
                break;
            m->set_flags(CHAIN_FLAG);
            if (!m->is_macrocell())
                break;
            t = m->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(PORT_PEXP_IN), 0);
            ++n;
        }
        values.push_back(n);
    }
    if (values.empty())
        return nullptr;
    RPT_CHECK(chart != NULL);
    for (unsigned v : values)
        chart->add_value(v);
    return chart->fill_bins();
}

RDB_CHART_TABLE_OBJECT* RPT_COLLECTOR::collect_shareable_expander_chart() {
    RPT_CHECK(m_atom_netlist != NULL);
    return rpt_collect_placed_atoms_per_lab_chart(
        m_atom_netlist, &CDB_ATOM_NODE::is_shareable_expander, ELEMENT_SHAREABLE_EXPANDER,
        "lab_location < m_sexp_used_vec.size()", RDB_SHAREABLE_EXPANDER_TABLE_NAME,
        RDB_SHAREABLE_EXPANDER_CHART_X_NAME);
}
