#include "asmdbg_compiler_proxy.h"

#include "asmdbg_common.h"

#include "devicectl/dmgr_utility.h"

ASMDBG_COMPILER_PROXY* ASMDBG_COMPILER_PROXY::instance() {
    static ASMDBG_COMPILER_PROXY* s_instance = new ASMDBG_COMPILER_PROXY;
    ASMDBG_CHECK(s_instance != NULL);
    return s_instance;
}

DEV_DEVICE* ASMDBG_COMPILER_PROXY::get_device() {
    // A device the manager has replaced since is gone: the current one is taken, with its die.
    DEV_DEVICE* current = DMGR_UTILITY::get_current_device();
    if (current != m_device) {
        m_device = current;
        m_die_info = nullptr;
    }
    ASMDBG_CHECK(m_device != NULL);
    return m_device;
}

DEV_DIE_INFO* ASMDBG_COMPILER_PROXY::get_die_info() {
    if (m_die_info == nullptr)
        m_die_info = get_device()->get_die_info();
    ASMDBG_CHECK(m_die_info != NULL);
    return m_die_info;
}
