// The fitter report run: RPT_MANAGER gates each report panel, has the collector build it and files the
// result into the panel's folder of the facade's current report. RPT_DEVICE_INFO holds the per-family
// capability flags that gate panels here and steer the table collectors.
//
// Folders below the results folder (the report's current folder when the manager is built):
//   results folder
//     fitter section (RDB_RESOURCE_USAGE_SECTION_NAME)
//       transceiver, I/O-standards, memory-content and routing folders
//     I/O-rules folder
// Every object filed belongs to its folder; the manager keeps none.
#pragma once

#include "placereport_export.h"

#include "devicebase/dev_enums.h"

#include <cstdint>
#include <functional>
#include <string>

class CMP_FACADE;
class RDB_FOLDER_OBJECT;
class RDB_OBJECT;
class RDB_REPORT;
class RPT_COLLECTOR;

// Report panel numbers 1 to 105; 1, 6 and 75 have no panel.
enum RPT_COLLECTOR_PANEL_ENUM : int {
    RPT_PANEL_FIRST = 1,
    RPT_PANEL_POWER_FILES_READ = 2,
    RPT_PANEL_DEVICE_RESOURCE_GUIDE = 3,
    RPT_PANEL_FXIII_REVERSE_DEVICE_RESOURCE_GUIDE = 5,
    RPT_PANEL_IO_RULES_MATRIX = 72,
    RPT_PANEL_EQUATION_FILE = 77,
    RPT_PANEL_MEMORY_CONTENTS = 87,
    RPT_PANEL_DEVICE_SPECIFIC_INFO = 103,
    RPT_PANEL_LAST = 105
};

// The capability fields in order: (number, type, member, accessor). Fields 1 to 7 gate panels; the table
// collectors read the others.
#define RPT_DEVICE_INFO_FIELDS(X)                                                                            \
    X(1, bool, m_report_dual_purpose_pins, report_dual_purpose_pins)                                         \
    X(2, bool, m_report_memory_contents, report_memory_contents)                                             \
    X(3, bool, m_report_lumetra_gxb_tables, report_lumetra_gxb_tables)                                       \
    X(4, bool, m_report_mzx_gxb_tables, report_mzx_gxb_tables)                                               \
    X(5, bool, m_report_velmorv_gxb_tables, report_velmorv_gxb_tables)                                       \
    X(6, bool, m_report_pcie_hip_table, report_pcie_hip_table)                                               \
    X(7, bool, m_report_rlx_style_drg, enable_display_rlx_style_drg_info_reporting)                          \
    X(8, bool, m_report_package_skew_compensation, report_package_skew_compensation)                         \
    X(9, bool, m_capability_9, capability_9)                                                                 \
    X(10, bool, m_capability_10, capability_10)                                                              \
    X(11, bool, m_capability_11, capability_11)                                                              \
    X(12, bool, m_capability_12, capability_12)                                                              \
    X(13, bool, m_capability_13, capability_13)                                                              \
    X(14, bool, m_capability_14, capability_14)                                                              \
    X(15, bool, m_capability_15, capability_15)                                                              \
    X(16, bool, m_capability_16, capability_16)                                                              \
    X(17, bool, m_capability_17, capability_17)                                                              \
    X(18, bool, m_capability_18, capability_18)                                                              \
    X(19, bool, m_capability_19, capability_19)                                                              \
    X(20, bool, m_capability_20, capability_20)                                                              \
    X(21, bool, m_capability_21, capability_21)                                                              \
    X(22, bool, m_capability_22, capability_22)                                                              \
    X(23, bool, m_capability_23, capability_23)                                                              \
    X(24, bool, m_capability_24, capability_24)                                                              \
    X(25, bool, m_capability_25, capability_25)                                                              \
    X(26, bool, m_capability_26, capability_26)                                                              \
    X(27, bool, m_capability_27, capability_27)                                                              \
    X(28, bool, m_capability_28, capability_28)                                                              \
    X(29, bool, m_capability_29, capability_29)                                                              \
    X(30, bool, m_capability_30, capability_30)                                                              \
    X(31, bool, m_capability_31, capability_31)                                                              \
    X(32, bool, m_capability_32, capability_32)                                                              \
    X(33, bool, m_capability_33, capability_33)                                                              \
    X(34, bool, m_capability_34, capability_34)                                                              \
    X(35, bool, m_capability_35, capability_35)                                                              \
    X(36, bool, m_capability_36, capability_36)                                                              \
    X(37, bool, m_capability_37, capability_37)                                                              \
    X(38, bool, m_capability_38, capability_38)                                                              \
    X(39, bool, m_capability_39, capability_39)                                                              \
    X(40, bool, m_capability_40, capability_40)                                                              \
    X(41, bool, m_capability_41, capability_41)                                                              \
    X(42, int, m_gxb_tx_output_clock_element, gxb_tx_output_clock_element)                                   \
    X(43, int, m_capability_43, capability_43)                                                               \
    X(44, bool, m_capability_44, capability_44)                                                              \
    X(45, bool, m_capability_45, capability_45)                                                              \
    X(46, bool, m_capability_46, capability_46)                                                              \
    X(47, bool, m_capability_47, capability_47)                                                              \
    X(48, bool, m_capability_48, capability_48)                                                              \
    X(49, bool, m_capability_49, capability_49)                                                              \
    X(50, bool, m_capability_50, capability_50)                                                              \
    X(51, bool, m_capability_51, capability_51)                                                              \
    X(52, bool, m_capability_52, capability_52)                                                              \
    X(53, bool, m_capability_53, capability_53)                                                              \
    X(54, bool, m_capability_54, is_tavix)                                                                   \
    X(55, bool, m_capability_55, is_grendal)                                                                 \
    X(56, bool, m_capability_56, is_pellixii)                                                                \
    X(57, bool, m_capability_57, is_mirel)                                                                   \
    X(58, bool, m_capability_58, is_vlv)                                                                     \
    X(59, bool, m_is_family_fixara, is_family_fixara)                                                        \
    X(60, bool, m_capability_60, is_korrin)                                                                  \
    X(61, int, m_fx_companion_family, fx_companion_family)

class PLACEREPORT_EXPORT RPT_DEVICE_INFO {
public:
    static constexpr int FIELD_COUNT = 61;

    // Every field 0, except field 43 (3) and field 48 (1).
    RPT_DEVICE_INFO();
    ~RPT_DEVICE_INFO() {}

    // Sets the fields that follow the internal family, then those that follow the base family.
    void set_families(DEV_FAMILY_ENUM internal_family, DEV_FAMILY_ENUM base_family);

#define RPT_DEVICE_INFO_ACCESSOR(number, type, member, accessor)                                             \
    type accessor() const {                                                                                  \
        return member;                                                                                       \
    }
    RPT_DEVICE_INFO_FIELDS(RPT_DEVICE_INFO_ACCESSOR)
#undef RPT_DEVICE_INFO_ACCESSOR

    // A field by its number (1 to FIELD_COUNT; bools read 0 or 1); 0 for any other number.
    int get_field(int number) const;

private:
    void set_field(int number, int value);

#define RPT_DEVICE_INFO_MEMBER(number, type, member, accessor) type member;
    RPT_DEVICE_INFO_FIELDS(RPT_DEVICE_INFO_MEMBER)
#undef RPT_DEVICE_INFO_MEMBER
};

// One fitter report run on a facade; lives on its caller's stack.
class PLACEREPORT_EXPORT RPT_MANAGER {
public:
    // Builds the capability record and the collector and takes the report's current folder as the
    // results folder. Internal errors "m_facade != NULL", "m_device_info != 0", "m_report != NULL".
    explicit RPT_MANAGER(CMP_FACADE* facade);
    ~RPT_MANAGER();
    RPT_MANAGER(const RPT_MANAGER&) = delete;
    RPT_MANAGER& operator=(const RPT_MANAGER&) = delete;

    // The whole report: the short pre-placement list in a run that only checks I/O assignments, else
    // every panel. fit_ok is what the caller knows of the fit; several panels need it.
    void do_fitter_reports(bool fit_ok);
    // Builds one panel and files it; the filed object, or null when the panel is closed, has nothing to
    // show, or is a table of its header row alone (deleted).
    RDB_OBJECT* collect_report_panel(RPT_COLLECTOR_PANEL_ENUM panel, bool fit_ok);

    // Whether the family's report runs on this manager: new device-database support, else the switch
    // use_new_rpt.
    static bool use_new_manager(DEV_FAMILY_ENUM family);

private:
    friend class RPT_MANAGER_TEST_ACCESS;

    using PANEL_VISITOR = std::function<void(RPT_COLLECTOR_PANEL_ENUM panel, bool fit_ok)>;

    void update_logic_util_report_style();
    void create_standard_reports(bool fit_ok);
    void create_preplace_only_reports(bool fit_ok);
    // The panels of each run in order, with the fit_ok each is asked with.
    static void visit_standard_panels(bool fit_ok, const PANEL_VISITOR& visit);
    static void visit_preplace_only_panels(bool fit_ok, const PANEL_VISITOR& visit);
    void fix_up_virtual_device_logic();
    void move_folder_to_end(const char* name);

    bool is_panel_open(RPT_COLLECTOR_PANEL_ENUM panel, bool fit_ok);
    RDB_OBJECT* call_collector(RPT_COLLECTOR_PANEL_ENUM panel);
    RDB_OBJECT* collect_power_panel();
    RDB_OBJECT* collect_device_resource_guide();
    void collect_memory_content_panels();

    void add_panel_to_report(RDB_OBJECT* object, RPT_COLLECTOR_PANEL_ENUM panel);
    RDB_FOLDER_OBJECT* get_folder_for_panel(RPT_COLLECTOR_PANEL_ENUM panel, RDB_OBJECT* object);
    RDB_FOLDER_OBJECT* get_folder_in_fitter_section(const std::string& name);
    RDB_FOLDER_OBJECT* get_folder_in_synthesis_section(const std::string& name);
    RDB_FOLDER_OBJECT* get_folder_in_results_section(const std::string& name, const std::string& creator);

    DEV_FAMILY_ENUM get_internal_family();

    RPT_DEVICE_INFO* m_device_info = nullptr;
    RPT_COLLECTOR* m_collector = nullptr;
    CMP_FACADE* m_facade = nullptr;
    RDB_REPORT* m_report = nullptr;
    std::int64_t m_start_time = 0;
    // 1 when the last run was told the fit succeeded, 2 when it failed, 0 before a run.
    int m_fit_status = 0;
    RDB_FOLDER_OBJECT* m_results_folder = nullptr;
    RDB_FOLDER_OBJECT* m_synthesis_section_folder = nullptr;
    RDB_FOLDER_OBJECT* m_fitter_section_folder = nullptr;
    int m_logic_util_report_style = 1;
    bool m_is_logic_util_style_family = false;
};
