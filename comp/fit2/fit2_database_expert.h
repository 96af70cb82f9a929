// The staged flow's database expert: creates the compiler facade, loads and initialises the databases,
// checks family, part and incremental-compilation prerequisites, runs device selection, and at commit
// writes the port-map database, annotates the hierarchy chip, creates and writes the reports, splits the
// netlist and writes the databases; at deletion it releases everything. Every step answers true on
// success; the commands stop at the first false.
#pragma once

#include "placeflow_export.h"

#include "devicebase/dev_enums.h"

#include <map>
#include <string>

class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class CDB_CHIP_DB_ENTRY;
class CMP_FACADE;

// Partition name to partition source.
using FIT2_PARTITION_SOURCE_MAP = std::map<std::string, std::string>;

class PLACEFLOW_EXPORT FIT2_DATABASE_EXPERT {
public:
    virtual ~FIT2_DATABASE_EXPERT() = default;

    virtual CDB_CHIP_DB_ENTRY* get_chip_entry() = 0;
    virtual CMP_FACADE* get_facade() = 0;
    virtual bool is_facade_created() = 0;
    virtual bool create_compiler_facade() = 0;
    virtual bool load_databases(CMP_FACADE* facade) = 0;
    virtual bool initialize_databases(CMP_FACADE* facade) = 0;
    virtual bool check_family_and_part(CMP_FACADE* facade, const std::string& part) = 0;
    virtual bool read_settings(CMP_FACADE* facade, bool read_settings_files, const std::string& part) = 0;
    virtual bool set_part(CMP_FACADE* facade, const std::string& part) = 0;
    virtual bool check_synthesis_family(CMP_FACADE* facade, const std::string& part) = 0;
    virtual bool create_reports() = 0;
    virtual bool process_ini_variables() = 0;
    virtual bool initialize_wildcards() = 0;
    virtual bool check_incremental_compilation(CMP_FACADE* facade) = 0;
    virtual bool dump_fit_entry_netlist() = 0;
    virtual bool check_atom_netlist() = 0;
    virtual void reinitialize_name_manager() = 0;
    virtual bool write_port_map_database() = 0;
    virtual bool create_fitter_reports() = 0;
    // A null file name writes the reports under their usual names.
    virtual bool write_fitter_reports(const char* report_file_name) = 0;
    // Takes the map over (null for none) and frees it.
    virtual bool process_partitions(FIT2_PARTITION_SOURCE_MAP* partition_sources, bool read_assignments) = 0;
    virtual bool run_device_selection(CMP_FACADE* facade) = 0;
    virtual bool annotate_atoms() = 0;
    virtual bool write_fitter_databases(bool write_settings_files) = 0;
    virtual bool annotate_hdb_chip() = 0;
    virtual bool split_fitter_netlist() = 0;
    virtual bool delete_fitter_netlist() = 0;
    virtual bool send_usage_data() = 0;
    virtual bool do_all_initialization(const std::string& part, bool read_settings_files) = 0;
};

// A new database expert, which the environment holds; a failed allocation is an internal error.
PLACEFLOW_EXPORT FIT2_DATABASE_EXPERT* fit2_new_database_expert();

// The family and part checks of the initialisation, posting their error messages: the family must be
// valid and have the staged-flow traits (or the switch fit2_all_family_tcl_fitter_support), the part a
// known, installed and fittable one (not "auto"), or the name of the chip entry's own family, which leaves
// the part to device selection.
PLACEFLOW_EXPORT bool fit2_check_family_and_part(DEV_FAMILY_ENUM family, const std::string& part,
                                                 const CDB_CHIP_DB_ENTRY* chip_entry);
// Sets the part (when given) as the device assignment and runs the facade's device set-up.
PLACEFLOW_EXPORT bool fit2_set_up_device_part(CMP_FACADE* facade, const std::string& part);
// The chip entry's part and family against the family synthesis used.
PLACEFLOW_EXPORT bool fit2_check_synthesis_family(CMP_FACADE* facade, DEV_FAMILY_ENUM family,
                                                  const std::string& part_name,
                                                  const std::string& part_option);
// The incremental-compilation prerequisites of the database segment files.
PLACEFLOW_EXPORT bool fit2_check_incremental_compilation(CMP_FACADE* facade);
// Writes the fitted project (part, placement, routing) into the project's database folder; false (with
// an error naming the file and the reason) when it cannot be saved.
PLACEFLOW_EXPORT bool fit2_write_fitted_project(CMP_FACADE* facade);
// The compile-flag step of the post-fitting marking: marks the logical memory name of the RAM slice
// behind a RAM output. LUT-RAM slices are left unmarked.
PLACEFLOW_EXPORT void fit2_set_compile_flags(DEV_FAMILY_ENUM family, CDB_ATOM_NODE* atom,
                                             CDB_ATOM_OTERM* oterm, bool use_cut);
