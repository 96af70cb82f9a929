#include "hosts/zen_asm_host.h"

#include "asmcc_io_index_export.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"

namespace {

// The current atom's RAM block index statics of a block type; null for a block type that is no RAM
// block. Block type 17 counts the medium blocks' element too but has no index of its own size class.
long32* eab_size_index_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    switch (static_cast<int>(block_type)) {
    case 38:
        return &ASM_MODEL::s_eab_index_seab;
    case 39:
        return &ASM_MODEL::s_eab_index_meab;
    case 40:
        return &ASM_MODEL::s_eab_index_mram;
    default:
        return nullptr;
    }
}

bool is_eab_block_type(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    return eab_size_index_of(block_type) != nullptr || static_cast<int>(block_type) == 17;
}

// The cell of a RAM atom within its block: the sub-location of its place, 0 when the place has none.
long32 eab_cell_of(const CDB_ATOM_NODE* atom) {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    DEV_LOCATION location;
    if (proxy == nullptr || proxy->get_die_info() == nullptr ||
        !proxy->get_die_info()->get_location(atom->get_location_index(), location) ||
        !location.location_exists(DEV_LOCATION_SUB_LOC))
        return 0;
    return location.get_location(DEV_LOCATION_SUB_LOC);
}

// The current atom's index static of a block type of the I/O banks' strobe logic: the DQS logic block
// (52) and the leveling delay chain (159); null for any other block type.
long32* dqs_index_static_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    switch (static_cast<int>(block_type)) {
    case 52:
        return &ASM_MODEL::s_dqs_index;
    case 159:
        return &ASM_MODEL::s_leveling_index;
    default:
        return nullptr;
    }
}

// The current atom's transceiver block index static of a block type of the oldest transceiver family:
// receiver and transmitter channels (67, 68), the CMU (69), its PLLs (70) and clock divider (71), the
// calibration block (72) and the reference-clock divider (73); null for any other block type.
long32* gx_index_static_of(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    switch (static_cast<int>(block_type)) {
    case 67:
        return &ASM_MODEL::s_gx_rx_index;
    case 68:
        return &ASM_MODEL::s_gx_tx_index;
    case 69:
        return &ASM_MODEL::s_gx_cmu_index;
    case 70:
        return &ASM_MODEL::s_gx_cmu_pll_index;
    case 71:
        return &ASM_MODEL::s_gx_cmu_clk_div_index;
    case 72:
        return &ASM_MODEL::s_gx_cal_index;
    case 73:
        return &ASM_MODEL::s_gx_refclk_div_index;
    default:
        return nullptr;
    }
}

// The element kind of the device data's LABs, which hold the logic cells.
constexpr int ELEMENT_LAB = 227;

// The LAB that holds a logic cell: its index and block type, from the LAB element's block type in the
// assembler database; untouched when the LAB element has none or the cell's place is in no LAB.
void fill_lab_of(const ZEN_ASM_HOST_CHIP_MODEL& chip_model, const CDB_ATOM_NODE* atom) {
    const std::vector<ASMDB_ARCH_GROUP_BLOCK_TYPE>& lab_types =
        chip_model.get_block_types_of(DEV_ELEMENT_ENUM(ELEMENT_LAB));
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    DEV_LOCATION location;
    if (lab_types.empty() || proxy == nullptr || proxy->get_die_info() == nullptr ||
        !proxy->get_die_info()->get_location(atom->get_location_index(), location))
        return;
    const ulong32 lab = proxy->get_die_info()->get_global_id(location, ELEMENT_LAB);
    const long32 index = lab != DEV_ILLEGAL_GLOBAL_ID ? chip_model.get_index(lab, lab_types.front()) : -1;
    if (index < 0)
        return;
    ASM_MODEL::s_lab_index = index;
    ASM_MODEL::s_lab_type = lab_types.front();
}

} // namespace

ZEN_ASM_HOST_PREPROCESSOR::ZEN_ASM_HOST_PREPROCESSOR(const ZEN_ASM_HOST_CHIP_MODEL* chip_model)
    : ASM_ATOM_PREPROCESSOR(0), m_chip_model(chip_model) {}

void ZEN_ASM_HOST_PREPROCESSOR::pre_process_atom_impl(CDB_ATOM_NODE* atom) {
    m_chip_model->get_static_index_and_type(atom);
    fill_strobe_indexes(atom);
    if (ASM_MODEL::s_atom_block_type == BLOCK_NO_TYPE || ASM_MODEL::s_atom_asm_index < 0)
        return;
    const unsigned int gid = static_cast<unsigned int>(atom->get_location_index());
    for (ASMDB_ARCH_GROUP_BLOCK_TYPE type : m_chip_model->get_block_types_of(atom->get_location_element())) {
        const long32 index = type == ASM_MODEL::s_atom_block_type ? ASM_MODEL::s_atom_asm_index
                                                                  : m_chip_model->find_index(gid, type);
        if (long32* io = asm_io_index_static_of(type))
            *io = index;
        if (long32* gx = gx_index_static_of(type))
            *gx = index;
        if (long32* size = eab_size_index_of(type))
            *size = index;
        if (is_eab_block_type(type) && ASM_MODEL::s_eab_index == -1) {
            ASM_MODEL::s_eab_index = index;
            ASM_MODEL::s_eab_cell_index = eab_cell_of(atom);
        }
    }
    if (atom->is_lcell() || atom->is_lcell_comb() || atom->is_lcell_ff()) {
        ASM_MODEL::s_le_index = ASM_MODEL::s_atom_asm_index;
        fill_lab_of(*m_chip_model, atom);
    }
    if (atom->is_clkbuf()) {
        ASM_MODEL::s_clkbuf_index = ASM_MODEL::s_atom_asm_index;
        ASM_MODEL::s_clkbuf_gid = gid;
        ASM_MODEL::s_clkbuf_type = ASM_MODEL::s_atom_block_type;
    }
    if (atom->is_lvds_rx())
        ASM_MODEL::s_rx_index = ASM_MODEL::s_atom_asm_index;
    if (atom->is_lvds_tx())
        ASM_MODEL::s_tx_index = ASM_MODEL::s_atom_asm_index;
    if (atom->has_role(CDB_ATOM_ROLE_JTAG))
        ASM_MODEL::s_jtag_node_index = ASM_MODEL::s_atom_asm_index;
    if (atom->is_pll() || atom->is_fractional_pll()) {
        if (static_cast<int>(ASM_MODEL::s_atom_block_type) == 43)
            ASM_MODEL::s_hssi_pll_index = ASM_MODEL::s_atom_asm_index;
        else
            ASM_MODEL::s_pll_index = ASM_MODEL::s_atom_asm_index;
    }
}

void ZEN_ASM_HOST_PREPROCESSOR::fill_strobe_indexes(const CDB_ATOM_NODE* atom) const {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    const DEV_DIE_INFO* die = proxy != nullptr ? proxy->get_die_info() : nullptr;
    if (die == nullptr)
        return;
    // The atom's place and the places that contain it, nearest first; the innermost block of a kind wins.
    unsigned int gid = static_cast<unsigned int>(atom->get_location_index());
    for (int depth = 0; gid != DEV_ILLEGAL_GLOBAL_ID && depth < 16; ++depth) {
        for (ASMDB_ARCH_GROUP_BLOCK_TYPE type :
             m_chip_model->get_block_types_of(die->get_element_enum(gid))) {
            long32* index = dqs_index_static_of(type);
            if (index != nullptr && *index == -1)
                *index = m_chip_model->find_index(gid, type);
        }
        gid = static_cast<unsigned int>(die->get_container(gid));
    }
}
