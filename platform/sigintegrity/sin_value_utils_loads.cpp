// Output loads of I/O atoms, per atom id (see sin_value_utils.h).
#include "sigintegrity/sin_value_utils.h"

#include "atomnet/cdb_atom_node.h"
#include "standin/standin_reset.h"

#include <unordered_map>

namespace {

std::unordered_map<unsigned, int>& loads() {
    static std::unordered_map<unsigned, int> s_loads;
    return s_loads;
}

const bool s_reset_registered = standin_register_reset("sigintegrity.loads", [] { loads().clear(); });

} // namespace

int SIN_VALUE_UTILS::get_io_output_load(const CDB_ATOM_NODE* atom) {
    if (atom == nullptr)
        return -1;
    auto it = loads().find(atom->get_id());
    return it != loads().end() ? it->second : -1;
}

void SIN_VALUE_UTILS::set_io_output_load(const CDB_ATOM_NODE* atom, int load_pf) {
    if (atom != nullptr)
        loads()[atom->get_id()] = load_pf;
}
