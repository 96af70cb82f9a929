// How a transceiver atom's terms meet the routing: the PCS-side routing elements, the elements an output
// drives, the element that drives an input, and the rules on outputs that reach both the core and the PCS.
#pragma once

#include "asmgx_export.h"

#include <vector>

class CDB_ATOM_ITERM;
class CDB_ATOM_OTERM;
class CDB_RE_NODE;

namespace asmgx {

// The routing elements on the PCS side of a transceiver block (1457, 1458, 1461, 1463).
bool is_pcs_side_re_type(int type);
// The routing types of the elements that an atom output's routing output drives (empty without one).
std::vector<int> fanout_re_types(const CDB_ATOM_OTERM* term);
// The element that drives an atom input's routing input; null when there is none.
const CDB_RE_NODE* driving_re_node(const CDB_ATOM_ITERM* term);
// A PLL's clock outputs (672, 673) never feed the PCS's elements 1458, 1461 or 1463.
void check_pll_output_not_to_pcs(const CDB_ATOM_OTERM* term);
// An output that reaches the core and the PCS at once: allowed for a receiver PMA on ports 22, 208 and
// 430 and for a clock divider on 393 and 668, an internal error otherwise.
void check_core_and_pcs(const CDB_ATOM_NODE* atom, int port);
// Whether a clock divider's reference-clock output goes to the PCS (else the core): it does when the
// PCS clock output 398 is used or the output drives a PCS-side element, or when it drives no core element.
bool refclk_goes_to_pcs(const CDB_ATOM_NODE* atom, const CDB_ATOM_OTERM* term);

} // namespace asmgx
