// Builds atom netlists in a few lines, for tests and for the project loader.
//
//     CDB_ATOM_NETLIST netlist;
//     CDB_ATOM_NETLIST_BUILDER b(netlist);
//     b.add_atom(5, "in", "top|in");
//     b.add_atom(2, "lut", "top|lut");
//     b.connect("in", DB_DATA_OUT, 0, "lut", DB_INPUT_PORT_TYPE(0), 0);
//
// An atom given a hierarchical path gets the instance name of that path. Atoms are found by name (the
// first atom given a name keeps it); an atom deleted after it was added must not be asked for by name
// again. Connections are not checked for cycles or depth, so guard tests can build both.
#pragma once

#include "atomnet/cdb_atom_netlist.h"
#include "platform_export.h"

#include <string>
#include <unordered_map>

class PLATFORM_EXPORT CDB_ATOM_NETLIST_BUILDER {
public:
    // Atoms already in the netlist can be found by name too.
    explicit CDB_ATOM_NETLIST_BUILDER(CDB_ATOM_NETLIST& netlist);

    CDB_ATOM_NETLIST& netlist() const { return m_netlist; }

    // Adds an atom of the type; the netlist owns it as it owns its other atoms.
    CDB_ATOM_NODE* add_atom(int type, const std::string& name, const std::string& hpath = std::string());
    // A pin: its direction bit (4 input, 5 output, 6 bidirectional) is made legal and set, and it is
    // listed as a pin of that direction.
    enum PIN_DIRECTION { PIN_INPUT, PIN_OUTPUT, PIN_BIDIR };
    CDB_ATOM_NODE* add_pin(int type, const std::string& name, PIN_DIRECTION direction,
                           const std::string& hpath = std::string());
    // A null entry in the node list.
    void add_null_entry() { m_netlist.add_node(nullptr); }

    // The atom of that name; an unknown name is an internal error.
    CDB_ATOM_NODE* atom(const std::string& name) const;
    CDB_ATOM_NODE* find_atom(const std::string& name) const;

    void set_location(CDB_ATOM_NODE* atom, ulong32 gid, int element = 0);
    // Makes the bit legal and sets it to value.
    void set_bit(CDB_ATOM_NODE* atom, int bit, bool value = true);

    // Drives (dst, in_port, in_index) from (src, out_port, out_index), making the terms that are absent.
    CDB_ATOM_ITERM* connect(CDB_ATOM_NODE* src, DB_OUTPUT_PORT_TYPE out_port, unsigned short out_index,
                            CDB_ATOM_NODE* dst, DB_INPUT_PORT_TYPE in_port, unsigned short in_index);
    CDB_ATOM_ITERM* connect(const std::string& src, DB_OUTPUT_PORT_TYPE out_port, unsigned short out_index,
                            const std::string& dst, DB_INPUT_PORT_TYPE in_port, unsigned short in_index);
    // Ties an input (made when absent) to VCC or GND.
    CDB_ATOM_ITERM* tie_vcc(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short index);
    CDB_ATOM_ITERM* tie_gnd(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short index);
    // Marks an input (made when absent) inverted.
    CDB_ATOM_ITERM* set_inverted(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short index,
                                 bool inverted = true);

private:
    void remember(CDB_ATOM_NODE* atom);

    CDB_ATOM_NETLIST& m_netlist;
    // Look-ups only; never iterated.
    std::unordered_map<std::string, CDB_ATOM_NODE*> m_by_name;
};
