// The RAM utility's physical placement of an atom's lines (see cut_ram_util.h).
#include "netutil/cut_ram_util.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <map>
#include <tuple>
#include <unordered_map>

namespace {

struct STATE {
    std::map<std::tuple<unsigned, int, unsigned short>, int> logical;
    std::unordered_map<unsigned, int> physical_port;
};

STATE& state() {
    static STATE s_state;
    return s_state;
}

void reset_state() {
    state() = STATE();
}

const bool s_reset_registered = standin_register_reset("netutil.ram_util_lines", reset_state);

} // namespace

int CUT_RAM_UTIL::get_logical_index(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short line) {
    if (atom == nullptr)
        return -1;
    const auto it = state().logical.find(std::make_tuple(atom->get_id(), static_cast<int>(port), line));
    return it == state().logical.end() ? -1 : it->second;
}

int CUT_RAM_UTIL::get_physical_port(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return 0;
    const auto it = state().physical_port.find(atom->get_id());
    return it == state().physical_port.end() ? 0 : it->second;
}

int CUT_RAM_UTIL::get_physical_index(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, int index) {
    if (atom == nullptr)
        return -1;
    const auto& logical = state().logical;
    const auto first = logical.lower_bound(std::make_tuple(atom->get_id(), static_cast<int>(port), static_cast<unsigned short>(0)));
    bool listed = false;
    for (auto it = first; it != logical.end() && std::get<0>(it->first) == atom->get_id() &&
                          std::get<1>(it->first) == static_cast<int>(port);
         ++it) {
        listed = true;
        if (it->second == index)
            return std::get<2>(it->first);
    }
    return listed ? -1 : index;
}

void CUT_RAM_UTIL::set_logical_index(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short line,
                                     int logical) {
    if (atom != nullptr)
        state().logical[std::make_tuple(atom->get_id(), static_cast<int>(port), line)] = logical;
}

void CUT_RAM_UTIL::set_physical_port(const CDB_ATOM_NODE* atom, int port) {
    if (atom != nullptr)
        state().physical_port[atom->get_id()] = port;
}
