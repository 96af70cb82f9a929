// The setting-group base of the transceiver module (block-index resolution, die side) and the factory.
#define ASMGX_SOURCE "comp/asmgx/asmgx"
#include "asmgx_calibration.h"
#include "asmgx_clock_select.h"
#include "asmgx_connection.h"
#include "asmgx_gpll.h"
#include "asmgx_groups.h"
#include "asmgx_interface.h"
#include "asmgx_interface_28nm.h"
#include "asmgx_iqtxrx.h"
#include "asmgx_pm_pma3.h"
#include "asmgx_pm_pma3_sel.h"
#include "asmgx_pm_pma3_values.h"

#include "asmcc_proxy_export.h"
#include "atomnet/cdb_atom_node.h"
#include "atomsettings/cga_interface.h"
#include "atomtext/astr_text.h"
#include "bitsbase/asmdb_arch_group.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_descriptors.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_part_manager.h"
#include "memcore/mem_core.h"

#include <algorithm>
#include <stdexcept>

using namespace asmgx;

namespace {

// The resolution cache: the last atom resolved for a database block type, and the block the kind tests
// found for it (before the two-sided rule and the comparison with the group's block type, which each
// call applies, so that groups of different types share the entry safely).
struct RESOLUTION_CACHE {
    unsigned atom_id = ZEN_ALL_ONES;
    int db_block_type = 0;
    long32 index = -1;
    int block_type = 0;
    bool from_cmu_model = false; // the answer came from the model for a CMU atom
};
RESOLUTION_CACHE s_cache;

unsigned s_errata_warning_count = 0;

int family() {
    return static_cast<int>(ASM_MODEL::s_base_family);
}

bool shared_family(std::initializer_list<int> families) {
    return std::find(families.begin(), families.end(), family()) != families.end();
}

// Step 3 of the resolution: the atom's kind decides where its block comes from.
void find_block(const CDB_ATOM_NODE* atom, long32* index, int* type, bool* from_cmu_model) {
    *index = -1;
    *type = 0;
    *from_cmu_model = false;
    const auto from_model = [&]() {
        ASMDB_ARCH_GROUP_BLOCK_TYPE found = BT(0);
        gx_model()->get_index_and_type(atom, index, &found);
        *type = static_cast<int>(found);
    };
    const auto from_static = [&](long32 value, int block_type) {
        *index = value;
        *type = block_type;
    };
    if (atom->is_hssi_cmu_pll())
        from_static(ASM_MODEL::s_gx_cmu_pll_index, 70);
    else if (atom->is_hssi_cmu_clock_divider())
        from_static(ASM_MODEL::s_gx_cmu_clk_div_index, 71);
    else if (atom->is_hssi_tx())
        from_static(ASM_MODEL::s_gx_tx_index, 68);
    else if (atom->is_hssi_rx())
        from_static(ASM_MODEL::s_gx_rx_index, 67);
    else if (atom->is_hssi_cmu()) {
        if (family() == 6)
            from_static(ASM_MODEL::s_gx_cmu_index, 69);
        else if (shared_family({32, 42, 44, 50})) {
            from_model();
            *from_cmu_model = true;
        } else
            ASMGX_ERROR("unknown family for HSSI_CMU");
    } else if (atom->is_hssi_calibration()) {
        if (family() == 6)
            from_static(ASM_MODEL::s_gx_cal_index, 72);
        else if (shared_family({32, 42, 44, 50}))
            from_model();
        else
            ASMGX_ERROR("unknown family for HSSI_CALIBRATION_BLOCK");
    } else if (atom->is_hssi_refclk_divider()) {
        if (family() == 6)
            from_static(ASM_MODEL::s_gx_refclk_div_index, 73);
        else if (shared_family({32, 42, 50}))
            from_model();
        else
            ASMGX_ERROR("unknown family for HSSI_REFCLK_DIVIDER");
    } else if (atom->is_hssi_pcie_hip() || atom->is_hssi_clock_divider() || atom->is_hssi_pll() ||
               atom->is_hssi_rx_pcs() || atom->is_hssi_tx_pcs() || atom->is_hssi_rx_pma() ||
               atom->is_hssi_tx_pma()) {
        from_model();
    } else if (atom->is_hssi_pclk()) {
        if (family() == 42)
            from_model();
        else if (!shared_family({6, 32, 44, 50}))
            ASMGX_ERROR("unknown family for HSSI_PCLK_BLOCK");
    }
}

} // namespace

namespace asmgx {

ASMGX_MODEL_BASE* gx_model() {
    ASMGX_MODEL_BASE* model = ASM_MODEL::s_gx_model;
    ASMGX_CHECK(model != NULL);
    return model;
}

unsigned& asmgx_errata_warning_count() {
    return s_errata_warning_count;
}

bool asmgx_part_is_engineering_sample() {
    const DEV_BASIC_INFO* basic =
        ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_basic_info() : nullptr;
    if (basic == nullptr || basic->get_part_enum() == DEV_PART_INVALID)
        return false;
    const DEV_PART_MANAGER* parts = ASM_MODEL::s_dev_part_manager;
    DEV_PART_MANAGER local_parts;
    if (parts == nullptr)
        parts = &local_parts;
    return parts->test_part_trait_of(basic->get_part_enum(), 13);
}

} // namespace asmgx

void asmgx_begin_assembly() {
    s_cache = RESOLUTION_CACHE();
    s_errata_warning_count = 0;
}

// ---------------------------------------------------------------------------------------------------------
// ASMGX_ARCH_GROUP

ASMGX_ARCH_GROUP::ASMGX_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASM_ARCH_GROUP(arch_group) {}

ASMGX_ARCH_GROUP::ASMGX_ARCH_GROUP(const ASMGX_ARCH_GROUP& other) = default;

ASMGX_ARCH_GROUP::~ASMGX_ARCH_GROUP() = default;

void ASMGX_ARCH_GROUP::resolve_index(const CDB_ATOM_NODE* atom, long32* index,
                                     ASMDB_ARCH_GROUP_BLOCK_TYPE* type) const {
    const unsigned atom_id = atom->get_id();
    const int db_block_type = static_cast<int>(m_asmdb_arch_group->get_block_type());
    if (atom_id != s_cache.atom_id || db_block_type != s_cache.db_block_type) {
        RESOLUTION_CACHE fresh;
        fresh.atom_id = atom_id;
        fresh.db_block_type = db_block_type;
        find_block(atom, &fresh.index, &fresh.block_type, &fresh.from_cmu_model);
        s_cache = fresh;
    }
    long32 found_index = s_cache.index;
    int found_type = s_cache.block_type;
    // The two-sided rule depends on the group's type id, so it is applied after the cache.
    const int db_type = static_cast<int>(m_asmdb_arch_group->get_type());
    if (s_cache.from_cmu_model && db_block_type == 229 && (db_type == 1360 || db_type == 1361)) {
        found_type = 229;
        found_index = is_left_side(static_cast<unsigned int>(atom->get_location_index())) ? 0 : 1;
    }
    // An atom of no block kind configures nothing, whatever the group's block type.
    if (found_type == 0 || found_type != db_block_type) {
        *index = -1;
        *type = BT(0);
        return;
    }
    if (found_index == -1)
        ASMGX_ERROR("atom_index != -1");
    *index = found_index;
    *type = BT(found_type);
}

bool ASMGX_ARCH_GROUP::is_left_side(unsigned int gid) const {
    const DEV_BASIC_INFO* basic =
        ASM_MODEL::s_ddb_proxy != nullptr ? ASM_MODEL::s_ddb_proxy->get_basic_info() : nullptr;
    const DEV_LOCATION_DESC* loc_desc = basic != nullptr ? basic->get_location_by_enum(13) : nullptr;
    ASMGX_CHECK(loc_desc != NULL);
    const long32 half = loc_desc->get_int_data(1) / 2;
    ASMGX_CHECK(gid != DEV_ILLEGAL_GLOBAL_ID);
    DEV_LOCATION location;
    ASM_MODEL::s_ddb_proxy->get_die_info()->get_location(gid, location);
    return location[13] < half;
}

// ---------------------------------------------------------------------------------------------------------
// The factory

namespace {

const char* const GENERATED_SOURCE = "comp/asmgx/asmgx_hip_arch_group_search_generated";

// A factory allocation that yields nothing fails the run: a null answer would read as "not a
// transceiver arch group" and leave the group's settings unwritten.
template <typename T> ASM_ARCH_GROUP* checked(T* group) {
    if (group == nullptr)
        ASMGX_ERROR("out of memory: the transceiver setting group cannot be allocated");
    return group;
}

template <typename T> ASM_ARCH_GROUP* make(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker) {
    return checked(mem_new_wrapper<T>(tracker, ASMGX_SOURCE, arch_group));
}

// The generic hard-IP groups take their setting id; all but two come from the generated search.
template <typename T> ASM_ARCH_GROUP* make_hip(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker) {
    const int type = static_cast<int>(arch_group->get_type());
    const char* source = type == 1603 || type == 1604 ? ASMGX_SOURCE : GENERATED_SOURCE;
    return checked(mem_new_wrapper<T>(tracker, source, arch_group,
                                      static_cast<ulong32>(asmgx_factory_setting_id(type))));
}

// The ATT value groups take the setting id the factory carries for their type.
long32 further_setting_id(int type);
template <typename T> ASM_ARCH_GROUP* make_att(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker) {
    const ulong32 setting =
        static_cast<ulong32>(further_setting_id(static_cast<int>(arch_group->get_type())));
    return checked(mem_new_wrapper<T>(tracker, ASMGX_SOURCE, arch_group, setting));
}
// ... the enum group also the holder of its enum, made first (a holder that cannot be made leaves the
// group without one, which its first atom reports).
ASM_ARCH_GROUP* make_att_enum(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker) {
    const ASMGX_FACTORY_ARGUMENTS args = asmgx_factory_arguments(static_cast<int>(arch_group->get_type()));
    ASMGX_ENUM_HOLDER* holder = mem_new_wrapper<ASMGX_ENUM_HOLDER>(ASMGX_ENUM_HOLDER_TRACKER, ASMGX_SOURCE,
                                                                   args.value_type, args.value);
    return checked(mem_new_wrapper<ASMGX_PM_ATT_CGA_ENUM_TO_ENUM>(tracker, ASMGX_SOURCE, arch_group, holder,
                                                                  static_cast<ulong32>(args.setting_id)));
}

// The plain group subscribes to no phase and writes nothing.
ASM_ARCH_GROUP* make_plain(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* tracker) {
    return checked(mem_new_wrapper<ASM_ARCH_GROUP>(tracker, ASMGX_SOURCE, arch_group));
}

const char* const PLAIN = "ASM_ARCH_GROUP";

// The setting id each generic hard-IP type reads, and the class reading it.
struct HIP_SETTING {
    long32 setting;
    const char* class_name;
};
const std::map<int, HIP_SETTING>& hip_setting_ids() {
    static const std::map<int, HIP_SETTING> IDS = {
#include "asmgx_hip_setting_ids.inc"
    };
    return IDS;
}

// The enum setting id and the value object's enum type of the 28 nm ATT enum groups (their value object
// holds -1 when made).
const std::map<int, ASMGX_FACTORY_ARGUMENTS>& further_arguments() {
    static const std::map<int, ASMGX_FACTORY_ARGUMENTS> ARGS = [] {
        std::map<int, ASMGX_FACTORY_ARGUMENTS> args;
        struct ENUM_ROW {
            int type;
            long32 setting;
            const char* value_type;
        };
        static const ENUM_ROW ENUM_ROWS[] = {
#include "asmgx_att_enum_ids.inc"
        };
        for (const ENUM_ROW& row : ENUM_ROWS)
            args[row.type] = {row.setting, -1, row.value_type, -1};
        static const std::pair<int, long32> SETTING_ROWS[] = {
#include "asmgx_att_setting_ids.inc"
        };
        for (const auto& row : SETTING_ROWS)
            args[row.first] = {row.second, -1, nullptr, -1};
        args[3171] = {-1, 1, nullptr, -1};
        args[3172] = {-1, 0, nullptr, -1};
        for (const auto& row : hip_setting_ids())
            args[row.first] = {row.second.setting, -1, nullptr, -1};
        return args;
    }();
    return ARGS;
}

long32 further_setting_id(int type) {
    const auto it = further_arguments().find(type);
    return it != further_arguments().end() ? it->second.setting_id : -1;
}

} // namespace

const std::vector<ASMGX_FACTORY_ROW>& asmgx_factory_rows() {
    // Classes of later steps have no maker yet: their ids give null.
    static const std::vector<ASMGX_FACTORY_ROW> ROWS = {
#include "asmgx_factory_rows.inc"
    };
    return ROWS;
}

long32 asmgx_factory_setting_id(int type) {
    const auto it = hip_setting_ids().find(type);
    return it != hip_setting_ids().end() ? it->second.setting : -1;
}

const std::map<std::string, std::vector<int>>& asmgx_class_table_ids() {
    static const std::map<std::string, std::vector<int>> IDS = [] {
        std::map<std::string, std::vector<int>> ids = asmgx_class_table_ids_of_tables();
        for (const auto& row : hip_setting_ids())
            ids[row.second.class_name].push_back(row.first);
        ids["ASMGX_PCS_BONDED_MASTER_UP"] = {2439};
        for (const auto* list :
             {&asmgx_pm_pma3_class_ids(), &asmgx_pma3_value_class_ids(), &asmgx_28nm_port_class_ids(),
              &asmgx_pm_pma3_sel_class_ids()})
            for (const auto& row : *list)
                ids[row.first] = row.second;
        return ids;
    }();
    return IDS;
}

const std::vector<std::string>& asmgx_classes_keyed_by_factory_id() {
    // The core-interface groups, the enables and the IQ-tap selects key their work by the factory's ids
    // (the model names the input of each).
    static const std::vector<std::string> NAMES = {"ASMGX_INPUT_MUX",
                                                 "ASMGX_FAST_MUX",
                                                 "ASMGX_HSSI_PCLK_FAST_MUX",
                                                 "ASMGX_HSSI_PCLK_INTERFACE",
                                                 "ASMGX_PROGRAMMABLE_INVERT",
                                                 "ASMGX_TX_RX_LOOP_BACK",
                                                 "ASMGX_AUX_LC_10G_INTERFACE_ENABLE",
                                                 "ASMGX_PCS_POWERDOWN_N",
                                                 "ASMGX_HIP_POWERDOWN_N",
                                                 "ASMGX_IQTAP_SELECT",
                                                 "ASMGX_CENTRAL_REMAP_LOGICAL_TO_PHYSICAL",
                                                 "ASMGX_PMA_REMAP_LOGICAL_TO_PHYSICAL",
                                                 "ASMGX_CENTRAL_FIND_CONNECTION",
                                                 "ASMGX_PMA_FIND_CONNECTION",
                                                 "ASMGX_PMA_INPUT_FROM_PCS",
                                                 "ASMGX_PMA_OUTPUT_TO_PCS",
                                                 "ASMGX_PCLK_OUT_OUTPUT_TO_PCS",
                                                 "ASMGX_RLXIV_PX5_MIGRATION",
                                                 "ASMGX_BIAS_CT",
                                                 "ASMGX_HIP_BIAS_CT",
                                                 "ASMGX_HIP_MRAM_BIAS_CT",
                                                 "ASMGX_PLL_GPLL_CLOCK_BUFFERS",
                                                 "ASMGX_IQTXRX_SEL",
                                                 "ASMGX_INTERQUAD_TXRX_CLOCK_BUFFERS",
                                                 "ASMGX_INTERQUAD_CLOCK_BUFFERS",
                                                 "ASMGX_PMA_ENABLE_PCLK_CLKBUF",
                                                 "ASMGX_CALIBRATION_BUFFERS",
                                                 "ASMGX_CALIBRATION_BUFFERS_MZX",
                                                 "ASMGX_CALIBRATION_BYPASS_BANDGAP_VOLTAGE",
                                                 "ASMGX_CLKDIV_REFCLKIN_SEL",
                                                 "ASMGX_CLKDIV_INCLK_SEL",
                                                 "ASMGX_PMA_SERIALIZER_CLK_SEL",
                                                 "ASMGX_ENABLE_DYNAMIC_DIVIDER",
                                                 "ASMGX_ICDR_LOOPBACK",
                                                 "ASMGX_COPY_CORE_PLL_M_COUNTER",
                                                 "ASMGX_USE_LC",
                                                 "ASMGX_USE_LC_PLL",
                                                 "ASMGX_USE_LC_CLKDIV_CLKGENBUF",
                                                 "ASMGX_USE_LC_CLKDIV_PCIE_DRIVE_SELECT",
                                                 "ASMGX_ICDR_PLL_CLOCK_SELECT",
                                                 "ASMGX_USE_LC_CMU_CLKMUX",
                                                 "ASMGX_USE_LC_CLKDIV_CLKMUX_SELECT",
                                                 "ASMGX_PM_ATT_CGA_ENUM_TO_ENUM",
                                                 "ASMGX_PM_ATT_CGA_INT_TO_ENUM",
                                                 "ASMGX_PM_ATT_CGA_BOOL_TO_ENUM",
                                                 "ASMGX_PM_ATT_CGA_BITVEC_TO_BITVEC"};
    return NAMES;
}

ASMGX_FACTORY_ARGUMENTS asmgx_factory_arguments(int type) {
    const auto it = further_arguments().find(type);
    return it != further_arguments().end() ? it->second : ASMGX_FACTORY_ARGUMENTS{};
}

const ASMGX_FACTORY_ROW* asmgx_factory_row(int type) {
    const std::vector<ASMGX_FACTORY_ROW>& rows = asmgx_factory_rows();
    const auto it = std::lower_bound(rows.begin(), rows.end(), type,
                                     [](const ASMGX_FACTORY_ROW& row, int t) { return row.last < t; });
    return it != rows.end() && it->first <= type ? &*it : nullptr;
}

bool asmgx_is_subspace_block_type(int base_family, int block_type) {
    // On MZX every block a quad holds with its own channel place writes into the quad's subspace (the
    // quad's DPRIO registers); the hard IP and the blocks outside the quads write the image.
    static const int QUAD_MEMBERS[] = {69, 73, 218, 219, 220, 221, 222, 223, 230, 234, 239, 240, 241};
    return base_family == 50 &&
           std::find(std::begin(QUAD_MEMBERS), std::end(QUAD_MEMBERS), block_type) != std::end(QUAD_MEMBERS);
}

ASM_ARCH_GROUP* asmgx_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                             const CDB_CHIP_DB_ENTRY*, const FIO_PATH*) {
    if (arch_group == nullptr)
        return nullptr;
    const ASMGX_FACTORY_ROW* row = asmgx_factory_row(static_cast<int>(arch_group->get_type()));
    if (row == nullptr || row->make == nullptr)
        return nullptr;
    ASM_ARCH_GROUP* group = row->make(arch_group, row->name);
    // The quads' subspaces exist where the MZX model's subspace manager is registered.
    if (row->make != make_plain && ASM_MODEL::s_subspace_czar != nullptr &&
        asmgx_is_subspace_block_type(family(), static_cast<int>(arch_group->get_block_type())))
        group->set_in_subspace();
    return group;
}

// ---------------------------------------------------------------------------------------------------------
// The table engine of the value groups

namespace asmgx {

unsigned asmgx_family_flags(const char* class_name, std::initializer_list<std::pair<int, unsigned>> families,
                            const char* text) {
    for (const auto& entry : families)
        if (entry.first == family())
            return entry.second;
    const std::string message =
        text != nullptr ? std::string(text) : std::string("unknown family for ") + class_name;
    ASMGX_ERROR(message.c_str());
}

bool ASMGX_ROW_CONTEXT::flag(unsigned f) const {
    return (group.flags() & f) != 0;
}

int ASMGX_ROW_CONTEXT::type() const {
    return group.own_type();
}

long32 ASMGX_ROW_CONTEXT::arch_index() const {
    return group.own_index();
}

void ASMGX_ROW_CONTEXT::fail(const char* text) const {
    MSG_INTERNAL_ERROR::report(text, ASMGX_TAG, group.table().source, __LINE__);
}

bool ASMGX_ROW_CONTEXT::read_bool_of(const CDB_ATOM_NODE* of, int id) const {
    bool value = false;
    if (!asmgx_read_bool(of, id, &value))
        fail(group.table().read_failure);
    return value;
}

ulong32 ASMGX_ROW_CONTEXT::read_uint_of(const CDB_ATOM_NODE* of, int id) const {
    ulong32 value = 0;
    if (!asmgx_read_uint(of, id, &value))
        fail(group.table().read_failure);
    return value;
}

int ASMGX_ROW_CONTEXT::read_enum_of(const CDB_ATOM_NODE* of, int id) const {
    int value = -1;
    if (!asmgx_read_enum(of, id, &value))
        fail(group.table().read_failure);
    return value;
}

long32 ASMGX_ROW_CONTEXT::read_int(int id) const {
    long32 value = -1;
    if (!asmgx_read_int(atom, id, &value))
        fail(group.table().read_failure);
    return value;
}

std::string ASMGX_ROW_CONTEXT::read_string(int id) const {
    std::string value;
    if (!asmgx_read_string(atom, id, &value))
        fail(group.table().read_failure);
    return value;
}

bool asmgx_rule_one(const ASMGX_ROW_CONTEXT&, ulong32, ulong32* value) {
    *value = 1;
    return true;
}

bool asmgx_rule_constant(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    *value = static_cast<ulong32>(c.row.args[0]);
    return true;
}

bool asmgx_rule_bool_by_family(const ASMGX_ROW_CONTEXT& c, ulong32, ulong32* value) {
    *value = c.read_bool(c.flag(F_FAMILY_6) ? c.row.args[0] : c.row.setting) ? 1 : 0;
    return true;
}

ASMGX_TABLE_GROUP::ASMGX_TABLE_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group, const ASMGX_VALUE_CLASS& table,
                                     unsigned flags)
    : ASMGX_ARCH_GROUP(arch_group), m_table(table), m_flags(flags) {}

void ASMGX_TABLE_GROUP::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = BT(0);
    if (!atom_block(atom, index, block_type))
        return;
    const int bt = static_cast<int>(block_type);
    const ASMGX_VALUE_SIDE* side = nullptr;
    for (const ASMGX_VALUE_SIDE& candidate : m_table.sides)
        if (candidate.block_types.empty() ||
            std::find(candidate.block_types.begin(), candidate.block_types.end(), bt) !=
                candidate.block_types.end()) {
            side = &candidate;
            break;
        }
    if (side == nullptr)
        return;
    const int type = own_type();
    const auto row = std::find_if(side->rows.begin(), side->rows.end(),
                                  [type](const ASMGX_VALUE_ROW& r) { return r.type == type; });
    if (row == side->rows.end()) {
        if (m_table.unknown_type_is_silent)
            return;
        const std::string text = std::string("unknown arch_type for ") + m_table.table_name + " archgroup";
        MSG_INTERNAL_ERROR::report(text.c_str(), ASMGX_TAG, m_table.source, __LINE__);
    }
    const ASMGX_ROW_CONTEXT context{*this, atom, index, bt, *row};
    ulong32 read = 0;
    switch (row->read) {
    case ASMGX_READ::NONE:
    case ASMGX_READ::STRING: // the string rules read their pattern themselves
        break;
    case ASMGX_READ::BOOL:
        read = context.read_bool(row->setting) ? 1 : 0;
        break;
    case ASMGX_READ::INT:
        read = static_cast<ulong32>(context.read_int(row->setting));
        break;
    case ASMGX_READ::UINT:
        read = context.read_uint(row->setting);
        break;
    case ASMGX_READ::ENUM:
        read = static_cast<ulong32>(context.read_enum(row->setting));
        break;
    }
    ulong32 value = read;
    if (row->rule != nullptr && !row->rule(context, read, &value))
        return;
    // A project's value too large for the group's bits is the project's fault, refused by name.
    if (row->read != ASMGX_READ::NONE && row->read != ASMGX_READ::STRING && m_asmdb_arch_group != nullptr &&
        !m_asmdb_arch_group->holds_setting(static_cast<ulong32>(index), value))
        refuse_value_outside_the_bits(atom, *row, read, value);
    mux_select(static_cast<ulong32>(index), value, streams);
}

void ASMGX_TABLE_GROUP::refuse_value_outside_the_bits(const CDB_ATOM_NODE* atom, const ASMGX_VALUE_ROW& row,
                                                      ulong32 read, ulong32 value) const {
    static const std::map<ASMGX_READ, CGA_DATA_KIND> KINDS = {{ASMGX_READ::BOOL, CGA_KIND_BOOL},
                                                              {ASMGX_READ::INT, CGA_KIND_INT},
                                                              {ASMGX_READ::UINT, CGA_KIND_UINT},
                                                              {ASMGX_READ::ENUM, CGA_KIND_ENUM}};
    asmgx_refuse_value_outside_the_bits(atom, KINDS.at(row.read), row.setting, read, value);
}

void asmgx_refuse_value_outside_the_bits(const CDB_ATOM_NODE* atom, CGA_DATA_KIND kind, int setting,
                                         ulong32 read, ulong32 value) {
    const std::string shown =
        kind == CGA_KIND_INT ? std::to_string(static_cast<long32>(read)) : std::to_string(read);
    asmgx_refuse_atom(atom, asmgx_setting_text(kind, setting) + " is " + shown +
                                (value == read ? ", which" : ", whose setting " + std::to_string(value)) +
                                " its configuration bits cannot hold");
}

std::string asmgx_setting_text(CGA_DATA_KIND kind, int setting) {
    const char* name = astr_get_setting_name(kind, setting);
    return name != nullptr && *name != '\0' ? std::string(name) : "setting " + std::to_string(setting);
}

void asmgx_refuse_atom(const CDB_ATOM_NODE* atom, const std::string& fault) {
    throw std::runtime_error("transceiver atom \"" + atom->get_name() + "\" (id " +
                             std::to_string(atom->get_id()) + "): " + fault);
}

void asmgx_require_cmu(const CDB_ATOM_NODE* cmu_atom, const CDB_ATOM_NODE* atom) {
    if (cmu_atom != nullptr)
        return;
    // The blocks of an LC PLL (its PLL, LC and LC clock divider, in the LC tank 231) are served by the LC
    // atom on the LC PLL's CMU site, not by a quad's CMU.
    long32 index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE type = ASMDB_ARCH_GROUP_BLOCK_TYPE(0);
    gx_model()->get_index_and_type(atom, &index, &type);
    const int container = static_cast<int>(ASMGX_MODEL_BASE_SHARED::get_container_block_type(type));
    asmgx_refuse_atom(atom, container == 231 ? "its LC PLL holds no LC atom (a CMU atom on the LC PLL's CMU "
                                               "site), which its settings need"
                                             : "its quad holds no CMU atom, which its settings need");
}

const std::map<std::string, std::vector<int>>& asmgx_class_table_ids_of_tables() {
    static const std::map<std::string, std::vector<int>> IDS = [] {
        std::map<std::string, std::vector<int>> ids;
        for (const auto& entry : asmgx_value_classes()) {
            std::vector<int>& list = ids[entry.first];
            for (const ASMGX_VALUE_SIDE& side : entry.second->sides)
                for (const ASMGX_VALUE_ROW& row : side.rows)
                    list.push_back(row.type);
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
        }
        return ids;
    }();
    return IDS;
}

} // namespace asmgx

namespace asmgx {

const std::vector<const ASMGX_VALUE_CLASS*>& asmgx_pcs_value_classes();
const std::vector<const ASMGX_VALUE_CLASS*>& asmgx_pma_value_classes();
const std::vector<const ASMGX_VALUE_CLASS*>& asmgx_pll_value_classes();
const std::vector<const ASMGX_VALUE_CLASS*>& asmgx_pma_setting_value_classes();

const std::map<std::string, const ASMGX_VALUE_CLASS*>& asmgx_value_classes() {
    static const std::map<std::string, const ASMGX_VALUE_CLASS*> CLASSES = [] {
        std::map<std::string, const ASMGX_VALUE_CLASS*> classes;
        for (const auto* list : {&asmgx_pcs_value_classes(), &asmgx_pma_value_classes(),
                                 &asmgx_pll_value_classes(), &asmgx_pma_setting_value_classes()})
            for (const ASMGX_VALUE_CLASS* table : *list)
                classes[table->class_name] = table;
        return classes;
    }();
    return CLASSES;
}

} // namespace asmgx
