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

class BITSXCVR_EXPORT ASMGX_RLXIV_MODEL : public ASMGX_MODEL_BASE_SHARED {
public:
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
    std::map<unsigned int, unsigned int> m_iqtap_map;
    std::vector<long32> m_used_fb_mux;
};
