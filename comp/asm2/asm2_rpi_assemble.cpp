#include "asm2_rpi_assemble.h"

#include "asm2_common.h"

#include "blockcfgbase/dbcm_model.h"

#include <cstdio>
#include <iostream>

ASM2_RPI_ASSEMBLE::ASM2_RPI_ASSEMBLE(ASMM_IINSTANCE& instance)
    : m_instance(instance), m_symbols(instance.get_type_library()->get_symbol_table()) {
    if (m_symbols == nullptr)
        ASM2_ERROR("m_symbols != NULL");
}

void ASM2_RPI_ASSEMBLE::assemble(DBCM_CHIP* chip, DBCM_DEVICE* device, ASMM_BLOCK_DEVICE* block_device) {
    if (chip == nullptr || device == nullptr || block_device == nullptr)
        ASM2_ERROR("(chip != NULL) && (device != NULL) && (block_device != NULL)");
    for (auto it = device->port_to_rpi_map_begin(); it != device->port_to_rpi_map_end(); ++it) {
        const ZGL::UID32 uid = it->first;
        const BCM_HPATH* path = device->get_port_path(uid);
        if (path == nullptr)
            ASM2_ERROR("hpath != NULL");
        const DBCM_RPI* rpi = chip->get_rpi(path);
        if (rpi != nullptr && rpi->has_rpi_setting(uid)) {
            const bool bit = rpi->get_rpi_bit(uid);
            std::string mux, signal;
            device->get_rpi_mux_and_signal_name(uid, mux, signal);
            const ASMM_SYMBOL mux_symbol = m_symbols->lookup(mux);
            if (mux_symbol.is_null())
                ASM2_ERROR("Unknown re_uid=" + mux);
            const ASMM_SYMBOL signal_symbol = m_symbols->lookup(signal);
            if (signal_symbol.is_null())
                ASM2_ERROR("Unknown re_signal=" + signal);
            block_device->rpi(mux_symbol, signal_symbol, bit);
            continue;
        }
        std::cout << "WARNING: rpi bit for port " << device->get_port_name(uid) << " on block "
                  << path->get_symbol().cname() << " is not set!" << std::endl;
    }
}
