// The three RAM block kinds: small (block type 38), medium (39) and large (40) blocks. Each block-type
// model fills the port tables of its kind for the run's base family and builds one single model per
// block; the single models read, check and normalise the mode flags of the atoms of their block.
#pragma once

#include "asmram_model_export.h"

#include <string>

// ---- small blocks ----

class BITSRAM_EXPORT ASM_RAM_MODEL_KRN_SEAB : public ASM_RAM_MODEL_BASE {
public:
    ASM_RAM_MODEL_KRN_SEAB();
    ~ASM_RAM_MODEL_KRN_SEAB() override;

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    const CDB_RE_NODE* look_up_pia_connection(ulong32 eab_index, ulong32 pia_line) const override;
};

class BITSRAM_EXPORT ASM_SINGLE_RAM_MODEL_KRN_SEAB : public ASM_SINGLE_RAM_MODEL_BASE {
public:
    ASM_SINGLE_RAM_MODEL_KRN_SEAB(const ASM_RAM_MODEL_BASE::PORT_TRANSLATION_MAP& port_translation,
                                  const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& port_is_invertible,
                                  const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& ram_port_usage,
                                  const ASM_RAM_MODEL_BASE::PORT_TO_PIA_MAP& port_to_pia);
    ~ASM_SINGLE_RAM_MODEL_KRN_SEAB() override;

    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

protected:
    bool cache_pia_usage(DB_INPUT_PORT_TYPE port, const RAM_SOURCE_SIGNAL_DATA* signal) override;
    void cache_ram_mode(CDB_ATOM_NODE* atom) override;
    void build_data_physical_to_logical_maps(CDB_ATOM_NODE* atom) override;
    CDB_ATOM_ITERM* probe_iterm(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                ulong32 line_index) const override;
};

// ---- medium blocks ----

class BITSRAM_EXPORT ASM_RAM_MODEL_KRN_MEAB : public ASM_RAM_MODEL_BASE {
public:
    ASM_RAM_MODEL_KRN_MEAB();
    ~ASM_RAM_MODEL_KRN_MEAB() override;

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    const CDB_RE_NODE* look_up_pia_connection(ulong32 eab_index, ulong32 line) const override;
    // Whether the port of the block is an intrinsic ROM.
    bool is_intrinsic_rom(ulong32 eab_index, PORT_NAME port) const;
};

class BITSRAM_EXPORT ASM_SINGLE_RAM_MODEL_KRN_MEAB : public ASM_SINGLE_RAM_MODEL_BASE {
public:
    ASM_SINGLE_RAM_MODEL_KRN_MEAB(const ASM_RAM_MODEL_BASE::PORT_TRANSLATION_MAP& port_translation,
                                  const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& port_is_invertible,
                                  const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& ram_port_usage,
                                  const ASM_RAM_MODEL_BASE::PORT_TO_PIA_MAP& port_to_pia);
    ~ASM_SINGLE_RAM_MODEL_KRN_MEAB() override;

    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    void print(std::ostream& out, int indent, unsigned int gid, int assembler_index) const override;

    bool is_intrinsic_rom(PORT_NAME port) const {
        return port == PORT_A ? m_intrinsic_rom_a : m_intrinsic_rom_b;
    }
    bool is_packed_mode() const { return m_packed_mode; }
    bool is_native_bidir_dual() const { return m_native_bidir_dual; }

protected:
    bool cache_pia_usage(DB_INPUT_PORT_TYPE port, const RAM_SOURCE_SIGNAL_DATA* signal) override;
    void cache_ram_mode(CDB_ATOM_NODE* atom) override;
    void build_data_physical_to_logical_maps(CDB_ATOM_NODE* atom) override;
    CDB_ATOM_ITERM* probe_iterm(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                ulong32 line_index) const override;

private:
    void normalise_flags();
    void align_clocks_and_clears();
    void check_repeated_data_lines(const SOURCE_LINES& lines, unsigned width, bool avoid_demux_error) const;
    void replicate_data_in_maps(std::vector<long32>& map, unsigned width, const std::string& name) const;
    // Whether the data-out maps also place the data outputs that drive nothing (options 909 and 908).
    bool maps_unconnected_data_outputs(CDB_ATOM_NODE* atom) const;

    bool m_packed_mode = false;
    bool m_packed_on_port_a = false;
    bool m_packed_on_port_b = false;
    bool m_native_bidir_dual = false;
    bool m_intrinsic_rom_a = false;
    bool m_intrinsic_rom_b = false;
    bool m_data_inputs_repeat = false;
    bool m_mixed_feed_mode_zero = false;
    bool m_true_dual_for_split_clocks = false;
    bool m_read_outputs_swap_halves = false;
    bool m_single_port_outputs_swap_halves = false;
    bool m_port_b_outputs_offset_by_half = false;
    bool m_five_bit_groups = false;
};

// ---- large blocks ----

class BITSRAM_EXPORT ASM_RAM_MODEL_KRN_MRAM : public ASM_RAM_MODEL_BASE {
public:
    enum RAM_LABCLK_CONNECTION_STATUS : int { PORT_A = 0, PORT_B = 1, NOT_CONNECTED = 2, CONNECTED = 3 };

    ASM_RAM_MODEL_KRN_MRAM();
    ~ASM_RAM_MODEL_KRN_MRAM() override;

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    const CDB_RE_NODE* look_up_pia_connection(ulong32 eab_index, ulong32 line) const override;
    // Which physical port the LAB clock line of that global id reaches.
    RAM_LABCLK_CONNECTION_STATUS get_labclk_connection_status(ulong32 eab_index, unsigned int gid) const;
};

class BITSRAM_EXPORT ASM_SINGLE_RAM_MODEL_KRN_MRAM : public ASM_SINGLE_RAM_MODEL_BASE {
public:
    using STATUS = ASM_RAM_MODEL_KRN_MRAM::RAM_LABCLK_CONNECTION_STATUS;

    ASM_SINGLE_RAM_MODEL_KRN_MRAM(const ASM_RAM_MODEL_BASE::PORT_TRANSLATION_MAP& port_translation,
                                  const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& port_is_invertible,
                                  const ASM_RAM_MODEL_BASE::PORT_FLAG_MAP& ram_port_usage,
                                  const ASM_RAM_MODEL_BASE::PORT_TO_PIA_MAP& port_to_pia);
    ~ASM_SINGLE_RAM_MODEL_KRN_MRAM() override;

    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    void print(std::ostream& out, int indent, unsigned int gid, int assembler_index) const override;
    STATUS get_labclk_connection_status(unsigned int gid) const;

protected:
    bool cache_pia_usage(DB_INPUT_PORT_TYPE port, const RAM_SOURCE_SIGNAL_DATA* signal) override;
    void cache_ram_input(RAM_SOURCE_SIGNAL_DATA* signal, CDB_ATOM_NODE* atom, RAM_INPUT_PORT_TYPE type,
                         ulong32 line_index) override;
    void cache_ram_mode(CDB_ATOM_NODE* atom) override;
    void build_data_physical_to_logical_maps(CDB_ATOM_NODE* atom) override;
    CDB_ATOM_ITERM* probe_iterm(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port,
                                ulong32 line_index) const override;

private:
    void normalise_flags();
    void align_clocks();
    // The clear lines of families 6 and 30 (first: 37 and 374, else 38 and 373) and of family 56.
    CDB_ATOM_ITERM* family6_clear(CDB_ATOM_NODE* atom, bool first, bool packed_a, bool packed_b) const;
    CDB_ATOM_ITERM* family56_clear(CDB_ATOM_NODE* atom, bool first, ulong32 index) const;

    bool m_native_bidir_dual = false;
    bool m_packed_mode = false;
    bool m_packed_on_port_a = false;
    bool m_packed_on_port_b = false;
    bool m_data_inputs_repeat = false;
    bool m_mixed_feed_mode_zero = false;
    bool m_true_dual_for_split_clocks = false;
    std::map<unsigned int, STATUS> m_labclk_connection_map;
};

// Physical index of a large block's output buffer, by family group (block and buffer locations given).
BITSRAM_EXPORT long32 asmram_mram_driver_index_fam6(long32 block_x, long32 block_y, long32 buffer_x,
                                                    long32 buffer_y, ulong32 sub, unsigned width);
BITSRAM_EXPORT long32 asmram_mram_driver_index_fam31(long32 block_y, long32 buffer_y, long32 row_offset,
                                                     ulong32 sub, unsigned width, bool wide, bool ecc);
BITSRAM_EXPORT long32 asmram_mram_driver_index_fam56(long32 block_x, long32 block_y, long32 buffer_x,
                                                     long32 buffer_y, ulong32 sub, int orientation);
