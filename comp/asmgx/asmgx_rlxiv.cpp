// The RLX IV model: the shared base with the family's block types, the physical location record, the
// conversions by connection relation, the octal and orphan PCS maps and the IQ-tap map.
#define ASMGX_SOURCE "comp/asmgx/asmgx_rlxiv"
#include "asmgx_util.h"

#include "asmcc_proxy_export.h"
#include "asmgx_rlxiv_export.h"
#include "atomnet/cdb_atom_node.h"
#include "bitsbase/asmdb_die.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <string>

using namespace asmgx;

namespace {

// The RLX IV block types whose gid maps always load, in load order.
const std::vector<int> RLXIV_BLOCK_TYPES = {66,  69,  219, 218, 221, 220, 223, 222, 228, 230, 234,
                                            239, 241, 240, 73,  72,  231, 243, 232, 233, 254, 255};

constexpr int E_PCS_ORPHAN = 792;
constexpr int E_FB_MUX = 796;
constexpr int E_IQ_CORE_MUX = 704;
constexpr int E_IQ_CORE_MUX_ROW = 705;
constexpr int E_IQTAP_CENTER = 807;
constexpr int E_IQTAP_CORNER = 808;
constexpr int BLOCK_PCS_OCTAL = 255;
constexpr int BLOCK_PCS_ORPHAN = 256;
constexpr int DIE_INT_ID = 22;
constexpr int DIE_INT_QUAD_KIND = 20;

const CFG_KNOWN_SWITCHES s_known_switches{"asmgx_debug_iqtap"};

const DEV_DIE_INFO* die_info_of_proxy() {
    return ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_die_info() : nullptr;
}
const DEV_BASIC_INFO* basic_info_of_proxy() {
    return ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_basic_info() : nullptr;
}

// The half of the die's X range (location kind 13, integer 1).
long32 die_half_x(const DEV_BASIC_INFO* basic_info) {
    const DEV_LOCATION_DESC* loc_desc = basic_info->get_location_by_enum(DEV_LOCATION_X);
    ASMGX_CHECK(loc_desc != NULL);
    return loc_desc->get_int_data(1) / 2;
}

long32 coordinate(const DEV_DIE_INFO* die_info, unsigned int gid, int kind) {
    DEV_LOCATION loc;
    die_info->get_location(gid, loc);
    return loc[DEV_LOCATION_ENUM(kind)];
}

// The relation that converts source_type blocks into dest_type blocks; null for a pair without one.
const char* relation_name(int dest_type, int source_type, ASMGX_ATOM_INFO::ASMGX_QUAD_TYPE quad_type) {
    struct RELATION {
        int dest;
        int source;
        const char* name;
    };
    static const RELATION RELATIONS[] = {
        {257, 66, "quad_to_pma_quad"},
        {257, 69, "cmu_to_pma_quad"},
        {257, 73, "refclk_div_to_pma_quad"},
        {257, 218, "rx_pcs_to_pma_quad"},
        {257, 219, "tx_pcs_to_pma_quad"},
        {257, 220, "rx_pma_to_pma_quad"},
        {257, 221, "tx_pma_to_pma_quad"},
        {257, 222, "cntrl_rx_pma_to_pma_quad"},
        {257, 223, "cntrl_tx_pma_to_pma_quad"},
        {257, 230, "hssi_cdr_pll_to_pma_quad"},
        {257, 234, "hssi_cntrl_pll_to_pma_quad"},
        {257, 239, "chnl_regular_clkdiv_to_pma_quad"},
        {257, 240, "cntrl_enhanced_clkdiv_to_pma_quad"},
        {257, 241, "cntrl_regular_clkdiv_to_pma_quad"},
        {231, 228, "pcie_hip_to_lc_tank"},
        {231, 231, "lc_tank_to_lc_tank"},
        {231, 232, "lc_pll_to_lc_tank"},
        {231, 233, "lc_cmu_to_lc_tank"},
        {231, 243, "lc_clkdiv_to_lc_tank"},
        {254, 218, "rx_pcs_to_iqtxrx"},
        {254, 219, "tx_pcs_to_iqtxrx"},
        {254, 220, "rx_pma_to_iqtxrx"},
        {254, 221, "tx_pma_to_iqtxrx"},
        {254, 222, "cntrl_rx_pma_to_iqtxrx"},
        {254, 223, "cntrl_tx_pma_to_iqtxrx"},
        {254, 240, "cntrl_enhanced_clkdiv_to_iqtxrx"},
    };
    if (dest_type == 257 && source_type == 228) {
        if (quad_type == ASMGX_ATOM_INFO::ASMGX_UQ)
            return "pcie_hip_to_pma_quad_up";
        if (quad_type == ASMGX_ATOM_INFO::ASMGX_DQ)
            return "pcie_hip_to_pma_quad_dn";
        ASMGX_ERROR("(quad_type == ASMGX_ATOM_INFO::ASMGX_UQ) || (quad_type == ASMGX_ATOM_INFO::ASMGX_DQ)");
    }
    for (const RELATION& relation : RELATIONS)
        if (relation.dest == dest_type && relation.source == source_type)
            return relation.name;
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Construction

ASMGX_RLXIV_MODEL::ASMGX_RLXIV_MODEL() {
    ASM_MODEL::register_gx_model(this);
    for (int type : RLXIV_BLOCK_TYPES)
        load_gid_map(BT(type));
    const DEV_BASIC_INFO* basic_info = basic_info_of_proxy();
    const DEV_DIE_INFO* die_info = die_info_of_proxy();
    ASMGX_CHECK(basic_info != NULL);
    ASMGX_CHECK(die_info != NULL);
    // Orphan PCS blocks and feedback multiplexers exist on some dies only.
    const DEV_ELEMENT_DESC* elem_desc = basic_info->get_element_by_enum(E_PCS_ORPHAN);
    ASMGX_CHECK(elem_desc != NULL);
    if (die_info->get_number_of_elements(elem_desc) != 0)
        load_gid_map(BT(BLOCK_PCS_ORPHAN));
    load_gid_map(BT(257));
    load_gid_map(BT(258));
    elem_desc = basic_info->get_element_by_enum(E_FB_MUX);
    ASMGX_CHECK(elem_desc != NULL);
    if (die_info->get_number_of_elements(elem_desc) != 0)
        load_gid_map(BT(290));
    load_gid_map(BT(261));
    load_gid_map(BT(260));
    load_gid_map(BT(259));
    build_conversion_maps();
    build_pcs_to_physical_pcs_conversion_map();
    build_iqtap_conversion_maps();
    build_segment_usage_cache();
}

void ASMGX_RLXIV_MODEL::build_pcs_to_physical_pcs_conversion_map() {
    const DEV_DIE_INFO* die_info = die_info_of_proxy();
    ASMGX_CHECK(die_info != NULL);
    const ASMDB_HSSI_GID_LOCATION_SORT_FN by_location(*die_info);
    auto sorted_gids = [&](const GID_MAP& map) {
        std::vector<unsigned int> gids;
        for (const auto& entry : map)
            gids.push_back(entry.first);
        std::sort(gids.begin(), gids.end(), by_location);
        return gids;
    };
    auto block_iter = m_gidmap_block_cache.find(BT(BLOCK_PCS_OCTAL));
    ASMGX_CHECK(block_iter != this->m_gidmap_block_cache.end());
    const GID_MAP* octal_gid_map = block_iter->second.get();
    ASMGX_CHECK(octal_gid_map != NULL);
    const std::vector<unsigned int> octals = sorted_gids(*octal_gid_map);
    const GID_MAP* orphan_gid_map = nullptr;
    std::vector<unsigned int> orphans;
    auto orphan_iter = m_gidmap_block_cache.find(BT(BLOCK_PCS_ORPHAN));
    if (orphan_iter != m_gidmap_block_cache.end()) {
        orphan_gid_map = orphan_iter->second.get();
        ASMGX_CHECK(orphan_gid_map != NULL);
        orphans = sorted_gids(*orphan_gid_map);
    }
    const std::size_t per_octal = octals.empty() ? 0 : 8;
    const std::size_t per_orphan = orphans.empty() ? 0 : 4;

    for (int logical_type : {218, 219}) {
        CONVERSION_MAP_CACHE* conv_map_cache = m_index_conversion_master[BT(logical_type)].get();
        ASMGX_CHECK(conv_map_cache != NULL);
        block_iter = m_gidmap_block_cache.find(BT(logical_type));
        ASMGX_CHECK(block_iter != this->m_gidmap_block_cache.end());
        const GID_MAP* logical_gid_map = block_iter->second.get();
        ASMGX_CHECK(logical_gid_map != NULL);
        const std::vector<unsigned int> logical = sorted_gids(*logical_gid_map);
        // The sorted logical blocks are read as consecutive groups: an octal's eight, then an orphan's
        // four, then the next octal's, and so on. A list too short for the groups is refused rather
        // than read past its end.
        const std::size_t needed = per_octal * octals.size() + per_orphan * orphans.size();
        if (logical.size() < needed)
            ASMGX_ERROR("logical PCS blocks do not fill the octal and orphan PCS groups");
        auto index_in = [](const GID_MAP& map, unsigned int gid, const char* text) {
            auto gidmap_iter = map.find(gid);
            if (gidmap_iter == map.end())
                ASMGX_ERROR(text);
            return static_cast<long32>(gidmap_iter->second);
        };
        auto octal_map = std::make_unique<CONVERSION_MAP>();
        auto orphan_map = std::make_unique<CONVERSION_MAP>();
        std::size_t next = 0;
        const std::size_t groups = std::max(octals.size(), orphans.size());
        for (std::size_t k = 0; k < groups; ++k) {
            if (k < octals.size()) {
                const long32 octal = index_in(*octal_gid_map, octals[k], "gidmap_iter != last_gidmap");
                for (std::size_t i = 0; i < per_octal; ++i, ++next)
                    (*octal_map)[index_in(*logical_gid_map, logical[next],
                                          "gidmap_iter != last_logical_gidmap")] = octal;
            }
            if (k < orphans.size()) {
                const long32 orphan = index_in(*orphan_gid_map, orphans[k], "gidmap_iter != last_gidmap");
                for (std::size_t i = 0; i < per_orphan; ++i, ++next)
                    (*orphan_map)[index_in(*logical_gid_map, logical[next],
                                           "gidmap_iter != last_logical_gidmap")] = orphan;
            }
        }
        ASMGX_CHECK((*conv_map_cache)[BT(BLOCK_PCS_OCTAL)] == NULL);
        (*conv_map_cache)[BT(BLOCK_PCS_OCTAL)] = std::move(octal_map);
        if (!orphans.empty()) {
            ASMGX_CHECK((*conv_map_cache)[BT(BLOCK_PCS_ORPHAN)] == NULL);
            (*conv_map_cache)[BT(BLOCK_PCS_ORPHAN)] = std::move(orphan_map);
        }
    }
}

void ASMGX_RLXIV_MODEL::build_iqtap_conversion_maps() {
    const bool debug = cfg_is_on("asmgx_debug_iqtap", false);
    const DEV_DIE_INFO* die_info = die_info_of_proxy();
    const DEV_BASIC_INFO* basic_info = basic_info_of_proxy();
    ASMGX_CHECK(die_info != NULL);
    ASMGX_CHECK(basic_info != NULL);
    const long32 half = die_half_x(basic_info);
    auto x_of = [&](unsigned int gid) { return coordinate(die_info, gid, DEV_LOCATION_X); };
    auto y_of = [&](unsigned int gid) { return coordinate(die_info, gid, DEV_LOCATION_Y); };
    auto instances = [&](int element, const char* illegal_text) {
        const DEV_ELEMENT_DESC* elem_desc = basic_info->get_element_by_enum(element);
        ASMGX_CHECK(elem_desc != NULL);
        std::vector<unsigned int> gids;
        const ulong32 count = die_info->get_number_of_elements(elem_desc);
        for (ulong32 i = 0; i < count; ++i) {
            const unsigned int gid = die_info->get_global_id(elem_desc, i);
            if (gid == DEV_ILLEGAL_GLOBAL_ID)
                ASMGX_ERROR(illegal_text);
            gids.push_back(gid);
        }
        return gids;
    };
    auto record = [&](unsigned int mux, unsigned int tap) {
        m_iqtap_map[mux] = tap;
        if (debug)
            asmgx_debug("IQTAP_DEBUG: %s --> %s", die_info->get_location_name(mux).c_str(),
                        die_info->get_location_name(tap).c_str());
    };
    // A tap on the other side of the die's middle is not taken; one exactly at the middle serves neither.
    auto same_side = [&](bool right, unsigned int tap) {
        return right ? x_of(tap) > half : x_of(tap) < half;
    };

    const std::vector<unsigned int> row_muxes =
        instances(E_IQ_CORE_MUX_ROW, "iqcoremux_gid != DEV_ILLEGAL_GLOBAL_ID");
    long32 top_y = -1, bottom_y = -1, center_y = -1;
    for (unsigned int gid : row_muxes) {
        const long32 y = y_of(gid);
        top_y = top_y == -1 ? y : std::max(top_y, y);
        bottom_y = bottom_y == -1 ? y : std::min(bottom_y, y);
    }
    for (unsigned int gid : row_muxes) {
        const long32 y = y_of(gid);
        if (y != center_y && y < top_y && y > bottom_y)
            center_y = y;
    }
    const std::vector<unsigned int> corner_taps =
        instances(E_IQTAP_CORNER, "iqtap_gid != DEV_ILLEGAL_GLOBAL_ID");
    long32 tap_top_y = -1, tap_bottom_y = -1;
    for (unsigned int gid : corner_taps) {
        const long32 y = y_of(gid);
        tap_top_y = tap_top_y == -1 ? y : std::max(tap_top_y, y);
        tap_bottom_y = tap_bottom_y == -1 ? y : std::min(tap_bottom_y, y);
    }
    std::vector<unsigned int> center_taps;
    auto centers = [&]() -> const std::vector<unsigned int>& {
        if (center_taps.empty())
            center_taps = instances(E_IQTAP_CENTER, "iqtap_gid != DEV_ILLEGAL_GLOBAL_ID");
        return center_taps;
    };
    for (unsigned int gid : row_muxes) {
        const bool right = x_of(gid) > half;
        const long32 y = y_of(gid);
        const long32 top_corner_y = top_y, bottom_corner_y = bottom_y;
        ASMGX_CHECK((y == top_corner_y) || (y == bottom_corner_y) || (y == center_y));
        const bool center = y == center_y;
        for (unsigned int tap : center ? centers() : corner_taps) {
            const long32 y2 = y_of(tap);
            if (!center) {
                const long32 tap_bottom_corner_y = tap_bottom_y, tap_top_corner_y = tap_top_y;
                ASMGX_CHECK((y2 == tap_bottom_corner_y) || (y2 == tap_top_corner_y));
            }
            if (!same_side(right, tap))
                continue;
            if (!center && !((y == top_y && y2 == tap_top_y) || (y == bottom_y && y2 == tap_bottom_y)))
                continue;
            record(gid, tap);
            break;
        }
    }
    for (unsigned int gid : instances(E_IQ_CORE_MUX, "iqcoremux_gid != DEV_ILLEGAL_GLOBAL_ID")) {
        const bool right = x_of(gid) > half;
        for (unsigned int tap : centers())
            if (same_side(right, tap)) {
                record(gid, tap);
                break;
            }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Location and conversion

void ASMGX_RLXIV_MODEL::get_physical_hssi_information(unsigned int gid, ASMGX_ATOM_INFO& info) const {
    const DEV_DIE_INFO* die_info = die_info_of_proxy();
    const DEV_BASIC_INFO* basic_info = basic_info_of_proxy();
    ASMGX_CHECK(die_info != NULL);
    ASMGX_CHECK(basic_info != NULL);
    info.element = die_info->get_element_enum(gid);
    long32 phys_impl_temp = 0;
    if (!die_info->get_int_data(gid, 0, &phys_impl_temp))
        ASMGX_ERROR("s_ddb_proxy->get_die_info()->get_int_data(gid, DEV_DIE_INFO_INT_PHYS_IMPL_ENUM, "
                    "&phys_impl_temp)");
    info.phys_impl = phys_impl_temp;
    const long32 half = die_half_x(basic_info);
    ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    info.upper_half = coordinate(die_info, gid, DEV_LOCATION_X) >= half;

    auto channel_of = [&](unsigned int g) {
        long32 channel = -1;
        if (!die_info->get_int_data(g, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel))
            ASMGX_ERROR(g == gid ? "s_ddb_proxy->get_die_info()->get_int_data(gid, "
                                   "DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel)"
                                 : "s_ddb_proxy->get_die_info()->get_int_data(temp, "
                                   "DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel)");
        return channel;
    };
    auto is_cmu_of = [&](unsigned int g) {
        bool is_cmu = false;
        if (!die_info->get_bool_data(g, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &is_cmu))
            ASMGX_ERROR(g == gid ? "s_ddb_proxy->get_die_info()->get_bool_data(gid, "
                                   "DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &is_cmu)"
                                 : "s_ddb_proxy->get_die_info()->get_bool_data(temp, "
                                   "DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &is_cmu)");
        return is_cmu;
    };
    auto quad_type_of = [&](unsigned int quad_gid) {
        long32 kind = 0;
        if (!die_info->get_int_data(quad_gid, DIE_INT_QUAD_KIND, &kind))
            return ASMGX_ATOM_INFO::ASMGX_QUAD_WITHOUT_KIND;
        if (kind == 16)
            return ASMGX_ATOM_INFO::ASMGX_UQ;
        if (kind == 17)
            return ASMGX_ATOM_INFO::ASMGX_DQ;
        ASMGX_ERROR("Unable to determine quad type");
    };
    // The quad of an element inside one, and the quad's kind.
    auto locate_quad = [&](unsigned int g) {
        const unsigned int quad_gid = get_container_device_gid(g, DEV_ELEMENT_ENUM(ELEMENT_QUAD));
        info.quad = get_index(quad_gid, BT(BLOCK_QUAD));
        info.quad_type = quad_type_of(quad_gid);
    };
    auto set_channel = [&](long32 n, bool is_cmu) {
        info.channel = is_cmu ? -1 : n;
        info.cmu_channel = is_cmu ? n : -1;
    };
    const int element = static_cast<int>(info.element);
    const int impl = info.phys_impl;
    auto id_of = [&](unsigned int g, const char* text) {
        long32 quad = -1;
        if (!die_info->get_int_data(g, DIE_INT_ID, &quad))
            ASMGX_ERROR(text);
        return quad;
    };
    if (element == ELEMENT_QUAD) {
        set_channel(-1, false);
        info.quad = get_index(gid, BT(BLOCK_QUAD));
        info.quad_type = quad_type_of(gid);
        return;
    }
    if (element == 589 || element == 695 || element == 697) {
        info.quad_type = ASMGX_ATOM_INFO::ASMGX_QUAD_UNDETERMINED;
        info.quad = id_of(gid, "die_info->get_int_data(gid, DEV_DIE_INFO_INT_ID, &quad)");
        set_channel(-1, false);
        return;
    }
    if (((element == 194 || element == 587) && impl == 474) || (element == 696 && impl == 468)) {
        info.quad_type = ASMGX_ATOM_INFO::ASMGX_QUAD_UNDETERMINED;
        const unsigned int quad_gid = get_container_device_gid(gid, DEV_ELEMENT_ENUM(697));
        info.quad = id_of(quad_gid, "die_info->get_int_data(quad_gid, DEV_DIE_INFO_INT_ID, &quad)");
        set_channel(-1, false);
        return;
    }
    if (element == 163 && (impl == 461 || impl == 462 || impl == 463)) {
        const long32 n = channel_of(gid);
        set_channel(n, is_cmu_of(gid));
        locate_quad(gid);
        return;
    }
    if (element == 194 || element == 692 || element == 694 || element == 696) {
        const long32 n = channel_of(gid);
        if (is_cmu_of(gid)) {
            const long32 phys_impl = impl;
            if (!(phys_impl == 470 || phys_impl == 459 || phys_impl == 465 || phys_impl == 466))
                ASMGX_ERROR(
                    "(phys_impl == DEV_PHYS_IMPL_HSSI_CENTRAL) || (phys_impl == DEV_PHYS_IMPL_CENTRAL) || "
                    "(phys_impl == DEV_PHYS_IMPL_CENTRAL_ENHANCED) || (phys_impl == "
                    "DEV_PHYS_IMPL_CENTRAL_REGULAR)");
            set_channel(n, true);
        } else {
            const long32 phys_impl = impl;
            if (!(phys_impl == 469 || phys_impl == 458 || phys_impl == 464))
                ASMGX_ERROR(
                    "(phys_impl == DEV_PHYS_IMPL_HSSI_CDR) || (phys_impl == DEV_PHYS_IMPL_REGULAR) || "
                    "(phys_impl == DEV_PHYS_IMPL_CHANNEL_REGULAR)");
            set_channel(n, false);
        }
        locate_quad(gid);
        return;
    }
    if (element == 691 || element == 693) {
        set_channel(channel_of(gid), false);
        locate_quad(gid);
        return;
    }
    if (element == 1725) {
        set_channel(channel_of(gid), true);
        locate_quad(gid);
        return;
    }
    if (element == 587 && impl == 459) {
        set_channel(-1, false);
        locate_quad(gid);
        return;
    }
    if (element == 599 || element == 600 || element == 602) {
        const unsigned int temp = get_container_device_gid(gid, DEV_ELEMENT_ENUM(163));
        const long32 n = channel_of(temp);
        set_channel(n, is_cmu_of(temp));
        locate_quad(temp);
        return;
    }
    // 792 and 794 are not among the elements located by their own id.
    if (element == 790 || element == 791 || element == 793 || element == 795) {
        info.quad_type = ASMGX_ATOM_INFO::ASMGX_QUAD_UNDETERMINED;
        info.quad = -1;
        set_channel(-1, false);
        return;
    }
    ASMGX_ERROR("Unhandled atom");
}

long32 ASMGX_RLXIV_MODEL::convert_index(long32 source_index, ASMDB_ARCH_GROUP_BLOCK_TYPE source_type,
                                        ASMDB_ARCH_GROUP_BLOCK_TYPE dest_type,
                                        ASMGX_ATOM_INFO::ASMGX_QUAD_TYPE quad_type) const {
    ASMGX_CHECK(source_index != -1);
    ASMGX_CHECK(source_type != BLOCK_NO_TYPE);
    ASMGX_CHECK(dest_type != BLOCK_NO_TYPE);
    const int dest = static_cast<int>(dest_type);
    const int source = static_cast<int>(source_type);
    if (dest == 257 || dest == 231 || dest == 254) {
        const char* name = relation_name(dest, source, quad_type);
        if (name == nullptr)
            ASMGX_ERROR("Unsupported block type: Cannot convert the specified block type.");
        const ASMDB_DIE* die = ASM_MODEL::s_die;
        ASMGX_CHECK(die != NULL);
        const std::string relation(name);
        return die->convert_index(source_index, &relation);
    }
    if ((dest == 72 || dest == 228) && source == dest)
        return source_index;
    ASMGX_MODEL_BASE* model = ASM_MODEL::s_gx_model;
    ASMGX_CHECK(model != NULL);
    return model->get_base_shared_model()->convert_index(source_index, source_type, dest_type);
}

void ASMGX_RLXIV_MODEL::convert_iqtap_re_to_phys_iqtap(unsigned int source_gid, unsigned int* dest_gid,
                                                       long32* dest_block_index,
                                                       ASMDB_ARCH_GROUP_BLOCK_TYPE* dest_block_type) const {
    ASMGX_CHECK(dest_gid != NULL);
    ASMGX_CHECK(dest_block_type != NULL);
    ASMGX_CHECK(dest_block_index != NULL);
    ASMGX_CHECK((*dest_block_type) == BLOCK_NO_TYPE);
    ASMGX_CHECK((*dest_gid) == DEV_ILLEGAL_GLOBAL_ID);
    ASMGX_CHECK(source_gid != DEV_ILLEGAL_GLOBAL_ID);
    const DEV_DIE_INFO* die_info = die_info_of_proxy();
    ASMGX_CHECK(die_info != NULL);
    auto tap_iter = m_iqtap_map.find(source_gid);
    ASMGX_CHECK(tap_iter != this->m_iqtap_map.end());
    *dest_gid = tap_iter->second;
    ASMGX_CHECK((*dest_gid) != DEV_ILLEGAL_GLOBAL_ID);
    const DEV_ELEMENT_DESC* phys_elem_desc = die_info->get_element_desc(*dest_gid);
    ASMGX_CHECK(phys_elem_desc != NULL);
    const int element = static_cast<int>(phys_elem_desc->get_element_enum());
    if (element == E_IQTAP_CENTER)
        *dest_block_type = BT(259);
    else if (element == E_IQTAP_CORNER)
        *dest_block_type = BT(260);
    else
        ASMGX_ERROR("expected a CENTER or CORNER IQ_TAP physical element");
    *dest_block_index = get_index(*dest_gid, *dest_block_type);
}

// ---------------------------------------------------------------------------------------------------------
// Atoms

long32 ASMGX_RLXIV_MODEL::convert_cmu_index(long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE type,
                                            ASMDB_ARCH_GROUP_BLOCK_TYPE container) const {
    return convert_index(index, type, container, ASMGX_ATOM_INFO::ASMGX_QUAD_UNDETERMINED);
}

void ASMGX_RLXIV_MODEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    process_shared_atom(atom);
    map_atom_ports(atom);
}

void ASMGX_RLXIV_MODEL::get_index_and_type(const CDB_ATOM_NODE* atom, long32* index,
                                           ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const {
    using N = CDB_ATOM_NODE;
    static const std::vector<KIND_BLOCKS> KINDS = {
        {&N::is_hssi_rx_pcs, nullptr, {{-1, 218}}},
        {&N::is_hssi_tx_pcs, nullptr, {{-1, 219}}},
        {&N::is_hssi_rx_pma, "RX_PMA", {{458, 220}, {459, 222}}},
        {&N::is_hssi_tx_pma, "TX_PMA", {{458, 221}, {459, 223}}},
        {&N::is_hssi_pcie_hip, nullptr, {{-1, 228}}},
        {&N::is_hssi_clock_divider, "hssi_clock_divider", {{464, 239}, {465, 240}, {466, 241}, {468, 243}}},
        {&N::is_hssi_pll, "hssi_pll", {{469, 230}, {470, 234}, {474, 232}}},
        {&N::is_hssi_cmu, "hssi_cmu", {{459, 69}, {474, 233}}},
        {&N::is_hssi_refclk_divider, "refclk_divider", {{1, 73}}},
        {&N::is_hssi_calibration, "hssi_calibration", {{1, 72}}}};
    const unsigned int gid = static_cast<unsigned int>(atom->get_location_index());
    const int block = block_type_of_kind(atom, gid, KINDS, "Unsupported physical implementaion type for ");
    if (block >= 0)
        *type = BT(block);
    locate_in_gid_map(gid, type, index);
}

long32 ASMGX_RLXIV_MODEL::get_index(unsigned int gid, ASMDB_ARCH_GROUP_BLOCK_TYPE type) const {
    return shared_get_index(*this, gid, type, m_gidmap_block_cache);
}

void ASMGX_RLXIV_MODEL::find_input_port_type(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE block,
                                             ASMDB_ARCH_GROUP_TYPE arch, long32 port_index, long32 selection,
                                             DB_INPUT_PORT_TYPE& port, long32& index, bool& flag1,
                                             bool& flag2, bool& flag3) const {
    find_shared_input_port_type(atom, block, arch, port_index, selection, port, index, flag1, flag2, flag3);
}
