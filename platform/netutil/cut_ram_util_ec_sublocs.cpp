// The RAM utility's embedded-cell sublocations (see cut_ram_util.h).
#include "netutil/cut_ram_util.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <unordered_map>

namespace {

std::unordered_map<unsigned, CUT_RAM_UTIL::EC_SUBLOC_LIST>& sublocs() {
    static std::unordered_map<unsigned, CUT_RAM_UTIL::EC_SUBLOC_LIST> s_sublocs;
    return s_sublocs;
}

const CUT_RAM_UTIL::EC_SUBLOC_LIST& list_of(const CDB_ATOM_NODE* atom) {
    static const CUT_RAM_UTIL::EC_SUBLOC_LIST s_none;
    if (atom == nullptr)
        return s_none;
    auto it = sublocs().find(atom->get_id());
    return it == sublocs().end() ? s_none : it->second;
}

void reset_sublocs() {
    sublocs().clear();
}

const bool s_reset_registered = standin_register_reset("netutil.ram_util_ec_sublocs", reset_sublocs);

} // namespace

CUT_RAM_UTIL::EC_SUBLOC_ITERATOR CUT_RAM_UTIL::begin_ec_subloc(const CDB_ATOM_NODE* atom) {
    return list_of(atom).begin();
}

CUT_RAM_UTIL::EC_SUBLOC_ITERATOR CUT_RAM_UTIL::end_ec_subloc(const CDB_ATOM_NODE* atom) {
    return list_of(atom).end();
}

void CUT_RAM_UTIL::set_ec_sublocs(const CDB_ATOM_NODE* atom, const EC_SUBLOC_LIST& list) {
    if (atom != nullptr)
        sublocs()[atom->get_id()] = list;
}
