#include "asmcc_chip_model_export.h"

#include "asmcc_block_info.h"
#include "asmcc_proxy_export.h"
#include "bitsbase/asmdb_die.h"
#include "bitsbase/asmdb_dirt.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "diegraph/dkrn_die_info.h"
#include "msgcore/msg_internal_error.h"

#include <algorithm>
#include <iterator>

namespace {

const char* const TAG = "ASMCC";

} // namespace

// ---- ASMCC_CHIP_MODEL::GID_MAP ----

ASMCC_CHIP_MODEL::GID_MAP::RUNS::iterator ASMCC_CHIP_MODEL::GID_MAP::run_at_or_after(ulong32 gid) {
    auto after = std::upper_bound(m_runs.begin(), m_runs.end(), gid,
                                  [](ulong32 value, const RUN& run) { return value < run.gid; });
    if (after != m_runs.begin() && gid < std::prev(after)->gid_end())
        return std::prev(after);
    return after;
}

void ASMCC_CHIP_MODEL::GID_MAP::join_around(RUNS::iterator at) {
    if (at != m_runs.begin()) {
        RUN& before = *std::prev(at);
        if (before.gid_end() == at->gid && before.index + before.length == at->index) {
            before.length += at->length;
            at = m_runs.erase(at) - 1;
        }
    }
    auto next = std::next(at);
    if (next != m_runs.end() && at->gid_end() == next->gid && at->index + at->length == next->index) {
        at->length += next->length;
        m_runs.erase(next);
    }
}

void ASMCC_CHIP_MODEL::GID_MAP::set(ulong32 gid, ulong32 index) {
    // Die order: each gid past the last one, mostly continuing the last run.
    if (m_runs.empty() || gid >= m_runs.back().gid_end()) {
        if (!m_runs.empty() && gid == m_runs.back().gid_end() &&
            index == m_runs.back().index + m_runs.back().length)
            ++m_runs.back().length;
        else
            m_runs.push_back(RUN{gid, index, 1});
        ++m_size;
        return;
    }
    auto at = run_at_or_after(gid);
    if (at != m_runs.end() && at->gid <= gid) {
        const ulong32 offset = gid - at->gid;
        if (at->index + offset == index)
            return;
        // Cut gid out of its run: the part before it stays, the part after it follows.
        const RUN after{gid + 1, at->index + offset + 1, at->length - offset - 1};
        at->length = offset;
        if (after.length != 0)
            at = m_runs.insert(std::next(at), after) - 1;
        if (at->length == 0)
            at = m_runs.erase(at);
        else
            ++at;
        --m_size;
    }
    at = m_runs.insert(at, RUN{gid, index, 1});
    ++m_size;
    join_around(at);
}

void ASMCC_CHIP_MODEL::GID_MAP::set_all(std::vector<std::pair<ulong32, ulong32>> entries) {
    auto by_gid = [](const std::pair<ulong32, ulong32>& a, const std::pair<ulong32, ulong32>& b) {
        return a.first < b.first;
    };
    if (!std::is_sorted(entries.begin(), entries.end(), by_gid))
        std::stable_sort(entries.begin(), entries.end(), by_gid);
    for (const auto& [gid, index] : entries)
        set(gid, index);
}

bool ASMCC_CHIP_MODEL::GID_MAP::find(ulong32 gid, ulong32* index) const {
    auto after = std::upper_bound(m_runs.begin(), m_runs.end(), gid,
                                  [](ulong32 value, const RUN& run) { return value < run.gid; });
    if (after == m_runs.begin())
        return false;
    const RUN& run = *std::prev(after);
    if (gid >= run.gid_end())
        return false;
    *index = run.index + (gid - run.gid);
    return true;
}

// ---- ASMCC_CHIP_MODEL ----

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
    ulong32 index = 0;
    if (!gid_map->find(gid, &index))
        MSG_INTERNAL_ERROR::report("Failed to find the asm index for the given GID", TAG, __FILE__, __LINE__);
    return static_cast<long32>(index);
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

unsigned int ASMCC_CHIP_MODEL::get_container_device_gid(unsigned int gid, DEV_ELEMENT_ENUM container,
                                                        int levels, bool contained_only) const {
    ZEN_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, TAG);
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    ZEN_CHECK(proxy != NULL, TAG);
    const DEV_DIE_INFO* die_info = proxy->get_die_info();
    ZEN_CHECK(die_info != NULL, TAG);
    const DKRN_PLACE_BLOCK* place_block =
        die_info->get_krn_die_info()->get_place_info()->get_place_block(gid);
    ZEN_CHECK(place_block != NULL, TAG);
    for (;;) {
        if (contained_only && !place_block->is_contained())
            return DEV_ILLEGAL_GLOBAL_ID;
        ZEN_CHECK(place_block->is_contained(), TAG);
        const DKRN_PLACE_BLOCK* container_place_block = place_block->get_container();
        ZEN_CHECK(container_place_block != NULL, TAG);
        place_block = container_place_block;
        if (levels > 0)
            --levels;
        if (place_block->get_element_enum() == container || !place_block->is_contained() || levels == 0)
            break;
    }
    if (place_block->get_element_enum() != container)
        return DEV_ILLEGAL_GLOBAL_ID;
    DEV_LOCATION loc;
    loc[DEV_LOCATION_X] = place_block->get_x();
    loc[DEV_LOCATION_Y] = place_block->get_y();
    loc[DEV_LOCATION_Z] = place_block->get_z();
    return die_info->get_global_id(loc, static_cast<int>(container));
}

void ASMCC_CHIP_MODEL::process_prewired_connection(DEV_ELEMENT_ENUM sink, DB_INPUT_PORT_TYPE iport,
                                                   const std::string& iname, unsigned short iindex,
                                                   DEV_ELEMENT_ENUM source, DB_OUTPUT_PORT_TYPE oport,
                                                   const std::string& oname, unsigned short oindex) {
    cache_prewired_port(sink, iport, iname, iindex);
    cache_prewired_port(source, oport, oname, oindex);
}

bool ASMCC_CHIP_MODEL::is_prewired(DEV_ELEMENT_ENUM element, DB_OUTPUT_PORT_TYPE port,
                                   const std::string& name, unsigned short index) const {
    ZEN_CHECK(DB_MAX_OUTPUT_PORT_TYPE != port, TAG);
    const DEV_ELEMENT_ENUM type = element;
    ZEN_CHECK(DEV_ELEMENT_INVALID != type, TAG);
    const ASMCC_BLOCK_INFO* block_info = get_block_info(element);
    return block_info != nullptr && block_info->is_prewired(ASMCC_PORT(port, name, index));
}

bool ASMCC_CHIP_MODEL::is_prewired(DEV_ELEMENT_ENUM element, DB_INPUT_PORT_TYPE port, const std::string& name,
                                   unsigned short index) const {
    ZEN_CHECK(DB_MAX_INPUT_PORT_TYPE != port, TAG);
    const DEV_ELEMENT_ENUM type = element;
    ZEN_CHECK(DEV_ELEMENT_INVALID != type, TAG);
    const ASMCC_BLOCK_INFO* block_info = get_block_info(element);
    return block_info != nullptr && block_info->is_prewired(ASMCC_PORT(port, name, index));
}

void ASMCC_CHIP_MODEL::cache_prewired_port(DEV_ELEMENT_ENUM element, DB_OUTPUT_PORT_TYPE port,
                                           const std::string& name, unsigned short index) {
    const DB_OUTPUT_PORT_TYPE oport = port;
    ZEN_CHECK(DB_MAX_OUTPUT_PORT_TYPE != oport, TAG);
    get_block_info(element)->cache_prewired_port(ASMCC_PORT(port, name, index));
}

void ASMCC_CHIP_MODEL::cache_prewired_port(DEV_ELEMENT_ENUM element, DB_INPUT_PORT_TYPE port,
                                           const std::string& name, unsigned short index) {
    const DB_INPUT_PORT_TYPE iport = port;
    ZEN_CHECK(DB_MAX_INPUT_PORT_TYPE != iport, TAG);
    get_block_info(element)->cache_prewired_port(ASMCC_PORT(port, name, index));
}

void ASMCC_CHIP_MODEL::load_prewired_connections() {
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    ZEN_CHECK(proxy != NULL, TAG);
    const DEV_DIE_INFO* die_info = proxy->get_die_info();
    ZEN_CHECK(die_info != NULL, TAG);
    for (const DEV_PREWIRED_CONNECTION_RECORD& connection : die_info->get_prewired_connections())
        process_prewired_connection(connection.sink, static_cast<DB_INPUT_PORT_TYPE>(connection.input_port),
                                    connection.input_name, connection.input_index, connection.source,
                                    static_cast<DB_OUTPUT_PORT_TYPE>(connection.output_port),
                                    connection.output_name, connection.output_index);
}

const ASMCC_CHIP_MODEL::GID_MAP* ASMCC_CHIP_MODEL::get_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    ZEN_CHECK(block_type != BLOCK_NO_TYPE, TAG);
    auto cache_iter = m_gidmap_block_cache.find(block_type);
    ZEN_CHECK(cache_iter != this->m_gidmap_block_cache.end(), TAG);
    return cache_iter->second;
}

void ASMCC_CHIP_MODEL::load_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    auto cache_iter = m_gidmap_block_cache.find(block_type);
    ZEN_CHECK(cache_iter == this->m_gidmap_block_cache.end(), TAG);
    GID_MAP* gid_map = new GID_MAP;
    m_gidmap_block_cache.emplace(block_type, gid_map);
    const ASMDB_DIRT* dirt = ASM_MODEL::s_dirt;
    ZEN_CHECK(dirt != NULL, TAG);
    const ASMDB_DIRT* index_cache = dirt->get_child(ASMDB_DIRT_TYPE(23));
    ZEN_CHECK(index_cache != NULL, TAG);
    const ASMDB_DIRT* ddata = index_cache->get_child_at(static_cast<ulong32>(block_type));
    ZEN_CHECK(ddata != NULL, TAG);
    const ulong32 length = ddata->get_num_elements();
    std::vector<std::pair<ulong32, ulong32>> entries;
    entries.reserve(length);
    for (ulong32 i = 0; i < length; ++i) {
        const ulong32 gid = ddata->get_element(i);
        ZEN_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, TAG);
        entries.emplace_back(gid, i);
    }
    gid_map->set_all(std::move(entries));
    ZEN_CHECK(gid_map->size() == length, TAG);
}

void ASMCC_CHIP_MODEL::build_internal_index_based_gidmap(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type,
                                                         DEV_ELEMENT_ENUM dev_element) {
    ZEN_CHECK(BLOCK_NO_TYPE != block_type, TAG);
    ZEN_CHECK(DEV_ELEMENT_INVALID != dev_element, TAG);
    auto cache_iter = m_gidmap_block_cache.find(block_type);
    ZEN_CHECK(cache_iter == this->m_gidmap_block_cache.end(), TAG);
    GID_MAP* gid_map = new GID_MAP;
    m_gidmap_block_cache.emplace(block_type, gid_map);
    const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
    ZEN_CHECK(proxy != NULL, TAG);
    const DEV_ELEMENT_DESC* elem_desc = proxy->get_basic_info()->get_element_by_enum(dev_element);
    ZEN_CHECK(elem_desc != NULL, TAG);
    const DEV_DIE_INFO* die_info = proxy->get_die_info();
    const ulong32 NUM_BLOCKS = die_info->get_number_of_elements(elem_desc);
    std::vector<std::pair<ulong32, ulong32>> entries;
    entries.reserve(NUM_BLOCKS);
    for (ulong32 i = 0; i < NUM_BLOCKS; ++i) {
        const ulong32 gid = die_info->get_global_id(elem_desc, i);
        ZEN_CHECK(DEV_ILLEGAL_GLOBAL_ID != gid, TAG);
        entries.emplace_back(gid, i);
    }
    gid_map->set_all(std::move(entries));
    ZEN_CHECK(gid_map->size() == NUM_BLOCKS, TAG);
}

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

void ASMCC_CHIP_MODEL::import_mkbitsbase_conversion_map(ASMDB_ARCH_GROUP_BLOCK_TYPE from,
                                                        ASMDB_ARCH_GROUP_BLOCK_TYPE to,
                                                        const std::string& name) {
    const GID_MAP* gid_map = get_gid_map(from);
    ZEN_CHECK(ASM_MODEL::s_die != NULL, TAG);
    INDEX_CONVERSION_MAP* conv_map = new INDEX_CONVERSION_MAP;
    bool negative = false;
    gid_map->for_each([&](ulong32, ulong32 index) {
        const long32 src_index = static_cast<long32>(index);
        if (negative || !(src_index >= 0)) {
            negative = true;
            return;
        }
        const long32 dst_index = ASM_MODEL::s_die->convert_index(src_index, &name);
        if (dst_index >= 0)
            conv_map->emplace(src_index, dst_index);
    });
    if (negative) {
        delete conv_map;
        MSG_INTERNAL_ERROR::report("src_index >= 0", TAG, __FILE__, __LINE__);
    }
    add_index_conversion_map(from, to, conv_map);
    // A map already registered for the pair stays in force; the refused one is ours to free.
    if (m_conversion_map_cache[from]->at(to) != conv_map)
        delete conv_map;
}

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
