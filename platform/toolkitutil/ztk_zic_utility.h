// The toolkit's incremental-compilation utility: checks that a design's partitions can be compiled
// incrementally. The stand-in answers a scripted verdict (true by default); the reset sets it back.
#pragma once

#include "platform_export.h"

class BPM_BOUNDARY_PORT_MANAGER;
class CDB_ATOM_NETLIST;
class CMP_FACADE;

class PLATFORM_EXPORT ZTK_ZIC_UTILITY {
public:
    // A new utility owned by the caller (delete it).
    static ZTK_ZIC_UTILITY* create(CMP_FACADE* facade, CDB_ATOM_NETLIST* netlist,
                                   BPM_BOUNDARY_PORT_MANAGER* bp_manager);
    virtual ~ZTK_ZIC_UTILITY() = default;

    virtual bool check();

    // ---- test hooks ----
    static void script_check(bool ok);
    // How many checks ran since the reset.
    static int get_check_count();
};
