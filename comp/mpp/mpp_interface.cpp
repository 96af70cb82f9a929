#include "mpp_interface.h"

#include "mpp_dev_selector.h"
#include "mpp_main.h"

#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"

MPP_INTERFACE::MPP_INTERFACE() : m_root(mem_new_wrapper<MPP_ROOT>("MPP_ROOT", __FILE__)) {
    if (m_root == nullptr)
        MSG_INTERNAL_ERROR::report("Failed to allocate memory for MPP interface", "MPP", __FILE__, __LINE__);
}

MPP_INTERFACE::~MPP_INTERFACE() {
    if (m_root != nullptr) {
        mem_delete_wrapper(m_root, "MPP_ROOT", __FILE__);
        m_root = nullptr;
    }
}

bool MPP_INTERFACE::select_device_and_init_cdb_chip(CMP_FACADE* cmp) {
    return m_root->start(cmp, true);
}

DEV_PART_ENUM MPP_INTERFACE::select_device(CMP_FACADE* cmp) {
    MPP_DEV_SELECTOR selector(cmp);
    return selector.select_part(true);
}
