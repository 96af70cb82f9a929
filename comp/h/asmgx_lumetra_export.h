// The transceiver model of base family 44 (Lumetra): the shared base with the family's PCS, PMA, CMU,
// hard-IP, calibration, reference-clock divider and PCLK block types (no clock dividers, PLLs or LC
// blocks) and its port-type rules.
#pragma once

#include "asmgx_export.h"

class BITSXCVR_EXPORT ASMGX_LUMETRA_MODEL : public ASMGX_MODEL_BASE_SHARED {
public:
    ASMGX_LUMETRA_MODEL();
    ASMGX_LUMETRA_MODEL(const ASMGX_LUMETRA_MODEL&) = default;
    ASMGX_LUMETRA_MODEL& operator=(const ASMGX_LUMETRA_MODEL&) = default;
    ~ASMGX_LUMETRA_MODEL() override = default;

    int get_table_family() const override { return 44; }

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
    void find_output_port_type(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                               ASMDB_ARCH_GROUP_TYPE arch, long32 port_index, long32 selection,
                               DB_OUTPUT_PORT_TYPE& port, long32& index) const override;

    // The transmitter PCS control translation of the family (-1: no logical port).
    void translate_TXD_control_2_logical_port_index(ASMGX_CHANNEL_MODE mode, long32 physical,
                                                    long32& logical) const;

protected:
    bool has_double_width_serializers() const override { return false; }
    // The shared maps without the paired-PLL maps (the family has no channel PLLs).
    void build_conversion_maps();
};
