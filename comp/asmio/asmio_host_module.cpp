// The entry through which the assembler host finds this module.
#include "asm_host_module.h"
#include "asmio_export.h"
#include "asmio_group.h"
#include "asmio_pin_model_export.h"

#include "asmcc_proxy_export.h"
#include "bitsbase/asmdb_dirt.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_basic_info.h"
#include "devicetext/dev_strings.h"

#include <stdexcept>
#include <string>

namespace {

// "device <name>" as the device data name it, for a refusal.
std::string device_words() {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    const DEV_BASIC_INFO* basic = proxy != nullptr ? proxy->get_basic_info() : nullptr;
    const char* name = basic != nullptr ? dstr_get_user_string(basic->get_device_enum()) : nullptr;
    return name != nullptr && *name != '\0' ? std::string("device ") + name : std::string("this device");
}

// The pin model, for a chip of a family the model covers. The model is built from the I/O index cache of
// the assembler database (DIRT table 23): a device without one is refused in one line rather than
// stopping the run inside the model.
void create_models(const CDB_CHIP_DB_ENTRY* chip, std::vector<ASM_MODEL*>& models) {
    if (chip == nullptr || !asmio_covers_base_family(static_cast<int>(ASM_MODEL::s_base_family)))
        return;
    if (ASM_MODEL::s_dirt == nullptr || ASM_MODEL::s_dirt->get_child(ASMDB_DIRT_TYPE(23)) == nullptr)
        throw std::runtime_error("the assembler database has no I/O index cache (DIRT table 23) for " +
                                 device_words() + ", which the I/O module needs");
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

// The rows of every factory of the module (a type the families' factories share appears once per class).
extern "C" BITSIO_EXPORT void zen_asm_host_module_classes(std::vector<ASM_HOST_MODULE_CLASS>& classes) {
    for (int factory = 0; factory < ASMIO_FACTORY_COUNT; ++factory)
        for (const ASMIO_FACTORY_ROW* row : asmio_factory_rows(static_cast<ASMIO_FACTORY_ID>(factory)))
            classes.push_back(
                {static_cast<int>(row->first_type), static_cast<int>(row->last_type), row->class_name});
}
