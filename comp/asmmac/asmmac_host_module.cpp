// The DSP module's entry for the assembler host: the MAC model of the run's family and the factory that
// hands it to every DSP setting group.
#include "asmmac_block_rules.h"
#include "asmmac_vl5.h"

#include "asm_host_module.h"
#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "asmmac_export.h"
#include "asmmac_factory_export.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsdsp_export.h"
#include "devicebase/dev_basic_info.h"

#include <algorithm>

namespace {

// The base families whose DSP blocks the module assembles.
constexpr int COVERED_FAMILIES[] = {56, 6, 14, 15, 44, 42, 50, 51, 31, 32, 30};

bool family_covered(int family) {
    return std::find(std::begin(COVERED_FAMILIES), std::end(COVERED_FAMILIES), family) !=
           std::end(COVERED_FAMILIES);
}

// Whether the device describes its DSP blocks (element 262) and their output rows (element 282), which
// the MAC model counts.
bool device_has_dsp_blocks() {
    const DEV_BASIC_INFO* basic =
        ASM_MODEL::s_ddb_proxy == nullptr ? nullptr : ASM_MODEL::s_ddb_proxy->get_basic_info();
    return basic != nullptr && basic->get_element_by_enum(262) != nullptr &&
           basic->get_element_by_enum(282) != nullptr;
}

void create_models(const CDB_CHIP_DB_ENTRY* chip, std::vector<ASM_MODEL*>& models) {
    // The VL5 DSP hard blocks take no MAC model; their routing groups read the hard-block content model.
    if (static_cast<int>(ASM_MODEL::s_base_family) == 48)
        asmmac_vl5_check_hard_blocks(chip);
    if (family_covered(static_cast<int>(ASM_MODEL::s_base_family)) && device_has_dsp_blocks()) {
        // DSP atoms their block cannot take are refused in one line before the model is built.
        asmmac_check_block_rules(chip);
        models.push_back(new ASM_MAC_MODEL());
    }
}

ASM_ARCH_GROUP* search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group, const CDB_CHIP_DB_ENTRY* chip,
                                       const FIO_PATH* path, const std::vector<ASM_MODEL*>& models) {
    const ASM_MAC_MODEL* mac_model = nullptr;
    for (ASM_MODEL* model : models)
        if (const auto* mac = dynamic_cast<const ASM_MAC_MODEL*>(model))
            mac_model = mac;
    // Without a model (a family or device the module does not assemble) no DSP group has anything to
    // write from, except the VL5 routing groups, which read the hard-block content model.
    const int type = static_cast<int>(arch_group->get_type());
    if (mac_model == nullptr && type != 77 && type != 2748)
        return nullptr;
    return asmmac_search_for_arch_groups(arch_group, chip, path, mac_model);
}

const ASM_HOST_MODULE MODULE = {"bitsdsp", create_models, search_for_arch_groups};

} // namespace

extern "C" BITSDSP_EXPORT const ASM_HOST_MODULE* zen_asm_host_module() {
    return &MODULE;
}

extern "C" BITSDSP_EXPORT void zen_asm_host_module_classes(std::vector<ASM_HOST_MODULE_CLASS>& classes) {
    for (const ASMMAC_FACTORY_ROW& row : asmmac_factory_rows())
        classes.push_back({row.type, row.type, row.class_name});
}
