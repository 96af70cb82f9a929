// The IM system-clock setting groups: rows over the shared gate, with the external-feedback chain, the
// PHY clock and the LVDS feedback-input rules written out.
#define ASMPLL_SOURCE "comp/asmpll/asmpll_imsysclk"
#include "asmpll_util.h"

#include "asmpll_imsysclk.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_netlist_faq.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomtext/astr_text.h"
#include "devicebase/dev_die_info.h"
#include "routenet/cdb_re_netlist.h"

#include <set>
#include <string>

using namespace asmpll;

namespace {

const char* const SOURCE = ASMPLL_SOURCE;

constexpr int BLOCK_SYSCLK = 293;
constexpr int BLOCK_EXTCLK = 372;
constexpr int ELEMENT_PHY_CLOCK_SINK = 1047;
constexpr int ELEMENT_PLL = 811;

// Ports of the external-feedback chain.
constexpr int PORT_EXTCLK_COUNTER = 3253;
constexpr int PORT_EXTCLK_FPLL_0 = 6946;
constexpr int PORT_EXTCLK_FPLL_1 = 6947;
constexpr int PORT_COUNTER_VCO_0 = 6958;
constexpr int PORT_COUNTER_VCO_1 = 6959;
constexpr int PORT_COUNTER_CASCADE = 832;
constexpr int PORT_COUNTER_ADJACENT_0 = 6954;
constexpr int PORT_COUNTER_ADJACENT_1 = 6955;
constexpr int PORT_FPLL_EXTERNAL_FEEDBACK = 5888;
constexpr int PORT_COUNTER_OUT = 4424;
constexpr int PORT_FBIN = 3281;

struct BLC_NAME {
    std::string name;
    ulong32 index = ALL_ONES;
};

BLC_NAME blc_name_of(const CDB_RE_NODE* node) {
    DEV_ELEMENT_ENUM element = DEV_ELEMENT_INVALID;
    std::string block;
    BLC_NAME result;
    unsigned long index = ALL_ONES;
    if (asmcc_get_blc_re_string_name(node, element, block, result.name, index))
        result.index = static_cast<ulong32>(index);
    return result;
}

// The node one step up from a routing input term; null at the end of the path.
CDB_RE_NODE* node_above(const CDB_RE_OBJECT* re_iterm) {
    const CDB_RE_OBJECT* source = re_iterm == nullptr ? nullptr : re_iterm->get_source();
    return source == nullptr ? nullptr : source->get_my_node();
}

const CDB_ATOM_NODE* driver_or_stop(const CDB_ATOM_NODE* atom, int port) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(P(port), 0);
    const CDB_ATOM_OTERM* oterm = iterm == nullptr || !iterm->is_connected() ? nullptr : iterm->get_source();
    const CDB_ATOM_NODE* atom_node = oterm == nullptr ? nullptr : oterm->get_my_node();
    ASMPLL_CHECK(atom_node != NULL);
    return atom_node;
}

} // namespace

void ASMPLL_IMSYSCLK_GROUP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const long32 index = ASM_MODEL::s_atom_asm_index;
    const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = ASM_MODEL::s_atom_block_type;
    if (index == -1 || !acts_on(static_cast<int>(block_type)))
        return;
    const long32 related =
        convert_block_index(index, block_type, ASMDB_ARCH_GROUP_BLOCK_TYPE(BLOCK_SYSCLK), SOURCE);
    if (related == -1)
        return;
    write(atom, static_cast<ulong32>(related), streams);
}

// ---- ASMPLL_IMSYSCLK_EFB ----

void ASMPLL_IMSYSCLK_EFB::write(CDB_ATOM_NODE* atom, ulong32 related_index, ASMDB_SETTING_STREAMS& streams) {
    const ASMCC_NETLIST_FAQ* faq = ASM_MODEL::s_netlist_faq;
    if (faq == nullptr || !faq->block_should_be_transformed_to_bcm(ASMDB_ARCH_GROUP_BLOCK_TYPE(BLOCK_EXTCLK)))
        return;
    const int type = static_cast<int>(own_type());
    if (type != 2755 && type != 2756)
        ASMPLL_ERROR("Unexpected archgroup type for ASMPLL_IMSYSCLK_EFB");

    // The external clock's source: an output counter (3253 at the counter's number) or an FPLL output.
    const ulong32 source = read_cga_enum(atom, 178, "Illegal atom state", SOURCE);
    int port = 0;
    unsigned short literal = 0;
    if (source <= 15 || source == 17 || source == 19) {
        std::string text;
        astr_get_enum_data_user_string(CGA_ENUM_DATA_ENUM(178), static_cast<int>(source), &text);
        port = PORT_EXTCLK_COUNTER;
        literal = static_cast<unsigned short>(asm_get_index_from_string(text.c_str()));
    } else if (source == 16) {
        port = PORT_EXTCLK_FPLL_0;
    } else if (source == 18) {
        port = PORT_EXTCLK_FPLL_1;
    } else {
        ASMPLL_ERROR("Unexpected pll external clk source");
    }
    const CDB_ATOM_ITERM* input = atom->get_input_term_by_type(P(port), literal);
    const CDB_ATOM_OTERM* oterm = input == nullptr || !input->is_connected() ? nullptr : input->get_source();
    const CDB_ATOM_NODE* atom_node = oterm == nullptr ? nullptr : oterm->get_my_node();
    ASMPLL_CHECK(atom_node != NULL);

    // Back along the counters to the fractional PLL: the flag is the last counter's (nearest the PLL)
    // that takes the VCO of FPLL 0 or an adjacent counter's output. A chain that comes back to a counter
    // it passed stops instead of going round.
    bool flag = false;
    if (port == PORT_EXTCLK_COUNTER) {
        std::set<const CDB_ATOM_NODE*> passed;
        while (!atom_node->is_fractional_pll()) {
            ASMPLL_CHECK(atom_node->is_pll_output_counter());
            if (!passed.insert(atom_node).second)
                ASMPLL_ERROR("The pll output counter chain comes back to a counter it passed");
            int next = 0;
            switch (read_cga_enum(atom_node, 5021, "Illegal output counter source state", SOURCE)) {
            case 0:
                flag = read_cga_enum(atom_node, 5022, "Illegal pll output counter state", SOURCE) == 0;
                next = flag ? PORT_COUNTER_VCO_0 : PORT_COUNTER_VCO_1;
                break;
            case 1:
                next = PORT_COUNTER_CASCADE;
                break;
            case 2:
                next = PORT_COUNTER_ADJACENT_0;
                flag = true;
                break;
            case 3:
                next = PORT_COUNTER_ADJACENT_1;
                break;
            default:
                ASMPLL_ERROR("Unexpected pll output counter clk source");
            }
            atom_node = driver_or_stop(atom_node, next);
        }
    }
    ASMPLL_CHECK(atom_node->is_fractional_pll());
    const CDB_ATOM_ITERM* feedback = atom_node->get_input_term_by_type(P(PORT_FPLL_EXTERNAL_FEEDBACK), 0);
    if (feedback != nullptr && feedback->is_connected() && !feedback->is_vcc())
        flag = type == 2756;
    if (flag)
        mux_select(related_index, 1, streams);
}

// ---- ASMPLL_IMSYSCLK_EXTCLKOUT_MUX_ENABLE ----

void ASMPLL_IMSYSCLK_EXTCLKOUT_MUX_ENABLE::write(CDB_ATOM_NODE*, ulong32 related_index,
                                                 ASMDB_SETTING_STREAMS& streams) {
    mux_select(related_index, 1, streams);
}

// ---- ASMPLL_IMSYSCLK_LVDS_VCOPH ----

void ASMPLL_IMSYSCLK_LVDS_VCOPH::write(CDB_ATOM_NODE* atom, ulong32 related_index,
                                       ASMDB_SETTING_STREAMS& streams) {
    const int type = static_cast<int>(own_type());
    if (type != 2758 && type != 2768)
        ASMPLL_ERROR("unknown arch_type for ASMPLL_IMSYSCLK_LVDS_VCOPH archgroup");
    write_model_records(atom->get_location_index(), related_index, streams);
}

// ---- ASMPLL_AT_IMSYSCLK_PHYCLK_MUX_SELECT ----

void ASMPLL_AT_IMSYSCLK_PHYCLK_MUX_SELECT::write(CDB_ATOM_NODE* atom, ulong32 related_index,
                                                 ASMDB_SETTING_STREAMS& streams) {
    const CDB_ATOM_OTERM* oterm = atom->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(PORT_COUNTER_OUT), 0);
    // A counter that drives nothing has no PHY clock to select.
    if (!asm_is_connected(oterm))
        return;
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    const DEV_DIE_INFO* die = proxy == nullptr ? nullptr : proxy->get_die_info();
    ASMPLL_CHECK(die != NULL);
    // The PHY clock lines, by the element on the input's path.
    static const struct {
        const char* name;
        ulong32 line;
    } LINES[] = {{"DQS_CLK", 3}, {"DQS_1X_2X_CLK", 2}, {"HR_PHY_CLK", 1}, {"RSC_2X_DQS_CLK", 0}};
    for (CDB_ATOM_ITERM* iterm : oterm->get_fanout()) {
        CDB_ATOM_NODE* sink = iterm == nullptr ? nullptr : iterm->get_my_node();
        if (sink == nullptr ||
            static_cast<int>(die->get_element_enum(sink->get_location_index())) != ELEMENT_PHY_CLOCK_SINK)
            continue;
        const unsigned short literal = static_cast<unsigned short>(iterm->get_port_index());
        const ulong32 none = ALL_ONES;
        ulong32 line = none;
        for (const auto& l : LINES)
            if (line == none && asmcc_check_for_specific_re_on_input_path(sink, P(PORT_CLK), literal,
                                                                          CDB_RE_TYPE(RE_IM_SYSCLK), l.name,
                                                                          0, true, nullptr))
                line = l.line;
        if (line == none)
            ASMPLL_ERROR("Unexpected phyclk source");
        if (line != own_index())
            continue;
        // The FFPLL clock that the path passes, below the path's source.
        bool found = false;
        ulong32 value = 0;
        std::set<const CDB_RE_NODE*> visited;
        for (CDB_RE_NODE* node = node_above(iterm->get_equivalent_re_iterm());
             node != nullptr && !node->is_source_node() && visited.insert(node).second;
             node = node_above(node->get_single_iterm())) {
            if (static_cast<int>(node->get_re_type()) != RE_IM_SYSCLK)
                continue;
            const BLC_NAME blc = blc_name_of(node);
            if (blc.name == "FFPLL_CLK") {
                value = blc.index;
                found = true;
                break;
            }
        }
        ASMPLL_CHECK(found);
        mux_select(related_index, value, streams);
    }
}

// ---- ASMPLL_AT_IMSYSCLK_LVDSCLK ----

void ASMPLL_AT_IMSYSCLK_LVDSCLK::write(CDB_ATOM_NODE* atom, ulong32 related_index,
                                       ASMDB_SETTING_STREAMS& streams) {
    const int type = static_cast<int>(own_type());
    if (type < 2760 || type > 2767)
        ASMPLL_ERROR("unknown arch_type for ASMPLL_AT_IMSYSCLK_LVDSCLK archgroup");
    ASMPLL_MODEL_BASE* model = ASM_MODEL::s_asmpll_model;
    if (model == nullptr)
        return;
    const ASMDB_ARCH_GROUP_BLOCK_TYPE sysclk = ASMDB_ARCH_GROUP_BLOCK_TYPE(BLOCK_SYSCLK);
    for (const ASMPLL_AG_INDEX_AND_SETTING* record : model->get_28nm_model()->get_clkbuf_ag_index_and_setting(
             atom->get_location_index(), own_type(), own_index())) {
        if (record->origin != 2) {
            mux_select(related_index, record->setting, streams);
            continue;
        }
        // A PLL in the consumer's column: the block that index relates to within type 293.
        const long32 index = convert_block_index(static_cast<long32>(related_index), sysclk, sysclk, SOURCE);
        ASMPLL_CHECK(index != 1);
        if (index != -1)
            mux_select(static_cast<ulong32>(index), record->setting, streams);
    }
}

// ---- ASMPLL_AT_IMSYSCLK_LVDS_FBIN_SELECT ----

void ASMPLL_AT_IMSYSCLK_LVDS_FBIN_SELECT::write(CDB_ATOM_NODE* atom, ulong32 related_index,
                                                ASMDB_SETTING_STREAMS& streams) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(P(PORT_FBIN), 0);
    if (iterm == nullptr || !iterm->is_connected() || iterm->is_vcc_or_gnd())
        return;
    const CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
    ASMPLL_CHECK(re_iterm != NULL);
    // Up to the first system-clock element, then along the run of them. The term's own node is the
    // PLL's, which has many inputs: the first step leaves it through this input's own term.
    std::set<const CDB_RE_NODE*> visited;
    CDB_RE_NODE* node = re_iterm->get_my_node();
    const CDB_RE_OBJECT* below = re_iterm;
    while (node != nullptr && static_cast<int>(node->get_re_type()) != RE_IM_SYSCLK &&
           visited.insert(node).second) {
        node = node_above(below);
        below = node == nullptr ? nullptr : node->get_single_iterm();
    }
    bool matched = false;
    ulong32 value = 0;
    for (; node != nullptr && static_cast<int>(node->get_re_type()) == RE_IM_SYSCLK &&
           visited.insert(node).second;
         node = node_above(node->get_single_iterm())) {
        const BLC_NAME blc = blc_name_of(node);
        if (blc.name.find("FBCLKIN") == std::string::npos || blc.index != own_index())
            continue;
        // The left PLLs take the other input.
        const ASMCC_CHIP_MODEL* chip_model = ASM_MODEL::s_chip_model;
        ASMPLL_CHECK(s_chip_model != NULL);
        const unsigned int pll = chip_model->get_container_device_gid(
            atom->get_location_index(), DEV_ELEMENT_ENUM(ELEMENT_PLL), -1, false);
        ASMPLL_CHECK(pll != DEV_ILLEGAL_GLOBAL_ID);
        const DEV_DIE_INFO* die = ASM_MODEL::s_ddb_proxy->get_die_info();
        value = die->get_location_name(pll).find("pll_l") != std::string::npos ? 0 : 1;
        matched = true;
    }
    if (matched)
        mux_select(related_index, value, streams);
}
