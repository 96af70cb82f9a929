#include "asmdbg_debug_flow.h"

#include "asmdbg_common.h"

ASMDBG_DEBUG_FLOW::~ASMDBG_DEBUG_FLOW() = default;

ASMDBG_DEBUG_FLOW_FACTORY::~ASMDBG_DEBUG_FLOW_FACTORY() = default;

ASMDBG_DEBUG_FLOW* ASMDBG_DEBUG_FLOW_FACTORY::create_flow(std::list<const char*>*) {
    ASMDBG_ERROR("Should not instanciate Abstract class ASMDBG_DEBUG_FLOW");
}
