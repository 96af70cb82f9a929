// The pin-out file writer and the pin helpers it shares with the other pin panels.
//
// RPT_PIN_OUT_FILE_WRITER lives for one call of its user (panel 20, or panel 8 for its per-pin helpers).
// write_pins walks every package pin, fills the all-package-pins table and builds the file's text; the
// file itself is touched only at the end of write_pins, once: written complete (through a temporary file
// renamed over it), or removed in the facade's remove-only mode. Building a writer never touches it, so a
// panel that only asks the per-pin helpers leaves an earlier file as it was. A file that cannot be written
// or removed is an error message naming it, and write_pins reports the failure.
#pragma once

#include "placereport_export.h"

#include "assignbase/acf_enums.h"
#include "devicebase/dev_enums.h"

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class CDB_CHIP_DB_ENTRY;
class CMP_FACADE;
class CUT_ATOM_IO;
class DEV_BASIC_INFO;
class DEV_PAD;
class DEV_PAD_INFO;
class DEV_PKG_INFO;
class HDB_BOOL_OPTION;
class HDB_CMP_ACTION_PT_INSTANCE;
class HDB_OPTION_INTERFACE;
class HDB_SECTION;
class RDB_TABLE_OBJECT;
class RPT_COLLECTOR;
class RPT_DEVICE_INFO;

// Message ids of the pin-out file.
constexpr unsigned RPT_MSG_CANNOT_WRITE_PIN_OUT_FILE = 169500;
constexpr unsigned RPT_MSG_CANNOT_REMOVE_PIN_OUT_FILE = 169501;

// One package pin of the walk.
struct RPT_PIN_RECORD {
    std::string name;
    ulong32 index = 0;
};

class PLACEREPORT_EXPORT RPT_PIN_OUT_FILE_WRITER {
public:
    // Internal errors when the current device, its infos, the families, the action point or the chip
    // entry are missing.
    RPT_PIN_OUT_FILE_WRITER(RPT_COLLECTOR* collector, RPT_DEVICE_INFO* device_info, CMP_FACADE* facade);
    ~RPT_PIN_OUT_FILE_WRITER();
    RPT_PIN_OUT_FILE_WRITER(const RPT_PIN_OUT_FILE_WRITER&) = delete;
    RPT_PIN_OUT_FILE_WRITER& operator=(const RPT_PIN_OUT_FILE_WRITER&) = delete;

    // Fills the all-package-pins table (the caller owns it) and writes or removes the file. Called once; a
    // writer whose table was never handed over deletes it.
    RDB_TABLE_OBJECT* write_pins();
    // False when write_pins could not write or remove the file (an error message was posted).
    bool file_ok() const { return m_file_ok; }
    // The pin-out file's full path: the output folder, the facade's base name and the extension "pin".
    const std::string& get_path() const { return m_path; }

    void write_legend();
    // Fifteen texts in table order, then whether the text line is written; always adds a table row.
    void add_pin_row(const std::string& pad_id, const std::string& name, const std::string& location,
                     const std::string& migration_location, const std::string& direction,
                     const std::string& io_standard, const std::string& voltage, const std::string& bank,
                     const std::string& user_assignment, const std::string& location_type,
                     const std::string& termination, const std::string& bus_hold,
                     const std::string& weak_pull_up, const std::string& package_delay,
                     const std::string& marker, bool write_text);
    bool has_location_type_data() const;
    bool has_unused_transceiver_pads() const;

    // ---- Per-pin operations ----
    void add_io_pin_rows(ulong32 pin, bool write_text);
    void add_power_pin_row(ulong32 pin, bool write_text);
    void add_other_pin_row(ulong32 pin, bool write_text);
    void get_pin_texts(ulong32 pin, std::string& location, std::string& migration_location,
                       std::string& usage, std::string& bank) const;
    // The usage word of a pad that no design pin occupies.
    std::string get_unused_pad_usage(ulong32 pin, const DEV_PAD* pad) const;
    // The usage word of unused pins under a reserve mode (0 to 7).
    static std::string get_reserve_usage(int mode);
    std::string get_pad_direction(ulong32 pad_id) const;
    std::string get_pad_marker(ulong32 pad_id) const;
    std::string get_pad_io_standard(ulong32 pad_id) const;
    std::string get_chip_vccio_text(const std::string& default_text) const;
    std::string get_termination(const CDB_ATOM_NODE* atom) const;
    void collect_package_pins(const DEV_PKG_INFO* pkg_info, std::vector<RPT_PIN_RECORD>& records) const;
    void find_rref_supply_sides(const std::vector<RPT_PIN_RECORD>& records);
    void apply_rref_rule(std::string& usage) const;
    void check_nc_row(const std::string& name, const std::string& location, const std::string& direction,
                      const std::string& io_standard, const std::string& voltage,
                      const std::string& bank) const;

    // Fills the pad map from the atom netlist (write_pins does it; panel 8 asks it of its writer).
    void fill_pad_map();
    // The pin atom placed on the pad; null when none (or for an all-ones pad id).
    CDB_ATOM_NODE* atom_on_pad(ulong32 pad_id) const;
    unsigned get_option_mask() const { return m_option_mask; }
    bool has_package_delay_column() const { return m_package_delay_column; }
    bool has_migration_location_column() const { return m_migration_location_column; }

private:
    // Package-pin bool field, defined and true.
    bool pin_flag(ulong32 pin, int field) const;
    void init_options();
    std::string default_voltage_text() const;
    std::string bank_name(long32 bank) const;
    std::string core_voltage_text() const;
    void write_bank_lines();
    void write_file();

    bool m_location_type_column = false;
    bool m_termination_column = false;
    bool m_migration_location_column = false;
    bool m_bus_hold_column = false;
    bool m_weak_pull_up_column = false;
    std::string m_reserve_text;
    int m_reserve_mode = 0;
    unsigned m_option_mask = 0;
    DEV_FAMILY_ENUM m_base_device_family = DEV_FAMILY_INVALID;
    DEV_FAMILY_ENUM m_user_device_family = DEV_FAMILY_INVALID;
    DEV_PART_ENUM m_part = DEV_PART_INVALID;
    const DEV_BASIC_INFO* m_basic_info = nullptr;
    const DEV_PAD_INFO* m_pad_info = nullptr;
    const DEV_PKG_INFO* m_pkg_info = nullptr;
    std::map<ulong32, CDB_ATOM_NODE*> m_pad_map;
    // Owned; unique pointers, so a constructor stopped by an internal error frees them.
    std::unique_ptr<CUT_ATOM_IO> m_cut_io;
    CDB_ATOM_NETLIST* m_atom_netlist = nullptr;
    HDB_CMP_ACTION_PT_INSTANCE* m_cap = nullptr;
    CDB_CHIP_DB_ENTRY* m_cdb_chip = nullptr;
    RPT_COLLECTOR* m_collector = nullptr;
    CMP_FACADE* m_facade = nullptr;
    std::unique_ptr<RDB_TABLE_OBJECT> m_table;
    // The file's text, written out at the end of write_pins.
    std::ostringstream m_text;
    std::string m_path;
    bool m_remove_only = false;
    bool m_file_ok = true;
    bool m_rref_left = false;
    bool m_rref_right = false;
    bool m_package_delay_column = false;
    RPT_DEVICE_INFO* m_device_info = nullptr;
};

// ---- Pin helpers shared with the other pin panels ----
// A pad's bool field, defined and true. A null pad is the internal error "pad".
PLACEREPORT_EXPORT bool rpt_pad_flag(const DEV_PAD* pad, int field);
// Package-pin bool 29, defined and true (a configuration-only pin).
PLACEREPORT_EXPORT bool rpt_is_config_only_pin(const DEV_PKG_INFO* pkg_info, ulong32 pin,
                                               const std::string& bank_name);
// VREFB<digits>N<digits> cut before the "N"; any other name unchanged.
PLACEREPORT_EXPORT std::string rpt_normalize_vrefb_name(const std::string& name);
PLACEREPORT_EXPORT bool rpt_is_left_side_usage(const char* usage);
PLACEREPORT_EXPORT bool rpt_is_right_side_usage(const char* usage);
// Whether "GXB<digits>" is followed by "L" or "R"; *left tells which.
PLACEREPORT_EXPORT bool rpt_get_gxb_side(const char* usage, bool* left);
PLACEREPORT_EXPORT bool rpt_migration_pin_flag_matches(ulong32 pin, ulong32 part_index, int field);
PLACEREPORT_EXPORT bool rpt_is_gxb_vcc_pad(const DEV_PAD* pad);
PLACEREPORT_EXPORT bool rpt_is_gxb_gnd_pad(const DEV_PAD* pad);
// The user text of a voltage value; "" for one without text (0, 1).
PLACEREPORT_EXPORT std::string rpt_voltage_text(int voltage);
// A yes-or-no assignment: the option set first, else the owner's section of type 21; null when neither.
PLACEREPORT_EXPORT const HDB_BOOL_OPTION* rpt_get_bool_option(const HDB_SECTION* owner,
                                                              const HDB_OPTION_INTERFACE* options,
                                                              ACF_VARIABLE_TYPE_ENUM variable);
