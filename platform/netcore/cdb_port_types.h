// Port numbers of atom and routing terms. Ports are bare numbers keyed as callers give them; names exist
// only for the ports the system's code spells.
#pragma once

enum DB_INPUT_PORT_TYPE : int {
    DB_DATA_IN = 19,
    DB_OUTPUT_ENABLE = 21,
    // No input port.
    DB_MAX_INPUT_PORT_TYPE = 9224
};

enum DB_OUTPUT_PORT_TYPE : int {
    DB_DATA_OUT = 3,
    DB_CARRY_OUT = 4,
    DB_CASCADE_OUT = 5,
    DB_COMB_OUT = 9,
    DB_REG_OUT = 10,
    DB_PORT_A_DATA_OUT = 41,
    DB_PORT_B_DATA_OUT = 42,
    // No output port.
    DB_MAX_OUTPUT_PORT_TYPE = 9983
};

// The literal (bus) index of a term that is not a bit of a bus. A 32-bit all-ones index reads the same.
constexpr unsigned short CDB_NET_NO_LITERAL_INDEX = 65535;
