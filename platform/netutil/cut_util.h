// The compiler utilities' general helper: the active boundary-port manager and the DQS-pin test.
//
// The stand-in's boundary-port manager is a plain list of partitions with the device each was last fit
// on; a test or the loader makes one active. The DQS test answers from a per-atom table (false by
// default).
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"
#include "zen_long_sys.h"

#include <string>
#include <utility>
#include <vector>

class CDB_ATOM_NODE;
class MEM_SEGMENT;

class PLATFORM_EXPORT BPM_BOUNDARY_PORT_MANAGER {
public:
    ulong32 get_number_of_partitions() const { return static_cast<ulong32>(m_partitions.size()); }
    // "" and DEV_DEVICE_INVALID for an index out of range.
    std::string get_partition_name(ulong32 index) const;
    // The device the partition was last fit on (DEV_DEVICE_INVALID: never fit).
    DEV_DEVICE_ENUM get_last_fit_device(ulong32 index) const;

    // Builder.
    void add_partition(const std::string& name, DEV_DEVICE_ENUM last_fit_device);

    // ---- Boundary-port information of a revision (netutil/bpm_boundary_port_manager.cpp) ----
    // Takes the partitions stored for (revision, database kind); false when none are stored.
    bool load_bp_info(const std::string& revision, const std::string& kind);
    // Records the application (logged "apply <revision> <kind>").
    void apply_bp_info(const std::string& revision, const std::string& kind);
    // True unless a test made saving fail; logged "save".
    bool save_bp_info();
    // Stores the manager's partitions for (revision, kind) (logged "save <revision> <kind>").
    bool save_bp_info(const std::string& revision, const std::string& kind);
    // Whether the partition assignments are as saved (scripted; true by default).
    bool check_partition_assignments(bool read_assignments);
    // The partition's index; all-ones when there is none of that name.
    ulong32 find_partition(const std::string& name) const;
    // "" until set.
    void set_partition_source(ulong32 index, const std::string& source);
    std::string get_partition_source(ulong32 index) const;
    // True once information was loaded (an incremental-design flow).
    bool is_zid_flow() const { return m_zid_flow; }
    // One line per call above, in call order.
    const std::vector<std::string>& get_call_log() const { return m_call_log; }

    // ---- test hooks (the stand-in reset clears them) ----
    static void store_bp_info(const std::string& revision, const std::string& kind,
                              const std::vector<std::string>& partitions);
    static void script_partition_check(bool ok);
    static void script_save_fails(bool fails);

private:
    std::vector<std::pair<std::string, DEV_DEVICE_ENUM>> m_partitions;
    std::vector<std::string> m_sources;
    bool m_zid_flow = false;
    std::vector<std::string> m_call_log;
};

class PLATFORM_EXPORT CUT_UTIL {
public:
    CUT_UTIL(DEV_FAMILY_ENUM family, MEM_SEGMENT* segment) : m_family(family), m_segment(segment) {}

    // The active manager (not owned); null when none is active. The flag is accepted for the callers'
    // form and not used.
    static BPM_BOUNDARY_PORT_MANAGER* get_boundary_port_manager(bool create);
    // Test hook: the manager to hand out (not owned; null for none). The reset clears it.
    static void set_boundary_port_manager(BPM_BOUNDARY_PORT_MANAGER* manager);

    static bool is_dqs(const CDB_ATOM_NODE* atom);
    static void set_dqs(const CDB_ATOM_NODE* atom, bool dqs);

    DEV_FAMILY_ENUM get_family() const { return m_family; }
    MEM_SEGMENT* get_segment() const { return m_segment; }

private:
    DEV_FAMILY_ENUM m_family;
    MEM_SEGMENT* m_segment;
};
