#include "mpp_dev_selector.h"

#include "mpp_msgs.h"

#include "assignbase/acf_variable.h"
#include "atomfam_korrin/cdb_atom_krn_pll.h"
#include "atomnet/cdb_atom_netlist.h"
#include "atomsettings/cga_interface.h"
#include "chipentry/cdb_cmp_entry.h"
#include "compframe/cmp_facade.h"
#include "devicebase/dev_family_manager.h"
#include "devicebase/dev_part_manager.h"
#include "devicectl/dmgr_utility.h"
#include "devicetext/dev_strings.h"
#include "filecore/fio_output_file.h"
#include "filecore/fio_path.h"
#include "gencore/gen_string.h"
#include "gencore/gen_time.h"
#include "hierbase/hdb_instance_name.h"
#include "hierbase/hdb_section.h"
#include "memcore/mem_core.h"
#include "msgcore/msg_internal_error.h"
#include "netutil/cut_atom_counter.h"
#include "netutil/cut_mac_util.h"
#include "netutil/cut_pll_util.h"
#include "netutil/cut_ram_util.h"
#include "netutil/cut_util.h"
#include "ramcheck/rutil_ram_checker.h"
#include "settingsfile/cfg_settings.h"
#include "testswitch/tst_switch.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The named switches read in this file.
namespace {
const CFG_KNOWN_SWITCHES s_known_switches{"MPP_CHECK_MAC_SKIP",        "MPP_CHECK_RAM_SKIP",
                                          "MPP_KORRIN_CHECK_PLL_SKIP", "mpp_dump_resource_summary",
                                          "mpp_profile_timing",        "mpp_test_rutil_ram_selection",
                                          "mpp_test_user_as_auto",     "sutil_set_device"};
} // namespace

#define MPP_IE(text) MSG_INTERNAL_ERROR::report((text), "MPP", __FILE__, __LINE__)
#define MPP_CHECK(cond, text)                                                                                \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            MPP_IE(text);                                                                                    \
    } while (0)

namespace {

const char* const SOURCE_FILE = __FILE__;
const char* const GENERAL_SECTION = "General Section";

using COUNT = std::int64_t;
using PART_LIST = std::vector<DEV_PART_ENUM>;

// A device candidate of automatic choice with its candidate parts, in part order.
struct DEVICE_CANDIDATE {
    DEV_DEVICE_ENUM device;
    PART_LIST parts;
};
using DEVICE_LIST = std::vector<DEVICE_CANDIDATE>;

constexpr int ELEMENT_MAX = DEV_ELEMENT_MAX; // 1802
constexpr int ELEMENT_NO_OWN = 1801;         // limits without an element of their own
constexpr ACF_SECTION_TYPE_ENUM DEFAULT_SECTION_TYPE = static_cast<ACF_SECTION_TYPE_ENUM>(12);

ACF_VARIABLE_TYPE_ENUM var(int n) {
    return static_cast<ACF_VARIABLE_TYPE_ENUM>(n);
}

void post_and_delete(MSG_POST* msg) {
    msg->post();
    delete msg;
}

bool device_is_valid(int device) {
    return device > DEV_DEVICE_INVALID && device < DEV_DEVICE_GENERIC;
}
bool part_is_valid(int part) {
    return part > DEV_PART_INVALID && part < DEV_PART_GENERIC;
}

const char* element_debug_name(int element) {
    return dstr_get_debug_string(static_cast<DEV_ELEMENT_ENUM>(element));
}

bool bool_datum(const DEV_DATA& data, int id) {
    return data.is_valid_bool_enum(id) && data.get_bool_data(id);
}

bool bool_option_on(const HDB_OPTION_INTERFACE* scope, int variable) {
    const HDB_BOOL_OPTION* option = HDB_BOOL_OPTION::get_bool_option(scope, var(variable));
    return option != nullptr && option->get_value();
}

// The option interface of a pin atom: its hierarchy instance name.
const HDB_OPTION_INTERFACE* option_interface_of(const CDB_ATOM_NODE* atom) {
    return atom->get_instance_name();
}

const HDB_STRING_OPTION* assigned_io_standard_option(const CDB_ATOM_NODE* atom) {
    const HDB_OPTION_INTERFACE* options = option_interface_of(atom);
    return options != nullptr ? HDB_STRING_OPTION::get_string_option(options, var(691)) : nullptr;
}

bool pin_is_input(const CDB_ATOM_NODE* atom) {
    return atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(4)) ||
           atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(6));
}

bool pin_is_output(const CDB_ATOM_NODE* atom) {
    return atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(5)) ||
           atom->test_bit(static_cast<CDB_ATOM_BITS_ENUM>(6));
}

bool atom_bool_setting(const CDB_ATOM_NODE* atom, int setting) {
    bool value = false;
    const CGA_INTERFACE* cga = cga_current_interface();
    return cga != nullptr && cga->get_bool_data(atom, static_cast<CGA_BOOL_DATA_ENUM>(setting), &value) &&
           value;
}

// The structured-ASIC, DSP-slice and other atom kinds that count against element 547.
bool counts_as_fx_logic(const CDB_ATOM_NODE* atom) {
    return atom->is_lcell() || atom->is_lcell_comb() || atom->is_mac_mult() || atom->is_ram();
}

bool is_lvds_standard(int standard) {
    static const int LVDS[] = {47, 55, 59, 61, 62, 63, 64, 65, 70, 72, 73, 74};
    return std::find(std::begin(LVDS), std::end(LVDS), standard) != std::end(LVDS);
}

// The names of the failed-constraint report for the constraints without an element of their own.
struct CONSTRAINT_NAME {
    int cause;
    const char* name;
};
const CONSTRAINT_NAME CONSTRAINT_NAMES[] = {
    {1804, "RAM"},
    {1807, "Deep RAM"},
    {1815, "External Clock Output"},
    {1816, "SERDES per PLL"},
    {1817, "DQ per DQS"},
    {1819, "Enhanced PLL"},
    {1820, "Enhanced (short chain) PLL"},
    {1821, "Enhanced (long chain) PLL"},
    {1822, "Fast PLL"},
    {1823, "CDR PLL"},
};

struct PLL_POOLS {
    COUNT short_chain = 0, long_chain = 0, fast = 0, cdr = 0, gpll = 0, mpll = 0;
};

PLL_POOLS sum_pll_pools(const DEV_2D_INT_DATA& table) {
    PLL_POOLS pools;
    for (const auto& row : table) {
        if (row.size() < 2)
            continue;
        const int kind = row[0];
        const COUNT count = row[1];
        if (kind == 26)
            pools.short_chain += count;
        else if ((kind >= 27 && kind <= 30) || (kind >= 157 && kind <= 159))
            pools.long_chain += count;
        else if (kind == 31 || kind == 32 || (kind >= 162 && kind <= 168) || kind == 330 ||
                 (kind >= 350 && kind <= 353))
            pools.fast += count;
        else if (kind == 33)
            pools.cdr += count;
        else if (kind == 555)
            pools.gpll += count;
        else if (kind == 556)
            pools.mpll += count;
    }
    return pools;
}

} // namespace

// The selector's working record.
struct MPP_DEV_SELECTOR_IMPL {
    explicit MPP_DEV_SELECTOR_IMPL(CMP_FACADE* facade) : m_facade(facade) {}
    ~MPP_DEV_SELECTOR_IMPL() { delete m_basic_info; }
    MPP_DEV_SELECTOR_IMPL(const MPP_DEV_SELECTOR_IMPL&) = delete;
    MPP_DEV_SELECTOR_IMPL& operator=(const MPP_DEV_SELECTOR_IMPL&) = delete;

    CMP_FACADE* m_facade;
    CDB_ATOM_NETLIST* m_netlist = nullptr;
    DEV_BASIC_INFO* m_basic_info = nullptr;
    CUT_ATOM_COUNTER m_atom_counter;
    long32 m_reserve_percent[ELEMENT_MAX] = {};
    bool m_is_largest_candidate = false;
    bool m_is_first_candidate = true;
    // A smaller candidate than the one chosen failed only for the reserves: the design would fit it.
    bool m_smaller_would_fit = false;
    bool m_silent = false;
    bool m_restrict_small_ram = false;
    // A design atom without its structured-ASIC cell was refused (119045).
    bool m_fx_cell_refused = false;

    DEV_PART_MANAGER m_part_mgr;
    DEV_FAMILY_MANAGER m_family_mgr;

    // Part selection.
    DEV_PART_ENUM select_part(bool silent);
    void find_chip(HDB_CHIP** hdb_chip, CDB_CHIP_DB_ENTRY** cdb_chip);
    DEV_FAMILY_ENUM external_family();
    DEV_PART_ENUM select_auto_part(HDB_CHIP* hdb_chip, DEV_FAMILY_ENUM family);
    DEV_PART_ENUM check_user_part(DEV_PART_ENUM part);
    void collect_part_candidates(PART_LIST* parts, DEV_FAMILY_ENUM family, HDB_CHIP* hdb_chip);
    void filter_parts_for_zic(PART_LIST& parts);
    void collect_device_candidates(DEVICE_LIST& devices, const PART_LIST& parts);
    // parts: the candidate parts of the device, in part order.
    DEV_PART_ENUM test_device(DEV_DEVICE_ENUM device, const PART_LIST& parts);
    // The check run with every reserve 0 (the reserves are restored afterwards).
    template <typename CHECK> bool passes_without_reserves(CHECK check);
    DEV_PART_ENUM choose_part_of_device(DEV_DEVICE_ENUM device, const PART_LIST& parts);
    bool part_is_less(DEV_PART_ENUM part1, DEV_PART_ENUM part2) const;
    void read_small_ram_restriction();

    // Device initialisation and resource summary.
    bool initialize_device(DEV_PART_ENUM part);
    void dump_resource_summary();

    // Requirement rule, element and die checks.
    COUNT element_capacity(int element, const DEV_BASIC_INFO* basic_info) const;
    COUNT capacity(int element) const { return element_capacity(element, m_basic_info); }
    void set_reserves();
    bool check_element_requirement(int element, COUNT required, COUNT available, COUNT base,
                                   const char* name = nullptr) const;
    // A constraint of a run: the cause it reports, and its check, which writes the needed and available
    // counts and may change the cause.
    using CONSTRAINT_CHECK = std::function<bool(COUNT* needed, COUNT* available, int* cause)>;
    struct CONSTRAINT {
        int cause;
        CONSTRAINT_CHECK check;
    };
    // The check of a constraint that writes only the two counts.
    CONSTRAINT_CHECK counts_check(bool (MPP_DEV_SELECTOR_IMPL::*check)(COUNT*, COUNT*));
    // Runs the constraints in order, each with counts starting at -1, up to the first that fails; that
    // one is reported when the candidate is the largest.
    bool run_constraints(std::initializer_list<CONSTRAINT> constraints);
    bool check_device_elements();
    bool check_die_constraints();
    bool check_fx_logic_elements(COUNT* needed, COUNT* available);
    bool check_ram_packing();
    bool check_dsp_blocks(COUNT* needed, COUNT* available);
    bool check_embedded_ram_estimate(COUNT* needed, COUNT* available);
    bool check_deep_ram(COUNT* needed, COUNT* available);
    bool check_output_enables(COUNT* needed, COUNT* available);
    bool check_ufm_blocks(COUNT* needed, COUNT* available);
    void report_failed_constraint(int cause, COUNT needed, COUNT available);

    // Part constraints.
    bool check_part_constraints(DEV_PART_ENUM part);
    bool check_user_io(DEV_PART_ENUM part, COUNT* needed, COUNT* available);
    bool check_io_standards(DEV_PART_ENUM part);
    bool check_pci_clamp_diodes(DEV_PART_ENUM part);
    bool check_pll_pools(DEV_PART_ENUM part, COUNT* needed, COUNT* available, int* cause);
    bool check_pll_external_clock_outputs(DEV_PART_ENUM part, COUNT* needed, COUNT* available);
    bool check_lvds_serdes(COUNT* needed, COUNT* available, int* cause);
    bool check_dq_per_dqs(COUNT* needed, COUNT* available);
    const DEV_ELEMENT_DESC* element_desc(int element) const {
        return m_basic_info != nullptr && element >= 1 && element <= 1800
                   ? m_basic_info->get_element_by_enum(element)
                   : nullptr;
    }
};

// ---------------------------------------------------------------------------------------------------------
// Construction

MPP_DEV_SELECTOR::MPP_DEV_SELECTOR(CMP_FACADE* facade) : m_this(nullptr) {
    MPP_CHECK(facade != nullptr, "facade != NULL");
    m_this = mem_new_wrapper<MPP_DEV_SELECTOR_IMPL>("MPP_DEV_SELECTOR_IMPL", SOURCE_FILE, facade);
    MPP_CHECK(m_this != nullptr, "m_this != NULL");
}

MPP_DEV_SELECTOR::~MPP_DEV_SELECTOR() {
    mem_delete_wrapper(m_this, "MPP_DEV_SELECTOR_IMPL", SOURCE_FILE);
    m_this = nullptr;
}

DEV_PART_ENUM MPP_DEV_SELECTOR::select_part(bool silent) {
    return m_this->select_part(silent);
}

bool MPP_DEV_SELECTOR::initialize_device(DEV_PART_ENUM part) {
    return m_this->initialize_device(part);
}

// ---------------------------------------------------------------------------------------------------------
// Part selection

void MPP_DEV_SELECTOR_IMPL::find_chip(HDB_CHIP** hdb_chip, CDB_CHIP_DB_ENTRY** cdb_chip) {
    HDB_CMP_ACTION_PT_INSTANCE* cap = m_facade->get_cap_instance();
    MPP_CHECK(cap != nullptr, "cap != NULL");
    CDB_DB_ENTRIES* db_entries = CDB_CMP_ENTRY::get_db_entries(cap);
    MPP_CHECK(db_entries != nullptr, "db_entries != NULL");
    *hdb_chip = cap->begin_chip();
    MPP_CHECK(*hdb_chip != nullptr, "*hdb_chip != NULL");
    *cdb_chip = db_entries->get_chip_db_entry(0);
    MPP_CHECK(*cdb_chip != nullptr, "*cdb_chip != NULL");
}

DEV_FAMILY_ENUM MPP_DEV_SELECTOR_IMPL::external_family() {
    CDB_CHIP_DB_ENTRY_EXTERNAL_FAMILY_VIEW* view = m_facade->get_external_family_view();
    MPP_CHECK(view != nullptr, "external_family_view != NULL");
    return view->get_external_family_enum();
}

bool MPP_DEV_SELECTOR_IMPL::part_is_less(DEV_PART_ENUM part1, DEV_PART_ENUM part2) const {
    MPP_CHECK(part_is_valid(part1), "part1 > DEV_PART_INVALID && part1 < DEV_PART_GENERIC");
    MPP_CHECK(part_is_valid(part2), "part2 > DEV_PART_INVALID && part2 < DEV_PART_GENERIC");
    const long32 lcells1 = m_part_mgr.get_lcell_count_of(part1),
                 lcells2 = m_part_mgr.get_lcell_count_of(part2);
    if (lcells1 != lcells2)
        return lcells1 < lcells2;
    const int speed1 = m_part_mgr.get_speed_of(part1), speed2 = m_part_mgr.get_speed_of(part2);
    if (speed1 != speed2)
        return speed1 < speed2;
    return m_part_mgr.get_io_count_of(part1) < m_part_mgr.get_io_count_of(part2);
}

DEV_PART_ENUM MPP_DEV_SELECTOR_IMPL::select_part(bool silent) {
    const bool profile = cfg_is_on("mpp_profile_timing", false);
    DEV_PART_ENUM part = DEV_PART_INVALID;
    const DEV_FAMILY_ENUM family = external_family();

    HDB_CHIP* hdb_chip = nullptr;
    CDB_CHIP_DB_ENTRY* cdb_chip = nullptr;
    find_chip(&hdb_chip, &cdb_chip);
    HDB_DEVICE* hdb_device = hdb_chip->get_device();
    std::string device_name = hdb_device->get_name();

    m_netlist = cdb_chip->get_atom_netlist();
    if (m_netlist == nullptr && !m_facade->is_pre_placement_only())
        MPP_IE("m_this->m_netlist != NULL");
    m_silent = silent;

    if (profile)
        mpp_debug("Part selection starts at %s", gen_get_current_time().c_str());

    bool auto_select = false;
    if (gen_stricmp(device_name.c_str(), "AUTO") == 0 ||
        dstr_exists_dev_family_enum_by_string(device_name.c_str())) {
        part = m_family_mgr.get_auto_default_part_of(family);
        if (part == DEV_PART_INVALID) {
            auto_select = true;
        } else {
            device_name = dstr_get_user_string(part);
            hdb_device->set_name(device_name);
        }
    }

    const std::string forced = cfg_get_value("sutil_set_device");
    if (!forced.empty()) {
        device_name = forced;
        if (!m_part_mgr.exists_part_enum_by_string(device_name))
            MPP_IE("Zentor INI sutil_set_device's value is not a valid device.");
        mpp_debug("select_part() through INI forced device to be %s", device_name.c_str());
        hdb_device->set_name(device_name);
        auto_select = false;
    }

    if (auto_select) {
        mpp_debug("Starting automatic device selection");
        // The second re-use query is asked first here.
        if (!m_facade->is_second_reuse_compile() && !m_facade->is_first_reuse_compile()) {
            part = select_auto_part(hdb_chip, family);
        } else {
            const CDB_PINWATCH_INFO* pinwatch_info = cdb_chip->get_pinwatch_info();
            MPP_CHECK(pinwatch_info != nullptr, "pinwatch_info != NULL");
            part = pinwatch_info->get_part_enum();
            MPP_CHECK(part_is_valid(part), "part > DEV_PART_INVALID && part < DEV_PART_GENERIC");
            mpp_debug("Pinwatch: Use device %s, which is used in the full compilation.",
                      dstr_get_user_string(part));
        }
    } else if (!dstr_exists_dev_part_enum_by_string(device_name.c_str())) {
        post_and_delete(EMPP_MPP_ILLEGAL_DEVICE_SELECTED(device_name.c_str()));
        part = DEV_PART_INVALID;
    } else {
        part = check_user_part(dstr_get_dev_part_enum_by_string(device_name.c_str()));
    }

    if (profile)
        mpp_debug("Part selection done at %s", gen_get_current_time().c_str());

    if (cfg_is_on("mpp_dump_resource_summary", false))
        dump_resource_summary();

    if (part_is_valid(part)) {
        const std::string design_name = hdb_chip->get_name();
        device_name = dstr_get_user_string(m_part_mgr.get_device_of(part));
        const char* part_name = dstr_get_user_string(part);
        if (auto_select) {
            post_and_delete(IMPP_MPP_AUTO_ASSIGNED_DEVICE(design_name.c_str(), part_name));
            // Only where a smaller candidate failed for the reserves alone, not for what the design needs.
            if (!m_is_first_candidate && m_smaller_would_fit)
                post_and_delete(IMPP_MPP_FIT_WITH_SMALLER_DEVICE());
        } else {
            post_and_delete(IMPP_MPP_USER_DEVICE(design_name.c_str(), part_name));
        }
    } else {
        part = DEV_PART_INVALID;
        device_name = MPP_DEV_DEVICE_INVALID;
        post_and_delete(EMPP_MPP_NO_DEVICE_FOUND());
    }

    delete m_basic_info;
    m_basic_info = nullptr;

    std::string test_value;
    if (tst_get_value(GENERAL_SECTION, MPP_SELECTED_DEVICE, test_value))
        tst_set_value(GENERAL_SECTION, MPP_SELECTED_DEVICE, device_name.c_str());
    return part;
}

DEV_PART_ENUM MPP_DEV_SELECTOR_IMPL::check_user_part(DEV_PART_ENUM part) {
    MPP_CHECK(part != DEV_PART_INVALID, "part != DEV_PART_INVALID");
    const DEV_FAMILY_ENUM family = m_part_mgr.get_family_of(part);
    const DEV_DEVICE_ENUM device = m_part_mgr.get_device_of(part);
    mpp_debug("User selection %s means part %s for device %s", dstr_get_user_string(part),
              dstr_get_user_string(part), dstr_get_user_string(device));
    if (!m_part_mgr.device_is_installed(device, part))
        MPP_IE("User-assigned device is not installed! Assign only installed devices.");

    if (cfg_is_on("mpp_test_user_as_auto", false)) {
        m_is_largest_candidate = false;
        if (m_basic_info == nullptr) {
            m_basic_info = DMGR_UTILITY::create_basic_info(family, device);
            MPP_CHECK(m_basic_info != nullptr, "m_basic_info != 0");
            DMGR_UTILITY::initialize_basic_info_to(m_basic_info, part);
        }
        m_atom_counter.count_used_resources(m_netlist);
        part = test_device(device, PART_LIST{part});
    }

    BPM_BOUNDARY_PORT_MANAGER* bpm =
        part_is_valid(part) ? CUT_UTIL::get_boundary_port_manager(false) : nullptr;
    if (bpm != nullptr) {
        MSG_POST* top_msg = nullptr;
        for (ulong32 i = 0; i < bpm->get_number_of_partitions(); ++i) {
            const DEV_DEVICE_ENUM fit_device = bpm->get_last_fit_device(i);
            if (fit_device == DEV_DEVICE_INVALID || fit_device == DEV_DEVICE_GENERIC || fit_device == device)
                continue;
            if (top_msg == nullptr) {
                top_msg = WMPP_MPP_ZIC_USER_MISMATCH_TOP(dstr_get_user_string(device));
                MPP_CHECK(top_msg != nullptr, "top_msg");
            }
            top_msg->add_msg(WMPP_MPP_ZIC_USER_MISMATCH(bpm->get_partition_name(i).c_str(),
                                                        dstr_get_user_string(fit_device)));
        }
        if (top_msg != nullptr)
            post_and_delete(top_msg);
    }
    return part;
}

void MPP_DEV_SELECTOR_IMPL::read_small_ram_restriction() {
    HDB_SECTION* root = m_facade->get_assignment_root();
    const HDB_SECTION* section = root != nullptr ? root->find_section(DEFAULT_SECTION_TYPE) : nullptr;
    if (section == nullptr)
        return;
    const HDB_BOOL_OPTION* bool_option = HDB_BOOL_OPTION::get_bool_option(section, var(452));
    if (bool_option != nullptr) {
        if (!bool_option->get_value())
            m_restrict_small_ram = true;
        return;
    }
    const HDB_INT_OPTION* int_option = HDB_INT_OPTION::get_int_option(section, var(453));
    if (int_option != nullptr && int_option->get_value() == 0)
        m_restrict_small_ram = true;
}

DEV_PART_ENUM MPP_DEV_SELECTOR_IMPL::select_auto_part(HDB_CHIP* hdb_chip, DEV_FAMILY_ENUM family) {
    MPP_CHECK(hdb_chip != nullptr, "hdb_chip != NULL");
    DEV_PART_ENUM part = DEV_PART_INVALID;
    DMGR_UTILITY::create_typical_device(family);
    delete m_basic_info;
    m_basic_info = DMGR_UTILITY::create_basic_info(family, static_cast<DEV_DEVICE_ENUM>(1));

    read_small_ram_restriction();
    m_smaller_would_fit = false;
    if (m_netlist != nullptr)
        m_atom_counter.count_used_resources(m_netlist);

    PART_LIST parts;
    collect_part_candidates(&parts, family, hdb_chip);
    filter_parts_for_zic(parts);

    if (!parts.empty()) {
        DEVICE_LIST devices;
        collect_device_candidates(devices, parts);
        for (std::size_t i = 0; i < devices.size() && part == DEV_PART_INVALID; ++i) {
            const bool last = i + 1 == devices.size();
            m_is_largest_candidate = last;
            m_is_first_candidate = i == 0;
            if (m_netlist != nullptr)
                part = test_device(devices[i].device, devices[i].parts);
            // Nothing fits, or nothing could be tested: a silent run takes the largest device's first part.
            if (last && part == DEV_PART_INVALID && (m_silent || m_netlist == nullptr))
                part = devices[i].parts.front();
        }
    }

    DMGR_UTILITY::destroy_device();
    return part;
}

void MPP_DEV_SELECTOR_IMPL::collect_part_candidates(PART_LIST* parts, DEV_FAMILY_ENUM family,
                                                    HDB_CHIP* hdb_chip) {
    MPP_CHECK(parts != nullptr, "parts != NULL");
    MPP_CHECK(hdb_chip != nullptr, "hdb_chip != NULL");
    std::string package = "Any", pin_count = "Any", speed_grade = "Any";
    const int variables[3] = {275, 276, 277};
    std::string* values[3] = {&package, &pin_count, &speed_grade};
    for (int i = 0; i < 3; ++i)
        if (const HDB_STRING_OPTION* option =
                HDB_STRING_OPTION::get_string_option(hdb_chip, var(variables[i])))
            *values[i] = option->get_value();

    const std::string family_name = dstr_get_user_string(family);
    parts->reserve(DEV_PART_MAX);
    m_part_mgr.filter_part_list(*parts, family_name, "Any", "Any", "Any", true, true);
    const bool family_has_parts = !parts->empty();
    if (!family_has_parts)
        post_and_delete(EMPP_MPP_FAMILY_HAS_NO_SUPPORTED_DEVICES(family_name.c_str()));

    parts->clear();
    m_part_mgr.filter_part_list(*parts, family_name, package, pin_count, speed_grade, true, true);
    if (parts->empty() && family_has_parts)
        post_and_delete(
            EMPP_MPP_NO_DEVICE_AVAILABLE(package.c_str(), pin_count.c_str(), speed_grade.c_str()));

    mpp_debug("Got %d part candidates", static_cast<int>(parts->size()));
    std::stable_sort(parts->begin(), parts->end(),
                     [this](DEV_PART_ENUM a, DEV_PART_ENUM b) { return part_is_less(a, b); });
}

void MPP_DEV_SELECTOR_IMPL::filter_parts_for_zic(PART_LIST& parts) {
    BPM_BOUNDARY_PORT_MANAGER* bpm = CUT_UTIL::get_boundary_port_manager(false);
    if (bpm == nullptr || bpm->get_number_of_partitions() < 1)
        return;
    DEV_DEVICE_ENUM zic_device = DEV_DEVICE_INVALID;
    for (ulong32 i = 0; i < bpm->get_number_of_partitions(); ++i) {
        const DEV_DEVICE_ENUM pdevice = bpm->get_last_fit_device(i);
        if (pdevice == DEV_DEVICE_INVALID || pdevice == DEV_DEVICE_GENERIC)
            continue;
        if (zic_device != DEV_DEVICE_INVALID && zic_device != pdevice) {
            mpp_debug("Found conflicting post-fit ZIC devices: %d %d", static_cast<int>(zic_device),
                      static_cast<int>(pdevice));
            MPP_IE("zic_device == pdevice");
        }
        zic_device = pdevice;
    }
    if (zic_device == DEV_DEVICE_INVALID)
        return;
    post_and_delete(WMPP_MPP_ZIC_POST_FIT_AUTO(dstr_get_user_string(zic_device)));
    mpp_debug("Found post-fit ZIC device %d (%s)", static_cast<int>(zic_device),
              dstr_get_user_string(zic_device));
    parts.erase(std::remove_if(parts.begin(), parts.end(),
                               [&](DEV_PART_ENUM p) { return m_part_mgr.get_device_of(p) != zic_device; }),
                parts.end());
    mpp_debug("%d parts left after filtering for ZIC", static_cast<int>(parts.size()));
}

void MPP_DEV_SELECTOR_IMPL::collect_device_candidates(DEVICE_LIST& devices, const PART_LIST& parts) {
    MPP_CHECK(!parts.empty(), "!parts.empty()");
    // The index of each device taken in devices, -1 while not taken.
    std::vector<int> taken(DEV_DEVICE_MAX, -1);
    for (DEV_PART_ENUM part : parts) {
        const DEV_DEVICE_ENUM family_member = m_part_mgr.get_device_of(part);
        MPP_CHECK(family_member > DEV_DEVICE_INVALID, "family_member > DEV_DEVICE_INVALID");
        MPP_CHECK(family_member < DEV_DEVICE_GENERIC, "family_member < DEV_DEVICE_GENERIC");
        int& index = taken[family_member];
        if (index < 0) {
            if (m_part_mgr.test_device_trait_of(family_member, 8))
                continue;
            index = static_cast<int>(devices.size());
            devices.push_back({family_member, {}});
        }
        devices[index].parts.push_back(part);
    }
    mpp_debug("Got %d device candidates", static_cast<int>(devices.size()));
}

DEV_PART_ENUM MPP_DEV_SELECTOR_IMPL::test_device(DEV_DEVICE_ENUM device, const PART_LIST& parts) {
    MPP_CHECK(device_is_valid(device), "(device > DEV_DEVICE_INVALID) && (device < DEV_DEVICE_GENERIC)");
    MPP_CHECK(!parts.empty(), "!parts.empty()");
    if (DMGR_UTILITY::get_current_device() == nullptr) {
        const DEV_FAMILY_ENUM family = m_part_mgr.get_family_of(parts.front());
        DMGR_UTILITY::create_typical_device(family);
        delete m_basic_info;
        m_basic_info = DMGR_UTILITY::create_basic_info(family, device);
    }
    MPP_CHECK(m_basic_info != nullptr, "m_basic_info != NULL");
    DMGR_UTILITY::initialize_basic_info_to(m_basic_info, device);
    set_reserves();
    mpp_debug("Testing %s", dstr_get_user_string(device));

    const bool fits = check_device_elements() && check_die_constraints();
    if (!fits && !m_is_largest_candidate && !m_smaller_would_fit &&
        passes_without_reserves([&] { return check_device_elements() && check_die_constraints(); })) {
        for (DEV_PART_ENUM candidate : parts) {
            if (DMGR_UTILITY::get_current_device() != nullptr)
                DMGR_UTILITY::destroy_device();
            DMGR_UTILITY::create_device(candidate);
            MPP_CHECK(DMGR_UTILITY::get_current_device() != nullptr, "device != NULL");
            m_smaller_would_fit = m_smaller_would_fit ||
                                  passes_without_reserves([&] { return check_part_constraints(candidate); });
            DMGR_UTILITY::destroy_device();
        }
    }
    if (!fits && !cfg_is_on("mpp_test_user_as_auto", false))
        return DEV_PART_INVALID;
    return choose_part_of_device(device, parts);
}

template <typename CHECK> bool MPP_DEV_SELECTOR_IMPL::passes_without_reserves(CHECK check) {
    std::vector<long32> kept(std::begin(m_reserve_percent), std::end(m_reserve_percent));
    std::fill(std::begin(m_reserve_percent), std::end(m_reserve_percent), 0);
    const bool passes = check();
    std::copy(kept.begin(), kept.end(), std::begin(m_reserve_percent));
    return passes;
}

DEV_PART_ENUM MPP_DEV_SELECTOR_IMPL::choose_part_of_device(DEV_DEVICE_ENUM device, const PART_LIST& parts) {
    MPP_CHECK(!parts.empty(), "!parts.empty()");
    MPP_CHECK(device > DEV_DEVICE_INVALID, "dev_index > DEV_DEVICE_INVALID");
    MPP_CHECK(device < DEV_DEVICE_GENERIC, "dev_index < DEV_DEVICE_GENERIC");

    const bool was_largest = m_is_largest_candidate;
    if (was_largest) {
        m_is_largest_candidate = false;
        set_reserves();
    }

    DEV_PART_ENUM chosen = DEV_PART_INVALID;
    for (std::size_t i = 0; i < parts.size() && chosen == DEV_PART_INVALID; ++i) {
        if (DMGR_UTILITY::get_current_device() != nullptr)
            DMGR_UTILITY::destroy_device();
        DMGR_UTILITY::create_device(parts[i]);
        MPP_CHECK(DMGR_UTILITY::get_current_device() != nullptr, "device != NULL");
        if (i + 1 == parts.size() && was_largest) {
            m_is_largest_candidate = true;
            set_reserves();
        }
        if (check_part_constraints(parts[i])) {
            chosen = parts[i];
        } else {
            m_is_first_candidate = false;
            if (!m_is_largest_candidate && !m_smaller_would_fit)
                m_smaller_would_fit =
                    passes_without_reserves([&] { return check_part_constraints(parts[i]); });
        }
        DMGR_UTILITY::destroy_device();
    }
    if (chosen == DEV_PART_INVALID)
        mpp_debug("Satsfactory device, but no good part found for it!");
    return chosen;
}

// ---------------------------------------------------------------------------------------------------------
// Device initialisation and resource summary

bool MPP_DEV_SELECTOR_IMPL::initialize_device(DEV_PART_ENUM part) {
    MPP_CHECK(part_is_valid(part), "(part_enum > DEV_PART_INVALID) && (part_enum < DEV_PART_GENERIC)");
    const bool profile = cfg_is_on("mpp_profile_timing", false);
    const DEV_FAMILY_ENUM family = m_part_mgr.get_family_of(part);
    const DEV_DEVICE_ENUM device = m_part_mgr.get_device_of(part);
    mpp_debug("Creating DEV_DEVICE for %s", dstr_get_user_string(part));
    if (profile)
        mpp_debug("Initialize_device started at %s", gen_get_current_time().c_str());
    if (!m_part_mgr.device_is_installed(device, part))
        MPP_IE("Requested device is not installed! Assign only installed devices.");

    bool result = false;
    bool kept = false;
    if (DEV_DEVICE* current = DMGR_UTILITY::get_current_device()) {
        const DEV_BASIC_INFO* basic_info = current->get_basic_info();
        MPP_CHECK(basic_info != nullptr, "basic_info != NULL");
        if (basic_info->get_part_enum() == part) {
            mpp_debug("Yo, found a nice device! Viva creators! I'll use it.");
            result = kept = true;
        } else {
            mpp_debug("WARNING: Some God-pretender created unauthorized device %s. Replacing by MPP choice",
                      dstr_get_user_string(basic_info->get_part_enum()));
            DMGR_UTILITY::destroy_device();
        }
    }
    if (!kept)
        result = DMGR_UTILITY::create_device(part);

    MPP_CHECK(DMGR_UTILITY::get_current_device() != nullptr, "Failed to create the chosen device!");
    MPP_CHECK(m_family_mgr.has_new_ddb_support(family), "family_mgr.has_new_ddb_support(family_enum)");
    if (profile)
        mpp_debug("Initialize_device done at %s", gen_get_current_time().c_str());
    return result;
}

void MPP_DEV_SELECTOR_IMPL::dump_resource_summary() {
    if (m_basic_info == nullptr || !device_is_valid(m_basic_info->get_device_enum()))
        return;
    MPP_CHECK(m_facade != nullptr, "m_facade != NULL");
    if (m_netlist != nullptr)
        m_atom_counter.count_used_resources(m_netlist);

    // The name comes from the compile; it must name a file inside the output folder.
    FIO_PATH path = m_facade->get_output_path();
    const std::string name = m_facade->get_name_text();
    if (!fio_is_safe_file_name(name)) {
        mpp_debug("Resource summary skipped: \"%s\" is not a plain file name", name.c_str());
        return;
    }
    path.base(name);
    path.extension("resource_summary");
    const std::string full_path = path.fullpath();
    FIO_OUTPUT_FILE out_file(full_path);
    mpp_debug("About to dump %s", full_path.c_str());
    std::ostream& file = out_file.stream();

    if (m_basic_info->is_valid_string_enum(0))
        file << "ATOM_COUNTER: Counting for device " << m_basic_info->get_string_data(0) << "\n";
    else
        file << "ATOM_COUNTER: Counting for device with debug name "
             << dstr_get_debug_string(m_basic_info->get_device_enum()) << "\n";
    file << "Time: " << gen_get_current_time() << "\n";
    const std::vector<DEV_ELEMENT_ENUM>& elements = m_basic_info->get_element_enums();
    file << "Total number of DEV elements for this device: " << elements.size() << "\n\n";
    file << "Required:\tAvailable:\tDEV_ELEMENT_\n";
    file << "---------\t----------\t------------\n";
    for (DEV_ELEMENT_ENUM element : elements) {
        const DEV_ELEMENT_DESC* desc = m_basic_info->get_element_by_enum(element);
        MPP_CHECK(desc != nullptr, "element != 0");
        file << "  " << m_atom_counter.get_count_of(element) << "\t\t"
             << "  " << capacity(element) << "\t\t\t";
        if (desc->is_valid_string_enum(0))
            file << desc->get_string_data(0);
        else
            file << "# " << static_cast<int>(element);
        file << "\n";
    }
    if (!out_file.commit())
        fio_post_cannot_write(full_path, out_file.reason());
}

// ---------------------------------------------------------------------------------------------------------
// Requirement rule, element and die checks

COUNT MPP_DEV_SELECTOR_IMPL::element_capacity(int element, const DEV_BASIC_INFO* basic_info) const {
    MPP_CHECK(basic_info != nullptr, "basic_info != NULL");
    const DEV_ELEMENT_DESC* desc = basic_info->get_element_by_enum(element);
    if (desc == nullptr || !desc->is_valid_int_enum(2)) {
        mpp_debug("DEV_ELEMENT_%s is undefined or has no total count set", element_debug_name(element));
        return 0;
    }
    COUNT total = desc->get_int_data(2);
    if (desc->is_valid_int_enum(3))
        total += desc->get_int_data(3);
    mpp_debug("DEV_ELEMENT_%s capacity = %lld", element_debug_name(element), static_cast<long long>(total));
    return total;
}

void MPP_DEV_SELECTOR_IMPL::set_reserves() {
    MPP_CHECK(m_basic_info != nullptr, "m_basic_info != NULL");
    MPP_CHECK(m_facade != nullptr, "m_facade != NULL");
    HDB_CMP_ACTION_PT_INSTANCE* cap = m_facade->get_cap_instance();
    MPP_CHECK(cap != nullptr, "cap != NULL");
    const HDB_CHIP* hdb_chip = cap->begin_chip();
    MPP_CHECK(hdb_chip != nullptr, "hdb_chip != NULL");
    const HDB_SECTION* default_section = cap->find_section(DEFAULT_SECTION_TYPE);
    MPP_CHECK(default_section != nullptr, "default_section != 0");

    const COUNT sign = m_is_largest_candidate ? -1 : 1;
    const ACF_VARIABLE_TYPE_ENUM packing_variable = acf_get_register_packing_variable(external_family());
    bool packing_reduced = false;
    if (packing_variable != 0) {
        const HDB_ENUM_OPTION* option = HDB_ENUM_OPTION::get_enum_option(default_section, packing_variable);
        packing_reduced = option != nullptr && option->get_value() != 3;
    }

    long32* reserve = m_reserve_percent;
    COUNT io = 0;
    if (!m_is_largest_candidate) {
        reserve[7] = packing_reduced ? 5 : 10;
        if (packing_reduced)
            mpp_debug("Reg. Packing - LE reserve reduced");
        reserve[508] = 40;
        reserve[596] = 10;
        reserve[547] = 10;
        io = m_basic_info->is_valid_int_enum(2) ? m_basic_info->get_int_data(2) : 0;
        mpp_debug("IO reserve is modified by the family default, %lld", static_cast<long long>(io));
        if (bool_option_on(hdb_chip, 590)) {
            ++io;
            mpp_debug("VREFA pin reserved");
        }
        if (bool_option_on(hdb_chip, 591)) {
            ++io;
            mpp_debug("VREFB pin reserved");
        }
        if (bool_option_on(hdb_chip, 568) || bool_option_on(hdb_chip, 569)) {
            io += capacity(27);
            mpp_debug("JTAG BST pins reserved");
        }
        io -= capacity(12);
    } else {
        const long32 slack = packing_reduced ? -100 : 0;
        reserve[7] = reserve[596] = reserve[508] = slack;
        if (packing_reduced)
            mpp_debug("Reg. Packing - %d%% LE (FF, LE_COMB) slack allowed for the largest device", -100);
        reserve[547] = 0;
        io = capacity(12) + capacity(289);
    }

    const COUNT io_capacity = capacity(163);
    if (io_capacity > 0) {
        io *= sign;
        reserve[163] = static_cast<long32>((io * 100) / io_capacity + sign);
        mpp_debug("IO reserve is now %lld (or %d percent)", static_cast<long long>(io),
                  static_cast<int>(reserve[163]));
    }
}

bool MPP_DEV_SELECTOR_IMPL::check_element_requirement(int element, COUNT required, COUNT available,
                                                      COUNT base, const char* name) const {
    MPP_CHECK(element >= 0 && element < ELEMENT_MAX, "elem_enum < DEV_ELEMENT_MAX");
    if (required <= 0)
        return true;
    if ((element >= 586 && element <= 589) || element == 1725) {
        mpp_debug("%s not required for auto-part selection", element_debug_name(element));
        return true;
    }
    const DEV_ELEMENT_DESC* desc = element_desc(element);
    std::string display;
    if (name != nullptr && name[0] != '\0')
        display = name;
    else if (desc != nullptr)
        display = std::string("DEV_ELEMENT_") + element_debug_name(element);
    else
        display = "DEV_ELEMENT_" + std::to_string(element);

    // 64-bit: counts over a whole design times 100 outgrow 32 bits.
    const COUNT reserve = m_reserve_percent[element];
    const long long reserved = static_cast<long long>(reserve * base / 100);
    if (desc != nullptr && desc->is_valid_int_enum(16)) {
        mpp_debug("%s |> Required: %lld + Reserved: %lld     Use building block element %s  -> skip",
                  display.c_str(), static_cast<long long>(required), reserved,
                  element_debug_name(desc->get_int_data(16)));
        return true;
    }
    const bool satisfied = (available - required) * 100 >= reserve * base;
    mpp_debug("%s |> Required: %lld + Reserved: %lld     Available: %lld   -> %s", display.c_str(),
              static_cast<long long>(required), reserved, static_cast<long long>(available),
              satisfied ? "satisfied" : "exceeded");
    return satisfied;
}

bool MPP_DEV_SELECTOR_IMPL::check_device_elements() {
    MPP_CHECK(m_basic_info != nullptr, "m_basic_info != NULL");
    for (int element = 1; element <= 1800; ++element) {
        const COUNT required = m_atom_counter.get_count_of(element);
        if (required <= 0)
            continue;
        const COUNT available = capacity(element);
        if (!check_element_requirement(element, required, available, available)) {
            if (m_is_largest_candidate)
                report_failed_constraint(element, required, available);
            return false;
        }
    }
    return true;
}

bool MPP_DEV_SELECTOR_IMPL::run_constraints(std::initializer_list<CONSTRAINT> constraints) {
    for (const CONSTRAINT& constraint : constraints) {
        COUNT needed = -1, available = -1;
        int cause = constraint.cause;
        if (!constraint.check(&needed, &available, &cause)) {
            if (m_is_largest_candidate)
                report_failed_constraint(cause, needed, available);
            return false;
        }
    }
    return true;
}

MPP_DEV_SELECTOR_IMPL::CONSTRAINT_CHECK
MPP_DEV_SELECTOR_IMPL::counts_check(bool (MPP_DEV_SELECTOR_IMPL::*check)(COUNT*, COUNT*)) {
    return [this, check](COUNT* needed, COUNT* available, int*) { return (this->*check)(needed, available); };
}

bool MPP_DEV_SELECTOR_IMPL::check_die_constraints() {
    MPP_CHECK(m_netlist != nullptr, "m_netlist != NULL");
    MPP_CHECK(m_basic_info != nullptr, "m_basic_info != NULL");
    const bool new_ddb = m_family_mgr.has_new_ddb_support(m_facade->get_base_family());
    return run_constraints({
        {547, counts_check(&MPP_DEV_SELECTOR_IMPL::check_fx_logic_elements)},
        {1804,
         [this, new_ddb](COUNT*, COUNT*, int*) {
             if (!new_ddb || cfg_is_on("MPP_CHECK_RAM_SKIP", false))
                 return true;
             const bool passed = check_ram_packing();
             mpp_debug("RAM check -> %s", passed ? "satisfied" : "exceeded");
             return passed;
         }},
        {262,
         [this, new_ddb](COUNT* needed, COUNT* available, int*) {
             return !new_ddb || cfg_is_on("MPP_CHECK_MAC_SKIP", false) || check_dsp_blocks(needed, available);
         }},
        {257, counts_check(&MPP_DEV_SELECTOR_IMPL::check_embedded_ram_estimate)},
        {1807, counts_check(&MPP_DEV_SELECTOR_IMPL::check_deep_ram)},
        {19, counts_check(&MPP_DEV_SELECTOR_IMPL::check_output_enables)},
        {1809, counts_check(&MPP_DEV_SELECTOR_IMPL::check_ufm_blocks)},
    });
}

bool MPP_DEV_SELECTOR_IMPL::check_fx_logic_elements(COUNT* needed, COUNT* available) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    const DEV_FX_INFO* fx_info = device != nullptr ? device->get_fx_info() : nullptr;
    if (fx_info == nullptr)
        return true;
    const COUNT fx_capacity = capacity(547);
    if (fx_capacity < 1)
        return true;
    // The earlier stages name the cell of every atom counted; a design that leaves one out cannot be
    // counted, and is refused naming the atom (once per run) rather than reaching the count below.
    for (const CDB_ATOM_NODE* atom : m_netlist->get_node_list()) {
        if (atom == nullptr || !counts_as_fx_logic(atom) || CUT_PLL_UTIL::get_int_data(atom, 191) != -1)
            continue;
        if (!m_fx_cell_refused) {
            const std::string name = !atom->get_string_hpath().empty() ? atom->get_string_hpath() : atom->get_name();
            post_and_delete(EMPP_MPP_ATOM_WITHOUT_FX_CELL(name.c_str(), dstr_get_user_string(device->get_part_enum())));
            m_fx_cell_refused = true;
        }
        return false;
    }
    COUNT sum = 0;
    for (const CDB_ATOM_NODE* atom : m_netlist->get_node_list()) {
        MPP_CHECK(atom != nullptr, "atom != 0");
        if (!counts_as_fx_logic(atom))
            continue;
        const long32 fx_id = CUT_PLL_UTIL::get_int_data(atom, 191);
        MPP_CHECK(fx_id != -1, "FX_ID not set on atom for FXLE counting");
        sum += fx_info->get_building_block_count(fx_id);
    }
    *needed = sum + m_reserve_percent[547];
    *available = fx_capacity;
    return check_element_requirement(547, sum, fx_capacity, sum);
}

bool MPP_DEV_SELECTOR_IMPL::check_ram_packing() {
    RUTIL_SAC_DEVICE_RAM_RESOURCE_CHECKER resource_checker;
    resource_checker.read_dev_eab_info(m_basic_info);

    CUT_RAM_CHECKER_ATOM_PACKAGER packager;
    RUTIL_SAC_RAM_PACKING_CHECKER packing_checker(m_basic_info, false);
    std::vector<std::unique_ptr<CUT_RAM_PACKING_GROUP_INFO>> owned_groups;
    std::vector<CUT_RAM_PACKING_GROUP_INFO*> group_info_vec;
    std::vector<const CDB_ATOM_NODE*> sample_ec_vec;

    for (const CDB_ATOM_NODE* atom : m_netlist->get_node_list()) {
        if (atom == nullptr || !atom->is_ram())
            continue;
        CUT_RAM_PACKING_CHECKER_SLICE_INFO slice;
        packager.package_atom_data(atom, &slice);
        MPP_CHECK(group_info_vec.size() == sample_ec_vec.size(),
                  "group_info_vec.size() == sample_ec_vec.size()");
        CUT_RAM_PACKING_GROUP_INFO* group = nullptr;
        for (std::size_t g = 0; g < group_info_vec.size() && group == nullptr; ++g) {
            CUT_RAM_PACKING_GROUP_INFO* candidate = group_info_vec[g];
            if (candidate->get_slice().get_block_type() == slice.get_block_type() &&
                CUT_RAM_CHECKER_ATOM_PACKAGER::all_non_datain_iterms_match(sample_ec_vec[g], atom) &&
                packing_checker.are_ram_slices_compatible(candidate->get_slice(), slice))
                group = candidate;
        }
        if (group != nullptr) {
            group->add_node_id(atom->get_id());
        } else {
            owned_groups.push_back(std::make_unique<CUT_RAM_PACKING_GROUP_INFO>(
                slice, slice.get_num_basic_slices(), static_cast<int>(group_info_vec.size()),
                std::vector<unsigned>{atom->get_id()}));
            group = owned_groups.back().get();
            group_info_vec.push_back(group);
            sample_ec_vec.push_back(atom);
        }
        std::vector<const CDB_ATOM_ITERM*> port_a, port_b;
        const int width_a = CUT_RAM_UTIL::get_byte_enable_mask_width(atom, 0);
        const int width_b = CUT_RAM_UTIL::get_byte_enable_mask_width(atom, 1);
        for (int i = 0; i < width_a; ++i)
            port_a.push_back(atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(171),
                                                          static_cast<unsigned short>(i)));
        for (int i = 0; i < width_b; ++i)
            port_b.push_back(atom->get_input_term_by_type(static_cast<DB_INPUT_PORT_TYPE>(172),
                                                          static_cast<unsigned short>(i)));
        group->add_byte_enable_and_slice_count_info(port_a, port_b, slice.get_num_basic_slices());
    }

    const int ram_elements[3] = {259, 260, 261};
    std::vector<RUTIL_RAM_GROUP_BLOCK_COUNT> records;
    for (const CUT_RAM_PACKING_GROUP_INFO* group : group_info_vec) {
        RUTIL_RAM_GROUP_BLOCK_COUNT record{};
        int positive = 0;
        for (int i = 0; i < 3; ++i) {
            record[i] = resource_checker.calc_eab_blocks(packing_checker, *group, ram_elements[i]);
            positive += record[i] > 0;
        }
        record[3] = group->get_id();
        if (m_restrict_small_ram && positive > 1 && record[0] > 0)
            record[0] = -1;
        records.push_back(record);
    }

    if (cfg_is_on("mpp_test_rutil_ram_selection", false)) {
        for (const CUT_RAM_PACKING_GROUP_INFO* group : group_info_vec) {
            long32 plain[3], counted[3], blocks[3] = {0, 0, 0};
            for (int i = 0; i < 3; ++i) {
                plain[i] =
                    packing_checker.get_num_basic_slices_in_ram(ram_elements[i], *group, false, nullptr, 1);
                counted[i] = packing_checker.get_num_basic_slices_in_ram(ram_elements[i], *group, true,
                                                                         nullptr, 1, &blocks[i]);
            }
            mpp_debug("Test:Gid %d: S:%d, M:%d, L:%d, S2:%d[%d], M2:%d[%d], L2:%d[%d]", group->get_id(),
                      plain[0], plain[1], plain[2], counted[0], blocks[0], counted[1], blocks[1], counted[2],
                      blocks[2]);
            std::string nodes;
            for (unsigned id : group->get_node_ids())
                nodes += (nodes.empty() ? "" : " ") + std::to_string(id);
            mpp_debug("Test:Gid %d: nodes: %s", group->get_id(), nodes.c_str());
        }
    }

    std::sort(group_info_vec.begin(), group_info_vec.end(), RUTIL_RAM_GROUP_COMPARE2(records));
    mpp_debug("Vec Size %d", static_cast<int>(group_info_vec.size()));
    std::vector<int> out1;
    std::vector<long32> out2;
    return resource_checker.ram_resource_satisfied(m_facade->get_name_text(), group_info_vec, records, &out1,
                                                   &out2);
}

bool MPP_DEV_SELECTOR_IMPL::check_dsp_blocks(COUNT* needed, COUNT* available) {
    MPP_CHECK(m_netlist != nullptr, "m_netlist != 0");
    MPP_CHECK(m_basic_info != nullptr, "m_basic_info != 0");
    *available = capacity(262);
    std::vector<const CDB_ATOM_NODE*> slices;
    for (const CDB_ATOM_NODE* atom : m_netlist->get_node_list())
        if (atom != nullptr && atom->is_mac_mult())
            slices.push_back(atom);
    *needed =
        slices.empty() ? 0 : CUT_MAC_UTIL::get_num_mac_blocks_needed_for_list_of_slices(slices, nullptr);
    return check_element_requirement(262, *needed, *available, *available);
}

bool MPP_DEV_SELECTOR_IMPL::check_embedded_ram_estimate(COUNT* needed, COUNT* available) {
    const DEV_ELEMENT_DESC* desc = element_desc(257);
    if (desc == nullptr)
        return true;
    if (!desc->is_valid_int_enum(DEV_ELEMENT_DESC_INT_MAX_RAM_BITS))
        MPP_IE("Missing DEV_ELEMENT_DESC_INT_MAX_RAM_BITS for EAB!");
    const COUNT ram_size = desc->get_int_data(DEV_ELEMENT_DESC_INT_MAX_RAM_BITS);
    // Product terms are not counted here, so their block count is always zero (datum 12 would divide it).
    const COUNT pterm_blocks = 0;

    COUNT unpackable = 0;
    for (const CDB_ATOM_NODE* atom : m_netlist->get_node_list())
        if (atom != nullptr && atom->is_ram()) {
            ++unpackable;
            mpp_debug("Unknown EC type");
        }
    if (unpackable == 0) {
        mpp_debug("Neither RAM nor PTERMs required");
        return true;
    }
    if (ram_size < 1) {
        *needed = 0;
        return false;
    }
    // No RAM bits and no packable groups are collected, so both estimates are the unpackable count.
    const COUNT method1 = unpackable, method2 = unpackable;
    const COUNT ram_blocks = m_is_largest_candidate ? std::min(method1, method2) : std::max(method1, method2);
    *needed = ram_blocks + pterm_blocks;
    mpp_debug("Estimated ESB for RAM by method 1 = %lld,\t by method 2 = %lld",
              static_cast<long long>(method1), static_cast<long long>(method2));
    mpp_debug("n_pterm %d, esb_for_pterms %lld, for_ram %lld, for_cam %d, n_unpackable %lld, ram_bits %d, "
              "ram_size %lld",
              0, static_cast<long long>(pterm_blocks), static_cast<long long>(ram_blocks), 0,
              static_cast<long long>(unpackable), 0, static_cast<long long>(ram_size));
    *available = capacity(257);
    return check_element_requirement(257, *needed, *available, *available);
}

bool MPP_DEV_SELECTOR_IMPL::check_deep_ram(COUNT* needed, COUNT* available) {
    const DEV_ELEMENT_DESC* desc = element_desc(257);
    const DEV_LOCATION_DESC* location = m_basic_info->get_location_by_enum(6);
    if (desc == nullptr || location == nullptr || !location->is_valid_int_enum(1))
        return true;
    *available = location->get_int_data(1);
    const COUNT base = capacity(257);
    if (!desc->is_valid_int_enum(DEV_ELEMENT_DESC_INT_MAX_RAM_BITS))
        MPP_IE("Missing DEV_ELEMENT_DESC_INT_MAX_RAM_BITS for EAB!");
    const COUNT ram_size = desc->get_int_data(DEV_ELEMENT_DESC_INT_MAX_RAM_BITS);
    if (ram_size < 1)
        return true;
    // No RAM bits are traced through the sources, so every deep RAM needs ceil(0 / ram_size) = 0 blocks.
    *needed = 0;
    for (const CDB_ATOM_NODE* atom : m_netlist->get_node_list()) {
        if (atom == nullptr || !CUT_RAM_UTIL::is_deep_ram(atom))
            continue;
        for (auto it = atom->begin_iterm(); it != atom->end_iterm(); ++it)
            if (*it != nullptr && (*it)->get_source() != nullptr)
                mpp_debug("Unknown EC type");
    }
    return check_element_requirement(ELEMENT_NO_OWN, *needed, *available, base, "Deep RAM");
}

bool MPP_DEV_SELECTOR_IMPL::check_output_enables(COUNT* needed, COUNT* available) {
    if (capacity(19) < 1 || capacity(250) < 1)
        return true;
    std::set<const CDB_ATOM_OTERM*> sources;
    for (const CDB_ATOM_NODE* atom : m_netlist->get_node_list()) {
        if (atom == nullptr || !atom->is_pin() || atom->is_io_pad())
            continue;
        const CDB_ATOM_ITERM* oe = atom->get_any_input_term_at_type(static_cast<DB_INPUT_PORT_TYPE>(21));
        if (!cdb_is_connected(oe))
            continue;
        const CDB_ATOM_OTERM* oe_oterm = oe->get_source();
        MPP_CHECK(oe_oterm != nullptr, "oe_oterm != 0");
        MPP_CHECK(oe_oterm->get_my_node() != nullptr, "oe_atom != 0");
        sources.insert(oe_oterm);
    }
    *needed = static_cast<COUNT>(sources.size());
    *available = capacity(19);
    return check_element_requirement(19, *needed, *available, *available);
}

bool MPP_DEV_SELECTOR_IMPL::check_ufm_blocks(COUNT* needed, COUNT* available) {
    const bool report = m_is_largest_candidate && !m_silent;
    COUNT ufm_count = 0;
    int address_width = 0;
    for (const CDB_ATOM_NODE* atom : m_netlist->get_node_list())
        if (atom != nullptr && atom->is_ufm()) {
            ++ufm_count;
            address_width = std::max(address_width, CUT_RAM_UTIL::get_address_width(atom, 0));
        }
    if (ufm_count == 0)
        return true;
    *needed = ufm_count;
    *available = 0;
    const DEV_ELEMENT_DESC* desc = element_desc(518);
    if (desc == nullptr)
        return false;
    if (desc->is_valid_int_enum(2))
        *available = desc->get_int_data(2);
    const int supported_width = desc->is_valid_int_enum(5) ? desc->get_int_data(5) : 0;
    const bool satisfied = check_element_requirement(518, *needed, *available, *available);
    if (satisfied && address_width == supported_width)
        return true;
    if (report && address_width != supported_width)
        post_and_delete(EMPP_MPP_DESIGN_ILLEGAL_UNVM_SIZE(address_width));
    if (satisfied)
        *needed = *available = -1;
    return false;
}

void MPP_DEV_SELECTOR_IMPL::report_failed_constraint(int cause, COUNT needed, COUNT available) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    MPP_CHECK(device != nullptr, "device != NULL");
    const DEV_BASIC_INFO* basic_info = device->get_basic_info();
    MPP_CHECK(basic_info != nullptr, "basic_info != NULL");
    const DEV_FAMILY_ENUM family = basic_info->get_family_enum();
    MPP_CHECK(family != DEV_FAMILY_INVALID, "family != DEV_FAMILY_INVALID");

    std::string name = stl_sprintf("<Unnamed #%d>", cause);
    if (cause < 1803) {
        if (cause < 1) {
            mpp_debug("Illegal cause index %d", cause);
            MPP_IE("Illegal cause_index for report_error!");
        }
        MPP_CHECK(m_basic_info != nullptr, "m_basic_info != NULL");
        if (const DEV_ELEMENT_DESC* desc = element_desc(cause)) {
            if (desc->is_valid_string_enum(2)) {
                name = desc->get_string_data(2);
            } else if (desc->is_valid_string_enum(0)) {
                mpp_debug("Warning: Using MGI name for the error message");
                name = desc->get_string_data(0);
            } else if (desc->is_valid_string_enum(1)) {
                mpp_debug("Warning: Using MCF name for the error message");
                name = desc->get_string_data(1);
            }
        }
    } else if (cause != 1812 && cause != 1813) { // these two have errors of their own
        const auto named = std::find_if(std::begin(CONSTRAINT_NAMES), std::end(CONSTRAINT_NAMES),
                                        [cause](const CONSTRAINT_NAME& row) { return row.cause == cause; });
        if (named != std::end(CONSTRAINT_NAMES)) {
            name = named->name;
        } else {
            mpp_debug("WARNING: name of the failed constraint is not defined!");
            std::string value;
            if (tst_get_value(GENERAL_SECTION, MPP_SELECTED_DEVICE, value))
                tst_set_value(GENERAL_SECTION, MPP_SELECTED_DEVICE, "UNNAMED CONSTRAINT");
        }
    }

    if (m_silent) {
        mpp_debug("SILENT MODE - no error for %s", name.c_str());
        return;
    }
    if (cause == 1812)
        post_and_delete(EMPP_MPP_UNAVAILABLE_IO_STANDARD_IN_FAMILY(dstr_get_user_string(family)));
    else if (cause == 1813)
        post_and_delete(EMPP_MPP_UNAVAILABLE_PCI_IO_IN_FAMILY(dstr_get_user_string(family)));
    // Counts the detailed text cannot show (beyond its integer range) give the plain form too.
    else if (needed < 1 || available < 0 || needed > INT_MAX || available > INT_MAX)
        post_and_delete(EMPP_MPP_DEVICE_CAPABILITY_EXCEEDED(name.c_str()));
    else
        post_and_delete(EMPP_MPP_DEVICE_CAPABILITY_EXCEEDED_DETAILED(name.c_str(), static_cast<int>(needed),
                                                                     static_cast<int>(available)));
}

// ---------------------------------------------------------------------------------------------------------
// Part constraints and I/O standards

bool MPP_DEV_SELECTOR::is_iostd_supported(DEV_IO_STANDARD_ENUM io_standard) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    MPP_CHECK(device != nullptr, "Must select the device before checking default IO!");
    const DEV_PAD_INFO* pad_info = device->get_pad_info();
    MPP_CHECK(pad_info != nullptr, "pad_info != 0");
    return pad_info->get_default_desc_for_io_standard(io_standard) != nullptr;
}

DEV_IO_STANDARD_ENUM MPP_DEV_SELECTOR::translate_iostd_if_unsupported(DEV_IO_STANDARD_ENUM io_standard,
                                                                      bool warn) {
    if (is_iostd_supported(io_standard))
        return io_standard;
    static const int TRANSLATION[][2] = {{4, 5}, {6, 7}, {14, 15}, {17, 18}};
    for (const auto& row : TRANSLATION) {
        if (row[0] != io_standard)
            continue;
        const DEV_IO_STANDARD_ENUM replacement = static_cast<DEV_IO_STANDARD_ENUM>(row[1]);
        if (!is_iostd_supported(replacement))
            break;
        if (warn)
            post_and_delete(WMPP_AUTO_CONVERT_IOSTD(dstr_get_user_string(io_standard),
                                                    dstr_get_user_string(replacement)));
        return replacement;
    }
    return io_standard;
}

bool MPP_DEV_SELECTOR_IMPL::check_part_constraints(DEV_PART_ENUM part) {
    MPP_CHECK(m_netlist != nullptr, "m_netlist != NULL");
    MPP_CHECK(m_basic_info != nullptr, "m_basic_info != NULL");
    mpp_debug("Testing %s", dstr_get_user_string(part));
    return run_constraints({
        {163, [this, part](COUNT* needed, COUNT* available,
                           int*) { return check_user_io(part, needed, available); }},
        {1812, [this, part](COUNT*, COUNT*, int*) { return check_io_standards(part); }},
        {1813, [this, part](COUNT*, COUNT*, int*) { return check_pci_clamp_diodes(part); }},
        {1814,
         [this, part](COUNT* needed, COUNT* available, int* cause) {
             return cfg_is_on("MPP_KORRIN_CHECK_PLL_SKIP", false) ||
                    check_pll_pools(part, needed, available, cause);
         }},
        {1815, [this, part](COUNT* needed, COUNT* available,
                            int*) { return check_pll_external_clock_outputs(part, needed, available); }},
        {1816, [this](COUNT* needed, COUNT* available,
                      int* cause) { return check_lvds_serdes(needed, available, cause); }},
        {1817, counts_check(&MPP_DEV_SELECTOR_IMPL::check_dq_per_dqs)},
    });
}

bool MPP_DEV_SELECTOR_IMPL::check_user_io(DEV_PART_ENUM part, COUNT* needed, COUNT* available) {
    MPP_CHECK(m_basic_info != nullptr, "m_basic_info != 0");
    const DEV_ELEMENT_DESC* io_elem_desc = element_desc(163);
    MPP_CHECK(io_elem_desc != nullptr, "io_elem_desc != 0");
    const COUNT base = capacity(163);
    *needed = m_atom_counter.get_count_of(bool_datum(*io_elem_desc, 5) ? 602 : 163);
    *available = m_part_mgr.get_io_count_of(part);
    const bool satisfied = check_element_requirement(163, *needed, *available, base, "User IO");
    if (!satisfied)
        mpp_debug("Insufficient user IO count for any available part of this device");
    return satisfied;
}

bool MPP_DEV_SELECTOR_IMPL::check_io_standards(DEV_PART_ENUM part) {
    MPP_CHECK(part != DEV_PART_INVALID, "part != 0");
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    MPP_CHECK(device != nullptr, "device != NULL");
    const DEV_PAD_INFO* pad_info = device->get_pad_info();
    MPP_CHECK(pad_info != nullptr, "pad_info != NULL");
    MPP_CHECK(m_netlist != nullptr, "m_netlist != NULL");
    MPP_CHECK(!pad_info->get_io_standard_enums().empty(), "!io_standard_enums.empty()");

    MSG_POST* warning_msg = nullptr;
    bool failed = false;
    for (const CDB_ATOM_NODE* atom : m_netlist->get_node_list()) {
        if (atom == nullptr || !atom->is_pin())
            continue;
        const HDB_STRING_OPTION* option = assigned_io_standard_option(atom);
        if (option == nullptr)
            continue;
        const std::string& text = option->get_value();
        // A text that names no standard is not a request for no standard: the pin fails.
        if (dstr_exists_dev_io_standard_enum_by_string(text.c_str())) {
            const DEV_IO_STANDARD_ENUM standard = dstr_get_dev_io_standard_enum_by_string(text.c_str());
            // The translation is the standard itself when that is supported.
            if (standard == DEV_IO_STANDARD_NONE ||
                MPP_DEV_SELECTOR::is_iostd_supported(
                    MPP_DEV_SELECTOR::translate_iostd_if_unsupported(standard, false)))
                continue;
        }
        if (!failed)
            warning_msg = WMPP_MPP_UNAVAILABLE_IO_STANDARD_IN_DEVICE(dstr_get_user_string(part));
        failed = true;
        if (warning_msg != nullptr)
            warning_msg->add_msg(IMPP_MPP_UNAVAILABLE_IO_STANDARD(text.c_str()));
    }
    if (failed) {
        MPP_CHECK(warning_msg != nullptr, "warning_msg != NULL");
        post_and_delete(warning_msg);
    }
    return !failed;
}

bool MPP_DEV_SELECTOR_IMPL::check_pci_clamp_diodes(DEV_PART_ENUM part) {
    MPP_CHECK(part != DEV_PART_INVALID, "part != 0");
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    MPP_CHECK(device != nullptr, "device != NULL");
    const DEV_PAD_INFO* pad_info = device->get_pad_info();
    MPP_CHECK(pad_info != nullptr, "pad_info != NULL");
    MPP_CHECK(m_netlist != nullptr, "m_netlist != NULL");
    const std::vector<DEV_IO_STANDARD_ENUM> standards = pad_info->get_io_standard_enums();
    MPP_CHECK(!standards.empty(), "!io_standard_enums.empty()");
    const bool has_pci = std::any_of(standards.begin(), standards.end(),
                                     [](DEV_IO_STANDARD_ENUM s) { return s >= 14 && s <= 19; });

    const CDB_ATOM_NETLIST::NODE_VECTOR& atoms = m_netlist->get_node_list();
    const bool failed = !has_pci && std::any_of(atoms.begin(), atoms.end(), [](const CDB_ATOM_NODE* atom) {
        const HDB_OPTION_INTERFACE* options =
            atom != nullptr && atom->is_pin() ? option_interface_of(atom) : nullptr;
        return options != nullptr && bool_option_on(options, 690);
    });
    if (failed) {
        MSG_POST* warning_msg = WMPP_MPP_UNAVAILABLE_PCI_IO_IN_DEVICE(dstr_get_user_string(part));
        MPP_CHECK(warning_msg != nullptr, "warning_msg != NULL");
        post_and_delete(warning_msg);
    }
    return !failed;
}

bool MPP_DEV_SELECTOR_IMPL::check_pll_pools(DEV_PART_ENUM part, COUNT* needed, COUNT* available, int* cause) {
    MPP_CHECK(m_netlist != nullptr, "m_netlist != 0");
    MPP_CHECK(DMGR_UTILITY::get_current_device() != nullptr, "device != NULL");
    MPP_CHECK(m_basic_info != nullptr, "basic_info != NULL");
    const DEV_FAMILY_ENUM base_family = m_facade->get_base_family();
    const COUNT pll_capacity = capacity(50);
    const bool calculator_supported = CUT_PLL_COMPUTATION_UTIL::is_family_supported(base_family);
    if (pll_capacity < 1 || (base_family != DEV_FAMILY_KORRIN && !calculator_supported)) {
        mpp_debug("No detailed PLL check for this family or device");
        return true;
    }
    MPP_CHECK(needed != nullptr && available != nullptr && cause != nullptr,
              "num_needed != 0 && num_available != 0 && failed_constraint != 0");
    const DEV_ELEMENT_DESC* pll_desc = element_desc(50);
    MPP_CHECK(pll_desc != nullptr, "pll_desc != NULL");
    const PLL_POOLS pools = sum_pll_pools(pll_desc->get_2d_int_data(0));

    DMGR_UTILITY::load_timing_info_for_model(0,
                                             DEV_OPERATING_CONDITIONS::get_default_slow_timing_corner(part));

    std::unique_ptr<CUT_PLL_COMPUTATION_UTIL> pll_calculator;
    std::unique_ptr<CUT_ATOM_KRN_PLL> cut_krn_util;
    if (calculator_supported)
        pll_calculator = std::make_unique<CUT_PLL_COMPUTATION_UTIL>(base_family);
    else
        cut_krn_util =
            std::make_unique<CUT_ATOM_KRN_PLL>(MEM_MANAGER::get_default_segment(), DEV_FAMILY_KORRIN);
    auto can_be = [&](const CDB_ATOM_NODE* atom, int type) {
        if (pll_calculator)
            return pll_calculator->can_be_configured_as(atom, nullptr, type);
        MPP_CHECK(cut_krn_util != nullptr, "cut_krn_util != 0");
        const CDB_ATOM_KRN_PLL* pll = CDB_ATOM_KRN_PLL::cast(const_cast<CDB_ATOM_NODE*>(atom));
        MPP_CHECK(pll != nullptr, "krn_pll != NULL");
        return cut_krn_util->can_be_configured_as(pll, nullptr, type);
    };

    COUNT total = 0, enhanced = 0, gpp = 0, egpp = 0, fast = 0, cdr = 0, gpll = 0, mpll = 0;
    for (const CDB_ATOM_NODE* atom : m_netlist->get_node_list()) {
        if (atom == nullptr || !atom->is_pll())
            continue;
        ++total;
        const bool separated = CUT_PLL_UTIL::is_gpp_egpp_separation_supported(atom);
        switch (CUT_PLL_UTIL::get_pll_type(atom)) {
        case 0:
            ++enhanced;
            if (separated && CUT_PLL_UTIL::is_used_as_gpp_pll(atom))
                ++gpp;
            break;
        case 1:
            ++fast;
            break;
        case 2:
            if (base_family == 52)
                break;
            if (separated && CUT_PLL_UTIL::is_used_as_egpp_pll(atom)) {
                ++egpp;
                ++enhanced;
            } else if (CUT_PLL_UTIL::is_used_as_gpp_pll(atom)) {
                ++gpp;
                ++enhanced;
            } else {
                const bool as_enhanced = can_be(atom, 0), as_fast = can_be(atom, 1);
                if (as_fast && !as_enhanced)
                    ++fast;
                else if (as_enhanced && !as_fast)
                    ++enhanced;
            }
            break;
        case 6:
            ++cdr;
            break;
        case 15:
            ++gpll;
            break;
        case 16:
            ++mpll;
            break;
        default:
            break;
        }
    }

    struct LIMIT {
        COUNT need, offer;
        int cause;
        const char* name;
    };
    const LIMIT limits[] = {
        {enhanced, pools.short_chain + pools.long_chain, 1819, "Enhanced PLLs"},
        {gpp, pools.short_chain, 1820, "Enhanced (short chain) PLLs"},
        {egpp, pools.long_chain, 1821, "Enhanced (long chain)  PLLs"},
        {fast, pools.fast, 1822, "Fast PLLs"},
        {total, pll_capacity, 50, "PLLs"},
        {cdr, pools.cdr, 1823, "CDR PLLs"},
        {gpll, pools.gpll, 1824, "GPLL PLLs"},
        {mpll, pools.mpll, 1825, "MPLL PLLs"},
    };
    bool passed = true;
    for (const LIMIT& limit : limits)
        if (passed && limit.need > limit.offer) {
            *needed = limit.need;
            *available = limit.offer;
            *cause = limit.cause;
            passed = false;
        }
    for (const LIMIT& limit : limits)
        check_element_requirement(ELEMENT_NO_OWN, limit.need, limit.offer, limit.offer, limit.name);
    return passed;
}

bool MPP_DEV_SELECTOR_IMPL::check_pll_external_clock_outputs(DEV_PART_ENUM part, COUNT* needed,
                                                             COUNT* available) {
    MPP_CHECK(m_basic_info != nullptr, "m_basic_info != 0");
    MPP_CHECK(part < DEV_PART_GENERIC && part > DEV_PART_INVALID,
              "(part < DEV_PART_GENERIC) && (part > DEV_PART_INVALID)");
    *needed = 0;
    *available = 0;
    if (!m_family_mgr.has_new_ddb_support(m_part_mgr.get_family_of(part)))
        return true;
    for (const CDB_ATOM_NODE* atom : m_netlist->get_node_list()) {
        if (atom == nullptr || !atom->is_pll())
            continue;
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
            if (*it != nullptr && (*it)->get_port_type() == 37 && cdb_is_connected(*it))
                ++*needed;
    }
    if (*needed <= 0)
        return true;
    const DEV_DEVICE* curr_device = DMGR_UTILITY::get_current_device();
    MPP_CHECK(curr_device != nullptr, "curr_device != NULL");
    const DEV_PAD_INFO* pad_info = curr_device->get_pad_info();
    MPP_CHECK(pad_info != nullptr, "pad_info != NULL");
    for (ulong32 id = 0; id < pad_info->get_number_of_pads(); ++id) {
        const DEV_PAD* pad = pad_info->get_pad(id);
        if (pad != nullptr && bool_datum(*pad, 0) && bool_datum(*pad, 14))
            ++*available;
    }
    return check_element_requirement(ELEMENT_NO_OWN, *needed, *available, *available, "PLL Ext Clkout");
}

bool MPP_DEV_SELECTOR_IMPL::check_lvds_serdes(COUNT* needed, COUNT* available, int* cause) {
    MPP_CHECK(m_basic_info != nullptr, "m_basic_info != 0");
    MPP_CHECK(needed != nullptr, "num_needed != 0");
    MPP_CHECK(available != nullptr, "num_available != 0");
    COUNT rx = 0, tx = 0, lvds_io = 0, max_rx_per_pll = 0, max_tx_per_pll = 0;
    const auto drives_receiver_data = [](const CDB_ATOM_NODE* pin) {
        for (auto it = pin->begin_oterm(); it != pin->end_oterm(); ++it) {
            if (*it == nullptr || (*it)->get_port_type() != 9)
                continue;
            for (const CDB_ATOM_ITERM* fanout : (*it)->get_fanout())
                if (fanout->get_port_type() == 19 && fanout->get_my_node() != nullptr &&
                    fanout->get_my_node()->is_lvds_rx())
                    return true;
        }
        return false;
    };
    const auto fed_by_transmitter = [](const CDB_ATOM_ITERM* iterm) {
        const CDB_ATOM_OTERM* source = iterm != nullptr ? iterm->get_source() : nullptr;
        return source != nullptr && source->get_port_type() == 3 && source->get_my_node() != nullptr &&
               source->get_my_node()->is_lvds_tx();
    };

    for (const CDB_ATOM_NODE* atom : m_netlist->get_node_list()) {
        if (atom == nullptr)
            continue;
        if (atom->is_lvds_rx()) {
            ++rx;
        } else if (atom->is_lvds_tx()) {
            ++tx;
        } else if (atom->is_pll()) {
            std::vector<const CDB_ATOM_OTERM*> clocks;
            for (int port : {350, 22}) {
                for (unsigned short index : {0, 1})
                    if (const CDB_ATOM_OTERM* o =
                            atom->get_output_term_by_type(static_cast<DB_OUTPUT_PORT_TYPE>(port), index))
                        clocks.push_back(o);
                if (!clocks.empty())
                    break;
            }
            std::set<const CDB_ATOM_NODE*> receivers, transmitters;
            for (const CDB_ATOM_OTERM* clock : clocks)
                for (const CDB_ATOM_ITERM* fanout : clock->get_fanout()) {
                    const CDB_ATOM_NODE* node = fanout->get_my_node();
                    if (node != nullptr && node->is_lvds_rx())
                        receivers.insert(node);
                    else if (node != nullptr && node->is_lvds_tx())
                        transmitters.insert(node);
                }
            max_rx_per_pll = std::max<COUNT>(max_rx_per_pll, receivers.size());
            max_tx_per_pll = std::max<COUNT>(max_tx_per_pll, transmitters.size());
        } else if (atom->is_pin()) {
            bool lvds = false;
            if (pin_is_input(atom))
                lvds = drives_receiver_data(atom);
            if (!lvds && pin_is_output(atom)) {
                if (atom->is_io_pad()) {
                    const CDB_ATOM_ITERM* single = atom->get_single_iterm();
                    if (cdb_is_connected(single) && single->get_source() != nullptr) {
                        const CDB_ATOM_NODE* driver = single->get_source()->get_my_node();
                        lvds = driver != nullptr && fed_by_transmitter(driver->get_any_input_term_at_type(
                                                        static_cast<DB_INPUT_PORT_TYPE>(9)));
                    }
                } else {
                    lvds = fed_by_transmitter(
                        atom->get_any_input_term_at_type(static_cast<DB_INPUT_PORT_TYPE>(19)));
                }
            }
            if (!lvds) {
                const HDB_STRING_OPTION* option = assigned_io_standard_option(atom);
                lvds = option != nullptr &&
                       is_lvds_standard(dstr_get_dev_io_standard_enum_by_string(option->get_value().c_str()));
            }
            if (lvds)
                ++lvds_io;
        }
    }
    mpp_debug("RX: num_serdes=%lld, max_serdes_per_pll=%lld.", static_cast<long long>(rx),
              static_cast<long long>(max_rx_per_pll));
    mpp_debug("TX: num_serdes=%lld, max_serdes_per_pll=%lld.", static_cast<long long>(tx),
              static_cast<long long>(max_tx_per_pll));
    mpp_debug("num_lvds_io=%lld.", static_cast<long long>(lvds_io));
    if (rx == 0 && tx == 0 && lvds_io == 0)
        return true;

    mpp_debug("HSSI special constraint implemented and needed.");
    const DEV_DEVICE* curr_device = DMGR_UTILITY::get_current_device();
    MPP_CHECK(curr_device != nullptr, "curr_device != NULL");
    const DEV_PAD_INFO* pad_info = curr_device->get_pad_info();
    MPP_CHECK(pad_info != nullptr, "pad_info != NULL");

    COUNT num_diffio = 0, num_lvds_rx = 0, num_lvds_tx = 0;
    for (ulong32 id = 0; id < pad_info->get_number_of_pads(); ++id) {
        const DEV_PAD* pos_pad = pad_info->get_pad(id);
        if (pos_pad == nullptr || !bool_datum(*pos_pad, 66))
            continue;
        if (!bool_datum(*pos_pad, 7) && !bool_datum(*pos_pad, 10)) {
            const std::string text =
                stl_sprintf("Pad %d IO_PAD %d, PLLRELATED_PAD %d. Expect one of these trait to be on.",
                            static_cast<int>(id), 0, 0);
            MPP_IE(text.c_str());
        }
        const DEV_PAD* neg_pad = pos_pad->is_valid_int_enum(6)
                                     ? pad_info->get_pad(static_cast<ulong32>(pos_pad->get_int_data(6)))
                                     : nullptr;
        MPP_CHECK(pos_pad != nullptr && neg_pad != nullptr, "(pos_pad != NULL) && (neg_pad != NULL)");
        const bool left = bool_datum(*pos_pad, DEV_PAD_BOOL_IS_LEFT);
        const bool right = bool_datum(*pos_pad, DEV_PAD_BOOL_IS_RIGHT);
        if (left)
            MPP_CHECK(bool_datum(*neg_pad, DEV_PAD_BOOL_IS_LEFT),
                      "neg_pad->get_bool_data(DEV_PAD_BOOL_IS_LEFT)");
        else if (right)
            MPP_CHECK(bool_datum(*neg_pad, DEV_PAD_BOOL_IS_RIGHT),
                      "neg_pad->get_bool_data(DEV_PAD_BOOL_IS_RIGHT)");
        const bool partner_counts = (left || right) && !bool_datum(*pos_pad, 9) && bool_datum(*neg_pad, 0);
        const bool bonded = bool_datum(*pos_pad, 0);
        const bool receiver = bool_datum(*pos_pad, 64), transmitter = bool_datum(*pos_pad, 65);
        if (bonded && partner_counts) {
            num_lvds_rx += receiver;
            num_lvds_tx += transmitter;
        }
        if (bonded && (receiver || transmitter))
            ++num_diffio;
    }

    struct LIMIT {
        COUNT need, offer;
        const char* name;
        int cause;
    };
    const LIMIT limits[] = {
        {rx, num_lvds_rx, "RX LVDS bonded SERDES limit", 66},
        {tx, num_lvds_tx, "TX LVDS bonded SERDES limit", 67},
        {lvds_io, num_diffio, "LVDS IO bonded pin limit", 163},
        {max_rx_per_pll, num_lvds_rx / 2, "MAX RX SERDES PER PLL limit", 1816},
        {max_tx_per_pll, num_lvds_tx / 2, "MAX TX SERDES PER PLL limit", 1816},
    };
    for (const LIMIT& limit : limits)
        if (!check_element_requirement(ELEMENT_NO_OWN, limit.need, limit.offer, limit.offer, limit.name)) {
            *needed = limit.need;
            *available = limit.offer;
            *cause = limit.cause;
            return false;
        }
    return true;
}

bool MPP_DEV_SELECTOR_IMPL::check_dq_per_dqs(COUNT* needed, COUNT* available) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    MPP_CHECK(device != nullptr, "device != NULL");
    const DEV_PKG_INFO* pkg_info = device->get_pkg_info();
    MPP_CHECK(pkg_info != nullptr, "pkg_info != NULL");
    MPP_CHECK(m_netlist != nullptr, "m_netlist != NULL");
    *available = pkg_info->is_valid_int_enum(13) ? pkg_info->get_int_data(13) : -1;
    if (*available < 0)
        return true;
    const auto is_dqs_pin = [](const CDB_ATOM_NODE* atom) {
        return atom->is_pin() && CUT_UTIL::is_dqs(atom);
    };
    COUNT largest = 0;
    for (const CDB_ATOM_NODE* atom : m_netlist->get_node_list()) {
        if (atom == nullptr || !is_dqs_pin(atom))
            continue;
        if (cdb_is_connected(atom->get_any_input_term_at_type(static_cast<DB_INPUT_PORT_TYPE>(75))))
            continue;
        COUNT dq_pins = 0;
        for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it) {
            if (*it == nullptr || (*it)->get_port_type() != 260)
                continue;
            for (const CDB_ATOM_ITERM* fanout : (*it)->get_fanout()) {
                if (!fanout->is_used_as(static_cast<DB_INPUT_PORT_TYPE>(69)))
                    continue;
                const CDB_ATOM_NODE* dst_iterm_atom = fanout->get_my_node();
                MPP_CHECK(dst_iterm_atom != nullptr, "dst_iterm_atom != 0");
                if (atom_bool_setting(dst_iterm_atom, 122) && !is_dqs_pin(dst_iterm_atom))
                    ++dq_pins;
            }
        }
        largest = std::max(largest, dq_pins);
    }
    *needed = largest;
    mpp_debug("WARNING: DQ per DQS restriction of %lld found, but the design requires %lld DQ per DQS!",
              static_cast<long long>(*available), static_cast<long long>(*needed));
    return *available >= *needed;
}
