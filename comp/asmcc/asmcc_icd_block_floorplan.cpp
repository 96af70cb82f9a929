#include "asmcc_icd_block_floorplan_export.h"

#include "msgcore/msg_internal_error.h"

ASMCC_ICD_BLOCK_FLOORPLAN* ASMCC_ICD_BLOCK_FLOORPLAN::s_instance = nullptr;

ASMCC_ICD_BLOCK_FLOORPLAN::ASMCC_ICD_BLOCK_FLOORPLAN() {
    ZEN_CHECK(s_instance == NULL, "ASMCC");
    s_instance = this;
}

ASMCC_ICD_BLOCK_FLOORPLAN::~ASMCC_ICD_BLOCK_FLOORPLAN() {
    // A deleted floorplan must not be handed out to a later run.
    if (s_instance == this)
        s_instance = nullptr;
}
