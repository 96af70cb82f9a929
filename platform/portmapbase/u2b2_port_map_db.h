// The port-map database: for each logical port of the design (an atom's output or input), the device
// resources that implement it: location ids, or for the atoms of a block of the block configuration
// model the ids of the block's ports in that model. The core placer fills it for the families that keep
// one; the fitter's commit writes it into the project's database folder as "<revision>.pmdb", one line
// per port ("<atom name> <port type> <literal index>:", " in" before the colon for an input, and the ids,
// each after one blank), in port order.
#pragma once

#include "platform_export.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class CDB_ATOM_ITERM;
class CDB_ATOM_OTERM;

struct PLATFORM_EXPORT U2B2_LOGICAL_PORT {
    explicit U2B2_LOGICAL_PORT(const CDB_ATOM_OTERM* oterm);
    explicit U2B2_LOGICAL_PORT(const CDB_ATOM_ITERM* iterm);
    U2B2_LOGICAL_PORT(std::string atom_name, int port_type, int index, bool input = false)
        : m_atom_name(std::move(atom_name)), m_port_type(port_type), m_index(index), m_input(input) {}

    bool operator<(const U2B2_LOGICAL_PORT& other) const {
        return std::tie(m_atom_name, m_input, m_port_type, m_index) <
               std::tie(other.m_atom_name, other.m_input, other.m_port_type, other.m_index);
    }

    std::string m_atom_name;
    int m_port_type = 0;
    int m_index = 0;
    bool m_input = false; // an input port type
};

class PLATFORM_EXPORT U2B2_PORT_MAP_DB {
public:
    using UID_VECTOR = std::vector<std::uint32_t>;

    // Appends the ids to the port's.
    void add(const U2B2_LOGICAL_PORT& port, const UID_VECTOR& uids);
    // The port's ids (empty for an unknown port). The kind is accepted for the callers' form.
    UID_VECTOR get(const U2B2_LOGICAL_PORT& port, int kind) const;
    std::size_t size() const { return m_ports.size(); }

    // Writes the database for the revision; false when the file cannot be written.
    bool write_to_pdb(const std::string& revision) const;
    // Reads the revision's database in place of the held one; false when there is none or it is not
    // in the format above (the held one is then left as it was).
    bool read_from_pdb(const std::string& revision);
    // The database of the current revision (the open action point's name) read anew into the process's
    // one copy, which stays until the next such read or the stand-in reset; a revision without a
    // database file has the open project's port map (its block configuration's "port_map") when it
    // gives one. Null when no action point is open, the file is not readable, or neither exists.
    static U2B2_PORT_MAP_DB* read_from_pdb();
    // The open project's port map (null: none), installed by the project loader.
    static void set_project_port_map(std::unique_ptr<U2B2_PORT_MAP_DB> db);

private:
    std::map<U2B2_LOGICAL_PORT, UID_VECTOR> m_ports;
};
