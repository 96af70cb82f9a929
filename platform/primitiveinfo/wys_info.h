// The physical-port table of the primitive library: per atom type and input port, whether a floating
// input can be inverted. The table starts empty (every answer false); the device data's atom types fill
// it through the builder.
#pragma once

#include "atomnet/cdb_atom_types.h"
#include "netcore/cdb_port_types.h"
#include "platform_export.h"

class PLATFORM_EXPORT WYS_INFO {
public:
    static bool get_phys_float_has_programmable_invert(CDB_ATOM_TYPE type, DB_INPUT_PORT_TYPE port,
                                                       unsigned short index);
    // Builder: the answer for every index of the port.
    static void set_phys_float_has_programmable_invert(CDB_ATOM_TYPE type, DB_INPUT_PORT_TYPE port,
                                                       bool value);
};
