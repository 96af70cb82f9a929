// The RAM module's entry for the assembler host: the block-kind models of the run's family and the
// factory that binds each RAM setting group to the model of its block type.
#define ASMRAM_SOURCE "comp/asmram/asmram_host_module"
#include "asmram_util.h"

#include "asmram_block_checks.h"

#include "asm_host_module.h"
#include "asmcc_proxy_export.h"
#include "asmram_export.h"
#include "asmram_mem_registrar_export.h"
#include "asmram_model_krn_export.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomnet/cdb_atom_node.h"
#include "bitsbase/asmdb_arch_group.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "devicebase/dev_basic_info.h"

using namespace asmram;

namespace {

// The block kinds that know the base family.
bool small_blocks(int family) {
    return family_in(family, {6, 56});
}
bool medium_blocks(int family) {
    return family_in(family, {6, 14, 15, 30, 31, 32, 42, 44, 48, 50, 51, 56});
}
bool large_blocks(int family) {
    return family_in(family, {6, 30, 31, 32, 50, 51, 56});
}

// Whether the device has the element (the RAM blocks of a kind: 259 small, 260 medium, 261 large).
bool device_has_element(int element) {
    const DEV_BASIC_INFO* basic =
        ASM_MODEL::s_ddb_proxy == nullptr ? nullptr : ASM_MODEL::s_ddb_proxy->get_basic_info();
    return basic != nullptr && basic->get_element_by_enum(element) != nullptr;
}

// Whether the device has RAM blocks of a RAM block type's kind (38 small, 39 medium, 40 large); true for
// any other block type.
bool device_has_blocks_of(int block_type) {
    const int element = block_type == 38 ? 259 : block_type == 39 ? 260 : block_type == 40 ? 261 : 0;
    return element == 0 || device_has_element(element);
}

// Every placed RAM against its block kind's model: an input level the block cannot make is refused in
// one line before the models read the atoms.
void refuse_levels_the_blocks_cannot_make(const CDB_CHIP_DB_ENTRY* chip,
                                          const std::vector<const ASM_RAM_MODEL_BASE*>& models) {
    static const struct {
        int element;
        int block_type;
        const char* name;
    } KINDS[] = {{259, 38, "M512"}, {260, 39, "M4K"}, {261, 40, "M-RAM"}};
    const CDB_ATOM_NETLIST* netlist = chip != nullptr ? chip->get_atom_netlist() : nullptr;
    if (netlist == nullptr)
        return;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || !atom->is_ram() || atom->get_location_index() == 0xFFFFFFFFu)
            continue;
        for (const auto& kind : KINDS) {
            if (static_cast<int>(atom->get_location_element()) != kind.element)
                continue;
            for (const ASM_RAM_MODEL_BASE* ram : models) {
                if (static_cast<int>(ram->get_ram_block_type()) == kind.block_type && ram->get_num_models() != 0)
                    ram->get_single_model(0)->refuse_levels_it_cannot_make(atom, kind.name);
            }
        }
    }
}

void create_models(const CDB_CHIP_DB_ENTRY* chip, std::vector<ASM_MODEL*>& models) {
    // A RAM its block cannot take is refused in one line before any model is built.
    asmram_check_placed_rams(chip);
    const int family = base_family();
    std::vector<const ASM_RAM_MODEL_BASE*> built;
    auto add = [&](ASM_RAM_MODEL_BASE* model) {
        ASM_MODEL::register_asm_block_model(model, model->get_ram_block_type());
        models.push_back(model);
        built.push_back(model);
    };
    // A kind is built only when the device has blocks of its element.
    const auto has = device_has_element;
    if (small_blocks(family) && has(259))
        add(new ASM_RAM_MODEL_KRN_SEAB());
    if (medium_blocks(family) && has(260))
        add(new ASM_RAM_MODEL_KRN_MEAB());
    if (large_blocks(family) && has(261))
        add(new ASM_RAM_MODEL_KRN_MRAM());
    refuse_levels_the_blocks_cannot_make(chip, built);
}

ASM_ARCH_GROUP* search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group, const CDB_CHIP_DB_ENTRY* chip,
                                       const FIO_PATH* path, const std::vector<ASM_MODEL*>& models) {
    // Block type 17 shares the medium blocks.
    int block_type = static_cast<int>(arch_group->get_block_type());
    if (block_type == 17)
        block_type = 39;
    const ASM_RAM_MODEL_BASE* ram_model = nullptr;
    for (ASM_MODEL* model : models) {
        const auto* ram = dynamic_cast<const ASM_RAM_MODEL_BASE*>(model);
        if (ram != nullptr && static_cast<int>(ram->get_ram_block_type()) == block_type)
            ram_model = ram;
    }
    // The database lists a family's RAM groups for the whole family: a device without blocks of the
    // group's kind has nothing for them to set.
    if (ram_model == nullptr && !device_has_blocks_of(block_type))
        return nullptr;
    return asmram_search_for_arch_groups(arch_group, chip, path, ram_model);
}

const ASM_HOST_MODULE MODULE = {"bitsram", create_models, search_for_arch_groups};

ASMRAM_MEMORY_CONTENT_REGISTRAR* create_registrar(CMP_FACADE* facade) {
    return new ASMRAM_MEMORY_CONTENT_REGISTRAR(facade);
}
void destroy_registrar(ASMRAM_MEMORY_CONTENT_REGISTRAR* registrar) {
    delete registrar;
}

const ASM_HOST_REGISTRAR_ENTRY REGISTRAR = {create_registrar, destroy_registrar};

} // namespace

extern "C" BITSRAM_EXPORT const ASM_HOST_MODULE* zen_asm_host_module() {
    return &MODULE;
}

// The memory-content registrar this module defines, for the host to build and register for the run.
extern "C" BITSRAM_EXPORT const ASM_HOST_REGISTRAR_ENTRY* zen_asm_host_memory_content_registrar() {
    return &REGISTRAR;
}

extern "C" BITSRAM_EXPORT void zen_asm_host_module_classes(std::vector<ASM_HOST_MODULE_CLASS>& classes) {
    for (const ASMRAM_FACTORY_ROW& row : asmram_factory_rows())
        classes.push_back({row.type, row.type, row.class_name});
}
