#include "bsg_anonymous_net_name_export.h"

#include "bsg_netlist_export.h"

BSG_ANONYMOUS_NET_NAME::BSG_ANONYMOUS_NET_NAME(const std::string& prefix, BSG_NETLIST* netlist)
    : m_prefix(prefix), m_netlist(netlist) {}

BSG_ANONYMOUS_NET_NAME::~BSG_ANONYMOUS_NET_NAME() {
    // A net that is gone already (merged away by an edit) is skipped: a destructor cannot fail.
    for (auto it = m_created_nets.rbegin(); it != m_created_nets.rend(); ++it)
        if (m_netlist->lookup_net(*it) != nullptr)
            m_netlist->delete_net(*it);
    m_created_nets.clear();
    m_counter = 0;
}

std::string BSG_ANONYMOUS_NET_NAME::get_new_net_name() {
    return get_new_net()->get_name();
}

BSG_NET* BSG_ANONYMOUS_NET_NAME::get_new_net() {
    // The counter is never reset, so a name tried once is not tried again.
    // A name no net holds makes the net list one longer: one search of the index per name tried.
    std::string name;
    for (;;) {
        name = m_prefix + std::to_string(m_counter);
        ++m_counter;
        const std::size_t nets = m_netlist->get_net_map().size();
        BSG_NET* net = m_netlist->create_net(name);
        if (m_netlist->get_net_map().size() != nets) {
            m_created_nets.push_back(std::move(name));
            return net;
        }
    }
}
