// The physical-port table of the primitive library: per atom type and input port, whether a floating
// input can be inverted. The table starts empty (every answer false); the device data's atom types fill
// it through the builder. The input ports of a primitive are named through the builder too.
#pragma once

#include "atomnet/cdb_atom_types.h"
#include "netcore/cdb_port_types.h"
#include "platform_export.h"

#include <string>

// One input port of a primitive.
struct WYS_PORT {
    std::string name;
};

class PLATFORM_EXPORT WYS_INFO {
public:
    // The input port of a primitive type; null when the primitive has no port of that type.
    static const WYS_PORT* get_input_port(int primitive_type, DB_INPUT_PORT_TYPE port, bool, int);
    // The name of an output port of a primitive type; empty when it has none.
    static std::string get_output_port_name(int primitive_type, DB_OUTPUT_PORT_TYPE port);
    static void set_output_port_name(int primitive_type, DB_OUTPUT_PORT_TYPE port, const std::string& name);
    // Builder: names an input port of a primitive type.
    static void set_input_port_name(int primitive_type, DB_INPUT_PORT_TYPE port, const std::string& name);

    static bool get_phys_float_has_programmable_invert(CDB_ATOM_TYPE type, DB_INPUT_PORT_TYPE port,
                                                       unsigned short index);
    // Builder: the answer for every index of the port.
    static void set_phys_float_has_programmable_invert(CDB_ATOM_TYPE type, DB_INPUT_PORT_TYPE port,
                                                       bool value);
};
