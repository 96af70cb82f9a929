#include "asmcc_chip_model_export.h"

#include "asmcc_block_info.h"
#include "msgcore/msg_internal_error.h"

namespace {

const char* const TAG = "ASMCC";

} // namespace

ASMCC_CHIP_MODEL::~ASMCC_CHIP_MODEL() {
    // Frees the maps up to the first null entry and names that entry's check.
    auto free_all = [this]() -> const char* {
        for (auto& entry : m_gidmap_block_cache) {
            if (entry.second == NULL)
                return "gid_map != NULL";
            delete entry.second;
        }
        m_gidmap_block_cache.clear();
        for (auto& entry : m_conversion_map_cache) {
            CONVERSION_MAP_CACHE* conv_map_cache = entry.second;
            if (conv_map_cache == NULL)
                return "conv_map_cache != NULL";
            for (auto& inner : *conv_map_cache) {
                if (inner.second == NULL)
                    return "conv_map != NULL";
                delete inner.second;
            }
            delete conv_map_cache;
        }
        m_conversion_map_cache.clear();
        for (auto& entry : m_block_info_map) {
            if (NULL == entry.second)
                return "NULL != block_info";
            delete entry.second;
        }
        m_block_info_map.clear();
        return nullptr;
    };
    // A destructor must not throw: the fault is reported and the process goes on.
    if (const char* fault = free_all())
        MSG_INTERNAL_ERROR::report_and_continue(fault, TAG, __FILE__, __LINE__);
}

long32 ASMCC_CHIP_MODEL::get_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const {
    ZEN_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, TAG);
    auto cache_iter = m_gidmap_block_cache.find(type);
    if (cache_iter == m_gidmap_block_cache.end())
        MSG_INTERNAL_ERROR::report("Failed to find the gid to asm index map", TAG, __FILE__, __LINE__);
    const GID_MAP* gid_map = cache_iter->second;
    ZEN_CHECK(gid_map != NULL, TAG);
    auto found = gid_map->find(gid);
    if (found == gid_map->end())
        MSG_INTERNAL_ERROR::report("Failed to find the asm index for the given GID", TAG, __FILE__, __LINE__);
    return static_cast<long32>(found->second);
}

void ASMCC_CHIP_MODEL::get_static_index_and_type(const CDB_ATOM_NODE* atom) const {
    get_index_and_type(atom, &ASM_MODEL::s_atom_asm_index, &ASM_MODEL::s_atom_block_type);
    ASM_MODEL::s_fx_block_type = ASM_MODEL::s_atom_block_type;
    ASM_MODEL::s_fx_index = ASM_MODEL::s_atom_asm_index;
}

long32 ASMCC_CHIP_MODEL::get_num_element(ASMDB_ARCH_GROUP_BLOCK_TYPE type) const {
    return static_cast<long32>(get_gid_map(type)->size());
}

long32 ASMCC_CHIP_MODEL::convert_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE from,
                                       ASMDB_ARCH_GROUP_BLOCK_TYPE to) const {
    auto cache_iter = m_conversion_map_cache.find(from);
    if (cache_iter == m_conversion_map_cache.end())
        return -1;
    const CONVERSION_MAP_CACHE* map_cache = cache_iter->second;
    ZEN_CHECK(map_cache != NULL, TAG);
    auto map_iter = map_cache->find(to);
    if (map_iter == map_cache->end())
        return -1;
    const INDEX_CONVERSION_MAP* map = map_iter->second;
    ZEN_CHECK(map != NULL, TAG);
    auto found = map->find(index);
    return found == map->end() ? -1 : found->second;
}

// Not built yet: the climb through the die graph's placement containment.
unsigned int ASMCC_CHIP_MODEL::get_container_device_gid(unsigned int, DEV_ELEMENT_ENUM, int, bool) const {
    return DEV_ILLEGAL_GLOBAL_ID;
}

void ASMCC_CHIP_MODEL::process_prewired_connection(DEV_ELEMENT_ENUM sink, DB_INPUT_PORT_TYPE iport,
                                                   const std::string& iname, unsigned short iindex,
                                                   DEV_ELEMENT_ENUM source, DB_OUTPUT_PORT_TYPE oport,
                                                   const std::string& oname, unsigned short oindex) {
    cache_prewired_port(sink, iport, iname, iindex);
    cache_prewired_port(source, oport, oname, oindex);
}

// Not built yet (the port table of the block infos): nothing is recorded and no port is prewired.
bool ASMCC_CHIP_MODEL::is_prewired(DEV_ELEMENT_ENUM, DB_OUTPUT_PORT_TYPE, const std::string&,
                                   unsigned short) const {
    return false;
}

bool ASMCC_CHIP_MODEL::is_prewired(DEV_ELEMENT_ENUM, DB_INPUT_PORT_TYPE, const std::string&,
                                   unsigned short) const {
    return false;
}

void ASMCC_CHIP_MODEL::cache_prewired_port(DEV_ELEMENT_ENUM, DB_OUTPUT_PORT_TYPE, const std::string&,
                                           unsigned short) {}

void ASMCC_CHIP_MODEL::cache_prewired_port(DEV_ELEMENT_ENUM, DB_INPUT_PORT_TYPE, const std::string&,
                                           unsigned short) {}

const ASMCC_CHIP_MODEL::GID_MAP* ASMCC_CHIP_MODEL::get_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    ZEN_CHECK(block_type != BLOCK_NO_TYPE, TAG);
    auto cache_iter = m_gidmap_block_cache.find(block_type);
    ZEN_CHECK(cache_iter != this->m_gidmap_block_cache.end(), TAG);
    return cache_iter->second;
}

// Not built yet: the gid maps from the assembler database and from the device database.
void ASMCC_CHIP_MODEL::load_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE) {}

void ASMCC_CHIP_MODEL::build_internal_index_based_gidmap(ASMDB_ARCH_GROUP_BLOCK_TYPE, DEV_ELEMENT_ENUM) {}

void ASMCC_CHIP_MODEL::add_index_conversion_map(ASMDB_ARCH_GROUP_BLOCK_TYPE from,
                                                ASMDB_ARCH_GROUP_BLOCK_TYPE to, INDEX_CONVERSION_MAP* map) {
    INDEX_CONVERSION_MAP* conv_map = map;
    ZEN_CHECK(conv_map != NULL, TAG);
    const ASMDB_ARCH_GROUP_BLOCK_TYPE from_blk_type = from;
    ZEN_CHECK(from_blk_type != BLOCK_NO_TYPE, TAG);
    auto cache_iter = m_conversion_map_cache.find(from);
    if (cache_iter == m_conversion_map_cache.end())
        cache_iter = m_conversion_map_cache.emplace(from, new CONVERSION_MAP_CACHE).first;
    CONVERSION_MAP_CACHE* conv_map_cache = cache_iter->second;
    ZEN_CHECK(conv_map_cache != NULL, TAG);
    // The map registered first for (from, to) stays; a refused map remains the caller's.
    conv_map_cache->emplace(to, conv_map);
}

// Not built yet: the conversion computed by the assembler database.
void ASMCC_CHIP_MODEL::import_mkbitsbase_conversion_map(ASMDB_ARCH_GROUP_BLOCK_TYPE,
                                                        ASMDB_ARCH_GROUP_BLOCK_TYPE, const std::string&) {}

ASMCC_BLOCK_INFO* ASMCC_CHIP_MODEL::get_block_info(DEV_ELEMENT_ENUM element) const {
    const DEV_ELEMENT_ENUM blk_type = element;
    ZEN_CHECK(DEV_ELEMENT_INVALID != blk_type, TAG);
    auto found = m_block_info_map.find(element);
    return found == m_block_info_map.end() ? nullptr : found->second;
}

ASMCC_BLOCK_INFO* ASMCC_CHIP_MODEL::get_block_info(DEV_ELEMENT_ENUM element) {
    const DEV_ELEMENT_ENUM blk_type = element;
    ZEN_CHECK(DEV_ELEMENT_INVALID != blk_type, TAG);
    ASMCC_BLOCK_INFO*& block_info = m_block_info_map[element];
    if (block_info == nullptr)
        block_info = new ASMCC_BLOCK_INFO(element);
    return block_info;
}
