// The transceiver model of base family 32 (RLX IV): the shared base with the family's PCS, PMA, PLL,
// LC and IQ-tap block types, the physical location record of a transceiver element, index conversion by
// the assembler database's connection relations, the logical-to-physical PCS and IQ-tap maps and the
// feedback multiplexers the setting groups mark as used.
#pragma once

#include "asmgx_export.h"

#include <map>
#include <vector>

// Where a transceiver element sits: kind, implementation, quad, channel or CMU channel, quad kind and
// die half. A record made by default holds the values of "not determined".
struct ASMGX_ATOM_INFO {
    enum ASMGX_QUAD_TYPE : std::int32_t {
        ASMGX_DQ = 0,
        ASMGX_UQ = 1,
        ASMGX_QUAD_WITHOUT_KIND = 2,
        ASMGX_QUAD_UNDETERMINED = 3
    };
    DEV_ELEMENT_ENUM element = DEV_ELEMENT_ENUM(1802);
    std::int32_t phys_impl = 573;
    ASMGX_QUAD_TYPE quad_type = ASMGX_QUAD_UNDETERMINED;
    std::int32_t quad = -1;
    std::int32_t channel = -1;
    std::int32_t cmu_channel = -1;
    bool upper_half = false;
};

class CDB_ATOM_NODE;

class BITSXCVR_EXPORT ASMGX_RLXIV_MODEL : public ASMGX_MODEL_BASE_SHARED {
public:
    struct ASMGX_RLXIV_INPUT_PORT_MAP_INFO;
    struct ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO;
    // A translator decides whether its row serves an atom port and at which physical bit.
    using INPUT_TRANSLATOR = bool (ASMGX_RLXIV_MODEL::*)(CDB_ATOM_NODE*,
                                                         const ASMGX_RLXIV_INPUT_PORT_MAP_INFO&, const int&,
                                                         int&) const;
    using OUTPUT_TRANSLATOR = bool (ASMGX_RLXIV_MODEL::*)(CDB_ATOM_NODE*,
                                                          const ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO&, const int&,
                                                          int&) const;

    // One row of the input-port map: the physical port an atom input of an element lands on, the output
    // through which it can be observed (9983: none) and its translator (null: the bit keeps its index).
    // Channel and CMU channel are -1 on rows that belong to no channel.
    struct ASMGX_RLXIV_INPUT_PORT_MAP_INFO {
        std::int32_t phy_port;
        std::int32_t element;
        std::int32_t phys_impl;
        std::int32_t input_port_type;
        std::int32_t observable_port_type;
        std::int32_t channel;
        std::int32_t cmu_channel;
        INPUT_TRANSLATOR translator;
    };
    struct ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO {
        std::int32_t phy_port;
        std::int32_t element;
        std::int32_t phys_impl;
        std::int32_t output_port_type;
        std::int32_t channel;
        std::int32_t cmu_channel;
        OUTPUT_TRANSLATOR translator;
    };

    // The two maps; the last row of each is the terminator (physical port 670).
    static const ASMGX_RLXIV_INPUT_PORT_MAP_INFO* const ASMGX_RLXIV_INPUT_PORT_MAP_INFO_LIST;
    static const ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO* const ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO_LIST;
    static const int input_port_size;
    static const int output_port_size;

    // A position in one of the maps. `++` stays on the terminator; `!=` compares the rows' physical
    // ports (so `it != end` means "not on the terminator"), `==` the positions.
    template <class ROW> class PORT_MAP_ITERATOR {
    public:
        PORT_MAP_ITERATOR() = default;
        explicit PORT_MAP_ITERATOR(const ROW* row) : m_row(row) {}
        PORT_MAP_ITERATOR& operator++() {
            if (m_row->phy_port != 670)
                ++m_row;
            return *this;
        }
        PORT_MAP_ITERATOR operator++(int) {
            PORT_MAP_ITERATOR old = *this;
            ++*this;
            return old;
        }
        bool operator==(const PORT_MAP_ITERATOR& other) const { return m_row == other.m_row; }
        bool operator!=(const PORT_MAP_ITERATOR& other) const {
            return m_row->phy_port != other.m_row->phy_port;
        }
        const ROW* operator->() const { return m_row; }
        const ROW& operator*() const { return *m_row; }

    private:
        const ROW* m_row = nullptr;
    };
    using input_iterator = PORT_MAP_ITERATOR<ASMGX_RLXIV_INPUT_PORT_MAP_INFO>;
    using output_iterator = PORT_MAP_ITERATOR<ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO>;

    static input_iterator input_begin() { return input_iterator(ASMGX_RLXIV_INPUT_PORT_MAP_INFO_LIST); }
    static input_iterator input_end() {
        return input_iterator(ASMGX_RLXIV_INPUT_PORT_MAP_INFO_LIST + input_port_size - 1);
    }
    static output_iterator output_begin() { return output_iterator(ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO_LIST); }
    static output_iterator output_end() {
        return output_iterator(ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO_LIST + output_port_size - 1);
    }

    // Whether the row under `it` serves the atom port (port type and logical bit) of an element located
    // by `info`; when it does, `physical_index` is the bit on the row's physical port.
    bool physical_port_lookup_match(input_iterator& it, CDB_ATOM_NODE* atom, const ASMGX_ATOM_INFO& info,
                                    DB_INPUT_PORT_TYPE port_type, int logical_index,
                                    int& physical_index) const;
    bool physical_port_lookup_match(output_iterator& it, CDB_ATOM_NODE* atom, const ASMGX_ATOM_INFO& info,
                                    DB_OUTPUT_PORT_TYPE port_type, int logical_index,
                                    int& physical_index) const;
    // Whether an input bit can be observed through the output `observable` (some observe bit 0 only).
    bool observable_port_lookup_match(CDB_ATOM_NODE* atom, const ASMGX_ATOM_INFO& info,
                                      DB_INPUT_PORT_TYPE port_type, int logical_index,
                                      DB_OUTPUT_PORT_TYPE observable) const;
    // Clears `port_type` (9224) when the atom's PMA-direct flag equals `pcs_side`.
    void translate_rx_pcs_pma_atom(CDB_ATOM_NODE* atom, bool pcs_side, DB_INPUT_PORT_TYPE& port_type) const;

    ASMGX_RLXIV_MODEL();
    ASMGX_RLXIV_MODEL(const ASMGX_RLXIV_MODEL&) = default;
    ASMGX_RLXIV_MODEL& operator=(const ASMGX_RLXIV_MODEL&) = default;
    ~ASMGX_RLXIV_MODEL() override = default;

    ASMGX_RLXIV_MODEL* get_rlxiv_model() override { return this; }
    int get_table_family() const override { return 32; }

    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS&) override {}
    int query_atom() override { return 1; }
    int query_end_of_phase() override { return 1; }

    void get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                            ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const override;
    long32 get_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const override;
    void find_input_port_type(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                              ASMDB_ARCH_GROUP_TYPE arch, long32 port_index, long32 selection,
                              DB_INPUT_PORT_TYPE& port, long32& index, bool& flag1, bool& flag2,
                              bool& flag3) const override;

    using ASMGX_MODEL_BASE_SHARED::convert_index;
    // Conversion by the database's relation of the two block types (quad-to-PMA-quad, LC tank, IQTXRX);
    // the hard IP's relation depends on the quad kind. Other pairs convert by the shared maps.
    virtual long32 convert_index(long32 source_index, ASMDB_ARCH_GROUP_BLOCK_TYPE source_type,
                                 ASMDB_ARCH_GROUP_BLOCK_TYPE dest_type,
                                 ASMGX_ATOM_INFO::ASMGX_QUAD_TYPE quad_type) const;

    // Fills `info` (holding the defaults) for a device element.
    void get_physical_hssi_information(unsigned int gid, ASMGX_ATOM_INFO& info) const;

    // The physical IQ tap that serves an IQ core multiplexer: its gid, block type (259 centre, 260
    // corner) and block index. The outputs must hold the illegal gid and block type 0 on entry.
    void convert_iqtap_re_to_phys_iqtap(unsigned int source_gid, unsigned int* dest_gid,
                                        long32* dest_block_index,
                                        ASMDB_ARCH_GROUP_BLOCK_TYPE* dest_block_type) const;

    // The feedback multiplexers marked as used, in the order marked (duplicates kept).
    void add_fb_mux_to_used(long32 index) { m_used_fb_mux.push_back(index); }
    unsigned int get_num_used_fb_mux() const { return static_cast<unsigned int>(m_used_fb_mux.size()); }
    // Entry i; -1 past the end.
    long32 get_used_fb_mux_at(unsigned int i) const {
        return i < m_used_fb_mux.size() ? m_used_fb_mux[i] : -1;
    }

    // The IQ core multiplexer -> IQ tap map.
    const std::map<unsigned int, unsigned int>& get_iqtap_map() const { return m_iqtap_map; }

protected:
    long32 convert_cmu_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE type,
                             ASMDB_ARCH_GROUP_BLOCK_TYPE container) const override;
    virtual void build_iqtap_conversion_maps();
    virtual void build_pcs_to_physical_pcs_conversion_map();

private:
    // The translators of the port maps' rows.
    bool translate_TXD_datain_logical_2_phy_port_index(CDB_ATOM_NODE*, const ASMGX_RLXIV_INPUT_PORT_MAP_INFO&,
                                                       const int&, int&) const;
    bool translate_TXD_control_logical_2_phy_port_index(CDB_ATOM_NODE*,
                                                        const ASMGX_RLXIV_INPUT_PORT_MAP_INFO&, const int&,
                                                        int&) const;
    bool translate_tx_pma_datain_logical_2_phy_port_index(CDB_ATOM_NODE*,
                                                          const ASMGX_RLXIV_INPUT_PORT_MAP_INFO&, const int&,
                                                          int&) const;
    bool enable_only_in_pma_direct_mode(CDB_ATOM_NODE*, const ASMGX_RLXIV_INPUT_PORT_MAP_INFO&, const int&,
                                        int&) const;
    bool translate_rx_pcs_pma_2_physical(CDB_ATOM_NODE*, const ASMGX_RLXIV_INPUT_PORT_MAP_INFO&, const int&,
                                         int&) const;
    bool check_pll_type(CDB_ATOM_NODE*, const ASMGX_RLXIV_INPUT_PORT_MAP_INFO&, const int&, int&) const;
    bool handle_pll_clock_logical_2_physical(CDB_ATOM_NODE*, const ASMGX_RLXIV_INPUT_PORT_MAP_INFO&,
                                             const int&, int&) const;
    bool translate_logical_2_phy_port_index(CDB_ATOM_NODE*, const ASMGX_RLXIV_INPUT_PORT_MAP_INFO&,
                                            const int&, int&) const;
    bool translate_RXD_datain_logical_2_phy_port_index(CDB_ATOM_NODE*,
                                                       const ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO&, const int&,
                                                       int&) const;
    bool translate_RXD_control_logical_2_phy_port_index(CDB_ATOM_NODE*,
                                                        const ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO&, const int&,
                                                        int&) const;
    bool translate_RXD_pipe_status_logical_2_phy_port_index(CDB_ATOM_NODE*,
                                                            const ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO&,
                                                            const int&, int&) const;
    bool enable_only_in_pma_direct_mode(CDB_ATOM_NODE*, const ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO&, const int&,
                                        int&) const;
    bool translate_rx_pcs_pma_2_physical(CDB_ATOM_NODE*, const ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO&, const int&,
                                         int&) const;
    bool translate_rx_pcs_a1a2_k1k2_flag(CDB_ATOM_NODE*, const ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO&, const int&,
                                         int&) const;
    bool ref_clk_output_to_pcs(CDB_ATOM_NODE*, const ASMGX_RLXIV_OUTPUT_PORT_MAP_INFO&, const int&,
                               int&) const;
    // The path (PMA-direct or PCS) a row of the PMA-direct selection serves, by its physical port.
    bool serves_pma_direct_path(CDB_ATOM_NODE* atom, int phy_port, const int* pma_direct_ports,
                                const int* pcs_ports, int logical_index, int& physical_index) const;
    // The channel mode of a PCS or PMA atom.
    ASMGX_CHANNEL_MODE channel_mode_of(CDB_ATOM_NODE* atom) const;
    // The atom's ports that the maps serve, mapped in the atom phase.
    void map_atom_ports(CDB_ATOM_NODE* atom) const;

    friend struct ASMGX_RLXIV_PORT_MAP_ROWS;

    std::map<unsigned int, unsigned int> m_iqtap_map;
    std::vector<long32> m_used_fb_mux;
};
