#include "asmmac_vl5.h"

#include "asmmac_checks.h"

#include "asmcc_proxy_export.h"
#include "asmcc_u2b_model_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "bitsbase/asmdb_arch_group.h"
#include "blockcfgdb/u2b_config_db.h"
#include "blockcontent/u2b_bcm_content.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "msgcore/msg_internal_error.h"
#include "routenet/cdb_re_netlist.h"
#include "zen_long_sys.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#define ASMMAC_VL5_CHECK(cond, text)                                                                         \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            MSG_INTERNAL_ERROR::report((text), "ASMMAC", "comp/asmmac/asmmac_vl5", __LINE__);                \
    } while (false)

namespace {

// The arch-group block type of the DSP block, the key of its content model.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE DSP_BLOCK = ASMDB_ARCH_GROUP_BLOCK_TYPE(41);

// The routing types the walks pass through between the block's input and the element at g.
const std::vector<int> PASS_TYPES = {598, 602, 1282, 1482};

bool listed(const std::vector<int>& types, int type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

int type_of(const CDB_RE_NODE* node) {
    return static_cast<int>(node->get_re_type());
}

// The node whose output drives the routing input.
CDB_RE_NODE* driver_of(const CDB_RE_OBJECT* re_iterm) {
    const CDB_RE_OBJECT* re_oterm = re_iterm->get_source();
    ASMMAC_VL5_CHECK(re_oterm != nullptr, "re_oterm != NULL");
    CDB_RE_NODE* source = re_oterm->get_my_node();
    ASMMAC_VL5_CHECK(source != nullptr, "source != NULL");
    return source;
}

// The node one step upstream of a node with a single input.
CDB_RE_NODE* upstream_of(const CDB_RE_NODE* node) {
    const CDB_RE_OBJECT* re_iterm = node->get_single_iterm();
    ASMMAC_VL5_CHECK(re_iterm != nullptr, "re_iterm != NULL");
    return driver_of(re_iterm);
}

} // namespace

const ASMMAC_VL5_INPUT_ROW& asmmac_vl5_leim_row() {
    static const ASMMAC_VL5_INPUT_ROW ROW = {"ASMMAC_VL5_DSP_LEIM",
                                             8334,
                                             {445, 608},
                                             PASS_TYPES,
                                             -1,
                                             191,
                                             "re_type == CDB_RE_KRN_LAB_LINE_ENUM",
                                             "U2B leim mapping does not match RE netlist",
                                             true};
    return ROW;
}

// The row-clock group tests only for a constant tie before it walks, so an unconnected input would stop
// inside the walk ("re_iterm != NULL" or "re_oterm != NULL"). A DSP block whose row clock the design
// leaves unconnected is well-formed (its registers are unclocked): it writes nothing, as a LEIM input
// does, and the database keeps the block's default clock buffer.
const ASMMAC_VL5_INPUT_ROW& asmmac_vl5_rowclk_row() {
    static const ASMMAC_VL5_INPUT_ROW ROW = {"ASMMAC_VL5_DSP_ROWCLK",
                                             3714,
                                             {600},
                                             PASS_TYPES,
                                             601,
                                             222,
                                             "re_type == CDB_RE_BLK_CLK_BUF_ENUM",
                                             "U2B rowclk mapping does not match RE netlist",
                                             true};
    return ROW;
}

void ASMMAC_VL5_DSP_INPUT_GROUP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (ASM_MODEL::s_atom_block_type != DSP_BLOCK)
        return;
    const long32 g = m_asmdb_arch_group->get_index();
    ASM_MODEL* model = ASM_MODEL::get_asm_block_model(DSP_BLOCK);
    ASMMAC_VL5_CHECK(model != nullptr, "asm_model != NULL");
    const auto* u2b_model = dynamic_cast<const ASMCC_U2B_MODEL_BASE*>(model);
    ASMMAC_VL5_CHECK(u2b_model != nullptr, "u2b_model != NULL");

    const unsigned long block = static_cast<ulong32>(ASM_MODEL::s_atom_asm_index);
    const U2B_MAPPING_DATA* mapping = u2b_model->get_u2b_port_mapping(block);
    const CDB_ATOM_NODE* bcm = u2b_model->get_bcm_atom(block);
    // A block whose content record has no mapping maps no port.
    if (mapping == nullptr)
        return;
    int count = 0;
    const U2B_PORT logical = mapping->get_physical_to_logical_mapping(
        U2B_PORT(bcm->get_id(), static_cast<DB_INPUT_PORT_TYPE>(m_row.physical_port), g), &count);
    // A physical port with no logical port, or with several, writes nothing.
    if (count != 1)
        return;

    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(
        logical.get_db_input_port_type(), static_cast<unsigned short>(logical.get_index()));
    ASMMAC_VL5_CHECK(iterm != nullptr, "atom_iterm != NULL");
    if (iterm->is_vcc_or_gnd() || (m_row.skips_unconnected && !iterm->is_connected()))
        return;
    const CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
    ASMMAC_VL5_CHECK(re_iterm != nullptr, "re_iterm != NULL");

    // Upstream over the pass types to the element where the block's routing ends.
    CDB_RE_NODE* source = driver_of(re_iterm);
    while (!listed(m_row.stop_types, type_of(source))) {
        ASMMAC_VL5_CHECK(listed(m_row.pass_types, type_of(source)), "Unexpected CDB_RE type for DSP input");
        source = upstream_of(source);
    }
    const ASM_RE_PROXY* re_proxy = ASM_MODEL::s_re_proxy;
    ASMMAC_VL5_CHECK(static_cast<long32>(re_proxy->get_index(source)) == g, m_row.mismatch_text);

    CDB_RE_NODE* driver = upstream_of(source);
    // The element behind a once-more passed one is checked with the same texts as the step before it.
    if (m_row.extra_pass_type >= 0 && type_of(driver) == m_row.extra_pass_type)
        driver = upstream_of(driver);
    ASMMAC_VL5_CHECK(type_of(driver) == m_row.driver_type, m_row.driver_text);
    mux_select(static_cast<ulong32>(ASM_MODEL::s_atom_asm_index),
               static_cast<ulong32>(re_proxy->get_index(driver)), streams);
}

void asmmac_vl5_check_hard_blocks(const CDB_CHIP_DB_ENTRY* chip) {
    const U2B_CONFIG_DB* config_db = chip != nullptr ? chip->get_u2b_config_db() : nullptr;
    const CDB_ATOM_NETLIST* netlist = chip != nullptr ? chip->get_atom_netlist() : nullptr;
    if (config_db == nullptr || netlist == nullptr)
        return;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || !(atom->is_mac_mult() || atom->is_mac_out()) ||
            atom->get_location_index() == ZEN_ALL_ONES)
            continue;
        const std::string atom_words = asmmac_dsp_atom_words(atom);
        U2B_CONFIG* config = config_db->lookup_config(atom);
        // The hard-block content model takes every DSP atom of a design with hard blocks through one.
        if (config == nullptr)
            throw std::runtime_error(atom_words + ": it belongs to no hard block, and the design's other DSP "
                                                  "atoms are configured through theirs");
        const U2B_MAPPING_DATA* mapping = config->get_port_mapping();
        for (const U2B_PORT& physical : mapping->get_physical_ports()) {
            const int type = static_cast<int>(physical.get_db_input_port_type());
            const ASMMAC_VL5_INPUT_ROW& row =
                type == asmmac_vl5_leim_row().physical_port ? asmmac_vl5_leim_row() : asmmac_vl5_rowclk_row();
            int count = 0;
            const U2B_PORT logical = mapping->get_physical_to_logical_mapping(physical, &count);
            if (type != row.physical_port || count != 1)
                continue;
            const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(
                logical.get_db_input_port_type(), static_cast<unsigned short>(logical.get_index()));
            // The row clock is selected from the clock buffers as it comes: the block has no inverter for
            // it, so an inverted one would be written as if it were not.
            if (iterm != nullptr && &row == &asmmac_vl5_rowclk_row() && iterm->is_connected() &&
                !iterm->is_vcc_or_gnd() && iterm->is_inverted())
                throw std::runtime_error(atom_words + ": its row clock " + std::to_string(physical.get_index()) +
                                         " (input " + std::to_string(static_cast<int>(logical.get_db_input_port_type())) +
                                         "[" + std::to_string(logical.get_index()) +
                                         "]) is inverted, but the block's row clocks have no inverter");
            if (iterm != nullptr)
                continue;
            throw std::runtime_error(
                atom_words + ": its hard block maps " +
                (type == asmmac_vl5_leim_row().physical_port ? "LEIM input " : "row clock ") +
                std::to_string(physical.get_index()) + " to input " +
                std::to_string(static_cast<int>(logical.get_db_input_port_type())) + "[" +
                std::to_string(logical.get_index()) + "], which the atom does not connect");
        }
    }
}
