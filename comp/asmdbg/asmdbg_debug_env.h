// What the debug flows read of the open project: the atom netlist, the device's die, pad and package
// information, the device and part names, and the output path (the facade's output folder with the
// chip's name as base name). Also the flows run so far, kept until the process ends.
#pragma once

#include "bitsdebug_export.h"

#include "filecore/fio_path.h"

#include <list>
#include <memory>
#include <string>

class ASMDBG_DEBUG_FLOW;
class CDB_ATOM_NETLIST;
class CDB_CHIP_DB_ENTRY;
class CMP_FACADE;
class DEV_DIE_INFO;
class DEV_PAD_INFO;
class DEV_PKG_INFO;

class BITSDEBUG_EXPORT ASMDBG_DEBUG_ENV {
public:
    // Made on first use; lives until the process ends.
    static ASMDBG_DEBUG_ENV* instance();

    // The environment keeps the flow.
    void add_flow(ASMDBG_DEBUG_FLOW* flow);
    const std::list<std::unique_ptr<ASMDBG_DEBUG_FLOW>>& get_flows() const { return m_flows; }

    // The facade's output path with the chip's name as base name; a chip name that is not a plain file
    // name is an internal error (tag "FIO"), the path unchanged.
    void set_output_path(CMP_FACADE* facade, CDB_CHIP_DB_ENTRY* chip_entry);
    FIO_PATH get_output_path() const { return m_output_path; }

    CDB_ATOM_NETLIST* get_atom_netlist() const { return m_atom_netlist; }
    void set_atom_netlist(CDB_ATOM_NETLIST* netlist) { m_atom_netlist = netlist; }
    DEV_DIE_INFO* get_die_info() const { return m_die_info; }
    void set_die_info(DEV_DIE_INFO* die) { m_die_info = die; }
    DEV_PAD_INFO* get_pad_info() const { return m_pad_info; }
    void set_pad_info(DEV_PAD_INFO* pads) { m_pad_info = pads; }
    DEV_PKG_INFO* get_pkg_info() const { return m_pkg_info; }
    void set_pkg_info(DEV_PKG_INFO* package) { m_pkg_info = package; }
    const std::string& get_device_name() const { return m_device_name; }
    void set_device_name(const std::string& name) { m_device_name = name; }
    const std::string& get_part_name() const { return m_part_name; }
    void set_part_name(const std::string& name) { m_part_name = name; }

private:
    ASMDBG_DEBUG_ENV() = default;
    std::list<std::unique_ptr<ASMDBG_DEBUG_FLOW>> m_flows;
    CDB_ATOM_NETLIST* m_atom_netlist = nullptr;
    DEV_DIE_INFO* m_die_info = nullptr;
    DEV_PAD_INFO* m_pad_info = nullptr;
    DEV_PKG_INFO* m_pkg_info = nullptr;
    std::string m_device_name;
    std::string m_part_name;
    FIO_PATH m_output_path;
};
