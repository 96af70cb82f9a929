// Small helpers shared by the core's sources.
#pragma once

#include "bitsbase/asmdb_dirt.h"
#include "netcore/cdb_net_term.h"

namespace asmcc_detail {

// Ties a term to VCC (true) or GND.
inline void drive_constant(CDB_NET_ITERM* term, bool vcc) {
    if (vcc)
        term->set_vcc();
    else
        term->set_gnd();
}

// The integer at position 0 of a DIRT node; 0 for a node without integers.
inline long32 first_integer(const ASMDB_DIRT* dirt) {
    return dirt->get_num_elements() == 0 ? 0 : dirt->get_integer(0);
}

} // namespace asmcc_detail
