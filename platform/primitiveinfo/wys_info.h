// The physical-port table of the primitive library: per atom type and input port, whether a floating
// input can be inverted. The table starts empty (every answer false); the device data's atom types fill
// it through the builder. The input ports of a primitive are named through the builder too.
//
// The primitives' port maps (platform/data/primitives.json, read on first use): per primitive type (one
// entry may serve several atom types) its
// name as the primitive library spells it and its ports in order, each with its direction kind, width,
// own name ("DATAA") and polarity. One map serves every physical implementation of a primitive.
#pragma once

#include "atomnet/cdb_atom_types.h"
#include "devicebase/dev_enums.h"
#include "netcore/cdb_port_types.h"
#include "platform_export.h"

#include <string>
#include <vector>

// One input port of a primitive.
struct WYS_PORT {
    std::string name;
};

// One record of a primitive's port map: the port type number, its direction kind (0 input, 1 output) and
// its width in bits.
struct WYS_PORT_MAP_RECORD {
    int port_type;
    int direction;
    int width;
};

// One port of a primitive as the builder gives it: the record, the primitive's name of the port and, for
// an input, whether it passes its signal unchanged (false: the port itself inverts).
struct WYS_PRIMITIVE_PORT {
    WYS_PORT_MAP_RECORD record;
    std::string name;
    bool polarity = true;
};

class PLATFORM_EXPORT WYS_INFO {
public:
    // The port map of a primitive; null (and size 0) for a primitive without one.
    static const WYS_PORT_MAP_RECORD* get_port_map(int primitive_type, DEV_PHYS_IMPL_ENUM implementation);
    static int get_port_map_size(int primitive_type, DEV_PHYS_IMPL_ENUM implementation);
    // The primitive's name; for a primitive without a map, the atom type's debug text without its
    // "CDB_ATOM_" prefix, in lower case ("pll_reconfig"), and "primitive_<n>" for a type the atom type
    // table does not list. The same for every family.
    static std::string get_wysiwyg_string_name(int primitive_type, DEV_FAMILY_ENUM family);
    // The primitive's own name of a port of its map; "" for a port it does not have.
    static std::string get_primitive_port_name(int primitive_type, DB_INPUT_PORT_TYPE port);
    static std::string get_primitive_port_name(int primitive_type, DB_OUTPUT_PORT_TYPE port);
    // True unless the primitive's input inverts its signal (also for a port it does not have).
    static bool get_input_port_polarity(int primitive_type, DB_INPUT_PORT_TYPE port);
    // Builder: the primitive's name and ports (in map order), over what the data file gives for it.
    static void set_primitive(int primitive_type, const std::string& name,
                              const std::vector<WYS_PRIMITIVE_PORT>& ports);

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
