// The PLL-side system-clock multiplexers (arch-group types 2755 to 2769): the external-feedback source
// enables, the external-clock-output multiplexer enable, the LVDS/DPA VCO-phase selects, the PHY-clock
// multiplexer, the LVDS clock selects and the LVDS feedback-input select. Each writes at the related
// block of type 293 of the current atom's block.
#pragma once

#include "asmpll_export.h"

// The shared gate: the current atom's block is of one of the class's block types and has a related
// block of type 293; the class's rule then writes at that related index.
class BITSPLL_EXPORT ASMPLL_IMSYSCLK_GROUP : public ASMPLL_ARCH_GROUP {
public:
    using ASMPLL_ARCH_GROUP::ASMPLL_ARCH_GROUP;
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

protected:
    // Whether the current atom's block type is one the class acts on.
    virtual bool acts_on(int block_type) const = 0;
    virtual void write(CDB_ATOM_NODE* atom, ulong32 related_index, ASMDB_SETTING_STREAMS& streams) = 0;
};

// Types 2755 and 2756: whether the external clock output's source counter chain (or the fractional
// PLL's feedback input) calls for external feedback.
class BITSPLL_EXPORT ASMPLL_IMSYSCLK_EFB : public ASMPLL_IMSYSCLK_GROUP {
public:
    using ASMPLL_IMSYSCLK_GROUP::ASMPLL_IMSYSCLK_GROUP;

protected:
    bool acts_on(int block_type) const override { return block_type == 372; }
    void write(CDB_ATOM_NODE* atom, ulong32 related_index, ASMDB_SETTING_STREAMS& streams) override;
};

// Type 2757: always on.
class BITSPLL_EXPORT ASMPLL_IMSYSCLK_EXTCLKOUT_MUX_ENABLE : public ASMPLL_IMSYSCLK_GROUP {
public:
    using ASMPLL_IMSYSCLK_GROUP::ASMPLL_IMSYSCLK_GROUP;

protected:
    bool acts_on(int block_type) const override { return block_type == 372; }
    void write(CDB_ATOM_NODE* atom, ulong32 related_index, ASMDB_SETTING_STREAMS& streams) override;
};

// Types 2758 and 2768: the model's DPA records.
class BITSPLL_EXPORT ASMPLL_IMSYSCLK_LVDS_VCOPH : public ASMPLL_IMSYSCLK_GROUP {
public:
    using ASMPLL_IMSYSCLK_GROUP::ASMPLL_IMSYSCLK_GROUP;

protected:
    bool acts_on(int block_type) const override { return block_type == 377; }
    void write(CDB_ATOM_NODE* atom, ulong32 related_index, ASMDB_SETTING_STREAMS& streams) override;
};

// Type 2759: the FFPLL clock that reaches the PHY clock line of the group's own index.
class BITSPLL_EXPORT ASMPLL_AT_IMSYSCLK_PHYCLK_MUX_SELECT : public ASMPLL_IMSYSCLK_GROUP {
public:
    using ASMPLL_IMSYSCLK_GROUP::ASMPLL_IMSYSCLK_GROUP;

protected:
    bool acts_on(int block_type) const override { return block_type == 375; }
    void write(CDB_ATOM_NODE* atom, ulong32 related_index, ASMDB_SETTING_STREAMS& streams) override;
};

// Types 2760 to 2767: the model's LVDS clock records.
class BITSPLL_EXPORT ASMPLL_AT_IMSYSCLK_LVDSCLK : public ASMPLL_IMSYSCLK_GROUP {
public:
    using ASMPLL_IMSYSCLK_GROUP::ASMPLL_IMSYSCLK_GROUP;

protected:
    bool acts_on(int block_type) const override { return block_type == 374 || block_type == 134; }
    void write(CDB_ATOM_NODE* atom, ulong32 related_index, ASMDB_SETTING_STREAMS& streams) override;
};

// Type 2769: which side's feedback clock input the fractional PLL takes.
class BITSPLL_EXPORT ASMPLL_AT_IMSYSCLK_LVDS_FBIN_SELECT : public ASMPLL_IMSYSCLK_GROUP {
public:
    using ASMPLL_IMSYSCLK_GROUP::ASMPLL_IMSYSCLK_GROUP;

protected:
    bool acts_on(int block_type) const override { return block_type == 371; }
    void write(CDB_ATOM_NODE* atom, ulong32 related_index, ASMDB_SETTING_STREAMS& streams) override;
};
