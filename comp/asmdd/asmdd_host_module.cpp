// The generated setting writers' entry for the assembler host: no model of their own, and the factory.
#define ASMDD_SOURCE "comp/asmdd/asmdd_host_module"
#include "asmdd_util.h"

#include "asm_host_module.h"

#include <cstring>
#include <utility>

namespace {

void create_models(const CDB_CHIP_DB_ENTRY*, std::vector<ASM_MODEL*>&) {
    // Every assembly starts here: nothing the module keeps survives from an earlier run.
    asmdd::begin_assembly();
}

ASM_ARCH_GROUP* search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group, const CDB_CHIP_DB_ENTRY*,
                                       const FIO_PATH*, const std::vector<ASM_MODEL*>&) {
    return ASMDD_ARCH_GROUP::asmdd_search_for_arch_groups(arch_group);
}

const ASM_HOST_MODULE MODULE = {"bitstab", create_models, search_for_arch_groups};

} // namespace

extern "C" BITSTAB_EXPORT const ASM_HOST_MODULE* zen_asm_host_module() {
    return &MODULE;
}

extern "C" BITSTAB_EXPORT void zen_asm_host_module_classes(std::vector<ASM_HOST_MODULE_CLASS>& classes) {
    // One entry per run of consecutive types of one class.
    for (const std::pair<int, const char*>& type : asmdd_factory_types()) {
        if (!classes.empty() && classes.back().last_type + 1 == type.first &&
            std::strcmp(classes.back().class_name, type.second) == 0)
            classes.back().last_type = type.first;
        else
            classes.push_back({type.first, type.first, type.second});
    }
}
