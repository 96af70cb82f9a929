// The transceiver model of base family 6, the oldest transceiver family. It keeps no gid maps: the atom
// preprocessor gives every transceiver atom its block indexes in the ASM_MODEL statics (s_gx_tx_index,
// s_gx_rx_index, s_gx_cmu_index, s_gx_cmu_pll_index, s_gx_cmu_clk_div_index, s_gx_cal_index), which the
// setting groups use directly. The model records the atoms of each kind by block index, checks the quad
// wiring at the end of the phase and answers the channel-mode, CMU, receiver clock-select and port-type
// questions about the current atom (valid while the statics describe it).
#pragma once

#include "asmgx_export.h"

#include <vector>

// The physical clock input of a receiver channel's clock-recovery unit, an entry of the CMU's receiver
// physical-to-logical map (0: none).
enum CDB_CDR_CRU_CLK_SELECT_ENUM : int { CDB_CDR_CRU_CLK_SELECT_NONE = 0 };

class BITSXCVR_EXPORT ASMGX_VELMORIIGX_MODEL : public ASMGX_MODEL_BASE {
public:
    // Registers itself and sizes each list from the device's element count of its kind.
    ASMGX_VELMORIIGX_MODEL();
    ASMGX_VELMORIIGX_MODEL(const ASMGX_VELMORIIGX_MODEL&) = default;
    ASMGX_VELMORIIGX_MODEL& operator=(const ASMGX_VELMORIIGX_MODEL&) = default;
    ~ASMGX_VELMORIIGX_MODEL() override = default;

    ASMGX_VELMORIIGX_MODEL* get_velmoriigx_model() override { return this; }

    // Records the atom at each of its set block indexes (an index outside its list stops the run).
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

    // The family has no gid maps: the preprocessor's indexes give the blocks of its own kinds, and an atom
    // of a kind only the later families have (a PCS, a PMA, a hard IP, ...) is refused by name.
    void get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override;
    void get_channel_mode(CDB_ATOM_NODE* atom, ASMGX_CHANNEL_MODE& mode) const override;
    CDB_ATOM_NODE* get_corresponding_cmu_atom(CDB_ATOM_NODE* atom) const override;
    void find_input_port_type(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                              ASMDB_ARCH_GROUP_TYPE arch, long32 port_index, long32 selection,
                              DB_INPUT_PORT_TYPE& port, long32& index, bool& flag1, bool& flag2,
                              bool& flag3) const override;

    // The receiver map's entry 9k + a of the channel's CMU (a: the receiver's uint 108, k: its uint 39).
    CDB_CDR_CRU_CLK_SELECT_ENUM get_cru_clock_input(CDB_ATOM_NODE* rx) const;

    // The transmitter data-in and control translations are the base's (the shared families' rules).
    // The input i (below count) of `type` whose driver lies in the transmitter channel at `physical`
    // (its position within the quad); logical stays physical when none does.
    void translate_phy_2_logical_port_index(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE type, long32 physical,
                                            long32 count, long32& logical) const;

    const std::vector<CDB_ATOM_NODE*>& get_gx_tx_atom_list() const { return m_gx_tx_atom_list; }
    const std::vector<CDB_ATOM_NODE*>& get_gx_rx_atom_list() const { return m_gx_rx_atom_list; }
    const std::vector<CDB_ATOM_NODE*>& get_gx_cmu_atom_list() const { return m_gx_cmu_atom_list; }
    const std::vector<CDB_ATOM_NODE*>& get_gx_cmu_pll_atom_list() const { return m_gx_cmu_pll_atom_list; }
    const std::vector<CDB_ATOM_NODE*>& get_gx_cmu_clk_div_atom_list() const {
        return m_gx_cmu_clk_div_atom_list;
    }
    const std::vector<CDB_ATOM_NODE*>& get_gx_cal_atom_list() const { return m_gx_cal_atom_list; }

private:
    // Every recorded receiver must be a receiver atom.
    void check_quad_connections() const;
    void assert_quad_connection(const CDB_ATOM_NODE* dest, DB_INPUT_PORT_TYPE dest_port,
                                unsigned short dest_index, const CDB_ATOM_NODE* source,
                                DB_OUTPUT_PORT_TYPE source_port, unsigned short source_index) const;
    // The termination-voltage input 504 at pi, checked against the atom's bool 223.
    void termination_voltage_rule(CDB_ATOM_NODE* atom, long32 pi, DB_INPUT_PORT_TYPE& port,
                                  long32& index) const;
    // The first of the CMU map's entries `width`k .. `width`k + width - 1 that holds 6, as a position
    // within them; -1 when none does. The map must have `size` entries.
    long32 clock_input_of(CDB_ATOM_NODE* atom, int setting_k, int map, unsigned size, unsigned width) const;

    std::vector<CDB_ATOM_NODE*> m_gx_tx_atom_list;
    std::vector<CDB_ATOM_NODE*> m_gx_rx_atom_list;
    std::vector<CDB_ATOM_NODE*> m_gx_cmu_atom_list;
    std::vector<CDB_ATOM_NODE*> m_gx_cmu_pll_atom_list;
    std::vector<CDB_ATOM_NODE*> m_gx_cmu_clk_div_atom_list;
    std::vector<CDB_ATOM_NODE*> m_gx_cal_atom_list;
};
