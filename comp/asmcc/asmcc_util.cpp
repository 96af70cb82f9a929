#include "asmcc_util_export.h"
#include "filecore/fio_output_file.h"

#include "asmcc_model_export.h"
#include "asmcc_proxy_export.h"
#include "assignbase/acf_variable.h"
#include "atomnet/cdb_atom_node.h"
#include "bitsbase/asmdb_arch_group.h"
#include "bitsbase/asmdb_dirt.h"
#include "bitsbase/asmdb_translator.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "diegraph/dkrn_die_info.h"
#include "filecore/fio_path.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "msgcore/msg_internal_error.h"
#include "msgcore/msg_post.h"
#include "powerreadout/pan_utility.h"
#include "powerutil/putil_sa_data.h"
#include "primitiveinfo/wys_info.h"
#include "reportbase/rdb_object.h"
#include "reportbase/rdb_report.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdio>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"asmcc_korvane_assert"};
} // namespace

namespace {

const char* const TAG = "ASMCC";

// In PE test mode, input usages of a logic cell that feed its register, and those that do not.
const int REGISTER_USAGES[] = {0, 1, 6, 7, 8, 29, 30, 31, 168};
const int OTHER_USAGES[] = {2, 12, 13, 14, 15, 105, 106, 167};

template <std::size_t N> bool is_one_of(int value, const int (&list)[N]) {
    return std::find(list, list + N, value) != list + N;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Hard-processor atom kinds that configure a block: asked in this order, the k-th configures block type
// 495 + k.
const int HPS_BLOCK_ATOM_TYPES[] = {2801, 2802, 2803, 2804, 2805, 2806, 2807, 2808, 2809,
                                    2810, 2811, 2812, 2813, 2814, 2815, 2816, 2817, 2818,
                                    2819, 2820, 2821, 2822, 2823, 2824, 2825, 2826};
// Hard-processor atom kinds that configure no block of their own.
const int HPS_OTHER_ATOM_TYPES[] = {29,   2827, 2828, 2829, 2830, 2831, 2832,
                                    2833, 2834, 2835, 2836, 2837, 2838};

// The chip's option for v, else the one in the action point's section of type 21.
template <typename OPTION>
const OPTION*
chip_or_fallback_option(const HDB_CMP_ACTION_PT_INSTANCE* cap, const HDB_CHIP* chip, ACF_VARIABLE_TYPE_ENUM v,
                        const OPTION* (*get)(const HDB_OPTION_INTERFACE*, ACF_VARIABLE_TYPE_ENUM)) {
    const OPTION* option = chip == nullptr ? nullptr : get(chip, v);
    if (option != nullptr)
        return option;
    const HDB_SECTION* section = cap == nullptr ? nullptr : cap->find_section(ACF_SECTION_TYPE_ENUM(21));
    return section == nullptr ? nullptr : get(section, v);
}

const HDB_ENUM_OPTION* get_enum(const HDB_OPTION_INTERFACE* scope, ACF_VARIABLE_TYPE_ENUM v) {
    return HDB_ENUM_OPTION::get_enum_option(scope, v);
}

// The option of the variable in the last existing scope of its sections (null when that scope lacks it).
template <typename OPTION>
const OPTION* scan_sections(const HDB_CMP_ACTION_PT_INSTANCE* cap, ACF_VARIABLE_TYPE_ENUM v,
                            const OPTION* (*get)(const HDB_OPTION_INTERFACE*, ACF_VARIABLE_TYPE_ENUM)) {
    const OPTION* option = nullptr;
    if (cap == nullptr)
        return option;
    for (ACF_SECTION_TYPE_ENUM listed : acf_get_variable_section_types(v)) {
        const ACF_SECTION_TYPE_ENUM type = acf_string_to_section_type(acf_get_section_name(listed));
        const HDB_OPTION_INTERFACE* scope = static_cast<int>(type) == 25
                                                ? static_cast<const HDB_OPTION_INTERFACE*>(cap)
                                                : cap->find_section(type);
        if (scope != nullptr)
            option = get(scope, v);
    }
    return option;
}

} // namespace

// ---- power ----

ASM_PWR_UTIL::PDC_SETTING ASM_PWR_UTIL::s_pdc_setting = ASM_PWR_UTIL::PDC_SETTING_UNKNOWN;

ASM_PWR_UTIL::ASM_PWR_UTIL(CMP_FACADE* cmp) : m_cmp(cmp), m_pan_util(nullptr), m_sa_data(nullptr) {
    CMP_FACADE* cmp_facade = cmp;
    ZEN_CHECK(cmp_facade != 0, TAG);
    m_pan_util = PAN_UTILITY::get_instance();
    ZEN_CHECK(m_pan_util != 0, TAG);
    m_pan_util->initialize_for_pdc(cmp);
    m_pan_util->load_sa_data(true, false, true);
    m_sa_data = m_pan_util->get_sa_data();
    if (m_sa_data == NULL)
        PAN_UTILITY::destroy_instance();
    ZEN_CHECK(m_sa_data != NULL, TAG);
    m_pan_util->create_and_store_files_read_panel();
    if (RDB_OBJECT* panel = m_pan_util->get_files_read_panel()) {
        RDB_REPORT* report = cmp->get_current_report();
        if (report != nullptr && report->get_current_folder() != nullptr)
            report->get_current_folder()->add_object_to_list(panel);
    }
}

ASM_PWR_UTIL::~ASM_PWR_UTIL() {
    PAN_UTILITY::destroy_instance();
    m_pan_util = nullptr;
    delete m_sa_data;
    m_sa_data = nullptr;
}

float ASM_PWR_UTIL::get_toggle_rate(CDB_ATOM_OTERM* oterm) const {
    ZEN_CHECK(oterm, TAG);
    const PUTIL_SIGNAL_DATA* out_signal_data = m_sa_data->get_output_signal_data(oterm);
    ZEN_CHECK(out_signal_data, TAG);
    return out_signal_data->toggle_rate;
}

float ASM_PWR_UTIL::get_static_probability(CDB_ATOM_OTERM* oterm) const {
    ZEN_CHECK(oterm, TAG);
    const PUTIL_SIGNAL_DATA* out_signal_data = m_sa_data->get_output_signal_data(oterm);
    ZEN_CHECK(out_signal_data, TAG);
    return out_signal_data->static_probability;
}

ASM_PWR_UTIL::PDC_SETTING ASM_PWR_UTIL::get_pdc_setting(CMP_FACADE* cmp) {
    HDB_CMP_ACTION_PT_INSTANCE* cap = cmp == nullptr ? nullptr : cmp->get_cap_instance();
    if (s_pdc_setting != PDC_SETTING_UNKNOWN)
        return s_pdc_setting;
    const HDB_ENUM_OPTION* option =
        cap == nullptr ? nullptr : HDB_ENUM_OPTION::get_enum_option(cap, ACF_VARIABLE_TYPE_ENUM(635));
    if (option == nullptr)
        return s_pdc_setting = PDC_SETTING_1;
    switch (static_cast<int>(option->get_value_enum())) {
    case 3:
        return s_pdc_setting = PDC_SETTING_0;
    case 79:
        return s_pdc_setting = PDC_SETTING_1;
    case 80:
        return s_pdc_setting = PDC_SETTING_2;
    default:
        return PDC_SETTING_UNKNOWN;
    }
}

ASM_HSLP_UTIL::ASM_HSLP_UTIL() : s_tile_setting_info(nullptr) {
    ZEN_CHECK(ASM_MODEL::s_chip != NULL, TAG);
    s_tile_setting_info = ASM_MODEL::s_chip->get_pwr_tile_setting_info();
    ZEN_CHECK(s_tile_setting_info != NULL, TAG);
}

unsigned long ASM_HSLP_UTIL::get_num_tiles() const {
    return s_tile_setting_info->get_num_pwr_setting_tiles();
}

CDB_PWR_TILE_SETTING_ENUM ASM_HSLP_UTIL::get_tile_setting(int x, int y) {
    ZEN_CHECK(ASM_MODEL::s_ddb_proxy != NULL, TAG);
    const DEV_DIE_INFO* die_info = ASM_MODEL::s_ddb_proxy->get_die_info();
    ZEN_CHECK(die_info != NULL, TAG);
    const DKRN_DIE_INFO* krn_die_info = die_info->get_krn_die_info();
    const DKRN_BACK_BIAS_REGION_INFO* back_bias_info =
        krn_die_info == nullptr ? nullptr : krn_die_info->get_place_info()->get_back_bias_region_info();
    ZEN_CHECK(back_bias_info != NULL, TAG);
    ZEN_CHECK(back_bias_info->data_exists(), TAG);
    const int tile_index = back_bias_info->get_tile_id(x, y);
    ZEN_CHECK((tile_index >= 0) && (tile_index < static_cast<int>(get_num_tiles())), TAG);
    return s_tile_setting_info->get_pwr_setting_of_tile(static_cast<ulong32>(tile_index));
}

// ---- diagnostics ----

void asmcc_debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    msg_local_vdebug("ASMCC", 2, format, args);
    va_end(args);
}

void asmcc_korvane_assert(bool condition, const char* expression, const char* module, const char* file,
                          int line) {
    if (condition)
        return;
    if (cfg_is_on("asmcc_korvane_assert", false))
        MSG_INTERNAL_ERROR::report(expression, module, file, line);
    asmcc_debug("ASSERT: \"%s\" in module %s %s:%d", expression, module, file, line);
}

// ---- option look-ups ----

const HDB_BOOL_OPTION* asmcc_get_bool_option(const HDB_CMP_ACTION_PT_INSTANCE* cap, const HDB_CHIP* chip,
                                             ACF_VARIABLE_TYPE_ENUM v) {
    return chip_or_fallback_option<HDB_BOOL_OPTION>(cap, chip, v, &HDB_BOOL_OPTION::get_bool_option);
}

const HDB_ENUM_OPTION* asmcc_get_enum_option(const HDB_CMP_ACTION_PT_INSTANCE* cap, const HDB_CHIP* chip,
                                             ACF_VARIABLE_TYPE_ENUM v) {
    return chip_or_fallback_option<HDB_ENUM_OPTION>(cap, chip, v, &get_enum);
}

const HDB_STRING_OPTION* asmcc_get_string_option(const HDB_CMP_ACTION_PT_INSTANCE* cap, const HDB_CHIP* chip,
                                                 ACF_VARIABLE_TYPE_ENUM v) {
    return chip_or_fallback_option<HDB_STRING_OPTION>(cap, chip, v, &HDB_STRING_OPTION::get_string_option);
}

const HDB_INT_OPTION* asmcc_get_int_option(const HDB_CMP_ACTION_PT_INSTANCE* cap, const HDB_CHIP* chip,
                                           ACF_VARIABLE_TYPE_ENUM v) {
    return chip_or_fallback_option<HDB_INT_OPTION>(cap, chip, v, &HDB_INT_OPTION::get_int_option);
}

const HDB_BOOL_OPTION* asmcc_get_bool_option_from_section(const HDB_CMP_ACTION_PT_INSTANCE* cap,
                                                          const HDB_CHIP*, ACF_VARIABLE_TYPE_ENUM v,
                                                          ACF_SECTION_TYPE_ENUM s) {
    const HDB_SECTION* section = cap == nullptr ? nullptr : cap->find_section(s);
    return section == nullptr ? nullptr : HDB_BOOL_OPTION::get_bool_option(section, v);
}

bool asmcc_get_bool_option(const HDB_CMP_ACTION_PT_INSTANCE* cap, ACF_VARIABLE_TYPE_ENUM v,
                           bool default_value) {
    const HDB_BOOL_OPTION* option = scan_sections<HDB_BOOL_OPTION>(cap, v, &HDB_BOOL_OPTION::get_bool_option);
    return option == nullptr ? default_value : option->parse_on_off_value();
}

ACF_ENUM_VALUE_ENUM asmcc_get_enum_option(const HDB_CMP_ACTION_PT_INSTANCE* cap, ACF_VARIABLE_TYPE_ENUM v,
                                          ACF_ENUM_VALUE_ENUM default_value) {
    const HDB_ENUM_OPTION* option = scan_sections<HDB_ENUM_OPTION>(cap, v, &get_enum);
    return option == nullptr ? default_value : option->get_value_enum();
}

// ---- numbers in names ----

// The number with one more digit; a number past the 32-bit range stays at its largest value, which no
// block index reaches, instead of wrapping to a small or negative one.
static long32 append_digit(long32 value, char digit) {
    constexpr long32 LARGEST = 0x7FFFFFFF;
    const int d = digit - '0';
    if (value > (LARGEST - d) / 10)
        return LARGEST;
    return value * 10 + d;
}

long32 asm_get_index_from_string(const char* s) {
    long32 value = 0;
    for (const char* c = s; c != nullptr && *c != '\0'; ++c)
        if (is_digit(*c))
            value = append_digit(value, *c);
    return value;
}

long32 asm_get_index_from_string_at_end(const char* s) {
    if (s == nullptr || *s == '\0')
        return 0;
    const char* end = s;
    while (*end != '\0')
        ++end;
    const char* start = end;
    while (start > s && is_digit(start[-1]))
        --start;
    long32 value = 0;
    for (const char* c = start; c < end; ++c)
        value = append_digit(value, *c);
    return value;
}

long32 asmcc_get_index_from_string2(const char* s, std::string* rest) {
    long32 value = 0;
    bool has_digit = false;
    for (const char* c = s; c != nullptr && *c != '\0'; ++c) {
        if (is_digit(*c)) {
            value = append_digit(value, *c);
            has_digit = true;
        } else if (rest != nullptr) {
            rest->push_back(*c);
        }
    }
    return has_digit ? value : -1;
}

// ---- device ----

void asm_dump_element(DEV_ELEMENT_ENUM element, const DEV_BASIC_INFO* basic_info,
                      const DEV_DIE_INFO* die_info, const FIO_PATH& path) {
    const DEV_ELEMENT_DESC* elem_desc = basic_info->get_element_by_enum(element);
    const ulong32 count = die_info->get_number_of_elements(elem_desc);
    FIO_OUTPUT_FILE file(path.fullpath());
    for (ulong32 i = 0; i < count; ++i) {
        const ulong32 gid = die_info->get_global_id(elem_desc, i);
        DEV_LOCATION loc;
        die_info->get_location(gid, loc);
        char line[160];
        const int length = std::snprintf(
            line, sizeof(line), "%lu\t%lu\tX%ld\tY%ld\tS%ld\tZ%ld\t\n", static_cast<unsigned long>(i),
            static_cast<unsigned long>(gid), static_cast<long>(loc[DEV_LOCATION_X]),
            static_cast<long>(loc[DEV_LOCATION_Y]), static_cast<long>(loc[DEV_LOCATION_SUB_LOC]),
            static_cast<long>(loc[DEV_LOCATION_Z]));
        if (length > 0)
            file.write(line, static_cast<std::size_t>(length) < sizeof(line)
                                 ? static_cast<std::size_t>(length)
                                 : sizeof(line) - 1);
    }
    if (!file.commit())
        fio_post_cannot_write(path.fullpath(), file.reason());
}

// ---- atom tests ----

bool asm_test_atom_bit(CDB_ATOM_NODE* atom, CDB_ATOM_BITS_ENUM bit) {
    return atom->bit_is_legal(bit) && atom->test_bit(bit);
}

bool asmcc_float_has_programmable_invert(CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port, unsigned short index) {
    const int type = static_cast<int>(atom->get_atom_type());
    if (type >= 112 && type <= 115)
        return WYS_INFO::get_phys_float_has_programmable_invert(atom->get_atom_type(), port, index);
    return atom->float_has_programmable_invert(port);
}

void asm_validate_port_polarity(CDB_ATOM_NODE* atom, CDB_ATOM_ITERM* iterm, DB_INPUT_PORT_TYPE port) {
    const bool float_inverts = asmcc_float_has_programmable_invert(atom, port, 0);
    if (iterm->is_vcc_or_gnd()) {
        if (!float_inverts && iterm->is_vcc() != atom->is_active_high(port))
            MSG_INTERNAL_ERROR::report("Illegal inversion", TAG, __FILE__, __LINE__);
        if ((iterm->is_vcc() && atom->is_vcc_illegal(port)) ||
            (iterm->is_gnd() && atom->is_gnd_illegal(port)))
            MSG_INTERNAL_ERROR::report("Illegal connection", TAG, __FILE__, __LINE__);
        return;
    }
    if (atom->has_programmable_invert(port))
        return;
    if (iterm->is_inverted())
        MSG_INTERNAL_ERROR::report("Illegal inversion", TAG, __FILE__, __LINE__);
}

bool asmcc_atom_is_hps_atom(CDB_ATOM_NODE* atom, ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type) {
    const int type = static_cast<int>(atom->get_atom_type());
    int answer_type = 0;
    bool is_hps = false;
    for (std::size_t k = 0; k < sizeof(HPS_BLOCK_ATOM_TYPES) / sizeof(HPS_BLOCK_ATOM_TYPES[0]); ++k)
        if (type == HPS_BLOCK_ATOM_TYPES[k]) {
            answer_type = 495 + static_cast<int>(k);
            is_hps = true;
            break;
        }
    if (!is_hps)
        is_hps = is_one_of(type, HPS_OTHER_ATOM_TYPES);
    if (block_type != nullptr)
        *block_type = ASMDB_ARCH_GROUP_BLOCK_TYPE(answer_type);
    return is_hps;
}

bool asm_lcell_register_is_used(CDB_ATOM_NODE* atom, bool pe_test_mode, DEV_FAMILY_ENUM base_family) {
    if (!atom->is_lcell()) {
        if (atom->is_lcell_ff())
            return true;
        if (!ASM_MODEL::atom_is_a_ff_in_mode(atom, DEV_PHYS_IMPL_ENUM(390)))
            MSG_INTERNAL_ERROR::report("Illegal atom", TAG, __FILE__, __LINE__);
        return true;
    }

    bool registered = false;
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
        const CDB_ATOM_OTERM* atom_oterm = *it;
        if (!atom_oterm->is_registered())
            continue;
        ZEN_CHECK(!atom_oterm->is_used_as(::DB_CARRY_OUT), TAG);
        ZEN_CHECK(!atom_oterm->is_used_as(::DB_CASCADE_OUT), TAG);
        registered = true;
    }
    if (registered)
        return true;

    if (asm_test_atom_bit(atom, CDB_ATOM_BITS_ENUM(3)) || asm_test_atom_bit(atom, CDB_ATOM_BITS_ENUM(7)))
        return true;
    if (!pe_test_mode)
        return false;
    if (base_family != DEV_FAMILY_ENUM(56))
        MSG_INTERNAL_ERROR::report("PE_TEST mode not supported for this family", TAG, __FILE__, __LINE__);

    for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it) {
        const CDB_ATOM_ITERM* iterm = *it;
        if (!iterm->is_connected())
            continue;
        for (auto usage = iterm->begin_usage(); usage != iterm->end_usage(); ++usage) {
            if (is_one_of(*usage, REGISTER_USAGES))
                return true;
            if (!is_one_of(*usage, OTHER_USAGES))
                MSG_INTERNAL_ERROR::report("Unrecognized lcell usage", TAG, __FILE__, __LINE__);
        }
    }
    return false;
}

// ---- device-data tree ----

namespace {

// The name of a string child of an arch-group entry, validated.
std::string entry_name(const ASMDB_DIRT* entry, int dirt_type, const char* missing, const char* not_string,
                       bool (*exists)(const std::string&), const char* unknown_suffix, int line) {
    const ASMDB_DIRT* child = entry->get_child(ASMDB_DIRT_TYPE(dirt_type));
    if (child == nullptr)
        MSG_INTERNAL_ERROR::report(missing, TAG, __FILE__, line);
    if (!child->is_string_node())
        MSG_INTERNAL_ERROR::report(not_string, TAG, __FILE__, line);
    const std::string& name = child->get_string();
    if (!exists(name))
        MSG_INTERNAL_ERROR::report(("\"" + name + "\"" + unknown_suffix).c_str(), TAG, __FILE__, line);
    return name;
}

} // namespace

const ASMDB_DIRT* asm_get_dirt_for_arch_group(const ASMDB_DIRT* root, ASMDB_ARCH_GROUP_TYPE type,
                                              long32 index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    const ASMDB_DIRT* root_dirt = root;
    ZEN_CHECK(root_dirt != NULL, TAG);
    const ASMDB_DIRT* table = root_dirt->get_child(ASMDB_DIRT_TYPE(30));
    if (table == nullptr)
        MSG_INTERNAL_ERROR::report("no arch_groups DIRT element defined for this device", TAG, __FILE__,
                                   __LINE__);
    std::vector<const ASMDB_DIRT*> entries;
    table->get_children(entries);
    for (const ASMDB_DIRT* arch_dirt : entries) {
        ZEN_CHECK(arch_dirt != NULL, TAG);
        const std::string type_name = entry_name(
            arch_dirt, 31, "invalid arch_group DIRT object -- no arch_group type specified",
            "invalid arch_group DIRT object -- arch_group type dirt must be a STRING dirt object",
            &asmdb_exists_asmdb_arch_group_type_by_string, " is not a valid arch group type", __LINE__);
        if (asmdb_get_asmdb_arch_group_type_by_string(type_name) != type)
            continue;
        const std::string block_name = entry_name(
            arch_dirt, 32, "invalid arch_group DIRT object -- no arch_group block type specified",
            "invalid arch_group DIRT object -- arch_group block type dirt must be a STRING dirt object",
            &asmdb_exists_asmdb_arch_group_block_type_by_string, " is not a valid arch group block type",
            __LINE__);
        if (asmdb_get_asmdb_arch_group_block_type_by_string(block_name) != block_type)
            continue;
        const ASMDB_DIRT* index_dirt = arch_dirt->get_child(ASMDB_DIRT_TYPE(33));
        bool matches = false;
        if (index_dirt == nullptr) {
            matches = index == -1;
        } else {
            if (!index_dirt->is_integer_node())
                MSG_INTERNAL_ERROR::report(
                    "invalid arch_group DIRT object -- arch_group index dirt must be a INTEGER dirt object",
                    TAG, __FILE__, __LINE__);
            matches = index_dirt->get_num_elements() > 0 && index_dirt->get_integer(0) == index;
        }
        if (!matches)
            continue;
        const ASMDB_DIRT* data = arch_dirt->get_child(ASMDB_DIRT_TYPE(34));
        if (data == nullptr)
            MSG_INTERNAL_ERROR::report("invalid arch_group DIRT -- no arch_group DATA DIRT specified", TAG,
                                       __FILE__, __LINE__);
        return data;
    }
    return nullptr;
}

const ASMDB_DIRT* asm_get_dirt_for_arch_group(const ASMDB_DIRT* root,
                                              const ASMDB_ARCH_GROUP_BASE* arch_group) {
    const ASMDB_ARCH_GROUP_BASE* archgroup = arch_group;
    ZEN_CHECK(archgroup != NULL, TAG);
    return asm_get_dirt_for_arch_group(root, archgroup->get_type(), archgroup->get_index(),
                                       archgroup->get_block_type());
}
