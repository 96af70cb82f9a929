// The MAC model: one single-MAC model per DSP block, the dispatch of the multiplier and mac_out atoms
// to the model of their block, and the look-ups of the DSP setting groups.
#include "asmmac_legacy_util.h"

#include "asmmac_calvex_export.h"

#include "asmcc_const_cache_export.h"
#include "asmcc_proxy_export.h"
#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomnet/cdb_atom_term.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "msgcore/msg_post.h"
#include "netutil/cut_mac_util.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"

#include <cstdarg>
#include <memory>
#include <string>

using namespace asmmac_legacy;

namespace {

const CFG_KNOWN_SWITCHES s_known_switches{"mac_skip_scan_chain_clock_check"};

using SECONDARY = ASM_MAC_MODEL_SPACE::MAC_SECONDARY_INPUT_INTERFACE;

// The register-control entry tables (port, physical line, row offset) of the families.
const SECONDARY TABLE_K[] = {{P(6), 0, 6}, {P(7), 0, 5}, {P(8), 0, 5}, {P(6), 1, 4},
                             {P(7), 1, 4}, {P(8), 1, 4}, {P(6), 2, 3}, {P(7), 2, 3},
                             {P(8), 2, 3}, {P(7), 3, 2}, {P(8), 3, 2}, {P(6), 3, 1}};
const SECONDARY TABLE_T[] = {{P(6), 0, 3}, {P(7), 0, 3}, {P(8), 0, 3}, {P(6), 1, 2},
                             {P(7), 1, 2}, {P(8), 1, 2}, {P(6), 2, 1}, {P(7), 2, 1},
                             {P(8), 2, 1}, {P(7), 3, 0}, {P(8), 3, 0}, {P(6), 3, 0}};
const SECONDARY TABLE_P[] = {{P(6), 0, 0}, {P(7), 0, 0}, {P(8), 0, 0}};

// What each base family uses: its secondary input table, whether its models are made at construction,
// the coordinate of a multiplier's place in its row, and the name its not-yet-built models report.
struct FAMILY_ROW {
    int family;
    const SECONDARY* table;
    size_t table_size;
    bool models_at_construction;
    bool use_z_coordinate;
    const char* name;
};

#define ASMMAC_TABLE(t) t, sizeof(t) / sizeof(t[0])
const FAMILY_ROW FAMILIES[] = {{56, ASMMAC_TABLE(TABLE_K), true, false, "Korrin"},
                               {6, ASMMAC_TABLE(TABLE_T), true, false, "Tavix"},
                               {14, ASMMAC_TABLE(TABLE_P), true, true, "Parvex"},
                               {44, ASMMAC_TABLE(TABLE_P), true, true, "Parvex"},
                               {15, ASMMAC_TABLE(TABLE_P), true, false, "Parvex"},
                               {42, ASMMAC_TABLE(TABLE_T), true, true, "Grendal"},
                               {50, ASMMAC_TABLE(TABLE_T), true, true, "Grendal"},
                               {51, ASMMAC_TABLE(TABLE_T), true, true, "Grendal"},
                               {30, nullptr, 0, false, false, "Calvex"},
                               {31, nullptr, 0, false, true, "RLX"},
                               {32, nullptr, 0, false, true, "RLX"}};
#undef ASMMAC_TABLE

const FAMILY_ROW* family_row(int family) {
    for (const FAMILY_ROW& row : FAMILIES)
        if (row.family == family)
            return &row;
    return nullptr;
}

// The single-MAC models of the families other than Korrin come with their own models; until then a
// block of such a family stops here, naming the family.
[[noreturn]] void family_model_not_built(int family) {
    const FAMILY_ROW* row = family_row(family);
    const std::string text = std::string("DSP blocks of the ") + (row == nullptr ? "unknown" : row->name) +
                             " family are not assembled yet";
    ASMMAC_LEGACY_ERROR(text.c_str());
}

ASM_SINGLE_MAC_MODEL* new_family_model(const std::vector<SECONDARY>& table,
                                       bool skip_scan_chain_clock_check) {
    const int family = base_family();
    if (family == 56)
        return new ASM_SINGLE_MAC_MODEL_KRN(table, skip_scan_chain_clock_check);
    if (family == 6)
        return new ASM_SINGLE_MAC_MODEL_TVX(table, skip_scan_chain_clock_check);
    if (family_in(family, {14, 15, 44}))
        return new ASM_SINGLE_MAC_MODEL_PVX(table, skip_scan_chain_clock_check);
    if (family_in(family, {42, 50, 51}))
        return new ASM_SINGLE_MAC_MODEL_GRENDAL(table, skip_scan_chain_clock_check);
    family_model_not_built(family);
}

// The DSP blocks of a die by column (X), each with its top Y, global id and index: built once per MAC
// model, so that finding the block of a multiplier looks at one column instead of the whole die.
struct BLOCK_ENTRY {
    long long y;
    ulong32 gid;
    DEV_LOCATION location;
};
struct BLOCK_INDEX {
    const DEV_DIE_INFO* die = nullptr;
    ulong32 count = 0;
    std::map<long long, std::vector<BLOCK_ENTRY>> columns;
};

BLOCK_INDEX build_block_index(const DEV_DIE_INFO* info, ulong32 count) {
    BLOCK_INDEX index;
    index.die = info;
    index.count = count;
    for (ulong32 i = 0; i < count; ++i) {
        const ulong32 gid = info->get_global_id(262, i);
        const DEV_LOCATION loc = location_of(info, gid);
        index.columns[loc[DEV_LOCATION_X]].push_back({loc[DEV_LOCATION_Y], gid, loc});
    }
    return index;
}

// The index of the MAC model alive (the host builds one per compilation).
std::unique_ptr<BLOCK_INDEX> s_block_index;
const ASM_MAC_MODEL* s_block_index_owner = nullptr;

DEV_ELEMENT_ENUM E(int n) {
    return static_cast<DEV_ELEMENT_ENUM>(n);
}

} // namespace

void asmmac_debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    msg_local_vdebug("ASMMAC", 2, format, args);
    va_end(args);
}

// ---- construction ----

ASM_MAC_MODEL::ASM_MAC_MODEL() {
    m_skip_scan_chain_clock_check = cfg_is_on("mac_skip_scan_chain_clock_check", false);
    const DEV_BASIC_INFO* basic = ASM_MODEL::s_ddb_proxy->get_basic_info();
    m_mac_block_element = basic->get_element_by_enum(262);
    m_mac_row_element = basic->get_element_by_enum(282);
    const FAMILY_ROW* row = family_row(base_family());
    if (row == nullptr)
        ASMMAC_LEGACY_ERROR("Unexpected Family");
    m_secondary_input_interfaces.assign(row->table, row->table + row->table_size);
    if (row->models_at_construction) {
        // Built aside first, so that a failing construction leaves nothing behind.
        std::map<ulong32, std::unique_ptr<ASM_SINGLE_MAC_MODEL>> models;
        const ulong32 n = ASM_MODEL::s_ddb_proxy->get_num_elem(E(262));
        for (ulong32 i = 0; i < n; ++i)
            models[i].reset(new_family_model(m_secondary_input_interfaces, m_skip_scan_chain_clock_check));
        for (auto& entry : models)
            m_mac_models[entry.first] = entry.second.release();
    }
    m_use_z_coordinate = row->use_z_coordinate;
    if (row->models_at_construction) {
        s_block_index.reset(
            new BLOCK_INDEX(build_block_index(m_die_info, ASM_MODEL::s_ddb_proxy->get_num_elem(E(262)))));
        s_block_index_owner = this;
    }
}

ASM_MAC_MODEL::~ASM_MAC_MODEL() {
    for (auto& entry : m_mac_models)
        delete entry.second;
    if (s_block_index_owner == this) {
        s_block_index.reset();
        s_block_index_owner = nullptr;
    }
}

// ---- dispatch ----

void ASM_MAC_MODEL::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS&) {
    if (atom->is_mac_mult())
        process_atom_mac_mult(atom);
    else if (atom->is_mac_out())
        process_atom_mac_out(atom);
}

namespace {

// The location of the routing element an atom is placed on.
DEV_LOCATION atom_location(const DEV_DIE_INFO* info, const CDB_ATOM_NODE* atom) {
    const CDB_RE_NODE* re_node = atom->get_routing_element();
    ASMMAC_LEGACY_CHECK(re_node != nullptr, "re_node != NULL");
    return location_of(info, re_node->get_global_id());
}

// The mac_out that the multiplier's data output feeds (its one fan-out).
CDB_ATOM_NODE* mac_out_of(const CDB_ATOM_NODE* mult) {
    const CDB_ATOM_OTERM* atom_oterm = mult->get_output_term_by_type(OP(3), 0);
    ASMMAC_LEGACY_CHECK(asm_is_connected(atom_oterm), "asm_is_connected(atom_oterm)");
    ASMMAC_LEGACY_CHECK(atom_oterm->get_number_of_fanout() == 1, "atom_oterm->get_number_of_fanout() == 1");
    return atom_oterm->get_first_fanout()->get_my_node();
}

} // namespace

void ASM_MAC_MODEL::process_atom_mac_mult(CDB_ATOM_NODE* mult) {
    const DEV_LOCATION mult_location = atom_location(m_die_info, mult);
    const ulong32 mult_z_loc =
        static_cast<ulong32>(mult_location[m_use_z_coordinate ? DEV_LOCATION_Z : DEV_LOCATION_SUB_LOC]);
    const CUT_MAC_MODE_ENUM mode = CUT_MAC_UTIL::get_mode(mac_out_of(mult));
    ulong32 block = 0, row = 0, block_x = 0, block_y = 0;
    ASM_SINGLE_MAC_MODEL::calculate_mac_stats_for_mult(mult, mult_location, m_die_info, block, row, block_x,
                                                       block_y, mode);
    allocate_single_mac_model(block, mode)->process_atom_mac_mult(mult, row, mult_z_loc, block_x, block_y);
}

void ASM_SINGLE_MAC_MODEL::calculate_mac_stats_for_mult(const CDB_ATOM_NODE* mult,
                                                        const DEV_LOCATION& mult_location,
                                                        const DEV_DIE_INFO* info, ulong32& block,
                                                        ulong32& row, ulong32& block_x, ulong32& block_y,
                                                        CUT_MAC_MODE_ENUM mode) {
    const int family = base_family();
    if (family_in(family, {6, 14, 15, 42, 44, 50, 51, 56})) {
        const ulong32 height = mac_constant(187);
        const ulong32 n = ASM_MODEL::s_ddb_proxy->get_num_elem(E(262));
        ASMMAC_LEGACY_CHECK(n != 0, "Illegal multiplier location");
        // Only the blocks of the multiplier's column can hold it; every one of them is examined, so that
        // exactly one must.
        BLOCK_INDEX local;
        const BLOCK_INDEX* index = s_block_index.get();
        if (index == nullptr || index->die != info || index->count != n) {
            local = build_block_index(info, n);
            index = &local;
        }
        ulong32 holders = 0;
        const auto column = index->columns.find(mult_location[DEV_LOCATION_X]);
        const long long y = mult_location[DEV_LOCATION_Y];
        if (column != index->columns.end())
            for (const BLOCK_ENTRY& entry : column->second) {
                if (y < entry.y || y >= entry.y + static_cast<long long>(height))
                    continue;
                ++holders;
                block = info->get_index_of_global_id(entry.gid);
                row = ASM_MAC_MODEL::get_row_from_top(mult_location, entry.location, height);
                block_x = static_cast<ulong32>(entry.location[DEV_LOCATION_X]);
                block_y = static_cast<ulong32>(entry.location[DEV_LOCATION_Y]);
            }
        ASMMAC_LEGACY_CHECK(holders == 1, "Illegal multiplier location");
        return;
    }
    if (family_in(family, {30, 31, 32})) {
        const CDB_ATOM_NODE* mac_out = mac_out_of(mult);
        block = info->get_index_of_global_id(mac_out->get_location_index());
        const DEV_LOCATION loc = location_of(info, mac_out->get_location_index());
        block_x = static_cast<ulong32>(loc[DEV_LOCATION_X]);
        block_y = static_cast<ulong32>(loc[DEV_LOCATION_Y]);
        static const int HEIGHT_BY_MODE[] = {188, 191, 187, 189, 189, 190, 187, 192, 0, 187, 187};
        const int m = static_cast<int>(mode);
        ASMMAC_LEGACY_CHECK(m >= 0 && m <= 10 && HEIGHT_BY_MODE[m] != 0, "Unexpected Mode");
        row = ASM_MAC_MODEL::get_row_from_top(mult_location, loc, mac_constant(HEIGHT_BY_MODE[m]));
        return;
    }
    ASMMAC_LEGACY_ERROR("Unhandled device family");
}

ulong32 ASM_MAC_MODEL::get_row_from_top(DEV_LOCATION atom_location, DEV_LOCATION block_location,
                                        ulong32 height) {
    const long long top =
        static_cast<long long>(block_location[DEV_LOCATION_Y]) + height - atom_location[DEV_LOCATION_Y];
    const int family = base_family();
    if (family == 56)
        return static_cast<ulong32>(top - 2);
    if (family_in(family, {6, 14, 15, 42, 44, 50, 51}))
        return static_cast<ulong32>(top - 1);
    if (family_in(family, {30, 31, 32}))
        return static_cast<ulong32>(top);
    ASMMAC_LEGACY_ERROR("Unexpected Family");
}

void ASM_MAC_MODEL::convert_mac_out_loc_to_mac_loc(DEV_LOCATION mac_out_location, DEV_LOCATION& m) {
    const DEV_LOCATION& o = mac_out_location;
    const DEV_DIE_INFO* info = die_info();
    auto block_at = [&](const DEV_LOCATION& loc) {
        return info->get_global_id(loc, 262) != DEV_ILLEGAL_GLOBAL_ID;
    };
    const int family = base_family();
    if (family == 6) {
        m[DEV_LOCATION_X] = o[DEV_LOCATION_X];
        for (long32 i = 0; i < 4; ++i) {
            m[DEV_LOCATION_Y] = o[DEV_LOCATION_Y] - i;
            if (block_at(m))
                return;
        }
        ASMMAC_LEGACY_ERROR("found");
    }
    if (family_in(family, {14, 31, 32, 44})) {
        m[DEV_LOCATION_X] = o[DEV_LOCATION_X];
        m[DEV_LOCATION_Y] = o[DEV_LOCATION_Y];
        m[DEV_LOCATION_Z] = 0;
        return;
    }
    if (family == 15) {
        m[DEV_LOCATION_X] = o[DEV_LOCATION_X];
        m[DEV_LOCATION_Y] = o[DEV_LOCATION_Y];
        return;
    }
    if (family_in(family, {42, 50, 51})) {
        m[DEV_LOCATION_X] = o[DEV_LOCATION_X];
        m[DEV_LOCATION_Z] = 0;
        m[DEV_LOCATION_Y] = o[DEV_LOCATION_Y];
        if (block_at(m))
            return;
        m[DEV_LOCATION_Y] = o[DEV_LOCATION_Y] - 2;
        ASMMAC_LEGACY_CHECK(block_at(m), "found");
        return;
    }
    if (family == 56) {
        m[DEV_LOCATION_X] = o[DEV_LOCATION_X] - 1;
        m[DEV_LOCATION_Y] = o[DEV_LOCATION_Y];
        return;
    }
    ASMMAC_LEGACY_ERROR("Unexpected Family");
}

void ASM_MAC_MODEL::process_atom_mac_out(CDB_ATOM_NODE* mac_out) {
    const DEV_LOCATION o = atom_location(m_die_info, mac_out);
    const int family = base_family();
    ulong32 block = 0;
    ulong32 block_y = 0;
    DEV_LOCATION m;
    if (family_in(family, {6, 14, 15, 42, 44, 50, 51, 56})) {
        convert_mac_out_loc_to_mac_loc(o, m);
        const ulong32 gid = m_die_info->get_global_id(m, m_mac_block_element);
        ASMMAC_LEGACY_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID, "Illegal location");
        block = m_die_info->get_index_of_global_id(gid);
        block_y = static_cast<ulong32>(m[DEV_LOCATION_Y]);
    } else if (family_in(family, {30, 31, 32})) {
        block = static_cast<ulong32>(ASM_MODEL::s_fx_index);
    }
    // 32-bit signed arithmetic, truncating toward zero, as the output-row rules are stated.
    const long32 sub_loc = o[DEV_LOCATION_SUB_LOC];
    const long32 z = o[DEV_LOCATION_Z];
    const long32 oy = o[DEV_LOCATION_Y];
    const long32 my = m[DEV_LOCATION_Y];
    long32 row = 0;
    if (family == 56)
        row = sub_loc;
    else if (family == 6)
        row = 2 * (my + static_cast<long32>(mac_constant(187)) - oy) - 2 + sub_loc % 2;
    else if (family == 15)
        row = sub_loc % 2;
    else if (family_in(family, {14, 44}))
        row = z % 2;
    else if (family_in(family, {42, 50, 51}))
        row = z - 2 + 4 * (1 - (oy - my) / 2);
    else if (!family_in(family, {30, 31, 32}))
        ASMMAC_LEGACY_ERROR("Unexpected Family");
    const CUT_MAC_MODE_ENUM mode = CUT_MAC_UTIL::get_mode(mac_out);
    asmmac_debug("ACIDMAC: mac_index %d atom_id %d ", static_cast<int>(block),
                 static_cast<int>(mac_out->get_id()));
    allocate_single_mac_model(block, mode)->process_atom_mac_out(mac_out, block_y, static_cast<ulong32>(row));
}

ASM_SINGLE_MAC_MODEL* ASM_MAC_MODEL::allocate_single_mac_model(ulong32 block, CUT_MAC_MODE_ENUM mode) {
    const auto iter = m_mac_models.find(block);
    if (iter != m_mac_models.end())
        return iter->second;
    const int family = base_family();
    if (family == 30) {
        // The block's first atom fixes its mode class.
        ASM_SINGLE_MAC_MODEL* model =
            asmmac_new_calvex_model(static_cast<int>(mode), m_secondary_input_interfaces, m_skip_scan_chain_clock_check);
        ASMMAC_LEGACY_CHECK(model != nullptr, "Unexpect MAC Mode");
        m_mac_models[block] = model;
        return model;
    }
    if (family_in(family, {31, 32})) {
        ASM_SINGLE_MAC_MODEL* model = new ASM_SINGLE_MAC_MODEL_RLX(m_secondary_input_interfaces,
                                                                   m_skip_scan_chain_clock_check);
        m_mac_models[block] = model;
        return model;
    }
    ASMMAC_LEGACY_ERROR("Unexpect MAC Family");
}

// ---- look-ups of the setting groups ----

const ASM_SINGLE_MAC_MODEL* ASM_MAC_MODEL::find_row_model(ulong32 row, ulong32& local_row) const {
    const ulong32 gid = m_die_info->get_global_id(m_mac_row_element, row);
    const DEV_LOCATION o = location_of(m_die_info, gid);
    DEV_LOCATION m;
    convert_mac_out_loc_to_mac_loc(o, m);
    const int family = base_family();
    const long32 oy = o[DEV_LOCATION_Y];
    const long32 my = m[DEV_LOCATION_Y];
    if (family == 56)
        local_row = static_cast<ulong32>(o[DEV_LOCATION_SUB_LOC]);
    else if (family_in(family, {31, 32, 42, 50, 51}))
        local_row = static_cast<ulong32>(o[DEV_LOCATION_Z] / 2 + 2 * ((2 - oy + my) / 2) - 1);
    else if (family_in(family, {6, 14, 15, 30, 44}))
        local_row = static_cast<ulong32>(static_cast<long32>(mac_constant(187)) - oy + my - 1);
    else
        ASMMAC_LEGACY_ERROR("Illegal family.");
    const ulong32 mac_gid = m_die_info->get_global_id(m, m_mac_block_element);
    ASMMAC_LEGACY_CHECK(mac_gid != DEV_ILLEGAL_GLOBAL_ID, "mac_gid != DEV_ILLEGAL_GLOBAL_ID");
    const ulong32 mac_index = m_die_info->get_index_of_global_id(mac_gid);
    // The RLX models are made block by block, so their map is keyed, not dense.
    if (!family_in(family, {31, 32}))
        ASMMAC_LEGACY_CHECK(mac_index < m_mac_models.size(), "mac_index < m_mac_models.size()");
    const auto iter = m_mac_models.find(mac_index);
    return iter == m_mac_models.end() ? nullptr : iter->second;
}

const ASM_SINGLE_MAC_MODEL* ASM_MAC_MODEL::map_row_index_to_single_mac_model(ulong32 row,
                                                                             ulong32& local_row) const {
    const ASM_SINGLE_MAC_MODEL* model = find_row_model(row, local_row);
    ASMMAC_LEGACY_CHECK(model != nullptr, "iter != m_mac_models.end()");
    return model;
}

// ---- end of the phase ----

void ASM_MAC_MODEL::process_end_of_phase(ASMDB_SETTING_STREAMS&) {
    const int family = base_family();
    if (family_in(family, {30, 31, 32}))
        return;
    ASMMAC_LEGACY_CHECK(family_in(family, {6, 14, 15, 42, 44, 50, 51, 56}), "Unsupported family");
    const ulong32 count = static_cast<ulong32>(m_mac_models.size());
    for (ulong32 i = 0; i < count; ++i) {
        DEV_LOCATION loc = location_of(m_die_info, m_die_info->get_global_id(m_mac_block_element, i));
        const auto iter = m_mac_models.find(i);
        ASMMAC_LEGACY_CHECK(iter != m_mac_models.end(), "iter != m_mac_models.end()");
        iter->second->process_end_of_phase(loc);
    }
}
