#include "asmcc_util_export.h"

#include "asmcc_model_export.h"
#include "atomnet/cdb_atom_node.h"
#include "msgcore/msg_internal_error.h"

#include <algorithm>
#include <cstddef>

namespace {

const char* const TAG = "ASMCC";

// In PE test mode, input usages of a logic cell that feed its register, and those that do not.
const int REGISTER_USAGES[] = {0, 1, 6, 7, 8, 29, 30, 31, 168};
const int OTHER_USAGES[] = {2, 12, 13, 14, 15, 105, 106, 167};

template <std::size_t N> bool is_one_of(int value, const int (&list)[N]) {
    return std::find(list, list + N, value) != list + N;
}

} // namespace

bool asm_test_atom_bit(CDB_ATOM_NODE* atom, CDB_ATOM_BITS_ENUM bit) {
    return atom->bit_is_legal(bit) && atom->test_bit(bit);
}

bool asm_lcell_register_is_used(CDB_ATOM_NODE* atom, bool pe_test_mode, DEV_FAMILY_ENUM base_family) {
    if (!atom->is_lcell()) {
        if (atom->is_lcell_ff())
            return true;
        if (!ASM_MODEL::atom_is_a_ff_in_mode(atom, DEV_PHYS_IMPL_ENUM(390)))
            MSG_INTERNAL_ERROR::report("Illegal atom", TAG, __FILE__, __LINE__);
        return true;
    }

    bool registered = false;
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
        const CDB_ATOM_OTERM* atom_oterm = *it;
        if (!atom_oterm->is_registered())
            continue;
        ZEN_CHECK(!atom_oterm->is_used_as(::DB_CARRY_OUT), TAG);
        ZEN_CHECK(!atom_oterm->is_used_as(::DB_CASCADE_OUT), TAG);
        registered = true;
    }
    if (registered)
        return true;

    if (asm_test_atom_bit(atom, CDB_ATOM_BITS_ENUM(3)) || asm_test_atom_bit(atom, CDB_ATOM_BITS_ENUM(7)))
        return true;
    if (!pe_test_mode)
        return false;
    if (base_family != DEV_FAMILY_ENUM(56))
        MSG_INTERNAL_ERROR::report("PE_TEST mode not supported for this family", TAG, __FILE__, __LINE__);

    for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it) {
        const CDB_ATOM_ITERM* iterm = *it;
        if (!iterm->is_connected())
            continue;
        for (auto usage = iterm->begin_usage(); usage != iterm->end_usage(); ++usage) {
            if (is_one_of(*usage, REGISTER_USAGES))
                return true;
            if (!is_one_of(*usage, OTHER_USAGES))
                MSG_INTERNAL_ERROR::report("Unrecognized lcell usage", TAG, __FILE__, __LINE__);
        }
    }
    return false;
}
