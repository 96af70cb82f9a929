#include "atomsettings/cga_atm_file.h"
#include "filecore/fio_output_file.h"

#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_term.h"
#include "hierbase/hdb_section.h"

#include <fstream>

bool cga_write_atm_file(const std::string& path, const HDB_CHIP*, const CDB_CHIP_DB_ENTRY*,
                        DEV_FAMILY_ENUM family, const HDB_CMP_ACTION_PT_INSTANCE* cap,
                        const CDB_ATOM_NETLIST* netlist, int version, int format, bool) {
    FIO_OUTPUT_FILE file(path);
    if (!file.is_open())
        return false;
    std::ostream& out = file.stream();
    out << "ATM " << version << ' ' << format << '\n';
    out << "family " << static_cast<int>(family) << '\n';
    out << "compile " << (cap != nullptr ? cap->get_name() : std::string()) << '\n';
    if (netlist != nullptr) {
        for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
            if (atom == nullptr)
                continue;
            out << atom->get_id() << ' ' << static_cast<int>(atom->get_atom_type()) << ' ' << atom->get_name()
                << '\n';
            for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it) {
                const CDB_ATOM_ITERM* iterm = *it;
                if (iterm == nullptr)
                    continue;
                out << "  in " << static_cast<int>(iterm->get_port_type()) << ": ";
                if (const CDB_ATOM_OTERM* source = iterm->get_source())
                    out << source->get_my_node()->get_id() << ':'
                        << static_cast<int>(source->get_port_type());
                else if (iterm->is_vcc())
                    out << "vcc";
                else if (iterm->is_gnd())
                    out << "gnd";
                else
                    out << "open";
                out << '\n';
            }
        }
    }
    return file.commit();
}
