// The model base and the shared base of the transceiver families: gid maps, index conversion,
// containers, the IQTXRX clock segment cache and the channel queries.
#define ASMGX_SOURCE "comp/asmgx/asmgx_shared"
#include "asmgx_util.h"

#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_dirt.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "diegraph/dkrn_die_info.h"

#include <algorithm>
#include <utility>

using namespace asmgx;

namespace {

[[noreturn]] void gx_illegal_call(int line) {
    MSG_INTERNAL_ERROR::report("Illegal function call", ASMGX_TAG, ASMGX_SOURCE, line);
}

const DEV_DIE_INFO* die_info_of_proxy() {
    return ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
}

// The block types the shared families know: each one's container block type, and whether its blocks know
// their channel within the quad (the CMU and the first clock divider: 0).
struct BLOCK_ROW {
    int type;
    int container;
    bool channel_map;
};
const BLOCK_ROW BLOCK_ROWS[] = {
    {63, 66, false},   {64, 66, false},   {65, 66, false},   {66, 66, false},   {69, 66, true},
    {72, 72, false},   {73, 66, true},    {79, 79, false},   {218, 66, true},   {219, 66, true},
    {220, 66, true},   {221, 66, true},   {222, 66, true},   {223, 66, true},   {224, 227, false},
    {225, 227, false}, {227, 227, false}, {228, 228, false}, {230, 66, true},   {231, 231, false},
    {232, 231, false}, {233, 231, false}, {234, 66, true},   {235, 227, false}, {236, 227, false},
    {237, 227, false}, {238, 227, false}, {239, 66, true},   {240, 66, true},   {241, 66, true},
    {242, 227, false}, {243, 231, false}, {254, 254, false}, {255, 255, false}, {256, 256, false},
    {257, 257, false}, {258, 258, false}, {259, 259, false}, {260, 260, false}, {261, 261, false},
    {290, 290, false},
};

const BLOCK_ROW* block_row_of(int type) {
    for (const BLOCK_ROW& row : BLOCK_ROWS)
        if (row.type == type)
            return &row;
    return nullptr;
}

int container_of(int type) {
    const BLOCK_ROW* row = block_row_of(type);
    return row != nullptr ? row->container : -1;
}

// The device element of a container block type.
int container_element_of(int container) {
    switch (container) {
    case 66:
        return ELEMENT_QUAD;
    case 227:
        return 698;
    case 231:
        return 697;
    default:
        return -1;
    }
}

bool has_channel_map(int type) {
    const BLOCK_ROW* row = block_row_of(type);
    return row != nullptr && row->channel_map;
}

// A block paired with another by a location offset in the third coordinate, on an element kind.
struct PAIR_RULE {
    int type;
    int paired;
    int offset;
    int element;
};

// The channel's PLL of a PCS or PMA, and the sibling PCS or PMA of the other direction.
const PAIR_RULE PAIRED_PLL_RULES[] = {{218, 230, -4, ELEMENT_PAIRED_PLL}, {219, 230, -5, ELEMENT_PAIRED_PLL},
                                      {220, 230, -2, ELEMENT_PAIRED_PLL}, {221, 230, -3, ELEMENT_PAIRED_PLL},
                                      {222, 234, -2, ELEMENT_PAIRED_PLL}, {223, 234, -3, ELEMENT_PAIRED_PLL},
                                      {240, 234, -1, ELEMENT_PAIRED_PLL}};
const PAIR_RULE SIBLING_RULES[] = {{218, 219, +1, 693}, {219, 218, -1, 691}, {220, 221, +1, 694},
                                   {221, 220, -1, 692}, {222, 223, +1, 694}, {223, 222, -1, 692}};

} // namespace

namespace asmgx {

ASMGX_MODEL_BASE::ASMGX_CHANNEL_MODE channel_mode_of(ulong32 width, bool double_data) {
    using M = ASMGX_MODEL_BASE;
    switch (width) {
    case 8:
        return M::ASMGX_CHANNEL_MODE_8;
    case 10:
        return M::ASMGX_CHANNEL_MODE_10;
    case 16:
        return double_data ? M::ASMGX_CHANNEL_MODE_16_DOUBLE : M::ASMGX_CHANNEL_MODE_16;
    case 20:
        return double_data ? M::ASMGX_CHANNEL_MODE_20_DOUBLE : M::ASMGX_CHANNEL_MODE_20;
    case 32:
        return M::ASMGX_CHANNEL_MODE_32;
    case 40:
        return M::ASMGX_CHANNEL_MODE_40;
    default:
        ASMGX_ERROR("unsupported channel mode");
    }
}

int asmgx_phys_impl(unsigned int gid) {
    const DEV_DIE_INFO* die_info = die_info_of_proxy();
    ASMGX_CHECK(die_info != NULL);
    return static_cast<int>(die_info->get_phys_impl_enum(gid));
}

} // namespace asmgx

// ---------------------------------------------------------------------------------------------------------
// ASMGX_MODEL_BASE

ASMGX_MODEL_BASE::~ASMGX_MODEL_BASE() {
    if (ASM_MODEL::s_gx_model == this)
        ASM_MODEL::register_gx_model(nullptr);
}

ASMGX_VELMORIIGX_MODEL* ASMGX_MODEL_BASE::get_velmoriigx_model() {
    gx_illegal_call(__LINE__);
}
ASMGX_MZX_MODEL* ASMGX_MODEL_BASE::get_mzx_model() {
    gx_illegal_call(__LINE__);
}
ASMGX_RLXIV_MODEL* ASMGX_MODEL_BASE::get_rlxiv_model() {
    gx_illegal_call(__LINE__);
}
ASMGX_MODEL_BASE_SHARED* ASMGX_MODEL_BASE::get_base_shared_model() {
    gx_illegal_call(__LINE__);
}
ASMGX_28NM_BASE_MODEL* ASMGX_MODEL_BASE::get_28nm_base_model() {
    gx_illegal_call(__LINE__);
}
void ASMGX_MODEL_BASE::get_index_and_type(const CDB_ATOM_NODE*, long32*, ASMDB_ARCH_GROUP_BLOCK_TYPE*) const {
    gx_illegal_call(__LINE__);
}
long32 ASMGX_MODEL_BASE::convert_index(long32, ASMDB_ARCH_GROUP_BLOCK_TYPE,
                                       ASMDB_ARCH_GROUP_BLOCK_TYPE) const {
    gx_illegal_call(__LINE__);
}
long32 ASMGX_MODEL_BASE::get_index(unsigned int, ASMDB_ARCH_GROUP_BLOCK_TYPE) const {
    gx_illegal_call(__LINE__);
}
const std::map<unsigned int, ulong32>*
ASMGX_MODEL_BASE::get_block_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE) const {
    gx_illegal_call(__LINE__);
}
unsigned int ASMGX_MODEL_BASE::get_global_id(long32, ASMDB_ARCH_GROUP_BLOCK_TYPE) const {
    gx_illegal_call(__LINE__);
}
void ASMGX_MODEL_BASE::get_channel_mode(CDB_ATOM_NODE*, ASMGX_CHANNEL_MODE&) const {
    gx_illegal_call(__LINE__);
}
CDB_ATOM_NODE* ASMGX_MODEL_BASE::get_corresponding_cmu_atom(CDB_ATOM_NODE*) const {
    gx_illegal_call(__LINE__);
}
unsigned int ASMGX_MODEL_BASE::get_container_device_gid(unsigned int, DEV_ELEMENT_ENUM) const {
    gx_illegal_call(__LINE__);
}
void ASMGX_MODEL_BASE::find_input_port_type(CDB_ATOM_NODE*, ASMDB_ARCH_GROUP_BLOCK_TYPE,
                                            ASMDB_ARCH_GROUP_TYPE, long32, long32, DB_INPUT_PORT_TYPE&,
                                            long32&, bool&, bool&, bool&) const {
    gx_illegal_call(__LINE__);
}
void ASMGX_MODEL_BASE::find_output_port_type(CDB_ATOM_NODE*, ASMDB_ARCH_GROUP_BLOCK_TYPE,
                                             ASMDB_ARCH_GROUP_TYPE, long32, long32, DB_OUTPUT_PORT_TYPE&,
                                             long32&) const {
    gx_illegal_call(__LINE__);
}

// ---------------------------------------------------------------------------------------------------------
// ASMGX_MODEL_BASE_SHARED: copies

ASMGX_MODEL_BASE_SHARED::ASMGX_MODEL_BASE_SHARED(const ASMGX_MODEL_BASE_SHARED& other)
    : ASMGX_MODEL_BASE(other) {
    *this = other;
}

ASMGX_MODEL_BASE_SHARED& ASMGX_MODEL_BASE_SHARED::operator=(const ASMGX_MODEL_BASE_SHARED& other) {
    if (this == &other)
        return *this;
    m_gidmap_block_cache.clear();
    for (const auto& entry : other.m_gidmap_block_cache)
        m_gidmap_block_cache[entry.first] = entry.second ? std::make_unique<GID_MAP>(*entry.second) : nullptr;
    m_index_conversion_master.clear();
    for (const auto& entry : other.m_index_conversion_master) {
        std::unique_ptr<CONVERSION_MAP_CACHE> cache;
        if (entry.second) {
            cache = std::make_unique<CONVERSION_MAP_CACHE>();
            for (const auto& map : *entry.second)
                (*cache)[map.first] = map.second ? std::make_unique<CONVERSION_MAP>(*map.second) : nullptr;
        }
        m_index_conversion_master[entry.first] = std::move(cache);
    }
    m_cmu_atom_cache.clear();
    for (const auto& entry : other.m_cmu_atom_cache)
        m_cmu_atom_cache[entry.first] = entry.second ? std::make_unique<CMU_MAP>(*entry.second) : nullptr;
    iqtxrx_cache = other.iqtxrx_cache;
    m_total_num_iqtxrxclk = other.m_total_num_iqtxrxclk;
    return *this;
}

// ---------------------------------------------------------------------------------------------------------
// Gid maps and conversions

void ASMGX_MODEL_BASE_SHARED::build_tables(const std::vector<int>& block_types) {
    for (int type : block_types)
        load_gid_map(BT(type));
    build_conversion_maps();
    build_segment_usage_cache();
}

void ASMGX_MODEL_BASE_SHARED::load_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    auto cache_iter = m_gidmap_block_cache.find(block_type);
    ASMGX_CHECK(cache_iter == this->m_gidmap_block_cache.end());
    GID_MAP* gid_map = (m_gidmap_block_cache[block_type] = std::make_unique<GID_MAP>()).get();
    const ASMDB_DIRT* dirt = ASM_MODEL::s_dirt;
    ASMGX_CHECK(dirt != NULL);
    const ASMDB_DIRT* index_cache = dirt->get_child(ASMDB_DIRT_TYPE(23));
    ASMGX_CHECK(index_cache != NULL);
    const ASMDB_DIRT* ddata = nullptr;
    std::vector<const ASMDB_DIRT*> children;
    index_cache->get_children(children);
    for (const ASMDB_DIRT* child : children)
        if (child->get_index() == static_cast<long32>(block_type)) {
            ddata = child;
            break;
        }
    ASMGX_CHECK(ddata != NULL);
    const ulong32 length = ddata->get_num_elements();
    for (ulong32 i = 0; i < length; ++i) {
        const unsigned int gid = ddata->get_element(i);
        ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
        (*gid_map)[gid] = i;
    }
    ASMGX_CHECK(gid_map->size() == length);
}

ASMDB_ARCH_GROUP_BLOCK_TYPE
ASMGX_MODEL_BASE_SHARED::get_container_block_type(ASMDB_ARCH_GROUP_BLOCK_TYPE type) {
    const int container = container_of(static_cast<int>(type));
    if (container < 0)
        ASMGX_ERROR("Unsupported hssi component type");
    return BT(container);
}

void ASMGX_MODEL_BASE_SHARED::build_conversion_maps(bool with_paired_pll_maps) {
    const DEV_DIE_INFO* die_info = die_info_of_proxy();
    ASMGX_CHECK(die_info != NULL);
    const DKRN_DIE_INFO* krn = die_info->get_krn_die_info();
    ASMGX_CHECK(krn != NULL);
    const DKRN_PLACE_INFO* place_info = krn->get_place_info();

    // One paired or sibling map of a block type: the gid at the offset location must share the channel.
    auto build_pair_map = [&](CONVERSION_MAP_CACHE* conv_map_cache, const GID_MAP* gid_map,
                              const PAIR_RULE& rule) {
        const ASMDB_ARCH_GROUP_BLOCK_TYPE paired_type = BT(rule.paired);
        ASMGX_CHECK((*conv_map_cache)[paired_type] == NULL);
        if (die_info->get_number_of_elements(rule.element) == 0)
            ASMGX_ERROR("paired_desc != NULL");
        auto paired_iter = this->m_gidmap_block_cache.find(paired_type);
        ASMGX_CHECK(paired_iter != this->m_gidmap_block_cache.end());
        const GID_MAP* paired_gid_map = paired_iter->second.get();
        ASMGX_CHECK(paired_gid_map != NULL);
        auto map = std::make_unique<CONVERSION_MAP>();
        for (const auto& entry : *gid_map) {
            const unsigned int gid = entry.first;
            DEV_LOCATION loc;
            die_info->get_location(gid, loc);
            loc[DEV_LOCATION_Z] = loc[DEV_LOCATION_Z] + rule.offset;
            const unsigned int paired_gid = die_info->get_global_id(loc, rule.element);
            ASMGX_CHECK(paired_gid != DEV_ILLEGAL_GLOBAL_ID);
            long32 channel_index = -1;
            long32 paired_channel_index = -1;
            ASMGX_CHECK(die_info->get_int_data(gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel_index));
            ASMGX_CHECK(die_info->get_int_data(paired_gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID,
                                               &paired_channel_index));
            ASMGX_CHECK(channel_index == paired_channel_index);
            auto paired_gidmap_iter = paired_gid_map->find(paired_gid);
            ASMGX_CHECK(paired_gidmap_iter != paired_gid_map->end());
            (*map)[static_cast<long32>(entry.second)] = static_cast<long32>(paired_gidmap_iter->second);
        }
        (*conv_map_cache)[paired_type] = std::move(map);
    };

    for (const auto& block : m_gidmap_block_cache) {
        const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = block.first;
        const GID_MAP* gid_map = block.second.get();
        ASMGX_CHECK(gid_map != NULL);
        ASMGX_CHECK(this->m_index_conversion_master[block_type] == NULL);
        m_index_conversion_master[block_type] = std::make_unique<CONVERSION_MAP_CACHE>();
        CONVERSION_MAP_CACHE* conv_map_cache = m_index_conversion_master[block_type].get();

        // The container map.
        const ASMDB_ARCH_GROUP_BLOCK_TYPE container_block_type = get_container_block_type(block_type);
        if (container_block_type != block_type) {
            auto container_iter = this->m_gidmap_block_cache.find(container_block_type);
            ASMGX_CHECK(container_iter != this->m_gidmap_block_cache.end());
            const GID_MAP* container_gid_map = container_iter->second.get();
            ASMGX_CHECK(container_gid_map != NULL);
            const int container_elem_enum = container_element_of(container_block_type);
            if (container_elem_enum < 0)
                ASMGX_ERROR("Unsupported hssi component type");
            ASMGX_CHECK((*conv_map_cache)[container_block_type] == NULL);
            auto map = std::make_unique<CONVERSION_MAP>();
            for (const auto& entry : *gid_map) {
                const DKRN_PLACE_BLOCK* place_block = place_info->get_place_block(entry.first);
                ASMGX_CHECK(place_block != NULL);
                ASMGX_CHECK(place_block->is_contained());
                const DKRN_PLACE_BLOCK* container_place_block = place_block->get_container();
                ASMGX_CHECK(container_place_block != NULL);
                const int elem_enum = static_cast<int>(container_place_block->get_element_enum());
                ASMGX_CHECK(elem_enum == container_elem_enum);
                DEV_LOCATION loc;
                loc[DEV_LOCATION_X] = container_place_block->get_x();
                loc[DEV_LOCATION_Y] = container_place_block->get_y();
                loc[DEV_LOCATION_Z] = container_place_block->get_z();
                const unsigned int container_gid = die_info->get_global_id(loc, container_elem_enum);
                ASMGX_CHECK(container_gid != DEV_ILLEGAL_GLOBAL_ID);
                auto container_gidmap_iter = container_gid_map->find(container_gid);
                ASMGX_CHECK(container_gidmap_iter != container_gid_map->end());
                (*map)[static_cast<long32>(entry.second)] =
                    static_cast<long32>(container_gidmap_iter->second);
            }
            (*conv_map_cache)[container_block_type] = std::move(map);
        }

        // The channel map: the channel number within the quad (CMU and the first divider: 0).
        if (has_channel_map(block_type)) {
            ASMGX_CHECK((*conv_map_cache)[BT(BLOCK_DEFAULT)] == NULL);
            auto map = std::make_unique<CONVERSION_MAP>();
            for (const auto& entry : *gid_map) {
                long32 channel_index = 0;
                if (block_type != 69 && block_type != 241)
                    ASMGX_CHECK(die_info->get_int_data(entry.first, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID,
                                                       &channel_index));
                (*map)[static_cast<long32>(entry.second)] = channel_index;
            }
            (*conv_map_cache)[BT(BLOCK_DEFAULT)] = std::move(map);
        }

        for (const PAIR_RULE& rule : PAIRED_PLL_RULES)
            if (with_paired_pll_maps && rule.type == block_type)
                build_pair_map(conv_map_cache, gid_map, rule);
        for (const PAIR_RULE& rule : SIBLING_RULES)
            if (rule.type == block_type)
                build_pair_map(conv_map_cache, gid_map, rule);
    }
}

long32 ASMGX_MODEL_BASE_SHARED::convert_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE from,
                                              ASMDB_ARCH_GROUP_BLOCK_TYPE to) const {
    auto cache_iter = m_index_conversion_master.find(from);
    if (cache_iter == m_index_conversion_master.end())
        return -1;
    const CONVERSION_MAP_CACHE* map_cache = cache_iter->second.get();
    ASMGX_CHECK(map_cache != NULL);
    auto map_iter = map_cache->find(to);
    if (map_iter == map_cache->end())
        return -1;
    const CONVERSION_MAP* map = map_iter->second.get();
    ASMGX_CHECK(map != NULL);
    auto entry = map->find(index);
    return entry == map->end() ? -1 : entry->second;
}

const ASMGX_MODEL_BASE_SHARED::GID_MAP*
ASMGX_MODEL_BASE_SHARED::get_block_gid_map(ASMDB_ARCH_GROUP_BLOCK_TYPE type) const {
    auto cache_iter = m_gidmap_block_cache.find(type);
    ASMGX_CHECK(cache_iter != this->m_gidmap_block_cache.end());
    const GID_MAP* gid_map = cache_iter->second.get();
    ASMGX_CHECK(gid_map != NULL);
    return gid_map;
}

unsigned int ASMGX_MODEL_BASE_SHARED::get_global_id(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const {
    auto cache_iter = m_gidmap_block_cache.find(type);
    if (cache_iter == m_gidmap_block_cache.end())
        return DEV_ILLEGAL_GLOBAL_ID;
    const GID_MAP* gid_map = cache_iter->second.get();
    ASMGX_CHECK(gid_map != NULL);
    for (const auto& entry : *gid_map)
        if (static_cast<long32>(entry.second) == index)
            return entry.first;
    return DEV_ILLEGAL_GLOBAL_ID;
}

unsigned int ASMGX_MODEL_BASE_SHARED::get_container_device_gid(unsigned int gid,
                                                               DEV_ELEMENT_ENUM element) const {
    ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    const DEV_DIE_INFO* die_info = die_info_of_proxy();
    ASMGX_CHECK(die_info != NULL);
    const DKRN_PLACE_BLOCK* place_block =
        die_info->get_krn_die_info()->get_place_info()->get_place_block(gid);
    ASMGX_CHECK(place_block != NULL);
    ASMGX_CHECK(place_block->is_contained());
    const DKRN_PLACE_BLOCK* container_place_block = place_block->get_container();
    ASMGX_CHECK(container_place_block != NULL);
    if (container_place_block->get_element_enum() != element)
        return DEV_ILLEGAL_GLOBAL_ID;
    DEV_LOCATION loc;
    loc[DEV_LOCATION_X] = container_place_block->get_x();
    loc[DEV_LOCATION_Y] = container_place_block->get_y();
    loc[DEV_LOCATION_Z] = container_place_block->get_z();
    return die_info->get_global_id(loc, element);
}

unsigned int ASMGX_MODEL_BASE_SHARED::get_container_quad_for_re(unsigned int re_gid) const {
    ASMGX_CHECK(re_gid != DEV_ILLEGAL_GLOBAL_ID);
    const DEV_DIE_INFO* die_info = die_info_of_proxy();
    ASMGX_CHECK(die_info != NULL);
    if (die_info->get_number_of_elements(ELEMENT_QUAD) == 0)
        ASMGX_ERROR("quad_elem_desc != NULL");
    DEV_LOCATION re_loc;
    die_info->get_location(re_gid, re_loc);
    ASMGX_CHECK(re_loc.location_exists(DEV_LOCATION_X));
    ASMGX_CHECK(re_loc.location_exists(DEV_LOCATION_Y));
    const ulong32 num_quads = die_info->get_number_of_elements(ELEMENT_QUAD);
    for (ulong32 i = 0; i < num_quads; ++i) {
        const unsigned int quad_gid = die_info->get_global_id(ELEMENT_QUAD, i);
        ASMGX_CHECK(quad_gid != DEV_ILLEGAL_GLOBAL_ID);
        DEV_LOCATION quad_loc;
        die_info->get_location(quad_gid, quad_loc);
        ASMGX_CHECK(quad_loc.location_exists(DEV_LOCATION_X));
        ASMGX_CHECK(quad_loc.location_exists(DEV_LOCATION_Y));
        const long32 height = die_info->get_element_height(quad_gid);
        if (quad_loc[DEV_LOCATION_X] == re_loc[DEV_LOCATION_X] &&
            re_loc[DEV_LOCATION_Y] >= quad_loc[DEV_LOCATION_Y] &&
            re_loc[DEV_LOCATION_Y] <= quad_loc[DEV_LOCATION_Y] + height)
            return quad_gid;
    }
    ASMGX_ERROR("found");
}

// ---------------------------------------------------------------------------------------------------------
// The IQTXRX clock segment cache

void ASMGX_MODEL_BASE_SHARED::build_segment_usage_cache() {
    if (ASM_MODEL::s_ddb_proxy == nullptr || ASM_MODEL::s_ddb_proxy->get_basic_info() == nullptr)
        ASMGX_ERROR("basic_info != NULL");
    const DEV_DIE_INFO* die_info = die_info_of_proxy();
    ASMGX_CHECK(die_info != NULL);
    switch (static_cast<int>(ASM_MODEL::s_base_family)) {
    case 32:
    case 42:
    case 50:
        m_total_num_iqtxrxclk = 2;
        break;
    case 44:
        m_total_num_iqtxrxclk = 4;
        break;
    default:
        ASMGX_ERROR("unknown family for ASMGX_MODEL_BASE_SHARED");
    }

    const ulong32 num_iqtxrxs = die_info->get_number_of_elements(ELEMENT_IQTXRX);
    if (num_iqtxrxs == 0)
        ASMGX_ERROR("num_iqtxrxs > 0");
    for (ulong32 i = 0; i < num_iqtxrxs; ++i) {
        const unsigned int iqtxrx_gid = die_info->get_global_id(ELEMENT_IQTXRX, i);
        ASMGX_CHECK(iqtxrx_gid != DEV_ILLEGAL_GLOBAL_ID);
        DEV_LOCATION iqtxrx_loc;
        die_info->get_location(iqtxrx_gid, iqtxrx_loc);
        ASMGX_CHECK(iqtxrx_loc.location_exists(DEV_LOCATION_X));
        ASMGX_CHECK(iqtxrx_loc.location_exists(DEV_LOCATION_Y));
        ASMGX_CHECK(iqtxrx_loc.location_exists(DEV_LOCATION_INDEX));
        if (static_cast<ulong32>(iqtxrx_loc[DEV_LOCATION_INDEX]) >= m_total_num_iqtxrxclk)
            continue;
        const unsigned int quad_gid = get_container_quad_for_re(iqtxrx_gid);
        ASMGX_CHECK(quad_gid != DEV_ILLEGAL_GLOBAL_ID);
        insert_into_segment_cache(quad_gid, iqtxrx_gid, iqtxrx_loc, die_info);
    }

    const ulong32 num_iqcmus = die_info->get_number_of_elements(ELEMENT_IQCMU);
    if (num_iqcmus == 0)
        ASMGX_ERROR("num_iqcmus > 0");
    for (ulong32 i = 0; i < num_iqcmus; ++i) {
        const unsigned int iqcmu_gid = die_info->get_global_id(ELEMENT_IQCMU, i);
        ASMGX_CHECK(iqcmu_gid != DEV_ILLEGAL_GLOBAL_ID);
        const unsigned int quad_gid = get_container_quad_for_re(iqcmu_gid);
        ASMGX_CHECK(quad_gid != DEV_ILLEGAL_GLOBAL_ID);
        std::vector<unsigned int> fanouts;
        for (ulong32 fanout : die_info->get_fanout_gids(iqcmu_gid))
            if (static_cast<int>(die_info->get_element_enum(fanout)) == ELEMENT_IQTXRX)
                fanouts.push_back(fanout);
        ASMGX_CHECK(fanouts.size() == m_total_num_iqtxrxclk);
        update_cntrl_segment_in_segment_cache(quad_gid, fanouts);
    }

    for (auto cache_iter = iqtxrx_cache.begin(); cache_iter != iqtxrx_cache.end(); ++cache_iter)
        for (ulong32 i = 0; i < m_total_num_iqtxrxclk; ++i) {
            ASMGX_CHECK(cache_iter->second.segment0_state[i] == ASMGX_SEGMENT_STATE_UNUSED);
            ASMGX_CHECK(cache_iter->second.segment1_state[i] == ASMGX_SEGMENT_STATE_UNUSED);
            ASMGX_CHECK(cache_iter->second.segment0_gid[i] != DEV_ILLEGAL_GLOBAL_ID);
            ASMGX_CHECK(cache_iter->second.segment1_gid[i] != DEV_ILLEGAL_GLOBAL_ID);
            ASMGX_CHECK(cache_iter->second.unused_dxn != ASMGX_SEGMENT_BUFFER_INVALID);
        }
}

void ASMGX_MODEL_BASE_SHARED::insert_into_segment_cache(unsigned int quad_gid, unsigned int iqtxrx_gid,
                                                        const DEV_LOCATION& iqtxrx_loc,
                                                        const DEV_DIE_INFO* die_info) {
    ASMGX_CHECK(quad_gid != DEV_ILLEGAL_GLOBAL_ID);
    ASMGX_CHECK(iqtxrx_gid != DEV_ILLEGAL_GLOBAL_ID);
    ASMGX_CHECK(iqtxrx_loc.location_exists(DEV_LOCATION_INDEX));
    const ulong32 iqtxrx_index = static_cast<ulong32>(iqtxrx_loc[DEV_LOCATION_INDEX]);
    ASMGX_CHECK(iqtxrx_index < m_total_num_iqtxrxclk);
    auto quad = iqtxrx_cache.find(quad_gid);
    if (quad == iqtxrx_cache.end()) {
        SEGMENT_ENTRY entry;
        entry.segment0_state.assign(m_total_num_iqtxrxclk, ASMGX_SEGMENT_STATE_UNUSED);
        entry.segment1_state.assign(m_total_num_iqtxrxclk, ASMGX_SEGMENT_STATE_UNUSED);
        entry.segment0_gid.assign(m_total_num_iqtxrxclk, DEV_ILLEGAL_GLOBAL_ID);
        entry.segment1_gid.assign(m_total_num_iqtxrxclk, DEV_ILLEGAL_GLOBAL_ID);
        entry.segment0_gid[iqtxrx_index] = iqtxrx_gid;
        iqtxrx_cache.emplace(quad_gid, std::move(entry));
        return;
    }
    ASMGX_CHECK(quad->second.segment1_gid[iqtxrx_index] == DEV_ILLEGAL_GLOBAL_ID);
    if (quad->second.segment0_gid[iqtxrx_index] == DEV_ILLEGAL_GLOBAL_ID) {
        quad->second.segment0_gid[iqtxrx_index] = iqtxrx_gid;
        return;
    }
    DEV_LOCATION temp_loc;
    die_info->get_location(quad->second.segment0_gid[iqtxrx_index], temp_loc);
    ASMGX_CHECK(temp_loc.location_exists(DEV_LOCATION_X));
    ASMGX_CHECK(temp_loc.location_exists(DEV_LOCATION_Y));
    ASMGX_CHECK(temp_loc.location_exists(DEV_LOCATION_INDEX));
    ASMGX_CHECK(temp_loc[DEV_LOCATION_X] == iqtxrx_loc[DEV_LOCATION_X]);
    ASMGX_CHECK(temp_loc[DEV_LOCATION_INDEX] == iqtxrx_loc[DEV_LOCATION_INDEX]);
    if (temp_loc[DEV_LOCATION_Y] >= iqtxrx_loc[DEV_LOCATION_Y]) {
        quad->second.segment1_gid[iqtxrx_index] = quad->second.segment0_gid[iqtxrx_index];
        quad->second.segment0_gid[iqtxrx_index] = iqtxrx_gid;
    } else {
        quad->second.segment1_gid[iqtxrx_index] = iqtxrx_gid;
    }
}

void ASMGX_MODEL_BASE_SHARED::update_cntrl_segment_in_segment_cache(
    unsigned int quad_gid, const std::vector<unsigned int>& fanouts) {
    ASMGX_CHECK(fanouts.size() > 0);
    ASMGX_CHECK(quad_gid != DEV_ILLEGAL_GLOBAL_ID);
    ulong32 line = 0;
    ulong32 side = 0;
    convert_gid_to_iqtxrxclk_index(quad_gid, fanouts[0], &line, &side);
    for (unsigned int fanout : fanouts) {
        ulong32 temp_segment_index = 0;
        convert_gid_to_iqtxrxclk_index(quad_gid, fanout, &line, &temp_segment_index);
        if (side == 0)
            ASMGX_CHECK(temp_segment_index == 0);
        else
            ASMGX_CHECK(temp_segment_index == 1);
    }
    ASMGX_CHECK(!iqtxrx_cache.empty());
    auto quad = iqtxrx_cache.find(quad_gid);
    ASMGX_CHECK(quad != iqtxrx_cache.end());
    const ASMGX_SEGMENT_ENUM dxn = side == 0 ? ASMGX_SEGMENT_DXN_UP : ASMGX_SEGMENT_DXN_DOWN;
    ASMGX_CHECK((quad->second.unused_dxn == ASMGX_SEGMENT_BUFFER_INVALID) ||
                (quad->second.unused_dxn == dxn));
    quad->second.unused_dxn = dxn;
}

void ASMGX_MODEL_BASE_SHARED::convert_gid_to_iqtxrxclk_index(unsigned int quad_gid, unsigned int segment_gid,
                                                             ulong32* line, ulong32* segment) const {
    ASMGX_CHECK(segment_gid != DEV_ILLEGAL_GLOBAL_ID);
    ASMGX_CHECK(quad_gid != DEV_ILLEGAL_GLOBAL_ID);
    ASMGX_CHECK(!iqtxrx_cache.empty());
    auto quad = iqtxrx_cache.find(quad_gid);
    ASMGX_CHECK(quad != iqtxrx_cache.end());
    for (ulong32 i = 0; i < m_total_num_iqtxrxclk; ++i) {
        if (quad->second.segment0_gid[i] == segment_gid) {
            *line = i;
            *segment = 0;
            return;
        }
        if (quad->second.segment1_gid[i] == segment_gid) {
            *line = i;
            *segment = 1;
            return;
        }
    }
    ASMGX_ERROR("Found IQTXRX Segment in an unexpected quad.");
}

ASMGX_SEGMENT_ENUM ASMGX_MODEL_BASE_SHARED::get_segment_state(unsigned int gid, ulong32 line,
                                                              ulong32 segment) const {
    ASMGX_CHECK(!iqtxrx_cache.empty());
    ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    auto quad = iqtxrx_cache.find(gid);
    ASMGX_CHECK(quad != iqtxrx_cache.end());
    // A line past the quad's lines would read outside the entry's arrays.
    ASMGX_CHECK(line < m_total_num_iqtxrxclk);
    ASMGX_SEGMENT_ENUM state = ASMGX_SEGMENT_INVALID;
    if (segment == 0)
        state = quad->second.segment0_state[line];
    else if (segment == 1)
        state = quad->second.segment1_state[line];
    else
        ASMGX_ERROR("Unknown VELMORIV IQTXRX segament.");
    ASMGX_CHECK(state != ASMGX_SEGMENT_INVALID);
    return state;
}

void ASMGX_MODEL_BASE_SHARED::use_segment(unsigned int gid, unsigned int segment_gid,
                                          ASMGX_SEGMENT_ENUM state) {
    ASMGX_CHECK(!iqtxrx_cache.empty());
    ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    auto quad = iqtxrx_cache.find(gid);
    ASMGX_CHECK(quad != iqtxrx_cache.end());
    ulong32 line = 0;
    ulong32 segment = 0;
    convert_gid_to_iqtxrxclk_index(gid, segment_gid, &line, &segment);
    if (segment == 1)
        quad->second.segment1_state[line] = state;
    else
        quad->second.segment0_state[line] = state;
}

ASMGX_SEGMENT_ENUM ASMGX_MODEL_BASE_SHARED::get_unused_dxn(unsigned int quad_gid) const {
    ASMGX_CHECK(!iqtxrx_cache.empty());
    ASMGX_CHECK(quad_gid != DEV_ILLEGAL_GLOBAL_ID);
    auto quad = iqtxrx_cache.find(quad_gid);
    ASMGX_CHECK(quad != iqtxrx_cache.end());
    return quad->second.unused_dxn;
}

void ASMGX_MODEL_BASE_SHARED::locate_in_gid_map(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE* type,
                                                long32* index) const {
    auto cache_iter = m_gidmap_block_cache.find(*type);
    if (cache_iter == m_gidmap_block_cache.end()) {
        *index = -1;
        *type = BT(0);
        return;
    }
    const GID_MAP* gid_map = cache_iter->second.get();
    ASMGX_CHECK(gid_map != NULL);
    auto gid_iter = gid_map->find(gid);
    if (gid_iter == gid_map->end()) {
        *index = -1;
        *type = BT(0);
        return;
    }
    *index = static_cast<long32>(gid_iter->second);
}
