// The single-command flow's singleton: the options that the option commands set before
// run_legacy_fitter_flow, read by the flow's stages.
//
// One instance per process, built on first use. An option set once stays set for every later run on the
// same project; opening another project (the host's open_project after one) puts every option back to
// its default.
#pragma once

#include "classicflow_export.h"

#include "memcore/mem_core.h"

#include <functional>
#include <map>
#include <string>

class BPM_BOUNDARY_PORT_MANAGER;

// One-time partition back annotation: partition name -> partition source, in name order.
using ZFIT_PARTITION_PRESERVES = std::map<std::string, std::string, std::less<std::string>,
                                          MEM_STL_ALLOCATOR<std::pair<const std::string, std::string>>>;

class CLASSICFLOW_EXPORT ZFIT_FRAMEWORK {
public:
    static ZFIT_FRAMEWORK* instance();

    ~ZFIT_FRAMEWORK();
    ZFIT_FRAMEWORK(const ZFIT_FRAMEWORK&) = delete;
    ZFIT_FRAMEWORK& operator=(const ZFIT_FRAMEWORK&) = delete;

    std::string m_device_part;
    std::string m_packed_register;
    bool m_read_assignments = true;
    bool m_write_assignments = true;
    bool m_resource_allocation = false;
    bool m_pinwatch = false;
    bool m_fitter_eco = false;
    bool m_incremental_logiscan = false;
    bool m_check_ios = false;
    bool m_check_ios_without_netlist = false;
    bool m_early_timing_estimate = false;
    bool m_io_smart_recompile = false;
    bool m_compute_slack = false;
    bool m_auto = false;
    bool m_pre_placement = false;
    bool m_eco_allow_no_changes = false;
    // Created by the partition-preserve option (mem_new_wrapper, tracker ZFIT_PARTITION_PRESERVES);
    // whoever consumes it deletes it with mem_delete_wrapper and clears the pointer.
    ZFIT_PARTITION_PRESERVES* m_partition_preserves = nullptr;
    BPM_BOUNDARY_PORT_MANAGER* m_bp_manager = nullptr;
    bool m_write_fitter_post_operations_database = false;
    bool m_fitter_post_operations_only = false;

    // Every option back to its default (an unconsumed partition-preserve map is freed).
    void reset_options();

    // The stages of run_legacy_fitter_flow, in the order it runs them.
    bool initialize_databases();
    bool execute();
    bool process_partitions();
    bool write_reports(bool fit_ok, const char* command_line);
    bool write_databases(bool ok);
    bool release_databases();

private:
    ZFIT_FRAMEWORK() = default;
};

// The tracker of m_partition_preserves.
extern CLASSICFLOW_EXPORT const char* const ZFIT_PARTITION_PRESERVES_TRACKER;
