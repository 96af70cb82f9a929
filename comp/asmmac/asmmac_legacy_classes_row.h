// The row-data and block-feature setting classes of the DSP blocks: the sources, inversions and
// register statistics of the data rows, the output order and inversion of the row outputs, the blocks'
// register-control choices, and the block features (pipeline reset, rounding, saturation, adders,
// cascade, chain-out, chain-in zero, loopback, input switch, the scan-out delay register, power).
//
// Most are rows of asmmac_setting_class_rows() run by ASM_MAC_SETTING_GROUP (asmmac_row_class_rows()
// in asmmac_legacy_classes_row.cpp); the classes whose steps fit no reader are written out below.
#pragma once

#include "asmmac_legacy_classes.h"

// ---- Row data ----
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_DATA_INPUT);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_DATA_INVERT);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_DATA_INVERT_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_IREG_LOWER_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_IREG_LOWER_DATA_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_IREG_UPPER_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_IREG_UPPER_DATA_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_PREG_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_PREG_DATA_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_OREG_LOWER_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_OREG_LOWER_DATA_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_OREG_UPPER_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_OREG_UPPER_DATA_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLK);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLK_LOWER_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLK_UPPER_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLK_LOWER_DATA_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLK_UPPER_DATA_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLR);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLR_LOWER_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLR_UPPER_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLR_LOWER_DATA_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_ISELECT_CLR_UPPER_DATA_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_PSELECT_CLK);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_PSELECT_CLK_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_PSELECT_CLR);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_PSELECT_CLR_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_PSELECT_CLK_DATA_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_PSELECT_CLR_DATA_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLK);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLK_LOWER_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLK_UPPER_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLR);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLR_LOWER_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLR_UPPER_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLK_LOWER_DATA_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLK_UPPER_DATA_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLR_LOWER_DATA_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_OSELECT_CLR_UPPER_DATA_FX);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_SCAN_IN_LOWER_DATA);
ASMMAC_SETTING_CLASS(ASM_MAC_ROW_SCAN_IN_UPPER_DATA);

// ---- Block features ----
ASMMAC_SETTING_CLASS(ASM_MAC_CASCADE);
ASMMAC_SETTING_CLASS(ASM_MAC_CASCADE_1ST);
ASMMAC_SETTING_CLASS(ASM_MAC_CASCADE_OUT);
ASMMAC_SETTING_CLASS(ASM_MAC_PIPELINE_SET_LOW);
ASMMAC_SETTING_CLASS(ASM_MAC_BIAS_ROUND);
ASMMAC_SETTING_CLASS(ASM_MAC_ASYMMETRIC_SAT);
ASMMAC_SETTING_CLASS(ASM_MAC_FIRST_LEVEL_SUB);
ASMMAC_SETTING_CLASS(ASM_MAC_SECOND_LEVEL_SUB);
ASMMAC_SETTING_CLASS(ASM_MAC_CHAINOUT);
ASMMAC_SETTING_CLASS(ASM_MAC_CHAININZERO);
ASMMAC_SETTING_CLASS(ASM_MAC_LOOPBACK);
ASMMAC_SETTING_CLASS(ASM_MAC_PWROFF);
ASMMAC_SETTING_CLASS(ASM_MAC_SWITCH_INPUTS);

// ---- The classes written out ----

// A class of its own steps: it works at the end of the phase only.
class BITSDSP_EXPORT ASM_MAC_OWN_STEPS_GROUP : public ASM_MAC_ARCH_GROUP {
public:
    using ASM_MAC_ARCH_GROUP::ASM_MAC_ARCH_GROUP;
    ~ASM_MAC_OWN_STEPS_GROUP() override;
    int query_end_of_phase() override { return 1; }
};

#define ASMMAC_OWN_STEPS_CLASS(NAME)                                                                         \
    class BITSDSP_EXPORT NAME final : public ASM_MAC_OWN_STEPS_GROUP {                                       \
    public:                                                                                                  \
        NAME(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASM_MAC_MODEL* mac_model);                       \
        ~NAME() override;                                                                                    \
        void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;                                  \
    }

// Per output row: the inversion of the first output line whose logical index is g.
ASMMAC_OWN_STEPS_CLASS(ASM_MAC_ROW_DATAOUT_INVERT);
// Per output row: the logical index of output line g (lower half) or c/2 + g less c/2 (upper half).
ASMMAC_OWN_STEPS_CLASS(ASM_MAC_ROW_SWAP_LOWER_DATA_OUTPUT);
ASMMAC_OWN_STEPS_CLASS(ASM_MAC_ROW_SWAP_UPPER_DATA_OUTPUT);
// Per used block: the look-up of index 2g, written when 2g or 2g + 1 reports found (the odd index only
// decides whether a value is written).
class BITSDSP_EXPORT ASM_MAC_TWO_HALF_GROUP : public ASM_MAC_OWN_STEPS_GROUP {
public:
    using ASM_MAC_OWN_STEPS_GROUP::ASM_MAC_OWN_STEPS_GROUP;
    ~ASM_MAC_TWO_HALF_GROUP() override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

protected:
    virtual ulong32 look_up(const ASM_SINGLE_MAC_MODEL& model, ulong32 index, bool& found) const = 0;
};

#define ASMMAC_TWO_HALF_CLASS(NAME)                                                                          \
    class BITSDSP_EXPORT NAME final : public ASM_MAC_TWO_HALF_GROUP {                                        \
    public:                                                                                                  \
        NAME(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASM_MAC_MODEL* mac_model);                       \
        ~NAME() override;                                                                                    \
                                                                                                             \
    protected:                                                                                               \
        ulong32 look_up(const ASM_SINGLE_MAC_MODEL& model, ulong32 index, bool& found) const override;       \
    }

ASMMAC_TWO_HALF_CLASS(ASM_MAC_ROUND_POS);
ASMMAC_TWO_HALF_CLASS(ASM_MAC_SAT_POS);
ASMMAC_TWO_HALF_CLASS(ASM_MAC_SYMSAT_POS_SEL);
// Per block of the device: the power setting of the block's tile.
ASMMAC_OWN_STEPS_CLASS(ASM_MAC_HIGH_SPEED_LOW_POWER);

// The delay register on the scan-out path: 1 for a used block whose scan-out register is on, with its
// chain-out, cascade and scan-out clock checked; in the families that have a tap-out, a non-zero tap-out
// then stops the run. Built only for the families 6, 14, 15, 31, 32, 42, 44, 50 and 51 ("Unexpected MAC
// Family").
class BITSDSP_EXPORT ASM_MAC_CASCADE_DELAY final : public ASM_MAC_OWN_STEPS_GROUP {
public:
    ASM_MAC_CASCADE_DELAY(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASM_MAC_MODEL* mac_model);
    ~ASM_MAC_CASCADE_DELAY() override;
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;

    bool checks_tapout() const { return m_check_tapout; }

private:
    bool m_check_tapout;
};
