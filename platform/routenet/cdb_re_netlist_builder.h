// Builds routing netlists in a few lines, for tests and for the project loader. Links are not checked
// for cycles or depth, so guard tests can build both.
#pragma once

#include "platform_export.h"
#include "routenet/cdb_re_netlist.h"

#include <vector>

class PLATFORM_EXPORT CDB_RE_NETLIST_BUILDER {
public:
    explicit CDB_RE_NETLIST_BUILDER(CDB_RE_NETLIST& netlist) : m_netlist(netlist) {}

    CDB_RE_NETLIST& netlist() const { return m_netlist; }

    // Adds a node (the netlist owns it); with an atom, the node becomes the atom's routing element.
    CDB_RE_NODE* add_node(int re_type, ulong32 global_id, CDB_ATOM_NODE* atom = nullptr);
    // The input at place of the node, made for port when absent.
    CDB_RE_OBJECT* input(CDB_RE_NODE* node, unsigned place, DB_INPUT_PORT_TYPE port = DB_MAX_INPUT_PORT_TYPE);
    // The node's output of the port, made when absent.
    CDB_RE_OBJECT* output(CDB_RE_NODE* node, DB_OUTPUT_PORT_TYPE port = DB_MAX_OUTPUT_PORT_TYPE);
    // Drives dst's input at in_place from src's output of out_port; returns the input.
    CDB_RE_OBJECT* connect(CDB_RE_NODE* src, CDB_RE_NODE* dst, unsigned in_place = 0,
                           DB_OUTPUT_PORT_TYPE out_port = DB_MAX_OUTPUT_PORT_TYPE,
                           DB_INPUT_PORT_TYPE in_port = DB_MAX_INPUT_PORT_TYPE);
    // Links each node to the next (output to input place 0); with close_cycle the last drives the first.
    void connect_chain(const std::vector<CDB_RE_NODE*>& nodes, bool close_cycle = false);

private:
    CDB_RE_NETLIST& m_netlist;
};
