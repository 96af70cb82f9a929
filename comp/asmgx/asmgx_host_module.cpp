// The transceiver module's entry for the assembler host: the family model of a part whose die has
// transceiver quads (the oldest family, Zarvid, RLX IV, Lumetra, and MZX with its subspace manager), or
// 28 nm transceiver channels, and the factory.
#define ASMGX_SOURCE "comp/asmgx/asmgx_host_module"
#include "asmgx_28nm_export.h"
#include "asmgx_util.h"

#include "asm_host_module.h"
#include "asmcc_proxy_export.h"
#include "asmgx_lumetra_export.h"
#include "asmgx_rlxiv_export.h"
#include "asmgx_velmoriigx_export.h"
#include "devicebase/dev_die_info.h"

namespace {

// A die without quads has no transceivers: no model is built, and the listing stays as it was.
bool die_has_quads() {
    const DEV_DIE_INFO* die_info =
        ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    return die_info != nullptr && die_info->get_number_of_elements(asmgx::ELEMENT_QUAD) != 0;
}

// The 28 nm families have no quads: their banks are PMA channels (element 822).
bool die_has_28nm_channels() {
    const DEV_DIE_INFO* die_info =
        ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
    return die_info != nullptr && die_info->get_number_of_elements(822) != 0;
}

// The 28 nm family model of the run's family; null for another family or a die without channels.
ASM_MODEL* create_28nm_model() {
    if (!die_has_28nm_channels())
        return nullptr;
    const int base = static_cast<int>(ASM_MODEL::s_base_family);
    const int user = static_cast<int>(ASM_MODEL::s_user_family);
    if (base == 48)
        return new ASMGX_VELMORV_MODEL();
    if (base == 8 && user == 8)
        return new ASMGX_SUNDRAV_MODEL();
    if (base == 8 && user == 17)
        return new ASMGX_PELLIXV_MODEL();
    return nullptr;
}

void create_models(const CDB_CHIP_DB_ENTRY* chip, std::vector<ASM_MODEL*>& models) {
    // Every assembly starts here: nothing the module caches survives from an earlier run.
    asmgx_begin_assembly();
    // A channel the blocks cannot take is refused in one line before any model reads it.
    asmgx::asmgx_check_channel_topology(chip);
    if (ASM_MODEL* model = create_28nm_model()) {
        models.push_back(model);
        return;
    }
    if (!die_has_quads())
        return;
    switch (static_cast<int>(ASM_MODEL::s_base_family)) {
    case 6:
        models.push_back(new ASMGX_VELMORIIGX_MODEL());
        break;
    case 50:
        models.push_back(new ASMGX_MZX_MODEL());
        models.push_back(new ASMGX_SUBSPACE_CZAR_MZX());
        break;
    case 42:
        models.push_back(new ASMGX_ZARVID_MODEL());
        break;
    case 32:
        models.push_back(new ASMGX_RLXIV_MODEL());
        break;
    case 44:
        models.push_back(new ASMGX_LUMETRA_MODEL());
        break;
    default:
        break;
    }
}

ASM_ARCH_GROUP* search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group, const CDB_CHIP_DB_ENTRY* chip,
                                       const FIO_PATH* path, const std::vector<ASM_MODEL*>&) {
    return asmgx_search_for_arch_groups(arch_group, chip, path);
}

const ASM_HOST_MODULE MODULE = {"bitsxcvr", create_models, search_for_arch_groups};

} // namespace

extern "C" BITSXCVR_EXPORT const ASM_HOST_MODULE* zen_asm_host_module() {
    return &MODULE;
}

extern "C" BITSXCVR_EXPORT void zen_asm_host_module_classes(std::vector<ASM_HOST_MODULE_CLASS>& classes) {
    for (const ASMGX_FACTORY_ROW& row : asmgx_factory_rows())
        classes.push_back({row.first, row.last, row.name});
}
