#include "asmcc_proxy_export.h"

#include "asmcc_model_export.h"
#include "devicebase/dev_basic_info.h"
#include "devicebase/dev_die_info.h"
#include "devicebase/dev_location.h"
#include "devicebase/dev_part_manager.h"
#include "devutil/cut_dev_resource_util.h"
#include "msgcore/msg_internal_error.h"
#include "routenet/cdb_re_netlist.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const TAG = "ASMCC";

using DWORD = ulong32;
const DEV_ELEMENT_ENUM DEV_ELEMENT_HSSI_TX = DEV_ELEMENT_ENUM(191);

int ram_slot(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
    switch (static_cast<int>(block_type)) {
    case 0:
        return 0;
    case 38:
        return 1;
    case 39:
        return 2;
    case 40:
        return 3;
    default:
        return -1;
    }
}

// Routing-element types that only pass a signal through, as closed ranges.
const std::pair<int, int> PASS_THROUGH_TYPES[] = {{124, 124}, {222, 222}, {230, 238}, {240, 246}, {248, 251},
                                                  {253, 256}, {258, 263}, {265, 266}, {270, 270}, {275, 276},
                                                  {282, 283}, {320, 322}, {325, 330}, {333, 357}, {360, 384},
                                                  {390, 394}, {433, 434}, {436, 436}, {438, 442}, {445, 445},
                                                  {456, 456}, {458, 462}, {468, 468}, {521, 530}, {541, 543}};

bool is_pass_through(CDB_RE_TYPE type) {
    const int t = static_cast<int>(type);
    return std::any_of(std::begin(PASS_THROUGH_TYPES), std::end(PASS_THROUGH_TYPES),
                       [t](const std::pair<int, int>& r) { return t >= r.first && t <= r.second; });
}

bool family_in(DEV_FAMILY_ENUM family, std::initializer_list<int> families) {
    return std::find(families.begin(), families.end(), static_cast<int>(family)) != families.end();
}

} // namespace

DEV_DEVICE_ENUM asmcc_get_base_device(DEV_DEVICE_ENUM device) {
    DEV_PART_MANAGER part_manager;
    const DEV_DEVICE_ENUM base = part_manager.get_base_device_of(device);
    return base == DEV_DEVICE_ENUM(0) ? device : base;
}

bool asmcc_ddb_proxy_covers_family(int family) {
    static const int COVERED[] = {6,  7,  8,  9,  12, 14, 15, 16, 17, 30, 31, 32, 34, 35, 36,
                                  37, 38, 40, 42, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 56};
    return std::find(std::begin(COVERED), std::end(COVERED), family) != std::end(COVERED);
}

// The data the constructor below reads, family by family, in the order it reads them.
std::string asmcc_ddb_proxy_missing_datum(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info) {
    if (basic_info == nullptr)
        return "the device's basic information";
    const int family = static_cast<int>(basic_info->get_family_enum());
    if (!asmcc_ddb_proxy_covers_family(family))
        return "a device proxy for family " + std::to_string(family);
    std::vector<int> elements;    // each needs a descriptor
    std::vector<int> pia_checked; // each needs its associated PIA count (integer 13)
    bool lcells_datum = false;    // basic integer 23, the cells per LAB halved
    switch (family) {
    case 6:
    case 46:
    case 47:
        elements = {227, 509, 259, 260, 261, 50};
        pia_checked = {259, 260, 261};
        break;
    case 7:
    case 42:
    case 50:
    case 51:
        elements = {227, 597, 50};
        break;
    case 8:
    case 17:
    case 9:
    case 48:
        elements = {227};
        lcells_datum = true;
        break;
    case 12:
    case 56:
        elements = {227, 7, 259, 260, 50};
        if (family == 12)
            elements.insert(elements.end(), {190, 398, 191});
        break;
    case 14:
    case 16:
    case 44:
    case 49:
        elements = {227, 508, 50};
        break;
    case 15:
        elements = {227, 509, 163, 260, 50};
        break;
    case 30:
    case 31:
    case 32:
    case 45:
        elements = {50};
        break;
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
        elements = {basic_info->get_bool_data(1) ? 15 : 251, 250, 163};
        break;
    case 40:
    case 53:
        elements = {227, 7};
        break;
    case 52:
        elements = {227, 7, 163, 260, 50};
        break;
    }
    for (int element : elements)
        if (basic_info->get_element_by_enum(DEV_ELEMENT_ENUM(element)) == nullptr)
            return "element " + std::to_string(element);
    for (int element : pia_checked)
        if (!basic_info->get_element_by_enum(DEV_ELEMENT_ENUM(element))
                 ->is_valid_int_enum(DEV_ELEMENT_DESC_INT_ASSOCIATED_PIA_COUNT))
            return "integer " + std::to_string(DEV_ELEMENT_DESC_INT_ASSOCIATED_PIA_COUNT) + " of element " +
                   std::to_string(element);
    if (lcells_datum) {
        const ulong32 lcells = 2 * static_cast<ulong32>(basic_info->get_int_data(23));
        if (lcells == 0 || lcells == static_cast<ulong32>(-1))
            return "integer 23 of the basic information";
    }
    if (family == 12 && die_info != nullptr) {
        auto count = [&](int element) {
            return die_info->get_number_of_elements(
                basic_info->get_element_by_enum(DEV_ELEMENT_ENUM(element)));
        };
        if (count(190) != count(191))
            return "as many instances of element 190 as of element 191";
        if (count(190) != 4 * count(398))
            return "four instances of element 190 per instance of element 398";
    }
    return std::string();
}

// ---- ASM_DDB_PROXY ----

ASM_DDB_PROXY::ASM_DDB_PROXY(const DEV_BASIC_INFO* basic_info, const DEV_DIE_INFO* die_info,
                             const DEV_PAD_INFO* pad_info, const DEV_PKG_INFO* pkg_info,
                             DEV_SPEED_ENUM speed_grade)
    : m_basic_info(basic_info), m_die_info(die_info), m_pad_info(pad_info), m_pkg_info(pkg_info),
      m_speed_grade(speed_grade) {
    ZEN_CHECK(m_basic_info != NULL, TAG);
    const int family = static_cast<int>(m_basic_info->get_family_enum());
    const auto E = [](int e) { return DEV_ELEMENT_ENUM(e); };
    switch (family) {
    case 6:
    case 46:
    case 47:
        m_num_labs = get_num_elem(E(227));
        m_num_lcells_per_lab = get_elem_local_count(E(509));
        m_num_pia_lines_per_lab = pia_count(E(227), false);
        m_num_pia_lines_per_io = m_num_pia_lines_per_lab;
        set_ram(1, pia_count(E(259), true), 0, 9, 9);
        set_ram(2, pia_count(E(260), true), 0, 12, 12);
        set_ram(3, pia_count(E(261), true), 0, 16, 16);
        m_num_plls = get_num_elem(E(50));
        break;
    case 7:
    case 42:
    case 50:
        m_num_labs = get_num_elem(E(227));
        m_num_lcells_per_lab = get_elem_local_count(E(597));
        m_num_pia_lines_per_lab = 52;
        m_num_pia_lines_per_io = 126;
        m_num_plls = get_num_elem(E(50));
        break;
    case 8:
    case 17: {
        m_num_labs = get_num_elem(E(227));
        m_num_lcells_per_lab = validated_lcells_per_lab();
        m_is_hps_device = CUT_DEV_RESOURCE_UTIL::is_soc_device(m_basic_info);
        const int base = static_cast<int>(asmcc_get_base_device(m_basic_info->get_device_enum()));
        if (base >= 153 && base <= 154) {
            m_has_hp_40_hmcphy = false;
            m_is_hssi_device = true;
        } else if (base >= 155 && base <= 158) {
            m_has_hp_40_hmcphy = false;
            m_is_hssi_device = false;
        } else {
            m_has_hp_40_hmcphy = true;
            m_is_hssi_device = true;
        }
        break;
    }
    case 9:
    case 48:
        m_num_labs = get_num_elem(E(227));
        m_num_lcells_per_lab = validated_lcells_per_lab();
        m_num_pia_lines_per_lab = 52;
        break;
    case 12:
    case 56:
        m_num_labs = get_num_elem(E(227));
        m_num_lcells_per_lab = get_elem_local_count(E(7));
        m_num_pia_lines_per_lab = pia_count(E(227), false);
        m_num_pia_lines_per_io = m_num_pia_lines_per_lab;
        set_ram(1, pia_count(E(259), false), 0, 9, 9);
        set_ram(2, pia_count(E(260), false), 0, 12, 12);
        set_ram(3, 30, 0, 16, 16);
        m_num_plls = get_num_elem(E(50));
        if (family == 12) {
            m_num_cdr_channels = get_num_elem(E(190));
            m_num_cdr_quads = get_num_elem(E(398));
            ZEN_CHECK(m_num_cdr_channels == this->get_num_elem(DEV_ELEMENT_HSSI_TX), TAG);
            if (m_num_cdr_channels != 4 * m_num_cdr_quads)
                MSG_INTERNAL_ERROR::report("m_num_cdr_channels == (4*m_num_cdr_quads)", TAG, __FILE__,
                                           __LINE__);
        }
        break;
    case 14:
    case 16:
    case 44:
    case 49:
        m_num_labs = get_num_elem(E(227));
        m_num_lcells_per_lab = get_elem_local_count(E(508));
        m_num_pia_lines_per_lab = 38;
        m_num_pia_lines_per_io = 42;
        m_num_plls = get_num_elem(E(50));
        break;
    case 15:
        m_num_labs = get_num_elem(E(227));
        m_num_lcells_per_lab = get_elem_local_count(E(509));
        m_num_pia_lines_per_lab = pia_count(E(227), false);
        m_num_pia_lines_per_io = pia_count(E(163), false);
        set_ram(2, pia_count(E(260), false), 0, 12, 12);
        m_num_plls = get_num_elem(E(50));
        break;
    case 30:
        set_ram(2, 0, 0, 12, 12);
        set_ram(3, 0, 0, 16, 16);
        m_num_plls = get_num_elem(E(50));
        break;
    case 31:
    case 32:
    case 45: // the structured-ASIC part family counts as the structured-ASIC families 31 and 32
        m_num_plls = get_num_elem(E(50));
        break;
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
        m_lab_2x2_pia_mux = m_basic_info->get_bool_data(1);
        m_num_pia_lines_per_lab =
            m_lab_2x2_pia_mux ? get_elem_local_count(E(15)) : get_elem_local_count(E(251));
        m_num_pia_lines_per_io = m_num_pia_lines_per_lab;
        m_num_total_macrocells = get_num_elem(E(250));
        m_num_macrocells_per_lab = get_elem_local_count(E(250));
        m_num_io_pads = get_num_elem(E(163));
        m_device_type = ASM_DEVICE_TYPE_MACROCELL;
        break;
    case 40:
    case 53:
        m_num_labs = get_num_elem(E(227));
        m_num_lcells_per_lab = get_elem_local_count(E(7));
        m_num_pia_lines_per_lab = pia_count(E(227), false);
        m_num_pia_lines_per_io = m_num_pia_lines_per_lab;
        m_device_type = ASM_DEVICE_TYPE_3;
        break;
    case 51:
        m_num_labs = get_num_elem(E(227));
        m_num_lcells_per_lab = get_elem_local_count(E(597));
        m_num_pia_lines_per_lab = 52;
        m_num_pia_lines_per_io = 86;
        m_num_plls = get_num_elem(E(50));
        break;
    case 52:
        m_num_labs = get_num_elem(E(227));
        m_num_lcells_per_lab = get_elem_local_count(E(7));
        m_num_pia_lines_per_lab = pia_count(E(227), false);
        m_num_pia_lines_per_io = pia_count(E(163), false);
        set_ram(2, pia_count(E(260), false), 0, 12, 12);
        m_num_plls = get_num_elem(E(50));
        break;
    default:
        MSG_INTERNAL_ERROR::report("Illegal device family", TAG, __FILE__, __LINE__);
    }
}

void ASM_DDB_PROXY::set_ram(int slot, ulong32 pia, ulong32 cascade, ulong32 read, ulong32 write) {
    m_ram[slot].pia_lines = pia;
    m_ram[slot].cascade_address_lines = cascade;
    m_ram[slot].read_address_lines = read;
    m_ram[slot].write_address_lines = write;
}

ulong32 ASM_DDB_PROXY::validated_lcells_per_lab() const {
    const ulong32 m_num_lcells_per_lab = 2 * static_cast<ulong32>(m_basic_info->get_int_data(23));
    ZEN_CHECK(m_num_lcells_per_lab != 0 && m_num_lcells_per_lab != (DWORD)-1, TAG);
    return m_num_lcells_per_lab;
}

ulong32 ASM_DDB_PROXY::pia_count(DEV_ELEMENT_ENUM element, bool checked) const {
    const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(element);
    ZEN_CHECK(elem_desc != NULL, TAG);
    if (checked)
        ZEN_CHECK(elem_desc->is_valid_int_enum(DEV_ELEMENT_DESC_INT_ASSOCIATED_PIA_COUNT), TAG);
    return static_cast<ulong32>(elem_desc->get_int_data(DEV_ELEMENT_DESC_INT_ASSOCIATED_PIA_COUNT));
}

ulong32 ASM_DDB_PROXY::get_num_elem(DEV_ELEMENT_ENUM element) const {
    const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(element);
    ZEN_CHECK(elem_desc != NULL, TAG);
    return m_die_info == nullptr ? 0 : m_die_info->get_number_of_elements(elem_desc);
}

ulong32 ASM_DDB_PROXY::get_elem_local_count(DEV_ELEMENT_ENUM element) const {
    const DEV_ELEMENT_DESC* elem_desc = m_basic_info->get_element_by_enum(element);
    ZEN_CHECK(elem_desc != NULL, TAG);
    return static_cast<ulong32>(elem_desc->get_int_data(1));
}

const ASM_DDB_PROXY::RAM_RECORD& ASM_DDB_PROXY::ram_record(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    const int slot = ram_slot(block_type);
    if (slot < 0)
        MSG_INTERNAL_ERROR::report("Unsupported Block Type", TAG, __FILE__, __LINE__);
    return m_ram[slot];
}

ulong32 ASM_DDB_PROXY::get_num_pia_lines_per_eab(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    return ram_record(block_type).pia_lines;
}

ulong32 ASM_DDB_PROXY::get_num_ram_cascade_address_lines(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    return ram_record(block_type).cascade_address_lines;
}

ulong32 ASM_DDB_PROXY::get_num_ram_read_address_lines(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    return ram_record(block_type).read_address_lines;
}

ulong32 ASM_DDB_PROXY::get_num_ram_write_address_lines(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    return ram_record(block_type).write_address_lines;
}

ulong32 ASM_DDB_PROXY::get_num_blocks_per_eab(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    if (static_cast<int>(block_type) != 0)
        MSG_INTERNAL_ERROR::report("Unsupported Block Type", TAG, __FILE__, __LINE__);
    return m_ram[0].blocks_per_eab;
}

ulong32 ASM_DDB_PROXY::get_num_eab(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) const {
    switch (static_cast<int>(block_type)) {
    case 17:
    case 39:
        return get_num_elem(DEV_ELEMENT_ENUM(260));
    case 38:
        return get_num_elem(DEV_ELEMENT_ENUM(259));
    case 40:
        return get_num_elem(DEV_ELEMENT_ENUM(261));
    default:
        MSG_INTERNAL_ERROR::report("Unsupported Block Type", TAG, __FILE__, __LINE__);
    }
}

// ---- ASM_RE_PROXY ----

ASM_RE_PROXY::ASM_RE_PROXY(DEV_FAMILY_ENUM family, DEV_DIE_INFO* die_info)
    : m_family(family), m_die_info(die_info) {
    if (family_in(family, {2, 4, 5, 37}))
        return;
    if (family_in(family, {6, 8, 14, 15, 17, 30, 31, 32, 42, 44, 48, 50, 51, 56})) {
        m_first_location = new DEV_LOCATION;
        m_second_location = new DEV_LOCATION;
        return;
    }
    unsupported_family(__LINE__);
}

ASM_RE_PROXY::ASM_RE_PROXY(const ASM_RE_PROXY& other)
    : m_family(other.m_family), m_die_info(other.m_die_info), m_first_location(other.m_first_location),
      m_second_location(other.m_second_location), m_owns_locations(false) {}

ASM_RE_PROXY::~ASM_RE_PROXY() {
    if (m_owns_locations) {
        delete m_first_location;
        delete m_second_location;
    }
}

void ASM_RE_PROXY::unsupported_family(int line) {
    MSG_INTERNAL_ERROR::report("Unsupported family", TAG, __FILE__, line);
}

unsigned long ASM_RE_PROXY::get_index(const CDB_RE_NODE* re) const {
    if (family_in(m_family, {2, 4, 5}))
        return re->get_index();
    const bool sub_loc_families = family_in(m_family, {6, 15, 30, 56});
    const bool z_families = family_in(m_family, {8, 14, 17, 31, 32, 42, 44, 48, 50, 51});
    if (sub_loc_families || z_families) {
        const ulong32 gid = re->get_global_id();
        if (re->has_block_local_position()) {
            DEV_LOCATION& dev_loc = *m_first_location;
            m_die_info->get_location(gid, dev_loc);
            if (sub_loc_families) {
                ZEN_CHECK(dev_loc.location_exists(DEV_LOCATION_SUB_LOC), TAG);
                return static_cast<unsigned long>(dev_loc[DEV_LOCATION_SUB_LOC]);
            }
            ZEN_CHECK(dev_loc.location_exists(DEV_LOCATION_Z), TAG);
            return static_cast<unsigned long>(dev_loc[DEV_LOCATION_Z]);
        }
        DEV_LOCATION& dev_loc = *m_second_location;
        m_die_info->get_location(gid, dev_loc);
        ZEN_CHECK(dev_loc.location_exists(DEV_LOCATION_INDEX), TAG);
        return static_cast<unsigned long>(dev_loc[DEV_LOCATION_INDEX]);
    }
    if (static_cast<int>(m_family) == 37)
        return m_die_info->get_index_of_global_id(re->get_global_id());
    unsupported_family(__LINE__);
}

long32 ASM_RE_PROXY::get_row(const CDB_RE_NODE* re) const {
    if (family_in(m_family, {2, 4, 5}))
        return re->get_row();
    if (family_in(m_family, {6, 14, 15, 30, 31, 32, 50, 51, 56})) {
        m_die_info->get_location(re->get_global_id(), *m_first_location);
        return (*m_first_location)[DEV_LOCATION_X];
    }
    unsupported_family(__LINE__);
}

long32 ASM_RE_PROXY::get_col(const CDB_RE_NODE* re) const {
    if (family_in(m_family, {2, 4, 5}))
        return re->get_col();
    if (family_in(m_family, {6, 14, 15, 30, 31, 32, 50, 51, 56})) {
        m_die_info->get_location(re->get_global_id(), *m_first_location);
        return (*m_first_location)[DEV_LOCATION_Y];
    }
    unsupported_family(__LINE__);
}

unsigned long ASM_RE_PROXY::get_internal_index(unsigned int value) const {
    if (family_in(m_family, {6, 14, 15, 50, 51, 56}))
        return m_die_info->get_index_of_global_id(value);
    unsupported_family(__LINE__);
}

CDB_RE_NODE* ASM_RE_PROXY::get_first_useful_re_source(CDB_RE_OBJECT* re_iterm) const {
    ZEN_CHECK(re_iterm != NULL, TAG);
    ZEN_CHECK(!re_iterm->is_vcc_or_gnd(), TAG);
    // A looped chain of pass-through elements ends where it comes back.
    std::vector<const CDB_RE_NODE*> visited;
    for (CDB_RE_OBJECT* iterm = re_iterm;;) {
        CDB_RE_OBJECT* driver = iterm->get_source();
        if (driver == nullptr)
            return nullptr;
        CDB_RE_NODE* node = driver->get_my_node();
        if (!is_pass_through(node->get_re_type()))
            return node;
        if (std::find(visited.begin(), visited.end(), node) != visited.end())
            return node;
        visited.push_back(node);
        iterm = node->get_single_iterm();
        if (iterm == nullptr)
            return node;
    }
}
