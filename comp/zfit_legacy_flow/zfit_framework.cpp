#include "zfit_framework.h"

#include "compframe/zcu_framework.h"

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

void ZFIT_FRAMEWORK::reset_options() {
    mem_delete_wrapper(m_partition_preserves, ZFIT_PARTITION_PRESERVES_TRACKER, __FILE__);
    m_partition_preserves = nullptr;
    m_device_part.clear();
    m_packed_register.clear();
    m_read_assignments = true;
    m_write_assignments = true;
    m_resource_allocation = false;
    m_pinwatch = false;
    m_fitter_eco = false;
    m_incremental_logiscan = false;
    m_check_ios = false;
    m_check_ios_without_netlist = false;
    m_early_timing_estimate = false;
    m_io_smart_recompile = false;
    m_compute_slack = false;
    m_auto = false;
    m_pre_placement = false;
    m_eco_allow_no_changes = false;
    m_write_fitter_post_operations_database = false;
    m_fitter_post_operations_only = false;
}

namespace {

const bool s_project_start_registered =
    zcu_register_project_start("zfit_legacy_flow", [] { ZFIT_FRAMEWORK::instance()->reset_options(); });

} // namespace
