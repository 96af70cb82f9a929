// The device manager's timing-model root nodes (see dmgr_utility.h).
#include "devicectl/dmgr_utility.h"

#include "timingmodel/dtm_node.h"

DTM_NODE* DMGR_UTILITY::retrieve_dtm_root_node(bool) {
    return get_current_device() != nullptr ? dtm_get_root_node(-1, -1) : nullptr;
}

DTM_NODE* DMGR_UTILITY::retrieve_dtm_root_node_for_model(int model, int corner) {
    return get_current_device() != nullptr ? dtm_get_root_node(model, corner) : nullptr;
}
