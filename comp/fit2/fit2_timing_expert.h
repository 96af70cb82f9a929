// The staged flow's timing expert: asks the timing-analysis accessories, with the compile's facade,
// whether a netlist change may start (the pre-change step) and whether a finished change kept timing
// (the post-change step).
#pragma once

#include "placeflow_export.h"

#include <string>

class CMP_FACADE;

class PLACEFLOW_EXPORT FIT2_TIMING_EXPERT {
public:
    virtual ~FIT2_TIMING_EXPERT() = default;
    // A null facade is an internal error.
    virtual void set_facade(CMP_FACADE* facade) = 0;
    virtual bool run_pre_change_step() = 0;
    virtual bool run_post_change_step() = 0;
};

// A new timing expert of the revision (the caller owns it); an empty name is an internal error.
PLACEFLOW_EXPORT FIT2_TIMING_EXPERT* fit2_new_timing_expert(std::string revision_name);
