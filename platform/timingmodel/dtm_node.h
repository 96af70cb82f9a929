// The device timing model: one root node per timing model of the current device, asked for delays by a
// path of numbers (the quantity, its setting and the conditions the caller passes).
//
// The stand-in keeps a table of (path -> delay in ps) per root node that tests fill; a path without an
// entry has no delay (-1). DMGR_UTILITY::retrieve_dtm_root_node and ..._for_model hand the nodes out
// (dmgr_timing_model.cpp); the stand-in reset clears the tables.
#pragma once

#include "platform_export.h"
#include "zen_long_sys.h"

#include <map>
#include <vector>

class PLATFORM_EXPORT DTM_NODE {
public:
    // The delay in ps along the path; -1 when the model has none.
    long32 get_delay(const std::vector<int>& path) const;

    // The timing model's number of a device current strength; the stand-in's models number them as the
    // device does.
    static int get_current_strength_dtm_enum_from_dev_enum(int dev_current_strength) {
        return dev_current_strength;
    }

    // Builder.
    void set_delay(const std::vector<int>& path, long32 delay_ps) { m_delays[path] = delay_ps; }
    void clear() { m_delays.clear(); }

private:
    std::map<std::vector<int>, long32> m_delays;
};

// The root node of the current device's default model (model -1, corner -1) or of one model; made on
// first use, kept until the stand-in reset.
PLATFORM_EXPORT DTM_NODE* dtm_get_root_node(int model, int corner);
