#include "routenet/cdb_re_location_data.h"

#include "standin/standin_reset.h"

#include <unordered_map>

namespace {

std::unordered_map<const CDB_RE_NODE*, CDB_RE_LOCATION_DATA>& table() {
    static std::unordered_map<const CDB_RE_NODE*, CDB_RE_LOCATION_DATA> s_table;
    return s_table;
}

const bool s_reset_registered = standin_register_reset("routenet.location_data", [] { table().clear(); });

} // namespace

const CDB_RE_LOCATION_DATA* CDB_RE_LOCATION_DATA::get_ptr(const CDB_RE_NODE* node) {
    static const CDB_RE_LOCATION_DATA s_empty;
    if (node == nullptr)
        return nullptr;
    auto found = table().find(node);
    return found == table().end() ? &s_empty : &found->second;
}

void CDB_RE_LOCATION_DATA::set_physical_path(const CDB_RE_NODE* node,
                                             const std::vector<CDB_RE_PHYSICAL_PATH_SEGMENT>& path) {
    table()[node].m_segments = path;
}

void CDB_RE_LOCATION_DATA::set_port_offset(const CDB_RE_NODE* node, int offset) {
    table()[node].m_port_offset = offset;
}

void CDB_RE_LOCATION_DATA::set_port_type(const CDB_RE_NODE* node, int port_type) {
    table()[node].m_port_type = port_type;
}
