// A deterministic block netlist of a given node count, for the block-netlist host's --generate, its tests
// and the writer's benchmarks: 8-bit register buses, inout pins with bidirectional nets, tied and
// inverted ports, unconnected bus bits, a bus with a gap, comment properties, and names that clash (nets
// named like nodes and pins, nets that differ only in their entity names).
#pragma once

#include <cstdint>

class BSG_NETLIST;

// Fills an empty netlist with `nodes` nodes.
void zen_generate_blocknet(BSG_NETLIST& netlist, std::int64_t nodes);
