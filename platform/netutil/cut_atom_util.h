// The compiler utilities' atom helpers, made for one device family.
//
// CUT_ATOM_IO answers the I/O-atom questions of a family and CUT_ATOM_LE the logic-cell ones. Both are
// made with create_util when is_available holds for the family and are deleted through their virtual
// destructors. The stand-in keeps only the family; the per-pin and per-cell answers are added as their
// callers need them.
#pragma once

#include "atomnet/cdb_atom_types.h"
#include "devicebase/dev_enums.h"
#include "netcore/cdb_port_types.h"
#include "netutil/cut_atom_io_pins.h"
#include "platform_export.h"

#include <string>
#include <vector>

class CDB_ATOM_ITERM;
class CDB_ATOM_NETLIST;
class DEV_PAD_INFO;
class DEV_PKG_INFO;
class HDB_CMP_ACTION_PT_INSTANCE;
class CDB_ATOM_NODE;
class DEV_PAD;
class HDB_INSTANCE_NAME;
class MEM_SEGMENT;

class PLATFORM_EXPORT CUT_ATOM_IO {
public:
    virtual ~CUT_ATOM_IO();
    CUT_ATOM_IO(const CUT_ATOM_IO&) = delete;
    CUT_ATOM_IO& operator=(const CUT_ATOM_IO&) = delete;

    static bool is_available(DEV_FAMILY_ENUM family);
    // The I/O registers of a pin atom: its input, output and output-enable registers
    // (CUT_ATOM_IO_PIN_DATA); 0 for null or an atom that is no pin.
    static int get_number_of_io_registers(const CDB_ATOM_NODE* atom);
    // A new helper for the family (a null segment is the default one); the caller deletes it.
    static CUT_ATOM_IO* create_util(MEM_SEGMENT* segment, DEV_FAMILY_ENUM family, bool flag);

    DEV_FAMILY_ENUM get_family() const { return m_family; }

    // The pad atom of an I/O buffer: the first I/O pad or pin atom among the sources of the buffer's
    // inputs, then among the atoms its outputs feed; null when there is none. The flag is accepted for
    // the callers' form.
    CDB_ATOM_NODE* get_pad_from_buffer(const CDB_ATOM_NODE* buffer, bool flag) const;

    // ---- pins (cut_atom_io_pins.cpp): buffers from the netlist, the rest from CUT_ATOM_IO_PIN_DATA ----
    // The input buffer a pad feeds (the first I/O input buffer among its fan-out) and the output buffer
    // that drives it (the first I/O output buffer among the sources of its inputs); null when none. The
    // flag, when given, tells whether the pad's entry marks its buffers as shared.
    static CDB_ATOM_NODE* get_input_buffer(const CDB_ATOM_NODE* pad, bool* flag);
    static CDB_ATOM_NODE* get_output_buffer(const CDB_ATOM_NODE* pad, bool* flag);
    // The transceiver PMA of a transceiver pad: the receiver PMA that the pad (or its input buffer) feeds,
    // the transmitter PMA that drives the pad (or its output buffer); null when there is none. The flag
    // is accepted for the callers' form.
    static CDB_ATOM_NODE* get_pma_from_transceiver_rx_pad(const CDB_ATOM_NODE* pad, bool* flag);
    static CDB_ATOM_NODE* get_pma_from_transceiver_tx_pad(const CDB_ATOM_NODE* pad, bool* flag);
    // The register an input buffer feeds at its data input (the first among its fan-out); null when none.
    static CDB_ATOM_NODE* get_in_reg_from_ibuf(const CDB_ATOM_NODE* ibuf);
    static CDB_ATOM_NODE* get_pseudo_diff_output_from_obuf(const CDB_ATOM_NODE* obuf);
    CDB_ATOM_NODE* get_partner_pin(const CDB_ATOM_NODE* pin) const;

    bool is_pin_skipped_in_reports(const CDB_ATOM_NODE* pin) const;
    // The VREF group the netlist records for the pin (0 when none).
    static unsigned get_vref_group(const CDB_ATOM_NODE* pin);
    bool is_pin_of_class(const CDB_ATOM_NODE* pin, int pin_class) const;
    bool has_input_register(const CDB_ATOM_NODE* pin) const;
    bool has_output_register(const CDB_ATOM_NODE* pin) const;
    bool has_oe_register(const CDB_ATOM_NODE* pin) const;
    bool input_register_powers_up(const CDB_ATOM_NODE* pin) const;
    bool output_register_powers_up(const CDB_ATOM_NODE* pin) const;
    bool has_bus_hold(const CDB_ATOM_NODE* pin) const;
    bool has_weak_pull_up(const CDB_ATOM_NODE* pin) const;
    DEV_OCT_IMPEDANCE_MATCHING_ENUM get_oct_impedance_matching(const CDB_ATOM_NODE* pin) const;
    // The termination code of a pin (a DEV_OCT_IMPEDANCE_MATCHING_ENUM: 1 off, 30, 31 and 32 the 100, 120
    // and 150 ohm differential terminations): its CGA_ENUM_OCT_TYPE setting, else its entry's matching.
    int get_termination(const CDB_ATOM_NODE* pin) const;
    DEV_CURRENT_STRENGTH_ENUM get_current_strength(const CDB_ATOM_NODE* pin) const;
    // The current strength a pad drives with a standard (cut_atom_io_current.cpp): a set strength stays;
    // the default strength (1) becomes the first strength the pad's descriptor of the standard lists,
    // when it lists one.
    DEV_CURRENT_STRENGTH_ENUM resolve_current_strength(DEV_IO_STANDARD_ENUM standard,
                                                       DEV_CURRENT_STRENGTH_ENUM strength,
                                                       const DEV_PAD* pad) const;
    DEV_OUTPUT_DUTY_CYCLE_ENUM get_output_duty_cycle(const CDB_ATOM_NODE* pin) const;
    int get_output_duty_cycle_delay(const CDB_ATOM_NODE* pin) const;

    // ---- pin-out answers (cut_atom_io_banks.cpp) ----
    // Whether the pin is reserved as that kind (2: a reserved pin of the pin-out file).
    bool is_reserved_pin(const CDB_ATOM_NODE* pin, int kind) const;
    // The VCCIO voltage of an I/O bank: the chip entry's voltage of the bank, else the level its placed
    // pins' I/O standards need (its driving pins', else its inputs'), else the default I/O voltage (the
    // chip entry of the action point's database entries; 0 without one).
    DEV_VOLTAGE_ENUM get_vccio_voltage_at_io_bank(int bank, const DEV_PKG_INFO* pkg_info,
                                                  const HDB_CMP_ACTION_PT_INSTANCE* cap) const;
    // The VREF voltage a VREF power pin carries: 1 (none); the stand-in keeps no VREF groups.
    DEV_VOLTAGE_ENUM get_vref_voltage_of_pin(ulong32 pin, const CDB_ATOM_NETLIST* netlist) const;
    // Marks banks[b] for every I/O bank b (below the pad information's bank count, integer 4) that a
    // bonded pad (pad flag 0) of a package pin belongs to; banks is resized to the bank count.
    static void find_io_banks_bonded(const DEV_PAD_INFO* pad_info, const DEV_PKG_INFO* pkg_info,
                                     std::vector<bool>& banks);
    // Whether the I/O bank of the current device is a transceiver bank: listed in the first row of the
    // pad information's table 5; false without a current device.
    bool is_transceiver_bank(int bank) const;

    static bool get_open_drain(const CDB_ATOM_NODE* atom);
    // Series (2, 3) and parallel (4) on-chip termination.
    static bool is_series_oct(int impedance_matching);
    static bool is_parallel_oct(int impedance_matching);

    // The names the pin's I/O assignments are read from, in order: the pin's own, those of its outputs,
    // then (for an I/O pad) those of its buffers; repeats and missing names are left out.
    void collect_all_inames_for_io_assignments_reading(const CDB_ATOM_NODE* pin,
                                                       std::vector<const HDB_INSTANCE_NAME*>& names,
                                                       bool flag1, bool flag2) const;

    // Delay chains of a pin: the kinds it uses (2 to 10) and whether it uses only one of two pad-to-core
    // chains; the settings it uses, with their value's index and text, and which delay path the timing
    // model is asked for.
    bool uses_delay_chain_kind(const CDB_ATOM_NODE* pin, int kind) const;
    bool uses_one_pad_to_core_chain(const CDB_ATOM_NODE* pin) const;
    bool uses_delay_chain_setting(const CDB_ATOM_NODE* pin, int setting) const;
    int get_delay_chain_setting_index(const CDB_ATOM_NODE* pin, int setting) const;
    std::string get_delay_chain_setting_text(const CDB_ATOM_NODE* pin, int setting) const;
    bool uses_alternate_delay_path(const CDB_ATOM_NODE* pin) const;
    // The timing-model number of a delay-chain setting (-1 when none was set) and the most pad-to-core
    // chains a pin of the family has (0 when none was set).
    static int get_delay_chain_dtm_enum(int setting);
    static int get_max_pad_to_core_delay_chains(DEV_FAMILY_ENUM family);

    // Builders (the reset clears them).
    static CUT_ATOM_IO_PIN_DATA& pin_data(const CDB_ATOM_NODE* pin);
    static void set_delay_chain_dtm_enum(int setting, int dtm_enum);
    static void set_max_pad_to_core_delay_chains(DEV_FAMILY_ENUM family, int count);

private:
    explicit CUT_ATOM_IO(DEV_FAMILY_ENUM family) : m_family(family) {}

    DEV_FAMILY_ENUM m_family;
};

class PLATFORM_EXPORT CUT_ATOM_LE {
public:
    virtual ~CUT_ATOM_LE();
    CUT_ATOM_LE(const CUT_ATOM_LE&) = delete;
    CUT_ATOM_LE& operator=(const CUT_ATOM_LE&) = delete;

    static bool is_available(DEV_FAMILY_ENUM family);
    static CUT_ATOM_LE* create_util(MEM_SEGMENT* segment, DEV_FAMILY_ENUM family);

    DEV_FAMILY_ENUM get_family() const { return m_family; }

private:
    explicit CUT_ATOM_LE(DEV_FAMILY_ENUM family) : m_family(family) {}

    DEV_FAMILY_ENUM m_family;
};

// Netlist navigation of the compiler utilities (cut_atom_util_navigation.cpp).
class PLATFORM_EXPORT CUT_ATOM_UTIL {
public:
    // The atom that drives the input; null when the input is open or tied to a constant.
    static CDB_ATOM_NODE* get_atom_via_iterm(const CDB_ATOM_ITERM* iterm);
    // The same, only when the driving output is of (or is used as) that port.
    static CDB_ATOM_NODE* get_atom_via_iterm_oterm(const CDB_ATOM_ITERM* iterm, DB_OUTPUT_PORT_TYPE port);
    // The atom's first input of the port, at any literal index; null when none.
    static CDB_ATOM_ITERM* get_input_term_by_type(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);

    // (cut_atom_util_atom_navigation.cpp) The atom whose output of out_port (or used as it) drives the
    // atom's input (in_port, index); null when none does. The flag and the filter are accepted for the
    // callers' form (no filter is applied).
    static CDB_ATOM_NODE* get_atom_via_atom_iterm_oterm(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE in_port,
                                                        DB_OUTPUT_PORT_TYPE out_port, unsigned short index,
                                                        bool flag, const void* filter);
    // The first atom that the atom's output out_port (index 0) drives through an input of in_port (or
    // used as it), in fan-out order; null when none.
    static CDB_ATOM_NODE* get_atom_via_atom_oterm_iterm(const CDB_ATOM_NODE* atom,
                                                        DB_OUTPUT_PORT_TYPE out_port,
                                                        DB_INPUT_PORT_TYPE in_port, const void* filter);
    // The first atom that the atom's output out_port (index 0) drives, in fan-out order; null when none.
    static CDB_ATOM_NODE* get_atom_via_atom_oterm(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE out_port);
    // The atom that drives the atom's input (in_port, index) from any output; null when none does.
    static CDB_ATOM_NODE* get_atom_via_atom_iterm(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE in_port,
                                                  unsigned short index, bool flag, const void* filter);
    // Appends, in fan-out order, every atom of the basic type that the atom's output (out_port, index)
    // feeds through an input of in_port (or used as it); an atom fed on two such inputs is appended twice.
    static void get_atoms_via_atom_oterm_iterm_type(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE out_port,
                                                    DB_INPUT_PORT_TYPE in_port,
                                                    CDB_ATOM_BASIC_TYPE basic_type,
                                                    std::vector<CDB_ATOM_NODE*>& atoms, unsigned short index,
                                                    bool flag);

    // (cut_atom_util_hssi_walks.cpp) The transceiver channel walks of the third and fourth transceiver
    // families, over the connections a design gives: a clock (output 22) of a transceiver PLL or clock
    // divider into a PMA's or divider's clock input (69); a receiver PMA's data (output 5) into its PCS's
    // input 19; a transmitter PCS's data (output 3) into its PMA's input 19. Each answers null when the
    // connection is missing or its other end is not of the kind named.
    // The transceiver PLL driving a receiver PMA's clock input.
    static CDB_ATOM_NODE* get_rx_pll_from_rx_pma(const CDB_ATOM_NODE* rx_pma);
    // The clock divider driving a transmitter PMA's clock input.
    static CDB_ATOM_NODE* get_clock_divider_from_tx_pma(const CDB_ATOM_NODE* tx_pma);
    // The transceiver PLL driving a transmitter PMA's clock input, else its clock divider's.
    static CDB_ATOM_NODE* get_cmu_pll_from_tx_pma(const CDB_ATOM_NODE* tx_pma);
    // The first clock divider (fan-out order) whose clock input the PLL's clock drives.
    static CDB_ATOM_NODE* get_clock_divider_from_cmu_pll(const CDB_ATOM_NODE* pll);
    // The first receiver PCS (fan-out order) fed by the receiver PMA's data output.
    static CDB_ATOM_NODE* get_rx_pcs_from_rx_pma(const CDB_ATOM_NODE* rx_pma);
    // The transmitter PCS driving the transmitter PMA's data input.
    static CDB_ATOM_NODE* get_tx_pcs_from_tx_pma(const CDB_ATOM_NODE* tx_pma);
};
