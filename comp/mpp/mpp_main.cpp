#include "mpp_main.h"

#include "mpp_dev_selector.h"
#include "mpp_msgs.h"

#include "assignbase/acf_variable.h"
#include "atomfam_korrin/cdb_atom_krn_pll.h"
#include "atomfam_sundrav/cdb_atom_sundrav_cdr_pll.h"
#include "atomfam_velmorv/cdb_atom_velmorv_hssi.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_chip_db_entry.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_path.h"
#include "gencore/gen_profile.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_option.h"
#include "hierbase/hdb_section.h"
#include "hierutil/hut_util.h"
#include "logicstore/logdb_database.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_atom_counter.h"
#include "netutil/cut_atom_krn_cdr.h"
#include "netutil/cut_generic_pll_conversion.h"
#include "netutil/cut_hssi_parameter_solver.h"
#include "netutil/cut_invert_oterm.h"
#include "netutil/cut_operating_conditions.h"
#include "netutil/cut_pll_settings_builder.h"
#include "netutil/cut_pll_util.h"
#include "netutil/cut_ram_util.h"
#include "netutil/cut_velmorv_hssi_pma_util.h"
#include "ramcheck/rutil_ram_checker.h"
#include "routenet/cdb_re_netlist.h"
#include "settingsfile/cfg_settings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"hssi_enable_extended_atx_pll_range",
                                          "mpp_allow_multiple_technology_migration_devices",
                                          "mpp_dump_summary", "mpp_enable_spi_programming"};
} // namespace

namespace {

const char* const MPP_TAG = "MPP";

#define MPP_IE(text) MSG_INTERNAL_ERROR::report((text), MPP_TAG, __FILE__, __LINE__)

// Posts a message made by its factory and deletes it.
void post_and_delete(MSG_POST* msg) {
    msg->post();
    delete msg;
}

// A profile bin open for the life of the object.
class MPP_PROFILE_BIN {
public:
    explicit MPP_PROFILE_BIN(const char* name) : m_name(name) {
        GEN_PROFILE_BINS::open_with_tag(MPP_TAG, name, 2147483647, nullptr);
    }
    ~MPP_PROFILE_BIN() { GEN_PROFILE_BINS::close(m_name); }
    MPP_PROFILE_BIN(const MPP_PROFILE_BIN&) = delete;
    MPP_PROFILE_BIN& operator=(const MPP_PROFILE_BIN&) = delete;

private:
    const char* m_name;
};

ACF_VARIABLE_TYPE_ENUM var(int number) {
    return static_cast<ACF_VARIABLE_TYPE_ENUM>(number);
}

bool is_valid_external_family(DEV_FAMILY_ENUM family) {
    return family > DEV_FAMILY_INVALID && family <= DEV_FAMILY_GENERIC;
}

bool is_legacy_internal_family(DEV_FAMILY_ENUM family) {
    return family >= 2 && family <= 5;
}

DEV_FAMILY_ENUM internal_family_of(CMP_FACADE* cmp) {
    CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW* view = cmp->get_internal_family_view();
    return view != nullptr ? view->get_internal_family_enum() : DEV_FAMILY_INVALID;
}

DEV_FAMILY_ENUM external_family_of(CMP_FACADE* cmp) {
    CDB_CHIP_DB_ENTRY_EXTERNAL_FAMILY_VIEW* view = cmp->get_external_family_view();
    return view != nullptr ? view->get_external_family_enum() : DEV_FAMILY_INVALID;
}

// ---- operating conditions ----

bool mpp_init_operating_conditions(CMP_FACADE* cmp, bool silent) {
    if (cmp == nullptr)
        MPP_IE("cmp");
    CUT_OPERATING_CONDITIONS conditions(cmp);
    if (conditions.read_operating_conditions_from_chip_entry())
        mpp_debug("Found existing operating conditions in CHIP_ENTRY. Overwriting");
    bool verified = conditions.read_and_verify_operating_conditions_from_acf(silent);
    if (verified)
        conditions.store_operating_conditions_in_chip_entry();
    return verified;
}

void mpp_load_timing_corners(CMP_FACADE* cmp, DEV_PART_ENUM part) {
    CUT_OPERATING_CONDITIONS conditions(cmp);
    conditions.read_operating_conditions_from_chip_entry();
    int c1 = conditions.get_voltage();
    int c2 = conditions.get_min_junction_temperature();
    int c3 = conditions.get_max_junction_temperature();
    int slow_corner = DMGR_UTILITY::get_timing_corner_for_operating_conditions(part, 0, c1, c2, c3, true);
    int fast_corner = DMGR_UTILITY::get_timing_corner_for_operating_conditions(part, 1, c1, c2, c3, true);
    DMGR_UTILITY::load_timing_info_for_model(0, slow_corner);
    DMGR_UTILITY::load_timing_info_for_model(1, fast_corner);
}

void mpp_init_power_tiles(CDB_CHIP_DB_ENTRY* chip) {
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (device != nullptr && device->get_die_info() != nullptr)
        device->get_die_info()->load_data(DEV_DIE_INFO_TYPE_PLACE);
    chip->get_pwr_tile_setting_info()->init_data_if_needed();
}

// ---- advance information ----

void mpp_post_advance_information(DEV_PART_ENUM part, DEV_FAMILY_ENUM base_family) {
    DEV_PART_MANAGER part_mgr;
    DEV_FAMILY_MANAGER family_mgr;
    const char* part_name = dstr_get_user_string(part);
    if (part_mgr.test_part_trait_of(part, 4)) {
        if (family_mgr.test_trait_of(part_mgr.get_family_of(part), 80))
            post_and_delete(IMPP_MPP_ADVANCE_FX_INFO(part_name));
        else
            post_and_delete(IMPP_MPP_ADVANCE_INFO(part_name));
    }

    std::vector<DEV_PART_ENUM> no_pin_out_parts;
    if (part_mgr.test_part_trait_of(part, 9))
        no_pin_out_parts.push_back(part);
    if (!family_mgr.has_new_ddb_support(base_family))
        MPP_IE("family_mgr.has_new_ddb_support(base_family)");
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_MIGRATION_INFO* migration = device != nullptr ? device->get_migration_info() : nullptr;
    if (migration != nullptr && migration->get_number_of_migratable_parts() > 0) {
        no_pin_out_parts.clear();
        for (ulong32 i = 0; i < migration->get_number_of_migratable_parts(); ++i) {
            DEV_PART_ENUM migratable = migration->get_part_enum_of(i);
            if (part_mgr.test_part_trait_of(migratable, 9))
                no_pin_out_parts.push_back(migratable);
        }
    }
    if (no_pin_out_parts.empty())
        return;
    MSG_POST* top = IMPP_MPP_NO_PIN_OUT_TOP();
    for (DEV_PART_ENUM listed : no_pin_out_parts)
        top->add_msg(IMPP_MPP_NO_PIN_OUT_SUB(dstr_get_user_string(listed)));
    post_and_delete(top);
}

// ---- pin I/O standards ----

bool has_bit_46(const CDB_ATOM_NODE* atom);
const DEV_PAD_INFO* current_pad_info();

// The I/O standard assigned to a pin's instance (IO_STANDARD, a string option); null when none is.
const HDB_STRING_OPTION* assigned_io_standard(const CDB_ATOM_NODE* atom) {
    const HDB_INSTANCE_NAME* iname = atom->get_instance_name();
    return iname != nullptr ? HDB_STRING_OPTION::get_string_option(iname, var(691)) : nullptr;
}

// A pin whose instance is assigned an I/O standard takes it as its own, as a pin that comes with its
// standard: the assignment overrides the standard the earlier stages gave it. A name the device data does
// not know leaves the pin as it is (the project loader refuses such a name).
void mpp_apply_pin_io_standard_assignments(const CDB_ATOM_NETLIST* netlist, CGA_INTERFACE* cga) {
    const CDB_ATOM_BITS_ENUM fixed = CDB_ATOM_BITS_ENUM(46);
    for (CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || !atom->is_pin())
            continue;
        const HDB_STRING_OPTION* option = assigned_io_standard(atom);
        if (option == nullptr || !dstr_exists_dev_io_standard_enum_by_string(option->get_value().c_str()))
            continue;
        const DEV_IO_STANDARD_ENUM standard =
            dstr_get_dev_io_standard_enum_by_string(option->get_value().c_str());
        cga->set_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(15), static_cast<int>(standard));
        if (atom->bit_is_legal(fixed))
            atom->set_bit(fixed, true);
    }
}

// A pin that comes with its I/O standard (or is assigned one) keeps it (the default standard goes only to
// the others), so the part must offer that standard; each pin whose standard the part lacks is refused by
// name.
bool mpp_check_pin_io_standards(const CDB_CHIP_DB_ENTRY* chip, DEV_PART_ENUM part) {
    const CDB_ATOM_NETLIST* netlist = chip->get_atom_netlist();
    CGA_INTERFACE* cga = cga_current_interface();
    if (netlist == nullptr || cga == nullptr)
        return true;
    mpp_apply_pin_io_standard_assignments(netlist, cga);
    const DEV_PAD_INFO* pad_info = current_pad_info();
    bool ok = true;
    for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
        if (atom == nullptr || !atom->is_pin() ||
            (!has_bit_46(atom) && assigned_io_standard(atom) == nullptr))
            continue;
        ZTL_ENUM_TYPE<DEV_IO_STANDARD_ENUM> value;
        if (!cga->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(15), &value))
            continue;
        const DEV_IO_STANDARD_ENUM standard = value.get_value();
        if (pad_info->get_default_desc_for_io_standard(standard) != nullptr)
            continue;
        const std::string pin = !atom->get_string_hpath().empty() ? atom->get_string_hpath() : atom->get_name();
        const char* name = dstr_get_user_string(standard);
        const std::string standard_text =
            name != nullptr && *name != '\0' ? std::string(name) : std::to_string(static_cast<int>(standard));
        post_and_delete(EMPP_MPP_PIN_IO_STANDARD_NOT_AVAILABLE(pin.c_str(), standard_text.c_str(),
                                                               dstr_get_user_string(part)));
        ok = false;
    }
    return ok;
}

// ---- selection summary ----

void mpp_dump_selection_summary(CMP_FACADE* cmp, CDB_CHIP_DB_ENTRY* chip) {
    if (cmp == nullptr || chip == nullptr)
        return;
    FIO_PATH path = cmp->get_output_path();
    std::string name = cmp->get_name_text();
    path.base(name);
    path.extension("mpp_summary");
    FIO_OUTPUT_FILE file(path.fullpath());
    std::ostream& out = file.stream();
    out << name << ", " << chip->get_device_name() << ", ";
    const CDB_ATOM_NETLIST* netlist = chip->get_atom_netlist();
    if (netlist == nullptr) {
        out << "ERROR_NO_DESIGN";
    } else {
        long long lcells = 0, pins = 0, rams = 0, others = 0;
        for (const CDB_ATOM_NODE* atom : netlist->get_node_list()) {
            if (atom == nullptr)
                continue;
            // A logic cell is a whole cell or either half of a split one.
            if (atom->is_lcell() || atom->is_lcell_comb() || atom->is_lcell_ff())
                ++lcells;
            else if (atom->is_pin())
                ++pins;
            else if (atom->is_ram())
                ++rams;
            else
                ++others;
        }
        out << lcells << ", " << rams << ", " << pins << ", " << others;
    }
    out << "\n";
    // The summary is a debugging aid: one that cannot be written is a debug line, not a fault of the run.
    if (!file.commit())
        mpp_debug("Open failed: %s (%s)", path.fullpath().c_str(), file.reason().c_str());
}

} // namespace

// ---- the selection run ----

bool MPP_ROOT::start(CMP_FACADE* cmp, bool silent) {
    MPP_PROFILE_BIN bin("MPP_ROOT->start");
    mpp_debug("MPP Begin");
    if (cmp == nullptr)
        MPP_IE("cmp != NULL");
    m_facade = cmp;

    DEV_FAMILY_ENUM internal_family = internal_family_of(cmp);
    DEV_FAMILY_ENUM external_family = external_family_of(cmp);
    DEV_FAMILY_ENUM base_family = cmp->get_base_family();

    HDB_CMP_ACTION_PT_INSTANCE* cap = cmp->get_cap_instance();
    if (cap == nullptr)
        MPP_IE("Compiler access point instance is NULL");
    CDB_DB_ENTRIES* db_entries = CDB_CMP_ENTRY::get_db_entries(cap);
    if (db_entries == nullptr)
        MPP_IE("db_entries != 0");
    CDB_CHIP_DB_ENTRY* chip = db_entries->get_chip_db_entry(0);
    if (chip == nullptr)
        MPP_IE("cdb_chip != 0");
    HDB_CHIP* hdb_chip = cap->begin_chip();
    if (hdb_chip == nullptr)
        MPP_IE("hdb_chip != NULL");

    DEV_FAMILY_MANAGER family_mgr;
    DEV_PART_MANAGER part_mgr;
    std::string family_name = "Unknown";
    if (is_valid_external_family(external_family)) {
        family_name = dstr_get_user_string(external_family);
        mpp_debug("Using new MPP with DEV for %s!", family_name.c_str());
    } else {
        mpp_debug("Bad family enum %d", static_cast<int>(external_family));
        post_and_delete(EMPP_MPP_ILLEGAL_FAMILY_SELECTED(family_name.c_str()));
    }

    bool result = false;
    MPP_DEV_SELECTOR selector(cmp);
    do {
        DEV_PART_ENUM part = selector.select_part(silent);
        if (part == DEV_PART_INVALID)
            break;
        std::string part_name = dstr_get_user_string(part);
        if (!selector.initialize_device(part))
            break;
        if (!(part > DEV_PART_INVALID && part < DEV_PART_MAX))
            MPP_IE("(part_enum > DEV_PART_INVALID) && (part_enum < DEV_PART_MAX)");
        cmp->take_selected_part(part);

        if (chip->get_part_enum() != part) {
            if (chip->get_re_netlist() != nullptr)
                chip->get_re_netlist()->clear_all_data();
            chip->delete_pwr_tile_setting_info_data();
        }

        DEV_FAMILY_ENUM part_family = part_mgr.get_family_of(part);
        if (part_family != external_family) {
            base_family = part_family;
            mpp_debug("WARNING: Recovering from the family %s not matching part %s. Setting family to %s.",
                      dstr_get_user_string(external_family), part_name.c_str(),
                      dstr_get_user_string(part_family));
            cmp->take_selected_part(part);
        }

        chip->set_base_family_enum(base_family);
        chip->get_internal_family_view()->set_internal_family_enum(internal_family);
        chip->get_external_family_view()->set_external_family_enum(external_family);
        chip->set_part_enum(part);
        chip->set_netlist_initialized_by_mpp(false);

        if (!family_mgr.has_new_ddb_support(base_family))
            MPP_IE("family_mgr.has_new_ddb_support(base_family)");

        result = mpp_process_device_migration(chip, hdb_chip);
        init_device_options(chip, cap);
        if (result)
            result = mpp_check_pin_io_standards(chip, part);

        if (result) {
            result = mpp_init_operating_conditions(cmp, silent);
            if (result) {
                if (family_mgr.test_trait_of(internal_family, 135))
                    mpp_load_timing_corners(cmp, part);
                if (family_mgr.test_trait_of(internal_family, 10))
                    mpp_init_power_tiles(chip);
            }
        }

        // A re-used compile keeps its chip entry, except in the legacy internal families.
        bool reuse = cmp->is_first_reuse_compile() || cmp->is_second_reuse_compile();
        if (reuse && !is_legacy_internal_family(internal_family)) {
            mpp_debug("CDB_CHIP re-initialization skipped. ");
        } else if (cmp->is_atm_flow()) {
            mpp_debug("CDB_CHIP re-initialization skipped for Fixara ATM flow");
        } else if (result) {
            update_cdb_chip(chip, base_family, internal_family, hdb_chip->has_short_name_db());
            mpp_debug("CDB_CHIP initialized");
        }
        chip->set_netlist_initialized_by_mpp(true);

        mpp_post_advance_information(part, base_family);

        if (cfg_is_on("mpp_dump_summary", false))
            mpp_dump_selection_summary(cmp, chip);
    } while (false);

    mpp_debug("MPP End");
    return result;
}

// ---- device options ----

namespace {

using CHIP_FLAG_SETTER = void (CDB_CHIP_DB_ENTRY::*)();

struct MPP_FLAG_ROW {
    int variable;
    CHIP_FLAG_SETTER set;
    CHIP_FLAG_SETTER clear;
};

#define MPP_FLAG(variable, name)                                                                             \
    { variable, &CDB_CHIP_DB_ENTRY::set_##name, &CDB_CHIP_DB_ENTRY::clear_##name }

// Step 1 of the device options, in order; crc_error (616, else 912) sits between nceo_open_drain and
// crc_error_open_drain.
const MPP_FLAG_ROW s_flag_rows_before_crc[] = {
    MPP_FLAG(588, user_start_up_clock),
    MPP_FLAG(1057, auto_restart),
    MPP_FLAG(1056, release_clears_first),
    MPP_FLAG(594, dev_clr),
    MPP_FLAG(595, dev_oe),
    MPP_FLAG(597, init_done),
    MPP_FLAG(913, pr_pins),
    MPP_FLAG(917, tri_state_spi_pins),
    MPP_FLAG(621, cvp_confdone),
    MPP_FLAG(622, cvp_confdone_open_drain),
    MPP_FLAG(598, init_done_open_drain),
    MPP_FLAG(619, pr_error_open_drain),
    MPP_FLAG(620, pr_ready_open_drain),
    MPP_FLAG(910, pr_done_open_drain),
    MPP_FLAG(914, pr_pins_open_drain),
    MPP_FLAG(911, nceo_open_drain),
};

const MPP_FLAG_ROW s_flag_rows_after_crc[] = {
    MPP_FLAG(887, crc_error_open_drain),
    MPP_FLAG(618, internal_scrubbing),
};

const MPP_FLAG_ROW s_pll_and_vref_rows[] = {
    MPP_FLAG(512, pll_lock),
    MPP_FLAG(590, enable_vref_a),
    MPP_FLAG(591, enable_vref_b),
};

#undef MPP_FLAG

using RESERVED_MODE = CDB_CHIP_DB_ENTRY::RESERVED_MODE;
using RESERVED_MODE_SETTER = void (CDB_CHIP_DB_ENTRY::*)(RESERVED_MODE);

struct MPP_RESERVED_MODE_ROW {
    int variable; // 0: the family's reserve-all-unused-pins variable
    RESERVED_MODE_SETTER set;
};

const MPP_RESERVED_MODE_ROW s_reserved_mode_rows[] = {
    {599, &CDB_CHIP_DB_ENTRY::set_nws_reserved_mode},
    {600, &CDB_CHIP_DB_ENTRY::set_rdynbusy_reserved_mode},
    {0, &CDB_CHIP_DB_ENTRY::set_unused_pins_reserved_mode},
    {604, &CDB_CHIP_DB_ENTRY::set_data0_reserved_mode},
    {606, &CDB_CHIP_DB_ENTRY::set_data1_reserved_mode},
    {607, &CDB_CHIP_DB_ENTRY::set_data7to2_reserved_mode},
    {602, &CDB_CHIP_DB_ENTRY::set_data15to8_reserved_mode},
    {601, &CDB_CHIP_DB_ENTRY::set_data31to16_reserved_mode},
    {608, &CDB_CHIP_DB_ENTRY::set_data7to5_reserved_mode},
    {609, &CDB_CHIP_DB_ENTRY::set_flash_nce_reserved_mode},
    {610, &CDB_CHIP_DB_ENTRY::set_other_apf_reserved_mode},
    {611, &CDB_CHIP_DB_ENTRY::set_dclk_reserved_mode},
    {605, &CDB_CHIP_DB_ENTRY::set_sdo_reserved_mode},
};

// (option value, chip-entry value) pairs of the small enum maps.
struct MPP_VALUE_PAIR {
    int option_value;
    int value;
};

const MPP_VALUE_PAIR s_programming_modes[] = {{131, 9}, {132, 0}, {133, 12}, {134, 11}, {135, 8}, {136, 10},
                                              {137, 5}, {138, 6}, {139, 7},  {140, 2},  {141, 1}, {142, 3}};
const MPP_VALUE_PAIR s_reserved_modes[] = {{3, 5},  {124, 5}, {9, 0},   {10, 1},  {125, 1},
                                           {12, 2}, {14, 2},  {146, 3}, {147, 4}, {148, 6}};
const MPP_VALUE_PAIR s_active_serial_clocks[] = {{218, 0}, {219, 1}, {220, 2}, {221, 3},
                                                 {222, 4}, {223, 5}, {224, 6}};
const MPP_VALUE_PAIR s_initialization_clocks[] = {{143, 0}, {144, 1}, {145, 2}};
const MPP_VALUE_PAIR s_cvp_modes[] = {{3, 0}, {129, 1}, {130, 2}};
const MPP_VALUE_PAIR s_update_modes[] = {{126, 0}, {127, 1}, {128, 2}};

template <size_t N> bool map_value(const MPP_VALUE_PAIR (&table)[N], int option_value, int* value) {
    for (const MPP_VALUE_PAIR& pair : table) {
        if (pair.option_value == option_value) {
            *value = pair.value;
            return true;
        }
    }
    return false;
}

// The device-wide option lookup: nothing when the variable does not apply to the family; the chip's
// option; else the one in the action point's section of type 21.
template <typename OPTION>
const OPTION* mpp_find_option(const HDB_CMP_ACTION_PT_INSTANCE* action_point,
                              const HDB_OPTION_INTERFACE* chip, int variable, DEV_FAMILY_ENUM family) {
    if (!acf_variable_includes_family(var(variable), family))
        return nullptr;
    return hdb_find_chip_option<OPTION>(action_point, chip, var(variable));
}

void apply_flag(CDB_CHIP_DB_ENTRY* chip, const MPP_FLAG_ROW& row, const HDB_BOOL_OPTION* option) {
    if (option != nullptr && option->get_value())
        (chip->*row.set)();
    else
        (chip->*row.clear)();
}

RESERVED_MODE mpp_get_reserved_mode(const HDB_ENUM_OPTION* option) {
    if (option == nullptr)
        return RESERVED_MODE(5);
    int mode = 0;
    if (!map_value(s_reserved_modes, option->get_value(), &mode))
        MPP_IE("Bad reserved mode");
    return RESERVED_MODE(mode);
}

int mpp_get_update_mode(const HDB_ENUM_OPTION* option) {
    int mode = 0;
    if (!map_value(s_update_modes, option->get_value(), &mode))
        MPP_IE("Bad UPDATE mode");
    return mode;
}

void mpp_init_programming_mode(CDB_CHIP_DB_ENTRY* chip, const HDB_CMP_ACTION_PT_INSTANCE* action_point,
                               const HDB_OPTION_INTERFACE* chip_options, int variable) {
    if (variable == 0)
        return;
    const HDB_ENUM_OPTION* option = mpp_find_option<HDB_ENUM_OPTION>(action_point, chip_options, variable,
                                                                     chip->get_external_family_enum());
    if (option == nullptr)
        return;
    int mode = 0;
    if (!map_value(s_programming_modes, option->get_value(), &mode))
        MPP_IE("Bad programming mode");
    chip->set_programming_mode(CDB_MGR_PROGRAMMING_MODE_ENUM(mode));
}

// ---- default I/O standard and bank voltages ----

const DEV_PAD_INFO* current_pad_info() {
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (device == nullptr)
        MPP_IE("Must select the device before checking default IO!");
    const DEV_PAD_INFO* pad_info = device->get_pad_info();
    if (pad_info == nullptr)
        MPP_IE("pad_info != 0");
    return pad_info;
}

void mpp_get_device_default_io_standard(DEV_IO_STANDARD_ENUM* standard, int* num_iobanks) {
    const DEV_PAD_INFO* pad_info = current_pad_info();
    if (pad_info->is_valid_int_enum(DEV_PAD_INFO_INT_DEFAULT_IO_STANDARD)) {
        *standard = DEV_IO_STANDARD_ENUM(pad_info->get_int_data(DEV_PAD_INFO_INT_DEFAULT_IO_STANDARD));
    } else {
        mpp_debug("WARNING: PAD data misses DEV_PAD_INFO_INT_DEFAULT_IO_STANDARD. Defaulting to LVTTL");
        *standard = DEV_IO_STANDARD_ENUM(4);
    }
    if (pad_info->is_valid_int_enum(DEV_PAD_INFO_INT_IO_BANK_COUNT)) {
        *num_iobanks = pad_info->get_int_data(DEV_PAD_INFO_INT_IO_BANK_COUNT);
    } else {
        mpp_debug("WARNING: PAD data misses DEV_PAD_INFO_INT_IO_BANK_COUNT. Trying to count");
        long32 largest_bank = 0;
        for (ulong32 i = 0; i < pad_info->get_number_of_pads(); ++i) {
            const DEV_PAD* pad = pad_info->get_pad(i);
            if (pad != nullptr && pad->is_valid_int_enum(DEV_PAD_INT_IO_BANK_ID) &&
                pad->get_int_data(DEV_PAD_INT_IO_BANK_ID) > largest_bank)
                largest_bank = pad->get_int_data(DEV_PAD_INT_IO_BANK_ID);
        }
        *num_iobanks = static_cast<int>(largest_bank) + 1;
    }
    if (*standard == DEV_IO_STANDARD_NONE)
        MPP_IE("default_io_standard != DEV_IO_STANDARD_NONE");
}

DEV_VOLTAGE_ENUM mpp_get_io_standard_voltage(DEV_IO_STANDARD_ENUM standard) {
    const DEV_PAD_INFO* pad_info = current_pad_info();
    const DEV_IO_STANDARD_DESC* desc = pad_info->get_default_desc_for_io_standard(standard);
    if (desc == nullptr) {
        mpp_debug("IO standard %d is not supported for this device", static_cast<int>(standard));
        return DEV_VOLTAGE_INVALID;
    }
    if (!desc->is_valid_int_enum(DEV_IO_STANDARD_DESC_INT_VOLTAGE_TYPE)) {
        mpp_debug("WARNING: PAD data misses DEV_IO_STANDARD_DESC_INT_VOLTAGE_TYPE");
        return DEV_VOLTAGE_INVALID;
    }
    return DEV_VOLTAGE_ENUM(desc->get_int_data(DEV_IO_STANDARD_DESC_INT_VOLTAGE_TYPE));
}

void mpp_init_default_io_standard(CDB_CHIP_DB_ENTRY* chip, DEV_FAMILY_ENUM internal_family,
                                  const HDB_STRING_OPTION* option, const char* variable_name) {
    if (chip == nullptr)
        MPP_IE("chip != 0");
    DEV_IO_STANDARD_ENUM default_standard = DEV_IO_STANDARD_INVALID;
    int num_iobanks = 0;
    mpp_get_device_default_io_standard(&default_standard, &num_iobanks);

    std::string value = option != nullptr ? option->get_value() : std::string();
    std::string setting = std::string(variable_name) + " = " + value;

    DEV_IO_STANDARD_ENUM standard = DEV_IO_STANDARD_INVALID;
    DEV_VOLTAGE_ENUM voltage = DEV_VOLTAGE_INVALID;
    if (dstr_exists_dev_io_standard_enum_by_string(value.c_str())) {
        standard = dstr_get_dev_io_standard_enum_by_string(value.c_str());
        standard = MPP_DEV_SELECTOR::translate_iostd_if_unsupported(standard, true);
        voltage = mpp_get_io_standard_voltage(standard);
        if (voltage == DEV_VOLTAGE_INVALID) {
            post_and_delete(EMPP_MPP_BAD_IO_STANDARD(dstr_get_user_string(standard)));
            mpp_debug("ERROR: io_standard %s is not supported for this family", value.c_str());
            voltage = mpp_get_io_standard_voltage(default_standard);
        }
        mpp_debug("User chose io_standard ID %d with voltage_id %d", static_cast<int>(standard),
                  static_cast<int>(voltage));
    }
    if (voltage == DEV_VOLTAGE_INVALID) {
        if (option != nullptr)
            post_and_delete(
                WMPP_MPP_ILLEGAL_CSF_SETTING(setting.c_str(), dstr_get_user_string(default_standard)));
        standard = default_standard;
        voltage = mpp_get_io_standard_voltage(standard);
        if (voltage == DEV_VOLTAGE_INVALID) {
            mpp_debug("PAD file has no voltage set for IO standard %d! Fix it, it must be there!",
                      static_cast<int>(standard));
            mpp_debug("Faking (!!!) initial IO banks voltage to be DEV_VOLTAGE_3_3_V.");
            voltage = DEV_VOLTAGE_3_3_V;
        }
    }

    if (num_iobanks < 0)
        MPP_IE("num_iobanks >= 0");
    if (standard == DEV_IO_STANDARD_NONE)
        MPP_IE("io_standard != DEV_IO_STANDARD_NONE");
    mpp_debug("Setting io_standard ID %d with voltage ID %d for %d  IO banks", static_cast<int>(standard),
              static_cast<int>(voltage), num_iobanks);
    chip->set_default_io_standard(standard, num_iobanks, voltage);

    if (DEV_FAMILY_MANAGER().test_trait_of(internal_family, 114)) {
        DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
        if (device == nullptr)
            MPP_IE("Must select the device before checking default IO!");
        const DEV_PKG_INFO* pkg_info = device->get_pkg_info();
        if (pkg_info == nullptr)
            MPP_IE("pkg_info != 0");
        // Every pin starts with no voltage of its own, except the supply pins: the package gives each its
        // voltage (pin int 3), which the pin-out file and the bank panels read back from the chip entry.
        for (ulong32 pin = 0; pin < pkg_info->get_number_of_pins(); ++pin) {
            const bool supply = pkg_info->is_valid_pin_int_enum(pin, 3) &&
                                pkg_info->get_pin_int_data(pin, 3) > 1;
            chip->set_voltage_at_pin(static_cast<int>(pin),
                                     supply ? DEV_VOLTAGE_ENUM(pkg_info->get_pin_int_data(pin, 3))
                                            : DEV_VOLTAGE_ENUM(1));
        }
    }
}

DEV_VOLTAGE_ENUM bank_voltage_of(const HDB_OPTION_INTERFACE* chip_options, int variable,
                                 const DEV_PAD_INFO* pad_info) {
    const HDB_STRING_OPTION* option = HDB_STRING_OPTION::get_string_option(chip_options, var(variable));
    if (option != nullptr) {
        const std::string& voltage_string = option->get_value();
        if (!::dstr_exists_dev_voltage_enum_by_string(voltage_string.c_str()))
            MPP_IE("::dstr_exists_dev_voltage_enum_by_string(voltage_string.c_str())");
        return dstr_get_dev_voltage_enum_by_string(voltage_string.c_str());
    }
    const DEV_IO_STANDARD_DESC* desc =
        pad_info->get_default_desc_for_io_standard(pad_info->get_default_io_standard_enum());
    return desc != nullptr ? desc->get_voltage_enum() : DEV_VOLTAGE_INVALID;
}

void mpp_init_iobank_voltages(CDB_CHIP_DB_ENTRY* chip, const HDB_OPTION_INTERFACE* chip_options) {
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (device == nullptr)
        MPP_IE("Must select the device before setting chip bank voltages!");
    const DEV_PAD_INFO* pad_info = device->get_pad_info();
    if (pad_info == nullptr)
        MPP_IE("pad_info != 0");
    if (!pad_info->is_valid_int_enum(DEV_PAD_INFO_INT_IO_BANK_COUNT) ||
        pad_info->get_int_data(DEV_PAD_INFO_INT_IO_BANK_COUNT) < 1)
        return;
    chip->set_dev_voltage_at_iobank(0, bank_voltage_of(chip_options, 565, pad_info));
    chip->set_dev_voltage_at_iobank(1, bank_voltage_of(chip_options, 566, pad_info));
}

// The text as "%x" reads it: optional blanks, sign and "0x", then hexadecimal digits; 0 when none.
ulong32 parse_jtag_code(const std::string& text) {
    return static_cast<ulong32>(std::strtoull(text.c_str(), nullptr, 16));
}

} // namespace

void MPP_ROOT::init_device_options(CDB_CHIP_DB_ENTRY* chip, HDB_CMP_ACTION_PT_INSTANCE* action_point) {
    const HDB_CHIP* chip_section = chip->get_chip();
    const HDB_OPTION_INTERFACE* chip_options =
        chip_section != nullptr
            ? HDB_CMP_ACTION_PT_INSTANCE::find_chip(action_point, chip_section->get_name())
            : nullptr;
    if (m_facade == nullptr)
        MPP_IE("m_facade != NULL");
    DEV_FAMILY_ENUM base_family = m_facade->get_base_family();
    DEV_FAMILY_ENUM family = external_family_of(m_facade);

    auto find_bool = [&](int variable) {
        return mpp_find_option<HDB_BOOL_OPTION>(action_point, chip_options, variable, family);
    };
    auto find_enum = [&](int variable) {
        return mpp_find_option<HDB_ENUM_OPTION>(action_point, chip_options, variable, family);
    };

    // 1. Configuration and open-drain flags.
    for (const MPP_FLAG_ROW& row : s_flag_rows_before_crc)
        apply_flag(chip, row, find_bool(row.variable));
    const HDB_BOOL_OPTION* crc_error = find_bool(616);
    if (crc_error == nullptr)
        crc_error = find_bool(912);
    apply_flag(chip, {616, &CDB_CHIP_DB_ENTRY::set_crc_error, &CDB_CHIP_DB_ENTRY::clear_crc_error},
               crc_error);
    for (const MPP_FLAG_ROW& row : s_flag_rows_after_crc)
        apply_flag(chip, row, find_bool(row.variable));

    // 2. CRC clock divisor.
    if (const HDB_INT_OPTION* divisor =
            mpp_find_option<HDB_INT_OPTION>(action_point, chip_options, 617, family))
        chip->set_crc_clock_divisor(divisor->get_value());

    // 3. PLL lock and VREF pins.
    for (const MPP_FLAG_ROW& row : s_pll_and_vref_rows)
        apply_flag(chip, row, find_bool(row.variable));

    // 4. and 5. Configuration VCCIO.
    const HDB_BOOL_OPTION* enforce = find_bool(881);
    chip->set_enforce_configuration_vccio(enforce != nullptr && enforce->get_value());
    DEV_VOLTAGE_ENUM vccio_level = DEV_VOLTAGE_ENUM(32);
    if (const HDB_STRING_OPTION* vccio =
            mpp_find_option<HDB_STRING_OPTION>(action_point, chip_options, 880, family)) {
        const std::string& text = vccio->get_value();
        if (dstr_exists_dev_voltage_enum_by_string(text.c_str()))
            vccio_level = dstr_get_dev_voltage_enum_by_string(text.c_str());
        else
            post_and_delete(WMPP_MPP_ILLEGAL_CSF_SETTING(text.c_str(), "Auto"));
    }
    chip->set_configuration_vccio_level(vccio_level);

    // 6. JTAG boundary-scan support.
    if (int bst_variable = m_facade->get_jtag_bst_variable()) {
        apply_flag(chip,
                   {bst_variable, &CDB_CHIP_DB_ENTRY::set_jtag_bst_support,
                    &CDB_CHIP_DB_ENTRY::clear_jtag_bst_support},
                   find_bool(bst_variable));
    }

    // 7. Programming mode.
    mpp_init_programming_mode(chip, action_point, chip_options, m_facade->get_programming_mode_variable());

    // 8. Reserved modes of the configuration pins.
    for (const MPP_RESERVED_MODE_ROW& row : s_reserved_mode_rows) {
        int variable = row.variable != 0 ? row.variable : acf_get_reserve_all_unused_pins_variable(family);
        if (variable == 0)
            continue;
        if (const HDB_ENUM_OPTION* option = find_enum(variable))
            (chip->*row.set)(mpp_get_reserved_mode(option));
    }

    // 9. Active-serial clock.
    if (const HDB_ENUM_OPTION* option = find_enum(896)) {
        int clock = 0;
        if (!map_value(s_active_serial_clocks, option->get_value(), &clock))
            MPP_IE("Bad Active Serial Clock Source");
        chip->set_active_serial_clock(clock);
    }

    // 10. Initialisation clock.
    if (const HDB_ENUM_OPTION* option = find_enum(589)) {
        int clock = 0;
        if (!map_value(s_initialization_clocks, option->get_value(), &clock))
            MPP_IE("Bad Initialization Clock Source");
        chip->set_initialization_clock(clock);
    }

    // 11. SPI programming.
    if (cfg_is_on("mpp_enable_spi_programming", false))
        chip->set_sdo_reserved_mode(RESERVED_MODE(0));

    // 12. JTAG user code.
    if (int code_variable = m_facade->get_jtag_user_code_variable()) {
        if (const HDB_STRING_OPTION* code =
                mpp_find_option<HDB_STRING_OPTION>(action_point, chip_options, code_variable, family))
            chip->set_jtag_code(parse_jtag_code(code->get_value()));
    }

    // 13. CVP mode.
    if (const HDB_ENUM_OPTION* option = find_enum(575)) {
        int mode = 0;
        if (!map_value(s_cvp_modes, option->get_value(), &mode))
            MPP_IE("Unknown CVP mode");
        chip->set_cvp_mode(mode);
    }

    // 14. Update mode; the remote and local modes need auto-restart.
    const HDB_ENUM_OPTION* update = find_enum(574);
    if (update == nullptr)
        update = find_enum(573);
    if (update != nullptr) {
        int mode = mpp_get_update_mode(update);
        chip->set_update_mode(mode);
        if ((mode == 1 || mode == 2) && !chip->is_auto_restart()) {
            post_and_delete(IMPP_SET_AUTO_RESTART_ON_WHEN_UPDATE_MODE_IS_REMOTE_OR_LOCAL());
            chip->set_auto_restart();
        }
    }

    // 15. nCEO.
    const HDB_ENUM_OPTION* nceo = find_enum(571);
    if (nceo == nullptr)
        nceo = find_enum(572);
    if (nceo != nullptr && nceo->get_value() == 9)
        MPP_IE("Bad reserved mode for nCEO");
    chip->set_nceo_reserved_mode(mpp_get_reserved_mode(nceo));
    if (const HDB_BOOL_OPTION* nceo_bool = find_bool(570))
        chip->set_nceo_reserved_mode(RESERVED_MODE(nceo_bool->get_value() ? 1 : 5));

    // 16. DATA[7..1].
    if (const HDB_ENUM_OPTION* option = find_enum(603))
        chip->set_data7to1_reserved_mode(mpp_get_reserved_mode(option));

    // 17. Default I/O standard (the chip's own assignment only).
    ACF_VARIABLE_TYPE_ENUM io_variable = m_facade->get_default_io_standard_variable();
    mpp_init_default_io_standard(chip, chip->get_internal_family_enum(),
                                 HDB_STRING_OPTION::get_string_option(chip_options, io_variable),
                                 acf_variable_type_to_string(io_variable));

    // 18. I/O-bank voltages.
    if (base_family == 37)
        mpp_init_iobank_voltages(chip, chip_options);
}

// ---- migration ----

bool get_migration_device_list(const HDB_OPTION_INTERFACE* options, int variable,
                               std::set<std::string>* devices) {
    if (devices == nullptr)
        MPP_IE("Caller passed NULL migration list to get_migration_device_list");
    const HDB_STRING_OPTION* option = HDB_STRING_OPTION::get_string_option(options, var(variable));
    if (option != nullptr) {
        const std::string& text = option->get_value();
        size_t start = 0;
        while (start <= text.size()) {
            size_t comma = text.find(',', start);
            if (comma == std::string::npos)
                comma = text.size();
            if (comma > start)
                devices->insert(text.substr(start, comma - start));
            start = comma + 1;
        }
    }
    return !devices->empty();
}

namespace {

bool is_real_part(DEV_PART_ENUM part) {
    return part > DEV_PART_INVALID && part < DEV_PART_GENERIC;
}

bool mpp_is_valid_migration_part(const std::string& name) {
    DEV_PART_MANAGER part_mgr;
    if (!part_mgr.exists_part_enum_by_string(name))
        return false;
    DEV_PART_ENUM part = part_mgr.get_part_enum_by_string(name);
    if (!is_real_part(part) || part_mgr.test_part_trait_of(part, 15))
        return false;
    DEV_DEVICE_ENUM device = part_mgr.get_device_of(part);
    return part_mgr.device_is_installed(device, part) && !part_mgr.test_device_trait_of(device, 10);
}

std::string join_user_names(const std::vector<DEV_PART_ENUM>& parts) {
    std::string text;
    for (DEV_PART_ENUM part : parts) {
        if (!text.empty())
            text += ", ";
        text += dstr_get_user_string(part);
    }
    return text;
}

bool mpp_check_migration(DEV_PART_ENUM part, const std::vector<DEV_PART_ENUM>& targets) {
    std::vector<DEV_PART_ENUM> illegal;
    std::vector<DEV_PART_ENUM> conflicting;
    if (DEV_PART_MANAGER().migration_is_valid(part, targets, &illegal, &conflicting))
        return true;
    if (illegal.empty() && conflicting.empty())
        MPP_IE("Migration validity check failed without listing conflicts");
    if (!illegal.empty())
        post_and_delete(EMPP_MPP_INVALID_DEV_MIG_DEVICES_SPECIFIED(join_user_names(illegal).c_str()));
    if (!conflicting.empty())
        post_and_delete(EMPP_MPP_CONFLICTING_DEV_MIG_DEVICES_SPECIFIED(join_user_names(conflicting).c_str()));
    return false;
}

// Pins of the current device's package whose first pad is migratable (pad boolean 7).
int count_migratable_pins(const DEV_DEVICE* device) {
    const DEV_PKG_INFO* pkg_info = device->get_pkg_info();
    const DEV_PAD_INFO* pad_info = device->get_pad_info();
    if (pkg_info == nullptr || pad_info == nullptr)
        return 0;
    int count = 0;
    for (ulong32 pin = 0; pin < pkg_info->get_number_of_pins(); ++pin) {
        const std::vector<ulong32>& pads = pkg_info->get_list_of_pad_ids(pin);
        if (pads.empty()) // a pin without a pad cannot migrate
            continue;
        const DEV_PAD* pad = pad_info->get_pad(pads.front());
        if (pad != nullptr && pad->is_valid_bool_enum(7) && pad->get_bool_data(7))
            ++count;
    }
    return count;
}

} // namespace

bool mpp_process_device_migration(CDB_CHIP_DB_ENTRY* chip, HDB_CHIP* hdb_chip) {
    if (chip == nullptr)
        MPP_IE("cdb_chip != NULL");
    if (hdb_chip == nullptr)
        MPP_IE("hdb_chip != NULL");
    DEV_FAMILY_ENUM internal_family = chip->get_internal_family_enum();
    DEV_FAMILY_MANAGER family_mgr;
    DEV_PART_MANAGER part_mgr;

    std::set<std::string> migration_names;
    std::set<std::string> technology_names;
    get_migration_device_list(hdb_chip, 554, &migration_names);
    get_migration_device_list(hdb_chip, 553, &technology_names);
    if (!family_mgr.test_trait_of(internal_family, 38) ||
        (migration_names.empty() && technology_names.empty()))
        return true;

    DEV_PART_ENUM main_part = dstr_get_dev_part_enum_by_string(hdb_chip->get_device()->get_name().c_str());
    const HDB_STRING_OPTION* technology_option = HDB_STRING_OPTION::get_string_option(hdb_chip, var(553));
    bool has_technology_option = technology_option != nullptr;
    if (!is_real_part(main_part)) {
        post_and_delete(WMPP_MPP_MIGRATION_IGNORED_FOR_AUTO());
        return true;
    }

    if (has_technology_option && technology_names.size() != 1 &&
        !cfg_is_on("mpp_allow_multiple_technology_migration_devices", false)) {
        mpp_debug("Multiple Techonlogy migration devices assigned: %s",
                  technology_option->get_value().c_str());
        post_and_delete(
            EMPP_MPP_DEV_MIG_INVALID_TECHNOLOGY_MIG_DEVICE1(technology_option->get_value().c_str()));
        return true;
    }

    chip->set_dev_mig_targeted_device(std::set<std::string>());
    bool result = true;
    bool all_technology_targets_ok = true;
    std::set<std::string> targeted;
    std::vector<DEV_PART_ENUM> all_targets;
    std::vector<DEV_PART_ENUM> migration_targets;
    std::vector<DEV_PART_ENUM> technology_targets;

    for (const std::string& name : migration_names) {
        if (!mpp_is_valid_migration_part(name)) {
            mpp_debug("The selected migration device, %s, is invalid", name.c_str());
            post_and_delete(IMPP_MPP_DEV_MIG_INVALID_MIG_DEVICE(name.c_str()));
            continue;
        }
        DEV_PART_ENUM part = part_mgr.get_part_enum_by_string(name);
        if (part == main_part)
            continue;
        mpp_debug("Selected migration device: %s", name.c_str());
        targeted.insert(name);
        all_targets.push_back(part);
        if (has_technology_option)
            migration_targets.push_back(part);
    }

    std::vector<DEV_FAMILY_ENUM> technology_families;
    const bool family_allows_technology =
        family_mgr.get_tech_migration_families_of(internal_family, technology_families);
    for (const std::string& name : technology_names) {
        if (!mpp_is_valid_migration_part(name)) {
            if (name == "<None>")
                continue;
            mpp_debug("The selected Tech migration device, %s, is invalid", name.c_str());
            post_and_delete(IMPP_MPP_DEV_MIG_INVALID_MIG_DEVICE(name.c_str()));
            continue;
        }
        DEV_PART_ENUM part = part_mgr.get_part_enum_by_string(name);
        if (!family_allows_technology) {
            mpp_debug("%s is from family not allowed for Tech migration", name.c_str());
            post_and_delete(EMPP_MPP_DEV_MIG_INVALID_TECHNOLOGY_MIG_DEVICE2(name.c_str()));
            all_technology_targets_ok = false;
            continue;
        }
        DEV_FAMILY_ENUM part_family = part_mgr.get_family_of(part);
        if (std::find(technology_families.begin(), technology_families.end(), part_family) ==
            technology_families.end()) {
            mpp_debug("The selected Tech migration device %s is from a wrong family", name.c_str());
            post_and_delete(EMPP_MPP_DEV_MIG_INVALID_TECHNOLOGY_MIG_DEVICE2(name.c_str()));
            all_technology_targets_ok = false;
            continue;
        }
        if (part == main_part)
            continue;
        if (!part_mgr.device_is_installed(part_mgr.get_device_of(part), part)) {
            post_and_delete(EMPP_MPP_DEV_MIG_UNINSTALL_DEVICES(name.c_str()));
            all_technology_targets_ok = false;
            result = false;
            continue;
        }
        mpp_debug("Selected migration device: %s", name.c_str());
        targeted.insert(name);
        all_targets.push_back(part);
        technology_targets.push_back(part);
    }

    if (targeted.empty() || !all_technology_targets_ok)
        return result;
    chip->set_dev_mig_targeted_device(targeted);

    if (family_mgr.test_trait_of(internal_family, 26)) {
        const HDB_BOOL_OPTION* tandemfoot = HDB_BOOL_OPTION::get_bool_option(hdb_chip, var(552));
        bool value = false;
        if (tandemfoot == nullptr) {
            mpp_debug(
                "Unable to get the option BASE_PIN_OUT_FILE_ON_TANDEMFOOT_DEVICE, this option will be set "
                "to OFF");
            post_and_delete(IMPP_MPP_DEV_MIG_SET_TANDEMFOOT_OPTION());
        } else {
            value = tandemfoot->get_value();
        }
        chip->set_dev_mig_base_pin_tandemfoot(value);
    }

    std::vector<DEV_PART_ENUM> uninstalled;
    if (part_mgr.get_migration_path(main_part, uninstalled, false, nullptr, 16, true) >= 1) {
        for (DEV_PART_ENUM part : uninstalled) {
            const char* name = dstr_get_user_string(part);
            mpp_debug("Uninstalled device is %s", name);
            if (targeted.count(name) != 0) {
                mpp_debug("There are uninstalled devices in the targeted devices list");
                post_and_delete(EMPP_MPP_DEV_MIG_UNINSTALL_DEVICES(name));
                result = false;
            }
        }
    }

    bool accepted;
    DEV_FAMILY_ENUM main_family = part_mgr.get_family_of(main_part);
    if (!has_technology_option) {
        accepted =
            all_targets.empty() ? all_technology_targets_ok : mpp_check_migration(main_part, all_targets);
    } else if (main_family == 6 || main_family == 51 || main_family == 50 || main_family == 7) {
        accepted = mpp_check_migration(main_part, migration_targets) &&
                   mpp_check_migration(main_part, technology_targets);
    } else if (main_family == 30 || main_family == 31 || main_family == 32) {
        accepted = technology_targets.empty()
                       ? all_technology_targets_ok
                       : mpp_check_migration(technology_targets.front(), migration_targets) &&
                             mpp_check_migration(main_part, technology_targets);
    } else {
        accepted = all_technology_targets_ok;
    }
    if (!accepted)
        return false;

    MSG_POST* top = IMPP_MPP_DEV_MIG_DEVICE_LIST_MESSAGE_TOP();
    std::set<DEV_PART_ENUM> listed;
    for (DEV_PART_ENUM part : all_targets) {
        if (listed.insert(part).second)
            top->add_msg(IMPP_MPP_DEV_MIG_DEVICE_LIST_MESSAGE_SUB(dstr_get_user_string(part)));
    }
    post_and_delete(top);

    if (DMGR_UTILITY::get_current_device() == nullptr)
        return result;
    all_targets.push_back(main_part);
    if (!DMGR_UTILITY::migrate_device_to(all_targets) || DMGR_UTILITY::get_current_device() == nullptr) {
        mpp_debug("Device doesn't have any migration information");
        return result;
    }

    DMGR_UTILITY::load_timing_info();
    int migratable_io = count_migratable_pins(DMGR_UTILITY::get_current_device());
    mpp_debug("Number of migratable IO: %d", migratable_io);
    post_and_delete(IMPP_MPP_NUM_MIGRATABLE_IO(migratable_io));

    long32 design_io = 0;
    if (chip->get_atom_netlist() != nullptr) {
        CUT_ATOM_COUNTER counter;
        counter.count_used_resources(chip->get_atom_netlist());
        design_io = counter.get_count_of(DEV_ELEMENT_ENUM(163));
    }
    mpp_debug("Number of user-design chip IO: %d", static_cast<int>(design_io));
    if (design_io > migratable_io) {
        mpp_debug("Invalid migration. Insufficient number of migratable IO.");
        post_and_delete(EMPP_MPP_INSUFFICIENT_IO_DEV_MIG());
        return false;
    }
    return result;
}

// ---- chip-entry update after selection ----

namespace {

bool has_bit_46(const CDB_ATOM_NODE* atom) {
    CDB_ATOM_BITS_ENUM bit = CDB_ATOM_BITS_ENUM(46);
    return atom->bit_is_legal(bit) && atom->test_bit(bit);
}

template <typename TEST> std::vector<CDB_ATOM_NODE*> collect_atoms(const CDB_CHIP_DB_ENTRY* chip, TEST test) {
    std::vector<CDB_ATOM_NODE*> atoms;
    if (const CDB_ATOM_NETLIST* netlist = chip->get_atom_netlist()) {
        for (CDB_ATOM_NODE* atom : netlist->get_node_list())
            if (atom != nullptr && test(atom))
                atoms.push_back(atom);
    }
    return atoms;
}

bool has_option_540(const CDB_ATOM_NODE* atom) {
    const HDB_INSTANCE_NAME* iname = atom->get_instance_name();
    return iname != nullptr && HDB_ENUM_OPTION::get_enum_option(iname, var(540), false) != nullptr;
}

// One walk over the netlist: converts the first atom of the pass that can be converted. Returns whether
// one was converted; *seen tells whether any atom had supported types.
enum class MPP_CONVERSION_PASS { WITH_OPTION, WITHOUT_OPTION };

bool convert_first_generic_pll(const CDB_ATOM_NETLIST* netlist, MPP_CONVERSION_PASS pass, bool* seen) {
    const CDB_ATOM_NETLIST::NODE_VECTOR& nodes = netlist->get_node_list();
    for (size_t i = 0; i < nodes.size(); ++i) {
        CDB_ATOM_NODE* atom = nodes[i];
        if (atom == nullptr)
            continue;
        CUT_GENERIC_PLL_CONVERSION::ATOM_TYPES types = CUT_GENERIC_PLL_CONVERSION::get_supported_types(atom);
        if (types.empty())
            continue;
        *seen = true;
        bool marked = has_option_540(atom);
        if (pass == MPP_CONVERSION_PASS::WITH_OPTION) {
            if (!marked)
                continue;
            if (CUT_GENERIC_PLL_CONVERSION::convert_atom(atom, *types.begin()) == nullptr)
                MPP_IE("CUT_GENERIC_PLL_CONVERSION::convert_atom(atom_node, *atom_types.begin()) != NULL");
            return true;
        }
        if (marked)
            continue;
        if (CUT_GENERIC_PLL_CONVERSION::convert_atom(atom, *types.begin()) != nullptr)
            return true;
    }
    return false;
}

void mpp_convert_generic_pll_atoms(CDB_CHIP_DB_ENTRY* chip) {
    MPP_PROFILE_BIN bin("convert_generic_pll_atoms");
    if (chip == nullptr)
        MPP_IE("cdb_chip != 0");
    CUT_GENERIC_PLL_CONVERSION::debug_dump(chip, "cut_generic_pll_conversion_debug_dump_old.abo", nullptr);
    if (const CDB_ATOM_NETLIST* netlist = chip->get_atom_netlist()) {
        // Atoms the user marked go first; every conversion restarts the walk at the first atom.
        bool seen = false;
        while (convert_first_generic_pll(netlist, MPP_CONVERSION_PASS::WITH_OPTION, &seen)) {
        }
        if (seen) {
            while (convert_first_generic_pll(netlist, MPP_CONVERSION_PASS::WITHOUT_OPTION, &seen)) {
            }
        }
    }
    CUT_GENERIC_PLL_CONVERSION::debug_dump(chip, "cut_generic_pll_conversion_debug_dump_new.abo", nullptr);
}

bool mpp_check_hssi_pll_element(const CDB_CHIP_DB_ENTRY* chip, const CDB_ATOM_NODE* atom, MSG_POST* top) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (device == nullptr)
        return true;
    DEV_ELEMENT_ENUM element = atom->get_device_element();
    const DEV_BASIC_INFO* basic_info = device->get_basic_info();
    const DEV_ELEMENT_DESC* desc = basic_info != nullptr ? basic_info->get_element_by_enum(element) : nullptr;
    if (desc != nullptr && desc->is_valid_int_enum(2) && desc->get_int_data(2) >= 1)
        return true;
    // Without a description the element is named by its user string.
    std::string element_name = desc != nullptr && desc->is_valid_string_enum(2)
                                   ? desc->get_string_data(2)
                                   : dstr_get_user_string(element);
    top->add_msg(EMPP_NO_HSSI_PLL_ATOMS_MAY_BE_PLACED_ON_DEVICE_SUB(chip->get_device_name().c_str(),
                                                                    element_name.c_str()));
    return false;
}

void mpp_init_hssi_plls(CDB_CHIP_DB_ENTRY* chip) {
    if (chip == nullptr)
        MPP_IE("cdb_chip != 0");
    std::unique_ptr<MSG_POST> top(EMPP_NO_HSSI_PLL_ATOMS_MAY_BE_PLACED_ON_DEVICE());
    if (cfg_is_on("hssi_enable_extended_atx_pll_range", false))
        post_and_delete(WMPP_MPP_PROVIDE_WARNING_TO_VERIFY_ATX_PLLS_ARE_OPERATING_AT_DESIRED_DATARATES());
    bool any_failed = false;
    for (CDB_ATOM_NODE* atom : collect_atoms(chip, [](const CDB_ATOM_NODE*) { return true; })) {
        int type = atom->get_atom_type();
        if (type != 482 && type != 673 && type != 691 && type != 709) {
            CUT_VELMORV_HSSI_PMA_UTIL::set_derived_parameters(atom);
            continue;
        }
        if (!mpp_check_hssi_pll_element(chip, atom, top.get())) {
            any_failed = true;
            continue;
        }
        if (type == 482)
            CUT_PLL_SETTINGS_BUILDER_UTIL::set_pll_parameters(CDB_ATOM_SUNDRAV_CDR_PLL::cast(atom));
        else if (type == 673)
            CUT_PLL_SETTINGS_BUILDER_UTIL::set_pll_parameters(CDB_ATOM_VELMORV_CDR_PLL::cast(atom));
        else if (type == 691)
            CUT_PLL_SETTINGS_BUILDER_UTIL::set_pll_parameters(CDB_ATOM_VELMORV_HSSI_PMA_CDR_ATT::cast(atom));
        else
            CUT_PLL_SETTINGS_BUILDER_UTIL::set_pll_parameters(CDB_ATOM_VELMORV_LC_PLL::cast(atom));
    }
    if (any_failed)
        top->post();
    CUT_PLL_SETTINGS_BUILDER_UTIL::debug_dump(chip);
}

void check_chip_and_device_name(const CDB_CHIP_DB_ENTRY* chip, const std::string& dev_name) {
    if (chip == nullptr)
        MPP_IE("cdb_chip != 0");
    if (dev_name.empty())
        MPP_IE("!dev_name.empty()");
}

// Calls step with one receiver utility for every clock-data-recovery receiver atom, in netlist order.
template <typename STEP> void mpp_for_each_cdr_receiver(const CDB_CHIP_DB_ENTRY* chip, STEP step) {
    std::vector<CDB_ATOM_NODE*> receivers =
        collect_atoms(chip, [](const CDB_ATOM_NODE* a) { return a->is_cdr_rx(); });
    if (receivers.empty())
        return;
    mpp_debug("Performing CDR RX parameter calculation for base family %s.",
              dstr_get_user_string(DEV_FAMILY_KORRIN));
    CUT_ATOM_KRN_CDR_RX rx(MEM_MANAGER::get_default_segment(), DEV_FAMILY_KORRIN);
    for (CDB_ATOM_NODE* atom : receivers)
        step(rx, atom);
}

void mpp_init_cdr_rx_parameters(CDB_CHIP_DB_ENTRY* chip, const std::string& dev_name,
                                DEV_FAMILY_ENUM base_family) {
    check_chip_and_device_name(chip, dev_name);
    if (base_family == DEV_FAMILY_KORRIN)
        mpp_for_each_cdr_receiver(
            chip, [](CUT_ATOM_KRN_CDR_RX& rx, CDB_ATOM_NODE* atom) { rx.set_parameters(atom); });
}

void mpp_init_pll_parameters(CDB_CHIP_DB_ENTRY* chip, const std::string& dev_name,
                             DEV_FAMILY_ENUM base_family, DEV_FAMILY_ENUM user_family) {
    check_chip_and_device_name(chip, dev_name);
    if (base_family == DEV_FAMILY_INVALID)
        MPP_IE("base_family != DEV_FAMILY_INVALID");
    if (base_family == DEV_FAMILY_GENERIC)
        MPP_IE("base_family != DEV_FAMILY_GENERIC");
    std::vector<CDB_ATOM_NODE*> plls =
        collect_atoms(chip, [](const CDB_ATOM_NODE* a) { return a->is_pll(); });
    if (plls.empty())
        return;
    LOGDB_DATABASE_INTERFACE_HELPER db_interface;

    if (base_family != DEV_FAMILY_KORRIN) {
        if (!CUT_PLL_COMPUTATION_UTIL::is_family_supported(user_family))
            return;
        mpp_debug("Performing PLL parameter calculation for family %s.", dstr_get_user_string(user_family));
        CUT_PLL_COMPUTATION_UTIL computation(user_family);
        for (CDB_ATOM_NODE* atom : plls) {
            computation.process_user_asg(atom, &db_interface);
            computation.calculate_real_parameters(atom, &db_interface, false);
        }
        return;
    }

    mpp_debug("Performing PLL parameter calculation for base family %s.", dstr_get_user_string(base_family));
    CUT_ATOM_KRN_PLL krn_pll(MEM_MANAGER::get_default_segment(), base_family);
    for (CDB_ATOM_NODE* atom : plls) {
        CDB_ATOM_KRN_PLL* pll_atom = CDB_ATOM_KRN_PLL::cast(atom);
        if (pll_atom == nullptr)
            MPP_IE("pll_atom != 0");
        krn_pll.process_user_asg(pll_atom, &db_interface);
        int pll_type = pll_atom->get_pll_type();
        if (pll_type == 2 && user_family == 52)
            pll_atom->set_pll_type(7);
        krn_pll.calculate_real_parameters(pll_atom, nullptr, 2, 0);
        if (pll_type == 2 && pll_atom->get_pll_type() == 1) {
            // A fast PLL's LOCKED output is active low: keep its users' polarity.
            CDB_ATOM_OTERM* locked = atom->get_output_term_by_type(DB_OUTPUT_PORT_TYPE(13), 0);
            if (cdb_is_connected(locked) && invert_oterm(chip, locked, 0))
                mpp_debug(
                    "Converted PLL atom %d from AUTO to FAST. Inverted its LOCKED oterm by inserting lcell.",
                    static_cast<int>(atom->get_id()));
        }
    }
}

void mpp_check_cdr_parameters(CDB_CHIP_DB_ENTRY* chip, const std::string& dev_name,
                              DEV_FAMILY_ENUM base_family) {
    check_chip_and_device_name(chip, dev_name);
    if (base_family != DEV_FAMILY_KORRIN)
        return;
    std::vector<CDB_ATOM_NODE*> transmitters =
        collect_atoms(chip, [](const CDB_ATOM_NODE* a) { return !a->is_cdr_rx() && a->is_cdr_tx(); });
    mpp_for_each_cdr_receiver(
        chip, [](CUT_ATOM_KRN_CDR_RX& rx, CDB_ATOM_NODE* atom) { rx.check_parameters(atom, false); });
    if (!transmitters.empty()) {
        mpp_debug("Performing CDR TX parameter checking for base family %s.",
                  dstr_get_user_string(DEV_FAMILY_KORRIN));
        CUT_ATOM_KRN_CDR_TX tx(MEM_MANAGER::get_default_segment(), DEV_FAMILY_KORRIN);
        for (CDB_ATOM_NODE* atom : transmitters)
            tx.check_parameters(atom, false);
    }
}

void mpp_apply_default_io_standard(CDB_CHIP_DB_ENTRY* chip) {
    if (chip == nullptr)
        MPP_IE("cdb_chip != 0");
    DEV_IO_STANDARD_ENUM standard = chip->get_default_io_standard();
    if (standard == DEV_IO_STANDARD_NONE)
        MPP_IE("io_standard != DB_IO_STANDARD_NONE");
    for (CDB_ATOM_NODE* atom : collect_atoms(chip, [](const CDB_ATOM_NODE* a) { return a->is_pin(); }))
        if (!has_bit_46(atom))
            atom->set_io_standard(standard);
}

void mpp_run_hssi_parameter_solver(CDB_CHIP_DB_ENTRY* chip) {
    if (chip == nullptr)
        MPP_IE("cdb_chip != 0");
    CUT_HSSI_PARAMETER_SOLVER* solver = CUT_HSSI_PARAMETER_SOLVER::create_solver(chip);
    if (solver != nullptr)
        solver->solve(0);
    CUT_HSSI_PARAMETER_SOLVER::destroy_solver(solver);
}

// ---- RAM atoms ----

// One RAM kind of the device: element 259, 260 or 261 as kind 0, 1 or 2.
struct MPP_RAM_KIND_RECORD {
    int kind_index;
    int max_address_width;
    int max_data_width;
    int max_bits;
};

const int s_ram_elements[3] = {259, 260, 261};

std::vector<MPP_RAM_KIND_RECORD> mpp_get_ram_kind_records(const DEV_BASIC_INFO* basic_info) {
    std::vector<MPP_RAM_KIND_RECORD> records;
    for (int kind = 0; kind < 3; ++kind) {
        const DEV_ELEMENT_DESC* element = basic_info->get_element_by_enum(s_ram_elements[kind]);
        if (element == nullptr || !element->is_valid_int_enum(DEV_ELEMENT_DESC_INT_MAX_RAM_BITS))
            continue;
        if (!element->is_valid_int_enum(DEV_ELEMENT_DESC_INT_MAX_RAM_ADDRESS_WIDTH))
            MPP_IE("element->is_valid_int_enum(DEV_ELEMENT_DESC_INT_MAX_RAM_ADDRESS_WIDTH)");
        if (!element->is_valid_int_enum(DEV_ELEMENT_DESC_INT_MAX_RAM_DATA_WIDTH))
            MPP_IE("element->is_valid_int_enum(DEV_ELEMENT_DESC_INT_MAX_RAM_DATA_WIDTH)");
        records.push_back(
            {kind, static_cast<int>(element->get_int_data(DEV_ELEMENT_DESC_INT_MAX_RAM_ADDRESS_WIDTH)),
             static_cast<int>(element->get_int_data(DEV_ELEMENT_DESC_INT_MAX_RAM_DATA_WIDTH)),
             static_cast<int>(element->get_int_data(DEV_ELEMENT_DESC_INT_MAX_RAM_BITS))});
    }
    return records;
}

// Port width that fills the kind's bits at the port's depth: max bits / 2^address width (signed,
// truncating, shift count modulo 32), at most the kind's data width.
int mpp_port_width(const MPP_RAM_KIND_RECORD& record, int address_width) {
    long32 depth = static_cast<long32>(1u << (static_cast<unsigned>(address_width) & 31u));
    long32 width = static_cast<long32>(record.max_bits) / depth;
    return static_cast<int>(std::min<long32>(width, record.max_data_width));
}

void mpp_init_ram_atom(CDB_ATOM_NODE* atom, const std::vector<MPP_RAM_KIND_RECORD>& records,
                       const RUTIL_SAC_RAM_PACKING_CHECKER& checker,
                       const CUT_RAM_CHECKER_ATOM_PACKAGER& packager) {
    if (atom == nullptr)
        MPP_IE("atom != 0");
    const MPP_RAM_KIND_RECORD* current = records.empty() ? nullptr : &records.front();
    int address_width[2] = {CUT_RAM_UTIL::get_address_width(atom, 0),
                            CUT_RAM_UTIL::get_address_width(atom, 1)};
    CUT_RAM_PACKING_CHECKER_SLICE_INFO slice;
    packager.package_atom_data(atom, &slice);

    int target = 1;
    int block_type = CUT_RAM_UTIL::get_block_type(atom);
    auto it = std::find_if(records.begin(), records.end(),
                           [block_type](const MPP_RAM_KIND_RECORD& r) { return r.kind_index == block_type; });
    // A RAM mapped to a kind of block the part does not have (an M512 RAM on a part without small
    // blocks) is placed as an automatic one: on the first kind that holds its slices.
    const bool automatic = block_type == 3 || (it == records.end() && block_type >= 0 && block_type < 3);
    if (automatic) {
        // Automatic: the first kind that holds the atom's slices.
        bool found = false;
        for (const MPP_RAM_KIND_RECORD& record : records) {
            if (checker.get_num_basic_slices_in_ram(s_ram_elements[record.kind_index], slice, false, nullptr,
                                                    1) > 0) {
                current = &record;
                target = record.kind_index;
                found = true;
                break;
            }
        }
        if (!found && block_type != 3)
            MPP_IE("The block type specified on the RAM atom is not legal in the target device");
    } else {
        if (it == records.end())
            MPP_IE("The block type specified on the RAM atom is not legal in the target device");
        current = &*it;
        target = block_type;
    }
    CUT_RAM_UTIL::set_target_block_type(atom, target);

    if (current == nullptr) // a device without RAM kinds gives no widths
        return;
    for (int port = 0; port < 2; ++port) {
        int width = mpp_port_width(*current, address_width[port]);
        if (CUT_RAM_UTIL::ram_mode_is(atom, port, 29))
            width = std::max(width / 2, 1);
        CUT_RAM_UTIL::set_data_width_mode(atom, port, width);
    }
}

} // namespace

void MPP_MAIN_UTIL::init_ram_atoms(CDB_CHIP_DB_ENTRY* chip) {
    if (chip == nullptr)
        MPP_IE("cdb_chip != 0");
    bool packing = DEV_PART_MANAGER().test_part_trait_of(chip->get_part_enum(), 16);
    bool ram_util_family = CUT_RAM_UTIL::family_uses_cut_ram_util(chip->get_base_family_enum());
    const CDB_ATOM_NETLIST* netlist = chip->get_atom_netlist();

    std::vector<CDB_ATOM_NODE*> rams;
    if (netlist != nullptr && ram_util_family) {
        const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
        if (device == nullptr)
            MPP_IE("MPP_MAIN_UTIL::init_ram_atoms can't get the current device");
        const DEV_BASIC_INFO* basic_info = device->get_basic_info();
        if (basic_info == nullptr)
            MPP_IE("DEV basic info is not loaded in MPP_MAIN_UTIL::init_ram_atoms");
        std::vector<MPP_RAM_KIND_RECORD> records = mpp_get_ram_kind_records(basic_info);
        RUTIL_SAC_RAM_PACKING_CHECKER checker(basic_info, false);
        CUT_RAM_CHECKER_ATOM_PACKAGER packager;
        rams = collect_atoms(chip, [](const CDB_ATOM_NODE* a) { return a->is_ram(); });
        for (CDB_ATOM_NODE* atom : rams) {
            if (has_bit_46(atom))
                continue;
            mpp_init_ram_atom(atom, records, checker, packager);
            if (packing && !CUT_RAM_UTIL::is_intrinsic_rom(atom) && !CUT_RAM_UTIL::ram_mode_is(atom, 0, 64)) {
                CUT_RAM_MODE mode;
                mode.set(CDB_RAM_FLAG_ENUM(64));
                CUT_RAM_UTIL::set_ram_mode(atom, 0, mode);
            }
        }
    }

    std::unique_ptr<MSG_POST> top(IMPP_MPP_RAM_IS_ACTUALLY_ROM_TOP());
    bool any_added = false;
    for (CDB_ATOM_NODE* atom : rams) {
        if (!CUT_RAM_UTIL::is_intrinsic_rom(atom) || CUT_RAM_UTIL::ram_mode_is(atom, 0, 1))
            continue;
        const HDB_INSTANCE_NAME* instance_name = atom->get_instance_name();
        if (instance_name == nullptr)
            MPP_IE("instance_name != 0");
        if (HUT_UTIL::is_message_disabled_for_iname(instance_name, 119043))
            continue;
        const std::string path = instance_name->get_short_hpath(0);
        top->add_msg(IMPP_MPP_RAM_IS_ACTUALLY_ROM_SUB(instance_name, path.c_str()));
        any_added = true;
    }
    if (any_added)
        top->post();
}

void update_cdb_chip(CDB_CHIP_DB_ENTRY* chip, DEV_FAMILY_ENUM base_family, DEV_FAMILY_ENUM user_family,
                     bool has_short_name_db) {
    MPP_PROFILE_BIN bin("update_cdb_chip");
    if (chip == nullptr)
        MPP_IE("cdb_chip != 0");
    if (!(base_family > DEV_FAMILY_INVALID && base_family < DEV_FAMILY_GENERIC))
        MPP_IE("base_family > DEV_FAMILY_INVALID && base_family < DEV_FAMILY_GENERIC");
    if (!(user_family > DEV_FAMILY_INVALID && user_family < DEV_FAMILY_GENERIC))
        MPP_IE("user_family > DEV_FAMILY_INVALID && user_family < DEV_FAMILY_GENERIC");
    std::string dev_name = chip->get_device_name();
    if (dev_name.empty())
        return;
    if (has_short_name_db) {
        mpp_convert_generic_pll_atoms(chip);
        mpp_init_hssi_plls(chip);
        mpp_init_cdr_rx_parameters(chip, dev_name, base_family);
        mpp_init_pll_parameters(chip, dev_name, base_family, user_family);
        mpp_check_cdr_parameters(chip, dev_name, base_family);
    } else {
        mpp_debug("Skipping PLL and CDR init at this stage due to missing short-name DB");
    }
    mpp_apply_default_io_standard(chip);
    MPP_MAIN_UTIL::init_ram_atoms(chip);
    mpp_run_hssi_parameter_solver(chip);
    chip->set_netlist_initialized_by_mpp(true);
}
