// The compiler utilities' report helper. The stand-in answers the device's element counts, the location
// text of an atom and the RAM bits an atom output uses; the per-table helpers are added as their callers
// need them.
#pragma once

#include "platform_export.h"

#include <string>
#include <vector>

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class CMP_FACADE;
class DEV_DEVICE;
class RDB_TABLE_OBJECT;
struct CUT_RPT_FXLE_COUNT;
struct CUT_RPT_KRN_COUNT;

// The message id of the Fixara II migration warning.
enum CUT_RPT_UTILITY_MSG_ID : unsigned { CUT_MSG_CALVEX_MIGRATION = 171003 };

class PLATFORM_EXPORT CUT_RPT_UTILITY {
public:
    // The utility of a compilation (the static helpers below need none).
    explicit CUT_RPT_UTILITY(CMP_FACADE* facade = nullptr) : m_facade(facade) {}

    // Updates the compilation's flow summary (netutil/cut_rpt_utility_summary.cpp): the summary object
    // "Flow Summary" in the main folder of the current report (made and put first when missing, refilled
    // when present; another object of that name is replaced) and of the flow report when that report
    // already holds one. Rows: flow status (1 "Successful", 2 "Failed", any other status keeps the status
    // shown, "In progress" when none), revision name, family and device (the current part; "AUTO" before
    // one is chosen). Nothing is filed without a facade. Each call is also one line of
    // cut_rpt_get_summary_log, "update_summary <type> <status> <0|1> <0|1> <0|1>".
    void update_summary(int type, int status, bool flag1, bool flag2, bool flag3);

    // How many elements of the kind the current device offers: the element descriptor's integer 2 when
    // the device lists it, else the number of die instances of the kind; 0 without a current device.
    static int get_dev_elements_available(int element);

    // The location text of an atom: "Unassigned" (RDB_UNASSIGNED) while it is unplaced; with flag1 false,
    // a pin placed on a pad bonded to a pin of the current device's package gives that package pin's
    // name; otherwise the current device's name of its location (empty without a device). flag2 is
    // accepted for the callers' form.
    static std::string get_atom_location_name(const CDB_ATOM_NODE* atom, bool flag1, bool flag2);
    // The name of an atom in the report tables: its name, else its hierarchical path ("" for null).
    static std::string get_atom_name(const CDB_ATOM_NODE* atom);

    // The RAM bits that an output of a RAM or LUT-RAM atom uses: the count a test set, else the address
    // count of the output's RAM slice (CUT_RAM_UTIL::get_slice_info), 0 without one.
    static int get_ram_bits_used_in_atom(const CDB_ATOM_NODE* atom, const CDB_ATOM_OTERM* oterm);
    // Builder (the reset clears it).
    static void set_ram_bits_used_in_atom(const CDB_ATOM_OTERM* oterm, int bits);

    // Logic-block counts (netutil/cut_rpt_logic_stats.cpp): the structured-ASIC and Korrin cell counts of a
    // netlist, and the DDIO registers (two per DDIO input atom).
    static CUT_RPT_FXLE_COUNT calculate_fxle_count(const CDB_ATOM_NETLIST* netlist);
    static CUT_RPT_KRN_COUNT calculate_krn_count(const CDB_ATOM_NETLIST* netlist);
    static int get_ddio_registers_used(const CDB_ATOM_NETLIST* netlist);
    // The user I/O pins the current device offers: its element 163 count (0 without a device).
    static int get_user_pins_available();

    // Resource usage counts of the summary (netutil/cut_rpt_utility_usage.cpp). Used counts come from
    // the netlist's atoms (null entries skipped, 0 for a null netlist), available counts from the
    // current device (0 without one):
    // - logic elements: atoms of the logic-cell kinds (logic cell, combinational cell, cell register);
    //   available, the device's element 7 count;
    // - user pins: pin atoms that are not virtual pins (atom bit 41);
    // - memory blocks: the distinct sites of placed RAM atoms on elements 259, 260 and 261;
    // - RAM bits used: the bits of every output of the RAM atoms (LUT-RAM atoms for the LUT-RAM form);
    //   available, integer 2 times integer 7 summed over elements 259, 260 and 261; the text is set to
    //   the count as written;
    // - DSP multiplier elements: DSP multiplier atoms; available, 8 per DSP block (element 262);
    // - SERDES transmitter and receiver FIFOs: the LVDS transmitter and receiver atoms.
    static int get_logic_elements_used(const CDB_ATOM_NETLIST* netlist);
    static int get_logic_elements_available();
    static int get_user_pins_used(const CDB_ATOM_NETLIST* netlist);
    static void get_memory_block_counts(const CDB_ATOM_NETLIST* netlist, const DEV_DEVICE* device, int& m1,
                                        int& m2, int& m3);
    static int get_lutram_bits_used(const CDB_ATOM_NETLIST* netlist, const DEV_DEVICE* device, bool flag,
                                    std::string& text);
    static int get_ram_bits_used(const CDB_ATOM_NETLIST* netlist, const DEV_DEVICE* device, bool flag,
                                 std::string& text);
    static int get_ram_bits_available();
    static int get_dsp_mac_elements_used(const CDB_ATOM_NETLIST* netlist);
    static int get_dsp_mac_elements_available();
    static int get_serdes_tx_fifos_used(const CDB_ATOM_NETLIST* netlist);
    static int get_serdes_rx_fifos_used(const CDB_ATOM_NETLIST* netlist);

    // The warning that a design fitted with migration to a Fixara II part must be compiled for that part
    // to confirm the migration (netutil/cut_rpt_utility_usage.cpp): one warning, id
    // CUT_MSG_CALVEX_MIGRATION, naming the FPGA part and the migration part. Nothing is posted when
    // either name is empty.
    static void cut_rpt_generate_calvex_warning(const std::string& fpga_part,
                                                const std::string& migration_part);

    // The atoms of the compilation per hierarchy entity (netutil/cut_rpt_utility_summary.cpp): a new
    // table the caller owns, "Resource Utilization by Entity" with one row per entity that holds atoms,
    // in path order; null without a chip entry or when no atom has a hierarchy name. The fractional form
    // logs "collect_entity_utilization_table_fractional <0|1>" in cut_rpt_get_entity_table_log.
    RDB_TABLE_OBJECT* collect_entity_utilization_table();
    RDB_TABLE_OBJECT* collect_entity_utilization_table_fractional(bool placed);

    // The DSP blocks of the compilation (netutil/cut_rpt_utility_dsp.cpp): new tables the caller owns,
    // null without a chip entry or when the netlist has no DSP atom. The summary, "<stage> DSP Block Usage
    // Summary", counts the DSP atoms by kind; the detail, "DSP Block Details", lists each DSP atom with its
    // kind and location in netlist order. The summary logs "collect_dsp_block_summary <stage> <0|1>" in
    // cut_rpt_get_dsp_table_log.
    RDB_TABLE_OBJECT* collect_dsp_block_summary(const std::string& stage, bool flag);
    RDB_TABLE_OBJECT* collect_dsp_block_detail();

private:
    // The atom netlist of chip entry 0 of the facade's compilation; null when there is none.
    const CDB_ATOM_NETLIST* get_chip_netlist() const;

    CMP_FACADE* m_facade;
};

// ---- test hooks ----
PLATFORM_EXPORT const std::vector<std::string>& cut_rpt_get_summary_log();
PLATFORM_EXPORT const std::vector<std::string>& cut_rpt_get_entity_table_log();
PLATFORM_EXPORT const std::vector<std::string>& cut_rpt_get_dsp_table_log();
