#include "asmcc_io_atom_proxy_export.h"

#include "atomsettings/cga_interface.h"
#include "msgcore/msg_internal_error.h"
#include "ztl_enum_sys.h"

namespace {

const char* const TAG = "ASMCC";
const char* const ILLEGAL_IO_STATE = "Illegal IO state";

} // namespace

ASM_IO_ATOM_PROXY::ASM_IO_ATOM_PROXY(DEV_FAMILY_ENUM, DEV_FAMILY_ENUM, CGA_INTERFACE* cga_interface)
    : m_cga_interface(cga_interface) {
    ZEN_CHECK(m_cga_interface != NULL, TAG);
}

bool ASM_IO_ATOM_PROXY::read_bool(CDB_ATOM_NODE* atom, int id, int line) const {
    bool value = false;
    if (!m_cga_interface->get_bool_data(atom, CGA_BOOL_DATA_ENUM(id), &value))
        MSG_INTERNAL_ERROR::report(ILLEGAL_IO_STATE, TAG, __FILE__, line);
    return value;
}

int ASM_IO_ATOM_PROXY::read_enum(CDB_ATOM_NODE* atom, int id, const char* failure, int line) const {
    ZTL_ENUM_BASE value;
    if (!m_cga_interface->get_enum_data(atom, CGA_ENUM_DATA_ENUM(id), &value))
        MSG_INTERNAL_ERROR::report(failure, TAG, __FILE__, line);
    return value.get_int_value();
}

bool ASM_IO_ATOM_PROXY::output_powers_up_high(CDB_ATOM_NODE* atom) const {
    return read_bool(atom, 19, __LINE__);
}

bool ASM_IO_ATOM_PROXY::input_powers_up_high(CDB_ATOM_NODE* atom) const {
    return read_bool(atom, 20, __LINE__);
}

bool ASM_IO_ATOM_PROXY::oe_powers_up_high(CDB_ATOM_NODE* atom) const {
    return read_bool(atom, 21, __LINE__);
}

CDB_IO_REGISTER_MODE_ENUM ASM_IO_ATOM_PROXY::get_output_register_mode(CDB_ATOM_NODE* atom) {
    return CDB_IO_REGISTER_MODE_ENUM(read_enum(atom, 4, ILLEGAL_IO_STATE, __LINE__));
}

CDB_IO_REGISTER_MODE_ENUM ASM_IO_ATOM_PROXY::get_oe_register_mode(CDB_ATOM_NODE* atom) {
    return CDB_IO_REGISTER_MODE_ENUM(read_enum(atom, 5, ILLEGAL_IO_STATE, __LINE__));
}

CDB_IO_REGISTER_MODE_ENUM ASM_IO_ATOM_PROXY::get_input_register_mode(CDB_ATOM_NODE* atom) {
    return CDB_IO_REGISTER_MODE_ENUM(read_enum(atom, 6, ILLEGAL_IO_STATE, __LINE__));
}

CDB_IO_RESET_MODE_ENUM ASM_IO_ATOM_PROXY::get_output_reset_mode(CDB_ATOM_NODE* atom) {
    return CDB_IO_RESET_MODE_ENUM(read_enum(atom, 7, ILLEGAL_IO_STATE, __LINE__));
}

CDB_IO_RESET_MODE_ENUM ASM_IO_ATOM_PROXY::get_oe_reset_mode(CDB_ATOM_NODE* atom) {
    return CDB_IO_RESET_MODE_ENUM(read_enum(atom, 8, ILLEGAL_IO_STATE, __LINE__));
}

CDB_IO_RESET_MODE_ENUM ASM_IO_ATOM_PROXY::get_input_reset_mode(CDB_ATOM_NODE* atom) {
    return CDB_IO_RESET_MODE_ENUM(read_enum(atom, 9, ILLEGAL_IO_STATE, __LINE__));
}

CDB_IO_RESET_MODE_ENUM ASM_IO_ATOM_PROXY::get_output_synch_reset_mode(CDB_ATOM_NODE* atom) {
    return CDB_IO_RESET_MODE_ENUM(read_enum(atom, 10, ILLEGAL_IO_STATE, __LINE__));
}

CDB_IO_RESET_MODE_ENUM ASM_IO_ATOM_PROXY::get_oe_synch_reset_mode(CDB_ATOM_NODE* atom) {
    return CDB_IO_RESET_MODE_ENUM(read_enum(atom, 11, ILLEGAL_IO_STATE, __LINE__));
}

CDB_IO_RESET_MODE_ENUM ASM_IO_ATOM_PROXY::get_input_synch_reset_mode(CDB_ATOM_NODE* atom) {
    return CDB_IO_RESET_MODE_ENUM(read_enum(atom, 12, ILLEGAL_IO_STATE, __LINE__));
}

CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_ENUM
ASM_IO_ATOM_PROXY::get_leveling_delay_clock_source(CDB_ATOM_NODE* atom) {
    return CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_ENUM(
        read_enum(atom, 134, "Illegal leveling state", __LINE__));
}
