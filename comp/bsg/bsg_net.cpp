#include "bsg_net_export.h"

#include "bsg_end_point_export.h"
#include "bsg_netlist_export.h"
#include "bsg_pool.h"
#include "msgcore/msg_internal_error.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {
constexpr const char* TAG = "BSG";
} // namespace

BSG_NET::BSG_NET(const std::string& name) : m_name(name) {}

BSG_NET::~BSG_NET() = default;

BSG_CONNECTION_SET::~BSG_CONNECTION_SET() {
    delete m_tree;
}

std::size_t BSG_CONNECTION_SET::count(BSG_END_POINT* ep) const {
    if (m_tree != nullptr)
        return m_tree->count(ep);
    return std::binary_search(m_list.begin(), m_list.end(), ep, std::less<BSG_END_POINT*>()) ? 1 : 0;
}

bool BSG_CONNECTION_SET::insert(BSG_END_POINT* ep) {
    if (m_tree != nullptr)
        return m_tree->insert(ep).second;
    const auto at = std::lower_bound(m_list.begin(), m_list.end(), ep, std::less<BSG_END_POINT*>());
    if (at != m_list.end() && *at == ep)
        return false;
    if (m_list.size() + 1 < LARGE) {
        m_list.insert(at, ep);
        return true;
    }
    auto tree = std::make_unique<TREE>(m_list.begin(), m_list.end());
    tree->insert(ep);
    m_tree = tree.release();
    LIST().swap(m_list);
    return true;
}

bool BSG_CONNECTION_SET::erase(BSG_END_POINT* ep) {
    if (m_tree != nullptr)
        return m_tree->erase(ep) != 0;
    const auto at = std::lower_bound(m_list.begin(), m_list.end(), ep, std::less<BSG_END_POINT*>());
    if (at == m_list.end() || *at != ep)
        return false;
    m_list.erase(at);
    return true;
}

void BSG_NET::add_connection(BSG_END_POINT* ep) {
    if (!m_connection_set.insert(ep))
        MSG_INTERNAL_ERROR::report("m_connection_set.find(ep) == m_connection_set.end()", TAG, __FILE__,
                                   __LINE__);
}

void BSG_NET::delete_connection(BSG_END_POINT* ep) {
    if (!m_connection_set.erase(ep))
        MSG_INTERNAL_ERROR::report("m_connection_set.find(ep) != m_connection_set.end()", TAG, __FILE__,
                                   __LINE__);
}

void BSG_NET::merge(BSG_NETLIST* netlist, const std::string& from_name) {
    BSG_NET* from = netlist->lookup_net(from_name);
    if (from == nullptr)
        MSG_INTERNAL_ERROR::report("from", TAG, __FILE__, __LINE__);
    // A net merged with itself would move its end points onto itself and then be deleted with them.
    if (from == this)
        return;
    const std::vector<BSG_END_POINT*> moving(from->m_connection_set.begin(), from->m_connection_set.end());
    for (BSG_END_POINT* ep : moving) {
        BSG_PIN* pin = ep->cast_to_pin();
        if (ep->get_net() == from) {
            if (BSG_PORT* port = ep->cast_to_port()) {
                const BSG_PORT::CONNECTION_TYPE type = port->get_connection_type();
                port->disconnect_net();
                port->set_net(this);
                port->set_connection_type(type);
            } else {
                // A pin whose two sides come onto one net keeps only its main side.
                if (pin != nullptr && pin->get_bidir_net() == this)
                    pin->disconnect_bidir_net();
                ep->disconnect_net();
                ep->set_net(this);
            }
        } else if (pin != nullptr && pin->get_bidir_net() == from) {
            // The pin is on the net by its bidirectional side: that side moves.
            pin->disconnect_bidir_net();
            if (pin->get_net() != this)
                pin->set_bidir_net(m_name);
        }
    }
    netlist->delete_net(from_name);
}

BSG_POOLED_DEFINE(BSG_NET)
