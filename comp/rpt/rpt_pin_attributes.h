// The cells of the pin tables: which atoms are user pins, which pad features the device has, and one
// function per attribute column. Each looks at the pin's atom, at the I/O buffers behind it (for pins
// modelled as I/O pads), at its settings and assignments, and returns the cell's text; none keeps state.
// The output-enable source and group is RPT_COLLECTOR::get_output_enable_source_and_group.
#pragma once

#include "placereport_export.h"

#include "devicebase/dev_enums.h"

#include <string>

class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class CUT_ATOM_IO;
class DEV_DEVICE;
class DEV_PAD_INFO;

// ---- Netlist helper of the pin panels (inside the library) ----
// The atom's first output term of that port type, at any literal index; null for a null atom.
CDB_ATOM_OTERM* rpt_get_any_output_term_at_type(const CDB_ATOM_NODE* atom, int port);

// ---- Pin filter and device queries ----
// A pin that the I/O utility does not leave out and that is not an excluded pin atom.
PLACEREPORT_EXPORT bool rpt_is_reportable_user_pin(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io);
// Bool 5 of the device's I/O element (163).
PLACEREPORT_EXPORT bool rpt_device_has_termination_control_block(const DEV_DEVICE* device);
// True without a termination control block; else the pad information's bool of that id, true when absent.
PLACEREPORT_EXPORT bool rpt_device_supports_pad_feature(const DEV_DEVICE* device, int pad_bool_id);
// Some I/O standard of the device carries the two-dimensional table of that id.
PLACEREPORT_EXPORT bool rpt_io_standards_have_table(const DEV_PAD_INFO* pad_info, int table_id);

// ---- Attribute cells ----
PLACEREPORT_EXPORT std::string rpt_get_pin_combinational_fanout(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_get_pin_registered_fanout(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_get_pin_input_register(CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM base_family,
                                                          CUT_ATOM_IO* cut_io);
PLACEREPORT_EXPORT std::string rpt_get_pin_output_register(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io);
PLACEREPORT_EXPORT std::string rpt_get_pin_oe_register(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io);
PLACEREPORT_EXPORT std::string rpt_get_pin_powers_up(CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM base_family,
                                                     CUT_ATOM_IO* cut_io);
PLACEREPORT_EXPORT std::string rpt_get_pin_slew_rate(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_get_pin_pci_io(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_get_pin_open_drain(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_get_pin_tri_primitive(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_get_pin_bus_hold(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io);
PLACEREPORT_EXPORT std::string rpt_get_pin_weak_pull_up(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io);
PLACEREPORT_EXPORT std::string rpt_get_pin_turbo_bit(CDB_ATOM_NODE* atom, DEV_FAMILY_ENUM base_family);
PLACEREPORT_EXPORT std::string rpt_get_pin_oct_impedance_matching(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io,
                                                                  bool input_side);
PLACEREPORT_EXPORT std::string rpt_get_pin_termination_control_block(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_get_pin_io_bypass_out(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_get_pin_current_strength(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io);
PLACEREPORT_EXPORT std::string rpt_get_pin_duty_cycle_delay(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io);
PLACEREPORT_EXPORT std::string rpt_get_pin_duty_cycle_control(CDB_ATOM_NODE* atom, CUT_ATOM_IO* cut_io);
PLACEREPORT_EXPORT std::string rpt_get_pin_io_bank(const DEV_PAD_INFO* pad_info, CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_get_pin_pre_emphasis(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_get_pin_differential_voltage(CDB_ATOM_NODE* atom);
PLACEREPORT_EXPORT std::string rpt_get_pin_output_load(CDB_ATOM_NODE* atom);
