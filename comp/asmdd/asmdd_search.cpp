// The module's factory: a dense table from arch-group type id to the class built for it, and the
// registry of the classes' makers by name.
#define ASMDD_SOURCE "comp/asmdd/asmdd"
#include "asmdd_util.h"

#include "bitsbase/asmdb_arch_group.h"

#include <array>
#include <cstring>
#include <map>
#include <string>

namespace {

// The three searches that list the classes; an object is allocated under the search that lists it.
enum SEARCH : int { SEARCH_MANU, SEARCH_HD, SEARCH_PL };
const char* const SEARCH_SOURCES[] = {
    "comp/asmdd/asmdd_velmorv_hd_dpip_smrt12ep_ag_search_manu",
    "comp/asmdd/asmdd_velmorv_hd_dpip_smrt12ep_supported_arch_groups_search_auto_asm",
    "comp/asmdd/asmdd_velmorv_pl_ffpll_supported_arch_groups_search_auto_asm",
};

// FILL_GAPS rows take only the ids of their range that no other row takes.
enum FILL : int { FILL_NONE, FILL_GAPS };

struct FACTORY_ROW {
    int first;
    int last;
    const char* name;
    SEARCH search;
    FILL fill = FILL_NONE;
};

// Type ids 3156 to 4477; the ids without a row answer null.
constexpr int FIRST_TYPE = 3156;
constexpr int LAST_TYPE = 4477;
// Taken by no class although a FILL_GAPS range holds it.
constexpr int NO_CLASS_TYPE = 3925;

const FACTORY_ROW ROWS[] = {
#include "asmdd_factory_rows.inc"
};

using DENSE = std::array<const FACTORY_ROW*, LAST_TYPE - FIRST_TYPE + 1>;

DENSE build_dense() {
    DENSE dense{};
    for (const FACTORY_ROW& row : ROWS)
        if (row.fill == FILL_NONE)
            for (int t = row.first; t <= row.last; ++t)
                dense[t - FIRST_TYPE] = &row;
    for (const FACTORY_ROW& row : ROWS)
        if (row.fill == FILL_GAPS)
            for (int t = row.first; t <= row.last; ++t)
                if (dense[t - FIRST_TYPE] == nullptr && t != NO_CLASS_TYPE)
                    dense[t - FIRST_TYPE] = &row;
    return dense;
}

const FACTORY_ROW* row_of(int type) {
    static const DENSE dense = build_dense();
    if (type < FIRST_TYPE || type > LAST_TYPE)
        return nullptr;
    return dense[type - FIRST_TYPE];
}

struct NAME_LESS {
    bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};
std::map<const char*, asmdd::GROUP_MAKER, NAME_LESS>& registry() {
    static std::map<const char*, asmdd::GROUP_MAKER, NAME_LESS> makers;
    return makers;
}

// The no-bits group: a plain group that subscribes to no phase.
[[maybe_unused]] const bool no_bits_registered =
    asmdd::register_group("ASM_ARCH_GROUP", asmdd::make_group<ASM_ARCH_GROUP>);

} // namespace

namespace asmdd {

bool register_group(const char* name, GROUP_MAKER maker) {
    registry()[name] = maker;
    return true;
}

GROUP_MAKER find_group_maker(const char* name) {
    const auto it = registry().find(name);
    return it != registry().end() ? it->second : nullptr;
}

} // namespace asmdd

const char* asmdd_factory_class_name(int type) {
    const FACTORY_ROW* row = row_of(type);
    return row != nullptr ? row->name : nullptr;
}

std::vector<std::pair<int, const char*>> asmdd_factory_types() {
    std::vector<std::pair<int, const char*>> types;
    for (int type = FIRST_TYPE; type <= LAST_TYPE; ++type)
        if (const FACTORY_ROW* row = row_of(type))
            types.emplace_back(type, row->name);
    return types;
}

ASM_ARCH_GROUP*
ASMDD_ARCH_GROUP::asmdd_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* asmdb_arch_group) {
    if (asmdb_arch_group == nullptr)
        return nullptr;
    const FACTORY_ROW* row = row_of(static_cast<int>(asmdb_arch_group->get_type()));
    if (row == nullptr)
        return nullptr;
    const asmdd::GROUP_MAKER maker = asmdd::find_group_maker(row->name);
    if (maker == nullptr)
        return nullptr; // a class of the table not built into the module yet
    ASM_ARCH_GROUP* group = maker(asmdb_arch_group, row->name, SEARCH_SOURCES[row->search]);
    // A null answer would read as "not a group of this module" and leave the group's settings unwritten.
    if (group == nullptr)
        ASMDD_ERROR_AT(SEARCH_SOURCES[row->search], "out of memory: the setting writer cannot be allocated");
    return group;
}
