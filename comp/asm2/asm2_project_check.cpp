#include "asm2_project_check.h"

#include "asm2_common.h"
#include "asm2_convert_dbcm.h"

#include "blockcfgbase/dbcm_model.h"
#include "msgcore/msg_user_error.h"

#include <memory>
#include <string>

namespace {

[[noreturn]] void refuse(const DBCM_DEVICE& device, const std::string& what) {
    throw MSG_USER_ERROR_EXCEPTION("block configuration of " + device.get_device_name() + ": " + what +
                                   ", which the device type's library does not list");
}

} // namespace

void asm2_check_project_data(const ASMM_TYPE_LIBRARY& library, const DBCM_CHIP& chip, const DBCM_DEVICE& device) {
    const ASMM_SYMBOL_TABLE* symbols = library.get_symbol_table();
    if (symbols == nullptr)
        ASM2_ERROR("m_symbols != NULL");

    for (auto it = device.top_level_intent_instance_begin(); it != device.top_level_intent_instance_end(); ++it) {
        const DBCM_INTENT_INSTANCE* intent_instance = it->value();
        const BCM_HPATH* hpath = intent_instance != nullptr ? intent_instance->m_path : nullptr;
        const DBCM_INSTANCE* block = hpath != nullptr ? chip.get_instance(hpath) : nullptr;
        if (block == nullptr)
            continue; // the block pass's own checks
        const std::string path = hpath->get_path("", true);
        const ZSYM& type = block->get_type();
        const ASMM_SYMBOL type_symbol = symbols->lookup(type.cname());
        if (type_symbol.is_null())
            refuse(device, "block " + path + " is of type " + type.cname());
        if (library.get_block_type_index(type_symbol) == -1)
            continue; // a block type the library does not assemble is left out by the block pass

        const std::unique_ptr<DBCM_INSTANCE> flat = chip.flatten(*block);
        const DBCM_INTENT* intent = flat->get_intent();
        if (intent == nullptr)
            continue;
        for (auto at = intent->attribute_begin(); at != intent->attribute_end(); ++at) {
            const BCM_SYMBOL name(at->first);
            const DBCM_ATTRIBUTE::KIND kind = at->second->get_kind();
            if (kind != DBCM_ATTRIBUTE::CUSTOM && kind != DBCM_ATTRIBUTE::DIRECT)
                continue;
            const bool present = kind == DBCM_ATTRIBUTE::CUSTOM ? flat->symbol_exists(name) : flat->bitvec_exists(name);
            if (!present)
                continue; // missing attributes have their own warning and switch
            const std::string attribute = asm2_path_form(at->first.str());
            if (symbols->lookup(attribute).is_null())
                refuse(device, "block " + path + " sets attribute " + at->first.str());
            if (kind == DBCM_ATTRIBUTE::CUSTOM) {
                const std::string value = flat->get_symbol(name).str();
                if (symbols->lookup(asm2_leaf_form(value)).is_null())
                    refuse(device, "block " + path + " sets attribute " + at->first.str() + " to " + value);
            }
        }
    }

    for (auto it = device.port_to_rpi_map_begin(); it != device.port_to_rpi_map_end(); ++it) {
        const BCM_HPATH* path = device.get_port_path(it->first);
        const DBCM_RPI* rpi = path != nullptr ? chip.get_rpi(path) : nullptr;
        if (rpi == nullptr || !rpi->has_rpi_setting(it->first))
            continue; // the routing pass reads only the ports whose bit is set
        std::string mux, signal;
        device.get_rpi_mux_and_signal_name(it->first, mux, signal);
        const std::string where = "port " + device.get_port_name(it->first) +
                                  (path != nullptr ? " of block " + path->get_path("", true) : std::string());
        if (symbols->lookup(mux).is_null())
            refuse(device, where + " names the routing mux " + mux);
        if (symbols->lookup(signal).is_null())
            refuse(device, where + " names the routing signal " + signal);
    }
}
