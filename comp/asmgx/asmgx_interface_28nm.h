// The core-interface port groups of the 28 nm families: whether a core-interface input of an atom arrives
// inverted (the _RPI groups), and whether a PMA interface input comes from the core routing.
//
// One engine over a port table per class: how the class finds its block (the base's resolution, or the
// current atom of an accepted block type), the input index it reads, and a row per arch-group type id
// naming the atom's input port. The groups derive from ASM_ARCH_GROUP directly.
#pragma once

#include "asmgx_util.h"

#include "asmcc_model_export.h"

#include <map>
#include <string>
#include <vector>

namespace asmgx {

// What a class writes for the input of its row.
enum class PORT_RULE {
    INVERSION,         // whether the input arrives inverted
    CORE_INVERSION,    // the same, for an input fed from core routing or a constant only
    CORE_OR_PCS_SELECT // 1 for an input fed from core routing, else 0; and the ATT channels' settings
};

struct ASMGX_PORT_ROW {
    int type;
    int port;
};

struct ASMGX_PORT_CLASS {
    const char* class_name;
    const char* unknown_type;     // a type outside the rows
    bool by_current_atom;         // the current atom (else the base's resolution)
    std::vector<int> block_types; // the current atom's accepted block types
    PORT_RULE rule;
    std::vector<ASMGX_PORT_ROW> rows;
};

// Every class's table, by class name, and the type ids of each.
const std::map<std::string, const ASMGX_PORT_CLASS*>& asmgx_28nm_port_classes();
const std::map<std::string, std::vector<int>>& asmgx_28nm_port_class_ids();

class ASMGX_28NM_PORT_GROUP : public ASM_ARCH_GROUP {
public:
    ASMGX_28NM_PORT_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASMGX_PORT_CLASS& table)
        : ASM_ARCH_GROUP(arch_group), m_table(table) {}

    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

protected:
    // Whether the row's input is written for the atom at all (the SU5 clock input asks a setting).
    virtual bool takes(CDB_ATOM_NODE* /*atom*/, const ASMGX_PORT_ROW& /*row*/) const { return true; }
    // The block index the current atom's value is written at (the SU5 triplet's shift).
    virtual long32 mux_index(CDB_ATOM_NODE* atom, const ASMGX_PORT_ROW& row) const;

    const ASMGX_PORT_CLASS& m_table;

private:
    const ASMGX_PORT_ROW& row_of_type() const;
    void write_input(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
    void write_att_channels(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
};

} // namespace asmgx

#define ASMGX_DECLARE_PORT_CLASS(NAME)                                                                       \
    class NAME : public asmgx::ASMGX_28NM_PORT_GROUP {                                                       \
    public:                                                                                                  \
        explicit NAME(const ASMDB_ARCH_GROUP_BASE* arch_group);                                              \
    }
ASMGX_DECLARE_PORT_CLASS(ASM_VL5_HSSI_COMMON_PLD_PCS_TXELECIDLE_RPI);
ASMGX_DECLARE_PORT_CLASS(ASM_VL5_HSSI_TX_PLD_PCS_INTERFACE_RPI);
ASMGX_DECLARE_PORT_CLASS(ASM_SU5_HSSI_PLD_PCS_INTERFACE_RPI);
ASMGX_DECLARE_PORT_CLASS(ASM_VL5_HSSI_PM_PMA3_RPI);
ASMGX_DECLARE_PORT_CLASS(ASM_VL5_HSSI_PMA_AUX_RPI);
ASMGX_DECLARE_PORT_CLASS(ASMGX_PMA_INT_CORE_PCS_SEL);
#undef ASMGX_DECLARE_PORT_CLASS

// The SU5 triplet inputs; on a bank of six triplets (base device 48) the serializer's clock input of
// block type 307 is written at a shifted index.
class ASM_SU5_HSSI_PM_PMA3_RPI : public asmgx::ASMGX_28NM_PORT_GROUP {
public:
    explicit ASM_SU5_HSSI_PM_PMA3_RPI(const ASMDB_ARCH_GROUP_BASE* arch_group);
    uint32_t bank_count() const { return m_bank_count; }

protected:
    bool takes(CDB_ATOM_NODE* atom, const asmgx::ASMGX_PORT_ROW& row) const override;
    long32 mux_index(CDB_ATOM_NODE* atom, const asmgx::ASMGX_PORT_ROW& row) const override;

private:
    uint32_t m_bank_count;
};
