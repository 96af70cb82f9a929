#include "netutil/cut_atom_dumper.h"
#include "filecore/fio_output_file.h"

#include "atomnet/cdb_atom_netlist.h"
#include "chipentry/cdb_chip_db_entry.h"

#include <fstream>

namespace {

bool write_dump(const std::string& path, const CDB_ATOM_NETLIST* netlist, bool with_locations) {
    FIO_OUTPUT_FILE file(path);
    if (!file.is_open())
        return false;
    std::ostream& out = file.stream();
    if (netlist != nullptr) {
        for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
            if (atom == nullptr)
                continue;
            out << atom->get_id() << ' ' << static_cast<int>(atom->get_atom_type()) << ' '
                << atom->get_name();
            if (with_locations && atom->get_location_index() != ZEN_ALL_ONES)
                out << " @" << atom->get_location_index();
            out << '\n';
            for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
                out << "  out " << static_cast<int>((*it)->get_port_type()) << ':';
                for (const CDB_ATOM_ITERM* fed : (*it)->get_fanout())
                    out << ' ' << fed->get_my_node()->get_id();
                out << '\n';
            }
        }
    }
    return file.commit();
}

} // namespace

bool CUT_ATOM_DUMPER::dump_netlist(const std::string& path) const {
    if (m_chip == nullptr)
        return false;
    return write_dump(path, m_chip->get_atom_netlist(), false);
}

bool CUT_ATOM_DUMPER::dump_atom_netlist(const std::string& path, const CDB_ATOM_NETLIST* netlist,
                                        bool) const {
    if (m_chip == nullptr)
        return false;
    return write_dump(path, netlist, false);
}

bool CUT_ATOM_DUMPER::dump_current_atom_netlist(const std::string& path, bool with_locations) const {
    if (m_chip == nullptr)
        return false;
    return write_dump(path, m_chip->get_atom_netlist(), with_locations);
}
