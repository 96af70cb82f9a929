#include "asmcc_subspace_export.h"

#include "asmcc_bitfield.h"
#include "bitsbase/asmdb_translator.h"
#include "msgcore/msg_internal_error.h"

#include <cstddef>
#include <iterator>
#include <string>

namespace {

const char* const MODULE_TAG = "ASMCC";

} // namespace

ASMCC_SUBSPACE_CZAR::ASMCC_SUBSPACE_CZAR() {}

ASMCC_SUBSPACE_CZAR::~ASMCC_SUBSPACE_CZAR() {
    // Frees the subspaces up to the first null entry and names that entry's check.
    auto free_all = [this]() -> const char* {
        for (auto& type_entry : m_subspaces) {
            INDEX_MAP* index_map = type_entry.second;
            if (index_map == nullptr)
                return "index_map != NULL";
            for (auto& index_entry : *index_map) {
                if (index_entry.second == nullptr)
                    return "asm_bitfield != NULL";
                delete index_entry.second;
            }
            index_map->clear();
            delete index_map;
        }
        m_subspaces.clear();
        return nullptr;
    };
    // A destructor must not throw: the fault is reported and the process goes on.
    if (const char* fault = free_all())
        MSG_INTERNAL_ERROR::report_and_continue(fault, MODULE_TAG, __FILE__, __LINE__);
}

void ASMCC_SUBSPACE_CZAR::generate_new_subspace(ulong32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                ulong32 num_bits) {
    auto type_iter = m_subspaces.find(block_type);
    if (type_iter == m_subspaces.end())
        type_iter = m_subspaces.emplace(block_type, new INDEX_MAP).first;
    INDEX_MAP* index_map = type_iter->second;
    ZEN_CHECK(index_map != NULL, MODULE_TAG);
    if (index_map->count(index) != 0)
        MSG_INTERNAL_ERROR::report("subspace for this block type and index already exists", MODULE_TAG,
                                   __FILE__, __LINE__);

    const std::string name = asmdb_get_debug_string(block_type) + std::to_string(index);
    (*index_map)[index] = new ASM_BITFIELD(0, num_bits, 0, 0, false, name);
}

void ASMCC_SUBSPACE_CZAR::write_bits_to_subspace(ulong32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                 std::vector<DB_BIT_SETTING>& bits) {
    auto type_iter = m_subspaces.find(block_type);
    if (type_iter != m_subspaces.end()) {
        INDEX_MAP* index_map = type_iter->second;
        ZEN_CHECK(index_map != NULL, MODULE_TAG);
        auto index_iter = index_map->find(index);
        if (index_iter != index_map->end()) {
            ASM_BITFIELD* asm_bitfield = index_iter->second;
            ZEN_CHECK(asm_bitfield != NULL, MODULE_TAG);
            asm_bitfield->set_bits(bits);
        }
    }
    // Bits of a block without a subspace are dropped; the storage is released either way.
    std::vector<DB_BIT_SETTING>().swap(bits);
}

int ASMCC_SUBSPACE_CZAR::get_num_subspaces(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    auto type_iter = m_subspaces.find(block_type);
    if (type_iter == m_subspaces.end())
        return 0;
    const INDEX_MAP* index_map = type_iter->second;
    ZEN_CHECK(index_map != NULL, MODULE_TAG);
    return static_cast<int>(index_map->size());
}

ulong32 ASMCC_SUBSPACE_CZAR::get_nth_subspace_id(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, int n) const {
    auto type_iter = m_subspaces.find(block_type);
    ZEN_CHECK(type_iter != this->m_subspaces.end(), MODULE_TAG);
    const INDEX_MAP* index_map = type_iter->second;
    ZEN_CHECK(index_map != NULL, MODULE_TAG);
    ZEN_CHECK((n >= 0) && (n < static_cast<int>(index_map->size())), MODULE_TAG);
    return std::next(index_map->begin(), n)->first;
}

void ASMCC_SUBSPACE_CZAR::print_all_subspaces(std::ostream& os) const {
    for (const auto& type_entry : m_subspaces) {
        const INDEX_MAP* index_map = type_entry.second;
        ZEN_CHECK(index_map != NULL, MODULE_TAG);
        for (const auto& index_entry : *index_map) {
            os << "subspace " << asmdb_get_debug_string(type_entry.first) << index_entry.first << "\n";
            print(&os, nullptr, index_entry.first, type_entry.first);
            os << "\n";
        }
    }
}
