// The register, reset, power-up and leveling-clock modes of an I/O atom, read through the settings
// interface.
#pragma once

#include "atomnet/cdb_io_modes.h"
#include "bitscore_export.h"
#include "devicebase/dev_enums.h"

class CDB_ATOM_NODE;
class CGA_INTERFACE;

class BITSCORE_EXPORT ASM_IO_ATOM_PROXY {
public:
    // Keeps only the interface, which must not be null.
    ASM_IO_ATOM_PROXY(DEV_FAMILY_ENUM base_family, DEV_FAMILY_ENUM user_family, CGA_INTERFACE* cga_interface);
    ASM_IO_ATOM_PROXY(const ASM_IO_ATOM_PROXY&) = default;
    ASM_IO_ATOM_PROXY& operator=(const ASM_IO_ATOM_PROXY&) = default;

    // Each stops with "Illegal IO state" when the atom has no such setting.
    bool output_powers_up_high(CDB_ATOM_NODE* atom) const;
    bool input_powers_up_high(CDB_ATOM_NODE* atom) const;
    bool oe_powers_up_high(CDB_ATOM_NODE* atom) const;
    CDB_IO_REGISTER_MODE_ENUM get_output_register_mode(CDB_ATOM_NODE* atom);
    CDB_IO_REGISTER_MODE_ENUM get_oe_register_mode(CDB_ATOM_NODE* atom);
    CDB_IO_REGISTER_MODE_ENUM get_input_register_mode(CDB_ATOM_NODE* atom);
    CDB_IO_RESET_MODE_ENUM get_output_reset_mode(CDB_ATOM_NODE* atom);
    CDB_IO_RESET_MODE_ENUM get_oe_reset_mode(CDB_ATOM_NODE* atom);
    CDB_IO_RESET_MODE_ENUM get_input_reset_mode(CDB_ATOM_NODE* atom);
    CDB_IO_RESET_MODE_ENUM get_output_synch_reset_mode(CDB_ATOM_NODE* atom);
    CDB_IO_RESET_MODE_ENUM get_oe_synch_reset_mode(CDB_ATOM_NODE* atom);
    CDB_IO_RESET_MODE_ENUM get_input_synch_reset_mode(CDB_ATOM_NODE* atom);
    // "Illegal leveling state" when the atom has no such setting.
    CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_ENUM get_leveling_delay_clock_source(CDB_ATOM_NODE* atom);

private:
    bool read_bool(CDB_ATOM_NODE* atom, int id, int line) const;
    int read_enum(CDB_ATOM_NODE* atom, int id, const char* failure, int line) const;

    CGA_INTERFACE* m_cga_interface;
};
