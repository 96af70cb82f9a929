// The clock-network setting groups of the 28 nm PMA triplet blocks. Each group writes one setting of one
// block type from the records of one network of the registered family model, at the end of the phase.
// The four network bases walk their network's layout; a concrete group is one row: the setting's name,
// the record field it writes and the rule for its arch-group index.
#pragma once

#include "asmgx_28nm_export.h"
#include "asmgx_util.h"

#include "bitsbase/asmdb_arch_group.h"

#include <map>
#include <string>
#include <vector>

// The networks of the registered family model (base family 48: Velmor V; 8: Sundra V or, with user
// family 17, Pellix V). Another family stops with "unknown family for <class_name>".
ASMGX_28NM_NETWORKS asmgx_pm_pma3_networks(const char* class_name);

// One concrete group: its setting, the value of a record for an index, and the legal indexes
// (first > last: the index is not looked at).
template <class RECORD> struct ASMGX_PM_PMA3_FIELD {
    const char* setting_name;
    unsigned long (*value)(int index, const RECORD& record);
    int first;
    int last;
    const char* index_text;
};

// What the four bases share: the network, the subscription and the write.
template <class NETWORK, class RECORD_TYPE> class ASMGX_PM_PMA3_NETWK_GROUP : public ASMGX_ARCH_GROUP {
public:
    using RECORD = RECORD_TYPE;

    // Groups write only into a netlist with prewired periphery.
    int query_end_of_phase() override;

    virtual unsigned long get_network_value(int index, const RECORD& record) = 0;
    virtual void write_network_value(unsigned long block_index, unsigned long value,
                                     ASMDB_SETTING_STREAMS& streams) = 0;
    virtual const char* get_setting_name() = 0;

protected:
    ASMGX_PM_PMA3_NETWK_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, NETWORK* network)
        : ASMGX_ARCH_GROUP(arch_group), m_network(network) {}
    int own_type() const { return static_cast<int>(m_asmdb_arch_group->get_type()); }
    int own_index() const { return static_cast<int>(m_asmdb_arch_group->get_index()); }
    int own_block_type() const { return static_cast<int>(m_asmdb_arch_group->get_block_type()); }

    NETWORK* m_network;
};

class ASMGX_PM_PMA3_XNCLK_NETWK
    : public ASMGX_PM_PMA3_NETWK_GROUP<ASMGX_28NM_BASE_MODEL_XNCLK_NETWK,
                                       ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::SIXPACK_t> {
public:
    explicit ASMGX_PM_PMA3_XNCLK_NETWK(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};
class ASMGX_PM_PMA3_HCLK_NETWK
    : public ASMGX_PM_PMA3_NETWK_GROUP<ASMGX_28NM_BASE_MODEL_HCLK_NETWK,
                                       ASMGX_28NM_BASE_MODEL_HCLK_NETWK::TRIPLET_t> {
public:
    explicit ASMGX_PM_PMA3_HCLK_NETWK(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};
class ASMGX_PM_PMA3_FFPLL_CLK_NETWK
    : public ASMGX_PM_PMA3_NETWK_GROUP<ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK,
                                       ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::TRIPLET_t> {
public:
    explicit ASMGX_PM_PMA3_FFPLL_CLK_NETWK(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};
class ASMGX_PM_PMA3_IQTXRXCLK_NETWK
    : public ASMGX_PM_PMA3_NETWK_GROUP<ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK,
                                       ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::TRIPLET_t> {
public:
    explicit ASMGX_PM_PMA3_IQTXRXCLK_NETWK(const ASMDB_ARCH_GROUP_BASE* arch_group);
    void process_end_of_phase(ASMDB_SETTING_STREAMS& streams) override;
};

// A concrete group: one row over one base. Its write is the plain selection of its value.
template <class BASE> class ASMGX_PM_PMA3_WRITER : public BASE {
public:
    using FIELD = ASMGX_PM_PMA3_FIELD<typename BASE::RECORD>;

    unsigned long get_network_value(int index, const typename BASE::RECORD& record) override;
    void write_network_value(unsigned long block_index, unsigned long value,
                             ASMDB_SETTING_STREAMS& streams) override {
        this->mux_select(static_cast<ulong32>(block_index), static_cast<ulong32>(value), streams);
    }
    const char* get_setting_name() override { return m_field->setting_name; }

protected:
    ASMGX_PM_PMA3_WRITER(const ASMDB_ARCH_GROUP_BASE* arch_group, const FIELD* field)
        : BASE(arch_group), m_field(field) {}

    const FIELD* m_field;
};

#define ASMGX_PM_PMA3_WRITER_CLASS(NAME, BASE)                                                               \
    class NAME : public ASMGX_PM_PMA3_WRITER<BASE> {                                                         \
    public:                                                                                                  \
        explicit NAME(const ASMDB_ARCH_GROUP_BASE* arch_group);                                              \
    }

ASMGX_PM_PMA3_WRITER_CLASS(ASMGX_PM_PMA3_XN_UP_SEL, ASMGX_PM_PMA3_XNCLK_NETWK);
ASMGX_PM_PMA3_WRITER_CLASS(ASMGX_PM_PMA3_XN_DN_SEL, ASMGX_PM_PMA3_XNCLK_NETWK);
ASMGX_PM_PMA3_WRITER_CLASS(ASMGX_PM_PMA3_X6_DRIVER_ENABLE, ASMGX_PM_PMA3_XNCLK_NETWK);
ASMGX_PM_PMA3_WRITER_CLASS(ASMGX_PM_PMA3_HCLK_TOP_OUT_DRIVER, ASMGX_PM_PMA3_HCLK_NETWK);
ASMGX_PM_PMA3_WRITER_CLASS(ASMGX_PM_PMA3_HCLK_PCS_DRIVER, ASMGX_PM_PMA3_HCLK_NETWK);
ASMGX_PM_PMA3_WRITER_CLASS(ASMGX_PM_PMA3_FFPLL_DRV_EN, ASMGX_PM_PMA3_FFPLL_CLK_NETWK);
ASMGX_PM_PMA3_WRITER_CLASS(ASMGX_PM_PMA3_FFPLL_IQCLK_DIRECTION, ASMGX_PM_PMA3_FFPLL_CLK_NETWK);
ASMGX_PM_PMA3_WRITER_CLASS(ASMGX_PM_PMA3_IQTXRXCLK_TO_LC_FB, ASMGX_PM_PMA3_IQTXRXCLK_NETWK);
ASMGX_PM_PMA3_WRITER_CLASS(ASMGX_PM_PMA3_IQTXRXCLK_TO_FPLL_FB, ASMGX_PM_PMA3_IQTXRXCLK_NETWK);
ASMGX_PM_PMA3_WRITER_CLASS(ASMGX_PM_PMA3_IQTXRXCLK_TO_FPLL_REFCLK, ASMGX_PM_PMA3_IQTXRXCLK_NETWK);
ASMGX_PM_PMA3_WRITER_CLASS(ASMGX_PM_PMA3_IQTXRXCLK_DIRECTION, ASMGX_PM_PMA3_IQTXRXCLK_NETWK);
ASMGX_PM_PMA3_WRITER_CLASS(ASMGX_PM_PMA3_IQTXRXCLK_TO_CHNL_FB, ASMGX_PM_PMA3_IQTXRXCLK_NETWK);

// The source select of lines 0-2 (a_sel, type id 3171) or of the higher lines (b_sel, 3172).
class ASMGX_PM_PMA3_IQTXRXCLK_SEL : public ASMGX_PM_PMA3_WRITER<ASMGX_PM_PMA3_IQTXRXCLK_NETWK> {
public:
    ASMGX_PM_PMA3_IQTXRXCLK_SEL(const ASMDB_ARCH_GROUP_BASE* arch_group, bool is_a_sel);
    bool is_a_sel() const { return m_is_a_sel; }

private:
    bool m_is_a_sel;
};

// The factory's maker of every clock-network group (the class by the type id).
ASM_ARCH_GROUP* asmgx_make_pm_pma3_group(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker);
// The type ids of each of these classes (class name -> ids).
const std::map<std::string, std::vector<int>>& asmgx_pm_pma3_class_ids();
