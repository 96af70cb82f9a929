// The power-analysis utility: one instance per process, readied for a compile, that loads the
// signal-activity data of the compile's atom netlist.
//
// No simulation files are read in this suite: load_sa_data gives every output of the chip entry's atom
// netlist the vectorless defaults, and there is no files-read panel.
#pragma once

#include "platform_export.h"

class CMP_FACADE;
class PUTIL_SA_DATA;
class RDB_OBJECT;

class PLATFORM_EXPORT PAN_UTILITY {
public:
    // Made on first use.
    static PAN_UTILITY* get_instance();
    // Ends the instance (a later get_instance makes a new one).
    static void destroy_instance();
    // Whether an instance exists.
    static bool has_instance();

    void initialize_for_pdc(CMP_FACADE* cmp);
    // True when data were loaded (a facade with a chip entry and an atom netlist).
    bool load_sa_data(bool use_defaults, bool read_files, bool for_outputs);
    // The loaded data, handed over to the caller; null when none were loaded.
    PUTIL_SA_DATA* get_sa_data();
    void create_and_store_files_read_panel();
    // Null: no files were read.
    RDB_OBJECT* get_files_read_panel() const { return m_files_read_panel; }

private:
    PAN_UTILITY() = default;
    ~PAN_UTILITY();

    CMP_FACADE* m_cmp = nullptr;
    PUTIL_SA_DATA* m_sa_data = nullptr;
    RDB_OBJECT* m_files_read_panel = nullptr;
};
