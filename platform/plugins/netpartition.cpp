// The netlist splitter plug-in that the flows load by name after a successful fit of a partitioned
// design. The stand-in splits nothing: it succeeds for a facade with a chip entry. Each call sends a
// debug line (tag "NETPARTITION", level 3).
#include "compframe/cmp_facade.h"
#include "msgcore/msg_post.h"

extern "C" __attribute__((visibility("default"))) bool asplit_start(CMP_FACADE* facade) {
    msg_local_debug("NETPARTITION", 3, "asplit_start");
    return facade != nullptr && facade->get_chip_entry() != nullptr;
}
