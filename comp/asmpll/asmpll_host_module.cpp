// The PLL module's entry for the assembler host: the PLL model of the run's family and the factory.
#define ASMPLL_SOURCE "comp/asmpll/asmpll_host_module"
#include "asmpll_util.h"

#include "asmpll_block_rules.h"

#include "asm_host_module.h"
#include "settingsfile/cfg_settings.h"

namespace {

// The family models read it on every atom; declared here so that a settings file naming it is not
// warned of.
const CFG_KNOWN_SWITCHES s_known_switches{"asmpll_skip_processing_vlv_clkbuf"};

// Base family 48 is Velmor V; base family 8 is Sundra V (user family 8) and Pellix V (user family 17).
ASMPLL_MODEL_BASE* make_family_model(int base_family, int user_family) {
    if (base_family == 48)
        return new ASMPLL_28NM_VELMORV_MODEL();
    if (base_family == 8 && user_family == 8)
        return new ASMPLL_28NM_SUNDRAV_MODEL();
    if (base_family == 8 && user_family == 17)
        return new ASMPLL_28NM_PELLIXV_MODEL();
    return nullptr;
}

void create_models(const CDB_CHIP_DB_ENTRY* chip, std::vector<ASM_MODEL*>& models) {
    ASMPLL_MODEL_BASE* model = make_family_model(static_cast<int>(ASM_MODEL::s_base_family),
                                                 static_cast<int>(ASM_MODEL::s_user_family));
    if (model == nullptr)
        return;
    // Atoms the PLL model cannot take are refused in one line
    // before the model is built.
    try {
        asmpll_check_block_rules(chip);
    } catch (...) {
        delete model;
        ASM_MODEL::register_asmpll_model(nullptr);
        throw;
    }
    models.push_back(model);
}

ASM_ARCH_GROUP* search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group, const CDB_CHIP_DB_ENTRY* chip,
                                       const FIO_PATH* path, const std::vector<ASM_MODEL*>&) {
    return asmpll_search_for_arch_groups(arch_group, chip, path);
}

const ASM_HOST_MODULE MODULE = {"bitspll", create_models, search_for_arch_groups};

} // namespace

extern "C" BITSPLL_EXPORT const ASM_HOST_MODULE* zen_asm_host_module() {
    return &MODULE;
}

extern "C" BITSPLL_EXPORT void zen_asm_host_module_classes(std::vector<ASM_HOST_MODULE_CLASS>& classes) {
    for (const ASMPLL_FACTORY_ROW& row : asmpll_factory_rows())
        classes.push_back({row.first, row.last, row.class_name});
}
