// Fresh numbered nets of a block netlist: "dummy_wire_<k>" for the Verilog writer's unconnected bus bits,
// "bidir_gnd<k>" and "bidir_vcc<k>" for its tie-offs, "net_<k>" for recipes. The namer deletes the nets
// it made when it goes, unless its owner empties the list first.
#pragma once

#include "blocknet_export.h"

#include <string>
#include <vector>

class BSG_NET;
class BSG_NETLIST;

class BLOCKNET_EXPORT BSG_ANONYMOUS_NET_NAME {
public:
    BSG_ANONYMOUS_NET_NAME(const std::string& prefix, BSG_NETLIST* netlist);
    // Deletes from the netlist every net of the list, last made first.
    virtual ~BSG_ANONYMOUS_NET_NAME();
    BSG_ANONYMOUS_NET_NAME(const BSG_ANONYMOUS_NET_NAME&) = delete;
    BSG_ANONYMOUS_NET_NAME& operator=(const BSG_ANONYMOUS_NET_NAME&) = delete;

    // Makes a net "<prefix><k>" with the next k whose name no net holds, and returns its name.
    std::string get_new_net_name();
    // The same, returning the net.
    BSG_NET* get_new_net();

    // The names of the nets made, in the order made; an owner that keeps them empties the list.
    std::vector<std::string>& get_created_nets() { return m_created_nets; }

private:
    std::string m_prefix;
    BSG_NETLIST* m_netlist;
    int m_counter = 0;
    std::vector<std::string> m_created_nets;
};
