#include "blockports/ihc_block.h"

bool IHC_BLOCK::get_port_from_id(IHC_PORT& port, ZGL::UID32 id) const {
    if (id.value() >= m_ports.size())
        return false;
    port = m_ports[id.value()];
    return true;
}

bool IHC_BLOCK::add_port(const std::string& name, IHC_PORT_TYPE type) {
    if (type < IHC_PORT_TYPE_INPUT || type > IHC_PORT_TYPE_BIDIR || m_by_name.count(name) != 0)
        return false;
    const ZGL::UID32 id(static_cast<std::uint32_t>(m_ports.size()));
    m_ports.emplace_back(name, type);
    m_by_name.emplace(name, id);
    m_ids[type].push_back(id);
    return true;
}

const IHC_BLOCK::ID_LIST& IHC_BLOCK::ids_of(IHC_PORT_TYPE type) const {
    auto found = m_ids.find(type);
    return found == m_ids.end() ? m_none : found->second;
}
