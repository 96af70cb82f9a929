// The PL_AUX setting groups.
#define ASMPLL_SOURCE "comp/asmpll/asmpll_pl_aux"
#include "asmpll_util.h"

#include "asmpll_pl_aux.h"

#include "asmcc_chip_model_export.h"
#include "asmcc_netlist_faq.h"
#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_arch_group.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_part_manager.h"
#include "ztl_bool_vector_sys.h"

using namespace asmpll;

namespace {

const char* const SOURCE = ASMPLL_SOURCE;

constexpr int ELEMENT_PL_AUX = 1678;
constexpr int BLOCK_PL_AUX = 441;
constexpr int PART_TRAIT_POF_COMPATIBILITY = 13;

// The atoms that need the band gap: a fractional PLL and the transceiver PLLs.
bool needs_band_gap(const CDB_ATOM_NODE* atom) {
    return atom->is_fractional_pll() || atom->has_role(CDB_ATOM_ROLE_CMU_PLL) ||
           atom->has_role(CDB_ATOM_ROLE_LC_PLL) || atom->has_role(CDB_ATOM_ROLE_CDR_PLL) ||
           atom->has_role(CDB_ATOM_ROLE_ATT);
}

// The atoms that carry the PL_AUX attribute vectors.
bool carries_pl_aux_attributes(const CDB_ATOM_NODE* atom) {
    return atom->is_fractional_pll() || atom->has_role(CDB_ATOM_ROLE_REFCLK_SELECT);
}

// visit(block index) for every PL_AUX element, in die order.
void for_each_pl_aux(const std::function<void(long32 index)>& visit) {
    for_each_element_gid(ELEMENT_PL_AUX, "ded != NULL", SOURCE, [&](ulong32 gid) {
        const ASMCC_CHIP_MODEL* chip_model = ASM_MODEL::s_chip_model;
        if (chip_model == nullptr)
            ASMPLL_ERROR("s_chip_model != NULL");
        visit(chip_model->get_index(gid, ASMDB_ARCH_GROUP_BLOCK_TYPE(BLOCK_PL_AUX)));
    });
}

// The bit-vector setting of each own type.
int bitvec_setting_of(int own_type) {
    switch (own_type) {
    case 4453:
        return 1223;
    case 4454:
        return 1224;
    case 4455:
        return 1225;
    default:
        ASMPLL_ERROR("unknown arch_type for ASMPLL_PL_AUX_CGA archgroup");
    }
}

} // namespace

// ---- the end-of-phase groups ----

int ASMPLL_PL_AUX_END_OF_PHASE_GROUP::query_end_of_phase() {
    const ASMCC_NETLIST_FAQ* faq = ASM_MODEL::s_netlist_faq;
    return faq != nullptr && faq->generate_netlist_with_prewired_periphery() ? 1 : 0;
}

void ASMPLL_PL_AUX_END_OF_PHASE_GROUP::write_every_pl_aux(ulong32 setting,
                                                          ASMDB_SETTING_STREAMS& streams) const {
    for_each_pl_aux([&](long32 index) { mux_select(static_cast<ulong32>(index), setting, streams); });
}

ASMPLL_PL_AUX_BG_POWERDOWN::ASMPLL_PL_AUX_BG_POWERDOWN(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMPLL_PL_AUX_END_OF_PHASE_GROUP(arch_group), m_bg_setting(1) {
    const int base = static_cast<int>(ASM_MODEL::s_base_family);
    const int user = static_cast<int>(ASM_MODEL::s_user_family);
    if (base == 8 && user == 17) {
        const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
        const DEV_BASIC_INFO* basic = proxy == nullptr ? nullptr : proxy->get_basic_info();
        const DEV_DIE_INFO* die = proxy == nullptr ? nullptr : proxy->get_die_info();
        const DEV_ELEMENT_DESC* pl_aux_desc =
            basic == nullptr || die == nullptr ? nullptr : basic->get_element_by_enum(ELEMENT_PL_AUX);
        ASMPLL_CHECK(pl_aux_desc != NULL);
        if (die->get_number_of_elements(pl_aux_desc) != 1)
            ASMPLL_ERROR(
                "Currently code expects only one PL_AUX block. Please modify if there's more than one "
                "PL_AUX block.");
        m_bg_setting = 0;
    } else if (base == 8 && user != 8) {
        ASMPLL_ERROR("Unsupported user family");
    } else if (base != 8 && base != 48) {
        ASMPLL_ERROR("Unsupported Family");
    }
}

void ASMPLL_PL_AUX_BG_POWERDOWN::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    if (m_bg_setting == 0 && needs_band_gap(atom))
        m_bg_setting = 1;
}

void ASMPLL_PL_AUX_BG_POWERDOWN::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    write_every_pl_aux(m_bg_setting, streams);
}

void ASMPLL_PL_AUX_TRUE::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    write_every_pl_aux(1, streams);
}

void ASMPLL_PL_AUX_POF_COMPATIBILITY::process_end_of_phase(ASMDB_SETTING_STREAMS& streams) {
    if (static_cast<int>(ASM_MODEL::s_base_family) != 8)
        return;
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    const DEV_BASIC_INFO* basic = proxy == nullptr ? nullptr : proxy->get_basic_info();
    const DEV_PART_MANAGER* parts = ASM_MODEL::s_dev_part_manager;
    // Without a part or a part manager no part has the trait.
    if (basic == nullptr || parts == nullptr ||
        !parts->test_part_trait_of(basic->get_part_enum(), PART_TRAIT_POF_COMPATIBILITY))
        return;
    write_every_pl_aux(1, streams);
}

// ---- ASMPLL_PL_AUX_CGA ----

void ASMPLL_PL_AUX_CGA::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!carries_pl_aux_attributes(atom))
        return;
    const int setting = bitvec_setting_of(static_cast<int>(own_type()));
    for_each_pl_aux([&](long32 index) {
        // An element without a block has nothing to write.
        if (index == -1)
            return;
        ZTL_BOOL_VECTOR bits;
        const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
        if (cga == nullptr || !cga->get_bitvec_data(atom, CGA_BITVEC_DATA_ENUM(setting), &bits))
            ASMPLL_ERROR("Failed to get bitvec data from atom.");
        // One flag per bit, never past the group's bits.
        if (bits.size() > m_asmdb_arch_group->get_bits_per_index())
            ASMPLL_ERROR("PL_AUX attribute vector longer than the bits of its arch group");
        for (unsigned b = 0; b < bits.size(); ++b)
            mux_select(static_cast<ulong32>(index), b, bits.test(b), streams);
    });
}
