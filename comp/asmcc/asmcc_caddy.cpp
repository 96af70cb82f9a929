#include "asmcc_caddy_export.h"

#include "asmcc_bitfield.h"
#include "atomnet/cdb_atom_node.h"
#include "bitsbase/asmdb_translator.h"
#include "msgcore/msg_internal_error.h"

#include <string>

namespace {

const char* const TAG = "ASMCC";

} // namespace

ASMCC_NETLIST_FAQ* ASMCC_ATOM_CADDY::s_netlist_faq = nullptr;

// ---- ASMCC_ATOM_CADDY ----

ASMCC_ATOM_CADDY::ASMCC_ATOM_CADDY(ulong32 num_bits, bool flag, CDB_ATOM_NODE* target_atom,
                                   ulong32 block_index, std::vector<DB_BIT_SETTING>& bits)
    : m_block_buffer(new ASM_BITFIELD(num_bits, 0, 0, 0, flag, "ASM block buffer")),
      m_target_atom(target_atom), m_registered_oterm_list(nullptr), m_block_bit_to_trellan_bit_map(nullptr),
      m_block_info(nullptr), m_block_index(block_index) {
    if (num_bits != 0)
        m_block_buffer->silent_set_bits(bits);
}

ASMCC_ATOM_CADDY::~ASMCC_ATOM_CADDY() {
    delete m_block_buffer;
    delete m_registered_oterm_list;
    for (auto& entry : m_trellan_data_buffers)
        delete entry.second;
}

void ASMCC_ATOM_CADDY::set_bits(std::vector<DB_BIT_SETTING>& bits, bool silent) {
    if (m_block_bit_to_trellan_bit_map != nullptr) {
        for (const DB_BIT_SETTING& bit : bits) {
            auto trellan = m_block_bit_to_trellan_bit_map->find(static_cast<int>(bit.addr));
            if (trellan == m_block_bit_to_trellan_bit_map->end())
                continue;
            auto buffer = m_trellan_data_buffers.find(trellan->second.buffer_name);
            if (buffer == m_trellan_data_buffers.end())
                MSG_INTERNAL_ERROR::report("Data buffer not found", TAG, __FILE__, __LINE__);
            std::vector<DB_BIT_SETTING> one_bit{{trellan->second.bit_address, bit.value}};
            if (silent)
                buffer->second->silent_set_bits(one_bit);
            else
                buffer->second->set_bits(one_bit);
        }
    }
    // A caddy without target atom is taken as one that carries bits.
    if (m_target_atom != nullptr && m_target_atom->has_no_bits()) {
        std::vector<DB_BIT_SETTING>().swap(bits);
        return;
    }
    if (silent)
        m_block_buffer->silent_set_bits(bits);
    else
        m_block_buffer->set_bits(bits);
}

// ---- ASMCC_CADDY_SHACK_BASE ----

ASMCC_CADDY_SHACK_BASE::ASMCC_CADDY_SHACK_BASE() : m_modified_by_xml_flow(false) {
    ASM_MODEL::s_caddy_shack = this;
}

ASMCC_CADDY_SHACK_BASE::~ASMCC_CADDY_SHACK_BASE() {
    for (auto& entry : m_block_caddy_map) {
        CADDY_MAP* caddy_map = entry.second;
        if (caddy_map == nullptr)
            continue;
        for (auto& caddy : *caddy_map)
            delete caddy.second;
        delete caddy_map;
    }
}

void ASMCC_CADDY_SHACK_BASE::set_bits(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index,
                                      std::vector<DB_BIT_SETTING>& bits, bool silent, bool quiet) {
    auto iter = m_block_caddy_map.find(type);
    if (iter == m_block_caddy_map.end() || iter->second == nullptr) {
        if (quiet)
            return;
        const std::string text = "Block type not found: " + asmdb_get_debug_string(type);
        MSG_INTERNAL_ERROR::report(text.c_str(), TAG, __FILE__, __LINE__);
    }
    auto iter2 = iter->second->find(index);
    if (iter2 == iter->second->end() || iter2->second == nullptr) {
        if (quiet)
            return;
        const std::string text = "Block not found: " + asmdb_get_debug_string(type);
        MSG_INTERNAL_ERROR::report(text.c_str(), TAG, __FILE__, __LINE__);
    }
    iter2->second->set_bits(bits, silent);
}

CDB_ATOM_NODE* ASMCC_CADDY_SHACK_BASE::get_target_atom(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index,
                                                       bool quiet) {
    ASMCC_ATOM_CADDY* caddy = find_caddy(type, index);
    if (caddy != nullptr && caddy->get_target_atom() != nullptr)
        return caddy->get_target_atom();
    if (quiet)
        return nullptr;
    const std::string text = "Atom not found for block type: " + asmdb_get_debug_string(type) + " at index " +
                             std::to_string(static_cast<int>(index));
    MSG_INTERNAL_ERROR::report(text.c_str(), TAG, __FILE__, __LINE__);
}

ASMCC_ATOM_CADDY* ASMCC_CADDY_SHACK_BASE::find_caddy(ASMDB_ARCH_GROUP_BLOCK_TYPE type, ulong32 index) const {
    auto iter = m_block_caddy_map.find(type);
    if (iter == m_block_caddy_map.end() || iter->second == nullptr)
        return nullptr;
    auto iter2 = iter->second->find(index);
    return iter2 == iter->second->end() ? nullptr : iter2->second;
}
