// The clock-network setting groups of the 28 nm PMA triplet blocks.
#define ASMGX_SOURCE "comp/asmgx/asmgx_pm_pma3"
#include "asmgx_pm_pma3.h"
#include "asmgx_28nm_util.h"
#include "asmgx_groups.h"

#include "asmcc_netlist_faq.h"
#include "bitsbase/asmdb_arch_group.h"
#include "memcore/mem_core.h"

#include <string>

using namespace asmgx;

using SIXPACK = ASMGX_28NM_BASE_MODEL_XNCLK_NETWK::SIXPACK_t;
using HCLK_TRIPLET = ASMGX_28NM_BASE_MODEL_HCLK_NETWK::TRIPLET_t;
using FFPLL_TRIPLET = ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK::TRIPLET_t;
using IQ_TRIPLET = ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK::TRIPLET_t;

ASMGX_28NM_NETWORKS asmgx_pm_pma3_networks(const char* class_name) {
    ASMGX_28NM_BASE_MODEL* model = nullptr;
    switch (static_cast<int>(ASM_MODEL::s_base_family)) {
    case 48: {
        ASMGX_VELMORV_MODEL* velmorv = gx_model()->get_28nm_base_model()->get_velmorv_model();
        return {velmorv->get_velmorv_xnclk_netwk(), velmorv->get_velmorv_hclk_netwk(),
                velmorv->get_velmorv_ffpll_clk_netwk(), velmorv->get_velmorv_iqtxrxclk_netwk()};
    }
    case 8:
        model = gx_model()->get_28nm_base_model();
        if (static_cast<int>(ASM_MODEL::s_user_family) == 8) {
            ASMGX_SUNDRAV_MODEL* sundrav = model->get_sundrav_model();
            return {sundrav->get_sundrav_xnclk_netwk(), sundrav->get_sundrav_hclk_netwk(),
                    sundrav->get_sundrav_ffpll_clk_netwk(), sundrav->get_sundrav_iqtxrxclk_netwk()};
        }
        if (static_cast<int>(ASM_MODEL::s_user_family) == 17) {
            ASMGX_PELLIXV_MODEL* pellixv = model->get_pellixv_model();
            return {pellixv->get_pellixv_xnclk_netwk(), pellixv->get_pellixv_hclk_netwk(),
                    pellixv->get_pellixv_ffpll_clk_netwk(), pellixv->get_pellixv_iqtxrxclk_netwk()};
        }
        ASMGX_ERROR("Unsupported user family");
    default:
        ASMGX_ERROR(("unknown family for " + std::string(class_name)).c_str());
    }
}

template <class NETWORK, class RECORD> int ASMGX_PM_PMA3_NETWK_GROUP<NETWORK, RECORD>::query_end_of_phase() {
    const ASMCC_NETLIST_FAQ* faq = ASM_MODEL::s_netlist_faq;
    return faq != nullptr && faq->generate_netlist_with_prewired_periphery() ? 1 : 0;
}

template <class BASE>
unsigned long ASMGX_PM_PMA3_WRITER<BASE>::get_network_value(int index, const typename BASE::RECORD& record) {
    if (m_field->first <= m_field->last && (index < m_field->first || index > m_field->last))
        ASMGX_ERROR(m_field->index_text);
    return m_field->value(index, record);
}

namespace {

// The block index of a PMA triplet when its block has the group's block type; -1 otherwise.
long triplet_block(unsigned triplet_gid, int block_type) {
    int type = 0;
    const long index = index_and_type(chip_model_28nm(), ELEMENT_PMA_TRIPLET, triplet_gid, &type);
    return type == block_type ? index : -1;
}

bool one_of(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

} // namespace

// ---- the four bases ----

ASMGX_PM_PMA3_XNCLK_NETWK::ASMGX_PM_PMA3_XNCLK_NETWK(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMGX_PM_PMA3_NETWK_GROUP(arch_group, asmgx_pm_pma3_networks("ASMGX_PM_PMA3_XNCLK_NETWK").xnclk) {}

void ASMGX_PM_PMA3_XNCLK_NETWK::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const int type = own_type(), arch_block_type = own_block_type();
    for (const RCLAYOUT_t& rclayout : m_network->get_pma()) {
        const SIXPACK* sixpack = m_network->get_sixpack(&rclayout);
        ASMGX_CHECK(sixpack != NULL);
        const long index = triplet_block(rclayout.gid, arch_block_type);
        if (index == -1)
            continue;
        const bool odd = rclayout.row % 2 == 1;
        if (odd && !one_of(arch_block_type, {317, 341, 491}))
            ASMGX_ERROR(
                "(arch_block_type == BLOCK_PM_PMA3_TOP) || (arch_block_type == BLOCK_PM_PMA3_TOP_ATT) || "
                "(arch_block_type == BLOCK_PM_PMA3_TOP_PX5)");
        if (!odd && !one_of(arch_block_type, {305, 329, 492}))
            ASMGX_ERROR(
                "(arch_block_type == BLOCK_PM_PMA3_BOT) || (arch_block_type == BLOCK_PM_PMA3_BOT_ATT) || "
                "(arch_block_type == BLOCK_PM_PMA3_BOT_PX5)");
        if (odd || type == 3166)
            write_network_value(static_cast<unsigned long>(index), get_network_value(odd ? 1 : 0, *sixpack),
                                streams);
    }
}

ASMGX_PM_PMA3_HCLK_NETWK::ASMGX_PM_PMA3_HCLK_NETWK(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMGX_PM_PMA3_NETWK_GROUP(arch_group, asmgx_pm_pma3_networks("ASMGX_PM_PMA3_HCLK_NETWK").hclk) {}

void ASMGX_PM_PMA3_HCLK_NETWK::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const int g = own_index(), arch_block_type = own_block_type();
    for (const RCLAYOUT_t& rclayout : m_network->get_pma()) {
        const HCLK_TRIPLET* triplet = m_network->get_triplet(&rclayout);
        ASMGX_CHECK(triplet != NULL);
        const int c = static_cast<int>(rclayout.row % 3);
        const unsigned container_gid = container_of(chip_model_28nm(), rclayout.gid, ELEMENT_PMA_TRIPLET);
        ASMGX_CHECK(container_gid != DEV_ILLEGAL_GLOBAL_ID);
        const long index = triplet_block(container_gid, arch_block_type);
        if (index == -1)
            continue;
        if (g == 2 - c || (g == -1 && c == 0))
            write_network_value(static_cast<unsigned long>(index),
                                get_network_value(g == -1 ? -1 : c, *triplet), streams);
    }
}

ASMGX_PM_PMA3_FFPLL_CLK_NETWK::ASMGX_PM_PMA3_FFPLL_CLK_NETWK(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMGX_PM_PMA3_NETWK_GROUP(arch_group, asmgx_pm_pma3_networks("ASMGX_PM_PMA3_FFPLL_CLK_NETWK").ffpll) {}

void ASMGX_PM_PMA3_FFPLL_CLK_NETWK::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const int g = own_index(), arch_block_type = own_block_type();
    for (const RCLAYOUT_t& rclayout : m_network->get_pma()) {
        const FFPLL_TRIPLET* triplet = m_network->get_triplet(&rclayout);
        ASMGX_CHECK(triplet != NULL);
        const long index = triplet_block(rclayout.gid, arch_block_type);
        if (index != -1)
            write_network_value(static_cast<unsigned long>(index), get_network_value(g, *triplet), streams);
    }
}

ASMGX_PM_PMA3_IQTXRXCLK_NETWK::ASMGX_PM_PMA3_IQTXRXCLK_NETWK(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMGX_PM_PMA3_NETWK_GROUP(arch_group,
                                asmgx_pm_pma3_networks("ASMGX_PM_PMA3_IQTXRXCLK_NETWK").iqtxrxclk) {}

void ASMGX_PM_PMA3_IQTXRXCLK_NETWK::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    const int g = own_index(), arch_block_type = own_block_type();
    unsigned last = 0xFFFFFFFFu;
    for (const RCLAYOUT_t& rclayout : m_network->get_pma_channel()) {
        const IQ_TRIPLET* triplet = m_network->get_triplet(&rclayout);
        ASMGX_CHECK(triplet != NULL);
        const unsigned container_gid = container_of(chip_model_28nm(), rclayout.gid, ELEMENT_PMA_TRIPLET);
        if (container_gid == last)
            continue;
        last = container_gid;
        const long index = triplet_block(container_gid, arch_block_type);
        if (index != -1)
            write_network_value(static_cast<unsigned long>(index), get_network_value(g, *triplet), streams);
    }
}

template class ASMGX_PM_PMA3_NETWK_GROUP<ASMGX_28NM_BASE_MODEL_XNCLK_NETWK, SIXPACK>;
template class ASMGX_PM_PMA3_NETWK_GROUP<ASMGX_28NM_BASE_MODEL_HCLK_NETWK, HCLK_TRIPLET>;
template class ASMGX_PM_PMA3_NETWK_GROUP<ASMGX_28NM_BASE_MODEL_FFPLL_CLK_NETWK, FFPLL_TRIPLET>;
template class ASMGX_PM_PMA3_NETWK_GROUP<ASMGX_28NM_BASE_MODEL_IQTXRXCLK_NETWK, IQ_TRIPLET>;
template class ASMGX_PM_PMA3_WRITER<ASMGX_PM_PMA3_XNCLK_NETWK>;
template class ASMGX_PM_PMA3_WRITER<ASMGX_PM_PMA3_HCLK_NETWK>;
template class ASMGX_PM_PMA3_WRITER<ASMGX_PM_PMA3_FFPLL_CLK_NETWK>;
template class ASMGX_PM_PMA3_WRITER<ASMGX_PM_PMA3_IQTXRXCLK_NETWK>;

// ---- the thirteen groups: setting, value of a record, legal indexes ----

namespace {

constexpr int ANY = 1, NONE = 0; // first > last: the index is not looked at

const ASMGX_PM_PMA3_FIELD<SIXPACK> XN_UP_SEL = {
    "xn_up_sel", [](int, const SIXPACK& r) -> unsigned long { return r.xn_up_sel; }, ANY, NONE, nullptr};
const ASMGX_PM_PMA3_FIELD<SIXPACK> XN_DN_SEL = {
    "xn_dn_sel", [](int, const SIXPACK& r) -> unsigned long { return r.xn_dn_sel; }, ANY, NONE, nullptr};
const ASMGX_PM_PMA3_FIELD<SIXPACK> X6_DRIVER_ENABLE = {
    "x6_driver_enable", [](int i, const SIXPACK& r) -> unsigned long { return r.x6_driver_enable[i]; }, 0, 1,
    "(index >= 0) && (index < 2)"};
const ASMGX_PM_PMA3_FIELD<HCLK_TRIPLET> HCLK_TOP_OUT_DRIVER = {
    "hclk_top_out_driver", [](int, const HCLK_TRIPLET& r) -> unsigned long { return r.hclk_top_out_driver; },
    -1, -1, "index == -1"};
const ASMGX_PM_PMA3_FIELD<HCLK_TRIPLET> HCLK_PCS_DRIVER = {
    "hclk_pcs_driver", [](int i, const HCLK_TRIPLET& r) -> unsigned long { return r.hclk_pcs_driver[i]; }, 0,
    2, "((index >= 0) && (index < 3))"};
const ASMGX_PM_PMA3_FIELD<FFPLL_TRIPLET> FFPLL_DRV_EN = {
    "ffpll_drv_en", [](int, const FFPLL_TRIPLET& r) -> unsigned long { return r.ffpll_drv_en; }, -1, -1,
    "index == -1"};
const ASMGX_PM_PMA3_FIELD<FFPLL_TRIPLET> FFPLL_IQCLK_DIRECTION = {
    "ffpll_iqclk_direction",
    [](int i, const FFPLL_TRIPLET& r) -> unsigned long { return r.iqclk_direction[i]; }, 0, 1,
    "((index >= 0) && (index < 2))"};

unsigned long as_value(int v) {
    return static_cast<unsigned long>(static_cast<unsigned>(v));
}
const ASMGX_PM_PMA3_FIELD<IQ_TRIPLET> IQ_LC_FB = {
    "lc_fb", [](int, const IQ_TRIPLET& r) { return as_value(r.lc_fb); }, ANY, NONE, nullptr};
const ASMGX_PM_PMA3_FIELD<IQ_TRIPLET> IQ_FPLL_FB = {
    "fpll_fb", [](int, const IQ_TRIPLET& r) { return as_value(r.fpll_fb); }, ANY, NONE, nullptr};
const ASMGX_PM_PMA3_FIELD<IQ_TRIPLET> IQ_FPLL_REF = {
    "fpll_ref", [](int, const IQ_TRIPLET& r) { return as_value(r.fpll_ref); }, ANY, NONE, nullptr};
const ASMGX_PM_PMA3_FIELD<IQ_TRIPLET> IQ_DIRECTION = {
    "direction", [](int i, const IQ_TRIPLET& r) { return as_value(r.direction[i]); }, 0, 8,
    "((index >= 0) && (index < 9))"};
const ASMGX_PM_PMA3_FIELD<IQ_TRIPLET> IQ_CH_FB = {
    "ch_fb", [](int i, const IQ_TRIPLET& r) { return as_value(r.ch_fb[i]); }, 0, 2,
    "((index >= 0) && (index < 3))"};
const ASMGX_PM_PMA3_FIELD<IQ_TRIPLET> IQ_A_SEL = {
    "a_sel", [](int i, const IQ_TRIPLET& r) { return as_value(r.a_sel[i]); }, 0, 2,
    "((index >= 0) && (index < 3))"};
const ASMGX_PM_PMA3_FIELD<IQ_TRIPLET> IQ_B_SEL = {
    "b_sel", [](int i, const IQ_TRIPLET& r) { return as_value(r.b_sel[i]); }, 0, 2,
    "((index >= 0) && (index < 3))"};

} // namespace

#define ASMGX_PM_PMA3_WRITER_ROW(NAME, FIELD)                                                                \
    NAME::NAME(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMGX_PM_PMA3_WRITER(arch_group, &FIELD) {}

ASMGX_PM_PMA3_WRITER_ROW(ASMGX_PM_PMA3_XN_UP_SEL, XN_UP_SEL)
ASMGX_PM_PMA3_WRITER_ROW(ASMGX_PM_PMA3_XN_DN_SEL, XN_DN_SEL)
ASMGX_PM_PMA3_WRITER_ROW(ASMGX_PM_PMA3_X6_DRIVER_ENABLE, X6_DRIVER_ENABLE)
ASMGX_PM_PMA3_WRITER_ROW(ASMGX_PM_PMA3_HCLK_TOP_OUT_DRIVER, HCLK_TOP_OUT_DRIVER)
ASMGX_PM_PMA3_WRITER_ROW(ASMGX_PM_PMA3_HCLK_PCS_DRIVER, HCLK_PCS_DRIVER)
ASMGX_PM_PMA3_WRITER_ROW(ASMGX_PM_PMA3_FFPLL_DRV_EN, FFPLL_DRV_EN)
ASMGX_PM_PMA3_WRITER_ROW(ASMGX_PM_PMA3_FFPLL_IQCLK_DIRECTION, FFPLL_IQCLK_DIRECTION)
ASMGX_PM_PMA3_WRITER_ROW(ASMGX_PM_PMA3_IQTXRXCLK_TO_LC_FB, IQ_LC_FB)
ASMGX_PM_PMA3_WRITER_ROW(ASMGX_PM_PMA3_IQTXRXCLK_TO_FPLL_FB, IQ_FPLL_FB)
ASMGX_PM_PMA3_WRITER_ROW(ASMGX_PM_PMA3_IQTXRXCLK_TO_FPLL_REFCLK, IQ_FPLL_REF)
ASMGX_PM_PMA3_WRITER_ROW(ASMGX_PM_PMA3_IQTXRXCLK_DIRECTION, IQ_DIRECTION)
ASMGX_PM_PMA3_WRITER_ROW(ASMGX_PM_PMA3_IQTXRXCLK_TO_CHNL_FB, IQ_CH_FB)

ASMGX_PM_PMA3_IQTXRXCLK_SEL::ASMGX_PM_PMA3_IQTXRXCLK_SEL(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                         bool is_a_sel)
    : ASMGX_PM_PMA3_WRITER(arch_group, is_a_sel ? &IQ_A_SEL : &IQ_B_SEL), m_is_a_sel(is_a_sel) {}

// ---- the factory's maker ----

namespace {

template <class T> ASM_ARCH_GROUP* make_group(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker) {
    T* group = mem_new_wrapper<T>(tracker, ASMGX_SOURCE, arch_group);
    if (group == nullptr)
        ASMGX_ERROR("out of memory: the transceiver setting group cannot be allocated");
    return group;
}

ASM_ARCH_GROUP* make_sel(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker) {
    const bool is_a_sel = asmgx_factory_arguments(static_cast<int>(arch_group->get_type())).flag == 1;
    ASMGX_PM_PMA3_IQTXRXCLK_SEL* group =
        mem_new_wrapper<ASMGX_PM_PMA3_IQTXRXCLK_SEL>(tracker, ASMGX_SOURCE, arch_group, is_a_sel);
    if (group == nullptr)
        ASMGX_ERROR("out of memory: the transceiver setting group cannot be allocated");
    return group;
}

struct PM_PMA3_CLASS {
    int type;
    const char* name;
    ASM_ARCH_GROUP* (*make)(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker);
};

#define ASMGX_PM_PMA3_CLASS(TYPE, NAME)                                                                      \
    { TYPE, #NAME, make_group<NAME> }
const PM_PMA3_CLASS CLASSES[] = {
    ASMGX_PM_PMA3_CLASS(3164, ASMGX_PM_PMA3_XN_UP_SEL),
    ASMGX_PM_PMA3_CLASS(3165, ASMGX_PM_PMA3_XN_DN_SEL),
    ASMGX_PM_PMA3_CLASS(3166, ASMGX_PM_PMA3_X6_DRIVER_ENABLE),
    ASMGX_PM_PMA3_CLASS(3167, ASMGX_PM_PMA3_IQTXRXCLK_TO_LC_FB),
    ASMGX_PM_PMA3_CLASS(3168, ASMGX_PM_PMA3_IQTXRXCLK_TO_CHNL_FB),
    ASMGX_PM_PMA3_CLASS(3169, ASMGX_PM_PMA3_IQTXRXCLK_TO_FPLL_FB),
    ASMGX_PM_PMA3_CLASS(3170, ASMGX_PM_PMA3_IQTXRXCLK_TO_FPLL_REFCLK),
    {3171, "ASMGX_PM_PMA3_IQTXRXCLK_SEL", make_sel},
    {3172, "ASMGX_PM_PMA3_IQTXRXCLK_SEL", make_sel},
    ASMGX_PM_PMA3_CLASS(3173, ASMGX_PM_PMA3_IQTXRXCLK_DIRECTION),
    ASMGX_PM_PMA3_CLASS(3183, ASMGX_PM_PMA3_HCLK_TOP_OUT_DRIVER),
    ASMGX_PM_PMA3_CLASS(3184, ASMGX_PM_PMA3_HCLK_PCS_DRIVER),
    ASMGX_PM_PMA3_CLASS(3185, ASMGX_PM_PMA3_FFPLL_DRV_EN),
    ASMGX_PM_PMA3_CLASS(3186, ASMGX_PM_PMA3_FFPLL_IQCLK_DIRECTION),
};

} // namespace

ASM_ARCH_GROUP* asmgx_make_pm_pma3_group(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker) {
    const int type = static_cast<int>(arch_group->get_type());
    for (const PM_PMA3_CLASS& c : CLASSES)
        if (c.type == type)
            return c.make(arch_group, tracker);
    ASMGX_ERROR("unknown arch_type for ASMGX_PM_PMA3 archgroup");
}

const std::map<std::string, std::vector<int>>& asmgx_pm_pma3_class_ids() {
    static const std::map<std::string, std::vector<int>> IDS = [] {
        std::map<std::string, std::vector<int>> ids;
        for (const PM_PMA3_CLASS& c : CLASSES)
            ids[c.name].push_back(c.type);
        return ids;
    }();
    return IDS;
}
