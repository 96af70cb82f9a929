// The hand-written setting groups of the 28 nm transceiver hard-IP blocks: the register fields built from a
// mode and user values (ASMDD_VELMORV_HD_DPIP_MANU_TO_BITVEC), and the groups that write into another
// block than the atom's own, by family, or only for certain block-type pairings.
#pragma once

#include "asmdd_export.h"

#include <map>

class CDB_ATOM_NODE;
class ASMDB_DIRT;

// Twenty PCS register fields, each one bit vector made from the atom's mode setting and its user values
// by a fixed rule per field (the rows of the source file).
class BITSTAB_EXPORT ASMDD_VELMORV_HD_DPIP_MANU_TO_BITVEC : public ASMDD_ARCH_GROUP {
public:
    explicit ASMDD_VELMORV_HD_DPIP_MANU_TO_BITVEC(const ASMDB_ARCH_GROUP_BASE* arch_group);
    ~ASMDD_VELMORV_HD_DPIP_MANU_TO_BITVEC() override = default;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

// A channel PLL whose bool 576 holds writes 1 into its COM PLD-PCS interface block.
class BITSTAB_EXPORT ASMDD_VELMORV_HD_DPIP_FORCE_MDIO_DIS_CSR_CTRL_MANU : public ASMDD_ARCH_GROUP {
public:
    explicit ASMDD_VELMORV_HD_DPIP_FORCE_MDIO_DIS_CSR_CTRL_MANU(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_ARCH_GROUP(arch_group) {}
    ~ASMDD_VELMORV_HD_DPIP_FORCE_MDIO_DIS_CSR_CTRL_MANU() override = default;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

// The hard IP's CvP mode (0 or 1) at its own index.
class BITSTAB_EXPORT ASMDD_VELMORV_HD_DPIP_CVP_ENABLE_MANU : public ASMDD_ARCH_GROUP {
public:
    explicit ASMDD_VELMORV_HD_DPIP_CVP_ENABLE_MANU(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_ARCH_GROUP(arch_group) {}
    ~ASMDD_VELMORV_HD_DPIP_CVP_ENABLE_MANU() override = default;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

// The three COM PLD-PCS interface enables of one shape: the interface atom's own setting, and a fixed
// value for a channel PLL driven by the hard IP, both chosen by the family (the class's row).
struct ASMDD_DPIP_ENABLE_ROW;
class BITSTAB_EXPORT ASMDD_DPIP_ENABLE_GROUP : public ASMDD_ARCH_GROUP {
public:
    ASMDD_DPIP_ENABLE_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASMDD_DPIP_ENABLE_ROW& row);
    ~ASMDD_DPIP_ENABLE_GROUP() override = default;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    const ASMDD_DPIP_ENABLE_ROW& m_row;
    bool m_is_family_8_or_17;
};

class BITSTAB_EXPORT ASMDD_VELMORV_HD_DPIP_HRDRSTCTRL_EN_CFGUSR_MANU : public ASMDD_DPIP_ENABLE_GROUP {
public:
    explicit ASMDD_VELMORV_HD_DPIP_HRDRSTCTRL_EN_CFGUSR_MANU(const ASMDB_ARCH_GROUP_BASE* arch_group);
};
class BITSTAB_EXPORT ASMDD_VELMORV_HD_DPIP_HRDRSTCTRL_EN_CFG_MANU : public ASMDD_DPIP_ENABLE_GROUP {
public:
    explicit ASMDD_VELMORV_HD_DPIP_HRDRSTCTRL_EN_CFG_MANU(const ASMDB_ARCH_GROUP_BASE* arch_group);
};
class BITSTAB_EXPORT ASMDD_VELMORV_HD_DPIP_EMSIP_ENABLE_MANU : public ASMDD_DPIP_ENABLE_GROUP {
public:
    explicit ASMDD_VELMORV_HD_DPIP_EMSIP_ENABLE_MANU(const ASMDB_ARCH_GROUP_BASE* arch_group);
};

// Four 10G PCS bit vectors and two enums, written only for the block-type pairings of the 10G PCS.
class BITSTAB_EXPORT ASMDD_VELMORV_HD_DPIP_PCS10G_MANU : public ASMDD_ARCH_GROUP {
public:
    explicit ASMDD_VELMORV_HD_DPIP_PCS10G_MANU(const ASMDB_ARCH_GROUP_BASE* arch_group)
        : ASMDD_ARCH_GROUP(arch_group) {}
    ~ASMDD_VELMORV_HD_DPIP_PCS10G_MANU() override = default;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

// The PPM select of the common PCS-PMA interface; on a device with ATT channels an ATT atom's select
// also goes to the block placed beside it (the map built at construction).
class BITSTAB_EXPORT ASMDD_VELMORV_HD_DPIP_PPMSEL_MANU : public ASMDD_ARCH_GROUP {
public:
    explicit ASMDD_VELMORV_HD_DPIP_PPMSEL_MANU(const ASMDB_ARCH_GROUP_BASE* arch_group);
    ~ASMDD_VELMORV_HD_DPIP_PPMSEL_MANU() override;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

    bool device_has_att() const { return m_device_has_att; }
    const std::map<unsigned, unsigned>& gid_conversion_map() const { return m_gid_conversion_map; }

private:
    bool m_device_has_att;
    std::map<unsigned, unsigned> m_gid_conversion_map;
    std::map<unsigned, unsigned>::const_iterator m_gid_conversion_map_iter;
};

// Whether the atom is a channel PLL whose input 5883 is driven by a PCI Express hard IP.
bool cdr_pll_is_driven_by_hip(const CDB_ATOM_NODE* atom);
// The position of the channel PLL's gid in the index cache's list 230 of `dirt`.
unsigned get_com_pld_pcs_index_from_cdr_pll(const CDB_ATOM_NODE* atom, const ASMDB_DIRT* dirt);
