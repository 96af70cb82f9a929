// The base of every DQS setting group of the I/O module.
//
// A DQS setting group configures one setting of the data-strobe logic of an I/O bank. The base adds to
// the I/O group base what the DQS groups of every family share: the block index of the current atom for the
// group's block type (one resolver per family), the usage mask of the I/O block behind a DQS index, the
// clock-source class of an I/O clock divider, which DLL drives a delay-control input, which input port of
// an atom a port-level group stands for, and a walk of the routing towards named block connections.
// The base itself wants no phase; every concrete group overrides process_atom and answers query_atom
// with 1.
#pragma once

#include "asmcc_model_export.h"
#include "asmio_group.h"
#include "asmio_pin_model_export.h"
#include "bitsio_export.h"
#include "netcore/cdb_port_types.h"
#include "zen_long_sys.h"

#include <string>

class CDB_ATOM_ITERM;
class CDB_ATOM_NODE;

class BITSIO_EXPORT ASMIO_MIO_DQS_ARCH_GROUP : public ASMIO_IO_GROUP {
public:
    using USAGE_MASK = ASMIO_MODULAR_IO_PIN_MODEL::USAGE_MASK;

    explicit ASMIO_MIO_DQS_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group);
    ~ASMIO_MIO_DQS_ARCH_GROUP() override;

    // ---- block index of the current atom; -1: the group writes nothing for it ----
    long32 resolve_dqs_index() const;
    // As resolve_dqs_index, but without a DQS index only the HSIO index is tried, straight into 52.
    long32 resolve_vl5_dqs_index() const;
    // Base family 8: every block type listed resolves to the DQS block; -2 reads as -1.
    long32 resolve_sundrav_dqs_index() const;

    // The usage mask of the I/O block behind a DQS index; all clear when that block has none.
    void get_io_mask_for_dqs_index(long32 dqs_index, USAGE_MASK& mask) const;
    // 0, 1 or 2 by the clock source of an I/O clock divider, 3 when it has no clock.
    unsigned get_clock_divider_input_select(const CDB_ATOM_NODE* atom) const;
    // The DLL choice (0 or 1; 5 or 6 on the offset-control input) of a delay-control input.
    unsigned get_dll_source(const CDB_ATOM_NODE* source, const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE in_type,
                            DB_OUTPUT_PORT_TYPE out_type) const;
    // Base family 8: the DLL choice found by name on the routing upstream of the input.
    unsigned get_sundrav_dll_source(const CDB_ATOM_NODE* source, const CDB_ATOM_NODE* atom,
                                    DB_INPUT_PORT_TYPE in_type) const;
    // Whether a driven input comes from a clock-phase-select atom.
    bool is_fed_by_clk_phase_select(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) const;

    // Which input port of the atom a port-level group stands for (written only on true).
    bool get_dqs_input_port_status(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE* port, unsigned short* port_index) const;
    bool get_vl5_dqs_input_port_status(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE* port,
                                       unsigned short* port_index) const;
    bool get_vl5_mrank_input_port_status(CDB_ATOM_NODE* atom, long32 dqs_index, DB_INPUT_PORT_TYPE* port) const;
    bool get_sundrav_dqs_input_port_status(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE* port,
                                           unsigned short* port_index) const;

    // Whether a routing element named `name` with that index lies upstream of the input (the element that
    // drives the input directly is not compared); `element` gets the last named element's device element.
    bool trace_input_to_blc_re(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short port_index,
                               std::string name, ulong32 name_index, DEV_ELEMENT_ENUM& element) const;
    // The bank orientation (0 or 1) of a DQS pad: the number five characters after "DQS" in its
    // auxiliary function name.
    unsigned get_io_bank_orientation(unsigned int gid) const;
    // The number at the end of an I/O configuration atom's sub-block name (io_config3 gives 3).
    int get_io_config_index(CDB_ATOM_NODE* atom) const;

    bool is_trait13_device() const { return m_is_trait13_device; }

protected:
    // The arch group's type, index and block type as plain numbers.
    int arch_type() const;
    long32 arch_index() const;
    int arch_block_type() const;

    // The first set of the HIO (5), VIO (6) and HSIO (134) indexes of the current atom and its kind;
    // -1 when none is set.
    static long32 local_io_index(int& kind);
    // The I/O block (kind 5, 6, then 134) behind a DQS index; -1 when none.
    static long32 dqs_io_index(long32 dqs_index, int& kind);
    // The pin model's index conversion.
    static long32 conv(long32 index, int from, int to);

    // 1 when an input shows an inversion: a constant at the level opposite to the port's non-inverting
    // level, or a driven input marked inverted.
    static ulong32 inversion_of(const CDB_ATOM_NODE* atom, const CDB_ATOM_ITERM* iterm, DB_INPUT_PORT_TYPE port);
    // Writes inversion_of of the input (port, port_index) at the index when it is connected; the atom
    // must have the port.
    void write_input_inversion(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short port_index,
                               long32 index, ASMDB_SETTING_STREAMS& streams) const;
    // Present and connected; present, connected and not tied to a constant.
    static bool is_used(const CDB_ATOM_ITERM* iterm);
    static bool is_driven(const CDB_ATOM_ITERM* iterm);
    // The atom that drives an input (null when the input is absent, open or has no source).
    static CDB_ATOM_NODE* source_atom(const CDB_ATOM_ITERM* iterm);

    // Settings reads of the atom; a failed read stops the run with `text`.
    static bool read_bool(const CDB_ATOM_NODE* atom, int id, const char* text);
    static ulong32 read_uint(const CDB_ATOM_NODE* atom, int id, const char* text);
    static long32 read_int(const CDB_ATOM_NODE* atom, int id, const char* text);
    static int read_enum(const CDB_ATOM_NODE* atom, int id, const char* text);

    // The usage the pin model gives the atom (95 when none).
    static int atom_usage(CDB_ATOM_NODE* atom);
    // The complementary DQS index of a trait-13 device ("dqs_to_dqs_complementary_index").
    static ulong32 complementary_index(ulong32 index);
    // The sub-block name the die keeps for a gid.
    static std::string subblock_name(ulong32 gid);

    bool m_is_trait13_device = false;
};
