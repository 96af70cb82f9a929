#include "netutil/cut_dqs_util.h"

#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"

namespace {

constexpr int DLL_DELAY_CONTROL_PORT = 269;

} // namespace

CDB_ATOM_NODE* CUT_DQS_UTIL::get_dll_for_dqs(const CDB_ATOM_NODE* dqs) {
    if (dqs == nullptr)
        return nullptr;
    CDB_ATOM_ITERM* input =
        dqs->get_any_input_term_at_type(static_cast<DB_INPUT_PORT_TYPE>(DLL_DELAY_CONTROL_PORT));
    if (input == nullptr || input->get_source() == nullptr)
        return nullptr;
    return input->get_source()->get_my_node();
}
