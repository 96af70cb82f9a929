// The compiler utilities' general helper: the active boundary-port manager and the DQS-pin test.
//
// The stand-in's boundary-port manager is a plain list of partitions with the device each was last fit
// on; a test or the loader makes one active. The DQS test answers from a per-atom table, else from the
// atom's bool setting 103 (CGA_BOOL_IS_DQS; false when unset).
#pragma once

#include "devicebase/dev_enums.h"
#include "platform_export.h"
#include "zen_long_sys.h"

#include <string>
#include <utility>
#include <vector>

class CDB_ATOM_NETLIST;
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
    // Whether the partitions are safe to split after the fit (scripted; true by default); logged
    // "check_partitions <0|1>".
    bool check_partitions(bool after_fit);
    // The partition's index; all-ones when there is none of that name.
    ulong32 find_partition(const std::string& name) const;
    // "" until set.
    void set_partition_source(ulong32 index, const std::string& source);
    std::string get_partition_source(ulong32 index) const;
    // True once information was loaded (an incremental-design flow).
    bool is_zid_flow() const { return m_zid_flow; }
    // One line per call above, in call order.
    const std::vector<std::string>& get_call_log() const { return m_call_log; }

    // ---- Boundary ports of the partitions ----
    // Whether the manager takes part in the compile; true until set otherwise.
    bool is_active() const { return m_active; }
    // The hierarchy ids of the input and output boundary ports (0: a port without a name; 0 also for an
    // index out of range).
    ulong32 get_number_of_input_ports() const { return static_cast<ulong32>(m_input_ports.size()); }
    ulong32 get_input_port_hdbid(ulong32 index) const;
    ulong32 get_number_of_output_ports() const { return static_cast<ulong32>(m_output_ports.size()); }
    ulong32 get_output_port_hdbid(ulong32 index) const;

    // Builders.
    void set_active(bool active) { m_active = active; }
    void add_input_port(ulong32 hdbid) { m_input_ports.push_back(hdbid); }
    void add_output_port(ulong32 hdbid) { m_output_ports.push_back(hdbid); }

    // ---- test hooks (the stand-in reset clears them) ----
    static void store_bp_info(const std::string& revision, const std::string& kind,
                              const std::vector<std::string>& partitions);
    static void script_partition_check(bool ok);
    static void script_partitions_safe(bool safe);
    static void script_save_fails(bool fails);

private:
    std::vector<std::pair<std::string, DEV_DEVICE_ENUM>> m_partitions;
    std::vector<std::string> m_sources;
    bool m_zid_flow = false;
    std::vector<std::string> m_call_log;
    bool m_active = true;
    std::vector<ulong32> m_input_ports;
    std::vector<ulong32> m_output_ports;
};

enum CDB_MGR_PROGRAMMING_MODE_ENUM : int;

class PLATFORM_EXPORT CUT_UTIL {
public:
    CUT_UTIL(DEV_FAMILY_ENUM family, MEM_SEGMENT* segment) : m_family(family), m_segment(segment) {}

    // The active manager (not owned); null when none is active. The flag is accepted for the callers'
    // form and not used.
    static BPM_BOUNDARY_PORT_MANAGER* get_boundary_port_manager(bool create);
    // Test hook: the manager to hand out (not owned; null for none). The reset clears it.
    static void set_boundary_port_manager(BPM_BOUNDARY_PORT_MANAGER* manager);

    // Adds the flag mask to every hierarchy name the atom holds: its instance name and its output terms'
    // names (null names are skipped).
    static void add_flag_to_all_atom_names(const CDB_ATOM_NODE* atom, ulong32 flag);

    // Netlist checks before a fit (cut_netlist_checks.cpp). Create: gives the second named atom the
    // instance name of the first, so that the duplicate check has a finding (a test switch of the flows).
    // Check: false when two atoms (output terms) hold instance names of the same text, with one warning
    // per repeated name.
    static void create_duplicate_atom_names(CDB_ATOM_NETLIST* netlist);
    static bool check_duplicate_atom_names(const CDB_ATOM_NETLIST* netlist);
    static bool check_duplicate_oterm_names(const CDB_ATOM_NETLIST* netlist);

    // The user text of a programming (configuration) mode, 0..12; "" for any other value
    // (cut_util_texts.cpp).
    static std::string get_user_string(CDB_MGR_PROGRAMMING_MODE_ENUM mode);

    static bool is_dqs(const CDB_ATOM_NODE* atom);
    static void set_dqs(const CDB_ATOM_NODE* atom, bool dqs);

    DEV_FAMILY_ENUM get_family() const { return m_family; }
    MEM_SEGMENT* get_segment() const { return m_segment; }

private:
    DEV_FAMILY_ENUM m_family;
    MEM_SEGMENT* m_segment;
};
