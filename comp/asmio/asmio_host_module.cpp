// The entry through which the assembler host finds this module.
#include "asm_host_module.h"
#include "asmio_export.h"
#include "asmio_pin_model_export.h"

#include "asmcc_proxy_export.h"
#include "chipentry/cdb_chip_db_entry.h"

namespace {

// The pin model, for a chip of a family the model covers.
void create_models(const CDB_CHIP_DB_ENTRY* chip, std::vector<ASM_MODEL*>& models) {
    if (chip == nullptr || !asmio_covers_base_family(static_cast<int>(ASM_MODEL::s_base_family)))
        return;
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    models.push_back(new ASMIO_MODULAR_IO_PIN_MODEL(chip, proxy != nullptr ? proxy->get_die_info() : nullptr,
                                                    proxy != nullptr ? proxy->get_pad_info() : nullptr));
}

// The setting groups read the pin model: a chip of a family without one gets none (the host asks every
// module for every arch group of every part).
ASM_ARCH_GROUP* search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group, const CDB_CHIP_DB_ENTRY* chip,
                                       const FIO_PATH* path, const std::vector<ASM_MODEL*>&) {
    if (chip == nullptr || !asmio_covers_base_family(static_cast<int>(chip->get_base_family_enum())))
        return nullptr;
    return asmio_search_for_arch_groups(arch_group, chip, path);
}

const ASM_HOST_MODULE kModule = {"bitsio", &create_models, &search_for_arch_groups};

} // namespace

extern "C" BITSIO_EXPORT const ASM_HOST_MODULE* zen_asm_host_module() {
    return &kModule;
}
