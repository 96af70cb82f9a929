// What the flow tests share: the flow singleton's options, saved before a test and put back after it (the
// singleton lives for the whole process), and searches in the call logs of the stand-ins.
#pragma once

#include "zfit_compile_modes.h"
#include "zfit_framework.h"

#include "memcore/mem_core.h"
#include "netutil/cut_util.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

class ZFIT_OPTIONS_SNAPSHOT {
public:
    ZFIT_OPTIONS_SNAPSHOT() : m_saved(copy_of(*ZFIT_FRAMEWORK::instance())) {}
    ~ZFIT_OPTIONS_SNAPSHOT() {
        ZFIT_FRAMEWORK* f = ZFIT_FRAMEWORK::instance();
        delete f->m_bp_manager;
        f->m_bp_manager = nullptr;
        if (f->m_partition_preserves != nullptr) {
            mem_delete_wrapper(f->m_partition_preserves, ZFIT_PARTITION_PRESERVES_TRACKER, __FILE__);
            f->m_partition_preserves = nullptr;
        }
        restore(*f, m_saved);
        zfit_reset_compile_mode_states();
    }
    ZFIT_OPTIONS_SNAPSHOT(const ZFIT_OPTIONS_SNAPSHOT&) = delete;
    ZFIT_OPTIONS_SNAPSHOT& operator=(const ZFIT_OPTIONS_SNAPSHOT&) = delete;

private:
    using FLAGS = std::array<bool*, 16>;
    struct OPTIONS {
        std::string device_part;
        std::string packed_register;
        std::array<bool, 16> flags;
    };

    static FLAGS flags_of(ZFIT_FRAMEWORK& f) {
        return {&f.m_read_assignments,
                &f.m_write_assignments,
                &f.m_resource_allocation,
                &f.m_pinwatch,
                &f.m_fitter_eco,
                &f.m_incremental_logiscan,
                &f.m_check_ios,
                &f.m_check_ios_without_netlist,
                &f.m_early_timing_estimate,
                &f.m_io_smart_recompile,
                &f.m_compute_slack,
                &f.m_auto,
                &f.m_pre_placement,
                &f.m_eco_allow_no_changes,
                &f.m_write_fitter_post_operations_database,
                &f.m_fitter_post_operations_only};
    }
    static OPTIONS copy_of(ZFIT_FRAMEWORK& f) {
        OPTIONS o{f.m_device_part, f.m_packed_register, {}};
        FLAGS flags = flags_of(f);
        for (std::size_t i = 0; i < flags.size(); ++i)
            o.flags[i] = *flags[i];
        return o;
    }
    static void restore(ZFIT_FRAMEWORK& f, const OPTIONS& o) {
        f.m_device_part = o.device_part;
        f.m_packed_register = o.packed_register;
        FLAGS flags = flags_of(f);
        for (std::size_t i = 0; i < flags.size(); ++i)
            *flags[i] = o.flags[i];
    }

    OPTIONS m_saved;
};

inline bool zfit_log_has(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

// The lines of the log that begin with the prefix, in order.
inline std::vector<std::string> zfit_log_lines(const std::vector<std::string>& log,
                                               const std::string& prefix) {
    std::vector<std::string> lines;
    for (const std::string& line : log)
        if (line.compare(0, prefix.size(), prefix) == 0)
            lines.push_back(line);
    return lines;
}
