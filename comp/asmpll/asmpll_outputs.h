// The output-counter groups of an FFPLL block (arch-group types 3298 to 3327, block type 375): the
// enables of the counters, of their paths to the DLL and external-clock outputs and of the VCO buffers
// that feed them. They act on output-counter atoms and write on the FFPLL block.
#pragma once

#include "asmpll_fpll.h"

// The three classes share one process: the counter group g of the atom and the FFPLL it belongs to,
// then the class's rule for its own type.
class BITSPLL_EXPORT ASMPLL_OUTPUT_ENABLE : public ASMPLL_PL_FFPLL_ARCH_GROUP {
public:
    enum KIND { COUNTER, DLL_EXTCLK, VCO_BUFFER };
    ASMPLL_OUTPUT_ENABLE(const ASMDB_ARCH_GROUP_BASE* arch_group, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                         KIND kind);
    void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
    int query_atom() override { return 1; }

private:
    KIND m_kind;
};

// Types 3306 to 3323: counter group (type - 3306) is in use.
class BITSPLL_EXPORT ASMPLL_COUNTER_ENABLE : public ASMPLL_OUTPUT_ENABLE {
public:
    ASMPLL_COUNTER_ENABLE(const ASMDB_ARCH_GROUP_BASE* arch_group, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
        : ASMPLL_OUTPUT_ENABLE(arch_group, block_type, COUNTER) {}
};

// Types 3298 to 3305: the counter of groups 0 to 3 and 14 to 17 drives a DLL or external-clock output.
class BITSPLL_EXPORT ASMPLL_DLL_EXTCLK_ENABLE : public ASMPLL_OUTPUT_ENABLE {
public:
    ASMPLL_DLL_EXTCLK_ENABLE(const ASMDB_ARCH_GROUP_BASE* arch_group, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
        : ASMPLL_OUTPUT_ENABLE(arch_group, block_type, DLL_EXTCLK) {}
};

// Types 3324 to 3327: the VCO buffer from one FPLL to a range of counter groups.
class BITSPLL_EXPORT ASMPLL_FPLL_VCO_BUFFER_ENABLE : public ASMPLL_OUTPUT_ENABLE {
public:
    ASMPLL_FPLL_VCO_BUFFER_ENABLE(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type)
        : ASMPLL_OUTPUT_ENABLE(arch_group, block_type, VCO_BUFFER) {}
};

// The VCO buffer of own type 3324 to 3327: the counter groups it feeds (first to last), the counter's VCO
// input it feeds and the FPLL group whose VCO it takes; false for another type.
bool asmpll_vco_buffer_row(int own_type, long32* first_group, long32* last_group, int* vco_port,
                           long32* fpll_group);
