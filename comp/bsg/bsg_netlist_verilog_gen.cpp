#include "bsg_netlist_export.h"

// The Verilog writer is not built yet: nothing is written.
void BSG_NETLIST::write_verilog(std::ostream&) {}
