#include "asm2_bcm_assemble.h"

#include "asm2_common.h"

#include "blockcfgbase/dbcm_model.h"
#include "settingsfile/cfg_settings.h"
#include "standin/standin_reset.h"

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Blocks whose UID the device does not know, warned about so far in the process (at most ten lines; a
// test's cases each start with none).
int s_unknown_uid_warnings = 0;
const bool s_warnings_reset_registered =
    standin_register_reset("asm2 unknown uid warnings", [] { s_unknown_uid_warnings = 0; });
constexpr int MAX_UNKNOWN_UID_WARNINGS = 10;

struct ATTRIBUTE_SET_RELEASE {
    ASM2_ICONVERT_DBCM* converter;
    void operator()(ASMM_ATTRIBUTE_SET* set) const { converter->release(set); }
};

} // namespace

ASM2_BCM_ASSEMBLE::ASM2_BCM_ASSEMBLE(ASMM_IINSTANCE& instance, ASM2_ICONVERT_DBCM& converter)
    : m_instance(instance), m_converter(converter), m_symbols(instance.get_type_library()->get_symbol_table()) {
    if (m_symbols == nullptr)
        ASM2_ERROR("m_symbols != NULL");
}

void ASM2_BCM_ASSEMBLE::assemble(DBCM_CHIP* chip, DBCM_DEVICE* device, ASMM_BLOCK_DEVICE* block_device) {
    if (chip == nullptr || device == nullptr || block_device == nullptr)
        ASM2_ERROR("(chip != NULL) && (device != NULL) && (block_device != NULL)");
    const ASMM_BIT_ENGINE& engine = *m_instance.get_bit_engine();
    const ASMM_RECORD_FACTORY& records = *m_instance.get_record_factory();
    const ASMM_TYPE_LIBRARY& library = *m_instance.get_type_library();
    const bool populate = cfg_is_on("asm2_populate_missing_attributes", false);

    for (auto it = device->top_level_intent_instance_begin(); it != device->top_level_intent_instance_end(); ++it) {
        const DBCM_INTENT_INSTANCE* intent_instance = it->value();
        const BCM_HPATH* hpath = intent_instance->m_path;
        if (hpath == nullptr)
            ASM2_ERROR("hpath != NULL");
        const std::string path = hpath->get_path("", true);
        ASMM_SYMBOL uid = m_symbols->lookup(path);
        // A hierarchical block path (top|io_x0_y1) names its block by its last component, the block's UID.
        if (block_device->get_uid_index(uid) == -1 && hpath->symbols().size() > 1)
            uid = m_symbols->lookup(hpath->get_path("", false));

        const DBCM_INSTANCE* block = chip->get_instance(hpath);
        if (block == nullptr)
            ASM2_ERROR("instance != NULL");
        const ZSYM& type = block->get_type();
        const ASMM_SYMBOL type_symbol = m_symbols->lookup(type.cname());
        if (type_symbol.is_null())
            ASM2_ERROR(std::string("Unknown block type: ") + type.cname());
        if (library.get_block_type_index(type_symbol) == -1)
            continue;

        std::unique_ptr<DBCM_INSTANCE> flat = chip->flatten(*block);
        std::unique_ptr<ASMM_ATTRIBUTE_SET, ATTRIBUTE_SET_RELEASE> attributes(m_converter.convert(type, *flat),
                                                                            ATTRIBUTE_SET_RELEASE{&m_converter});
        std::unique_ptr<ASMM_INTERMEDIATE_RECORD> intermediate = records.create_intermediate_record(type_symbol);
        std::unique_ptr<ASMM_BIT_RECORD> bits = records.create_bit_record(type_symbol);
        engine.attributes_to_intermediate(*attributes, *intermediate);
        engine.intermediate_to_bits(*intermediate, *bits);

        if (populate && block_device->get_uid_index(uid) == -1) {
            if (s_unknown_uid_warnings < MAX_UNKNOWN_UID_WARNINGS) {
                ++s_unknown_uid_warnings;
                std::cout << "== WARNING: UNKNOWN UID = " << path << " (Skipping)" << std::endl;
            }
            continue;
        }
        // A block the device does not know would leave its bits out of the SOF without a word.
        if (block_device->get_uid_index(uid) == -1)
            throw std::runtime_error("block \"" + path + "\": the device " + device->get_device_name() +
                                     " has no block of UID " + hpath->get_path("", false) +
                                     "; no SOF written");
        engine.write(*bits, *block_device, uid);
    }
}
