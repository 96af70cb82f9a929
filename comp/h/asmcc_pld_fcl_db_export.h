// The fabric-port database: the routing elements that end at hard-block ports on the fabric side, read
// from the assembler database, with the block-configuration atoms that own the ports.
#pragma once

#include "asmcc_model_export.h"
#include "bitscore_export.h"
#include "netcore/cdb_port_types.h"
#include "zen_long_sys.h"

#include <map>
#include <string>
#include <vector>

class CDB_ATOM_NODE;
class CDB_RE_NODE;
class CDB_RE_OBJECT;

class BITSCORE_EXPORT ASMCC_PLD_FCL_ENTRY {
public:
    ASMCC_PLD_FCL_ENTRY() = default;
    ASMCC_PLD_FCL_ENTRY(ulong32 uid, bool is_input, const std::string& portname, unsigned short bus_index)
        : m_uid(uid), m_is_input_port(is_input), m_db_portname(portname), m_bus_index(bus_index) {}

    ulong32 get_uid() const { return m_uid; }
    bool is_input_port() const { return m_is_input_port; }
    const std::string& get_portname() const { return m_db_portname; }
    unsigned short get_bus_index() const { return m_bus_index; }
    // The database translator's input port type of the port name; an unknown name stops.
    DB_INPUT_PORT_TYPE get_input_port_type() const;

private:
    ulong32 m_uid = 0;
    bool m_is_input_port = false;
    std::string m_db_portname;
    unsigned short m_bus_index = 0;
};

class BITSCORE_EXPORT ASMCC_PLD_FCL_DB_MODEL : public ASM_MODEL {
public:
    using SIGNAL_MAP = std::map<unsigned int, ASMCC_PLD_FCL_ENTRY>;
    using UID_MAP = std::map<unsigned long, CDB_ATOM_NODE*>;

    // Registers the one instance and loads the table; a second live instance stops.
    ASMCC_PLD_FCL_DB_MODEL();
    // Copies the maps; registers nothing.
    ASMCC_PLD_FCL_DB_MODEL(const ASMCC_PLD_FCL_DB_MODEL& other);
    ASMCC_PLD_FCL_DB_MODEL& operator=(const ASMCC_PLD_FCL_DB_MODEL& other);
    // Clears the instance.
    ~ASMCC_PLD_FCL_DB_MODEL() override;

    static ASMCC_PLD_FCL_DB_MODEL* get_instance() { return m_instance; }

    bool fcl_signal_entry_exists(unsigned int re_gid) const;
    ASMCC_PLD_FCL_ENTRY look_up_fcl_signal_entry(unsigned int re_gid) const;
    void set_bvp_uid_atom_map(const UID_MAP* map);
    CDB_ATOM_NODE* get_bvp_bcm_atom(unsigned long uid) const;
    // The global ids of the atom's fabric ports, ascending.
    std::vector<unsigned int> get_all_pld_fcl_gids_for_bvp_atom(const CDB_ATOM_NODE* atom) const;
    bool is_pld_port_connected_in_netlist(unsigned int re_gid) const;
    void tieoff_pld_port_in_netlist(unsigned int re_gid, bool vcc);
    // The first fabric-port element above the input, past the one that drives it; null when none.
    CDB_RE_NODE* trace_fanin(CDB_RE_OBJECT* re_iterm) const;
    // Every fabric-port element below the output, depth first, appended to `found`.
    void trace_fanout(CDB_RE_OBJECT* re_oterm, std::vector<CDB_RE_NODE*>& found) const;

    static ASMCC_PLD_FCL_DB_MODEL* m_instance;

private:
    void load_fcl_data_from_dirt();
    // The owning block-configuration atom of an input-port entry.
    CDB_ATOM_NODE* input_port_atom(const ASMCC_PLD_FCL_ENTRY& fcl_entry) const;

    SIGNAL_MAP m_signal_map;
    UID_MAP m_uid_map;
};
