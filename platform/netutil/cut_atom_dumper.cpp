#include "netutil/cut_atom_dumper.h"

#include "atomnet/cdb_atom_netlist.h"
#include "chipentry/cdb_chip_db_entry.h"

#include <fstream>

bool CUT_ATOM_DUMPER::dump_netlist(const std::string& path) const {
    if (m_chip == nullptr)
        return false;
    std::ofstream out(path);
    if (!out)
        return false;
    const CDB_ATOM_NETLIST* netlist = m_chip->get_atom_netlist();
    if (netlist != nullptr) {
        for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
            if (atom == nullptr)
                continue;
            out << atom->get_id() << ' ' << static_cast<int>(atom->get_atom_type()) << ' ' << atom->get_name()
                << '\n';
            for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
                out << "  out " << static_cast<int>((*it)->get_port_type()) << ':';
                for (const CDB_ATOM_ITERM* fed : (*it)->get_fanout())
                    out << ' ' << fed->get_my_node()->get_id();
                out << '\n';
            }
        }
    }
    return static_cast<bool>(out);
}
