// What the device-wide transceiver groups share: the die's elements of one kind in die order, the reads
// of an element's location and data that stop with the caller's text, and the base of the groups that
// record per atom what the design uses and decide at the end of the phase.
#pragma once

#include "asmgx_util.h"

#include "devicebase/dev_location.h"

#include <string>
#include <vector>

class DEV_DIE_INFO;

namespace asmgx {

// The die information of the registered device (a run without one stops).
const DEV_DIE_INFO* asmgx_die_info();

// The global ids of the die's elements of a kind, in die order (position i is the block index of the
// groups that write one value per element). A kind the device does not describe stops with `missing`
// (as "quad_elem_desc != NULL"); an illegal id stops with `illegal`.
std::vector<unsigned int> asmgx_die_elements(int element, const char* missing,
                                             const char* illegal = "gid != DEV_ILLEGAL_GLOBAL_ID");

// The location of an element; an illegal id stops with `illegal`.
DEV_LOCATION asmgx_location_of(unsigned int gid, const char* illegal = "gid != DEV_ILLEGAL_GLOBAL_ID");
// A coordinate of a location; a location without it stops with `missing`.
long32 asmgx_coordinate(const DEV_LOCATION& location, int coordinate, const char* missing);

// An element's integer or bool data; a failed read stops with `failure`.
long32 asmgx_int_data(unsigned int gid, int id, const char* failure);
bool asmgx_bool_data(unsigned int gid, int id, const char* failure);

// The container of an element of the given kind through the registered model (the illegal id when the
// container is of another kind); an illegal gid stops with `illegal`.
unsigned int asmgx_container_of(unsigned int gid, int element,
                                const char* illegal = "gid != DEV_ILLEGAL_GLOBAL_ID");

// The shared transceiver model (a model of another kind stops with "shared_model != NULL").
ASMGX_MODEL_BASE_SHARED* asmgx_shared_model();

// Whether the atom's output (port, literal index) drives a routing element of the routing type through
// one of its fan-out edges; false for an atom without that output or an output without fan-out.
bool asmgx_is_output_port_driving_re_type(const CDB_ATOM_NODE* atom, int output_port, int re_type,
                                          unsigned short literal);

// A device-wide group: it subscribes to the beginning of the phase, where its records start empty (so a
// second phase on the same group decides from that phase's atoms alone), to the atoms, where it records,
// and to the end of the phase, where it walks the die's elements and writes.
class ASMGX_DEVICE_WIDE_GROUP : public ASMGX_ARCH_GROUP {
public:
    using ASMGX_ARCH_GROUP::ASMGX_ARCH_GROUP;

    int query_beginning_of_phase() override { return 1; }
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }
    void process_beginning_of_phase(ASMDB_SETTING_STREAMS&) override { start_phase(); }

protected:
    // Empties what the group records.
    virtual void start_phase() = 0;
};

} // namespace asmgx
