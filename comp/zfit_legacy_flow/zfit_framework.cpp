#include "zfit_framework.h"

const char* const ZFIT_PARTITION_PRESERVES_TRACKER = "ZFIT_PARTITION_PRESERVES";

ZFIT_FRAMEWORK* ZFIT_FRAMEWORK::instance() {
    static ZFIT_FRAMEWORK s_instance;
    return &s_instance;
}

// A partition-preserve map that no run consumed is freed with the singleton at exit.
ZFIT_FRAMEWORK::~ZFIT_FRAMEWORK() {
    mem_delete_wrapper(m_partition_preserves, ZFIT_PARTITION_PRESERVES_TRACKER, __FILE__);
    m_partition_preserves = nullptr;
}
