// The compiler utilities' checks of an atom netlist before a fit: duplicate atom and output-term names,
// and the legality check of the connections. Each finding is posted as a warning naming the atom or term;
// the checks answer whether the netlist passed.
#pragma once

#include "platform_export.h"

#include <vector>

class CDB_ATOM_NETLIST;
class CMP_FACADE;

// Message ids of the findings.
enum CUT_NETLIST_CHECK_MSG_ID : unsigned {
    CUT_MSG_DUPLICATE_ATOM_NAME = 171000,
    CUT_MSG_DUPLICATE_OTERM_NAME = 171001,
    CUT_MSG_ILLEGAL_CONNECTION = 171002,
};

// The duplicate-name checks are CUT_UTIL's (cut_util.h), defined with these.

// The connections agree at both ends: every driven input is in its driver's fan-out, every fed input of
// an output is driven by that output, and every driver belongs to the netlist. One warning per fault;
// false when there is one. The facade, the atom list and the two flags are accepted for the callers' form
// and not used.
PLATFORM_EXPORT bool cut_legality_check_atom_netlist(CMP_FACADE* facade, const CDB_ATOM_NETLIST* netlist,
                                                     const std::vector<const void*>* atoms, bool flag_1,
                                                     bool flag_2);
