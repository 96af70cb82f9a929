// The floorplan of the device's hard blocks: an abstract one-instance model that the concrete floorplans
// derive from.
#pragma once

#include "asmcc_model_export.h"
#include "bitscore_export.h"

class BITSCORE_EXPORT ASMCC_ICD_BLOCK_FLOORPLAN : public ASM_MODEL {
public:
    // Registers the instance; a second live one is an internal error.
    ASMCC_ICD_BLOCK_FLOORPLAN();
    // A copy is not registered.
    ASMCC_ICD_BLOCK_FLOORPLAN(const ASMCC_ICD_BLOCK_FLOORPLAN& other) : ASM_MODEL(other) {}
    // Clears the registration when this is the registered instance.
    ~ASMCC_ICD_BLOCK_FLOORPLAN() override;

    // The floorplan's build step, which every concrete floorplan defines.
    virtual void build_floorplan() = 0;

    // Null before the first construction.
    static ASMCC_ICD_BLOCK_FLOORPLAN* get_instance() { return s_instance; }

private:
    static ASMCC_ICD_BLOCK_FLOORPLAN* s_instance;
};
