// The DSP block tables of CUT_RPT_UTILITY.
#include "netutil/cut_rpt_utility.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomtext/astr_text.h"
#include "reportbase/rdb_table.h"
#include "standin/standin_call_log.h"

#include <map>

namespace {

STANDIN_CALL_LOG& dsp_log() {
    static STANDIN_CALL_LOG s_log;
    return s_log;
}

bool is_dsp_atom(const CDB_ATOM_NODE* atom) {
    return atom != nullptr && (atom->is_mac_mult() || atom->is_mac_out());
}

std::string kind_of(const CDB_ATOM_NODE* atom) {
    const char* text = astr_get_user_string(atom->get_atom_type());
    return text != nullptr ? text : "";
}

RDB_TABLE_ROW* text_row(std::initializer_list<std::string> texts) {
    auto* row = new RDB_TABLE_ROW;
    for (const std::string& text : texts)
        row->push_back(new RDB_TABLE_STRING_ELEMENT(text));
    return row;
}

} // namespace

RDB_TABLE_OBJECT* CUT_RPT_UTILITY::collect_dsp_block_summary(const std::string& stage, bool flag) {
    dsp_log().add("collect_dsp_block_summary " + stage + " " + STANDIN_CALL_LOG::flag(flag));
    const CDB_ATOM_NETLIST* netlist = get_chip_netlist();
    if (netlist == nullptr)
        return nullptr;
    std::map<std::string, int> atoms_by_kind;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list())
        if (is_dsp_atom(atom))
            ++atoms_by_kind[kind_of(atom)];
    if (atoms_by_kind.empty())
        return nullptr;
    auto* table = new RDB_TABLE_OBJECT(stage + " DSP Block Usage Summary");
    table->add_row(text_row({"Statistic", "Number Used"}));
    for (const auto& kind : atoms_by_kind)
        table->add_row(new RDB_TABLE_ROW{new RDB_TABLE_STRING_ELEMENT(kind.first),
                                         new RDB_TABLE_INT_ELEMENT(kind.second)});
    return table;
}

RDB_TABLE_OBJECT* CUT_RPT_UTILITY::collect_dsp_block_detail() {
    const CDB_ATOM_NETLIST* netlist = get_chip_netlist();
    if (netlist == nullptr)
        return nullptr;
    RDB_TABLE_OBJECT* table = nullptr;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (!is_dsp_atom(atom))
            continue;
        if (table == nullptr) {
            table = new RDB_TABLE_OBJECT("DSP Block Details");
            table->add_row(text_row({"Name", "Kind", "Location"}));
        }
        table->add_row(
            text_row({get_atom_name(atom), kind_of(atom), get_atom_location_name(atom, false, false)}));
    }
    return table;
}

const std::vector<std::string>& cut_rpt_get_dsp_table_log() {
    return dsp_log().lines();
}
