// The core-interface setting groups: the core routing line that feeds a transceiver input, its
// inversion, the interface enables and power-downs and the IQ-tap selects.
#pragma once

#include "asmgx_device_wide.h"
#include "asmgx_export.h"

#include <set>

class CDB_RE_NODE;

namespace asmgx {

// How a core-interface group turns the input the model names into a value.
enum ASMGX_INTERFACE_KIND : int {
    IF_INPUT_MUX,      // the lab line feeding the input
    IF_FAST_MUX,       // 0 for a lab line, a global line's index + 1, another source's index
    IF_PCLK_FAST_MUX,  // as IF_FAST_MUX, behind a PCLK routing element
    IF_PCLK_INTERFACE, // the lab line into a PCLK routing element, or whether one is used
    IF_INVERT,         // whether the input is inverted
    IF_NONE            // subscribes and writes nothing
};

// The engine of the core-interface groups: the model's input of the arch group, its routing source and
// the value the kind takes from it.
class ASMGX_CORE_INTERFACE_GROUP : public ASMGX_ARCH_GROUP {
public:
    ASMGX_CORE_INTERFACE_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, ASMGX_INTERFACE_KIND kind)
        : ASMGX_ARCH_GROUP(arch_group), m_kind(kind) {}
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

private:
    ASMGX_INTERFACE_KIND m_kind;
};

} // namespace asmgx

#define ASMGX_DECLARE_INTERFACE_CLASS(NAME, KIND)                                                            \
    class NAME : public asmgx::ASMGX_CORE_INTERFACE_GROUP {                                                  \
    public:                                                                                                  \
        explicit NAME(const ASMDB_ARCH_GROUP_BASE* arch_group)                                               \
            : asmgx::ASMGX_CORE_INTERFACE_GROUP(arch_group, asmgx::KIND) {}                                  \
    }

ASMGX_DECLARE_INTERFACE_CLASS(ASMGX_INPUT_MUX, IF_INPUT_MUX);
ASMGX_DECLARE_INTERFACE_CLASS(ASMGX_FAST_MUX, IF_FAST_MUX);
ASMGX_DECLARE_INTERFACE_CLASS(ASMGX_HSSI_PCLK_FAST_MUX, IF_PCLK_FAST_MUX);
ASMGX_DECLARE_INTERFACE_CLASS(ASMGX_HSSI_PCLK_INTERFACE, IF_PCLK_INTERFACE);
ASMGX_DECLARE_INTERFACE_CLASS(ASMGX_PROGRAMMABLE_INVERT, IF_INVERT);
ASMGX_DECLARE_INTERFACE_CLASS(ASMGX_TX_RX_LOOP_BACK, IF_NONE);

// 2 for a calibration block, and for a CMU atom on block types 238 and 233.
class ASMGX_AUX_LC_10G_INTERFACE_ENABLE : public ASMGX_ARCH_GROUP {
public:
    using ASMGX_ARCH_GROUP::ASMGX_ARCH_GROUP;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

// 1 at every quad index at the end of the phase.
class ASMGX_PCS_POWERDOWN_N : public ASMGX_ARCH_GROUP {
public:
    using ASMGX_ARCH_GROUP::ASMGX_ARCH_GROUP;
    int query_atom() override { return 0; }
    int query_end_of_phase() override { return 1; }
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

// 1 for every PCI Express hard-IP atom.
class ASMGX_HIP_POWERDOWN_N : public ASMGX_ARCH_GROUP {
public:
    using ASMGX_ARCH_GROUP::ASMGX_ARCH_GROUP;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

// The IQ clock line an IQ tap selects for a PCLK block's or a PLL's clock input (RLX IV).
class ASMGX_IQTAP_SELECT : public ASMGX_ARCH_GROUP {
public:
    using ASMGX_ARCH_GROUP::ASMGX_ARCH_GROUP;
    int query_atom() override { return 1; }
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

namespace asmgx {

// One bias group: the block type it writes, the atoms that use such a block, the value of a used block
// and whether an idle block's value depends on its die side (the hard IP) or is 1 (the CMU).
struct ASMGX_BIAS_ROW {
    int block_type;
    bool (CDB_ATOM_NODE::*is_kind)() const;
    ulong32 used_value;
    bool idle_by_side;
};

// The bias of every block of one kind: a used block's value as its atom passes, an idle block's at the
// end of the phase.
class ASMGX_BIAS_GROUP : public ASMGX_DEVICE_WIDE_GROUP {
public:
    ASMGX_BIAS_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASMGX_BIAS_ROW& row)
        : ASMGX_DEVICE_WIDE_GROUP(arch_group), m_row(row) {}
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

protected:
    void start_phase() override { m_used_locations.clear(); }

private:
    ulong32 idle_value(unsigned int gid, bool left_used, bool right_used, bool left_option,
                       bool right_option) const;

    const ASMGX_BIAS_ROW& m_row;
    // The locations of the blocks the design uses.
    std::set<unsigned int> m_used_locations;
};

// The hard IP's voltage options: each flag is set when the project's option of that side holds, and
// left alone otherwise.
void read_hip_voltage_options(bool* left_option, bool* right_option);

} // namespace asmgx

#define ASMGX_DECLARE_BIAS_CLASS(NAME)                                                                       \
    class NAME : public asmgx::ASMGX_BIAS_GROUP {                                                            \
    public:                                                                                                  \
        explicit NAME(const ASMDB_ARCH_GROUP_BASE* arch_group);                                              \
    }
ASMGX_DECLARE_BIAS_CLASS(ASMGX_BIAS_CT);
ASMGX_DECLARE_BIAS_CLASS(ASMGX_HIP_BIAS_CT);
ASMGX_DECLARE_BIAS_CLASS(ASMGX_HIP_MRAM_BIAS_CT);
#undef ASMGX_DECLARE_BIAS_CLASS
