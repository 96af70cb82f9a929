// The atom netlist importer: the open project's atom netlist becomes a block netlist. Every atom becomes
// one node (type, parameters, ports, properties "atom_id" and "location"), every I/O pad atom one
// top-level pin, every driven connection a net named after its driving output. Ports carry the integer
// properties "db_input_port_type" / "db_output_port_type" by which later passes find them again.
#pragma once

#include "blockimport_export.h"
#include "netcore/cdb_port_types.h"

#include <string>

class BSG_NETLIST;
class BSG_NODE;
class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class CUT_ATOM_PARAMETER;

// Splits "d[3]", "q(n)" or "a[12](n)" into a base name and a bus index: a trailing "(n)" appends "_n_"
// to the base name; "[i]" must end the text. Callers set base_name to "" and bus_index to 0 first.
BLOCKIMPORT_EXPORT void bsgi_parse_bus_name(const char* text, std::string& base_name, int& bus_index);
// Whether bsgi_parse_bus_name takes the text: "(n)" nowhere but at its end, and with a "[" the first "]"
// ending the rest. A pin whose name does not ("d[3]_2" of a copied atom, "a[1][2]", "x[") is one pin of
// that whole name at index 0.
BLOCKIMPORT_EXPORT bool bsgi_is_bus_name(const std::string& text);

// Imports the current chip's atom netlist into the netlist (a project must be open), then sets its
// design name.
BLOCKIMPORT_EXPORT void bsgi_import_atom_netlist(BSG_NETLIST* netlist);

// The text of one atom parameter as a block-netlist parameter value.
class BLOCKIMPORT_EXPORT BSGI_CDB_ATOM_PARAMETER_IMPORTER {
public:
    virtual ~BSGI_CDB_ATOM_PARAMETER_IMPORTER();

    // "%d".
    virtual void format_integer(std::string& text, const CUT_ATOM_PARAMETER& param);
    // "\"%s\"" in lower case, with '"' and '\' escaped.
    virtual void format_string(std::string& text, const CUT_ATOM_PARAMETER& param);
    // "<length>'b<digits>".
    virtual void format_bit_vector(std::string& text, const CUT_ATOM_PARAMETER& param);
    // As a string.
    virtual void format_enum(std::string& text, const CUT_ATOM_PARAMETER& param);
    // "<4 x length>'h<digits>".
    virtual void format_hex_string(std::string& text, const CUT_ATOM_PARAMETER& param);
    // Always the internal error "bool parameters not supported yet".
    virtual void format_bool(std::string& text, const CUT_ATOM_PARAMETER& param);

    // The atom's parameters, in order, added to the node. A bit-vector or hex parameter with an empty
    // value is left out (a debug line names it); one with a character that is not one of its digits
    // stops with an internal error naming the atom and the parameter.
    void import_parameters(BSG_NODE* node, const CDB_ATOM_NODE* atom);
};

class BLOCKIMPORT_EXPORT BSGI_CDB_ATOM_IMPORTER {
public:
    explicit BSGI_CDB_ATOM_IMPORTER(BSG_NETLIST* netlist) : m_netlist(netlist) {}
    virtual ~BSGI_CDB_ATOM_IMPORTER();

    void import_netlist(const CDB_ATOM_NETLIST* atom_netlist);
    BSG_NODE* import_node(const CDB_ATOM_NODE* atom);
    void import_pin(const CDB_ATOM_NODE* atom);
    void import_ports(BSG_NODE* node, const CDB_ATOM_NODE* atom);
    void import_input_ports(BSG_NODE* node, const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port_type,
                            int width);
    void import_output_ports(BSG_NODE* node, const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port_type,
                             int width);
    void import_properties(BSG_NODE* node, const CDB_ATOM_NODE* atom);

private:
    // The combinational cell's and the register's fix-ups after import_node.
    void finish_lcell_comb(BSG_NODE* node);
    void finish_register(BSG_NODE* node);

    BSG_NETLIST* m_netlist;
};
