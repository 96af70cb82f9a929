// The PCI Express hard-IP setting groups: the generic settings, the BARs, the RAM options, the RAM delay
// and clock stealing.
#define ASMGX_SOURCE "comp/asmgx/asmgx_pcie_hip"
#include "asmgx_groups.h"

#include "asmcc_util_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "bitsbase/asmdb_dirt.h"
#include "compframe/cmp_setting_domains.h"
#include "ztl_bool_vector_sys.h"

using namespace asmgx;

namespace {

const char* const ILLEGAL_HIP_STATE = "Illegal HIP atom state";

[[noreturn]] void hip_error(const char* text, int line) {
    MSG_INTERNAL_ERROR::report(text, ASMGX_TAG, ASMGX_SOURCE, line);
}

bool hip_bool(const CDB_ATOM_NODE* atom, int id) {
    bool value = false;
    if (!asmgx_read_bool(atom, id, &value))
        hip_error(ILLEGAL_HIP_STATE, __LINE__);
    return value;
}

// The values of the hard IP's settings that the generic group turns into codes: the host refuses others
// by name before any group runs.
constexpr int SETTING_BAR_PREFETCH = 167, SETTING_CORE_CLOCK_DIVIDER = 255;
[[maybe_unused]] const bool s_domains_registered = [] {
    CMP_SETTING_DOMAIN prefetch{CGA_KIND_UINT,
                                SETTING_BAR_PREFETCH,
                                {{0, 0}, {32, 32}, {64, 64}},
                                "a hard IP's prefetchable BAR width"};
    prefetch.atom_type = "CDB_ATOM_HSSI_PCIE_HIP";
    CMP_SETTING_DOMAIN divider{CGA_KIND_UINT,
                               SETTING_CORE_CLOCK_DIVIDER,
                               {{1, 2}, {4, 4}, {8, 8}, {16, 16}},
                               "a hard IP's core clock divider"};
    divider.atom_type = "CDB_ATOM_HSSI_PCIE_HIP";
    return cmp_register_setting_domains(ASMGX_TAG, {prefetch, divider});
}();

ulong32 hip_uint(const CDB_ATOM_NODE* atom, int id) {
    ulong32 value = 0;
    if (!asmgx_read_uint(atom, id, &value))
        hip_error(ILLEGAL_HIP_STATE, __LINE__);
    return value;
}

ZTL_BOOL_VECTOR hip_bitvec(const CDB_ATOM_NODE* atom, int id) {
    ZTL_BOOL_VECTOR bits;
    const CGA_INTERFACE* cga = ASM_MODEL::s_cga_interface;
    if (cga == nullptr || !cga->get_bitvec_data(atom, CGA_BITVEC_DATA_ENUM(id), &bits))
        hip_error(ILLEGAL_HIP_STATE, __LINE__);
    return bits;
}

// The settings of BAR 0 to 5.
struct BAR_SETTINGS {
    int size, io_space, is_64bit, prefetchable;
};
const BAR_SETTINGS BARS[6] = {{232, 305, 306, 307}, {233, 308, 309, 310}, {234, 311, 312, 313},
                              {235, 314, 315, 316}, {236, 317, 318, 319}, {237, 320, 321, 322}};

// The BAR of a BAR group, and whether it is the upper half of a 64-bit pair (then `lower_size` is the
// pair's size).
struct BAR_VIEW {
    const BAR_SETTINGS* own;
    bool upper_half;
    ulong32 lower_size;
};

BAR_VIEW bar_of(const CDB_ATOM_NODE* atom, long32 group_index) {
    if (group_index < 0 || group_index >= 6)
        hip_error("Unexpected HIP BAR", __LINE__);
    BAR_VIEW view{&BARS[group_index], false, 0};
    if (group_index % 2 == 1) {
        const BAR_SETTINGS& lower = BARS[group_index - 1];
        const bool lower_64bit = hip_bool(atom, lower.is_64bit);
        view.lower_size = hip_uint(atom, lower.size);
        view.upper_half = lower_64bit;
    }
    return view;
}

// Whether the atom is a bonded Gen2 x8 hard IP: setting 288 on and none of the 8 lane bits set.
bool is_gen2_x8(const CDB_ATOM_NODE* atom) {
    if (!hip_bool(atom, 288))
        return false;
    const ZTL_BOOL_VECTOR lanes = hip_bitvec(atom, 2);
    // A project's lane mask of another width is refused by name; the internal error stays behind it.
    if (lanes.size() != 8)
        asmgx_refuse_atom(atom, asmgx_setting_text(CGA_KIND_BITVEC, 2) + " has " +
                                    std::to_string(lanes.size()) +
                                    " bits, but a Gen2 hard IP's lane mask has 8");
    if (lanes.size() != 8)
        hip_error("Expecting 8", __LINE__);
    for (unsigned i = 0; i < 8; ++i)
        if (lanes.test(i))
            return false;
    return true;
}

// The text of a data-tree node's name child (4), empty when it has none.
std::string name_of(const ASMDB_DIRT* node) {
    const ASMDB_DIRT* name = node->get_child(ASMDB_DIRT_TYPE(4));
    return name != nullptr && name->is_string_node() ? name->get_string() : std::string();
}

bool value_child(const ASMDB_DIRT* node, long32* value) {
    const ASMDB_DIRT* child = node->get_child(ASMDB_DIRT_TYPE(24));
    if (child == nullptr)
        return false;
    if (!child->is_integer_node() || child->get_num_elements() == 0)
        hip_error("the RAM delay's value (child 24) is not an integer", __LINE__);
    *value = child->get_integer(0);
    return true;
}

} // namespace

void ASMGX_HIP_GROUP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    if (!atom->is_hssi_pcie_hip())
        return;
    ulong32 value = 0;
    if (!value_of(atom, &value))
        return;
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BT(0);
    resolve_index(atom, &index, &block_type);
    // A hard-IP atom of another block type than the group's configures nothing here: no write at -1.
    if (index == -1)
        return;
    // A project's value too large for the group's bits is the project's fault, refused by name.
    if (m_asmdb_arch_group != nullptr &&
        !m_asmdb_arch_group->holds_setting(static_cast<ulong32>(index), value))
        refuse_value(atom, value);
    mux_select(static_cast<ulong32>(index), value, streams);
}

void ASMGX_HIP_GROUP::refuse_value(const CDB_ATOM_NODE* atom, ulong32 value) const {
    asmgx_refuse_atom(atom, "the value " + std::to_string(value) + " of arch group " +
                                std::to_string(static_cast<int>(m_asmdb_arch_group->get_type())) +
                                " is more than its configuration bits can hold");
}

void ASMGX_HIP_SETTING_GROUP::refuse_value(const CDB_ATOM_NODE* atom, ulong32 value) const {
    const int id = static_cast<int>(m_setting_id);
    if (dynamic_cast<const ASMGX_HIP_CGA_ENUM*>(this) != nullptr)
        asmgx_refuse_value_outside_the_bits(atom, CGA_KIND_ENUM, id, value, value);
    // An unsigned setting's code (a BAR's prefetch width, the core clock divider) is shown beside it.
    asmgx_refuse_value_outside_the_bits(atom, CGA_KIND_UINT, id, hip_uint(atom, id), value);
}

bool ASMGX_HIP_CGA_BOOL::value_of(CDB_ATOM_NODE* atom, ulong32* value) const {
    *value = hip_bool(atom, static_cast<int>(m_setting_id)) ? 1 : 0;
    return true;
}

bool ASMGX_HIP_CGA_UINT::value_of(CDB_ATOM_NODE* atom, ulong32* value) const {
    const ulong32 v = hip_uint(atom, static_cast<int>(m_setting_id));
    switch (m_setting_id) {
    case 200:
        *value = v == 0 ? 0 : 0xFFFFFFFFu << (v & 31);
        return true;
    case 167:
        if (v != 0 && v != 32 && v != 64)
            hip_error("Unexpected Bar Prefetchable Value", __LINE__);
        *value = v == 0 ? 0 : v == 32 ? 1 : 3;
        return true;
    case 255:
        switch (v) {
        case 1:
            *value = 0;
            return true;
        case 2:
            *value = 1;
            return true;
        case 4:
            *value = 3;
            return true;
        case 8:
            *value = 5;
            return true;
        case 16:
            *value = 7;
            return true;
        default:
            hip_error("Unexpected Core CLK DIV Value", __LINE__);
        }
    default:
        *value = v;
        return true;
    }
}

bool ASMGX_HIP_CGA_ENUM::value_of(CDB_ATOM_NODE* atom, ulong32* value) const {
    switch (m_setting_id) {
    case 93:  // CDB_PCIE_HIP_MODE_ENUM
    case 94:  // CDB_PCIE_HIP_COMP_TIMEOUT_ENUM
    case 95:  // CDB_PCIE_HIP_BAR_IO_SIZE_ENUM
    case 100: // CDB_PCIE_HIP_CORE_CLK_SOURCE_ENUM
    case 106: // CDB_PCIE_HIP_IEI_LOGIC_ENUM
        break;
    default:
        hip_error("Unexpected ENUM", __LINE__);
    }
    int v = -1;
    if (!asmgx_read_enum(atom, static_cast<int>(m_setting_id), &v))
        hip_error("Illegal HSSI atom state", __LINE__);
    *value = static_cast<ulong32>(v);
    return true;
}

bool ASMGX_HIP_CGA_BITVEC::value_of(CDB_ATOM_NODE* atom, ulong32* value) const {
    const ZTL_BOOL_VECTOR bits = hip_bitvec(atom, static_cast<int>(m_setting_id));
    const long32 bitvec_index = group_index();
    const long32 bitvec_size = static_cast<long32>(bits.size());
    // A project's bit vector shorter than the bits the device's groups read is refused by name; the
    // internal error stays for a group read past a vector the check let through.
    if (bitvec_index >= 0 && !(bitvec_index < bitvec_size))
        asmgx_refuse_atom(atom, asmgx_setting_text(CGA_KIND_BITVEC, static_cast<int>(m_setting_id)) +
                                    " has " + std::to_string(bitvec_size) +
                                    " bits, but the device's arch group " +
                                    std::to_string(static_cast<int>(m_asmdb_arch_group->get_type())) +
                                    " reads its bit " + std::to_string(bitvec_index));
    if (!(bitvec_index < bitvec_size))
        hip_error("bitvec_index < bitvec_size", __LINE__);
    // A negative group index names no bit.
    if (bitvec_index < 0)
        hip_error("bitvec_index >= 0", __LINE__);
    *value = bits.test(static_cast<unsigned>(bitvec_index)) ? 1 : 0;
    return true;
}

bool ASMGX_HIP_RAM_ENABLE_ECC::value_of(CDB_ATOM_NODE* atom, ulong32* value) const {
    static const int IDS[3] = {402, 404, 403};
    const long32 index = group_index();
    if (index < 0 || index > 2)
        hip_error("Unexpected index", __LINE__);
    *value = hip_bool(atom, IDS[index]) ? 1 : 0;
    return true;
}

bool ASMGX_HIP_STRING_MRAM_BIST_SETTINGS::value_of(CDB_ATOM_NODE* atom, ulong32* value) const {
    std::string bist;
    if (!asmgx_read_string(atom, 17, &bist))
        hip_error(ILLEGAL_HIP_STATE, __LINE__);
    if (bist.size() != 75)
        return false;
    const long32 index = group_index();
    // The string has 75 positions: a group index outside them is a fault of the database, not a read.
    if (index < 0 || index >= 75)
        hip_error("bist_index < 75", __LINE__);
    if (bist[static_cast<std::size_t>(index)] != '1')
        return false;
    *value = 1;
    return true;
}

bool ASMGX_HIP_BAR_SIZE_MASK::value_of(CDB_ATOM_NODE* atom, ulong32* value) const {
    const BAR_VIEW bar = bar_of(atom, group_index());
    if (bar.upper_half) {
        const ulong32 s = bar.lower_size;
        *value = s <= 36 ? 0xFFFFFFFu : (0xFFFFFFFu << ((s - 36) & 31)) & 0xFFFFFFFu;
        return true;
    }
    const ulong32 s = hip_uint(atom, bar.own->size);
    *value = s >= 36 || s < 4 ? 0 : (0xFFFFFFFu << ((s - 4) & 31)) & 0xFFFFFFFu;
    return true;
}

bool ASMGX_HIP_BAR_IO_SPACE::value_of(CDB_ATOM_NODE* atom, ulong32* value) const {
    const BAR_VIEW bar = bar_of(atom, group_index());
    *value = bar.upper_half ? (bar.lower_size < 33 ? 1 : 0) : (hip_bool(atom, bar.own->io_space) ? 1 : 0);
    return true;
}

bool ASMGX_HIP_BAR_64BIT_MEM_SPACE::value_of(CDB_ATOM_NODE* atom, ulong32* value) const {
    const BAR_VIEW bar = bar_of(atom, group_index());
    if (bar.upper_half) {
        const ulong32 s = bar.lower_size;
        *value = s <= 33 ? 3 : (s - 33 >= 32 ? 0 : (3u << (s - 33)) & 3u);
        return true;
    }
    *value = hip_bool(atom, bar.own->is_64bit) ? 2 : 0;
    return true;
}

bool ASMGX_HIP_BAR_PREFETCHABLE::value_of(CDB_ATOM_NODE* atom, ulong32* value) const {
    const BAR_VIEW bar = bar_of(atom, group_index());
    *value = bar.upper_half ? (bar.lower_size < 36 ? 1 : 0) : (hip_bool(atom, bar.own->prefetchable) ? 1 : 0);
    return true;
}

ASMGX_HIP_CLOCK_STEALING::ASMGX_HIP_CLOCK_STEALING(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : ASMGX_HIP_GROUP(arch_group), m_value(!asmgx_part_is_engineering_sample()) {}

bool ASMGX_HIP_CLOCK_STEALING::value_of(CDB_ATOM_NODE*, ulong32* value) const {
    *value = m_value ? 1 : 0;
    return true;
}

// The RAM delay from the group's data-tree table: the part's kind ("ENGINEERING_SAMPLE" or
// "PRODUCTION"), then, where that entry has no value of its own, the Gen2 x8 or other entry.
bool ASMGX_HIP_RAM_DELAY_DIRT::value_of(CDB_ATOM_NODE* atom, ulong32* value) const {
    const bool es = asmgx_part_is_engineering_sample();
    const bool x8 = is_gen2_x8(atom);
    const ASMDB_DIRT* table = asm_get_dirt_for_arch_group(ASM_MODEL::s_dirt, m_asmdb_arch_group);
    if (table == nullptr)
        hip_error("the hard IP's RAM delay has no data-tree table", __LINE__);
    std::vector<const ASMDB_DIRT*> children;
    table->get_children(children);
    bool temp_found = false;
    long32 delay = 0;
    for (const ASMDB_DIRT* index_dirt : children) {
        if (index_dirt == nullptr)
            hip_error("index_dirt != NULL", __LINE__);
        if (name_of(index_dirt) != (es ? "ENGINEERING_SAMPLE" : "PRODUCTION"))
            continue;
        if (value_child(index_dirt, &delay)) {
            temp_found = true;
            break;
        }
        std::vector<const ASMDB_DIRT*> kinds;
        index_dirt->get_children(kinds);
        for (const ASMDB_DIRT* index_dirt2 : kinds) {
            if (index_dirt2 == nullptr)
                hip_error("index_dirt2 != NULL", __LINE__);
            if (!index_dirt2->is_inner_node())
                continue;
            if (name_of(index_dirt2) == (x8 ? "GEN2X8" : "NONGEN2X8") && value_child(index_dirt2, &delay))
                temp_found = true;
        }
        if (temp_found)
            break;
    }
    if (!temp_found)
        hip_error("temp_found==true", __LINE__);
    *value = static_cast<ulong32>(delay);
    return true;
}
