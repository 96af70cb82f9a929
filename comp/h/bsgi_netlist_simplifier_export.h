// The passes that tidy a block netlist after import and before it is written. Both change the netlist in
// place (no recipes) and print only to standard output.
#pragma once

#include "blockimport_export.h"

class BSG_NETLIST;
class BSG_NODE;
class BSG_PORT;

// Removes the ground nodes the compiler created, pass-through I/O and clock-enable buffers (their two
// nets merge), with "bsgi_remove_tied_off_io_buffers" also buffers left with one connection, and with
// "bsgi_report_unconnected_input_ports" prints "INFO: unconnected input: ..." per unconnected input.
BLOCKIMPORT_EXPORT void bsgi_optimize_bsg_netlist(BSG_NETLIST* netlist);
// Renames every pin to its "icd_name" in lower case and makes it bidirectional; an input pin's net
// becomes its bidirectional net. Two pins may end with one name.
BLOCKIMPORT_EXPORT void bsgi_rename_pins_to_icd_names(BSG_NETLIST* netlist);

class BLOCKIMPORT_EXPORT BSGI_NETLIST_SIMPLIFIER {
public:
    BSGI_NETLIST_SIMPLIFIER(BSG_NETLIST* netlist, bool report_unconnected_inputs,
                            bool remove_tied_off_io_buffers)
        : m_netlist(netlist), m_report_unconnected_inputs(report_unconnected_inputs),
          m_remove_tied_off_io_buffers(remove_tied_off_io_buffers) {}
    virtual ~BSGI_NETLIST_SIMPLIFIER();

    void simplify();
    void report_unconnected_inputs(BSG_NODE* node);
    bool is_created_ground(BSG_NODE* node);
    void remove_buffer(BSG_NODE* node, BSG_PORT* in, BSG_PORT* out);

private:
    BSG_NETLIST* m_netlist;
    bool m_report_unconnected_inputs;
    bool m_remove_tied_off_io_buffers;
};
