#include "blockcontent/u2b_bcm_content.h"

int U2B_MAPPING_DATA::get_physical_to_logical_mapping(int physical_port, int* n) const {
    auto found = m_mapping.find(physical_port);
    if (found == m_mapping.end())
        return -1;
    if (n != nullptr)
        *n = found->second.second;
    return found->second.first;
}

void U2B_MAPPING_DATA::add_mapping(int physical_port, int logical_port, int position) {
    m_mapping[physical_port] = {logical_port, position};
}
