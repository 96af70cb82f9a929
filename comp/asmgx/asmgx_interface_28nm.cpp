// The core-interface port groups of the 28 nm families: the engine and the port table of each class.
#define ASMGX_SOURCE "comp/asmgx/asmgx_interface"
#include "asmgx_interface_28nm.h"
#include "asmgx_28nm_export.h"
#include "asmgx_groups.h"

#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_basic_info.h"

#include <algorithm>
#include <initializer_list>

using namespace asmgx;

namespace {

// Rows of consecutive type ids whose port is the type id plus an offset: {first, last, offset}.
std::vector<ASMGX_PORT_ROW> offset_rows(std::initializer_list<std::vector<int>> ranges) {
    std::vector<ASMGX_PORT_ROW> rows;
    for (const std::vector<int>& range : ranges)
        for (int type = range[0]; type <= range[1]; ++type)
            rows.push_back({type, type + range[2]});
    return rows;
}

const ASMGX_PORT_CLASS VL5_TXELECIDLE = {"ASM_VL5_HSSI_COMMON_PLD_PCS_TXELECIDLE_RPI",
                                         "Unexpected archgroup in ASM_VL5_HSSI_COMMON_PLD_PCS_TXELECIDLE_RPI",
                                         false,
                                         {},
                                         PORT_RULE::INVERSION,
                                         {{3174, 6641}}};
const ASMGX_PORT_CLASS VL5_TX_PLD_PCS = {"ASM_VL5_HSSI_TX_PLD_PCS_INTERFACE_RPI",
                                         "Unexpected archgroup in ASM_VL5_HSSI_TX_PLD_PCS_INTERFACE_RPI",
                                         false,
                                         {},
                                         PORT_RULE::INVERSION,
                                         {{3175, 6839}}};
// 3280 reads 6472, not the 6646 of the run around it.
const ASMGX_PORT_CLASS SU5_PLD_PCS = {"ASM_SU5_HSSI_PLD_PCS_INTERFACE_RPI",
                                      "Unexpected archgroup in ASM_SU5_HSSI_PLD_PCS_INTERFACE_RPI",
                                      false,
                                      {},
                                      PORT_RULE::INVERSION,
                                      offset_rows({{3240, 3240, 3599},
                                                   {3241, 3249, 3603},
                                                   {3250, 3267, 3566},
                                                   {3268, 3279, 3366},
                                                   {3280, 3280, 3192},
                                                   {3281, 3286, 3366}})};
const ASMGX_PORT_CLASS VL5_PM_PMA3 = {"ASM_VL5_HSSI_PM_PMA3_RPI",
                                      "Unexpected archgroup in ASM_VL5_HSSI_PM_PMA3_CDR_PLL_RSTN_RPI",
                                      true,
                                      {347, 335, 323, 311, 346, 334, 322, 310},
                                      PORT_RULE::INVERSION,
                                      {{3176, 5883}, {3177, 5876}, {3178, 9216}, {3179, 9217}}};
const ASMGX_PORT_CLASS VL5_PMA_AUX = {"ASM_VL5_HSSI_PMA_AUX_RPI",
                                      "Unexpected archgroup in ASM_VL5_HSSI_PMA_AUX_RPI",
                                      true,
                                      {442},
                                      PORT_RULE::INVERSION,
                                      {{3198, 6680}, {3199, 6679}}};
const ASMGX_PORT_CLASS SU5_PM_PMA3 = {"ASM_SU5_HSSI_PM_PMA3_RPI",
                                      "Unexpected archgroup in ASM_SU5_HSSI_PM_PMA3_CDR_PLL_RSTN_RPI",
                                      true,
                                      {323, 311, 320, 308, 318, 306, 319, 307, 321, 309, 325, 313},
                                      PORT_RULE::CORE_INVERSION,
                                      {{3224, 5877},
                                       {3225, 1409},
                                       {3226, 5883},
                                       {3227, 5876},
                                       {3228, 1149},
                                       {3229, 5881},
                                       {3231, 5883},
                                       {3232, 6745},
                                       {3233, 6744},
                                       {3234, 6727},
                                       {3235, 6310},
                                       {3236, 205},
                                       {3237, 6737},
                                       {3238, 5955},
                                       {3239, 6679}}};
const ASMGX_PORT_CLASS CORE_PCS_SEL = {
    "ASMGX_PMA_INT_CORE_PCS_SEL",
    "Unexpected archgroup in ASMGX_PMA_INT_CORE_PCS_SEL",
    true,
    {323, 311, 320, 308, 347, 335, 344, 332},
    PORT_RULE::CORE_OR_PCS_SELECT,
    {{3146, 5882}, {3148, 5877}, {3149, 1409}, {3150, 5881}, {3151, 6744}, {3152, 6745}}};

const ASMGX_PORT_CLASS* const CLASSES[] = {&VL5_TXELECIDLE, &VL5_TX_PLD_PCS, &SU5_PLD_PCS, &VL5_PM_PMA3,
                                           &VL5_PMA_AUX,    &SU5_PM_PMA3,    &CORE_PCS_SEL};

// Whether a connected input arrives inverted: a constant other than the port's default level, or an
// inverted signal.
ulong32 inversion(const CDB_ATOM_NODE* atom, const CDB_ATOM_ITERM* term, DB_INPUT_PORT_TYPE port) {
    if (term->is_vcc_or_gnd())
        return term->is_vcc() != atom->is_default_high(port) ? 1 : 0;
    return term->is_inverted() ? 1 : 0;
}

bool fed_from_core(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short index) {
    std::vector<CDB_RE_NODE*> res;
    return asmcc_find_core_res_to_input(atom, port, index, res);
}

} // namespace

namespace asmgx {

const std::map<std::string, const ASMGX_PORT_CLASS*>& asmgx_28nm_port_classes() {
    static const std::map<std::string, const ASMGX_PORT_CLASS*> MAP = [] {
        std::map<std::string, const ASMGX_PORT_CLASS*> map;
        for (const ASMGX_PORT_CLASS* table : CLASSES)
            map[table->class_name] = table;
        return map;
    }();
    return MAP;
}

const std::map<std::string, std::vector<int>>& asmgx_28nm_port_class_ids() {
    static const std::map<std::string, std::vector<int>> IDS = [] {
        std::map<std::string, std::vector<int>> ids;
        for (const ASMGX_PORT_CLASS* table : CLASSES)
            for (const ASMGX_PORT_ROW& row : table->rows)
                ids[table->class_name].push_back(row.type);
        return ids;
    }();
    return IDS;
}

const ASMGX_PORT_ROW& ASMGX_28NM_PORT_GROUP::row_of_type() const {
    const int type = static_cast<int>(m_asmdb_arch_group->get_type());
    for (const ASMGX_PORT_ROW& row : m_table.rows)
        if (row.type == type)
            return row;
    ASMGX_ERROR(m_table.unknown_type);
}

long32 ASMGX_28NM_PORT_GROUP::mux_index(CDB_ATOM_NODE*, const ASMGX_PORT_ROW&) const {
    return ASM_MODEL::s_atom_asm_index;
}

void ASMGX_28NM_PORT_GROUP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    write_input(atom, streams);
    if (m_table.rule == PORT_RULE::CORE_OR_PCS_SELECT)
        write_att_channels(atom, streams);
}

void ASMGX_28NM_PORT_GROUP::write_input(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    long32 input_index = m_asmdb_arch_group->get_index();
    if (m_table.by_current_atom) {
        const int block_type = static_cast<int>(ASM_MODEL::s_atom_block_type);
        if (ASM_MODEL::s_atom_asm_index == -1 ||
            block_type != static_cast<int>(m_asmdb_arch_group->get_block_type()) ||
            std::find(m_table.block_types.begin(), m_table.block_types.end(), block_type) ==
                m_table.block_types.end())
            return;
        index = ASM_MODEL::s_atom_asm_index;
        if (input_index == -1)
            input_index = 0;
    } else {
        ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
        resolve_index(atom, &index, &block_type);
        if (index == -1)
            return;
    }
    const ASMGX_PORT_ROW& row = row_of_type();
    // An input index the database group does not give (-1, or one no input term can have) names no
    // input: nothing is written.
    if (input_index < 0 || input_index > 0xFFFF)
        return;
    if (!takes(atom, row))
        return;
    if (m_table.by_current_atom)
        index = mux_index(atom, row);
    const DB_INPUT_PORT_TYPE port = IP(row.port);
    const unsigned short literal = static_cast<unsigned short>(input_index);
    CDB_ATOM_ITERM* term = atom->get_input_term_by_type(port, literal);
    if (term == nullptr || !cdb_is_connected(term))
        return;
    const ulong32 at = static_cast<ulong32>(index);
    switch (m_table.rule) {
    case PORT_RULE::INVERSION:
        mux_select(at, inversion(atom, term, port), streams);
        break;
    case PORT_RULE::CORE_INVERSION:
        if (fed_from_core(atom, port, literal) || term->is_vcc_or_gnd())
            mux_select(at, inversion(atom, term, port), streams);
        break;
    case PORT_RULE::CORE_OR_PCS_SELECT:
        mux_select(at, fed_from_core(atom, port, literal) ? 1 : 0, streams);
        break;
    }
}

// An ATT atom's channels take the PMA interface settings of its location: 0 for 3146, 1 for 3148 and
// 3149.
void ASMGX_28NM_PORT_GROUP::write_att_channels(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    const int type = static_cast<int>(m_asmdb_arch_group->get_type());
    if (!atom->is_hssi_pma_cdr_att() || static_cast<int>(m_asmdb_arch_group->get_block_type()) != 347)
        return;
    if (type != 3146 && type != 3148 && type != 3149)
        return;
    const ulong32 value = type == 3146 ? 0 : 1;
    std::vector<long> indexes;
    gx_model()->get_28nm_base_model()->get_velmorv_model()->get_pma_interface_indexes(
        atom->get_location_index(), indexes, ASMDB_ARCH_GROUP_BLOCK_TYPE(347));
    for (long i : indexes)
        mux_select(static_cast<ulong32>(i), value, streams);
}

} // namespace asmgx

#define ASMGX_DEFINE_PORT_CLASS(NAME, TABLE)                                                                 \
    NAME::NAME(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASMGX_28NM_PORT_GROUP(arch_group, TABLE) {}
ASMGX_DEFINE_PORT_CLASS(ASM_VL5_HSSI_COMMON_PLD_PCS_TXELECIDLE_RPI, VL5_TXELECIDLE)
ASMGX_DEFINE_PORT_CLASS(ASM_VL5_HSSI_TX_PLD_PCS_INTERFACE_RPI, VL5_TX_PLD_PCS)
ASMGX_DEFINE_PORT_CLASS(ASM_SU5_HSSI_PLD_PCS_INTERFACE_RPI, SU5_PLD_PCS)
ASMGX_DEFINE_PORT_CLASS(ASM_VL5_HSSI_PM_PMA3_RPI, VL5_PM_PMA3)
ASMGX_DEFINE_PORT_CLASS(ASM_VL5_HSSI_PMA_AUX_RPI, VL5_PMA_AUX)
ASMGX_DEFINE_PORT_CLASS(ASMGX_PMA_INT_CORE_PCS_SEL, CORE_PCS_SEL)
#undef ASMGX_DEFINE_PORT_CLASS

namespace {
uint32_t bank_count_of_device() {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    ASMGX_CHECK(proxy != NULL);
    return static_cast<int>(asmcc_get_base_device(proxy->get_basic_info()->get_device_enum())) == 48 ? 6 : 4;
}
} // namespace

ASM_SU5_HSSI_PM_PMA3_RPI::ASM_SU5_HSSI_PM_PMA3_RPI(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMGX_28NM_PORT_GROUP(arch_group, SU5_PM_PMA3), m_bank_count(bank_count_of_device()) {}

// The serializer clock input (3235) only when the atom's bool 610 is set.
bool ASM_SU5_HSSI_PM_PMA3_RPI::takes(CDB_ATOM_NODE* atom, const ASMGX_PORT_ROW& row) const {
    if (row.type != 3235)
        return true;
    bool value = false;
    if (!asmgx_read_bool(atom, 610, &value))
        ASMGX_ERROR("Failed to get bool data from atom.");
    return value;
}

// On block type 307 the clock input's index skips the middle run of triplets' numbering: below h the
// index is lowered by 3, above h + 2 by 6, with h = (bank count / 2) x 3.
long32 ASM_SU5_HSSI_PM_PMA3_RPI::mux_index(CDB_ATOM_NODE*, const ASMGX_PORT_ROW& row) const {
    long32 index = ASM_MODEL::s_atom_asm_index;
    if (row.port == 6310 && static_cast<int>(ASM_MODEL::s_atom_block_type) == 307) {
        const long32 h = static_cast<long32>(m_bank_count / 2) * 3;
        if (index < h)
            index -= 3;
        else if (index > h + 2)
            index -= 6;
    }
    if (index < 0)
        ASMGX_ERROR("mux_index >= 0");
    return index;
}
